// Force diagrams of solved beams, their labels and ordinates read back from
// the drawing and checked against closed forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/ldjx_calc_support.h"
#include "support/ldjx_canvas_reading.h"

namespace diagrams_test {

using ldjx_test::EntitiesOf;
using ldjx_test::NewRecordingCanvas;
using ldjx_test::TextsOf;

std::vector<double> Numbers(const DXF& drawing) {
    std::vector<double> out;
    for (const std::string& t : TextsOf(drawing)) {
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (end && *end == '\0' && end != t.c_str()) out.push_back(v);
    }
    return out;
}

bool HasNumberNear(const std::vector<double>& numbers, double expected, double relative) {
    return std::any_of(numbers.begin(), numbers.end(),
                       [&](double v) { return std::fabs(v - expected) <= relative * std::fabs(expected); });
}

// Ordinates drawn at x (drawing units) by the curve lines: the minimum in
// the dead colour, the maximum in the live colour.
std::vector<float> OrdinatesAt(const DXF& drawing, float x) {
    const CLdjxDrawSet colours;
    std::vector<float> out;
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(drawing))
        if (line->GetColor() == colours.m_nDeadColor || line->GetColor() == colours.m_nLiveColor)
            for (const CFPoint& p : {line->p1, line->p2})
                if (std::fabs(p.x - x) < 1e-2f && std::fabs(p.y) > 1e-3f) out.push_back(p.y);
    return out;
}

// Two 6 m spans under 10 kN/m, sections every 0.75 m.
struct TwoSpanRun : ldjxtest::BeamRun {
    TwoSpanRun() {
        Spans(2, 6.0f, 0.75f);
        data.m_fDeadAll = 10.0f;
        ok = Calculate();
        data.ResetDrawSet(record);
    }
    int ok = 0;
    CLdjxDrawSet record;
};

TEST(LxlFigures, TwoSpanMomentsAgainstClosedForms) {
    TwoSpanRun run;
    ASSERT_EQ(run.ok, 1);
    auto canvas = NewRecordingCanvas();
    ASSERT_EQ(run.calc.DrawCaseDiagram(canvas.get(), run.record, run.result.m_combination[0], 0, 2, 0, 0, 1), 1);
    const std::vector<double> labels = Numbers(*canvas);
    const double qL2 = 10.0 * 36.0;
    EXPECT_TRUE(HasNumberNear(labels, -qL2 / 8, 5e-4));
    EXPECT_TRUE(HasNumberNear(labels, 9 * qL2 / 128, 5e-4));
    // k = 4t / 45 with t = 0.15 m: the hogging moment at the middle support
    // is drawn above the axis, the sagging one at 2.25 m below it.
    const float full = 4 * run.record.m_fTextHeight * run.record.m_fScale;
    const auto support = OrdinatesAt(*canvas, 6000);
    ASSERT_FALSE(support.empty());
    EXPECT_NEAR(*std::max_element(support.begin(), support.end()), full, 1e-3 * full);
    const auto sagging = OrdinatesAt(*canvas, 2250);
    ASSERT_FALSE(sagging.empty());
    EXPECT_NEAR(*std::min_element(sagging.begin(), sagging.end()), -full * (9.0 / 128) / (1.0 / 8), 2e-3 * full);
}

TEST(LxlFigures, ShearAboveTheAxisAndReactions) {
    TwoSpanRun run;
    ASSERT_EQ(run.ok, 1);
    auto shear = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(shear.get(), run.record, run.result.m_combination[0], 0, 1, 0, 0, 1);
    // The shear just right of the first support is +3qL/8, drawn above.
    const double v0 = ldjxtest::BeamRun::At(run.result.m_combination[0], 0, 1, 1, 0);
    EXPECT_NEAR(std::fabs(v0), 22.5, 22.5 * 5e-4);
    const auto start = OrdinatesAt(*shear, 0);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front() > 0, v0 > 0);

    auto reactions = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(reactions.get(), run.record, run.result.m_combination[0], 1, 1, 0, 0, 0);
    const std::vector<double> labels = Numbers(*reactions);
    EXPECT_TRUE(HasNumberNear(labels, 3 * 10.0 * 6 / 8, 5e-4));
    EXPECT_TRUE(HasNumberNear(labels, 5 * 10.0 * 6 / 4, 5e-4));
    EXPECT_EQ(labels.size(), 6u);  // minimum and maximum at each of three supports
}

TEST(LxlFigures, PointLoadLabelsBothShearValues) {
    ldjxtest::BeamRun run;
    run.Spans(1, 6.0f, 0.75f);
    CLdjxKuaLoad& p = run.data.m_kua[0].m_loads[run.data.m_kua[0].m_nLoads++];
    p.m_nKind = 1;
    p.m_nType = 0;
    p.m_fP[0] = 100;
    p.m_fP[2] = 2.0f;
    ASSERT_EQ(run.Calculate(), 1);
    CLdjxDrawSet record;
    run.data.ResetDrawSet(record);
    auto canvas = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(canvas.get(), record, run.result.m_combination[0], 0, 1, 0, 0, 0);
    const std::vector<double> labels = Numbers(*canvas);
    // A simple span: 100·4/6 left of the load, −100·2/6 right of it.
    EXPECT_TRUE(HasNumberNear(labels, 200.0 / 3, 5e-4) || HasNumberNear(labels, -200.0 / 3, 5e-4));
    EXPECT_TRUE(HasNumberNear(labels, 100.0 / 3, 5e-4) || HasNumberNear(labels, -100.0 / 3, 5e-4));
}

TEST(LxlFigures, AllZeroResultsLieOnTheAxis) {
    TwoSpanRun run;
    CLdjxCaseResult zero;
    zero.Size(run.result.m_sections.Count(), 3);
    auto canvas = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(canvas.get(), run.record, zero, 0, 2, 0, 1, 1);
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas)) {
        EXPECT_FLOAT_EQ(line->p1.y, 0.0f);
        EXPECT_FLOAT_EQ(line->p2.y, 0.0f);
    }
    for (const double v : Numbers(*canvas)) EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(Numbers(*canvas).empty());
}

}  // namespace diagrams_test
