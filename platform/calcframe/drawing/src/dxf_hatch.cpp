/*
 * Turns hatch loops into fill quads or pattern lines. HatchRings flattens the loops into closed
 * rings, EdgesOf breaks these into upward edges, and both outputs then pair the edges met from
 * left to right at a given height. By this even-odd pairing, a loop inside another becomes a hole
 * whatever its direction.
 */
#include "dxf_hatch.h"

#include <algorithm>
#include <cmath>

#include "dxf_geometry.h"

namespace calcframe::drawing {

namespace {

// XAt divides by the height of the edge, so horizontal edges must never be stored; EdgesOf leaves
// them out.
struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    double XAt(double y) const { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }
};

std::vector<Edge> EdgesOf(const std::vector<std::vector<CFPoint>>& rings) {
    std::vector<Edge> edges;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const CFPoint& a = ring[i];
            const CFPoint& b = ring[i + 1];
            if (a.y == b.y) continue;
            if (a.y < b.y) {
                edges.push_back({a.x, a.y, b.x, b.y});
            } else {
                edges.push_back({b.x, b.y, a.x, a.y});
            }
        }
    }
    return edges;
}

// Sorted x of the edges crossing height y.
std::vector<double> Crossings(const std::vector<Edge>& edges, double y) {
    std::vector<double> xs;
    for (const auto& e : edges)
        if (e.y0 <= y && y < e.y1) xs.push_back(e.XAt(y));
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

// Loops of one vertex or none are dropped, but two vertices are enough, as their bulges can
// enclose an area.
std::vector<std::vector<CFPoint>> HatchRings(const ACAD_HATCH& h) {
    std::vector<std::vector<CFPoint>> rings;
    for (const auto& loop : h.loops) {
        if (loop.size() < 2) continue;
        ACAD_POLYLINE pl;
        pl.vertices = loop;
        pl.flags = ACAD_POLYLINE::kClosed;
        rings.push_back(FlattenPolyline(pl, StepForTolerance(1e-3)));
    }
    return rings;
}

// Cuts the area into bands between neighbouring vertex heights, so no edge begins or ends inside a
// band. A square from 0 to 10 with a hole from 3 to 7 has the bands 0-3, 3-7 and 7-10; the middle
// one meets edges at x = 0, 3, 7 and 10 and gives two quads, four in all.
std::vector<Quad> HatchFillQuads(const ACAD_HATCH& h) {
    const auto rings = HatchRings(h);
    const auto edges = EdgesOf(rings);
    const float z = rings.empty() || rings[0].empty() ? 0.0f : rings[0][0].z;
    std::vector<double> ys;
    for (const auto& e : edges) {
        ys.push_back(e.y0);
        ys.push_back(e.y1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Quad> quads;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const double lo = ys[k], hi = ys[k + 1], mid = (lo + hi) / 2;
        std::vector<const Edge*> active;
        for (const auto& e : edges)
            if (e.y0 <= mid && mid < e.y1) active.push_back(&e);
        std::sort(active.begin(), active.end(), [&](const Edge* a, const Edge* b) { return a->XAt(mid) < b->XAt(mid); });
        for (std::size_t i = 0; i + 1 < active.size(); i += 2) {
            const Edge& l = *active[i];
            const Edge& r = *active[i + 1];
            auto p = [&](double x, double y) { return CFPoint{static_cast<float>(x), static_cast<float>(y), z}; };
            // Corners go left and right at the bottom, then left and right at the top, not round
            // the outline.
            quads.push_back({{p(l.XAt(lo), lo), p(r.XAt(lo), lo), p(l.XAt(hi), hi), p(r.XAt(hi), hi)}});
        }
    }
    return quads;
}

std::vector<Segment> HatchPatternSegments(const ACAD_HATCH& h) {
    auto rings = HatchRings(h);
    const double angle = (45.0 + h.patternAngle) * kDeg;
    // The rings are turned back by the pattern's angle so that its lines become horizontal and can
    // be cut by height; back turns the results forward again.
    const double c = std::cos(-angle), s = std::sin(-angle);
    double lo = 1e300, hi = -1e300;
    const float z = rings.empty() || rings[0].empty() ? 0.0f : rings[0][0].z;
    for (auto& ring : rings) {
        for (auto& p : ring) {
            const double x = p.x * c - p.y * s, y = p.x * s + p.y * c;
            p = {static_cast<float>(x), static_cast<float>(y), p.z};
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    std::vector<Segment> out;
    // Still the starting values, so there were no points.
    if (lo > hi) return out;
    double spacing = 3.175 * std::fabs(h.patternScale);
    // Written as a negation so that NaN falls back to the default as well as zero.
    if (!(spacing > 0)) spacing = 3.175;
    // Keeps the count near 20000 lines at most, however small the scale or large the hatch.
    spacing = std::max(spacing, (hi - lo) / 20000.0);
    const auto edges = EdgesOf(rings);
    // Lines sit at multiples of the spacing from the origin, not from the hatch edge, so hatches
    // with equal settings line up. With lo = 1 and spacing 3.175 the first is at 3.175.
    for (double y = std::ceil(lo / spacing) * spacing; y <= hi; y += spacing) {
        const auto xs = Crossings(edges, y);
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            auto back = [&](double x) {
                return CFPoint{static_cast<float>(x * c + y * s), static_cast<float>(-x * s + y * c), z};
            };
            out.push_back({back(xs[i]), back(xs[i + 1])});
        }
    }
    return out;
}

}  // namespace calcframe::drawing
