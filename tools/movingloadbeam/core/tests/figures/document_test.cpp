// The calculation document of a run, written and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>

#include "calc/ldjx_calc_support.h"

namespace document_test {

struct ReadBack {
    std::vector<std::string> lines;  // paragraph texts
    int pictures = 0;
};

// The text runs of a paragraph are joined, so a line split by a change of format still compares as
// one. Blocks that are not paragraphs add neither lines nor pictures. A failed read is reported
// but does not stop the caller.
ReadBack Read(const std::string& path) {
    calcframe::doc::Document document;
    ReadBack out;
    EXPECT_EQ(calcframe::doc::ReadRtf(ldjxtest::ReadBytes(path), document), 1);
    for (const auto& block : document.blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (!p) continue;
        std::string text;
        for (const auto& run : p->runs) {
            if (run.IsPicture()) ++out.pictures;
            text += run.text;
        }
        out.lines.push_back(text);
    }
    return out;
}

// The whole line must match, including leading spaces and tabs, so the expected strings below also
// fix the column layout.
bool Has(const ReadBack& doc, const std::string& line) {
    return std::find(doc.lines.begin(), doc.lines.end(), line) != doc.lines.end();
}

TEST(LxlDocument, TitleHeadingsConditionsAndTwoPictures) {
    ldjxtest::BeamRun run;
    ASSERT_EQ(run.data.LoadData(std::string(LDJX_FIXTURES) + "/lxl-moving/ZadeZuz_LDJX.dat"), 1);
    FillLdjxDescriptor(run.data);  // the caption, as the shell has it
    run.data.m_jiXie.Update();
    ASSERT_EQ(run.Calculate(), 1);
    const std::string path = run.folder.File("doc.rtf");
    CRTF writer;
    ASSERT_EQ(writer.Open(path), 1);
    ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
    // Closing comes before reading back, because Read takes the document from the file on disk.
    ASSERT_EQ(writer.Close(), 1);
    const ReadBack doc = Read(path);
    const std::string all = ::testing::PrintToString(doc.lines);
    EXPECT_TRUE(Has(doc, "        流动机械最不利位置计算书：流动机械最不利位置确定")) << all;
    // The 44-character rule under the title, cut to the page's text width.
    EXPECT_TRUE(std::any_of(doc.lines.begin(), doc.lines.end(), [](const std::string& line) {
        // The lower bound of 10 keeps out empty paragraphs, which would also pass the test for
        // having no character other than "=".
        return line.size() >= 10 && line.size() <= 44 && line.find_first_not_of('=') == std::string::npos;
    })) << all;
    for (const char* heading : {"1 计算简图：", "2 计算条件：", "3 内力简图："}) EXPECT_TRUE(Has(doc, heading)) << heading;
    EXPECT_TRUE(Has(doc, "    荷载条件:")) << all;
    EXPECT_TRUE(Has(doc, "        恒载分项系数:      1.00\t\t活载分项系数    :      1.00")) << all;
    EXPECT_TRUE(Has(doc, "        流动机械数目     :1")) << all;
    EXPECT_TRUE(Has(doc, "        机械1-集中力F(kN):100 100")) << all;
    EXPECT_TRUE(Has(doc, "        机械1-间距(m)    :2")) << all;
    // A limit that is switched off prints 否 and dashes in place of its distance.
    EXPECT_TRUE(Has(doc, "        梁左移动限制     :        否\t梁左移动限制距离:      ----")) << all;
    EXPECT_TRUE(Has(doc, "        机械间最小间距   :       ---\t机械荷载分项系数:     1.000")) << all;
    // The two pictures are the sketch under heading 1 and the force diagram under heading 3.
    EXPECT_EQ(doc.pictures, 2);
}

TEST(LxlDocument, RefusedWithoutWriterOrOutsideTheTabs) {
    ldjxtest::BeamRun run;
    run.Spans(1, 6.0f, 0.5f);
    CRTF writer;
    // The writer is open, so the refusals for tabs 1 and −1 come from the tab number and not from
    // a closed writer.
    ASSERT_EQ(writer.Open(run.folder.File("none.rtf")), 1);
    EXPECT_EQ(run.calc.CreateJss(0, nullptr), 0);
    EXPECT_EQ(run.calc.CreateJss(1, &writer), 0);
    EXPECT_EQ(run.calc.CreateJss(-1, &writer), 0);
    // Nothing was accepted, so the writer is discarded instead of closed.
    writer.Discard();
}

}  // namespace document_test
