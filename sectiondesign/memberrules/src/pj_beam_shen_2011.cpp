// Deep beams by JTS 151-2011.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <materials/material_lookup.h>

#include <coderules/rule_common.h>

#include "deep_beam_rules.h"
#include "sectiondesign/pj_beam_shen.h"

using calcframe::FormatTyped;
using coderules::kColourMark;
using coderules::kFullSpace;
using coderules::kSteelCap;

// Only the span is converted to millimetres; s_ stays in metres and Sheer converts it. fy is taken
// as looked up, while SetDeepMaterials caps fyv at kSteelCap. With null zjCodes, nZJ is left alone
// and Es and fy come from a default Rein_Prop.
void PJ_BEAM_Shen_GangGong2011::Ini(float l0m, int gradeArg, const int* zjCodes, int gjCode,
                                    int kangZhen, float rouMinYaPercent, int loadForm, float s,
                                    int asArg, int as1Arg) {
    l0 = l0m * 1000;
    IniCommon(rouMinYaPercent, loadForm, s, static_cast<float>(asArg),
              static_cast<float>(as1Arg), BeamType, JMType);
    s_ = s;
    coderules::SetDeepMaterials(*this, gradeArg, kangZhen, gjCode);
    Rein_Prop zj;
    if (zjCodes) {
        nZJ = zjCodes[0];
        get_rein_property(nZJ, &zj);
    }
    Es = zj.Es;
    fy = zj.fy;
    FinishIni();
}

void PJ_BEAM_Shen_GangGong2011::set_value(float moment, float shear, float torque, float width,
                                          float height, float asvShen, int position,
                                          int option) {
    coderules::SetDeepSection(*this, moment, shear, torque, width, height, position, option);
    JS_h0();
    // Replaces the depth from JS_h0 for squat beams, so it must follow that call and come before
    // FinishDeepSection checks h0. With l0 = 4000 and h = 2500 the ratio is 1.6, giving 2000 at a
    // support (position 0) and 2250 at midspan.
    if (l0 / h <= 2) h0 = iBuWei == 0 ? h - 0.2f * h : h - 0.1f * h;
    coderules::FinishDeepSection(*this, asvShen);
}

void PJ_BEAM_Shen_GangGong2011::default_min_PJ() {
    // With the minima switched off the ratios are zero, so Sheer's horizontal steel, which is
    // never negative, cannot trip the minimum check.
    if (bMinPJ == 0) {
        rou_min = rou_sh_min = rou_sv_min_shen = 0;
        return;
    }
    rou_min = nZJ == 1 ? 0.0025f : 0.002f;
    rou_sh_min = nGJ == 1 ? 0.0025f : 0.002f;
    rou_sv_min_shen = nGJ == 1 ? 0.002f : 0.0015f;
}

// Below 2 the ratio is held, which keeps c1 in Sheer from going negative. h must already be set.
float PJ_BEAM_Shen_GangGong2011::Get_l0h() const { return std::max(l0 / h, 2.0f); }

// Runs from 0.88 at λ = 2 to 1.0 at λ = 5, where the deep-beam reduction vanishes.
float PJ_BEAM_Shen_GangGong2011::Get_Alfad(float lam) const { return 0.8f + 0.04f * lam; }

float PJ_BEAM_Shen_GangGong2011::Get_z(float alfad, float x) const {
    return alfad * (h0 - x / 2);
}

void PJ_BEAM_Shen_GangGong2011::Bent_DJ() {
    Ini_CJCX();
    const float alfa1 = Get_Alfa1();
    const float alfad = Get_Alfad(Get_l0h());
    // αd enters the divisor, so a smaller lever arm raises αs and with it ξ. M, b and h0 come from
    // set_value.
    const float alfas = M / (alfad * alfa1 * fc * b * h0 * h0);
    float ksi = coderules::DeepBeamKsi(*this, alfas);
    // The raised ξ feeds both the force below and the reported value.
    ksi = std::max(ksi, 0.2f);
    // Js_As_DJ receives the compression force in newtons; As and Ap are read only after it has
    // run.
    const double calculated = Js_As_DJ(ksi * alfa1 * b * h0 * fc);
    const double tension = As + Ap;  // before the minimum
    As_Min_Bent_La();

    const double ar = A();
    const double m = rou_min * 100;
    const bool findsAs = FindsAs();
    // The ratio in the text rests on the calculated area in case 0 and on As + Ap in the others,
    // in both cases before the minimum.
    const double v = iYYLCase == 0 ? calculated : tension;
    std::string label = "受拉侧配筋mm2";
    std::string text;
    // Minimum steel is tested first, so its text wins when the over-limit flag is set as well.
    if (bGouZao1) {
        if (findsAs) {
            text = FormatTyped(
                "As=M/f`y~/z=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
                calculated, v / ar * 100, m, As);
        } else {
            label = "受拉侧预应力配筋mm2";
            text = FormatTyped(
                "Ap=M/f`y~/z=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋Ap=%.0fmm^2~",
                calculated, v / ar * 100, m, Ap);
        }
    } else if (bChaoXian1) {
        text = std::string(kFullSpace) + kColourMark + "超ξ`b~ 超筋";
    } else {
        const std::string r = FormatTyped("ρ=%.2f%% > ρ`min~=%.2f%%", v / ar * 100, m);
        text = FormatTyped(findsAs ? "A`s~=M/f`y~/z=%.0fmm^2~  %s" : "A`p~=M/f`y~/z=%.0fmm^2~ %s",
                           calculated, r);
    }
    coderules::WriteDeepFlexureVars(varWan, bChaoXian1, bGouZao1, ksi, Ksaib, rou_min, h0, label,
                                    text, eps);
}

void PJ_BEAM_Shen_GangGong2011::Sheer() {
    Ini_CJCX();
    // ApplyDeepShearMinima only ever sets this flag to 1, so a result from an earlier run must be
    // cleared here.
    bShenGouZao = 0;
    const float lam = Get_l0h();
    const float betac = Get_Betac();
    const float k = coderules::DeepBeamSectionFactor(lam, h0 / b, 10, 7);
    // With λ = 2, h0 = 2000 and b = 300 the depth ratio exceeds 6, so k = 9; for fc = 14.3 and
    // both other factors 1, vu is 1287 kN. Exceeding it sets the flag and note, but the steel is
    // still calculated.
    const float vu = k * betac * fc * b * h0 * gamma_d_inv / 60;
    if (std::fabs(V) > vu) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], FormatTyped("抗剪截面不足:   V=%.2f(kN)   >截面强度=%.2f(kN)\n",
                                         std::fabs(V) / 1000, vu / 1000));
    }
    // The split moves from horizontal to vertical steel as λ grows: c1 and c2 are 0 and 0.5 at λ =
    // 2, and 0.5 and 0.25 at λ = 3.5.
    const float c1 = (lam - 2) / 3;
    const float c2 = coderules::DeepBeamC2((5 - lam) / 6, T_eps);
    float vc;
    if (iLoadForm) {
        const float u = 0.92f * lam - 1.58f;
        const float v = 0.42f * lam - 0.58f;
        // The load distance over h0 is used only between λ = 2 and 5, then kept within v and u. At
        // λ = 3 the bounds are 0.68 and 1.18, so a load 1 m away with h0 = 1000 keeps t = 1 and vc
        // = 0.875·ft·b·h0.
        float t = lam <= 2 ? 0.25f : (lam >= 5 ? u : s_ * 1000 / h0);
        t = std::min(t, u);
        vc = 1.75f / (std::max(t, v) + 1) * ft * b * h0;
    } else {
        vc = 0.7f * (8 - lam) / 3 * ft * b * h0;
    }
    // Solves the shear equation for the horizontal steel once concrete and vertical steel have
    // taken their share. At λ = 3.5, with V 900 kN, vc 600 kN, fyv 300, AsvShen 0.6, h0 2000 and
    // gamma_d_inv 1, 120 kN remain and Av = 0.8 mm²/mm.
    Av = (V / gamma_d_inv - vc - c1 * fyv * AsvShen * h0) / (c2 * fyv * h0);
    if (Av < eps) Av = 0;
    // Saved before ApplyDeepShearMinima may raise Av.
    Av_calc = Av;
    Av_min = rou_sh_min * b;
    // Copies bChaoXian1 into the results, so the section check must already be done; jieMian comes
    // back empty and is filled below.
    coderules::DeepShearVars vars = coderules::ApplyDeepShearMinima(*this);
    const char* head = bChaoXian1 ? "V=%.2fkN > 1/(60γ`d~)*%.2f*%.2f*f`c~bh`0~=%.2fkN "
                                  : "V=%.2fkN < 1/(60γ`d~)*%.2f*%.2f*f`c~bh`0~=%.2fkN 截面满足";
    vars.jieMian = FormatTyped(head, std::fabs(V) / 1000, k, betac, vu / 1000);
    if (bChaoXian1) vars.jieMian += std::string(kColourMark) + "截面不足~";
    coderules::WriteDeepShearVars(varJianNiu, vars);
}
