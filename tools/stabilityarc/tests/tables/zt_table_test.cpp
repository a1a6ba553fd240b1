// The detailed slice table: columns shown by method, cells, total row and
// legend.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/et_cell.h>

#include "stabilityarc/ztwd_tu_tiao_table.h"

namespace zt_table_test {

// Builds one slice between x1 and x2 with a fixed sloping base, a flat top and centre (0, 10), so
// only the edges and the weight differ from slice to slice. Passing w = 0 gives the slice without
// weight.
CZTWDTuTiao Slice(double x1, double x2, double w) {
    CZTWDTuTiao t;
    t.m_dX1 = x1;
    t.m_dX2 = x2;
    t.m_dYDi1 = -1.0;
    t.m_dYDi2 = -0.7;
    t.m_dYDing1 = t.m_dYDing2 = 5.0;
    t.m_dXc = 0.0;
    t.m_dYc = 10.0;
    t.m_dW = t.m_dWB = w;
    t.m_dC = 10.0;
    t.m_dFai = 20.0;
    t.m_dYg = 2.0;
    return t;
}

std::string CellText(const CZTWDTuTiaoTable& table, int row, int column) {
    const CETCell* cell = table.GetCell(row, column);
    return cell ? cell->Text() : std::string("<none>");
}

TEST(ZtTableSlices, ShownColumnsByMethod) {
    // Columns 6, 7, 13 and 14 go with yingLiFa and diZhen both 0; 8, 9, 12 and 16 to 19 replace
    // them when both are 1. Column 20 appears only in the rows with jianDan 0.
    const struct {
        int jianDan, yingLiFa, diZhen;
        std::vector<int> shown;
    } cases[] = {
        {1, 0, 0, {1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 21, 22}},
        {0, 1, 1, {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22}},
        {0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 20, 21, 22}},
        {1, 1, 1, {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 21, 22}},
    };
    for (const auto& c : cases) {
        CZhengTiWenDingRes res;
        res.m_bJianDan = c.jianDan;
        res.m_nYingLiFa = c.yingLiFa;
        res.m_bDiZhen = c.diZhen;
        res.m_TuTiao[0] = {Slice(0, 1, 50)};
        CZTWDTuTiaoTable table;
        table.m_pData = &res;
        ASSERT_EQ(table.ReSetCellData(), 1);
        // On a mismatch the three flags print side by side, so "011" names the second case.
        EXPECT_EQ(table.GetLieXu(), c.shown) << c.jianDan << c.yingLiFa << c.diZhen;
        std::vector<std::string> legend;
        table.GetLegend(legend);
        // The legend has one line per shown column, and its ends can be fixed texts because
        // columns 1 and 22 are shown in each case.
        ASSERT_EQ(legend.size(), c.shown.size());
        EXPECT_EQ(legend.front(), "编号~\t——\t土条编号");
        EXPECT_EQ(legend.back(), "M`Rki~\t——\t抗滑力矩标准值(kN.m/m)");
    }
}

TEST(ZtTableSlices, CellsAndTotalRow) {
    CZhengTiWenDingRes res;
    res.m_dGamaR = 1.3;
    // The zero weight exercises the "--" cell, and 33.3333 gives the total digits beyond the three
    // decimals shown.
    res.m_TuTiao[1] = {Slice(0.0, 1.0, 40.0), Slice(1.0, 1.7, 0.0), Slice(1.7, 2.3, 33.3333)};
    CZTWDTuTiaoTable table;
    table.m_pData = &res;
    table.m_nKind = 1;
    ASSERT_EQ(table.ReSetCellData(), 1);
    // Three slices and the total row make 4.
    EXPECT_EQ(table.m_nHangNum, 4);
    EXPECT_EQ(CellText(table, 1, 1), "1");
    EXPECT_EQ(CellText(table, 1, 2), "0.500");
    EXPECT_EQ(CellText(table, 1, 5), "0.300");
    EXPECT_EQ(CellText(table, 1, 7), "20.00");
    EXPECT_EQ(CellText(table, 1, 19), "8.000");
    EXPECT_EQ(CellText(table, 2, 19), "--");  // a slice without weight
    EXPECT_EQ(CellText(table, 4, 1), "总计");
    // The totals sum the values, not their rounded texts.
    double sum = 0.0;
    for (CZTWDTuTiao& t : res.m_TuTiao[1]) sum += t.GetMRZongJian();
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.3f", sum);
    EXPECT_EQ(CellText(table, 4, 22), expected);
    std::snprintf(expected, sizeof expected, "%.3f", res.m_TuTiao[1][0].GetMRZongJian());
    EXPECT_EQ(CellText(table, 1, 22), expected);

    // No slices, no rows.
    res.m_TuTiao[1].clear();
    // An empty list is still a success but drops the total row too; only missing data makes the
    // rebuild return 0.
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 0);
    EXPECT_EQ(table.GetCell(1, 1), nullptr);
    table.m_pData = nullptr;
    EXPECT_EQ(table.ReSetCellData(), 0);
}

}  // namespace zt_table_test
