// The single-position hoisting tool: its descriptor, the checks before a
// calculation (the pulley coordinates, the wall, the arrangement's values),
// the calculation against plain statics and its document.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <pilehoistkit/hoist_kit.h>
#include <winport/message_box.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {
namespace {

// Runs the tool without its page: most tests join a data object to a calculation, find the pulley
// coordinates, check, calculate and compare with hand statics or stored bytes. Message boxes are
// recorded instead of shown, so a refusal is tested by its text. CheckData stops at its first
// failure and asks for the coordinates last, which lets kNoCoordinatesText stand for "all earlier
// checks passed" wherever the coordinates were not computed. The constant turns degrees into
// radians.
constexpr double kDeg = 0.017453292519943295;

// A described data object wired to its calculation and result, with the recording backend
// installed as long as the object lives. The member boxes stands before scoped because scoped
// takes its address and must be destroyed first.
struct Tool {
    Tool() {
        Describe6DD(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    // The boxes of one CheckData.
    std::vector<std::string> Check(int& answer) {
        // Boxes of earlier calls are dropped, so the texts belong to this check alone.
        boxes.Clear();
        answer = calc.CheckData();
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown()) texts.push_back(box.text);
        return texts;
    }
    // Gives an empty string when the check passes, otherwise the first box's text. A refusal that
    // showed nothing becomes "(no box)", so it cannot be mistaken for a pass.
    std::string Refusal() {
        int answer = -1;
        const auto texts = Check(answer);
        if (answer == 1) return {};
        return texts.empty() ? "(no box)" : texts.front();
    }

    C6DDData data;
    C6DDJiSuan calc;
    C6DDResult result;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped{&boxes};
};

TEST(LddTool, Descriptor) {
    C6DDData d;
    Describe6DD(d);
    EXPECT_EQ(d.m_strCode, "M6DD");
    EXPECT_EQ(d.m_strCaption, "六点吊运计算");
    EXPECT_EQ(d.m_strFileStem, "ZadeZuz_6DD");
    EXPECT_EQ(d.m_strFullName, "六点吊运计算工具");
    // Pairs of a flag's index and its expected value; the index is printed when a pair fails.
    const int flags[][2] = {{0, 1}, {1, 1}, {3, 0}, {6, 0}, {9, 1}};
    for (const auto& f : flags) EXPECT_EQ(d.m_nFlag[f[0]], f[1]) << f[0];
    ASSERT_EQ(d.m_nNumJt, 2);
    EXPECT_EQ(d.m_strJtTitle[0], "结果简图");
    EXPECT_EQ(d.m_strJtTitle[1], "内力图");
    ASSERT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
}

// Each state has its own flag, so coordinates found in air do not let an in-water run through. The
// data starts in the in-air state.
TEST(LddTool, CoordinatesAskedForEachStateUntilTheButtonRan) {
    Tool t;
    EXPECT_EQ(t.Refusal(), kNoCoordinatesText);
    t.boxes.Clear();
    ASSERT_EQ(ComputePulleyCoordinates(t.data), 1);
    EXPECT_TRUE(t.boxes.Shown().empty());
    EXPECT_EQ(t.data.m_bCalZBAir, 1);
    EXPECT_EQ(t.Refusal(), "");
    // Ticking "桩尖入水": the in-water coordinates are still missing.
    t.data.m_bInWater = 1;
    EXPECT_EQ(t.Refusal(), kNoCoordinatesText);
    ASSERT_EQ(ComputePulleyCoordinates(t.data), 1);
    EXPECT_EQ(t.data.m_bCalZBWater, 1);
    EXPECT_EQ(t.Refusal(), "");
    // An edit through the table clears the current state's flag.
    CTab6DDParam table;
    pilehoistkit::SetTableMembers(table, t.data, true, pilehoistkit::kPageWallLimit);
    table.UpdateTable();
    // Stands for a user's edit of a cell. The state is still in water, so only that flag falls to
    // 0 and the in-air one stays 1.
    ASSERT_TRUE(table.CommitText(1, 2, "41.000"));
    EXPECT_EQ(t.data.m_bCalZBWater, 0);
    EXPECT_EQ(t.data.m_bCalZBAir, 1);
    EXPECT_EQ(t.Refusal(), kNoCoordinatesText);
}

TEST(LddTool, FailedButtonShowsItsBoxAndLeavesTheFlagClear) {
    Tool t;
    t.data.m_Param.m_dValue[CDiaoZhuangJS6_Param::kS1] = 0.5;  // shorter than its two points apart
    const CDiaoZhuangJS6_Param before = t.data.m_Param;
    t.boxes.Clear();
    EXPECT_EQ(ComputePulleyCoordinates(t.data), 0);
    ASSERT_EQ(t.boxes.Shown().size(), 1u);
    EXPECT_EQ(t.boxes.Shown()[0].text, kCoordinatesFailedText);
    EXPECT_EQ(t.data.m_bCalZBAir, 0);
    // Every parameter is compared, so a failed search may not leave even part of its coordinates
    // behind.
    for (int i = 0; i < CDiaoZhuangJS6_Param::kCount; ++i) EXPECT_EQ(t.data.m_Param.m_dValue[i], before.m_dValue[i]);
}

TEST(LddTool, WallTooThickForACore) {
    Tool t;
    t.data.m_Zhuang.SetType(PDQW_ZHUANG_PHC);
    t.data.m_Zhuang.sect.B = 600;
    t.data.m_Zhuang.sect.H = 0;  // a 300 mm wall
    EXPECT_EQ(t.Refusal(), pilehoistkit::kWallTooThickText);
    // A pile that cannot be core-filled has no such check.
    t.data.m_Zhuang.SetType(PDQW_ZHUANG_FANG);
    // The same sizes now get past the wall check, and the run stops at the later request for
    // coordinates.
    EXPECT_EQ(t.Refusal(), kNoCoordinatesText);
}

// Each case changes one value of a fresh tool. A refused value gives its own text, and an accepted
// one gives kNoCoordinatesText. The pile is 28 m long, so point 6 is refused at 28.5 but accepted
// at 28.0. An angle of 91 is refused only when it belongs to the current state.
TEST(LddTool, ArrangementValuesRefusedByRow) {
    using P = CDiaoZhuangJS6_Param;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int index;  // a parameter, or -1 for the pile's unit weight
        double value;
        int inWater;
        const char* refusal;
    } cases[] = {
        {P::kH, 0.0, 0, "吊高(m)必须大于零!"},
        {P::kH, NAN, 0, "吊高(m)不是有效的数值!"},
        {P::kP1, 0.0, 0, "吊点1距桩尖距离(m)应大于零且不大于桩长!"},
        {P::kP1 + 5, 28.5, 0, "吊点6距桩尖距离(m)应大于零且不大于桩长!"},
        {P::kP1 + 5, 28.0, 0, kNoCoordinatesText},  // at the head itself
        {P::kS1 + 2, -1.0, 0, "12-34吊索长S3(m)必须大于零!"},
        {P::kS1 + 3, inf, 0, "5-6吊索长S4(m)不是有效的数值!"},
        {P::kThetaAir, 91.0, 0, "桩轴线与水平面夹角(度)应在0到90之间!"},
        {P::kThetaAir, 91.0, 1, kNoCoordinatesText},  // the other state's angle
        {P::kThetaWater, -1.0, 1, "桩轴线与水平面夹角(度)应在0到90之间!"},
        {P::kLw, -0.5, 1, "桩尖入水长度(m)不能小于零!"},
        {P::kLw, -0.5, 0, kNoCoordinatesText},
        {-1, 0.0, 0, "桩身材料重度(kN/m3)必须大于零!"},
    };
    for (const Case& c : cases) {
        Tool t;
        t.data.m_bInWater = c.inWater;
        if (c.index >= 0)
            t.data.m_Param.m_dValue[c.index] = c.value;
        else
            t.data.m_dGammaPile = c.value;
        EXPECT_EQ(t.Refusal(), c.refusal) << c.index << " = " << c.value;
    }
    Tool water;
    // The state is left in air, yet the water's unit weight is still checked.
    water.data.m_dGammaWater = 0;
    EXPECT_EQ(water.Refusal(), "水重度(kN/m3)必须大于零!");
}

TEST(LddTool, TableMembersFromThePile) {
    C6DDData d;
    CTab6DDParam table;
    // Inner = outer: the wall shows 20, a core-fillable pile gets outer − 40.
    d.m_Zhuang.SetType(PDQW_ZHUANG_PHC);
    // The wall would be (800 − 800) / 2 = 0, so 20 takes its place and the inner size becomes 800
    // − 2 × 20 = 760. SetTableMembers writes this back into the data, not only into the table.
    d.m_Zhuang.sect.B = 800;
    d.m_Zhuang.sect.H = 800;
    pilehoistkit::SetTableMembers(table, d, true, pilehoistkit::kPageWallLimit);
    EXPECT_EQ(table.m_dBiHou, 20.0);
    EXPECT_EQ(d.m_Zhuang.sect.H, 760.0);
    EXPECT_EQ(table.m_bShowZhuang, 1);
    EXPECT_EQ(table.m_nZhuangXing, PDQW_ZHUANG_PHC);
    EXPECT_EQ(table.m_dZhuangChang, d.m_Zhuang.GetLength());
    // A solid pile keeps its inner size.
    C6DDData solid;
    solid.m_Zhuang.sect.B = 500;
    solid.m_Zhuang.sect.H = 500;
    pilehoistkit::SetTableMembers(table, solid, false, pilehoistkit::kDocumentWallLimit);
    EXPECT_EQ(table.m_dBiHou, 20.0);
    EXPECT_EQ(solid.m_Zhuang.sect.H, 500.0);
    EXPECT_EQ(table.m_bShowZhuang, 0);
    // Sections from the change distances.
    C6DDData pipe;
    pipe.m_Zhuang.SetType(PDQW_ZHUANG_GANGGUAN);
    pipe.m_Zhuang.sect.B = 1000;
    pipe.m_Zhuang.sect.H = 960;
    // Two change distances make three sections: the first is 5 long and the second 12 − 5 = 7. The
    // wall is (1000 − 960) / 2 = 20, measured here and not put in.
    pipe.m_Zhuang.BJMNUM = 2;
    pipe.m_Zhuang.s[0] = 5;
    pipe.m_Zhuang.s[1] = 12;
    pilehoistkit::SetTableMembers(table, pipe, true, pilehoistkit::kPageWallLimit);
    EXPECT_EQ(table.m_dBiHou, 20.0);
    EXPECT_EQ(table.m_nJieMianShu, 3);
    EXPECT_EQ(table.m_dJieMianChang[0], 5.0);
    EXPECT_EQ(table.m_dJieMianChang[1], 7.0);
}

// Checks the six reactions by equilibrium alone, without repeating how the tool shares the load
// among the slings.
TEST(LddTool, CalculationAgainstStatics) {
    Tool t;
    ASSERT_EQ(ComputePulleyCoordinates(t.data), 1);
    ASSERT_EQ(t.Refusal(), "");
    ASSERT_EQ(t.calc.JiSuan(), 1);
    const CDiaoZhuangJS6& c = t.calc.m_calc;
    // The default square pile, 820 mm and 28 m.
    EXPECT_NEAR(c.m_dW, 24.0 * 0.82 * 0.82 * 28.0, 1e-6);
    // 24 × 0.82 × 0.82 × 28 = 451.8528, written out so that the expected weight also stands as a
    // plain number.
    EXPECT_NEAR(c.m_dW, 451.853, 5e-4);
    // A uniform pile has its centre of gravity at half its length, 28 / 2 = 14.
    EXPECT_NEAR(c.m_dXc, 14.0, 1e-9);
    double sum = 0, moment = 0;
    for (int i = 0; i < 6; ++i) {
        sum += c.m_dR[i];
        // P counts the points from 1 and m_dR from 0. The lever arms are distances from the tip,
        // so this is the moment about the tip.
        moment += c.m_dR[i] * t.data.m_Param.P(i + 1);
    }
    // With the pile at 20 degrees, the reactions across its axis carry the weight times cos 20°,
    // about 424.60 kN. Their moment about the tip must then be 424.60 × 14, about 5944.4 kN·m.
    const double across = c.m_dW * std::cos(20.0 * kDeg);
    EXPECT_NEAR(sum, across, 0.01);
    EXPECT_NEAR(moment, across * 14.0, 0.01);
    // The moment may have either sign, so only its size is tested.
    EXPECT_GT(std::fabs(t.calc.m_dM), 0.0);
}

TEST(LddTool, ResultFileHoldsItsTag) {
    const std::string path = ::testing::TempDir() + "ldd_result.res";
    C6DDResult result;
    ASSERT_EQ(result.SaveData(path), 1);
    auto file = calcframe::TextFile::Open(path, "rt");
    ASSERT_TRUE(file);
    std::string bytes;
    // Read in binary, so the line end is compared as it is stored.
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    char buffer[64] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, raw);
    std::fclose(raw);
    bytes.assign(buffer, n);
    EXPECT_EQ(bytes, "6DDRes10\n");
    EXPECT_EQ(result.LoadData(path), 1);
    raw = std::fopen(path.c_str(), "wb");
    // This tag begins and ends like the right one, so a match on part of it would not be enough.
    std::fputs("6DDMGKRes10\n", raw);
    std::fclose(raw);
    EXPECT_EQ(result.LoadData(path), 0);
    EXPECT_EQ(result.LoadData(path + ".missing"), 0);
}

}  // namespace
}  // namespace pilehoist

namespace pilehoist {
namespace {

// Returns the bytes as stored, read in blocks until fread gives 0; a file that does not open gives
// an empty string.
std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// The committed default example is the default data with the in-air pulley
// coordinates found, as the data object writes it.
TEST(LddTool, DefaultExampleIsTheDataObjectsOwn) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    // Describe6DD is not called, so the example rests on the data object's own defaults.
    C6DDData data;
    ASSERT_EQ(ComputePulleyCoordinates(data), 1);
    const std::string written = ::testing::TempDir() + "ZadeZuz_6DD.dat";
    ASSERT_EQ(data.SaveData(written), 1);
    EXPECT_EQ(FileBytes(written), FileBytes(std::string(LDD_FIXTURES) + "/ldd-default/ZadeZuz_6DD.dat"))
        << "rewrite the example from " << written;
    C6DDData back;
    ASSERT_EQ(back.LoadData(written), 1);
    // The in-air flag survives the file, so the example can be calculated without pressing the
    // button again.
    EXPECT_EQ(back.IsCalZB(), 1);
}

// UX-3: the diagrams' titles read beside their values: no lower than the
// tallest value.
TEST(LddFigureTitles, TitlesAtLeastAsTallAsTheValues) {
    Tool t;
    ASSERT_EQ(ComputePulleyCoordinates(t.data), 1);
    ASSERT_EQ(t.calc.JiSuan(), 1);
    auto canvas = pilehoistkit::NewSketchCanvas();
    // Tab 1 draws from m_calc, so the calculation above has to succeed first.
    t.calc.CreateJt(1, canvas.get());
    double title = 0, value = 0;
    int titles = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i));
        if (!text) continue;
        if (text->text == "剪力图" || text->text == "弯矩图") {
            // Keeps the lower of the two titles: the first sets the height and the second can only
            // reduce it.
            title = titles++ == 0 ? text->height : std::min(title, double(text->height));
        } else {
            // Every other text counts as a value, and the tallest is kept.
            value = std::max(value, double(text->height));
        }
    }
    // A title with other wording would be taken for a value, so both must have been found before
    // the heights are compared.
    ASSERT_EQ(titles, 2);
    ASSERT_GT(value, 0);
    EXPECT_GE(title, value);
}

}  // namespace
}  // namespace pilehoist
