// Shear and shear with torsion of a rectangular beam by JTJ 267-98.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>

#include <coderules/rule_common.h>
#include <coderules/torsion_type.h>
#include "sectiondesign/pj_beam_98.h"
#include <coderules/shear_notes.h>

using calcframe::FormatTyped;
using coderules::kColourMark;

namespace {

// Shear-span ratios of concentrated loads are held within this range.
constexpr float kLambdaMin = 1.4f;
constexpr float kLambdaMax = 3.0f;

}  // namespace

// Raises Avt and Ast to their minima and flags each one raised. Each message is built before the
// value is overwritten, so it shows the calculated ratio. The caller must have saved its own
// copies by then, and ucor must not be zero.
void PJ_BEAM_GangGong98::ApplyTorsionMinima(float ucor) {
    // The ratio refers to the whole section and is spread over the core perimeter: 0.002 * 300 *
    // 600 / 1600 = 0.225 mm2/mm for one leg.
    const float avtMin = rou_tv_min * b * h / ucor;
    if (Avt < avtMin) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], coderules::TorsionStirrupNote(Avt, b, rou_tv_min));
        Avt = avtMin;
    }
    if (rou_tl_min * b * h > Ast) {
        bGouZao2 = 1;
        SetMsgText(szMsg[3], coderules::TorsionBarNote(Ast, b * h, rou_tl_min));
        Ast = rou_tl_min * b * h;
    }
}

// Depth factor, 1 up to 800 and about 0.853 from 1100 on. The result goes out through the
// reference; the return value is 1 in all cases.
int PJ_BEAM_GangGong98::Get_alfah(float depth, float& alfah) {
    depth = std::clamp(depth, 800.0f, 1100.0f);
    alfah = std::sqrt(800 / depth);
    return 1;
}

// Above grade 50 the strength is reduced to the square root of 23.5 * fc: 27.5 becomes about 25.4.
// Lower grades pass unchanged.
int PJ_BEAM_GangGong98::Get_Sheer_fc(double gradeArg, float fcArg, float& fcv) {
    fcv = gradeArg > 50 ? fcArg * std::sqrt(23.5f / fcArg) : fcArg;
    return 1;
}

// Caps the value in place at 310, so callers pass a copy to keep the member fyv as it is.
int PJ_BEAM_GangGong98::Get_Sheer_fy(float& fyvArg) {
    fyvArg = std::min(fyvArg, 310.0f);
    return 1;
}

// Orders the sides for the torsion formulas, which need the shorter one first. For a square both
// results are the same.
int PJ_BEAM_GangGong98::Get_bh(float& shorter, float& longer) const {
    if (h > b) {
        shorter = b;
        longer = h;
    } else {
        shorter = h;
        longer = b;
    }
    return 1;
}

// Checks the section with V0, then sizes the stirrups from V. The reduced strength fcv enters both
// the section limit and the concrete share, and an insufficient section does not stop the
// calculation.
void PJ_BEAM_GangGong98::Sheer() {
    Ini_CJCX();
    float fcv = fc;
    Get_Sheer_fc(grade, fc, fcv);
    // The factor depends on h0 / b: 0.25 up to 4, falling to 0.2 at 6.
    const float k = coderules::ShearSectionFactor(h0 / b);
    const float vlim = k * gamma_d_inv * fcv * b * h0;
    if (V0 > vlim) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], coderules::ShearSectionNote(V0, vlim));
    }
    float alfah = 1;
    Get_alfah(h, alfah);
    float fyvShear = fyv;
    Get_Sheer_fy(fyvShear);
    // Concrete share: distributed loads 0.07αh·fcv·b·h0; concentrated loads
    // 0.2/(λ + 1.5)·fcv·b·h0 with λ held within its range.
    float concrete;
    if (iLoadForm == 1) {
        // A ratio of 1 is taken as 1.4 and gives 0.2 / 2.9, about 0.069; from 3 upwards the
        // coefficient stays at about 0.044.
        const float lam = std::clamp(lambda, kLambdaMin, kLambdaMax);
        concrete = 0.2f / (lam + 1.5f) * fcv * b * h0;
    } else {
        concrete = 0.07f * alfah * fcv * b * h0;
    }
    // With a raised shear of 300 kN, a concrete share of 150 kN, a strength of 210 and h0 = 560,
    // this gives 150000 / 147000, about 1.02 mm2 per mm of beam. The result is held at zero when
    // the concrete is enough.
    Av = std::max((V / gamma_d_inv - concrete) / (1.25f * fyvShear * h0), 0.0f);
    // Needed for the report text, since Av may be replaced by the minimum next.
    const float calculated = Av;
    if (rou_sv_min * b > Av) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], coderules::ShearStirrupNote(Av, b, rou_sv_min));
        Av = rou_sv_min * b;
    }

    coderules::ShearVars vars{bChaoXian1, bGouZao1, rou_sv_min, h0, Av, {}, {}};
    if (bChaoXian1)
        vars.jieMian = FormatTyped("V=%.2fkN > (1/γ`d~)%.3ff`c~bh`0~=%.2fkN ", V0 / 1000, k,
                                   vlim / 1000) +
                       kColourMark + "截面不足~";
    else
        vars.jieMian = FormatTyped("V=%.2fkN < (1/γ`d~)%.3ff`c~bh`0~=%.2fkN 截面满足", V0 / 1000,
                                   k, vlim / 1000);
    vars.avText = coderules::ShearStirrupText(bGouZao1 != 0, calculated, b, rou_sv_min);
    coderules::WriteShearVars(varJianNiu, vars);
}

// Designs for shear and torsion together with V set to V0 for the duration and restored on the
// last line. The order is section check, choice of calculation type, areas, minima, report; the
// report relies on the copies taken before the minima.
void PJ_BEAM_GangGong98::Sheer_Twist() {
    const float savedV = V;
    V = V0;
    float fcv = fc;
    Get_Sheer_fc(grade, fc, fcv);
    Ini_CJCX();
    float bs = 0, hs = 0;
    Get_bh(bs, hs);
    float alfah = 1;
    Get_alfah(h, alfah);
    // Plastic torsion modulus of the rectangle; it needs the sides as ordered by Get_bh.
    const float wt = bs * bs * (3 * hs - bs) / 6;
    const float tau = V0 / (b * h0) + T0 / wt;
    // The factor is fixed at 0.25 here and does not fall with the depth ratio as it does in Sheer.
    const float kt = 0.25f * gamma_d_inv;
    // Subtracting eps makes a ratio of exactly 6 raise the message as well.
    if ((hs - as) / b > 6 - eps) tell_error(0, "hw/b >= 6 抗扭截面超出规范要求!");
    const float tauLimit = kt * fc;
    coderules::CheckTorsionSection(*this, tau, kt, tauLimit);

    // A torque below this limit is neglected: the three areas are zero, both minimum flags are set
    // and the minima are skipped.
    const bool pureShear = gamma_d_inv * 0.175f * ft * wt > T;
    const float tauDesign = V / (b * h0) + T / wt;
    // Shear below this value is left out of the combined design. With alfah = 1, fc = 12.5, b =
    // 300 and h0 = 560 it is 73.5 kN.
    const float shearNegligible = 0.035f * alfah * fc * b * h0;
    float astCalc = 0, avtCalc = 0, asvCalc = 0;
    float ucor = 0;
    if (pureShear) {
        Ast = Avt = Asv = 0;
        bGouZao2 = bGouZao3 = 1;
    } else {
        const float betat = coderules::TorsionShareFactor(V, T, wt, b, h0);
        const coderules::TorsionCore core = coderules::TorsionCoreOf(bs, hs, as);
        const float acor = core.area;
        ucor = core.perimeter;
        Ast = Avt = Asv = 0;
        float fyvTorsion = fyv;
        Get_Sheer_fy(fyvTorsion);
        const float rootZeta = std::sqrt(zeta);
        // If the combined stress stays within this limit, the areas remain zero and the minima
        // alone decide the steel.
        if (tauDesign > gamma_d_inv * 0.7f * ft) {
            if (V < shearNegligible) {
                // Torsion alone: the full concrete term counts, without betat, and no shear
                // stirrups are calculated.
                if (T / wt > 0.7f * ft) {
                    Avt = (T / gamma_d_inv - 0.35f * ft * wt) /
                          (1.2f * rootZeta * fyvTorsion * acor);
                    Ast = zeta * ucor * fyvTorsion * Avt / fy;
                    Asv = 0;
                }
            } else {
                // The concrete is shared by betat: torsion keeps betat of its term and shear 1.5 -
                // betat of its own. At betat = 0.5 torsion has half and shear the whole.
                Avt = (T / gamma_d_inv - betat * 0.35f * ft * wt) / (1.2f * rootZeta * fyv * acor);
                Ast = zeta * ucor * fyv * Avt / fy;
                Asv = std::max((V / gamma_d_inv - (1.5f - betat) * 0.07f * alfah * fcv * b * h0) /
                                   (1.25f * fyv * h0),
                               0.0f);
            }
        }
        // These copies keep the calculated areas. ApplyTorsionMinima may raise Ast and Avt, and
        // the check after it may raise Asv.
        astCalc = Ast;
        avtCalc = Avt;
        asvCalc = Asv;
        ApplyTorsionMinima(ucor);
        if (rou_tsv_min * b > Asv) {
            bGouZao3 = 1;
            SetMsgText(szMsg[4], coderules::ShearTorsionStirrupNote(Asv, b, rou_tsv_min));
            Asv = rou_tsv_min * b;
        }
    }

    coderules::TorsionVars vars = coderules::TorsionResultVars(*this, wt, astCalc);
    const float limit07 = 0.7f * ft;
    const float shearText = 0.35f * ft * b * h0 / 1000;
    if (pureShear) {
        vars.type = "J";
        vars.panDuan = FormatTyped("T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6,
                                   0.175f * ft * wt / 1e6);
    } else {
        // Filled by position, so the order must match the struct. The stress limit is given twice,
        // with and without gamma_d_inv, and shearText goes from kN back to N.
        const coderules::TorsionTypeInput in{tauDesign, gamma_d_inv * limit07, limit07, "0.7f`t~",
                                             V, shearNegligible, shearText * 1000,
                                             "0.35f`t~bh`0~", T / wt, limit07};
        coderules::TorsionType(in, vars.type, vars.panDuan);
    }
    vars.jieMian = coderules::TorsionSectionText98(bChaoXian1 != 0, tau, tauLimit);
    const float area = b * h;
    // Worded here only if the calculated bars exceed the minimum.
    if (!bGouZao2)
        vars.astText = FormatTyped("A`st~=%.2fmm^2~  ρ`tl~=%.2f%% > ρ`tlmin~=%.2f%%", astCalc,
                                   astCalc / area * 100, rou_tl_min * 100);
    // The minimum is checked on Asv alone, so ρsv is Asv's.
    const float s = asvCalc + 2 * avtCalc;
    if (bGouZao3)
        vars.asvText = coderules::ShearTorsionMinimumText98(s, asvCalc, b, rou_tsv_min);
    else
        vars.asvText = FormatTyped(
            "A`sv~=%.2fmm^2~/m A`vt~=%.2fmm^2~/m(单肢), 2A`vt~+A`sv~=%.2fmm^2~/m "
            "ρ`sv~=A`sv~/b=%.2f%% > ρ`svmin~=%.2f%%",
            asvCalc * 1000, avtCalc * 1000, s * 1000, asvCalc / b * 100, rou_tsv_min * 100);
    coderules::WriteTorsionVars(varJianNiu, vars);
    // Undoes the switch to V0, so a later calculation starts from the design shear again.
    V = savedV;
}
