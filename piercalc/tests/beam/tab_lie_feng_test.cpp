// The crack-width tables: the beam, general and berthing layouts with
// their captions, formats, limits, tips and states, and the pile types
// that switch the table off or leave only the back-calculation switch.

#include <gtest/gtest.h>

#include <string>

#include <ui/messages.h>

#include "loadgrids/grid_cells.h"
#include "piercalc/js_base_liang.h"
#include "piercalc/js_base_zhuang.h"
#include "piercalc/tab_lie_feng.h"

namespace tab_lie_feng_test {

using loadgrids_test::CellLines;

// Binds the table to the data and the mode, then rebuilds the cells, and both fields have to be
// set before ReSetCellData. The table holds the address of the data, so each test declares the
// data ahead of the table. EXPECT is used because gtest's ASSERT macros cannot stand in a function
// that returns a value.
std::string Filled(CTab_LieFeng& table, CGzJsBase_GJ& data, int mode) {
    table.m_nMode = mode;
    table.m_pData = &data;
    EXPECT_EQ(table.ReSetCellData(), 1);
    return CellLines(table, 12, 4);
}

// Captions by row and column, "|" between cells, rows on lines.
std::string Captions(CTab_LieFeng& table) {
    std::string text;
    for (int r = 1; r <= table.m_nHangNum; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const CETCell* cell = table.GetCell(r, c);
            // Value cells and positions without a cell add nothing, not even a "|". A row's text
            // therefore tells the order of its captions but not the columns they stand in.
            if (cell && !cell->IsValueCell()) text += table.GetHangLieString(r, c) + "|";
        }
        text += "\n";
    }
    return text;
}

TEST(PcCrackTable, BeamLayoutShowsFourCoverRowsForAHalfCompositeSection) {
    CJsBase_Liang beam;
    // These three settings together give the six-row layout: four covers and two α factors on the
    // left, the switch, four α3 factors and the limit on the right.
    beam.m_nKind = 0;
    beam.m_bLowerCrossBeam = 1;
    beam.m_nConstruction = 1;
    // Two different covers let the value in row 1 reveal its source: 41 is the top cover, 42 the
    // middle one.
    beam.m_PJ.m_nCoverTop = 41;
    beam.m_PJ.m_nCoverMiddle = 42;
    CTab_LieFeng table;
    const std::string lines = Filled(table, beam, 0);
    EXPECT_EQ(table.m_nHangNum, 6);
    EXPECT_EQ(Captions(table),
              "保护层厚顶部(mm)|裂缝反算配筋|\n保护层厚中部(mm)|短暂组合α3|\n保护层厚上(mm)|频遇组合α3|\n"
              "保护层厚下(mm)|准永久组合α3|\n构件受力特征α1|标准组合α3|\n钢筋形状影响α2|裂缝宽度限值(mm)|\n");
    EXPECT_NE(lines.find("1,2: 41 [1..1000] [note 全截面顶侧钢筋保护层厚度(mm)]\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("2,2: 42 [1..1000]\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("3,2: " + std::to_string(beam.m_PJ.m_nCoverPrecastTop) +
                         " [1..1000] [note 预制截面上侧钢筋保护层厚度(mm)]"), std::string::npos) << lines;
    EXPECT_NE(lines.find("6,4: " + table.GetHangLieString(6, 4) + " [0..1000]\n"), std::string::npos) << lines;
    EXPECT_EQ(table.GetCell(5, 2)->Format(), "%.3f");
    EXPECT_EQ(*table.GetCell(5, 2)->Limits(), std::make_pair(0.5, 10.0));
    EXPECT_EQ(table.GetCell(5, 2)->TipText(), "根据混凝土结构设计规范\n    对受弯构件，取1.0。\n");
    EXPECT_EQ(table.GetCell(6, 2)->TipText(), "根据混凝土结构设计规范\n对光面钢筋，取1.4。\n对变形钢筋，取1.0。");
    EXPECT_EQ(table.GetCell(4, 4)->TipText(),
              "根据混凝土结构设计规范\n    考虑作用的准永久组合或重复荷载影响的系数，取1.5。\n"
              "    对于短暂状况的正常使用极限状态作用组合，取1.0～1.2。\n    对施工期，取1.0。\n");
    EXPECT_EQ(table.GetCell(1, 1)->TextColour(), ui::Colour{0});
    EXPECT_EQ(table.ColumnWidth(1), 135);
    EXPECT_EQ(table.ColumnWidth(2), 100);

    // Any other beam: three cover rows, the first on the middle cover.
    beam.m_nOrder = 1;
    // The same table is filled a second time, so cells of the four-cover layout must not survive
    // the rebuild. Cell (6, 2) existed before and has to be gone now.
    const std::string three = Filled(table, beam, 0);
    EXPECT_EQ(Captions(table),
              "保护层厚顶部(mm)|裂缝反算配筋|\n保护层厚上(mm)|短暂组合α3|\n保护层厚下(mm)|频遇组合α3|\n"
              "构件受力特征α1|准永久组合α3|\n钢筋形状影响α2|标准组合α3|\n裂缝宽度限值(mm)|\n");
    EXPECT_NE(three.find("1,2: 42 [1..1000]\n"), std::string::npos) << three;
    // Three covers and two α factors fill five rows on the left, while the right side still needs
    // six. The last row therefore has no value cell in column 2.
    EXPECT_EQ(table.GetCell(6, 2), nullptr);
    EXPECT_EQ(table.m_nHangNum, 6);
}

TEST(PcCrackTable, GeneralLayoutFollowsThePileTypeAndTheMode) {
    struct Case {
        int mode;
        int pileType;  // -1: beam data
        int tableState;
        int rows;
    };
    // Pile types 1, 4 and 7 report state 0 although all nine rows are still built; types 2 and 3
    // keep state 1 but shrink to the switch row. Mode 3 lacks the concrete cover row and so ends
    // at 8.
    const Case cases[] = {
        {2, 0, 1, 9}, {2, 4, 0, 9}, {2, 1, 0, 9}, {2, 7, 0, 9}, {2, 2, 1, 1}, {2, 3, 1, 1},
        {3, -1, 1, 8}, {1, -1, 1, 9}, {5, -1, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " pile " << c.pileType);
        CJsBase_Zhuang pile;
        CJsBase_Liang beam;
        pile.m_Zhuang.ZX = c.pileType;
        // The cast gives both branches of the conditional the common base type; the pile and beam
        // classes alone would not convert to each other.
        CGzJsBase_GJ& data = c.pileType >= 0 ? static_cast<CGzJsBase_GJ&>(pile) : beam;
        // Cleared beforehand, so that a 1 found after the fill can only have been set by the
        // table.
        data.m_PJ.m_bBackCalcBars = 0;
        CTab_LieFeng table;
        Filled(table, data, c.mode);
        EXPECT_EQ(table.GetTableState(), c.tableState);
        EXPECT_EQ(table.m_nHangNum, c.rows);
        EXPECT_EQ(table.GetHangLieString(1, 1), "是否反算配筋");
        if (c.rows == 1) {
            // With only the switch row left, filling the table turns back-calculation on in the
            // data itself, not just in the display.
            EXPECT_EQ(data.m_PJ.m_bBackCalcBars, 1);
            EXPECT_EQ(table.GetCell(1, 2)->GetState(), 2);
            EXPECT_EQ(table.GetCell(2, 1), nullptr);
            continue;
        }
        EXPECT_EQ(data.m_PJ.m_bBackCalcBars, 0);
        // The comparison stops before the crack-limit caption in row 8, because row 9 depends on
        // the mode. The first seven rows are the same for each case that gets this far.
        EXPECT_EQ(Captions(table).substr(0, Captions(table).rfind("裂缝宽度限值(mm)|\n")),
                  "是否反算配筋|\n构件受力特征α1|\n钢筋形状影响α2|\n短暂组合α3|\n频遇组合α3|\n准永久组合α3|\n标准组合α3|\n");
        EXPECT_EQ(*table.GetCell(8, 2)->Limits(), std::make_pair(0.0, 1000.0));
        EXPECT_EQ(table.GetCell(9, 1) != nullptr, c.mode != 3);
        if (c.mode != 3) EXPECT_EQ(table.GetHangLieString(9, 1), "混凝土保护层(mm)");
        EXPECT_EQ(table.ColumnWidth(1), 145);
        EXPECT_EQ(table.ColumnWidth(2), 112);
    }
}

TEST(PcCrackTable, BerthingLayoutKeepsItsColumnBoundaries) {
    CJsBase_Liang member;
    member.m_PJ.m_fCrackLimit = 0.25f;
    CTab_LieFeng table;
    const std::string lines = Filled(table, member, 4);
    EXPECT_EQ(table.m_nHangNum, 5);
    EXPECT_EQ(Captions(table), "裂缝反算配筋|短暂组合α3|\n构件受力特征α1|频遇组合α3|\n钢筋形状影响α2|准永久组合α3|\n"
                               "裂缝宽度限值(mm)|标准组合α3|\n混凝土保护层(mm)|\n");
    EXPECT_NE(lines.find("4,2: 0.250 [0..1000]\n"), std::string::npos) << lines;
    const int widths[] = {110, 55, 145, 60};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(table.ColumnWidth(c), widths[c - 1]) << c;

    // Editing a value tells the page: data changed, then re-read.
    ui::Window page;
    page.Create(nullptr, {0, 0, 600, 400});
    // The handlers append to one list, which records the order of the messages as well as their
    // number.
    std::vector<unsigned> sent;
    for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgRefresh})
        page.OnMessage(msg, [&sent, msg](ui::WPARAM, ui::LPARAM) { sent.push_back(msg); return 0; });
    table.Create(&page, {0, 0, 400, 200});
    table.ReSetCellData();
    ASSERT_TRUE(table.CommitText(4, 2, "0.3"));
    EXPECT_FLOAT_EQ(member.m_PJ.m_fCrackLimit, 0.3f);
    // An exact match of two entries also shows that creating the table and refilling it sent
    // neither message; only the edit did.
    EXPECT_EQ(sent, (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
    // 1001 lies just above the upper limit of 1000, so the edit is refused.
    EXPECT_FALSE(table.CommitText(4, 2, "1001"));
}

}  // namespace tab_lie_feng_test
