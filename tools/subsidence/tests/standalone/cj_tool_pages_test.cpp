// The stand-alone settlement pages on the script backend: the soil
// state reaching the soil table on a tab change, the layer and side-load
// buttons, and the grids.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "cj_test_support.h"
#include "subsidence/cj_tool_pages.h"

namespace cj_tool_pages_test {

using namespace subsidence;

// Runs the stand-alone settlement pages on a scripted backend, from the whole tabbed page down to
// a single table without a dialog. The tests change the data through tables and buttons as a user
// would, then check the data object and the cells shown for it. Message boxes are answered by the
// script, so each expected answer is set before the command that raises the box, and CheckDone at
// the end confirms the script was used up. Table rows and columns count from 1, while layers and
// side loads count from 0.
class CjStandPage : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    // Declared after the installed backend so that it is destroyed before the backend is removed.
    ui::Dialog parent{ui::DialogTemplate{1, "", {420, 300}, {"宋体", 9}, ui::style::Child, {}}};
    void SetUp() override { parent.Create(nullptr); }
};

TEST_F(CjStandPage, OverConsolidatedEnablesPreConsolidationOnTabChange) {
    CChenJiangToolData d;
    CDlgChenJiangTool page;
    page.SetObjects(&d, nullptr, nullptr);
    ASSERT_TRUE(page.CreatePage(&parent));
    ASSERT_EQ(page.PostCreate(), 1);
    EXPECT_EQ(page.GetTabCtrl().GetItemCount(), 2);
    EXPECT_EQ(page.GetPageTitle(0), "荷载信息");
    EXPECT_EQ(page.GetPageTitle(1), "土层信息");
    // The pages sit flush below the tab strip.
    const ui::Rect client = page.GetTabCtrl().ClientRect();
    const ui::Rect placed = page.m_soilPage.GetRect();
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 23);
    // Full width, and a height less only the 23 taken by the tab strip, so the page reaches the
    // bottom edge.
    EXPECT_EQ(placed.Width(), client.Width());
    EXPECT_EQ(placed.Height(), client.Height() - 23);

    CTabChenJiangSoil& soil = page.m_soilPage.m_soilTable;
    // The last column holds the e-p button, so the pre-consolidation pressure is the one before
    // it.
    const int preColumn = soil.ColumnCount() - 1;
    EXPECT_EQ(soil.ColumnTitle(preColumn), "前期固结\n压力(kPa)");
    EXPECT_EQ(soil.GetCell(1, preColumn)->GetState(), 0);
    // "超固结" on the load page's basic table.
    EXPECT_TRUE(page.m_loadPage.m_basicTable.Choose(6, 2, 2));
    EXPECT_EQ(d.soilState, 2);
    parent.Show(ui::ShowCmd::Show);
    page.Show(ui::ShowCmd::Show);
    // The choice was made on the other page and reached only the shared data; selecting the tab is
    // what brings the new soil state into this table.
    ASSERT_TRUE(ui::UserInput::Select(page.GetTabCtrl(), 1));
    EXPECT_EQ(soil.GetCell(1, preColumn)->GetState(), 1);
    EXPECT_TRUE(page.m_soilPage.IsVisible());
    EXPECT_FALSE(page.m_loadPage.IsVisible());
    EXPECT_NE(page.GetCanvas(), nullptr);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjStandPage, LayerButtons) {
    CChenJiangToolData d;
    // Three layers, so the added one takes index 3 and is numbered and named from its position, 4.
    d.borehole.LayerCount = 3;
    d.borehole.Layers[2].SetName("卵石");
    CDlgChenJiangSoil soil;
    soil.m_pData = &d;
    ASSERT_TRUE(soil.Create(&parent));
    soil.SendCommand(kAddRowId);
    ASSERT_EQ(d.borehole.LayerCount, 4);
    EXPECT_EQ(d.borehole.Layers[3].LayerNo, "4");
    EXPECT_EQ(d.borehole.Layers[3].Name, "地层4");
    EXPECT_EQ(soil.m_soilTable.GetHangLieString(4, 3), "地层4");
    // Names given by the file or the engineer stay: the page renames nothing.
    EXPECT_EQ(d.borehole.Layers[2].Name, "卵石");

    // "-" on row 2 after Yes: the layers behind move up.
    ASSERT_TRUE(soil.m_soilTable.SelectRow(2));
    // Queued first because the question is asked while the command is still running.
    script.AnswerBox(ui::IDYES, "警告", "确定要删除选中行?");
    soil.SendCommand(kDeleteRowId);
    EXPECT_EQ(d.borehole.LayerCount, 3);
    // Row 2 is index 1; with it gone, the layer from index 2 moves into its place with its name.
    EXPECT_EQ(d.borehole.Layers[1].Name, "卵石");

    // At the borehole's capacity "+" does nothing.
    d.borehole.LayerCount = gravitymodel::CMTBZZK::kMaxLayers;
    soil.SendCommand(kAddRowId);
    EXPECT_EQ(d.borehole.LayerCount, gravitymodel::CMTBZZK::kMaxLayers);

    // The only layer is not removed.
    d.borehole.LayerCount = 1;
    script.AnswerBox(ui::IDOK, "", "剩余一个地层，不可删除！");
    soil.SendCommand(kDeleteRowId);
    EXPECT_EQ(d.borehole.LayerCount, 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjStandPage, SideLoadButtons) {
    CChenJiangToolData d;
    d.sideLoads.assign(3, DefaultSideLoad());
    // Only the third load differs, which lets the test see it move up when row 2 is deleted.
    d.sideLoads[2].x = 12.0;
    CDlgChenJiangLoad load;
    load.m_pData = &d;
    ASSERT_TRUE(load.Create(&parent));
    EXPECT_EQ(load.m_sideTable.m_nHangNum, 3);
    EXPECT_EQ(load.m_basicTable.m_nHangNum, 6);
    // "-" without a selected row: nothing, not even the question.
    load.SendCommand(kDeleteRowId);
    EXPECT_EQ(d.sideLoads.size(), 3u);
    ASSERT_TRUE(load.m_sideTable.SelectRow(2));
    script.AnswerBox(ui::IDYES, "警告", "确定要删除选中行?");
    load.SendCommand(kDeleteRowId);
    ASSERT_EQ(d.sideLoads.size(), 2u);
    // The number column follows the position: the load that was "3" now reads "2", while its start
    // of 12.000 moves with it.
    EXPECT_EQ(load.m_sideTable.GetHangLieString(2, 1), "2");
    EXPECT_EQ(load.m_sideTable.GetHangLieString(2, 2), "12.000");
    load.SendCommand(kAddRowId);
    EXPECT_EQ(d.sideLoads.size(), 3u);
    EXPECT_EQ(load.m_sideTable.GetHangLieString(3, 1), "3");
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjStandPage, SoilTableColumnsBySwitch) {
    gravitymodel::CMTBZZK hole;
    CTabChenJiangSoil table;
    // The table only points at the borehole, which is declared first and so outlives it.
    table.m_pZuanKong = &hole;
    table.m_nStandAlone = 1;
    table.m_nConsolidation = 0;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.ColumnCount(), 8);
    EXPECT_EQ(table.GetCell(1, 8)->ButtonCode(), kEpButtonStandAlone);
    table.m_nConsolidation = 1;
    table.m_nStandAlone = 0;
    // Changed switches take effect when the cells are set again, so this call follows each change.
    // The count goes from 8 to 10 and the e-p button moves with the last column.
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.ColumnCount(), 10);
    EXPECT_EQ(table.ColumnTitle(8), "竖向\n固结系数");
    EXPECT_EQ(table.GetCell(1, 10)->ButtonCode(), kEpButtonHost);
    EXPECT_FALSE(table.IsCellEditable(1, 3));  // names are read-only outside stand-alone
    // Without a button code the e-p column is kept at width 0, not removed, so column 10 can still
    // be addressed.
    table.m_nEpButton = 0;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_FALSE(table.GetCell(1, 10)->HasButton());
    EXPECT_EQ(table.ColumnWidth(10), 0);
}

}  // namespace cj_tool_pages_test
