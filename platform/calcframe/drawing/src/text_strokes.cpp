// Strokes that cut labels.

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "calcframe/text_overlap.h"
#include "dxf_geometry.h"

namespace calcframe {
namespace {

using drawing::kDeg;
using drawing::kPi;
// A chord over 10 degrees strays from its arc by at most r·(1 - cos 5°), about 0.4 % of the
// radius, so straight pieces can stand in for curves in the cut test.
constexpr double kMaxPieceAngle = 10.0 * kDeg;

// Drops pieces without length, such as the repeated corner of a three-sided solid, so that no
// stroke is a mere point.
void AddSegment(std::vector<StrokeSegment>& out, CFPoint a, CFPoint b, int entity) {
    if (a.x == b.x && a.y == b.y) return;
    out.push_back({a, b, entity});
}

// An arc about (cx, cy) from angle `from` sweeping `sweep` (radians, signed).
void AddArc(std::vector<StrokeSegment>& out, double cx, double cy, double r, double from, double sweep, int entity) {
    // Written as !(r > 0) so that a NaN radius is refused too; the sweep must be finite before it
    // is converted to an int below.
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(sweep)) return;
    // At least one piece keeps the division by `pieces` valid when the sweep is 0. The upper bound
    // of 36 is a full circle at 10 degrees each, which also absorbs a rounding of the quotient
    // just past 36.
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / kMaxPieceAngle)), 1, 36);
    auto at = [&](int k) {
        const double t = from + sweep * k / pieces;
        return CFPoint{static_cast<float>(cx + r * std::cos(t)), static_cast<float>(cy + r * std::sin(t)), 0.0f};
    };
    // Neighbouring pieces compute their common point from the same k, so the chain has no gaps.
    for (int k = 0; k < pieces; ++k) AddSegment(out, at(k), at(k + 1), entity);
}

// A polyline edge from v to w, bulged by v's bulge.
void AddPolylineEdge(std::vector<StrokeSegment>& out, const DxfVertex& v, const DxfVertex& w, int entity) {
    const CFPoint a{v.x, v.y, 0.0f}, b{w.x, w.y, 0.0f};
    // A zero bulge would make the sine and tangent below 0, so the straight edge leaves here.
    if (v.bulge == 0.0f) return AddSegment(out, a, b, entity);
    // Sweep 4·atan(bulge); the centre lies off the chord's midpoint.
    const double sweep = 4.0 * std::atan(v.bulge);
    const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
    if (!(chord > 0)) return;
    // From a = (0, 0) to b = (10, 0) with bulge 1 the sweep is pi and r = 10 / (2·1) = 5; the
    // centre falls on the midpoint (5, 0) and the arc runs counter-clockwise through (5, -5).
    const double r = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
    // Signed distance from the midpoint, positive to the left of a→b. It changes sign when the
    // sweep passes a half turn, which puts the centre on the other side without a separate case.
    const double toCentre = (chord / 2.0) / std::tan(sweep / 2.0);
    const double cx = a.x + dx / 2.0 - dy / chord * toCentre, cy = a.y + dy / 2.0 + dx / chord * toCentre;
    AddArc(out, cx, cy, r, std::atan2(a.y - cy, a.x - cx), sweep, entity);
}

}  // namespace

// Flattens the figure into straight pieces, each tagged with the index of its entity so that a hit
// can be traced back. Entity types without a case, texts among them, add nothing.
std::vector<StrokeSegment> FigureStrokes(const DXF& dxf) {
    std::vector<StrokeSegment> out;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *dxf.GetEntity(i);
        switch (e.GetType()) {
            case DXF_LINE: {
                const auto& line = static_cast<const ACAD_LINE&>(e);
                AddSegment(out, line.p1, line.p2, i);
                break;
            }
            case DXF_POLYLINE: {
                const auto& poly = static_cast<const ACAD_POLYLINE&>(e);
                const std::size_t n = poly.vertices.size();
                for (std::size_t k = 0; k + 1 < n; ++k) AddPolylineEdge(out, poly.vertices[k], poly.vertices[k + 1], i);
                // The closing edge takes its bulge from the last vertex, as each edge takes it
                // from its start.
                if (poly.IsClosed() && n > 2) AddPolylineEdge(out, poly.vertices[n - 1], poly.vertices[0], i);
                break;
            }
            case DXF_CIRCLE: {
                const auto& circle = static_cast<const ACAD_CIRCLE&>(e);
                AddArc(out, circle.center.x, circle.center.y, circle.radius, 0.0, 2.0 * kPi, i);
                break;
            }
            case DXF_ARC: {
                const auto& arc = static_cast<const ACAD_ARC&>(e);
                // Angles are in degrees and may wrap: 350 to 10 gives -340, raised to a sweep of
                // 20. Equal angles give 0, raised to 360, a full circle.
                double sweep = std::fmod(static_cast<double>(arc.endAngle) - arc.startAngle, 360.0);
                if (sweep <= 0) sweep += 360.0;
                AddArc(out, arc.center.x, arc.center.y, arc.radius, arc.startAngle * kDeg, sweep * kDeg, i);
                break;
            }
            case DXF_SOLID: {
                const auto& solid = static_cast<const ACAD_SOLID&>(e);
                const CFPoint* p = solid.pts;
                // Corners 0, 1, 3, 2 go round the outline.
                const CFPoint ring[4] = {p[0], p[1], p[3], p[2]};
                for (int k = 0; k < 4; ++k) AddSegment(out, ring[k], ring[(k + 1) % 4], i);
                break;
            }
            default:
                break;
        }
    }
    return out;
}

// Clips the segment against the text box drawn in on all sides and reports whether a stretch of it
// remains. The work is done in the box's own axes, so turned texts need no special case.
bool StrokeCutsText(const TextQuad& box, const StrokeSegment& segment) {
    // Most strokes of a figure pass far from a label: their bounds tell.
    float minX = box.corner[0].x, maxX = minX, minY = box.corner[0].y, maxY = minY;
    for (const CFPoint& c : box.corner) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (std::max(segment.a.x, segment.b.x) < minX || std::min(segment.a.x, segment.b.x) > maxX ||
        std::max(segment.a.y, segment.b.y) < minY || std::min(segment.a.y, segment.b.y) > maxY)
        return false;
    const CFPoint& o = box.corner[0];
    const double ux = box.corner[1].x - o.x, uy = box.corner[1].y - o.y;
    const double vx = box.corner[3].x - o.x, vy = box.corner[3].y - o.y;
    const double width = std::hypot(ux, uy), height = std::hypot(vx, vy);
    if (!(width > 0) || !(height > 0)) return false;
    // A stroke may graze the outer fifth of the height, as an underline does. A box 10 wide and 2
    // high is tested only within u 0.4 to 9.6 and v 0.4 to 1.6.
    const double inset = 0.2 * height;
    const double lowU = inset, highU = width - inset, lowV = inset, highV = height - inset;
    // A text no wider than 0.4 of its height has nothing left after the inset and counts as uncut.
    if (!(highU > lowU) || !(highV > lowV)) return false;
    // The segment in the box's own axes, then clipped to the drawn-in box.
    auto local = [&](const CFPoint& p, double& u, double& v) {
        const double px = p.x - o.x, py = p.y - o.y;
        u = (px * ux + py * uy) / width;
        v = (px * vx + py * vy) / height;
    };
    double u0, v0, u1, v1;
    local(segment.a, u0, v0);
    local(segment.b, u1, v1);
    double t0 = 0.0, t1 = 1.0;
    const double du = u1 - u0, dv = v1 - v0;
    // Each pair holds one side as p·t <= q, with t running from 0 at a to 1 at b. In the 10 by 2
    // box, a stroke from (5, -1) to (5, 3) gives t0 = 1.4 / 4 = 0.35 and t1 = 2.6 / 4 = 0.65, so
    // it cuts.
    const std::pair<double, double> sides[4] = {{-du, u0 - lowU}, {du, highU - u0}, {-dv, v0 - lowV}, {dv, highV - v0}};
    for (const auto& [p, q] : sides) {
        // Parallel to this side: wholly beyond it, or not limited by it. Dividing by p is not
        // possible here.
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        // Equality counts as a miss: the segment only touches the drawn-in box at a point.
        if (t0 >= t1) return false;
    }
    return true;
}

std::vector<FigureFill> FigureFills(const DXF& dxf) {
    std::vector<FigureFill> out;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *dxf.GetEntity(i);
        if (e.GetType() == DXF_SOLID) {
            const CFPoint* p = static_cast<const ACAD_SOLID&>(e).pts;
            out.push_back({{{p[0], p[1], p[3], p[2]}}, i});
        } else if (e.GetType() == DXF_HATCH && static_cast<const ACAD_HATCH&>(e).solid) {
            // The loops of one hatch stay together in one fill, because holes are recognised only
            // by counting crossings over all its rings.
            FigureFill fill{{}, i};
            for (const auto& loop : static_cast<const ACAD_HATCH&>(e).loops) {
                std::vector<CFPoint> ring;
                for (const DxfVertex& v : loop) ring.push_back({v.x, v.y, 0.0f});
                if (ring.size() > 2) fill.rings.push_back(std::move(ring));
            }
            if (!fill.rings.empty()) out.push_back(std::move(fill));
        }
    }
    return out;
}

bool FillCoversText(const TextQuad& box, const FigureFill& fill) {
    for (const auto& ring : fill.rings)
        for (std::size_t k = 0; k < ring.size(); ++k)
            if (StrokeCutsText(box, {ring[k], ring[(k + 1) % ring.size()], fill.entity})) return true;
    // No edge through the box: it lies wholly inside the fill or outside.
    const double mx = (box.corner[0].x + box.corner[2].x) / 2.0, my = (box.corner[0].y + box.corner[2].y) / 2.0;
    // Even-odd rule: each edge crossed to the right of the centre flips the result. With an outer
    // square 0 to 10 and a hole 3 to 7, the centre (5, 5) crosses at 7 and at 10 and ends up
    // outside.
    bool inside = false;
    for (const auto& ring : fill.rings)
        for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
            const CFPoint& a = ring[k];
            const CFPoint& b = ring[j];
            // The one-sided comparison counts a vertex at height my once, not twice, and skips
            // level edges, so b.y - a.y is never 0 in the division.
            if ((a.y > my) != (b.y > my) && mx < a.x + (my - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
    return inside;
}

std::vector<TextOnStroke> TextsOnStrokes(const DXF& dxf) {
    const std::vector<StrokeSegment> strokes = FigureStrokes(dxf);
    const std::vector<FigureFill> fills = FigureFills(dxf);
    // One entry per text and entity, however many of its pieces cut the label; a solid, found both
    // as outline and as fill, is also reported once. The set orders the result by text, then by
    // entity.
    std::set<std::pair<int, int>> found;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) {
        if (!IsLabel(*dxf.GetEntity(i))) continue;
        const TextQuad box = TextEntityBox(dxf, static_cast<const ACAD_TEXT&>(*dxf.GetEntity(i)));
        for (const StrokeSegment& s : strokes)
            if (StrokeCutsText(box, s)) found.insert({i, s.entity});
        for (const FigureFill& f : fills)
            if (FillCoversText(box, f)) found.insert({i, f.entity});
    }
    std::vector<TextOnStroke> out;
    for (const auto& [text, stroke] : found) out.push_back({text, stroke});
    return out;
}

}  // namespace calcframe
