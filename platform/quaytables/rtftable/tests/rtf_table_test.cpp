// CRTFTable rows, the version reader and the time line.
#include <gtest/gtest.h>

#include <calcframe/doc_html.h>

#include "quaytables/file_version.h"
#include "quaytables/output_time.h"
#include "quaytables/rtf_table.h"

namespace {

namespace doc = calcframe::doc;

// A heading as the caisson tables write it, returned by value.
CRTFTable Heading(CRTF& rtf, int rowParam) {
    CRTFTable t(&rtf);
    rtf.SetCurBold(1);
    t.StartRow(rowParam, 25, 1, 0);
    t.SetCellVmerge(t.AddCell(900, "箱格号"), 1);
    t.SetCellBorder(t.AddCell(1100, "q`1~"), 10, 10, 10, 0);
    t.EndRow(0);
    t.StartRow(rowParam, 20, 1, 0);
    t.SetCellVmerge(t.AddCell(900, ""), 2);
    t.SetCellBorder(t.AddCell(1100, "(kPa)"), 10, 0, 10, 10);
    t.EndRow(0);
    rtf.SetCurBold(0);
    return t;
}

TEST(QtbRtfTable, MergesBordersAndRowStart) {
    CRTF rtf;
    rtf.SetCurLeftMargin(15);
    rtf.InsertText("作用标准值表：\n");
    CRTFTable table = Heading(rtf, rtf.GetRowParam());
    table.StartRow(rtf.GetRowParam(), 20, 0, 0);
    EXPECT_EQ(table.AddCell(900, "%d", 1), 0);
    EXPECT_EQ(table.AddCell(1100, "%.2f", 35.5), 1);
    table.EndRow(0);
    table.EndTable();
    rtf.InsertText("后文\n");

    const doc::Document d = rtf.GetDocument();
    ASSERT_EQ(d.blocks.size(), 3u);  // the table has no paragraph of its own
    const auto& rows = std::get<doc::Table>(d.blocks[1]).rows;
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_EQ(row.leftTwips, 850);  // 15 mm
    EXPECT_EQ(rows[0].minHeightTwips, 25 * 15);
    EXPECT_TRUE(rows[0].cells[0].paragraphs[0].runs[0].bold);
    EXPECT_FALSE(rows[2].cells[0].paragraphs[0].runs[0].bold);
    EXPECT_EQ(rows[0].cells[0].vmerge, 1);
    EXPECT_EQ(rows[1].cells[0].vmerge, 2);
    EXPECT_EQ(rows[0].cells[0].borders[3], 10);  // default: every side
    EXPECT_EQ(rows[0].cells[1].borders[3], 0);

    // On paper the 25-pixel title row is one line of its 10.5 pt text tall
    // (10.5 pt × 20 twips × 1.2), not its screen height.
    std::string bytes = rtf.RtfBytes();
    std::erase(bytes, '\n');  // lines are wrapped anywhere between control words
    EXPECT_NE(bytes.find("\\trowd\\trgaph57\\trleft850\\trrh252\\trhdr\\clvmgf\\clbrdrl\\brdrs\\brdrw10\\clbrdrt\\brdrs\\brdrw10"
                         "\\clbrdrr\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\cellx1750"
                         "\\clbrdrl\\brdrs\\brdrw10\\clbrdrt\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx2850\\pard"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\\clvmrg\\clbrdrl"), std::string::npos);
    const doc::HtmlRendition html = doc::ToHtml(d);
    EXPECT_NE(html.html.find("rowspan=\"2\""), std::string::npos);
    EXPECT_NE(html.html.find("border-bottom-style:none"), std::string::npos);
}

TEST(QtbRtfTable, RowParameterPassesUnchangedAndRowsNeedCells) {
    CRTF rtf;
    CRTFTable table(&rtf);
    table.StartRow(4, 20);
    table.AddCell(500, "a");
    table.EndRow(1);  // last row: the table ends
    table.StartRow(0, 20);
    table.EndRow();  // no cells: no row
    table.AddCell(-5, "b");  // a cell without a row opens one at the writer's row start
    table.EndTable();
    const auto d = rtf.GetDocument();
    ASSERT_EQ(d.blocks.size(), 2u);
    EXPECT_EQ(std::get<doc::Table>(d.blocks[0]).rows[0].leftTwips, doc::MmToTwips(4));
    const auto& second = std::get<doc::Table>(d.blocks[1]).rows;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].leftTwips, 0);
    EXPECT_EQ(second[0].cells[0].widthTwips, 0);
    CRTFTable none(nullptr);  // a table without a writer does nothing
    none.StartRow(0, 20);
    EXPECT_EQ(none.AddCell(100, "x"), 0);
    none.EndTable();
}

TEST(QtbRtfTable, VersionAndTimeLines) {
    CFileVersion version;
    EXPECT_EQ(version.Open("libQuayTables.so"), 1);
    EXPECT_FALSE(version.QueryValue("ProductVersion", 0).empty());
    EXPECT_EQ(version.QueryValue("productversion"), version.QueryValue("ProductVersion"));
    EXPECT_FALSE(version.QueryValue("FileVersion").empty());
    EXPECT_EQ(version.QueryValue("Comments"), "");
    EXPECT_EQ(version.Open("GRQW.exe"), 0);  // not one of ours
    EXPECT_EQ(version.QueryValue("ProductVersion"), "");

    CRTF rtf;
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 8;
    time.tm_min = 9;
    time.tm_sec = 10;
    EXPECT_EQ(OutPutTime(&rtf, time), 1);
    EXPECT_EQ(OutPutTime(&rtf), 1);
    EXPECT_EQ(OutPutTime(nullptr), 0);
    const auto d = rtf.GetDocument();
    const std::string text = std::get<doc::Paragraph>(d.blocks[0]).runs[0].text;
    EXPECT_EQ(text.rfind("计算时间：2024年03月05日 08:09:10计算时间：", 0), 0u) << text;
}

}  // namespace
