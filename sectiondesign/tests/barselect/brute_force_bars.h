#pragma once
// The least steel area of at least As that counted bars can provide, by
// trying every arrangement: single groups of any count and pairs of two
// allowed diameters with at most 500 bars of each. The oracle of the
// longitudinal bar selection and the peer of its benchmark.

#include <span>

namespace sdtest {

// Diameters of the list that lie between the bounds (rangeMode non-zero) or
// equal one of them (rangeMode 0). Areas in double, d²·π/4. 0 when no
// diameter is allowed.
double LeastProvidedArea(std::span<const int> list, float bound1, float bound2, int rangeMode, double As);

}  // namespace sdtest
