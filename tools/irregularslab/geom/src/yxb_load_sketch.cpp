// The local loads on the sketch canvas and the marks of the edited row.
#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_plane.h>

#include "yxb_sketch_frame.h"
#include "yxbgeom/yxb_draw_set.h"
#include "yxbgeom/yxb_hezai.h"

using yxbsketch::DrawX;
using yxbsketch::DrawY;
using yxbsketch::LabelHeight;
using yxbsketch::SymbolSize;

namespace {

constexpr double kLoadPi = kLdjxPi;
constexpr double kHeadSpread = kLoadPi / 6;  // 30° each side of an arrow head

// Moves a copy, since OffsetPointPolar changes the point it is given. The angle is in radians.
CFPoint LoadAlong(const CFPoint& p, double length, double angle) {
    CFPoint q = p;
    OffsetPointPolar(q, 1, static_cast<float>(length), static_cast<float>(angle));
    return q;
}

// Takes model points and converts them here, so callers must not pass coordinates that went
// through DrawX or DrawY.
void LoadLine(CBase_SGT* canvas, const CYxbDrawSet& set, const CFPoint& a, const CFPoint& b) {
    canvas->Draw_Line(DrawX(set, a.x), DrawY(set, a.y), DrawX(set, b.x), DrawY(set, b.y));
}

// A value label at p on a base line one metre long to the right.
void LoadValueLabel(CBase_SGT* canvas, const CYxbDrawSet& set, const CFPoint& p, float value, float offsetFactor) {
    // The offset is a multiple of the label height, so the gap between text and line keeps its
    // proportion when the label size changes.
    const float h = LabelHeight(set);
    const float x = DrawX(set, p.x), y = DrawY(set, p.y);
    canvas->SetCurColor(set.m_strLabelColor);
    canvas->SetCurStyle("HZ");
    canvas->Draw_Text_Along_Line_Exact(x, y, x + set.m_fScale, y, 0.0f, -1, calcframe::FormatTyped("%.3f", value), h,
                                       offsetFactor * h);
}

// A filled disc of size s/2 at p.
void LoadMarkDisc(CBase_SGT* canvas, const CYxbDrawSet& set, const CFPoint& p) {
    // The last argument is a radius: a quarter of the symbol size gives a disc half a symbol wide,
    // and the inner radius of 0 leaves no hole.
    canvas->Draw_DoNut(DrawX(set, p.x), DrawY(set, p.y), 0.0f, SymbolSize(set) / 4);
}

// Draws the base line, the sloping top line with a value at each end, and six arrows between them.
// Heights are worked out in model units from m_fSymbol; only the helpers and the label code
// convert to canvas units.
void DrawLineLoad(CBase_SGT* canvas, const CYxbDrawSet& set, const CYxbJuBuXianZai& load) {
    const CFPoint& a = load.m_ptStart;
    const CFPoint& b = load.m_ptEnd;
    const double s = set.m_fSymbol;
    // The segment's direction turned by a quarter circle. From (0,0) to (4,0) the direction is 0
    // and the normal points to +y; swapping the ends puts the diagram on the other side.
    const double normal = std::atan2(b.y - a.y, b.x - a.x) + kLoadPi / 2;
    // Kept when the larger value is practically zero, which avoids the division and still shows a
    // diagram of even height.
    double h1 = 4 * s, h2 = 4 * s;
    const double qmax = std::max(load.m_fQ1, load.m_fQ2);
    if (std::fabs(qmax) > 0.0001) {
        // The larger value gets the full height of 4 symbols and the other its share: values 5 and
        // 10 give heights of 2s and 4s.
        h1 = 4 * s * load.m_fQ1 / qmax;
        h2 = 4 * s * load.m_fQ2 / qmax;
    }
    const CFPoint top1 = LoadAlong(a, h1, normal), top2 = LoadAlong(b, h2, normal);
    canvas->SetCurColor(set.m_strLoadColor);
    LoadLine(canvas, set, a, b);
    LoadLine(canvas, set, top1, top2);

    const float h = LabelHeight(set);
    canvas->SetCurColor(set.m_strLabelColor);
    canvas->SetCurStyle("HZ");
    const float x1 = DrawX(set, top1.x), y1 = DrawY(set, top1.y), x2 = DrawX(set, top2.x), y2 = DrawY(set, top2.y);
    // Each value ends or starts at its top point, outside the diagram, so
    // the two never overlap on a short load.
    canvas->Draw_Text_Along_Line_Exact(x1, y1, x2, y2, 0.0f, 1, calcframe::FormatTyped("%.3f", load.m_fQ1), h,
                                       0.1f * h);
    canvas->Draw_Text_Along_Line_Exact(x1, y1, x2, y2, 1.0f, -1, calcframe::FormatTyped("%.3f", load.m_fQ2), h,
                                       0.1f * h);

    // The labels changed the current colour, so it is set back before the arrows.
    canvas->SetCurColor(set.m_strLoadColor);
    for (int k = 0; k <= 5; ++k) {
        const float f = 0.2f * static_cast<float>(k);
        CFPoint base;
        LerpPoint(a, b, f, base);
        // The height runs linearly between the ends: with 2s and 4s, the arrow at f = 0.4 is 2.8s
        // high and its head strokes 0.84s long. The strokes start at the base, so the arrow points
        // at the base line, and the head shrinks with the height.
        const double height = h1 + f * (h2 - h1);
        LoadLine(canvas, set, base, LoadAlong(base, height, normal));
        LoadLine(canvas, set, base, LoadAlong(base, 0.3 * height, normal - kHeadSpread));
        LoadLine(canvas, set, base, LoadAlong(base, 0.3 * height, normal + kHeadSpread));
    }
}

}  // namespace

// Draws region loads first, then point and segment loads over them. A missing canvas or set gives
// 0, while loads switched off by m_nLoad count as success.
int CYxbHeZai::Draw(CBase_SGT* canvas, CYxbDrawSet* set) const {
    if (!canvas || !set) return 0;
    if (set->m_nLoad == 0) return 1;
    const int dimensions = set->m_nDim;
    // Held at 0 while the loads are drawn and put back at the end. A return added in between would
    // leave the caller's set changed.
    set->m_nDim = 0;
    for (const CYxbJuBuJunZai& load : m_aJunZai) {
        set->m_pEdgeColor = &set->m_strLoadColor;
        load.m_QuYu.Draw(canvas, set);
        // Region loads show their value only when m_nLoad is 1; the point and segment loads below
        // are labelled for every nonzero setting.
        if (set->m_nLoad == 1) {
            CFPoint centre;
            load.m_QuYu.GetCentroid(&centre.x, &centre.y);
            LoadValueLabel(canvas, *set, centre, load.m_fValue, -0.5f);
        }
    }
    const float s = set->m_fSymbol;
    for (const CYxbJuBuJiZhong& load : m_aJiZhong) {
        const CFPoint& p = load.m_Point;
        // The arrow stands above the point with its tip on it: the head takes the first 2.4
        // symbols and the shaft runs on to 8. With a symbol of 0.1 that is 0.24 and 0.8 above the
        // point.
        const CFPoint head(p.x, p.y + 2.4f * s), tail(p.x, p.y + 8 * s);
        canvas->SetCurColor(set->m_strLoadColor);
        canvas->Draw_Pline(DrawX(*set, p.x), DrawY(*set, p.y), DrawX(*set, head.x), DrawY(*set, head.y), 0.0f,
                           SymbolSize(*set));
        LoadLine(canvas, *set, head, tail);
        LoadValueLabel(canvas, *set, tail, load.m_fValue, 0.1f);
    }
    for (const CYxbJuBuXianZai& load : m_aXianZai) DrawLineLoad(canvas, *set, load);
    set->m_nDim = dimensions;
    return 1;
}

int CYxbJuBuJiZhong::DrawMark(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    // Nothing to draw on counts as success here, whereas CYxbHeZai::Draw returns 0 for it.
    if (!canvas || !set) return 1;
    canvas->SetCurColor(set->m_strLoadColor);
    LoadMarkDisc(canvas, *set, m_Point);
    return 1;
}

int CYxbJuBuXianZai::DrawMark(CBase_SGT* canvas, const CYxbDrawSet* set) const {
    if (!canvas || !set || set->m_nLoad != 1) return 1;
    // This is the canvas size, used directly as a line width, not the model size that
    // CYxbHeZai::Draw calls s.
    const float s = SymbolSize(*set);
    canvas->SetCurColor(set->m_strLoadColor);
    LoadMarkDisc(canvas, *set, m_ptStart);
    LoadMarkDisc(canvas, *set, m_ptEnd);
    canvas->Draw_Pline(DrawX(*set, m_ptStart.x), DrawY(*set, m_ptStart.y), DrawX(*set, m_ptEnd.x),
                       DrawY(*set, m_ptEnd.y), s / 4, s / 4);
    CFPoint from, to;
    // The middle fifth carries an arrow that narrows from s to 0 and so shows which end is the
    // start. On a segment 5 long it runs from 2 to 3.
    LerpPoint(m_ptStart, m_ptEnd, 0.4f, from);
    LerpPoint(m_ptStart, m_ptEnd, 0.6f, to);
    canvas->Draw_Pline(DrawX(*set, from.x), DrawY(*set, from.y), DrawX(*set, to.x), DrawY(*set, to.y), s, 0.0f);
    return 1;
}
