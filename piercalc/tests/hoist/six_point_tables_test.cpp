// The hoisting input tables without a window: rows by caption, formats,
// limits, what edits hand to the data and the messages sent to the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>
#include <ui/window.h>

#include "piercalc/six_point_tables.h"

namespace six_point_tables_test {

using Texts = std::vector<std::string>;

// The owner page, recording the messages its table sends.
class Page : public ui::Window {
public:
    // The window has no parent and only collects messages. Each handler copies its own msg, since
    // the loop variable is gone when a message arrives, and keeps the address of this Page, so a
    // Page must stay where it was built.
    Page() {
        Create(nullptr, {0, 0, 600, 400});
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
            OnMessage(msg, [this, msg](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
                sent.push_back(msg);
                return 0;
            });
    }
    // Message codes in order of arrival. Nothing empties the list but the tests, so a comparison
    // with the full list also proves that no other refresh or change message came before.
    std::vector<unsigned> sent;
};

// Grid rows count from 1 and the returned list from 0, so captions[1] is the caption in row 2.
Texts Captions(CEasyTableWnd& t) {
    Texts captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

// Gives the first row with this caption, or 0 when there is none. Rows start at 1, so the tests
// read 0 as "row not shown". Look rows up again after an edit that adds or removes rows.
int RowOf(CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption) return r;
    return 0;
}

// The tip immersion check stands last because the immersed length and the pile angle follow it;
// the tests append those two themselves.
const Texts kHoistRows = {"吊高(m)",         "吊点1距桩尖距离(m)", "吊点2距桩尖距离(m)", "吊点3距桩尖距离(m)",
                          "吊点4距桩尖距离(m)", "吊点5距桩尖距离(m)", "吊点6距桩尖距离(m)", "1-2吊索长S1(m)",
                          "3-4吊索长S2(m)",  "12-34吊索长S3(m)",   "5-6吊索长S4(m)",     "桩尖入水"};

// The table holds pointers to page and data. Both are declared before it, so they are built first
// and destroyed after it; keep that order. Length, type and section count are handed to the table
// separately, next to the data pointer.
struct Fixture {
    Fixture() {
        table.Create({0, 0, 500, 400}, &page, 1500);
        table.m_pData = &data;
        table.m_dZhuangChang = data.m_Zhuang.GetLength();
        table.m_nZhuangXing = data.m_Zhuang.ZX;
        table.m_nJieMianShu = 1;
    }
    Page page;
    C6DDData data;
    CTab6DDParam table;
};

// With m_bShowZhuang left alone the pile rows stay out: 12 fixed rows, then the angle in row 13.
// Immersion puts one row before the angle, which moves to row 14.
TEST(PcHoistTables, HoistRowsWithoutThePile) {
    Fixture f;
    CTab6DDParam& t = f.table;
    ASSERT_EQ(t.ReSetCellData(), 1);
    Texts expected = kHoistRows;
    expected.push_back("桩轴线与水平面夹角(度)");
    EXPECT_EQ(Captions(t), expected);
    EXPECT_EQ(t.ColumnWidth(1), 160);
    EXPECT_EQ(t.ColumnWidth(2), 110);
    EXPECT_EQ(t.GetHangLieString(1, 2), "40.000");
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "上吊索交点到桩重心的距离");
    EXPECT_EQ(t.GetCell(RowOf(t, "5-6吊索长S4(m)"), 2)->TipText(), "不包括捆绑长度");
    const int angle = RowOf(t, "桩轴线与水平面夹角(度)");
    EXPECT_EQ(t.GetHangLieString(angle, 2), "20.000");  // in air
    EXPECT_EQ(t.GetCell(angle, 2)->Limits(), std::make_pair(0.0, 90.0));
    // 91 lies above the upper limit of 90, so the commit is refused.
    EXPECT_FALSE(t.CommitText(angle, 2, "91"));
    EXPECT_EQ(t.GetCell(2, 2)->Limits(), std::make_pair(0.0, 10000000.0));

    // Immersed: the immersed length, and the angle in water.
    f.data.m_bCalZBWater = 1;
    // The captions are read below without another fill, so the toggle itself must rebuild the
    // rows.
    ASSERT_TRUE(t.Toggle(RowOf(t, "桩尖入水"), 2));
    EXPECT_EQ(f.data.m_bInWater, 1);
    EXPECT_EQ(f.data.m_bCalZBWater, 0);  // the new current case must be computed again
    expected.insert(expected.end() - 1, "桩尖入水长度(m)");
    EXPECT_EQ(Captions(t), expected);
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩轴线与水平面夹角(度)"), 2), "18.000");

    // Any edit clears the current case's flag and redraws the sketch.
    f.data.m_bCalZBWater = 1;
    // Both flags are set so that the checks can tell them apart: the case is immersed now, so an
    // edit may clear the water flag only.
    f.data.m_bCalZBAir = 1;
    // Drops what the toggle may have sent, so that the list below belongs to the one commit.
    f.page.sent.clear();
    ASSERT_TRUE(t.CommitText(RowOf(t, "吊点3距桩尖距离(m)"), 2, "9.5"));
    EXPECT_EQ(f.data.m_Param.P(3), 9.5);
    EXPECT_EQ(f.data.m_bCalZBWater, 0);
    EXPECT_EQ(f.data.m_bCalZBAir, 1);
    EXPECT_EQ(f.page.sent, (std::vector<unsigned>{ui::kMsgDataChanged}));
}

// One table goes through four pile types in turn, each step starting from the values the step
// before left, such as the length of 33. The order of the steps therefore matters.
TEST(PcHoistTables, PileRowsFollowThePileType) {
    Fixture f;
    CTab6DDParam& t = f.table;
    t.m_bShowZhuang = 1;
    ASSERT_EQ(t.ReSetCellData(), 1);
    const Texts square = {"桩身材料重度(kN/m3)", "桩类型", "桩宽(mm)"};
    Texts captions = Captions(t);
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(Texts(captions.end() - 3, captions.end()), square);
    EXPECT_EQ(captions[1], "桩长(m)");
    EXPECT_EQ(t.GetCell(2, 2)->TipText(), "桩长应包括桩尖长度");
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩宽(mm)"), 2), "820");
    EXPECT_EQ(t.GetCell(RowOf(t, "桩类型"), 2)->ChoiceTexts().size(), 8u);
    // -1 marks a row the current type does not have; a square pile has neither a wall nor an outer
    // diameter.
    EXPECT_EQ(t.m_nBiHouRow, -1);
    EXPECT_EQ(t.m_nWaiJingRow, -1);

    // The pile length sets the tip level.
    ASSERT_TRUE(t.CommitText(RowOf(t, "桩长(m)"), 2, "33"));
    EXPECT_EQ(f.data.m_Zhuang.DBG, -33.0);
    EXPECT_EQ(f.data.m_Zhuang.GetLength(), 33.0);

    // PHC: outer diameter and wall; a wall of 100 in 800 leaves 600 inside.
    f.data.m_Zhuang.sect.B = 800;
    // The wall must be known before the type is chosen, since the limits come from it: 2 * 80 + 1
    // = 161 is the least diameter, and 800 - 1 = 799 the greatest wall.
    t.m_dBiHou = 80;
    ASSERT_TRUE(t.Choose(RowOf(t, "桩类型"), 2, PDQW_ZHUANG_PHC));
    EXPECT_EQ(f.data.m_Zhuang.GetType(), PDQW_ZHUANG_PHC);
    captions = Captions(t);
    EXPECT_EQ(Texts(captions.end() - 5, captions.end()),
              (Texts{"桩身材料重度(kN/m3)", "桩类型", "桩外径(mm)", "壁厚(mm)", "是否灌芯"}));
    EXPECT_EQ(t.m_nWaiJingRow, RowOf(t, "桩外径(mm)"));
    EXPECT_EQ(t.m_nBiHouRow, RowOf(t, "壁厚(mm)"));
    EXPECT_NE(RowOf(t, "是否灌芯"), 0);
    EXPECT_EQ(RowOf(t, "灌芯长度(m)"), 0);
    EXPECT_EQ(t.GetCell(t.m_nWaiJingRow, 2)->Limits(), std::make_pair(161.0, 10000000.0));
    EXPECT_EQ(t.GetCell(t.m_nBiHouRow, 2)->Limits(), std::make_pair(0.0, 799.0));
    ASSERT_TRUE(t.CommitText(t.m_nBiHouRow, 2, "100"));
    // For this type sect.H holds the inner diameter: 800 - 2 * 100 = 600.
    EXPECT_EQ(f.data.m_Zhuang.sect.H, 600.0);
    ASSERT_TRUE(t.Toggle(RowOf(t, "是否灌芯"), 2));
    // The core can be as long as the pile, hence the upper limit of 33 committed above.
    EXPECT_EQ(t.GetCell(RowOf(t, "灌芯长度(m)"), 2)->Limits(), std::make_pair(0.0, 33.0));
    EXPECT_NE(RowOf(t, "灌芯材料重度(kN/m3)"), 0);

    // Steel pipe: the changing-wall check and the tip closure list.
    ASSERT_TRUE(t.Choose(RowOf(t, "桩类型"), 2, PDQW_ZHUANG_GANGGUAN));
    EXPECT_NE(RowOf(t, "是否变截面"), 0);
    EXPECT_EQ(t.m_nBiHouRow, RowOf(t, "壁厚(mm)"));
    ASSERT_NE(RowOf(t, "桩尖封口类型"), 0);
    EXPECT_EQ(t.GetCell(RowOf(t, "桩尖封口类型"), 2)->ChoiceTexts().size(), 5u);
    ASSERT_TRUE(t.Toggle(RowOf(t, "是否变截面"), 2));
    EXPECT_EQ(RowOf(t, "  截面1长度(m)"), 0);  // one section
    // The table keeps the length of each section, while the data keeps running distances. With 10
    // and 8 the changes lie at 10 and 10 + 8 = 18; three sections have two changes, so BJMNUM is
    // 2.
    t.m_dJieMianChang[0] = 10;
    t.m_dJieMianChang[1] = 8;
    ASSERT_TRUE(t.CommitText(RowOf(t, "截面数"), 2, "3"));
    EXPECT_EQ(f.data.m_Zhuang.BJMNUM, 2);
    EXPECT_EQ(f.data.m_Zhuang.s[0], 10.0);
    EXPECT_EQ(f.data.m_Zhuang.s[1], 18.0);
    EXPECT_EQ(t.m_nBiHouRow, RowOf(t, "  截面1壁厚(mm)"));
    for (const char* row : {"  截面1长度(m)", "  截面2壁厚(mm)", "  截面2长度(m)", "  截面3壁厚(mm)", "  截面3长度(m)"})
        EXPECT_NE(RowOf(t, row), 0) << row;
    // The last section takes what the total length leaves, so its cell shows a text in place of a
    // number.
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "  截面3长度(m)"), 2), "  由总长度推算");
    ASSERT_TRUE(t.CommitText(RowOf(t, "  截面2长度(m)"), 2, "4"));
    // Only the second length changed, so the second distance is summed again: 10 + 4 = 14.
    EXPECT_EQ(f.data.m_Zhuang.s[1], 14.0);
    EXPECT_FALSE(t.CommitText(RowOf(t, "截面数"), 2, "4"));

    // A solid square pile: the width only, no core rows.
    ASSERT_TRUE(t.Choose(RowOf(t, "桩类型"), 2, PDQW_ZHUANG_FANG));
    captions = Captions(t);
    EXPECT_EQ(Texts(captions.end() - 3, captions.end()), square);
}

// These rows hold for all cases at once, so the hoisting height, the immersion and the angle are
// absent.
TEST(PcHoistTables, SharedParametersOfTheCases) {
    Page page;
    C6DDDataMGK data;
    data.m_bCalZBAir = 1;
    CTab6DDParamBase t;
    t.Create({0, 0, 500, 400}, &page, 1500);
    t.m_pData = &data;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (Texts{"1吊点B距桩尖距离(m)", "2吊点C距桩尖距离(m)", "3吊点E距桩尖距离(m)",
                                  "4吊点Q距桩尖距离(m)", "5吊点S距桩尖距离(m)", "6吊点U距桩尖距离(m)",
                                  "1-2吊索长S1(m)", "3-4吊索长S2(m)", "12-34吊索长S3(m)", "5-6吊索长S4(m)"}));
    t.m_bShowZhuang = 1;
    t.m_dZhuangChang = 28;
    ASSERT_EQ(t.ReSetCellData(), 1);
    const Texts captions = Captions(t);
    EXPECT_EQ(captions[0], "桩长(m)");
    // Index 0 is the pile length and 1 to 10 are the hoisting rows, so the rest starts at 11.
    EXPECT_EQ(Texts(captions.begin() + 11, captions.end()),
              (Texts{"水重度(kN/m3)", "桩身材料重度(kN/m3)", "桩类型", "桩宽(mm)"}));
    ASSERT_TRUE(t.CommitText(1, 2, "30"));
    EXPECT_EQ(data.m_Zhuang.DBG, -30.0);
    EXPECT_EQ(data.m_bCalZBAir, 1);  // the cases' pulleys are not kept in this data
    // The list was never cleared, so a single entry also shows that the two fills sent nothing.
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgDataChanged}));
}

// Both tables work on one data object: the count committed in the first decides how many rows the
// second shows.
TEST(PcHoistTables, CaseCountAndCases) {
    Page page;
    C6DDDataMGK data;
    CTab6DDGKNum count;
    count.Create({0, 0, 500, 400}, &page, 1500);
    count.m_pData = &data;
    ASSERT_EQ(count.ReSetCellData(), 1);
    EXPECT_EQ(Captions(count), (Texts{"吊高数"}));
    EXPECT_EQ(count.GetHangLieString(1, 2), "2");
    // A file holds 1 to 20 hoisting heights: the table takes no other count.
    EXPECT_FALSE(count.CommitText(1, 2, "21"));
    EXPECT_FALSE(count.CommitText(1, 2, "0"));
    EXPECT_EQ(data.m_nGKNum, 2);
    ASSERT_TRUE(count.CommitText(1, 2, "3"));
    EXPECT_EQ(data.m_nGKNum, 3);
    // Three commits, one message: the two refused counts did not reach the page. A new count asks
    // for a refresh, since the rows of the case table depend on it.
    EXPECT_EQ(page.sent, (std::vector<unsigned>{ui::kMsgRefresh}));

    CTab6DDGK cases;
    cases.Create({0, 0, 500, 400}, &page, 1501);
    cases.m_pData = &data;
    ASSERT_EQ(cases.ReSetCellData(), 1);
    EXPECT_EQ(cases.m_nHangNum, 3);
    EXPECT_EQ(cases.ColumnTitle(1), "序号");
    EXPECT_EQ(cases.ColumnTitle(4), "吊角步长(°)");
    EXPECT_EQ(cases.ColumnWidth(1), 30);
    EXPECT_EQ(cases.ColumnWidth(4), 90);
    EXPECT_EQ(cases.GetHangLieString(2, 1), "2");
    EXPECT_EQ(cases.GetHangLieString(2, 2), "60.000");
    EXPECT_EQ(cases.GetHangLieString(2, 3), "0.000");
    EXPECT_EQ(cases.GetHangLieString(2, 4), "5.00");
    EXPECT_EQ(cases.GetCell(2, 5), nullptr);  // the start and end angles are not edited here
    EXPECT_FALSE(cases.CommitText(3, 4, "100001"));
    ASSERT_TRUE(cases.CommitText(3, 3, "7.5"));
    // Row 3 is the case at index 2.
    EXPECT_EQ(data.m_GK[2].m_dValue[C6DDGongKuang::kLw], 7.5);
    EXPECT_EQ(page.sent.back(), ui::kMsgRefresh);
}

}  // namespace six_point_tables_test
