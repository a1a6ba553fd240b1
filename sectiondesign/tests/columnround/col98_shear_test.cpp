// Stirrups of columns by the 1998 rules against the code's closed forms:
// Vc = 0.2/(λ + 1.5)·αh·fc·b·h0, Av = ((V − 0.07N)·γd − Vc)/(1.25·fyv·h0)
// in compression, the section limit (1/γd)·0.25·fc·b·h0, and the biaxial
// interaction of the two directions.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "columnrules/col98_support.h"

namespace col98_shear_test {

using col98test::Materials;

// 1/γd for γd = 1.1. It multiplies a resistance, so dividing a force by it raises the force by a
// tenth.
constexpr double kInvGammaD = 0.9090909;

// b 400, h 600, as 40, λ 2; shear in kN along h (Y) or b (X).
PJ_COLUMN_GangGong98 Column(double nKN, double vxKN, double vyKN, const Materials& m = {}, int seismicGrade = 0,
                            int seismicFlag = 0) {
    PJ_COLUMN_GangGong98 rules;
    // The seismic grade goes into the setup and the seismic flag into the load case, so a seismic
    // column needs both arguments.
    col98test::Prepare(rules, m, 0.006f, seismicGrade);
    // Moments are zero, so λ comes from the fixed 2 further along the list. Shears and N change
    // from kN to N here; negative N is compression.
    rules.set_value(0, static_cast<float>(vxKN * 1e3), 0, static_cast<float>(vyKN * 1e3),
                    static_cast<float>(nKN * 1e3), 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, seismicFlag);
    return rules;
}

TEST(ColShear98Direction, CompressionByTheClosedForm) {
    auto rules = Column(-500, 0, 400);
    rules.LaYaJian_y();
    const double vc = 0.2 / 3.5 * 1.0 * 14.3 * 400 * 560;
    EXPECT_NEAR(vc, 183040, 0.5);
    // (400000 − 35000)·1.1 = 401500 N, less 183040 N of concrete, over 1.25·270·560 = 189000 gives
    // 1.15587 mm²/mm, printed as 1156 mm²/m.
    const double av = ((400e3 - 0.07 * 500e3) / kInvGammaD - vc) / (1.25 * 270 * 560);
    EXPECT_NEAR(av, 1.15587, 5e-6);
    EXPECT_NEAR(rules.Avy, av, 1e-5);
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.Avy"],
              "Asvy=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~bh`0~+0.07Nγ`d~))/(1.25f`yv~h`0~)=1156mm^2~/m");
    EXPECT_EQ(rules.varJianNiu.Description("Zhu.Jian.RTF.Avy"), "Y向箍筋面积计算");
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.JieMian_Y"],
              "V`y~=400.00kN < (1/γ`d~)0.25~f`c~bh`0~=728.00kN 截面满足");
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bChaoJM"], "0");
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bGouZao_Y"], "0");
    EXPECT_EQ(rules.bCJCX[1], 0);
}

TEST(ColShear98Direction, SectionLimitAndAxialCut) {
    // v equal to the limit passes.
    const double limit = kInvGammaD * 0.25 * 14.3 * 400 * 560;
    auto at = Column(-500, 0, 0);
    // Set past the kN conversion and multiplied out in float with the column's own fc: a value one
    // rounding step above the limit could already raise the flag. Both the input shear and the
    // working shear take it.
    at.VyIn = at.Vy = static_cast<float>(0.9090909f * 0.25f * at.fc * 400 * 560);
    at.LaYaJian_y();
    EXPECT_EQ(at.bCJCX[1], 0);
    // Beyond it: the flag, its text and the marked variable.
    auto over = Column(-500, 0, 800);
    over.LaYaJian_y();
    EXPECT_EQ(over.bCJCX[1], 1);
    EXPECT_EQ(over.strMsg[1], calcframe::FormatTyped("Y向抗剪截面不足:   V=800.00(kN)   >   截面强度=%.2f(kN)\n", limit / 1000));
    EXPECT_EQ(over.varJianNiu["Zhu.Jian.RTF.JieMian_Y"],
              "\x01" "06V`y~=800.00kN > (1/γ`d~)0.25~f`c~bh`0~=728.00kN 截面不足!");
    EXPECT_EQ(over.varJianNiu["Zhu.Jian.bChaoJM"], "1");
    // N above 0.3·fc·A is cut there: 0.3·14.3·240000 = 1029.6 kN.
    auto heavy = Column(-2000, 0, 500);
    heavy.LaYaJian_y();
    const double n = 0.3 * 14.3 * 240000;
    const double vc = 0.2 / 3.5 * 14.3 * 400 * 560;
    // The cut raises the area: 1029.6 kN relieves the stirrups by 72 kN and gives about 1.522,
    // while the full 2000 kN would give about 1.127.
    EXPECT_NEAR(heavy.Avy, ((500e3 - 0.07 * n) / kInvGammaD - vc) / (1.25 * 270 * 560), 1e-5);
    EXPECT_EQ(heavy.varJianNiu["Zhu.Jian.RTF.Avy"],
              "Asvy=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~bh`0~+0.07Nγ`d~))/(1.25f`yv~h`0~)=" +
                  calcframe::FormatTyped("%.0f", heavy.Avy * 1000) + "mm^2~/m，N>0.3fcA，取N=0.3fcA=1030kN");
}

TEST(ColShear98Direction, TensionMinimaAndSeismic) {
    // Tension large enough that the concrete term vanishes.
    auto tension = Column(2000, 300, 0);
    tension.LaYaJian_x();
    // Depth along X, 400 − 40; the X shear is resisted over the width b, not over h.
    const double t0 = 360;
    EXPECT_NEAR(tension.Avx, 300e3 / (kInvGammaD * 1.25 * 270 * t0), 1e-5);
    EXPECT_EQ(tension.varJianNiu["Zhu.Jian.RTF.Avx"],
              "Asvx=(Vγ`d~)/(1.25*f`yv~*b`0~)=" + calcframe::FormatTyped("%.0f", tension.Avx * 1000) + "mm^2~/m");
    EXPECT_EQ(tension.varJianNiu.Description("Zhu.Jian.RTF.Avx"), "X向箍筋面积计算");

    // Little shear: the minimum s·ρv governs with its text.
    auto small = Column(-500, 0, 100);
    small.LaYaJian_y();
    // 400·0.0012 = 0.48 mm²/mm, while the formula gives (65000·1.1 − 183040)/189000 = −0.59.
    EXPECT_NEAR(small.Avy, 400 * 0.0012, 1e-7);
    EXPECT_EQ(small.bGZPJ[0], 1);
    // The message carries the ratio before it is raised, here about −0.148 %, so the expected
    // value repeats the formula rather than reading Avy.
    EXPECT_EQ(small.strMsg[3], calcframe::FormatTyped("Y向箍筋构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=0.120%%\n",
                                                      (((100e3 - 35e3) / 0.9090909f - 183040.0f) / (1.25f * 270 * 560)) / 400 * 100));
    EXPECT_EQ(small.varJianNiu["Zhu.Jian.bGouZao_Y"], "1");

    // Seismic: no section or formula text, the stirrups at the minimum.
    auto seismic = Column(-500, 0, 400, Materials{}, 2, 1);
    seismic.LaYaJian_y();
    // Without the flag these forces need 1.156, so 0.48 shows that the shear did not set the area.
    EXPECT_NEAR(seismic.Avy, 400 * 0.0012, 1e-7);
    EXPECT_FALSE(seismic.varJianNiu.Contains("Zhu.Jian.RTF.JieMian_Y"));
    EXPECT_FALSE(seismic.varJianNiu.Contains("Zhu.Jian.RTF.Avy"));
}

TEST(ColShear98Direction, HighStrengthConcreteLowersFcForShearOnly) {
    Materials m;
    m.grade = 60;
    m.fc = 27.5f;
    auto rules = Column(-500, 0, 400, m);
    rules.LaYaJian_y();
    // The reduced strength is about 25.42 instead of 27.5, which lowers the section limit from
    // 1400 kN to about 1294 kN.
    const double fcv = std::sqrt(23.5 * 27.5);
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.JieMian_Y"],
              calcframe::FormatTyped("V`y~=400.00kN < (1/γ`d~)0.25~f`c~bh`0~=%.2fkN 截面满足",
                                     kInvGammaD * 0.25 * fcv * 400 * 560 / 1000));
    // The reduction must not stay in the column's fc, or later calculations on the same object
    // would start from the lowered strength.
    EXPECT_FLOAT_EQ(rules.fc, 27.5f);
}

TEST(ColShear98Direction, CircleAsItsEquivalentSquare) {
    PJ_COLUMN_GangGong98 circle;
    col98test::Prepare(circle);
    // Shears of 300 and 400 kN combine to a resultant of 500 kN, the load given to the comparison
    // square below.
    circle.set_value(0, 300e3f, 0, 400e3f, -500e3f, 500, 500, 1000, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    circle.LaYaJian_x();
    const float x = circle.Avx;
    circle.LaYaJian_y();
    // The X call already settles the circle's stirrups for the resultant; the Y call must leave
    // that area alone and add none of its own.
    EXPECT_EQ(circle.Avx, x);
    EXPECT_EQ(circle.Avy, 0);
    // The square of side 876 under the resultant 500 kN.
    PJ_COLUMN_GangGong98 square;
    col98test::Prepare(square);
    square.set_value(0, 0, 0, 500e3f, -500e3f, 876, 876, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    square.LaYaJian_y();
    EXPECT_NEAR(circle.Avx, square.Avy, 1e-6);
    // The formula's value before the minimum: 500 kN on the square.
    const double vc = 0.2 / 3.5 * std::sqrt(800.0 / 876) * circle.fc * 876 * 836;
    const double computed = ((500e3 - 0.07 * 500e3) / kInvGammaD - vc) / (1.25 * 270 * 836);
    EXPECT_EQ(circle.varJianNiu["Zhu.Jian.RTF.Av"],
              "Asv=(Vγ`d~-(0.2/(λ+1.5)α`h~f`c~bh`0~+0.07Nγ`d~))/(1.25f`yv~h`0~)=" +
                  calcframe::FormatTyped("%.0f", computed * 1000) + "mm^2~/m，按等惯性矩、等面积的小值转换为方形[b=876，h`0~=836]计算。");
    EXPECT_TRUE(circle.varJianNiu.Contains("Zhu.Jian.RTF.JieMian_O"));
    EXPECT_TRUE(circle.varJianNiu.Contains("Zhu.Jian.bGouZao_O"));
}

// The capacities of the biaxial case at the stirrup areas (ax, ay).
struct Biaxial {
    double capX, capY;
};
// Shears that the section can carry along X and Y when both act in the ratio of the applied ones.
// The two results lie on one interaction ellipse, so capY = tanθ·capX and both inequalities reach
// their limit together. Vx and Vy must both be nonzero, since each ends up in a divisor.
Biaxial Capacities(const PJ_COLUMN_GangGong98& r, double ax, double ay, double lambdaX, double lambdaY) {
    const double b0 = r.b - r.as, h0 = r.h - r.as;
    const double n = r.N;  // the case stores the held magnitude
    // The biaxial form takes ft with 1.75/(λ + 1) and has no 1.25 on the stirrups, unlike the
    // single-direction formula. For λx 2 the factor is 0.583, for λy 2.5 it is 0.5.
    const double vux = 1.75 / (lambdaX + 1) * r.ft * r.h * b0 + b0 * r.fyv * ax + 0.07 * n;
    const double vuy = 1.75 / (lambdaY + 1) * r.ft * r.b * h0 + h0 * r.fyv * ay + 0.07 * n;
    const double tanTheta = std::fabs(r.Vy) / std::fabs(r.Vx);
    return {vux / std::sqrt(1 + std::pow(tanTheta * vux / vuy, 2)), vuy / std::sqrt(1 + std::pow(vuy / (vux * tanTheta), 2))};
}

TEST(ColShear98Biaxial, SmallestStirrupsOfBothInequalities) {
    PJ_COLUMN_GangGong98 rules;
    col98test::Prepare(rules);
    // λx = My/(Vx·b0) = 2, λy = Mx/(Vy·h0) = 2.5.
    rules.set_value(2.5f * 500e3f * 560, 300e3f, 2.0f * 300e3f * 360, 500e3f, -800e3f, 400, 600, 0, 3000, 0, 1, 2, 1,
                    COLUMNJM_JX, 0);
    rules.LaYaJian_xy(1, 1);
    EXPECT_EQ(rules.Avx, rules.Avy);
    const auto at = Capacities(rules, rules.Avx, rules.Avy, 2.0, 2.5);
    // The relative slack of 1e-6 absorbs float rounding, as the search may stop right at the
    // capacity.
    EXPECT_LE(300e3, at.capX * (1 + 1e-6));
    EXPECT_LE(500e3, at.capY * (1 + 1e-6));
    // Taking 0.01 mm²/mm off both directions must break an inequality; otherwise the areas found
    // would satisfy the rules without being the smallest.
    const auto below = Capacities(rules, rules.Avx - 0.01, rules.Avy - 0.01, 2.0, 2.5);
    EXPECT_TRUE(300e3 > below.capX || 500e3 > below.capY);
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bGouZao_X"], "0");
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bChaoJM"], "0");
}

TEST(ColShear98Biaxial, ZeroOrNegativeShearStaysFinite) {
    for (const auto& [vx, vy] : {std::pair{0.0f, 400e3f}, {300e3f, 0.0f}, {-300e3f, -500e3f}}) {
        PJ_COLUMN_GangGong98 rules;
        col98test::Prepare(rules);
        rules.set_value(100e6f, vx, 100e6f, vy, -800e3f, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
        rules.LaYaJian_xy(1, 2);
        EXPECT_TRUE(std::isfinite(rules.Avx)) << vx << " " << vy;
        EXPECT_TRUE(std::isfinite(rules.Avy));
        // The arguments 1 and 2 fix the proportion Avx : Avy, which must hold even when one shear
        // is zero.
        EXPECT_NEAR(rules.Avy, 2 * rules.Avx, 1e-6);
        EXPECT_GT(rules.Avx, 0);
        EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bChaoJM"], "0");
    }
}

TEST(ColShear98Biaxial, MinimumThatSufficesIsReported) {
    PJ_COLUMN_GangGong98 rules;
    col98test::Prepare(rules);
    rules.set_value(100e6f, 10e3f, 100e6f, 10e3f, -800e3f, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    rules.LaYaJian_xy(2, 1);
    // ratio 1/2: Avy at the minimum, Avx twice it.
    const double core = (400 - 60) + (600 - 60);
    // The biaxial minimum is a ratio over the whole section: 0.0012·240000/880 = 0.327 mm²/mm, not
    // the 0.48 of a single direction. The smaller direction sits at it and the other follows by
    // proportion, 0.655.
    const double minimum = 0.0012 * 400 * 600 / core;
    EXPECT_NEAR(rules.Avy, minimum, 1e-6);
    EXPECT_NEAR(rules.Avx, 2 * minimum, 1e-6);
    EXPECT_EQ(rules.bGZPJ[0], 1);
    // Put back into the ratio, the minimum gives 0.327·880/240000, so the message reads 0.120 %.
    EXPECT_EQ(rules.strMsg[3], calcframe::FormatTyped("y向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n",
                                                      minimum * core / (400.0 * 600) * 100));
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bGouZao_Y"], "1");
}

}  // namespace col98_shear_test
