// Scalar root finders and the real roots of quadratics and cubics.

#include <algorithm>
#include <cmath>
#include <vector>

#include "sectiondesign/numeric_util.h"

namespace {

constexpr double kRootTolerance = 0.00001;
constexpr int kRootIterations = 100;
// Leading coefficients below it are taken as absent.
constexpr double kCoefficientFloor = 1e-6;
// π as the cubic's trigonometric form has always used it.
constexpr double kCardanoPi = 3.1415926;

}  // namespace

// Needs a < b, because b − a serves as the interval width in the stopping test.
int HEBisectrix(double (*f)(double), double a, double b, double& x) {
    const double fa = f(a);
    const double fb = f(b);
    // Ends that are already roots are taken before the sign test, which could otherwise reject
    // them.
    if (std::fabs(fa) <= kRootTolerance) {
        x = a;
        return 0;
    }
    if (std::fabs(fb) <= kRootTolerance) {
        x = b;
        return 0;
    }
    if (fa * fb > 0) return 1;
    for (int i = 0; i < kRootIterations; ++i) {
        x = (a + b) / 2;
        const double fx = f(x);
        // fa is not recomputed when a moves: a is only replaced by a point where f has the same
        // sign, and only the sign matters here.
        if (fa * fx > 0)
            a = x;
        else
            b = x;
        // The width test is relative to x, so for a root at zero it is in practice the residual
        // test that ends the loop.
        if (std::fabs(x) * kRootTolerance >= b - a || std::fabs(fx) <= kRootTolerance) return 0;
    }
    return -1;
}

int HENumericNewtonRaphson(double (*f)(double), double& x) {
    for (int i = 0; i < kRootIterations; ++i) {
        const double fx = f(x);
        // The step scales with x, 0.02 at x = 200, and has a fixed size at zero, where a relative
        // one would vanish and divide by zero.
        const double step = x != 0 ? std::fabs(x) * 0.0001 : 0.0001;
        const double slope = (f(x + step) - fx) / step;
        // On a nearly flat slope the quotient would explode, so −f(x) itself is used as the step.
        const double dx = std::fabs(slope) > kRootTolerance ? -fx / slope : -fx;
        x += dx;
        if (std::fabs(x) * kRootTolerance >= std::fabs(dx)) return 0;
    }
    return -1;
}

int Cal_AX2_BX_C(double a, double b, double c, double& x1, double& x2) {
    if (std::fabs(a) >= kCoefficientFloor) {
        const double discriminant = b * b - 4 * a * c;
        if (discriminant > 0) {
            const double root = std::sqrt(discriminant);
            // For positive a, x1 is the smaller root: x² − 3x + 2 gives 1 and 2. A negative a
            // reverses the order.
            x1 = (-b - root) / (2 * a);
            x2 = (root - b) / (2 * a);
            return 0;
        }
        return -1;
    }
    if (std::fabs(b) > kCoefficientFloor) {
        x1 = x2 = -c / b;
        return 0;
    }
    return -1;
}

int Cal_AX3_BX2_CX_D(double a, double b, double c, double d, double& x1, double& x2, double& x3, double& im1,
                     double& im2, double& im3) {
    if (std::fabs(a) < kCoefficientFloor) return -1;
    // Substituting x = t − b/(3a) leaves t³ + p·t + q = 0; shift takes the roots back to x.
    const double p = (3 * a * c - b * b) / (3 * a * a);
    const double q = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
    const double delta = (q / 2) * (q / 2) + (p / 3) * (p / 3) * (p / 3);
    const double shift = b / (3 * a);
    im1 = im2 = im3 = 0;
    // One real root with a conjugate pair, or repeated real roots. For x³ − 1, delta = 0.25, u = 1
    // and v = 0, so x1 = 1 and the pair is −0.5 ± 0.866i.
    if (delta >= 0) {
        const double u = std::cbrt(-q / 2 + std::sqrt(delta));
        const double v = std::cbrt(-q / 2 - std::sqrt(delta));
        x1 = u + v - shift;
        x2 = x3 = -(u + v) / 2 - shift;
        if (delta > 0) {
            im2 = std::sqrt(3.0) * (u - v) / 2;
            im3 = -im2;
        }
    } else {
        // A negative delta implies p < 0, so the divisor is not zero and the acos argument stays
        // within ±1. For x³ − x, theta is π/2 and the roots are 1, 0 and −1.
        const double theta = std::acos((-q / 2) / std::sqrt(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27));
        const double m = std::sqrt(std::fabs(p) / 3);
        x1 = 2 * m * std::cos(theta / 3) - shift;
        x2 = -2 * m * std::cos((theta + kCardanoPi) / 3) - shift;
        x3 = -2 * m * std::cos((theta - kCardanoPi) / 3) - shift;
    }
    return 0;
}

int Fun(double a, double b, double c, double d, std::vector<double>& roots) {
    double x[3] = {0, 0, 0};
    double im[3] = {0, 0, 0};
    int count = 3;
    int result = 0;
    if (std::fabs(a) >= kCoefficientFloor) {
        result = Cal_AX3_BX2_CX_D(a, b, c, d, x[0], x[1], x[2], im[0], im[1], im[2]);
    } else {
        // The cubic term is dropped, so b, c and d become the quadratic's coefficients; im stays
        // zero and both roots pass the filter below.
        result = Cal_AX2_BX_C(b, c, d, x[0], x[1]);
        count = 2;
    }
    if (result == 0)
        for (int i = 0; i < count; ++i)
            if (std::fabs(im[i]) < kCoefficientFloor) roots.push_back(x[i]);
    // Entries already in the vector are sorted too. Only exactly equal neighbours merge, so a
    // linear root returned twice is kept once, while roots differing by rounding both remain.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return result;
}
