// The load grids: what each fill shows and binds, and what edits do to the
// load set.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <winport/message_box.h>

#include "deckloads/slab_data.h"
#include "loadgrids/grid_cells.h"
#include "piercalc/load_grids.h"

namespace load_grids_test {

using deckloads_test::SlabData;
using loadgrids_test::CellLines;

// Fills a grid without creating a window. The grid keeps the address of the data, so the data must
// outlive it. A fill also writes to the load set, for example sizing lists and numbering names, so
// some tests call this for that effect alone.
template <class Grid>
std::unique_ptr<Grid> Filled(SlabData& data) {
    auto grid = std::make_unique<Grid>();
    grid->m_pData = &data;
    grid->ReSetCellData();
    return grid;
}

// A switched-off load and a missing machine differ: the first still fills, with one row or none,
// while the second makes the fill return 0.
TEST(PcLoadGrids, SwitchOffShowsTheSwitchAlone) {
    SlabData data;
    auto machines = Filled<CTabJXHZ>(data);
    EXPECT_EQ(CellLines(*machines), "rows 1\n1,1: 流机参数交互\n1,2: \n");
    auto wheels = Filled<CTabLunZai>(data);
    EXPECT_EQ(wheels->m_nHangNum, 0);
    EXPECT_EQ(wheels->GetCell(1, 1), nullptr);
    // -1 means that no machine is current, which leaves the wheel grid nothing to list.
    data.m_BanHeZai.m_nCurJX = -1;
    EXPECT_EQ(wheels->ReSetCellData(), 0);
    CTabLunZai_SGQ constructionWheels;
    constructionWheels.m_pData = &data;
    data.m_BanHeZai.m_aJX_SGQ.clear();
    EXPECT_EQ(constructionWheels.ReSetCellData(), 0);
}

TEST(PcLoadGrids, MachineGridBindsTheChosenMachine) {
    SlabData data;
    data.m_BanHeZai.m_bJX = 1;
    auto grid = Filled<CTabJXHZ>(data);
    EXPECT_EQ(CellLines(*grid),
              "rows 6\n"
              "1,1: 流机参数交互\n1,2: √\n1,3: 流机编号\n1,4: 1 [choices 1 2]\n"
              "2,1: 流机名称\n2,2: Jx-1\n2,3: 流机纵向间距(m)\n2,4: 0.300 [note 当流机联合作用时，指顺机械对称轴线上的间距]\n"
              "3,1: 流机外轮廓长(m)\n3,2: 3.000 [state 2]\n3,3: 流机横向间距(m)\n"
              "3,4: 0.300 [note 当流机联合作用时，指垂直机械对称轴线上的间距]\n"
              "4,1: 流机外轮廓宽(m)\n4,2: 1.500 [state 2]\n4,3: 流机冲击系数\n4,4: 1.200\n"
              "5,1: 车轮数(个)\n5,2: 4 [state 2]\n5,3: 纵向搜索步长(m)\n5,4: 0.500 [0.1..100]\n"
              "6,3: 横向搜索步长(m)\n6,4: 0.500 [0.1..100]\n");
    // The choice is passed by index from 0 while the list shows numbers from 1, so 1 picks machine
    // 2. The grid is filled again before its name is read.
    ASSERT_TRUE(grid->Choose(1, 4, 1));
    EXPECT_EQ(data.m_BanHeZai.m_nCurJX, 1);
    grid->ReSetCellData();
    EXPECT_EQ(grid->GetHangLieString(2, 2), "Jx-2");

    auto wheels = Filled<CTabLunZai>(data);
    EXPECT_EQ(wheels->m_nHangNum, 4);
    EXPECT_EQ(wheels->GetHangLieString(4, 1), "D");
    EXPECT_EQ(wheels->GetCell(1, 2)->GetState(), 2);
    EXPECT_EQ(wheels->GetCell(1, 4)->TipText(), "纵向着地变化时，轮压值需要手动进行调整!");
}

// The wheel count is set directly in the data; the commit to the impact factor in row 4 then
// brings the wheel list to that count. Wheels are added or dropped at the end, so those before
// keep their names.
TEST(PcLoadGrids, EditsBringWheelsToTheirCount) {
    SlabData data;
    CBanHeZai& s = data.m_BanHeZai;
    s.m_bJX = 1;
    auto grid = Filled<CTabJXHZ>(data);
    s.m_aJX[0].m_nLunNum = 6;
    ASSERT_TRUE(grid->CommitText(4, 4, "1.3"));
    ASSERT_EQ(s.m_aJX[0].m_aLun.size(), 6u);
    EXPECT_EQ(s.m_aJX[0].m_aLun[4].m_strName, "E");
    EXPECT_EQ(s.m_aJX[0].m_aLun[5].m_strName, "F");
    EXPECT_FLOAT_EQ(s.m_aJX[0].m_fChongJi, 1.3f);
    s.m_aJX[0].m_nLunNum = 3;
    ASSERT_TRUE(grid->CommitText(4, 4, "1.2"));
    ASSERT_EQ(s.m_aJX[0].m_aLun.size(), 3u);
    EXPECT_EQ(s.m_aJX[0].m_aLun[2].m_strName, "C");
    s.m_aJX[0].m_nLunNum = 28;
    grid->CommitText(4, 4, "1.2");
    // Indexes 0 to 25 use up A to Z, so index 26 starts the two-letter names with AA and 27 is AB.
    EXPECT_EQ(s.m_aJX[0].m_aLun[26].m_strName, "AA");
    EXPECT_EQ(s.m_aJX[0].m_aLun[27].m_strName, "AB");
}

// The fill alone, without an edit, writes the _Use copies. The entered gap of 0.5 is held to the
// covers' 0.3, while the step of 0.8 and the load of 7 pass unchanged.
TEST(PcLoadGrids, CornerLoadsMakeTheWorkingCopies) {
    SlabData data;
    CBanHeZai& s = data.m_BanHeZai;
    auto none = Filled<CTabJunBuHZ>(data);
    EXPECT_EQ(none->m_nHangNum, 0);
    s.m_bXJFC = 1;
    s.m_XJ.m_fDx = 0.5f;
    s.m_FC.m_fDx = 0.3f;
    s.m_FC.m_fP = 7.0f;
    s.m_fStep[0] = 0.8f;
    auto grid = Filled<CTabJunBuHZ>(data);
    EXPECT_EQ(grid->m_nHangNum, 10);
    EXPECT_EQ(grid->GetHangLieString(5, 3), "板垒放层数");
    EXPECT_EQ(grid->GetCell(5, 2)->Limits()->second, 100);
    EXPECT_FLOAT_EQ(s.m_XJ_Use.m_fDx, 0.3f) << "limited to the hatch covers' gap";
    EXPECT_FLOAT_EQ(s.m_fXJStep_Use, 0.8f);
    EXPECT_FLOAT_EQ(s.m_FC_Use.m_fP, 7.0f);
}

// The fill brings the cases and their marks to the same length, growing or cutting both. Names
// number from 1, so index 2 gets the ending -3.
TEST(PcLoadGrids, CaseCountSizesAndNamesTheCases) {
    SlabData data;
    CBanHeZai& s = data.m_BanHeZai;
    s.m_nGKNum = 3;
    auto grid = Filled<CTabLJGK_Num>(data);
    ASSERT_EQ(s.m_aGK.size(), 3u);
    EXPECT_EQ(s.m_aGK[0].m_strName, "使用期流机工况-1");
    EXPECT_EQ(s.m_aGK[2].m_strName, "使用期流机工况-3");
    EXPECT_EQ(s.m_aGKMark.size(), 3u);
    EXPECT_EQ(grid->m_nGKNum, 3);
    EXPECT_EQ(grid->GetCell(1, 2)->Limits()->second, 100);
    s.m_nGKNum = 1;
    grid->ReSetCellData();
    EXPECT_EQ(s.m_aGK.size(), 1u);
    EXPECT_EQ(s.m_aGKMark.size(), 1u);

    s.m_nGKNum_SGQ = 2;
    // Without construction machines the cases are still made and named; only the count cell
    // changes to state 0.
    s.m_aJX_SGQ.clear();
    auto construction = Filled<CTabLJGK_Num_SGQ>(data);
    EXPECT_EQ(s.m_aGK_SGQ[1].m_strName, "施工期流机工况-2");
    EXPECT_EQ(construction->GetHangLieString(1, 1), "施工期流机工况数");
    EXPECT_EQ(construction->GetCell(1, 2)->GetState(), 0) << "no machines";
}

// Setting the counts does not size the case lists; the two fills do, so that tests can index the
// cases at once. The grids are temporaries that end with their statements, so none is left
// pointing at the local data when it is returned.
SlabData WithCases(int count) {
    SlabData data;
    data.m_BanHeZai.m_nGKNum = data.m_BanHeZai.m_nGKNum_SGQ = count;
    Filled<CTabLJGK_Num>(data);
    Filled<CTabLJGK_Num_SGQ>(data);
    return data;
}

// Case 2 is free with two machines and case 3 is fixed with one, which covers both forms of a row.
// The fill also corrects the data: a free case gives machine 2 the index of machine 1, and a fixed
// case loses its turning search.
TEST(PcLoadGrids, CaseGridCellsAndButtons) {
    SlabData data = WithCases(3);
    CBanHeZai& s = data.m_BanHeZai;
    s.m_aGK[1].m_nJXNum = 2;
    s.m_aGK[1].m_nJX1 = 1;
    s.m_aGK[2].m_bDingDian = 1;
    s.m_aGK[2].m_bDiaoTou = 1;
    s.m_aGK_SGQ[2].m_bDingDian = 1;
    auto grid = Filled<CTabLJGK>(data);
    // Cuts the text at row 2, so the plain first case is not compared.
    EXPECT_EQ(CellLines(*grid).substr(CellLines(*grid).find("2,1:")),
              "2,1: 2\n2,2: 使用期流机工况-2\n2,3: \n2,4:  [note 流机掉头搜索]\n"
              "2,5: 2 [1..2] [note 参与工况组合的流机最多2台.]\n2,6: Jx-2 [choices Jx-1 Jx-2]\n"
              "2,7: Jx-2 [state 2] [choices Jx-1 Jx-2]\n2,8: 串联合并 [choices 串联合并 并联合并 串联+并联合并]\n2,9: ---\n"
              "3,1: 3\n3,2: 使用期流机工况-3\n3,3: √\n3,4:  [state 0]\n"
              "3,5: 1 [1..2] [note 参与工况组合的流机最多2台.]\n3,6: Jx-1 [choices Jx-1 Jx-2]\n3,7: ---\n3,8: ---\n"
              "3,9: --> [note 点击右侧箭头可以指定使用期跑车位置!] [button 742]\n");
    EXPECT_EQ(s.m_aGK[1].m_nJX2, 1) << "machine 2 follows machine 1";
    EXPECT_EQ(s.m_aGK[2].m_bDiaoTou, 0);
    auto construction = Filled<CTabLJGK_SGQ>(data);
    // The button code tells the periods apart: 76 here and 742 in the grid above.
    EXPECT_EQ(construction->GetCell(3, 9)->ButtonCode(), 76);
    EXPECT_EQ(construction->GetCell(3, 9)->TipText(), "点击右侧箭头可以指定施工期跑车位置!");
}

TEST(PcLoadGrids, DuplicateNamesAreReportedAndChangeNothing) {
    SlabData data = WithCases(3);
    CBanHeZai& s = data.m_BanHeZai;
    auto grid = Filled<CTabLJGK>(data);
    winport::RecordingMessageBoxBackend boxes;
    // Declared after the recorder, so it is destroyed first and the recorder outlives its use as
    // backend.
    winport::ScopedMessageBoxBackend scope(&boxes);
    s.m_nCurGK = 0;
    // The commit returns true even for a name in use; the refusal shows in the message and in the
    // current case staying at 0. The message counts cases from 1.
    ASSERT_TRUE(grid->CommitText(3, 2, "使用期流机工况-1"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "第3个工况与第1个工况重名, 请重新命名!");
    EXPECT_EQ(s.m_nCurGK, 0) << "the current case is not moved";
    ASSERT_TRUE(grid->CommitText(3, 2, "新"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // A free name makes the edited case current: row 3, index 2.
    EXPECT_EQ(s.m_nCurGK, 2);
}

// While the case is fixed, the two machines may differ and the cell of machine 2 is open, in state
// 1. Toggling to free sets machine 2 from 0 to 1, the index of machine 1. The point lists are
// checked after the next fill.
TEST(PcLoadGrids, FixedToFreeFollowsMachineOneAndClearsPoints) {
    SlabData data = WithCases(1);
    CLJGK& c = data.m_BanHeZai.m_aGK[0];
    c.m_nJXNum = 2;
    c.m_bDingDian = 1;
    c.m_nJX1 = 1;
    c.m_nJX2 = 0;
    c.CopyPts({CLJPt(0, 1, 1, 1), CLJPt(1, 2, 2, 1)});
    auto grid = Filled<CTabLJGK>(data);
    EXPECT_EQ(grid->GetCell(1, 7)->GetState(), 1);
    ASSERT_TRUE(grid->Toggle(1, 3));
    EXPECT_EQ(c.m_bDingDian, 0);
    EXPECT_EQ(c.m_nJX2, 1);
    grid->ReSetCellData();
    // Column 8 offers the ways to combine two machines once the case is free.
    EXPECT_EQ(grid->GetCell(1, 8)->GetType(), CETCell::Type::Choice);
    EXPECT_EQ(c.m_nPtNum, 0);
    EXPECT_TRUE(c.m_aPt1.empty());
    EXPECT_TRUE(c.m_aPt2.empty());
}

// The count of 3 is set in the data only, and the fill then sizes both point lists, one for each
// machine.
TEST(PcLoadGrids, PointCountAndCurrentMachine) {
    SlabData data = WithCases(1);
    CLJGK& c = data.m_BanHeZai.m_aGK[0];
    c.m_nJXNum = 2;
    c.m_nJX1 = 0;
    c.m_nJX2 = 1;
    c.m_nPtNum = 3;
    auto grid = Filled<CTabLJPt_Num>(data);
    EXPECT_EQ(c.m_aPt1.size(), 3u);
    EXPECT_EQ(c.m_aPt2.size(), 3u);
    EXPECT_EQ(CellLines(*grid),
              "rows 2\n1,1: 流机作用点个数\n1,2: 3 [0..100]\n1,3: 当前流机\n1,4: 第1台: Jx-1\n"
              "2,1: 板尺寸\n2,2: 弯矩计算跨度 [choices 几何尺寸 弯矩计算跨度 剪力计算跨度]\n");
    c.m_nJXNum = 1;
    grid->ReSetCellData();
    // With one machine there is nothing to switch between, so the cell goes to state 0.
    EXPECT_EQ(grid->GetCell(1, 4)->GetState(), 0);
}

TEST(PcLoadGrids, CurrentPointByPeriod) {
    SlabData data = WithCases(1);
    for (auto* c : {&data.m_BanHeZai.m_aGK[0], &data.m_BanHeZai.m_aGK_SGQ[0]})
        c->CopyPts({CLJPt(), CLJPt(), CLJPt(), CLJPt(), CLJPt()});
    auto use = Filled<CTabLJPt>(data);
    auto construction = Filled<CTabLJPt_SGQ>(data);
    EXPECT_EQ(use->m_nHangNum, 5);
    // Five equal default points are told apart by their place in the list, so the fifth has index
    // 4.
    EXPECT_EQ(data.m_BanHeZai.m_aGK[0].m_aPt1[4].m_nIndex, 4);
    EXPECT_EQ(use->GetCell(1, 5)->GetState(), 0) << "one machine: no swapping";
    EXPECT_EQ(use->GetHangLieString(1, 4), "纵向");
    for (int row : {2, 4}) {
        use->CommitText(row, 2, "1.5");
        construction->CommitText(row, 2, "1.5");
    }
    // The row edited last, row 4, gives index 3.
    EXPECT_EQ(data.m_BanHeZai.m_aGK[0].m_nCurPt, 3);
    EXPECT_EQ(data.m_BanHeZai.m_aGK_SGQ[0].m_nCurPt, 1);
}

}  // namespace load_grids_test
