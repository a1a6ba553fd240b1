// The machinery sketches: the whole train on the beam with the movement
// limits, and the train at a stored placement.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <ldjxkit/ldjx_draw.h>

#include "movingloadbeam/ldjx_data.h"
#include "movingloadbeam/ldjx_symbols.h"

namespace {

// Wheels per machine in the order the set lists its loads.
std::vector<int> PointWheelCounts(const CLdjxJiXieZu& set) {
    // Only loads of kind 0 are counted. DrawWheels uses these counts to cut the flat wheel list
    // into machines, so the machine order must match the order of that list.
    std::vector<int> counts;
    for (const CLdjxJiXieItem& m : set.m_machines)
        counts.push_back(static_cast<int>(
            std::count_if(m.m_lun.begin(), m.m_lun.end(), [](const CLdjxLunZai& w) { return w.m_nKind == 0; })));
    return counts;
}

// Each wheel as a force arrow standing on the beam, machine 1 in the dead
// colour and the later machines in the live colour.
void DrawWheels(CBase_SGT* canvas, const CLdjxDrawSet& record, const CLdjxCurve& beam,
                const std::vector<CLdjxHeZai>& wheels, const std::vector<int>& perMachine) {
    // One style serves all wheels. Sizes and offsets are set once, and only the colours, position
    // and value change inside the loops.
    CLdjxLoadStyle style;
    style.m_fOffsetX = record.m_fOffsetX;
    style.m_fOffsetY = record.m_fOffsetY;
    style.m_fScale = record.m_fScale;
    style.m_fSymbolHeight = record.m_fLoadHeight;
    style.m_fTextHeight = record.m_fTextHeight * record.m_fNoteFactor;
    style.m_fArrowLength = 0.25f * record.m_fLoadHeight;
    style.m_fArrowWidth = 0.15f * record.m_fLoadHeight;
    // The arrow sizes above are already figure lengths. Without these flags, Arrow would multiply
    // them by the beam length.
    style.m_bAbsLength = style.m_bAbsWidth = 1;
    std::size_t k = 0;
    for (std::size_t m = 0; m < perMachine.size(); ++m) {
        style.m_strLineColor = std::to_string(m == 0 ? record.m_nDeadColor : record.m_nLiveColor);
        style.m_strTextColor = style.m_strLineColor;
        // k runs on across machines: with counts of 2 and 3, the first machine takes wheels 0 and
        // 1 and the second takes 2 to 4. The check against the list size stops the walk if the
        // counts promise more wheels than there are.
        for (int w = 0; w < perMachine[m] && k < wheels.size(); ++w, ++k) {
            // The wheel stores its x in the figure, while the symbol wants the distance from the
            // start of the beam. A wheel at 5 on a beam starting at 2 stands at 3.
            style.m_fPos = wheels[k].m_fP[2] - beam.m_ptStart.x;
            style.m_fValue1 = wheels[k].m_fP[0];
            DrawLoadSymbol(canvas, beam, style);
        }
    }
}

std::vector<float> SortedMerged(std::vector<float> x) {
    std::sort(x.begin(), x.end());
    // unique only compares neighbours, so the list has to be sorted first. Merging positions that
    // practically coincide keeps zero-length dimensions out of the chain.
    x.erase(std::unique(x.begin(), x.end(), [](float a, float b) { return std::fabs(a - b) <= 0.00001f; }), x.end());
    return x;
}

void DrawChainAbove(CBase_SGT* canvas, const CLdjxDrawSet& record, const std::vector<float>& positions) {
    CLdjxDrawStyle style;
    record.ToStyle(style);
    canvas->SetCurColor(record.m_nDimColor);
    DrawDimChainStyled(canvas, style, positions, 1, 1);
}

}  // namespace

std::vector<float> CLdjxData::CollectWheelX(const std::vector<CLdjxHeZai>& wheels) {
    std::vector<float> x;
    for (const CLdjxHeZai& w : wheels) x.push_back(w.m_fP[2]);
    return SortedMerged(std::move(x));
}

std::vector<float> CLdjxData::CollectWheelAndZhiZuoX(const std::vector<CLdjxHeZai>& wheels) const {
    std::vector<float> x = CollectWheelX(wheels);
    // front and back below need at least one wheel.
    if (x.empty()) return x;
    const float first = x.front(), last = x.back();
    const int n = std::clamp(m_nKua, 0, kLdjxMaxSpans);
    int before = -1, after = -1;
    for (int j = 0; j <= n; ++j) {
        const float s = m_fZhiZuoX[j];
        // With supports in ascending order, `before` ends as the last support left of the wheels
        // and `after` stays at the first one to the right. For supports 0, 6, 12, 18 and wheels
        // from 7 to 13, that adds 6, 12 and 18 but not 0. A support under the first or last wheel
        // matches no branch, as that position is already listed.
        if (s < first - 0.00001f) before = j;
        else if (s > last + 0.00001f && after < 0) after = j;
        else if (s > first + 0.00001f && s < last - 0.00001f) x.push_back(s);
    }
    if (before >= 0) x.push_back(m_fZhiZuoX[before]);
    if (after >= 0) x.push_back(m_fZhiZuoX[after]);
    return SortedMerged(std::move(x));
}

// Returns 0 without a canvas or when the separate train canvas can't be prepared, and 1 otherwise,
// even if there are no machines or wheels to draw.
int CLdjxData::DrawJiXie(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    if (!canvas) return 0;
    const CLdjxJiXieZu& set = m_jiXie.m_zu;
    if (m_jiXie.m_nCount <= 0 || set.m_machines.empty()) return 1;
    const CLdjxCurve beam = GetBeamLine();
    const float s = record.m_fScale, t = record.m_fTextHeight;
    const float dx = record.m_fOffsetX, dy = record.m_fOffsetY;
    CLdjxDrawStyle style;
    record.ToStyle(style);
    canvas->Push_ENV();
    canvas->SetCurColor(record.m_nBeamColor);
    beam.Draw(canvas, dx, dy, s);
    const float x0 = beam.m_ptStart.x, xn = beam.m_ptEnd.x;
    // Marks a movement limit and dimensions its distance from the beam end. The right limit lies
    // before its end, so min and max put the pair in ascending order: an end at 20 with a margin
    // of 2 gives 18 and 20.
    auto limit = [&](float end, float at) {
        canvas->SetCurColor(record.m_nLimitColor);
        DrawScaledLine(canvas, {at, -3 * t}, {at, 3 * t}, dx, dy, s);
        canvas->SetCurColor(record.m_nDimColor);
        DrawDimChainStyled(canvas, style, {std::min(end, at), std::max(end, at)}, 1, 0);
    };
    if (m_jiXie.m_bLeft) limit(x0, x0 + m_jiXie.m_fLeft);
    if (m_jiXie.m_bRight) limit(xn, xn - m_jiXie.m_fRight);
    canvas->Pop_ENV();

    std::vector<CLdjxHeZai> wheels;
    set.LoadsAt(0.0f, 0, wheels, 0);
    if (wheels.empty()) return 1;
    float first = 0, last = 0;
    LoadListExtent(wheels, &first, &last);
    const float start = m_jiXie.m_bLeft ? x0 + m_jiXie.m_fLeft : x0;
    // The train is moved as a whole so that its first load stands at the left limit, or at the
    // beam start if there is none. A first load at 1 and a start of 3 shift each wheel by 2.
    ShiftLoadList(wheels, start - first);
    std::unique_ptr<CBase_SGT> train;
    // A failure here still leaves the beam and its limits on the caller's canvas.
    if (!ResetCanvas(train) || !train) return 0;
    DrawWheels(train.get(), record, beam, wheels, PointWheelCounts(set));
    DrawChainAbove(train.get(), record, CollectWheelX(wheels));
    InsertDxfBeside(canvas, train.get(), 1, 1, 2 * record.m_fNoteFactor * record.m_fLoadHeight * s);
    return 1;
}

// Unlike DrawJiXie, this draws straight onto the given canvas, keeps the wheels where the set
// currently has them and includes neighbouring supports in the dimension chain. It doesn't draw
// the beam itself.
int CLdjxData::DrawJiXieAt(CBase_SGT* canvas, const CLdjxDrawSet& record) {
    if (!canvas) return 0;
    const CLdjxJiXieZu& set = m_jiXie.m_zu;
    std::vector<CLdjxHeZai> wheels;
    set.CurrentLoads(wheels, 0);
    if (wheels.empty()) return 1;
    DrawWheels(canvas, record, GetBeamLine(), wheels, PointWheelCounts(set));
    DrawChainAbove(canvas, record, CollectWheelAndZhiZuoX(wheels));
    return 1;
}
