// Resultants of a cohesive backfill whose active pressure is cut to 0 near
// the top: the profile holds a key point where the cut pressure turns, so
// its resultant and lever are those of the piecewise-linear pressure.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <winport/crt.h>

#include "core/et_test_support.h"

namespace tension_zone_test {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double RankineKa(double faiDeg) { return std::pow(std::tan((45.0 - faiDeg / 2.0) * kRad), 2); }

// H 6 m, γ 19 kN/m³, φ 25°, c 12 kPa, smooth vertical wall, level dry fill.
CTuYaLiData CohesiveWall() {
    CTuYaLiData d;
    d.rankine = 1;
    d.wallHeight = 6.0;
    d.backLayers.layers = {ettest::SoilLayer("黏土", 6.0, 19.0, 9.0, 25.0, 0.0, 12.0)};
    d.levelDepth[0] = 10.0;
    d.levelName[0] = "设计低水位";
    return d;
}

const TYLProfile& UseBackfill(const ettest::WiredRun& run) {
    return run.result.backfill[CTuYaLiToolRes::BackfillIndex(0, 1)];
}

TEST(EtTensionZone, RankineWithTensionCrackMatchesTheClosedForm) {
    ettest::WiredRun run(CohesiveWall());
    ASSERT_EQ(run.Go(), 1);
    const TYLProfile& profile = UseBackfill(run);
    const double ka = RankineKa(25.0);
    const double z0 = 2.0 * 12.0 / (19.0 * std::sqrt(ka));
    ASSERT_EQ(profile.size(), 3u);
    EXPECT_NEAR(ka, 0.405859, 1e-6);
    EXPECT_NEAR(profile[1].Depth, z0, 1e-5);
    EXPECT_NEAR(z0, 1.98276, 1e-5);
    EXPECT_EQ(profile[1].e[0], 0.0);
    EXPECT_EQ(profile[1].e[1], 0.0);
    EXPECT_NEAR(profile[2].e[0], 30.978, 1e-3);

    double e = 0.0, armDepth = 0.0;
    CTuYaLiToolRes::GetResultant(profile, 6.0, e, armDepth, 0);
    EXPECT_NEAR(e, 62.223, 1e-3);
    EXPECT_NEAR(6.0 - armDepth, 1.33908, 1e-5);
    // The horizontal component of a smooth vertical back is the pressure.
    CTuYaLiToolRes::GetResultant(profile, 6.0, e, armDepth, 1);
    EXPECT_NEAR(e, 62.223, 1e-3);

    // The document's key-point table lists the point of zero pressure.
    CRTF writer;
    ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
    const auto lines = ettest::Lines(writer);
    EXPECT_TRUE(ettest::Has(lines, "-1.983")) << "elevation of z0 below the top at 0";
    EXPECT_TRUE(ettest::Has(lines, "30.978"));
}

TEST(EtTensionZone, SecondLayerStartingInTension) {
    // Sand over clay: the clay's pressure at its top is negative and turns
    // at σv = 2c/√Ka inside the layer.
    CTuYaLiData d;
    d.rankine = 1;
    d.wallHeight = 6.0;
    d.backLayers.layers = {ettest::SoilLayer("砂", 2.0, 18.0, 10.0, 30.0, 0.0),
                           ettest::SoilLayer("黏土", 4.0, 18.0, 8.0, 20.0, 0.0, 30.0)};
    d.backLayers.waterDepth = 10.0;
    TYLProfile profile;
    CTuYaLiToolJiSuan::BuildBackfillProfile(d, profile, 0);
    const double ka1 = RankineKa(30.0), ka2 = RankineKa(20.0);
    const double z0 = (2.0 * 30.0 / std::sqrt(ka2)) / 18.0;
    const double bottom = 18.0 * 6.0 * ka2 - 2.0 * 30.0 * std::sqrt(ka2);
    ASSERT_EQ(profile.size(), 4u);
    EXPECT_NEAR(profile[2].Depth, z0, 1e-5);
    EXPECT_GT(z0, 2.0);
    EXPECT_EQ(profile[1].e[1], 0.0);  // the clay's top is in tension

    const double sand = 0.5 * 36.0 * ka1 * 2.0;
    const double clay = 0.5 * bottom * (6.0 - z0);
    double e = 0.0, armDepth = 0.0;
    CTuYaLiToolRes::GetResultant(profile, 6.0, e, armDepth, 0);
    EXPECT_NEAR(e, sand + clay, 1e-4);
    EXPECT_NEAR(armDepth, (sand * 4.0 / 3.0 + clay * (z0 + 2.0 * (6.0 - z0) / 3.0)) / (sand + clay), 1e-5);
}

TEST(EtTensionZone, SeismicRankineWithCohesion) {
    CTuYaLiData d = CohesiveWall();
    d.backLayers.waterDepth = 10.0;
    d.backLayers.SetDiZhenJiao(3.0, 3.0);
    TYLProfile profile;
    CTuYaLiToolJiSuan::BuildBackfillProfile(d, profile, 1);
    const double ka = d.backLayers.Get_Ka_DiZhen(3.0, 0.0, 1, 0.0);
    const double kac = d.backLayers.Get_Kac_DiZhen(3.0, 0.0, 1, 0.0);
    const double z0 = 2.0 * kac * 12.0 / (ka * 19.0);
    const double bottom = ka * 19.0 * 6.0 - 2.0 * kac * 12.0;
    ASSERT_EQ(profile.size(), 3u);
    EXPECT_NEAR(profile[1].Depth, z0, 1e-4);
    EXPECT_EQ(profile[1].e[1], 0.0f);
    double e = 0.0, armDepth = 0.0;
    CTuYaLiToolRes::GetResultant(profile, 6.0, e, armDepth, 0);
    EXPECT_NEAR(e, 0.5 * bottom * (6.0 - z0), 1e-3);
    EXPECT_NEAR(armDepth, z0 + 2.0 * (6.0 - z0) / 3.0, 1e-4);
}

// Uniform in [low, high] on a grid of `step`.
double Pick(winport::WinRandom& random, double low, double high, double step) {
    const int steps = static_cast<int>(std::lround((high - low) / step));
    return low + step * (random.Next() % (steps + 1));
}

TEST(EtTensionZone, ResultantEqualsAFineIntegrationOfTheCutPressure) {
    // Random layered fills, static and seismic, dry and with water; layer
    // bottoms and the water table on the strips' grid, so that the only
    // kinks inside a strip are the roots of the pressure.
    winport::WinRandom random(75);
    constexpr double kH = 10.0;
    constexpr int kStrips = 1000;
    for (int trial = 0; trial < 40; ++trial) {
        CTuYaLiData d;
        d.rankine = 1;
        d.wallHeight = kH;
        const int layers = 1 + random.Next() % 3;
        double depth = 0.0;
        for (int n = 0; n < layers; ++n) {
            const double thickness = n + 1 == layers ? kH - depth : Pick(random, 1.0, 4.0, 0.1);
            depth += thickness;
            d.backLayers.layers.push_back(ettest::SoilLayer("土", thickness, Pick(random, 16.0, 21.0, 0.5),
                                                            Pick(random, 8.0, 11.0, 0.5), Pick(random, 15.0, 35.0, 1.0),
                                                            0.0, Pick(random, 0.0, 40.0, 1.0)));
        }
        d.backLayers.waterDepth = random.Next() % 2 ? Pick(random, 1.0, 9.0, 0.1) : 20.0;
        const int seismic = random.Next() % 2;
        d.backLayers.SetDiZhenJiao(1.5, 3.0);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", seismic " << seismic);

        TYLProfile profile;
        CTuYaLiToolJiSuan::BuildBackfillProfile(d, profile, seismic);
        double e = 0.0, armDepth = 0.0;
        CTuYaLiToolRes::GetResultant(profile, kH, e, armDepth, 0);

        double sum = 0.0, moment = 0.0;
        const double h = kH / kStrips;
        for (int s = 0; s < kStrips; ++s) {
            const double z = (s + 0.5) * h;
            const double sigmaV = d.backLayers.Get_TuZhong(z);
            const double c = d.backLayers.Get_C(z, 1);
            const double raw = seismic ? d.backLayers.Get_Ka_DiZhen(z, 0.0, 1, 0.0) * sigmaV -
                                             2.0 * d.backLayers.Get_Kac_DiZhen(z, 0.0, 1, 0.0) * c
                                       : RankineKa(d.backLayers.Get_Fai(z, 1)) * sigmaV -
                                             2.0 * std::sqrt(RankineKa(d.backLayers.Get_Fai(z, 1))) * c;
            const double cut = std::max(raw, 0.0);
            sum += cut * h;
            moment += cut * h * z;
        }
        EXPECT_NEAR(e, sum, 1e-3 * std::max(sum, 1.0));
        if (sum > 1.0) {
            EXPECT_NEAR(armDepth, moment / sum, 2e-3);
        }
    }
}

}  // namespace

}  // namespace tension_zone_test
