/*
 * Evaluates closed-form vertical stresses in an elastic half-space for strip, line and shear
 * loads. The functions share no state: each rejects negligible input, clamps the depth, then
 * applies its formula. The trapezoid is the exception, being the sum of the uniform and triangular
 * results.
 */
#include "gravitychecks/additional_stress.h"

#include <cmath>

namespace {

constexpr double kStressTol = 0.0001;
constexpr double kInvPi = 0.3183098861837907;
constexpr double kPiSingle = 3.1415927410125732;

// The depth guard shared by every load: false for a point above the
// surface; a point on it is moved just below.
bool ClampStressDepth(double& z) {
    if (z < -kStressTol) return false;
    // Keeps the depth positive, so the divisions by z and by z / b below stay defined even at x =
    // 0.
    if (z < kStressTol) z = kStressTol;
    return true;
}

}  // namespace

double CAdditionalStress::Get_SigmaZ_JuXingTiao(double p, double b, double z, double x) {
    if (b < kStressTol || !ClampStressDepth(z) || std::fabs(p) < kStressTol) return 0.0;
    // On the surface at mid-width (b = 2, x = 1) the two arctangents add up to nearly π, which
    // returns almost the full p.
    const double xb = x - b;
    return p * kInvPi *
           (std::atan(x / z) - std::atan(xb / z) + x * z / (x * x + z * z) - z * xb / (xb * xb + z * z));
}

double CAdditionalStress::Get_SigmaZ_SanJiaoXingTiao(double p, double b, double z, double x) {
    if (b < kStressTol || !ClampStressDepth(z) || std::fabs(p) < kStressTol) return 0.0;
    const double n = x / b;
    const double m = z / b;
    return p * kInvPi *
           ((n - 1) * std::atan((n - 1) / m) - (n - 1) * std::atan(n / m) + m * n / (m * m + n * n));
}

double CAdditionalStress::Get_SigmaZ_TiXingTiao(double p1, double p2, double b, double z, double x) {
    if (b < kStressTol || !ClampStressDepth(z)) return 0.0;
    if (std::fabs(p1) < kStressTol && std::fabs(p2) < kStressTol) return 0.0;
    // Ends of 30 and 50 give a uniform 30 plus a triangle of 20, whichever comes first; only x
    // tells which edge is heavier.
    const double pmin = p1 < p2 ? p1 : p2;
    const double pmax = p1 > p2 ? p1 : p2;
    return Get_SigmaZ_JuXingTiao(pmin, b, z, x) + Get_SigmaZ_SanJiaoXingTiao(pmax - pmin, b, z, x);
}

double CAdditionalStress::Get_SigmaZ_JiZhongLi(double P, double z, double x) {
    if (!ClampStressDepth(z) || std::fabs(P) < kStressTol) return 0.0;
    const double r2 = z * z + x * x;
    return 2 * P * z * z * z / (kPiSingle * r2 * r2);
}

double CAdditionalStress::Get_SigmaZ_ShuiPingLi(double q, double b, double z, double x) {
    if (b < kStressTol || !ClampStressDepth(z) || std::fabs(q) < kStressTol) return 0.0;
    const double n = x / b;
    const double m = z / b;
    const double m2 = m * m;
    return -q * kInvPi * (m2 / ((n - 1) * (n - 1) + m2) - m2 / (n * n + m2));
}
