// The stand-alone bearing page on the script backend: the visibility by
// foundation type through the basic table, the soil-layer rows, the layer
// "+" limit and the borehole buttons.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>

#include "bearingcheck/czl_tool_calc.h"
#include "bearingcheck/czl_tool_page.h"
#include "czl_test_support.h"

namespace czl_tool_page_test {

using namespace bearingcheck;

class CzlStandPage : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    ui::Dialog parent{ui::DialogTemplate{1, "", {520, 500}, {"宋体", 9}, ui::style::Child, {}}};
    CDiJiCZLToolData data;
    CDiJiCZLToolJiSuan calc;
    CDiJiCZLToolResult result;
    CDlgDiJiCZLTool page;
    void SetUp() override {
        parent.Create(nullptr);
        parent.Show(ui::ShowCmd::Show);
        page.SetObjects(&data, &calc, &result);
        ASSERT_TRUE(page.CreatePage(&parent));
        ASSERT_EQ(page.PostCreate(), 1);
        page.Show(ui::ShowCmd::Show);
    }
    bool Shown(int id) { return page.GetDlgItem(id) && page.GetDlgItem(id)->IsVisible(); }
};

TEST_F(CzlStandPage, FoundationTypeSetsTheVisibility) {
    EXPECT_EQ(calc.m_pPage, &page);
    EXPECT_EQ(page.m_basicTable.m_nHangNum, 7);
    struct Case {
        int type;
        bool holes, layerButtons, holeTop, bottomColumn;
        int soilRows;
    };
    // The default geology's first borehole has three layers.
    for (const Case& c : {Case{1, false, true, true, true, 3}, Case{2, true, true, false, false, 3},
                          Case{0, false, false, false, false, 1}}) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(page.m_basicTable.Choose(1, 2, c.type));
        EXPECT_EQ(data.bearing.soilMode, c.type);
        EXPECT_EQ(page.m_holeTable.IsVisible(), c.holes);
        EXPECT_EQ(Shown(kToolAddHole), c.holes);
        EXPECT_EQ(Shown(kToolDeleteHole), c.holes);
        EXPECT_EQ(Shown(kToolAddLayer), c.layerButtons);
        EXPECT_EQ(Shown(kToolDeleteLayer), c.layerButtons);
        EXPECT_EQ(page.m_holeTopTable.IsVisible(), c.holeTop);
        EXPECT_EQ(page.m_soilTable.m_nHangNum, c.soilRows);
        EXPECT_EQ(page.m_soilTable.ColumnTitle(4) == "层底标高(m)", c.bottomColumn);
        // The polar-angle step is offered for non-uniform soil only.
        EXPECT_EQ(page.m_basicTable.GetHangLieString(6, 3) == "极角增量(°)", c.type == 2);
    }
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CzlStandPage, LayerAndBoreholeButtons) {
    ASSERT_TRUE(page.m_basicTable.Choose(1, 2, 2));
    gravitymodel::CMTDiZhi& geology = data.bearing.geology;
    while (geology.Holes[0].UsedLayers() < kToolMaxLayers) page.AddLayer();
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 19);
    page.AddLayer();  // kept: the "+" stops at 19 layers
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 19);
    EXPECT_EQ(page.m_soilTable.m_nHangNum, 19);

    page.AddHole();
    EXPECT_EQ(geology.HoleCount, 2);
    // "-" on the second borehole's row (row − 2), confirmed.
    ASSERT_TRUE(page.m_holeTable.SelectRow(3));
    script.AnswerBox(ui::IDYES, "警告");
    page.DeleteHole();
    EXPECT_EQ(geology.HoleCount, 1);

    ASSERT_TRUE(page.m_soilTable.SelectRow(2));
    script.AnswerBox(ui::IDYES, "警告");
    page.DeleteLayer();
    EXPECT_EQ(geology.Holes[0].UsedLayers(), 18);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace czl_tool_page_test
