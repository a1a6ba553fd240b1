/*
 * Finds where segments and arcs meet, and tests points and shapes against regions bounded by them.
 * A shape with zero sweep is a segment and any other is an arc; ShapePoints picks the matching
 * routine for each pairing. A region keeps vertices with a bend value, and ChangeToEdge turns them
 * into edges on every query. Region crossings then convert each edge to a shape, so both kinds of
 * query share the same pair tests.
 */
#include <algorithm>
#include <cmath>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_region.h"
#include "geo_edge.h"
#include "geo_internal.h"

using namespace calcframe::detail;

namespace {

constexpr float kRegionTol = 1e-5f;

// An arc running counter-clockwise from a1 to a2, with a1 not above a2 when built by ArcOf.
struct Arc {
    float cx, cy, r, a1, a2;
};

Arc ArcOf(const CFShape& s) {
    const float sweep = std::clamp(s.sweep, -kTwoPi<float>, kTwoPi<float>);
    if (sweep < 0.0f) return {s.x, s.y, s.len, s.angle + sweep, s.angle};
    return {s.x, s.y, s.len, s.angle, s.angle + sweep};
}

// len is the length of a segment here, while ArcOf reads the same field as a radius.
void SegmentEnds(const CFShape& s, float& x1, float& y1) {
    x1 = s.x + s.len * std::cos(s.angle);
    y1 = s.y + s.len * std::sin(s.angle);
}

// Intersects the full circles first, then keeps the points that lie in both angular windows. xs
// and ys need room for two points.
int ArcArcPoints(const Arc& a, const Arc& b, float tol, float* xs, float* ys) {
    const float dx = b.cx - a.cx, dy = b.cy - a.cy;
    const float d = std::hypot(dx, dy);
    int count = 0;
    auto keep = [&](float x, float y) {
        // tol is a distance, so it is divided by the radius to get an angular slack: 1e-5 on
        // radius 2 allows 5e-6 radians.
        const float sa = a.r > 0.0f ? tol / a.r : 0.0f, sb = b.r > 0.0f ? tol / b.r : 0.0f;
        if (!InArcWindow(std::atan2(y - a.cy, x - a.cx), a.a1, a.a2, sa)) return;
        if (!InArcWindow(std::atan2(y - b.cy, x - b.cx), b.a1, b.a2, sb)) return;
        // Touching circles produce the same point twice, and it must be counted once.
        if (count > 0 && std::hypot(x - xs[0], y - ys[0]) <= tol) return;
        xs[count] = x, ys[count] = y;
        ++count;
    };
    // Handling near-equal centres here also keeps the later divisions by d away from zero.
    if (d <= tol) {
        // One circle: the arcs meet where an end of one lies on the other.
        if (std::fabs(a.r - b.r) > tol) return 0;
        for (const Arc* arc : {&b, &a})
            for (float t : {arc->a1, arc->a2}) {
                // The four arc ends could yield more than two distinct points, but the output
                // holds only two.
                if (count == 2) break;
                keep(arc->cx + arc->r * std::cos(t), arc->cy + arc->r * std::sin(t));
            }
        return count;
    }
    // The circles are too far apart, or one lies inside the other, by more than tol.
    if (d > a.r + b.r + tol || d < std::fabs(a.r - b.r) - tol) return 0;
    // Distance from a's centre to the common chord, with h half the chord. Two circles of radius 5
    // whose centres are 6 apart give along = 3 and h = 4.
    const float along = (d * d + a.r * a.r - b.r * b.r) / (2.0f * d);
    // Circles that miss by less than tol make the difference negative, so it is clamped to a
    // single touching point.
    const float h = std::sqrt(std::max(0.0f, a.r * a.r - along * along));
    const float ux = dx / d, uy = dy / d;
    const float mx = a.cx + along * ux, my = a.cy + along * uy;
    keep(mx - h * uy, my + h * ux);
    keep(mx + h * uy, my - h * ux);
    return count;
}

// Meeting points of two shapes within tol (at most two).
int ShapePoints(const CFShape& a, const CFShape& b, float tol, float* xs, float* ys) {
    const bool aArc = a.sweep != 0.0f, bArc = b.sweep != 0.0f;
    if (!aArc && !bArc) {
        float ax1, ay1, bx1, by1;
        SegmentEnds(a, ax1, ay1);
        SegmentEnds(b, bx1, by1);
        return _JH_GetInterPoint_LineSection(a.x, a.y, ax1, ay1, b.x, b.y, bx1, by1, xs[0], ys[0],
                                             tol);
    }
    if (aArc && bArc) return ArcArcPoints(ArcOf(a), ArcOf(b), tol, xs, ys);
    const CFShape& seg = aArc ? b : a;
    const Arc arc = ArcOf(aArc ? a : b);
    float x1, y1;
    SegmentEnds(seg, x1, y1);
    return _JH_GetInterPoint_LineSection_Arc(seg.x, seg.y, x1, y1, arc.cx, arc.cy, arc.r, arc.a1,
                                             arc.a2, xs, ys, tol);
}

CFShape ShapeOfEdge(const EdgeGeom& g) {
    CFShape s;
    if (!g.arc) {
        s.x = static_cast<float>(g.sx);
        s.y = static_cast<float>(g.sy);
        s.len = static_cast<float>(std::hypot(g.ex - g.sx, g.ey - g.sy));
        s.angle = static_cast<float>(std::atan2(g.ey - g.sy, g.ex - g.sx));
        return s;
    }
    s.x = static_cast<float>(g.cx);
    s.y = static_cast<float>(g.cy);
    s.len = static_cast<float>(g.r);
    // The shape starts at the smaller angle with a positive sweep. The edge's direction of travel
    // is lost, which does not matter for finding points.
    s.angle = static_cast<float>(std::min(g.t0, g.t1));
    s.sweep = static_cast<float>(std::fabs(g.t1 - g.t0));
    return s;
}

}  // namespace

int CFShape::Intersect(const CFShape& a, const CFShape& b, float tol) {
    float xs[2], ys[2];
    return ShapePoints(a, b, tol, xs, ys) > 0 ? 1 : 0;
}

int CFRegion::InRegion(double x, double y) const {
    std::vector<CDomainEdge> edges;
    ChangeToEdge(edges);
    return CPointInDomain::Point_In_Domain(static_cast<int>(edges.size()), edges.data(), x, y,
                                           kRegionTol);
}

// Returns the number of distinct points found, even when it exceeds max, but writes at most max of
// them. Six points with max 4 fill four entries and return 6.
int CFRegion::Intersect(const CFShape& shape, CFPoint* pts, int max) const {
    std::vector<CDomainEdge> edges;
    ChangeToEdge(edges);
    const int n = static_cast<int>(edges.size());
    std::vector<CFPoint> found;
    for (int i = 0; i < n; ++i) {
        // An edge stores only its start, so the next edge is needed for its end; the last one
        // wraps to the first.
        const CFShape edge = ShapeOfEdge(DescribeEdge(edges[i], edges[(i + 1) % n]));
        float xs[2], ys[2];
        const int k = ShapePoints(shape, edge, kRegionTol, xs, ys);
        for (int j = 0; j < k; ++j) {
            const CFPoint p(xs[j], ys[j]);
            // A point at a corner is met by both edges there.
            const bool seen = std::any_of(found.begin(), found.end(), [&](const CFPoint& q) {
                return q.Distance(p) <= kRegionTol;
            });
            if (!seen) found.push_back(p);
        }
    }
    const int count = static_cast<int>(found.size());
    for (int i = 0; i < std::min(count, max); ++i) pts[i] = found[static_cast<std::size_t>(i)];
    return count;
}

// tau is the angle from the chord to the start tangent, negative for a counter-clockwise arc. From
// (0,0) to (2,0) with tau = -π/2 the radius is 2 / (2 · 1) = 1, the normal angle is 0 and the
// centre is (1,0).
void CFRegion::ChangeToEdge(std::vector<CDomainEdge>& edges) const {
    edges.clear();
    const std::size_t n = shoots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CFShoot& s = shoots[i];
        const CFShoot& next = shoots[(i + 1) % n];
        CDomainEdge e;
        e.x = s.x;
        e.y = s.y;
        const double chord = std::hypot(next.x - s.x, next.y - s.y);
        const double half = std::fabs(static_cast<double>(s.tau));
        // A zero chord has no direction, and a sine of zero or less gives no usable radius; such
        // edges keep the arc fields as constructed.
        if (s.tau != 0.0f && chord > 0.0 && std::sin(half) > 0.0) {
            // The centre lies a radius from the start, square to the start tangent.
            const double radius = chord / (2.0 * std::sin(half));
            const double theta = std::atan2(next.y - s.y, next.x - s.x);
            const bool ccw = s.tau < 0.0f;
            const double normal = theta + s.tau + (ccw ? 1.0 : -1.0) * std::numbers::pi / 2.0;
            e.arc = 1;
            e.dir = ccw ? 1 : 0;
            e.cx = static_cast<float>(s.x + radius * std::cos(normal));
            e.cy = static_cast<float>(s.y + radius * std::sin(normal));
        }
        edges.push_back(e);
    }
}
