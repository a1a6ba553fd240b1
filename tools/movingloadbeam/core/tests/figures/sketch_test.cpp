// The input sketch read back from a recording canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "movingloadbeam/ldjx_data.h"
#include "support/ldjx_canvas_reading.h"

namespace sketch_test {

using ldjx_test::EntitiesOf;
using ldjx_test::NewRecordingCanvas;
using ldjx_test::DimensionTextsOf;
using ldjx_test::TextsOf;

// Spans of the given lengths, hinged, with the defaults' self-weight.
CLdjxData Beam(std::vector<float> lengths) {
    CLdjxData data;
    data.m_nKua = static_cast<int>(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) data.m_kua[i].m_fL = lengths[i];
    // Prepare follows the span count and lengths so that it works on the final geometry; tests
    // that change a support afterwards call it again.
    data.Prepare();
    return data;
}

int CountText(const DXF& drawing, const std::string& text) {
    const auto texts = TextsOf(drawing);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

int CountDimension(const DXF& drawing, const std::string& text) {
    const auto texts = DimensionTextsOf(drawing);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Entities of every type are counted, texts and dimensions as well as lines, so a count of zero
// means nothing at all was drawn in that colour.
int EntitiesInColor(const DXF& drawing, int color) {
    int count = 0;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetColor() == color) ++count;
    return count;
}

// Appends one load to the span's list and raises its count. Kind 0 is live and 1 is dead; p goes
// to m_fP[0] and the distance a to m_fP[2]. Nothing is derived here, so callers run UpdateDerived
// once their loads are in.
void AddSpanLoad(CLdjxData& data, int span, int kind, int type, float p, float a) {
    CLdjxKuaLoad& q = data.m_kua[span].m_loads[data.m_kua[span].m_nLoads++];
    q.m_nKind = kind;
    q.m_nType = type;
    q.m_fP[0] = p;
    q.m_fP[2] = a;
}

// Lengths are given in metres and dimensioned in millimetres: 5 and 7 give 5000 and 7000, plus
// 12000 for the whole beam. The section size is written once for each span, hence two texts.
TEST(LxlSketch, DimensionsInMillimetresAndTheOverallChain) {
    CLdjxData data = Beam({5, 7});
    CLdjxDrawSet record;
    data.ResetDrawSet(record);
    EXPECT_FLOAT_EQ(record.m_fTextHeight, 0.15f);
    auto canvas = NewRecordingCanvas();
    data.DrawJianTu(canvas.get());
    EXPECT_EQ(CountDimension(*canvas, "5000"), 1);
    EXPECT_EQ(CountDimension(*canvas, "7000"), 1);
    EXPECT_EQ(CountDimension(*canvas, "12000"), 1);
    EXPECT_EQ(CountText(*canvas, "(1)"), 1);
    EXPECT_EQ(CountText(*canvas, "(2)"), 1);
    EXPECT_EQ(CountText(*canvas, "300*600"), 2);

    CLdjxData single = Beam({5});
    auto one = NewRecordingCanvas();
    single.DrawJianTu(one.get());
    // For a single span the overall length would repeat the span's own dimension, so exactly one
    // dimension is expected.
    EXPECT_EQ(DimensionTextsOf(*one), std::vector<std::string>{"5000"});  // no overall line
}

TEST(LxlSketch, SectionGivenByAreaAndInertia) {
    CLdjxData data = Beam({6});
    // Section kind 1 changes the label from width by height to area by inertia, both in exponent
    // form with three decimals.
    data.m_kua[0].m_nSection = 1;
    auto canvas = NewRecordingCanvas();
    data.DrawJianTu(canvas.get());
    EXPECT_EQ(CountText(*canvas, "6.716e+01*1.110e+04"), 1);
}

// The unlocked sketch is drawn first to show that both load colours do occur in it; otherwise the
// zero counts of the locked one would prove little. Dimensions and supports must remain under the
// lock.
TEST(LxlSketch, InputLockLeavesOutTheLoads) {
    CLdjxData data = Beam({5, 7});
    // This live load supplies the live colour; the dead colour comes from the default self-weight.
    AddSpanLoad(data, 0, 0, 0, 100, 2);
    data.UpdateDerived();
    const int dead = data.m_drawSketch.m_nDeadColor, live = data.m_drawSketch.m_nLiveColor;
    auto open = NewRecordingCanvas();
    data.DrawJianTu(open.get());
    EXPECT_GT(EntitiesInColor(*open, dead), 0);
    EXPECT_GT(EntitiesInColor(*open, live), 0);

    data.m_nInputLocked = 1;
    auto locked = NewRecordingCanvas();
    data.DrawJianTu(locked.get());
    EXPECT_EQ(EntitiesInColor(*locked, dead), 0);
    EXPECT_EQ(EntitiesInColor(*locked, live), 0);
    EXPECT_EQ(CountDimension(*locked, "12000"), 1);
    EXPECT_GT(EntitiesInColor(*locked, data.m_drawSketch.m_nSupportColor), 0);
}

TEST(LxlSketch, InactiveLoadsAreLeftOutUntilTheCasesAreRenewed) {
    CLdjxData data = Beam({5, 7});
    AddSpanLoad(data, 1, 0, 0, 100, 2);
    data.UpdateDerived();
    // Switching everything off hides the self-weight too, so the dead colour disappears along with
    // the live one.
    data.SetAllActive(0);
    auto none = NewRecordingCanvas();
    data.DrawJianTu(none.get());
    EXPECT_EQ(EntitiesInColor(*none, data.m_drawSketch.m_nLiveColor), 0);
    EXPECT_EQ(EntitiesInColor(*none, data.m_drawSketch.m_nDeadColor), 0);
    EXPECT_EQ(CountText(*none, "100.000"), 0);

    // UpdateDerived makes the loads active again, which is why the 100 kN label returns without
    // another call to SetAllActive.
    data.UpdateDerived();
    auto again = NewRecordingCanvas();
    data.DrawJianTu(again.get());
    EXPECT_EQ(CountText(*again, "100.000"), 1);
}

// Dead loads are stacked from the axis upwards and live loads start above the highest dead stack,
// even on a span that has fewer dead rows of its own. Here the live load is on span 2 and the
// extra dead load on span 1.
TEST(LxlSketch, LiveRowsStartAboveTheDeadRows) {
    CLdjxData data = Beam({5, 7});
    data.m_fDeadAll = 10;
    AddSpanLoad(data, 0, 1, 2, 20, 0);
    AddSpanLoad(data, 1, 0, 0, 100, 2);
    data.UpdateDerived();
    EXPECT_EQ(data.CountLoadRows(0), 3);  // self-weight, all-span dead, one span load
    EXPECT_EQ(data.CountLoadRows(1), 1);
    EXPECT_EQ(data.CountLoadRows(2), 0);
    auto canvas = NewRecordingCanvas();
    data.DrawJianTu(canvas.get());
    // The row count is read after drawing and must equal the three dead rows counted above.
    EXPECT_EQ(data.m_nDeadRows, 3);
    CLdjxDrawSet record;
    data.ResetDrawSet(record);
    const float pitch = 1.5f * record.m_fLoadHeight * record.m_fScale;
    // The large start value also catches a drawing without live lines, since it would then stay
    // far from the expected height.
    float lowestLive = 1e30f;
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas))
        if (line->GetColor() == record.m_nLiveColor) lowestLive = std::min({lowestLive, line->p1.y, line->p2.y});
    // Three dead rows and half a pitch of clearance put the lowest live line at 3.5 pitches, one
    // pitch being 1.5 load heights in drawing units.
    EXPECT_NEAR(lowestLive, (3 + 0.5f) * pitch, 1e-2);
}

TEST(LxlSketch, ElasticSupportLabelledWithItsStiffness) {
    CLdjxData data = Beam({5, 7});
    data.m_kua[0].m_nRightSupport = 1;
    // The stiffness is entered in kN/m and labelled in MN/m: 10000 becomes 10.000.
    data.m_kua[0].m_fK = 10000;
    data.Prepare();
    auto canvas = NewRecordingCanvas();
    data.DrawJianTu(canvas.get());
    EXPECT_EQ(CountText(*canvas, "10.000MN/m"), 1);

    data.m_nInputLocked = 1;
    // The label disappears with both the input lock and this flag set; the two are tested
    // together, not one by one.
    data.m_nFlag[1] = 1;
    auto hidden = NewRecordingCanvas();
    data.DrawJianTu(hidden.get());
    EXPECT_EQ(CountText(*hidden, "10.000MN/m"), 0);
}

TEST(LxlSketch, HighlightedSpanInColourOne) {
    CLdjxData data = Beam({5, 7});
    data.m_bHighlight = 1;
    // The current span counts from 1, so 2 means m_kua[1], which runs from 5000 to 12000 in
    // drawing units.
    data.m_nCurKua = 2;
    // With the loads left out, the line between those ends at height 0 is the beam itself.
    data.m_nInputLocked = 1;
    auto canvas = NewRecordingCanvas();
    data.DrawJianTu(canvas.get());
    const auto lines = EntitiesOf<ACAD_LINE>(*canvas);
    const auto span2 = std::find_if(lines.begin(), lines.end(), [](const ACAD_LINE* l) {
        return std::fabs(l->p1.x - 5000) < 1e-2 && std::fabs(l->p2.x - 12000) < 1e-2 && l->p1.y == 0 && l->p2.y == 0;
    });
    ASSERT_NE(span2, lines.end());
    EXPECT_EQ((*span2)->GetColor(), 1);
}

TEST(LxlSketch, TitleCentredOverTheBeam) {
    CLdjxData data = Beam({5, 7});
    CLdjxDrawSet record;
    data.ResetDrawSet(record);
    auto canvas = NewRecordingCanvas();
    data.DrawModel(canvas.get(), record);
    // The top edge is taken before the title is added, because afterwards the title would be part
    // of the extent it is compared with.
    const float top = canvas->GetFRect().y2;
    data.DrawTitle(canvas.get(), record, "计算简图(单位:mm)");
    const auto texts = EntitiesOf<ACAD_TEXT>(*canvas);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const ACAD_TEXT* t) {
        return t->text == "计算简图(单位:mm)";
    });
    ASSERT_NE(title, texts.end());
    EXPECT_NEAR((*title)->height, record.m_fTitleSize * record.m_fScale, 1e-2);
    EXPECT_GT((*title)->pt.y, top);
}

}  // namespace sketch_test

namespace sketch_machinery_test {

using ldjx_test::DimensionTextsOf;
using ldjx_test::EntitiesOf;
using ldjx_test::NewRecordingCanvas;

// The input strings allow repeats: "100 2*150 200" means the four forces 100, 150, 150 and 200,
// and "2*1.5 1" the three spacings 1.5, 1.5 and 1 m. The last wheel therefore stands at 2 + 4 = 6
// m, inside the 12 m span.
TEST(LxlSketch, MachineryWheelChain) {
    CLdjxData data;
    data.m_nKua = 1;
    data.m_kua[0].m_fL = 12;
    data.m_jiXie.m_nCount = 1;
    data.m_jiXie.m_strForce[0] = "100 2*150 200";
    data.m_jiXie.m_strSpacing[0] = "2*1.5 1";
    data.m_jiXie.m_bLeft = 1;
    data.m_jiXie.m_fLeft = 2;
    // Update comes after the strings and limits are set, so that the wheels are built from the
    // finished input.
    data.m_jiXie.Update();
    data.Prepare();
    CLdjxDrawSet record;
    data.ResetDrawSet(record);
    auto canvas = NewRecordingCanvas();
    ASSERT_EQ(data.DrawJiXie(canvas.get(), record), 1);
    const auto dims = DimensionTextsOf(*canvas);
    const std::vector<std::string> chain{"1500", "1500", "1000"};
    EXPECT_NE(std::search(dims.begin(), dims.end(), chain.begin(), chain.end()), dims.end())
        << ::testing::PrintToString(dims);
    EXPECT_EQ(std::count(dims.begin(), dims.end(), "2000"), 1);  // the left limit from the beam end
    // Wheels from the left limit: the first stands at 2 m.
    const auto texts = ldjx_test::TextsOf(*canvas);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "150.000"), 2);
    // A wheel at the limit shows as a vertical line, both of whose ends lie at x = 2000.
    bool wheelAtLimit = false;
    for (const ACAD_LINE* line : EntitiesOf<ACAD_LINE>(*canvas))
        if (line->GetColor() == record.m_nDeadColor && std::fabs(line->p1.x - 2000) < 1e-2 &&
            std::fabs(line->p2.x - 2000) < 1e-2)
            wheelAtLimit = true;
    EXPECT_TRUE(wheelAtLimit);

    data.m_jiXie.m_nCount = 0;
    auto none = NewRecordingCanvas();
    // Without machinery the call still succeeds, but draws nothing.
    EXPECT_EQ(data.DrawJiXie(none.get(), record), 1);
    EXPECT_EQ(none->GetEntityCount(), 0);
}

TEST(LxlSketch, TrainAtItsPlacementWithTheNearbySupports) {
    CLdjxData data;
    data.m_nKua = 3;
    for (int i = 0; i < 3; ++i) data.m_kua[i].m_fL = 5;
    data.m_jiXie.m_nCount = 1;
    data.m_jiXie.m_strForce[0] = "100 100";
    data.m_jiXie.m_strSpacing[0] = "2";
    data.m_jiXie.Update();
    data.Prepare();
    std::vector<CLdjxHeZai> wheels(2);
    wheels[0].m_fP[2] = 4.5f;
    wheels[1].m_fP[2] = 6.5f;
    // The supports stand at 0, 5, 10 and 15 m. The wheels lie in the first two spans, so the
    // supports bounding those spans are merged with them in ascending order, and the one at 15 m
    // is left out.
    EXPECT_EQ(data.CollectWheelAndZhiZuoX(wheels), (std::vector<float>{0.0f, 4.5f, 5.0f, 6.5f, 10.0f}));
    // The sum is still a different float from 4.5, so it takes a tolerance, not a test for
    // equality, to merge the two wheels into one position.
    wheels[1].m_fP[2] = 4.5f + 1e-6f;
    EXPECT_EQ(CLdjxData::CollectWheelX(wheels), std::vector<float>{4.5f});
}

}  // namespace sketch_machinery_test
