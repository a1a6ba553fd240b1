// The slab's grids of single values: enable rules by material, ν refused
// outside [−0.499, 0.5), counts resizing their lists, corner counts
// resizing and relinking their regions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "irregularslab/yxb_object_grids.h"
#include "yxb_test_support.h"

namespace yxb_object_grids_test {

// Drives the grids without any window. m_pData ties a grid to the slab, UpdateTable reads the slab
// into the cells, and Toggle, Choose or CommitText write an edit back through the same pointer.
// Several grids may share one slab, so a grid is updated again once another one has changed what
// it shows. Rows and columns count from 1, while the slab's lists count from 0. The slab is
// declared before its grids and so outlives them.
TEST(YxbGridMaterial, MaterialSwitchesTheCellsAndPoissonIsChecked) {
    CYxbData d = yxbtest::FullSlab();  // concrete
    CTabYxbCaiLiao material;
    material.m_pData = &d;
    CTabYxbGangJin rebar;
    rebar.m_pData = &d;
    material.UpdateTable();
    rebar.UpdateTable();
    // Row 2 and rows 4 and 5 take turns: concrete opens the first and shuts the other two, and
    // material 1 does the reverse. Row 5 is ν.
    EXPECT_TRUE(material.IsCellEditable(2, 2));
    EXPECT_FALSE(material.IsCellEditable(4, 2));
    EXPECT_FALSE(material.IsCellEditable(5, 2));
    EXPECT_TRUE(rebar.IsCellEditable(1, 2));
    EXPECT_TRUE(rebar.IsCellEditable(2, 3));

    ASSERT_TRUE(material.Toggle(1, 2));
    EXPECT_EQ(d.m_SheJi.m_nCaiLiao, 1);
    // The toggle went through the material grid alone, but the rebar cells depend on the same
    // value, so both are read again.
    material.UpdateTable();
    rebar.UpdateTable();
    EXPECT_FALSE(material.IsCellEditable(2, 2));
    EXPECT_TRUE(material.IsCellEditable(4, 2));
    EXPECT_TRUE(material.IsCellEditable(5, 2));
    for (int column : {2, 3, 4}) EXPECT_FALSE(rebar.IsCellEditable(1, column)) << column;
    for (int column : {2, 3}) EXPECT_FALSE(rebar.IsCellEditable(2, column)) << column;

    // ν: 0.499 taken; 0.5 and 1 refused with the check's text at 101.
    ASSERT_TRUE(material.CommitText(5, 2, "0.499"));
    EXPECT_FLOAT_EQ(d.m_SheJi.m_fPoisson, 0.499f);
    for (const char* text : {"0.5", "1"}) {
        // Cleared for each text, so that the last message below belongs to this edit and not to
        // the one before.
        calcframe::ResetMessageState();
        material.CommitText(5, 2, text);
        EXPECT_FLOAT_EQ(d.m_SheJi.m_fPoisson, 0.499f) << text;
        const std::vector<calcframe::Message> seen = calcframe::Messages();
        ASSERT_FALSE(seen.empty()) << text;
        EXPECT_EQ(seen.back().code, 101);
        EXPECT_EQ(seen.back().text, "泊松比必须大于等于-0.499且小于0.5!");
    }
    // A stored value outside shows as it is.
    d.m_SheJi.m_fPoisson = 0.7f;
    material.UpdateTable();
    // The range is checked on an edit, not on reading: 0.7 put straight into the slab is neither
    // clamped nor hidden, and three decimals make it 0.700.
    EXPECT_EQ(material.GetHangLieString(5, 2), "0.700");
    // The mid-span direction keeps to 0 … 90.
    EXPECT_FALSE(material.CommitText(3, 2, "91"));
}

// A count and the list it sizes must agree after every edit, and the grids that depend on a count
// must cope when it falls to zero.
TEST(YxbGridCounts, CornerCountsAndLoadCountsResize) {
    CYxbData d = yxbtest::FullSlab();
    CTabYxbBanHou thickness;
    thickness.m_pData = &d;
    thickness.UpdateTable();
    ASSERT_EQ(d.m_QuYu[0].m_aBian.size(), 4u);
    ASSERT_TRUE(thickness.CommitText(2, 2, "6"));
    ASSERT_EQ(d.m_QuYu[0].m_aBian.size(), 6u);
    // Going from four corners to six numbers the two new ones as well, so the numbers run from 0
    // to 5 without a gap.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(d.m_QuYu[0].m_aBian[i].m_nNo, static_cast<int>(i));
    // One above the limit of 20 corners.
    EXPECT_FALSE(thickness.CommitText(2, 2, "21"));
    EXPECT_FALSE(thickness.CommitText(1, 2, "40"));

    CTabYxbJiZhongShu points;
    points.m_pData = &d;
    points.UpdateTable();
    // The last argument is the position in the cell's list, from 0. The counts start at 0 too, so
    // position 3 means three loads, the last of them numbered 2.
    ASSERT_TRUE(points.Choose(1, 2, 3));
    EXPECT_EQ(d.m_HeZai.m_aJiZhong.size(), 3u);
    EXPECT_EQ(d.m_HeZai.m_aJiZhong[2].m_nNo, 2);
    CTabYxbXianShu lines;
    lines.m_pData = &d;
    lines.UpdateTable();
    ASSERT_TRUE(lines.Choose(1, 2, 0));
    EXPECT_TRUE(d.m_HeZai.m_aXianZai.empty());

    // Uniform loads: the count, then the current load's corner count.
    CTabYxbJunBuShu uniform;
    uniform.m_pData = &d;
    uniform.UpdateTable();
    ASSERT_TRUE(uniform.Choose(1, 2, 2));
    EXPECT_EQ(d.m_HeZai.m_aJunZai.size(), 2u);
    // Read again so that row 2 knows of both loads before the second one, position 1, is made
    // current.
    uniform.UpdateTable();
    ASSERT_TRUE(uniform.Choose(2, 2, 1));
    EXPECT_EQ(d.m_HeZai.m_nCurJunZai, 1);
    CTabYxbJunBu current;
    current.m_pData = &d;
    current.UpdateTable();
    ASSERT_TRUE(current.CommitText(1, 6, "5"));
    // The corner count goes to the load that is current, index 1, not to the first one.
    EXPECT_EQ(d.m_HeZai.m_aJunZai[1].m_QuYu.m_aBian.size(), 5u);
    // The current load was index 1 when the list is emptied, so the grid must notice that no load
    // is left: its text goes blank and the cell is locked.
    ASSERT_TRUE(uniform.Choose(1, 2, 0));
    current.UpdateTable();
    EXPECT_EQ(current.GetHangLieString(1, 6), "");
    EXPECT_FALSE(current.IsCellEditable(1, 6));

    // Openings: count, current opening, its corners; none leaves empty texts.
    CTabYxbKaiDong openings;
    openings.m_pData = &d;
    openings.UpdateTable();
    ASSERT_TRUE(openings.Choose(1, 2, 1));
    // The boundary counts as a polygon: one opening makes 1 + 1 = 2. It is also region 0, which
    // puts the first opening at index 1 below.
    EXPECT_EQ(d.m_nPolygons, 2);
    openings.UpdateTable();
    ASSERT_TRUE(openings.CommitText(1, 6, "5"));
    EXPECT_EQ(d.m_QuYu[1].m_aBian.size(), 5u);
    ASSERT_TRUE(openings.Choose(1, 2, 0));
    openings.UpdateTable();
    EXPECT_EQ(openings.GetHangLieString(1, 4), "");
    EXPECT_EQ(openings.GetHangLieString(1, 6), "");
}

TEST(YxbGridCounts, ElementLengthAndLoadParameters) {
    CYxbData d = yxbtest::FullSlab();
    CTabYxbDanYuan element;
    element.m_pData = &d;
    element.UpdateTable();
    EXPECT_EQ(element.GetCell(1, 2)->TipText(),
              "注意:\n    选择\"确定\",按此值将板划分成有限单元;\n选择\"取消\",不按此值划分单元,保留原划分结果.\n");
    EXPECT_FALSE(element.CommitText(1, 2, "0.005"));
    ASSERT_TRUE(element.CommitText(1, 2, "0.5"));
    EXPECT_FLOAT_EQ(d.m_fElementLength, 0.5f);
    CTabYxbHeZai loads;
    loads.m_pData = &d;
    loads.UpdateTable();
    EXPECT_EQ(loads.m_nHangNum, 6);
    // Row 2 writes the live load; row 1 is then offered a negative value, which it refuses.
    ASSERT_TRUE(loads.CommitText(2, 2, "3.5"));
    EXPECT_FLOAT_EQ(d.m_HeZai.m_fLive, 3.5f);
    EXPECT_FALSE(loads.CommitText(1, 2, "-1"));
}

}  // namespace yxb_object_grids_test
