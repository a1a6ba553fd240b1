// Entities in pen coordinates, placed by the base point and the insert
// condition, with the layer, colour and line type of a look.
#include <cmath>

#include "drawpens/pen_jt.h"
#include "pen_angles.h"

namespace {

// Text that ParseColorText answers with a negative value falls back to the layer's colour, so bad
// colour text does not stop an entity from being added.
int ColorIndex(const std::string& color) {
    const int c = ParseColorText(color);
    return c < 0 ? kColorByLayer : c;
}

}  // namespace

// The base point is added first, so it is turned and scaled with the point; the insert point is
// added last and is not. With base (10, 0), insert (100, 50), angle 90 and scale 2, the point (5,
// 0) becomes (15, 0), turns to (0, 15) and lands on (100, 80).
CFPoint CPenJT::Map(float x, float y) const {
    const double px = x + BaseX0, py = y + BaseY0;
    const double c = std::cos(m_fInsAngle * kDeg), s = std::sin(m_fInsAngle * kDeg);
    return {static_cast<float>(m_fInsX + m_fInsScale * (px * c - py * s)),
            static_cast<float>(m_fInsY + m_fInsScale * (px * s + py * c)), 0.0f};
}

namespace {

// Ownership passes to the pen through Add; the returned pointer is only for further changes to the
// added entity. An empty layer becomes "0" and an empty line type BYLAYER.
template <class T>
T* Styled(CPenJT& pen, std::unique_ptr<T> e, const std::string& layer, const std::string& color,
          const std::string& ltype) {
    e->m_strLayer = layer.empty() ? "0" : layer;
    e->m_nColor = ColorIndex(color);
    e->m_strLType = ltype.empty() ? "BYLAYER" : ltype;
    return pen.Add(std::move(e));
}

}  // namespace

// The comma operator makes sure the layer exists before the entity that names it is added, and
// yields Styled's pointer. It needs a `look` and a `this` in scope and moves e away, so e must not
// be used afterwards.
#define QB_STYLED(e) (EnsureLayer(look.layer), Styled(*this, std::move(e), look.layer, look.color, look.ltype))

void CPenJT::EmitLine(const Look& look, float x1, float y1, float x2, float y2) {
    // A line with width goes out as a two-point polyline, which carries the width on its vertices;
    // zero width gives a plain line entity.
    if (look.width > 0) {
        EmitPolyline(look, {{x1, y1, 0, 0, look.width, look.width}, {x2, y2, 0, 0, look.width, look.width}}, false);
        return;
    }
    auto l = std::make_unique<ACAD_LINE>();
    l->p1 = Map(x1, y1);
    l->p2 = Map(x2, y2);
    QB_STYLED(l);
}

void CPenJT::EmitPolyline(const Look& look, std::vector<DxfVertex> vertices, bool closed) {
    auto pl = std::make_unique<ACAD_POLYLINE>();
    // Each vertex is a copy, so the caller's points stay in pen coordinates. Widths take the size
    // of the scale without its sign, and bulges stay as they are, because turning and even scaling
    // do not change an arc's shape.
    for (auto v : vertices) {
        const CFPoint p = Map(v.x, v.y);
        v.x = p.x;
        v.y = p.y;
        v.startWidth *= std::fabs(m_fInsScale);
        v.endWidth *= std::fabs(m_fInsScale);
        pl->vertices.push_back(v);
    }
    if (closed) pl->flags |= ACAD_POLYLINE::kClosed;
    QB_STYLED(pl);
}

void CPenJT::EmitCircle(const Look& look, float cx, float cy, float r) {
    auto c = std::make_unique<ACAD_CIRCLE>();
    c->center = Map(cx, cy);
    c->radius = std::fabs(r * m_fInsScale);
    QB_STYLED(c);
}

void CPenJT::EmitArc(const Look& look, float cx, float cy, float r, float a0, float a1) {
    auto a = std::make_unique<ACAD_ARC>();
    a->center = Map(cx, cy);
    a->radius = std::fabs(r * m_fInsScale);
    // A negative scale flips both axes, which is a half turn and not a mirror image, so the arc
    // keeps its direction. With scale -1 and no insert angle, an arc from 0 to 90 becomes 180 to
    // 270.
    const float turn = m_fInsAngle + (m_fInsScale < 0 ? 180.0f : 0.0f);
    a->startAngle = a0 + turn;
    a->endAngle = a1 + turn;
    QB_STYLED(a);
}

void CPenJT::EmitSolid(const Look& look, const float xs[4], const float ys[4]) {
    auto s = std::make_unique<ACAD_SOLID>();
    for (int k = 0; k < 4; ++k) s->pts[k] = Map(xs[k], ys[k]);
    QB_STYLED(s);
}

void CPenJT::EmitText(const Look& look, float x, float y, float angle, const std::string& text, float h,
                      const std::string& style, const char* pos) {
    if (text.empty()) return;
    const DXF_STYLE* st = GetStyle(style);
    const float wf = st ? st->widthFactor : m_fTextRadio;
    const float w = DXF::GetTextWidth(text, h, wf, style.c_str());
    // The text is placed by its lower left corner, so other anchors are turned into an offset
    // along the text's own axes. "MC" with height 3 and width 10 at angle 0 moves the point by
    // (-5, -1.5). A missing or one-letter pos counts as "BL".
    const std::string_view p = pos && pos[0] && pos[1] ? std::string_view(pos, 2) : std::string_view("BL");
    const double dy = p[0] == 'T' ? -h : p[0] == 'M' ? -h / 2.0 : 0.0;
    const double dx = p[1] == 'R' ? -w : p[1] == 'C' ? -w / 2.0 : 0.0;
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    auto t = std::make_unique<ACAD_TEXT>();
    t->pt = Map(static_cast<float>(x + dx * c - dy * s), static_cast<float>(y + dx * s + dy * c));
    t->height = std::fabs(h * m_fInsScale);
    t->angle = angle + m_fInsAngle + (m_fInsScale < 0 ? 180.0f : 0.0f);
    t->widthFactor = wf;
    t->style = style;
    t->text = text;
    // A style created here gets the same width factor the text was measured with above, so the
    // alignment offset still fits.
    if (!GetStyle(style)) Add_STyle(style, "txt", "hztxt", 0.0f, m_fTextRadio);
    QB_STYLED(t);
}

void CPenJT::EmitDimension(const Look& look, ACAD_DIMENSION d, const std::string& style, bool textBelow) {
    const DXF_DIMSTYLE* ds = FindDimStyle(style);
    d.dimStyle = ds ? ds->name : style;
    // DimensionScale goes into k for arrows, extensions and gap, but not into the text height
    // below, since DimTextHeight has already applied it.
    const float k = std::fabs(m_fInsScale) * DimensionScale;
    const float scale = ds ? ds->scale : 1.0f;
    d.arrowSize = Abs((ds ? ds->arrowSize : 2.5f) * scale) * k;
    d.extBeyond = Abs((ds ? ds->extBeyond : 2.0f) * scale) * k;
    d.extGap = Abs((ds ? ds->extOffset : 2.0f) * scale) * k;
    d.textGap = Abs((ds ? ds->textGap : 1.0f) * scale) * k;
    d.textHeight = DimTextHeight(ds) * std::fabs(m_fInsScale);
    d.textStyle = ds ? ds->textStyle : m_strCurStyle;
    // The sign of the gap carries the side: a gap of 1 with text height 3 is stored as -4.
    if (textBelow) d.textGap = -(d.textGap + d.textHeight);
    d.ext1 = Map(d.ext1.x, d.ext1.y);
    d.ext2 = Map(d.ext2.x, d.ext2.y);
    d.defPoint = Map(d.defPoint.x, d.defPoint.y);
    d.vertex = Map(d.vertex.x, d.vertex.y);
    d.angle += m_fInsAngle;
    auto e = std::make_unique<ACAD_DIMENSION>(std::move(d));
    ACAD_DIMENSION* added = QB_STYLED(e);
    SetVirtDimInsert(*added);
}

#undef QB_STYLED

// The tip is at (x, y) and the base lies len behind it. With the tip at (0, 0), angle 0, len 3 and
// halfWid 1, the base corners are (-3, 1) and (-3, -1); the last is given twice to make a triangle
// of the four-point solid.
void CPenJT::EmitArrow(const Look& look, float x, float y, float angleDeg, float len, float halfWid) {
    const double c = std::cos(angleDeg * kDeg), s = std::sin(angleDeg * kDeg);
    const float bx = static_cast<float>(x - c * len), by = static_cast<float>(y - s * len);
    const float xs[4] = {x, static_cast<float>(bx - s * halfWid), static_cast<float>(bx + s * halfWid),
                         static_cast<float>(bx + s * halfWid)};
    const float ys[4] = {y, static_cast<float>(by + c * halfWid), static_cast<float>(by - c * halfWid),
                         static_cast<float>(by - c * halfWid)};
    EmitSolid(look, xs, ys);
}

void CPenJT::EmitDot(const Look& look, float x, float y, float dia) {
    const float r = dia / 4;  // ring of width r/2·2 around radius r: a filled dot of diameter dia
    // Two half-circle segments close the ring. For dia 4, r is 1 and the width 2, so the stroke
    // reaches from the centre to radius 2.
    EmitPolyline(look, {{x - r, y, 0, 1.0f, 2 * r, 2 * r}, {x + r, y, 0, 1.0f, 2 * r, 2 * r}}, true);
}

void CPenJT::PenLine(int kind, float x1, float y1, float x2, float y2, bool pline, const char* layer,
                     const char* color) {
    Look look = LookOf(kind, layer, color);
    if (!pline) look.width = 0;
    EmitLine(look, x1, y1, x2, y2);
    // The current point is kept in pen coordinates, before Map.
    m_fCurX = x2;
    m_fCurY = y2;
}
