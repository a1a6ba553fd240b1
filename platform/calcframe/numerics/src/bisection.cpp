/*
 * Halves an interval whose end values differ in sign until it closes on a root, and reports
 * refusal through JS_ERROR_CODE, which each call resets, so it must be read before the next call.
 */
#include "calcframe/numerics/bisection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxHalvings = 200;
constexpr double kRelativeTolerance = 1e-10;

// Signs are compared rather than multiplied: a product of two tiny values
// underflows to 0 and would hide an interval without a sign change.
bool SameSign(double a, double b) { return (a > 0.0) == (b > 0.0); }

}  // namespace

double two_divide_equ(double (*f)(double), double lo, double hi) {
    JS_ERROR_CODE = 0;
    const double start = lo;
    if (!f) {
        JS_ERROR_CODE = 1;
        return start;
    }
    double fLo = f(lo);
    if (fLo == 0.0) return lo;
    const double fHi = f(hi);
    if (fHi == 0.0) return hi;
    if (std::isnan(fLo) || std::isnan(fHi) || SameSign(fLo, fHi)) {
        JS_ERROR_CODE = 1;
        return start;
    }
    for (int halvings = 0;; ++halvings) {
        const double mid = 0.5 * (lo + hi);
        // Absolute below |mid| = 1 and relative above: for a root near 1000 the interval must
        // shrink to about 1e-7.
        if (std::abs(hi - lo) <= kRelativeTolerance * std::max(1.0, std::abs(mid))) return mid;
        if (halvings == kMaxHalvings) {
            JS_ERROR_CODE = 1;
            return mid;
        }
        const double fMid = f(mid);
        if (fMid == 0.0) return mid;
        if (std::isnan(fMid)) {
            JS_ERROR_CODE = 1;
            return start;
        }
        // lo keeps the sign of its first value, so hi holds the opposite one and fHi needs no
        // update.
        if (SameSign(fMid, fLo)) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
        }
    }
}
