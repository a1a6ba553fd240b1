// Ledger beams by JTS 151-2011, with tendons; negative moments designed as
// the turned I section.

#include <algorithm>
#include <cmath>
#include <utility>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/flanged_common.h>

#include "ledger_common.h"

#include "sectiondesign/pj_beam_hualan.h"

using calcframe::FormatTyped;

int PJ_BEAM_HuaLan_GangGong2011::JieMian_Shape() { return LedgerShape(JMType, hf, hf1, T_eps); }

double PJ_BEAM_HuaLan_GangGong2011::Get_hw() {
    return LedgerWebHeight(JieMian_Shape(), h, h0, hf, hf1);
}

int PJ_BEAM_HuaLan_GangGong2011::if_GZPJ() {
    return (PJ_BEAM_I_GangGong2011::if_GZPJ() || coderules::AnyLedgerNote(*this)) ? 1 : 0;
}

void PJ_BEAM_HuaLan_GangGong2011::Out_GZPJ(calcframe::TextFile* f) {
    PJ_BEAM_I_GangGong2011::Out_GZPJ(f);
    coderules::WriteLedgerNotes(*this, f);
}

void PJ_BEAM_HuaLan_GangGong2011::set_value(float moment, float shear, float torque,
                                            float width, float height, float bfArg, float hfArg,
                                            float bf1Arg, float hf1Arg, float bHuaLanArg,
                                            float hHuaLanArg, int position, float zetaArg,
                                            int option) {
    coderules::SetFlangedForces(*this, moment, shear, torque, width, height, bfArg, hfArg,
                                bf1Arg, hf1Arg, position, zetaArg, option);
    // The top part and h0 must both be set before FinishLedgerSection, which derives xb from h0
    // and xbRest from xb and hHuaLan.
    bHuaLan = bHuaLanArg;
    hHuaLan = hHuaLanArg;
    JS_h0();
    // A negative-moment design leaves its area overrides only until here.
    dAreaAll = dAreaLa = -1.0;
    coderules::FinishLedgerSection(*this);
}

// ---- section properties ----

int PJ_BEAM_HuaLan_GangGong2011::bisIShape() const {
    // A top part narrower than the web gives 1, and GetA(0) then leaves it out.
    if (bHuaLan < b) return 1;
    // With Ksaib 0.55, h 1000 and hf1 150 the limit is max(150, 110) = 150: a top part 140 high
    // gives 1, one 160 high gives 0.
    return hHuaLan <= std::max(hf1, 0.2f * Ksaib * h) ? 1 : 0;
}

// Kind 0 gives the tension-side area, any other kind the gross area. An override counts when
// positive; set_value stores -1 to switch both off.
double PJ_BEAM_HuaLan_GangGong2011::GetA(int kind) {
    const double hw = h - hf - hf1 - hHuaLan;
    if (kind != 0) {
        if (dAreaAll > 0) return dAreaAll;
        return hw * b + static_cast<double>(bf) * hf + static_cast<double>(bf1) * hf1 +
               static_cast<double>(bHuaLan) * hHuaLan;
    }
    if (dAreaLa > 0) return dAreaLa;
    double area = hw * b + static_cast<double>(bf) * hf + static_cast<double>(b) * hf1;
    // Adding the ledge overhang and the top part makes the result equal the gross area. With b
    // 300, h 1000, hf 0, ledge 500 × 200 and top 300 × 300, 210000 becomes 340000.
    if (!bisIShape()) area += static_cast<double>(bf1 - b) * hf1 + static_cast<double>(bHuaLan) * hHuaLan;
    return area;
}

int PJ_BEAM_HuaLan_GangGong2011::Stack(double widths[4], double heights[4]) const {
    // Listed upward from the bottom face. The web takes the height the other three leave, so the
    // four heights add up to h.
    const double w[4] = {bf, b, bf1, bHuaLan};
    const double t[4] = {hf, h - hf - hf1 - hHuaLan, hf1, hHuaLan};
    // A turned section is the same four rectangles from the other face.
    for (int i = 0; i < 4; ++i) {
        const int k = bZhengWan ? i : 3 - i;
        widths[i] = w[k];
        heights[i] = t[k];
    }
    return 4;
}

// Distance of the centroid from the tension face, in whichever orientation Stack returns. Web 300
// × 500, ledge 500 × 200 and top 300 × 300 give 174000000 / 340000, about 512. A part of zero
// height adds nothing.
double PJ_BEAM_HuaLan_GangGong2011::Getz() {
    double widths[4], heights[4];
    Stack(widths, heights);
    double area = 0, moment = 0, base = 0;
    for (int i = 0; i < 4; ++i) {
        const double a = widths[i] * heights[i];
        area += a;
        moment += a * (base + heights[i] / 2);
        base += heights[i];
    }
    return moment / area;
}

// y must be measured from the same face as Getz, since both use the order of Stack.
double PJ_BEAM_HuaLan_GangGong2011::GetI(double y) {
    double widths[4], heights[4];
    return CalI(Stack(widths, heights), widths, heights, y);
}

// ---- capacity ----

double PJ_BEAM_HuaLan_GangGong2011::GetKsi() {
    const double tension = As + Ap;
    // Without tension steel there is no effective depth; returning here also keeps the division at
    // the end from a zero divisor.
    if (tension <= 0) return 0;
    // The member's own concrete strength (a user-defined grade included).
    const double X = (fy * As - fy1 * As1 + propP.fy * Ap + sigp0_fpy1 * Ap1) /
                     (Get_Alfa1() * fc);
    // X is the compressed area that balances the steel forces. The depth is first tried at the top
    // part's width, then corrected for each boundary it passes. With top 300 × 200, ledge 500 ×
    // 200 and web 300, X = 100000 gives 333, then 280, inside the ledge; X = 190000 gives 633, 460
    // and finally 500, in the web.
    double x = X / bHuaLan;
    if (x > hHuaLan) x = (X + (bf1 - bHuaLan) * hHuaLan) / bf1;
    if (x > hHuaLan + hf1) x = (X - bHuaLan * hHuaLan - bf1 * hf1) / b + hHuaLan + hf1;
    // Relative to the common centroid of As and Ap, not to h0; GetMu multiplies by the same depth
    // to get x back.
    return x / (h - (as * As + ap * Ap) / tension);
}

double PJ_BEAM_HuaLan_GangGong2011::GetMu() {
    const double tension = As + Ap;
    if (tension <= 0) return 0;
    const double k = Get_Alfa1() * fc;
    const double x = GetKsi() * (h - (as * As + ap * Ap) / tension);
    const double compression = As1 + Ap1;
    // The zone is shallower than twice the depth of the compression steel's centroid. Moments are
    // then taken about As1, which drops out together with the concrete.
    if (compression > 0 && x < 2 * (as1 * As1 + ap1 * Ap1) / compression)
        return propP.fy * Ap * (h - ap - as1) + fy * As * (h - as - as1) +
               sigp0_fpy1 * Ap1 * (ap1 - as1);
    // Moments about the level of h0. Ap1 enters with a minus because GetKsi counts its force on
    // the tension side.
    double mu = fy1 * As1 * (h0 - as1) - sigp0_fpy1 * Ap1 * (h0 - ap1);
    // The compression zone stacked as GetKsi places it: top part, ledge
    // flange, web.
    auto block = [&](double width, double top, double depth) {
        return width * k * depth * (h0 - top - depth / 2);
    };
    mu += block(bHuaLan, 0, std::min(x, static_cast<double>(hHuaLan)));
    if (x > hHuaLan) mu += block(bf1, hHuaLan, std::min(x - hHuaLan, static_cast<double>(hf1)));
    if (x > hHuaLan + hf1) mu += block(b, hHuaLan + hf1, x - hHuaLan - hf1);
    return mu;
}

// ---- negative moments ----

void PJ_BEAM_HuaLan_GangGong2011::TransIShape(PJ_BEAM_I_GangGong2011& I) {
    // Assigns just the I-section base part. The top part has no field there, so its area reaches
    // the design through the overrides below.
    static_cast<PJ_BEAM_I_GangGong2011&>(I) = *this;
    // The other face is now in tension, so the ledge flange becomes the tension flange. Its width
    // is then cut to b, leaving its overhang out of that flange.
    std::swap(I.hf, I.hf1);
    std::swap(I.bf, I.bf1);
    I.bf = I.b;
    const double gross = static_cast<double>(bf) * hf + static_cast<double>(bHuaLan) * hHuaLan +
                         static_cast<double>(bf1) * hf1 +
                         static_cast<double>(h - hf - hf1 - hHuaLan) * b;
    I.dAreaAll = gross;
    // The former tension flange is now compressed, so its overhang is taken off: bf 500, b 300 and
    // hf 200 remove 40000.
    I.dAreaLa = gross - static_cast<double>(bf - b) * hf;
    dAreaAll = I.dAreaAll;
    dAreaLa = I.dAreaLa;
}

// Brings back steel areas and output variables. The swapped flange sizes stay in I, so this object
// keeps the section as entered.
void PJ_BEAM_HuaLan_GangGong2011::GetResult(const PJ_BEAM_I_GangGong2011& I) {
    As = I.As;
    As1 = I.As1;
    As_calc = I.As_calc;
    As_min = I.As_min;
    As1_calc = I.As1_calc;
    As1_min = I.As1_min;
    Ap1 = I.Ap1;
    Ap = I.Ap;
    Av_calc = I.Av_calc;
    Av_min = I.Av_min;
    Ast1 = I.Ast1;
    Ast3 = I.Ast3;
    Avt1 = I.Avt1;
    Avt3 = I.Avt3;
    varWan = I.varWan;
    varJianNiu = I.varJianNiu;
}

// ---- single reinforcement ----

void PJ_BEAM_HuaLan_GangGong2011::Bent_DJ() {
    // A negative moment is designed on a temporary turned section by the I-section rules; the
    // ledger formulas below assume the top part is compressed.
    if (!bZhengWan) {
        PJ_BEAM_I_GangGong2011 turned;
        TransIShape(turned);
        turned.Bent_DJ();
        GetResult(turned);
        return;
    }
    coderules::ClearLedgerNotes(*this);
    const float a1 = Get_Alfa1();
    const float depth = h0 - hHuaLan;
    // Moments about the tension steel of the fully compressed parts: m1 top part, m2 whole ledge
    // flange, mo just the ledge overhang beyond the web. ah and ao are the steel areas that
    // balance the top part and the overhang.
    const float m1 = a1 * fc * bHuaLan * hHuaLan * (h0 - hHuaLan / 2);
    const float m2 = a1 * fc * bf1 * hf1 * (depth - hf1 / 2);
    const float mo = a1 * fc * (bf1 - b) * hf1 * (depth - hf1 / 2);
    const float ah = a1 * bHuaLan * hHuaLan * fc / fy;
    const float ao = a1 * (bf1 - b) * hf1 * fc / fy;
    float alfas = 0, ksi = 0;
    double force = 0;
    // Checks the depth below the top part against xbRest. With h0 940, hHuaLan 200 and Ksaib 0.55,
    // xb is 517, xbRest 317 and depth 740, so ksi may reach about 0.428. ksi itself is not cut
    // back here.
    auto depthCheck = [&] {
        if (depth * ksi > xbRest) {
            bChaoXian1 = 1;
            SetMsgText(szMsg[0], FormatTyped(coderules::kDepthOver, depth * ksi, xbRest));
        }
    };
    // The zone stays in the top part when the balanced depth ends there or when the top part alone
    // can carry more than M.
    if (hHuaLan + eps > xb || m1 > M) {
        JS_alfas(M, bHuaLan, h0, alfas);
        if (alfas > Alfasb - eps) {
            bChaoXian1 = 1;
            SetMsgText(szMsg[0], FormatTyped("单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
                                             alfas, Alfasb));
            // Alfasb is the value that belongs to Ksaib, for example 0.55 · (1 - 0.275) = 0.399,
            // so the steel is found for the balanced section.
            alfas = Alfasb;
        }
        JS_csi(alfas, ksi);
        force = a1 * ksi * fc * bHuaLan * h0;
    } else if (xb < eps + hHuaLan + hf1 || M - m1 < m2) {
        // From here on ksi is relative to the depth below the top part, not to h0.
        JS_alfas(M - m1, bf1, depth, alfas);
        JS_csi(alfas, ksi);
        depthCheck();
        force = (ah + a1 * ksi * fc * bf1 * depth / fy) * fy;
    } else {
        // The overhang's moment mo comes off as well, so the web rectangle of width b covers the
        // full remaining depth.
        JS_alfas(M - m1 - mo, b, depth, alfas);
        JS_csi(alfas, ksi);
        depthCheck();
        force = (ah + ao + a1 * ksi * fc * b * depth / fy) * fy;
    }
    const double mainArea = Js_As_DJ(force);
    // Read before As_Min_Bent_La, so VarSet_Bent gets the areas as Js_As_DJ left them.
    const double total = As + Ap;
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 1, 0);
}

// ---- double reinforcement ----

void PJ_BEAM_HuaLan_GangGong2011::CompressionRest(double mx) {
    // Solves M = mx + fy1·As1·(h0 - as1) - sigp0_fpy1·Ap1·(h0 - ap1) for the one unknown iYYLCase
    // selects; the other area must already be set. With Ap1 = 0, M - mx = 100 kN·m, fy1 = 360 and
    // h0 - as1 = 880, As1 is about 316 mm².
    if (!coderules::FindsCompressionBars(iYYLCase))
        Ap1 = -(M - mx - fy1 * As1 * (h0 - as1)) / ((h0 - ap1) * sigp0_fpy1);
    else
        As1 = static_cast<float>((M - mx + sigp0_fpy1 * Ap1 * (h0 - ap1)) / ((h0 - as1) * fy1));
}

void PJ_BEAM_HuaLan_GangGong2011::JiSuan_As(int ok, float asa, float asb, float asc) {
    // The three areas times fy give back the concrete force. Any ok other than 1 leaves the
    // tension steel as it stands.
    if (ok == 1) Js_As_SJ(static_cast<double>(asa + asb + asc) * fy);
}

void PJ_BEAM_HuaLan_GangGong2011::BentSJ_GouZaoYa(float as1Min, int& ok, float& ksi, float& asa,
                                                 float& asb, float& asc) {
    // Sets the unknown compression steel so that As1 and Ap1 together reach as1Min; the given one
    // is kept.
    if (!coderules::FindsCompressionBars(iYYLCase))
        Ap1 = as1Min - As1;
    else
        As1 = static_cast<float>(as1Min - Ap1);
    const double mc = As1 * fy1 * (h0 - as1) - sigp0_fpy1 * Ap1 * (h0 - ap1);
    if (as1Min > 0) {
        bGouZao2 = 1;
        SetMsgText(szMsg[3], FormatTyped("抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", rou_min_ya * 100));
    }
    const float a1 = Get_Alfa1();
    const float depth = h0 - hHuaLan;
    const float m1 = a1 * fc * bHuaLan * hHuaLan * (h0 - hHuaLan / 2);
    const float m2 = a1 * fc * bf1 * hf1 * (depth - hf1 / 2);
    const float mo = a1 * fc * (bf1 - b) * hf1 * (depth - hf1 / 2);
    float alfas = 0;
    // The same three zones as in Bent_DJ, but the compression steel's moment mc relieves the
    // concrete first, so the zone can end higher up than M alone suggests.
    if (m1 + mc + eps > M) {
        JS_alfas(static_cast<float>(M - mc), bHuaLan, h0, alfas);
        JS_csi(alfas, ksi);
        asa = a1 * ksi * bHuaLan * h0 * fc / fy;
        asb = asc = 0;
        PanDuan_x_2as(ksi * h0, ok);
        return;
    }
    asa = a1 * bHuaLan * hHuaLan * fc / fy;
    if (M < eps + m1 + mc + m2) {
        JS_alfas(static_cast<float>(M - m1 - mc), bf1, depth, alfas);
        JS_csi(alfas, ksi);
        asb = a1 * ksi * bf1 * depth * fc / fy;
        asc = 0;
    } else {
        asb = a1 * (bf1 - b) * hf1 * fc / fy;
        JS_alfas(static_cast<float>(M - m1 - mc - mo), b, depth, alfas);
        JS_csi(alfas, ksi);
        asc = a1 * ksi * b * depth * fc / fy;
    }
    // ksi was found for the depth below the top part, so the top part's height is added: with
    // depth 740 and ksi 0.2, x = 200 + 148 = 348, and over h0 = 940 that is 0.370.
    const float x = hHuaLan + depth * ksi;
    ksi = x / h0;  // reported relative to h0
    PanDuan_x_2as(x, ok);
}

void PJ_BEAM_HuaLan_GangGong2011::Bent_SJ() {
    if (!bZhengWan) {
        PJ_BEAM_I_GangGong2011 turned;
        TransIShape(turned);
        turned.Bent_SJ();
        GetResult(turned);
        return;
    }
    coderules::ClearLedgerNotes(*this);
    float ksi = 1.0f;
    // The compression minimum is taken on the gross area, kind 1.
    const float as1Min = static_cast<float>(GetA(1) * rou_min_ya);
    const float a1 = Get_Alfa1();
    const float depth = h0 - hHuaLan;
    const float m1 = a1 * fc * bHuaLan * hHuaLan * (h0 - hHuaLan / 2);
    const float m2 = a1 * fc * bf1 * hf1 * (depth - hf1 / 2);
    const float mo = a1 * fc * (bf1 - b) * hf1 * (depth - hf1 / 2);
    int ok = 1;
    float asa = 0, asb = 0, asc = 0;
    // Each case designs the tension steel through BentSJ_GouZaoYa whenever
    // no compression steel is needed, so that a zero compression minimum
    // still yields the tension steel.
    if (hHuaLan + eps > xb) {
        float alfas = 0;
        JS_alfas(M, bHuaLan, h0, alfas);
        // The concrete alone would need more than the balanced depth, so it is held at Ksaib and
        // CompressionRest gives the remaining moment to compression steel.
        if (alfas > Alfasb - eps) {
            asa = a1 * Ksaib * bHuaLan * h0 * fc / fy;
            ksi = Ksaib;
            CompressionRest(a1 * Alfasb * fc * bHuaLan * h0 * h0);
            PanDuan_x_2as(Ksaib * h0, ok);
            // Stored now because BentSJ_GouZaoYa may replace As1 with the minimum.
            As1_calc = As1;
            // More compression steel means a smaller compression zone, so the tension parts are
            // worked out again rather than kept from the balanced section.
            if (as1Min > As1 + Ap1) BentSJ_GouZaoYa(as1Min, ok, ksi, asa, asb, asc);
        } else {
            As1_calc = 0;
            BentSJ_GouZaoYa(as1Min, ok, ksi, asa, asb, asc);
        }
    } else {
        const bool flange = xb < eps + hHuaLan + hf1;
        // Compares M with what the fully compressed parts can carry: the top part in the ledge
        // case, top part and ledge flange in the web case. If they suffice, no balanced design is
        // tried.
        const bool concreteSuffices = flange ? m1 + eps > M : m1 + m2 >= M;
        bool balanced = false;
        if (!concreteSuffices) {
            float alfas = 0;
            JS_alfas(flange ? M - m1 : M - m1 - mo, flange ? bf1 : b, depth, alfas);
            JS_csi(alfas, ksi);
            if (depth * ksi > xbRest) {
                balanced = true;
                // At the balanced depth the top part is full and the zone reaches xbRest below it;
                // the tension areas follow from those known rectangles.
                asa = a1 * bHuaLan * hHuaLan * fc / fy;
                if (flange) {
                    asb = a1 * bf1 * xbRest * fc / fy;
                    asc = 0;
                    CompressionRest(m1 + a1 * fc * bf1 * xbRest * (depth - xbRest / 2));
                } else {
                    asb = a1 * (bf1 - b) * hf1 * fc / fy;
                    asc = a1 * b * xbRest * fc / fy;
                    const double mp = Ap1 * sigp0_fpy1 * (h0 - ap1);
                    CompressionRest(m1 + mo + a1 * fc * b * xbRest * (depth - xbRest / 2) + mp);
                }
                PanDuan_x_2as(xb, ok);
                As1_calc = As1;
            }
        }
        if (!balanced) As1_calc = 0;
        if (!balanced || As1 < as1Min) BentSJ_GouZaoYa(as1Min, ok, ksi, asa, asb, asc);
    }
    JiSuan_As(ok, asa, asb, asc);
    // The totals are read before As_Min_Bent_La, so VarSet_Bent gets the areas of the design
    // itself.
    const double mainArea = MainArea();
    const double total1 = Ap1 + As1;
    const double total = Ap + As;
    As_Min_Bent_La();
    VarSet_Bent(ksi, mainArea, total, 0, total1);
}
