// The shared pieces of the hoisting tools: the hoisting cases refused by
// their values, the sketch canvas and the document heading.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "pilehoistkit/hoist_kit.h"

namespace pilehoistkit {
namespace {

TEST(PileHoistKit, CasesRefusedNamingTheCase) {
    struct Case {
        int which, index;
        double value;
        const char* fault;
    } cases[] = {
        {0, C6DDGongKuang::kH, 0.0, "第1个吊高的吊高H(m)必须大于零!"},
        {1, C6DDGongKuang::kLw, -1.0, "第2个吊高的入水长度(m)不能小于零!"},
        {1, C6DDGongKuang::kStep, 0.0, "第2个吊高的吊角步长(°)必须大于零!"},
        {0, C6DDGongKuang::kStep, -5.0, "第1个吊高的吊角步长(°)必须大于零!"},
        {0, C6DDGongKuang::kEnd, 95.0, "第1个吊高的终止吊角(°)应在0到90之间!"},
        {1, C6DDGongKuang::kH, NAN, "第2个吊高的吊高H(m)不是有效的数值!"},
        {2, C6DDGongKuang::kStep, 0.0, ""},  // a record beyond the count
    };
    for (const Case& c : cases) {
        C6DDDataMGK data;
        data.m_GK[c.which].m_dValue[c.index] = c.value;
        EXPECT_EQ(CaseFault(data), c.fault) << c.which << "/" << c.index;
    }
    C6DDDataMGK none;
    none.m_nGKNum = 0;
    none.m_GK[0].m_dValue[C6DDGongKuang::kStep] = 0;
    EXPECT_EQ(CaseFault(none), "");
}

TEST(PileHoistKit, SharedArrangementNamesTheLetteredPoints) {
    C6DDDataMGK data;
    EXPECT_EQ(ArrangementFault(data, false), "");
    data.m_Param.m_dValue[CDiaoZhuangJS6_Param::kP1 + 2] = -1;
    EXPECT_EQ(ArrangementFault(data, false), "3吊点E距桩尖距离(m)应大于零且不大于桩长!");
    // The hoisting height of the shared parameters is not used.
    C6DDDataMGK height;
    height.m_Param.m_dValue[CDiaoZhuangJS6_Param::kH] = 0;
    EXPECT_EQ(ArrangementFault(height, false), "");
}

// A pile of no length or width, or a negative wall, is no pile.
TEST(PileHoistRanges, ImpossiblePileSizesAreRefused) {
    const struct {
        void (*change)(CPDQWZhuang&);
        const char* fault;
    } cases[] = {
        {[](CPDQWZhuang& p) { p.sect.B = -1; }, "桩宽(mm)必须大于零!"},
        {[](CPDQWZhuang& p) { p.sect.B = 0; }, "桩宽(mm)必须大于零!"},
        {[](CPDQWZhuang& p) { p.sect.H = -1; }, "内直径(mm)不能小于零!"},
        {[](CPDQWZhuang& p) { p.t[0] = -1; }, "壁厚(mm)不能小于零!"},
    };
    for (const auto& c : cases) {
        C6DDDataMGK data;
        c.change(data.m_Zhuang);
        EXPECT_EQ(ArrangementFault(data, false), c.fault) << c.fault;
    }
}

TEST(PileHoistKit, SketchCanvasAndHeading) {
    auto canvas = NewSketchCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->GetStyle("HZ") != nullptr);
    CRTF writer;
    WriteDocumentHeading(writer, "六点吊运计算");
    const std::string dashes(67, '-');
    const calcframe::doc::Document document = writer.GetDocument();
    std::string text;
    for (const std::string& line : calcframe::doc::PlainTextLines(document)) text += line + "|";
    EXPECT_NE(text.find(dashes + "|计算项目: 六点吊运计算|" + dashes), std::string::npos) << text;
}

}  // namespace
}  // namespace pilehoistkit
