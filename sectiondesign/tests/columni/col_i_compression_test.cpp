// Eccentric compression of I sections: the flanged stress block in the
// compressed flange and in the web (closed forms as for T beams, Park &
// Paulay), flanges as wide as the web against the rectangle's areas, the
// start region by ξb·h0, the documented trials, small eccentricity and the
// whole-section fallback against the stress block summed over the
// section's rectangles.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>

#include "columni/col_i_support.h"

namespace col_i_compression_test {

void Prepared(PJ_COLUMN_I_GangGong2011& rules, double nKN, double mKNm, float b = 200, float h = 800,
              float flange = 600, float thickness = 120, float l0 = 4000) {
    colitest::Prepare(rules, {b, h, flange, thickness, flange, thickness}, nKN, mKNm, l0);
}

using colitest::Shape;

constexpr double kFc = 14.3f, kFy = 360, kA = 40;

double Design(PJ_COLUMN_I_GangGong2011& rules, double mKNm) {
    double As = -1;
    double ksi = 0;
    rules.Dan_PianYa_I(rules.b, rules.h, mKNm * 1e6 / std::fabs(rules.N), rules.N, &ksi, &As, nullptr);
    return As;
}

TEST(ColISectionCompression, FlangedStressBlock) {
    const double fc = 14.3f;
    // x in the compressed flange.
    PJ_COLUMN_I_GangGong2011 flange;
    Prepared(flange, -1000, 600);
    EXPECT_NEAR(flange.csi_b * 760.0, 393.41, 0.01);
    EXPECT_EQ(flange.GetIStartRegion(flange.csi_b, 760), 2);
    const double As = Design(flange, 600);
    EXPECT_NEAR(flange.e, 960, 1e-3);
    const double x = 1e6 / (fc * 600);
    EXPECT_NEAR(x, 116.55, 0.01);
    EXPECT_NEAR(As, (1e6 * 960 - fc * 600 * x * (760 - x / 2)) / (360 * 720), 1e-3);
    EXPECT_NEAR(As, 996.43, 0.01);
    EXPECT_EQ(flange.varWan["Zhu.Wan.LaYaType"], "大偏压");
    ASSERT_EQ(flange.capacityDocs.size(), 1u);
    EXPECT_EQ(flange.capacityDocs[0].m_nType, FORMULA_I_DAPIANYA_TOP);
    EXPECT_EQ(flange.b, 200);

    // x in the web.
    PJ_COLUMN_I_GangGong2011 web;
    Prepared(web, -1500, 600);
    const double As2 = Design(web, 600);
    const double x2 = (1.5e6 / fc - 400 * 120) / 200;
    EXPECT_NEAR(x2, 284.48, 0.01);
    EXPECT_NEAR(As2, (1.5e6 * 760 - fc * (200 * x2 * (760 - x2 / 2) + 400 * 120 * (760 - 60))) / (360 * 720), 1e-3);
    EXPECT_NEAR(As2, 605.36, 0.01);
    ASSERT_EQ(web.capacityDocs.size(), 2u);
    EXPECT_EQ(web.capacityDocs[0].m_nType, FORMULA_I_DAPIANYA_TOP);
    EXPECT_EQ(web.capacityDocs[0].m_strNote.rfind("x>h`f~=120.000,非解,假定按 中和轴x在区间[h`f~, h-h`f~]的大偏压 重新计算\n", 0),
              0u);
    EXPECT_EQ(web.capacityDocs[1].m_nType, FORMULA_I_DAPIANYA_FUBAN);
    EXPECT_NEAR(web.capacityDocs[1].m_dValue, x2, 1e-6);
}

TEST(ColISectionCompression, FlangesAsWideAsTheWebGiveTheRectangle) {
    const struct {
        double n, m, area;
        const char* kind;
    } cases[] = {{-800, 300, 619.36, "大偏压"}, {-3500, 350, 2073.9, "小偏压"}};
    for (const auto& c : cases) {
        PJ_COLUMN_I_GangGong2011 rules;
        // l0 3000 keeps η at 1 (l0/i = 17.3).
        Prepared(rules, c.n, c.m, 400, 600, 400, 100, 3000);
        EXPECT_NEAR(Design(rules, c.m), c.area, 0.05) << c.n;
        EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], c.kind) << c.n;
    }
}

TEST(ColISectionCompression, StartRegionsAndTheWholeSectionFallback) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, -1000, 100);
    EXPECT_EQ(rules.GetIStartRegion(0.1, 760), 1);   // 76 inside the 120 flange
    EXPECT_EQ(rules.GetIStartRegion(0.5, 760), 2);   // in the web
    EXPECT_EQ(rules.GetIStartRegion(0.95, 760), 3);  // in the tension flange

    // A nearly axial heavy force on a section with h < Xu: the trials end
    // in [h, Xu], where the whole depth is compressed.
    PJ_COLUMN_I_GangGong2011 heavy;
    Prepared(heavy, -9000, 10);
    ASSERT_LT(heavy.h, heavy.GetXu());
    const double As = Design(heavy, 10);
    const CCapactiyDoc& last = heavy.capacityDocs.back();
    EXPECT_EQ(last.m_nType, FORMULA_I_XIAOPIANYA_BOT_H_XU);
    EXPECT_EQ(last.m_bSolved, 1);
    EXPECT_GT(last.m_dValue, 800);
    EXPECT_NE(last.m_strNote.find("构件为小偏心受压"), std::string::npos);
    EXPECT_GT(As, 0);
    // The three closed formulas of the whole section, the largest taken.
    double three[3] = {0, 0, 0};
    const double largest = heavy.GetXiaoPianYaAs(three);
    EXPECT_EQ(largest, std::max({three[0], three[1], three[2]}));
    EXPECT_NEAR(three[0], (9e6 - static_cast<double>(heavy.fc) * 256000) / 720, 1e-6);
    EXPECT_EQ(heavy.varWan["Zhu.Wan.LaYaType"], "小偏压");

    // The region bounds: strict below, 1e-5 above; the upper reason wins.
    std::string reason;
    EXPECT_EQ(rules.IPianYaRegionIsOk(PIANYA_REGION_I_FLANGE, 120 + 5e-6, 0, reason), 1);
    EXPECT_EQ(rules.IPianYaRegionIsOk(PIANYA_REGION_I_WEB, 120, 0, reason), 0);
    EXPECT_EQ(reason, "x≤h`f~=120.000");
    EXPECT_EQ(rules.IPianYaRegionIsOk(PIANYA_REGION_I_WEB, 700, 1, reason), 0);
    EXPECT_EQ(reason, "x>h-h`f~=680.000");
    EXPECT_EQ(rules.IPianYaRegionIsOk(PIANYA_REGION_0_XU, 100, 0, reason), 0);
}

// Small eccentricity with x in [ξb·h0, h]: the far bars at
// fy·(ξ − β1)/(ξb − β1), the near ones at f′y; A from the moment about the
// far bars, x where the forces balance (found by halving).
TEST(ColISectionCompression, SmallEccentricAreaBalancesTheStressBlock) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    const struct {
        double n, m;
        double zoneFrom;  // the part of the section that holds x
        PJ_FORMULA_TYPE lastTrial;
    } cases[] = {
        {-2500, 600, 120, FORMULA_I_XIAOPIANYA_FUBAN},  // x in the web
        {-4500, 150, 680, FORMULA_I_XIAOPIANYA_BOT},    // x in the tension flange
    };
    for (const auto& c : cases) {
        PJ_COLUMN_I_GangGong2011 rules;
        colitest::Prepare(rules, thin, c.n, c.m);
        const double h0 = thin.h - kA, lever = h0 - kA;
        const double n = -c.n * 1e3;
        // l0/i = 14.4 keeps η at 1.
        const double e = c.m * 1e6 / n + rules.ea + thin.h / 2 - kA;
        const double ksiB = rules.csi_b, beta1 = rules.Get_Beta1();
        const auto area = [&](double x) {
            return (n * e - colitest::Concrete(thin, x, kFc, h0).moment) / (kFy * lever);
        };
        const auto unbalanced = [&](double x) {
            const double farStress = kFy * (x / h0 - beta1) / (ksiB - beta1);
            return colitest::Concrete(thin, x, kFc, h0).force + (kFy - farStress) * area(x) - n;
        };
        double lo = ksiB * h0, hi = thin.h;
        ASSERT_LT(unbalanced(lo), 0) << c.n;
        ASSERT_GT(unbalanced(hi), 0) << c.n;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            (unbalanced(mid) > 0 ? hi : lo) = mid;
        }
        const double x = (lo + hi) / 2;
        ASSERT_GT(x, c.zoneFrom) << c.n;
        double ksi = 0, As = 0;
        rules.Dan_PianYa_I(rules.b, rules.h, c.m * 1e6 / n, rules.N, &ksi, &As, nullptr);
        EXPECT_NEAR(ksi * h0, x, 1e-6 * x) << c.n;
        EXPECT_NEAR(As, area(x), 1e-6 * area(x)) << c.n;
        EXPECT_EQ(rules.capacityDocs.back().m_nType, c.lastTrial) << c.n;
        EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "小偏压") << c.n;
    }
}

// A compression flange wider than the tension flange puts the concrete's
// centroid above mid-height: nearly axial compression then needs a depth
// beyond Xu, and the area is the largest of the whole section's three
// equilibria, all steel at f′y: the forces, the moments about the far bars
// and about the near ones.
TEST(ColISectionCompression, WholeSectionFallbackTakesTheLargestEquilibrium) {
    const Shape topHeavy{200, 800, 300, 100, 800, 200};
    PJ_COLUMN_I_GangGong2011 rules;
    colitest::Prepare(rules, topHeavy, -8000, 50);
    const double n = 8e6, ei = 50e6 / n + rules.ea;
    const double h0 = topHeavy.h - kA, lever = h0 - kA;
    const double e = ei + topHeavy.h / 2 - kA, eNear = topHeavy.h / 2 - kA - ei;
    const colitest::Block aboutFar = colitest::Concrete(topHeavy, topHeavy.h, kFc, h0);
    const colitest::Block aboutNear = colitest::Concrete(topHeavy, topHeavy.h, kFc, kA);
    const double byForces = (n - aboutFar.force) / (2 * kFy);
    const double aboutFarBars = (n * e - aboutFar.moment) / (kFy * lever);
    const double aboutNearBars = (n * eNear + aboutNear.moment) / (kFy * lever);
    const double largest = std::max({byForces, aboutFarBars, aboutNearBars});
    ASSERT_GT(largest, 0);
    const double As = Design(rules, 50);
    EXPECT_NEAR(As, largest, 1e-9 * largest);
    const CCapactiyDoc& last = rules.capacityDocs.back();
    EXPECT_EQ(last.m_nType, FORMULA_I_XIAOPIANYA_AS);
    EXPECT_DOUBLE_EQ(last.m_dValue, As);
    const CCapactiyDoc& trial = rules.capacityDocs[rules.capacityDocs.size() - 2];
    EXPECT_GT(trial.m_dValue, rules.GetXu());
    EXPECT_NE(trial.m_strNote.find("按竖向力公式、对拉筋取矩、对压筋取矩分别计算钢筋面积，并取最大值。"), std::string::npos);
}

}  // namespace col_i_compression_test
