#pragma once
// The closed-form settlement of the committed example (cj-closedform): a
// uniform strip of 100 kPa and width 4 m on the ground at 0, the point under
// its centre, two layers of γ 18 (water far below) with the default e-p
// curve, sub-layers of 0.5 m and the stress ratio 0.2.

#include <cmath>
#include <numbers>
#include <vector>

namespace cj_closed_form {

// Vertical stress under a uniform strip of width 2b at depth z, x from its
// centre line (Poulos & Davis 1974, angle form): (p/π)[α + sin α·cos(α + 2δ)],
// α the angle the strip subtends, δ the angle from the vertical to its
// nearer edge. On the loaded level itself its limit just below: p under
// the strip, p/2 under an edge, 0 beside it.
inline double StripStress(double p, double b, double x, double z) {
    if (z <= 0) return std::fabs(x) < b ? p : std::fabs(x) == b ? p / 2 : 0.0;
    const double left = std::atan2(x + b, z);
    const double right = std::atan2(x - b, z);
    const double alpha = left - right;
    const double delta = right;
    return p / std::numbers::pi * (alpha + std::sin(alpha) * std::cos(alpha + 2 * delta));
}

// The default e-p curve, linear between its points.
inline double VoidRatio(double p) {
    const double ps[] = {0, 50, 100, 200, 300, 400, 500, 600, 800};
    const double es[] = {0.754, 0.698, 0.664, 0.626, 0.595, 0.56, 0.5, 0.45, 0.25};
    int i = 0;
    while (i < 7 && p > ps[i + 1]) ++i;
    return es[i] + (es[i + 1] - es[i]) * (p - ps[i]) / (ps[i + 1] - ps[i]);
}

struct Row {
    double top, bottom;  // depths below the base (m)
    double sigmaz, sigmac;
    double settlement;   // (e1 − e2)·h/(1 + e1), m
};

// The example's rows: each sub-layer takes the means of the strip stress
// and of 18·depth at its faces; the last is the first whose σz is below
// the one above it and below 0.2·σc.
inline std::vector<Row> Rows() {
    constexpr double kThickness = 0.5;
    constexpr double kDeepest = 20.0;
    std::vector<Row> rows;
    double previous = 0.0;
    for (double top = 0.0; top < kDeepest - 1e-9; top += kThickness) {
        Row r{top, top + kThickness, 0, 0, 0};
        r.sigmaz = (StripStress(100, 2, 0, r.top) + StripStress(100, 2, 0, r.bottom)) / 2;
        r.sigmac = 18 * (r.top + r.bottom) / 2;
        const double e1 = VoidRatio(r.sigmac);
        r.settlement = (e1 - VoidRatio(r.sigmac + r.sigmaz)) / (1 + e1) * kThickness;
        rows.push_back(r);
        if (r.sigmaz < previous && r.sigmaz / r.sigmac < 0.2) break;
        previous = r.sigmaz;
    }
    return rows;
}

// The final settlement (m): the sum of the rows.
inline double Settlement() {
    double sum = 0.0;
    for (const Row& r : Rows()) sum += r.settlement;
    return sum;
}

}  // namespace cj_closed_form
