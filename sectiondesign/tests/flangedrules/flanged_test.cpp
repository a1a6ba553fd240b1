// T, inverted-T and I section flexure by both editions. Materials fc 14.3,
// ft 1.43, fy = fy′ 360, Es 2e5.

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/pj_beam_i.h>

#include "coderules/cr_beams.h"

namespace flanged_test {

namespace {

template <class Beam>
void Prepare(Beam& beam, float as, float as1 = 40) {
    if constexpr (std::is_base_of_v<PJ_BEAM_GangGong2011, Beam>)
        crtest::Setup2011(beam, crtest::C30Hrb400(), as, as1);
    else
        crtest::Setup98(beam, crtest::C30Hrb400(), as, as1);
}

template <class Beam>
class CrFlangedBoth : public ::testing::Test {};
using Editions = ::testing::Types<PJ_BEAM_I_GangGong98, PJ_BEAM_I_GangGong2011>;
TYPED_TEST_SUITE(CrFlangedBoth, Editions);

// T beam bf′ 600, hf′ 100, b 250, h 600, as 40 (h0 560), checked against the
// flange/web split of the rectangular stress block (Park & Paulay):
// Mf = fc·bf′·hf′(h0 − hf′/2) = 437.58 kN·m.
TYPED_TEST(CrFlangedBoth, TBeamFlangeAndWebCases) {
    TypeParam beam;
    Prepare(beam, 40);
    beam.set_value(400e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    EXPECT_EQ(beam.nShape, 1);
    beam.Bent_DJ();
    // Case 1: αs = M/(fc·bf′·h0²) = 0.148661, ξ 0.161741, As = ξ·fc·bf′·h0/fy.
    EXPECT_EQ(beam.nCase, 1);
    EXPECT_NEAR(beam.As, 2158.70, 0.05);
    beam.set_value(500e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.Bent_DJ();
    // Case 2: M1 = fc(bf′ − b)hf′(h0 − hf′/2) = 255.255 kN·m, As1 = 1390.28;
    // αs = (M − M1)/(fc·b·h0²) = 0.218304, ξ 0.249406, As 2777.25.
    EXPECT_EQ(beam.nCase, 2);
    EXPECT_NEAR(beam.As, 2777.25, 0.05);
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.249");
    // xb = 0.5176·560 = 289.88 > hf′: no note.
    EXPECT_EQ(beam.bChaoXian1, 0);
    EXPECT_NEAR(beam.Ksaib, 0.5176, 1e-4);
    // Equilibrium: fc·(bf′ − b)·hf′ + fc·b·x = fy·As with x = ξ·h0.
    const double x = 0.249406 * 560;
    EXPECT_NEAR(14.3 * 350 * 100 + 14.3 * 250 * x, 360 * beam.As, 50);
}

TYPED_TEST(CrFlangedBoth, ISectionWebCase) {
    TypeParam beam;
    Prepare(beam, 60);
    beam.set_value(900e6f, 0, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    EXPECT_EQ(beam.nShape, 3);
    beam.Bent_DJ();
    // Mf 700.128 < M; M1 350.064, As1 1430.0, αs 0.234095, ξ 0.270746;
    // x = 200.35 < h − hf, so the zone stays out of the tension flange.
    EXPECT_EQ(beam.nCase, 2);
    EXPECT_NEAR(beam.As, 3817.53, 0.05);
}

TYPED_TEST(CrFlangedBoth, ShapeCodesAroundTheThresholds) {
    struct Row {
        float hf1, overhang1, hf, overhang;
        int shape;
    };
    const Row rows[] = {
        {1.0f, 100, 0, 0, 0},   {1.01f, 100, 0, 0, 1}, {100, 1.0f, 0, 0, 0},
        {100, 1.01f, 0, 0, 1},  {0, 0, 1.01f, 100, 2}, {0, 0, 100, 1.0f, 0},
        {100, 100, 100, 100, 3},
    };
    for (const Row& row : rows) {
        TypeParam beam;
        Prepare(beam, 40);
        beam.set_value(1e6f, 0, 0, 250, 800, 250 + row.overhang, row.hf, 250 + row.overhang1,
                       row.hf1, 1, 1.0f, 0);
        EXPECT_EQ(beam.JieMian_Shape(), row.shape) << row.hf1 << " " << row.hf;
    }
}

TYPED_TEST(CrFlangedBoth, LowerFlangeDepthSolvesItsQuadratic) {
    TypeParam beam;
    Prepare(beam, 60);
    beam.set_value(1e6f, 0, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    const float X = 1000e6f;
    const float x = beam.JS_x_XiaYiYuan(X);
    // −bf·x² + 2·bf·h0·x − w·k·(2h0 − k) − 2X/fc = 0 with w = bf − b, k = h − hf.
    const double w = 200, k = 650, h0 = 740, bf = 500;
    const double residual = -bf * x * x + 2 * bf * h0 * x - w * k * (2 * h0 - k) - 2 * X / 14.3;
    EXPECT_NEAR(residual / (2 * X / 14.3), 0, 1e-4);
    calcframe::ResetMessageState();
    beam.JS_x_XiaYiYuan(1e14f);  // beyond any root
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (calcframe::Message{0, "受压区进入下翼缘后,方程无解!"}));
}

TYPED_TEST(CrFlangedBoth, CompressionReachingTheTensionFlange) {
    // A shallow I section under a large moment: the zone reaches the
    // tension flange (case 3) only while bLowFlange is set.
    for (int lowFlange : {1, 0}) {
        TypeParam beam;
        Prepare(beam, 60);
        beam.bLowFlange = lowFlange;
        // h − hf = 200 lies above the balanced depth ξb·h0 = 227.7.
        beam.set_value(250e6f, 0, 0, 150, 500, 600, 300, 300, 60, 1, 1.0f, 0);
        beam.Bent_DJ();
        EXPECT_EQ(beam.nCase, lowFlange ? 3 : 2);
        EXPECT_TRUE(std::isfinite(beam.As));
    }
}

TYPED_TEST(CrFlangedBoth, MomentAtTheFlangeCapacityGoesToTheWeb) {
    TypeParam beam;
    Prepare(beam, 40);
    beam.set_value(400e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    const float mf = 14.3f * 600 * 100 * (560 - 50);
    beam.set_value(mf + beam.eps, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.nCase, 2);
    beam.set_value(mf * 0.999f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.nCase, 1);
}

TYPED_TEST(CrFlangedBoth, SectionErrorsAreReported) {
    calcframe::ResetMessageState();
    TypeParam beam;
    Prepare(beam, 40);
    beam.set_value(1e6f, 0, 0, 250, 150, 600, 80, 600, 100, 1, 1.0f, 0);
    bool reported = false;
    for (const auto& m : calcframe::Messages())
        reported |= m == calcframe::Message{210, "配筋计算时截面错误 ！"};
    EXPECT_TRUE(reported);
}

TYPED_TEST(CrFlangedBoth, DetailingHooksIncludeTheAddedFlags) {
    TypeParam beam;
    Prepare(beam, 40);
    beam.set_value(400e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.if_GZPJ(), 0);
    beam.bIMsg[1] = 1;
    beam.szIMsg[1] = "抗扭纵筋构造配筋: 配筋率Us=0.10%   <   Us_min=0.20%\n";
    EXPECT_EQ(beam.if_GZPJ(), 1);
    CRTF doc;
    PJ_GouJian& base = beam;
    base.Out_Message(doc.GetFile());
    EXPECT_EQ(doc.GetDocument().blocks.size(), 1u);
}

TEST(CrFlanged2011, SectionPropertiesMatchAStripSum) {
    PJ_BEAM_I_GangGong2011 beam;
    Prepare(beam, 60);
    beam.set_value(1e6f, 0, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    EXPECT_DOUBLE_EQ(beam.GetA(0), 270000);
    EXPECT_DOUBLE_EQ(beam.GetA(1), 306000);
    const double z = beam.Getz();
    EXPECT_NEAR(z, 408.137, 1e-3);
    // Parallel-axis theorem over the three rectangles, by 0.1 mm strips.
    double sum = 0;
    for (int i = 0; i < 8000; ++i) {
        const double y = (i + 0.5) * 0.1;
        const double width = y < 150 ? 500 : (y < 680 ? 300 : 600);
        sum += width * 0.1 * (y - z) * (y - z);
    }
    EXPECT_NEAR(beam.GetI(z) / sum, 1, 1e-6);
    EXPECT_NEAR(beam.GetI(z), 2.02095e10, 1e5);
    beam.dAreaAll = 0;  // not an override
    EXPECT_DOUBLE_EQ(beam.GetA(1), 306000);
    beam.dAreaAll = 123;
    beam.dAreaLa = 45;
    EXPECT_DOUBLE_EQ(beam.GetA(1), 123);
    EXPECT_DOUBLE_EQ(beam.GetA(0), 45);
    PJ_YYLParam& part = beam;
    EXPECT_NEAR(part.Getz(), 408.137, 1e-3);
}

TEST(CrFlanged2011, CapacityOfTheDesignedTBeam) {
    PJ_BEAM_I_GangGong2011 beam;
    Prepare(beam, 40);
    beam.set_value(500e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.As = 2777.25f;
    // X = fy·As/(α1·fc); x = (X − (bf′ − b)·hf′)/b = 139.667 below the flange.
    EXPECT_NEAR(beam.GetKsi(), 0.24941, 1e-5);
    // α1fc(bf′ − b)hf′(h0 − hf′/2) + α1fc·b·x(h0 − x/2).
    EXPECT_NEAR(beam.GetMu(), 500e6, 0.01e6);
    PJ_BEAM_GangGong2011& base = beam;
    EXPECT_NEAR(base.GetKsi(), 0.24941, 1e-5);
    // A user-defined concrete counts (fc 20 on grade 30).
    beam.fc = 20;
    EXPECT_NEAR(beam.GetKsi(), 360 * 2777.25 / 20 / 600 / 560, 1e-5);
    // An unknown grade with the substitute fc 10 stays finite.
    beam.grade = 17.5;
    beam.fc = 10;
    EXPECT_TRUE(std::isfinite(beam.GetKsi()));
}

TEST(CrFlanged2011, WebHeightsAndTheBaseShearFactor) {
    PJ_BEAM_I_GangGong2011 beam;
    Prepare(beam, 60);
    beam.set_value(0, 200e3f, 0, 120, 800, 120, 0, 400, 120, 1, 1.0f, 0);
    // Shape 1: hw = h0 − hf′ = 620; r = 620/120 → k = 0.25 − (r − 4)·0.025.
    EXPECT_DOUBLE_EQ(beam.Get_hw(), 620);
    EXPECT_NEAR(beam.Get_Betas(), 0.22083, 1e-5);
    beam.Sheer();
    // Vlim = k·γd⁻¹·βc·fc·b·h0 = 254.93 kN (a rectangle would take 0.2).
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("=254.93kN"), std::string::npos);
    beam.set_value(0, 200e3f, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    EXPECT_DOUBLE_EQ(beam.Get_hw(), 530);
    beam.set_value(0, 200e3f, 0, 300, 800, 500, 150, 300, 0, 1, 1.0f, 0);
    EXPECT_DOUBLE_EQ(beam.Get_hw(), 650);
    // Torsion moduli: web b²(3h − b)/6 and flanges t²w/2 (w²t/2 when w < t).
    beam.set_value(0, 200e3f, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    EXPECT_NEAR(beam.Get_wt(), 150.0 * 150 * 200 / 2 + 300.0 * 300 * 2100 / 6 + 120.0 * 120 * 300 / 2,
                1);
}

TEST(CrFlanged98, WebHeightRatioByShape) {
    PJ_BEAM_I_GangGong98 beam;
    Prepare(beam, 60);
    beam.set_value(0, 0, 0, 300, 800, 500, 150, 600, 120, 1, 1.0f, 0);
    float r = 0;
    beam.Get_JMhw(r);
    EXPECT_FLOAT_EQ(r, 530.0f / 300);
}

// With no flanges the 2011 I class designs as the rectangle in every tendon
// case.
TEST(CrFlanged2011, NoFlangesEqualsTheRectangleInEveryTendonCase) {
    CBeamYYLData data;
    data.m_nSteelKind = CYYLDataBase::kStrand;
    data.m_nClass = 6;
    data.m_dConCoef[0] = data.m_dConCoef[1] = 0.75;
    data.m_dTotalLoss[0] = data.m_dTotalLoss[1] = 200;
    data.m_dAp[0] = 420;
    data.m_dAp[1] = 100;
    data.m_dAs[1] = 200;
    for (int c = 0; c <= 7; ++c) {
        PJ_BEAM_GangGong2011 rect;
        PJ_BEAM_I_GangGong2011 flanged;
        for (PJ_BEAM_GangGong2011* beam : {&rect, static_cast<PJ_BEAM_GangGong2011*>(&flanged)}) {
            Prepare(*beam, 40);
            data.m_nContent = std::min(std::max(c, 1), 4);
            beam->IniYYLData(c == 0 ? nullptr : &data, 1, 3, 0);
            beam->iYYLCase = c;
        }
        rect.set_value(700e6f, 0, 0, 300, 700, 1, 1.0f, 0);
        flanged.set_value(700e6f, 0, 0, 300, 700, 300, 0, 300, 0, 1, 1.0f, 0);
        for (PJ_BEAM_GangGong2011* beam : {&rect, static_cast<PJ_BEAM_GangGong2011*>(&flanged)})
            if (c >= 5) beam->As = 500;
        rect.Bent_DJ();
        flanged.Bent_DJ();
        EXPECT_NEAR(flanged.As, rect.As, 1e-2) << c;
        EXPECT_NEAR(flanged.Ap, rect.Ap, 1e-2) << c;
        EXPECT_EQ(flanged.bChaoXian1, rect.bChaoXian1) << c;
        EXPECT_EQ(flanged.bGouZao1, rect.bGouZao1) << c;
        for (const char* key : {"Wan.Ksai", "Wan.RTF.As", "Wan.RTF.Ksai", "Wan.Area"})
            EXPECT_EQ(flanged.varWan[key], rect.varWan[key]) << c << " " << key;
    }
}

TEST(CrFlanged98, NoFlangesEqualsTheRectangleAboveTheMinima) {
    PJ_BEAM_GangGong98 rect;
    PJ_BEAM_I_GangGong98 flanged;
    Prepare(rect, 40);
    Prepare(flanged, 40);
    rect.set_value(300e6f, 0, 0, 300, 700, 1, 1.0f, 0);
    flanged.set_value(300e6f, 0, 0, 300, 700, 300, 0, 300, 0, 1, 1.0f, 0);
    rect.Bent_DJ();
    flanged.Bent_DJ();
    EXPECT_NEAR(flanged.As, rect.As, 1e-2);
    EXPECT_EQ(flanged.varWan["Wan.Ksai"], rect.varWan["Wan.Ksai"]);
}

TEST(CrFlanged98, DoubleReinforcementKeepsTheCompressionMinimum) {
    PJ_BEAM_I_GangGong98 beam;
    Prepare(beam, 40);
    beam.set_value(500e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
    beam.Bent_SJ();
    // Mu = M1 + αsb·fc·b·h0² exceeds M: As′ = b·h·ρ′min (0.2 %) by detailing,
    // Mr = M − As′·fy′·(h0 − a′s) stays above Mf... in the web.
    EXPECT_EQ(beam.bGouZao2, 1);
    EXPECT_NEAR(beam.As1, 250 * 600 * 0.002, 1e-3);
    const float mr = 500e6f - 300 * 360 * 520.0f;
    const float m1 = 14.3f * 350 * 100 * 510;
    const float alfas = (mr - m1) / (14.3f * 250 * 560 * 560);
    const float ksi = 1 - std::sqrt(1 - 2 * alfas);
    EXPECT_NEAR(beam.As, 1390.28f + ksi * 14.3f * 250 * 560 / 360 + 300, 0.1);
    EXPECT_EQ(beam.varWan["Wan.bDanJin"], "0");
}

}  // namespace

namespace {

// b 300, h 800, bf′ 600/hf′ 120, bf 500/hf 150, as 60, fy 360 (code 3),
// fyv 270 (code 1), ζ 1.2. Plastic moduli: flanges t²w/2 (2.25e6, 2.16e6),
// web b²(3h − b)/6 = 3.15e7 (sand-heap analogy).
template <class Beam>
void TorsionSection(Beam& beam, float V, float T) {
    Prepare(beam, 60);
    beam.set_value(0, V, T, 300, 800, 500, 150, 600, 120, 1, 1.2f, 0);
}

TEST(CrFlangedTorsion98, WorkedCase) {
    PJ_BEAM_I_GangGong98 beam;
    TorsionSection(beam, 200e3f, 30e6f);
    beam.Sheer_Twist();
    EXPECT_NEAR(std::stod(beam.varJianNiu["JianNiu.Wt1"]), 2.25e6, 1);
    EXPECT_NEAR(std::stod(beam.varJianNiu["JianNiu.Wt2"]), 3.15e7, 4);
    EXPECT_NEAR(std::stod(beam.varJianNiu["JianNiu.Wt3"]), 2.16e6, 1);
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "JN");
    // τ = V/(b·h0) + T/Wt = 1.73632 below 0.25·fc/γd.
    EXPECT_EQ(beam.bChaoXian1, 0);
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("=1.74(N/mm^2~) <"), std::string::npos);
    // Shares 1.8797, 26.3158, 1.8045 kN·m; βt = βt2 = 0.974539; cores
    // 100 × 50, 200 × 700, 200 × 20.
    EXPECT_NEAR(beam.Avt1, 0.530561, 2e-6);
    EXPECT_NEAR(beam.Avt2, 0.273359, 2e-6);
    EXPECT_NEAR(beam.Avt3, 0.636673, 2e-6);
    EXPECT_NEAR(beam.Ast1, 143.25, 0.01);
    EXPECT_NEAR(beam.Ast2, 480.0, 0.01);  // 442.84 raised to 0.2 % of b·h
    EXPECT_EQ(beam.bIMsg[1], 1);
    EXPECT_EQ(beam.szIMsg[1], "腹板抗扭纵筋构造配筋:  配筋率 Us=0.18%   <   Us_min=0.20%\n");
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Ast2"],
              "Ast2=442.84mm^2~  ρ`tl~=0.18% < ρ`tlmin~=0.20% 按构造配筋Ast2=480mm^2~");
    EXPECT_NEAR(beam.Ast3, 252.12, 0.01);
    EXPECT_NEAR(beam.AsvWeb, 0.413337, 2e-6);
    EXPECT_NEAR(beam.Ast, beam.Ast1 + beam.Ast2 + beam.Ast3, 1e-3);
    EXPECT_EQ(beam.varJianNiu["JianNiu.bGouZaoNiuZJ"], "1");
    EXPECT_EQ(beam.V, 200e3f);
}

TEST(CrFlangedTorsion98, FlangeWidthsAreCutAndStayCut) {
    PJ_BEAM_I_GangGong98 beam;
    Prepare(beam, 60);
    beam.set_value(0, 200e3f, 30e6f, 300, 800, 300 + 6 * 150 + 1, 150, 600, 120, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.bf, 300 + 6 * 150);
    // An overhang narrower than its thickness: w²t/2.
    beam.set_value(0, 200e3f, 30e6f, 300, 800, 400, 150, 300, 0, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_NEAR(std::stod(beam.varJianNiu["JianNiu.Wt1"]), 100.0 * 100 * 150 / 2, 1);
}

TEST(CrFlangedTorsion98, ARectangleCarriesAllTorqueInTheWeb) {
    PJ_BEAM_I_GangGong98 beam;
    Prepare(beam, 60);
    beam.set_value(0, 200e3f, 30e6f, 300, 800, 300, 0, 300, 0, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.varJianNiu["JianNiu.Wt1"], "0.000");
    EXPECT_EQ(beam.varJianNiu["JianNiu.Wt3"], "0.000");
    EXPECT_EQ(beam.Avt1, 0);
    EXPECT_EQ(beam.Ast3, 0);
    EXPECT_EQ(beam.bGouZao1, 0);  // no minima for absent parts
    EXPECT_EQ(beam.bIMsg[0], 0);
    EXPECT_GT(beam.Avt2, 0);
}

template <class Beam>
class CrFlangedTorsionBoth : public ::testing::Test {};
TYPED_TEST_SUITE(CrFlangedTorsionBoth, Editions);

TYPED_TEST(CrFlangedTorsionBoth, NegligibleTorqueKeepsAnExceededSection) {
    // T just below γd⁻¹·0.175·ft·Wt with a large V: the section check
    // stays reported (it used to be cleared with the detailing flags).
    TypeParam beam;
    Prepare(beam, 60);
    const float wt = 2.25e6f + 3.15e7f + 2.16e6f;
    const float t = 0.9090909f * 0.175f * 1.43f * wt * 0.99f;
    beam.set_value(0, 1500e3f, t, 300, 800, 500, 150, 600, 120, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "J");
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_EQ(beam.varJianNiu["JianNiu.bChaoJM"], "1");
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("截面不足"), std::string::npos);
    EXPECT_EQ(beam.if_GZPJ(), 0);
    EXPECT_EQ(beam.AsvWeb, 0);
}

TYPED_TEST(CrFlangedTorsionBoth, SmallShearSelectsTheTorsionNote) {
    TypeParam beam;
    TorsionSection(beam, 0.5f, 200e6f);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_EQ(beam.szMsg[0].rfind("抗扭截面不够: T/Wt=", 0), 0u);
}

TEST(CrFlangedTorsion2011, SpecificsOfTheNewerCode) {
    PJ_BEAM_I_GangGong2011 beam;
    Prepare(beam, 60);
    beam.fy = 400;
    beam.set_value(0, 200e3f, 30e6f, 300, 800, 500, 150, 600, 120, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.fy, 400);
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "JN");
    // Ast1 = 2ζ(bcor + hcor)·fyv·Avt1/360 with fy 400 used as 360.
    EXPECT_NEAR(beam.Ast1, 2 * 1.2 * 150 * 270 * beam.Avt1 / 360, 0.01);
    // r = hw/b exactly 6: no advisory.
    calcframe::ResetMessageState();
    beam.set_value(0, 200e3f, 30e6f, 100, 800, 100, 0, 500, 140, 1, 1.2f, 0);  // hw = 600
    beam.Sheer_Twist();
    for (const auto& m : calcframe::Messages()) EXPECT_NE(m.code, 0) << m.text;
}

TEST(CrFlangedTorsion2011, WebStirrupsBelowTheMinimumAreOnlyFlagged) {
    PJ_BEAM_I_GangGong2011 beam;
    Prepare(beam, 60);
    // A wide shallow web (600 × 400) in the combined range: the torsion
    // stirrups sit at their minimum 0.225 and the shear stirrups are small,
    // so 2·Avt2 + AsvWeb < 0.0012·b = 0.72.
    beam.set_value(0, 100e3f, 17e6f, 600, 400, 600, 0, 600, 0, 1, 1.2f, 0);
    beam.Sheer_Twist();
    ASSERT_EQ(beam.varJianNiu["JianNiu.strType"], "JN");
    const float minimum = 600 * beam.rou_tsv_min;
    const float asvWeb = beam.AsvWeb;
    EXPECT_LT(2 * beam.Avt2 + asvWeb, minimum);
    EXPECT_EQ(beam.bIMsg[3], 1);
    EXPECT_EQ(beam.varJianNiu["JianNiu.bGouZao"], "1");
    EXPECT_GT(asvWeb, 0);
    EXPECT_LT(asvWeb, minimum);  // kept, not raised
}

TEST(CrFlangedTorsion98, ShearAloneUsesTheWebHeight) {
    PJ_BEAM_I_GangGong98 beam;
    Prepare(beam, 60);
    beam.set_value(0, 200e3f, 0, 120, 800, 120, 0, 400, 120, 1, 1.0f, 0);
    beam.Sheer();
    // hw/b = 620/120: k = 0.25 − (r − 4)·0.025 = 0.22083.
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("(0.221f`c~bh`0~)"), std::string::npos);
}

TEST(CrFlangedTorsion, HooksDispatchThroughTheBase) {
    // A check subclass with its own two exceeded and two detailing flags
    // (the second-declared detailing text first) reached through the base.
    struct Check : PJ_BEAM_I_GangGong98 {
        int over1 = 0, over2 = 0, detail1 = 0, detail2 = 0;
        std::string overText1, overText2, detailText1, detailText2;
        int if_CJCX() override { return over1 || over2; }
        void Out_CJCX(calcframe::TextFile* f) override {
            if (over1) CorvaneScript_Text(f, overText1, 255, 1.0f);
            if (over2) CorvaneScript_Text(f, overText2, 255, 1.0f);
        }
        int if_GZPJ() override { return detail1 || detail2; }
        void Out_GZPJ(calcframe::TextFile* f) override {
            if (detail2) f->Puts(detailText2);
            if (detail1) f->Puts(detailText1);
        }
    } check;
    check.over2 = check.detail1 = check.detail2 = 1;
    check.overText2 = "second limit";
    check.detailText1 = "first detail\n";
    check.detailText2 = "second detail\n";
    CRTF doc;
    PJ_GouJian& base = check;
    base.Out_Message(doc.GetFile());
    std::vector<std::string> texts;
    for (const auto& block : doc.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            std::string t;
            for (const auto& run : p->runs) t += run.text;
            texts.push_back(t);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"second limit", "second detail", "first detail"}));
}

}  // namespace

}  // namespace flanged_test
