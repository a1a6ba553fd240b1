// Edge shears of a plate under pressures varying linearly from q1 at one
// edge of length lx to q2 at the other.

#include <algorithm>
#include <cmath>

#include "caissonrebar/plate_tables.h"

namespace {

// Lengths at or below it are none.
constexpr float kTinyLength = 1e-6f;

// The pressure at distance y from the q1 edge (q1 on a plate without
// height).
double PressureAt(double ly, double q1, double q2, double y) {
    return std::fabs(ly) > kTinyLength ? q1 + (q2 - q1) * y / ly : q1;
}

}  // namespace

int CMTJGJSFunction::Cal_V_4G_Ban(double lx, double ly, double q1, double q2, double out[4]) {
    if (lx >= ly) {
        const double qm = (q1 + q2) / 2.0;
        out[2] = lx * (q2 + qm) / 4.0;
        out[3] = lx * (q1 + qm) / 4.0;
        out[0] = out[1] = lx * qm / 2.0;
    } else {
        out[2] = lx * (q2 + PressureAt(ly, q1, q2, ly - lx / 2.0)) / 4.0;
        out[3] = lx * (q1 + PressureAt(ly, q1, q2, lx / 2.0)) / 4.0;
        out[0] = out[1] = lx * (q1 + q2) / 4.0;
    }
    return 1;
}

int CMTJGJSFunction::Cal_V_3G1J_Ban(double lx, double ly, double q1, double q2, double out[4]) {
    const double c = std::min(lx / 2.0, ly);
    const double h = PressureAt(ly, q1, q2, ly - c);
    out[2] = lx * (q2 + h) / 4.0;
    out[3] = lx * (q1 + h) / 4.0;
    out[0] = out[1] = lx * (q1 + q2) / 4.0;
    return 1;
}
