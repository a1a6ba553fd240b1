// Shear with torsion of T, inverted-T and I sections by JTS 151-2011.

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

// V and fy are changed for the calculation and put back at the end, so an early return would leave
// the member altered. The flange widths are not put back: SplitTorsion's limits remain.
void PJ_BEAM_I_GangGong2011::Sheer_Twist() {
    const float savedFy = fy;
    const float savedV = V;
    if (fy >= 360) fy = 360;
    V = std::fabs(V);
    Ini_CJCX_I();
    // Cleared up front because the negligible-torsion path stores no results, and the writers
    // below would otherwise print those of an earlier run.
    Ast1 = Ast2 = Ast3 = Avt1 = Avt2 = Avt3 = AsvWeb = 0;
    const coderules::TorsionParts p = coderules::SplitTorsion(*this, b, h, as, T);
    const float wt = p.wtSum;
    const float tau = V / (b * h0) + std::fabs(T) / (0.8f * wt);
    const float r = static_cast<float>(Get_hw() / b);
    const float k = coderules::ShearSectionFactor(r);
    if (r > 6 + eps) tell_error(0, "hw/b > 6 抗扭截面超出规范要求!");
    const float betac = Get_Betac();
    const float tauLimit = k * gamma_d_inv * betac * fc;
    // An exceeded limit is only recorded; the reinforcement is still designed and written.
    if (tau > tauLimit) {
        bChaoXian1 = 1;
        const char* note =
            V >= 1 ? "抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n"
                   : "抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.3f*βc*fc=%.3f(N/mm2)\n";
        SetMsgText(szMsg[0], FormatTyped(note, tau, k * gamma_d_inv, tauLimit));
    }
    // Unlike tau, this stress has no 0.8 on the torsion modulus; it decides whether reinforcement
    // must be calculated.
    const float tauDesign = T / wt + V / (b * h0);
    const float limit = gamma_d_inv * 0.7f * ft;
    const float shearLimit = gamma_d_inv * 0.35f * ft * b * h0;
    // The threshold is a quarter of the 0.7 used in limit. With a factor of 0.83, ft = 1.43 and wt
    // = 20 million mm³ it is about 4.15 kN·m.
    const bool torsionCounts = gamma_d_inv * 0.175f * ft * wt <= T;
    coderules::TorsionResults calc;
    if (torsionCounts) {
        // V = 0 gives 1.5, cut to 1.0; a large V tends to the floor of 0.5. Since the web's torque
        // is shared by modulus, wt[1]/torque[1] equals wt/T, so betat2 matches betat apart from
        // rounding.
        const float betat = std::clamp(1.5f / (1 + 0.5f * V * wt / (T * b * h0)), 0.5f, 1.0f);
        const float betat2 =
            std::clamp(1.5f / (1 + 0.5f * V * p.wt[1] / (p.torque[1] * b * h0)), 0.5f, 1.0f);
        // At or below the limit calc stays zero, and the reinforcement comes from the minima.
        if (tauDesign > limit) {
            if (V >= shearLimit) {
                coderules::DesignTorsionParts(p, gamma_d_inv, ft, zeta, fyv, fy, betat2, calc);
                // The concrete share of shear shrinks as torsion dominates: betat = 0.5 leaves the
                // full 0.7, betat = 1 leaves 0.35.
                calc.asvWeb =
                    (V / gamma_d_inv - (1.5f - betat) * 0.7f * ft * b * h0) / (fyv * h0);
            } else if (T / wt > limit) {
                coderules::DesignTorsionParts(p, gamma_d_inv, ft, zeta, fyv, fy, 1.0f, calc);
            }
        }
        // The members take the results and then the minima, while calc keeps the earlier values
        // for the part lines.
        coderules::StoreTorsionResults(*this, calc);
        coderules::ApplyTorsionMinima(*this, p);
        // Flagged only: the driver raises the web stirrups to the shear
        // design's when that is larger.
        if (2 * Avt2 + AsvWeb < b * rou_tsv_min) {
            bIMsg[3] = 1;
            szIMsg[3] = coderules::ShearTorsionStirrupNote(AsvWeb, b, rou_tsv_min);
        }
        coderules::SumTorsionParts(*this);
    } else {
        coderules::ClearTorsionDetailing(*this);
    }

    // Copied only now, after the minima have set the flags or the clearing has reset them.
    const int gouZao[3] = {bGouZao1, bGouZao2, bGouZao3};
    coderules::WriteTorsionFlags(varJianNiu, bChaoXian1, gouZao, bIMsg, p);
    std::string type;
    std::string panDuan;
    if (!torsionCounts) {
        type = "J";
        panDuan = FormatTyped("T=%.2fkN.m < 1/γ`d~0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6,
                              gamma_d_inv * 0.175f * ft * wt / 1e6);
    } else {
        const coderules::TorsionTypeInput in{tauDesign, limit, limit, "1/γ`d~0.7f`t~",
                                             V, shearLimit, shearLimit,
                                             "1/γ`d~0.35f`t~bh`0~", T / wt, limit};
        coderules::TorsionType(in, type, panDuan);
    }
    varJianNiu.SetText("JianNiu.RTF.PanDuan", "剪扭计算方式判断", panDuan);
    std::string jieMian = FormatTyped(
        "V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) %s 1/γ`d~%.2ff`c~=%.2f(N/mm^2~) %s", tau,
        bChaoXian1 ? ">" : "=", k * betac, tauLimit,
        bChaoXian1 ? std::string(kColourMark) + "截面不足~" : std::string("截面满足"));
    varJianNiu.SetText("JianNiu.RTF.JieMian", "抗剪截面限制判断式", jieMian);
    coderules::WriteTorsionResults(varJianNiu, type, rou_tsv_min, h0, *this);
    coderules::WriteTorsionPartLines2011(varJianNiu, *this, p, calc, b, rou_tv_min, rou_tl_min,
                                         rou_tsv_min, gouZao);
    // Last, since the texts above are built from the absolute shear.
    V = savedV;
    fy = savedFy;
}
