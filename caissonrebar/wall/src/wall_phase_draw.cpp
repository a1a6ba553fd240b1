// The phase's diagrams: for each limit state a column of strip diagrams
// above 1.5L and panel diagrams below it. Every piece is drawn on a scratch
// canvas at its origin (its titles sit below what it drew there), placed
// on the target at the current point and measured there.

#include <functional>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "../../spanreport/src/drawing_pieces.h"
#include "caissonrebar/wall_phase.h"

namespace {

// The slot picks which set of loads and results a column shows.
struct LimitState {
    const char* title;
    int slot;
};

}  // namespace

// cy runs down the page: each placed piece returns its measured height, which is subtracted
// together with a gap before the next one is placed.
void CGRQWRCCaissonWallPhase::DrawLoadMV(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int single, float x,
                                         float y, float unit) const {
    if (!canvas) return;
    auto scratch = caissonrebar::ScratchCanvasFor(*canvas);
    if (!scratch) return;
    caissonrebar::DrawingPieces pieces(canvas, std::move(scratch));

    const float h = 1.2f * unit;
    const int comb = CombKind();
    // The service slot must match the one the panel's CalLoad fills: 1 for kind 1, 3 for the other
    // kinds.
    const LimitState states[2] = {{"承载能力极限状态", 0}, {"正常使用极限状态", comb == 1 ? 1 : 3}};
    // Kind 2 gets the first column only, so the service entry above is not used for it.
    const int stateCount = comb == 2 ? 1 : 2;
    const bool axial = kind == gravitymodel::CX_HengGe || kind == gravitymodel::CX_ZongGe;
    // The range test relies on the enum order from CX_QianBi to CX_HouBi; a kind inserted between
    // them would also get numbered strips.
    const bool numbered = kind >= gravitymodel::CX_QianBi && kind <= gravitymodel::CX_HouBi;
    const float panelHeight = static_cast<float>(lower.height);

    float x0 = x;
    for (int l = 0; l < stateCount; ++l) {
        const int slot = states[l].slot;
        float cy = y;
        canvas->Draw_Text(x0, cy, h, 0, states[l].title);
        cy -= 2 * h;
        canvas->Draw_Text(x0, cy, h, 0, "1.5L以上");
        cy -= 2 * h;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            const CGRQWRCCaissonWallBarUp& strip = strips[i];
            if (numbered) {
                canvas->Draw_Text(x0, cy, h, 0, calcframe::FormatTyped("第%d条", static_cast<int>(i) + 1));
                cy -= 3 * h;
            }
            cy -= pieces.Place(x0, cy, [&](CBase_SGT* c) { strip.DrawLoad(c, kind, slot, 0, 0, unit); }).height + 2 * h;
            cy -= pieces.Place(x0, cy, [&](CBase_SGT* c) { strip.DrawM(c, slot, 0, 0, unit); }).height + 3 * h;
            // DrawV takes no slot, so shear would come out the same in both columns and is drawn
            // in the first one only.
            if (l == 0) cy -= pieces.Place(x0, cy, [&](CBase_SGT* c) { strip.DrawV(c, 0, 0, unit); }).height + 3 * h;
            if (axial) cy -= pieces.Place(x0, cy, [&](CBase_SGT* c) { strip.DrawN(c, slot, 0, 0, unit); }).height + 2 * h;
        }
        canvas->Draw_Text(x0, cy, h, 0, "1.5L以下");
        cy -= 2 * h;
        // The test for an empty list keeps the count at 0 when single is set; without it the loop
        // would read a first panel that does not exist.
        const std::size_t panels = single && !lower.spans.empty() ? 1 : lower.spans.size();
        for (std::size_t m = 0; m < panels; ++m) {
            const CGRQWRCCaissonWallSpanDown& panel = lower.spans[m];
            canvas->Draw_Text(x0, cy, h, 0, calcframe::FormatTyped("第%d跨", static_cast<int>(m) + 1));
            cy -= h;
            const float length = unit * static_cast<float>(panel.m_dL);
            const caissonrebar::PieceSize load = pieces.Place(x0, cy, [&](CBase_SGT* c) {
                panel.DrawLoad(c, kind, slot, panelHeight, 0, 0, unit);
            });
            // The slab diagram starts one panel length to the right of the load diagram. Its
            // labels are laid out around its own centre, so its origin goes half a panel height
            // down: for a height of 4 and a unit of 1 that is cy - 2.
            const float mx = x0 + load.width + length;
            const float my = cy - unit * panelHeight / 2;
            caissonrebar::PieceSize last = pieces.Place(mx, my, [&](CBase_SGT* c) {
                panel.DrawMV(c, kind, 0, slot, panelHeight, 0, 0, unit);
            });
            if (l == 0) {
                const float vx = mx + last.width + length;
                last = pieces.Place(vx, my, [&](CBase_SGT* c) {
                    panel.DrawMV(c, kind, 1, slot, panelHeight, 0, 0, unit);
                });
            }
            cy -= last.height + 3 * unit;
        }
        // The second column is offset by the extent of the whole canvas, not of the first column
        // alone: an extent 40 wide puts it at x + 60.
        const CFRect all = canvas->GetFRect();
        x0 = x + 1.5f * (all.x2 - all.x1);
    }
}
