#pragma once
// The angle constants of the load records: π to the 15 figures the load
// formulas have always taken, and degrees per radian.

namespace gravitymodel {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDegPerRad = 57.29577951308232;

}  // namespace gravitymodel
