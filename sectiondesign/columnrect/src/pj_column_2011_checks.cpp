// The capacity checks of the 2011 rules for given areas: eccentric
// compression by the trials, eccentric tension, pure bending and the axial
// force. Checks never change the designed areas, and the areas a design
// gave pass the check of the forces they were designed for.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/messages.h>
#include <coderules/rule_common.h>

#include "sectiondesign/pj_column_2011.h"
#include "sectiondesign/restore_on_exit.h"

namespace {

// CheckPianLa moves N away from zero by this much before dividing M by it. GetFunDaPianLaYanSuan
// repeats the shift and its threshold as literals; the two must agree, or the solved x belongs to
// another eccentricity.
constexpr double kCheckShift = 0.01;
constexpr double kCheckTensionSide = 1e-7;

}  // namespace

// Positive N is tension. The result is 1 when the given areas carry the forces, 0 when they do
// not, and 1 when there is no force at all. Without axial force the second moment is checked even
// if the first fails, so capacityCase then describes the last check run.
int PJ_COLUMN_GangGong2011::CheckMCapacity(const double* AsIn, const double* ApIn) {
    if (std::fabs(N) < eps) {
        int result = 1;
        if (std::fabs(Mx) > eps) result = CheckChunWan(Mx, AsIn, ApIn);
        if (std::fabs(My) > eps) result *= CheckChunWan(My, AsIn, ApIn);
        return result;
    }
    const auto eccentric = [&](double M) {
        return N >= 0 ? CheckPianLa(M, AsIn, ApIn) : CheckPianYa(M, AsIn, ApIn);
    };
    if (std::fabs(My) < eps && std::fabs(Mx) > eps) return eccentric(Mx);
    if (std::fabs(Mx) < eps && std::fabs(My) > eps) return eccentric(My);
    if (std::fabs(Mx) <= eps || std::fabs(My) <= eps) return CheckZhouLaYa(N, AsIn, ApIn);
    // The second direction only once the first carries.
    if (!eccentric(Mx)) return 0;
    return eccentric(My) ? 1 : 0;
}

// The second trial runs only when the first does not return 1. If neither does, the method returns
// 0 before it assigns Nu, xi, capacityCase or sigmaP.
int PJ_COLUMN_GangGong2011::CheckPianYa(double M, const double* AsIn, const double* ApIn) {
    const double n = std::fabs(N);
    const double h0 = h - GivenCentroid(AsIn, ApIn);
    float area = 0;
    Get_JMArea(sectionType, area);
    const double e0 = M / n;
    float aita = 1.0f;
    Get_aita(static_cast<float>(e0 + ea), h, static_cast<float>(h0), area, static_cast<float>(n), aita);
    Get_e(h, M, n, aita, 1);
    Get_e(h, M, n, aita, 0);
    aitaRound = aita;
    e0Round = std::fabs(M / n) + ea;

    // The trials run between this copy and the assignment back, so documents they add to
    // capacityDocs do not outlast the check.
    const std::vector<CCapactiyDoc> kept = capacityDocs;
    double x = 0;
    double capacity = 0;
    int r = CalJXDaPianYaX(b, AsIn, ApIn, x, &capacity);
    if (r != 1) r = CalJXXiaPianYaX(b, AsIn, ApIn, x, &capacity);
    capacityDocs = kept;

    if (r != 1) {
        tell_error1(100, "截面强度不够, 修改截面参数后再计算!");
        return 0;
    }
    Nu = capacity;
    xi = x / h0;
    const double beta1 = Get_Beta1();
    capacityCase = static_cast<float>(xi) <= csi_b ? 1 : 2;
    const double sigmaP0 = GetSigmap0();
    // Beyond csi_b the stress runs on a straight line from fy at csi_b to sigmaP0 at beta1. With
    // fy 1200, sigmaP0 900, csi_b 0.4 and beta1 0.8, an xi of 0.6 gives 900 + (-0.2)(300)/(-0.4) =
    // 1050.
    sigmaP = capacityCase == 1 ? propP.fy : sigmaP0 + (xi - beta1) * (propP.fy - sigmaP0) / (csi_b - beta1);
    return coderules::Carries(Nu, n) ? 1 : 0;
}

int PJ_COLUMN_GangGong2011::CheckPianLa(double M, const double* AsIn, const double* ApIn) {
    const double shifted = N >= kCheckTensionSide ? N + kCheckShift : N - kCheckShift;
    const double e0 = std::fabs(M / shifted);
    const double a = GivenCentroid(AsIn, ApIn);
    const double aComp = [&] {
        const double areaS = AsIn ? *AsIn : 0;
        const double areaP = ApIn ? *ApIn : 0;
        const double sum = areaS + areaP;
        return sum != 0 ? (as1 * areaS + ap1 * areaP) / sum : 0;
    }();
    const double h0 = h - a;
    const double h0Comp = h - aComp;
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    const double fpy = propP.fy;
    const double eComp = h / 2 + e0 - aComp;
    const double t = h / 2 - a;
    // The steel couples about either steel.
    const double aboutComp = ((h0Comp - ap) * fpy * areaP + (h0Comp - as) * fy * areaS) / eComp;
    double capacity = 0;
    // t is the distance from mid-depth to the tension steel, so this asks whether N acts inside
    // it. With h 600 and a 40, t is 260: e0 100 gives the inner case with e 160, e0 400 the outer
    // case with e 140.
    if (e0 <= t) {
        e = h / 2 - e0 - a;
        const double aboutTension = ((h0 - ap1) * fpy * areaP + (h0 - as1) * fy * areaS) / e;
        capacity = std::min(aboutComp, aboutTension);
        capacityCase = 4;
    } else {
        e = e0 - t;
        double u[2] = {0, 0};
        double x = 0;
        double ksi = 0;
        {
            // The residual takes its eccentricity from Mx, not from an argument. Without this
            // override a check of My would be solved with the moment of the other direction.
            RestoreOnExit<float> moment(Mx, static_cast<float>(M));
            if (LNEquationsSolveRaphson2(2, u, LNEQ_JX_DALA_CHECK, AsIn, ApIn) == 0) {
                x = u[0];
                ksi = x > 0 ? x / h0 : 0;
            }
        }
        const double C = Get_Alfa1() * fc * b;
        const double S = sigmaP0Fpy;
        const double ksiB = csi_b;
        // Within csi_b the force equation of GetFunDaPianLaYanSuan gives the capacity. Above csi_b
        // the concrete depth is held at csi_b·h0 and moments are used. Below 2·aComp, moments
        // about the compression steel decide; an unconverged solve leaves x at 0 and ends there
        // too when aComp is positive.
        if (x >= 2 * aComp && static_cast<float>(ksi) <= csi_b)
            capacity = S * areaP + fpy * areaP + fy * areaS - fy1 * areaS - C * x;
        else if (x >= 2 * aComp)
            capacity = (fy1 * areaS * (h0 - as1) + C * ksiB * h0 * (h0 - ksiB * h0 / 2) - S * areaP * (h0 - ap1)) / e;
        else
            capacity = aboutComp;
        capacityCase = 3;
        xi = ksi;
    }
    Nu = capacity;
    return coderules::Carries(Nu, std::fabs(N)) ? 1 : 0;
}

int PJ_COLUMN_GangGong2011::CheckZhouLaYa(double NArg, const double* AsIn, const double* ApIn) {
    return CheckZhouLaYaByFai(NArg, AsIn, ApIn, NArg <= 0 ? GetFai() : 0);
}

// Zero counts as compression here. Tension ignores fai, which is why CheckZhouLaYa passes 0 for
// it.
int PJ_COLUMN_GangGong2011::CheckZhouLaYaByFai(double NArg, const double* AsIn, const double* ApIn, double fai) {
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    double capacity = 0;
    if (NArg <= 0) {
        float area = 0;
        Get_JMArea(sectionType, area);
        // A section without a stability factor carries nothing.
        capacity = fai > 0 ? 0.9 * fai * (fc * area + fy1 * areaS - sigmaP0Fpy * areaP) : 0;
        capacityCase = 6;
    } else {
        capacity = static_cast<float>(propP.fy * areaP + fy * areaS);
        capacityCase = 5;
    }
    Nu = capacity;
    return coderules::Carries(std::fabs(Nu), std::fabs(NArg)) ? 1 : 0;
}

int PJ_COLUMN_GangGong2011::CheckChunWan(double M, const double* AsIn, const double* ApIn) {
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    const double h0 = h - GivenCentroid(AsIn, ApIn);
    double u[2] = {0, 0};
    // One unknown only: u[1], the axial force of the residual, stays 0 and x balances the steel
    // forces. With fy equal to fy1 and no prestressing steel they cancel, x is 0, and the steel
    // couple fy·As·(h - as - as1) gives the capacity.
    LNEquationsSolveRaphson2(1, u, LNEQ_JX_DA_CHECK, AsIn, ApIn);
    const double x = u[0];
    const double ksi = x > 0 ? x / h0 : 0;
    capacityCase = 0;
    // A section beyond csi_b fails without a capacity: Mu keeps its earlier value and capacityCase
    // stays 0.
    if (static_cast<float>(ksi) > csi_b) return 0;
    const bool prestressed = IsPrestressed();
    const double aComp = prestressed ? ap1 : as1;
    const double fpy = propP.fy;
    const double S = sigmaP0Fpy;
    double capacity = 0;
    if (x >= 2 * aComp)
        capacity = fy1 * areaS * (h0 - as1) + Get_Alfa1() * fc * b * x * (h0 - x / 2) - S * areaP * (h0 - ap1);
    else if (prestressed)
        capacity = fpy * areaP * (h - ap - aComp);
    else
        capacity = fy * areaS * (h - as - as1) + fpy * areaP * (h - ap - as1) + S * areaP * (ap1 - as1);
    Mu = capacity;
    return coderules::Carries(Mu, std::fabs(M)) ? 1 : 0;
}
