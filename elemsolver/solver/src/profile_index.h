#pragma once
// Library-internal index arithmetic of the profile store.

#include <cstddef>

namespace elemsolver {

// 0-based index of entry (r, j), t(j) <= r <= j, in the buffer of a block
// whose address base is m[b[k-1]]; also the lower-part entry (j, r) stored
// by rows.
inline std::ptrdiff_t At(const int* m, int r, int j, int base) {
    return static_cast<std::ptrdiff_t>(m[j]) - (j - r) - base - 1;
}

// Column top from the diagonal addresses.
inline int TopOf(const int* m, int j) { return j - (m[j] - m[j - 1]) + 1; }

}  // namespace elemsolver
