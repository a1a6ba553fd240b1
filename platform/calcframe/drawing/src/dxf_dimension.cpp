// The block of a dimension: extension lines, dimension line, arrows, text.
#include <cmath>

#include <winport/format.h>

#include "dxf_geometry.h"

namespace {

using calcframe::drawing::kDeg;
using calcframe::drawing::kPi;

// Plane vector in double precision; Sub drops z, and At keeps the z of the point it starts from.
struct Vec {
    double x = 0, y = 0;
};
Vec Sub(const CFPoint& a, const CFPoint& b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
// A zero vector stays zero instead of dividing by zero. Callers test for this or use it as a step
// of no length.
Vec Unit(Vec v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? Vec{v.x / l, v.y / l} : Vec{};
}
CFPoint At(const CFPoint& p, Vec d, double k) {
    return {static_cast<float>(p.x + d.x * k), static_cast<float>(p.y + d.y * k), p.z};
}

// Appends entities to one block, which takes ownership and must outlive the pen. Colour and line
// type are set to BYBLOCK, so the parts take on those of the dimension when the block is walked.
class BlockPen {
public:
    BlockPen(DXF_BLOCK& block) : block_(block) {}
    template <class T>
    T& Add(std::unique_ptr<T> e) {
        e->m_nColor = kColorByBlock;
        e->m_strLType = "BYBLOCK";
        // The reference is taken before the move empties e; it stays valid because the entity
        // itself does not move.
        T& ref = *e;
        block_.entities.push_back(std::move(e));
        return ref;
    }
    void Line(const CFPoint& a, const CFPoint& b) {
        auto l = std::make_unique<ACAD_LINE>();
        l->p1 = a;
        l->p2 = b;
        Add(std::move(l));
    }
    // Arrow head with its tip at p pointing along d (a unit vector).
    void Arrow(const CFPoint& tip, Vec d, double size, bool tick) {
        if (size <= 0) return;
        if (tick) {
            // Adding d to its left normal turns it by 45°. Reversing d only reverses the stroke,
            // so the ticks at both ends of a straight dimension are parallel.
            const Vec t = Unit({d.x - d.y, d.y + d.x});  // 45° to the line
            Line(At(tip, t, -size / 2), At(tip, t, size / 2));
            return;
        }
        auto s = std::make_unique<ACAD_SOLID>();
        const CFPoint back = At(tip, d, -size);
        const Vec n{-d.y, d.x};
        s->pts[0] = tip;
        s->pts[1] = At(back, n, size / 6);
        s->pts[2] = At(back, n, -size / 6);
        // Repeating the third corner makes the four-point solid a triangle. A head of size 3 is 3
        // long and 1 wide at its base.
        s->pts[3] = s->pts[2];
        Add(std::move(s));
    }
    // Text centred on p along the direction, turned to read upright.
    void Text(const DXF& dxf, const ACAD_DIMENSION& d, const std::string& text, const CFPoint& mid,
              Vec dir, double above) {
        double angle = std::atan2(dir.y, dir.x);
        // Directions beyond 90° or at -90° and below are turned by half a circle: 135° becomes
        // -45°, and -90° becomes 90°. The 1e-9 margins keep rounding from flipping vertical text.
        // dir is reversed as well, so that centring and the offset follow the turned text.
        if (angle > kPi / 2 + 1e-9 || angle <= -kPi / 2 + 1e-9) {
            angle += kPi;
            dir = {-dir.x, -dir.y};
        }
        const Vec n{-dir.y, dir.x};
        auto t = std::make_unique<ACAD_TEXT>();
        t->height = d.textHeight;
        t->style = d.textStyle;
        if (const DXF_STYLE* s = dxf.GetStyle(d.textStyle)) t->widthFactor = s->widthFactor;
        t->text = text;
        t->angle = static_cast<float>(std::remainder(angle, 2 * kPi) / kDeg);
        const double w = dxf.GetTextWidth(text, t->height, t->widthFactor, t->style.c_str());
        // Steps back half the width from mid, then moves by above along the left normal, which is
        // the upper side as the text reads.
        t->pt = At(At(mid, dir, -w / 2), n, above);
        Add(std::move(t));
    }

private:
    DXF_BLOCK& block_;
};

// Without a style the value is rounded to a whole number and not scaled; the length factor is left
// out for angles. With 2 decimals and factor 10, a length of 12.5 gives 125.00, and a text of L=<>
// becomes L=125.00. Only the first <> is replaced, and a text without one stands in place of the
// measurement.
std::string MeasuredText(const DXF& dxf, const ACAD_DIMENSION& d, double value, bool angle) {
    const DXF_DIMSTYLE* style = dxf.GetDimStyle(d.dimStyle);
    const int decimals = style ? std::clamp(style->decimals, 0, 8) : 0;
    const double factor = style && !angle ? style->lengthFactor : 1.0;
    std::string measured = winport::Format("%.*f", decimals, value * factor);
    if (angle) measured += "\u00B0";
    if (d.text.empty()) return measured;
    std::string text = d.text;
    if (const auto at = text.find("<>"); at != std::string::npos) text.replace(at, 2, measured);
    return text;
}

}  // namespace

// Draws the dimension into its block and stores the text position in d.textPoint. A new block name
// is made when d has none or names a block that does not exist. Coordinates are written in the
// dimension's own frame, so the block needs no further placing.
int DXF::SetVirtDimInsert(ACAD_DIMENSION& d) {
    if (d.block.empty() || !GetBlock(d.block)) d.block = NewAnonymousBlockName("*D");
    DXF_BLOCK& block = *AddBlock(d.block, {}, 1);
    BlockPen pen(block);
    if (d.dimType == ACAD_DIMENSION::kAngular) {
        const Vec v1 = Sub(d.ext1, d.vertex), v2 = Sub(d.ext2, d.vertex);
        const double r = std::hypot(d.defPoint.x - d.vertex.x, d.defPoint.y - d.vertex.y);
        // a1 is a0 plus the sweep, so it may pass 180° but is always greater than a0. The order of
        // ext1 and ext2 matters: at 0° and 90° they measure 90°, swapped they measure 270°.
        const double a0 = std::atan2(v1.y, v1.x), a1 = a0 + calcframe::drawing::Sweep(a0, std::atan2(v2.y, v2.x));
        auto arc = std::make_unique<ACAD_ARC>();
        arc->center = d.vertex;
        arc->radius = static_cast<float>(r);
        arc->startAngle = static_cast<float>(a0 / kDeg);
        arc->endAngle = static_cast<float>(a1 / kDeg);
        pen.Add(std::move(arc));
        const CFPoint p0 = At(d.vertex, {std::cos(a0), std::sin(a0)}, r);
        const CFPoint p1 = At(d.vertex, {std::cos(a1), std::sin(a1)}, r);
        // The heads point away from the arc along its tangents, clockwise at the start and
        // counter-clockwise at the end, so their bodies lie over the arc.
        pen.Arrow(p0, {std::sin(a0), -std::cos(a0)}, d.arrowSize, d.tick);
        pen.Arrow(p1, {-std::sin(a1), std::cos(a1)}, d.arrowSize, d.tick);
        const double am = (a0 + a1) / 2;
        const CFPoint mid = At(d.vertex, {std::cos(am), std::sin(am)}, r);
        d.textPoint = mid;
        pen.Text(*this, d, MeasuredText(*this, d, (a1 - a0) / kDeg, true), mid,
                 {-std::sin(am), std::cos(am)}, d.textGap);
    } else {
        Vec u = d.dimType == ACAD_DIMENSION::kAligned ? Unit(Sub(d.ext2, d.ext1))
                                                      : Vec{std::cos(d.angle * kDeg), std::sin(d.angle * kDeg)};
        // An aligned dimension with coincident points has no direction; the x axis is used so that
        // the projections and the text still have one.
        if (u.x == 0 && u.y == 0) u = {1, 0};
        // Projects the measured point onto the line through defPoint along u. For ext1 (0,0),
        // defPoint (10,5) and u (1,0) the dot product is -10 and q1 is (0,5).
        const CFPoint q1 = At(d.defPoint, u, Dot(Sub(d.ext1, d.defPoint), u));
        const CFPoint q2 = At(d.defPoint, u, Dot(Sub(d.ext2, d.defPoint), u));
        for (const auto& [e, q] : {std::pair{d.ext1, q1}, std::pair{d.ext2, q2}}) {
            const Vec n = Unit(Sub(q, e));
            const double len = std::hypot(q.x - e.x, q.y - e.y);
            // The line starts extGap away from the measured point and ends extBeyond past the
            // dimension line. A point nearer than the gap gets no extension line, as it would
            // start past q.
            if (len > d.extGap) pen.Line(At(e, n, d.extGap), At(q, n, d.extBeyond));
        }
        pen.Line(q1, q2);
        const Vec along = Unit(Sub(q2, q1));
        const double length = std::hypot(q2.x - q1.x, q2.y - q1.y);
        if (length > 0) {
            pen.Arrow(q1, {-along.x, -along.y}, d.arrowSize, d.tick);
            pen.Arrow(q2, along, d.arrowSize, d.tick);
        }
        const CFPoint mid{(q1.x + q2.x) / 2, (q1.y + q2.y) / 2, q1.z};
        d.textPoint = mid;
        // length is measured between the projections, so a rotated dimension reports the distance
        // along its own direction, not between the points. At zero length along is null, and u
        // gives the text its direction.
        pen.Text(*this, d, MeasuredText(*this, d, length, false), mid, length > 0 ? along : u, d.textGap);
    }
    UpdateExtents(d);
    return 1;
}
