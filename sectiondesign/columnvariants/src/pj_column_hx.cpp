// Ring sections by the 2011 column rules: the total area of bars on a
// circle, from axial force alone or from the smallest area whose capacity
// at the eccentricity carries the axial force.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/numerics/bisection.h>
#include <calcframe/typed_format.h>

#include "sectiondesign/pj_column_variants.h"
#include "sectiondesign/round_section.h"

namespace {

// The compressed share of the ring is sought up to this value.
constexpr double kRingAlfaLimit = 1.5;
// Diameters, and their excess over as, must reach this value to count as positive in set_value.
constexpr float kRingSizeFloor = 0.00001f;

// Adapts the float function to the bisection's callback. It passes alfa alone, so Round_SetParam
// must have stored the forces, radii and trial area beforehand.
double RingResidual(double alfa) { return HX_FunAlfa(static_cast<float>(alfa)); }

}  // namespace

PJ_COLUMN_HX_GangGong2011::PJ_COLUMN_HX_GangGong2011() {
    rouVFactor = 1.0f;
    eps = 1e-6f;
    negEps = -1e-6f;
}

void PJ_COLUMN_HX_GangGong2011::set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                                          float DArg, float dInArg, float l0Arg, float eaArg,
                                          float constructionFactor, float lambda, float forceFactorArg,
                                          COLUMNJM_TYPE kind, int seismicFlag) {
    // The outer diameter goes in for all three sizes; the inner one has no place there and is
    // stored separately.
    StoreCase(MxInArg, VxInArg, MyInArg, VyInArg, NInArg, DArg, DArg, DArg, l0Arg, eaArg, forceFactorArg, kind,
              seismicFlag);
    dIn = dInArg;
    SGGYXS = constructionFactor;
    // Tension is positive, so the factor lowers fc for compression and for zero force: 14.3 with
    // 0.8 gives 11.44. It needs the N that StoreCase has just set.
    if (N < eps) fc *= SGGYXS;
    // Holds the shear span ratio between 1.4 and 3: 1.0 becomes 1.4 and 5 becomes 3.
    jkb = std::clamp(lambda, 1.4f, 3.0f);
    if (sectionType == COLUMNJM_HX) {
        if (D < kRingSizeFloor || dIn < kRingSizeFloor) tell_error(210, "柱配筋时截面尺寸错误 !");
        // as must be smaller than both diameters. Written as a negated comparison, the test also
        // catches NaN.
        if (!(D - as > kRingSizeFloor) || !(dIn - as > kRingSizeFloor)) {
            tell_error(210, "柱配筋时 as 错误 !");
            as = 0;
        }
    }
    ResetCase();
    varWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", rou_min_la);
    varWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", rou_min_ya);
}

void PJ_COLUMN_HX_GangGong2011::Get_JMArea(COLUMNJM_TYPE kind, float& area) {
    // D = 1000 and dIn = 600 give about 502655 mm². Another kind keeps the area passed in, and the
    // floor of 1 below keeps later ratios from dividing by zero.
    if (kind == COLUMNJM_HX) area = static_cast<float>(std::numbers::pi / 4 * (double(D) * D - double(dIn) * dIn));
    if (area < eps) area = 1;
}

int PJ_COLUMN_HX_GangGong2011::JiSuan_i(float /*s1*/, float /*s2*/, float d, float& i) {
    // This is √(I/A) of a ring, since (D⁴ − d⁴)/(D² − d²) reduces to D² + d²; 1000 and 600 give
    // 291.5 mm.
    i = std::sqrt(d * d + dIn * dIn) / 4;
    if (std::fabs(i) < eps) i = 1;
    return 1;
}

void PJ_COLUMN_HX_GangGong2011::PianLaYa() {
    Ini_CJCX();
    ClearDesignFlags();
    float area = 0;
    Get_JMArea(sectionType, area);
    // A ring resists equally in every direction, so the two moments combine into one: 300 and 400
    // act as 500.
    const double M = std::sqrt(double(Mx) * Mx + double(My) * My);
    if (M != 0) {
        HX_PianLaYa(D, dIn, l0, M, N, &As);
    } else {
        float axial = 0;
        HX_ZhouLaYa(D, dIn, D, l0, N, &axial);
        As = std::max(As, double(axial));
    }
    // The message is built before As is raised, so it shows the calculated ratio. The maximum is
    // tested afterwards, on the raised area.
    if (area * rouMinInput > As) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / area * 100,
                                         rouMinInput * 100));
        As = area * rouMinInput;
        varWan.SetVar("Zhu.Wan.bGouZao_All", "全部受压构造配筋", "%d", 1);
    }
    // Exceeding the maximum is flagged and reported, but As is not cut back.
    if (area * rou_max_all < As) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", As / area * 100,
                                         rou_max_all * 100));
        varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
    }
}

void PJ_COLUMN_HX_GangGong2011::HX_ZhouLaYa(float DArg, float dInArg, float DArg2, float l0Arg, float NArg,
                                            float* AsOut) {
    // Zero force takes the compression branch.
    if (NArg > 0) {
        double tension = 0;
        Dan_ZhouLa(NArg, &tension);
        *AsOut = static_cast<float>(tension);
    } else {
        HX_ZhouYa(DArg, dInArg, DArg2, l0Arg, NArg, AsOut);
    }
    float area = 0;
    Get_JMArea(sectionType, area);
    // Also lifts a negative area, which HX_ZhouYa returns when the concrete alone carries the
    // force.
    if (area * rou_min_all > *AsOut) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("轴压纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", *AsOut / area * 100,
                                         rou_min_all * 100));
        *AsOut = area * rou_min_all;
    }
}

void PJ_COLUMN_HX_GangGong2011::HX_ZhouYa(float DArg, float dInArg, float DArg2, float l0Arg, float NArg,
                                          float* AsOut) {
    const double n = std::fabs(NArg);
    const double fai = GetFaiByi(DArg, dInArg, DArg2, l0Arg, IsPrestressed() ? 1 : 0);
    float area = 0;
    Get_JMArea(sectionType, area);
    // Solves n = 0.9·φ·(fc·A + fy1·As) for the steel's share. With n = 9e6 N, φ = 1, fc = 14.3 and
    // A = 502655, 2.81e6 N remain, which is 7811 mm² at fy1 = 360.
    const double rest = n / fai / 0.9 - area * fc;
    *AsOut = static_cast<float>(rest / fy1);
    varWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ-fc*A)/fy=%.0fmm^2~", *AsOut);
    // Above 3% the concrete displaced by the bars is deducted, so the same remainder is divided by
    // fy1 − fc and the area grows.
    if (*AsOut / area > 0.03) {
        *AsOut = static_cast<float>(rest / (fy1 - fc));
        varWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ-fc*A)/(fy-fc)=%.0fmm^2~", *AsOut);
    }
    varWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
}

int PJ_COLUMN_HX_GangGong2011::HX_PianLaYa(double DArg, double dInArg, double l0Arg, double M, double NArg,
                                           double* AsOut) {
    M = std::fabs(M);
    // Moves a vanishing force by 1 N so that M/n stays finite. Exactly zero becomes −1 and is
    // designed as compression.
    if (std::fabs(NArg) < eps) NArg = NArg > 0 ? NArg + 1 : NArg - 1;
    if (NArg >= 0)
        *AsOut = 0;
    else
        HX_PianYa(DArg, dInArg, l0Arg, M, NArg, AsOut);
    varWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    return 1;
}

void PJ_COLUMN_HX_GangGong2011::HX_PianYa(double DArg, double dInArg, double /*l0Arg*/, double M, double NArg,
                                          double* AsOut) {
    const float r2 = static_cast<float>(DArg / 2);
    const float r1 = static_cast<float>(dInArg / 2);
    const double n = std::fabs(NArg);
    // Needs a nonzero force; HX_PianLaYa has already moved it off zero.
    const double e0 = M / n;
    float area = 0;
    Get_JMArea(sectionType, area);
    float aita = 1;
    // Found once before the search, because the magnifier depends on force, eccentricity and
    // section but not on the trial area.
    Get_aita(static_cast<float>(e0 + ea), static_cast<float>(DArg), static_cast<float>(DArg - as), area,
             static_cast<float>(n), aita);
    const float alfa1Fc = static_cast<float>(Get_Alfa1() * fc);

    double alfa = 0;
    // Without a root the axial force exceeds the ring at this area: not
    // enough, the area grows.
    const float steel = SmallestSufficientArea(area * rou_min_all, [&](float trial) {
        // Has to come before the bisection, whose residual reads these values; each trial area
        // needs its own call.
        Round_SetParam(static_cast<float>(n), alfa1Fc, fy, fy1, r2, r1, trial);
        alfa = two_divide_equ(RingResidual, 0, kRingAlfaLimit);
        if (JS_ERROR_CODE != 0) return false;
        return n <= HX_Nu(trial, static_cast<float>(alfa), r2, r1, as, aita, static_cast<float>(e0 + ea), alfa1Fc,
                          fy);
    }, &solveOk);
    *AsOut = steel;
    // The search's lambda writes alfa by reference, so this keeps the root of the last trial it
    // evaluated.
    alfaRound = alfa;
    e0Round = e0 + ea;
    aitaRound = aita;
}
