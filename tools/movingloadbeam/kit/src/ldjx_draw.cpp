/*
 * Maps model points to canvas coordinates and passes lines, circles, arcs and text on to the
 * canvas. The styled functions take shift and scale from a draw style and call the scaled ones,
 * which do the conversion and ignore a null canvas. Two further helpers start a fresh canvas and
 * place one drawing beside another.
 */
#include "ldjxkit/ldjx_draw.h"

#include <algorithm>
#include <winport/encoding.h>

#include "ldjxkit/ldjx_plane.h"

// Gives the members listed here a known starting value. The factors start at 1, so that they
// change nothing as multipliers until they are set.
void CLdjxDrawStyle::SetDefault() {
    std::fill(std::begin(m_nReserved1), std::end(m_nReserved1), 0);
    std::fill(std::begin(m_bDrawItem), std::end(m_bDrawItem), 0);
    std::fill(std::begin(m_nItemColor), std::end(m_nItemColor), 0);
    m_fScale = 1000.0f;
    m_fBaseSize = 20.0f;
    m_fTextHeight = 100.0f;
    m_nReserved2 = 0;
    m_fTitleSize = 150.0f;
    m_nReserved3 = 0;
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    std::fill(std::begin(m_fFactor), std::end(m_fFactor), 1.0f);
    m_nKind = 3;
    std::fill(std::begin(m_bSwitch), std::end(m_bSwitch), 1);
    std::fill(std::begin(m_nReserved4), std::end(m_nReserved4), 0);
    std::fill(std::begin(m_fExtraDimSize), std::end(m_fExtraDimSize), 0.0f);
}

namespace {
constexpr double kDegPerRad = 180.0 / kLdjxPi;

// The shift is added before scaling, so it is in model units: x = 2, dx = 1 and s = 1000 give
// 3000.
float Sx(const CFPoint& p, float dx, float s) { return s * (p.x + dx); }
float Sy(const CFPoint& p, float dy, float s) { return s * (p.y + dy); }
}  // namespace

void DrawScaledMoveTo(CBase_SGT* canvas, const CFPoint& p, float dx, float dy, float s) {
    if (canvas) canvas->MoveTo(Sx(p, dx, s), Sy(p, dy, s));
}

void DrawScaledLineTo(CBase_SGT* canvas, const CFPoint& p, float dx, float dy, float s) {
    if (canvas) canvas->LineTo(Sx(p, dx, s), Sy(p, dy, s));
}

void DrawScaledLine(CBase_SGT* canvas, const CFPoint& p, const CFPoint& q, float dx, float dy, float s) {
    if (canvas) canvas->Draw_Line(Sx(p, dx, s), Sy(p, dy, s), Sx(q, dx, s), Sy(q, dy, s), 1.0f);
}

void DrawScaledCircle(CBase_SGT* canvas, const CFPoint& c, float r, float dx, float dy, float s) {
    if (canvas) canvas->Draw_Circle(Sx(c, dx, s), Sy(c, dy, s), s * r, 1.0f);
}

// Angles come in as radians and go out as degrees. Equal scaling in x and y leaves them unchanged,
// so only centre and radius are converted. A nonzero swap exchanges the two ends for arcs that run
// clockwise.
void DrawScaledArc(CBase_SGT* canvas, const CFPoint& c, float r, int swap, float a1, float a2, float dx, float dy,
                   float s) {
    if (!canvas) return;
    float from = static_cast<float>(a1 * kDegPerRad);
    float to = static_cast<float>(a2 * kDegPerRad);
    if (swap) std::swap(from, to);
    canvas->Draw_Arc(Sx(c, dx, s), Sy(c, dy, s), s * r, from, to);
}

void DrawScaledText(CBase_SGT* canvas, const CFPoint& p, const CFPoint& q, float pos, int align, float h, float off,
                    const std::string& text, float dx, float dy, float s) {
    if (!canvas) return;
    canvas->Draw_Text_Along_Line_Exact(Sx(p, dx, s), Sy(p, dy, s), Sx(q, dx, s), Sy(q, dy, s), pos, align,
                                       winport::CutToGbkBytes(text, kLdjxMaxTextBytes), s * h, s * off);
}

void DrawStyledMoveTo(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p) {
    DrawScaledMoveTo(canvas, p, style.m_fOffsetX, style.m_fOffsetY, style.m_fScale);
}

void DrawStyledLineTo(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p) {
    DrawScaledLineTo(canvas, p, style.m_fOffsetX, style.m_fOffsetY, style.m_fScale);
}

void DrawStyledLine(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p, const CFPoint& q) {
    DrawScaledLine(canvas, p, q, style.m_fOffsetX, style.m_fOffsetY, style.m_fScale);
}

// c multiplies the style's text height, and d gives the offset in halves of that height,
// independent of c.
void DrawStyledText(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p, const CFPoint& q, float pos,
                    int align, const std::string& text, float c, float d) {
    const float h = style.m_fTextHeight * style.SizeFactor();
    DrawScaledText(canvas, p, q, pos, align, h * c, 0.5f * h * d, text, style.m_fOffsetX, style.m_fOffsetY,
                   style.m_fScale);
}

// The previous canvas is destroyed by the assignment, so raw pointers to it become invalid. The
// text style is added before the tables are written.
int ResetCanvas(std::unique_ptr<CBase_SGT>& canvas) {
    canvas = std::make_unique<CBase_SGT>();
    canvas->New_MemDxf();
    canvas->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    canvas->Write_Tables();
    return 1;
}

// Moves the other drawing so that its near edge lies gap away from the target's edge. With t.x2 =
// 100, o.x1 = −5 and gap = 10, x is 115 and the left edge lands at 110. The other direction is not
// aligned, and an unknown axis or side inserts without a shift. A null target returns 0; nothing
// to insert counts as success.
int InsertDxfBeside(DXF* target, const DXF* other, int axis, int side, float gap) {
    if (!target) return 0;
    if (!other) return 1;
    const CFRect t = target->GetFRect();
    const CFRect o = other->GetFRect();
    float x = 0.0f, y = 0.0f;
    if (axis == 0 && side == 0) x = t.x1 - o.x2 - gap;
    else if (axis == 0 && side == 1) x = gap + t.x2 - o.x1;
    else if (axis == 1 && side == 0) y = t.y1 - o.y2 - gap;
    else if (axis == 1 && side == 1) y = gap + t.y2 - o.y1;
    target->InsertDxf(other, x, y, 0.0f, 1.0f, 1.0f);
    return 1;
}
