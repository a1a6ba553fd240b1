// The list grids of the slab: row limits, copy, delete and renumbering,
// the radius cell's enable rule, edits written into the data.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <quaytables/mt_table.h>

#include "irregularslab/yxb_list_grids.h"
#include "yxb_test_support.h"

namespace yxb_list_grids_test {

// A slab whose boundary, opening 1 and local region hold n corners each, with
// n concentrated and n line loads.
CYxbData SlabWith(int corners, int loads) {
    CYxbData d = yxbtest::FullSlab();
    auto fill = [corners](CYxbQuYu& region) {
        region.m_nCornerCount = corners;
        region.SetCornerCount();
        for (int i = 0; i < corners; ++i) region.m_aBian[static_cast<std::size_t>(i)].m_ptStart = CFPoint(float(i), float(i * i));
        region.Relink();
    };
    fill(d.m_QuYu[0]);
    fill(d.m_QuYu[1]);
    fill(d.m_HeZai.m_aJunZai[0].m_QuYu);
    d.m_HeZai.m_nJiZhongCount = d.m_HeZai.m_nXianZaiCount = loads;
    d.m_HeZai.ResizeJiZhong();
    d.m_HeZai.ResizeXianZai();
    d.m_HeZai.RenumberJiZhong();
    d.m_HeZai.RenumberXianZai();
    return d;
}

struct Grid {
    const char* name;
    std::function<std::unique_ptr<CMTTable>(CYxbData*)> make;
    std::function<int(const CYxbData&)> count;
    int limit;
    const char* message;
};

template <class T>
std::unique_ptr<CMTTable> Make(CYxbData* d) {
    auto grid = std::make_unique<T>();
    grid->m_pData = d;
    grid->UpdateTable();
    return grid;
}

const Grid kGrids[] = {
    {"boundary", Make<CTabYxbBianJie>, [](const CYxbData& d) { return int(d.m_QuYu[0].m_aBian.size()); }, 20,
     "角点数目最多是20个!"},
    {"opening", Make<CTabYxbDongJiao>, [](const CYxbData& d) { return int(d.m_QuYu[1].m_aBian.size()); }, 20,
     "角点数目最多是20个!"},
    {"uniform load region", Make<CTabYxbJunBuJiao>,
     [](const CYxbData& d) { return int(d.m_HeZai.m_aJunZai[0].m_QuYu.m_aBian.size()); }, 20, "角点数目最多是20个!"},
    {"concentrated loads", Make<CTabYxbJiZhong>, [](const CYxbData& d) { return int(d.m_HeZai.m_aJiZhong.size()); }, 5,
     "局部集中荷载最多是5个!"},
    {"line loads", Make<CTabYxbXian>, [](const CYxbData& d) { return int(d.m_HeZai.m_aXianZai.size()); }, 5,
     "局部线性荷载最多是5个!"},
};

TEST(YxbGridRows, LimitsRefuseAddInsertAndPasteWithTheirMessage) {
    for (const Grid& g : kGrids) {
        CYxbData d = SlabWith(20, 5);
        auto grid = g.make(&d);
        ASSERT_EQ(g.count(d), g.limit) << g.name;
        for (const int command : {CMTTable::kCmdAdd, CMTTable::kCmdIns, CMTTable::kCmdPaste}) {
            calcframe::ResetMessageState();
            grid->RowMenu(1, command);
            EXPECT_EQ(g.count(d), g.limit) << g.name << " " << command;
            const std::vector<calcframe::Message> seen = calcframe::Messages();
            ASSERT_EQ(seen.size(), 1u) << g.name << " " << command;
            EXPECT_EQ(seen[0].code, 101);
            EXPECT_EQ(seen[0].text, g.message);
        }
        // Below the limit the row goes in, numbered.
        grid->RowMenu(1, CMTTable::kCmdDel);
        EXPECT_EQ(g.count(d), g.limit - 1) << g.name;
        grid->RowMenu(1, CMTTable::kCmdAdd);
        EXPECT_EQ(g.count(d), g.limit) << g.name;
    }
}

TEST(YxbGridRows, CopyPasteDeleteAndRenumber) {
    CYxbData d = SlabWith(4, 3);
    CTabYxbJiZhong loads;
    loads.m_pData = &d;
    loads.UpdateTable();
    std::vector<CYxbJuBuJiZhong>& points = d.m_HeZai.m_aJiZhong;
    for (int i = 0; i < 3; ++i) points[static_cast<std::size_t>(i)].m_fValue = 10.0f * float(i + 1);
    // The last row cannot be copied; the clipboard keeps the earlier copy.
    EXPECT_EQ(loads.DealMenuCmdCopy(3), 0);
    EXPECT_EQ(loads.DealMenuCmdCopy(2), 1);
    EXPECT_EQ(loads.DealMenuCmdCopy(3), 0);
    ASSERT_TRUE(loads.RowMenu(1, CMTTable::kCmdPaste));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].m_fValue, 20.0f);
    // Delete row 2 (the old first): later rows move up, numbers follow.
    ASSERT_TRUE(loads.RowMenu(2, CMTTable::kCmdDel));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[1].m_fValue, 20.0f);
    EXPECT_FLOAT_EQ(points[2].m_fValue, 30.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(points[static_cast<std::size_t>(i)].m_nNo, i);
    EXPECT_EQ(d.m_HeZai.m_nJiZhongCount, 3);
    EXPECT_EQ(loads.m_nHangNum, 3);
    EXPECT_EQ(loads.GetHangLieString(3, 1), "3");
    ASSERT_EQ(loads.DealMenuCmdIns(9), 1);  // clamped: before the last row
    EXPECT_FLOAT_EQ(points[3].m_fValue, 30.0f);
    EXPECT_FLOAT_EQ(points[2].m_fValue, 0.0f);
}

TEST(YxbGridCorners, RadiusFollowsTheEdgeKindAndEditsRelink) {
    CYxbData d = yxbtest::FullSlab();
    CTabYxbBianJie grid;
    grid.m_pData = &d;
    grid.UpdateTable();
    CYxbQuYu& boundary = d.m_QuYu[0];
    ASSERT_EQ(grid.m_nHangNum, 5);  // four corners and corner 1 again
    // Columns: number, x, y, corner restraint, kind, radius, edge restraint, divisions.
    ASSERT_EQ(boundary.m_aBian[2].m_nKind, 0);
    EXPECT_FALSE(grid.IsCellEditable(3, 6));
    EXPECT_TRUE(grid.IsCellEditable(1, 6));
    EXPECT_FALSE(grid.IsCellEditable(5, 2));  // the repeated corner
    EXPECT_EQ(grid.GetHangLieString(5, 2), grid.GetHangLieString(1, 2));
    ASSERT_TRUE(grid.Choose(3, 5, 3));
    EXPECT_EQ(boundary.m_aBian[2].m_nKind, 3);
    grid.UpdateTable();
    EXPECT_TRUE(grid.IsCellEditable(3, 6));
    // A moved corner relinks: the previous edge ends there.
    ASSERT_TRUE(grid.CommitText(2, 2, "13.5"));
    EXPECT_FLOAT_EQ(boundary.m_aBian[0].m_ptEnd.x, 13.5f);
    // Ranges: radius above 0.001, divisions 1 to 200.
    EXPECT_FALSE(grid.CommitText(1, 6, "0"));
    EXPECT_FALSE(grid.CommitText(1, 8, "201"));
    EXPECT_TRUE(grid.CommitText(1, 8, "200"));
    EXPECT_EQ(boundary.m_aBian[0].m_nDivisions, 200);

    // The opening grid has no restraint columns; without openings it is empty.
    CTabYxbDongJiao opening;
    opening.m_pData = &d;
    opening.UpdateTable();
    EXPECT_EQ(opening.ColumnCount(), 6);
    d.m_nOpenings = 0;
    d.SetPolygonCount();
    opening.UpdateTable();
    EXPECT_EQ(opening.m_nHangNum, 0);
    EXPECT_EQ(opening.DealMenuCmdAdd(), 0);
}

}  // namespace yxb_list_grids_test
