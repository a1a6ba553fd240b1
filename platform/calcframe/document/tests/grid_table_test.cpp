// InsertTable: a grid filled without a window, copied as a document table.
#include <gtest/gtest.h>

#include "calcframe/easy_input.h"
#include "calcframe/easy_table.h"
#include "document_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Supplies its own content on demand: InsertTable calls ReSetCellData, which rebuilds the columns,
// titles and cells from the value fields, and the test then compares the document's table with
// them. The cells are given the fields' addresses, so the fields must live as long as the filled
// grid is read.
class InputGrid : public CEasyTableWnd {
public:
    int fills = 0;
    int ReSetCellData() override {
        ++fills;
        ClearEasyTable();
        // The array is passed without a length, so -1 marks its end; columns 1 to 4 are 60, 30, 90
        // and 50 wide.
        int widths[] = {0, 60, 30, 90, 50, -1};
        LieWid2LiePos(widths);
        const char* titles[] = {"参数", "隐藏", "数值", "说明"};
        IniEasyTable(1, 0, widths, titles);
        // Column 2 is left out, so document cells 0, 1 and 2 come from grid columns 1, 3 and 4,
        // and the text put into column 2 must not appear.
        ReSetLieXu({1, 3, 4});
        static const char* kWaves[] = {"立波", "远破波", "近破波"};
        static const char* kYesNo[] = {"否", "是"};
        AddText(1, 1, "k`ax~");
        AddDouble(1, 3, &value, "%.3f");
        AddText(1, 4, "m^2~");
        AddText(2, 1, "浮托力");
        AddCheck(2, 3, &check);
        // A word list is indexed from 0: twoWay = 1 gives "是", and wave = 2 below gives "近破波". The
        // check without a list gives "√".
        AddCheck(2, 4, &twoWay, kYesNo);
        AddText(3, 1, "波态");
        AddInt(3, 3, &wave, 3, kWaves);
        AddText(3, 2, "不出现");
        // Cell (3, 4) is never filled and must come out as an empty text, not shorten its row.
        m_nHangNum = 3;
        return 1;
    }
    double value = 0.333;
    int check = 1, twoWay = 1, wave = 2;
};

// Goes through Trace, so scripts stay visible in the comparison: "m^2~" reads "m|^2".
std::string PlainText(const std::vector<doc::Paragraph>& paragraphs) {
    std::string out;
    for (const auto& p : paragraphs) {
        if (!out.empty()) out += "\n";
        out += document_test::Trace(p);
    }
    return out;
}

TEST(CfDocGridTable, GridCellsColumnsAndTitle) {
    InputGrid grid;
    CRTF rtf;
    // 10 and 70 are the left and right edges in millimetres, so each row starts at 10 mm and spans
    // 60 mm.
    ASSERT_EQ(rtf.InsertTable(&grid, 10, 70, 1, 1, 1), 1);
    EXPECT_EQ(grid.fills, 1);
    const doc::Document d = rtf.GetDocument();
    ASSERT_EQ(d.blocks.size(), 1u);
    const auto& table = std::get<doc::Table>(d.blocks[0]);
    ASSERT_EQ(table.rows.size(), 4u);  // title and three rows
    const char* expected[4][3] = {{"参数", "数值", "说明"},
                                  {"k|_ax", "0.333", "m|^2"},
                                  {"浮托力", "√", "是"},
                                  {"波态", "近破波", ""}};
    for (std::size_t r = 0; r < 4; ++r) {
        const auto& row = table.rows[r];
        EXPECT_EQ(row.leftTwips, doc::MmToTwips(10));
        ASSERT_EQ(row.cells.size(), 3u);
        int sum = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(PlainText(row.cells[c].paragraphs), expected[r][c]) << r << "," << c;
            EXPECT_EQ(row.cells[c].borders[0], 10);
            sum += row.cells[c].widthTwips;
        }
        // The sum must match exactly, so rounding one column has to be made up in another; a
        // single column may be off by one twip.
        EXPECT_EQ(sum, doc::MmToTwips(70) - doc::MmToTwips(10));
        // Shown widths 60, 90, 50 of 200.
        EXPECT_NEAR(row.cells[1].widthTwips, (doc::MmToTwips(70) - doc::MmToTwips(10)) * 90 / 200, 1);
    }
    // The cell texts are the grid's, markup applied.
    EXPECT_EQ(rtf.CellParagraphs(grid.GetHangLieString(3, 3)), table.rows[3].cells[1].paragraphs);

    CRTF bare;
    bare.InsertTable(&grid, 0, 50, 0, 0, 1);
    const doc::Document bareDoc = bare.GetDocument();
    const auto& noTitle = std::get<doc::Table>(bareDoc.blocks[0]);
    ASSERT_EQ(noTitle.rows.size(), 3u);
    EXPECT_EQ(PlainText(noTitle.rows[0].cells[0].paragraphs), "k|_ax");
    EXPECT_EQ(noTitle.rows[0].cells[0].borders[1], 0);
    EXPECT_EQ(bare.InsertTable(nullptr, 0, 50, 0, 0, 1), 0);
}

TEST(CfDocGridTable, InputFormsAndNeighbouringText) {
    CEasyInput form(100, 60);
    double d = 2.5;
    form.AddDouble("d(m)", &d, "%.2f");
    form.AddText("说明", "无");
    CRTF rtf;
    rtf.InsertText("前文");  // ends before the table
    rtf.InsertTable(&form, 4, 70, 0, 1, 1);
    rtf.InsertTable(&form, 4, 70, 0, 1, 1);  // a second table, not more rows of the first
    rtf.InsertText("\n后文\n");
    const doc::Document doc = rtf.GetDocument();
    // The two line ends around "后文" account for the count: text, table, table, an empty paragraph
    // from the leading "\n", then "后文".
    ASSERT_EQ(doc.blocks.size(), 5u);
    EXPECT_EQ(std::get<doc::Table>(doc.blocks[1]).rows.size(), 2u);
    EXPECT_EQ(PlainText(std::get<doc::Table>(doc.blocks[1]).rows[0].cells[1].paragraphs), "2.50");
    EXPECT_EQ(std::get<doc::Table>(doc.blocks[2]).rows.size(), 2u);
    EXPECT_EQ(document_test::Trace(doc), "前文¶[table][table]¶后文¶");
}

}  // namespace
