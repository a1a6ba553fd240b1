// A calculation's steps as one compact table: a title row, a step a row,
// each clause once beside its steps, remarks across the row.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calcframe/doc_layout.h"
#include "calcframe/formula_steps.h"
#include "calcframe/rtf.h"

namespace formula_steps_test {

using namespace calcframe::doc;

std::vector<std::string> CellTexts(const Row& row) {
    std::vector<std::string> texts;
    for (const Cell& cell : row.cells) {
        std::string text;
        for (const Paragraph& p : cell.paragraphs) text += PlainText(p);
        texts.push_back(text);
    }
    return texts;
}

std::vector<const Table*> Tables(const Document& document) {
    std::vector<const Table*> tables;
    for (const Block& block : document.blocks)
        if (const auto* table = std::get_if<Table>(&block)) tables.push_back(table);
    return tables;
}

TEST(FormulaSteps, StepsMakeOneTableWithEachClauseOnceBesideItsSteps) {
    CRTF writer;
    writer.SetCurLeftMargin(3);
    writer.InsertText("1）波峰作用下：\n");
    {
        CFormulaSteps steps(&writer);
        steps.Clause("8.1.2.1 (1)");
        steps.Step("T`*~", "", 8.0, "s");
        steps.Step("波面η`c~", "由 η`c~/d = B`η~(H/d)^m~", 1.23456, "m");
        steps.Clause("8.1.2.1 (2)");
        steps.Step("n", "max[0.636618 + 4.23264(H/d)^1.67~,1.0]", "1.000");
        steps.Remark("不在规范的范围内");
        steps.Step("h`c~", "", 0.5, "m");
        // Nothing is written before the table ends.
        const Document before = writer.GetDocument();
        EXPECT_TRUE(Tables(before).empty());
    }
    const Document document = writer.GetDocument();
    const std::vector<const Table*> tables = Tables(document);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<Row>& rows = tables[0]->rows;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].header);
    EXPECT_EQ(CellTexts(rows[0]), CFormulaSteps::Titles());
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"8.1.2.1 (1)", "T*", "", "8.000", "s"}));
    EXPECT_EQ(CellTexts(rows[2]), (std::vector<std::string>{"", "波面ηc", "由 ηc/d = Bη(H/d)m", "1.235", "m"}));
    EXPECT_EQ(CellTexts(rows[3]), (std::vector<std::string>{"8.1.2.1 (2)", "n", "max[0.636618 + 4.23264(H/d)1.67,1.0]",
                                                            "1.000", ""}));
    // The first clause's cell is merged down over its second step; a clause
    // with one step is not merged.
    EXPECT_EQ(rows[1].cells[0].vmerge, 1);
    EXPECT_EQ(rows[2].cells[0].vmerge, 2);
    EXPECT_EQ(rows[3].cells[0].vmerge, 0);
    // A remark spans the row; the clause shows again after it.
    ASSERT_EQ(rows[4].cells.size(), 1u);
    EXPECT_EQ(CellTexts(rows[4]), (std::vector<std::string>{"不在规范的范围内"}));
    EXPECT_EQ(CellTexts(rows[5])[0], "8.1.2.1 (2)");
    // Every row starts at the writer's left margin, in small text with
    // its markup.
    for (const Row& row : rows) {
        EXPECT_EQ(row.leftTwips, MmToTwips(3));
        const Cell& quantity = row.cells.size() > 1 ? row.cells[1] : row.cells[0];
        EXPECT_EQ(quantity.paragraphs[0].runs[0].halfPoints, 18);
    }
    const calcframe::doc::Run& subscript = rows[2].cells[1].paragraphs[0].runs[1];
    EXPECT_EQ(subscript.text, "c");
    EXPECT_EQ(subscript.valign, VAlign::Sub);
    // The step table fits the page as it stands.
    Document laidOut = document;
    LayOutForPaper(laidOut);
    EXPECT_EQ(Tables(laidOut)[0]->rows[3].cells[3].widthTwips, rows[3].cells[3].widthTwips);
}

TEST(FormulaSteps, RowsSpanTheTableWidthAndEndStartsANewTable) {
    int columns = 0;
    for (int width : CFormulaSteps::Widths()) columns += width;
    EXPECT_LE(columns + MmToTwips(4), kTextWidthTwips);
    CRTF writer;
    {
        CFormulaSteps steps(&writer);
        steps.Step("a", "", 1.0);
        steps.Remark("r");
        steps.End();
        // Steps after End start a new table with its titles.
        steps.Step("b", "", 2.0);
    }
    const Document document = writer.GetDocument();
    const std::vector<const Table*> tables = Tables(document);
    ASSERT_EQ(tables.size(), 2u);
    for (const Table* table : tables)
        for (const Row& row : table->rows) {
            int width = 0;
            for (const Cell& cell : row.cells) width += cell.widthTwips;
            EXPECT_EQ(width, columns);
        }
    EXPECT_EQ(CellTexts(tables[1]->rows[0]), CFormulaSteps::Titles());
}

}  // namespace formula_steps_test
