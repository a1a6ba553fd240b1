// The one markup reader: runs of each line as the reader gives them, as the
// document writer turns them into RTF, and across the writer's calls.
#include <gtest/gtest.h>

#include <winport/format.h>

#include <ui/painter.h>

#include "calcframe/dxf_wnd.h"
#include "calcframe/formula.h"
#include "calcframe/markup.h"
#include "calcframe/rtf.h"
#include "document_test_support.h"

namespace markup_runs_test {

using calcframe::markup::Script;

// "|" between runs, "¶" between lines; "_" sub, "^" super, "#n" colour n.
std::string Describe(const std::vector<std::vector<calcframe::markup::Run>>& lines) {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += "¶";
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) out += "|";
            if (line[i].state.colour != 0) out += winport::Format("#%d", line[i].state.colour);
            if (line[i].state.script == Script::Sub) out += "_";
            if (line[i].state.script == Script::Super) out += "^";
            out += line[i].text;
        }
    }
    return out;
}

struct RunCase {
    const char* text;
    const char* runs;      // Describe of the reader's lines
    const char* document;  // document_test::Trace of the writer's document
};

const RunCase kRunCases[] = {
    // "~" ends a run opened inside another run and returns to normal text.
    {"p^'`d~ = 1.0", "p|^'|_d| = 1.0", "p|^'|_d| = 1.0¶"},
    {"d`1~(m)", "d|_1|(m)", "d|_1|(m)¶"},
    {"(kN/m^3~)", "(kN/m|^3|)", "(kN/m|^3|)¶"},
    {"a`b~^c~d", "a|_b|^c|d", "a|_b|^c|d¶"},              // adjacent runs
    {"a^b`c^d~e", "a|^b|_c|^d|e", "a|^b|_c|^d|e¶"},       // nested openers replace the run
    {"x~y~~", "xy", "xy¶"},                               // nothing open: "~" ignored
    {"^`~z", "z", "z¶"},                                  // empty runs leave nothing
    {"a`b\nc~d", "a|_b¶cd", "a|_b¶cd¶"},                  // "\n" closes every run
    {"\x01" "06超ξ`b~ 超筋", "#6超ξ|#6_b|#6 超筋", "#FF0000超ξ|#FF0000_b|#FF0000 超筋¶"},
    {"\x01" "02a~b", "#2a|b", "#008000a|b¶"},             // "~" outside sub/super ends the colour
    {"\x01" "05w\x01" "01 n", "#5w| n", "#FF8000w| n¶"},  // "01" ends the colour
    {"\x01" "abc", "#6abc", "#FF0000abc¶"},               // a bare mark means "06"
};

TEST(MarkupRuns, ReaderAndDocumentAgree) {
    for (const RunCase& c : kRunCases) {
        EXPECT_EQ(Describe(calcframe::markup::Lines(c.text)), c.runs) << c.text;
        CRTF rtf;
        rtf.InsertMarkedText(c.text);
        EXPECT_EQ(document_test::Trace(rtf.GetDocument()), c.document) << c.text;
    }
}

TEST(MarkupRuns, PlainTextDropsOnlyTheMarks) {
    EXPECT_EQ(calcframe::markup::PlainText("γ`i~(kN/m^3~)"), "γi(kN/m3)");
    EXPECT_EQ(calcframe::markup::PlainText("h`i~\n(m)"), "hi\n(m)");
    EXPECT_EQ(calcframe::markup::PlainText("\x01" "02满足~"), "满足");
    EXPECT_EQ(calcframe::markup::PlainText("30°, 1 000"), "30°, 1 000");
}

TEST(MarkupRuns, RtfReturnsToNormalTextAfterTheTilde) {
    CRTF rtf;
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
    rtf.InsertText("水底处波浪压力强度 p^'`d~ = %.3f(kPa)\n", 12.5);
    const std::string bytes = rtf.RtfBytes();
    const std::size_t rest = bytes.find(" = 12.500(kPa)");
    ASSERT_NE(rest, std::string::npos) << bytes;
    const std::size_t group = bytes.rfind('{', rest);
    EXPECT_EQ(bytes.substr(group, rest - group), "{\\f0\\fs21\\cf1 ");  // normal text again
    EXPECT_NE(bytes.find("\\super '}"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\\sub d}"), std::string::npos) << bytes;
}

TEST(MarkupRuns, RunsStayOpenAcrossWriterCalls) {
    CRTF rtf;
    rtf.InsertText("m^2");
    rtf.InsertText("`x");
    rtf.InsertText("~ = 1\n");
    EXPECT_EQ(document_test::Trace(rtf.GetDocument()), "m|^2|_x| = 1¶");
}

TEST(MarkupRuns, FormulaScriptsEndAsInText) {
    struct Case {
        const char* formula;
        bool parses;
    };
    const Case cases[] = {
        {"p^'`d~=γ*H", true},           // an opener ends the open script
        {"x^2`a~+y`1~^3~", true},
        {"h`0~^2~", true},              // adjacent scripts
        {"e^(x`1~+1)~", true},          // scripts inside a bracket inside a script
        {"a`b", false},                 // a script that never ends
        {"a`b~~", false},               // a second "~" has nothing to end
    };
    for (const Case& c : cases) EXPECT_EQ(calcframe::FormulaParses(c.formula), c.parses) << c.formula;
}

TEST(MarkupRuns, PreviewDrawsTheSameRuns) {
    ui::RecordingPainter painter;
    const ui::Font font{"Times New Roman", 18, 400, 0};
    Draw_Text_Ext(painter, "p^'`d~ = 1", font, ui::RGB(0, 0, 255), 0, 0, 1);
    std::vector<std::pair<std::string, int>> drawn;  // text, font height
    int height = 0;
    for (const auto& call : painter.Calls()) {
        if (call.op == ui::RecordingPainter::Op::SetFont) height = call.font.pixelHeight;
        if (call.op == ui::RecordingPainter::Op::Text) drawn.emplace_back(call.text, height);
    }
    const std::vector<std::pair<std::string, int>> expected = {{"p", 18}, {"'", 12}, {"d", 12}, {" = 1", 18}};
    EXPECT_EQ(drawn, expected);
}

}  // namespace markup_runs_test
