// The input sketches of the three input tabs, the calculation sketch that
// stacks them, and the cranes at a calculated position.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "elasticbedbeam/djl_data.h"
#include "djl_stack.h"

namespace {

// Both DrawInput and DrawMenJiPos call CalcDrawSize before anything is drawn. DrawInput picks the
// sketch from m_nCurTab, and DrawJianTuAll reuses it by stepping that field through the tabs on a
// scratch canvas. Spans are walked left to right with lengths multiplied by m_fScale, while loads
// are raised above the beam in multiples of m_fLoadH. DrawCranes serves both the crane input,
// where it works out the places itself, and a calculated position, whose places are handed in. The
// fields m_fZiGao, m_fTextH and m_nCurTab are changed for a drawing and put back afterwards.
constexpr float kNoValue = 1e-6f;
// The dimension row of the cranes' places, in label heights above the beam.
constexpr float kPlacementRow = 5.0f;
const std::string kLabelled = "1";

}  // namespace

int CDJLData::DrawInput(float x, float y, CBase_SGT* canvas, int keepZiGao) {
    if (!canvas) return 1;
    CalcDrawSize();
    const float zigao = m_fZiGao;
    // A single input tab is drawn with a text factor of 1; DrawJianTuAll passes 1 for keepZiGao,
    // so its sketches use the factor held in the data.
    if (!keepZiGao) m_fZiGao = 1.0f;
    if (m_nCurTab == 1)
        DrawDeadLoadSketch(x, y, canvas);
    else if (m_nCurTab == 2)
        DrawCraneSketch(x, y, canvas);
    else
        DrawBeamSketch(x, y, canvas);
    m_fZiGao = zigao;
    return 1;
}

int CDJLData::DrawJianTuAll(float, float, CBase_SGT* canvas) {
    if (!canvas) return 1;
    const int tab = m_nCurTab;
    auto part = elasticbedbeam::NewPartCanvas();
    // DrawInput reads the tab from m_nCurTab, not from an argument, so the loop sets the field.
    // The one scratch canvas must be emptied before the next sketch, or the earlier one would be
    // stacked again with it.
    for (int t = 0; t < 3; ++t) {
        m_nCurTab = t;
        part->ClearAllEntity();
        part->SetCurColor(0);
        DrawInput(0.0f, 0.0f, part.get(), 1);
        elasticbedbeam::StackPart(*canvas, *part, 0.1f * m_fTotalLen);
    }
    m_nCurTab = tab;
    return 1;
}

int CDJLData::DrawBeamSketch(float x, float y, CBase_SGT* canvas) {
    canvas->Push_ENV();
    DrawFoundation(canvas, x, y);
    DrawBeam(x, y, canvas, 0);
    canvas->Pop_ENV();
    return 1;
}

int CDJLData::DrawDeadLoadSketch(float x, float y, CBase_SGT* canvas) {
    canvas->Push_ENV();
    DrawFoundation(canvas, x, y);
    // Rows above the beam, in load heights: with self weight at 1, the uniform dead load moves
    // from 1.5 to 3.5 and the local loads start from 5.5. With neither of the two, the local loads
    // start from 0.5.
    float y1 = y + 1.5f * m_fLoadH;
    if (DrawSelfWeight(canvas, x, y)) y1 += 2 * m_fLoadH;
    float y2 = y1 - m_fLoadH;
    const float q = m_cCanShu.m_fHengZai;
    if (std::fabs(q) > kNoValue) {
        canvas->SetCurColor("4");
        DrawDistLoad(canvas, x, y1, 0.0f, m_fTotalLen, q, q, 1, 1.0f);
        y2 = y1 + 2 * m_fLoadH;
    }
    DrawLocalLoads(canvas, x, y2);
    DrawBeam(x, y, canvas, 1);
    canvas->Pop_ENV();
    return 1;
}

// The result tells DrawDeadLoadSketch whether to leave a row for the self weight: 0 when it is
// switched off or the largest area is below 0.0001, which also keeps the division by that area
// away from zero.
int CDJLData::DrawSelfWeight(CBase_SGT* canvas, float x, float y) {
    if (!canvas || !m_cCanShu.m_bZiZhong) return 0;
    float largest = 0.0f;
    for (const auto& span : m_aKua) largest = std::max(largest, span->m_cJieMian.m_fA);
    if (largest < 0.0001f) return 0;
    canvas->Push_ENV();
    canvas->SetCurColor("4");
    float xs = x;
    for (const auto& span : m_aKua) {
        const float len = m_fScale * span->m_fLen;
        const float q = m_cCanShu.m_fGama * span->m_cJieMian.m_fA * 1e-6f;
        // DrawDistLoad scales a load to its own peak, so the area ratio carries the comparison
        // between spans: areas of 20000 and 10000 give arrows of 1 and 0.5 load heights.
        if (q > kNoValue) DrawDistLoad(canvas, xs, y + m_fLoadH, 0.0f, len, q, q, 1, span->m_cJieMian.m_fA / largest);
        xs += len;
    }
    canvas->Pop_ENV();
    return 1;
}

int CDJLData::DrawLocalLoads(CBase_SGT* canvas, float x, float y) {
    if (!canvas) return 1;
    const float s = m_fScale;
    canvas->Push_ENV();
    canvas->SetCurColor(4);
    float xs = x;
    for (const auto& span : m_aKua) {
        const float len = s * span->m_fLen;
        // The stack of loads starts again from the same base in each span. A load with m_nFlag 0
        // followed by one with the flag set lie at 2 and 5 load heights, as the first takes a row
        // of 4.
        float level = y;
        for (const auto& load : span->m_aHeZai) {
            const CDJLHeZai& h = *load;
            const float at = level + (h.m_nFlag ? 1.0f : 2.0f) * m_fLoadH;
            level += (h.m_nFlag ? 2.5f : 4.0f) * m_fLoadH;
            switch (h.m_nType) {
            case CDJLHeZai::kForceForm:
                DrawArrow(canvas, xs + s * h.m_fX1, at, h.m_fP1, kLabelled, 0);
                break;
            case CDJLHeZai::kMomentForm:
                DrawMoment(canvas, xs + s * h.m_fX1, at, h.m_fP1, kLabelled);
                break;
            case CDJLHeZai::kUniformForm:
                DrawDistLoad(canvas, xs, at, 0.0f, len, h.m_fP1, h.m_fP1, 1, 1.0f);
                break;
            case CDJLHeZai::kTriangleForm:
                DrawTriangle(canvas, xs, at, len / 2, h.m_fP1, kLabelled);
                break;
            case CDJLHeZai::kTrapezoidForm:
                // m_fX1 is the length of either slope, so 1.5 in a span of 6 leaves a flat part of
                // 3.
                DrawTrapezoid(canvas, xs, at, s * h.m_fX1, len - 2 * s * h.m_fX1, h.m_fP1, h.m_fP1, kLabelled);
                break;
            case CDJLHeZai::kPartialForm:
                // Here m_fX1 is the start and m_fX2 the loaded length: 1 and 2 load the stretch
                // from 1 to 3.
                DrawDistLoad(canvas, xs, at, s * h.m_fX1, s * (h.m_fX1 + h.m_fX2), h.m_fP1, h.m_fP2, 2, 1.0f);
                break;
            default:
                break;
            }
        }
        xs += len;
    }
    canvas->Pop_ENV();
    return 1;
}

int CDJLData::DrawCraneSketch(float x, float y, CBase_SGT* canvas) {
    DrawBeam(x, y, canvas, 2);
    DrawCranes(x, y, canvas, false, 0.0f, 0.0f);
    return 1;
}

// Gives -1 with nothing drawn when m_nCurPos names no position. The beam is left to the caller.
int CDJLData::DrawMenJiPos(float x, float y, CBase_SGT* canvas) {
    if (m_nCurPos < 0) return -1;
    if (!canvas || m_nCurPos >= static_cast<int>(m_vPos.size())) return -1;
    CalcDrawSize();
    const auto [m1, m2] = m_vPos[static_cast<std::size_t>(m_nCurPos)];
    DrawCranes(x, y, canvas, true, x + m_fScale * m1, x + m_fScale * m2);
    return 1;
}

void CDJLData::DrawCranes(float x, float y, CBase_SGT* canvas, bool placed, float x1, float x2) {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    const float s = m_fScale;
    const float u = m_fTextH * m_fZiGao;
    const float sizes[8] = {2.5f * u, 0.8f * u, 0.8f * u, u, 0.1f * u, 0.5f * u, 1.2f * u, -u};
    c.Push_ENV();
    std::copy(std::begin(sizes), std::end(sizes), c.DimSize);
    const float textH = m_fTextH;
    // DrawArrow takes its label height from m_fTextH, so this shrinks the wheel values. u was
    // computed before and keeps the dimensions and crane names at their size.
    m_fTextH *= 0.4f;
    const int cranes = std::min(m_nNumMenJi, static_cast<int>(m_aMenJi.size()));
    float run = x;
    float previousLeft = x;
    float previousEnd = x;
    for (int k = 0; k < cranes; ++k) {
        const CDJLMenJi& crane = m_aMenJi[static_cast<std::size_t>(k)];
        float left = run;
        if (placed) {
            left = k == 0 ? x1 : x2;
            // The second dimension starts at the first crane's place, not at the beam's end:
            // places 5 and 9 are shown as 5.000 and 4.000.
            const float from = k == 0 ? x : previousLeft;
            // The cranes' places on a row of their own beyond the crane
            // names: on the wheels' row their values met the wheel spacings.
            c.DimSize[0] = kPlacementRow * u;
            c.Draw_Dim_Points(from, y, left, y, calcframe::FormatTyped("%.3f", (left - from) / s), 0, 1.0f);
            c.DimSize[0] = sizes[0];
        } else if (k == 0 && crane.m_bLeft) {
            left = x + s * crane.m_fLeft;
            c.Draw_Dim_Points(x, y, left, y, calcframe::FormatTyped("%.3f", crane.m_fLeft), 0, 1.0f);
        } else if (k == 1) {
            // run is the nearest place allowed, the first crane's last wheel plus m_fMinDist. A
            // given place short of it by 0.001 or more is passed over: with run at 12, a place of
            // 11 leaves the crane at 12, while 13 moves it to 13.
            if (crane.m_bLeft && !(run - (x + s * crane.m_fLeft) >= 0.001f)) left = x + s * crane.m_fLeft;
            c.Draw_Dim_Points(previousEnd, y, left, y, calcframe::FormatTyped("%.3f", (left - previousEnd) / s), 0,
                              1.0f);
        }
        previousLeft = left;
        float at = left;
        const int wheels = std::min(crane.m_nLunShu, static_cast<int>(crane.m_aLun.size()));
        for (int w = 0; w < wheels; ++w) {
            const CDJLHeZai& wheel = crane.m_aLun[static_cast<std::size_t>(w)];
            const float before = at;
            // A wheel's m_fX1 is its distance from the wheel before, or from the crane's place for
            // the first one. A first wheel with 0 therefore stands at that place and gets no
            // dimension.
            at += wheel.m_fX1 * s;
            c.SetCurColor(2);
            DrawArrow(canvas, at, y, wheel.m_fP1, kLabelled, 0);
            if (at - before > kNoValue)
                c.Draw_Dim_Points(before, y, at, y, calcframe::FormatTyped("%.3f", wheel.m_fX1), 0, 1.0f);
            if (w == wheels / 2) {
                c.SetCurColor(4);
                c.Draw_Text(at - u, y + 2.2f * m_fLoadH, u, 0.0f, k == 0 ? "M1" : "M2");
            }
        }
        previousEnd = at;
        run = at + m_fMinDist * s;
    }
    m_fTextH = textH;
    c.Pop_ENV();
}
