#pragma once
// Simply supported rectangular plates a × b by the double sine series
// (Navier): deflection and bending moments at a point under a uniform load,
// a rectangular patch or a point load, odd and all terms up to 199. The
// deck-slab tests compare the finite-element slab with it.

#include <cmath>
#include <functional>
#include <numbers>

namespace plate_series {

struct Plate {
    double a, b;     // sides along x and y (m)
    double d;        // flexural rigidity E·t³/(12(1 − ν²))
    double nu;
};

struct Response {
    double w = 0, mx = 0, my = 0;  // w along the load, moments sagging positive
};

inline constexpr int kTerms = 199;

// Sums the series of the load coefficients q(m, n) at (x, y).
inline Response Sum(const Plate& p, double x, double y, const std::function<double(int, int)>& q, int step) {
    constexpr double pi = std::numbers::pi;
    Response r;
    for (int m = 1; m <= kTerms; m += step)
        for (int n = 1; n <= kTerms; n += step) {
            const double am = m * pi / p.a, bn = n * pi / p.b;
            const double wmn = q(m, n) / (p.d * (am * am + bn * bn) * (am * am + bn * bn));
            const double s = std::sin(am * x) * std::sin(bn * y);
            r.w += wmn * s;
            r.mx += p.d * wmn * (am * am + p.nu * bn * bn) * s;
            r.my += p.d * wmn * (bn * bn + p.nu * am * am) * s;
        }
    return r;
}

// Uniform q over the whole plate.
inline Response Uniform(const Plate& p, double q, double x, double y) {
    constexpr double pi = std::numbers::pi;
    return Sum(p, x, y, [&](int m, int n) { return 16.0 * q / (pi * pi * m * n); }, 2);
}

// q over u × v centred at (xi, eta).
inline Response Patch(const Plate& p, double q, double xi, double eta, double u, double v, double x, double y) {
    constexpr double pi = std::numbers::pi;
    return Sum(p, x, y,
               [&](int m, int n) {
                   return 16.0 * q / (pi * pi * m * n) * std::sin(m * pi * xi / p.a) * std::sin(n * pi * eta / p.b) *
                          std::sin(m * pi * u / (2 * p.a)) * std::sin(n * pi * v / (2 * p.b));
               },
               1);
}

// Point load P at (xi, eta).
inline Response Point(const Plate& p, double load, double xi, double eta, double x, double y) {
    constexpr double pi = std::numbers::pi;
    return Sum(p, x, y,
               [&](int m, int n) {
                   return 4.0 * load / (p.a * p.b) * std::sin(m * pi * xi / p.a) * std::sin(n * pi * eta / p.b);
               },
               1);
}

}  // namespace plate_series
