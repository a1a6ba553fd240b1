// Ledger beams by JTJ 267-98.

#include "sectiondesign/pj_beam_hualan.h"

#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/flanged_common.h>

#include "ledger_common.h"
#include <coderules/flexure_vars.h>
#include <coderules/rule_common.h>

using calcframe::FormatTyped;

// ---- section ----

int LedgerSection::LedgerShape(int jmType, float hf, float hf1, float tEps) const {
    // Heights up to tEps count as absent. A JM_LEDGER_2 section with no top part, hf 200 and hf1
    // 150 gets code 3, and with h 1000 its web height is 650. A form that is neither ledger type
    // gets 0, for which the web height is h0.
    const bool top = hHuaLan > tEps;
    const bool tension = hf > tEps;
    if (jmType == JM_LEDGER_1) {
        if (top) return 4;
        if (tension && hf1 < tEps) return 2;
        return 1;
    }
    if (jmType == JM_LEDGER_2) {
        if (top) return tension ? 5 : 1;
        if (tension && hf1 > tEps) return 3;
        return 1;
    }
    return 0;
}

float LedgerSection::LedgerWebHeight(int shape, float h, float h0, float hf, float hf1) {
    switch (shape) {
    case 0:
    case 4: return h0;
    case 1: return h0 - hf1;
    case 2:
    case 5: return h - hf;
    case 3: return h - hf - hf1;
    default: return 0;
    }
}

int PJ_BEAM_HuaLan_GangGong98::JieMian_Shape() { return LedgerShape(JMType, hf, hf1, T_eps); }

// r is the web height divided by b, unlike Get_hw of the 2011 class, which returns the height
// itself.
int PJ_BEAM_HuaLan_GangGong98::Get_JMhw(float& r) {
    r = LedgerWebHeight(JieMian_Shape(), h, h0, hf, hf1) / b;
    return 1;
}

void PJ_BEAM_HuaLan_GangGong98::set_value(float moment, float shear, float torque, float width,
                                          float height, float bfArg, float hfArg, float bf1Arg,
                                          float hf1Arg, float bHuaLanArg, float hHuaLanArg,
                                          int position, float zetaArg, int option) {
    coderules::SetFlangedForces(*this, moment, shear, torque, width, height, bfArg, hfArg,
                                bf1Arg, hf1Arg, position, zetaArg, option);
    bHuaLan = bHuaLanArg;
    hHuaLan = hHuaLanArg;
    h0 = h - as;
    // The error is reported and the calculation goes on with 300, so the formulas that divide by
    // h0 or multiply by it still have a positive depth.
    if (h0 <= 0) {
        tell_error(210, "配筋计算时 h0错误 ！");
        h0 = 300;
    }
    coderules::FinishLedgerSection(*this);
}

float PJ_BEAM_HuaLan_GangGong98::M1() const {
    // Force times its lever to the tension steel: fc 15, top part 300 × 200 and h0 940 give 900000
    // N · 840 mm = 756 kN·m.
    return fc * bHuaLan * hHuaLan * (h0 - hHuaLan / 2);
}

float PJ_BEAM_HuaLan_GangGong98::M2() const {
    // Covers the whole flange width bf1, web strip included; compare Mo, which leaves that strip
    // to the web.
    return fc * bf1 * hf1 * (h0 - hHuaLan - hf1 / 2);
}

float PJ_BEAM_HuaLan_GangGong98::Mo() const {
    return (bf1 - b) * fc * hf1 * (h0 - hHuaLan - hf1 / 2);
}

// The same 900000 N with fy 360 needs 2500 mm² of tension steel.
float PJ_BEAM_HuaLan_GangGong98::Ah() const { return bHuaLan * hHuaLan * fc / fy; }

float PJ_BEAM_HuaLan_GangGong98::Ao() const { return (bf1 - b) * hf1 * fc / fy; }

// ---- hooks: every detailing flag with its own text ----

int PJ_BEAM_HuaLan_GangGong98::if_GZPJ() {
    return (PJ_BEAM_I_GangGong98::if_GZPJ() || coderules::AnyLedgerNote(*this)) ? 1 : 0;
}

void PJ_BEAM_HuaLan_GangGong98::Out_GZPJ(calcframe::TextFile* f) {
    PJ_BEAM_I_GangGong98::Out_GZPJ(f);
    coderules::WriteLedgerNotes(*this, f);
}

// ---- single reinforcement ----

void PJ_BEAM_HuaLan_GangGong98::Bent_xbInHuaLan(float& ksi) {
    float alfas = 0;
    JS_alfas(M, bHuaLan, h0, alfas);
    // Past the balanced limit the section is flagged and alfas is cut back to Alfasb, so As is the
    // steel of the balanced section and does not cover all of M.
    if (alfas > Alfasb - eps) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], FormatTyped("单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
                                         alfas, Alfasb));
        alfas = Alfasb;
    }
    JS_csi(alfas, ksi);
    As = ksi * fc * bHuaLan * h0 / fy;
    As1 = 0;
}

void PJ_BEAM_HuaLan_GangGong98::Bent_xbInShangYY(float mr, float& ksi) {
    const float depth = h0 - hHuaLan;
    float alfas = 0;
    // mr already has M1 taken off, so this is a plain rectangle bf1 wide whose depth starts below
    // the top part.
    JS_alfas(mr, bf1, depth, alfas);
    JS_csi(alfas, ksi);
    if (depth * ksi > xbRest) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], FormatTyped(coderules::kDepthOver, depth * ksi, xbRest));
    }
    // Steel for the full top part plus steel for the compressed part of the ledge flange.
    As = Ah() + ksi * fc * bf1 * depth / fy;
    As1 = 0;
}

void PJ_BEAM_HuaLan_GangGong98::Bent_xbInFuban(float mr, float& ksi) {
    const float depth = h0 - hHuaLan;
    float alfas = 0;
    // The caller removed M1 alone; the overhang's Mo comes off here, and the web is then a
    // rectangle of width b running through the ledge flange.
    JS_alfas(mr - Mo(), b, depth, alfas);
    JS_csi(alfas, ksi);
    if (depth * ksi > xbRest) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], FormatTyped(coderules::kDepthOver, depth * ksi, xbRest));
    }
    As = Ah() + Ao() + ksi * fc * b * depth / fy;
    As1 = 0;
}

void PJ_BEAM_HuaLan_GangGong98::Bent_DJ() {
    coderules::ClearLedgerNotes(*this);
    float ksi = 0;
    const float m1 = M1();
    // Two reasons lead to the top part: the balanced depth ends inside it, or it can carry more
    // than M without being fully compressed.
    if (hHuaLan + eps > xb || m1 > M) {
        Bent_xbInHuaLan(ksi);
    } else if (xb < eps + hHuaLan + hf1) {
        Bent_xbInShangYY(M - m1, ksi);
    } else if (M - m1 >= M2()) {
        // The web is reached when the moment left by the top part is at least what the full ledge
        // flange carries; below that the zone ends in the flange.
        Bent_xbInFuban(M - m1, ksi);
    } else {
        Bent_xbInShangYY(M - m1, ksi);
    }
    // The minimum is applied before WriteLedgerVars, which reads As for the output text.
    const float calculated = ApplyTensionMinimum(A());
    WriteLedgerVars(true, ksi, calculated);
}

// ---- double reinforcement ----

int PJ_BEAM_HuaLan_GangGong98::PanDuan_x_2as(float x, int& ok) {
    // The zone is too shallow for the compression steel, so the lever is taken as h0 - as1. With
    // as1 60 this holds below x = 120; M = 200 kN·m, h0 = 940 and fy = 360 then give about 631
    // mm².
    if (2 * as1 > x) {
        ok = 0;
        As = M / ((h0 - as1) * fy);
    } else {
        ok = 1;
    }
    return 1;
}

int PJ_BEAM_HuaLan_GangGong98::JiSuan_As(int& ok, float asa, float asb, float asc,
                                         float as1Arg) {
    // With ok = 0, PanDuan_x_2as has already set As, and the sum must not overwrite it.
    if (ok == 1) As = asa + asb + asc + as1Arg * fy1 / fy;
    return 1;
}

void PJ_BEAM_HuaLan_GangGong98::BentSJ_GouZaoYa(float as1Min, int& ok, float& ksi, float m1,
                                                float m2, float& asa, float& asb, float& asc) {
    As1 = as1Min;
    // Moment carried by the compression steel at its minimum; the concrete has to carry just what
    // is left of M.
    const float mc = As1 * fy1 * (h0 - as1);
    if (as1Min > 0) {
        bGouZao2 = 1;
        SetMsgText(szMsg[3], FormatTyped("抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", rou_min_ya * 100));
    }
    const float depth = h0 - hHuaLan;
    float alfas = 0;
    // With m1 = 756 and mc = 63 kN·m, M = 800 still keeps the zone in the top part, although it
    // exceeds m1.
    if (m1 + mc + eps > M) {
        JS_alfas(M - mc, bHuaLan, h0, alfas);
        JS_csi(alfas, ksi);
        asa = ksi * bHuaLan * h0 * fc / fy;
        asb = asc = 0;
        PanDuan_x_2as(ksi * h0, ok);
        return;
    }
    if (M < eps + m1 + mc + m2) {
        asa = Ah();
        JS_alfas(M - m1 - mc, bf1, depth, alfas);
        JS_csi(alfas, ksi);
        asb = ksi * bf1 * depth * fc / fy;
        asc = 0;
    } else {
        asa = Ah();
        asb = Ao();
        // M1, mc and Mo are all taken off, leaving the moment of the web rectangle.
        JS_alfas(M - m1 - mc - Mo(), b, depth, alfas);
        JS_csi(alfas, ksi);
        asc = ksi * b * depth * fc / fy;
    }
    // The depth from the compression face includes the top part; ksi covers just the part below
    // it.
    PanDuan_x_2as(hHuaLan + depth * ksi, ok);
}

// Each case designs the tension steel through BentSJ_GouZaoYa whenever no
// compression steel is needed, so that a zero compression minimum still
// yields the tension steel.
void PJ_BEAM_HuaLan_GangGong98::BentSJ_xbInHuaLan(float& ksi, float as1Min) {
    int ok = 1;
    float asa = 0, asb = 0, asc = 0;
    const float m1 = M1(), m2 = M2();
    float alfas = 0;
    JS_alfas(M, bHuaLan, h0, alfas);
    // Compression steel is needed: the concrete is held at the balanced depth, and As1 takes the
    // moment beyond mu.
    if (alfas > Alfasb - eps) {
        const float mu = Alfasb * fc * bHuaLan * h0 * h0;
        asa = Ksaib * bHuaLan * h0 * fc / fy;
        As1 = (M - mu) / ((h0 - as1) * fy1);
        ksi = Ksaib;
        PanDuan_x_2as(Ksaib * h0, ok);
        // Below the minimum the whole design is repeated with as1Min, which also replaces asa and
        // ok.
        if (As1 < as1Min) BentSJ_GouZaoYa(as1Min, ok, ksi, m1, m2, asa, asb, asc);
    } else {
        BentSJ_GouZaoYa(as1Min, ok, ksi, m1, m2, asa, asb, asc);
    }
    JiSuan_As(ok, asa, asb, asc, As1);
}

void PJ_BEAM_HuaLan_GangGong98::BentSJ_xbInShangYY(float& ksi, float as1Min) {
    int ok = 1;
    float asa = 0, asb = 0, asc = 0;
    const float m1 = M1(), m2 = M2();
    const float depth = h0 - hHuaLan;
    bool balanced = false;
    // If the top part alone carries M, no compression steel is needed and balanced stays false,
    // which sends the design to BentSJ_GouZaoYa.
    if (!(m1 + eps > M)) {
        float alfas = 0;
        JS_alfas(M - m1, bf1, depth, alfas);
        JS_csi(alfas, ksi);
        if (depth * ksi > xbRest) {
            balanced = true;
            asa = Ah();
            // Moment of the ledge flange compressed down to the balanced depth, with xbRest as the
            // height of its rectangle.
            const float mf = fc * bf1 * xbRest * (depth - xbRest / 2);
            // As1 takes what the concrete leaves: 63.36 kN·m with h0 - as1 = 880 and fy1 = 360
            // needs 200 mm².
            As1 = (M - m1 - mf) / ((h0 - as1) * fy1);
            asb = bf1 * xbRest * fc / fy;
            asc = 0;
            // The depth is known here, so xb itself is tested, not a value from ksi.
            PanDuan_x_2as(xb, ok);
        }
    }
    if (!balanced || As1 < as1Min) BentSJ_GouZaoYa(as1Min, ok, ksi, m1, m2, asa, asb, asc);
    JiSuan_As(ok, asa, asb, asc, As1);
}

void PJ_BEAM_HuaLan_GangGong98::BentSJ_xbInFuban(float& ksi, float as1Min) {
    int ok = 1;
    float asa = 0, asb = 0, asc = 0;
    const float m1 = M1(), m2 = M2();
    const float depth = h0 - hHuaLan;
    bool balanced = false;
    // A moment that the full top part and ledge flange can carry needs no check of the web, and
    // the design goes straight to the compression minimum.
    if (!(m1 + m2 >= M)) {
        const float mr = M - m1 - Mo();
        float alfas = 0;
        JS_alfas(mr, b, depth, alfas);
        JS_csi(alfas, ksi);
        if (depth * ksi > xbRest) {
            balanced = true;
            asa = Ah();
            asb = Ao();
            // Web rectangle at the balanced depth; the overhang beside it is already counted in Mo
            // and Ao.
            const float mw = fc * b * xbRest * (depth - xbRest / 2);
            As1 = (M - m1 - Mo() - mw) / ((h0 - as1) * fy1);
            asc = b * xbRest * fc / fy;
            PanDuan_x_2as(xb, ok);
        }
    }
    if (!balanced || As1 < as1Min) BentSJ_GouZaoYa(as1Min, ok, ksi, m1, m2, asa, asb, asc);
    JiSuan_As(ok, asa, asb, asc, As1);
}

void PJ_BEAM_HuaLan_GangGong98::Bent_SJ() {
    coderules::ClearLedgerNotes(*this);
    float ksi = 1;
    const float as1Min = A() * rou_min_ya;
    // The place of the balanced depth xb picks the case, not the actual zone; each case then finds
    // where the zone ends for M. eps gives a boundary value to the upper part.
    if (hHuaLan + eps > xb)
        BentSJ_xbInHuaLan(ksi, as1Min);
    else if (xb < eps + hHuaLan + hf1)
        BentSJ_xbInShangYY(ksi, as1Min);
    else
        BentSJ_xbInFuban(ksi, as1Min);
    const float calculated = ApplyTensionMinimum(A());
    WriteLedgerVars(false, ksi, calculated);
}

void PJ_BEAM_HuaLan_GangGong98::WriteLedgerVars(bool single, float ksi, float asCalc) {
    const float area = A();
    varWan.SetVar("Wan.bDanJin",
                  single ? "是否按单筋计算 1-是 2-否(按双筋计算)" : "是否按单筋计算 1-是 0-否(按双筋计算)",
                  "%d", single ? 1 : 0);
    using coderules::SetFlexureFlag;
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    // A single-bar design reports 1 here regardless of bGouZao2, and the compression steel text
    // further down is left out for it.
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", single ? 1 : bGouZao2);
    SetFlexureFlag(varWan, "Wan.bChaoJM", single ? bChaoXian1 : 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", bGouZao1);
    const float depth = single ? h0 : h - as;
    varWan.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksi);
    varWan.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", Ksaib);
    varWan.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", depth);
    varWan.SetVar("Wan.x", "受压区高度(mm)", "%.0f", ksi * depth);
    varWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rou_min);
    varWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", rou_min_ya);
    varWan.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", area);
    varWan.SetText("Wan.RTF.As", "受拉侧配筋mm2",
                   coderules::SectionAsText(bGouZao1 != 0, bChaoXian1 != 0, asCalc, area, rou_min, As));
    if (!single)
        varWan.SetText("Wan.RTF.As1", "受压侧配筋mm2",
                       coderules::SectionAs1Text(As1, area, rou_min_ya));
    // The last argument marks a section at its limit: for single bars the bChaoXian1 flag, for
    // double bars a ksi within eps of Ksaib. The double case also needs ksi to pass Ksaib by more
    // than eps before it counts as greater.
    const std::string ksai =
        single ? coderules::KsaiCompareText(ksi, Ksaib, ksi > Ksaib, bChaoXian1 != 0)
               : coderules::KsaiCompareText(ksi, Ksaib, ksi > Ksaib + eps,
                                            std::fabs(ksi - Ksaib) < eps);
    varWan.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", ksai);
}
