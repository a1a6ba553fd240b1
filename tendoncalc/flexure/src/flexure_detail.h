#pragma once
// Shared pieces of the flexural calculation's sources.

#include <cmath>
#include <numbers>

namespace tendoncalc::detail {

// The zero tolerance of the flexural calculation, held in single precision.
inline constexpr double kFlexEps = static_cast<double>(1e-6f);

// num / den, or 0 when den is not positive (an empty section's quotients).
inline double QuotientOrZero(double num, double den) { return den > 0 ? num / den : 0.0; }

// Area of a circle of diameter d.
inline double DiscArea(double d) { return std::numbers::pi / 4 * d * d; }

// Own moment of inertia of a disc of diameter d.
inline double DiscInertia(double d) { return std::numbers::pi / 64 * d * d * d * d; }

}  // namespace tendoncalc::detail
