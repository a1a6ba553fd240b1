#pragma once
// What the profile sources share: the tolerance of the pressure rules, the
// side index of a key point's pairs and the depth order of a profile.

#include <algorithm>

#include "earththrust/tuyali_data.h"

namespace earththrust {

inline constexpr double kEps = 0.00001;

// 0 for the value just above a point (upper ≠ 0), 1 just below it.
inline std::size_t Side(int upper) { return upper ? 0 : 1; }

inline void SortByDepth(TYLProfile& profile) {
    std::stable_sort(
        profile.begin(), profile.end(),
        [](const gravitymodel::CTYLKeyPt& a, const gravitymodel::CTYLKeyPt& b) { return a.Depth < b.Depth; });
}

}  // namespace earththrust
