// The ship-load input page and its tables, without a display.

#include <memory>

#include <gtest/gtest.h>

#include <calcframe/tab_input.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "vesselloads/cbhz_pages.h"
#include "vl_test_support.h"

namespace pages_test {

using namespace vesselloads;

// Drives the input page through a scripted UI backend, so dialogs and message boxes are answered
// by handlers set up beforehand. Open builds the page over the shared data object, and the tests
// then act on table cells and compare both the tables and that data. Settings that shape the page,
// such as the ship count or wharf type, are put into the data before Open. Table rows and columns
// count from 1, ship pages and data blocks from 0. Members are destroyed in reverse order, so the
// page goes before its host window, the data and the backend.
class VlPages : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    std::unique_ptr<CChuanBoHeZaiData> data = vltest::Example();
    ui::Window host;
    CDlgChuanBoHeZai page;

    // Binds the data before creating the page, as the tabs and tables are built from it. A failed
    // ASSERT only leaves Open, not the calling test.
    void Open(int standAlone = 1) {
        ASSERT_TRUE(host.Create(nullptr, {0, 0, 900, 700}));
        page.m_bStandAlone = standAlone;
        page.SetObjects(data.get(), nullptr, nullptr);
        ASSERT_EQ(page.CreatePage(&host), 1);
        ASSERT_EQ(page.PostCreate(), 1);
    }
    // Reads the titles from the live tab control, so a tab that was dropped or added late shows up
    // in the comparison.
    std::vector<std::string> Tabs() {
        std::vector<std::string> titles;
        for (int i = 0; i < page.GetTabCtrl().GetItemCount(); ++i) titles.push_back(page.GetTabCtrl().GetItemText(i));
        return titles;
    }
};

// Takes the count from 3 to 1 and back to 3, to show that tabs come and go while the page windows
// are kept.
TEST_F(VlPages, TabsFollowTheShipCount) {
    data->ShipCount = 3;
    Open();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"基本信息", "船型1参数", "船型2参数", "船型3参数"}));
    // Kept to compare at the end: the page of the second ship must still be this same object.
    ui::Window* second = &page.ShipPage(1);
    ASSERT_TRUE(page.ShipPage(2).IsCreated());

    // Each refused count is told in a box naming the row.
    for (const char* typed : {"21", "0"})
        script.AnswerBox(ui::IDOK, "输入无效",
                         std::string("船型数 / 第2列: 超出允许范围[1, 20]; 输入的值: \"") + typed + "\"");
    // Registered before the button command, because the dialog is opened and answered while
    // SendCommand runs.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "修改船型数");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(1, 1), "船型数");
        // 21 and 0 lie just outside the range 1 to 20. Each refusal uses up one of the boxes
        // queued above, and the dialog still takes the valid 1 afterwards.
        EXPECT_FALSE(table.Commit(1, 2, "21"));
        EXPECT_FALSE(table.Commit(1, 2, "0"));
        EXPECT_TRUE(table.Commit(1, 2, "1"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    page.BasicPage().SendCommand(kShipCountButtonId);
    EXPECT_EQ(data->ShipCount, 1);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"基本信息", "船型1参数"}));
    EXPECT_EQ(page.BasicPage().m_shipTable.m_aShips.size(), 1u);
    EXPECT_TRUE(page.ShipPage(1).IsCreated());  // windows stay without a tab
    EXPECT_FALSE(page.ShipPage(1).IsVisible());

    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kTabInputTableId).Commit(1, 2, "3"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    page.BasicPage().SendCommand(kShipCountButtonId);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"基本信息", "船型1参数", "船型2参数", "船型3参数"}));
    // GetPage counts the basic page as 0, so index 2 is ShipPage(1). Equal pointers show the
    // window was reused, not built anew.
    EXPECT_EQ(page.GetPage(2), second);
    // The table holds pointers into the data blocks, so the third entry must point at Ships[2]
    // itself and not at a copy.
    EXPECT_EQ(page.BasicPage().m_shipTable.m_aShips[2], &data->Ships[2].ShipA.Info);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(VlPages, BerthWindAndLevelTables) {
    data->ShipCount = 2;
    Open();
    CFengJiTable& winds = page.BasicPage().m_windTable;
    EXPECT_EQ(winds.m_nHangNum, 3);
    // Choosing a scale writes two fields: item 6 becomes the scale, and the speed is filled with
    // 13.8.
    EXPECT_TRUE(winds.Choose(1, 2, 6));
    EXPECT_EQ(data->Winds[0].Scale, 6);
    EXPECT_EQ(data->Winds[0].Speed, 13.8);
    EXPECT_TRUE(winds.CommitText(1, 3, "14.5"));  // the speed stays editable
    EXPECT_EQ(data->Winds[0].Speed, 14.5);
    EXPECT_EQ(WindScaleUpperSpeed(0), 0.2);
    EXPECT_EQ(WindScaleUpperSpeed(12), 32.6);

    CShuiWeiBoLangTable& levels = page.BasicPage().m_levelTable;
    EXPECT_EQ(levels.m_nHangNum, 5);
    EXPECT_EQ(levels.GetHangLieString(3, 2), "设计低水位");
    // Row 2 is the second level, ShuiWei[1], and the text ends up in the height of its third wave
    // entry.
    EXPECT_TRUE(levels.CommitText(2, 4, "1.25"));
    EXPECT_EQ(data->ShuiWei[1].Waves[2].Height, 1.25);
    EXPECT_FALSE(levels.CommitText(2, 5, "0"));

    // The river port goes into every used block and shows the current-force
    // ship type on the ship page.
    CMaTouXiLanTable& berth = page.BasicPage().m_berthTable;
    EXPECT_EQ(berth.GetHangLieString(1, 3), "港口类别");
    // With two ships in use the choice is copied to blocks 0 and 1, while the unused block 2 keeps
    // its 0.
    EXPECT_TRUE(berth.Choose(1, 4, 1));
    EXPECT_EQ(data->Ships[0].SLL.PortType, 1);
    EXPECT_EQ(data->Ships[1].SLL.PortType, 1);
    EXPECT_EQ(data->Ships[2].SLL.PortType, 0);
    EXPECT_EQ(page.ShipPage(1).m_table.GetHangLieString(6, 1), "水流力计算船型");
    EXPECT_EQ(page.ShipPage(1).m_table.GetHangLieString(6, 3), "方形系数Cb");
    // The line angle refuses 95 and takes 35, which then reaches the first ship's Alpha.
    EXPECT_FALSE(berth.CommitText(2, 2, "95"));
    EXPECT_TRUE(berth.CommitText(2, 2, "35"));
    EXPECT_EQ(data->Ships[0].XLL.Alpha, 35.0);
}

// With standAlone 0 the level, wind, current and ship tables are expected in state 2, and only
// some berth cells still take input.
TEST_F(VlPages, HostModeReadsOnly) {
    Open(0);
    CDlgJiBenXinXi& basic = page.BasicPage();
    EXPECT_EQ(basic.m_levelTable.GetTableState(), 2);
    EXPECT_EQ(basic.m_windTable.GetTableState(), 2);
    EXPECT_EQ(basic.m_currentTable.GetTableState(), 2);
    EXPECT_EQ(basic.m_shipTable.GetTableState(), 2);
    // The same cell holds the port type in stand-alone mode; here the row asks for the mooring
    // distance and height instead.
    EXPECT_EQ(basic.m_berthTable.GetHangLieString(1, 3), "系缆点距离(m)");
    EXPECT_EQ(basic.m_berthTable.GetHangLieString(1, 5), "系缆点高度(m)");
    EXPECT_FALSE(basic.m_berthTable.CommitText(1, 2, "-12"));  // front bottom from the host
    EXPECT_TRUE(basic.m_berthTable.CommitText(1, 4, "0.8"));
    EXPECT_EQ(data->MooringDistance, 0.8);
    EXPECT_FALSE(basic.GetDlgItem(kShipCountButtonId)->IsVisible());
}

// A count of zero is accepted by Open and must leave no ship tab behind.
TEST_F(VlPages, NoShipsShowOnlyTheBasicPage) {
    data->ShipCount = 0;
    Open(0);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"基本信息"}));
}

// Walks the row layout as it grows, then the buttons that fill a cell from other cells.
TEST_F(VlPages, ShipTableRowsAndButtons) {
    Open();
    CChuanXingCanShuTable& table = page.ShipPage(0).m_table;
    CPDQWShip& ship = data->Ships[0].ShipA;
    EXPECT_EQ(table.m_nHangNum, 17);
    EXPECT_EQ(table.GetHangLieString(11, 1), "受力系船柱数目n");
    EXPECT_EQ(table.GetHangLieString(1, 1), "基本参数(计算船长:280.000m)");
    // A container ship with its switch on adds six rows.
    ship.Info.ShipType = 2;
    // The type was changed directly in the data, so the table has to be told to rebuild its rows.
    table.UpdateTable();
    EXPECT_EQ(table.GetHangLieString(7, 3), "考虑集装箱船以上受风面积");
    // The switch inserts its rows above the bollard row: 17 rows become 23, and the bollard count
    // moves from row 11 to row 17.
    EXPECT_TRUE(table.Toggle(7, 4));
    EXPECT_EQ(table.m_nHangNum, 23);
    EXPECT_EQ(table.GetHangLieString(17, 1), "受力系船柱数目n");
    EXPECT_EQ(table.GetHangLieString(8, 1), "集装箱横向受风面积(满载)(m^2~)");
    EXPECT_EQ(table.GetHangLieString(23, 1), "岸壁式码头撞击力不均匀系数K`2~");

    // The ballast displacement between light and full.
    ship.States[0].Displacement = 60000;
    ship.States[3].Displacement = 15000;
    // A third of the way from light to full: 15000 + 45000 / 3 = 30000.
    EXPECT_TRUE(table.PressButton(3, 4));
    EXPECT_DOUBLE_EQ(ship.States[2].Displacement, 15000 + 45000 / 3.0);
    // The half state takes the middle, 15000 + 45000 / 2 = 37500, and the edit position is then on
    // the pressed cell.
    EXPECT_TRUE(table.PressButton(4, 2));
    EXPECT_DOUBLE_EQ(ship.States[1].Displacement, 15000 + 45000 / 2.0);
    EXPECT_EQ(table.GetEditPos(), (std::pair<int, int>{4, 2}));
    ship.States[3].Displacement = 0;
    // A light displacement of 0 is still calculated with: 0 + 60000 / 3 = 20000.
    EXPECT_TRUE(table.PressButton(3, 4));
    EXPECT_DOUBLE_EQ(ship.States[2].Displacement, 20000.0);

    // K beside the bollard count follows it.
    EXPECT_EQ(table.GetHangLieString(17, 4), "1.300");
    // Committing the count must refresh the K cell in the same row, here from 1.300 to 1.200 for
    // two bollards.
    EXPECT_TRUE(table.CommitText(17, 2, "2"));
    EXPECT_EQ(data->Ships[0].XLL.n, 2);
    EXPECT_EQ(table.GetHangLieString(17, 4), "1.200");

    // A wind-area button: the full state's Axw from the chosen regression.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "选择计算公式");
        EXPECT_TRUE(d.Table(kTabInputTableId).Choose(1, 2, 2));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    // The press opens the formula dialog answered above. Option 2 is the ship kind passed to
    // CalAxw, and state 0 is the full state, whatever the ship's own type.
    EXPECT_TRUE(table.PressButton(14, 2));
    EXPECT_DOUBLE_EQ(ship.States[0].Axw, CPDQWShip::CalAxw(2, 0, ship.DW));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Wharf type 1 is set before Open, so the last row is built with K1 and the pier count in place of
// the quay-wall factor.
TEST_F(VlPages, PierAsksK1AndThePiers) {
    data->WharfType = 1;
    Open();
    CChuanXingCanShuTable& table = page.ShipPage(0).m_table;
    EXPECT_EQ(table.GetHangLieString(17, 1), "墩式码头撞击力不均匀系数K`1~");
    EXPECT_EQ(table.GetHangLieString(17, 3), "靠船墩数目n");
}

}  // namespace pages_test
