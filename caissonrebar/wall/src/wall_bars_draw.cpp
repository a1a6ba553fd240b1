// The diagrams of a wall strip above 1.5L.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/numerics/vector_helpers.h>
#include <calcframe/typed_format.h>

#include "caissonrebar/drawing_settings.h"
#include "caissonrebar/wall_bars.h"

namespace {

// Values up to this size are not drawn. It also guards the scaling: a value above it means the
// largest one is above 0, so the divisions below never meet a zero.
constexpr double kNoLoad = 0.00001;

// Title of a diagram: centred at half its length, 2·s below the drawing.
void Title(CBase_SGT* canvas, float xEnd, float s, const char* title) {
    // Callers pass the end coordinate, not a length; half of it is the centre of a drawing that
    // starts at x = 0.
    canvas->Draw_TuMing(xEnd / 2, canvas->GetFRect().y1 - 2 * s, title, 1, 1);
}

// A load block along the span from x to x + length at height h.
void Block(CBase_SGT* canvas, float q0, float q1, float length, float h, float angle, float x, float y, float s) {
    // Both points lie on the span's axis, so the block starts with q0 at the left end and runs to
    // q1 at the right; equal values give a uniform block.
    const float q[2] = {q0, q1}, xs[2] = {0, length}, ys[2] = {0, 0};
    CMTRCSpan::DrawLoad(canvas, q, xs, ys, h, angle, x, y, s);
}

// The canvas's two load-drawing sizes, zeroed while a diagram draws.
class LoadSizesOff {
public:
    // Keeps both sizes before clearing them, and the destructor puts them back on whichever path
    // the diagram ends.
    explicit LoadSizesOff(CBase_SGT* c) : c_(c), a_(c->m_fLoadSize1), b_(c->m_fLoadSize2) {
        c_->m_fLoadSize1 = c_->m_fLoadSize2 = 0;
    }
    ~LoadSizesOff() {
        c_->m_fLoadSize1 = a_;
        c_->m_fLoadSize2 = b_;
    }
    // A copy would write the sizes back a second time, so copying is ruled out.
    LoadSizesOff(const LoadSizesOff&) = delete;
    LoadSizesOff& operator=(const LoadSizesOff&) = delete;

private:
    CBase_SGT* c_;
    float a_, b_;
};

}  // namespace

// Draws the strip's axis with fixed edges at the two ends and a triangle under each inner support.
// The scale s is the drawing length of one metre, so a span of 4 m takes 4·s. The pushed
// environment is popped at the end, so the layer, colour and style set here are meant for this
// drawing only.
void CGRQWRCCaissonWallBarUp::DrawBeam(CBase_SGT* canvas, int withDims, float x, float y, float s) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(0);
    canvas->SetCurLayer("0");
    canvas->SetCurStyle("HZ");
    caissonrebar::ApplyDimensionStyle(*canvas, s, false);
    canvas->SetBiLiChi(s);
    caissonrebar::DrawFixedEdge(*canvas, x, y + s, x, y - s, s);
    float xs = x;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float xe = xs + s * static_cast<float>(spans[i].m_dL);
        canvas->Draw_Line(xs, y, xe, y, 1);
        // The last span has no triangle at its right end, because the fixed edge after the loop
        // stands there.
        if (i + 1 < spans.size()) {
            canvas->Draw_Line(xe, y, xe - 0.2f * s, y - 0.25f * s, 1);
            canvas->Draw_Line(xe - 0.2f * s, y - 0.25f * s, xe + 0.2f * s, y - 0.25f * s, 1);
            canvas->Draw_Line(xe + 0.2f * s, y - 0.25f * s, xe, y, 1);
        }
        if (withDims) canvas->Draw_Dim_Points(xs, y, xe, y, calcframe::FormatTyped("%.3f", spans[i].m_dL), 0, 1.0f);
        xs = xe;
    }
    caissonrebar::DrawFixedEdge(*canvas, xs, y - s, xs, y + s, s);
    canvas->Pop_ENV();
}

void CGRQWRCCaissonWallBarUp::DrawLoad(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int loadIndex, float x,
                                       float y, float s) const {
    // Each span has four loads, so an index outside 0 to 3 must be turned away before m_dLoad is
    // read with it.
    if (!canvas || loadIndex < 0 || loadIndex > 3) return;
    canvas->m_fLoadSize1 = 150 * s;
    canvas->m_fLoadSize2 = 40 * s;
    DrawBeam(canvas, 1, x, y, s);
    const char *upper = nullptr, *lower = nullptr;
    switch (kind) {
    case gravitymodel::CX_QianBi:
    case gravitymodel::CX_CeBi:
    case gravitymodel::CX_HouBi: upper = "外侧", lower = "内侧"; break;
    case gravitymodel::CX_HengGe: upper = "左侧", lower = "右侧"; break;
    case gravitymodel::CX_ZongGe: upper = "前侧", lower = "后侧"; break;
    // Other kinds have no names for their sides; both pointers stay null and the labels are left
    // out.
    default: break;
    }
    const float h = 0.5f * s;
    const char* style = canvas->GetCurStyle().c_str();
    if (upper) {
        // The text width is subtracted so that the label ends at the strip's left end instead of
        // running into the drawing.
        canvas->Draw_Text(x - canvas->GetTextWidth(upper, h, 0.75f, style), y + 0.5f * s, h, 0, upper);
        canvas->Draw_Text(x - canvas->GetTextWidth(lower, h, 0.75f, style), y - s, h, 0, lower);
    }
    double largest = 0;
    // One maximum over all spans gives the blocks a common scale: the largest is s high, and with
    // loads of 20 and 40 the smaller is 0.5·s.
    for (const CGRQWRCCaissonWallSpanUp& span : spans) largest = std::max(largest, std::fabs(span.m_dLoad[loadIndex]));
    float xs = x;
    for (const CGRQWRCCaissonWallSpanUp& span : spans) {
        const float length = s * static_cast<float>(span.m_dL);
        const double q = span.m_dLoad[loadIndex];
        if (std::fabs(q) > kNoLoad)
            Block(canvas, static_cast<float>(q), static_cast<float>(q), length,
                  static_cast<float>(s * std::fabs(q) / largest), -90, xs, y, s);
        xs += length;
    }
    Title(canvas, xs, s, "荷载图(荷载单位:kPa)");
}

void CGRQWRCCaissonWallBarUp::DrawV(CBase_SGT* canvas, float x, float y, float s) const {
    if (!canvas) return;
    LoadSizesOff off(canvas);
    std::vector<float> ends;
    for (const CGRQWRCCaissonWallSpanUp& span : spans) {
        ends.push_back(static_cast<float>(span.m_Res.m_V[0].m_dValue));
        ends.push_back(static_cast<float>(span.m_Res.m_V[1].m_dValue));
    }
    // Both end shears of each span enter the maximum, so the spans can be compared with each
    // other. An empty strip skips the search, which would have no first value to start from.
    const float largest = ends.empty() ? 0.0f : get_dim_absmax(ends.data(), static_cast<int>(ends.size()));
    float xs = x;
    for (const CGRQWRCCaissonWallSpanUp& span : spans) {
        const float length = s * static_cast<float>(span.m_dL);
        canvas->Draw_Line(xs, y, xs + length, y, 1);
        const float left = static_cast<float>(span.m_Res.m_V[0].m_dValue);
        const float right = static_cast<float>(span.m_Res.m_V[1].m_dValue);
        if (std::fabs(left) > kNoLoad || std::fabs(right) > kNoLoad)
            Block(canvas, left, right, length, 1.5f * s * std::fabs(left) / largest, -90, xs, y, s);
        xs += length;
    }
    Title(canvas, xs, s, "剪力图(剪力单位:kN)");
}

// The values are gathered once in span order and used for both the scale and the drawing, so entry
// i always belongs to span i.
void CGRQWRCCaissonWallBarUp::DrawN(CBase_SGT* canvas, int row, float x, float y, float s) const {
    if (!canvas) return;
    LoadSizesOff off(canvas);
    std::vector<double> values;
    for (const CGRQWRCCaissonWallSpanUp& span : spans)
        values.push_back(caissonrebar::SlotValue(span.m_Res.m_N, row, span.m_Comb.m_nKind == 1));
    const double largest = values.empty() ? 0.0 : get_dim_absmax(values.data(), static_cast<int>(values.size()));
    float xs = x;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float length = s * static_cast<float>(spans[i].m_dL);
        canvas->Draw_Line(xs, y, xs + length, y, 1);
        const double n = values[i];
        // The height uses the size of the force and the angle its sign: a negative force is drawn
        // with the block turned the other way.
        if (std::fabs(n) > kNoLoad)
            Block(canvas, static_cast<float>(n), static_cast<float>(n), length,
                  static_cast<float>(s * std::fabs(n) / largest), n >= 0 ? -90.0f : 90.0f, xs, y, s);
        xs += length;
    }
    Title(canvas, xs, s, "轴力图(轴力单位:kN)");
}

// The scale comes from the moments at all three positions of each span, taken from the same row
// that is drawn.
void CGRQWRCCaissonWallBarUp::DrawM(CBase_SGT* canvas, int row, float x, float y, float s) const {
    if (!canvas) return;
    std::vector<double> values;
    for (const CGRQWRCCaissonWallSpanUp& span : spans)
        for (const CMTNeiLi_M& m : span.m_Res.m_M)
            values.push_back(caissonrebar::SlotValue(m, row, span.m_Comb.m_nKind == 1));
    const double largest = values.empty() ? 0.0 : get_dim_absmax(values.data(), static_cast<int>(values.size()));
    float xs = x;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Each span draws its own curve but receives the strip's maximum, so the curves share one
        // scale across the supports.
        spans[i].DrawM(canvas, row, static_cast<float>(largest), 1.5f, i == 0 ? 2 : 1, xs, y, s);
        xs += s * static_cast<float>(spans[i].m_dL);
    }
    Title(canvas, xs, s, "弯矩图(弯矩单位:kN.m)");
}
