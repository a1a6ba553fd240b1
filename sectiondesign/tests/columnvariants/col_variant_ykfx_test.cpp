// Squares with a round hole: section properties by superposition, the
// equivalent I section, the axial design and its check, and eccentric
// compression against the solid rectangle and the equilibrium of the
// holed section.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_variants.h>

#include "columnrules/col98_support.h"

namespace col_variant_ykfx_test {

constexpr double kPi = std::numbers::pi;
constexpr double kArea = 1e6 - kPi * 600 * 600 / 4;                  // b·h − π·D²/4
constexpr double kInertia = 1e12 / 12 - kPi * 600.0 * 600 * 600 * 600 / 64;  // b·h³/12 − π·D⁴/64

// 1000 × 1000 with a hole of 600, C30 (fc 14.3), bars fy = f′y = 300, as 40.
void Holed(PJ_COLUMN_YKFX_GangGong2011& rules, double nKN, double mxKNm, double myKNm, float l0,
           float rouMin = 0.002f) {
    col98test::Prepare(rules, {}, rouMin);
    rules.set_value(static_cast<float>(mxKNm * 1e6), 0, static_cast<float>(myKNm * 1e6), 0,
                    static_cast<float>(nKN * 1e3), 1000, 1000, 600, l0, 0, 1, 2, 1, COLUMNJM_YKFX, 0);
}

TEST(CrColumnVariantYkfx, SectionBySuperposition) {
    EXPECT_NEAR(kArea, 717256.7, 0.1);
    EXPECT_NEAR(kInertia, 7.6972e10, 1e6);
    PJ_COLUMN_YKFX_GangGong2011 rules;
    Holed(rules, -1000, 0, 0, 5000);
    float area = 0;
    rules.Get_JMArea(COLUMNJM_YKFX, area);
    EXPECT_NEAR(area, kArea, 0.1);
    float i = 0;
    EXPECT_EQ(rules.JiSuan_i(1000, 1000, 600, i), 1);
    EXPECT_NEAR(i, std::sqrt(kInertia / kArea), 1e-3);
    EXPECT_NEAR(i, 327.6, 0.05);

    float width = 1000, depth = 1000;
    rules.TransForm_YKFX_To_I(width, depth);
    EXPECT_EQ(width, 468);
    EXPECT_EQ(depth, 1000);
    EXPECT_EQ(rules.bf_la, 1000);
    EXPECT_EQ(rules.bf_ya, 1000);
    EXPECT_EQ(rules.hf_la, 234);
    EXPECT_EQ(rules.hf_ya, 234);
    EXPECT_EQ(rules.bToI, 1);
    rules.b = width;
    rules.Get_JMArea(COLUMNJM_YKFX, area);
    EXPECT_EQ(area, 716976);
}

TEST(CrColumnVariantYkfx, AxialDesignAndItsCheckAgree) {
    // l0/i = 15000/327.58 = 45.79: φ between 0.95 at 42 and 0.92 at 48.
    const double lambda = 15000 / std::sqrt(kInertia / kArea);
    const double fai = 0.95 + (lambda - 42) / 6 * (0.92 - 0.95);
    for (const double nKN : {12000.0, 13000.0}) {
        PJ_COLUMN_YKFX_GangGong2011 rules;
        Holed(rules, -nKN, 0, 0, 15000);
        rules.PianLaYa();
        const double N = nKN * 1e3;
        const double total = (N / (0.9 * fai) - 14.3 * kArea) / 300;
        ASSERT_LE(total / kArea, 0.03);
        const double designed = 2 * (rules.Asx + rules.Asy);
        EXPECT_NEAR(designed, total, 1e-3 * total) << nKN;
        EXPECT_NEAR(std::stod(rules.varWan["Zhu.Wan.Fai"]), fai, 0.006);
        // The check of that steel finds the design's capacity: Nu = |N|,
        // with slenderness (the code table's φ of −1 left Nu negative).
        rules.CheckMCapacity(&designed, nullptr);
        EXPECT_NEAR(rules.Nu / N, 1.0, 1e-4);
        const double more = 1.001 * designed;
        EXPECT_EQ(rules.CheckMCapacity(&more, nullptr), 1);
        const double less = 0.95 * designed;
        EXPECT_EQ(rules.CheckMCapacity(&less, nullptr), 0);
    }
}

// The symmetric large-eccentric rectangle b × h: x = N/(fc·b) and the
// area per face by the moment about the tension steel.
double RectangleArea(double N, double M, double b, double h, double as, double fc, double fy) {
    const double h0 = h - as;
    const double x = N / (fc * b);
    const double e = M / N + h / 2 - as;
    return (N * e - fc * b * x * (h0 - x / 2)) / (fy * (h0 - as));
}

TEST(CrColumnVariantYkfx, CompressionInTheFlangeIsTheSolidRectangle) {
    // x = 2000e3/(14.3·1000) = 139.9 within the 234 flange; l0/i small: η 1.
    const double N = 2e6, M = 1.6e9;
    PJ_COLUMN_YKFX_GangGong2011 holed;
    Holed(holed, -2000, 1600, 0, 3000);
    float width = 1000, depth = 1000;
    holed.TransForm_YKFX_To_I(width, depth);
    holed.b = width;
    double holedArea = 0;
    holed.Dan_PianLaYa(holed.b, holed.h, 3000, M, -N, &holedArea, nullptr);

    PJ_COLUMN_GangGong2011 solid;
    col98test::Prepare(solid, {}, 0.002f);
    solid.set_value(1.6e9f, 0, 0, 0, -2e6f, 1000, 1000, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    double solidArea = 0;
    solid.Dan_PianLaYa(1000, 1000, 3000, M, -N, &solidArea, nullptr);

    const double expected = RectangleArea(N, M, 1000, 1000, 40, 14.3, 300);
    EXPECT_NEAR(holedArea, expected, 1e-3 * expected);
    EXPECT_NEAR(solidArea, expected, 1e-3 * expected);
}

TEST(CrColumnVariantYkfx, CompressionInTheWebBalances) {
    // x beyond the flange: the block b·x less the hole's square e·(x − t).
    const double N = 4e6, M = 2.4e9, b = 1000, h = 1000, as = 40, fc = 14.3, fy = 300;
    const double side = 532, t = 234;
    PJ_COLUMN_YKFX_GangGong2011 holed;
    Holed(holed, -4000, 2400, 0, 3000);
    float width = 1000, depth = 1000;
    holed.TransForm_YKFX_To_I(width, depth);
    holed.b = width;
    double As = 0;
    holed.Dan_PianLaYa(holed.b, holed.h, 3000, M, -N, &As, nullptr);
    ASSERT_GT(As, 0);
    // Symmetric bars: the force equation alone fixes x.
    const double x = (N / fc - side * t) / (b - side);
    ASSERT_GT(x, t);
    const double concrete = fc * (b * x - side * (x - t));
    const double h0 = h - as;
    const double lever = (b * x * (h0 - x / 2) - side * (x - t) * (h0 - t - (x - t) / 2)) / (b * x - side * (x - t));
    const double e = M / N + h / 2 - as;
    const double forceResidual = N - concrete - fy * As + fy * As;
    const double momentResidual = N * e - concrete * lever - fy * As * (h0 - as);
    EXPECT_NEAR(forceResidual / N, 0, 1e-9);
    EXPECT_NEAR(momentResidual / (N * e), 0, 1e-6);
}

TEST(CrColumnVariantYkfx, WhichBodyRunsAndTheStateLeft) {
    PJ_COLUMN_YKFX_GangGong2011 holed;
    Holed(holed, -2000, 1600, 0, 3000);
    PJ_COLUMN_GangGong2011& base = holed;
    float area = 0;
    base.Get_JMArea(COLUMNJM_YKFX, area);
    EXPECT_NEAR(area, kArea, 0.1);
    base.PianLaYa();
    // One loaded direction: its bending steel on both pairs of faces.
    const double expected = RectangleArea(2e6, 1.6e9, 1000, 1000, 40, 14.3, 300);
    EXPECT_NEAR(holed.Asx, expected, 1e-3 * expected);
    EXPECT_NEAR(holed.Asy, expected, 1e-3 * expected);
    EXPECT_EQ(holed.b, 1000);
    EXPECT_EQ(holed.bToI, 0);

    base.LaYaJian_x();
    EXPECT_EQ(holed.b, 1000);
    EXPECT_EQ(holed.bToI, 1);

    // The design's own steel carries N (to rounding) on the I section.
    const double given = 1.001 * holed.Asx;
    EXPECT_EQ(base.CheckMCapacity(&given, nullptr), 1);
    EXPECT_EQ(holed.b, 468);
    EXPECT_EQ(holed.hf_ya, 234);
    EXPECT_EQ(holed.bToI, 1);
}

TEST(CrColumnVariantYkfx, SizeErrorsAndTheUnusedSeismicFlag) {
    PJ_COLUMN_YKFX_GangGong2011 holed;
    col98test::Prepare(holed);
    holed.bSeismic = 1;
    col98test::Reset();
    holed.set_value(0, 0, 0, 0, -1e6f, 0, 1000, 600, 3000, 0, 1, 0.5f, 1, COLUMNJM_YKFX, 0);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 210, "柱配筋时截面尺寸错误 !"), 1);
    EXPECT_EQ(holed.b, 500);
    EXPECT_EQ(holed.h, 500);
    EXPECT_EQ(holed.jkb, 1.4f);
    EXPECT_EQ(holed.bSeismic, 1);
}

}  // namespace col_variant_ykfx_test
