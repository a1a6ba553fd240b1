// Shear and shear with torsion by JTS 151-2011, with the prestress and
// bent-up bar contributions.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/messages.h>

#include <coderules/rule_common.h>
#include <coderules/torsion_type.h>
#include "sectiondesign/pj_beam_2011.h"
#include <coderules/shear_notes.h>

using calcframe::FormatTyped;
using coderules::kColourMark;

// Depth factor, equal to 1 up to 800 and falling to about 0.795 at 2000, beyond which it stays
// constant. A depth of 1600 gives 0.5 to the power 0.25, about 0.84.
float PJ_BEAM_GangGong2011::Get_Betah(float depth) {
    depth = std::clamp(depth, 800.0f, 2000.0f);
    return std::pow(800 / depth, 0.25f);
}

double PJ_BEAM_GangGong2011::Get_Betas() {
    return coderules::ShearSectionFactor(static_cast<float>(Get_hw() / b));
}

// Shear carried by the prestress, in N: 5 % of the prestress force, with that force counted up to
// 0.3 * fc * a0 at most. It is zero unless iYYLCase is positive.
float PJ_BEAM_GangGong2011::Get_Vp() {
    if (iYYLCase <= 0) return 0;
    const double np0 = GetNp0(Ap, Ap1, As, As1);
    const double a0 = GetA0(Ec, Es, Ap, Ap1, As, As1);
    return static_cast<float>(0.05 * std::min(np0, 0.3 * fc * a0));
}

float PJ_BEAM_GangGong2011::Get_Vcs() {
    double vcs = V / gamma_d_inv - Get_Vp();
    if (bAsb == 1) vcs -= Vsb;
    return static_cast<float>(vcs);
}

// Capacity of the concrete alone, without stirrups or prestress. The division by 1000 turns N into
// kN, unlike the forces elsewhere in these methods. The depth factor is used for non-composite
// beams only.
double PJ_BEAM_GangGong2011::CalVu(int composite) {
    if (composite) return 0.4 * gamma_d_inv * ft * b * h0 / 1000;
    return 0.7 * gamma_d_inv * Get_Betah(h0) * ft * b * h0 / 1000;
}

double PJ_BEAM_GangGong2011::Get_hw() { return h0; }

// Plastic torsion modulus of a rectangle, valid with bs as the shorter side. For 300 by 600 it is
// 300 * 300 * (1800 - 300) / 6 = 22.5 million mm3.
double PJ_BEAM_GangGong2011::Get_wt() {
    float bs = 0, hs = 0;
    Get_bh(bs, hs);
    return static_cast<double>(bs) * bs * (3 * hs - bs) / 6;
}

// Checks the section with V0 but sizes the stirrups from V, through Get_Vcs. An insufficient
// section only sets a flag and a message, and the stirrups are still calculated.
void PJ_BEAM_GangGong2011::Sheer() {
    Ini_CJCX();
    const float k = coderules::ShearSectionFactor(static_cast<float>(Get_hw() / b));
    const float betac = Get_Betac();
    const float vlim = k * gamma_d_inv * betac * fc * b * h0;
    if (V0 > vlim) {
        bChaoXian1 = 1;
        SetMsgText(szMsg[0], coderules::ShearSectionNote(V0, vlim));
    }
    const float betah = Get_Betah(h0);
    const float vcs = Get_Vcs();
    // Composite beams use their own concrete term and 0.85 of the stirrup strength, and leave out
    // the depth factor betah.
    if (BeamType == BEAM_COMPOSITE) {
        Av = (vcs - 1.2f * ft * b * h0) / (0.85f * fyv * h0);
    } else {
        // Concentrated loads use the span ratio: lambda = 1.5 gives about 0.58 and lambda = 3
        // about 0.39, against the fixed 0.7.
        const float alfa = iLoadForm ? 1.75f / (lambda + 1.5f) : 0.7f;
        Av = (vcs - alfa * betah * ft * b * h0) / (fyv * h0);
    }
    // A negative value means the concrete carries the shear alone.
    Av = std::max(Av, 0.0f);
    // Kept before the minimum is applied, so that the report can set the calculated area against
    // the minimum.
    Av_calc = Av;
    // Areas are per mm of beam length: a ratio of 0.0012 with b = 250 gives 0.3 mm2/mm, reported
    // as 300 mm2/m.
    Av_min = rou_sv_min * b;
    if (Av < Av_min) {
        bGouZao1 = 1;
        SetMsgText(szMsg[2], coderules::ShearStirrupNote(Av, b, rou_sv_min));
        Av = static_cast<float>(Av_min);
    }

    coderules::ShearVars vars{bChaoXian1, bGouZao1, rou_sv_min, h0, Av, {}, {}};
    if (bChaoXian1)
        vars.jieMian = FormatTyped("V=%.2fkN > (1/γ`d~)%.2fβcf`c~bh`0~=%.2fkN ", V0 / 1000, k,
                                   vlim / 1000) +
                       kColourMark + "截面不足~";
    else
        vars.jieMian = FormatTyped("V=%.2fkN < (1/γ`d~)%.2fβcf`c~bh`0~=%.2fkN 截面满足",
                                   V0 / 1000, k, vlim / 1000);
    vars.avText = coderules::ShearStirrupText(bGouZao1 != 0, static_cast<float>(Av_calc), b,
                                              rou_sv_min);
    coderules::WriteShearVars(varJianNiu, vars);
}

// Works on the members V and fy with temporary values and restores them at the end, so a return
// added in between would leave both changed. Ast, Avt, Asv and the flags are the results that
// remain.
void PJ_BEAM_GangGong2011::Sheer_Twist() {
    const float savedV = V;
    const float savedFy = fy;
    // Set before Ini_CJCX and the later steps, so the formulas below that read V work with V0.
    V = V0;
    if (fy >= 360) fy = 360;
    Ini_CJCX();
    float bs = 0, hs = 0;
    Get_bh(bs, hs);
    const float wt = static_cast<float>(Get_wt());
    // Stress for the section check, with 0.8 Wt and T0. The design stress tauDesign further down
    // uses the full Wt and T, so the two are not interchangeable.
    const float tau = V0 / (b * h0) + T0 / (0.8f * wt);
    const float r = static_cast<float>(Get_hw() / b);
    const float k = coderules::ShearSectionFactor(r);
    if (r > 6 + eps) tell_error(0, "hw/b > 6 抗扭截面超出规范要求!");
    const float betac = Get_Betac();
    const float kt = k * gamma_d_inv;
    const float tauLimit = kt * betac * fc;
    coderules::CheckTorsionSection(*this, tau, kt, tauLimit);
    const float vp = Get_Vp();

    // A small torque is neglected. With gamma_d_inv = 0.8, ft = 1.4 and Wt = 22.5 million the
    // limit is 4.41 kN.m. The torsion areas are then zero and the minima are not applied.
    const bool pureShear = gamma_d_inv * 0.175f * ft * wt > T;
    const float tauDesign = V / (b * h0) + T / wt;
    const float shearLimit = gamma_d_inv * 0.35f * ft * b * h0;
    float astCalc = 0, avtCalc = 0, asvCalc = 0;
    if (pureShear) {
        Ast = Avt = Asv = 0;
        bGouZao2 = bGouZao3 = 1;
    } else {
        const float betat = coderules::TorsionShareFactor(V, T, wt, b, h0);
        const coderules::TorsionCore core = coderules::TorsionCoreOf(bs, hs, as);
        const float acor = core.area;
        const float ucor = core.perimeter;
        Ast = Avt = Asv = 0;
        // Below this stress the three areas stay at zero and only the minima further down provide
        // steel.
        if (tauDesign > gamma_d_inv * (0.7f * ft + vp / (b * h0))) {
            float tc = 0.35f * ft * wt;
            float vc = 0.7f * ft * b * h0;
            // The prestress share is added to both concrete terms only when zeta reaches 1.7, at
            // which it is also capped. This must happen before rootZeta is taken.
            if (zeta >= 1.7f) {
                zeta = 1.7f;
                const double a0 = GetA0(Ec, Es, Ap, Ap1, As, As1);
                tc += static_cast<float>(vp * wt / a0);
                vc += vp;
            }
            const float rootZeta = std::sqrt(zeta);
            // Shear is small enough to neglect: the section is designed for torsion alone, with
            // the full concrete term and no betat, and only if the torsion stress passes its own
            // limit.
            if (shearLimit > V) {
                if (T / wt > gamma_d_inv * 0.7f * ft) {
                    Avt = (T / gamma_d_inv - tc) / (1.2f * rootZeta * fyv * acor);
                    Ast = zeta * ucor * fyv * Avt / fy;
                    Asv = 0;
                }
            } else {
                // Torsion and shear share the concrete: betat goes to torsion and 1.5 - betat to
                // shear, so betat = 1 leaves shear half of vc. Avt is one leg, and Ast follows
                // from it through zeta.
                Avt = (T / gamma_d_inv - betat * tc) / (1.2f * rootZeta * fyv * acor);
                Ast = zeta * ucor * fyv * Avt / fy;
                Asv = std::max((V / gamma_d_inv - (1.5f - betat) * vc) / (fyv * h0), 0.0f);
            }
        }
        // Copied before ApplyTorsionMinima changes Ast and Avt, because the report texts and the
        // check below need the calculated values.
        astCalc = Ast;
        avtCalc = Avt;
        asvCalc = Asv;
        ApplyTorsionMinima(ucor);
        // The minimum is checked on both torsion legs plus the shear stirrups together, using the
        // values from before the minima.
        if (rou_tsv_min * b > 2 * avtCalc + asvCalc) {
            bGouZao3 = 1;
            SetMsgText(szMsg[4],
                       coderules::ShearTorsionStirrupNote(2 * avtCalc + asvCalc, b, rou_tsv_min));
            Asv = rou_tsv_min * b;
        }
    }

    coderules::TorsionVars vars = coderules::TorsionResultVars(*this, wt, astCalc);
    if (pureShear) {
        vars.type = "J";
        vars.panDuan = FormatTyped("T=%.2fkN.m < 1/γ`d~0.175f`t~W`t~=%.2fkN.m  按纯剪计算",
                                   T / 1e6, gamma_d_inv * 0.175f * ft * wt / 1e6);
    } else {
        float s = gamma_d_inv * 0.7f * ft;
        std::string name = "0.7f`t~/γ`d~";
        // Limit and label change together, so that the printed formula matches the number it is
        // compared with.
        if (iYYLCase != 0) {
            s = (0.7f * ft + vp / b / h0) * gamma_d_inv;
            name = "(0.7f`t~+0.05N`p0~/b/h`0~)/γ`d~";
        }
        const coderules::TorsionTypeInput in{tauDesign, s,          s,    name,
                                             V,         shearLimit, shearLimit,
                                             "1/γ`d~0.35f`t~bh`0~", T / wt, s};
        coderules::TorsionType(in, vars.type, vars.panDuan);
    }
    if (bChaoXian1)
        vars.jieMian = FormatTyped("V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) > "
                                   "1/γ`d~%.2fβcf`c~=%.2f(N/mm^2~) ",
                                   tau, k, tauLimit) +
                       kColourMark + "截面不足~";
    else
        vars.jieMian = FormatTyped("V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) < "
                                   "1/γ`d~%.2fβcf`c~=%.2f(N/mm^2~) 截面满足",
                                   tau, k, tauLimit);
    const float area = b * h;
    // Left alone when the bars are at their minimum; only the sufficient case is worded here.
    if (!bGouZao2)
        vars.astText = FormatTyped("Ast=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", astCalc,
                                   rou_tl_min * 100, astCalc / area * 100);
    const float s = asvCalc + 2 * avtCalc;
    if (bGouZao3)
        vars.asvText = coderules::ShearTorsionMinimumText(s, b, rou_tsv_min);
    else
        vars.asvText = FormatTyped(
            "Asv=%.2fmm^2~/m Avt=%.2fmm^2~/m(单肢), 2*Avt+Asv=%.2fmm^2~/m ρ`svmin~=%.2f%% < "
            "ρ`sv~=%.2f%%",
            asvCalc * 1000, avtCalc * 1000, s * 1000, rou_tsv_min * 100, s / b * 100);
    coderules::WriteTorsionVars(varJianNiu, vars);
    V = savedV;
    fy = savedFy;
}
