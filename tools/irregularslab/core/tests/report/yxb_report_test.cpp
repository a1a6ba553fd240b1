// The slab's calculation document by material and free edge, read back.

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>

#include "yxb_slab_runs.h"

namespace yxb_report_test {

// Checks the slab's calculation document end to end: an example slab is solved, its document is
// written as RTF into the run's private folder, then parsed back and flattened to text lines and a
// picture count. Both tests compare those lines exactly with expected text, and take expected
// computed figures from the same run's calculation or result. Calculate must succeed before the
// document is written, since the document reports its results.
struct ReadBack {
    std::vector<std::string> lines;
    int pictures = 0;
};

// Uses EXPECT because gtest's ASSERT cannot return from a non-void function; after a failed step
// the rest still runs and may return few or no lines.
ReadBack WriteAndRead(yxbtest::SlabRun& run) {
    const std::string path = run.folder.Path() + "doc.rtf";
    CRTF writer;
    EXPECT_EQ(writer.Open(path), 1);
    EXPECT_EQ(run.calc.CreateJss(0, &writer), 1);
    // The file is reopened by path below, so the writer must close it first.
    EXPECT_EQ(writer.Close(), 1);
    calcframe::doc::Document document;
    EXPECT_EQ(calcframe::doc::ReadRtf(yxbtest::ReadBytes(path), document), 1);
    ReadBack out;
    for (const auto& block : document.blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        // Blocks other than paragraphs add neither lines nor pictures.
        if (!p) continue;
        std::string text;
        for (const auto& r : p->runs) {
            if (r.IsPicture()) ++out.pictures;
            // Joining the runs lets a line match even when formatting splits it.
            text += r.text;
        }
        out.lines.push_back(text);
    }
    return out;
}

// Matches the whole line, so leading blanks, column padding and tabs all count.
bool Has(const ReadBack& doc, const std::string& line) {
    return std::find(doc.lines.begin(), doc.lines.end(), line) != doc.lines.end();
}

TEST(YxbReport, ConcreteWithAFreeEdge) {
    yxbtest::SlabRun run(yxbtest::ExampleSlab("features"));
    // Fatal on failure, because the edge row below indexes m_aEdge[0].
    ASSERT_EQ(run.Calculate(), 1);
    const ReadBack doc = WriteAndRead(run);
    const std::string all = ::testing::PrintToString(doc.lines);
    EXPECT_TRUE(Has(doc, "        异形板计算书：异形板内力计算")) << all;
    // The 40-character rule under the title, cut to the page's text width.
    const bool ruled = std::any_of(doc.lines.begin(), doc.lines.end(), [](const std::string& line) {
        // The lower bound also keeps out empty lines, for which find_first_not_of returns npos
        // too.
        return line.size() >= 10 && line.size() <= 40 && line.find_first_not_of('=') == std::string::npos;
    });
    EXPECT_TRUE(ruled) << all;
    for (const char* line : {"1 计算简图：", "2 计算条件：", "3 计算结果：", "4 所有简图：", "    荷载条件:",
                             "        均布恒载    :      4.00kN/m2\t恒载分项系数    :      1.20",
                             "        板厚        :       200mm", "    局部均布荷载:",
                             "           1      活载         10.00", "    局部集中荷载:",
                             "           1      恒载    16.000     6.000         50.00", "    局部线荷载:",
                             "           1      恒载    2.000    9.000     5.00     9.000    9.000     8.00",
                             "        材料类型    :    混凝土\t\t弹性模量        :  30000.00MPa",
                             "        弯    矩:kN.m/m\t钢筋面积:mm2/m", "    2 垂直板边弯矩：", "    3 跨中弯矩：",
                             "    4 平行板边弯矩："})
        EXPECT_TRUE(Has(doc, line)) << line << "\n" << all;
    EXPECT_FALSE(all.find("弹性位移") != std::string::npos);
    // The sketch and the four moment figures.
    EXPECT_EQ(doc.pictures, 5);
    // The edge table's rows: the position and three design moments.
    const std::string row = calcframe::FormatTyped(
        "        %4d%18.3f%18.3f%18.3f", 1, run.calc.EdgeDesignMoment(run.result.m_aEdge[0], 0, 1),
        run.calc.EdgeDesignMoment(run.result.m_aEdge[0], 1, 1), run.calc.EdgeDesignMoment(run.result.m_aEdge[0], 2, 1));
    // Ties the document to the calculation at three decimals; the moments themselves are not
    // judged here.
    EXPECT_TRUE(Has(doc, row)) << row << "\n" << all;
}

TEST(YxbReport, ElasticMaterialHasTheDisplacementChapter) {
    yxbtest::SlabRun run(yxbtest::ExampleSlab("square"));
    ASSERT_EQ(run.Calculate(), 1);
    const ReadBack doc = WriteAndRead(run);
    const std::string all = ::testing::PrintToString(doc.lines);
    // The 6 m square is supported alike on all sides, so its largest deflection is expected at the
    // centre, (3, 3).
    for (const char* line : {"        弯    矩:kN.m/m", "    4 弹性位移：", "        作用位置:", "        x=3.000m y = 3.000m",
                             "        材料类型    :  非混凝土\t\t弹性模量        :  30000.00MPa"})
        EXPECT_TRUE(Has(doc, line)) << line << "\n" << all;
    EXPECT_EQ(all.find("所有简图"), std::string::npos);
    EXPECT_EQ(all.find("平行板边弯矩"), std::string::npos);
    EXPECT_EQ(doc.pictures, 1);
    const std::string largest = calcframe::FormatTyped("        弹性位移最大值:%10.3fmm", run.result.m_fMaxDisplacement);
    EXPECT_TRUE(Has(doc, largest)) << largest << "\n" << all;

    CRTF writer;
    ASSERT_EQ(writer.Open(run.folder.Path() + "none.rtf"), 1);
    // The slab is already solved, so each 0 comes from the argument: a null writer, then indices
    // -1 and 7 with an open one.
    EXPECT_EQ(run.calc.CreateJss(0, nullptr), 0);
    EXPECT_EQ(run.calc.CreateJss(-1, &writer), 0);
    EXPECT_EQ(run.calc.CreateJss(7, &writer), 0);
    writer.Discard();
}

}  // namespace yxb_report_test
