// The slab span's load diagram and its cell plan with the force values.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "caissonrebar/drawing_settings.h"
#include "caissonrebar/slab_span.h"
#include "caissonrebar/wall_span_down.h"

// The set selects a pair of dQ, so set 3 reads dQ[6] and dQ[7]. The load is drawn in a temporary
// drawing first, which gives its extent without whatever is already on the canvas.
void CGRQWRCCaissonSlabSpan::DrawLoad(CBase_SGT* canvas, int set, float x, float y, float unit) const {
    if (!canvas || set < 0 || set > 3) return;
    const float q1 = static_cast<float>(dQ[2 * set]), q2 = static_cast<float>(dQ[2 * set + 1]);
    const float L = static_cast<float>(dLy) * unit;
    std::unique_ptr<CBase_SGT> temp = CBase_SGT::NewMemDxf();
    if (!temp) return;
    temp->m_fLoadSize1 = 150 * unit;
    temp->m_fLoadSize2 = 40 * unit;
    const float largest = std::max(std::fabs(q1), std::fabs(q2));
    // With both loads zero the scaling below would divide by zero, so only the base line is drawn.
    if (largest > 0) {
        const float q[2] = {q1, q2}, xs[2] = {0, 0}, ys[2] = {0, -L};
        // The height is q1's share of the larger load: 10 against 20 gives half a unit. A zero q1
        // would give no height at all, so a full unit is used then.
        const float height = q1 != 0 ? unit * std::fabs(q1) / largest : unit;
        CMTRCSpan::DrawLoad(temp.get(), q, xs, ys, height, 0, 0, 0, unit);
    }
    temp->Draw_Line(0, 0, 0, -L, 1);
    const CFRect extent = temp->GetFRect();
    canvas->InsertDxf(temp.get(), x, y);
    temp.reset();

    const float h = 0.5f * unit;
    // The label is moved left by its own width so that it ends just before the diagram. The extent
    // is relative to the temporary drawing, hence the added x.
    canvas->Draw_Text(x + extent.x1 - 0.2f * unit - caissonrebar::LabelWidth(*canvas, "下侧", h), y - L, h, 0, "下侧");
    canvas->Draw_Text(x + extent.x2 + 0.2f * unit, y - L, h, 0, "上侧");
    canvas->Draw_TuMing(x, y - L - 3 * unit, "荷载图(kPa)", 1, 1);
}

// Positions are measured from a plan centred on the origin. Longitudinal values stand at the left
// and right edges, transverse ones at the bottom and top. Shears are the ultimate ones whatever
// the index.
void CGRQWRCCaissonSlabSpan::DrawMark(CBase_SGT* canvas, int what, int index, float unit) const {
    if (!canvas || index < 0 || index > 3) return;
    const float W = unit * static_cast<float>(m_dL), H = unit * static_cast<float>(dLy), t = 0.3f * unit;
    const bool transient = m_ZH.m_nKind == 1;
    auto label = [](double value, const char* direction) { return calcframe::FormatTyped("%.3f(%s)", value, direction); };
    auto turned = [&](float x, const std::string& text) {
        // Text turned by 90 degrees runs upwards, so starting half its length below zero centres
        // it on the edge.
        canvas->Draw_Text(x, -caissonrebar::LabelWidth(*canvas, text, t) / 2, t, 90, text);
    };
    auto centred = [&](float y, const std::string& text) {
        canvas->Draw_Text(-caissonrebar::LabelWidth(*canvas, text, t) / 2, y, t, 0, text);
    };
    auto moment = [&](const CMTNeiLi_M& m) { return caissonrebar::SlotValue(m, index, transient); };
    const bool moments = what == 0;
    // The offsets of 1.1t and 0.1t keep text of height t inside the edge with a gap of 0.1t on
    // either side.
    turned(1.1f * t - W / 2, label(moments ? moment(m_ResLong.m_M[0]) : m_ResLong.m_V[0].m_dValue, "纵向"));
    turned(W / 2 - 0.1f * t, label(moments ? moment(m_ResLong.m_M[2]) : m_ResLong.m_V[1].m_dValue, "纵向"));
    centred(0.1f * t - H / 2, label(moments ? moment(m_Res.m_M[0]) : m_Res.m_V[0].m_dValue, "横向"));
    centred(H / 2 - 1.1f * t, label(moments ? moment(m_Res.m_M[2]) : m_Res.m_V[1].m_dValue, "横向"));
    // Shears exist only at the supports, so the two mid-span labels are for moments.
    if (!moments) return;
    centred(-0.275f * unit - 1.1f * t, label(moment(m_ResLong.m_M[1]), "纵向"));
    centred(0.275f * unit + 0.1f * t, label(moment(m_Res.m_M[1]), "横向"));
}

void CGRQWRCCaissonSlabSpan::DrawMV(CBase_SGT* canvas, int what, int index, float x0, float y0, float unit) const {
    if (!canvas) return;
    DrawSlab(canvas, 0, static_cast<float>(dLy), x0, y0, unit);
    DrawMark(canvas, what, index, unit);
    // Read after the labels are drawn, so the title stays clear of the lowest thing on the canvas.
    const float lowest = canvas->GetFRect().y1;
    canvas->Draw_TuMing(x0 / 2, lowest - 2 * unit, what == 0 ? "弯矩图(kN.m)" : "剪力图(kN)", 1, 1);
}
