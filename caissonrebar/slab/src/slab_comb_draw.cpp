// The slab combination's diagrams: per limit state a column with, for each
// row of box cells, its load diagram, moment plan and (ultimate state
// only) shear plan.

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "../../spanreport/src/drawing_pieces.h"
#include "caissonrebar/slab_comb.h"

// Each piece is drawn at its own origin by a callback and positioned by Place, whose returned size
// sets where the next piece goes. The toe is not drawn here.
void CGRQWRCCaissonSlabComb::DrawLoadMV(CBase_SGT* canvas, float x, float y, float unit) const {
    if (!canvas) return;
    auto scratch = caissonrebar::ScratchCanvasFor(*canvas);
    if (!scratch) return;
    caissonrebar::DrawingPieces pieces(canvas, std::move(scratch));

    const float t = 1.2f * unit;
    const int kind = CombKind();
    struct State {
        const char* title;
        // The index is the load pair and force slot given to the spans: 0 ultimate, 1 transient
        // service, 3 persistent service.
        int index;
    } const states[2] = {{"承载能力极限状态", 0}, {"正常使用极限状态", kind == 1 ? 1 : 3}};
    const int stateCount = kind == 2 ? 1 : 2;
    float column = x;
    for (int l = 0; l < stateCount; ++l) {
        const int index = states[l].index;
        canvas->Draw_Text(column, y, t, 0, states[l].title);
        float y0 = y - 2 * t;
        for (std::size_t e = 0; e < m_Spans.size(); ++e) {
            const CGRQWRCCaissonSlabSpan& span = m_Spans[e];
            canvas->Draw_Text(column, y0, t, 0, calcframe::FormatTyped("第%d纵排", static_cast<int>(e) + 1));
            y0 -= t;
            const float length = unit * static_cast<float>(span.m_dL);
            const caissonrebar::PieceSize load =
                pieces.Place(column, y0, [&](CBase_SGT* c) { span.DrawLoad(c, index, 0, 0, unit); });
            const float mx = column + load.width + length;
            // Lowers the plan by half its height, because the plan is drawn about its centre while
            // the load diagram hangs down from its top.
            const float my = y0 - unit * static_cast<float>(span.dLy) * 0.5f;
            caissonrebar::PieceSize last =
                pieces.Place(mx, my, [&](CBase_SGT* c) { span.DrawMV(c, 0, index, 0, 0, unit); });
            // Shear is drawn for the ultimate state only. The plan drawn last sets the drop to the
            // next row.
            if (l == 0) {
                const float vx = mx + last.width + length;
                last = pieces.Place(vx, my, [&](CBase_SGT* c) { span.DrawMV(c, 1, 0, 0, 0, unit); });
            }
            y0 -= last.height + 3 * unit;
        }
        // The extent must be read after the column's rows are drawn, since it sets the step to the
        // next column.
        const CFRect all = canvas->GetFRect();
        column += 1.5f * (all.x2 - all.x1);
    }
}
