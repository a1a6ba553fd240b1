// The stand-alone bearing calculation: the worked uniform example through
// the tool (values, verdict, document), the factor γs, the failing formula,
// undrained clay, the spiral against the circle oracle, the figure, the
// data file and its gates, and the result file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <winport/message_box.h>

#include "bearingcheck/czl_tool_calc.h"
#include "czl_test_support.h"
#include "qbtest/scratch_folder.h"

namespace czl_tool_calc_test {

using namespace bearingcheck;
using czl_test::DocumentLines;
using czl_test::HasLine;

// The tool's objects wired as the entry wires them.
struct ToolRun {
    CDiJiCZLToolData data;
    CDiJiCZLToolResult result;
    CDiJiCZLToolJiSuan calc;
    explicit ToolRun(CDiJiCZLToolData d) : data(std::move(d)) {
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    std::vector<std::string> Calculate() {
        EXPECT_EQ(calc.CheckData(), 1);
        EXPECT_EQ(calc.JiSuan(), 1);
        CRTF writer;
        EXPECT_EQ(calc.CreateJss(0, &writer), 1);
        return DocumentLines(writer);
    }
};

bool HasNaN(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("nan") != std::string::npos || l.find("inf") != std::string::npos) return true;
    return false;
}

TEST(CzlStandCalc, UniformWorkedExample) {
    CDiJiCZLToolData example = czl_test::UniformExample();
    // The check copies the entered pair over these.
    example.bearing.geology.Holes[0].Layers[0].CBelow = 99;
    example.bearing.geology.Holes[0].Layers[0].FaiBelow = 1;
    ToolRun run(example);
    const auto lines = run.Calculate();
    EXPECT_NEAR(run.result.vd, 3100.0, 1e-9);
    EXPECT_NEAR(run.result.fk, 11412.424, 1e-3);
    EXPECT_NEAR(run.result.bearing.capacitySum, 15488.556, 1e-3);
    EXPECT_NEAR(run.result.bearing.kStar, 4.996, 1e-3);
    // Reissner and Prandtl at φ 30°.
    const double t = std::tan(std::numbers::pi / 6);
    const double nq = std::exp(std::numbers::pi * t) * (1 + std::sin(std::numbers::pi / 6)) /
                      (1 - std::sin(std::numbers::pi / 6));
    EXPECT_NEAR(run.result.bearing.factorNq, nq, 1e-9);
    EXPECT_NEAR(run.result.bearing.factorNc, (nq - 1) / t, 1e-9);
    EXPECT_TRUE(HasLine(lines, "α = 60.000"));
    EXPECT_TRUE(HasLine(lines, "Nc = 30.140，Nq = 18.401"));
    EXPECT_TRUE(HasLine(lines, "作用于计算面以上的竖向合力标准值：3100.000"));
    EXPECT_TRUE(HasLine(lines, "γ0Vd = 1.000 × 3100.000 = 3100.000 ≤ Fk/γR = 11412.424 ÷ 2.000 = 5706.212，"
                               "地基承载力验算满足。"));
    EXPECT_TRUE(HasLine(lines, "Fk = Σmin(pzj,pvj*)ΔB = 11412.424(kN/m)"));
    EXPECT_TRUE(HasLine(lines, "地基承载力验算计算"));
    // Uniform soil: neither the borehole-top line nor the borehole table.
    EXPECT_FALSE(HasLine(lines, "孔口标高(m)："));
    EXPECT_FALSE(HasLine(lines, "3、钻孔信息"));
    // The check gave the below-water pair the entered values.
    EXPECT_EQ(run.data.bearing.geology.Holes[0].Layers[0].CBelow, 0.0);
    EXPECT_EQ(run.data.bearing.geology.Holes[0].Layers[0].FaiBelow, 30.0);
    EXPECT_EQ(run.data.m_nNumJt, 0);
}

TEST(CzlStandCalc, VerdictMarksAndEquality) {
    // γR such that Fk/γR equals γ0·Vd exactly passes ("≤", "满足").
    CDiJiCZLToolData d = czl_test::UniformExample();
    ToolRun probe(d);
    probe.Calculate();
    d.bearing.checkFactorB = probe.result.fk / 3100.0;
    ToolRun equal(d);
    EXPECT_TRUE(HasLine(equal.Calculate(), "≤ Fk/γR"));
    // γ0 3 fails: 9300 > 5706.212.
    d.bearing.checkFactorB = 2;
    d.bearing.checkFactorA = 3;
    ToolRun failing(d);
    const auto lines = failing.Calculate();
    EXPECT_TRUE(HasLine(lines, "γ0Vd = 3.000 × 3100.000 = 9300.000 > Fk/γR = 11412.424 ÷ 2.000 = 5706.212，地基承载力验算不满足"));
}

TEST(CzlStandCalc, FactorGammaSHalvesTheStandardResultant) {
    CDiJiCZLToolData d = czl_test::UniformExample();
    d.bearing.verticalFactor = 2;
    ToolRun run(d);
    const auto lines = run.Calculate();
    EXPECT_NEAR(run.result.vd, 6200.0, 1e-9);
    EXPECT_TRUE(HasLine(lines, "作用于计算面以上的竖向合力标准值：3100.000"));
}

TEST(CzlStandCalc, FailingFormulaAndUndrainedClay) {
    // δ′ > φk: the failure line, no verdict, no NaN anywhere.
    CDiJiCZLToolData steep = czl_test::UniformExample();
    steep.bearing.horizontalForce = 3000;
    ToolRun failing(steep);
    auto lines = failing.Calculate();
    EXPECT_TRUE(BearingFormulaFails(failing.result.bearing));
    EXPECT_TRUE(HasLine(lines, "计算失败!"));
    EXPECT_FALSE(HasLine(lines, "地基承载力验算满足"));
    EXPECT_FALSE(HasNaN(lines));
    EXPECT_EQ(failing.result.fk, 0.0);

    // φ 0, κ = 1.3·Hk/(c·Be) = 0.5: Ns = 1 + π − arcsin κ + √(1 − κ²).
    CDiJiCZLToolData clay = czl_test::UniformExample();
    czl_test::OneLayer(clay.bearing.geology, clay.bearing.loadLevel, 10, 20, 0);
    clay.bearing.horizontalForce = 0.5 * 20 * 12.4 / 1.3;
    ToolRun undrained(clay);
    lines = undrained.Calculate();
    EXPECT_FALSE(BearingFormulaFails(undrained.result.bearing));
    const double ns = 1 + std::numbers::pi - std::asin(0.5) + std::sqrt(1 - 0.25);
    EXPECT_NEAR(undrained.result.bearing.factorNs, ns, 1e-9);
    EXPECT_TRUE(HasLine(lines, "Ns = 4.484"));
    EXPECT_FALSE(HasNaN(lines));
}

TEST(CzlStandCalc, LayeredAndNonUniformDocumentParts) {
    CDiJiCZLToolData layered = czl_test::UniformExample();
    layered.bearing.soilMode = 1;
    ToolRun run(layered);
    auto lines = run.Calculate();
    EXPECT_TRUE(HasLine(lines, "孔口标高(m)：7.600"));
    EXPECT_FALSE(HasLine(lines, "3、钻孔信息"));
    EXPECT_TRUE(HasLine(lines, "层底标高(m)"));

    ToolRun spiral(czl_test::SpiralExample());
    lines = spiral.Calculate();
    EXPECT_TRUE(HasLine(lines, "3、钻孔信息"));
    EXPECT_FALSE(HasLine(lines, "孔口标高(m)："));
    EXPECT_TRUE(HasLine(lines, "区间详细:"));
}

TEST(CzlStandCalc, SpiralAgainstTheCircleOracle) {
    ToolRun run(czl_test::SpiralExample());
    const auto lines = run.Calculate();
    ASSERT_EQ(run.result.bearing.intervals.size(), 1u);
    const CDiJiCZL_QuJian& q = run.result.bearing.intervals[0];
    // Without friction the spiral is a circle through the interval's far
    // end (local −Be); the cohesion moment over the lever arm to the
    // interval's middle.
    const double XR = q.centerX, ZR = q.centerZ, a = -4.0;
    const double R = std::hypot(XR - a, ZR);
    const double arc = std::numbers::pi - 2 * std::asin(-ZR / R);
    const double g = XR + 2;
    const double oracle = 20 * R * R * arc / (1.09 * g * 4);
    EXPECT_NEAR(q.capacityPressure, oracle, 0.005 * oracle);
    char pz[64];
    std::snprintf(pz, sizeof pz, "pzj = %.3f, pvj = %.3f", q.capacityPressure, q.appliedPressure);
    EXPECT_TRUE(HasLine(lines, pz));
    char centre[64];
    std::snprintf(centre, sizeof centre, "区间1, 圆心为(%.3f,%.3f)", 3.2 - XR, -ZR);
    EXPECT_TRUE(HasLine(lines, centre));
    EXPECT_TRUE(HasLine(lines, "Δθ= 5.000"));
    EXPECT_FALSE(HasNaN(lines));

    ASSERT_EQ(run.data.m_nNumJt, 1);
    EXPECT_EQ(run.data.m_strJtTitle[0], "计算简图");
    CBase_SGT canvas;
    EXPECT_EQ(run.calc.CreateJt(0, &canvas), 1);
    EXPECT_TRUE(czl_test::HasText(canvas, "区间1"));
    // Uniform soil draws nothing.
    ToolRun uniform(czl_test::UniformExample());
    uniform.Calculate();
    CBase_SGT empty;
    uniform.calc.CreateJt(0, &empty);
    EXPECT_TRUE(empty.m_aEntity.empty());
}

TEST(CzlStandData, FileRoundTripAndGates) {
    CDiJiCZLToolData d = czl_test::SpiralExample();
    d.bearing.surcharge = 12.5;
    const std::string bytes = czl_test::FileBytes(d);
    EXPECT_EQ(bytes.substr(0, 2), "2\n");
    CDiJiCZLToolData back;
    auto file = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.ReadFrom(file.get()), 1);
    EXPECT_EQ(czl_test::FileBytes(back), bytes);
    EXPECT_EQ(back.m_nNumJt, 1);

    struct Case {
        const char* name;
        std::string file;
        int read;
        double sideLoad;
    };
    std::string v1 = bytes;
    v1[0] = '1';
    const std::size_t sideLine = v1.find("12.500000\n");
    v1.erase(sideLine, 10);
    const Case cases[] = {
        {"version 1 has no side load", v1, 1, 0.0},
        {"version 0 reads nothing", "0\n" + bytes.substr(2), 0, 7.0},
        {"a file cut in the geology", bytes.substr(0, bytes.size() - 30), 0, 7.0},
        {"a file cut after the version", "2\n", 0, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDiJiCZLToolData target;
        target.bearing.surcharge = 7.0;
        const std::string before = czl_test::FileBytes(target);
        auto f = calcframe::TextFile::FromBytes(c.file);
        EXPECT_EQ(target.ReadFrom(f.get()), c.read);
        EXPECT_EQ(target.bearing.surcharge, c.sideLoad);
        if (!c.read) {
            EXPECT_EQ(czl_test::FileBytes(target), before);
        }
    }
    EXPECT_EQ(back.ReadFrom(nullptr), 0);
}

TEST(CzlStandData, DescriptorAndResultFile) {
    CDiJiCZLToolData d;
    DiJiCZLToolDescriptor(d);
    EXPECT_EQ(d.m_strCode, "CZLT");
    EXPECT_EQ(d.m_strFullName, "地基承载力计算工具");
    EXPECT_EQ(d.m_strCaption, "地基承载力计算");
    EXPECT_EQ(d.m_strFileStem, "ZadeZuz_DiJiCZL");
    EXPECT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
    EXPECT_EQ(d.m_nNumJt, 0);
    // Start values as the bearing calculation constructs them.
    EXPECT_EQ(d.bearing.givenWidth, 12.4);
    EXPECT_EQ(d.bearing.intervalCount, 8);

    const qbtest::ScratchFolder scratch("czl_stand_result");
    const std::filesystem::path& dir = scratch.dir();
    const std::string path = (dir / "r.res").string();
    CDiJiCZLToolResult r;
    ASSERT_EQ(r.SaveData(path), 1);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "CZLToolRes10\n");
    EXPECT_EQ(r.LoadData(path), 1);
    {
        auto other = calcframe::TextFile::Open(path, "wt");
        other->Printf("CZLRes10\n");
        other->Close();
    }
    EXPECT_EQ(r.LoadData(path), 0);
}

}  // namespace czl_tool_calc_test

namespace czl_tool_fixture_test {

// The example folders of the quayrun runs hold the worked examples as a
// fresh write stores them (a failure prints the fresh write beside the stored
// one for review).
TEST(CzlStandData, ExampleFoldersAreAFreshWrite) {
    struct Example {
        const char* folder;
        bearingcheck::CDiJiCZLToolData data;
    };
    const Example examples[] = {{"djczl-uniform", czl_test::UniformExample()},
                                {"djczl-spiral", czl_test::SpiralExample()}};
    for (const Example& e : examples) {
        SCOPED_TRACE(e.folder);
        const std::string fresh = czl_test::FileBytes(e.data);
        std::ifstream in(std::string(BEARING_FIXTURES) + "/" + e.folder + "/ZadeZuz_DiJiCZL.dat", std::ios::binary);
        const std::string stored(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(stored, fresh);
    }
}

}  // namespace czl_tool_fixture_test

namespace czl_refused_test {

using namespace bearingcheck;

// `bytes` with field `field` (from 0) of line `line` (from 1) set to `value`.
std::string WithField(const std::string& bytes, int line, std::size_t field, const std::string& value) {
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find('\n', start);
    std::vector<std::string> fields;
    for (std::size_t at = start; at <= end;) {
        const std::size_t comma = std::min(bytes.find(',', at), end);
        fields.push_back(bytes.substr(at, comma - at));
        at = comma + 1;
    }
    fields.at(field) = value;
    std::string joined;
    for (const std::string& f : fields) joined += (joined.empty() ? "" : ",") + f;
    return bytes.substr(0, start) + joined + bytes.substr(end);
}

// An interval count the input grid would not take (10^9 allocated past the
// memory), a polar step that would spin the spiral forever and a negative
// borehole count that dropped the geology: refused, the object unchanged.
TEST(CzlRefusedData, CountsAndStepsBeyondTheInput) {
    const std::string bytes = czl_test::FileBytes(czl_test::SpiralExample());
    ASSERT_EQ(WithField(bytes, 3, 4, "1"), bytes);
    ASSERT_EQ(WithField(bytes, 5, 0, "1"), bytes);
    const struct {
        int line;
        std::size_t field;
        const char* value;
        const char* fault;
    } cases[] = {{3, 4, "1000000000", "第3行的数目1000000000不在1…10000之内"},
                 {3, 4, "10001", "第3行的数目10001不在1…10000之内"},
                 {3, 4, "0", "第3行的数目0不在1…10000之内"},
                 {3, 4, "-1", "第3行的数目-1不在1…10000之内"},
                 {3, 5, "1e-9", "第3行的极角增量1e-09不在0.001…360之内"},
                 {3, 5, "361", "第3行的极角增量361不在0.001…360之内"},
                 {5, 0, "-1", "第5行"}};
    for (const auto& c : cases) {
        CDiJiCZLToolData target;
        const std::string before = czl_test::FileBytes(target);
        auto f = calcframe::TextFile::FromBytes(WithField(bytes, c.line, c.field, c.value));
        EXPECT_EQ(target.ReadFrom(f.get()), 0) << c.value;
        EXPECT_EQ(czl_test::FileBytes(target), before) << c.value;
        EXPECT_EQ(target.m_strLoadFault.rfind(c.fault, 0), 0u) << target.m_strLoadFault;
    }
}

// A refusal names the range in plain words: no bound at a float's largest
// magnitude, a one-sided range as its one bound.
TEST(CzlPlainRefusal, RangesWithoutTheFloatLimit) {
    const struct {
        double CDiJiChengZaiLiJiSuan::*field;
        double value;
        const char* said;
    } cases[] = {
        {&CDiJiChengZaiLiJiSuan::pressureLeft, -1.0, "计算面前端竖向应力标准值(kPa)不能小于零，不计算地基承载力!"},
        {&CDiJiChengZaiLiJiSuan::loadLevel, 1e308, "计算面标高(m)的值无效，不计算地基承载力!"},
        {&CDiJiChengZaiLiJiSuan::givenWidth, 1001.0, "计算面宽度Be(m)的值1001不在0.001…1000之内，不计算地基承载力!"},
    };
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        CDiJiCZLToolData data = czl_test::SpiralExample();
        data.bearing.*c.field = c.value;
        CDiJiCZLToolResult result;
        CDiJiCZLToolJiSuan calc;
        calc.m_pData = &data;
        calc.m_pResult = &result;
        EXPECT_EQ(calc.CheckData(), 0) << c.said;
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, c.said);
    }
}

// Values no table holds, which a file may: the check refuses them before
// the calculation and names the field.
TEST(CzlRefusedCheck, ValuesOutsideTheirRange) {
    const struct {
        double CDiJiChengZaiLiJiSuan::*field;
        double value;
        const char* label;
    } cases[] = {{&CDiJiChengZaiLiJiSuan::givenWidth, 1e308, "计算面宽度Be(m)"},
                 {&CDiJiChengZaiLiJiSuan::givenWidth, 1001.0, "计算面宽度Be(m)"},
                 {&CDiJiChengZaiLiJiSuan::loadLevel, -1e308, "计算面标高(m)"},
                 {&CDiJiChengZaiLiJiSuan::pressureRight, 1e308, "计算面后端竖向应力标准值(kPa)"},
                 {&CDiJiChengZaiLiJiSuan::pressureLeft, -1.0, "计算面前端竖向应力标准值(kPa)"},
                 {&CDiJiChengZaiLiJiSuan::horizontalForce, std::nan(""), "计算面上水平合力标准值(kN/m)"},
                 {&CDiJiChengZaiLiJiSuan::spiralStep, 1e-9, "极角增量(°)"}};
    for (const auto& c : cases) {
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        CDiJiCZLToolData data = czl_test::SpiralExample();
        data.bearing.*c.field = c.value;
        CDiJiCZLToolResult result;
        CDiJiCZLToolJiSuan calc;
        calc.m_pData = &data;
        calc.m_pResult = &result;
        EXPECT_EQ(calc.CheckData(), 0) << c.label << " " << c.value;
        const auto shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0].text.rfind(c.label, 0), 0u) << shown[0].text;
    }
    CDiJiCZLToolData data = czl_test::SpiralExample();
    data.bearing.intervalCount = 1000000000;
    CDiJiCZLToolResult result;
    CDiJiCZLToolJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &result;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    EXPECT_EQ(calc.CheckData(), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text.rfind("分区数M的值1000000000", 0), 0u);
}

// A polar step far below the angles it is taken from: subtracting it leaves
// the angle where it is, and the spiral must still end.
TEST(CzlRefusedCheck, SpiralOfATinyStepEnds) {
    CDiJiCZLToolData data = czl_test::SpiralExample();
    data.bearing.spiralStep = 1e-20;
    CDiJiCZL_Result result;
    data.bearing.GetFk(&result);
    for (const CDiJiCZL_QuJian& q : result.intervals) EXPECT_TRUE(q.strips.empty());
}

}  // namespace czl_refused_test

namespace czl_uncomputable_test {

using namespace bearingcheck;

// The check on `data`: its result and the boxes it showed.
struct Checked {
    int result;
    std::vector<std::string> boxes;
};

Checked Check(CDiJiCZLToolData& data) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CDiJiCZLToolResult result;
    CDiJiCZLToolJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &result;
    Checked checked{calc.CheckData(), {}};
    for (const auto& box : boxes.Shown()) checked.boxes.push_back(box.text);
    return checked;
}

// γ0 of zero or less passed a failing foundation (31000 > 5706.212 with
// γ0 = 1 became "满足"), γR of zero printed "÷ 0.000 = 0.000": both are
// refused with their cell named, and so is every soil cell the foundation
// type reads that no soil can have or no formula can take.
TEST(CzlUncomputable, FactorsAndSoilCellsRefused) {
    using Change = void (*)(CDiJiCZLToolData&);
    const struct {
        Change change;
        const char* said;
    } cases[] = {
        {[](CDiJiCZLToolData& d) { d.bearing.checkFactorA = -1; }, "重要性系数γ0的值-1不能小于0.001，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.checkFactorA = 0; }, "重要性系数γ0的值0不能小于0.001，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.checkFactorA = 1e308; }, "重要性系数γ0的值无效，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.checkFactorB = 0; }, "抗力分项系数γR的值0不能小于0.001，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.checkFactorB = -2; }, "抗力分项系数γR的值-2不能小于0.001，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].GamaBelow = -1; },
         "浮重度(kN/m3)不能小于零，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].GamaBelow = 1e308; },
         "浮重度(kN/m3)的值无效，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].CAbove = 1e308; },
         "粘聚力(kPa)的值无效，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].FaiAbove = 90; },
         "内摩擦角(°)的值90不在0…90之内(须小于90)，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].FaiAbove = -1; },
         "内摩擦角(°)的值-1不在0…90之内(须小于90)，不计算地基承载力!"},
        // Layered soil: the borehole top and every layer, named by its row.
        {[](CDiJiCZLToolData& d) {
             d.bearing.soilMode = kLayeredSoil;
             d.bearing.geology.Holes[0].LayerCount = 2;
             d.bearing.geology.Holes[0].Layers[1].BottomElev = -1e308;
         },
         "第2层层底标高(m)的值无效，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) {
             d.bearing.soilMode = kLayeredSoil;
             d.bearing.geology.Holes[0].TopElev = 1e39;
         },
         "孔口标高(m)的值无效，不计算地基承载力!"},
        // Non-uniform soil: every borehole's place, top and bottoms.
        {[](CDiJiCZLToolData& d) {
             d.bearing.geology.HoleCount = 2;
             d.bearing.geology.Holes[1] = d.bearing.geology.Holes[0];
             d.bearing.geology.Holes[1].Position = 1e308;
         },
         "钻孔2孔口X坐标(m)的值无效，不计算地基承载力!"},
        {[](CDiJiCZLToolData& d) { d.bearing.geology.Holes[0].Layers[0].BottomElev = 1e308; },
         "钻孔1第1层底高程(m)的值无效，不计算地基承载力!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Uniform soil unless the case says otherwise; the spiral's
        // non-uniform example for the borehole cases.
        CDiJiCZLToolData data =
            std::string(c.said).rfind("钻孔", 0) == 0 ? czl_test::SpiralExample() : czl_test::UniformExample();
        data.bearing.geology.Holes[0].Layers[0].CBelow = 99;
        c.change(data);
        const Checked checked = Check(data);
        EXPECT_EQ(checked.result, 0);
        ASSERT_EQ(checked.boxes.size(), 1u);
        EXPECT_EQ(checked.boxes[0], c.said);
        // Refused before the strength pairs are copied.
        EXPECT_EQ(data.bearing.geology.Holes[0].Layers[0].CBelow, 99.0);
    }
}

// The worked example fails with γ0 = 10 (31000 > 5706.212): the verdict
// the γ0 of −1 and 0 turned, now refused above.
TEST(CzlUncomputable, LargeImportanceFactorFails) {
    CDiJiCZLToolData data = czl_test::UniformExample();
    data.bearing.checkFactorA = 10;
    ASSERT_EQ(Check(data).result, 1);
    CDiJiCZLToolResult result;
    CDiJiCZLToolJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &result;
    ASSERT_EQ(calc.JiSuan(), 1);
    CRTF writer;
    calc.CreateJss(0, &writer);
    EXPECT_TRUE(czl_test::HasLine(czl_test::DocumentLines(writer),
                                  "31000.000 > Fk/γR = 11412.424 ÷ 2.000 = 5706.212，地基承载力验算不满足"));
}

// λ = γk·Be/(qk·tanφk + ck): with no side load on cohesionless soil its
// divisor is zero (the document showed "λ = inf" under "满足"); with
// cohesion, or on non-uniform soil (no λ), the side load may be zero.
TEST(CzlUncomputable, ZeroSideLoadWhereLambdaDivides) {
    const char* const refusal =
        "计算面以上边载标准值(kPa)为零而地基土无粘聚力：λ = γk·Be/(qk·tanφk + ck)的分母为零，不计算地基承载力!";
    CDiJiCZLToolData sand = czl_test::UniformExample();
    sand.bearing.surcharge = 0;
    Checked checked = Check(sand);
    EXPECT_EQ(checked.result, 0);
    ASSERT_EQ(checked.boxes.size(), 1u);
    EXPECT_EQ(checked.boxes[0], refusal);

    CDiJiCZLToolData layered = sand;
    layered.bearing.soilMode = kLayeredSoil;
    checked = Check(layered);
    EXPECT_EQ(checked.result, 0);
    ASSERT_EQ(checked.boxes.size(), 1u);
    EXPECT_EQ(checked.boxes[0], refusal);

    CDiJiCZLToolData clayey = sand;
    clayey.bearing.geology.Holes[0].Layers[0].CAbove = 5;
    CDiJiCZLToolData spiral = czl_test::SpiralExample();
    spiral.bearing.surcharge = 0;
    for (CDiJiCZLToolData* computed : {&clayey, &spiral}) {
        CDiJiCZLToolResult result;
        CDiJiCZLToolJiSuan calc;
        calc.m_pData = computed;
        calc.m_pResult = &result;
        ASSERT_EQ(Check(*computed).result, 1);
        ASSERT_EQ(calc.JiSuan(), 1);
        CRTF writer;
        calc.CreateJss(0, &writer);
        const auto lines = czl_test::DocumentLines(writer);
        EXPECT_TRUE(czl_test::HasLine(lines, "地基承载力验算"));
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        }
    }
}

}  // namespace czl_uncomputable_test
