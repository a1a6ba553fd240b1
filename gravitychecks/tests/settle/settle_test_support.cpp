/*
 * Builds the boreholes for the settlement tests and integrates Flamant's line load numerically as
 * an independent check on strip stresses.
 */
#include "settle_test_support.h"

#include <cstddef>
#include <numbers>

namespace settle_test_support {

gravitymodel::CMTBZZK Borehole(double top, const std::vector<LayerSpec>& layers, double position) {
    gravitymodel::CMTBZZK hole;
    hole.TopElev = top;
    hole.Position = position;
    hole.LayerCount = static_cast<int>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        gravitymodel::CMTBZDC& layer = hole.Layers[i];
        layer.BottomElev = layers[i].bottom;
        layer.GamaAbove = 18.0;
        layer.GamaBelow = 8.0;
        layer.IsDrainLayer = layers[i].drains;
        layer.Cv = layers[i].cv;
        layer.Ch = 2 * layers[i].cv;
        layer.PreConsolidationP = layers[i].pc;
        layer.EpCurve.Pressures = {0.0, 1000.0};
        // Two points are enough: e falls from 1 at 0 kPa to 0 at 1000 kPa, and interpolating
        // between them reproduces LinearE.
        layer.EpCurve.VoidRatios = {LinearE(0.0), LinearE(1000.0)};
    }
    return hole;
}

double LinearE(double p) { return 1.0 - 0.001 * p; }

double FlamantStrip(const std::function<double(double)>& q, double b, double z, double x) {
    constexpr int kIntervals = 20000;
    const double step = b / kIntervals;
    const auto f = [&](double xi) {
        // Needs z > 0: at z = 0 a node at xi = x would give 0/0. A shallow z narrows the peak
        // around x, which is what the fine division is for.
        const double r2 = (x - xi) * (x - xi) + z * z;
        return 2 * q(xi) * z * z * z / (std::numbers::pi * r2 * r2);
    };
    double sum = f(0.0) + f(b);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 ? 4 : 2) * f(i * step);
    return sum * step / 3;
}

}  // namespace settle_test_support
