// The earth-pressure calculation document, read from the document model.

#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "core/et_test_support.h"

namespace {

using ettest::CountContaining;
using ettest::Has;
using ettest::Lines;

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

TEST(EtReportDocument, SeismicDataOnlyWithTheSwitch) {
    for (int seismic : {0, 1}) {
        CTuYaLiData d = ettest::DefaultExample();
        d.seismic = seismic;
        ettest::WiredRun run(d);
        ASSERT_EQ(run.Go(), 1);
        CRTF writer;
        ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
        const auto lines = Lines(writer);
        EXPECT_EQ(Has(lines, "地震信息:"), seismic == 1);
        EXPECT_TRUE(Has(lines, "墙后填料:"));
    }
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

// The cells of the key-point table row whose elevation cell reads the text.
std::vector<std::string> RowAt(const CRTF& writer, const std::string& elevation, int table) {
    int seen = 0;
    for (const auto& block : writer.GetDocument().blocks) {
        const auto* t = std::get_if<calcframe::doc::Table>(&block);
        if (!t) continue;
        for (const auto& row : t->rows) {
            std::vector<std::string> cells;
            for (const auto& cell : row.cells) {
                std::string text;
                for (const auto& p : cell.paragraphs)
                    for (const auto& run : p.runs) text += run.text;
                cells.push_back(text);
            }
            if (cells.size() > 1 && cells[1] == elevation && seen++ == table) return cells;
        }
    }
    return {};
}

TEST(EtReportClosedForms, CoulombLevelGroundAndRankineSlope) {
    // tyl-closedform: k_a = tan²(45° − 15°) = 0.333; e_aH = k_a·Σγh:
    // 18·10/3 = 60.000 at −10, (180 + 10·5)/3 = 76.667 at −15; the
    // surcharge q·k_a = 3.333.
    CTuYaLiData closed;
    ASSERT_EQ(closed.LoadDataFromPath(ettest::Fixture("tyl-closedform/ZadeZuz_TYL.dat")), 1);
    ettest::WiredRun run(closed);
    ASSERT_EQ(run.Go(), 1);
    CRTF writer;
    run.calc.CreateJss(0, &writer);
    // Tables in order: wall, levels, layers, backfill profile, surcharge
    // profile. A profile's row: its ten values, then the column of the
    // diagram beside the table.
    const auto at10 = RowAt(writer, "-10.000", 0);
    ASSERT_EQ(at10.size(), 11u);
    EXPECT_EQ(at10[5], "0.333");
    EXPECT_EQ(at10[8], "60.000");
    const auto at15 = RowAt(writer, "-15.000", 0);
    ASSERT_EQ(at15.size(), 11u);
    EXPECT_EQ(at15[8], "76.667");
    const auto surcharge = RowAt(writer, "-15.000", 1);
    ASSERT_FALSE(surcharge.empty());
    EXPECT_EQ(surcharge[4], "0.333");
    EXPECT_EQ(surcharge[7], "3.333");

    // tyl-rankine: the surcharge under the 20° slope takes
    // k_a = cos β(cos β − √(cos²β − cos²φ))/(cos β + √(cos²β − cos²φ)) = 0.414.
    CTuYaLiData rankine;
    ASSERT_EQ(rankine.LoadDataFromPath(ettest::Fixture("tyl-rankine/ZadeZuz_TYL.dat")), 1);
    ettest::WiredRun slope(rankine);
    ASSERT_EQ(slope.Go(), 1);
    CRTF sloped;
    slope.calc.CreateJss(0, &sloped);
    const auto top = RowAt(sloped, "-10.000", 1);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top[4], "0.414");
}

}  // namespace
