// Beam and support diagrams.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>

#include "movingloadbeam/ldjx_diagrams.h"

namespace {

std::string DiagramValueText(float value) { return calcframe::FormatTyped("%.3f", value); }

// Two values differ when they are apart by 0.1 % of the larger plus 1e-5,
// and by more than `noise`: the solution's rounding, which near a zero of
// the curve exceeds 0.1 % of the values there.
bool ValuesDiffer(float a, float b, float noise) {
    const float apart = std::fabs(b - a);
    return apart >= 0.001f * std::max(std::fabs(a), std::fabs(b)) + 0.00001f && apart > noise;
}

// A value label waiting to be written, in its curve's colour.
struct PendingLabel {
    CFPoint at;
    float value;
    float ordinate;
    int colour;
};

// Where a curve takes its smallest and its largest value in a span: the
// first section (and side) that holds each.
struct SpanExtreme {
    int section = -1;
    int side = 0;
    float value = 0.0f;
};
struct SpanExtremes {
    SpanExtreme low, high;
    const SpanExtreme* At(int section) const {
        if (high.section == section) return &high;
        if (low.section == section) return &low;
        return nullptr;
    }
};

template <class Left, class Right>
SpanExtremes FindSpanExtremes(int count, const Left& left, const Right& right) {
    SpanExtremes out;
    for (int j = 0; j < count; ++j)
        for (int side = 0; side < 2; ++side) {
            const float v = side == 0 ? left(j) : right(j);
            if (out.low.section < 0 || v < out.low.value) out.low = {j, side, v};
            if (out.high.section < 0 || v > out.high.value) out.high = {j, side, v};
        }
    return out;
}

void DrawSpanAxes(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CLdjxGeometry& geometry) {
    canvas->SetCurColor(style.m_nItemColor[0]);
    for (int i = 0; i < geometry.m_nKua; ++i)
        DrawStyledLine(canvas, style, {static_cast<float>(geometry.m_fX[i]), 0.0f},
                       {static_cast<float>(geometry.m_fX[i + 1]), 0.0f});
}

// A value label from its curve point along the axis, above a drawn
// ordinate ≥ 0 and below a negative one.
void DrawValueLabel(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& at, float value, float ordinate) {
    DrawStyledText(canvas, style, at, {at.x + 1.0f, at.y}, 0.0f, 0, DiagramValueText(value), 1.0f,
                   ordinate >= 0 ? 1.0f : -3.0f);
}

}  // namespace

void DrawBeamDiagram(CBase_SGT* canvas, CLdjxDrawStyle& style, const CLdjxDiagramPainter& painter) {
    if (!canvas || !painter.m_pGeometry || !painter.m_pSections || !painter.m_pDiagram) return;
    const CLdjxGeometry& geometry = *painter.m_pGeometry;
    const CLdjxSections& sections = *painter.m_pSections;
    const CLdjxDiagram& diagram = *painter.m_pDiagram;
    const int values = diagram.m_bBoth ? 4 : 2;
    float largest = 0.0f;
    for (const CLdjxDiagram::Entry& e : diagram.m_section)
        for (int k = 0; k < values; ++k) largest = std::max(largest, std::fabs(e.m_f[k]));
    style.m_fFactor[2] = largest <= 1e-6f ? 4.0f * style.m_fBaseSize : 4.0f * style.m_fBaseSize / largest;
    const float sign = painter.m_bMomentDown ? -1.0f : 1.0f;
    const float factor = sign * style.m_fFactor[2] * style.m_fFactor[3];
    // Below a thousandth of the largest value a difference is the
    // solution's rounding, not a jump or an extreme of the curve.
    const float noise = 0.001f * largest;
    canvas->Push_ENV();
    DrawSpanAxes(canvas, style, geometry);
    // The span ends' labels are written before all others: the figure's
    // label separation places labels in drawing order, so a crowd of
    // labels inside a span may move a span end's label but never take its
    // place.
    std::vector<PendingLabel> endLabels, innerLabels;
    if (style.m_bSwitch[0]) {
        const int spans = std::min(geometry.m_nKua, sections.SpanCount());
        for (int i = 0; i < spans; ++i) {
            if (geometry.m_fL[i] <= 1e-6) continue;
            const int count = sections.CountIn(i);
            for (int curve = 0; curve < (diagram.m_bBoth ? 2 : 1); ++curve) {
                auto left = [&](int j) { return diagram.m_section[sections.First(i) + j].m_f[2 * curve]; };
                auto right = [&](int j) { return diagram.m_section[sections.First(i) + j].m_f[2 * curve + 1]; };
                auto point = [&](int j, float v) {
                    return CFPoint{static_cast<float>(geometry.m_fX[i] + sections.X(i, j)), v * factor};
                };
                const int colour = style.m_nItemColor[curve == 0 ? 5 : 6];
                canvas->SetCurColor(colour);
                std::vector<CFPoint> path;
                for (int j = 0; j < count; ++j) {
                    path.push_back(point(j, left(j)));
                    path.push_back(point(j, right(j)));
                }
                for (std::size_t k = 1; k < path.size(); ++k) DrawStyledLine(canvas, style, path[k - 1], path[k]);
                const SpanExtremes extremes = FindSpanExtremes(count, left, right);
                for (int j = 0; j < count; ++j) {
                    const bool end = j == 0 || j + 1 == count;
                    std::vector<PendingLabel>& labels = end ? endLabels : innerLabels;
                    auto label = [&](float v) { labels.push_back({point(j, v), v, v * factor, colour}); };
                    const float l = left(j), r = right(j);
                    if (ValuesDiffer(l, r, noise)) {
                        label(l);
                        label(r);
                        continue;
                    }
                    // A flat extreme beats its neighbours by less than the
                    // test below sees, at a fine division not at all: the
                    // span's extremes are labelled whatever the division,
                    // with the value of the side that holds them.
                    if (const SpanExtreme* extreme = extremes.At(j)) {
                        label(extreme->side == 0 ? l : r);
                        continue;
                    }
                    if (end) {
                        label(l);
                        continue;
                    }
                    const float before = right(j - 1), after = left(j + 1);
                    const float beyond = std::max(0.001f, noise);
                    if ((l - before > beyond && l - after > beyond) || (before - l > beyond && after - l > beyond))
                        label(l);
                }
            }
        }
    }
    for (const std::vector<PendingLabel>* labels : {&endLabels, &innerLabels})
        for (const PendingLabel& label : *labels) {
            canvas->SetCurColor(label.colour);
            DrawValueLabel(canvas, style, label.at, label.value, label.ordinate);
        }
    canvas->Pop_ENV();
}

void DrawSupportDiagram(CBase_SGT* canvas, CLdjxDrawStyle& style, const CLdjxDiagramPainter& painter) {
    if (!canvas || !painter.m_pGeometry || !painter.m_pDiagram) return;
    const CLdjxGeometry& geometry = *painter.m_pGeometry;
    const CLdjxDiagram& diagram = *painter.m_pDiagram;
    canvas->Push_ENV();
    DrawSpanAxes(canvas, style, geometry);
    const int supports = std::min(static_cast<int>(geometry.m_fX.size()), static_cast<int>(diagram.m_support.size()));
    for (int j = 0; j < supports; ++j) {
        const CFPoint at{static_cast<float>(geometry.m_fX[j]), 0.0f};
        const CFPoint ahead{at.x + 1.0f, 0.0f};
        const CLdjxDiagram::Entry& e = diagram.m_support[j];
        DrawStyledText(canvas, style, at, ahead, 0.0f, 0, DiagramValueText(e.m_f[0]), 1.0f, -3.0f);
        if (diagram.m_bBoth) DrawStyledText(canvas, style, at, ahead, 0.0f, 0, DiagramValueText(e.m_f[2]), 1.0f, 1.0f);
    }
    canvas->Pop_ENV();
}
