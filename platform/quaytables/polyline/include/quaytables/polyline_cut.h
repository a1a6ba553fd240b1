#pragma once
// Cutting polygons and polylines.

#include <cmath>

#include "quaytables/point_container.h"

namespace quaytables::detail {
// A vertex this close to the dividing line lies on it (and in both pieces).
inline constexpr double kOnDivideLine = 1e-9;
}  // namespace quaytables::detail

// Divides the polygon by the line through p1 and p2. out1 is the side the
// line's normal with positive y points to (the one with negative x when the
// line is vertical), whatever the direction p1 → p2; out2 the other. Each
// piece is the polygon's vertex walk on its side with the crossings
// inserted, so the signed areas of the pieces add up to the polygon's.
// Returns −1 for fewer than 3 points or p1 = p2, 0 when all lies in out1
// (out2 empty), 1 when all lies in out2 (out1 empty), 2 when cut.
template <class C, class P>
int DivideTwo(const C& poly, const P& p1, const P& p2, C& out1, C& out2) {
    using namespace quaytables::detail;
    out1.clear();
    out2.clear();
    const int n = Count(poly);
    double nx = -(p2.y - p1.y), ny = p2.x - p1.x;
    const double len = std::hypot(nx, ny);
    if (n < 3 || len == 0.0) return -1;
    if (ny < 0.0 || (ny == 0.0 && nx > 0.0)) nx = -nx, ny = -ny;
    nx /= len;
    ny /= len;
    std::vector<double> side(static_cast<std::size_t>(n));
    bool any1 = false, any2 = false;
    for (int i = 0; i < n; ++i) {
        double s = (At(poly, i).x - p1.x) * nx + (At(poly, i).y - p1.y) * ny;
        if (std::fabs(s) <= kOnDivideLine) s = 0.0;
        side[static_cast<std::size_t>(i)] = s;
        any1 = any1 || s > 0.0;
        any2 = any2 || s < 0.0;
    }
    if (!any2) {
        Assign(out1, ToVector(poly));
        return 0;
    }
    if (!any1) {
        Assign(out2, ToVector(poly));
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double si = side[static_cast<std::size_t>(i)], sj = side[static_cast<std::size_t>(j)];
        const auto& a = At(poly, i);
        const auto& b = At(poly, j);
        if (si >= 0.0) out1.push_back(a);
        if (si <= 0.0) out2.push_back(a);
        if ((si > 0.0 && sj < 0.0) || (si < 0.0 && sj > 0.0)) {
            const double t = si / (si - sj);
            const auto cut = PointLike(a, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            out1.push_back(cut);
            out2.push_back(cut);
        }
    }
    return 2;
}

// Merges runs of consecutive points within tol of each other into their
// first point.
template <class C>
void DeleteSamePoint(C& c, double tol) {
    using namespace quaytables::detail;
    std::vector<PointOf<C>> kept;
    for (int i = 0; i < Count(c); ++i) {
        const auto& p = At(c, i);
        if (!kept.empty() && std::hypot(p.x - kept.back().x, p.y - kept.back().y) <= tol) continue;
        kept.push_back(p);
    }
    Assign(c, kept);
}

// Keeps the part of the polyline with x1 ≤ x ≤ x2; where it leaves or
// enters that band a point is interpolated on the band's edge.
template <class C>
void CutIconByBothX(C& c, double x1, double x2) {
    using namespace quaytables::detail;
    if (x1 > x2) std::swap(x1, x2);
    const int n = Count(c);
    std::vector<PointOf<C>> kept;
    auto add = [&kept](const PointOf<C>& p) {
        if (kept.empty() || kept.back().x != p.x || kept.back().y != p.y) kept.push_back(p);
    };
    if (n == 1 && At(c, 0).x >= x1 && At(c, 0).x <= x2) add(At(c, 0));
    for (int i = 0; i + 1 < n; ++i) {
        const auto& a = At(c, i);
        const auto& b = At(c, i + 1);
        // Parameter range of the segment inside the band.
        double t0 = 0.0, t1 = 1.0;
        const double dx = b.x - a.x;
        if (dx == 0.0) {
            if (a.x < x1 || a.x > x2) continue;
        } else {
            double ta = (x1 - a.x) / dx, tb = (x2 - a.x) / dx;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) continue;
        }
        const auto at = [&](double t) {
            if (t == 0.0) return a;
            if (t == 1.0) return b;
            return PointLike(a, a.x + t * dx, a.y + t * (b.y - a.y));
        };
        add(at(t0));
        add(at(t1));
    }
    Assign(c, kept);
}
