// Deep beams by JTJ 267-98.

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

// The span is stored in millimetres, while s_ is a plain ratio that Sheer uses without conversion.
// Here fy is capped at kSteelCap, as SetDeepMaterials does for fyv.
void PJ_BEAM_Shen_GangGong98::Ini(float l0m, int gradeArg, int zjCode, int gjCode, int kangZhen,
                                  float rouMinYaPercent, int loadForm, float s, int asArg,
                                  int as1Arg) {
    l0 = l0m * 1000;
    IniCommon(rouMinYaPercent, loadForm, s, static_cast<float>(asArg),
              static_cast<float>(as1Arg), BeamType, JMType);
    s_ = s;
    coderules::SetDeepMaterials(*this, gradeArg, kangZhen, gjCode);
    nZJ = zjCode;
    Rein_Prop zj;
    get_rein_property(zjCode, &zj);
    Es = zj.Es;
    fy = std::min(zj.fy, kSteelCap);
    FinishIni();
}

void PJ_BEAM_Shen_GangGong98::set_value(float moment, float shear, float torque, float width,
                                        float height, float asvShen, int position, int option) {
    coderules::SetDeepSection(*this, moment, shear, torque, width, height, position, option);
    // Copied after SetDeepSection so that they hold the fallback 200 × 500 when the given size was
    // unusable.
    bShen = b;
    hShen = h;
    // as comes from Ini, so that must run first. If as reaches or exceeds h, FinishDeepSection
    // reports it and sets h0 to 300.
    h0 = h - as;
    coderules::FinishDeepSection(*this, asvShen);
}

// Depends only on the steel codes, which Ini must have set; bMinPJ is not consulted here, unlike
// in the 2011 class.
void PJ_BEAM_Shen_GangGong98::default_min_PJ() {
    rou_min = nZJ == 1 ? 0.002f : 0.0015f;
    rou_sh_min = nGJ == 1 ? 0.002f : 0.0015f;
    rou_sv_min_shen = nGJ == 1 ? 0.0015f : 0.001f;
}

int PJ_BEAM_Shen_GangGong98::JS_Shen_KuaGaoBi(float& lam) const {
    // The floor of 1 keeps JS_Shen_hd from returning a depth greater than h.
    lam = std::max(l0 / h, 1.0f);
    return 1;
}

int PJ_BEAM_Shen_GangGong98::JS_Shen_hd(float lam, float& hd) const {
    // Slides from the full height at λ = 1 to h0 at λ = 5. For h = 2000, h0 = 1900 and λ = 3 the
    // result is 1950.
    hd = h - 0.25f * (lam - 1) * (h - h0);
    return 1;
}

int PJ_BEAM_Shen_GangGong98::JS_Shen_Atemp(float lam, float& a) const {
    // At λ = 2 the factor is 0.82 for position 1 and 0.79 for position 0; both curves reach 1.0 at
    // λ = 5.
    a = iBuWei == 1 ? 0.13f * lam + 0.6f - 0.01f * lam * lam
                    : 0.14f * lam + 0.55f - 0.01f * lam * lam;
    return 1;
}

void PJ_BEAM_Shen_GangGong98::Bent_DJ() {
    Ini_CJCX();
    float lam = 1, hd = h, a = 1;
    // λ must come first because the depth and the lever-arm factor are both derived from it.
    JS_Shen_KuaGaoBi(lam);
    JS_Shen_hd(lam, hd);
    JS_Shen_Atemp(lam, a);
    const float alfas = M / (a * fc * b * hd * hd);
    const float ksi = coderules::DeepBeamKsi(*this, alfas);
    // Balances the concrete force over ξ·hd against the steel. When the section is over its limit,
    // DeepBeamKsi has held αs at αsb, so this is the steel for that limit and not for the full
    // moment.
    As = ksi * b * hd * fc / fy;
    As1 = 0;
    const float calculated = As;
    // A result less than 1 mm² above the minimum also counts as minimum steel.
    if (A() * rou_min + 1 > As) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], FormatTyped("抗弯拉筋按构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n",
                                         As / A() * 100, rou_min * 100));
        As = A() * rou_min;
    }
    std::string text;
    // Uses b·hd and the area before the minimum, whereas the note above divides by A(), so the two
    // percentages can differ.
    const float ratio = calculated / (b * hd) * 100;
    if (bGouZao1)
        text = FormatTyped(
            "As=M/f`y~/z~=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
            calculated, ratio, rou_min * 100, As);
    else if (bChaoXian1)
        text = std::string(kFullSpace) + kColourMark + "超ξ`b~ 超筋";
    else
        text = FormatTyped("A`s~=M/f`y~/z~=%.0fmm^2~  ρ=%.2f%% > ρ`min~=%.2f%%", calculated,
                           ratio, rou_min * 100);
    coderules::WriteDeepFlexureVars(varWan, bChaoXian1, bGouZao1, ksi, Ksaib, rou_min, h0,
                                    "受拉侧配筋mm2", text, eps);
}

void PJ_BEAM_Shen_GangGong98::Sheer() {
    Ini_CJCX();
    bShenGouZao = 0;
    // fcv, and fyh further down, start as copies of the design strengths and pass through the
    // shear-specific helpers; the formulas below use these copies.
    float fcv = fc;
    Get_Sheer_fc(grade, fc, fcv);
    float lam = 1, hd = h;
    JS_Shen_KuaGaoBi(lam);
    JS_Shen_hd(lam, hd);
    const float k = coderules::DeepBeamSectionFactor(lam, hd / b, 15, 11);
    // For k = 13, fcv = 15, b = 300, hd = 2000 and gamma_d_inv 1 the limit is 1462.5 kN. Going
    // over it sets the flag and note without stopping the steel calculation.
    const float vu = gamma_d_inv / 80 * k * fcv * b * hd;
    if (std::fabs(V) > vu) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], FormatTyped("抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n",
                                         std::fabs(V) / 1000, vu / 1000));
    }
    float alfah = 1;
    Get_alfah(h, alfah);
    float fyh = fyv;
    Get_Sheer_fy(fyh);
    if (iLoadForm == 1) {
        // Stops at 1.4 because c2 falls with the ratio: there it is 1.22 − 1.218 = 0.002, and
        // beyond it would soon turn negative.
        const float lamS = std::clamp(s_, 0.25f, 1.4f);
        const float c1 = 1.1f * lamS - 0.29f;
        const float c2 = coderules::DeepBeamC2(1.22f - 0.87f * lamS, T_eps);
        // The concrete term has its own wider range. With s_ = 2 the steel factors use 1.4 while
        // the concrete uses 2, giving 0.2/3.5 ≈ 0.057.
        const float lamV = std::clamp(s_, 0.25f, 3.0f);
        Av = (V / gamma_d_inv - 0.2f / (lamV + 1.5f) * fcv * b * hd - c1 * AsvShen * fyh * hd) /
             (c2 * fyh * hd);
    } else {
        // As λ grows the vertical steel takes over: c1 and c2 are 0.01 and 1.0 at λ = 1, and 0.63
        // and 0.5 at λ = 3.
        const float c1 = 0.31f * lam - 0.3f;
        const float c2 = coderules::DeepBeamC2(1.25f - 0.25f * lam, T_eps);
        const float vc = 0.07f * alfah * (1.9f - 0.18f * lam) * fcv * b * hd;
        Av = (V / gamma_d_inv - vc - c1 * AsvShen * fyh * hd) / (c2 * fyh * hd);
    }
    // A negative result means concrete and vertical steel already carry the shear, so only the
    // minimum can apply.
    if (Av < eps) Av = 0;
    // Runs after the section check because it copies bChaoXian1, and before the text because it
    // returns jieMian empty.
    coderules::DeepShearVars vars = coderules::ApplyDeepShearMinima(*this);
    if (bChaoXian1)
        vars.jieMian = FormatTyped("V=%.2fkN > 1/(80γ`d~)%.0f~f`c~bh`d~=%.2fkN ",
                                   std::fabs(V) / 1000, k, vu / 1000) +
                       kColourMark + "截面不足~";
    else
        vars.jieMian = FormatTyped("V=%.2fkN < 1/(80γ`d~)%.0f~f`c~bh`d~=%.2fkN 截面满足",
                                   std::fabs(V) / 1000, k, vu / 1000);
    coderules::WriteDeepShearVars(varJianNiu, vars);
}
