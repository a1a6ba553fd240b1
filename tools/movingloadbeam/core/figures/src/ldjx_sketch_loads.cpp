// The loads of the input sketch: one row per drawn load above each span,
// the dead rows first, then the live rows.

#include <algorithm>
#include <cmath>
#include <string>

#include "movingloadbeam/ldjx_data.h"
#include "movingloadbeam/ldjx_symbols.h"

namespace {

// Rows are this many load heights apart.
constexpr float kLdjxRowPitch = 1.5f;

// The symbol of a span load in row `row` (0 at the beam, in pitches).
class CSketchLoadRows {
public:
    // The span is kept as a copy because callers pass the temporary returned by GetKuaLine. The
    // record is only referenced and must outlive this object.
    CSketchLoadRows(CBase_SGT* canvas, const CLdjxDrawSet& record, CLdjxCurve span, int color)
        : m_canvas(canvas), m_record(record), m_span(span) {
        m_style.m_fOffsetX = record.m_fOffsetX;
        m_style.m_fOffsetY = record.m_fOffsetY;
        m_style.m_fScale = record.m_fScale;
        m_style.m_fTextHeight = record.m_fTextHeight * record.m_fNoteFactor;
        m_style.m_fTextWidth = m_style.m_fTextHeight;
        m_style.m_fArrowLength = 0.25f;
        m_style.m_fArrowWidth = 0.15f;
        m_style.m_strLineColor = std::to_string(color);
        m_style.m_strTextColor = m_style.m_strLineColor;
    }

    // A uniform strip of intensity q whose height is `heightRatio` of a row.
    void Uniform(float row, float q, float heightRatio) {
        // Each load works on its own copy of the prepared style, so the position or length of one
        // load can't carry over into the next row.
        CLdjxLoadStyle style = m_style;
        style.m_nKind = 2;
        style.m_fValue1 = q;
        Draw(row, style, heightRatio);
    }
    void SpanLoad(float row, const CLdjxKuaLoad& load) {
        CLdjxLoadStyle style = m_style;
        // The load type is used directly as the symbol kind, and the four parameters keep their
        // order. Their meaning depends on the kind: for kind 8, DrawCombined reads the third as
        // the moment and the fourth as the position.
        style.m_nKind = load.m_nType;
        style.m_fValue1 = load.m_fP[0];
        style.m_fValue2 = load.m_fP[1];
        style.m_fPos = load.m_fP[2];
        style.m_fLen = load.m_fP[3];
        Draw(row, style, 1.0f);
    }

private:
    void Draw(float row, CLdjxLoadStyle& style, float heightRatio) {
        const float h = m_record.m_fLoadHeight;
        style.m_fSymbolHeight = h * heightRatio;
        CLdjxCurve line;
        // The load gets its own base line, parallel to the span and raised by the row. With a load
        // height of 10, row 0.5 lies at 7.5 and row 1.5 at 22.5, which leaves a gap of 5 above a
        // full-height symbol.
        line.Set({m_span.m_ptStart.x, row * kLdjxRowPitch * h}, {m_span.m_ptEnd.x, row * kLdjxRowPitch * h},
                 0.0f, 1e-5f);
        DrawLoadSymbol(m_canvas, line, style);
    }

    CBase_SGT* m_canvas;
    const CLdjxDrawSet& m_record;
    CLdjxCurve m_span;
    CLdjxLoadStyle m_style;
};

// A flag list that is too short, or empty, counts as inactive, so the lists need not match the
// span count.
bool IsActive(const std::vector<int>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[i];
}

}  // namespace

// Returns the rows one group needs: its beam-wide loads plus the largest number of span loads
// found on any one span. Self-weight, a general dead load and spans with 2, 0 and 3 dead loads
// give 2 + 3 = 5. Activity flags aren't consulted, so switching a load off doesn't change the
// count.
int CLdjxData::CountLoadRows(int group) const {
    if (group != 0 && group != 1) return 0;
    int rows = 0;
    if (group == 0) {
        if (m_bSelfWeight && m_fUnitWeight > 0.00001f) ++rows;
        if (std::fabs(m_fDeadAll) > 0.00001f) ++rows;
    } else if (std::fabs(m_fLiveAll) > 0.00001f) {
        ++rows;
    }
    const int wanted = group == 0 ? 1 : 0;
    int most = 0;
    for (int i = 0; i < std::min(m_nKua, kLdjxMaxSpans); ++i) {
        const CLdjxKua& kua = m_kua[i];
        // The stored load count is limited to the capacity of the array before it serves as an end
        // iterator.
        const int count = static_cast<int>(
            std::count_if(kua.m_loads.begin(), kua.m_loads.begin() + std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads),
                          [&](const CLdjxKuaLoad& q) { return q.m_nKind == wanted; }));
        most = std::max(most, count);
    }
    return rows + most;
}

void CLdjxData::DrawHeZai(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    // The count has to be set before the live loads are drawn, because DrawHuoZai starts its rows
    // above it. Calling DrawHuoZai alone uses whatever count was stored last.
    m_nDeadRows = CountLoadRows(0);
    ForEachKua(canvas, record, &CLdjxData::DrawHengZai);
    ForEachKua(canvas, record, &CLdjxData::DrawHuoZai);
}

void CLdjxData::DrawHengZai(CBase_SGT* canvas, const CLdjxDrawSet& record, int i) {
    if (!canvas || !record.m_bDead || i < 0 || i >= std::min(m_nKua, kLdjxMaxSpans)) return;
    CSketchLoadRows rows(canvas, record, GetKuaLine(i), record.m_nDeadColor);
    // Rows start half a pitch above the beam, and `row` advances only after a load has been drawn.
    // A skipped load therefore leaves no gap, and the same load may sit in different rows on
    // different spans.
    float row = 0.5f;
    const float selfWeight = m_fUnitWeight * static_cast<float>(m_kua[i].GetArea());
    if (m_bSelfWeight && selfWeight >= 0.001f && IsActive(m_bSelfActive, i)) {
        // The strip's height shows the span's weight relative to the heaviest span, so all spans
        // have to be scanned first. Weights of 3 and 6 give strips of half and full height.
        float largest = 0.0f;
        for (int k = 0; k < std::min(m_nKua, kLdjxMaxSpans); ++k)
            largest = std::max(largest, m_fUnitWeight * static_cast<float>(m_kua[k].GetArea()));
        rows.Uniform(row, selfWeight, largest > 0.00001f ? selfWeight / largest : 1.0f);
        row += 1.0f;
    }
    if (std::fabs(m_fDeadAll) >= 0.001f && IsActive(m_bDeadActive, i)) {
        rows.Uniform(row, m_fDeadAll, 1.0f);
        row += 1.0f;
    }
    const CLdjxKua& kua = m_kua[i];
    for (int k = 0; k < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++k) {
        const CLdjxKuaLoad& q = kua.m_loads[k];
        // On span loads, kind 1 marks the dead group and kind 0 the live group, matching `wanted`
        // in CountLoadRows.
        if (q.m_nKind != 1 || !q.m_bActive) continue;
        rows.SpanLoad(row, q);
        row += 1.0f;
    }
}

void CLdjxData::DrawHuoZai(CBase_SGT* canvas, const CLdjxDrawSet& record, int i) {
    if (!canvas || !record.m_bLive || i < 0 || i >= std::min(m_nKua, kLdjxMaxSpans)) return;
    CSketchLoadRows rows(canvas, record, GetKuaLine(i), record.m_nLiveColor);
    // All spans start their live rows at the same level, above the tallest dead stack. With three
    // dead rows this is row 3.5, and it stays there even when the record hides the dead loads.
    float row = static_cast<float>(m_nDeadRows) + 0.5f;
    if (std::fabs(m_fLiveAll) >= 0.001f && IsActive(m_bLiveActive, i)) {
        rows.Uniform(row, m_fLiveAll, 1.0f);
        row += 1.0f;
    }
    const CLdjxKua& kua = m_kua[i];
    for (int k = 0; k < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++k) {
        const CLdjxKuaLoad& q = kua.m_loads[k];
        if (q.m_nKind != 0 || !q.m_bActive) continue;
        rows.SpanLoad(row, q);
        row += 1.0f;
    }
}
