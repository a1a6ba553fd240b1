// The ship table without a window: rows by the shown parts and the ship
// type, states, hints, button codes and the rebuild on a type change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piermodel/pdqw_ship_table.h"

namespace pdqw_ship_table_test {

using pier::CPDQWShip;
using pier::CPDQWShipTable;

// Builds the ship table from a ship and the display flags, then reads the cells back as text,
// choices, limits, hints and button codes. ReSetCellData turns the current ship and flags into
// rows, so the tests call it again after changing either one. Rows and columns count from 1, with
// captions in column 1 and values in column 2. State rows repeat their captions, so cells are
// found by caption and occurrence, not by fixed row numbers.
std::vector<std::string> Captions(CPDQWShipTable& t) {
    std::vector<std::string> out;
    for (int r = 1; r <= t.m_nHangNum; ++r) out.push_back(t.GetHangLieString(r, 1));
    return out;
}

// nth counts from 0. The decrement stands after the && so that it runs for matching captions
// alone; with nth = 1 the first match is passed over and the second returned. The result 0 means
// not found, since no row has that number.
int RowOf(CPDQWShipTable& t, const std::string& caption, int nth = 0) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption && nth-- == 0) return r;
    return 0;
}

TEST(PmShipTable, DefaultRowsForAContainerShip) {
    CPDQWShip ship;
    CPDQWShipTable t;
    t.m_pShip = &ship;
    const int rows = t.ReSetCellData();
    EXPECT_EQ(rows, t.m_nHangNum);
    const std::vector<std::string> state = {"载况", "  排水量(t)", "  堆箱高度(m)", "  堆箱长度系数", "  吃水深度(m)",
                                            "  横向受风面积(m2)", "  纵向受风面积(m2)"};
    std::vector<std::string> expected = {"编号", "船舶类型", "船长(m)", "船宽(m)", "船型深(m)", "载重量(t)", "方形系数Cb"};
    // Seven general rows and two states of seven rows make 21 rows by default.
    for (int k = 0; k < 2; ++k) expected.insert(expected.end(), state.begin(), state.end());
    EXPECT_EQ(Captions(t), expected);
    EXPECT_EQ(t.ColumnWidth(1), 125);
    EXPECT_EQ(t.ColumnWidth(2), 133);
    EXPECT_EQ(t.GetHangLieString(2, 2), "集装箱船");
    // The ship type decides which rows exist, so a change in this cell has to rebuild the table.
    EXPECT_TRUE(t.GetCell(2, 2)->RefillsTable());
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "载况", 0), 2), "满载");
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "载况", 1), 2), "半载");
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 10000000);
    EXPECT_EQ(t.GetCell(RowOf(t, "  堆箱长度系数"), 2)->Limits()->second, 1);
    CETCell* cb = t.GetCell(7, 2);
    EXPECT_EQ(cb->ChoiceTexts(), (std::vector<std::string>{"0.825", "0.625"}));
    EXPECT_EQ(cb->TipText(), "油轮、散货船及河驳Cb值取0.825;\n杂货船、河船Cb值取0.625\n该参数影响水流力纵向分力。");
    // Draughts after the first state carry their button, wind areas their short hints.
    EXPECT_FALSE(t.GetCell(RowOf(t, "  吃水深度(m)", 0), 2)->HasButton());
    EXPECT_EQ(t.GetCell(RowOf(t, "  吃水深度(m)", 1), 2)->ButtonCode(), 20120602);
    EXPECT_EQ(t.GetCell(RowOf(t, "  横向受风面积(m2)"), 2)->TipText(), "船体水面以上横向受风面积(m2)");
    EXPECT_FALSE(t.GetCell(RowOf(t, "  排水量(t)"), 2)->HasButton());

    ship.LeiXing = 0;
    t.m_bShowBH = 0;
    t.m_bShowM = 0;
    t.m_nZKNum = 4;
    t.ReSetCellData();
    // Hiding the number leaves 6 general rows. Each state loses its displacement and the two
    // container rows, leaving 4, so four states give 22 rows in all.
    EXPECT_EQ(t.m_nHangNum, 6 + 4 * 4);
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "载况", 1), 2), "半载");
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "载况", 2), 2), "压载");
    EXPECT_EQ(RowOf(t, "  堆箱高度(m)"), 0);
    // Without a ship the rebuild returns 0 rows instead of reading through the null pointer.
    t.m_pShip = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
}

TEST(PmShipTable, ButtonCodesAndHintsWhenShown) {
    CPDQWShip ship;
    CPDQWShipTable t;
    t.m_pShip = &ship;
    t.m_nZKNum = 3;
    t.m_bMButton = 1;
    t.m_bAwButton = 1;
    t.m_bShowFYXS = 1;
    t.ReSetCellData();
    CETCell* full = t.GetCell(RowOf(t, "  排水量(t)", 0), 2);
    EXPECT_EQ(full->ButtonCode(), 20110711);
    EXPECT_EQ(full->TipText(), "满载排水量(Δf), \n点击右侧按钮计算排水量");
    CETCell* half = t.GetCell(RowOf(t, "  排水量(t)", 1), 2);
    EXPECT_EQ(half->ButtonCode(), 20110712);
    EXPECT_EQ(half->TipText(), "半载排水量(Δi), \n点击右侧按钮计算排水量,\n半载：轻载排水量+0.5*载重吨。");
    // Just the first two states offer the displacement button, with codes ending in 11 and 12; the
    // third has none.
    EXPECT_FALSE(t.GetCell(RowOf(t, "  排水量(t)", 2), 2)->HasButton());
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "载况", 1), 2), "半载");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.GetCell(RowOf(t, "  横向受风面积(m2)", k), 2)->ButtonCode(), 20110700 + k);
        // The transverse areas use offsets 0 to 2 and the longitudinal ones 3 to 5, so the button
        // code alone tells both direction and state. For k = 2 they are 20110702 and 20110705.
        EXPECT_EQ(t.GetCell(RowOf(t, "  纵向受风面积(m2)", k), 2)->ButtonCode(), 20110700 + 3 + k);
        CETCell* correction = t.GetCell(RowOf(t, "  风压高度变化修正系数", k), 2);
        EXPECT_EQ(correction->ButtonCode(), 20160415 + k);
        EXPECT_EQ(correction->TipText(), "点击右侧按钮计算。");
        EXPECT_EQ(correction->Limits()->second, std::numeric_limits<double>::max());
    }
    EXPECT_EQ(t.GetCell(RowOf(t, "  纵向受风面积(m2)", 0), 2)->TipText(),
              "船体水面以上纵向受风面积(m2)\n请综合考虑后输入合适的数据，点击右侧按钮可用参考公式计算");
}

}  // namespace pdqw_ship_table_test
