#pragma once
// Radians per degree, for the pen's angles given in degrees.

inline constexpr double kDeg = 3.14159265358979323846 / 180.0;
