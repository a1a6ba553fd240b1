#pragma once
// The acceleration of gravity the wave formulas take (m/s²).

namespace wavethrust {

inline constexpr double kG = 9.8;

}  // namespace wavethrust
