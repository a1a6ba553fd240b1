#pragma once
// The angle factors and the denominator guard of the earth-pressure layer
// stack. The stack converts degrees with the single-precision value of
// π/180 taken in double arithmetic; earlier documents were computed so.

namespace earth {

inline constexpr double kDegToRad = 0.017453293005625408;
inline constexpr double kExactDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;
inline constexpr double kTwoPiFloat = 6.2831854820251465;
inline constexpr double kHalfPiFloat = 1.5707963705062866;

// A denominator not above 0.00001 (zero, tiny or negative) becomes 0.001.
inline double Guard(double x) { return x > 0.00001 ? x : 0.001; }

}  // namespace earth
