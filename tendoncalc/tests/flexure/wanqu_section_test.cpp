#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/member_calc.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace {

namespace tct = tendoncalc::testing;

// A part of a section: width × height with its centroid at y.
struct Block {
    double w, t, y;
};

// Area, centroid and inertia by the parallel-axis theorem.
void Properties(std::initializer_list<Block> blocks, double& area, double& centroid, double& inertia) {
    area = 0;
    double moment = 0;
    for (const Block& b : blocks) {
        area += b.w * b.t;
        moment += b.w * b.t * b.y;
    }
    centroid = moment / area;
    inertia = 0;
    for (const Block& b : blocks) inertia += b.w * b.t * b.t * b.t / 12 + b.w * b.t * (b.y - centroid) * (b.y - centroid);
}

// Prepares and forms the section; the report goes to `rtf`.
int Form(tct::BoundMember<>& m, CRTF& rtf) {
    m.calc.Ini_Data();
    int section = 0;
    return m.calc.JiBenCanShu(section, &rtf);
}

TEST(TcSection, SectionsWithoutSteelMatchTheParallelAxisTheorem) {
    const struct {
        int type;
        std::initializer_list<Block> blocks;
    } cases[] = {
        {0, {{300, 1200, 600}}},
        {1, {{300, 1050, 525}, {800, 150, 1125}}},
        {2, {{500, 150, 75}, {300, 900, 600}, {800, 150, 1125}}},
    };
    for (const auto& c : cases) {
        tct::BoundMember<> m;
        m.ClearRows();
        m.data.nSectionType = c.type;
        CRTF rtf;
        ASSERT_EQ(Form(m, rtf), 1);
        double area = 0, centroid = 0, inertia = 0;
        Properties(c.blocks, area, centroid, inertia);
        EXPECT_DOUBLE_EQ(m.calc.An, area) << c.type;
        EXPECT_DOUBLE_EQ(m.calc.A0, area);
        EXPECT_NEAR(m.calc.dYn, centroid, 1e-9);
        EXPECT_NEAR(m.calc.dY0, centroid, 1e-9);
        EXPECT_NEAR(m.calc.dIn, inertia, inertia * 1e-12);
        EXPECT_NEAR(m.calc.dI0, inertia, inertia * 1e-12);
        double gross = 0, perimeter = 0;
        m.calc.Get_JM_CanShu(gross, perimeter);
        EXPECT_DOUBLE_EQ(gross, area);
    }
    // The closed forms themselves.
    double area = 0, centroid = 0, inertia = 0;
    Properties({{300, 1200, 600}}, area, centroid, inertia);
    EXPECT_EQ(area, 360000);
    EXPECT_DOUBLE_EQ(inertia, 4.32e10);
    Properties({{300, 1050, 525}, {800, 150, 1125}}, area, centroid, inertia);
    EXPECT_EQ(area, 435000);
    EXPECT_NEAR(centroid, 690.517, 5e-4);
    EXPECT_NEAR(inertia, 6.04484e10, 1e5);
}

TEST(TcSection, ReportLines) {
    tct::BoundMember<> m;
    m.ClearRows();
    CRTF rtf;
    ASSERT_EQ(Form(m, rtf), 1);
    const std::string text = sdtest::DocumentDump(rtf);
    EXPECT_NE(text.find("一、使用阶段的计算"), std::string::npos);
    EXPECT_NE(text.find("1、截面几何特征"), std::string::npos);
    EXPECT_NE(text.find("    净截面面积 An = 360000.0(mm^2~) "), std::string::npos) << text;
    EXPECT_NE(text.find("    换算截面惯性矩 I0 =  4.32e+10(mm^4~) "), std::string::npos) << text;
}

TEST(TcSection, PretensionedRowJoinsTheTransformedSection) {
    tct::BoundMember<> m;
    m.ClearRows();
    m.data.nTensionMethod = 0;
    m.data.nRowCount[0] = 1;
    m.data.rows[0].fPTDist = 100;
    m.data.rows[0].nPTBundles = 3;
    m.data.nPTPerBundle = 2;
    m.data.fPTDuctDia = 70;
    CRTF rtf;
    ASSERT_EQ(Form(m, rtf), 1);
    EXPECT_EQ(m.data.fPTDuctDia, m.data.fPTDia);
    EXPECT_EQ(m.data.fPCDuctDia, m.data.fPCDia);
    const double ap = 6 * 140.0;  // six strands of 15.2 mm
    EXPECT_DOUBLE_EQ(m.calc.Ap, ap);
    const double a = m.calc.alphaEp;
    EXPECT_DOUBLE_EQ(m.calc.An, 360000 - ap);
    EXPECT_DOUBLE_EQ(m.calc.A0, 360000 + (a - 1) * ap);
    EXPECT_NEAR(m.calc.dY0, (360000 * 600.0 + (a - 1) * ap * 100) / (360000 + (a - 1) * ap), 1e-9);
    // Eccentricity and edge distance from the transformed centroid.
    EXPECT_NEAR(m.calc.dEp0, m.calc.dY0 - 100, 1e-9);
    EXPECT_NEAR(m.calc.dApEdge, 100, 1e-9);
    // No ordinary rows: their edge distances are 0 and a is ap.
    EXPECT_EQ(m.calc.dAsEdge, 0);
    EXPECT_EQ(m.calc.dAsEdgeC, 0);
    EXPECT_DOUBLE_EQ(m.calc.dAEdge, m.calc.dApEdge);
    EXPECT_DOUBLE_EQ(m.calc.dH0, 1100);
}

TEST(TcSection, CoverFromTheRows) {
    const struct {
        float ptDist;
        int stRows;
        float stDist;
        int expected;
    } cases[] = {
        {20, 0, 0, 20},   // 20 − 8 = 12, raised to 20
        {88, 0, 0, 65},   // 88 − 8 = 80, lowered to 65
        {70, 1, 50, 38},  // the ST row's 50 − 25/2
        {45, 1, 50, 25},  // the ST row lies above the cover 37: 37 − 12
    };
    for (const auto& c : cases) {
        tct::BoundMember<> m;
        m.data.nRowCount[0] = 1;
        m.data.nRowCount[2] = c.stRows;
        m.data.rows[0].fPTDist = c.ptDist;
        m.data.rows[0].fSTDist = c.stDist;
        m.data.fPTDia = 15.2f;
        m.data.nSTDia = 25;
        m.calc.JiSuan_as();
        EXPECT_EQ(m.data.nCover, c.expected) << c.ptDist;
    }
}

TEST(TcSection, OwnInertiaOfABarIsTransformedOnce) {
    tct::BoundMember<> m;
    m.ClearRows();
    m.data.nRowCount[2] = 1;
    m.data.rows[0].nSTBars = 1;
    m.data.rows[0].fSTDist = 50;
    m.data.nSTDia = 32;
    m.data.nRowCount[0] = 1;
    m.data.rows[0].nPTBundles = 1;
    m.data.rows[0].fPTDist = 80;
    m.data.nPTPerBundle = 1;
    m.data.fPTDia = 15.2f;
    m.calc.Ini_Data();
    const double alphaEs = m.calc.alphaEs, alphaEp = m.calc.alphaEp;
    ASSERT_GT(alphaEs - 1, 1.5);
    // About the bar's own level only its own inertia is left.
    double aboutYn = 0, aboutY0 = 0;
    m.calc.Offset_Is(50, 50, aboutYn, aboutY0);
    const double bar = std::numbers::pi / 64 * std::pow(32.0, 4);
    EXPECT_NEAR(aboutYn, bar * (alphaEs - 1), 1e-6);
    EXPECT_NEAR(aboutY0, bar * (alphaEs - 1), 1e-6);
    m.calc.Offset_Ip(80, 80, aboutYn, aboutY0);
    EXPECT_NEAR(aboutYn, std::numbers::pi / 64 * std::pow(static_cast<double>(15.2f), 4) * alphaEp, 1e-6);
}

TEST(TcSection, EffectiveDepthBelowZeroIsTakenAsTen) {
    calcframe::ResetMessageState();
    tct::BoundMember<> m;
    m.ClearRows();
    // Ordinary bars counted negative nearly cancel the tendon: the
    // resultant's lever lies far above the section.
    m.data.nSteelKind = 2;
    m.data.fPTDia = 25.01f;
    m.data.nPTPerBundle = 1;
    m.data.nRowCount[0] = 1;
    m.data.rows[0].nPTBundles = 1;
    m.data.rows[0].fPTDist = 60;
    m.data.nRowCount[2] = 1;
    m.data.rows[0].nSTBars = -1;
    m.data.rows[0].fSTDist = 50;
    m.data.nSTDia = 25;
    CRTF rtf;
    ASSERT_EQ(Form(m, rtf), 1);
    EXPECT_EQ(m.calc.dH0, 10);
    EXPECT_TRUE(tct::Reported("截面有效高度错误：h0 = -"));
    EXPECT_TRUE(tct::Reported("，程序处理为10mm"));
}

TEST(TcSection, HolesBeyondTheAreaStopTheStage) {
    calcframe::ResetMessageState();
    tct::BoundMember<> m;
    m.data.fPTDuctDia = 500;  // two ducts of 500 mm in a 300 × 1200 web
    CRTF rtf;
    EXPECT_EQ(Form(m, rtf), 0);
    EXPECT_TRUE(tct::Reported("截面面积信息错误!孔道面积和非预应力钢筋面积之和大于截面面积!"));
    const std::string text = sdtest::DocumentDump(rtf);
    EXPECT_NE(text.find("一、使用阶段的计算"), std::string::npos);
    EXPECT_NE(text.find("截面信息错误，程序中断退出。"), std::string::npos);
    EXPECT_EQ(text.find("截面几何特征"), std::string::npos);
}

TEST(TcSection, FirstMomentsOfTheRectangle) {
    tct::BoundMember<> m;
    m.ClearRows();
    CRTF rtf;
    ASSERT_EQ(Form(m, rtf), 1);
    double s0 = 0, s1 = 1, s2 = 1, sig0 = 1, sig1 = 1, sig2 = 1;
    m.calc.Get_S0(0, s0, s1, s2, sig0, sig1, sig2);
    EXPECT_DOUBLE_EQ(s0, 300 * 600.0 * 600 / 2);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(m.calc.Get_PJJMArea(), 300 * 1200.0);
}

TEST(TcSection, FirstMomentOfTheSteelBelowALevel) {
    tct::BoundMember<> m;  // one PT row at 60 (2 bundles of 7), one ST row at 50 (2 bars of 25)
    CRTF rtf;
    ASSERT_EQ(Form(m, rtf), 1);
    const double y0 = m.calc.dY0;
    const double tendons = 2 * (7 * m.calc.alphaEp * 140 - std::numbers::pi / 4 * 70 * 70);
    const double bars = 2 * (m.calc.alphaEs - 1) * std::numbers::pi / 4 * 25 * 25;
    // Below the centroid the rows between the level and the tension edge count.
    EXPECT_NEAR(m.calc.Get_Axy(300), (300 - 60) * tendons + (300 - 50) * bars, 1e-6);
    EXPECT_NEAR(m.calc.Get_Axy(55), (55 - 50) * bars, 1e-6);
    // Above the centroid only rows above the level would count.
    EXPECT_EQ(m.calc.Get_Axy(y0 + 100), 0);
    // At the centroid itself the tendons' test, in single precision, takes
    // y0 + 1e-6 as y0: the level counts as above, so the tendons below drop out.
    EXPECT_NEAR(m.calc.Get_Axy(y0), (y0 - 50) * bars, 1e-6);
}

}  // namespace
