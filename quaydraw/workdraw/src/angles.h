#pragma once
// Angle helpers of the work drawing.

#include <cmath>
#include <numbers>

namespace quaydraw::detail {

inline constexpr double kDeg = std::numbers::pi / 180.0;

// Whether the angle (degrees) is a multiple of 90 within 1e-5.
inline bool IsRightAngleMultiple(double angle) {
    const double r = std::fmod(std::fabs(angle), 90.0);
    return r < 1e-5 || 90.0 - r < 1e-5;
}

}  // namespace quaydraw::detail
