// Failure-plane angles averaged over depth and searched through a point of
// a section's soil regions.

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <gravitymodel/soil_domain.h>

#include "gravitychecks/earth_layers.h"

namespace earth_failure_plane_test {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// The same angle goes in above and below water, so a test that wants the water table to matter has
// to change FaiBelow or DeltaBelow itself.
CStdTuCeng Layer(double thickness, double fai, double delta) {
    CStdTuCeng l;
    l.thickness = thickness;
    l.FaiAbove = l.FaiBelow = fai;
    l.DeltaAbove = l.DeltaBelow = delta;
    return l;
}

TEST(GcEarthFailurePlane, MeanOverDepthSplitsAtLayersAndWater) {
    CTuYaLiTuCeng list;
    list.layers = {Layer(4.0, 30.0, 10.0)};
    // One layer, no water: the angle at the middle.
    EXPECT_DOUBLE_EQ(list.Get_PoLieJiao_PinJun(0.0, 4.0, 0.0, 0, 0.0, 0), list.Get_PoLieJiao(2.0, 0.0, 1, 0.0, 0));
    // A range only 0.00001 deep counts as empty and gives exactly 0, not the angle at its top.
    EXPECT_EQ(list.Get_PoLieJiao_PinJun(0.0, 0.00001, 0.0, 0, 0.0, 0), 0.0);

    // The water at 7 m cuts the second layer, which spans 4 to 10 m, so the range falls into
    // pieces of 4, 3 and 3 m with friction 30, 36 and 26.
    list.layers = {Layer(4.0, 30.0, 10.0), Layer(6.0, 36.0, 12.0)};
    list.layers[1].FaiBelow = 26.0;
    list.waterDepth = 7.0;
    // Friction: 4·30 + 3·36 + 3·26 over 10; a tail below the stack (to 12)
    // continues with the last layer under water.
    EXPECT_DOUBLE_EQ(list.Get_Fai_PinJun(0.0, 10.0), (120.0 + 108.0 + 78.0) / 10.0);
    // The 2 m below the stack add 2·26 = 52, and the divisor is the full 12 m.
    EXPECT_DOUBLE_EQ(list.Get_Fai_PinJun(0.0, 12.0), (120.0 + 108.0 + 78.0 + 52.0) / 12.0);
    EXPECT_DOUBLE_EQ(list.Get_Fai_PinJun(2.0, 6.0), (60.0 + 72.0) / 4.0);
    // Each piece is weighted by its length and takes the plane angle at its own middle: 2, 5.5 and
    // 8.5 m.
    const double expected =
        (4.0 * list.Get_PoLieJiao(2.0, 0.0, 1, 0.0, 0) + 3.0 * list.Get_PoLieJiao(5.5, 0.0, 1, 0.0, 0) +
         3.0 * list.Get_PoLieJiao(8.5, 0.0, 1, 0.0, 0)) /
        10.0;
    EXPECT_NEAR(list.Get_PoLieJiao_PinJun(0.0, 10.0, 0.0, 0, 0.0, 0), expected, 1e-15);
}

// Rectangular regions stacked on x 0…50, each given by its bottom and top.
gravitymodel::CSoilLayerDomain Stack(const std::vector<std::array<double, 4>>& regions) {
    gravitymodel::CSoilLayerDomain domain;
    // Node numbers run on across regions, so two stacked regions have separate nodes at their
    // common edge.
    int number = 1;
    for (const auto& [bottom, top, fai, ratio] : regions) {
        gravitymodel::CDomainTuCeng region;
        for (auto [x, y] : {std::pair{0.0, bottom}, {50.0, bottom}, {50.0, top}, {0.0, top}}) {
            domain.NodesFix.push_back({number, x, y});
            region.NodeNos.push_back(number++);
        }
        region.FaiAbove = region.FaiBelow = fai;
        // Only the ratio is given; δ is left for the search to fill in, as ratio times φ.
        region.DeltaRatio = ratio;
        region.GamaAbove = 18.0;
        domain.Layers.push_back(region);
    }
    return domain;
}

TEST(GcEarthFailurePlane, SearchThroughOneRegionFindsTheCoulombPlane) {
    gravitymodel::CSoilLayerDomain domain = Stack({{0.0, 20.0, 30.0, 1.0 / 3.0}});
    CTuYaLiTuCeng list;
    // The search returns degrees, while the mean over depth is in radians. φ 30 with δ 30/3 = 10
    // must give the Coulomb plane of 32.20°.
    const double angle = list.FromDomainDiCeng(domain, 0.0, 0.0, 0.0, 0);
    EXPECT_NEAR(angle, 32.20, 0.01);
    ASSERT_EQ(list.layers.size(), 1u);
    EXPECT_NEAR(list.layers[0].thickness, 20.0, 1e-9);
    EXPECT_NEAR(list.layers[0].DeltaAbove, 10.0, 1e-12);
    EXPECT_NEAR(domain.Layers[0].DeltaAbove, 10.0, 1e-12);  // written back
}

TEST(GcEarthFailurePlane, SearchThroughTwoRegionsGivesTheMeanOfTheRebuiltStack) {
    gravitymodel::CSoilLayerDomain domain = Stack({{0.0, 8.0, 30.0, 1.0 / 3.0}, {8.0, 20.0, 36.0, 0.5}});
    CTuYaLiTuCeng list;
    const double angle = list.FromDomainDiCeng(domain, 0.0, 0.0, 0.0, 0);
    ASSERT_EQ(list.layers.size(), 2u);
    EXPECT_NEAR(list.layers[0].thickness, 12.0, 1e-9);  // top first
    EXPECT_NEAR(list.layers[1].thickness, 8.0, 1e-9);
    // The list runs from the top down and the domain here from the bottom up, so layers[0] and
    // domain.Layers[1] are the same soil, with δ = 0.5·36 = 18.
    EXPECT_NEAR(list.layers[0].DeltaAbove, 18.0, 1e-12);
    EXPECT_NEAR(domain.Layers[1].DeltaBelow, 18.0, 1e-12);
    const double mean = list.Get_PoLieJiao_PinJun(0.0, 20.0, 0.0, 0, 0.0, 0) / kRad;
    EXPECT_NEAR(angle, mean, 1e-9);
    EXPECT_GT(angle, 0.0);

    // No region: no plane.
    gravitymodel::CSoilLayerDomain none;
    // The list still holds the two layers of the last search, yet an empty domain gives 0.
    EXPECT_EQ(list.FromDomainDiCeng(none, 0.0, 0.0, 0.0, 0), 0.0);
}

}  // namespace

}  // namespace earth_failure_plane_test
