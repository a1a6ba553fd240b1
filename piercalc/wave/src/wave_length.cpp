// The fixed-point iteration of the design wave length.

#include "wave_length.h"

#include <cmath>
#include <numbers>

namespace piercalc {

// Finds a wave length by feeding each estimate back through tanh until it settles. `length` is
// written on every path, so only the return value tells a root from the fallback.
int DesignWaveLength(double period, double depth, double eps, double& length) {
    const double l0 = 1.5597184423005745 * period * period;
    if (depth < eps) {
        length = l0;
        return 0;
    }
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    // At depth 10 the first tanh argument is 62.8, so the iteration practically starts from l0.
    double previous = 0.01 * depth;
    double l = l0 * std::tanh(kTwoPi / (0.01 * depth));
    for (int step = 0; std::fabs(l - previous) > eps; ++step) {
        if (step >= 10000) {
            length = l0;
            return 0;
        }
        previous = l;
        l = l0 * std::tanh(kTwoPi * depth / l);
    }
    length = l;
    return 1;
}

}  // namespace piercalc
