// The terrain line's input tables, edited the way the grid edits them.

#include <gtest/gtest.h>

#include <ui/messages.h>
#include <ui/window.h>

#include "gravitymodel/terrain_tables.h"
#include "table_page.h"

using namespace gravitymodel;

using Page = gm_test::TablePage;

TEST(GmTerrainTables, HeadTableRowsByFlagAndCount) {
    Page page;
    CMTGeoTerrain line;
    line.X0 = 1.5;
    CMTGeoTerrainNumTable t;
    ASSERT_TRUE(t.Create({0, 0, 300, 100}, &page, 1001));
    EXPECT_EQ(t.ReSetCellData(), 0);  // no line: empty
    EXPECT_EQ(t.m_nHangNum, 0);
    t.m_pTerrain = &line;
    t.UpdateTable();
    EXPECT_EQ(gm_test::ColumnTexts(t, 1), (std::vector<std::string>{"坡线段数"}));
    // The two flags put two rows in front of the segment count, which moves from row 1 to row 3;
    // the cell numbers below rely on that.
    t.m_bShowX = t.m_bShowY = 1;
    t.m_strYTip = "地面起点高程";
    t.UpdateTable();
    EXPECT_EQ(gm_test::ColumnTexts(t, 1), (std::vector<std::string>{"起点X(m)", "起点Y(m)", "坡线段数"}));
    EXPECT_EQ(gm_test::ColumnTexts(t, 2), (std::vector<std::string>{"1.500", "0.000", "1"}));
    EXPECT_EQ(t.ColumnWidth(1), 100);
    EXPECT_EQ(t.ColumnWidth(2), 155);
    EXPECT_TRUE(t.GetCell(1, 2)->TipText().empty());
    EXPECT_EQ(t.GetCell(2, 2)->TipText(), "地面起点高程");
    EXPECT_EQ(t.GetCell(3, 2)->Limits(), std::make_pair(1.0, 20.0));

    ASSERT_TRUE(t.CommitText(3, 2, "4")) << t.LastRefusal();
    EXPECT_EQ(line.SegCount, 4);
    // A new segment count sends a data change and then a refresh, in this order.
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    page.sent.clear();
    // One step outside either end of the range 1 to 20: a refused text leaves the line alone and
    // sends no message.
    EXPECT_FALSE(t.CommitText(3, 2, "21"));
    EXPECT_FALSE(t.CommitText(3, 2, "0"));
    EXPECT_EQ(line.SegCount, 4);
    EXPECT_TRUE(page.sent.empty());
    ASSERT_TRUE(t.CommitText(2, 2, "-3.25"));
    EXPECT_EQ(line.Y0, -3.25);
}

TEST(GmTerrainTables, SegmentTable) {
    Page page;
    CMTGeoTerrain line;
    line.SegCount = 2;
    line.Dy[1] = -2;
    CMTGeoTerrainTable t;
    ASSERT_TRUE(t.Create({0, 0, 300, 100}, &page, 1002));
    t.m_pTerrain = &line;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangHeight, 30);
    EXPECT_EQ(t.ColumnTitle(2), "Δx(m)");
    EXPECT_EQ(gm_test::ColumnTexts(t, 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(gm_test::ColumnTexts(t, 3), (std::vector<std::string>{"0.000", "-2.000"}));
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "水平投影长度");
    EXPECT_EQ(t.GetCell(2, 3)->TipText(), "竖向投影长度，正为上升，负为下降");
    EXPECT_FALSE(t.CommitText(1, 2, "0.05"));  // below 0.1
    ASSERT_TRUE(t.CommitText(2, 2, "6"));
    EXPECT_EQ(line.Dx[1], 6);
    // A changed length sends only the data change; the segment count in the head table also sends
    // a refresh.
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged}));
}

TEST(GmTerrainTables, SlopeTableRebuildsTheLine) {
    Page page;
    CMTGeoTerrain line;
    line.X0 = 2;
    line.SegCount = 3;
    line.Dx = {};
    line.Dx[0] = 6, line.Dy[0] = 4;   // 1:1.5 rising
    line.Dx[1] = 5, line.Dy[1] = 0;   // platform
    line.Dx[2] = 3, line.Dy[2] = -3;  // 1:1 falling
    CMTGeoTerrainTable2 t;
    ASSERT_TRUE(t.Create({0, 0, 300, 100}, &page, 1003));
    t.m_pTerrain = &line;
    // The table shows the rows of m_Input, not the line itself, so the conversion has to come
    // before UpdateTable.
    t.m_Input.ConvertFromGeoTerrain(line);
    t.UpdateTable();
    // Three segments become two rows, as the platform joins the slope after it. Row 1: height 4,
    // ratio 6 / 4 = 1.5, no platform before it. Row 2: height 3, ratio 3 / −3 = −1, platform 5.
    // The sign of the ratio carries the direction, while the heights stay positive.
    EXPECT_EQ(gm_test::ColumnTexts(t, 2), (std::vector<std::string>{"4.000", "3.000"}));
    EXPECT_EQ(gm_test::ColumnTexts(t, 3), (std::vector<std::string>{"1.500", "-1.000"}));
    EXPECT_EQ(gm_test::ColumnTexts(t, 4), (std::vector<std::string>{"---", "5.000"}));
    EXPECT_EQ(t.ColumnTitle(3), "坡率\n(1:?)");
    EXPECT_DOUBLE_EQ(t.m_dTotalH, 7);
    EXPECT_FALSE(t.CommitText(2, 4, "-1"));  // platforms are not negative

    ASSERT_TRUE(t.CommitText(1, 3, "2")) << t.LastRefusal();
    // Rows back to the line: (8, 4), (5, 0), (3, −3); start kept.
    ASSERT_EQ(line.SegCount, 3);
    // Height 4 at the new ratio 2 gives 4 · 2 = 8.
    EXPECT_EQ(line.Dx[0], 8);
    EXPECT_EQ(line.Dy[2], -3);
    EXPECT_EQ(line.X0, 2);

    // Fixed total (7): the last height is not editable; other heights past
    // the total rebuild nothing.
    t.m_bFixedTotal = 1;
    // Rebuilds the cells so that their states follow the flag.
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(2, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 1);
    // The cell accepts 9, but that is more than the total 4 + 3 = 7, so the line keeps its old
    // height; the 5 below fits and goes through.
    ASSERT_TRUE(t.CommitText(1, 2, "9"));
    EXPECT_EQ(line.Dy[0], 4);  // untouched
    ASSERT_TRUE(t.CommitText(1, 2, "5"));
    // The last slope falls: a row after it, and the line rebuilt.
    EXPECT_EQ(t.m_Input.RowCount, 3);
    EXPECT_EQ(t.m_nHangNum, 3);
    EXPECT_EQ(line.Dy[0], 5);
}
