// The m method, geometry, capacity and stiffness of a pile against the
// closed forms of the port pile foundation code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "pile_samples.h"

namespace zhuang_methods_test {

using pile_samples::Layer;
using pile_samples::Pile;
using pile_samples::SetLayers;

constexpr double kPi = 3.14159265358979323846;

// Looks through the messages gathered so far and wants both code and text to match exactly. Call
// ResetMessageState before the code under test, or a message from an earlier step can satisfy the
// check.
bool HasMessage(int code, const std::string& text) {
    for (const auto& m : calcframe::Messages())
        if (m.code == code && m.text == text) return true;
    return false;
}

// A square 500 concrete pile, top 4.0, mudline -6.0 (L0 = 10), Ec 3.0.
CJsBase_Zhuang Square500() {
    // Inner size 0 makes the section solid. Its calculation width is min(1.5 * 0.5 + 0.5, 2 * 0.5)
    // = 1.0, the b0 used in the closed forms below.
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_FANG, 500, 0);
    z.m_Zhuang.sect.TYPE = 0;
    // Ec counts in units of 10^4 MPa, so 3.0 is 3.0e7 kPa; this is why the formulas below multiply
    // by 1e4 or write 3.0e7.
    z.m_fEc = 3.0f;
    return z;
}

// The relative stiffness length T, the fifth root of E Ip / (b0 m). For this pile E Ip is 156.25,
// so m = 15 gives about 1.60 m.
double TOf(double E, double Ip, double b0, double m) { return std::pow(E * 1e4 * Ip / (b0 * m), 0.2); }

TEST(PcPileMethodM, CalculationWidthByShapeAndSize) {
    struct Case {
        PDQW_ZHUANG_TYPE type;
        int section;
        double size;
        float b0;
    } cases[] = {{PDQW_ZHUANG_FANG, 0, 600, 1.2f},       // min(1.4, 1.2)
                 {PDQW_ZHUANG_GUANZHU, 2, 1200, 1.98f},  // 0.9 (1.2 + 1)
                 {PDQW_ZHUANG_PHC, 4, 1000, 1.8f},       // 0.9 (1.5 + 0.5), within 2d
                 {PDQW_ZHUANG_PHC, 4, 400, 0.8f}};       // 0.99 cut to 2d
    for (const Case& c : cases) {
        // The inner size is half the outer one, but the expected widths follow from the outer size
        // and the shape alone.
        CJsBase_Zhuang z = Pile(c.type, c.size, c.size / 2);
        z.m_Zhuang.sect.TYPE = c.section;
        EXPECT_NEAR(z.Getb0(), c.b0, 1e-6f) << c.size;
    }
}

TEST(PcPileMethodM, OneLayerGivesItsMAndTheClosedFormT) {
    CJsBase_Zhuang z = Square500();
    // 1.8 T is about 2.9 m here, far less than the 40 m layer, so no averaging takes place and m
    // is the layer's own value.
    SetLayers(z, -6.0, {{40.0, 15.0}});
    calcframe::ResetMessageState();
    ASSERT_EQ(z.Get_t(), 1);
    const double Ip = std::pow(0.5, 4) / 12;
    EXPECT_FLOAT_EQ(z.m_fm, 15.0f);
    EXPECT_NEAR(z.m_fT, TOf(3.0, Ip, 1.0, 15.0), 1e-5);
    EXPECT_FLOAT_EQ(z.m_ft, 1.8f * z.m_fT);
    EXPECT_TRUE(calcframe::Messages().empty());
}

TEST(PcPileMethodM, TwoLayersMeetTheWeightedMFixedPoint) {
    CJsBase_Zhuang z = Square500();
    const double h = 2.0, m1 = 5.0, m2 = 40.0;
    SetLayers(z, -6.0, {{h, m1}, {30.0, m2}});
    ASSERT_EQ(z.Get_T(), 1);
    const double Ip = std::pow(0.5, 4) / 12;
    // Average m over the depth 1.8 T, each layer weighted by the difference of its squared depths;
    // t is the part of that depth in the second layer. T depends on m and m on T, so the pair has
    // to be found by iteration.
    auto weighted = [&](double T) {
        const double t = 1.8 * T - h;
        return (m1 * h * h + m2 * (2 * h + t) * t) / ((h + t) * (h + t));
    };
    // Starting from the upper layer alone T is 1.99. The average is then 29.1 and T falls to 1.40,
    // next the average is 17.9 and T rises to 1.54: the values swing around the solution and
    // settle.
    double T = TOf(3.0, Ip, 1.0, m1);
    for (int i = 0; i < 200; ++i) T = TOf(3.0, Ip, 1.0, weighted(T));
    EXPECT_GT(1.8 * T, h);  // the second layer takes part
    // The iteration under test stops at a tolerance, while this loop runs 200 rounds, so T may
    // differ by 0.005 and m by one percent.
    EXPECT_LE(std::fabs(z.m_fT - T), 0.005);
    EXPECT_NEAR(z.m_fm, weighted(T), 0.01 * weighted(T));
    // Whatever round it stopped in, the stored T has to belong to the stored m, hence the much
    // tighter bound.
    EXPECT_NEAR(z.m_fT, TOf(3.0, Ip, 1.0, z.m_fm), 1e-5);
}

TEST(PcPileMethodM, IterationLimitMessagesAndEarlyEnd) {
    CJsBase_Zhuang z = Square500();
    SetLayers(z, -6.0, {{2.0, 5.0}, {30.0, 40.0}});
    // Two rounds are too few for these layers, whose T still swings between 1.99, 1.40 and 1.54.
    // Get_m then warns but still returns 1 with a usable m.
    z.m_nIterLimit = 2;
    calcframe::ResetMessageState();
    ASSERT_EQ(z.Get_m(), 1);
    EXPECT_TRUE(HasMessage(7, "土层参数m值相差悬殊，m值计算误差可能较大"));

    // A layer so stiff that 1.8 T falls above its top ends the walk with
    // m from the top's depth.
    CJsBase_Zhuang stiff = Square500();
    SetLayers(stiff, -6.0, {{0.5, 5.0}, {30.0, 1e7}});
    stiff.m_nIterLimit = 2;
    calcframe::ResetMessageState();
    EXPECT_EQ(stiff.Get_m(), 0);
    EXPECT_TRUE(HasMessage(6, "跳出循环"));
    const double Ip = std::pow(0.5, 4) / 12;
    // Here 1.8 T is set equal to the 0.5 m depth of the layer top, so T = 0.278 and m = 156.25 /
    // T^5, about 94478. The divisor 2 * 0.5 is the calculation width.
    EXPECT_NEAR(stiff.m_fm, 3.0 * 1e4 * Ip / (2 * 0.5 * std::pow(0.5 / 1.8, 5)), 1.0);

    // A stiff first layer has its top at the mudline: no early end there.
    CJsBase_Zhuang top = Square500();
    // The top of this layer is at depth 0. Taking m from that depth would divide by zero, which is
    // why the result is checked to be finite.
    SetLayers(top, -6.0, {{30.0, 1e7}});
    top.m_nIterLimit = 2;
    EXPECT_EQ(top.Get_m(), 1);
    EXPECT_TRUE(std::isfinite(top.m_fm));
}

TEST(PcPileMethodM, NoLayersGiveNoMWithoutReadingPastThem) {
    CJsBase_Zhuang z = Square500();
    z.m_ZK.CengShu = 0;
    z.m_DCCS[0].m = 99.0;  // a layer that is not there
    calcframe::ResetMessageState();
    EXPECT_EQ(z.Get_m(), -1);
    // m is left at a tiny positive value instead of zero, so a later division by m stays finite.
    EXPECT_FLOAT_EQ(z.m_fm, 1e-5f);
    EXPECT_TRUE(HasMessage(201, "m加权平均值等于零，无法计算"));
    float m = 7.0f;
    int round = 1;
    // The averaging itself reports success and overwrites the 7.0 with 0.0; it is Get_m that turns
    // a zero average into -1 and the message.
    EXPECT_EQ(z.Compute_m(3.0f, m, round), 1);
    EXPECT_EQ(m, 0.0f);
    // Get_T gives up as well and stores 0, not the large T that m = 1e-5 would produce.
    EXPECT_EQ(z.Get_T(), 0);
    EXPECT_EQ(z.m_fT, 0.0f);
}

// With no layers the one message is the zero m: no layer is read (one that
// is not there would give an m to walk from, and a message of its own at
// every step).
TEST(PcNoSoilLayers, OneMessageAndNoLayerRead) {
    CJsBase_Zhuang z = Square500();
    SetLayers(z, -6.0, {{40.0, 15.0}});
    z.m_ZK.CengShu = 0;  // the layer stays behind in the arrays
    calcframe::ResetMessageState();
    EXPECT_EQ(z.Get_m(), -1);
    const auto told = calcframe::Messages();
    // The size is asserted before the first element is read, so an empty list ends the test
    // instead of being indexed.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].code, 201);
    EXPECT_EQ(told[0].text, "m加权平均值等于零，无法计算");
    EXPECT_FLOAT_EQ(z.m_fm, 1e-5f);
}

TEST(PcPileMethodGeometry, VerticalRakingAndBuriedTops) {
    CJsBase_Zhuang z = Square500();
    SetLayers(z, -6.0, {{40.0, 15.0}});
    // The depth t is set by hand, so the lengths below do not depend on the m iteration.
    z.m_ft = 3.0f;
    float x0 = 1, y0 = 0, h = 0;
    // Top 4.0 and mudline -6.0 leave 10 m free, and 20 of the 30 m are in the soil. The bent
    // calculation length is the free part plus t, 10 + 3 = 13.
    z.Get_x0y0(x0, y0, h);
    EXPECT_EQ(z.GetRuTuAngle(), 0.0f);
    EXPECT_EQ(x0, 0.0f);
    EXPECT_FLOAT_EQ(y0, 20.0f);
    EXPECT_FLOAT_EQ(h, 10.0f);
    EXPECT_FLOAT_EQ(z.Get_ZhuangLen_PaiJia(), 13.0f);

    z.m_Zhuang.ZZ = 0;
    z.m_Zhuang.PB = 4.0;
    z.m_Zhuang.ALFA = 30.0;
    const double theta = std::atan(0.25);
    EXPECT_NEAR(z.GetRuTuAngle(), theta, 1e-6);
    EXPECT_NEAR(z.GetRuTuAngleDeg(), theta * 180 / kPi, 1e-4);
    // Horizontal offset over the 13 m height, of which the sine of ALFA takes the part in the
    // plane of the bent: 13 * 0.25 * 0.5 = 1.625, giving a length of about 13.10.
    const double across = 13.0 * std::tan(theta) * std::sin(30.0 * kPi / 180);
    EXPECT_NEAR(z.Get_ZhuangLen_PaiJia(), std::sqrt(13.0 * 13.0 + across * across), 1e-4);
    ASSERT_EQ(z.JiSuanLt(z.m_fLt), 1);
    // The pile length is measured along the axis, so its vertical reach is 30 * cos(theta) =
    // 29.10, and 19.10 of that is below the mudline.
    EXPECT_NEAR(z.m_fLt, 30 * std::cos(theta) - 10, 1e-4);

    // A direction past 180 degrees turns the rake around in the plane, so the slope gets a
    // negative sign and the angle follows it. The case after it brings -340 into range as 20.
    z.m_Zhuang.ALFA = 200.0;
    z.SetZhuangPoBi();
    EXPECT_EQ(z.m_Zhuang.PB, -4.0);
    EXPECT_NEAR(z.GetRuTuAngle(), -theta, 1e-6);
    z.m_Zhuang.ALFA = -340.0;
    z.SetZhuangPoBi();
    EXPECT_EQ(z.m_Zhuang.ALFA, 20.0);

    // Slope 0 would be a horizontal pile with no depth in the soil: the call fails, writes 0 over
    // the 5 and reports it.
    z.m_Zhuang.PB = 0.0;
    calcframe::ResetMessageState();
    float Lt = 5;
    EXPECT_EQ(z.JiSuanLt(Lt), 0);
    EXPECT_EQ(Lt, 0.0f);
    EXPECT_TRUE(HasMessage(201, "桩于垂线夹角太大，桩不能水平!"));

    CJsBase_Zhuang buried = Square500();
    // The mudline at 5.0 is above the pile top at 4.0. The free length would be -1, so it is held
    // at 0 and the return value tells the caller.
    SetLayers(buried, 5.0, {{40.0, 15.0}});
    float L0 = 3;
    EXPECT_EQ(buried.JiSuanL0(L0), 0);
    EXPECT_EQ(L0, 0.0f);
    EXPECT_TRUE(buried.IsDiZhuang());
}

// Flattens a report to plain text, one line for each paragraph, with superscripts between ^ and ~
// so that a lost exponent is noticed. Blocks that are not paragraphs are skipped.
std::string DocumentText(const CRTF& rtf) {
    std::string text;
    for (const auto& block : rtf.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (!p) continue;
        for (const auto& run : p->runs)
            text += run.valign == calcframe::doc::VAlign::Super ? "^" + run.text + "~" : run.text;
        text += "\n";
    }
    return text;
}

TEST(PcPileMethodCapacity, DrivenPileSumsSideAndTip) {
    CJsBase_Zhuang z = Square500();
    SetLayers(z, -6.0, {{4.0, 15.0, 30.0, 2000.0}, {20.0, 15.0, 60.0, 4000.0}});
    z.m_fEtaR = 0.8f;
    CRTF rtf;
    // The 20 m pass through 4 m of the first layer and 16 m of the second: 2.0 * (120 + 960) =
    // 2160 for the side, plus 0.8 * 0.25 * 4000 = 800 for the tip. The reduction factor applies to
    // the tip alone.
    EXPECT_NEAR(z.Get_Qk2(20.0f, &rtf), 2.0 * (30 * 4 + 60 * 16) + 0.8 * 0.25 * 4000, 1e-2);
    EXPECT_EQ(DocumentText(rtf),
              "桩身截面外周长：U = 2.000m\n"
              "桩端外周面积：A = 0.250m^2~\n"
              "承载力折减系数：η = 0.800\n"
              "桩身穿过第1层土：l = 4.000m, qf = 30.000kPa\n"
              "桩身穿过第2层土：l = 16.000m, qf = 60.000kPa\n"
              "桩端：qR = 4000.000kPa\n");
    // Below all layers the rest takes the last side resistance.
    EXPECT_NEAR(z.Get_Qk2(30.0f, nullptr), 2.0 * (30 * 4 + 60 * 26) + 0.8 * 0.25 * 4000, 1e-2);

    z.m_Zhuang.ZZ = 0;
    z.m_Zhuang.PB = 4.0;
    // Cosine of the rake for slope 4. The depth stays vertical, so the side length grows by 1 / c,
    // while the tip term is unchanged.
    const double c = 4 / std::sqrt(17.0);
    EXPECT_NEAR(z.Get_Qk2(20.0f, nullptr), 2.0 * (30 * 4 + 60 * 16) / c + 0.8 * 0.25 * 4000, 1e-2);
}

TEST(PcPileMethodCapacity, BoredPileSizeFactorsWithAndWithoutGrouting) {
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_GUANZHU, 1600, 0);
    z.m_Zhuang.sect.TYPE = 2;
    SetLayers(z, -6.0, {{5.0, 15.0, 40.0, 1000.0}, {30.0, 15.0, 70.0, 2500.0}});
    // The grouting factors are set for both runs, so the first one also shows that they are
    // ignored while m_bZhuJiang is 0.
    for (auto& p : z.m_DCCS) {
        p.TLB = 0;  // clay
        p.Further1 = 1.4;
        p.Further2 = 2.2;
    }
    // The size factors are (0.8 / 1.6) to the power 1/5 for the side and 1/4 for the tip, about
    // 0.871 and 0.841.
    const double U = kPi * 1.6, A = kPi * 0.64, psiS = std::pow(0.5, 0.2), psiP = std::pow(0.5, 0.25);
    const double side = U * (40 * 5 + 70 * 10);
    z.m_fEtaR = 0.5f;  // not for bored piles
    CRTF plain;
    EXPECT_NEAR(z.Get_Qk2(15.0f, &plain), psiS * side + psiP * A * 2500, 0.05);
    z.m_bZhuJiang = 1;
    CRTF grouted;
    EXPECT_NEAR(z.Get_Qk2(15.0f, &grouted), 1.4 * psiS * side + 2.2 * psiP * A * 2500, 0.05);
    EXPECT_EQ(DocumentText(plain),
              "桩身截面外周长：U = 5.027m\n"
              "桩端外周面积：A = 2.011m^2~\n"
              "桩身穿过第1层土：l = 5.000m, qf = 40.000kPa,ψs = 0.871\n"
              "桩身穿过第2层土：l = 10.000m, qf = 70.000kPa,ψs = 0.871\n"
              "桩端：qR = 2500.000kPa,ψp = 0.841\n");
    // The text before the second layer is left out of this comparison; the two lines kept show
    // where each grouting factor is printed.
    EXPECT_EQ(DocumentText(grouted).substr(DocumentText(grouted).find("桩身穿过第2")),
              "桩身穿过第2层土：l = 10.000m, qf = 70.000kPa,ψs = 0.871,βs = 1.400\n"
              "桩端：qR = 2500.000kPa,ψp = 0.841,βp = 2.200\n");
}

TEST(PcPileMethodStiffness, EndBearingAndFrictionFlexibility) {
    CJsBase_Zhuang z = Square500();
    SetLayers(z, -6.0, {{40.0, 15.0, 50.0, 3000.0}});
    const double EA = 3.0e7 * 0.25;  // kPa × m²
    z.m_Zhuang.CCLTX = 1;
    float k = 0;
    ASSERT_EQ(z.Get_SupportXS(k, 0), 1);
    // An end-bearing pile shortens over its full length: 30 / 7.5e6 * 1e6 = 4.0. The coefficient
    // is then 100 / 4 = 25 and the stiffness 25e4 = 250000.
    EXPECT_NEAR(z.Get_Kv(), 30 / EA * 1e6, 1e-4);
    EXPECT_NEAR(k, 100 / (30 / EA * 1e6), 1e-2);
    EXPECT_NEAR(z.m_fSupportK, k * 1e4, 1.0);

    z.m_Zhuang.CCLTX = 0;
    z.m_bPaiJiaZhuang = 0;
    z.m_bCalcQk = 0;
    // With m_bCalcQk at 0 the capacity is taken from here instead of being worked out from the
    // layers.
    z.m_fQkGiven = 2000.0f;
    // A friction pile shortens over its free 10 m, which gives 1.33, and the tip spring of 145
    // times the capacity adds 3.45, about 4.78 together.
    EXPECT_NEAR(z.Get_Kv(), 10 / EA * 1e6 + 1e6 / (145.0 * 2000), 1e-4);
    EXPECT_EQ(z.m_fQk, 2000.0f);
    z.m_fQkGiven = 0.0f;  // no capacity: the tip spring is 1
    EXPECT_NEAR(z.Get_Kv(), 10 / EA * 1e6 + 1e6, 1.0);
}

TEST(PcPileMethodStiffness, EquivalentRigidityGivesTheStiffnessBack) {
    for (int endBearing : {0, 1}) {
        CJsBase_Zhuang z = Square500();
        SetLayers(z, -6.0, {{40.0, 15.0, 50.0, 3000.0}});
        z.m_Zhuang.CCLTX = endBearing;
        z.m_fQk = 2500.0f;
        const float k = z.Js_SupportXS();
        // Kept before the next call, which writes m_fSupportK again from the equivalent rigidity.
        const float stiffness = z.m_fSupportK;
        EXPECT_NEAR(z.m_fSupportXS, k, 1e-3f);
        z.Js_SupportXS_Easy();
        EXPECT_NEAR(z.m_fSupportK / stiffness, 1.0f, 1e-6f) << endBearing;
        // For the friction pile the equivalent rigidity can be checked directly: it has to come
        // back as the concrete's own EA. The other pile type is checked through its stiffness.
        if (!endBearing) EXPECT_NEAR(z.m_fEA_MoCa, 3.0e7 * 0.25, 3.0e7 * 0.25 * 1e-5);
    }
    // The tip spring alone matches the stiffness: EA 0, never infinite.
    CJsBase_Zhuang z = Square500();
    z.m_fQk = 1000.0f;
    // Exactly the tip spring 145 * Qk, so no flexibility is left for the shaft, and solving for EA
    // would divide by zero.
    z.m_fSupportK = 145.0f * 1000.0f;
    z.m_fL0 = 10.0f;
    EXPECT_EQ(z.Get_EA_DengXiao(), 0.0f);
    EXPECT_TRUE(std::isfinite(z.Js_SupportXS_Easy()));
}

TEST(PcPileMethodStiffness, CoredPipeWithTwoWallsByHand) {
    CJsBase_Zhuang z = Pile(PDQW_ZHUANG_GANGGUAN, 800, 760);
    z.m_Zhuang.CCLTX = 1;
    z.m_Zhuang.BJM = 1;
    z.m_Zhuang.BJMNUM = 1;
    // The wall is 20 for the first 10 m and 14 after that, which makes the inner diameter 772. The
    // core ends at 6 m, so the pile splits at 6 and 10 into lengths 6, 4 and 20.
    z.m_Zhuang.s[0] = 10.0;
    z.m_Zhuang.t[0] = 14.0;
    z.m_Zhuang.GX = 1;
    z.m_Zhuang.GXLEN = 6.0;
    z.m_bGX_SGQ = 1;
    z.m_Mat.CSGX = 1;
    z.m_Mat.prop.Ec = 3.0e4f;  // MPa
    z.SetJieDuan(3);
    int n = 0;
    float lengths[CJsBase_Zhuang::kMaxWallSegments] = {};
    z.Get_BJM_GX_Para(n, lengths);
    ASSERT_EQ(n, 3);
    EXPECT_FLOAT_EQ(lengths[0], 6.0f);
    EXPECT_FLOAT_EQ(lengths[1], 4.0f);
    EXPECT_FLOAT_EQ(lengths[2], 20.0f);
    const double Es = 206.0, Ec = 30.0;  // 10^5 MPa-style units of the flexibility
    auto ring = [](double D, double d) { return kPi / 4 * (D * D - d * d) * 1e-6; };
    const double steel1 = ring(800, 760), steel2 = ring(800, 772), core = kPi / 4 * 0.76 * 0.76;
    // Each piece adds length over rigidity. Steel and core act together in the first 6 m, then
    // steel alone with the thick and the thin wall: 0.253 + 0.396 + 2.808, about 3.46.
    const double expected = 6 / (Es * steel1 + Ec * core) + 4 / (Es * steel1) + 20 / (Es * steel2);
    EXPECT_NEAR(z.Get_Kv(), expected, expected * 1e-5);
    // Get_Kv walks through different walls, but afterwards the pile must still have its own flag
    // and inner diameter.
    EXPECT_EQ(z.m_Zhuang.BJM, 1);
    EXPECT_EQ(z.m_Zhuang.sect.H, 760.0);

    // The service stage uses the calculation wall for the call only.
    z.SetJieDuan(2);
    z.m_fBiHouJS = 12.0f;
    // One wall of 12 now holds for the whole pile, with inner diameter 776, so the split at 10 m
    // is gone and just the end of the core at 6 m remains.
    const double service = 6 / (Es * ring(800, 776) + Ec * kPi / 4 * 0.776 * 0.776) + 24 / (Es * ring(800, 776));
    EXPECT_NEAR(z.Get_Kv(), service, service * 1e-5);
    EXPECT_EQ(z.m_Zhuang.BJM, 1);
    EXPECT_EQ(z.m_Zhuang.sect.H, 760.0);
}

}  // namespace zhuang_methods_test
