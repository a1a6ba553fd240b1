// The earth-pressure calculation document, read from the document model.

#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "core/et_test_support.h"

namespace {

// Paragraph texts of the document, tables flattened cell by cell.
std::vector<std::string> Lines(const CRTF& writer) {
    std::vector<std::string> out;
    auto paragraph = [&](const calcframe::doc::Paragraph& p) {
        std::string text;
        for (const auto& run : p.runs) text += run.text;
        out.push_back(text);
    };
    for (const auto& block : writer.GetDocument().blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) paragraph(*p);
        if (const auto* t = std::get_if<calcframe::doc::Table>(&block))
            for (const auto& row : t->rows)
                for (const auto& cell : row.cells)
                    for (const auto& p : cell.paragraphs) paragraph(p);
    }
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
}

TEST(EtReportDocument, StandAloneResultsAreNumberedByLevelAndItem) {
    ettest::WiredRun run(ettest::DefaultExample());
    ASSERT_EQ(run.Go(), 1);
    run.data.m_nNumJss = 1;
    CRTF writer;
    ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
    const auto lines = Lines(writer);
    for (const char* text : {"土压力计算", "一、已知条件", "基本信息：", "墙后填料:", "地面分布荷载:", "地面集中荷载:",
                             "二、计算结果", "2.1 设计高水位", " 2.1.1 墙后填料土压力", " 2.1.2 均载土压力",
                             " 2.1.3 局布荷载土压力", "  2.1.3.1 分布荷载1土压力", " 2.1.4 集中荷载土压力",
                             "  2.1.4.1 集中荷载1土压力", "2.2 设计低水位", "  2.2.4.1 集中荷载1土压力"})
        EXPECT_TRUE(Has(lines, text)) << text;
    EXPECT_EQ(CountContaining(lines, "二、计算结果"), 1);
    EXPECT_EQ(CountContaining(lines, "合力"), 0);  // no resultants stand-alone
    EXPECT_TRUE(Has(lines, "回填块石"));
    // The key-point table: e_aH at 4 m on the upper side, 21.872.
    EXPECT_TRUE(Has(lines, "21.872"));
}

TEST(EtReportDocument, WithoutUniformLoadTheLoadsStartAtItemTwo) {
    CTuYaLiData d = ettest::DefaultExample();
    d.groundLoad = 0.0;
    d.FenBu(0, 0).q1 = d.FenBu(0, 0).q2 = 0.0;  // an all-zero load is left out
    ettest::WiredRun run(d);
    ASSERT_EQ(run.Go(), 1);
    CRTF writer;
    run.calc.CreateJss(0, &writer);
    const auto lines = Lines(writer);
    EXPECT_TRUE(Has(lines, " 2.1.2 集中荷载土压力"));
    EXPECT_EQ(CountContaining(lines, "均载土压力"), 0);
    EXPECT_EQ(CountContaining(lines, "局布荷载土压力"), 0);

    CTuYaLiToolJiSuan bare;  // no result object: the head only
    bare.data = &run.data;
    CRTF head;
    bare.CreateJss(0, &head);
    EXPECT_EQ(CountContaining(Lines(head), "一、已知条件"), 0);
    EXPECT_TRUE(Has(Lines(head), "土压力计算"));
}

TEST(EtReportDocument, NamesAreTextNeverMarkupOrFormats) {
    CTuYaLiData d = ettest::DefaultExample();
    d.levelName[0] = "高%s水位`x~";
    d.JiZhong(0, 0).SetName("吊%d车");
    ettest::WiredRun run(d);
    ASSERT_EQ(run.Go(), 1);
    CRTF writer;
    run.calc.CreateJss(0, &writer);
    const auto lines = Lines(writer);
    EXPECT_TRUE(Has(lines, "  2.1.4.1 吊%d车土压力"));
    EXPECT_EQ(CountContaining(lines, "2.1 高%s水位"), 1);
}

}  // namespace
