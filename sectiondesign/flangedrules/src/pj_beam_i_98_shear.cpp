// Shear and shear with torsion of T, inverted-T and I sections by
// JTJ 267-98: the torque shared among the flanges and the web.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include <coderules/rule_common.h>
#include <coderules/shear_notes.h>
#include <coderules/torsion_type.h>

#include <coderules/flanged_common.h>
#include "flanged_torsion.h"

using calcframe::FormatTyped;
using coderules::kColourMark;

// Flags a section whose |V| exceeds vu but still goes on to size the stirrups, so the warning and
// the steel area are both reported. Forces are in N and lengths in mm: the texts divide by 1000
// for kN and, in Sheer_Twist, by 1e6 for kN.m.
void PJ_BEAM_I_GangGong98::Sheer() {
    Ini_CJCX_I();
    float r = 0;
    Get_JMhw(r);
    const float k = coderules::ShearSectionFactor(r);
    float fcv = fc;
    Get_Sheer_fc(grade, fc, fcv);
    const float vu = k * gamma_d_inv * fcv * b * h0;
    if (std::fabs(V) > vu) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], coderules::ShearSectionNote(std::fabs(V), vu));
    }
    float alfah = 1;
    Get_alfah(h, alfah);
    float fyvShear = fyv;
    Get_Sheer_fy(fyvShear);
    // Stirrup area per unit length: the shear left after the concrete term, divided by what the
    // steel carries over h0. It goes negative when the concrete term alone exceeds the demand, and
    // the minimum below then takes over.
    Av = (V / gamma_d_inv - 0.07f * alfah * fcv * b * h0) / (1.25f * fyvShear * h0);
    // Kept before the minimum is applied, because the stirrup text is built from the computed
    // value as well as the minimum ratio.
    const float calculated = Av;
    if (Av < rou_sv_min * b) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], FormatTyped(
                                 "抗剪箍筋构造配筋:   配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n",
                                 Av / b * 100, rou_sv_min * 100));
        Av = rou_sv_min * b;
    }
    coderules::ShearVars vars{bChaoXian1, bGouZao1, rou_sv_min, h0, Av, {}, {}};
    if (bChaoXian1)
        vars.jieMian = FormatTyped("V=%.2fkN > (1/γ`d~)(%.3ff`c~bh`0~)=%.2fkN ",
                                   std::fabs(V) / 1000, k, vu / 1000) +
                       kColourMark + "截面不足~";
    else
        vars.jieMian = FormatTyped("V=%.2fkN < (1/γ`d~)(%.3ff`c~bh`0~)=%.2fkN 截面满足",
                                   std::fabs(V) / 1000, k, vu / 1000);
    vars.avText = coderules::ShearStirrupText(bGouZao1 != 0, calculated, b, rou_sv_min);
    coderules::WriteShearVars(varJianNiu, vars);
}

// Works on |V| and puts the signed value back in the last line, so a return added in between would
// leave a negative V positive. The part design runs before the minima, and the texts come last
// because they report both.
void PJ_BEAM_I_GangGong98::Sheer_Twist() {
    Ini_CJCX_I();
    const float savedV = V;
    V = std::fabs(V);
    Ast1 = Ast2 = Ast3 = Avt1 = Avt2 = Avt3 = AsvWeb = 0;
    float alfah = 1;
    Get_alfah(h, alfah);
    float fcv = fc;
    Get_Sheer_fc(grade, fc, fcv);
    const coderules::TorsionParts p = coderules::SplitTorsion(*this, b, h, as, T);
    const float wt = p.wtSum;
    // Shear and torsion stresses add up. With V = 200000 N, b = 250, h0 = 560, T = 10e6 N.mm and
    // wt = 8e6, tau is 1.43 + 1.25 = 2.68; for gamma_d_inv = 0.8 and fc = 12.5 the limit is 2.5,
    // so the section is flagged.
    const float tau = V / (b * h0) + std::fabs(T) / wt;
    const float tauLimit = 0.25f * gamma_d_inv * fc;
    float r = 0;
    Get_JMhw(r);
    if (r > 6 - eps) tell_error(0, "hw/b >= 6 抗扭截面超出规范要求!");
    if (tau > tauLimit) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0],
                   coderules::TorsionSectionNote(V, tau, 0.25f * gamma_d_inv, tauLimit));
    }
    const float tauDesign = T / wt + V / (b * h0);
    const float shearNegligible = 0.035f * alfah * fc * b * h0;
    const bool torsionCounts = gamma_d_inv * 0.175f * ft * wt <= T;
    coderules::TorsionResults calc;
    if (torsionCounts) {
        // Held between 0.5 and 1. With the numbers above the quotient term is 0.571 and betat is
        // 0.955, so the shear formula below keeps 1.5 - 0.955 = 0.545 of its concrete term. T is a
        // divisor here, which is why this sits behind the torsionCounts threshold.
        const float betat = std::clamp(1.5f / (1 + 0.5f * V * wt / (T * b * h0)), 0.5f, 1.0f);
        const float betat2 =
            std::clamp(1.5f / (1 + 0.5f * V * p.wt[1] / (p.torque[1] * b * h0)), 0.5f, 1.0f);
        float fyvTorsion = fyv;
        Get_Sheer_fy(fyvTorsion);
        // At or below this stress calc is passed on as constructed, and the minima that follow
        // settle the steel.
        if (tauDesign > gamma_d_inv * 0.7f * ft) {
            if (V >= shearNegligible) {
                coderules::DesignTorsionParts(p, gamma_d_inv, ft, zeta, fyv, fy, betat2, calc);
                calc.asvWeb = (V / gamma_d_inv - (1.5f - betat) * 0.07f * alfah * fcv * b * h0) /
                              (1.25f * fyv * h0);
            } else if (T / wt > 0.7f * ft) {
                // Shear below shearNegligible is left out of the design: the factor is 1.0 instead
                // of betat2, and no shear stirrup term is worked out.
                coderules::DesignTorsionParts(p, gamma_d_inv, ft, zeta, fyvTorsion, fy, 1.0f,
                                              calc);
            }
        }
        coderules::StoreTorsionResults(*this, calc);
        coderules::ApplyTorsionMinima(*this, p);
        if (AsvWeb < b * rou_tsv_min) {
            bIMsg[3] = 1;
            szIMsg[3] = coderules::ShearTorsionStirrupNote(AsvWeb, b, rou_tsv_min);
            AsvWeb = b * rou_tsv_min;
        }
        // Has to follow the raising of AsvWeb, so that the sums start from the final web value.
        coderules::SumTorsionParts(*this);
    } else {
        coderules::ClearTorsionDetailing(*this);
    }

    const int gouZao[3] = {bGouZao1, bGouZao2, bGouZao3};
    coderules::WriteTorsionFlags(varJianNiu, bChaoXian1, gouZao, bIMsg, p);
    std::string type;
    std::string panDuan;
    const float limit07 = 0.7f * ft;
    if (!torsionCounts) {
        type = "J";
        panDuan = FormatTyped("T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6,
                              0.175f * ft * wt / 1e6);
    } else {
        const coderules::TorsionTypeInput in{tauDesign, gamma_d_inv * limit07, limit07, "0.7f`t~",
                                             V, shearNegligible, 0.35f * ft * b * h0,
                                             "0.35f`t~bh`0~", T / wt, limit07};
        coderules::TorsionType(in, type, panDuan);
    }
    varJianNiu.SetText("JianNiu.RTF.PanDuan", "剪扭计算方式判断", panDuan);
    varJianNiu.SetText("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
                       coderules::TorsionSectionText98(bChaoXian1 != 0, tau, tauLimit));
    coderules::WriteTorsionResults(varJianNiu, type, rou_tsv_min, h0, *this);
    // calc is not handed to the minimum steps, so these lines can set the computed steel beside
    // the final values held by the member.
    coderules::WriteTorsionPartLines98(varJianNiu, *this, p, calc, b, rou_tv_min, rou_tl_min,
                                       rou_tsv_min, gouZao);
    V = savedV;
}
