// The 2011 edition's coefficients, preparation, minimum ratios, γm, ξb and
// shrinkage-creep loss of the flexural member.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include "../../flexure/src/flexure_detail.h"
#include "tendoncalc/wanqu_jisuan_2011.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::QuotientOrZero;

// Prepares the values the 2011 checks read. The grade coefficients are worked out from nGrade on
// each call, while Ini_Data stores strengths, steel areas, An, A0 and dGammaM in members, later
// steps reading what earlier ones stored. Get_ksib also needs the losses and the dYn of
// cross_area, so it belongs after them.
double CWanQuJiSuan_2011::Get_Alfa1() const { return GradeRamp(nGrade, 50, 80, 1.0, 0.94); }
double CWanQuJiSuan_2011::Get_Beta1() const { return GradeRamp(nGrade, 50, 80, 0.8, 0.74); }
double CWanQuJiSuan_2011::Get_Alfa() const { return GradeRamp(nGrade, 50, 80, 1.0, 0.85); }
double CWanQuJiSuan_2011::Get_Betac() const { return GradeRamp(nGrade, 50, 80, 1.0, 0.8); }

// h0 = 1200 gives (800 / 1200)^¼ ≈ 0.904.
double CWanQuJiSuan_2011::Get_Betah(double h0) {
    const float h = static_cast<float>(std::clamp(h0, 800.0, 2000.0));
    return static_cast<double>(powf(800.0f / h, 0.25f));
}

// Grade 70 gives 0.0033 - 0.0002 = 0.0031.
double CWanQuJiSuan_2011::Get_ecu() const { return 0.0033 - std::max(0.0, (nGrade - 50) * 1e-5); }

int CWanQuJiSuan_2011::Ini_Data() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    Get_Con_CanShu(*d);
    Get_GJ_CanShu(*d);
    Rein_Prop stirrup;
    if (d->customMaterials.m_bCustomGJ) {
        stirrup = d->customMaterials.m_GJProp;
        // Written back because default_min_PJ picks the stirrup ratio by this grade.
        d->nStirrupGrade = stirrup.n;
    } else {
        get_rein_property(d->nStirrupGrade, &stirrup, materials::CodeEdition::JTS151_2011);
    }
    dFyv = stirrup.fy;
    if (dFyv < 1) {
        tell_error1(0, "箍筋强度配置错误。");
        dFyv = 310;
    }
    alphaEs = QuotientOrZero(Es, Ec);
    alphaEp = QuotientOrZero(Ep, Ec);
    // An needs the areas, the row counts from JiSuan_as and alphaEs; A0 needs An.
    Get_YYLGJ_Ap();
    Get_FYYLGJ_As();
    JiSuan_as();
    Get_JingJM_An();
    Get_HuanSuan_A0();
    Get_Sigconya();
    Get_sigcon(*d);
    CYYL::Get_fcu(*d);
    default_min_PJ();
    Get_rm();
    return 1;
}

void CWanQuJiSuan_2011::default_min_PJ() {
    // ft = 1.71 and fy = 360 give 0.00214, just above the floor.
    dRhoMin = std::max(0.002, 0.45 * QuotientOrZero(ft, fy));
    dRhoMinC = 0.002;
    const CWanQuData* d = WanQuData();
    dRhoSvMin = d && d->nStirrupGrade == 1 ? 0.0012 : 0.0008;
}

int CWanQuJiSuan_2011::Get_rm() {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    const double b = d->dB, h = d->dH, bf = d->dTensionFlangeB, hf = d->dTensionFlangeH;
    double base = 0;
    switch (d->nSectionType) {
        case 0: base = 1.55; break;
        case 1: base = 1.5; break;
        case 2: {
            // Flanges count as different once width or thickness differs by about 1 mm.
            const bool differ = std::fabs(bf - d->dCompFlangeB) >= 1 + kFlexEps ||
                                std::fabs(hf - d->dCompFlangeH) >= 1 + kFlexEps;
            const bool wide = QuotientOrZero(bf, b) >= 2 + kFlexEps;
            const bool thick = QuotientOrZero(hf, h) >= 0.2;
            if (differ)
                base = wide ? (thick ? 1.55 : 1.4) : 1.5;
            else
                base = wide ? (thick ? 1.4 : 1.35) : 1.45;
            break;
        }
        default: return 1;
    }
    // Depths over 1600 share one factor, and the lower bound avoids dividing by zero. h = 1000
    // gives 0.82 · base.
    const double held = std::clamp(h, 0.001, 1600.0);
    dGammaM = (0.7 + 120 / held) * base;
    return 1;
}

double CWanQuJiSuan_2011::Get_ksib() {
    const CWanQuData* d = WanQuData();
    if (!d) return 0;
    dEpsCu = Get_ecu();
    const double beta1 = Get_Beta1();
    const double lift = Pretensioned() ? 0.0 : alphaEp * Get_Stress(1, dYn);
    double sigp0 = sigcon - sigmaL + lift;
    const int rowsT = RowCounts()[0];
    // The row with the lowest sigp0 governs, since a smaller sigp0 raises t and lowers the result.
    for (int i = 0; i < rowsT; ++i)
        sigp0 = std::min(sigp0, sigcon - dSigLII - dRowSigLI.at(static_cast<std::size_t>(i)) + lift);
    const double t = std::max(QuotientOrZero(fpy - sigp0, dEpsCu * Ep), kFlexEps);
    // Kind 4 drops the 0.002 / dEpsCu term: with β1 = 0.8, εcu = 0.0033 and t = 0.5 it gives
    // 0.533, the others 0.380.
    if (d->nSteelKind == 4) return beta1 / (1 + t);
    return beta1 / (1 + 0.002 / dEpsCu + t);
}

void CWanQuJiSuan_2011::PreLoss5(double& sigl5, double& sigl5C) {
    sigl5 = sigl5C = 0;
    CWanQuData* d = WanQuData();
    if (!d) return;
    double sigpc = 0, sigpcC = 0, rho = 0, rhoC = 0;
    JiSuan_Sigmapc_rou(sigpc, sigpcC, rho, rhoC);
    const double k = nGrade > 50 ? std::sqrt(QuotientOrZero(23.5, fc)) : 1.0;
    const double shrink = d->nTensionMethod == 0 ? 45 : 25;
    // Method 0, sigpc = 12, fcuPre = 40, k = 1 and rho = 0.01 give (45 + 66) / 1.15 ≈ 96.5.
    sigl5 = (shrink + 220 * k * QuotientOrZero(sigpc, fcuPre)) / (1 + 15 * rho);
    sigl5C = (shrink + 220 * k * QuotientOrZero(sigpcC, fcuPre)) / (1 + 15 * rhoC);
    const double climate = d->nEnvironment == 0 ? 0.5 : d->nEnvironment == 2 ? 1.3 : 1.0;
    sigl5 *= climate;
    sigl5C *= climate;
    if (d->nDaysToLoad != 0) PreLossTime(*d, sigpc, sigpcC, rho, rhoC, sigl5, sigl5C);
    // Tension in the concrete makes sigpc negative and can turn the loss negative; it then counts
    // as none.
    if (sigl5 < kFlexEps) sigl5 = 0;
    if (sigl5C < kFlexEps) sigl5C = 0;
}
