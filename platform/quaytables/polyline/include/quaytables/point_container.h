#pragma once
// What the polyline routines need of a point container: size(), operator[],
// push_back() and clear() (std::vector<P> and the kernel's point arrays).
// Points have public double x and y; other members are carried along.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace quaytables::detail {

template <class C>
using PointOf = std::remove_cvref_t<decltype(std::declval<C&>()[0])>;

template <class C>
int Count(const C& c) {
    return static_cast<int>(c.size());
}

template <class C>
const PointOf<C>& At(const C& c, int i) {
    return c[static_cast<std::size_t>(i)];
}

// A point of the container's type at (x, y), other members taken from `like`.
template <class P>
P PointLike(const P& like, double x, double y) {
    P p = like;
    p.x = x;
    p.y = y;
    return p;
}

template <class C>
std::vector<PointOf<C>> ToVector(const C& c) {
    std::vector<PointOf<C>> v;
    v.reserve(c.size());
    for (int i = 0; i < Count(c); ++i) v.push_back(At(c, i));
    return v;
}

template <class C, class V>
void Assign(C& c, const V& points) {
    c.clear();
    for (const auto& p : points) c.push_back(p);
}

}  // namespace quaytables::detail
