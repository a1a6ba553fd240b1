// The axial member's calculation: the parameter step, the run with its
// sketch, the report's stages and the check of the member.

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <winport/format.h>
#include <winport/message_box.h>

#include "axial_support.h"
#include "support/doc_dump.h"
#include "support/golden.h"

namespace zhouxin_calc_test {

namespace tct = tendoncalc::testing;

// The report of the member after the parameter step and the run.
std::string Report(tct::AxialMember& m) {
    // The order matters: Ini_Data sets the areas and strengths, JiSuan works on them, and
    // CreateJss prints the outcome. The calculation keeps its values afterwards, so tests can
    // compare its fields with the text.
    m.calc.Ini_Data();
    m.calc.JiSuan(&m.data);
    CRTF rtf;
    m.calc.CreateJss(0, &rtf);
    return sdtest::DocumentDump(rtf);
}

// A plain substring match, so the spaces, backquotes and tildes in the expected strings count too.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Rounds an expected value to two decimals as the report prints it, so that the comparison can be
// made on text.
std::string F2(double v) { return winport::Format("%.2f", v); }

// Recomputes the default member's values by formula, first after the parameter step alone and then
// from the full report.
TEST(TcAxialCalc, DefaultMemberByHand) {
    tct::AxialMember m;
    m.data.m_strCaption = "拉杆";
    m.calc.Ini_Data();
    CZhouXinJiSuan& c = m.calc;
    EXPECT_DOUBLE_EQ(c.Ap, 6 * 140.0);
    EXPECT_NEAR(c.As, 452.389, 1e-3);
    EXPECT_DOUBLE_EQ(c.Get_JMArea(), 62400);
    // The bars enter with Es/Ec − 1 because the gross area already counts the concrete they
    // displace. The tendons enter A0 below with the full Ep/Ec, since their duct has been deducted
    // here.
    const double an = 62400 - m.data.dDuctArea + (c.Es / c.Ec - 1) * c.As;
    EXPECT_DOUBLE_EQ(c.An, an);
    EXPECT_DOUBLE_EQ(c.A0, c.Ep / c.Ec * c.Ap + an);
    // The floor of 0.002 governs once ft/fy falls below 0.002/0.45, about 0.0044.
    EXPECT_DOUBLE_EQ(c.dMinRatio, 4 * std::max(0.45 * c.ft / c.fy, 0.002));
    EXPECT_DOUBLE_EQ(c.sigcon, 0.75 * 1670);  // strand, grade index 2

    const std::string doc = Report(m);
    // The ordinary bars carry fy·As first and the tendons take the rest. The 662000 is in newtons,
    // printed as 662.000 kN in the next check.
    EXPECT_NEAR(c.dApReq, (662000 - c.fy * c.As) / c.fpy, 1e-6);
    EXPECT_TRUE(Has(doc, "轴向拉力设计值 N =  662.000 (kN) <"));
    EXPECT_TRUE(Has(doc, "1、承载力计算"));
    EXPECT_TRUE(Has(doc, "2、预应力损失"));
    EXPECT_TRUE(Has(doc, "3、轴心受拉构件使用阶段的抗裂度验算"));
    EXPECT_TRUE(Has(doc, "二、施工阶段的验算"));
    EXPECT_FALSE(Has(doc, "三、锚具下局部受压验算"));
    EXPECT_TRUE(Has(doc, "σ`sc~ =   " + F2(530000 / c.A0)));
    EXPECT_TRUE(Has(doc, "计算项目: 拉杆"));
    // The checks above name the quantity that went wrong; the stored report then covers the
    // remaining text.
    sdtest::CompareOrRegen(doc, tct::AxialFixture("default_report.txt"));

    // The report again from the same state is the same.
    CRTF again;
    c.CreateJss(0, &again);
    EXPECT_EQ(sdtest::DocumentDump(again), doc);
}

TEST(TcAxialCalc, GradeBLongTermStressAndEquality) {
    tct::AxialMember m;
    m.data.nCrackGrade = 1;
    const std::string doc = Report(m);
    EXPECT_TRUE(Has(doc, "σ`lc~ =   " + F2(452000 / m.calc.A0)));
    EXPECT_TRUE(Has(doc, "按B级抗裂度构件计算。"));

    // σsc − σpc equal to αct·ftk fails the short-term part.
    m.calc.ftk = 2.0;
    // Halves and whole numbers are exact in binary, so 3.0 − 2.0 and 0.5·2.0 meet at exactly 1 and
    // rounding cannot decide the case.
    m.data.dAlphaCt = 0.5;
    CRTF rtf;
    // The long-term stress of -5 lies far below the prestress of 2, which leaves the short-term
    // part to decide. Equality returns 0 and prints ">", while 2.999 in place of 3.0 passes.
    EXPECT_EQ(m.calc.Crack_LieFeng_B(3.0, -5.0, 2.0, &rtf), 0);
    const std::string b = sdtest::DocumentDump(rtf);
    EXPECT_TRUE(Has(b, "σ`sc~ - σ`pc~ =  1.00  > α`ct~γf`tk~  =  1.00"));
    CRTF below;
    EXPECT_EQ(m.calc.Crack_LieFeng_B(2.999, -5.0, 2.0, &below), 1);
}

TEST(TcAxialCalc, NoTendonsNoLossItem) {
    tct::AxialMember m;
    // Without tendons the loss item is dropped and the crack check moves up from number 3 to 2, so
    // the numbering must follow the items actually printed.
    m.data.nTendonCount = 0;
    const std::string doc = Report(m);
    EXPECT_FALSE(Has(doc, "预应力损失\n"));
    EXPECT_FALSE(Has(doc, "σ`l1~"));
    EXPECT_TRUE(Has(doc, "2、轴心受拉构件使用阶段的抗裂度验算"));
    EXPECT_EQ(m.calc.sigmaL, 0);
    EXPECT_EQ(m.calc.sigmaLI, 0);
}

TEST(TcAxialCalc, LossesByMethodWithTheirFloors) {
    for (int method : {0, 1}) {
        tct::AxialMember m;
        m.data.nTensionMethod = method;
        m.data.nTendonCount = 1;
        // One tendon at a low control stress keeps the computed losses under their minimum, so the
        // total must come out as the floor: 100 for method 0 and 80 for method 1.
        m.data.dSigconCoef = 0.4;
        const std::string doc = Report(m);
        // The temperature loss σl3 belongs to method 0 only and the spiral-ring loss σl6 to method
        // 1 only; the other four appear with both.
        EXPECT_EQ(Has(doc, "σ`l3~"), method == 0) << method;
        EXPECT_EQ(Has(doc, "σ`l6~"), method == 1) << method;
        for (const char* loss : {"σ`l1~", "σ`l2~", "σ`l4~", "σ`l5~"}) EXPECT_TRUE(Has(doc, loss)) << loss;
        EXPECT_DOUBLE_EQ(m.calc.sigmaL, method == 0 ? 100 : 80) << method;
        EXPECT_TRUE(Has(doc, method == 0 ? "总预应力损失：σ`l~ = 100.00" : "总预应力损失：σ`l~ = 80.00"));
    }
}

// The factor changes dSigL5 and through it the pre-compression, while the printed σl5 and the
// total sigmaL stay those of the normal environment.
TEST(TcAxialCalc, EnvironmentAndTimeActOnTheStressTermOnly) {
    tct::AxialMember normal;
    const std::string normalDoc = Report(normal);
    struct Case {
        int environment, days;
        double factor;
    };
    // Humid air halves the loss and dry air raises it by 1.3. Thirty days give 4·30/(120 + 3·30) =
    // 120/210, about 0.57.
    for (const Case c : {Case{0, 0, 0.5}, Case{2, 0, 1.3}, Case{1, 30, 120.0 / 210.0}}) {
        tct::AxialMember m;
        m.data.nEnvironment = c.environment;
        m.data.nDaysToLoad = c.days;
        const std::string doc = Report(m);
        EXPECT_NEAR(m.calc.dSigL5, c.factor * normal.calc.dSigL5, 1e-9);
        // Must stop the test here, because substr with npos would throw.
        const std::size_t at = doc.find("σ`l5~ = ");
        ASSERT_NE(at, std::string::npos);
        // The 20 are bytes: in UTF-8 the searched prefix takes 9 of them, which leaves 11 for the
        // printed number.
        EXPECT_EQ(doc.substr(at, 20), normalDoc.substr(normalDoc.find("σ`l5~ = "), 20));
        EXPECT_DOUBLE_EQ(m.calc.sigmaL, normal.calc.sigmaL);
        // The factor enters only through the σl5·As term; the tendon force still uses the
        // unchanged sigmaL.
        const double sigpc =
            ((m.calc.sigcon - m.calc.sigmaL) * m.calc.Ap - c.factor * normal.calc.dSigL5 * m.calc.As) / m.calc.An;
        EXPECT_TRUE(Has(doc, "预压应力 σ`pc~ =  " + F2(sigpc))) << c.environment;
    }
}

TEST(TcAxialCalc, OverTensionRaisesTheConstructionStressAndTheBearingForce) {
    tct::AxialMember m;
    m.data.nOverTension = 1;
    m.data.dOverTensionFactor = 1.05;
    m.data.bLocalCompression = 1;
    m.data.dAl = 60000;
    m.data.dAb = 150000;
    const std::string doc = Report(m);
    const CZhouXinJiSuan& c = m.calc;
    // The control stress itself must stay at 1252.5. The 1.05 belongs only in the construction
    // stress and the bearing force checked below, where it gives 1315.125.
    EXPECT_DOUBLE_EQ(c.sigcon, 0.75 * 1670);
    EXPECT_TRUE(Has(doc, "σ`cc~ =  " + F2((1.05 * c.sigcon - c.sigmaLI) * c.Ap / c.An)));
    EXPECT_TRUE(Has(doc, "F`l~ = 1.2γ`0~σ`con~A`p~ = " + F2(1.2 * 1.05 * c.sigcon * c.Ap / 1000)));
    // A second report shows that the factor is not multiplied into the stored state each time one
    // is written.
    CRTF again;
    m.calc.CreateJss(0, &again);
    EXPECT_EQ(sdtest::DocumentDump(again), doc);
}

TEST(TcAxialCalc, IndirectReinforcementCounts) {
    {  // spiral with a core of 400 and a pitch of 50
        tct::AxialMember m;
        m.data.bLocalCompression = 1;
        m.data.nIndirectForm = 2;
        m.data.dAl = 60000;
        m.data.dAb = 150000;
        // Nine turns fit 400/50 + 1. The core area of about 125664 lies between Al and Ab, so the
        // spiral counts here.
        m.data.spiral = {10, 400, 50};
        const std::string doc = Report(m);
        EXPECT_TRUE(Has(doc, "螺旋式钢筋应最少配置 9 圈")) << doc;
    }
    {  // a short mesh still asks for four
        tct::AxialMember m;
        m.data.bLocalCompression = 1;
        m.data.nIndirectForm = 1;
        // Two tendons bring a much smaller force than the default six, to suit the small bearing
        // area of 9000.
        m.data.nTendonCount = 2;
        m.data.dAl = 9000;
        m.data.dAb = 1000000;
        m.data.aGrid[0] = {4, 8, 100, 50};
        m.data.aGrid[1] = {4, 8, 100, 50};
        const std::string doc = Report(m);
        EXPECT_TRUE(Has(doc, "方格网钢筋应最少配置 4 片")) << doc;
    }
    {  // a core smaller than the bearing area: the plain concrete
        tct::AxialMember m;
        m.data.bLocalCompression = 1;
        m.data.nIndirectForm = 2;
        m.data.dAl = 60000;
        m.data.dAb = 150000;
        // A core of 200 has an area of π·200²/4 = 31415.93, below the 60000 of the bearing area,
        // so the spiral cannot be counted.
        m.data.spiral = {10, 200, 50};
        const std::string doc = Report(m);
        EXPECT_TRUE(Has(doc, "间接钢筋核芯面积 A`cor~ = 31415.93 < 局部受压面积 A`l~ = 60000.00"));
        // Either wording will do, since this case is about leaving the spiral out and not about
        // the verdict.
        EXPECT_TRUE(Has(doc, "素混凝土局部受压承载力") || Has(doc, "局部受压承载力不满足要求。"));
    }
}

// The strength row used to be nFptk while the materials came from the
// grade index the table never showed.
TEST(TcAxialCalc, StrandGradeSetsTheControlStress) {
    tct::AxialMember m;
    // Index 6 must lead to 1860 and a control stress of 1395, where the default index 2 gives 1670
    // and 1252.5.
    m.data.nSteelGrade = 6;
    m.calc.Ini_Data();
    EXPECT_DOUBLE_EQ(m.calc.fptk, 1860);
    EXPECT_DOUBLE_EQ(m.calc.sigcon, 0.75 * 1860);
}

class TcAxialCalcFile : public tct::MemberFolder {};

// With γRE from a file the verdict follows the tension the report prints.
TEST_F(TcAxialCalcFile, SeismicFactorInTheVerdictAndTheRequiredArea) {
    CZhouXinData written;
    written.fNg = 650;
    written.dSeismicBending = 1.25;
    const std::string path = Path("seismic.dat");
    // The factor goes through SaveData and LoadData so that the test covers a value read from a
    // file, not one set in memory.
    ASSERT_EQ(written.SaveData(path), 1);
    tct::AxialMember m;
    ASSERT_EQ(m.data.LoadData(path), 1);
    const std::string doc = Report(m);
    const CZhouXinJiSuan& c = m.calc;
    // With fNg at 650 the factored tension is 962 kN, and 1.25 times that is the 1202.500 kN the
    // report must print.
    const double n = 962000 * 1.25;
    // If the unscaled requirement already exceeded Ap, the failing verdict below would prove
    // nothing about the factor.
    ASSERT_LE(c.dApReq, c.Ap);  // without γRE the area would suffice
    EXPECT_TRUE(Has(doc, "轴向拉力设计值 N =  1202.500 (kN) >"));
    EXPECT_TRUE(Has(doc, winport::Format("预应力钢筋截面面积应为  %.0f (mm^2~)", (n - c.fy * c.As) / c.fpy)));
    EXPECT_TRUE(Has(doc, "截面承载力不符合要求"));
}

// Spoils one field at a time and expects CheckData to refuse the member, name that field in its
// last message and leave the data as it was.
TEST(TcAxialCalc, CheckRefusesWhatGivesNoFiniteNumbers) {
    struct Case {
        // Must be spelled as the message quotes it, index included, as in aGrid[0].fSpacing.
        const char* field;
        void (*spoil)(CZhouXinData&);
    };
    // The bearing cases first switch on bLocalCompression. A duct of 62400 uses up the whole gross
    // section, and 3e38f is still finite but so near the float maximum that a load factor of 1.2
    // would overflow it.
    const Case cases[] = {
        {"nSectionType", [](CZhouXinData& d) { d.nSectionType = 2; }},
        {"dAl", [](CZhouXinData& d) { d.bLocalCompression = 1, d.dAl = 0; }},
        {"dStrengthRatio", [](CZhouXinData& d) { d.dStrengthRatio = 0; }},
        {"nB", [](CZhouXinData& d) { d.nB = 5; }},
        {"nBarCount", [](CZhouXinData& d) { d.nBarCount = -1; }},
        {"nBarDia", [](CZhouXinData& d) { d.nBarDia = 0; }},
        {"dDuctArea", [](CZhouXinData& d) { d.dDuctArea = 62400; }},
        {"fNq", [](CZhouXinData& d) { d.fNq = NAN; }},
        {"fNg", [](CZhouXinData& d) { d.fNg = 3e38f; }},
        {"nTendonCount", [](CZhouXinData& d) { d.nTendonCount = 101; }},
        {"dAb", [](CZhouXinData& d) { d.bLocalCompression = 1, d.dAb = 1e300; }},
        {"aGrid[0].fSpacing", [](CZhouXinData& d) { d.bLocalCompression = 1, d.aGrid[0].fSpacing = 0; }},
        {"nConcreteGrade", [](CZhouXinData& d) {
             // Slot 0 is marked as custom but holds a blank record; the message has to name the
             // grade field that selects it.
             d.customMaterials.m_bCustomCon[0] = 1;
             d.customMaterials.m_ConProp[0] = Con_Prop{};
         }},
        {"nRebarGrade", [](CZhouXinData& d) {
             d.customMaterials.m_bCustomZJ[0] = 1;
             d.customMaterials.m_ZJProp[0] = Rein_Prop{};
         }},
    };
    {
        // The untouched member must pass, so each refusal below is due to its one spoiled field.
        tct::AxialMember good;
        EXPECT_EQ(good.calc.CheckData(), 1);
    }
    for (const Case& c : cases) {
        // Without this, back() could return the message of an earlier case.
        calcframe::ResetMessageState();
        tct::AxialMember m;
        c.spoil(m.data);
        // The saved bytes taken before and after show that the check reports without repairing.
        // Bytes also work for the NaN case, where comparing the values would never find them
        // equal.
        const std::string before = tct::AxialBody(m.data);
        EXPECT_EQ(m.calc.CheckData(), 0) << c.field;
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty()) << c.field;
        EXPECT_TRUE(Has(messages.back().text, std::string("“") + c.field + "”")) << messages.back().text;
        EXPECT_EQ(tct::AxialBody(m.data), before);
    }
    calcframe::ResetMessageState();
}

// ---- the run and its sketch ----

class TcAxialRun : public tct::MemberFolder {};

// Collects the entities of one type in canvas order. The pointers are borrowed from the canvas and
// must not outlive it.
template <class T>
std::vector<const T*> Entities(const CBase_SGT& c) {
    std::vector<const T*> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const T*>(c.GetEntity(i))) out.push_back(e);
    return out;
}

// Compares floats exactly and in drawing direction: the same line drawn from x2 to x1 does not
// match. Expected coordinates should therefore be exactly representable, as the whole numbers used
// here are.
bool HasHorizontalLine(const CBase_SGT& c, float y, float x1, float x2) {
    for (const ACAD_LINE* l : Entities<ACAD_LINE>(c))
        if (l->p1.y == y && l->p2.y == y && l->p1.x == x1 && l->p2.x == x2) return true;
    return false;
}

TEST(TcAxialSketch, RectangleSteelLines) {
    tct::AxialMember m;
    m.calc.Ini_Data();
    auto canvas = CBase_SGT::NewMemDxf();
    tendoncalc::MemberSketchState state;
    m.calc.Draw_RecStl(m.data, canvas.get(), state);
    // The sketch is four times the section: the outer steel lines lie at 4·(260 − 35) = 900 and
    // 4·35 = 140, and the middle one at half height, 520.
    EXPECT_TRUE(HasHorizontalLine(*canvas, 4 * (260 - 35), -360, 360));
    EXPECT_TRUE(HasHorizontalLine(*canvas, 140, -360, 360));
    EXPECT_TRUE(HasHorizontalLine(*canvas, 2 * 260, -240, 240));
    EXPECT_EQ(state.rowDrawings, 1);
}

TEST(TcAxialSketch, CircleBarsOnTheRing) {
    tct::AxialMember m;
    m.data.nSectionType = 1;
    m.data.nD = 400;
    m.calc.Ini_Data();
    auto canvas = CBase_SGT::NewMemDxf();
    tendoncalc::MemberSketchState state;
    m.calc.Draw_CirSt(m.data, canvas.get(), state);
    EXPECT_EQ(state.steel.c, 10.0f);
    // Every bar has a line to the centre: its start is the bar.
    std::vector<const ACAD_LINE*> spokes;
    // With nD at 400 the centre is (200, 200). Lines starting at y = -50 are not bars and are left
    // out.
    for (const ACAD_LINE* l : Entities<ACAD_LINE>(*canvas))
        if (l->p2.x == 200 && l->p2.y == 200 && l->p1.y != -50) spokes.push_back(l);
    const int n = 10;
    // Stops the test on a wrong count, because the loop below indexes up to n − 1.
    ASSERT_EQ(spokes.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        // The ring is walked from π in steps of 36 degrees, so the first bar lies one step past π
        // and the tenth back at it. The radius of 165 is 200 less 35.
        const double a = std::numbers::pi + i * 2 * std::numbers::pi / n;
        EXPECT_NEAR(spokes[static_cast<std::size_t>(i - 1)]->p1.x, 200 + 165 * std::cos(a), 1e-3) << i;
        EXPECT_NEAR(spokes[static_cast<std::size_t>(i - 1)]->p1.y, 200 + 165 * std::sin(a), 1e-3) << i;
    }
}

// A sketch is written only with a work path and a stem that stays inside it. In the other cases
// JiSuan still returns 1, so a run without a sketch is not a failed run.
TEST_F(TcAxialRun, SketchInTheWorkPathOnly) {
    struct Case {
        std::string workPath;
        std::string stem;
        bool written;
    };
    const Case cases[] = {{Folder(), "ZhouXin", true}, {"", "ZhouXin", false}, {Folder(), "../ZhouXin", false}};
    for (const Case& c : cases) {
        tct::AxialMember m;
        m.data.m_strFileStem = c.stem;
        // The work path is global, so it is put back before the file check. Nothing in between
        // leaves the loop body early.
        const std::string saved = G_strWorkPath;
        G_strWorkPath = c.workPath;
        m.calc.Ini_Data();
        EXPECT_EQ(m.calc.JiSuan(&m.data), 1);
        G_strWorkPath = saved;
        EXPECT_EQ(std::filesystem::exists(Path("ZhouXin_jt0.dxf")), c.written) << c.stem << c.workPath;
        // A file left from the first case would look like one written by the next.
        std::filesystem::remove(Path("ZhouXin_jt0.dxf"));
    }
}

TEST(TcAxialCalc, UnfinishedSlotsShowTheirBoxes) {
    // Declared before the scoped installer so that it is destroyed after it. Recording the boxes
    // also keeps the test from waiting for a user.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    tct::AxialMember m;
    EXPECT_EQ(m.calc.SetDefPeiJin(), 1);
    EXPECT_EQ(m.calc.DrawSGT(nullptr, 0, 0), 1);
    EXPECT_EQ(m.calc.ChengZaiLi_JiSuan(), 1);
    EXPECT_EQ(m.calc.ChengZaiLi_YanSuan(), 1);
    // Returns -1 and shows no box, which is why five calls leave four entries.
    EXPECT_EQ(m.calc.CreateJt(0, nullptr), -1);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "设置缺省配筋, 尚未完成 !");
    EXPECT_EQ(shown[1].text, "绘制施工图, 尚未完成 !");
    EXPECT_EQ(shown[2].text, "承载力计算, 尚未完成 !");
    EXPECT_EQ(shown[3].text, "承载力验算, 尚未完成 !");

    // Assignment rebinds the member only.
    CZhouXinJiSuan other;
    // The 5 is a marker: an assignment copying the results would replace it with the value from
    // m.calc.
    other.dApReq = 5;
    other = m.calc;
    EXPECT_EQ(other.pData, &m.data);
    EXPECT_EQ(other.dApReq, 5);
}

}  // namespace zhouxin_calc_test

namespace zhouxin_calc_test {

// Searches all messages for the exact text, so their order and any further messages do not matter.
bool Told(const std::string& text) {
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.text == text) return true;
    return false;
}

// The guards the report keeps: A0 raised to 1e-6, ftk taken as 10.0 and
// Aln as 1e-6 with their messages, the estimate's fpy of 10.0; a crack
// grade outside A and B prints the heading alone.
TEST(TcAxialCalc, KeptGuards) {
    calcframe::ResetMessageState();
    tct::AxialMember m;
    m.calc.Ini_Data();
    CRTF rtf;
    int item = 0;
    // Zeroed after Ini_Data, which would otherwise compute the area anew. Grade 2 is neither A (0)
    // nor B (1).
    m.calc.A0 = 0;
    m.data.nCrackGrade = 2;
    m.calc.Crack_LieFeng(&rtf, item);
    EXPECT_DOUBLE_EQ(m.calc.A0, 1e-6);
    const std::string heading = sdtest::DocumentDump(rtf);
    EXPECT_TRUE(Has(heading, "1、轴心受拉构件使用阶段的抗裂度验算"));
    // The line naming the grade starts with this character, as in 按B级抗裂度构件计算。, so its absence
    // shows that no grade was handled.
    EXPECT_FALSE(Has(heading, "按"));

    m.calc.ftk = 0;
    CRTF b;
    m.calc.Crack_LieFeng_B(1, 1, 1, &b);
    EXPECT_DOUBLE_EQ(m.calc.ftk, 10.0);
    EXPECT_TRUE(Told("    砼的抗裂强度有误。"));

    tct::AxialMember local;
    local.data.bLocalCompression = 1;
    local.data.dAl = 3000;  // below the duct area
    local.data.dAb = 1e7;
    local.calc.Ini_Data();
    CRTF l;
    local.calc.LocalCompress(&l);
    EXPECT_TRUE(Told("砼局部受压面积小于孔道面积!"));

    m.calc.fpy = 0;
    EXPECT_EQ(m.calc.Estimate_Ap(&m.data), 0);
    EXPECT_DOUBLE_EQ(m.calc.fpy, 10.0);
    EXPECT_TRUE(Told("估算预应力钢筋面积时\n，预应力钢筋抗拉强度设计值为0!"));
    // Estimate_Ap has just left 10.0 here, so fpy must be zeroed again for Get_Ap to reach its own
    // guard.
    m.calc.fpy = 0;
    m.calc.Get_Ap();
    // The float 1e-6f widened to double differs from the double 1e-6 expected for A0 above, hence
    // the cast.
    EXPECT_DOUBLE_EQ(m.calc.fpy, static_cast<double>(1e-6f));
    calcframe::ResetMessageState();
}

}  // namespace zhouxin_calc_test
