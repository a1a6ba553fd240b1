// A force diagram of a case result on the figure canvas.

#include "movingloadbeam/ldjx_diagrams.h"
#include "movingloadbeam/ldjx_ji_suan.h"

// Draws one case result as curves or as support reactions, over a base of either the spans with
// their supports or a single axis line from the first support to the last. The result reaches the
// drawing routines through the diagram and painter shared in Result(), so two calls must not
// overlap. The painter's moment flag, the both-curves flag and the pile entries are put back at
// the end; the other diagram values are not.
int CLdjxJiSuan::DrawCaseDiagram(CBase_SGT* canvas, const CLdjxDrawSet& record, const CLdjxCaseResult& result,
                                 int kind, int q, int /*family: internal forces only*/, int baseMode,
                                 int momentFlag) {
    if (!canvas) return 0;
    CLdjxDrawStyle style;
    record.ToStyle(style);
    CLdjxDrawSet base = record;
    base.m_bLabel = 0;
    base.m_bDim = 0;
    if (baseMode == 0) {
        Data().DrawKuaAndZhiZuo(canvas, base);
    } else {
        const CLdjxGeometry& g = Result().m_geometry;
        if (!g.m_fX.empty()) {
            canvas->Push_ENV();
            canvas->SetCurColor(record.m_nBeamColor);
            DrawStyledLine(canvas, style, {static_cast<float>(g.m_fX.front()), 0.0f},
                           {static_cast<float>(g.m_fX.back()), 0.0f});
            canvas->Pop_ENV();
        }
    }
    CLdjxResult& r = Result();
    CLdjxDiagramPainter& painter = r.m_painter;
    const int keptMoment = painter.m_bMomentDown;
    const int keptBoth = r.m_diagram.m_bBoth;
    std::vector<CLdjxDiagram::Entry> keptPiles;
    // The swap sets the caller's pile entries aside and leaves the pile empty while this result is
    // filled in.
    keptPiles.swap(r.m_diagram.m_pile);
    r.m_diagram.FillDiagramValues(result, q);
    r.m_diagram.m_pile.clear();
    if (q == 2) painter.m_bMomentDown = momentFlag;
    r.m_diagram.m_bBoth = 1;
    if (kind == 1) DrawSupportDiagram(canvas, style, painter);
    else DrawBeamDiagram(canvas, style, painter);
    painter.m_bMomentDown = keptMoment;
    r.m_diagram.m_bBoth = keptBoth;
    r.m_diagram.m_pile.swap(keptPiles);
    return 1;
}
