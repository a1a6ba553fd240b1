// The calculation document read back from the document model: the φ = 0
// circle's moments and failing check, the passing check at equality, the
// chapters that come and go with slices, loads and host mode.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_model.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "zt_test_support.h"

namespace zt_document_test {

using calcframe::doc::Paragraph;

// Joins the runs, since a check line may carry its verdict in a run of its own colour; the tests
// compare the joined text and then look at the last run.
std::string ParagraphText(const Paragraph& p) {
    std::string t;
    for (const auto& run : p.runs) t += run.text;
    return t;
}

// The pointers lead into doc's own blocks, so the document must outlive them; the tests therefore
// keep the result of Write in a named variable. Tables are skipped, so Starting never finds text
// that stands in a cell.
std::vector<const Paragraph*> Paragraphs(const calcframe::doc::Document& doc) {
    std::vector<const Paragraph*> found;
    for (const auto& block : doc.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block)) found.push_back(p);
    return found;
}

// The first paragraph whose text starts with the prefix, or null.
const Paragraph* Starting(const calcframe::doc::Document& doc, const std::string& prefix) {
    // The first match in document order wins. Leading spaces count, so an indented line is found
    // only by a prefix with the same indent.
    for (const Paragraph* p : Paragraphs(doc))
        if (ParagraphText(*p).rfind(prefix, 0) == 0) return p;
    return nullptr;
}

// Runs the full calculation of the φ = 0 circle on construction. A test can then overwrite results
// or switches before Write and so steer the document without calculating again.
struct Document {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    CRTF writer;
    Document() {
        zttest::Phi0Slope(data, domain, 0.25);
        calc.m_pData = &data;
        calc.m_pResult = &res;
        // Needs both pointers set, and has to come before the circle is calculated.
        calc.PrepareCalculation();
        calc.CalculateGivenCircle();
    }
    // Returns the document by value, so it stays usable apart from the writer.
    calcframe::doc::Document Write() {
        EXPECT_EQ(calc.CreateJss(0, &writer), 1);
        return writer.GetDocument();
    }
};

// The number after the prefix in the paragraph starting with it.
double NumberAfter(const calcframe::doc::Document& doc, const std::string& prefix) {
    const Paragraph* p = Starting(doc, prefix);
    // A missing paragraph gives -1, far from the expected moments, so the comparison fails.
    // std::stod stops at the first character that is no part of a number, so a unit may follow; it
    // throws if no number comes first.
    if (p == nullptr) return -1.0;
    return std::stod(ParagraphText(*p).substr(prefix.size()));
}

TEST(ZtReportDocument, Phi0CircleMomentsAndFailingCheck) {
    Document d;
    const calcframe::doc::Document doc = d.Write();
    EXPECT_NE(Starting(doc, "整体稳定计算"), nullptr);
    EXPECT_NE(Starting(doc, "一、已知条件"), nullptr);
    // c·L·R and W·x̄ of the circle (γ0 = γs = γR = 1).
    EXPECT_NEAR(NumberAfter(doc, "抗滑力矩标准值MRk: "), 14797.2, 14797.2 * 0.002);
    // The tolerance is 0.2 %, about 34.6 here and 29.6 for the resisting moment. With 14797.2
    // against 17310.0 the ratio is about 0.855, so the check below has to fail.
    EXPECT_NEAR(NumberAfter(doc, "滑动力矩设计值Msd: "), 17310.0, 17310.0 * 0.002);
    const double a = d.res.m_dGama0 * d.res.m_dMsd[0];
    const double b = d.res.m_dMR[0] / d.res.m_dGamaR;
    // Built from the result's own values, so the test pins the wording and the verdict, not the
    // last digits of the moments.
    const std::string check = calcframe::FormatTyped("γ0'Msd = %.3f ＞ MRK/γR = %.3f, 整体稳定不满足", a, b);
    // Six bytes, not characters: γ takes two in UTF-8, so the prefix is "γ0'Ms" and no character
    // is cut in half.
    const Paragraph* line = Starting(doc, check.substr(0, 6));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ParagraphText(*line), check);
    EXPECT_EQ(line->runs.back().rgb, calcframe::doc::StandardColour(6));
    // Slices: their table and legend; stand-alone: the consolidation chapter.
    EXPECT_NE(Starting(doc, "土条详细表"), nullptr);
    EXPECT_NE(Starting(doc, "编号"), nullptr);
    EXPECT_NE(Starting(doc, "计算固结度的信息:"), nullptr);
    EXPECT_NE(Starting(doc, "     其他原因产生的滑动力矩设计值: "), nullptr);
    // No loads and no interlayer: no chapter 6.
    EXPECT_EQ(Starting(doc, "6 其他信息"), nullptr);
    // Without a writer the call returns 0, where a written document returns 1.
    EXPECT_EQ(d.calc.CreateJss(0, nullptr), 0);
}

TEST(ZtReportDocument, EqualMomentsPassInGreenAndNoSlicesNoTable) {
    Document d;
    // 1.3 · 1000 equals 1300 / 1.0, so both sides are 1300 and the check must pass at equality.
    // The values are set after the calculation, and CreateJss prints them as they stand.
    d.res.m_dMsd[0] = 1000.0;
    d.res.m_dMR[0] = 1300.0;
    d.res.m_dGama0 = 1.3;
    d.res.m_dGamaR = 1.0;
    d.res.m_TuTiao[0].clear();
    const calcframe::doc::Document doc = d.Write();
    const Paragraph* line = Starting(doc, "γ0'Msd = ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ParagraphText(*line), "γ0'Msd = 1300.000 ≤ MRK/γR = 1300.000, 整体稳定满足");
    EXPECT_EQ(line->runs.back().rgb, calcframe::doc::StandardColour(2));
    EXPECT_EQ(Starting(doc, "土条详细表"), nullptr);
    EXPECT_EQ(Starting(doc, "土条1固结度:"), nullptr);
    EXPECT_EQ(Starting(doc, "参数解释:"), nullptr);
}

TEST(ZtReportDocument, ConcentratedLoadsOnlyAreItemOneOfChapterSix) {
    Document d;
    d.data.m_dHeZaiT = 0.0;  // the route's loads are in force
    // Only the count is raised; the load itself keeps its initial values. That is enough for the
    // chapter to appear, and with no distributed loads the concentrated ones move up to 6.1.
    d.data.m_nJiZhongNum[0] = 1;
    const calcframe::doc::Document doc = d.Write();
    EXPECT_NE(Starting(doc, "6 其他信息"), nullptr);
    EXPECT_NE(Starting(doc, "6.1 地面集中荷载: "), nullptr);
    EXPECT_EQ(Starting(doc, "6.1 地面分布荷载: "), nullptr);
    EXPECT_NE(Starting(doc, "     集中力产生的滑动力矩设计值: "), nullptr);
}

TEST(ZtReportDocument, HostModeWaveLineNoConsolidation) {
    Document d;
    // Switched after the circle was calculated, so this tests which lines the document takes up in
    // host mode, not the numbers in them.
    d.data.m_bStandAlone = 0;
    d.data.m_bBoLang = 1;
    const calcframe::doc::Document doc = d.Write();
    EXPECT_NE(Starting(doc, "     波浪力产生的滑动力矩设计值: "), nullptr);
    EXPECT_EQ(Starting(doc, "     其他原因产生的滑动力矩设计值: "), nullptr);
    EXPECT_EQ(Starting(doc, "计算固结度的信息:"), nullptr);
    EXPECT_EQ(Starting(doc, "  底层是否排水:"), nullptr);
    EXPECT_EQ(Starting(doc, "5.3: "), nullptr);

    // A second run with its own writer, differing only in the wave switch, shows that the wave
    // line depends on that switch and not on host mode alone.
    Document calm;
    calm.data.m_bStandAlone = 0;
    calm.data.m_bBoLang = 0;
    const calcframe::doc::Document quiet = calm.Write();
    EXPECT_EQ(Starting(quiet, "     波浪力产生的滑动力矩设计值: "), nullptr);
}

}  // namespace zt_document_test
