// The consolidation chapter read back from the document model: the slice
// above the excavation line, "---" for unset stress-factor arguments, the
// surcharge table's numbering and a route without slices.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace zt_consolidation_doc_test {

// The document as lines: a paragraph's text, or a table row's cells joined by "|".
std::vector<std::string> DocLines(const CRTF& writer) {
    std::vector<std::string> lines;
    // A paragraph's text may be split over several runs, so they are joined before a line can be
    // compared.
    const auto text = [](const calcframe::doc::Paragraph& p) {
        std::string t;
        for (const auto& run : p.runs) t += run.text;
        return t;
    };
    for (const auto& block : writer.GetDocument().blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            lines.push_back(text(*p));
            continue;
        }
        // A block that is no paragraph is taken to be a table; std::get throws for any other kind.
        for (const auto& row : std::get<calcframe::doc::Table>(block).rows) {
            std::string cells;
            for (const auto& cell : row.cells) {
                // The bar goes in only when some text is already there, so empty cells at the
                // start of a row leave no trace: "", "a", "b" reads a|b. Several paragraphs in one
                // cell are joined without a separator.
                if (!cells.empty()) cells += "|";
                for (const auto& p : cell.paragraphs) cells += text(p);
            }
            lines.push_back(cells);
        }
    }
    return lines;
}

// Compares whole lines, so a row must match in each cell; where it stands in the document is not
// checked.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// One set of data, result, calculation and writer per case. calc keeps plain pointers to data and
// res of the same object, so a Chapter must not be copied: the copy's calc would still point into
// the source.
struct Chapter {
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    CRTF writer;
    Chapter() {
        // Excavation line level at 0 from x = -100 to 100.
        data.m_KaiWaXian.X0 = -100.0;
        data.m_KaiWaXian.Y0 = 0.0;
        data.m_KaiWaXian.SegCount = 1;
        data.m_KaiWaXian.Dx[0] = 200.0;
        data.m_KaiWaXian.Dy[0] = 0.0;
        calc.m_pData = &data;
        calc.m_pResult = &res;
    }
    // A slice 1 m wide with a level base, well inside the excavation line's span from -100 to 100.
    // As that line lies at 0, baseY alone decides whether the base is above or below it.
    static CZTWDTuTiao Slice(double baseY) {
        CZTWDTuTiao s;
        s.m_dX1 = 1.0;
        s.m_dX2 = 2.0;
        s.m_dYDi1 = baseY;
        s.m_dYDi2 = baseY;
        return s;
    }
};

TEST(ZtReportConsolidation, SliceAboveOrAtTheExcavationLineNeedsNoCalculation) {
    // 0.5 is clearly above the line. -0.000005 is a hair below it but still counts as on it, so
    // the comparison has a tolerance; the -3.0 of the next test is treated as below.
    for (double baseY : {0.5, -0.000005}) {
        Chapter c;
        c.calc.OutTuTiaoGuJie(&c.writer, Chapter::Slice(baseY));
        EXPECT_EQ(DocLines(c.writer), (std::vector<std::string>{"计算点在开挖线以上，固结度为1，无需计算"})) << baseY;
    }
}

TEST(ZtReportConsolidation, UnsetStressFactorArgumentsReadAsDashes) {
    Chapter c;
    CZTWDTuTiao slice = Chapter::Slice(-3.0);
    slice.m_dGjX = 1.5;
    slice.m_dGjUz = 0.25;
    // The lists run in parallel: entry i of each belongs to load case i and ends up in table row i
    // + 1.
    slice.m_GjP0 = {10.0, 20.0};
    slice.m_GjP1 = {10.0, 20.0};
    slice.m_GjTi = {86400.0, 172800.0};
    slice.m_GjTv = {0.1, 0.2};
    slice.m_GjSigma = {9.0, 18.0};
    slice.m_GjUzi = {0.3, 0.4};
    slice.m_GjM = {10000.0, 1000.0};  // a line load's 10000; exactly 1000 is a number
    slice.m_GjN = {10000.0};          // no second entry
    c.calc.OutTuTiaoGuJie(&c.writer, slice);
    const std::vector<std::string> lines = DocLines(c.writer);
    EXPECT_TRUE(HasLine(lines, "x|y|H|γab|Cv|Uz")) << lines[0];
    // Only x and Uz were set on the slice; the columns between them print their initial zeros.
    EXPECT_TRUE(HasLine(lines, "1.500|0.000|0.000|0.000|0.000|0.250"));
    EXPECT_TRUE(HasLine(lines, "各荷载情况:"));
    // Both arguments of the first case are 10000, hence two dashes. In the second case M is 1000
    // and prints as a number, while N has no entry and reads as a dash too.
    EXPECT_TRUE(HasLine(lines, "1|10.000|10.000|86400.000|0.100|9.000|0.300|---|---"));
    EXPECT_TRUE(HasLine(lines, "2|20.000|20.000|172800.000|0.200|18.000|0.400|1000.000|---"));
}

TEST(ZtReportConsolidation, SurchargesNumberedOverRegionsAndNoSlicesNoLegend) {
    Chapter c;
    gravitymodel::CMTChenJiangLoad load;
    load.x = 2.0;
    load.Width = 4.0;
    load.q1 = 36.0;
    load.q2 = 18.0;
    // One, no and two surcharges in three regions. The empty region gets no row but keeps its
    // number, and the surcharge numbers run on across regions, so the third region's rows are 2
    // and 3.
    c.data.m_GuJieHeZaiQu = {{load}, {}, {load, load}};
    c.calc.OutGuJieJss(&c.writer, 0);
    const std::vector<std::string> lines = DocLines(c.writer);
    EXPECT_TRUE(HasLine(lines, "填土区域编号|超载编号|起点x(m)|起点y(m)|分布宽度(m)|P0(kPa)|P1(kPa)"));
    EXPECT_TRUE(HasLine(lines, "填土1|1|2.000|0.000|4.000|36.000|18.000"));
    EXPECT_TRUE(HasLine(lines, "填土3|2|2.000|0.000|4.000|36.000|18.000"));
    EXPECT_TRUE(HasLine(lines, "填土3|3|2.000|0.000|4.000|36.000|18.000"));
    EXPECT_EQ(lines.back(), "各土条固结度:");  // no slice: the chapter ends here
    EXPECT_FALSE(HasLine(lines, "参数解释:"));

    // Host mode has no consolidation chapter; no surcharges, no table.
    Chapter host;
    host.data.m_bStandAlone = 0;
    host.calc.OutGuJieJss(&host.writer, 0);
    EXPECT_TRUE(DocLines(host.writer).empty());
    Chapter plain;
    // Called directly, because the whole chapter would write its other parts in stand-alone mode,
    // which is how a fresh Chapter starts.
    plain.calc.OutGuJieHeZai(&plain.writer);
    EXPECT_TRUE(DocLines(plain.writer).empty());
}

TEST(ZtReportConsolidation, EachSliceThenTheLegend) {
    Chapter c;
    // Stored at index 0, the same index that is passed to OutGuJieJss. Both bases lie above the
    // line, but each slice still gets its numbered heading, counted from 1.
    c.res.m_TuTiao[0] = {Chapter::Slice(1.0), Chapter::Slice(2.0)};
    c.calc.OutGuJieJss(&c.writer, 0);
    const std::vector<std::string> lines = DocLines(c.writer);
    EXPECT_TRUE(HasLine(lines, "土条1固结度:"));
    EXPECT_TRUE(HasLine(lines, "土条2固结度:"));
    EXPECT_TRUE(HasLine(lines, "参数解释:"));
    // rfind with position 0 tests for a prefix: the last line has to be the legend entry that
    // begins with n.
    EXPECT_EQ(lines.back().rfind("n", 0), 0u);
}

}  // namespace zt_consolidation_doc_test
