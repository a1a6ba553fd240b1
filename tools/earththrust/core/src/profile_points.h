#pragma once
// What the profile sources share: the tolerance of the pressure rules, the
// side index of a key point's pairs, the depth order of a profile and the
// points where a pressure cut at 0 turns.

#include <algorithm>
#include <functional>

#include "earththrust/tuyali_data.h"

namespace earththrust {

inline constexpr double kEps = 0.00001;
// Key points closer than this are one point.
inline constexpr double kMergeGap = 0.001;

// 0 for the value just above a point (upper ≠ 0), 1 just below it.
inline std::size_t Side(int upper) { return upper ? 0 : 1; }

inline void SortByDepth(TYLProfile& profile) {
    std::stable_sort(
        profile.begin(), profile.end(),
        [](const gravitymodel::CTYLKeyPt& a, const gravitymodel::CTYLKeyPt& b) { return a.Depth < b.Depth; });
}

// A pressure cut at 0 is piecewise linear only when it has a key point where
// it turns: between two key points the pressure before the cut is linear
// in depth, so where it changes sign there a point is inserted at its root
// and filled by `fill`. `pressure`(depth, upper) is the pressure before the
// cut just below (upper 0) or just above (upper 1) a depth. Roots within
// kMergeGap of a key point are left out (the point itself stands there).
void AddZeroCrossings(TYLProfile& profile, const std::function<double(double depth, int upper)>& pressure,
                      const std::function<void(gravitymodel::CTYLKeyPt& point)>& fill);

}  // namespace earththrust
