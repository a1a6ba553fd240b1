// Member quantities of the 1998 column rules: radius of gyration, the
// stability coefficient, η, e and the axial-compression ratio.

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "columnrules/col98_support.h"

namespace col98_member_test {

using col98test::Count;
using col98test::Materials;
using col98test::Rect;
using col98test::Reported;
using col98test::Reset;
using col98test::Prepare;

// A circle of diameter 4 has i = 1, so l0 is l0/i. The messages of the
// lookup alone are kept.
double FaiAtSlenderness(PJ_COLUMN_GangGong98& rules, double lambda, int row) {
    rules.set_value(0, 0, 0, 0, -1e5f, 300, 300, 4, 100, 0, 1, 2, 1, COLUMNJM_YX, 0);
    Reset();
    return rules.GetFaiByi(0, 0, 4, lambda, row);
}

TEST(ColRules98Stability, TableEndsMidpointsAndBeyond) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    const struct {
        double lambda;
        int row;
        double fai;
    } cases[] = {{10, 0, 1.0}, {28, 0, 1.0},   {31.5, 0, 0.99}, {51.5, 0, 0.895}, {170.5, 1, 0.29},
                 {174, 0, 0.19}, {174, 1, 0.28}, {125, 0, 0.40},  {125, 1, 0.56}};
    for (const auto& c : cases) {
        EXPECT_NEAR(FaiAtSlenderness(rules, c.lambda, c.row), c.fai, 1e-6) << c.lambda;
        EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoChangXiBi"], "0");
        EXPECT_TRUE(Reported().empty());
    }
    for (const auto& [row, last] : {std::pair{0, 0.19}, {1, 0.28}}) {
        EXPECT_NEAR(FaiAtSlenderness(rules, 200, row), last, 1e-6);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoChangXiBi"], "1");
        EXPECT_EQ(rules.varWan.Description("Zhu.Wan.bChaoChangXiBi"), "是否超长细比");
        EXPECT_EQ(Count(Reported(), 1, calcframe::FormatTyped("l0 / i = 200.00 > 174, 压弯构件稳定系数按%.2f取", last)), 1);
    }
}

TEST(ColRules98Stability, RadiusOfGyrationByBendingDirection) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    const double twelfth = std::sqrt(1.0 / 12);
    const struct {
        double mx, my;
        double expected;
    } cases[] = {{300, 0, twelfth * 600}, {0, 300, twelfth * 400}, {0, 0, twelfth * 400}, {300, 300, twelfth * 600}};
    for (const auto& c : cases) {
        Rect(rules, -800, c.mx, c.my, 400, 600, 6000);
        float i = 0;
        rules.JiSuan_i(400, 600, 0, i);
        EXPECT_NEAR(i, c.expected, 1e-3);
    }
    // Only Mx: the second size even when it is the smaller.
    Rect(rules, -800, 300, 0, 600, 400, 6000);
    float i = 0;
    rules.JiSuan_i(600, 400, 0, i);
    EXPECT_NEAR(i, twelfth * 400, 1e-3);
}

TEST(ColRules98Stability, PureAxialRectangleOfSixMetres) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -4000, 0, 0, 400, 600, 6000);
    const double i = 400 / std::sqrt(12.0);
    EXPECT_NEAR(i, 115.47, 0.005);
    const double lambda = 6000 / i;
    EXPECT_NEAR(lambda, 51.96, 0.005);
    // Linear between l0/i 48 (0.92) and 55 (0.87).
    const double fai = 0.92 + (lambda - 48) * (0.87 - 0.92) / 7;
    EXPECT_NEAR(rules.GetFaiByi(400, 600, 0, 6000, 0), fai, 1e-5);
    EXPECT_NEAR(fai, 0.89170, 1e-5);
}

TEST(ColRules98Eccentricity, AmplificationAndDistance) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 0, 400, 600, 6000);
    float aita = 0;
    // l0/h 10, ζ1 = 0.5·fc·A/N = 2.145 held at 1, e0 375: 1 + 100/(1400·375/560).
    rules.Get_aita(375, 600, 560, 240000, 800000, aita);
    EXPECT_NEAR(aita, 1 + 100 / (1400 * 375.0 / 560), 1e-5);
    EXPECT_NEAR(aita, 1.10667, 1e-5);
    // No axial force: ζ1 at its limit, the same η.
    float atZero = 0;
    rules.Get_aita(375, 600, 560, 240000, 0, atZero);
    EXPECT_FLOAT_EQ(atZero, aita);
    // Slender beyond l0/h 15: ζ2 = 1.15 − 0.01·l0/h; e0 raised to h/30.
    rules.l0 = 12000;
    rules.Get_aita(5, 600, 560, 240000, 800000, aita);
    EXPECT_NEAR(aita, 1 + 400 * 0.95 / (1400 * 20.0 / 560), 1e-4);
    // Short: l0/h 7.9.
    rules.l0 = 7.9f * 600;
    rules.Get_aita(375, 600, 560, 240000, 800000, aita);
    EXPECT_EQ(aita, 1.0f);

    rules.Get_e(600, 300e6f, 800e3f, 1.1f);
    const double positive = rules.e;
    EXPECT_NEAR(positive, 375 * 1.1 + 260, 1e-3);
    rules.Get_e(600, -300e6f, 800e3f, 1.1f);
    EXPECT_EQ(rules.e, positive);
    rules.Get_e(600, 300e6f, -800e3f, 1.1f);
    EXPECT_EQ(rules.e, positive);
}

// A 400 × 600 column with fc 10 (A·fc = 2.4e6 N) at the given axial ratio.
PJ_COLUMN_GangGong98 AtRatio(int seismicGrade, float ratio, float fyv = 270, float shearSpan = 3) {
    PJ_COLUMN_GangGong98 rules;
    Materials m;
    m.fc = 10;
    m.fyv = fyv;
    Prepare(rules, m, 0.006f, seismicGrade);
    // Shear span Mx/(Vy·h0) as given; My absent reads as a long column
    // only through Mx, so give My its own span too.
    const float n = ratio * 2.4e6f;
    rules.set_value(shearSpan * 100e3f * 560, 100e3f, shearSpan * 100e3f * 360, 100e3f, -n, 400, 600, 0, 3000, 0,
                    1, 2, 1, COLUMNJM_JX, 0);
    return rules;
}

TEST(ColRules98AxialRatio, LimitsBySeismicGradeAndShortColumns) {
    const struct {
        int grade;
        float span;
        float limit;
    } cases[] = {{1, 3, 0.7f},  {2, 3, 0.8f},  {3, 3, 0.9f},  {4, 3, 0.95f}, {0, 3, 0.95f},
                 {1, 2, 0.65f}, {2, 1.5f, 0.75f}, {4, 2, 0.9f}};
    for (const auto& c : cases) {
        auto rules = AtRatio(c.grade, 0.5f, 270, c.span);
        rules.ZhouYaBi();
        EXPECT_FLOAT_EQ(rules.zybLimit, c.limit) << c.grade << " " << c.span;
        EXPECT_FLOAT_EQ(rules.zyb, 0.5f);
    }
}

TEST(ColRules98AxialRatio, StirrupCharacteristicBandsIncludeTheirUpperBound) {
    // fyv 100 lets λv·fc/fyv govern over the grade minima.
    const struct {
        int grade;
        float ratio;
        float lambdaV;
    } cases[] = {{2, 0.3f, 0.08f}, {2, 0.31f, 0.09f}, {1, 0.9f, 0.23f}, {1, 1.0f, 0.23f},
                 {1, 1.01f, 0.24f}, {3, 0.75f, 0.15f}, {3, 1.2f, 0.22f}};
    for (const auto& c : cases) {
        auto rules = AtRatio(c.grade, c.ratio, 100);
        rules.ZhouYaBi();
        EXPECT_NEAR(rules.rou_v_min, c.lambdaV * 10 / 100, 1e-7) << c.grade << " " << c.ratio;
    }
    // With fyv 270 the grade minimum governs; grade 4 and no grade take 0.004.
    for (const auto& [grade, minimum] : {std::pair{1, 0.008f}, {2, 0.006f}, {3, 0.004f}, {4, 0.004f}, {0, 0.004f}}) {
        auto rules = AtRatio(grade, 0.3f);
        rules.rouVFactor = 1.5f;
        rules.ZhouYaBi();
        EXPECT_FLOAT_EQ(rules.rou_v_min, minimum * 1.5f) << grade;
    }
}

TEST(ColRules98AxialRatio, VerdictTextsAndTension) {
    auto over = AtRatio(2, 0.9f);
    over.ZhouYaBi();
    EXPECT_EQ(over.bCJCX[0], 1);
    EXPECT_EQ(over.varWan["Zhu.Wan.bChaoZYB"], "1");
    EXPECT_EQ(over.varWan["Zhu.Wan.RTF.ZhouYaBi"], "\u3000\x01" "06轴压比=N/(A*fc)=0.90 > 轴压比限值=0.80 超限!");
    EXPECT_EQ(over.varWan.Description("Zhu.Wan.RTF.ZhouYaBi"), "轴压比是否超限");
    EXPECT_EQ(over.strMsg[0], "轴压比超:           N/(A*fc)   >   最大轴压比=0.8000\n");

    auto within = AtRatio(2, 0.5f);
    within.ZhouYaBi();
    EXPECT_EQ(within.bCJCX[0], 0);
    EXPECT_EQ(within.varWan["Zhu.Wan.bChaoZYB"], "0");
    EXPECT_EQ(within.varWan["Zhu.Wan.RTF.ZhouYaBi"], "轴压比=N/(A*fc)=0.50 < 轴压比限值=0.80 满足。");

    // Not seismic: never flagged, whatever the ratio.
    auto plain = AtRatio(0, 3.0f);
    plain.ZhouYaBi();
    EXPECT_EQ(plain.bCJCX[0], 0);
    EXPECT_EQ(plain.varWan["Zhu.Wan.bChaoZYB"], "0");
    EXPECT_EQ(plain.varWan["Zhu.Wan.RTF.ZhouYaBi"], "轴压比=N/(A*fc)=3.00");

    // Tension: ratio 0, the grade minimum, no result variables.
    auto tension = AtRatio(1, -0.2f);
    tension.ZhouYaBi();
    EXPECT_EQ(tension.zyb, 0);
    EXPECT_FLOAT_EQ(tension.rou_v_min, 0.008f);
    EXPECT_FALSE(tension.varWan.Contains("Zhu.Wan.bChaoZYB"));
    EXPECT_FALSE(tension.varWan.Contains("Zhu.Wan.RTF.ZhouYaBi"));

    // A circle's ratio on π·r² (b read as the radius).
    PJ_COLUMN_GangGong98 circle;
    Materials m;
    m.fc = 10;
    Prepare(circle, m);
    circle.set_value(0, 0, 0, 0, -1e6f, 300, 300, 600, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    circle.ZhouYaBi();
    EXPECT_NEAR(circle.zyb, 1e6 / (std::numbers::pi * 300 * 300 * 10), 1e-6);
}

}  // namespace col98_member_test
