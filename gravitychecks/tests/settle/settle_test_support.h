#pragma once
// Boreholes for the settlement tests and the additional stress of strip
// loads by integrating Flamant's line load, independent of the kernel.

#include <functional>
#include <vector>

#include <gravitymodel/borehole.h>

namespace settle_test_support {

struct LayerSpec {
    double bottom;
    int drains = 0;
    double cv = 0.0015;  // cm²/s
    double pc = 0.0;     // preconsolidation pressure, kPa
};

// A borehole at the position with the mouth at `top`; every layer has
// γ = 18, γ′ = 8 and the linear e-p curve e = 1 − 0.001·p from 0 to
// 1000 kPa.
gravitymodel::CMTBZZK Borehole(double top, const std::vector<LayerSpec>& layers, double position = 0.0);

// e of the test curve.
double LinearE(double p);

// σz at depth z and offset x of a vertical strip load q(ξ) over [0, b]:
// ∫ 2·q(ξ)·z³ / (π·((x − ξ)² + z²)²) dξ by Simpson's rule.
double FlamantStrip(const std::function<double(double)>& q, double b, double z, double x);

}  // namespace settle_test_support
