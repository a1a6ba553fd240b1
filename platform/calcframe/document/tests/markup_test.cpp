// The writer's text: markup into runs, the text state, typed formatting,
// escaping and the document file stream.
#include <gtest/gtest.h>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/doc_rtf.h"
#include "calcframe/markup.h"
#include "calcframe/text_file.h"
#include "document_test_support.h"

namespace {

using document_test::Trace;

// One input checked at two levels: the runs the writer builds, and the RTF bytes made from them.
struct MarkupCase {
    const char* text;
    const char* trace;     // Trace of the document
    const char* fragment;  // expected in the RTF ("" none)
};

// RTF writes a character as a signed 16-bit number, so "角", 35282, appears as 35282 - 65536 =
// -30254. A text gives one closing "¶" in the trace whether or not it ends with "\n".
TEST(CfDocMarkup, TextBecomesRunsAndRtf) {
    const MarkupCase cases[] = {
        {"F`xw~", "F|_xw¶", "{\\f0\\fs21\\cf1\\sub xw}"},
        {"kN/m^2~", "kN/m|^2¶", "\\super 2}"},
        {"\x01" "02 m = 1.000 ≥ 0.500m，浮游稳定验算满足。~\n", "#008000 m = 1.000 ≥ 0.500m，浮游稳定验算满足。¶",
         "\\cf2  m = 1.000 \\u8805? 0.500m"},
        {"\x01" "06" "超ξ`b~ 超筋", "#FF0000超ξ|#FF0000_b|#FF0000 超筋¶", "\\cf6\\sub b}"},
        {"\x01" "abc", "#FF0000abc¶", ""},                          // bare mark: failure colour
        {"\x01" "05警告\x01" "01 正常", "#FF8000警告| 正常¶", "\\cf5 "},  // 01 ends the colour
        {"\x01" "02a\x01" "06b~c", "#008000a|#FF0000b|c¶", ""},     // a new mark replaces it
        {"a`b\nc~d", "a|_b¶cd¶", ""},                                // "\n" closes every run
        {"x~y", "xy¶", ""},                                          // nothing open: "~" ignored
        {"\u3000全角", "\u3000全角¶", "\\u12288?\\u20840?\\u-30254?"},
        {"30\x7f \xef\x9e\x80" "5", "30° ±5¶", "30\\u176? \\u177?5"},  // degree and zero label
        {"a\x02\x1b" "b\tc", "ab\tc¶", "ab\\tab c"},                 // control bytes dropped, tab kept
    };
    // A new writer for each case, since a mark left open would carry over into the next text.
    for (const auto& c : cases) {
        CRTF rtf;
        // Fixes size 21 and colour 1, which the expected fragments spell as \fs21 and \cf1.
        rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
        rtf.InsertMarkedText(c.text);
        EXPECT_EQ(Trace(rtf.GetDocument()), c.trace) << c.text;
        EXPECT_NE(rtf.RtfBytes().find(c.fragment), std::string::npos) << c.text << "\n" << rtf.RtfBytes();
    }
}

TEST(CfDocMarkup, RebarSymbolsArePictures) {
    CRTF rtf;
    // The symbol arrives through %s, so it must still be recognised in the formatted text; the
    // digits after it form a separate run.
    rtf.InsertText("%s20@150", winport::SymbolText(0x82));
    EXPECT_EQ(Trace(rtf.GetDocument()), "[pict]|20@150¶");
}

TEST(CfDocMarkup, MarksStayOpenAcrossCalls) {
    CRTF rtf;
    rtf.InsertText("求解");
    // A call holding just a mark adds no run but changes the state for later calls: "02" turns
    // "成功" green, and "00" below ends the colour.
    rtf.InsertText("\x01" "02");
    rtf.InsertText("成功");
    rtf.InsertText("\x01" "00");
    rtf.InsertText(", %s为：%.3f", "N", 12.5);
    rtf.InsertText("\n");
    EXPECT_EQ(Trace(rtf.GetDocument()), "求解|#008000成功|, N为：12.500¶");
}

TEST(CfDocMarkup, UserTextIsNeverAFormat) {
    CRTF rtf;
    // The argument's own %s%n must be copied, not expanded, and its braces and backslash escaped
    // so that they cannot act as RTF groups or control words.
    rtf.InsertText("用户：%s\n", "{张三}\\%s%n");
    rtf.InsertText("{李四}\\%s%d\n");  // user text as the format: printed as it stands
    const std::string bytes = rtf.RtfBytes();
    EXPECT_NE(bytes.find("\\{\\u24352?\\u19977?\\}\\\\%s%n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\\{\\u26446?\\u22235?\\}\\\\%s%d"), std::string::npos) << bytes;
    for (unsigned char c : bytes) ASSERT_TRUE(c < 0x80 && (c >= 0x20 || c == '\n')) << static_cast<int>(c);
}

TEST(CfDocMarkup, TextStateAndEnvironment) {
    CRTF rtf;
    rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0);
    rtf.SetCurLeftMargin(15);
    EXPECT_EQ(rtf.GetRowParam(), 15);
    // Saves size, colour, bold and margin together; the changes below apply to "x" and are undone
    // by the first Pop_ENV.
    rtf.Push_ENV();
    rtf.SetCurZiGao(32);
    rtf.SetCurColor(6);
    rtf.SetCurBold(0);
    rtf.SetCurLeftMargin(2);
    rtf.InsertText("x\n");
    rtf.Pop_ENV();
    rtf.Pop_ENV();  // underflow: nothing changes
    EXPECT_EQ(rtf.GetCurZiGao(), 24);
    EXPECT_EQ(rtf.GetCurColor(), 1);
    EXPECT_EQ(rtf.GetCurLeftMargin(), 15);
    rtf.SetProcessTab(1);
    rtf.InsertText("y\n");
    const auto d = rtf.GetDocument();
    ASSERT_EQ(d.blocks.size(), 2u);
    const auto& x = std::get<calcframe::doc::Paragraph>(d.blocks[0]);
    // A paragraph takes the margin in force when it is written, so "x" keeps 2 mm although the
    // margin is restored before the document is read.
    EXPECT_EQ(x.leftTwips, calcframe::doc::MmToTwips(2));
    EXPECT_EQ(x.runs[0].halfPoints, 32);
    EXPECT_EQ(x.runs[0].rgb, 0xFF0000);
    EXPECT_FALSE(x.runs[0].bold);
    const auto& y = std::get<calcframe::doc::Paragraph>(d.blocks[1]);
    // 15 mm × 1440 / 25.4 is 850 twips, and the tab step of 567 is 10 mm; the RTF then sets stops
    // at its multiples, 567 and 1134.
    EXPECT_EQ(y.leftTwips, 850);
    EXPECT_EQ(y.tabStepTwips, 567);
    EXPECT_TRUE(y.runs[0].bold);
    EXPECT_NE(rtf.RtfBytes().find("\\li850\\tx567\\tx1134"), std::string::npos);
}

TEST(CfDocMarkup, DocumentFileStreamEscapesPlainText) {
    CRTF rtf;
    calcframe::TextFile* file = rtf.GetFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file, rtf.GetFile());
    // Text printed through the stream is plain: the "`" and "~" must reach the document as
    // characters, unlike in InsertText.
    file->Printf("%s", "单筋不够: M=%.4f {\\par} a`b~\n");
    // 255 is red because a COLORREF keeps red in its low byte. The call supplies a missing line
    // end but does not double one that is there, so this text and the next make one paragraph
    // each.
    EXPECT_EQ(CorvaneScript_Text(file, "抗剪截面不足\n", 255, 1.0f), 1);
    EXPECT_EQ(CorvaneScript_Text(file, "小字", 0xFF0000, 0.5f), 1);  // COLORREF blue
    EXPECT_EQ(Trace(rtf.GetDocument()), "单筋不够: M=%.4f {\\par} a`b~¶#FF0000抗剪截面不足¶#0000FF小字¶");
    const std::string bytes = rtf.RtfBytes();
    EXPECT_NE(bytes.find("M=%.4f \\{\\\\par\\} a`b~}"), std::string::npos) << bytes;
    const auto d = rtf.GetDocument();
    EXPECT_EQ(std::get<calcframe::doc::Paragraph>(d.blocks[2]).runs[0].halfPoints, 11);  // 21 × 0.5 rounded

    // A stream that belongs to no document gets the bare text in GBK with a line end; colour and
    // scale leave no trace.
    auto plain = calcframe::TextFile::ToMemory();
    EXPECT_EQ(CorvaneScript_Text(plain.get(), "注", 255, 1.0f), 1);
    EXPECT_EQ(plain->Bytes(), winport::Utf8ToGbk("注\n").text);
    EXPECT_EQ(CorvaneScript_Text(nullptr, "x", 255, 1.0f), 0);
}

TEST(CfDocMarkup, OpenAndCloseWriteTheFile) {
    document_test::TempFolder folder;
    CRTF rtf;
    EXPECT_EQ(rtf.Open(""), 0);
    // The missing folder is reported by Open itself, and Close after a failed Open returns 0
    // because nothing is open.
    EXPECT_EQ(rtf.Open(folder.path() + "no/such/folder/x.rtf"), 0);
    EXPECT_EQ(rtf.Close(), 0);
    ASSERT_EQ(rtf.Open(folder.path() + "a.rtf"), 1);
    rtf.InsertText("甲\n乙");
    // Taken before Close, to compare the file with what the writer held in memory.
    const std::string expected = rtf.RtfBytes();
    EXPECT_EQ(rtf.Close(), 1);
    EXPECT_EQ(rtf.Close(), 0);
    std::string written;
    ASSERT_TRUE(winport::ReadFileBytes(folder.path() + "a.rtf", written));
    EXPECT_EQ(written, expected);
    {
        // The inner scope makes the destructor run before the file is looked for.
        CRTF scoped;
        ASSERT_EQ(scoped.Open(folder.path() + "b.rtf"), 1);
        scoped.InsertText("丙");
    }  // the destructor closes
    EXPECT_TRUE(winport::FileExists(folder.path() + "b.rtf"));
}

}  // namespace

namespace markup_shown_test {

// What a message shows of a text in the notation: no marks, superscript
// digits and signs raised, subscripts and colours as plain text.
TEST(MarkupShownText, PlainWordsForMessages) {
    // Digits and the minus sign have raised characters, so "10^-3~" shows as "10⁻³"; the
    // apostrophe in "A`s~^'~" stays as it is.
    const struct {
        const char* notation;
        const char* shown;
    } cases[] = {
        {"f`y~(N/mm^2~)", "fy(N/mm²)"},
        {"重度(kN/m^3~)", "重度(kN/m³)"},
        {"E`c~(×10^4~MPa)", "Ec(×10⁴MPa)"},
        {"10^-3~", "10⁻³"},
        {"A`s~^'~", "As'"},
        {"\x01" "03红色\x01" "00", "红色"},
        {"两行\n第二行", "两行\n第二行"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(calcframe::markup::ShownText(c.notation), c.shown) << c.notation;
}

}  // namespace markup_shown_test
