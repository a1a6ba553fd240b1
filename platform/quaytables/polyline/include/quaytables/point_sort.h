#pragma once
// Stable sorts of point containers, and of index lists.

#include <vector>

#include "quaytables/point_container.h"

#include "quaytables_export.h"

namespace quaytables::detail {
template <class C, class Key>
void StableSortBy(C& c, Key key) {
    std::vector<PointOf<C>> v = ToVector(c);
    std::stable_sort(v.begin(), v.end(),
                     [&key](const PointOf<C>& l, const PointOf<C>& r) { return key(l) < key(r); });
    Assign(c, v);
}
}  // namespace quaytables::detail

// Ascending x; points of equal x keep their order.
template <class C>
void SortPointArray(C& c) {
    quaytables::detail::StableSortBy(c, [](const auto& p) { return p.x; });
}

template <class C>
void SortPointVectorBaseX(C& c) {
    quaytables::detail::StableSortBy(c, [](const auto& p) { return p.x; });
}

// Ascending y; points of equal y keep their order.
template <class C>
void SortPointVectorBaseY(C& c) {
    quaytables::detail::StableSortBy(c, [](const auto& p) { return p.y; });
}

// order 0: descending, otherwise ascending.
QUAYTABLES_EXPORT void SortIntAry(std::vector<int>& values, int order);
