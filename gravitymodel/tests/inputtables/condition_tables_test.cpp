// The operating-condition and crane tables.

#include <gtest/gtest.h>

#include "gravitymodel/condition_tables.h"
#include "table_page.h"

using namespace gravitymodel;
using gm_test::ColumnTexts;
using Texts = std::vector<std::string>;

// The table writes straight into the block behind m_pGongYi, and m_nMode picks which of its load
// lists the rows stand for. Cells are built by UpdateTable, so it has to run again after a change
// of mode or of a list's Count, before a commit is made. No window is created, as commits work
// without one.
TEST(GmInputTableConditions, LoadListsByMode) {
    CMTGongYiTiaoJian block;
    block.DuiHuo1.Count = 2;
    block.FenBu2.Count = 1;
    block.FenBu2.Items[0].q2 = 7;
    CMTGongYiTiaoJianTable t;
    t.m_pGongYi = &block;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 2);
    EXPECT_EQ(t.ColumnTitle(2), "堆货荷载q\n(kPa)");
    // Rows count from 1 and list items from 0, so row 2 writes Items[1].
    ASSERT_TRUE(t.CommitText(2, 2, "20")) << t.LastRefusal();
    EXPECT_EQ(block.DuiHuo1.Items[1].q1, 20);
    EXPECT_EQ(block.DuiHuo1.Items[1].q2, 20);  // a yard load stays uniform
    EXPECT_FALSE(t.CommitText(1, 4, "100001"));

    t.m_nMode = 5;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnCount(), 5);
    ASSERT_TRUE(t.CommitText(1, 2, "12"));
    EXPECT_EQ(block.FenBu2.Items[0].q1, 12);
    EXPECT_EQ(block.FenBu2.Items[0].q2, 7);  // a distributed load keeps its q2

    // The count goes up before the refill, otherwise the list would have no row 1 to commit to.
    block.JiZhong2.Count = 1;
    t.m_nMode = 4;
    t.UpdateTable();
    ASSERT_TRUE(t.CommitText(1, 3, "4.5"));
    EXPECT_EQ(block.JiZhong2.Items[0].x, 4.5);
}

// Labels and values alternate across the row: the rail distance is labelled in column 1 and edited
// in column 2, the crane count in columns 3 and 4.
TEST(GmInputTableConditions, FrontRailAndCraneCount) {
    gm_test::TablePage page;
    CMTGongYiTiaoJian block;
    CMTGongYiTiaoJianTable t;
    ASSERT_TRUE(t.Create({0, 0, 300, 100}, &page, 1400));
    t.m_pGongYi = &block;
    t.m_nMode = 9;
    t.UpdateTable();
    EXPECT_EQ(t.GetHangLieString(1, 1), "前轨距离(m)");
    EXPECT_EQ(t.GetHangLieString(1, 3), "起重机个数");
    EXPECT_FALSE(t.CommitText(1, 4, "3"));
    EXPECT_FALSE(t.CommitText(1, 4, "0"));
    ASSERT_TRUE(t.CommitText(1, 4, "1"));
    EXPECT_EQ(block.CraneCount, 1);
    // One refresh in all: the refused 3 and 0 sent nothing, and neither did creating or filling
    // the table.
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgRefresh}));
    ASSERT_TRUE(t.CommitText(1, 2, "2.5"));
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "前轨距码头前沿距离");
    // Locking the field takes effect on the refill. The stored 2.5 is still shown, but a new value
    // is refused.
    t.m_bEditFrontRail = 0;
    t.UpdateTable();
    EXPECT_EQ(t.GetHangLieString(1, 2), "2.500");
    EXPECT_FALSE(t.CommitText(1, 2, "4"));
}

TEST(GmInputTableCrane, ShortFormWheelsAndStates) {
    gm_test::TablePage page;
    CMTMenJi crane;
    CMTMenJiTable t;
    ASSERT_TRUE(t.Create({0, 0, 300, 400}, &page, 1401));
    t.m_pMenJi = &crane;
    t.UpdateTable();
    const Texts start = ColumnTexts(t, 1);
    ASSERT_GE(start.size(), 4u);
    EXPECT_EQ(start[0], "岸边起重机代号");
    EXPECT_EQ(start[1], "轨距(m)");
    EXPECT_EQ(start[3], "支腿轮数");

    // Row 4 is start[3] above, since ColumnTexts counts from 0 and rows from 1. The spacing rows
    // follow directly, so with three wheels they are rows 5 to 7.
    const int wheelsRow = 4;
    ASSERT_TRUE(t.CommitText(wheelsRow, 2, "3")) << t.LastRefusal();
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged}));
    const Texts after = ColumnTexts(t, 1);
    EXPECT_EQ(after[6], " 轮3间距(m)");  // refilled with three spacing rows
    ASSERT_TRUE(t.CommitText(7, 2, "1.25"));
    // The loop starts at 1 to look at the outriggers that receive copies: one edit must reach each
    // of them.
    for (int o = 1; o < 4; ++o) {
        EXPECT_EQ(crane.Outriggers[static_cast<std::size_t>(o)].WheelCount, 3) << o;
        EXPECT_EQ(crane.Outriggers[static_cast<std::size_t>(o)].Wheels[2].Spacing, 1.25) << o;
    }
    ASSERT_TRUE(t.CommitText(5, 2, "0.5"));  // " 轮1间距(m)"
    EXPECT_EQ(crane.Outriggers[3].Wheels[0].Spacing, 0.5);

    // States: the count refills; names follow outrigger A.
    const int statesRow = 8;
    // Row 8 holds for three wheels: 4 + 3 spacing rows + 1. Another wheel count moves the state
    // rows.
    EXPECT_EQ(t.GetHangLieString(statesRow, 1), "状态数");
    EXPECT_FALSE(t.CommitText(statesRow, 2, "11"));
    ASSERT_TRUE(t.CommitText(statesRow, 2, "2"));
    EXPECT_EQ(crane.Outriggers[2].StateCount, 2);
    EXPECT_EQ(t.GetHangLieString(statesRow + 1, 1), "状态1");
    EXPECT_EQ(t.GetHangLieString(statesRow + 2, 1), "  支腿" + crane.Outriggers[0].Name + "荷载(kN)");
    // Each state takes a name row and one load row per outrigger. The first state begins at
    // statesRow + 1, so the second begins OutriggerCount + 1 rows later.
    const int secondState = statesRow + 2 + crane.OutriggerCount;
    EXPECT_EQ(t.GetHangLieString(secondState, 1), "状态2");
    ASSERT_TRUE(t.CommitText(secondState, 2, "台风"));
    EXPECT_EQ(crane.Outriggers[1].StateNames[1], "台风");

    // The long form has other rows from row 2 on, so the row numbers used above hold for the short
    // form.
    t.m_bShort = 0;
    t.UpdateTable();
    EXPECT_EQ(t.GetHangLieString(2, 1), "最大起重量(t)");

    // All four copies at once.
    crane.Outriggers[0].WheelCount = 5;
    crane.Outriggers[0].StateNames[0] = "工作";
    // The two writes above bypass CommitText, so nothing has been copied yet and the copy has to
    // be asked for.
    t.SetOtherZhiTuiData();
    EXPECT_EQ(crane.Outriggers[3].WheelCount, 5);
    EXPECT_EQ(crane.Outriggers[3].StateNames[0], "工作");
}
