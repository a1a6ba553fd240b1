// Design of symmetric rectangles by the 2011 rules: the rectangular stress
// block against the textbook equations (Park & Paulay), the axial and
// pure-bending closed forms, eccentric tension against the 1998 rules where
// the formulas coincide, the cubics of every equation type against the
// equations they come from, the trials' document items and the dispatch of
// the inherited circle routine.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/typed_format.h>

#include <sectiondesign/pj_column_2011.h>

#include "columnrect/col_rect_2011_support.h"

namespace col_rect_2011_design_test {

using colrect2011test::MakePrestressed;
using colrect2011test::Prepare;

constexpr double kC = 14.3 * 400;  // α1·fc·b
constexpr double kH0 = 560;

// Small eccentricity by the textbook: A from the moment equation, then x
// where the force equation balances (σs = fy(ξ − β1)/(ξb − β1)).
double SmallEccentricDepth(double n, double e, double ksiB) {
    const auto area = [&](double x) { return (n * e - kC * x * (kH0 - x / 2)) / (360 * (kH0 - 40)); };
    const auto force = [&](double x) {
        const double sigma = 360 * (x / kH0 - 0.8) / (ksiB - 0.8);
        return kC * x + 360 * area(x) - sigma * area(x) - n;
    };
    double lo = ksiB * kH0;
    double hi = 600;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (force(lo) * force(mid) <= 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

TEST(ColRect2011Compression, LargeAndSmallEccentricityAgainstTheStressBlock) {
    PJ_COLUMN_GangGong2011 large;
    Prepare(large, -800, 300);
    double As = 0;
    large.Dan_PianLaYa(400, 600, 3000, large.Mx, large.N, &As, nullptr);
    EXPECT_NEAR(large.e, 635, 1e-3);
    EXPECT_NEAR(As, 619.36, 0.01);
    EXPECT_EQ(large.varWan["Zhu.Wan.LaYaType"], "大偏压");
    double coeffs[4] = {0, 0, 0, 0};
    large.GetParam(LNEQ_JX_DA, coeffs, nullptr, nullptr, nullptr);
    EXPECT_NEAR(coeffs[0], 0, 1e-12);
    EXPECT_NEAR(coeffs[1], 0, 1e-9);
    EXPECT_NEAR(coeffs[2], 5720, 1e-3);
    EXPECT_NEAR(coeffs[3], -800000, 1e-3);

    PJ_COLUMN_GangGong2011 small;
    Prepare(small, -3500, 350);
    small.Dan_PianLaYa(400, 600, 3000, small.Mx, small.N, &As, nullptr);
    EXPECT_NEAR(small.e, 360, 1e-3);
    EXPECT_NEAR(small.e1, 160, 1e-3);
    const double x = SmallEccentricDepth(3.5e6, 360, small.csi_b);
    EXPECT_NEAR(x, 466.28, 0.01);
    EXPECT_NEAR(As, (3.5e6 * 360 - kC * x * (kH0 - x / 2)) / (360 * 520), 0.01);
    EXPECT_NEAR(As, 2073.9, 0.05);
    EXPECT_EQ(small.varWan["Zhu.Wan.LaYaType"], "小偏压");
    EXPECT_EQ(small.varWan["Zhu.Wan.RTF.LaYaType"], "小偏心受压，x=ξ*h`0~=466mm，ξ=0.833 > ξ`b~=0.518。");
}

TEST(ColRect2011Compression, BalancedPointSplitsTheCases) {
    PJ_COLUMN_GangGong2011 probe;
    Prepare(probe, -1000, 300);
    const double nb = kC * probe.csi_b * kH0;
    EXPECT_NEAR(nb, 1658.13e3, 10);
    for (const double factor : {0.999, 1.001}) {
        PJ_COLUMN_GangGong2011 rules;
        Prepare(rules, -nb * factor / 1000, 300);
        double As = 0;
        rules.Dan_PianLaYa(400, 600, 3000, rules.Mx, rules.N, &As, nullptr);
        EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], factor < 1 ? "大偏压" : "小偏压") << factor;
    }
    // A root exactly at ξb·h0 is large, not small.
    const double atBalance = static_cast<double>(probe.csi_b * 560.0f);
    std::string reason;
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_0_H, atBalance, 0, reason), 1);
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_0_XU, atBalance, 1, reason), 0);
    EXPECT_EQ(reason, calcframe::FormatTyped("x≤ξ`b~h`0~=%.3f", probe.csi_b * 560.0f));
    // The bounds: upper widened by 1e-5, the last failed test kept.
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_0_H, 600 + 5e-6, 1, reason), 1);
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_0_H, 600 + 2e-5, 1, reason), 0);
    EXPECT_EQ(reason, "x>h=600.000");
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_0_H, 0, 0, reason), 0);
    EXPECT_EQ(reason, "x≤0.0");
    EXPECT_EQ(probe.PianYaRegionIsOk(PIANYA_REGION_I_WEB, 100, 0, reason), 0);
}

TEST(ColRect2011Axial, ClosedForms) {
    // Compression: (N/(0.9φ) − fc·A)/f′y, φ by l0/i.
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules, colrect2011test::C30Bars());
    colrect2011test::Rect(rules, -4000, 0, 0, 400, 600, 6000);
    double As = 0;
    rules.Dan_ZhouLaYa(400, 600, 6000, rules.N, &As, nullptr);
    EXPECT_NEAR(As, 4311.72, 0.05);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"], "A`s~'=(N/0.9φ-f`c~A)/f`y~'=4312mm^2~");
    // Above 3 % the bars displace concrete.
    colrect2011test::Rect(rules, -9000, 0, 0, 400, 600, 6000);
    rules.Dan_ZhouLaYa(400, 600, 6000, rules.N, &As, nullptr);
    const double rest = 9.0e6 / 0.9 / 0.891715 - 14.3 * 240000;
    EXPECT_NEAR(As, rest / (360 - 14.3), 2.0);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"].rfind("A'`s~=(N/0.9φ-f`c~A)/(f'`y~-f`c~)=", 0), 0u);

    // As/A = 0.03 exactly keeps the f′y formula.
    const double fai = rules.GetFaiByi(400, 600, 0, 6000, 0);
    const double atShare = (0.03 * 240000 * 360 + static_cast<double>(rules.fc * 240000.0f)) * 0.9 * fai;
    rules.Dan_ZhouLaYa(400, 600, 6000, -atShare, &As, nullptr);
    EXPECT_DOUBLE_EQ(As, 7200);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"], "A`s~'=(N/0.9φ-f`c~A)/f`y~'=7200mm^2~");

    // Tension: N/fy without a cap; tendons N/fpy.
    colrect2011test::Rect(rules, 500, 0);
    rules.Dan_ZhouLaYa(400, 600, 3000, rules.N, &As, nullptr);
    EXPECT_NEAR(As, 5e5 / 360, 1e-9);
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, 500, 0);
    double Ap = 0;
    tendons.Dan_ZhouLaYa(400, 600, 3000, tendons.N, nullptr, &Ap);
    EXPECT_NEAR(Ap, 5e5 / 1320, 1e-9);
    ASSERT_EQ(tendons.capacityDocs.size(), 1u);
    EXPECT_EQ(tendons.capacityDocs[0].m_nType, FORMULA_ZHOULA);
    EXPECT_EQ(tendons.capacityDocs[0].m_strNote, "该面积为根据轴力计算的钢筋面积。");
    // N = 0 is compression here: a negative area is returned as 0.
    colrect2011test::Rect(rules, 0, 0);
    As = 7;
    rules.Dan_ZhouLaYa(400, 600, 3000, 0, &As, nullptr);
    EXPECT_EQ(As, 0);
}

TEST(ColRect2011Bending, PureBendingAndTheTwoAPrimeRule) {
    PJ_COLUMN_GangGong2011 rules;
    Prepare(rules, 0, 200);
    double As = 0;
    rules.Dan_PianLaYa(400, 600, 3000, rules.Mx, rules.N, &As, nullptr);
    EXPECT_NEAR(As, 2e8 / ((560 - 40) * 360.0), 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "纯弯");
    // The member's width, depth and moment are back.
    EXPECT_EQ(rules.b, 400);
    EXPECT_EQ(rules.h, 600);
    EXPECT_FLOAT_EQ(rules.Mx, 2e8f);

    // About y on the rotated section.
    PJ_COLUMN_GangGong2011 aboutY;
    Prepare(aboutY, 0, 0, 200);
    aboutY.PianLaYa();
    EXPECT_NEAR(aboutY.Asy, 2e8 / ((360 - 40) * 360.0), 1e-3);
    EXPECT_NEAR(aboutY.Asx, aboutY.Asy, 1e-9);
}

TEST(ColRect2011Tension, SameAsThe1998RulesWhereTheyCoincide) {
    const struct {
        double mKNm;
        double area;
        const char* kind;
    } cases[] = {{100, 1474.36, "小偏拉"}, {300, 2756.4, "大偏拉"}};
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 now;
        Prepare(now, 500, c.mKNm, 0, 300);
        double As2011 = 0;
        now.Dan_PianLaYa(400, 600, 3000, now.Mx, now.N, &As2011, nullptr);
        PJ_COLUMN_GangGong98 old;
        col98test::Prepare(old, colrect2011test::C30Bars(300));
        col98test::Rect(old, 500, c.mKNm, 0, 400, 600, 3000);
        double As1998 = 0;
        old.Dan_PianLaYa(400, 600, 3000, old.Mx, old.N, &As1998);
        EXPECT_NEAR(As2011, c.area, 0.05) << c.mKNm;
        EXPECT_NEAR(As1998, c.area, 0.05) << c.mKNm;
        EXPECT_EQ(now.varWan["Zhu.Wan.LaYaType"], c.kind);
    }
    // e0 = h/2 − a exactly is small-eccentric.
    PJ_COLUMN_GangGong2011 edge;
    Prepare(edge, 500, 0);
    double As = 0;
    edge.Dan_PianLa(600, 260 * (5e5 + 0.01), 5e5, &As, nullptr);
    EXPECT_EQ(edge.varWan["Zhu.Wan.LaYaType"], "小偏拉");
    EXPECT_EQ(edge.varWan["Zhu.Wan.RTF.LaYaType"], "小偏心受拉，e`0~=260mm ≤ h/2-a`s~=260mm。");
}

// Every real root of a type's cubic with its second unknown satisfies the
// force and moment equations of that type, written here from the textbook
// stress block.
TEST(ColRect2011Equations, CubicsSatisfyTheirEquations) {
    std::mt19937 random(20);
    std::uniform_real_distribution<double> unit(0, 1);
    int rootsSeen = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Bars, and tendons with σ′p0 above and below f′py in turn.
        const bool prestressed = trial % 2 == 1;
        const double sigmaCon = trial % 4 == 3 ? colrect2011test::kLowPrestress : colrect2011test::kHighPrestress;
        PJ_COLUMN_GangGong2011 rules;
        if (prestressed) MakePrestressed(rules, static_cast<float>(sigmaCon));
        col98test::Prepare(rules, colrect2011test::C30Bars());
        const float b = static_cast<float>(300 + 500 * unit(random));
        const float h = static_cast<float>(400 + 800 * unit(random));
        const double nKN = -(500 + 4000 * unit(random)), mxKNm = 50 + 500 * unit(random);
        colrect2011test::Rect(rules, nKN, mxKNm, 0, b, h);
        rules.e = 100 + 800 * unit(random);
        const double As = 500 + 3000 * unit(random);
        const double Ap = prestressed ? 300 + 1000 * unit(random) : 0;
        const double* ApIn = prestressed ? &Ap : nullptr;

        const double beta1 = rules.Get_Beta1();
        const double ksiB = rules.csi_b;
        const double C = static_cast<double>(rules.fc) * b;
        const double n = std::fabs(rules.N);
        const double Me = n * rules.e;
        const double sigmaP0 = sigmaCon - 200;
        const double S = sigmaP0 - 400;  // σ′p0 − f′py
        // Design: the designed steel, its strengths and levers.
        const double a = prestressed ? 60 : 40;
        const double h0 = h - a;
        const double f = prestressed ? 1320 : 360;
        const double sComp = prestressed ? S : -360;
        const double s0 = prestressed ? sigmaP0 : 0;
        const double tComp = prestressed ? 400 - sigmaP0 : 360;
        const double k = (prestressed ? 1320 - sigmaP0 : 360) / (ksiB - beta1);
        const double L = h0 - a;
        // Check: the given steel (the tension centroid of both).
        const double ac = (40 * As + 60 * Ap) / (As + Ap);
        const double h0c = h - ac;
        const double ks = 360 / (ksiB - beta1);
        const double kp = (1320 - sigmaP0) / (ksiB - beta1);
        const double L6 = h0c - (prestressed ? 60 : 40);
        const double ev = rules.e;

        struct Residual {
            double force, moment, scale;
        };
        const auto residual = [&](PJ_LNEQUATION_TYPE type, double x, double second) -> Residual {
            const double A = second;
            const double Nu = second;
            switch (type) {
            case LNEQ_JX_XIAO:
                return {C * x - sComp * A - (s0 + k * (x / h0 - beta1)) * A - n,
                        C * x * (h0 - x / 2) - sComp * A * L - Me, Me};
            case LNEQ_JX_XIAO_XU_H:
                return {C * x - sComp * A + tComp * A - n, C * x * (h0 - x / 2) - sComp * A * L - Me, Me};
            case LNEQ_JX_XIAO_H_XU:
                return {C * h - sComp * A - (s0 + k * (x / h0 - beta1)) * A - n,
                        C * h * (h0 - h / 2) - sComp * A * L - Me, Me};
            case LNEQ_JX_DA:
                return {C * x - sComp * A - f * A - n, C * x * (h0 - x / 2) - sComp * A * L - Me, Me};
            case LNEQ_JX_XIAO_CHECK:
                return {C * x + 360 * As - S * Ap - ks * (x / h0c - beta1) * As - (sigmaP0 + kp * (x / h0c - beta1)) * Ap -
                            Nu,
                        C * x * (h0c - x / 2) + 360 * As * L6 - S * Ap * L6 - Nu * ev, std::fabs(Nu * ev) + 1};
            case LNEQ_JX_XIAO_CHECK_XU_H:
                return {C * x + 2 * 360 * As + (400 - sigmaP0) * Ap - S * Ap - Nu,
                        C * x * (h0c - x / 2) + 360 * As * (h0c - 40) - S * Ap * (h0c - 60) - Nu * ev,
                        std::fabs(Nu * ev) + 1};
            case LNEQ_JX_XIAO_CHECK_H_XU: {
                const double hm = h - rules.Get_a(1);
                return {C * h + 360 * As - S * Ap - ks * (x / hm - beta1) * As - (sigmaP0 + kp * (x / hm - beta1)) * Ap -
                            Nu,
                        C * h * (hm - h / 2) + 360 * As * (hm - 40) - S * Ap * (hm - 60) - Nu * ev,
                        std::fabs(Nu * ev) + 1};
            }
            case LNEQ_JX_DA_CHECK:
                return {C * x + 360 * As - S * Ap - 360 * As - 1320 * Ap - Nu,
                        C * x * (h0c - x / 2) + 360 * As * (h0c - 40) - S * Ap * (h0c - 60) - Nu * ev,
                        std::fabs(Nu * ev) + 1};
            default: return {0, 0, 1};
            }
        };
        for (const PJ_LNEQUATION_TYPE type :
             {LNEQ_JX_XIAO, LNEQ_JX_XIAO_XU_H, LNEQ_JX_XIAO_H_XU, LNEQ_JX_DA, LNEQ_JX_XIAO_CHECK,
              LNEQ_JX_XIAO_CHECK_XU_H, LNEQ_JX_XIAO_CHECK_H_XU, LNEQ_JX_DA_CHECK}) {
            std::vector<double> roots;
            std::vector<double> seconds;
            const bool check = type >= LNEQ_JX_XIAO_CHECK;
            rules.LNEquationsSoveRaphsonAll(roots, seconds, type, check ? &As : nullptr, check ? ApIn : nullptr);
            if (type == LNEQ_JX_XIAO_H_XU || type == LNEQ_JX_XIAO_CHECK_H_XU) EXPECT_EQ(roots.size(), 1u);
            double coeffs[4] = {0, 0, 0, 0};
            rules.GetParam(type, coeffs, nullptr, check ? &As : nullptr, check ? ApIn : nullptr);
            for (std::size_t i = 0; i < roots.size(); ++i) {
                ++rootsSeen;
                // Cardano's roots carry its truncated π (about 1e-8); a few
                // Newton steps on the cubic leave the coefficients alone
                // under test.
                double pair[2] = {roots[i], 0};
                for (int step = 0; step < 3; ++step) {
                    const double x = pair[0];
                    const double value = ((coeffs[0] * x + coeffs[1]) * x + coeffs[2]) * x + coeffs[3];
                    const double slope = (3 * coeffs[0] * x + 2 * coeffs[1]) * x + coeffs[2];
                    if (slope != 0) pair[0] = x - value / slope;
                }
                EXPECT_NEAR(pair[0], roots[i], 1e-3) << type;
                rules.GetParam(type, nullptr, pair, check ? &As : nullptr, check ? ApIn : nullptr);
                EXPECT_NEAR(pair[1], seconds[i], 1e-3 * (std::fabs(seconds[i]) + 1)) << type;
                const Residual r = residual(type, pair[0], pair[1]);
                const double forceScale = n + std::fabs(C * pair[0]) + std::fabs(pair[1]) * 2000 + 1;
                EXPECT_LT(std::fabs(r.force), 1e-9 * forceScale) << type << " trial " << trial;
                EXPECT_LT(std::fabs(r.moment), 1e-9 * (std::fabs(r.scale) + std::fabs(C * pair[0] * h)))
                    << type << " trial " << trial;
            }
        }
    }
    EXPECT_GT(rootsSeen, 400);
}

TEST(ColRect2011Equations, NewtonEndsBelowItsStep) {
    PJ_COLUMN_GangGong2011 rules;
    Prepare(rules, -800, 300);
    double As = 0;
    rules.Dan_PianLaYa(400, 600, 3000, rules.Mx, rules.N, &As, nullptr);
    // Type 3 from (0, 0) reaches the design root; type 9 the check root.
    double u[2] = {0, 0};
    ASSERT_EQ(rules.LNEquationsSolveRaphson2(2, u, LNEQ_JX_DA, nullptr, nullptr), 0);
    EXPECT_NEAR(u[0], 139.860, 1e-3);
    EXPECT_NEAR(u[1], 619.36, 0.01);
    EXPECT_EQ(rules.solveOk, 1);
    const double given = 619.36;
    double v[2] = {100, 0};
    ASSERT_EQ(rules.LNEquationsSolveRaphson2(2, v, LNEQ_JX_DA_CHECK, &given, nullptr), 0);
    double F[2] = {0, 0};
    rules.GetEquation(LNEQ_JX_DA_CHECK, v, F, &given, nullptr);
    // The residual of the unapplied last step is below one step's worth.
    EXPECT_LT(std::fabs(F[0]), 1e-5 * 5720 * 10);
    EXPECT_NEAR(v[0], 139.86, 1e-3);
    EXPECT_NEAR(v[1], 8e5, 1);
}

TEST(ColRect2011Trials, DocumentItems) {
    // An ordinary design leaves no items.
    PJ_COLUMN_GangGong2011 ordinary;
    Prepare(ordinary, -3500, 350);
    ordinary.PianLaYa();
    EXPECT_TRUE(ordinary.capacityDocs.empty());

    // A prestressed small-eccentric design keeps its trials: the large
    // trial without roots, the first interval's root beyond h, the second
    // interval's beyond Xu, and the closed formulas.
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, -1000, 800);
    double Ap = 0;
    tendons.Dan_PianLaYa(400, 600, 3000, tendons.Mx, tendons.N, nullptr, &Ap);
    const std::vector<std::pair<PJ_FORMULA_TYPE, int>> expected = {{FORMULA_JX_DAPIANYA, 0},
                                                                   {FORMULA_JX_XIAOPIANYA_SIMU, 1},
                                                                   {FORMULA_I_XIAOPIANYA_BOT_H_XU, 1},
                                                                   {FORMULA_JX_XIAOPIANYA_AS, 1}};
    ASSERT_EQ(tendons.capacityDocs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tendons.capacityDocs[i].m_nType, expected[i].first) << i;
        EXPECT_EQ(tendons.capacityDocs[i].m_bSolved, expected[i].second) << i;
    }
    EXPECT_EQ(tendons.capacityDocs[0].m_strNote, "假定按 小偏压 重新计算\n");
    EXPECT_EQ(tendons.capacityDocs[1].m_strNote.rfind("x>h=600.000,非解,假定按 中和轴x在区间[h, X`u~]的小偏压 重新计算\n", 0),
              0u);
    EXPECT_NE(tendons.capacityDocs[2].m_strNote.find("按竖向力公式、对拉筋取矩、对压筋取矩分别计算钢筋面积，并取最大值。"),
              std::string::npos);
    EXPECT_EQ(tendons.capacityDocs[3].m_strName, "A`p~=A'`p~");
    EXPECT_DOUBLE_EQ(tendons.capacityDocs[3].m_dValue, Ap);
    EXPECT_DOUBLE_EQ(Ap, tendons.GetXiaoPianYaAs(nullptr));
    EXPECT_EQ(tendons.b, 400);
    EXPECT_EQ(tendons.h, 600);

    // The simplified formula yields one root per region.
    PJ_COLUMN_GangGong2011 simplified;
    Prepare(simplified, -3500, 350);
    simplified.useSimplifiedFormula = 1;
    std::vector<double> roots;
    std::vector<double> seconds;
    simplified.Get_e(600, 3.5e8, 3.5e6, 1, 1);
    EXPECT_EQ(simplified.PianYaRegionX(PIANYA_REGION_0_XU, 1, 0, roots, seconds, nullptr, nullptr), 1);
    EXPECT_EQ(roots.size(), 1u);
    double As = 0;
    simplified.Dan_PianLaYa(400, 600, 3000, simplified.Mx, simplified.N, &As, nullptr);
    EXPECT_NEAR(As, 2073.9, 0.05 * 2073.9);

    // The fallback takes the largest of its three formulas.
    PJ_COLUMN_GangGong2011 whole;
    Prepare(whole, -6000, 30);
    whole.Get_e(600, 3e7, 6e6, 1, 1);
    whole.Get_e(600, 3e7, 6e6, 1, 0);
    double three[3] = {0, 0, 0};
    const double largest = whole.GetXiaoPianYaAs(three);
    EXPECT_EQ(largest, *std::max_element(three, three + 3));
    EXPECT_NEAR(three[0], (6e6 - whole.fc * 240000.0) / 720, 1e-6);
    const double nuLargest = whole.GetXiaoPianYaNu(1000, three);
    EXPECT_EQ(nuLargest, *std::max_element(three, three + 3));
    EXPECT_NEAR(three[0], whole.fc * 240000.0 + 720 * 1000, 1e-6);
}

TEST(ColRect2011Dispatch, CircleInTensionUsesThe2011EccentricTension) {
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules, colrect2011test::C30Bars());
    rules.set_value(1e8f, 0, 0, 0, 5e5f, 0, 0, 800, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    rules.PianLaYa();
    // The 2011 small tension on the equivalent square (side s, e0 200):
    // A = N′·e′/fy/(s − 80) per face with fy 360, four faces.
    const double side = rules.b;
    const double e0 = 1e8 / (5e5 + 0.01);
    const double eComp = side / 2 + e0 - 40;
    EXPECT_NEAR(rules.e1, eComp, 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"],
              calcframe::FormatTyped("小偏心受拉，e`0~=%.0fmm ≤ h/2-a`s~=%.0fmm。", e0, side / 2 - 40));
    const double face = (5e5 + 0.01) * eComp / 360 / (side - 80);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.As"], calcframe::FormatTyped("A`s~=%.0fmm^2~", face));
}

TEST(ColRect2011Cases, SplitByTheMomentsThatAct) {
    // Both moments: each face from its own bending design, no sharing of an
    // axial area.
    PJ_COLUMN_GangGong2011 both;
    Prepare(both, -800, 300, 200);
    both.PianLaYa();
    PJ_COLUMN_GangGong2011 single;
    Prepare(single, -800, 300, 200);
    double asX = 0;
    double asY = 0;
    single.Dan_PianLaYa(400, 600, 3000, single.Mx, single.N, &asX, nullptr);
    single.Dan_PianLaYa(600, 400, 3000, single.My, single.N, &asY, nullptr);
    EXPECT_NEAR(both.Asx, std::max<double>(asX, 240000 * both.rou_min_one), 1e-9);
    EXPECT_NEAR(both.Asy, std::max<double>(asY, 240000 * both.rou_min_one), 1e-9);

    // A prestressed member held in compression by its tendons (σp0 > f′py):
    // the bending tendons on both faces, no axial tendons, no detailing.
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, -300, 300);
    tendons.PianLaYa();
    EXPECT_GT(tendons.Apx, 0);
    EXPECT_EQ(tendons.Apx, tendons.Apy);
    for (const CCapactiyDoc& item : tendons.capacityDocs) EXPECT_NE(item.m_nType, FORMULA_ZHOUYA);
    EXPECT_EQ(tendons.bGZPJ[0], 0);

    // With σ′p0 below f′py the tendons do not hold the member in
    // compression: the axial tendons (N/(0.9φ) − fc·A)/(f′py − σ′p0), φ = 1
    // at l0/i = 26, are shared over the faces by their widths.
    PJ_COLUMN_GangGong2011 compressed;
    MakePrestressed(compressed, colrect2011test::kLowPrestress);
    Prepare(compressed, -3500, 30);
    ASSERT_LT(compressed.sigmaP0Fpy, 0);
    compressed.PianLaYa();
    double apBent = 0;
    compressed.Dan_PianLaYa(400, 600, 3000, compressed.Mx, compressed.N, nullptr, &apBent);
    const double apAxial = (3.5e6 / 0.9 - 14.3 * 240000) / 100;
    ASSERT_GT(apAxial * 600 / 1000 / 2, apBent);
    EXPECT_NEAR(compressed.Apx, std::max(apBent, apAxial * 400 / 1000 / 2), 1e-5 * apAxial);
    EXPECT_NEAR(compressed.Apy, apAxial * 600 / 1000 / 2, 1e-5 * apAxial);
    bool axialItem = false;
    for (const CCapactiyDoc& item : compressed.capacityDocs) axialItem |= item.m_nType == FORMULA_ZHOUYA;
    EXPECT_TRUE(axialItem);

    // In tension the axial tendons are shared over the faces; the bars stay.
    PJ_COLUMN_GangGong2011 pulled;
    MakePrestressed(pulled);
    Prepare(pulled, 800, 50);
    pulled.Asx = 11;
    pulled.Asy = 12;
    pulled.PianLaYa();
    double apBending = 0;
    pulled.Dan_PianLa(600, 5e7, 8e5, nullptr, &apBending);
    const double apAll = 8e5 / 1320;
    EXPECT_NEAR(pulled.Apx, std::max(apBending, apAll * 400 / 1000 / 2), 1e-3);
    EXPECT_NEAR(pulled.Apy, std::max(apBending, apAll * 600 / 1000 / 2), 1e-3);
    EXPECT_EQ(pulled.Asx, 11);
    EXPECT_EQ(pulled.Asy, 12);
}

TEST(ColRect2011Cases, PureBendingFailuresAreReported) {
    // Tendons whose moment exceeds the section's: Newton finds no root.
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, 0, 900);
    col98test::Reset();
    double Ap = -1;
    tendons.Dan_PianLaYa(400, 600, 3000, tendons.Mx, 0, nullptr, &Ap);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 100, "截面强度不够, 修改截面参数后再计算!"), 1);
    EXPECT_EQ(tendons.varWan["Zhu.Wan.RTF.LaYaType"], "偏心受压");
    EXPECT_EQ(Ap, -1);
    ASSERT_FALSE(tendons.capacityDocs.empty());
    EXPECT_EQ(tendons.capacityDocs.back().m_bSolved, 0);

    // Weaker compression bars (f′y 300 < fy 360) push x beyond ξb·h0.
    PJ_COLUMN_GangGong2011 bars;
    Prepare(bars, 0, 5400);
    bars.fy1 = 300;
    col98test::Reset();
    double As = -1;
    bars.Dan_PianLaYa(400, 600, 3000, bars.Mx, 0, &As, nullptr);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 100, "相对受压区高度不满足!"), 1);
    EXPECT_EQ(As, -1);
}
}  // namespace col_rect_2011_design_test
