#pragma once
// The tolerances of the model's geometry (m): two lengths or elevations
// closer than kTol are the same; a part thinner than kThin counts as none.

namespace gravitymodel {

inline constexpr double kTol = 1e-5;
inline constexpr double kThin = 0.001;

}  // namespace gravitymodel
