// The wall panel's load diagram, its outline and its value labels.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "caissonrebar/drawing_settings.h"
#include "caissonrebar/wall_span_down.h"

namespace {


// The face words of a member kind: the left face, then the right one.
void FaceWords(gravitymodel::MT_CX_JIEGOU kind, const char*& left, const char*& right) {
    // Partition kinds name their faces by side or by front and back; all other kinds fall to outer
    // and inner.
    switch (kind) {
    case gravitymodel::CX_HengGe: left = "左侧", right = "右侧"; break;
    case gravitymodel::CX_ZongGe: left = "前侧", right = "后侧"; break;
    default: left = "外侧", right = "内侧"; break;
    }
}

}  // namespace

// The load shape is drawn on a temporary canvas first, since the face words can only be placed
// once its extent is known.
void CGRQWRCCaissonWallSpanDown::DrawLoad(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int slot,
                                          float panelHeight, float x0, float y0, float unit) const {
    if (!canvas || slot < 0 || slot > 3) return;
    const float top = static_cast<float>(m_dLoad[slot][0]), bottom = static_cast<float>(m_dLoad[slot][1]);
    const float H = panelHeight * unit;
    std::unique_ptr<CBase_SGT> temp = CBase_SGT::NewMemDxf();
    if (!temp) return;
    temp->m_fLoadSize1 = 150 * unit;
    temp->m_fLoadSize2 = 40 * unit;
    // With both loads at zero the shape is skipped, which also avoids dividing by zero below; the
    // wall line is still drawn.
    const float largest = std::max(std::fabs(top), std::fabs(bottom));
    if (largest > 0) {
        const float q[2] = {top, bottom}, x[2] = {0, 0}, y[2] = {0, -H};
        // The width is scaled by the top load's share of the larger one: 20 at the top and 50 at
        // the bottom give 0.4 unit. A zero top load would give no width at all, so the full unit
        // is used.
        const float widthScale = top != 0 ? unit * std::fabs(top) / largest : unit;
        CMTRCSpan::DrawLoad(temp.get(), q, x, y, widthScale, 0, 0, 0, unit);
    }
    temp->Draw_Line(0, 0, 0, -H, 1);
    // The extent is in the temporary canvas's own coordinates, so x0 is added when the words are
    // placed.
    const CFRect extent = temp->GetFRect();
    canvas->InsertDxf(temp.get(), x0, y0);
    temp.reset();

    const char *left = nullptr, *right = nullptr;
    FaceWords(kind, left, right);
    const float h = 0.5f * unit;
    // The left word is shifted by its own width so that it ends 0.2 unit before the shape.
    canvas->Draw_Text(x0 + extent.x1 - 0.2f * unit - caissonrebar::LabelWidth(*canvas, left, h), y0 - H, h, 0, left);
    canvas->Draw_Text(x0 + extent.x2 + 0.2f * unit, y0 - H, h, 0, right);
    canvas->Draw_TuMing(x0, y0 - H - 3 * unit, "荷载图(kPa)", 1, 1);
}

// DrawMark takes no origin and sets its labels around (0, 0), so the phase passes zeros here and
// moves the finished piece afterwards.
void CGRQWRCCaissonWallSpanDown::DrawMV(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU, int what, int slot,
                                        float panelHeight, float x0, float y0, float unit) const {
    if (!canvas) return;
    DrawSlab(canvas, 1, panelHeight, x0, y0, unit);
    DrawMark(canvas, what, slot, panelHeight, unit);
    // Read after the marks are drawn, so the title clears the labels as well as the outline.
    const float lowest = canvas->GetFRect().y1;
    canvas->Draw_TuMing(x0 / 2, lowest - 2 * unit, what == 0 ? "弯矩图(kN.m)" : "剪力图(kN)", 1, 1);
}

void CGRQWRCCaissonWallSpanDown::DrawMark(CBase_SGT* canvas, int what, int slot, float panelHeight,
                                          float unit) const {
    if (!canvas || slot < 0 || slot > 3) return;
    const float W = unit * static_cast<float>(m_dL), H = unit * panelHeight, t = 0.3f * unit;
    const bool transient = m_Comb.m_nKind == 1;
    auto label = [](double value, const char* direction) { return calcframe::FormatTyped("%.3f(%s)", value, direction); };
    // Text turned by 90 degrees runs upwards, so starting half its width below zero centres it on
    // the panel's mid-height.
    auto turned = [&](float x, const std::string& text) {
        canvas->Draw_Text(x, -caissonrebar::LabelWidth(*canvas, text, t) / 2, t, 90, text);
    };
    auto centred = [&](float y, const std::string& text) {
        canvas->Draw_Text(-caissonrebar::LabelWidth(*canvas, text, t) / 2, y, t, 0, text);
    };
    double leftValue, rightValue, bottomValue, topValue;
    // Moment index 0 is the left or top edge, 1 the middle and 2 the right or bottom edge.
    if (what == 0) {
        leftValue = caissonrebar::SlotValue(m_Res.m_M[0], slot, transient);
        rightValue = caissonrebar::SlotValue(m_Res.m_M[2], slot, transient);
        bottomValue = caissonrebar::SlotValue(m_ResV.m_M[2], slot, transient);
        topValue = caissonrebar::SlotValue(m_ResV.m_M[0], slot, transient);
    } else {
        // Shear has two values per direction and ignores the slot, which is still range-checked
        // above.
        leftValue = m_Res.m_V[0].m_dValue;
        rightValue = m_Res.m_V[1].m_dValue;
        bottomValue = m_ResV.m_V[1].m_dValue;
        topValue = m_ResV.m_V[0].m_dValue;
    }
    // Edge labels sit just inside the outline. With W = 6 and unit = 1, t is 0.3, which puts the
    // left text at x = -2.67 and the right one at 2.97.
    turned(1.1f * t - W / 2, label(leftValue, "水平"));
    turned(W / 2 - 0.1f * t, label(rightValue, "水平"));
    centred(0.1f * t - H / 2, label(bottomValue, "竖向"));
    centred(H / 2 - 1.1f * t, label(topValue, "竖向"));
    // Only moments have midspan values; the horizontal one goes below the centre and the vertical
    // one above, so they do not overlap.
    if (what != 0) return;
    centred(-0.275f * unit - 1.1f * t, label(caissonrebar::SlotValue(m_Res.m_M[1], slot, transient), "水平"));
    centred(0.1f * t + 0.275f * unit, label(caissonrebar::SlotValue(m_ResV.m_M[1], slot, transient), "竖向"));
}
