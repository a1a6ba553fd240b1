/*
 * Compares numbers within a tolerance that grows with the second operand, tests ranges with open
 * or closed ends, and scales vectors. The float comparisons rest on one allowance, so equal,
 * greater and less never overlap.
 */
#include "yxbgeom/yxb_compare.h"

#include <cmath>

#include <ldjxkit/ldjx_plane.h>

namespace {
// Three decimals and b = 9 allow 0.001 * (9 + 1) = 0.01; d of 0 or less means 0.0001.
float Allowed(float b, int d) {
    const float t = d > 0 ? static_cast<float>(std::pow(10.0, -d)) : 1e-4f;
    return t * (std::fabs(b) + 1.0f);
}
}  // namespace

bool IsEqualTol(float a, float b, int d) {
    const float e = Allowed(b, d);
    return b - e <= a && a <= b + e;
}
bool IsGreaterTol(float a, float b, int d) { return a > b + Allowed(b, d); }
bool IsLessTol(float a, float b, int d) { return a < b - Allowed(b, d); }
bool IsGreaterEqualTol(float a, float b, int d) { return IsEqualTol(a, b, d) || IsGreaterTol(a, b, d); }
bool IsLessEqualTol(float a, float b, int d) { return IsEqualTol(a, b, d) || IsLessTol(a, b, d); }

// The tolerance of the float forms truncates to 0 for integers.
bool IsEqualTol(int a, int b, int) { return a == b; }
bool IsGreaterTol(int a, int b, int) { return a > b; }
bool IsGreaterEqualTol(int a, int b, int) { return a >= b; }
bool IsLessEqualTol(int a, int b, int) { return a <= b; }

// The bounds may come in either order. Kind 1 opens the lower end, 2 the upper, 3 both. For 0 to 1
// with three decimals, kind 0 accepts -0.001 to 1.002, kind 3 only values between 0.001 and 0.998.
bool IsInRangeTol(float bound1, float bound2, float value, int kind, int d) {
    const float lo = bound1 < bound2 ? bound1 : bound2;
    const float hi = bound1 < bound2 ? bound2 : bound1;
    const bool aboveLo = kind == 1 || kind == 3 ? IsGreaterTol(value, lo, d) : IsGreaterEqualTol(value, lo, d);
    const bool belowHi = kind == 2 || kind == 3 ? IsLessTol(value, hi, d) : IsLessEqualTol(value, hi, d);
    return aboveLo && belowHi;
}

int ScaleVector(CFPoint& vector, float factor) {
    vector.x *= factor;
    vector.y *= factor;
    vector.z *= factor;
    return 1;
}
