// Earth-pressure profiles against independent hand forms: backfill, uniform
// surcharge, strip and line loads, Rankine with cohesion, passive front and
// the relieving platform.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <gravitymodel/tuyali.h>

#include "core/et_test_support.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Coulomb's active coefficient, vertical wall, level ground, exact factor.
double CoulombKa(double faiDeg, double deltaDeg) {
    const double f = faiDeg * kRad, d = deltaDeg * kRad;
    const double root = std::sqrt(std::sin(f + d) * std::sin(f) / std::cos(d));
    return std::cos(f) * std::cos(f) / (std::cos(d) * (1 + root) * (1 + root));
}

void ExpectRel(double actual, double expected, double rel = 1e-6) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-12) << "expected " << expected;
}

std::vector<double> Depths(const TYLProfile& p) {
    std::vector<double> out;
    for (const auto& k : p) out.push_back(k.Depth);
    return out;
}

TEST(EtCoreProfiles, BackfillOfTheExample) {
    ettest::WiredRun run(ettest::DefaultExample());
    ASSERT_EQ(run.Go(), 1);
    const TYLProfile& level1 = run.result.backfill[CTuYaLiToolRes::BackfillIndex(0, 1)];
    const TYLProfile& level2 = run.result.backfill[CTuYaLiToolRes::BackfillIndex(1, 1)];
    EXPECT_EQ(Depths(level1), (std::vector<double>{0, 4, 6, 10}));
    EXPECT_EQ(Depths(level2), (std::vector<double>{0, 4, 8, 10}));
    const double ka1 = CoulombKa(30.0, 10.0);       // 0.308466
    const double ka2 = CoulombKa(32.0, 10.666667);  // δ as stored
    EXPECT_NEAR(ka1, 0.308466, 5e-7);
    // At 4 m: 18·4 = 72 kPa on both sides, Ka of each layer.
    ExpectRel(level1[1].e[0], 72.0 * ka1);
    EXPECT_NEAR(level1[1].e[0], 22.21, 0.005);
    ExpectRel(level1[1].e[1], 72.0 * ka2);
    ExpectRel(level1[1].eH[0], 72.0 * ka1 * std::cos(10.0 * kRad));
    // Water at 6: 72 + 19·2 = 110; at 10: 110 + 9.5·4 = 148.
    ExpectRel(level1[2].SumGamaH, 110.0);
    ExpectRel(level1[2].e[0], 110.0 * ka2);
    ExpectRel(level1[2].e[1], 110.0 * ka2);
    ExpectRel(level1[3].e[1], 148.0 * ka2);
    EXPECT_DOUBLE_EQ(level1[3].Gama, 9.5);
    // Level 2: water at 8: 72 + 19·4 = 148, then 148 + 9.5·2 = 167.
    ExpectRel(level2[3].e[0], 167.0 * ka2);

    // The resultant of the profile is the sum of its trapezoids.
    gravitymodel::CMTTuYaLi load;
    load.KeyPts = level1;
    double zR = 0.0, e = 0.0;
    ASSERT_EQ(load.GetEAll(10.0, zR, e, 0), 1);
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < level1.size(); ++i)
        sum += (level1[i].e[1] + level1[i + 1].e[0]) / 2.0 * (level1[i + 1].Depth - level1[i].Depth);
    ExpectRel(e, sum, 1e-12);
    // (0 + 22.2095)·4/2 + (20.4667 + 31.2685)·2/2 + (31.2685 + 42.0704)·4/2
    EXPECT_NEAR(e, (22.209536 * 4 + (20.46666 + 31.268508) * 2 + (31.268508 + 42.070356) * 4) / 2.0, 1e-4);
}

TEST(EtCoreProfiles, SurchargeStripAndLineLoads) {
    ettest::WiredRun run(ettest::DefaultExample());
    ASSERT_EQ(run.Go(), 1);
    const CTuYaLiData& d = run.data;
    const TYLProfile& surcharge = run.result.surcharge[0];
    for (const auto& p : surcharge) {
        const double ka = p.Depth < 4.0 ? CoulombKa(30.0, 10.0) : CoulombKa(32.0, 10.666667);
        ExpectRel(p.e[1], ka * 10.0);  // Kq = 1
        EXPECT_DOUBLE_EQ(p.Spare[1], 10.0);
    }

    // Strip 2…5 m: the planes at the mean failure angle θ from its edges
    // meet the vertical wall at x·cot θ.
    const double theta = d.backLayers.Get_PoLieJiao_PinJun(0.0, 10.0, 0.0, 0, 0.0, 0);
    double d1 = 0.0, d2 = 0.0;
    d.GetDistributedBand(0, 0, d1, d2, 0);
    EXPECT_NEAR(d1, 2.0 / std::tan(theta), 1e-4);
    EXPECT_NEAR(d2, 5.0 / std::tan(theta), 1e-4);
    const TYLProfile& strip = run.result.distributedUse[CTuYaLiToolRes::UseLoadIndex(0, 0, 0)];
    for (const auto& p : strip) {
        const double ka = p.Depth < 4.0 ? CoulombKa(30.0, 10.0) : CoulombKa(32.0, 10.666667);
        const bool upperIn = p.Depth > d1 + 1e-5 && p.Depth < d2 + 1e-5;
        const bool lowerIn = p.Depth > d1 - 1e-5 && p.Depth < d2 - 1e-5;
        SCOPED_TRACE(p.Depth);
        ExpectRel(p.e[0],
                  upperIn ? 20.0 * CoulombKa(p.Depth <= 4.0 ? 30.0 : 32.0, p.Depth <= 4.0 ? 10.0 : 10.666667) : 0.0);
        ExpectRel(p.e[1], lowerIn ? 20.0 * ka : 0.0);
    }

    // Line load x 3, P 50: band x·tan φm … x·tan(45° + φm/2), φm the
    // thickness-weighted friction (4·30 + 6·32)/10 = 31.2°.
    const double fm = 31.2 * kRad;
    double top = 0.0, bottom = 0.0;
    d.GetConcentratedBand(0, 0, top, bottom);
    EXPECT_NEAR(top, 3.0 * std::tan(fm), 1e-4);
    EXPECT_NEAR(bottom, 3.0 * std::tan(std::numbers::pi / 4 + fm / 2), 1e-4);
    const TYLProfile& line = run.result.concentratedUse[CTuYaLiToolRes::UseLoadIndex(0, 0, 0)];
    double area = 0.0, peak = 0.0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        area += (line[i].Spare[1] + line[i + 1].Spare[0]) / 2.0 * (line[i + 1].Depth - line[i].Depth);
    for (const auto& p : line) peak = std::max(peak, p.Spare[0]);
    EXPECT_NEAR(area, 50.0, 1e-9);
    EXPECT_NEAR(peak, 2.0 * 50.0 / (bottom - top), 1e-9);
}

TEST(EtCoreProfiles, KeyPointsMergeWithinAMillimetre) {
    CTuYaLiData d;
    d.wallHeight = 6.0;
    for (double gap : {0.0005, 0.002}) {
        d.backLayers.layers = {ettest::SoilLayer("a", 2.0, 18, 8, 30, 0), ettest::SoilLayer("b", gap, 18, 8, 30, 0),
                               ettest::SoilLayer("c", 10.0, 18, 8, 30, 0)};
        d.backLayers.waterDepth = 10000.0;
        TYLProfile p;
        d.BuildKeyPoints(p, 0);
        // 0, 2, (2 + gap), 6: the layer bottom below H is no point, H is.
        EXPECT_EQ(p.size(), gap < 0.001 ? 3u : 4u) << gap;
        EXPECT_DOUBLE_EQ(p.back().Depth, 6.0);
    }
}

TEST(EtCoreProfiles, RankineWithCohesionAndPassiveFront) {
    CTuYaLiData d;
    d.wallHeight = 8.0;
    d.rankine = 1;
    d.wallAngle = 10.0;
    d.backLayers.layers = {ettest::SoilLayer("黏土", 8.0, 18.0, 8.0, 20.0, 5.0, 12.0)};
    d.frontLayers.layers = {ettest::SoilLayer("a", 2.0, 18.0, 9.0, 30.0, 0.0, 4.0),
                            ettest::SoilLayer("b", 3.0, 18.0, 10.0, 34.0, 0.0, 0.0)};
    TYLProfile active;
    CTuYaLiToolJiSuan::BuildBackfillProfile(d, active, 0);
    const double ka = std::pow(std::tan((45.0 - 10.0) * kRad), 2);
    const double tension = 2.0 * 12.0 / (18.0 * std::sqrt(ka));  // depth of zero pressure, 1.904 m
    for (const auto& p : active) {
        const double e = 18.0 * p.Depth * ka - 2.0 * 12.0 * std::sqrt(ka);
        EXPECT_NEAR(p.e[1], p.Depth < tension ? 0.0 : e, 1e-4) << p.Depth;
        // Components of the normal pressure on a back leaning 10°.
        EXPECT_NEAR(p.eH[1], p.e[1] * std::cos(10.0 * kRad), 1e-4);
        EXPECT_NEAR(p.eV[1], p.e[1] * std::sin(10.0 * kRad), 1e-4);
    }
    EXPECT_EQ(active.front().k[0], 0.0);  // Rankine k is stored 0 at the top
    EXPECT_NEAR(active.back().k[0], ka, 1e-6);

    TYLProfile passive;
    d.frontLayers.waterDepth = -10000.0;
    CTuYaLiToolJiSuan::BuildPassiveProfile(d, passive, 0);
    ASSERT_EQ(Depths(passive), (std::vector<double>{0, 2, 5}));
    const double kp1 = std::pow(std::tan((45.0 + 15.0) * kRad), 2);
    const double kp2 = std::pow(std::tan((45.0 + 17.0) * kRad), 2);
    EXPECT_NEAR(passive[0].e[1], 2.0 * 4.0 * std::sqrt(kp1), 1e-5);
    EXPECT_NEAR(passive[1].e[0], 9.0 * 2.0 * kp1 + 2.0 * 4.0 * std::sqrt(kp1), 1e-5);
    EXPECT_NEAR(passive[1].e[1], 18.0 * kp2, 1e-5);
    EXPECT_NEAR(passive[2].e[0], 48.0 * kp2, 1e-5);

    // Under earthquake the front takes α = β = 0 whatever the wall.
    d.wallAngle = 15.0;
    d.groundSlope = 5.0;
    d.frontLayers.SetDiZhenJiao(3.0, 3.0);
    TYLProfile shaking;
    CTuYaLiToolJiSuan::BuildPassiveProfile(d, shaking, 1);
    const double kpS = d.frontLayers.Get_Kp_DiZhen(3.0, 0.0, 1, 0.0);
    EXPECT_NEAR(shaking[2].e[0], 48.0 * kpS, 1e-6);
    EXPECT_LT(kpS, kp2);
}

// Platform: underside Dr 2, overhang Xo 3, thickness 0.5, one soil φ 30.
CTuYaLiData PlatformWall(double alpha) {
    CTuYaLiData d;
    d.wallHeight = 12.0;
    d.wallAngle = alpha;
    d.groundLoad = 20.0;
    d.platformOn = 1;
    d.platformDepth = 2.0;
    d.platformOverhang = 3.0;
    d.platformThickness = 0.5;
    d.backLayers.layers = {ettest::SoilLayer("砂", 12.0, 18.0, 10.0, 30.0, 10.0)};
    return d;
}

TEST(EtCoreProfiles, RelievingPlatformDepthsAndCorrection) {
    for (double alpha : {0.0, 10.0}) {
        SCOPED_TRACE(alpha);
        CTuYaLiData d = PlatformWall(alpha);
        double c = 0.0, b = 0.0;
        d.GetPlatformDepths(c, b, 0);
        // Both lines from the edge (Xo + tan α·Dr, −Dr) meet the back
        // x = tan α·depth: c = Dr + Xo/(cot φ + tan α), b = Dr + Xo/(tan θ + tan α).
        const double tanA = std::tan(alpha * kRad);
        const double theta = d.backLayers.Get_PoLieJiao_PinJun(2.0, 12.0, alpha, 0, 0.0, 0);
        EXPECT_NEAR(c, 2.0 + 3.0 / (1.0 / std::tan(30.0 * kRad) + tanA), 1e-6);
        EXPECT_NEAR(b, 2.0 + 3.0 / (std::tan(theta) + tanA), 1e-6);

        CTuYaLiToolRes res;
        CTuYaLiToolJiSuan calc;
        calc.data = &d;
        calc.result = &res;
        d.levelDepth[0] = 5.0;  // a key point between c and b
        ASSERT_EQ(calc.CheckData(), 1);
        calc.JiSuan();
        const TYLProfile& p = res.backfill[CTuYaLiToolRes::BackfillIndex(0, 1)];
        const double ka = d.backLayers.Get_Ka_KuLun(5.0, alpha, 1, 0.0);
        std::size_t ic = p.size(), ib = p.size();
        for (std::size_t i = 0; i < p.size(); ++i) {
            const double z = p[i].Depth;
            if (std::fabs(z - c) < 1e-5) ic = i;
            if (std::fabs(z - b) < 1e-5) ib = i;
            if (std::fabs(z - 2.0) < 1e-5) {
                EXPECT_EQ(p[i].e[1], 0.0);  // lower side at the underside
                EXPECT_NEAR(p[i].e[0], 36.0 * ka, 1e-9);
            } else if (z > 2.0 && z < c + 1e-5) {
                EXPECT_NEAR(p[i].SumGamaH, 18.0 * (z - 2.0), 1e-9);  // from the underside
                EXPECT_NEAR(p[i].e[1], 18.0 * (z - 2.0) * ka, 1e-9);
            }
        }
        ASSERT_LT(ic, ib);
        ASSERT_LT(ib, p.size());
        ASSERT_GT(ib, ic + 1);
        const double atB = 18.0 * 5.0 + 10.0 * (b - 5.0);  // water at 5 m
        EXPECT_NEAR(p[ib].SumGamaH, atB, 1e-9);
        for (std::size_t i = ic + 1; i < ib; ++i) {
            const double t = (p[i].Depth - c) / (b - c);
            EXPECT_NEAR(p[i].SumGamaH, 18.0 * (c - 2.0) + t * (atB - 18.0 * (c - 2.0)), 1e-9);
            EXPECT_NEAR(p[i].e[1], p[i].SumGamaH * p[i].k[1], 1e-9);
        }

        // The surcharge is cut off between the underside and c.
        const TYLProfile& q = res.surcharge[0];
        for (const auto& point : q) {
            if (point.Depth > 2.0 + 1e-5 && point.Depth < c + 1e-5) {
                EXPECT_EQ(point.e[1], 0.0);
            }
        }
    }
}

}  // namespace
