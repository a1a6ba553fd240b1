// The slab's result figures, the figure settings' start values and the
// figure page's sketch.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_entities.h>

#include "yxb_slab_runs.h"

namespace yxb_figures_test {

// Calculates one example slab for the whole suite, draws its tabs into memory drawings and judges
// them mainly by the texts they contain, either by looking for a string or by comparing how many
// there are. CreateJt takes a tab number, but the switches in m_FigureSet are indexed by figure
// kind, and m_aFigureKind leads from one to the other. The run is shared, so a test that changes a
// switch sets it back for the drawings that follow.
std::vector<std::string> TextsOf(const DXF& drawing) {
    std::vector<std::string> out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(drawing.GetEntity(i))) out.push_back(t->text);
    return out;
}

// The whole string must match, so the decimals of a value and the unit in a title are checked as
// well.
bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class YxbFigures : public ::testing::Test {
protected:
    // The calculation is done once and the tests only draw from it; the static pointer is released
    // when the suite ends, not at program exit.
    static void SetUpTestSuite() {
        run = std::make_unique<yxbtest::SlabRun>(yxbtest::ExampleSlab("features"));
        ASSERT_EQ(run->Calculate(), 1);
    }
    static void TearDownTestSuite() { run.reset(); }
    static std::unique_ptr<yxbtest::SlabRun> run;
};
std::unique_ptr<yxbtest::SlabRun> YxbFigures::run;

TEST_F(YxbFigures, EveryTabDrawsItsKindWithItsTitle) {
    const char* titles[] = {"板计算简图(单位:mm)", "垂直板边弯矩和跨中弯矩(单位:kN.m/m)", "平行板边弯矩(单位:kN.m/m)",
                            "X方向弯矩(单位:kN.m/m)", "Y方向弯矩(单位:kN.m/m)", "位移简图(单位:mm)"};
    // The position is the tab and the entry its kind: tab 5, the displacement, is kind 7, hence
    // the index 7 in the switches further down. Kinds 2 and 4 have no tab here.
    ASSERT_EQ(run->data.m_aFigureKind, (std::vector<int>{0, 1, 3, 5, 6, 7}));
    for (int tab = 0; tab < 6; ++tab) {
        auto canvas = CBase_SGT::NewMemDxf();
        ASSERT_EQ(run->calc.CreateJt(tab, canvas.get()), 1) << tab;
        EXPECT_TRUE(HasText(TextsOf(*canvas), titles[tab])) << tab;
        // The title lies below everything else.
        const CFRect all = canvas->GetFRect();
        // The box covers the title too, so its lower edge has to fall more than m_fSymbol * 1000
        // below zero.
        EXPECT_LT(all.y1, -run->data.m_FigureSet.m_fSymbol * 1000) << tab;
    }
    auto canvas = CBase_SGT::NewMemDxf();
    // Tabs run from 0 to 5, so 6 is the first one past the end; a missing canvas is refused even
    // for a valid tab.
    EXPECT_EQ(run->calc.CreateJt(6, canvas.get()), 0);
    EXPECT_EQ(run->calc.CreateJt(-1, canvas.get()), 0);
    EXPECT_EQ(run->calc.CreateJt(0, nullptr), 0);
}

// The expected numbers come from the calculation's own design moment methods, so this checks that
// the figure writes them, not that the moments themselves are right.
TEST_F(YxbFigures, EdgeAndMidSpanMomentsFollowTheResultSwitches) {
    CYxbJiSuan& c = run->calc;
    const CYxbResult& r = run->result;
    auto all = CBase_SGT::NewMemDxf();
    ASSERT_EQ(c.CreateJt(1, all.get()), 1);
    const std::vector<std::string> texts = TextsOf(*all);
    // Left, middle and right of every edge, the two mid-span values.
    for (int edge = 0; edge < 4; ++edge)
        for (int s = 0; s < 3; ++s) {
            const std::string v = calcframe::FormatTyped("%.2f", c.EdgeDesignMoment(r.m_aEdge[edge], s, 1));
            // One matching text satisfies all equal values, so this shows that a value appears but
            // not how often; the text counts further down cover that.
            EXPECT_TRUE(HasText(texts, v)) << edge << " " << s << " " << v;
        }
    EXPECT_TRUE(HasText(texts, calcframe::FormatTyped("%.2f", c.MidSpanDesignMoment(r.m_aMidSpan[0], 0))));

    // The middle switch of the figure off: one value fewer per edge.
    CYxbDrawSet& set = run->data.m_FigureSet;
    // The first index is the kind, 1 for this tab, and the second the position along the edge, 1
    // for the middle.
    const int kept = set.m_aResult[1][1];
    set.m_aResult[1][1] = 0;
    auto fewer = CBase_SGT::NewMemDxf();
    ASSERT_EQ(c.CreateJt(1, fewer.get()), 1);
    set.m_aResult[1][1] = kept;
    // Four edges lose one text each, hence the 4.
    EXPECT_EQ(TextsOf(*fewer).size() + 4, texts.size());

    // Parallel moments: the free edge only (three values).
    auto parallel = CBase_SGT::NewMemDxf();
    ASSERT_EQ(c.CreateJt(2, parallel.get()), 1);
    auto slabOnly = CBase_SGT::NewMemDxf();
    // Selecting a kind changes the record, so it is done on a copy. Kind 3 belongs to tab 2, which
    // makes this drawing the same slab without results.
    CYxbDrawSet plain = set;
    plain.Select(3);
    run->data.DrawSlab(slabOnly.get(), &plain);
    // What the tab adds to the bare slab is the three values of the free edge and one title.
    EXPECT_EQ(TextsOf(*parallel).size(), TextsOf(*slabOnly).size() + 3 + 1);
}

TEST_F(YxbFigures, ContoursMeshValuesAndFill) {
    CYxbJiSuan& c = run->calc;
    CYxbDrawSet& set = run->data.m_FigureSet;
    // Start values: no mesh, values or lines; filled contours on.
    auto plain = CBase_SGT::NewMemDxf();
    CChang fill;
    ASSERT_EQ(c.CreateJt(5, plain.get(), &fill), 1);
    // The caller's mesh gets as many nodes and triangles as the result's, and its contour value is
    // filled with the quantity of the tab, here the displacement.
    EXPECT_EQ(fill.m_aNode.size(), run->result.m_pChang->m_aNode.size());
    EXPECT_EQ(fill.m_aTri.size(), run->result.m_pChang->m_aTri.size());
    EXPECT_FLOAT_EQ(fill.m_aNode[5].Value(kChangContour), fill.m_aNode[5].Value(kChangDisplacement));

    set.m_aMesh[7] = set.m_aPointValue[7] = set.m_aContour[7] = 1;
    // With filling off, the mesh handed in must stay empty even though the caller asked for it.
    set.m_aFill[7] = 0;
    auto full = CBase_SGT::NewMemDxf();
    CChang untouched;
    ASSERT_EQ(c.CreateJt(5, full.get(), &untouched), 1);
    // These are the start values named above, set back before the checks because the record is
    // shared.
    set.m_aMesh[7] = set.m_aPointValue[7] = set.m_aContour[7] = 0;
    set.m_aFill[7] = 1;
    EXPECT_TRUE(untouched.m_aNode.empty());
    // Mesh, point values and lines together must add more than one entity per triangle.
    EXPECT_GT(full->GetEntityCount(), plain->GetEntityCount() + static_cast<int>(run->result.m_pChang->m_aTri.size()));
    const std::string largest = calcframe::FormatTyped("%.3f", run->result.m_fMaxDisplacement);
    EXPECT_TRUE(HasText(TextsOf(*full), largest)) << largest;
}

TEST_F(YxbFigures, StartValuesAndThePageRecord) {
    CYxbDrawSet set;
    // Set to 1 beforehand, so that the zeros below prove they were written and not just left
    // alone.
    set.m_nLoad = set.m_nCornerNo = 1;
    ASSERT_EQ(run->calc.InitDrawSet(&set), 1);
    EXPECT_EQ(set.m_nLoad, 0);
    EXPECT_EQ(set.m_nCornerNo, 0);
    EXPECT_EQ(set.m_nDim, 1);
    EXPECT_FLOAT_EQ(set.m_fScale, 1000.0f);
    EXPECT_FLOAT_EQ(set.m_aLabelBase[2], 0.8f);
    EXPECT_FLOAT_EQ(set.m_aLabelBase[4], 0.8f);
    // One entry per kind: kinds 0 to 4 get 1, the contour kinds 5 to 7 get 2 and kind 8 gets 5.
    EXPECT_EQ(set.m_aInterval, (std::vector<float>{1, 1, 1, 1, 1, 2, 2, 2, 5}));
    EXPECT_EQ(set.m_aMesh, std::vector<int>(9, 0));
    // Rows are kinds and columns results: kinds 3 and 7 start with only results 2 and 4 on, kind 0
    // with all nine.
    EXPECT_EQ(set.m_aResult[3], (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(set.m_aResult[7], (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(set.m_aResult[0], std::vector<int>(9, 1));
    EXPECT_EQ(run->calc.InitDrawSet(nullptr), 0);

    CYxbDrawSet page;
    // Values of the page's own that must survive, since the call is meant to replace the result
    // switches only.
    page.m_nHighlight = 1;
    page.m_strOutlineColor = "5";
    ASSERT_EQ(run->calc.CopyResultDrawSet(&page), 1);
    EXPECT_EQ(page.m_nHighlight, 1);
    EXPECT_EQ(page.m_strOutlineColor, "5");
    EXPECT_EQ(page.m_aResult[4], std::vector<int>(9, 0));
    EXPECT_EQ(page.m_aResult[6], std::vector<int>(9, 0));
    EXPECT_EQ(page.m_aResult[7], std::vector<int>(9, 1));
    EXPECT_EQ(page.m_nResult[7], 1);
    // A null record counts as success here, whereas InitDrawSet answers it with 0.
    EXPECT_EQ(run->calc.CopyResultDrawSet(nullptr), 1);

    // The reinforcement sketch draws the slab and leaves the record as it was.
    const CYxbDrawSet before = page;
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(run->calc.DrawReinforcementSketch(canvas.get(), &page, 1), 1);
    // Four edges alone would not be enough.
    EXPECT_GT(canvas->GetEntityCount(), 4);
    EXPECT_FLOAT_EQ(page.m_fLabelFactor, before.m_fLabelFactor);
    EXPECT_EQ(page.m_nResult, before.m_nResult);
    EXPECT_EQ(run->calc.DrawReinforcementSketch(nullptr, &page, 0), 0);
}

}  // namespace yxb_figures_test
