// A number in a document is one unbreakable run: its minus sign and the
// blank before its unit do not break in RTF, read back as they were
// written, and a cell is wide enough for the number in a substitute font.
#include <gtest/gtest.h>

#include <cmath>

#include "calcframe/doc_layout.h"
#include "calcframe/doc_rtf.h"

namespace number_runs_test {

using namespace calcframe::doc;

Paragraph Text(const std::string& text) {
    Paragraph p;
    calcframe::doc::Run run;
    run.text = text;
    run.halfPoints = 21;
    p.runs.push_back(run);
    return p;
}

TEST(NumberRuns, SignAndUnitStayWithTheNumber) {
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"-23038.912", "\\_23038.912"},
        {"N = -5.5 kN", "N = \\_5.5\\~kN"},
        {"(-.25)", "(\\_.25)"},
        {"45 °", "45\\~\\u176?"},
        // A hyphen joining words or numbers, a blank between numbers and a
        // blank before a word after a letter may break.
        {"a-1 1-2 -y", "a-1 1-2 -y"},
        {"1.5 2.5", "1.5 2.5"},
        {"8.1.2.1 (2)", "8.1.2.1 (2)"},
        {"共 3 跨", "\\u20849? 3 \\u-29208?"},
    };
    for (const auto& k : cases) {
        Document document;
        document.blocks.push_back(Text(k.text));
        const std::string rtf = WriteRtf(document);
        EXPECT_NE(rtf.find(std::string(" ") + k.rtf + "}"), std::string::npos) << k.text << "\n" << rtf;
    }

    Document document;
    document.blocks.push_back(Text("M = -23038.912 kN·m"));
    Document read;
    ASSERT_EQ(ReadRtf(WriteRtf(document), read), 1);
    ASSERT_EQ(read.blocks.size(), 1u);
    EXPECT_EQ(PlainText(std::get<Paragraph>(read.blocks[0])), "M = -23038.912\u00A0kN·m");
}

// A narrow column grows to hold its numbers with their signs and units at
// 0.64 em a glyph; a table of words keeps the widths it was given.
TEST(NumberRuns, CellsHoldTheirNumbersWhole) {
    const int glyph = static_cast<int>(std::ceil(210 * 0.64));
    const int extra = 2 * 57 + 20;
    const struct {
        const char* text;
        int need;
    } cases[] = {
        {"-23038.912", 10 * glyph + extra},
        {"432000.000", 10 * glyph + extra},
        {"5.5 kN", 6 * glyph + extra},
    };
    for (const auto& k : cases) {
        Document document;
        Table table;
        Row row;
        for (const char* text : {"箱格", k.text}) {
            Cell cell;
            cell.widthTwips = 600;
            cell.paragraphs.push_back(Text(text));
            row.cells.push_back(cell);
        }
        table.rows.push_back(row);
        document.blocks.push_back(table);
        LayOutForPaper(document);
        const Row& laid = std::get<Table>(document.blocks[0]).rows[0];
        EXPECT_GE(laid.cells[1].widthTwips, k.need) << k.text;
        EXPECT_EQ(laid.cells[0].widthTwips, 600) << k.text;
    }
}

// A title's rule, and a closing "END====" rule, is cut to the text width at
// the widest '=' a reader may draw; a short rule and a line of text stay as
// they are.
TEST(DocumentRules, TitleRuleFitsTheTextWidth) {
    const struct {
        std::string text;
        int halfPoints;
        std::size_t length;
    } cases[] = {
        {std::string(80, '='), 36, static_cast<std::size_t>(kTextWidthTwips / (360 * 0.84))},
        {std::string(44, '-'), 21, 44},
        {"====", 36, 4},
        {"a = b ===========", 36, 17},
        {"END" + std::string(56, '='), 21, static_cast<std::size_t>(kTextWidthTwips / (210 * 0.84))},
        {"结束" + std::string(56, '='), 21, 6 + 56},
    };
    for (const auto& k : cases) {
        Document document;
        Paragraph p = Text(k.text);
        p.runs[0].halfPoints = k.halfPoints;
        document.blocks.push_back(p);
        LayOutForPaper(document);
        const std::string& laid = std::get<Paragraph>(document.blocks[0]).runs[0].text;
        EXPECT_EQ(laid.size(), k.length) << k.text;
    }
}

}  // namespace number_runs_test
