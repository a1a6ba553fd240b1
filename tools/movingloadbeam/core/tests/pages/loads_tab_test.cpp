// The loads tab: span stepping, the popup, load copy and delete, and the
// type picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movingloadbeam/ldjx_load_pictures.h"
#include "support/ldjx_page_fixture.h"

namespace loads_tab_test {

// Exercises the loads tab by writing loads straight into the spans, refreshing the grids and then
// scrolling, choosing or sending commands. The row selected in the load grid decides which load
// the menu texts, copy, delete and picture refer to, so a test selects it after RefreshGrids.
// Answers to menus, dialogs and boxes are scripted before the command that opens them. The
// reference to the tab is initialised from the run and must stay declared after it.
struct LxlLoadsTab : ::testing::Test {
    ldjxtest::InputPageRun r;
    CDlgLdjxHeZai& loads = r.page.m_loads;

    void SetUp() override { r.SelectTab(1); }
    // Span i (0-based) with n loads of type 2, values 1 … n.
    void Fill(int i, int n) {
        CLdjxKua& span = r.Data().m_kua[static_cast<std::size_t>(i)];
        span.m_nLoads = n;
        for (int k = 0; k < n; ++k) {
            span.m_loads[static_cast<std::size_t>(k)].SetDefault();
            span.m_loads[static_cast<std::size_t>(k)].m_nType = 2;
            span.m_loads[static_cast<std::size_t>(k)].m_fP[0] = static_cast<float>(k + 1);
        }
    }
};

TEST_F(LxlLoadsTab, StepsThroughTheSpans) {
    // Span 1 is current at the start, so a step up has nowhere to go.
    loads.OnSpanScroll(ui::ScrollCode::LineUp);
    EXPECT_EQ(r.Data().m_nCurKua, 1);
    loads.OnSpanScroll(ui::ScrollCode::LineDown);
    EXPECT_EQ(r.Data().m_nCurKua, 2);
    EXPECT_EQ(loads.m_current.GetHangLieString(1, 2), "2");
    // From span 2 the first step reaches span 3, the last one, and the second changes nothing.
    loads.OnSpanScroll(ui::ScrollCode::LineDown);
    loads.OnSpanScroll(ui::ScrollCode::LineDown);
    EXPECT_EQ(r.Data().m_nCurKua, 3);
}

TEST_F(LxlLoadsTab, MenuIsGreyedOnAnEmptySpan) {
    auto items = loads.MenuItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].greyed);
    EXPECT_TRUE(items[1].greyed);
    Fill(0, 2);
    loads.RefreshGrids();
    // The selected row is the load number in both item texts.
    loads.m_loads.SelectRow(2);
    items = loads.MenuItems();
    EXPECT_EQ(items[0].id, 1120);
    EXPECT_EQ(items[0].text, "复制当前跨第 2\t个荷载到其它跨");
    EXPECT_EQ(items[1].id, 1112);
    EXPECT_EQ(items[1].text, "删除当前跨第 2\t个荷载");
    EXPECT_FALSE(items[0].greyed);
}

TEST_F(LxlLoadsTab, CopySkipsTheCurrentSpanAndFullSpans) {
    Fill(0, 1);
    // Fill gives span 3 the values 1 to 19, so 77 can only come from the copied load.
    r.Data().m_kua[0].m_loads[0].m_fP[0] = 77.0f;
    // A span holds at most 20 loads: the full second span must stay as it is, while the third has
    // room for exactly one more.
    Fill(1, 20);
    Fill(2, 19);
    loads.RefreshGrids();
    loads.m_loads.SelectRow(1);
    // The handler has to be in place first, since the menu and the dialog both run inside the
    // SendCommand call below.
    r.script.OnDialog(ldjxpage::kCopyLoadDialogId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "复制");
        EXPECT_EQ(d.Text(ldjxpage::kCopyTextId), "将第 1 跨第 1 个荷载复制到其它跨");
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    r.script.AnswerMenu(ldjxpage::kCopyLoadCommand);
    loads.SendCommand(ldjxpage::kLoadMenuButtonId);
    EXPECT_TRUE(r.script.CheckDone()) << r.script.ErrorText();
    EXPECT_EQ(r.Data().m_kua[0].m_nLoads, 1);
    EXPECT_EQ(r.Data().m_kua[1].m_nLoads, 20);
    ASSERT_EQ(r.Data().m_kua[2].m_nLoads, 20);
    EXPECT_FLOAT_EQ(r.Data().m_kua[2].m_loads[19].m_fP[0], 77.0f);
}

TEST_F(LxlLoadsTab, DeleteAsksFirst) {
    Fill(0, 3);
    loads.RefreshGrids();
    loads.m_loads.SelectRow(1);
    r.script.AnswerBox(ui::IDNO, {}, "是否真要删除本跨第 1 个荷载 ?");
    loads.SendCommand(ldjxpage::kDeleteLoadCommand);
    EXPECT_EQ(r.Data().m_kua[0].m_nLoads, 3);
    r.script.AnswerBox(ui::IDYES, {}, "是否真要删除本跨第 1 个荷载 ?");
    loads.SendCommand(ldjxpage::kDeleteLoadCommand);
    ASSERT_EQ(r.Data().m_kua[0].m_nLoads, 2);
    // Removing the first of the values 1, 2, 3 leaves 2, 3: the later loads move up and keep their
    // order.
    EXPECT_FLOAT_EQ(r.Data().m_kua[0].m_loads[0].m_fP[0], 2.0f);
    EXPECT_FLOAT_EQ(r.Data().m_kua[0].m_loads[1].m_fP[0], 3.0f);
    EXPECT_EQ(loads.m_loads.m_nHangNum, 2);
    EXPECT_TRUE(r.script.CheckDone()) << r.script.ErrorText();
}

TEST_F(LxlLoadsTab, PictureFollowsTheLoadType) {
    Fill(0, 2);
    r.Data().m_kua[0].m_loads[1].m_nType = 9;
    loads.RefreshGrids();
    ASSERT_TRUE(loads.m_loads.SelectRow(1));
    EXPECT_EQ(loads.PictureName(), "IDB_BITMAP_HZLXTU3");
    // A type chosen in the grid changes the picture at once, without a refresh or a new selection.
    ASSERT_TRUE(loads.m_loads.Choose(1, 2, 4));
    EXPECT_EQ(loads.PictureName(), "IDB_BITMAP_HZLXTU5");
    ASSERT_TRUE(loads.m_loads.SelectRow(2));
    // Type 2 shows picture 3 but type 9 shows picture 1, so the picture number is not simply the
    // type plus one.
    EXPECT_EQ(loads.PictureName(), "IDB_BITMAP_HZLXTU1");
}

}  // namespace loads_tab_test
