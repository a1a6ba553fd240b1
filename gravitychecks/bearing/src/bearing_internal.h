#pragma once
// Shared by the bearing-capacity sources.

namespace bearing_internal {

inline constexpr double kBearingDegree = 0.017453292519943295;  // π/180

}  // namespace bearing_internal
