// The JTS 167-2-2009 forms, in degrees with the exact factor and no guards.

#include <cmath>

#include "gravitychecks/earth_angles.h"
#include "gravitychecks/earth_layers.h"

using earth::kExactDegToRad;
using earth::kRadToDeg;

// Needs a nonzero φ and a β no steeper than φ, or the arcsine has no value. On level ground eps is
// 0 and the result 45° - φ/2, so 30° for φ = 30°.
double CTuYaLiJiSuan_JTS167_2_2009::GetSita1(double fai, double beta) {
    const double eps = std::asin(std::sin(beta * kExactDegToRad) / std::sin(fai * kExactDegToRad)) * kRadToDeg;
    return (90.0 - fai) / 2.0 - (eps - beta) / 2.0;
}

double CTuYaLiJiSuan_JTS167_2_2009::GetKq(double alpha, double beta) {
    return std::cos(alpha * kExactDegToRad) / std::cos((alpha - beta) * kExactDegToRad);
}

// The same expression as Get_Ka_KuLun, with the angles passed in directly. The divisors must not
// be zero.
double CTuYaLiJiSuan_JTS167_2_2009::GetKan1(double alpha, double beta, double fai, double delta) {
    const double a = alpha * kExactDegToRad;
    const double b = beta * kExactDegToRad;
    const double f = fai * kExactDegToRad;
    const double d = delta * kExactDegToRad;
    const double root = std::sqrt(std::sin(f - b) * std::sin(f + d) / (std::cos(a + d) * std::cos(a - b)));
    const double c = std::cos(a);
    return std::cos(f - a) * std::cos(f - a) / (c * c * std::cos(a + d) * (1.0 + root) * (1.0 + root));
}

// The level-ground case, tan²(45° - φ/2): φ = 30° gives 0.333.
double CTuYaLiJiSuan_JTS167_2_2009::GetKan2(double fai) {
    const double t = std::tan(0.7853981633974483 - fai * kExactDegToRad / 2.0);
    return t * t;
}
