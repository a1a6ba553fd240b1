#pragma once
// Library-internal index arithmetic of the profile store.

#include <cstddef>

#include "elemsolver/fem_fun.h"

namespace elemsolver {

// 0-based index of entry (r, j), t(j) <= r <= j, in the buffer of a block
// whose address base is m[b[k-1]]; also the lower-part entry (j, r) stored
// by rows.
inline std::ptrdiff_t At(const SkylineAddress* m, int r, int j, SkylineAddress base) {
    return static_cast<std::ptrdiff_t>(m[j] - (j - r) - base - 1);
}

// Column top from the diagonal addresses: an equation number, since no
// column is higher than its own equation.
inline int TopOf(const SkylineAddress* m, int j) { return static_cast<int>(j - (m[j] - m[j - 1]) + 1); }

}  // namespace elemsolver
