// Document → RTF → ReadRtf, and the reader's bounds.
#include <gtest/gtest.h>

#include "calcframe/doc_rtf.h"
#include <winport/text_file.h>

#include "calcframe/text_file.h"
#include "document_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Builds a document with styles, a formula, tables and pictures, writes it as RTF and expects the
// reader to return an equal one. The other tests feed ReadRtf hand-written text: constructs the
// writer need not produce, then nesting, lengths and numbers beyond any sensible range.
// RichDocument has to cover each feature whose round trip matters, since the comparison sees only
// what it contains.
doc::Document RichDocument() {
    CRTF rtf;
    rtf.SetCurTextStyle(0, 32, 1, 1, 0, 0);
    rtf.InsertText("标题 Title\n\n");
    rtf.SetCurTextStyle(1, 21, 1, 0, 1, 1);
    rtf.SetCurLeftMargin(4);
    rtf.SetProcessTab(1);
    // The literal is split after \x01 because a hex escape takes every hex digit that follows and
    // would swallow the 05.
    rtf.InsertText("A`s~=%.1fmm^2~\t\x01" "05≥ 𝑥 \\{}\n", 314.2);
    // The colour holds red in its low byte: 0x99, 0x66, 0x33 become red 153, green 102, blue 51.
    CorvaneScript_Text(rtf.GetFile(), "自定义颜色\n", 0x00336699, 1.5f);
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    rtf.InsertFormula("0.33*sqr(g*(H+d))");
    rtf.InsertText("\n");
    calcframe::doc::Row row;
    row.leftTwips = 850;
    row.minHeightTwips = 300;
    for (int i = 0; i < 3; ++i) {
        doc::Cell cell;
        cell.widthTwips = 900 + 100 * i;
        cell.vmerge = i == 0 ? 1 : 0;
        cell.borders[3] = i == 1 ? 0 : 10;
        cell.paragraphs = rtf.CellParagraphs(i == 2 ? "q`1~\n(kPa)" : "箱格号");
        row.cells.push_back(cell);
    }
    rtf.AppendRow(row);
    // 2 continues the vertical merge that 1 started in the row above.
    row.cells[0].vmerge = 2;
    row.cells[0].paragraphs = rtf.CellParagraphs("");
    rtf.AppendRow(row);
    rtf.EndTable();
    rtf.InsertDXF(document_test::DxfFixture(), 60, 40);
    std::string png;
    winport::ReadFileBytes(document_test::Fixture("101.png"), png);
    rtf.InsertPngData(png, 12.7, 6.35);
    rtf.InsertText("\n");
    rtf.AppendRow(row);  // a document that ends with a table
    return rtf.GetDocument();
}

TEST(CfDocRtf, DocumentRoundTripsThroughRtf) {
    const doc::Document written = RichDocument();
    // Two title paragraphs, the marked-up line, the coloured line, the formula, the table, one
    // paragraph holding both pictures, and the last table.
    ASSERT_EQ(written.blocks.size(), 8u);
    const std::string bytes = doc::WriteRtf(written);
    doc::Document read;
    ASSERT_EQ(doc::ReadRtf(bytes, read), 1);
    EXPECT_EQ(read, written);
    EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n", 0), 0u);
    EXPECT_NE(bytes.find("\\red153\\green102\\blue51;"), std::string::npos);  // the custom colour, 7th
    EXPECT_NE(bytes.find("\\cf7 "), std::string::npos);
    EXPECT_NE(bytes.find("\\u-10187?\\u-9115?"), std::string::npos);  // U+1D465 as a surrogate pair
}

TEST(CfDocRtf, ReaderTakesForeignRtf) {
    const std::string foreign =
        "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 \\'cb\\'ce\\'cc\\'e5;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\generator Other 1.0;}{\\info{\\title 不要}}{\\stylesheet{\\s0 Normal;}}"
        "\\pard\\plain\\li567 \\'d6\\'d0{\\b\\cf1 B}{\\unknownword kept}\\par"
        "{\\*\\shppict{\\pict\\pngblip\\picwgoal20\\pichgoal10 89504e47}}{\\nonshppict{\\pict\\wmetafile8 0102}}"
        "\\line x\\uc0\\u8805 y\\bin5 abcde\\par}";
    doc::Document d;
    ASSERT_EQ(doc::ReadRtf(foreign, d), 1);
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(document_test::Trace(d), "中|#FF0000B|kept¶[pict]¶x≥y¶");
    const auto& first = std::get<doc::Paragraph>(d.blocks[0]);
    EXPECT_EQ(first.leftTwips, 567);
    EXPECT_TRUE(first.runs[1].bold);
    EXPECT_EQ(first.runs[1].rgb, 0xFF0000);
    const auto& second = std::get<doc::Paragraph>(d.blocks[1]);
    EXPECT_EQ(second.runs[0].picture->bytes, std::string("\x89PNG", 4));
    EXPECT_EQ(doc::ReadRtf("plain text", d), 0);
}

TEST(CfDocRtf, ReaderIsBounded) {
    std::string deep = "{\\rtf1 a";
    for (int i = 0; i < 5000; ++i) deep += "{";
    deep += "lost";
    for (int i = 0; i < 5000; ++i) deep += "}";
    // The b shows that closing braces are still counted inside skipped groups, so the reader is
    // back in the outer group here.
    deep += "b\\par}";
    doc::Document d;
    ASSERT_EQ(doc::ReadRtf(deep, d), 1);
    EXPECT_EQ(document_test::Trace(d), "ab¶");  // groups below depth 256 are skipped
    // The \bin length runs far past the end of the data.
    ASSERT_EQ(doc::ReadRtf("{\\rtf1 {\\pict\\pngblip\\bin99999999 12}}", d), 1);
    // Two of these numbers do not fit in 32 bits, and -2147483648 has no positive 32-bit
    // counterpart.
    ASSERT_EQ(doc::ReadRtf("{\\rtf1 \\u-99999999999? \\fs-2147483648 \\trowd\\cellx99999999999\\cell\\row}", d), 1);
}

}  // namespace
