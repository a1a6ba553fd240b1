// Slabs, deep beams and pile caps: the spacing routines against their
// tables, the kind designs through the driver, and golden dumps of their
// documents and prompts (clock fixed at 10:00:00). QB_REGEN_FIXTURES=1
// rewrites the goldens and the review member files.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <winport/text_file.h>

#include "beamkinds/kinds_members.h"
#include "support/doc_dump.h"
#include "support/golden.h"
#include "qbtest/scratch_folder.h"

namespace kinds_test {

// Ends in a slash because the tests append the file names directly.
const std::string kFixtures = std::string(SECTIONDESIGN_FIXTURES) + "/beamkinds/";

using namespace kinds_members;

// A driver on a member, nothing run.
struct Driver {
    // Declared first, so the 2011 edition is in force before the data, the result and the driver
    // are constructed, and is the last member to be destroyed.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    // The result and the driver keep pointers to members of this same object. Tests can therefore
    // change run.data after construction and the driver sees it, but a Driver must not be copied
    // or moved.
    explicit Driver(CLiangJMData d) : data(std::move(d)) {
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        // A real clock would make the dumps differ from the goldens on every run.
        driver.m_Clock = [] {
            std::tm t{};
            t.tm_hour = 10;
            return t;
        };
        // Messages are global state; clearing them keeps Reported from finding one left by an
        // earlier test.
        calcframe::ResetMessageState();
    }
    // Takes the whole path in order: check the input, design and select, then the step after
    // modification. Just the status of JiSuan is returned, so a test that asserts on it learns
    // nothing of the other two calls.
    int Run() {
        driver.CheckData();
        const int r = driver.JiSuan();
        driver.JiSuan_AfterModify();
        return r;
    }
    // A new CRTF for each call, so a second dump does not repeat the text of the first.
    std::string Document() {
        CRTF rtf;
        driver.CreateJss(0, &rtf);
        return sdtest::DocumentDump(rtf);
    }
    // Chooses the writer from the kind alone. Kind 0 goes to the deep beam prompt without a look
    // at m_nBeamType, which fits the members of kMembers; a slab (kind 2) falls to the last
    // branch.
    std::string Prompt() {
        CRTF rtf;
        if (data.m_nKind == 4)
            driver.CreatePrompt_ZhuangMao(rtf);
        else if (data.m_nKind == 0)
            driver.CreatePrompt_ShenBeam(rtf);
        else
            driver.CreatePrompt_Beam(rtf);
        return sdtest::DocumentDump(rtf);
    }
};

// Builds the expected notation with CGangJin itself, so the tests compare grade, diameter and
// spacing without spelling out the notation.
std::string Spaced(int grade, int d, int s) {
    CGangJin bars;
    bars.m_nType = GJ_SPACED;
    bars.m_nGrade = grade;
    bars.n1 = 1;
    bars.d1 = d;
    bars.s1 = s;
    return bars.ToString(0);
}

// Needs both the code and the full text to match, punctuation included.
bool Reported(int code, const std::string& text) {
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.code == code && m.text == text) return true;
    return false;
}

using sdtest::CompareOrRegen;

// ---------------------------------------------------------------- slabs

TEST(SdSlabSpacing, ListByHeight) {
    struct Row {
        float h;
        int count, first, last;
    };
    // Above h 150 the first value is 1.5·h, truncated and capped at 250: 151 gives 226.5 and so
    // 226, 166 gives 249, 167 gives 250.5 and so 250. At h 150 the list starts at 200. The heights
    // sit on both sides of these limits.
    for (const Row& row : {Row{150, 14, 200, 70}, Row{151, 16, 226, 76}, Row{166, 18, 249, 79},
                           Row{167, 19, 250, 70}, Row{400, 19, 250, 70}}) {
        Driver run(Slab());
        run.data.m_fh = row.h;
        // Sized for the longest list, which h 167 and 400 fill completely; for lower heights count
        // tells where the valid part ends.
        std::array<int, 19> s{};
        int count = 0;
        EXPECT_EQ(run.driver.GetFenBuJinJianJu(count, s), 1);
        EXPECT_EQ(count, row.count) << row.h;
        EXPECT_EQ(s[0], row.first) << row.h;
        EXPECT_EQ(s[count - 1], row.last) << row.h;
    }
}

TEST(SdSlabSpacing, BarsPerMetre) {
    Driver run(Slab());
    std::string text;
    // π·8²/4·1000/300 = 167.55: truncated, not snapped to a list value.
    EXPECT_EQ(run.driver.XuanFenBuJin(300, 3, 8, text), 1);
    EXPECT_EQ(text, Spaced(3, 8, 167));
    // A tiny area takes the largest spacing.
    run.driver.XuanFenBuJin(1, 3, 8, text);
    // One bar of 8 mm has 50.27 mm², so 1 mm² per metre would allow a spacing of 50265 mm; it is
    // cut to 200, the head of the list for h 150.
    EXPECT_EQ(text, Spaced(3, 8, 200));
    // Below the diameter the spacing is raised to it; between the diameter
    // and the list's end it stays.
    run.driver.XuanFenBuJin(100000, 3, 8, text);
    // 50265 / 100000 is about 0.5 mm, which truncates to 0 before the diameter takes over as the
    // lower limit.
    EXPECT_EQ(text, Spaced(3, 8, 8));
    // The area is chosen to give a spacing of 50.5 mm. The half keeps float rounding from tipping
    // the truncated value to 49, and 50 lies below the list's end of 70.
    run.driver.XuanFenBuJin(static_cast<float>(std::numbers::pi * 16 * 1000 / 50.5), 3, 8, text);
    EXPECT_EQ(text, Spaced(3, 8, 50));
    // A beam spaces over its own width.
    run.data.m_nKind = 0;
    run.data.m_fb = 300;
    run.driver.XuanFenBuJin(100, 3, 8, text);
    // 50.27·300 / 100 = 150.8, truncated to 150. Over a full metre the same area would have given
    // 502.
    EXPECT_EQ(text, Spaced(3, 8, 150));
}

TEST(SdSlabSpacing, TendonsPerMetre) {
    CBeamYYLData tendons;
    tendons.m_nSteelKind = CYYLDataBase::kStrand;
    // With the diameter given the routine only looks for a spacing; cleared further down, it also
    // walks the list of diameters.
    tendons.m_bDiameterGiven = 1;
    Driver run(Slab());
    run.data.m_pYYLData = &tendons;
    std::string text;
    struct Row {
        double d;
        float h, Ap;
        int found;
        const char* text;
    };
    // The text is checked for the rows with found 0 too, since the routine writes an arrangement
    // even when it falls short. At h 151, 140000 / 76 = 1842 stays below the demand of 1918; at h
    // 150, 140000 / 70 = 2000 stays below 2500.
    const Row rows[] = {
        {12.7, 150, 100, 1, "C12.7@200"},
        {5.0, 150, 10, 1, "C5@200"},
        // 140·1000/200 = 700 exactly: equality is not enough.
        {15.2, 150, 700, 0, "C15.2@200"},
        // 140·1000/205 lowered to 200 gives 700 > 682.9.
        {15.2, 150, static_cast<float>(140000.0 / 205), 1, "C15.2@200"},
        // The list of h 151 ends at 76: a spacing of 73 is clamped to it.
        {15.2, 151, static_cast<float>(140000.0 / 73), 0, "C15.2@76"},
        // Below the end of the list of h 150 (70).
        {15.2, 150, 2500, 0, "C15.2@70"},
    };
    for (const Row& row : rows) {
        tendons.m_dDiameter = row.d;
        run.data.m_fh = row.h;
        EXPECT_EQ(run.driver.XuanFenBuJinYYL(row.Ap, text), row.found) << row.text;
        EXPECT_EQ(text, row.text);
    }
    // The first diameter of the list that gives more than the demand.
    tendons.m_bDiameterGiven = 0;
    run.data.m_fh = 150;
    EXPECT_EQ(run.driver.XuanFenBuJinYYL(700, text), 1);
    // Strands 5.0 … 10.0 stay below 700 at the list's end; 10.8 (58.9 mm²)
    // at 84 lowered to 80 gives 736.
    EXPECT_EQ(text, "C10.8@80");
    // No data: the start values.
    run.data.m_pYYLData = nullptr;
    EXPECT_EQ(run.driver.XuanFenBuJinYYL(700, text), 0);
    EXPECT_EQ(text, "C18@1000");
}

TEST(SdSlabDesign, TensionSideAndMinimum) {
    // The second moment is the limit itself: a moment counts as bottom tension only when it is
    // greater than -0.0001, so this value already puts the tension at the top.
    for (float M : {20.0f, -0.0001f}) {
        Driver run(Slab());
        run.data.m_fM = M;
        // Distances and grades differ between the two sides so that a mix-up shows in the checks
        // below.
        run.data.m_dAs[0] = 30;
        run.data.m_dAs[1] = 40;
        run.data.m_nZJGrade[0] = 3;
        run.data.m_nZJGrade[1] = 1;
        // Calls the section design directly, without CheckData or bar selection, so only the areas
        // are looked at.
        EXPECT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
        const bool bottom = M > -0.0001f;
        // The tension side takes its own distance and grade.
        EXPECT_FLOAT_EQ(run.driver.m_Beam.as, bottom ? 30 : 40) << M;
        EXPECT_EQ(run.driver.m_nZJGrade[0], bottom ? 3 : 1) << M;
        // The compression side of the single design gets ρmin·b·h.
        const double minimum = 0.002 * 1000 * 150;
        EXPECT_NEAR(bottom ? beamres::TopTotal(run.result) : beamres::BottomTotal(run.result), minimum, 1e-3);
        // Without the construction rule the compression side gets nothing.
        run.driver.EnableGouZao(0);
        run.driver.BeamJMJiSuan(run.result);
        EXPECT_EQ(bottom ? beamres::TopTotal(run.result) : beamres::BottomTotal(run.result), 0);
        // Designs again into the same result with the rule back on. The tiny negative moment needs
        // almost no steel, so it is the minimum that lifts its tension side to 300; the slack of
        // 1e-3 is for single precision.
        run.driver.EnableGouZao(1);
        run.driver.BeamJMJiSuan(run.result);
        EXPECT_GE(bottom ? beamres::BottomTotal(run.result) : beamres::TopTotal(run.result), minimum - 1e-3);
        EXPECT_EQ(beamres::SideBars(run.result), 0);
        EXPECT_GT(beamres::CapacityVu(run.result), 0);
    }
}

TEST(SdSlabDesign, FlexureAgainstTheRuleRunDirectly) {
    Driver run(Slab());
    run.data.m_fM = 45;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    // The rule class is driven by hand in the order it needs: materials, tendons, loads and
    // section, then flexure and shear. The expected areas come from it, so this test guards what
    // the driver passes on, not the rule's own arithmetic.
    PJ_BEAM_GangGong2011 code;
    code.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 30, 30, BEAM_SLAB, JM_RECT);
    code.IniYYLData(nullptr, 1, -1, 0.0);
    // The driver's inputs are in kN·m and kN, the rule's in N·mm and N: 45 becomes 45e6 and the
    // slab's shear of 40 becomes 40e3.
    code.set_value(45e6f, 40e3f, 0, 1000, 150, 1, 1.2f, 0);
    code.Bent_DJ();
    code.Sheer();
    EXPECT_NEAR(beamres::BottomTotal(run.result), code.As, 1e-3);
    // The rule gives shear steel per millimetre of length, the result per metre, hence the factor
    // 1000.
    EXPECT_NEAR(beamres::TotalStirrups(run.result), code.Av * 1000, 1e-3);
}

TEST(SdSlabDesign, DoubleOptionIsDesignedAsSingle) {
    Driver single(Slab());
    Driver doubled(Slab());
    doubled.data.m_nPJMode = 0;
    single.driver.BeamJMJiSuan(single.result);
    doubled.driver.BeamJMJiSuan(doubled.result);
    // Rules out that the equalities below hold merely because both designs are zero.
    EXPECT_GT(beamres::BottomTotal(doubled.result), 0);
    EXPECT_DOUBLE_EQ(beamres::BottomTotal(doubled.result), beamres::BottomTotal(single.result));
    EXPECT_DOUBLE_EQ(beamres::TopTotal(doubled.result), beamres::TopTotal(single.result));
}

TEST(SdSlabDesign, OverReinforcedIsReported) {
    Driver run(Slab());
    // With h0 = 120 and fc 14.3, M / (fc·b·h0²) is 400e6 / 205.9e6 = 1.94, far above the 0.5 that
    // a compression zone over the whole depth could give. The status is -10, not the 0 of refused
    // input.
    run.data.m_fM = 400;
    EXPECT_EQ(run.driver.BeamJMJiSuan(run.result), -10);
}

// ------------------------------------------------------------ deep beams

TEST(SdDeepBeamBars, VerticalBarsFromTheNotation) {
    Driver run(DeepBeam());
    EXPECT_EQ(run.driver.Get_ShenBeam_Asv(), 1);
    // Two bars of 14 mm, 307.88 mm², over the spacing of 100 mm.
    EXPECT_NEAR(run.data.m_fDeepWork, 2 * (std::numbers::pi * 14 * 14 / 4) / 100, 1e-5);
    EXPECT_NEAR(run.data.m_fDeepWork, 3.0788, 1e-4);
    // An empty notation keeps the area.
    run.data.m_strAsv.clear();
    run.data.m_fDeepWork = 2.5f;
    EXPECT_EQ(run.driver.Get_ShenBeam_Asv(), 1);
    EXPECT_FLOAT_EQ(run.data.m_fDeepWork, 2.5f);
    // Without spacing or diameter the notation is refused and so is the
    // design.
    for (const char* text : {"D14", "D@100", "abc"}) {
        // Cleared for each text; otherwise the message of the first one would satisfy the check
        // for the others.
        calcframe::ResetMessageState();
        run.data.m_strAsv = text;
        EXPECT_EQ(run.driver.Get_ShenBeam_Asv(), 0) << text;
        // A refused notation leaves the last good area in place, so the return value, not the
        // area, tells that the input is bad.
        EXPECT_FLOAT_EQ(run.data.m_fDeepWork, 2.5f);
        EXPECT_TRUE(Reported(0, "竖向分布筋Asv输入错误!")) << text;
        EXPECT_EQ(run.driver.BeamJMJiSuan(run.result), 0) << text;
    }
}

TEST(SdDeepBeamBars, HorizontalSpacingList) {
    Driver run(DeepBeam());
    // Two bars of 10 mm, from the legs and the diameter in DeepBeam(): 157.08 mm².
    const double one = 2 * std::numbers::pi * 10 * 10 / 4;
    struct Row {
        int raw, chosen;
    };
    // Values above 300 come down to 300 and those under 100 go up to 100. Between them the spacing
    // drops to the next list value: 168 to 160, 221 to 220, while 175 is in the list and stays.
    for (const Row& row : {Row{305, 300}, Row{300, 300}, Row{99, 100}, Row{168, 160}, Row{175, 175}, Row{221, 220},
                           Row{101, 100}}) {
        std::string text;
        // The half millimetre puts the recomputed spacing in the middle of an integer step, so
        // rounding to float cannot change the truncated value: 157.08·1000 / 300.5 = 522.7 leads
        // back to 300.5 and so to 300.
        const float ash = static_cast<float>(one * 1000 / (row.raw + 0.5));
        EXPECT_EQ(run.driver.XuanFenBuJin_Shen(ash, text), 1);
        // Notated with the distribution-bar grade the design used.
        EXPECT_EQ(text, Spaced(1, 10, row.chosen)) << row.raw;
    }
}

TEST(SdDeepBeamDesign, TensionSideOnlyAndSingleOption) {
    for (float M : {0.0f, -1800.0f}) {
        Driver run(DeepBeam());
        run.data.m_fM = M;
        run.data.m_nPJMode = 0;
        ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1) << M;
        // The design writes to its input as well: the double option 0 asked for above comes back
        // as 1.
        EXPECT_EQ(run.data.m_nPJMode, 1);
        const bool bottom = M > -0.0001f;
        EXPECT_GT(bottom ? beamres::BottomTotal(run.result) : beamres::TopTotal(run.result), 0) << M;
        EXPECT_EQ(bottom ? beamres::TopTotal(run.result) : beamres::BottomTotal(run.result), 0) << M;
        // The shear steel of a deep beam is reported as side bars, and the stirrup total stays
        // zero.
        EXPECT_GT(beamres::SideBars(run.result), 0);
        EXPECT_EQ(beamres::TotalStirrups(run.result), 0);
        EXPECT_EQ(beamres::MuOk(beamres::Section(run.result)), 1);
    }
}

TEST(SdDeepBeamDesign, AgainstTheRuleRunDirectly) {
    Driver run(DeepBeam());
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    PJ_BEAM_Shen_GangGong2011 code;
    const int grades[2] = {3, 3};
    code.Ini(6.0f, 30, grades, 1, 0, 0.2f, 0, 1.0f, 80, 80);
    code.IniYYLData(nullptr, 1, -1, 0.0);
    // 14²/4 is 49, so this is the 3.0788 mm² per mm that the driver reads from D14@100.
    code.set_value(1800e6f, 900e3f, 0, 300, 1800, static_cast<float>(2 * std::numbers::pi * 49 / 100), 1, 0);
    code.Bent_DJ();
    code.Sheer();
    EXPECT_NEAR(beamres::BottomTotal(run.result), code.As, 1e-2);
    EXPECT_NEAR(beamres::SideBars(run.result), code.Av * 1000, 1e-2);
}

TEST(SdDeepBeamDesign, RunSelectsBottomAndHorizontalBars) {
    Driver run(DeepBeam());
    // A zero moment counts as bottom tension, so bars are still selected there and the top edge
    // stays empty.
    run.data.m_fM = 0;
    run.data.m_fV = 900;
    ASSERT_EQ(run.Run(), 1);
    const CLiangXuanJinRes& sel = run.result.m_XuanJin;
    EXPECT_EQ(beamres::SelectStatus(run.result), 1);
    EXPECT_FALSE(sel.m_OneEdge[0].m_szOneEdgePJ.empty());
    EXPECT_TRUE(sel.m_OneEdge[1].m_szOneEdgePJ.empty());
    EXPECT_EQ(sel.m_OneEdge[0].m_nActive, 1);
    EXPECT_FALSE(sel.m_YaoJin.m_szPJ.empty());
    const std::string doc = run.Document();
    EXPECT_NE(doc.find("深梁截面设计"), std::string::npos);
    // Searches just the part from the heading of the provided bars on, as the same words may stand
    // earlier in the document. If the heading is missing, substr throws and the test fails.
    const std::string provided = doc.substr(doc.find("配置钢筋"));
    EXPECT_NE(provided.find("下部纵筋"), std::string::npos);
    EXPECT_EQ(provided.find("上部纵筋"), std::string::npos);
    EXPECT_NE(provided.find("水平分布钢筋"), std::string::npos);
    EXPECT_EQ(provided.find("不满足"), std::string::npos);
}

// -------------------------------------------------------------- pile caps

TEST(SdPileCapDesign, TopTensionAtTheThreshold) {
    Driver run(PileCap());
    // The same limit as for slabs: exactly -0.0001 is top tension, with steel at the top although
    // almost no moment acts.
    run.data.m_fM = -0.0001f;
    EXPECT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    EXPECT_GT(beamres::TopTotal(run.result), 0);
    EXPECT_EQ(beamres::BottomTotal(run.result), 0);
    run.data.m_fM = -600;
    ASSERT_EQ(run.Run(), 1);
    const CLiangXuanJinRes& sel = run.result.m_XuanJin;
    EXPECT_FALSE(sel.m_OneEdge[1].m_szOneEdgePJ.empty());
    EXPECT_TRUE(sel.m_OneEdge[0].m_szOneEdgePJ.empty());
    const std::string doc = run.Document();
    // The document of this member has no part on the inclined section.
    EXPECT_EQ(doc.find("斜截面"), std::string::npos);
    const std::string provided = doc.substr(doc.find("配置钢筋"));
    EXPECT_NE(provided.find("上部纵筋"), std::string::npos);
    EXPECT_EQ(provided.find("下部纵筋"), std::string::npos);
}

TEST(SdPileCapDesign, AgainstTheRuleRunDirectly) {
    Driver run(PileCap());
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    PJ_BEAM_ZhuangMao_GangGong2011 code;
    const int grades[2] = {3, 3};
    // Takes one edge distance instead of two; PileCap() has 70 on both sides.
    code.Ini(30, grades, 1, 0, 70);
    code.set_value(900e6f, 1200, 1000, 0);
    code.Bent_DJ();
    EXPECT_NEAR(beamres::BottomTotal(run.result), code.As, 1e-2);
    EXPECT_EQ(beamres::TopTotal(run.result), 0);
}

TEST(SdPileCapSelect, NothingToSelectAndTwoBarsAtLeast) {
    Driver run(PileCap());
    // The selection reads its demand from the driver's work result and writes the bars to
    // run.result. Setting the demand here by hand lets the test skip the design.
    CLiangJMResult& w = run.driver.m_WorkResult;
    beamres::SideTotal(w, 0) = 0.0001;
    beamres::SideTotal(w, 1) = -0.0001;
    CLiangXuanJinRes& sel = run.result.m_XuanJin;
    // Marker texts: an edge without demand must be left as it was, not emptied.
    sel.m_OneEdge[0].m_szOneEdgePJ = "bottom before";
    sel.m_OneEdge[1].m_szOneEdgePJ = "top before";
    sel.m_OneEdge[0].m_nActive = 7;
    EXPECT_EQ(run.driver.ZhuangMaoJMXuanJin(run.result), 1);
    EXPECT_EQ(sel.m_OneEdge[0].m_szOneEdgePJ, "bottom before");
    EXPECT_EQ(sel.m_OneEdge[1].m_szOneEdgePJ, "top before");
    // A single bar of 22 mm has 380 mm² and would cover this demand, yet two bars are expected.
    beamres::SideTotal(w, 0) = 100;
    EXPECT_EQ(run.driver.ZhuangMaoJMXuanJin(run.result), 1);
    CGangJin bars;
    ASSERT_EQ(bars.FromString(sel.m_OneEdge[0].m_szOneEdgePJ), 1);
    EXPECT_EQ(bars.n1 + bars.n2, 2);
    // No selected flag is set.
    EXPECT_EQ(sel.m_OneEdge[0].m_nActive, 7);
}

// -------------------------------------------------------------- documents

struct Member {
    const char* stem;
    // A function rather than a record, so every use starts from an unchanged member.
    CLiangJMData (*make)();
};
const Member kMembers[] = {{"slab", Slab}, {"deep_beam", DeepBeam}, {"pile_cap", PileCap}};

TEST(SdDeepBeamDocs, GoldenDocumentsAndPrompts) {
    for (const Member& m : kMembers) {
        Driver run(m.make());
        // Must come before the dumps, which print what the run leaves in the result. The status is
        // not asserted; a failed run shows up as a difference from the golden text.
        run.Run();
        CompareOrRegen(run.Document(), kFixtures + m.stem + "_jss.txt");
        CompareOrRegen(run.Prompt(), kFixtures + m.stem + "_prompt.txt");
    }
}

TEST(SdDeepBeamDocs, EqualAreasSatisfyTheDocument) {
    Driver run(DeepBeam());
    ASSERT_EQ(run.Run(), 1);
    CLiangXuanJinRes& sel = run.result.m_XuanJin;
    // Sets demand equal to provision, to pin down that equality counts as satisfied.
    beamres::BottomTotal(run.result) = sel.m_OneEdge[0].m_dArea;
    beamres::SideBars(run.result) = static_cast<float>(sel.m_YaoJin.m_dArea);
    // The demand is held in single precision and the provided area in double. Rounding in the cast
    // could leave the demand slightly larger, so the provided area is set to the rounded value to
    // make the two truly equal.
    sel.m_YaoJin.m_dArea = beamres::SideBars(run.result);
    CRTF rtf;
    int counter = 0;
    run.driver.JSS_ShiJiPJ_ShenBeam(counter, rtf);
    const std::string dump = sdtest::DocumentDump(rtf);
    EXPECT_EQ(dump.find("不满足"), std::string::npos);
    // One square millimetre more than provided is enough to turn the verdict.
    beamres::BottomTotal(run.result) = sel.m_OneEdge[0].m_dArea + 1;
    CRTF short_;
    run.driver.JSS_ShiJiPJ_ShenBeam(counter, short_);
    EXPECT_NE(sdtest::DocumentDump(short_).find("配筋不满足"), std::string::npos);
}

// The member files of the review tool.
TEST(SdPileCapDocs, ReviewMemberFilesAreCurrent) {
    const Member reviewed[] = {
        {"deep_beam", DeepBeam}, {"pile_cap", PileCap}, {"crack_beam", CrackReviewBeam}, {"slab", Slab}};
    for (const Member& m : reviewed) {
        const std::string fixture = kFixtures + m.stem + ".dat";
        // Created inside the loop, so each member is saved to its own folder and the fixtures are
        // left alone by SaveData.
        const qbtest::ScratchFolder scratch("sd_kinds");
        const std::string fresh = scratch.File(m.stem);
        CLiangJMData data = m.make();
        ASSERT_EQ(data.SaveData(fresh), 1);
        std::string written;
        ASSERT_TRUE(winport::ReadFileBytes(fresh, written));
        // Compares the saved bytes, so a change to a member function or to the file format fails
        // here until the fixtures are regenerated.
        CompareOrRegen(written, fixture);
    }
}

}  // namespace kinds_test
