#pragma once
// The tolerance of the settlement calculation: elevations, thicknesses,
// intensities and stresses closer than this count as equal.

namespace settle {

inline constexpr double kTol = 0.00001;

}  // namespace settle
