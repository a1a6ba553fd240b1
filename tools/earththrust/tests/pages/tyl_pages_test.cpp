// The grids and buttons of the earth-pressure input page.

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>

#include <calcframe/base_sgt.h>
#include "core/et_test_support.h"
#include "earththrust/tyl_pages.h"

namespace {

// Drives the grids and tab dialogs of the input page against a CTuYaLiData local to each test.
// Every grid or dialog is given a pointer to that object first, because ReSetCellData and Create
// work from it. Cell texts, toggles and button commands then go in, and the tests check both the
// data and the rebuilt row counts. The last test goes the other way: it shows every tab and draws
// the sketch, then requires the saved bytes to be unchanged.
TEST(EtPageTables, WallTableRowsAndLimits) {
    CTuYaLiData d = ettest::DefaultExample();
    CTYLQiangTable table;
    table.m_pData = &d;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 6);
    EXPECT_EQ(table.GetHangLieString(2, 1), "墙背倾角(°)");
    // A forward-leaning back is a negative angle.
    EXPECT_TRUE(table.CommitText(2, 2, "-10"));
    EXPECT_DOUBLE_EQ(d.wallAngle, -10.0);
    // The limits belong to the row: -10 passes for the wall back while -90 is refused, and the
    // slope in the next row refuses even -1.
    EXPECT_FALSE(table.CommitText(2, 2, "-90"));
    EXPECT_FALSE(table.CommitText(3, 2, "-1"));  // the ground slope stays 0…89
    EXPECT_TRUE(table.Toggle(6, 2));             // "卸荷板": the grid is rebuilt
    EXPECT_EQ(d.platformOn, 1);
    // Three rows join the six, 6 + 3 = 9, with no ReSetCellData call here: Toggle itself has to
    // rebuild the grid.
    EXPECT_EQ(table.m_nHangNum, 9);
    EXPECT_EQ(table.GetHangLieString(9, 1), "卸荷板厚度(m)");
    CTYLQiangTable unbound;
    EXPECT_EQ(unbound.ReSetCellData(), 0);
}

TEST(EtPageTables, LevelAndLoadTables) {
    CTuYaLiData d = ettest::DefaultExample();
    CTYLShuiWeiTable levels;
    levels.m_pData = &d;
    ASSERT_EQ(levels.ReSetCellData(), 1);
    EXPECT_EQ(levels.m_nHangNum, 2);
    EXPECT_EQ(levels.ColumnTitle(3), "水位深度\n(m)");
    // Grid rows count from 1 and the data from 0, so row 2 writes levelName[1]. The space inside
    // the name must survive.
    EXPECT_TRUE(levels.CommitText(2, 2, "设计 低水位"));
    EXPECT_EQ(d.levelName[1], "设计 低水位");

    CTYLHeZaiTable loads;
    loads.m_pData = &d;
    ASSERT_EQ(loads.ReSetCellData(), 1);
    EXPECT_EQ(loads.ColumnCount(), 5);
    EXPECT_TRUE(loads.CommitText(1, 4, "35"));
    EXPECT_DOUBLE_EQ(d.FenBu(0, 0).q1, 35.0);
    // A new kind takes effect through the next ReSetCellData, which takes the same table from five
    // columns to three.
    loads.m_nKind = 1;
    ASSERT_EQ(loads.ReSetCellData(), 1);
    EXPECT_EQ(loads.ColumnCount(), 3);
    EXPECT_EQ(loads.ColumnTitle(3), "荷载大小\n(kN/m)");
}

TEST(EtPageButtons, CountsStopAtTheirLimits) {
    CTuYaLiData d = ettest::DefaultExample();
    // Locals are destroyed in reverse order, so the pages declared below go before this parent and
    // before the data they point to.
    ui::Dialog parent(ui::DialogTemplate{1, "", {400, 300}, {"宋体", 9}, ui::style::Child, {}});
    parent.Create(nullptr);
    CDlgTYLJiBen jiBen;
    jiBen.m_pData = &d;
    ASSERT_TRUE(jiBen.Create(&parent));
    d.levelCount = 1;
    jiBen.SendCommand(earththrust::kLevelSubId);
    EXPECT_EQ(d.levelCount, 1);
    // Six presses from 1 would give 7; the count stops at 5, so the last two change nothing.
    for (int i = 0; i < 6; ++i) jiBen.SendCommand(earththrust::kLevelAddId);
    EXPECT_EQ(d.levelCount, 5);
    EXPECT_EQ(jiBen.m_levelTable.m_nHangNum, 5);

    CDlgTYLChaoZai chaoZai;
    chaoZai.m_pData = &d;
    ASSERT_TRUE(chaoZai.Create(&parent));
    for (int i = 0; i < 3; ++i) chaoZai.SendCommand(earththrust::kConcentratedSubId);
    EXPECT_EQ(d.concentratedCount[0], 0);
    // 31 presses pass the limit even from an empty list, so the result does not depend on how many
    // loads the example starts with.
    for (int i = 0; i < 31; ++i) chaoZai.SendCommand(earththrust::kDistributedAddId);
    EXPECT_EQ(d.distributedCount[0], 30);

    CDlgTYLTianLiao tianLiao;
    tianLiao.m_pData = &d;
    ASSERT_TRUE(tianLiao.Create(&parent));
    // Loads may go down to none, but one soil layer always stays, so the single add below gives
    // two.
    for (int i = 0; i < 3; ++i) tianLiao.SendCommand(earththrust::kLayerSubId);
    EXPECT_EQ(d.backLayers.layers.size(), 1u);
    tianLiao.SendCommand(earththrust::kLayerAddId);
    EXPECT_EQ(d.backLayers.layers.size(), 2u);
    EXPECT_EQ(tianLiao.m_layerTable.m_nHangNum, 2);
}

TEST(EtPageButtons, SeismicTableFollowsTheSwitch) {
    CTuYaLiData d = ettest::DefaultExample();
    d.seismic = 0;
    ui::Dialog parent(ui::DialogTemplate{1, "", {400, 300}, {"宋体", 9}, ui::style::Child, {}});
    parent.Create(nullptr);
    CDlgTYLJiBen jiBen;
    jiBen.m_pData = &d;
    ASSERT_TRUE(jiBen.Create(&parent));
    // Bound to the data's seismic data in the short form.
    EXPECT_EQ(jiBen.m_seismicTable.m_pDiZhen, &d.seismicData);
    EXPECT_EQ(jiBen.m_seismicTable.m_bShort, 1);
    // The table has rows although the switch is off: filling it and showing it are separate steps.
    EXPECT_GT(jiBen.m_seismicTable.m_nHangNum, 0);
    EXPECT_FALSE(jiBen.m_seismicTable.IsVisible());
    d.seismic = 1;
    // Assigning the switch in the data does not reach the page by itself; Refresh carries it over.
    jiBen.Refresh();
    EXPECT_TRUE(jiBen.m_seismicTable.IsVisible());
    // The input page's data-change step shows or hides it without refilling
    // the tables.
    d.seismic = 0;
    jiBen.ShowSeismicTable();
    EXPECT_FALSE(jiBen.m_seismicTable.IsVisible());
}

// The example shown on the input page, tab by tab, its sketch drawn for
// both load groups: the data it saves is the data it was given, the hidden
// cover-plate switch and a line load off the sloping ground line too.
TEST(EtKeptAsShown, PagesAndSketchWriteNothing) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CTuYaLiData d;
    ASSERT_EQ(d.LoadDataFromPath(ettest::Fixture("tyl-default/ZadeZuz_TYL.dat")), 1) << d.m_strLoadFault;
    d.groundSlope = 5.0;
    d.zeroFrictionAboveCover = 1;
    // Compares what WriteFile puts out, so a field it does not write would go unnoticed here.
    const auto saved = [&d] {
        auto f = calcframe::TextFile::ToMemory();
        d.WriteFile(*f);
        return f->Bytes();
    };
    const std::string given = saved();
    ui::Window host;
    ASSERT_TRUE(host.Create(nullptr, {0, 0, 1200, 900}));
    CDlgTYLInput page;
    page.SetObjects(&d, nullptr, nullptr);
    ASSERT_EQ(page.CreatePage(&host), 1);
    ASSERT_EQ(page.PostCreate(), 1);
    page.Show(ui::ShowCmd::Show);
    for (int tab = 0; tab < page.GetTabCtrl().GetItemCount(); ++tab) {
        CEnTabCtrl& tabs = page.GetTabCtrl();
        tabs.SetCurSel(tab);
        // The selection is set from code, so the test delivers the change notification itself to
        // take the page through its tab-change handling.
        page.DeliverNotification({tabs.GetDlgCtrlID(), ui::Notify::TabSelChanged, &tabs});
    }
    auto canvas = CBase_SGT::NewMemDxf();
    for (int group = 0; group < CTuYaLiData::kGroups; ++group) d.DrawSketch(canvas.get(), group, 0.0, 0.0, 1000.0);
    EXPECT_EQ(saved(), given);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
