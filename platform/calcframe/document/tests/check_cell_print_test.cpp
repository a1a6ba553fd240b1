// Check cells: the window's box alone shows the state; the document prints
// a mark either way, so that a clear box is not a blank cell.
#include <gtest/gtest.h>

#include "calcframe/easy_table.h"
#include "calcframe/rtf.h"
#include "document_test_support.h"

namespace {

class CheckGrid : public CEasyTableWnd {
public:
    int ReSetCellData() override {
        ClearEasyTable();
        int widths[] = {0, 60, 40, 40, -1};
        LieWid2LiePos(widths);
        IniEasyTable(1, 0, widths, nullptr);
        static const char* kYesNo[] = {"否", "是"};
        AddText(1, 1, "地震情况");
        AddCheck(1, 2, &seismic);
        AddCheck(1, 3, &named, kYesNo);
        AddText(2, 1, "卸荷板");
        AddCheck(2, 2, &platform);
        AddCheck(2, 3, &namedOff, kYesNo);
        m_nHangNum = 2;
        return 1;
    }
    int seismic = 1, named = 1, platform = 0, namedOff = 0;
};

TEST(CheckCellPrint, DocumentMarksBothStatesAndTheViewShowsNoMark) {
    CheckGrid grid;
    CRTF rtf;
    ASSERT_EQ(rtf.InsertTable(&grid, 10, 70, 0, 1, 1), 1);
    const calcframe::doc::Document document = rtf.GetDocument();
    const auto& table = std::get<calcframe::doc::Table>(document.blocks.at(0));
    ASSERT_EQ(table.rows.size(), 2u);
    const char* printed[2][3] = {{"地震情况", "√", "是"}, {"卸荷板", "×", "否"}};
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(document_test::Trace(table.rows[r].cells.at(c).paragraphs.at(0)), printed[r][c]) << r << "," << c;

    // In the window the box is the cell's face: no mark beside it; named
    // states stay a choice with their texts.
    ui::TableSource& view = *grid.GetSource();
    for (int row : {1, 2}) {
        EXPECT_EQ(view.GetCellKind(row, 2), ui::CellKind::Check);
        EXPECT_EQ(view.CellText(row, 2), "") << row;
        EXPECT_EQ(view.GetCellKind(row, 3), ui::CellKind::Choice);
    }
    EXPECT_TRUE(view.IsChecked(1, 2));
    EXPECT_FALSE(view.IsChecked(2, 2));
    EXPECT_EQ(view.CellText(1, 3), "是");
}

}  // namespace
