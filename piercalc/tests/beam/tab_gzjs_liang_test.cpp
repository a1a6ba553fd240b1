// The beam calculation grid: each view's cells, the side effects of
// building them, and the edits that resize or tell the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>

#include "loadgrids/grid_cells.h"
#include "piercalc/tab_gzjs_liang.h"

namespace tab_gzjs_liang_test {

using loadgrids_test::CellLines;

// The span count is set before ResetData_All so that spans and supports are sized to it.
// m_bFromModel is 0 because cells taken from the model are read-only and could not show their
// editable state.
CJsBase_Liang Beam(int kind, int spans = 3) {
    CJsBase_Liang d;
    d.m_nKind = kind;
    d.m_bFromModel = 0;
    d.m_nSpanNum = spans;
    d.ResetData_All();
    return d;
}

// Columns count from 1. A column without a title still adds its bar, so blank columns appear as a
// run of "|" in the expected text.
std::string Titles(CTab_GzJs_Liang& t) {
    std::string text;
    for (int c = 1; c <= t.ColumnCount(); ++c) text += t.ColumnTitle(c) + "|";
    return text;
}

// The table keeps a pointer to d, so later edits on t change that same beam. Cells are built from
// the data at this moment; a test that changes d has to call this again before looking at them.
std::string Fill(CTab_GzJs_Liang& t, CJsBase_Liang& d, int mode) {
    t.m_pData = &d;
    t.m_nMode = mode;
    EXPECT_EQ(t.ReSetCellData(), 1);
    return CellLines(t, 40, 10);
}

// Compares the whole options view as one text, including choices, limits and states, so an added
// or moved cell fails here first. Building the view also corrects the data, which is why d is
// checked after the fill.
TEST(PcBeamTableOptions, TransverseBeamOptionsAsBuilt) {
    CJsBase_Liang d = Beam(0);
    d.m_nModel = 0;
    d.m_nLeftEnd = 3;
    CTab_GzJs_Liang t;
    const std::string lines = Fill(t, d, 0);
    // Built with model 0, a fixed left end becomes hinged.
    EXPECT_EQ(d.m_nLeftEnd, 2);
    EXPECT_EQ(lines,
              "rows 5\n"
              "1,1: 施工类型\n1,2: 预制叠合 [choices 预制叠合 现浇叠合]\n1,3: 前侧靠船\n1,4: \n"
              "1,5: 预制截面容重(kN/m^~3)\n1,6: 25.00\n"
              "2,1: 结构等级\n2,2: 二级 [choices 一级 二级 三级]\n2,3: 后侧靠船\n2,4: \n"
              "2,5: 现浇截面容重(kN/m^3~)\n2,6: 25.00\n"
              "3,1: γ0\n3,2: 1.00\n3,3: 前侧端头形式\n3,4: 铰接 [state 2] [choices 铰接 固定]\n"
              "4,1: 跨数\n4,2: 3 [1..30]\n4,3: 后侧端头形式\n4,4: 悬臂 [choices 悬臂 外伸简支]\n"
              "5,1: 下横梁\n5,2: \n5,3: 计算模型\n5,4: 简支梁\n");
    EXPECT_EQ(t.GetCell(1, 3)->TextColour(), ui::Colour{0});
    EXPECT_FALSE(t.GetCell(1, 1)->TextColour().has_value());
    EXPECT_EQ(d.m_ZMs.front().BD, 0);

    // From the model the model cells are read-only.
    d.m_bFromModel = 1;
    Fill(t, d, 0);
    EXPECT_EQ(t.GetCell(4, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(1, 6)->GetState(), 1);
}

TEST(PcBeamTableOptions, BentListsAndContinuousOnlyBeams) {
    CJsBase_Liang bent = Beam(3);
    bent.m_nSupportType = 2;
    CTab_GzJs_Liang t;
    Fill(t, bent, 0);
    EXPECT_EQ(bent.m_nSupportType, 0);
    // The last two choices share one text but remain separate entries, so the list has a place for
    // each end form from 0 to 3.
    EXPECT_EQ(t.GetCell(3, 4)->ChoiceTexts(), (std::vector<std::string>{"悬臂", "外伸简支", "非悬臂", "非悬臂"}));
    EXPECT_EQ(t.GetHangLieString(5, 3), "桩底约束");
    EXPECT_EQ(t.GetHangLieString(6, 1), "考虑桩灌芯重");
    EXPECT_EQ(t.GetCell(6, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(5, 6)->TipText(), "修改此参数后，需要模型数据才会重新计算桩长和标高。");
    EXPECT_EQ(t.m_nHangNum, 6);

    // A crane rail beam is always continuous: its model cell is a text.
    CJsBase_Liang rail = Beam(2);
    // Deliberately set to the value this kind does not accept, so that the 1 found afterwards
    // comes from building the view.
    rail.m_nModel = 0;
    rail.m_nSupportType = 2;
    Fill(t, rail, 0);
    EXPECT_EQ(rail.m_nModel, 1);
    EXPECT_EQ(t.GetHangLieString(3, 4), " 连续梁");
    EXPECT_FALSE(t.GetCell(3, 4)->IsValueCell());
    EXPECT_EQ(t.GetHangLieString(1, 3), "左侧端头形式");
    EXPECT_EQ(t.GetHangLieString(4, 3), "支座类型");
    EXPECT_EQ(t.GetHangLieString(5, 3), "下横梁");
    EXPECT_EQ(t.GetHangLieString(4, 5), "└弹簧间距(m)");
    EXPECT_EQ(*t.GetCell(4, 6)->Limits(), std::make_pair(0.01, 100.0));
}

TEST(PcBeamTableOptions, SpanCountEditResetsAndAsksThePageHolderToRedraw) {
    CJsBase_Liang d = Beam(0);
    // The grid sits on the page and the page on the holder. The handler is on the holder only, so
    // the test shows that the notice goes past the page, and the vector shows that it is sent
    // exactly once.
    ui::Window holder, page;
    holder.Create(nullptr, {0, 0, 800, 600});
    page.Create(&holder, {0, 0, 800, 600});
    std::vector<unsigned> toHolder;
    holder.OnMessage(ui::kMsgDataChanged, [&](ui::WPARAM, ui::LPARAM) { toHolder.push_back(ui::kMsgDataChanged); return 0; });
    CTab_GzJs_Liang t;
    t.Create(&page, {0, 0, 600, 300});
    Fill(t, d, 0);
    // Six spans must give seven supports, one more than the spans. The 31 tried at the end is just
    // above the cell's limit of 30 and is refused.
    ASSERT_TRUE(t.CommitText(4, 2, "6"));
    EXPECT_EQ(d.m_Spans.size(), 6u);
    EXPECT_EQ(d.m_ZMs.size(), 7u);
    EXPECT_EQ(toHolder, (std::vector<unsigned>{ui::kMsgDataChanged}));
    EXPECT_FALSE(t.CommitText(4, 2, "31"));
}

TEST(PcBeamTableSpans, BearingCellsFollowTheEndForms) {
    CJsBase_Liang d = Beam(0, 4);
    // Stored in metres but shown in millimetres, so 0.15 appears as "150" in the cells.
    for (auto& span : d.m_Spans) span.LS = span.LE = 0.15;
    CTab_GzJs_Liang t;
    Fill(t, d, 1);
    EXPECT_EQ(Titles(t), "跨号|轴线间距\n(m)|横梁\n截面类型|预制梁长\n(m)|左搁置长\n(mm)|右搁置长\n(mm)|");
    EXPECT_EQ(t.m_nTitleHeight, 32);
    EXPECT_EQ(t.GetHangLieString(1, 1), "(1)");
    EXPECT_EQ(t.GetHangLieString(2, 3), "矩形");
    EXPECT_TRUE(t.GetCell(2, 3)->HasButton());
    EXPECT_EQ(t.GetHangLieString(2, 5), "150");
    EXPECT_EQ(t.GetCell(2, 4)->GetState(), 2);
    // Left end form 0: the first span has no bearing at either end.
    EXPECT_EQ(t.GetCell(1, 5)->GetState(), 0);
    EXPECT_EQ(t.GetCell(1, 6)->GetState(), 0);
    EXPECT_EQ(t.GetCell(2, 5)->GetState(), 1);
    // With end form 1 the missing bearing moves one span inwards. Of four spans, row 2 loses its
    // left cell and row 3 its right one, while the other side of row 3 stays editable.
    d.m_nLeftEnd = 1;
    d.m_nRightEnd = 1;
    Fill(t, d, 1);
    EXPECT_EQ(t.GetCell(2, 5)->GetState(), 0);  // the second span's left bearing
    EXPECT_EQ(t.GetCell(3, 6)->GetState(), 0);  // span n − 2's right bearing
    EXPECT_EQ(t.GetCell(3, 5)->GetState(), 1);

    // With this construction type the precast length and bearing columns go: their titles are
    // blank and no cell exists at (1,4). The rows remain, one per span.
    d.m_nConstruction = 1;
    d.m_Spans[1].m_bHaveLiang = 0;
    Fill(t, d, 1);
    EXPECT_EQ(Titles(t), "跨号|轴线间距\n(m)|横梁\n截面类型||||");
    EXPECT_EQ(t.GetCell(1, 4), nullptr);
    EXPECT_EQ(t.GetHangLieString(2, 3), "无");
    EXPECT_EQ(t.m_nHangNum, 4);
}

TEST(PcBeamTableSlabs, OptionsAndPanelsSkippingThoseWithoutSlab) {
    CJsBase_Liang d = Beam(1, 2);
    d.m_bLowerBan = 0;
    d.m_bLowerCrossBeam = 1;
    CTab_GzJs_Liang t;
    Fill(t, d, 2);
    // State 2 keeps the user from switching off the one side that still has a slab.
    EXPECT_EQ(t.GetCell(2, 2)->GetState(), 2);  // the only side with a slab
    EXPECT_EQ(t.GetCell(3, 4)->GetState(), 0);
    EXPECT_EQ(t.GetCell(5, 2)->GetState(), 0);
    EXPECT_EQ(t.GetHangLieString(5, 1), "左侧板悬臂");
    EXPECT_EQ(t.GetHangLieString(5, 5), "梁板施工顺序");
    EXPECT_NE(t.GetCell(5, 6)->TipText().find("\n纵梁施工顺序中，先浇接头选项"), std::string::npos);

    d.m_Grids.resize(4);
    // Left out of the view, so four panels give three rows and row 1 shows panel 1. Code that maps
    // a row back to a panel cannot use the row number alone.
    d.m_Grids[0].m_bHaveBan = 0;
    // The label shows the number plus one: 4 becomes "5-下", and the panels left at 0 become "1-".
    d.m_Grids[1].m_nGridNo = 4;
    d.m_Grids[2].m_nKind = 1;
    d.m_bFromModel = 1;
    Fill(t, d, 3);
    EXPECT_EQ(t.m_nHangNum, 3);
    EXPECT_EQ(t.GetHangLieString(1, 1), "5-下");
    EXPECT_EQ(t.GetHangLieString(2, 1), "1-上下");
    EXPECT_EQ(t.GetHangLieString(3, 1), "1-下");
    EXPECT_EQ(t.GetCell(1, 2)->ChoiceTexts().size(), 4u);
    EXPECT_EQ(t.GetTableState(), 2);
    EXPECT_EQ(Titles(t), "编号|板类型|搁置方向|板跨长|现浇板厚\n(mm)|预制板\n单板厚(mm)|非布板\n方向搭接|");
}

TEST(PcBeamTableSupports, CapsPilesAndTheBerthingView) {
    CJsBase_Liang d = Beam(0, 2);
    // The count and the list are separate members, so the test sets both to the same size each
    // time.
    d.m_ZMs[1].m_nPileNum = 2;
    d.m_ZMs[1].m_Piles.resize(2);
    CTab_GzJs_Liang t;
    Fill(t, d, 4);
    EXPECT_EQ(t.m_nHangNum, 0);
    EXPECT_EQ(t.GetCell(1, 1), nullptr);

    ui::Window page;
    page.Create(nullptr, {0, 0, 800, 600});
    int rereads = 0;
    page.OnMessage(ui::kMsgRefresh, [&](ui::WPARAM, ui::LPARAM) { ++rereads; return 0; });
    t.Create(&page, {0, 0, 600, 300});
    Fill(t, d, 6);
    EXPECT_EQ(t.m_nHangNum, 3);
    EXPECT_EQ(t.ColumnTitle(9), " ");
    // Row 2 is support 1 of the list and column 5 its pile count. Committing 0 must empty the pile
    // list as well as send the page a refresh.
    ASSERT_TRUE(t.CommitText(2, 5, "0"));
    EXPECT_TRUE(d.m_ZMs[1].m_Piles.empty());
    EXPECT_GE(rereads, 1);
    // A row beyond the supports changes nothing.
    d.m_ZMs[1].m_nPileNum = 3;
    t.AfterDataChange(99, 5);
    EXPECT_TRUE(d.m_ZMs[1].m_Piles.empty());

    d.m_ZMs[1].m_nPileNum = 2;
    d.m_ZMs[1].m_Piles.resize(2);
    // Counts supports from 1, so 2 picks m_ZMs[1] and its second pile reads "2-2". A number beyond
    // the supports gives an empty view, not an error.
    t.m_nCurZM = 2;
    Fill(t, d, 7);
    EXPECT_EQ(t.m_nHangNum, 2);
    EXPECT_EQ(t.GetHangLieString(2, 1), "2-2");
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
    t.m_nCurZM = 99;
    Fill(t, d, 7);
    EXPECT_EQ(t.m_nHangNum, 0);
    // Lists the piles of all supports whatever m_nCurZM holds, here still 99. Two of the four rows
    // belong to support 2 and the other two supports supply the rest.
    t.m_bShowAllZM = 1;
    Fill(t, d, 7);
    EXPECT_EQ(t.m_nHangNum, 4);

    CJsBase_Liang front = Beam(1, 2);
    front.m_bFrontEdge = 1;
    // The cap length is rebuilt from these three widths after an edit: 1.0 + 0.25 + 0.75 = 2.0.
    front.m_ZMs[1].m_fKCWidth = 1.0f;
    front.m_ZMs[1].m_fLeftEar = 0.25f;
    front.m_ZMs[1].m_fRightEar = 0.75f;
    Fill(t, front, 6);
    EXPECT_EQ(t.ColumnTitle(2), "有无\n靠船");
    t.AfterDataChange(2, 5);
    EXPECT_DOUBLE_EQ(front.m_ZMs[1].L, 2.0);
    EXPECT_DOUBLE_EQ(front.m_ZMs[1].XOFF, 0.25);
    EXPECT_EQ(front.m_ZMs[1].m_nPileNum, 0);
}

TEST(PcBeamTableSection, SectionViewFollowsTheShapeAndTheModel) {
    CJsBase_Liang d = Beam(0, 1);
    CTab_GzJs_Liang t;
    // The section view needs this pointer besides the beam itself, so it is set before the fill.
    // It points into d.m_Spans and would dangle if the list were resized.
    t.m_pLiang = &d.m_Spans[0];
    Fill(t, d, 8);
    EXPECT_EQ(t.GetHangLieString(2, 1), "宽(mm)");
    EXPECT_EQ(t.GetHangLieString(6, 1), "截面参数");
    EXPECT_EQ(t.GetHangLieString(9, 1), "全截面A1(mm^2~)");
    EXPECT_EQ(t.m_nHangNum, 10);
    EXPECT_EQ(t.GetTableState(), 1);
    d.m_bFromModel = 1;
    // Changing the shape changes the meaning of the rows: row 2 goes from the plain width to the
    // web width, and row 9 from a computed area to a flange dimension. Labels are therefore
    // checked per shape, not by row alone.
    d.m_Spans[0].SetType(static_cast<PDQW_LJM_TYPE>(2));
    Fill(t, d, 8);
    EXPECT_EQ(t.GetHangLieString(2, 1), "腹板宽(mm)");
    EXPECT_EQ(t.GetHangLieString(9, 1), "下翼缘根部高(mm)");
    EXPECT_EQ(t.GetTableState(), 2);
}

}  // namespace tab_gzjs_liang_test
