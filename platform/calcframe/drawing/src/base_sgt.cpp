/*
 * Builds a drawing in memory: lines, arcs, hatches, texts, dimensions, charts and rebar symbols
 * all end up as DXF entities appended to the canvas. Composite symbols are broken down into the
 * basic Draw_ calls, which pass points through X and Y and hand the entity to AddStyled, where the
 * current layer, colour and line type are stamped on it. Settings therefore have to be made before
 * the call they should affect, and they can be saved and restored as a stack. The line calls also
 * share a pen position, kept in the caller's coordinates and outside that stack. Radii, widths and
 * text heights of the basic calls are stored as given; composite symbols scale their own sizes by
 * m_fBiLiChi.
 */
#include "calcframe/base_sgt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <winport/encoding.h>
#include <winport/format.h>

#include "dxf_geometry.h"
#include "calcframe/numerics/clamp_to_int.h"

using calcframe::drawing::kDeg;
using calcframe::drawing::kPi;

// A snapshot of the drawing settings. Capture fills it by position, so the order of the fields
// here must match the initialiser there, and a new setting has to be added here, in Capture and in
// Apply. The pen position is not part of it.
struct CBase_SGT::Env {
    int color;
    std::string ltype, style, layer;
    float biLiChi;
    float textH, textGap, textWF, arrowK1, arrowK2, biaoGaoSize;
    int biaoGaoColor;
    float symbolScale, labelSize, load1, load2;
    float dim[10];
    float originX, originY;
};

CBase_SGT::CBase_SGT() = default;
CBase_SGT::~CBase_SGT() = default;

// A null or empty template name starts from a blank canvas; a template that cannot be read gives a
// null pointer, so the caller must test the result. The HZ style is added before it is made
// current, because the text calls look the current style up by name for its width factor.
std::unique_ptr<CBase_SGT> CBase_SGT::NewMemDxf(const char* templ) {
    auto canvas = std::make_unique<CBase_SGT>();
    if (templ && *templ && canvas->Read_FileDxf_To_Mem(templ) != 1) return nullptr;
    canvas->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    canvas->Write_Tables();
    canvas->Add_Default_LineType();
    canvas->SetCurStyle("HZ");
    return canvas;
}

CBase_SGT::Env CBase_SGT::Capture() const {
    Env e{m_nCurColor, m_strCurLType, m_strCurStyle, m_strCurLayer, m_fBiLiChi, m_fTextH, m_fTextGap,
          m_fTextWF, m_fArrowK1, m_fArrowK2, m_fBiaoGaoSize, m_nBiaoGaoColor, m_fSymbolScale,
          m_fLabelSize, m_fLoadSize1, m_fLoadSize2, {}, m_fOriginX, m_fOriginY};
    // An array member cannot be initialised from another array, so the list above leaves dim
    // zeroed and the values are copied here.
    std::copy(std::begin(DimSize), std::end(DimSize), e.dim);
    return e;
}

void CBase_SGT::Apply(const Env& e) {
    m_nCurColor = e.color;
    m_strCurLType = e.ltype;
    m_strCurStyle = e.style;
    m_strCurLayer = e.layer;
    m_fBiLiChi = e.biLiChi;
    m_fTextH = e.textH;
    m_fTextGap = e.textGap;
    m_fTextWF = e.textWF;
    m_fArrowK1 = e.arrowK1;
    m_fArrowK2 = e.arrowK2;
    m_fBiaoGaoSize = e.biaoGaoSize;
    m_nBiaoGaoColor = e.biaoGaoColor;
    m_fSymbolScale = e.symbolScale;
    m_fLabelSize = e.labelSize;
    m_fLoadSize1 = e.load1;
    m_fLoadSize2 = e.load2;
    std::copy(std::begin(e.dim), std::end(e.dim), DimSize);
    m_fOriginX = e.originX;
    m_fOriginY = e.originY;
}

void CBase_SGT::Push_ENV() { m_aEnvStack.push_back(Capture()); }

// Returns 0 and changes nothing when there is no matching Push_ENV. The pen stays where the
// drawing since the push left it.
int CBase_SGT::Pop_ENV() {
    if (m_aEnvStack.empty()) return 0;
    Apply(m_aEnvStack.back());
    m_aEnvStack.pop_back();
    return 1;
}

// Takes over the other canvas's settings only; its entities, pen position and saved environments
// stay behind.
void CBase_SGT::Set_ENV(const CBase_SGT& other) { Apply(other.Capture()); }

// Accepts 0 to 256, the AutoCAD colour numbers with by-block and by-layer at the two ends.
// Anything else returns 0 and keeps the current colour.
int CBase_SGT::SetCurColor(int color) {
    if (color < 0 || color > 256) return 0;
    m_nCurColor = color;
    return 1;
}

// A negative parse result counts as unreadable text and leaves the current colour as it was.
int CBase_SGT::SetCurColor(const std::string& color) {
    const int c = ParseColorText(color);
    return c < 0 ? 0 : SetCurColor(c);
}

std::string CBase_SGT::GetCurColorName() const {
    if (m_nCurColor == kColorByLayer) return "BYLAYER";
    if (m_nCurColor == kColorByBlock) return "BYBLOCK";
    return std::to_string(m_nCurColor);
}

// The common exit of the drawing calls. Ownership goes to the drawing; the returned pointer lets a
// caller go on working with the entity after the move, as the dimension calls do.
template <class T>
T* CBase_SGT::AddStyled(std::unique_ptr<T> e) {
    e->m_strLayer = m_strCurLayer;
    e->m_nColor = m_nCurColor;
    e->m_strLType = m_strCurLType;
    return Add(std::move(e));
}

// The point is the left end of the base line, which is why callers that centre or right-justify
// first measure the text and step back by its width. The height is stored as given, so scaling by
// m_fBiLiChi is up to the caller.
ACAD_TEXT* CBase_SGT::AddText(float x, float y, float h, float angle, const std::string& text) {
    auto t = std::make_unique<ACAD_TEXT>();
    t->pt = {X(x), Y(y), 0.0f};
    t->height = h;
    t->angle = angle;
    t->style = m_strCurStyle;
    const DXF_STYLE* style = GetStyle(m_strCurStyle);
    // The callers that measure a text pick the width factor by this same rule; if the two
    // differed, centred texts would sit off their anchor.
    t->widthFactor = style ? style->widthFactor : m_fTextWF;
    t->text = text;
    return AddStyled(std::move(t));
}

// ---- lines ----

int CBase_SGT::Draw_Line(float x1, float y1, float x2, float y2, float w) {
    // A width of exactly 1, or of zero or less, means a plain line; any other width needs a
    // polyline, since a LINE entity has none. A stroke that must really be 1 wide has to call
    // Draw_Pline directly.
    if (w != 1.0f && w > 0.0f) return Draw_Pline(x1, y1, x2, y2, w, w);
    auto l = std::make_unique<ACAD_LINE>();
    l->p1 = {X(x1), Y(y1), 0};
    l->p2 = {X(x2), Y(y2), 0};
    AddStyled(std::move(l));
    // The pen keeps the unmapped point, because LineTo passes it back through Draw_Line, which
    // maps it again.
    m_fCurX = x2;
    m_fCurY = y2;
    return 1;
}

// Draws n - 1 separate entities rather than one polyline and leaves the pen at the last point.
// Fewer than two points or a null array draws nothing and returns 0.
int CBase_SGT::Draw_Lines(int n, const float* xs, const float* ys, float w) {
    if (n < 2 || !xs || !ys) return 0;
    for (int i = 0; i + 1 < n; ++i) Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1], w);
    return 1;
}

void CBase_SGT::MoveTo(float x, float y) {
    m_fCurX = x;
    m_fCurY = y;
}

int CBase_SGT::LineTo(float x, float y, float w) { return Draw_Line(m_fCurX, m_fCurY, x, y, w); }

int CBase_SGT::LineTo_Relative(float dx, float dy, float w) {
    return Draw_Line(m_fCurX, m_fCurY, m_fCurX + dx, m_fCurY + dy, w);
}

namespace {

// Arrow head as a filled triangle with its tip at (x, y) pointing along
// the unit direction (ux, uy).
void ArrowHead(CBase_SGT& c, float x, float y, double ux, double uy, float length, float half) {
    // The middle of the base lies one length behind the tip, and the corners half a width to
    // either side. With the tip at (0, 0), direction (1, 0), length 3 and half 1 they are (-3, 1)
    // and (-3, -1).
    const double bx = x - ux * length, by = y - uy * length;
    // A solid takes four corners, so the third is passed twice to make a triangle.
    c.Draw_Solid(x, y, static_cast<float>(bx - uy * half), static_cast<float>(by + ux * half),
                 static_cast<float>(bx + uy * half), static_cast<float>(by - ux * half),
                 static_cast<float>(bx + uy * half), static_cast<float>(by - ux * half));
}

}  // namespace

int CBase_SGT::ArrowTo(float x, float y) { return DrawLineArrow(m_fCurX, m_fCurY, x, y); }

int CBase_SGT::DrawLineArrow(float x1, float y1, float x2, float y2) {
    Draw_Line(x1, y1, x2, y2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    // Two equal points have no direction: the test avoids dividing by zero, and only the line is
    // drawn.
    if (len > 0)
        ArrowHead(*this, x2, y2, (x2 - x1) / len, (y2 - y1) / len, m_fArrowK1 * m_fBiLiChi,
                  m_fArrowK2 * m_fBiLiChi);
    return 1;
}

// The head sits at the end angle and points along the counter-clockwise tangent (-sin, cos). With
// a1 = 90 the tip is at the top of the arc and points left.
int CBase_SGT::DrawArcArrow(float cx, float cy, float r, float a0, float a1) {
    Draw_Arc(cx, cy, r, a0, a1);
    const double a = a1 * kDeg;
    ArrowHead(*this, static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a)),
              -std::sin(a), std::cos(a), m_fArrowK1 * m_fBiLiChi, m_fArrowK2 * m_fBiLiChi);
    return 1;
}

int CBase_SGT::Draw_Circle(float cx, float cy, float r, float w) {
    if (w != 1.0f && w > 0.0f) {
        // A circle of width w: two half-circle polyline arcs.
        const float xs[2] = {cx - r, cx + r}, ys[2] = {cy, cy}, bulges[2] = {1.0f, 1.0f};
        const float ws[2] = {w, w};
        return Draw_Pline(2, xs, ys, bulges, ws, ws, 1);
    }
    auto c = std::make_unique<ACAD_CIRCLE>();
    c->center = {X(cx), Y(cy), 0};
    c->radius = r;
    AddStyled(std::move(c));
    return 1;
}

// Angles are in degrees. The plain arc stores them unchanged, while an arc with a width becomes a
// two-point polyline, under the same width rule as Draw_Line.
int CBase_SGT::Draw_Arc(float cx, float cy, float r, float a0, float a1, float w) {
    if (w != 1.0f && w > 0.0f) {
        const double sweep = calcframe::drawing::Sweep(a0 * kDeg, a1 * kDeg);
        const float xs[2] = {static_cast<float>(cx + r * std::cos(a0 * kDeg)),
                             static_cast<float>(cx + r * std::cos(a0 * kDeg + sweep))};
        const float ys[2] = {static_cast<float>(cy + r * std::sin(a0 * kDeg)),
                             static_cast<float>(cy + r * std::sin(a0 * kDeg + sweep))};
        // The end point above is computed from the start plus the sweep, so it agrees with this
        // bulge. A sweep of 90° gives tan 22.5° = 0.414; the last vertex has no bulge because the
        // polyline stays open.
        const float bulges[2] = {static_cast<float>(std::tan(sweep / 4)), 0.0f};
        const float ws[2] = {w, w};
        return Draw_Pline(2, xs, ys, bulges, ws, ws, 0);
    }
    auto a = std::make_unique<ACAD_ARC>();
    a->center = {X(cx), Y(cy), 0};
    a->radius = r;
    a->startAngle = a0;
    a->endAngle = a1;
    AddStyled(std::move(a));
    return 1;
}

int CBase_SGT::Draw_Point(float x, float y) {
    auto p = std::make_unique<ACAD_POINT>();
    p->pt = {X(x), Y(y), 0};
    AddStyled(std::move(p));
    return 1;
}

int CBase_SGT::Draw_Pline(float x1, float y1, float x2, float y2, float w1, float w2, float factor) {
    const float k = factor > 0 ? factor : 1.0f;
    auto pl = std::make_unique<ACAD_POLYLINE>();
    // The widths belong to the segment that starts at a vertex, so both go on the first one and
    // the second keeps zeros.
    pl->vertices.push_back({X(x1), Y(y1), 0, 0, w1 * k, w2 * k});
    pl->vertices.push_back({X(x2), Y(y2), 0, 0, 0, 0});
    AddStyled(std::move(pl));
    m_fCurX = x2;
    m_fCurY = y2;
    return 1;
}

// Each of bulges, w1 and w2 may be null and then counts as zero for every vertex. Unlike the
// two-point form, this one does not move the pen.
int CBase_SGT::Draw_Pline(int n, const float* xs, const float* ys, const float* bulges, const float* w1,
                          const float* w2, int closed) {
    if (n < 2 || !xs || !ys) return 0;
    auto pl = std::make_unique<ACAD_POLYLINE>();
    for (int i = 0; i < n; ++i)
        pl->vertices.push_back({X(xs[i]), Y(ys[i]), 0, bulges ? bulges[i] : 0.0f, w1 ? w1[i] : 0.0f,
                                w2 ? w2[i] : 0.0f});
    if (closed) pl->flags |= ACAD_POLYLINE::kClosed;
    AddStyled(std::move(pl));
    return 1;
}

// The radii may come in either order. The ring is a circle on the mean radius, as wide as their
// difference: 0 and 10 give radius 5 and width 10, a full disc. Equal radii leave no width, so a
// plain circle is drawn.
int CBase_SGT::Draw_DoNut(float cx, float cy, float r1, float r2) {
    if (r2 < r1) std::swap(r1, r2);
    const float r = (r1 + r2) / 2, w = r2 - r1;
    if (w <= 0) return Draw_Circle(cx, cy, r1);
    const float xs[2] = {cx - r, cx + r}, ys[2] = {cy, cy}, bulges[2] = {1.0f, 1.0f}, ws[2] = {w, w};
    // Goes straight to the polyline, because Draw_Circle would take a ring width of exactly 1 as
    // no width.
    return Draw_Pline(2, xs, ys, bulges, ws, ws, 1);
}

int CBase_SGT::Draw_Rect_C(float w, float h, float cx, float cy, float angle, float width) {
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    float xs[4], ys[4];
    // Corners run counter-clockwise from the lower left and are turned about the centre. For w =
    // 4, h = 2 and 90° the first corner (-2, -1) lands at (cx + 1, cy - 2).
    const float lx[4] = {-w / 2, w / 2, w / 2, -w / 2}, ly[4] = {-h / 2, -h / 2, h / 2, h / 2};
    for (int k = 0; k < 4; ++k) {
        xs[k] = static_cast<float>(cx + lx[k] * c - ly[k] * s);
        ys[k] = static_cast<float>(cy + lx[k] * s + ly[k] * c);
    }
    const float ws[4] = {width, width, width, width};
    return Draw_Pline(4, xs, ys, nullptr, ws, ws, 1);
}

// Here (x, y) is the lower left corner and the pivot of the turn. The centre is found by turning
// the half diagonal, so that corner stays put at any angle.
int CBase_SGT::Draw_Rect_LB(float w, float h, float x, float y, float angle, float width) {
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    const float cx = static_cast<float>(x + (w / 2) * c - (h / 2) * s);
    const float cy = static_cast<float>(y + (w / 2) * s + (h / 2) * c);
    return Draw_Rect_C(w, h, cx, cy, angle, width);
}

// The corners are stored in the order given. A DXF solid is outlined 1, 2, 4, 3, so for a
// four-sided area the last two must be passed crosswise, or the fill comes out as a bow tie.
int CBase_SGT::Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    auto s = std::make_unique<ACAD_SOLID>();
    s->pts[0] = {X(x1), Y(y1), 0};
    s->pts[1] = {X(x2), Y(y2), 0};
    s->pts[2] = {X(x3), Y(y3), 0};
    s->pts[3] = {X(x4), Y(y4), 0};
    AddStyled(std::move(s));
    return 1;
}

int CBase_SGT::Draw_Hatch(int n, const float* xs, const float* ys, const std::string& pattern,
                          const std::string& /*patFile*/, float angle, float scale) {
    if (n < 3 || !xs || !ys) return 0;
    auto h = std::make_unique<ACAD_HATCH>();
    h->solid = SameName(pattern, "solid");
    // An empty pattern name falls back to ANSI31, and a scale of zero or less becomes 1. The
    // outline needs at least three points, and the first is not repeated at the end.
    h->pattern = h->solid ? "SOLID" : (pattern.empty() ? "ANSI31" : pattern);
    h->patternAngle = angle;
    h->patternScale = scale > 0 ? scale : 1.0f;
    std::vector<DxfVertex> loop;
    for (int i = 0; i < n; ++i) loop.push_back({X(xs[i]), Y(ys[i]), 0});
    h->loops.push_back(std::move(loop));
    AddStyled(std::move(h));
    return 1;
}

// ---- texts ----

int CBase_SGT::Draw_Text(float x, float y, float h, float angle, const std::string& text) {
    AddText(x, y, h, angle, text);
    return 1;
}

int CBase_SGT::Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int align, int upright,
                                    const std::string& text, float h, float d) {
    // 1 at the start, left-justified; 2 centred on the middle; 3 at the end, right-justified.
    const int a = std::clamp(align, 1, 3);
    // The share of the line at which the anchor lies, 0, 0.5 or 1, serves also as the share of the
    // text width to step back.
    const float t = (a - 1) * 0.5f;
    // Without upright the text follows the line's own direction, even upside down, and d shifts it
    // to the left of that direction. On a line from (0, 0) to (10, 0) with align 3, d = 1 and a
    // text 4 wide, it starts at (6, 1).
    if (!upright) {
        const double len = std::hypot(x2 - x1, y2 - y1);
        const double dx = len > 0 ? (x2 - x1) / len : 1.0, dy = len > 0 ? (y2 - y1) / len : 0.0;
        const DXF_STYLE* style = GetStyle(m_strCurStyle);
        const double w = GetTextWidth(text, h, style ? style->widthFactor : m_fTextWF, m_strCurStyle.c_str());
        const double px = x1 + (x2 - x1) * t - dy * d - dx * w * t;
        const double py = y1 + (y2 - y1) * t + dx * d - dy * w * t;
        AddText(static_cast<float>(px), static_cast<float>(py), h, static_cast<float>(std::atan2(dy, dx) / kDeg), text);
        return 1;
    }
    // a - 2 turns 1, 2, 3 into the justification codes -1, 0, 1 for left, centre and right on the
    // base line.
    return Draw_Text_Along_Line_Exact(x1, y1, x2, y2, t, a - 2, text, h, d);
}

// Places the text by an anchor at the share t of the line, moved by d along the normal, and a
// justification j that says which point of the text box sits on that anchor.
int CBase_SGT::Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float t, int j,
                                          const std::string& text, float h, float d) {
    double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    if (len > 0) {
        dx /= len;
        dy /= len;
    } else {
        // Coinciding points have no direction, so the text is laid horizontally.
        dx = 1;
        dy = 0;
    }
    // Upright: a direction pointing left is turned round.
    if (dx < -1e-9 || (std::fabs(dx) <= 1e-9 && dy < 0)) {
        // Only the reading direction turns. The anchor is still measured from the first point by
        // t, but the normal follows the turned direction, so a positive d lies above the text
        // whichever way the line was given.
        dx = -dx;
        dy = -dy;
    }
    const double nx = -dy, ny = dx;
    const double px = x1 + (x2 - x1) * t + nx * d, py = y1 + (y2 - y1) * t + ny * d;
    const DXF_STYLE* style = GetStyle(m_strCurStyle);
    const float wf = style ? style->widthFactor : m_fTextWF;
    const double w = GetTextWidth(text, h, wf, m_strCurStyle.c_str());
    // Horizontal factor (0 left, 0.5 centre, 1 right) and vertical (0 base, 0.5 middle, 1 top).
    double fx = 0.0, fy = 0.0;
    // Codes 2 to 9 walk a grid of three columns by three rows from the base upwards: 2 is centre
    // at the base, 5 is (0.5, 0.5), the middle, and 9 is (1, 1), top right. The grid's first cell,
    // left at the base, is reached by a negative j, because 1 means right at the base.
    if (j >= 2 && j <= 9) {
        fx = ((j - 1) % 3) * 0.5;
        fy = ((j - 1) / 3) * 0.5;
    } else {
        fx = j < 0 ? 0.0 : j == 0 ? 0.5 : 1.0;
    }
    // Steps back from the anchor by the chosen shares of width and height, since AddText wants the
    // left end of the base line.
    const double sx = px - dx * w * fx - nx * h * fy, sy = py - dy * w * fx - ny * h * fy;
    AddText(static_cast<float>(sx), static_cast<float>(sy), h, static_cast<float>(std::atan2(dy, dx) / kDeg),
            text);
    return 1;
}

// ---- dimensions ----

namespace {

std::string DimValue(const CBase_SGT& c, double value) {
    // DimSize[8] holds the number of decimals, held within 0 to 8: with 2, the value 3.14159 is
    // written as 3.14.
    const int decimals = std::clamp(static_cast<int>(c.DimSize[8]), 0, 8);
    return winport::Format("%.*f", decimals, value);
}

}  // namespace

int CBase_SGT::Draw_Dim_Points(float x1, float y1, float x2, float y2, int vertical, float factor) {
    return Draw_Dim_Points(x1, y1, x2, y2, std::string(), vertical, factor);
}

// Measures only along the chosen axis: the x difference, or the y difference when vertical. A
// non-empty text replaces the measured value, and the dimension's sizes come from DimSize scaled
// by m_fBiLiChi.
int CBase_SGT::Draw_Dim_Points(float x1, float y1, float x2, float y2, const std::string& text, int vertical,
                               float factor) {
    auto d = std::make_unique<ACAD_DIMENSION>();
    d->dimType = ACAD_DIMENSION::kRotated;
    d->angle = vertical ? 90.0f : 0.0f;
    d->ext1 = {X(x1), Y(y1), 0};
    d->ext2 = {X(x2), Y(y2), 0};
    const float offset = DimSize[0] * m_fBiLiChi;
    // The dimension line is set off from the first point, to the right when vertical and above
    // otherwise. The offset is added after the mapping, so it is in drawing units.
    d->defPoint = vertical ? CFPoint{X(x1) + offset, Y(y1), 0} : CFPoint{X(x1), Y(y1) + offset, 0};
    const double measured = vertical ? std::fabs(y2 - y1) : std::fabs(x2 - x1);
    // A factor of 0 means the default in DimSize[9]. It multiplies the length in the caller's
    // coordinates: 2.5 with factor 1000 and no decimals reads 2500.
    const float k = factor != 0 ? factor : DimSize[9];
    d->text = text.empty() ? DimValue(*this, measured * k) : text;
    d->arrowSize = DimSize[3] * m_fBiLiChi;
    d->textHeight = DimSize[5] * m_fBiLiChi;
    d->extBeyond = DimSize[1] * m_fBiLiChi;
    d->extGap = DimSize[2] * m_fBiLiChi;
    d->textGap = DimSize[4] * m_fBiLiChi;
    d->tick = DimSize[7] != 0.0f;
    d->textStyle = m_strCurStyle;
    ACAD_DIMENSION* added = AddStyled(std::move(d));
    SetVirtDimInsert(*added);
    return 1;
}

// Dimensions each neighbouring pair, n - 1 in all. With oneLine they share one dimension line: for
// points at heights 0, 2 and 1 every line is set off from height 0, while the measured x distances
// stay the same.
int CBase_SGT::Draw_Dim_Points(int n, const float* xs, const float* ys, int vertical, float factor, int oneLine) {
    if (n < 2 || !xs || !ys) return 0;
    for (int i = 0; i + 1 < n; ++i) {
        if (oneLine) {
            // Both points measured from the first point's line.
            const float ax = vertical ? xs[0] : xs[i], ay = vertical ? ys[i] : ys[0];
            const float bx = vertical ? xs[0] : xs[i + 1], by = vertical ? ys[i + 1] : ys[0];
            Draw_Dim_Points(ax, ay, bx, by, vertical, factor);
            // Extension lines still start at the real points.
            auto* d = static_cast<ACAD_DIMENSION*>(m_aEntity.back().get());
            d->ext1 = {X(xs[i]), Y(ys[i]), 0};
            d->ext2 = {X(xs[i + 1]), Y(ys[i + 1]), 0};
            // Run again because the extension points have changed since the call inside
            // Draw_Dim_Points.
            SetVirtDimInsert(*d);
        } else {
            Draw_Dim_Points(xs[i], ys[i], xs[i + 1], ys[i + 1], vertical, factor);
        }
    }
    return 1;
}

int CBase_SGT::Draw_DimJiaoDu(float cx, float cy, float r, float a0, float a1) {
    auto d = std::make_unique<ACAD_DIMENSION>();
    d->dimType = ACAD_DIMENSION::kAngular;
    d->vertex = {X(cx), Y(cy), 0};
    d->ext1 = {static_cast<float>(X(cx) + r * std::cos(a0 * kDeg)), static_cast<float>(Y(cy) + r * std::sin(a0 * kDeg)), 0};
    d->ext2 = {static_cast<float>(X(cx) + r * std::cos(a1 * kDeg)), static_cast<float>(Y(cy) + r * std::sin(a1 * kDeg)), 0};
    // The dimension arc passes through this point, so it has the radius r. The radius is added
    // after the centre is mapped and is thus in drawing units.
    d->defPoint = d->ext2;
    // The value is the sweep from a0 to a1 in degrees: 30 to 75 reads 45, with the decimals of
    // DimSize[8].
    d->text = DimValue(*this, calcframe::drawing::Sweep(a0 * kDeg, a1 * kDeg) / kDeg) + "\u00B0";
    d->arrowSize = DimSize[3] * m_fBiLiChi;
    d->textHeight = DimSize[5] * m_fBiLiChi;
    d->textGap = DimSize[4] * m_fBiLiChi;
    d->tick = DimSize[7] != 0.0f;
    d->textStyle = m_strCurStyle;
    ACAD_DIMENSION* added = AddStyled(std::move(d));
    SetVirtDimInsert(*added);
    return 1;
}

// ---- symbols ----

int CBase_SGT::Draw_TuMing(float x, float y, const std::string& title, int thick, int thin) {
    const float h = 1.5f * m_fTextH * m_fBiLiChi;
    const DXF_STYLE* style = GetStyle(m_strCurStyle);
    const float wf = style ? style->widthFactor : m_fTextWF;
    const float w = GetTextWidth(title, h, wf, m_strCurStyle.c_str());
    Draw_Text(x - w / 2, y, h, 0.0f, title);
    // The rules hang below the base line in steps of this width. For h = 10 it is 1.5: the thick
    // rule's axis lies 4.5 below and the thin rule 6.75.
    const float lw = 0.15f * h;
    // Both rules must follow the title directly and be as wide as it: SeparateLabels recognises a
    // caption's rules by that and moves them along with the text.
    if (thick) Draw_Pline(x - w / 2, y - 3 * lw, x + w / 2, y - 3 * lw, lw, lw);
    if (thin) Draw_Line(x - w / 2, y - 4.5f * lw, x + w / 2, y - 4.5f * lw);
    return 1;
}

int CBase_SGT::Draw_TuMianXian(float x1, float y1, float x2, float y2, float size, int style) {
    Draw_Line(x1, y1, x2, y2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (!style || len <= 0 || size <= 0) return 1;
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const double nx = uy, ny = -ux;  // below the line for a left-to-right line
    // Only as many ticks as fit whole, with an upper bound so that a tiny size cannot flood the
    // drawing.
    const int n = calcframe::ClampToInt(len / size, 0, 10000);
    for (int k = 0; k < n; ++k) {
        // Ticks start in the middle of each step and lean back and down. On a line from (0, 0) to
        // (10, 0) with size 2 they start at x = 1, 3, 5, 7, 9, and the first ends at (-0.4, -1.4).
        const double px = x1 + ux * size * (k + 0.5), py = y1 + uy * size * (k + 0.5);
        Draw_Line(static_cast<float>(px), static_cast<float>(py),
                  static_cast<float>(px + (nx - ux) * size * 0.7), static_cast<float>(py + (ny - uy) * size * 0.7));
    }
    return 1;
}

int CBase_SGT::Draw_Cut_Sym(float x1, float y1, float x2, float y2, float size) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return 1;
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len, nx = -uy, ny = ux;
    // A size of zero or less falls back to the scaled text height.
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, s = size > 0 ? size : m_fTextH * m_fBiLiChi;
    // The break is a zigzag about the midpoint. From (0, 0) to (10, 0) with size 1 the path goes
    // through (4.5, 0), (4.8, 1), (5.2, -1) and (5.5, 0).
    const double lx[6] = {x1, mx - ux * s * 0.5, mx - ux * s * 0.2 + nx * s, mx + ux * s * 0.2 - nx * s,
                          mx + ux * s * 0.5, static_cast<double>(x2)};
    const double ly[6] = {y1, my - uy * s * 0.5, my - uy * s * 0.2 + ny * s, my + uy * s * 0.2 - ny * s,
                          my + uy * s * 0.5, static_cast<double>(y2)};
    float xs[6], ys[6];
    for (int k = 0; k < 6; ++k) {
        xs[k] = static_cast<float>(lx[k]);
        ys[k] = static_cast<float>(ly[k]);
    }
    return Draw_Lines(6, xs, ys);
}

int CBase_SGT::Draw_BiaoGao(float x, float y, float elevation, int left) {
    // The colour change is local to this mark, so every way out after this line has to reach
    // Pop_ENV. The pen is not restored and stays on the triangle.
    Push_ENV();
    SetCurColor(m_nBiaoGaoColor);
    const float s = m_fBiaoGaoSize * m_fBiLiChi;
    // The triangle stands on its tip at (x, y); its top edge lies ht higher and also carries the
    // label's base line.
    const float hw = 0.5f * s, ht = 0.6f * s;
    Draw_Line(x, y, x - hw, y + ht);
    Draw_Line(x, y, x + hw, y + ht);
    Draw_Line(x - hw, y + ht, x + hw, y + ht);
    std::string label = winport::Format("%.3f", elevation);
    if (elevation == 0.0f) label = winport::SymbolText(0x80) + "0.000";
    const float h = m_fTextH * m_fBiLiChi, g = m_fTextGap * m_fBiLiChi;
    const DXF_STYLE* style = GetStyle(m_strCurStyle);
    const float w = GetTextWidth(label, h, style ? style->widthFactor : m_fTextWF, m_strCurStyle.c_str());
    // On the left the label has to end one gap before the triangle, so its measured width is taken
    // off as well.
    Draw_Text(left ? x - hw - g - w : x + hw + g, y + ht, h, 0.0f, label);
    Pop_ENV();
    return 1;
}

int CBase_SGT::Draw_Curve(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float W, float H,
                          int nx, int ny, const std::string& xTitle, const std::string& yTitle, int n,
                          const float* xs, const float* ys) {
    return Draw_Curve2(x0, y0, xMin, xMax, yMin, yMax, W, H, nx, ny, xTitle, yTitle, 1, 1, 0, n, xs, ys);
}

int CBase_SGT::Draw_Curve2(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float W,
                           float H, int nx, int ny, const std::string& xTitle, const std::string& yTitle,
                           int frame, int curve, int marks, int n, const float* xs, const float* ys) {
    const double rx = xMax - xMin, ry = yMax - yMin;
    // Maps data values into the W by H frame. A zero range would divide by zero, so all values
    // then fall on the axis. Values outside the range are not clipped and are drawn beyond the
    // frame.
    auto px = [&](double v) { return static_cast<float>(x0 + (rx != 0 ? (v - xMin) / rx * W : 0)); };
    auto py = [&](double v) { return static_cast<float>(y0 + (ry != 0 ? (v - yMin) / ry * H : 0)); };
    const float th = std::min(W, H) / 40.0f;  // chart text height
    if (frame) {
        Draw_Line(x0, y0, x0 + W, y0);
        Draw_Line(x0, y0, x0, y0 + H);
        // At least one division keeps k / nx and k / ny defined. There is one tick more than
        // divisions: 0 to 10 with nx = 4 is labelled 0, 2.5, 5, 7.5 and 10.
        nx = std::clamp(nx, 1, 1000);
        ny = std::clamp(ny, 1, 1000);
        for (int k = 0; k <= nx; ++k) {
            const float x = x0 + W * k / nx;
            Draw_Line(x, y0, x, y0 - th * 0.6f);
            // The two-unit line only supplies a horizontal direction centred on the tick; share
            // 0.5 with code 2 centres the label there.
            Draw_Text_Along_Line_Exact(x - 1, y0 - th * 1.8f, x + 1, y0 - th * 1.8f, 0.5f, 2,
                                       winport::Format("%g", xMin + rx * k / nx), th, 0);
        }
        for (int k = 0; k <= ny; ++k) {
            const float y = y0 + H * k / ny;
            Draw_Line(x0, y, x0 - th * 0.6f, y);
            const std::string label = winport::Format("%g", yMin + ry * k / ny);
            const float w = GetTextWidth(label, th, m_fTextWF, m_strCurStyle.c_str());
            Draw_Text(x0 - th - w, y - th / 2, th, 0.0f, label);
        }
        Draw_Text(x0 + W + th, y0 - th / 2, th * 1.2f, 0.0f, xTitle);
        Draw_Text(x0 - th, y0 + H + th, th * 1.2f, 0.0f, yTitle);
    }
    if (n > 0 && xs && ys) {
        if (curve && n > 1)
            for (int i = 0; i + 1 < n; ++i) Draw_Line(px(xs[i]), py(ys[i]), px(xs[i + 1]), py(ys[i + 1]));
        if (marks)
            for (int i = 0; i < n; ++i) Draw_Circle(px(xs[i]), py(ys[i]), th * 0.3f);
    }
    return 1;
}

// ---- rebar ----

int CBase_SGT::Draw_RectGangJin_C(float w, float h, float cx, float cy, float angle, float d) {
    // The bar's centre line, corners rounded with radius 2d.
    const float r = std::min({2 * d, w / 2, h / 2});
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    const float b = static_cast<float>(std::tan(kPi / 8));  // quarter arc
    const float lx[8] = {-w / 2 + r, w / 2 - r, w / 2, w / 2, w / 2 - r, -w / 2 + r, -w / 2, -w / 2};
    const float ly[8] = {-h / 2, -h / 2, -h / 2 + r, h / 2 - r, h / 2, h / 2, h / 2 - r, -h / 2 + r};
    float xs[8], ys[8], bulges[8], ws[8];
    for (int k = 0; k < 8; ++k) {
        xs[k] = static_cast<float>(cx + lx[k] * c - ly[k] * s);
        ys[k] = static_cast<float>(cy + lx[k] * s + ly[k] * c);
        // Each corner has two vertices and the arc starts at the odd one, for instance from 1 to 2
        // at the lower right. The last arc, from 7 back to 0, exists because the polyline is
        // closed.
        bulges[k] = k % 2 == 1 && r > 0 ? b : 0.0f;
        ws[k] = d;
    }
    return Draw_Pline(8, xs, ys, bulges, ws, ws, 1);
}

// An inner radius of 0 fills the ring to the centre, giving a solid dot of diameter d.
int CBase_SGT::Draw_DoNutGangJin(float cx, float cy, float d) { return Draw_DoNut(cx, cy, 0.0f, d / 2); }

int CBase_SGT::Draw_YuanDianGangJin(float cx, float cy, float r, int n, float d, float a0) {
    if (n <= 0) return 0;
    for (int k = 0; k < n; ++k) {
        // Dividing by n and not n - 1 keeps the last bar off the first: n = 4 from 45° gives 45,
        // 135, 225 and 315.
        const double a = (a0 + 360.0 * k / n) * kDeg;
        Draw_DoNutGangJin(static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a)), d);
    }
    return 1;
}

int CBase_SGT::Draw_XianGangJin(float x1, float y1, float x2, float y2, int n, float d) {
    if (n <= 0) return 0;
    for (int k = 0; k < n; ++k) {
        // Both ends get a bar, so n = 3 gives shares 0, 0.5 and 1. A single bar goes to the
        // middle, which also avoids dividing by zero.
        const float t = n == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
        Draw_DoNutGangJin(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, d);
    }
    return 1;
}

int CBase_SGT::Draw_GangJin_BiaoZhu(float x1, float y1, float x2, float y2, const std::string& text, int number,
                                    float h) {
    Draw_Line(x1, y1, x2, y2);
    const DXF_STYLE* style = GetStyle(m_strCurStyle);
    const float wf = style ? style->widthFactor : m_fTextWF;
    const float w = GetTextWidth(text, h, wf, m_strCurStyle.c_str());
    // The shelf runs on away from the leader's start, to the right when the leader is vertical.
    const float dir = x2 >= x1 ? 1.0f : -1.0f;
    const float end = x2 + dir * (w + h);
    Draw_Line(x2, y2, end, y2);
    // The text reads left to right on either side, so it starts half a height in from the shelf's
    // left end. With x2 = 100, w = 30 and h = 4 the shelf ends at 134 and the text starts at 102,
    // or at 66 and 68 when it runs left.
    Draw_Text(dir > 0 ? x2 + h * 0.5f : end + h * 0.5f, y2 + h * 0.3f, h, 0.0f, text);
    if (number >= 1) {
        const float r = m_fLabelSize * m_fBiLiChi / 2;
        // The circle touches the shelf's end from outside. Numbers below 1 get none, and the
        // number is centred in it by code 5.
        const float cx = end + dir * r;
        Draw_Circle(cx, y2, r);
        Draw_Text_Along_Line_Exact(cx - 1, y2, cx + 1, y2, 0.5f, 5, std::to_string(number), h, 0);
    }
    return 1;
}

int CBase_SGT::Draw_GangJin_BiaoZhu(float x1, float y1, float x2, float y2, const std::string& text, int number,
                                    float h, float x3, float y3, int n) {
    // Dots spread from (x1, y1) to (x3, y3), each joined to the leader's start.
    if (n > 1) {
        // The test for n > 1 keeps the divisor n - 1 above zero; with fewer dots only the plain
        // label is drawn.
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n - 1);
            Draw_Line(x1, y1, x1 + (x3 - x1) * t, y1 + (y3 - y1) * t);
        }
    }
    return Draw_GangJin_BiaoZhu(x1, y1, x2, y2, text, number, h);
}

// A count or spacing of zero or less is left out: n = 4, d = 20 gives 4, the symbol and 20, while
// n = 0, d = 8, spacing 200 gives the symbol and 8@200.
std::string CBase_SGT::FormString_GJ_nqd(int n, int grade, float d, float spacing) {
    // Rebar symbol bytes by grade, as the bar notation reads and prints them:
    // 1 → 130, 2 → 131, 3 → 139; 132 is the remaining symbol of the font.
    static constexpr unsigned char kGrade[4] = {0x82, 0x83, 0x8B, 0x84};
    // The grade is clamped before it indexes the table, so 0 is taken as 1 and 9 as 4.
    const std::string symbol = winport::SymbolText(kGrade[std::clamp(grade, 1, 4) - 1]);
    std::string out = (n > 0 ? std::to_string(n) : std::string()) + symbol + winport::Format("%g", d);
    if (spacing > 0) out += winport::Format("@%g", spacing);
    return out;
}
