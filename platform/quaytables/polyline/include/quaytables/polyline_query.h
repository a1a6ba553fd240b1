#pragma once
// Crossings of polylines with levels, verticals and each other.

#include <cmath>
#include <limits>

#include "calcframe/geo_crossing.h"
#include "quaytables/point_container.h"

#include "quaytables_export.h"

// Segments a0–a1 and b0–b1 in single precision: 1 and the point when they
// meet within tol (ends included), else 0.
QUAYTABLES_EXPORT int GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                          float b0y, float b1x, float b1y, float& x, float& y,
                                          double tol);

namespace quaytables::detail {

// Walks the crossings of a polyline with the line u = level, where u is x
// (byX) or y; calls found(v) with the other coordinate in order along the
// polyline. A segment lying on the line gives both its ends.
template <class C, class F>
void ForEachLevelCrossing(const C& c, double level, bool byX, F found) {
    const auto u = [byX](const PointOf<C>& p) { return byX ? p.x : p.y; };
    const auto v = [byX](const PointOf<C>& p) { return byX ? p.y : p.x; };
    const int n = Count(c);
    for (int i = 0; i + 1 < n; ++i) {
        const auto& a = At(c, i);
        const auto& b = At(c, i + 1);
        const double ua = u(a) - level, ub = u(b) - level;
        if (ua * ub > 0.0) continue;
        if (ua == 0.0 && ub == 0.0) {
            found(v(a));
            found(v(b));
        } else {
            found(v(a) + (v(b) - v(a)) * ua / (ua - ub));
        }
    }
}

template <class C>
int CrossingAlong(const C& c, double level, bool byX, double& out, int mode) {
    bool any = false;
    ForEachLevelCrossing(c, level, byX, [&](double v) {
        if (mode == 1 && any) return;
        out = v;
        any = true;
    });
    return any ? 1 : 0;
}

}  // namespace quaytables::detail

// The x where the polyline crosses the level y: side 0 the smallest, 1 the
// largest. Returns 1 when it crosses, else 0 (x unchanged).
template <class C>
int Get_XFormY(const C& c, double y, int side, double& x) {
    bool any = false;
    double best = 0.0;
    quaytables::detail::ForEachLevelCrossing(c, y, false, [&](double v) {
        if (!any || (side == 0 ? v < best : v > best)) best = v;
        any = true;
    });
    if (any) x = best;
    return any ? 1 : 0;
}

// The x where the polyline crosses the level y: mode 1 the first crossing
// along the polyline, 0 the last. Returns 1 when found, else 0.
template <class C>
int GetXInPolyline(const C& c, double y, double& x, int mode) {
    return quaytables::detail::CrossingAlong(c, y, false, x, mode);
}

// The y where the polyline crosses the vertical x, likewise.
template <class C>
int GetYInPolyline(const C& c, double x, double& y, int mode) {
    return quaytables::detail::CrossingAlong(c, x, true, y, mode);
}

// Appends to out the points where the polylines meet within tol, in order
// along a; a point where several segments meet (a shared vertex) once.
// prolong ≠ 0 continues both polylines level for 1000 beyond each end.
// Returns the number of points appended.
template <class C>
int GetInterPoint_Polyline_Polyline(const C& a, const C& b, C& out, int prolong, double tol) {
    using namespace quaytables::detail;
    if (Count(a) == 0 || Count(b) == 0) return 0;
    const auto extended = [prolong](const C& c) {
        std::vector<PointOf<C>> v = ToVector(c);
        if (prolong != 0 && v.size() >= 2) {
            constexpr double kReach = 1000.0;
            const double dir = v.back().x >= v.front().x ? 1.0 : -1.0;
            v.insert(v.begin(), PointLike(v.front(), v.front().x - dir * kReach, v.front().y));
            v.push_back(PointLike(v.back(), v.back().x + dir * kReach, v.back().y));
        }
        return v;
    };
    const std::vector<PointOf<C>> pa = extended(a), pb = extended(b);
    const double same = std::max(tol, 1e-9);
    std::vector<PointOf<C>> found;
    for (std::size_t i = 0; i + 1 < pa.size(); ++i) {
        std::vector<std::pair<double, PointOf<C>>> onSegment;
        for (std::size_t j = 0; j + 1 < pb.size(); ++j) {
            double x = 0.0, y = 0.0;
            if (!JH_GetInterPoint_LineSection(pa[i].x, pa[i].y, pa[i + 1].x, pa[i + 1].y, pb[j].x,
                                              pb[j].y, pb[j + 1].x, pb[j + 1].y, x, y, tol))
                continue;
            const double along = std::hypot(x - pa[i].x, y - pa[i].y);
            onSegment.emplace_back(along, PointLike(pa[i], x, y));
        }
        std::stable_sort(onSegment.begin(), onSegment.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        for (const auto& entry : onSegment) {
            const PointOf<C>& p = entry.second;  // a plain name: lambdas may not capture bindings (clang 14)
            const bool seen = std::any_of(found.begin(), found.end(), [&](const PointOf<C>& q) {
                return std::hypot(q.x - p.x, q.y - p.y) <= same;
            });
            if (!seen) found.push_back(p);
        }
    }
    for (const auto& p : found) out.push_back(p);
    return static_cast<int>(found.size());
}

// Compares two polylines over their common x range: 2 when a lies above b
// by more than tol somewhere and below it somewhere, 1 only above, −1 only
// below, 0 otherwise (also when they share no x range).
template <class C>
int TestCrossRegon_Polyline_Polyline(const C& a, const C& b, double tol) {
    using namespace quaytables::detail;
    if (Count(a) < 2 || Count(b) < 2) return 0;
    const auto range = [](const C& c, double& lo, double& hi) {
        lo = std::numeric_limits<double>::max();
        hi = std::numeric_limits<double>::lowest();
        for (int i = 0; i < Count(c); ++i) {
            lo = std::min(lo, At(c, i).x);
            hi = std::max(hi, At(c, i).x);
        }
    };
    double loA, hiA, loB, hiB;
    range(a, loA, hiA);
    range(b, loB, hiB);
    const double lo = std::max(loA, loB), hi = std::min(hiA, hiB);
    if (lo > hi) return 0;
    // Both are linear between vertices, so the vertices decide.
    std::vector<double> xs = {lo, hi};
    for (const C* c : {&a, &b})
        for (int i = 0; i < Count(*c); ++i)
            if (At(*c, i).x > lo && At(*c, i).x < hi) xs.push_back(At(*c, i).x);
    bool above = false, below = false;
    for (double x : xs) {
        double ya = 0.0, yb = 0.0;
        if (!GetYInPolyline(a, x, ya, 1) || !GetYInPolyline(b, x, yb, 1)) continue;
        above = above || ya - yb > tol;
        below = below || yb - ya > tol;
    }
    if (above && below) return 2;
    return above ? 1 : (below ? -1 : 0);
}

// 1 when two edges of the closed polygon that do not share a corner meet.
template <class C>
int IsSelfIntersectPolygon(const C& c) {
    using namespace quaytables::detail;
    const int n = Count(c);
    for (int i = 0; i < n; ++i) {
        const auto& a0 = At(c, i);
        const auto& a1 = At(c, (i + 1) % n);
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing corner
            const auto& b0 = At(c, j);
            const auto& b1 = At(c, (j + 1) % n);
            double x, y;
            if (JH_GetInterPoint_LineSection(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, x, y,
                                             0.0))
                return 1;
        }
    }
    return 0;
}
