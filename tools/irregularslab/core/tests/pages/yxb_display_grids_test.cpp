// The slab's grids of drawing settings and results: the contour interval
// follows "等值线", the coordinate mode converts its lists, the switches
// write their records, the reinforcement table by mode.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "irregularslab/yxb_display_grids.h"
#include "irregularslab/yxb_result.h"
#include "yxb_test_support.h"

namespace yxb_display_grids_test {

// Drives the slab's setting and result grids directly, without creating a window. Each test points
// a grid at its data, calls UpdateTable to build the rows, then toggles or types into cells, whose
// rows and columns count from 1, and checks the record behind them. After a change of kind or
// mode, the tests call UpdateTable again before they read the cells.
TEST(YxbGridFigure, ContourIntervalFollowsTheContourSwitch) {
    CYxbData d = yxbtest::FullSlab();
    CTabYxbTuXing grid;
    grid.m_pData = &d;
    grid.m_nKind = 1;
    grid.UpdateTable();
    EXPECT_EQ(grid.m_nHangNum, 3);
    grid.m_nKind = 6;
    // With this entry at 0 the interval in row 8 is locked. Toggling row 7 sets it to 1, and after
    // the rebuild row 8 accepts 2.5.
    d.m_FigureSet.m_aContour[6] = 0;
    grid.UpdateTable();
    ASSERT_EQ(grid.m_nHangNum, 8);
    EXPECT_EQ(grid.GetHangLieString(7, 1), "等值线");
    EXPECT_FALSE(grid.IsCellEditable(8, 2));
    ASSERT_TRUE(grid.Toggle(7, 2));
    EXPECT_EQ(d.m_FigureSet.m_aContour[6], 1);
    grid.UpdateTable();
    ASSERT_TRUE(grid.CommitText(8, 2, "2.5"));
    EXPECT_FLOAT_EQ(d.m_FigureSet.m_aInterval[6], 2.5f);
    EXPECT_FALSE(grid.CommitText(8, 2, "0"));
    // The title factor of the kind's own entry.
    ASSERT_TRUE(grid.CommitText(2, 2, "1.5"));
    EXPECT_FLOAT_EQ(d.m_FigureSet.m_aTitleFactor[6], 1.5f);
}

TEST(YxbGridFigure, CoordinateModeConvertsTheLists) {
    CYxbZuoBiao z;
    z.m_ptStart = CFPoint(0, 0);
    // The steps are relative: dx 1, 0 with dy 0, 1 lead from (0, 0) to (1, 0) and on to (1, 1).
    z.m_strText1 = "1 0";
    z.m_strText2 = "0 1";
    CTabYxbZuoBiao grid;
    grid.m_pData = &z;
    grid.UpdateTable();
    EXPECT_EQ(grid.GetHangLieString(4, 1), "dx序列");
    // The toggle has to rewrite both lists, not just the mode. Left as they were, "1 0" would be
    // read as side lengths, and the zero second side would leave the third corner at (1, 0).
    ASSERT_TRUE(grid.Toggle(3, 2));
    EXPECT_EQ(z.m_nMode, CYxbZuoBiao::kPolar);
    grid.UpdateTable();
    EXPECT_EQ(grid.GetHangLieString(4, 1), "边长序列");
    EXPECT_EQ(grid.GetHangLieString(5, 1), "角度序列");
    // The corners (0, 0), (1, 0), (1, 1) in polar steps.
    CYxbQuYu polar;
    ASSERT_EQ(z.BuildQuYu(polar), 1);
    ASSERT_EQ(polar.m_aBian.size(), 3u);
    EXPECT_NEAR(polar.m_aBian[2].m_ptStart.x, 1.0f, 1e-4);
    EXPECT_NEAR(polar.m_aBian[2].m_ptStart.y, 1.0f, 1e-4);
    ASSERT_TRUE(grid.CommitText(4, 2, "3*1.0"));
    // The repeat form is kept as typed, not expanded into three lengths.
    EXPECT_EQ(z.m_strText1, "3*1.0");
}

TEST(YxbGridFigure, SketchAndResultSwitches) {
    CYxbData d = yxbtest::FullSlab();
    CTabYxbJianTuXianShi sketch;
    sketch.m_pData = &d;
    sketch.UpdateTable();
    ASSERT_EQ(sketch.m_nHangNum, 4);
    EXPECT_EQ(sketch.GetHangLieString(4, 1), "角点编号");
    const int corners = d.m_InputSet.m_nCornerNo;
    ASSERT_TRUE(sketch.Toggle(4, 2));
    // Comparing with 1 - corners makes the check hold whether the slab starts with the switch at 0
    // or at 1.
    EXPECT_EQ(d.m_InputSet.m_nCornerNo, 1 - corners);
    sketch.m_nOneRow = 1;
    sketch.UpdateTable();
    EXPECT_EQ(sketch.m_nHangNum, 1);
    EXPECT_EQ(sketch.GetHangLieString(1, 5), "边界标注");

    CYxbDrawSet page;
    CTabYxbJieGuoXianShi result;
    result.m_pData = &d;
    result.m_pSet = &page;
    result.m_nKind = 4;
    result.UpdateTable();
    ASSERT_EQ(result.m_nHangNum, 2);
    ASSERT_TRUE(result.Toggle(2, 4));
    // The toggle clears this entry and leaves its neighbour [1][2] at 1.
    EXPECT_EQ(page.m_aResult[1][4], 0);
    EXPECT_EQ(page.m_aResult[1][2], 1);
}

TEST(YxbGridReinforcement, ThreeModesOfEmptyCells) {
    CYxbData d = yxbtest::FullSlab();
    CYxbResult r;
    r.m_aEdge.resize(4);
    // The records point at edges owned by d, so d must outlive r and its edge list must not be
    // resized while the table is in use.
    for (std::size_t i = 0; i < 4; ++i) r.m_aEdge[i].edge = &d.m_QuYu[0].m_aBian[i];
    r.m_aMidSpan.resize(1);
    // The selection counts from 0 and the table's rows from 1, so 2 is expected back as current
    // row 3.
    int selected = 2;
    CTabYxbPeiJin table;
    table.m_pData = &d;
    table.m_pResult = &r;
    table.m_pSelEdge = &selected;
    table.UpdateTable();
    EXPECT_EQ(table.ColumnCount(), 4);
    EXPECT_EQ(table.ColumnTitle(3), "中");
    // The four records are padded up to kLeastRows, so there are rows with no edge behind them.
    EXPECT_EQ(table.m_nHangNum, CTabYxbPeiJin::kLeastRows);
    EXPECT_EQ(table.GetHangLieString(4, 1), "4");
    EXPECT_EQ(table.GetHangLieString(4, 3), "");
    EXPECT_EQ(table.GetCurHang(), 3);
    // Mode 1: the restrained edges' cells are disabled (edge 2 is fixed,
    // edge 3 free).
    table.m_nMode = 1;
    table.UpdateTable();
    // These two assertions guard the sample slab: with other restraints, the cell states below
    // would prove nothing. Row 2 belongs to edge index 1, row 3 to index 2.
    ASSERT_EQ(d.m_QuYu[0].m_aBian[1].m_nEdgeRestraint, kYxbFixed);
    ASSERT_EQ(d.m_QuYu[0].m_aBian[2].m_nEdgeRestraint, kYxbFree);
    EXPECT_EQ(table.GetCell(2, 2)->GetState(), 2);
    EXPECT_NE(table.GetCell(3, 2)->GetState(), 2);
    table.m_nMode = 2;
    table.UpdateTable();
    EXPECT_EQ(table.ColumnCount(), 3);
    EXPECT_EQ(table.ColumnTitle(2), "平行跨中\n配筋方向");
    EXPECT_EQ(table.GetHangLieString(1, 1), "1");
    // Mode 2 lists the mid-span records, and there is one, so row 2 has no cell at all.
    EXPECT_EQ(table.GetCell(2, 1), nullptr);
}

}  // namespace yxb_display_grids_test
