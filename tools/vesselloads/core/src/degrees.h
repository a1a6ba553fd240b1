#pragma once
// Degrees to radians for the tool's angles.

#include <numbers>

namespace vesselloads::detail {

inline constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace vesselloads::detail
