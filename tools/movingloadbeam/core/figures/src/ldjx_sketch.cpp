// The input sketch: spans with their numbers and sections, supports,
// dimension chains and the title.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_draw.h>
#include <ldjxkit/ldjx_plane.h>
#include <winport/encoding.h>

#include "movingloadbeam/ldjx_data.h"
#include "movingloadbeam/ldjx_symbols.h"

namespace {

// Colour of the span the input page is editing.
constexpr int kLdjxHighlightColor = 1;

// Section kind 0 is written as its two dimensions without decimals, such as "300*600"; other kinds
// show area and inertia in scientific form. In "%0.f" the empty precision counts as zero, so both
// numbers are rounded alike.
std::string SectionText(const CLdjxKua& kua) {
    char buffer[96];
    if (kua.m_nSection == 0) std::snprintf(buffer, sizeof buffer, "%0.f*%.0f", kua.m_fB, kua.m_fH);
    else std::snprintf(buffer, sizeof buffer, "%.3e*%.3e", kua.m_fA, kua.m_fI);
    return buffer;
}

}  // namespace

CLdjxCurve CLdjxData::GetKuaLine(int i) const {
    CLdjxCurve line;
    // i counts from 0. Limiting it to the last possible span keeps `last + 1` a valid support
    // index, so an index out of range yields the nearest span rather than a bad read.
    const int last = std::clamp(i, 0, kLdjxMaxSpans - 1);
    line.Set({m_fZhiZuoX[last], 0.0f}, {m_fZhiZuoX[last + 1], 0.0f}, 0.0f, 1e-5f);
    return line;
}

CLdjxCurve CLdjxData::GetBeamLine() const {
    CLdjxCurve line;
    // With no spans, both ends are support 0 and the line has no length. DrawLoadSymbol draws
    // nothing on such a line.
    const int n = std::clamp(m_nKua, 0, kLdjxMaxSpans);
    line.Set({m_fZhiZuoX[0], 0.0f}, {m_fZhiZuoX[n], 0.0f}, 0.0f, 1e-5f);
    return line;
}

// Draws with a freshly reset record, so settings from an earlier drawing have no effect. DrawModel
// is the entry for callers that bring their own settings.
int CLdjxData::DrawJianTu(CBase_SGT* canvas) {
    CLdjxDrawSet record;
    ResetDrawSet(record);
    return DrawModel(canvas, record);
}

int CLdjxData::DrawModel(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    if (!canvas) return 0;
    DrawKuaAndZhiZuo(canvas, record);
    // While the input is locked, the loads are left out; spans, supports and dimensions are still
    // drawn. DrawHeZai also refreshes m_nDeadRows, so that count isn't updated in this case.
    if (!m_nInputLocked) DrawHeZai(canvas, record);
    DrawDims(canvas, record);
    return 1;
}

// The painter is a member function pointer, so spans and loads share one loop and one limit. A
// negative span count simply runs no iterations.
void CLdjxData::ForEachKua(CBase_SGT* canvas, const CLdjxDrawSet& record, SpanPainter paint) {
    for (int i = 0; i < std::min(m_nKua, kLdjxMaxSpans); ++i) (this->*paint)(canvas, record, i);
}

void CLdjxData::ForEachZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record, SpanPainter paint) {
    // The bound is inclusive because a beam has one support more than it has spans: three spans
    // give supports 0 to 3.
    for (int j = 0; j <= std::min(m_nKua, kLdjxMaxSpans); ++j) (this->*paint)(canvas, record, j);
}

void CLdjxData::DrawKuaAndZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    ForEachKua(canvas, record, &CLdjxData::DrawKua);
    ForEachZhiZuo(canvas, record, &CLdjxData::DrawZhiZuo);
}

void CLdjxData::DrawKua(CBase_SGT* canvas, const CLdjxDrawSet& record, int i) {
    // The test for a positive span count also protects the clamp below, whose lower bound of 1
    // must not exceed m_nKua.
    if (!canvas || m_nKua <= 0 || i < 0 || i >= std::min(m_nKua, kLdjxMaxSpans)) return;
    const CLdjxCurve line = GetKuaLine(i);
    const float dx = record.m_fOffsetX, dy = record.m_fOffsetY, s = record.m_fScale;
    canvas->Push_ENV();
    if (record.m_bBeam) {
        // m_nCurKua counts from 1 and i from 0, so a current span of 2 highlights i = 1. Values
        // out of range select the first or last span.
        const bool current = m_bHighlight && i == std::clamp(m_nCurKua, 1, m_nKua) - 1;
        canvas->SetCurColor(current ? kLdjxHighlightColor : record.m_nBeamColor);
        line.Draw(canvas, dx, dy, s);
    }
    if (record.m_bLabel) {
        canvas->SetCurColor(record.m_nLabelColor);
        const float h = record.m_fNoteFactor * record.m_fLoadHeight;
        const float textHeight = record.m_fNoteFactor * record.m_fTextHeight;
        char number[16];
        std::snprintf(number, sizeof number, "(%d)", i + 1);
        const CFPoint a = line.m_ptStart, b = line.m_ptEnd;
        // The number and the section text share the middle of the span and are kept apart by
        // offsets of opposite sign, 0.2 and −1.2 load heights.
        DrawScaledText(canvas, a, b, 0.5f, 0, textHeight, 0.2f * h, number, dx, dy, s);
        DrawScaledText(canvas, a, b, 0.5f, 0, textHeight, -1.2f * h, SectionText(m_kua[i]), dx, dy, s);
    }
    canvas->Pop_ENV();
}

void CLdjxData::DrawZhiZuo(CBase_SGT* canvas, const CLdjxDrawSet& record, int j) {
    const int n = std::min(m_nKua, kLdjxMaxSpans);
    if (!canvas || j < 0 || j > n) return;
    const float t = record.m_fTextHeight;
    CLdjxSupportStyle style;
    style.m_nKind = GetZhiZuoCode(j);
    style.m_fOffsetX = record.m_fOffsetX;
    style.m_fOffsetY = record.m_fOffsetY;
    style.m_fScale = record.m_fScale;
    style.m_fX = m_fZhiZuoX[j];
    // The symbol's dimensions all follow the text height. A text height of 3 gives a height of 15,
    // a width of 24 and circles of radius 1.5.
    style.m_fHeight = 5 * t;
    style.m_fWidth = 8 * t;
    style.m_fRadius = 0.5f * t;
    style.m_fCircleSpacing = 5 * t;
    // The fixed end's wall faces the beam: the left end's hatch leans out
    // to the left, the others are turned by π.
    style.m_fBeta = static_cast<float>(j == 0 ? 1.5 * kLdjxPi : 0.5 * kLdjxPi);
    style.m_nLineColor = record.m_nSupportColor;
    const bool hideStiffness = m_nInputLocked && m_nFlag[1];
    // The stiffness of support j is stored with the span to its left, so support 0 has none to
    // show and j > 0 also guards the index. The factor 0.001 changes the unit for the label: 2500
    // appears as "2.500MN/m".
    if (style.m_nKind == 3 && record.m_bLabel && !hideStiffness && j > 0) {
        style.m_bLabel = 1;
        style.m_fLabelHeight = t * record.m_fNoteFactor;
        style.m_nLabelColor = record.m_nLabelColor;
        style.m_strLabel = calcframe::FormatTyped("%.3fMN/m", m_kua[j - 1].m_fK * 0.001);
    }
    DrawSupportSymbol(canvas, style);
}

void CLdjxData::DrawDims(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    const int n = std::min(m_nKua, kLdjxMaxSpans);
    if (!canvas || !record.m_bDim || n <= 0) return;
    CLdjxDrawStyle style;
    record.ToStyle(style);
    CFRect extents;
    canvas->Push_ENV();
    canvas->SetCurColor(record.m_nDimColor);
    SetDimStyleFromDrawStyle(canvas, style, &extents, nullptr, 0, 1, 0);
    // n spans need n + 1 positions, hence the end iterator one past support n.
    DrawDimChain(canvas, style, &extents, std::vector<float>(m_fZhiZuoX.begin(), m_fZhiZuoX.begin() + n + 1), 1, 0);
    // The second chain gives the total length, which for a single span would only repeat the
    // first. Supports at 0, 6 and 12 give 0–6–12 and then 0–12.
    if (n > 1) {
        SetDimStyleFromDrawStyle(canvas, style, nullptr, nullptr, 1, 1, 0);
        DrawDimChain(canvas, style, &extents, {m_fZhiZuoX[0], m_fZhiZuoX[n]}, 1, 0);
    }
    canvas->Pop_ENV();
}

void CLdjxData::DrawTitle(CBase_SGT* canvas, const CLdjxDrawSet& record, const std::string& text) {
    if (!canvas) return;
    const int n = std::min(m_nKua, kLdjxMaxSpans);
    const float s = record.m_fScale, t = record.m_fTextHeight;
    const float height = record.m_fTitleFactor * record.m_fTitleSize;
    const CFRect extents = canvas->GetFRect();
    // Canvas extents are in drawn units, so the support positions are converted by hand to match,
    // with offset first and scale second. Supports at 0 and 12 with offset 1 and scale 2 give a
    // centre of 14.
    const float centre = 0.5f * s * (m_fZhiZuoX[0] + m_fZhiZuoX[std::max(n, 0)] + 2 * record.m_fOffsetX);
    const float base = extents.y2 + s * (5 * t + height);
    // A GBK byte is half a character cell of the style's 0.75 width factor.
    const float half = 0.5f * 0.5f * 0.75f * s * height * static_cast<float>(winport::GbkLength(text));
    canvas->Push_ENV();
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor(record.m_nTitleColor);
    // The short segment around the centre only provides an anchor and a horizontal direction; the
    // text may be much wider than its two units.
    canvas->Draw_Text_Along_Line_Exact(centre - 1.0f, base, centre + 1.0f, base, 0.5f, 0,
                                       winport::CutToGbkBytes(text, kLdjxMaxTextBytes), s * height, 0.0f);
    canvas->Draw_Line(centre - half, base - s * 1.5f * t, centre + half, base - s * 1.5f * t, s * 0.5f * t);
    canvas->Draw_Line(centre - half, base - s * 2.25f * t, centre + half, base - s * 2.25f * t);
    canvas->Pop_ENV();
}
