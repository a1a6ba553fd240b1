// The limit-state systems of a symmetric rectangle (force equilibrium and
// moments about the tension steel): residuals for Newton's method and the
// cubics in x left when the second unknown is eliminated.

#include <cmath>
#include <vector>

#include <sectiondesign/numeric_util.h>

#include "sectiondesign/pj_column_2011.h"

namespace {

// Below it the axial force is absent and the moment term is the moment.
constexpr double kAxialFloor = 1e-6;
// The forward step of the numeric Jacobian.
constexpr double kJacobianStep = 1e-4;
// Newton ends on a step shorter than this, or after kNewtonIterations.
constexpr double kNewtonStepFloor = 1e-5;
constexpr int kNewtonIterations = 100;

// Fills coeffs (when given) and pair[1] (when given) of a system whose
// second unknown is `second(x)`.
template <class Second>
void PutCubic(double* const coeffs, double* const pair, double c3, double c2, double c1, double c0, Second second) {
    // Highest power first. LNEquationsSoveRaphsonAll asks for the coefficients alone, then once
    // per root for the second unknown alone, so either pointer may be null; pair[0] must already
    // hold x.
    if (coeffs) {
        coeffs[0] = c3;
        coeffs[1] = c2;
        coeffs[2] = c1;
        coeffs[3] = c0;
    }
    if (pair) pair[1] = second(pair[0]);
}

}  // namespace

// ---- symbols ----

PJ_COLUMN_GangGong2011::DesignSymbols PJ_COLUMN_GangGong2011::DesignSymbolsOf() {
    // One set of signs lets the same equations serve both kinds of steel. sPrime is subtracted as
    // a force, so ordinary steel enters it as -fy1 and adds to the compression side.
    DesignSymbols s{};
    const double beta1 = Get_Beta1();
    s.C = Get_Alfa1() * fc * b;
    s.h0 = h - Get_a(1);
    s.n = std::fabs(N);
    // e must be set before any system with axial force is solved. Without axial force the moment
    // is read from Mx, whichever direction is being designed.
    s.Me = s.n >= kAxialFloor ? s.n * e : Mx;
    if (IsPrestressed()) {
        const double sigmaP0 = GetSigmap0();
        s.f = propP.fy;
        s.sPrime = sigmaP0Fpy;
        s.sigma0 = sigmaP0;
        s.t = propP.fy1 - sigmaP0;
        s.k = (propP.fy - sigmaP0) / (csi_b - beta1);
        s.L = s.h0 - ap1;
    } else {
        s.f = fy;
        s.sPrime = -fy1;
        s.sigma0 = 0;
        s.t = fy1;
        // k is negative when csi_b is below beta1, so the stress falls as x grows. With fy 360,
        // csi_b 0.5 and beta1 0.8, k is -1200: the stress is 360 at x/h0 = 0.5, 0 at 0.8 and -240,
        // compression, at 1.0.
        s.k = fy / (csi_b - beta1);
        s.L = s.h0 - as1;
    }
    return s;
}

// Weighted by area, not by force: 1000 at 40 and 500 at 70 give 75000 / 1500 = 50. A null pointer
// counts as no steel, and with no steel the result is 0, which makes h0 the full h.
double PJ_COLUMN_GangGong2011::GivenCentroid(const double* AsIn, const double* ApIn) const {
    const double areaS = AsIn ? *AsIn : 0;
    const double areaP = ApIn ? *ApIn : 0;
    const double sum = areaS + areaP;
    return sum != 0 ? (as * areaS + ap * areaP) / sum : 0;
}

// memberH0 takes h0 from Get_a(1), as the design systems do, instead of from the centroid of the
// given areas. Of the check systems here only GetParamJXXiaoPianYaYanSuan_H_XU asks for it.
PJ_COLUMN_GangGong2011::CheckSymbols PJ_COLUMN_GangGong2011::CheckSymbolsOf(const double* AsIn, const double* ApIn,
                                                                            bool memberH0) {
    CheckSymbols s{};
    const double beta1 = Get_Beta1();
    s.C = Get_Alfa1() * fc * b;
    s.h0 = h - (memberH0 ? Get_a(1) : GivenCentroid(AsIn, ApIn));
    s.As = AsIn ? *AsIn : 0;
    s.Ap = ApIn ? *ApIn : 0;
    s.sigmaP0 = GetSigmap0();
    s.ks = fy / (csi_b - beta1);
    s.kp = (propP.fy - s.sigmaP0) / (csi_b - beta1);
    s.S = sigmaP0Fpy;
    s.e = e;
    s.n = std::fabs(N);
    return s;
}

// ---- dispatchers ----

void PJ_COLUMN_GangGong2011::GetEquation(PJ_LNEQUATION_TYPE type, double* u, double* F, const double* AsIn,
                                         const double* ApIn) {
    // The XU_H and H_XU types have no residual, only a form in GetParam, so they cannot go to
    // Newton. For them F stays as the caller set it.
    switch (type) {
    case LNEQ_JX_XIAO: GetFunJXXiaPianYa(u, F); break;
    case LNEQ_JX_DA: GetFunJXDaPianYa(u, F); break;
    case LNEQ_JX_XIAO_CHECK: GetFunJXXiaoPianYaYanSuan(u, F, AsIn, ApIn); break;
    case LNEQ_JX_DA_CHECK: GetFunJXDaPianYaYanSuan(u, F, AsIn, ApIn); break;
    case LNEQ_JX_DALA_CHECK: GetFunDaPianLaYanSuan(u, F, AsIn, ApIn); break;
    default: break;
    }
}

void PJ_COLUMN_GangGong2011::GetParam(PJ_LNEQUATION_TYPE type, double* const coeffs, double* const pair,
                                      const double* AsIn, const double* ApIn) {
    // LNEQ_JX_DALA_CHECK has no cubic and is solved by Newton alone; here it would leave the
    // coefficients untouched.
    switch (type) {
    case LNEQ_JX_XIAO: GetParamJXXiaoPianYa(coeffs, pair); break;
    case LNEQ_JX_XIAO_XU_H: GetParamJXXiaoPianYa_XU_H(coeffs, pair); break;
    case LNEQ_JX_XIAO_H_XU: GetParamJXXiaoPianYa_H_XU(coeffs, pair); break;
    case LNEQ_JX_DA: GetParamJXDaPianYa(coeffs, pair); break;
    case LNEQ_JX_XIAO_CHECK: GetParamJXXiaoPianYaYanSuan(coeffs, pair, AsIn, ApIn); break;
    case LNEQ_JX_XIAO_CHECK_XU_H: GetParamJXXiaoPianYaYanSuan_XU_H(coeffs, pair, AsIn, ApIn); break;
    case LNEQ_JX_XIAO_CHECK_H_XU: GetParamJXXiaoPianYaYanSuan_H_XU(coeffs, pair, AsIn, ApIn); break;
    case LNEQ_JX_DA_CHECK: GetParamJXDaPianYaYanSuan(coeffs, pair, AsIn, ApIn); break;
    default: break;
    }
}

// ---- residuals: right side minus left side ----

void PJ_COLUMN_GangGong2011::GetFunJXXiaPianYa(double* u, double* F) {
    const DesignSymbols s = DesignSymbolsOf();
    const double x = u[0];
    const double A = u[1];
    // The far steel follows the linear stress law: s.f at csi_b, s.sigma0 at beta1. Its product
    // with the unknown A is what makes the eliminated equation a true cubic.
    const double stress = s.sigma0 + s.k * (x / s.h0 - Get_Beta1());
    F[0] = s.C * x - s.sPrime * A - stress * A - s.n;
    // Without axial force only the force equation is written. F[1] keeps the caller's value, so
    // callers must preset the buffer, as LNEquationsSolveRaphson2 and Jakebi do.
    if (s.n < kAxialFloor) return;
    F[1] = s.C * x * (s.h0 - x / 2) - s.sPrime * A * s.L - s.Me;
}

void PJ_COLUMN_GangGong2011::GetFunJXDaPianYa(double* u, double* F) {
    const DesignSymbols s = DesignSymbolsOf();
    const double x = u[0];
    const double A = u[1];
    F[0] = s.C * x - s.sPrime * A - s.f * A - s.n;
    // Pure bending solves for two unknowns too: the moment takes Me.
    F[1] = s.C * x * (s.h0 - x / 2) - s.sPrime * A * s.L - s.Me;
}

// In the check systems the areas are given and u[1] is the axial capacity instead of a steel area.
void PJ_COLUMN_GangGong2011::GetFunJXXiaoPianYaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double x = u[0];
    const double nu = u[1];
    const double beta1 = Get_Beta1();
    // One lever serves both steels in this system, whereas the yielding system uses as1 and ap1
    // separately. GetParamJXXiaoPianYaYanSuan must use the same lever, or Newton and the closed
    // form would give different capacities.
    const double lever = s.h0 - (IsPrestressed() ? ap1 : as1);
    F[0] = s.C * x + fy1 * s.As - s.S * s.Ap - s.ks * (x / s.h0 - beta1) * s.As -
           (s.sigmaP0 + s.kp * (x / s.h0 - beta1)) * s.Ap - nu;
    if (s.n < kAxialFloor) return;
    F[1] = s.C * x * (s.h0 - x / 2) + fy1 * s.As * lever - s.S * s.Ap * lever - nu * s.e;
}

void PJ_COLUMN_GangGong2011::GetFunJXDaPianYaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double x = u[0];
    const double nu = u[1];
    F[0] = s.C * x + fy1 * s.As - s.S * s.Ap - fy * s.As - propP.fy * s.Ap - nu;
    if (s.n < kAxialFloor) return;
    F[1] = s.C * x * (s.h0 - x / 2) + fy1 * s.As * (s.h0 - as1) - s.S * s.Ap * (s.h0 - ap1) - nu * s.e;
}

// Here nu is a tension, so the steel forces lead and the concrete is subtracted. The arm e0 - (h/2
// - a) is the e of the outer case in CheckPianLa, which must place its moment in Mx before
// solving.
void PJ_COLUMN_GangGong2011::GetFunDaPianLaYanSuan(double* u, double* F, const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double x = u[0];
    const double nu = u[1];
    const double shifted = N >= 1e-7 ? N + 0.01 : N - 0.01;
    const double e0 = std::fabs(Mx / shifted);
    const double a = GivenCentroid(AsIn, ApIn);
    F[0] = fy * s.As + propP.fy * s.Ap + s.S * s.Ap - fy1 * s.As - s.C * x - nu;
    if (s.n < kAxialFloor) return;
    F[1] = s.C * x * (s.h0 - x / 2) + fy1 * s.As * (s.h0 - as1) - s.S * s.Ap * (s.h0 - ap1) -
           nu * (e0 - (h / 2 - a));
}

// ---- cubics: design (A from the moment into the force) ----

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYa(double* const coeffs, double* const pair) {
    // A is taken from the moment equation, put into the force equation, and the whole multiplied
    // by sPrime·L. That product must not be 0, since the second unknown divides by it.
    const DesignSymbols s = DesignSymbolsOf();
    const double beta1 = Get_Beta1();
    const double C = s.C, k = s.k, h0 = s.h0, L = s.L, sp = s.sPrime, s0 = s.sigma0, Me = s.Me;
    PutCubic(coeffs, pair, C * k / (2 * h0), C * (s0 + sp - k * beta1) / 2 - C * k,
             h0 * C * k * beta1 + Me * k / h0 + sp * C * L - h0 * C * sp - h0 * C * s0,
             Me * s0 + sp * Me - sp * s.n * L - Me * k * beta1,
             [&](double x) { return (C * x * (h0 - x / 2) - Me) / (sp * L); });
}

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYa_XU_H(double* const coeffs, double* const pair) {
    // The far steel is held at the constant stress -t instead of following x, so the cubic term
    // vanishes. For ordinary steel -t is -fy1, full compression.
    const DesignSymbols s = DesignSymbolsOf();
    const double C = s.C, t = s.t, h0 = s.h0, L = s.L, sp = s.sPrime, Me = s.Me;
    PutCubic(coeffs, pair, 0, C / (2 * L) - t * C / (2 * sp * L), C * h0 * t / (sp * L) + C - C * h0 / L,
             Me / L - s.n - Me * t / (sp * L), [&](double x) { return (C * x * (h0 - x / 2) - Me) / (sp * L); });
}

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYa_H_XU(double* const coeffs, double* const pair) {
    const DesignSymbols s = DesignSymbolsOf();
    const double C = s.C, k = s.k, h0 = s.h0, L = s.L, sp = s.sPrime, s0 = s.sigma0;
    // The concrete is taken over the full depth h, so the moment equation gives A directly. The
    // force equation then gives the x that only sets the steel stress and may exceed h. The
    // coefficients 0, 0, -1, x hand it over as the single root of -X + x = 0.
    const double A = (C * h0 * h - C * h * h / 2 - s.Me) / (sp * L);
    const double x = h0 * (k * Get_Beta1() * A + h * C - s.n - sp * A - s0 * A) / (k * A);
    PutCubic(coeffs, pair, 0, 0, -1, x, [&](double) { return A; });
}

void PJ_COLUMN_GangGong2011::GetParamJXDaPianYa(double* const coeffs, double* const pair) {
    // For ordinary steel with fy equal to fy1 the square terms and the moment terms cancel,
    // leaving C·x - n = 0. With C 5000 and n 1000000, x is 200. The root finder must therefore
    // accept leading coefficients of 0.
    const DesignSymbols s = DesignSymbolsOf();
    const double C = s.C, f = s.f, h0 = s.h0, L = s.L, sp = s.sPrime, Me = s.Me;
    PutCubic(coeffs, pair, 0, f * C / (2 * sp * L) + C / (2 * L), C - C * h0 * f / (sp * L) - C * h0 / L,
             Me / L + Me * f / (sp * L) - s.n, [&](double x) { return (C * x * (h0 - x / 2) - Me) / (sp * L); });
}

// ---- cubics: check (Nu from the force into the moment) ----

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYaYanSuan(double* const coeffs, double* const pair,
                                                         const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double beta1 = Get_Beta1();
    const double lever = s.h0 - (IsPrestressed() ? ap1 : as1);
    const double C = s.C, h0 = s.h0, ev = s.e;
    // Nu from the force equation goes into the moment equation, with signs turned. The areas are
    // known, so no product of unknowns arises and the cubic term is 0.
    PutCubic(coeffs, pair, 0, C / 2, C * ev - C * h0 - s.kp * s.Ap * ev / h0 - s.ks * s.As * ev / h0,
             ev * (fy1 * s.As - s.S * s.Ap - s.sigmaP0 * s.Ap + s.ks * beta1 * s.As + s.kp * beta1 * s.Ap) -
                 fy1 * s.As * lever + s.S * s.Ap * lever,
             [&](double x) {
                 return C * x + fy1 * s.As - s.S * s.Ap - s.ks * (x / h0 - beta1) * s.As -
                        (s.sigmaP0 + s.kp * (x / h0 - beta1)) * s.Ap;
             });
}

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYaYanSuan_XU_H(double* const coeffs, double* const pair,
                                                              const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double C = s.C, h0 = s.h0, ev = s.e;
    // Net steel force with both steels in full compression. It does not depend on x, so nu is just
    // C·x plus this constant.
    const double steel = 2 * fy1 * s.As + (propP.fy1 - s.sigmaP0) * s.Ap - s.S * s.Ap;
    PutCubic(coeffs, pair, 0, C / 2, C * ev - C * h0,
             ev * steel - fy1 * s.As * (h0 - as1) + s.S * s.Ap * (h0 - ap1),
             [&](double x) { return C * x + steel; });
}

void PJ_COLUMN_GangGong2011::GetParamJXXiaoPianYaYanSuan_H_XU(double* const coeffs, double* const pair,
                                                              const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, true);
    const double beta1 = Get_Beta1();
    const double C = s.C, h0 = s.h0;
    // With x fixed at h in the concrete terms, the moment equation gives nu outright and the force
    // equation then gives x. This needs e other than 0, and some steel for the division below.
    const double nu = (fy1 * s.As * (h0 - as1) + C * h0 * h - C * h * h / 2 - s.S * s.Ap * (h0 - ap1)) / s.e;
    const double x = h0 *
                     (s.ks * beta1 * s.As + fy1 * s.As + s.kp * beta1 * s.Ap + h * C - s.S * s.Ap -
                      s.sigmaP0 * s.Ap - nu) /
                     (s.ks * s.As + s.kp * s.Ap);
    PutCubic(coeffs, pair, 0, 0, -1, x, [&](double) { return nu; });
}

void PJ_COLUMN_GangGong2011::GetParamJXDaPianYaYanSuan(double* const coeffs, double* const pair,
                                                       const double* AsIn, const double* ApIn) {
    const CheckSymbols s = CheckSymbolsOf(AsIn, ApIn, false);
    const double C = s.C, h0 = s.h0, ev = s.e;
    // With fy equal to fy1 and no prestressing steel this is 0. Taking C 5000, h0 540, as1 40, e
    // 640, fy 400 and As 1000, the quadratic has the root x = 200 and nu is 1000000; both sides of
    // the moment equation are then 640000000.
    const double steel = fy1 * s.As - s.S * s.Ap - fy * s.As - propP.fy * s.Ap;
    PutCubic(coeffs, pair, 0, -C / 2, (h0 - ev) * C,
             fy1 * s.As * (h0 - as1) - s.S * s.Ap * (h0 - ap1) - ev * steel,
             [&](double x) { return C * x + steel; });
}

// ---- solvers ----

int PJ_COLUMN_GangGong2011::LNEquationsSoveRaphsonAll(std::vector<double>& roots, std::vector<double>& seconds,
                                                      PJ_LNEQUATION_TYPE type, const double* AsIn,
                                                      const double* ApIn) {
    // roots and seconds run in parallel: seconds[i] belongs to roots[i]. The range of x is not
    // tested here. Without roots the status is -1 and solveOk 0, the reverse sense of a 0 status
    // for success.
    roots.clear();
    seconds.clear();
    double coeffs[4] = {0, 0, 0, 0};
    GetParam(type, coeffs, nullptr, AsIn, ApIn);
    Fun(coeffs[0], coeffs[1], coeffs[2], coeffs[3], roots);
    int status = -1;
    for (const double root : roots) {
        status = 0;
        double pair[2] = {root, 0};
        GetParam(type, nullptr, pair, AsIn, ApIn);
        seconds.push_back(pair[1]);
    }
    solveOk = roots.empty() ? 0 : 1;
    return status;
}

void PJ_COLUMN_GangGong2011::Jakebi(int n, double* u, double* J, PJ_LNEQUATION_TYPE type, const double* AsIn,
                                    const double* ApIn) {
    double base[2] = {0, 0};
    GetEquation(type, u, base, AsIn, ApIn);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Starting from base makes the derivative 0 for an equation that the residual leaves
            // unwritten.
            double moved[2] = {base[0], base[1]};
            u[i] += kJacobianStep;
            GetEquation(type, u, moved, AsIn, ApIn);
            // Row j is the equation, column i the unknown. For n = 2, J[1] is the change of F[0]
            // with u[1] and J[2] that of F[1] with u[0].
            J[i + n * j] = (moved[j] - base[j]) / kJacobianStep;
            // u is the caller's own iterate, so the shift must be taken back before the next entry
            // is computed.
            u[i] -= kJacobianStep;
        }
}

// u carries the starting point in and the last iterate out, also on failure. With n = 1 only u[0]
// moves and u[1] acts as a fixed input of the residual.
int PJ_COLUMN_GangGong2011::LNEquationsSolveRaphson2(int n, double* u, PJ_LNEQUATION_TYPE type, const double* AsIn,
                                                     const double* ApIn) {
    int status = -1;
    for (int iteration = 0; iteration < kNewtonIterations; ++iteration) {
        double step[2] = {0, 0};
        GetEquation(type, u, step, AsIn, ApIn);
        double J[4] = {0, 0, 0, 0};
        Jakebi(n, u, J, type, AsIn, ApIn);
        // A singular Jacobian gives a long or non-finite step, which the
        // iteration count ends.
        HSInvertMatrix(n, J);
        // step held the residual until here and now becomes the Newton correction.
        MutyMatrix(n, step, J);
        // Tested before the correction is applied: a step below the floor ends the loop and u
        // stays as it was when that step was computed.
        if (vectorLength(n, step) < kNewtonStepFloor) {
            status = 0;
            break;
        }
        VectorSub(n, u, step);
    }
    solveOk = status == 0 ? 1 : 0;
    return status;
}
