// Extents of placed primitive entities.
#include <cmath>

#include "calcframe/shape_font.h"
#include "dxf_geometry.h"

namespace calcframe::drawing {

namespace {

// Adds a circle or arc, angles in radians, to b. A plane similarity keeps it circular, so centre,
// radius and angles can be mapped directly; under another map it may become an ellipse and is
// sampled instead.
void AddCircleLike(Bounds& b, const Affine& place, const CFPoint& c, double r, double a0, double a1,
                   bool full) {
    if (place.IsPlaneSimilarity()) {
        const CFPoint center = place.Apply(c);
        const double rr = r * place.PlaneScale();
        if (full) {
            b.Add(static_cast<float>(center.x - rr), static_cast<float>(center.y - rr), center.z);
            b.Add(static_cast<float>(center.x + rr), static_cast<float>(center.y + rr), center.z);
            return;
        }
        // The end angles are found by mapping their directions, which covers rotation and
        // mirroring alike. Mirrored in the x axis, an arc from 0° to 90° gives 0° and -90°; after
        // the swap it runs counter-clockwise from -90° to 0°.
        double ox, oy;
        place.ApplyDir(std::cos(a0), std::sin(a0), ox, oy);
        double na0 = std::atan2(oy, ox);
        place.ApplyDir(std::cos(a1), std::sin(a1), ox, oy);
        double na1 = std::atan2(oy, ox);
        if (place.Det2() < 0) std::swap(na0, na1);  // a mirror turns the arc round
        AddArcBounds(b, center.x, center.y, center.z, rr, na0, na1);
        return;
    }
    // The step for 1e-4 is about 0.0283 rad, so a full circle becomes 223 chords. A box from these
    // samples can fall short of the true curve by a small fraction of the radius.
    std::vector<CFPoint> pts;
    ArcPoints(c.x, c.y, c.z, r, full ? 0.0 : a0, full ? 2 * kPi : a1, StepForTolerance(1e-4), pts);
    for (const auto& p : pts) b.Add(place.Apply(p));
}

}  // namespace

// The type tag alone decides the static_cast, so GetType must agree with the real class. Types
// without a case leave b unchanged.
void AddPrimitiveBounds(const DXF& dxf, const ACAD_ENTITY& e, const Affine& place, Bounds& b) {
    switch (e.GetType()) {
    case DXF_POINT: b.Add(place.Apply(static_cast<const ACAD_POINT&>(e).pt)); break;
    case DXF_LINE: {
        const auto& l = static_cast<const ACAD_LINE&>(e);
        b.Add(place.Apply(l.p1));
        b.Add(place.Apply(l.p2));
        break;
    }
    case DXF_TEXT: {
        const auto& t = static_cast<const ACAD_TEXT&>(e);
        // The glyphs' full reach, so that a text at the edge of a fitted
        // picture is not cut.
        float low = 0, high = 0;
        ShapeTextBand(ActiveShapeFont(), t.text, t.height, low, high);
        CFPoint corners[4];
        // The box is built in the text's own rotated frame and its corners are then mapped one by
        // one, so a slanted text gets the box around its slanted rectangle.
        TextBox(t, dxf.GetTextWidth(t.text, t.height, t.widthFactor, t.style.c_str()), low, high, corners);
        for (const auto& c : corners) b.Add(place.Apply(c));
        break;
    }
    case DXF_CIRCLE: {
        const auto& c = static_cast<const ACAD_CIRCLE&>(e);
        AddCircleLike(b, place, c.center, c.radius, 0, 0, true);
        break;
    }
    case DXF_ARC: {
        const auto& a = static_cast<const ACAD_ARC&>(e);
        AddCircleLike(b, place, a.center, a.radius, a.startAngle * kDeg, a.endAngle * kDeg, false);
        break;
    }
    case DXF_POLYLINE: {
        const auto& pl = static_cast<const ACAD_POLYLINE&>(e);
        const std::size_t n = pl.vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const DxfVertex& v = pl.vertices[i];
            b.Add(place.Apply({v.x, v.y, v.z}));
            // The vertex is added before this test, so the last point of an open polyline counts
            // while its bulge, which has no following segment, does not. In a closed one the
            // modulo leads back to vertex 0.
            if (i + 1 == n && !pl.IsClosed()) break;
            double cx, cy, r, a0, a1;
            // Only curved segments need more than their end points, since an arc can reach beyond
            // its chord.
            if (BulgeArc(v, pl.vertices[(i + 1) % n], cx, cy, r, a0, a1))
                AddCircleLike(b, place, {static_cast<float>(cx), static_cast<float>(cy), v.z}, r, a0, a1, false);
        }
        break;
    }
    case DXF_SOLID:
        for (const auto& p : static_cast<const ACAD_SOLID&>(e).pts) b.Add(place.Apply(p));
        break;
    case DXF_3DFACE:
        for (const auto& p : static_cast<const ACAD_3DFACE&>(e).pts) b.Add(place.Apply(p));
        break;
    case DXF_HATCH:
        for (const auto& loop : static_cast<const ACAD_HATCH&>(e).loops)
            for (const auto& v : loop) b.Add(place.Apply({v.x, v.y, v.z}));
        break;
    default: break;
    }
}

}  // namespace calcframe::drawing
