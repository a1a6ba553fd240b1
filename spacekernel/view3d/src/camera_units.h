#pragma once
// The camera's angle units and tolerances.

namespace view3d {

// Degrees to radians for the camera's own angles (not the full-precision constant).
inline constexpr double kAngleToRadians = 0.0174532925;
// Degrees to radians in tan(field of view / 2).
inline constexpr double kFovToRadians = 0.0174532925199433;
inline constexpr double kRadiansToDegrees = 57.29577951308232;
// Coordinates and differences below this magnitude are stored as 0.
inline constexpr double kSnap = 1e-5;

}  // namespace view3d
