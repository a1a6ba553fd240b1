// Stacked rectangles, segment and polygon moments, clamped interpolation.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/numerics/interpolation.h>

#include "piermodel/model_functions.h"

namespace {

// Computes section properties of stacked rectangles, power integrals over segments and polygons,
// and a clamped interpolation. Polygon integrals are sums of segment integrals taken along the
// boundary. Three-point Gauss is exact up to degree 5, and this sets the limit on the exponents.
constexpr double kGaussPoints[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
constexpr double kGaussWeights[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};

}  // namespace

// Widths 2 and 4 with heights 1 and 1 give A = 6, a centroid at 7/6, Ix = 1.833 and Iy = 6.
double GetA_Ix_Iy_All(int n, const double* b, const double* h, double& A, double& Ix, double& Iy) {
    A = Ix = Iy = 0.0;
    if (n <= 0) return 0.0;
    const auto count = static_cast<std::size_t>(n);
    std::vector<double> area(count), yc(count), own(count), side(count);
    double below = 0.0, first = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        area[i] = b[i] * h[i];
        yc[i] = below + h[i] / 2.0;
        own[i] = b[i] * h[i] * h[i] * h[i] / 12.0;
        side[i] = b[i] * b[i] * b[i] * h[i] / 12.0;
        below += h[i];
        A += area[i];
        first += area[i] * yc[i];
        Iy += side[i];
    }
    // A section without area has no centroid: zeros, never 0/0.
    if (A == 0.0) {
        Ix = Iy = 0.0;
        return 0.0;
    }
    const double ybar = first / A;
    // Needs a second pass, since the parallel-axis term uses the centroid known only after the
    // first.
    for (std::size_t i = 0; i < count; ++i) Ix += area[i] * (yc[i] - ybar) * (yc[i] - ybar) + own[i];
    return ybar;
}

int GetLine_xn_yn(double x1, double y1, double x2, double y2, double* out, int alongY, int p, int q) {
    if (p < 0 || q < 0 || p + q > 5) return 0;
    if (!out) return 1;
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Maps the Gauss point from -1…1 to 0…1 along the segment; the halving of the sum belongs
        // to the same change of range.
        const double t = (kGaussPoints[k] + 1.0) / 2.0;
        const double x = x1 * (1.0 - t) + x2 * t;
        const double y = y1 * (1.0 - t) + y2 * t;
        sum += kGaussWeights[k] * std::pow(x, p) * std::pow(y, q);
    }
    *out = sum * (alongY ? (y2 - y1) : (x2 - x1)) / 2.0;
    return 1;
}

int GetArea_xn_yn(int n, const double* x, const double* y, double* out, int p, int q) {
    if (!out) return 1;
    if (n < 4 || p < 0 || q < 0) return 0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // Wraps to the first point, so the polygon closes without repeating it.
        const int j = (i + 1) % n;
        double segment = 0.0;
        // Green's theorem turns the area integral into a boundary integral of x^(p+1)·y^q by y,
        // divided by p + 1. The raised exponent means p + q may be at most 4 here.
        if (!GetLine_xn_yn(x[i], y[i], x[j], y[j], &segment, 1, p + 1, q)) return 0;
        sum += segment;
    }
    *out = sum / (p + 1);
    return 1;
}

int GetArea_xn_yn(std::vector<CFPoint> points, double* out, int p, int q) {
    std::vector<double> x, y;
    for (const CFPoint& pt : points) {
        x.push_back(pt.x);
        y.push_back(pt.y);
    }
    GetArea_xn_yn(static_cast<int>(points.size()), x.data(), y.data(), out, p, q);
    return 1;
}

namespace pier {

double MT_liner_inter(const float* x, const float* y, int n, float x0, int extrapolate) {
    const double v = liner_inter(x, y, n, x0);
    if (extrapolate || n < 1) return v;
    // The bounds come from the two end values alone: for y = 2, 6, 4 an interpolated 5 is returned
    // as 4.
    const double lo = std::min(y[0], y[n - 1]);
    const double hi = std::max(y[0], y[n - 1]);
    return std::clamp(v, lo, hi);
}

}  // namespace pier
