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

// Keeps the texts that are numbers from end to end, so a value label passes while titles and units
// drop out. The values come back in the order TextsOf gives them, signs included.
std::vector<double> Numbers(const DXF& drawing) {
    std::vector<double> out;
    for (const std::string& t : TextsOf(drawing)) {
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        // strtod must have used the whole text: "300*600" stops at the asterisk and is dropped,
        // where a plain conversion would report 300. The last condition turns away an empty text,
        // for which end stays at the start.
        if (end && *end == '\0' && end != t.c_str()) out.push_back(v);
    }
    return out;
}

// The tolerance scales with the expected value: 5e-4 on 45 allows 0.0225. An expected value of
// zero therefore matches nothing but an exact zero. The sign counts, so −45 does not match 45.
bool HasNumberNear(const std::vector<double>& numbers, double expected, double relative) {
    return std::any_of(numbers.begin(), numbers.end(),
                       [&](double v) { return std::fabs(v - expected) <= relative * std::fabs(expected); });
}

// Ordinates drawn at x (drawing units) by the curve lines: the minimum in
// the dead colour, the maximum in the live colour.
std::vector<float> OrdinatesAt(const DXF& drawing, float x) {
    // The colours come from a default draw set, so a drawing made with other dead or live colours
    // would yield no ordinates here.
    const CLdjxDrawSet colours;
    std::vector<float> out;
    // Both ends of each curve line are looked at, so a point shared by two neighbouring segments
    // appears twice. Ends on the axis are skipped, which keeps a zero ordinate out of the result;
    // callers check for an empty result before they take an extreme or the first entry.
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(drawing))
        if (line->GetColor() == colours.m_nDeadColor || line->GetColor() == colours.m_nLiveColor)
            for (const CFPoint& p : {line->p1, line->p2})
                if (std::fabs(p.x - x) < 1e-2f && std::fabs(p.y) > 1e-3f) out.push_back(p.y);
    return out;
}

// Two 6 m spans under 10 kN/m, sections every 0.75 m.
struct TwoSpanRun : ldjxtest::BeamRun {
    TwoSpanRun() {
        // A 0.75 m division cuts each span into eight and puts a section at 2.25 m = 3L/8, exactly
        // where the span moment of this beam peaks. A division that missed that point would label
        // a smaller value than the closed form.
        Spans(2, 6.0f, 0.75f);
        data.m_fDeadAll = 10.0f;
        ok = Calculate();
        data.ResetDrawSet(record);
    }
    int ok = 0;
    CLdjxDrawSet record;
};

// The moment diagram is checked twice, by the printed labels and by the heights of the drawn
// curve, so a wrong scale shows even when the numbers are right.
TEST(LxlFigures, TwoSpanMomentsAgainstClosedForms) {
    TwoSpanRun run;
    ASSERT_EQ(run.ok, 1);
    auto canvas = NewRecordingCanvas();
    ASSERT_EQ(run.calc.DrawCaseDiagram(canvas.get(), run.record, run.result.m_combination[0], 0, 2, 0, 0, 1), 1);
    const std::vector<double> labels = Numbers(*canvas);
    const double qL2 = 10.0 * 36.0;
    // With qL² = 360 the support moment is −360/8 = −45 and the largest span moment 9 · 360/128 =
    // 25.3125 kN.m.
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
    // The sagging ordinate keeps its ratio to the largest one: (9/128)/(1/8) = 0.5625, the same as
    // 25.3125/45. Sagging lies below the axis, hence the minimum and the minus sign.
    EXPECT_NEAR(*std::min_element(sagging.begin(), sagging.end()), -full * (9.0 / 128) / (1.0 / 8), 2e-3 * full);
}

// The drawn side is compared with the sign of the solved value, so the test holds whichever sign
// the solver gives the end shear.
TEST(LxlFigures, ShearAboveTheAxisAndReactions) {
    TwoSpanRun run;
    ASSERT_EQ(run.ok, 1);
    auto shear = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(shear.get(), run.record, run.result.m_combination[0], 0, 1, 0, 0, 1);
    // The shear just right of the first support is +3qL/8, drawn above.
    const double v0 = ldjxtest::BeamRun::At(run.result.m_combination[0], 0, 1, 1, 0);
    // 3qL/8 = 3 · 10 · 6/8 = 22.5 kN; the magnitude alone is compared.
    EXPECT_NEAR(std::fabs(v0), 22.5, 22.5 * 5e-4);
    const auto start = OrdinatesAt(*shear, 0);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front() > 0, v0 > 0);

    auto reactions = NewRecordingCanvas();
    // The fourth argument is 1 here and 0 for the diagrams along the beam; it selects the support
    // reactions.
    run.calc.DrawCaseDiagram(reactions.get(), run.record, run.result.m_combination[0], 1, 1, 0, 0, 0);
    const std::vector<double> labels = Numbers(*reactions);
    // The end supports carry 3qL/8 = 22.5 kN and the middle one 5qL/4 = 75 kN, together the 120 kN
    // on the 12 m beam.
    EXPECT_TRUE(HasNumberNear(labels, 3 * 10.0 * 6 / 8, 5e-4));
    EXPECT_TRUE(HasNumberNear(labels, 5 * 10.0 * 6 / 4, 5e-4));
    EXPECT_EQ(labels.size(), 6u);  // minimum and maximum at each of three supports
}

// Shear jumps at a point load, so one section there has two values. The load stands at 2 m,
// between the 0.75 m grid points 1.5 and 2.25, and both values must still be labelled.
TEST(LxlFigures, PointLoadLabelsBothShearValues) {
    ldjxtest::BeamRun run;
    run.Spans(1, 6.0f, 0.75f);
    CLdjxKuaLoad& p = run.data.m_kua[0].m_loads[run.data.m_kua[0].m_nLoads++];
    // Kind 1 is a dead load; m_fP[0] holds the force in kN and m_fP[2] the distance in metres from
    // the left end of the span.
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
    // The two magnitudes, 66.667 and 33.333, add up to the 100 kN of the load. Either sign is
    // accepted for each.
    EXPECT_TRUE(HasNumberNear(labels, 100.0 / 3, 5e-4) || HasNumberNear(labels, -100.0 / 3, 5e-4));
}

// With no largest value to scale by, the diagram must still be drawn: flat on the axis, with zero
// labels. A NaN ordinate would fail these comparisons too.
TEST(LxlFigures, AllZeroResultsLieOnTheAxis) {
    TwoSpanRun run;
    CLdjxCaseResult zero;
    // The empty case has to match the model in size: all its sections and the three supports of
    // two spans.
    zero.Size(run.result.m_sections.Count(), 3);
    auto canvas = NewRecordingCanvas();
    run.calc.DrawCaseDiagram(canvas.get(), run.record, zero, 0, 2, 0, 1, 1);
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas)) {
        EXPECT_FLOAT_EQ(line->p1.y, 0.0f);
        EXPECT_FLOAT_EQ(line->p2.y, 0.0f);
    }
    for (const double v : Numbers(*canvas)) EXPECT_EQ(v, 0.0);
    // Without this check the loop above would pass on a drawing that has no labels at all.
    EXPECT_FALSE(Numbers(*canvas).empty());
}

}  // namespace diagrams_test

namespace figures_test {

using diagrams_test::HasNumberNear;
using diagrams_test::Numbers;
using ldjx_test::DimensionTextsOf;
using ldjx_test::NewRecordingCanvas;
using ldjx_test::TextsOf;

// rfind with position 0 tries a match at the very start and nowhere else, so a prefix found later
// in a text does not count.
bool HasTextStartingWith(const DXF& drawing, const std::string& prefix) {
    const auto texts = TextsOf(drawing);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
}

// CreateJt is driven through its three tabs on one solved model: 0 the sketch, 1 the force
// diagrams, 2 the query picture. The calls share the model's data, so the test also checks that
// the query leaves the loads active and the title factor unchanged.
TEST(LxlFigures, TheThreeFiguresOfTheTwoSpanExample) {
    ldjxtest::BeamRun run;
    ASSERT_EQ(run.data.LoadData(std::string(LDJX_FIXTURES) + "/lxl-twospan/ZadeZuz_LDJX.dat"), 1);
    ASSERT_EQ(run.Calculate(), 1);
    const CLdjxDrawSet before = run.data.m_drawFigure;

    auto sketch = NewRecordingCanvas();
    ASSERT_EQ(run.calc.CreateJt(0, sketch.get()), 1);
    EXPECT_TRUE(HasTextStartingWith(*sketch, "计算简图(单位:mm)"));
    const auto dims = DimensionTextsOf(*sketch);
    EXPECT_NE(std::find(dims.begin(), dims.end(), "12000"), dims.end());

    auto forces = NewRecordingCanvas();
    ASSERT_EQ(run.calc.CreateJt(1, forces.get()), 1);
    for (const char* title : {"弯矩(kN.m)", "剪力(kN)", "支座反力(kN)"}) EXPECT_TRUE(HasTextStartingWith(*forces, title));
    const std::vector<double> labels = Numbers(*forces);
    // These are the closed forms for 10 kN/m on two 6 m spans: −qL²/8, 9qL²/128, 3qL/8 and 5qL/4.
    for (const double v : {-45.0, 25.3125, 22.5, 75.0}) EXPECT_TRUE(HasNumberNear(labels, v, 5e-4)) << v;

    auto query = NewRecordingCanvas();
    ASSERT_EQ(run.calc.CreateJt(2, query.get()), 1);
    EXPECT_TRUE(HasTextStartingWith(*query, "梁1-1截面(x=0.000m,x/L=0.000)左侧弯矩最小值("));
    EXPECT_TRUE(HasTextStartingWith(*query, "梁1-1弯矩影响线"));
    for (const int a : run.data.m_bLiveActive) EXPECT_EQ(a, 1);  // all active again

    // The query now asks for a support instead of a section. Items count from zero, so item 1 is
    // titled 支座2; extreme 1 asks for the maximum.
    run.result.m_query.m_nKind = 1;
    run.result.m_query.m_nItem = 1;
    run.result.m_query.m_nQuantity = 1;
    run.result.m_query.m_nExtreme = 1;
    auto support = NewRecordingCanvas();
    run.calc.CreateJt(2, support.get());
    EXPECT_TRUE(HasTextStartingWith(*support, "支座2竖向反力影响线"));
    const auto texts = TextsOf(*support);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("支座2竖向反力最大值(", 0) == 0; });
    ASSERT_NE(title, texts.end());
    // The value follows the opening bracket of the title, and stod stops where the unit begins.
    EXPECT_NEAR(std::stod(title->substr(title->find('(') + 1)), 75.0, 75.0 * 5e-4) << *title;
    EXPECT_EQ(run.data.m_drawFigure.m_fTitleFactor, before.m_fTitleFactor);

    // A null canvas and a tab outside 0 to 2 give 0 instead of a figure.
    EXPECT_EQ(run.calc.CreateJt(0, nullptr), 0);
    EXPECT_EQ(run.calc.CreateJt(-1, sketch.get()), 0);
    EXPECT_EQ(run.calc.CreateJt(3, sketch.get()), 0);
}

TEST(LxlFigures, QueryDrawsTheGoverningWheels) {
    ldjxtest::BeamRun run;
    ASSERT_EQ(run.data.LoadData(std::string(LDJX_FIXTURES) + "/lxl-moving/ZadeZuz_LDJX.dat"), 1);
    run.data.m_jiXie.Update();
    ASSERT_EQ(run.Calculate(), 1);
    // The lookup result is checked before use, since a negative index must not reach the query.
    const int section = run.Section(0, 4.5);
    ASSERT_GE(section, 0);
    CLdjxQuery& q = run.result.m_query;
    q.m_nKind = 0;
    q.m_nItem = 0;
    q.m_nSection = section;
    q.m_nQuantity = 2;
    q.m_nExtreme = 1;
    q.m_nSide = 0;
    auto canvas = NewRecordingCanvas();
    ASSERT_EQ(run.calc.CreateJt(2, canvas.get()), 1);
    const auto dims = DimensionTextsOf(*canvas);
    const std::vector<std::string> chain{"4500", "2000", "3500"};
    // The three dimensions must follow one another: 4500 to the first wheel, 2000 between the
    // wheels, 3500 to the beam end, 10000 in all.
    EXPECT_NE(std::search(dims.begin(), dims.end(), chain.begin(), chain.end()), dims.end())
        << ::testing::PrintToString(dims);
    // P(L − s/2)²/2L = 100 · 9² / 20
    EXPECT_TRUE(HasTextStartingWith(*canvas, "梁1-" + std::to_string(section + 1) +
                                                 "截面(x=4.500m,x/L=0.450)左侧弯矩最大值(405.000kN.m)"))
        << ::testing::PrintToString(TextsOf(*canvas));
}

}  // namespace figures_test

namespace figures_before_run_test {

// Every tab must draw something before Calculate has run, and may not show a number other than
// zero. The entity count matters because the loop over the numbers also passes when there are
// none.
TEST(LxlFigures, FiguresBeforeAnyRunDrawTheModelOnly) {
    ldjxtest::BeamRun run;
    run.Spans(2, 6.0f, 0.5f);
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        auto canvas = ldjx_test::NewRecordingCanvas();
        EXPECT_EQ(run.calc.CreateJt(tab, canvas.get()), 1);
        EXPECT_GT(canvas->GetEntityCount(), 0);
        for (const double v : diagrams_test::Numbers(*canvas)) EXPECT_EQ(v, 0.0);
    }
}

}  // namespace figures_before_run_test
