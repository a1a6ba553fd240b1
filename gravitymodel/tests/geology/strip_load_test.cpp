// Trapezoidal strip loads of fills and the key points of the strip
// division.

#include <cmath>

#include <gtest/gtest.h>

#include "domain_fixture.h"
#include "gm_test_support.h"
#include "gravitymodel/domain_weight.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/mt_load_kinds.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;
using gm_test::Polygon;

namespace {

CMTGeoTerrain LevelGround() {
    CMTGeoTerrain g;
    g.X0 = -50;
    g.Y0 = 0;
    g.Dx[0] = 100;
    return g;
}

// A fill region through the given corners, γ 18, γ′ 8, loaded from day
// `start` to day `end`.
void AddFill(CSoilLayerDomain& d, std::initializer_list<std::pair<double, double>> corners, double start = 0,
             double end = 0) {
    CDomainTuCeng layer;
    for (auto [x, y] : corners) {
        const int no = static_cast<int>(d.NodesFix.size()) + 1;
        d.NodesFix.push_back({no, x, y});
        layer.NodeNos.push_back(no);
    }
    layer.LoadStartDay = start;
    layer.LoadEndDay = end;
    d.Layers.push_back(layer);
}

// Top-left, top-right, bottom-right, bottom-left.
CDPtArray Strip(double x1, double x2, double bottom, double top = 5) {
    return Polygon({{x1, top}, {x2, top}, {x2, bottom}, {x1, bottom}});
}

}  // namespace

TEST(GmStripLoad, UniformTaperingAndEmpty) {
    CSoilLayerDomain fills;
    AddFill(fills, {{0, 0}, {10, 0}, {10, 2}, {0, 2}});    // 2 m of fill over x 0–10
    AddFill(fills, {{20, 0}, {30, 0}, {20, 2}});           // tapering to nothing at x 30
    std::vector<CMTChenJiangLoad> loads(3);
    GetTiXingLoad({Strip(2, 6, 0), Strip(20, 30, 0), Strip(40, 44, 0), Strip(3, 3, 0)}, fills, LevelGround(), loads,
                  nullptr, nullptr, nullptr);
    ASSERT_EQ(loads.size(), 4u);
    // 4 × 2 × 18 = 144 kN over 4 m: 36 kPa at both edges.
    EXPECT_EQ(loads[0].Kind, 0);
    EXPECT_NEAR(loads[0].q1, 36, 1e-6);
    EXPECT_NEAR(loads[0].q2, 36, 1e-6);
    EXPECT_EQ(loads[0].x, 2);
    EXPECT_EQ(loads[0].Width, 4);
    EXPECT_EQ(loads[0].y, 0);
    // Triangle of area 10 (180 kN) over 10 m: heights 2 and 0, so q1 =
    // 18·2/1 = 36, q2 = 0 (36·10/2 = 180).
    EXPECT_EQ(loads[1].Kind, 1);
    EXPECT_NEAR(loads[1].q1, 36, 1e-6);
    EXPECT_NEAR(loads[1].q2, 0, 1e-9);
    // No fill: nothing, kind 1. No width: nothing, and no division by it.
    EXPECT_EQ(loads[2].Kind, 1);
    EXPECT_EQ(loads[2].q1, 0);
    EXPECT_EQ(loads[3].Kind, 1);
    EXPECT_EQ(loads[3].q1, 0);
    EXPECT_EQ(loads[3].q2, 0);
    EXPECT_FALSE(std::isnan(loads[3].q1) || std::isnan(loads[3].q2));
}

TEST(GmStripLoad, NaturalGroundIsTakenOff) {
    // Fill from −1 to 0.5 over x 0–10, replacing the natural ground down to
    // −1. Fill in the strip x 2–6: above the ground 4·0.5·18 = 36 (9 kPa),
    // below it 4·1·8 = 32 (8 kPa); natural ground 4·1·γ′.
    CSoilLayerDomain fills;
    AddFill(fills, {{0, -1}, {10, -1}, {10, 0.5}, {0, 0.5}});
    CMTDiZhi geology;
    geology.Holes[0].TopElev = 0;
    geology.Holes[0].Position = 0;
    geology.Holes[0].Layers[0].BottomElev = -5;
    geology.Holes[0].Layers[0].GamaBelow = 8;
    std::vector<CMTChenJiangLoad> loads;
    GetTiXingLoad({Strip(2, 6, -1)}, fills, LevelGround(), loads, &geology, nullptr, nullptr);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0].q1, 9, 1e-6);  // 17 − 8
    EXPECT_NEAR(loads[0].q2, 9, 1e-6);
    EXPECT_EQ(loads[0].Kind, 0);
    EXPECT_EQ(loads[0].y, -1);

    geology.Holes[0].Layers[0].GamaBelow = 20;  // 17 − 20 < 0
    GetTiXingLoad({Strip(2, 6, -1)}, fills, LevelGround(), loads, &geology, nullptr, nullptr);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].q1, 0);
    EXPECT_EQ(loads[0].q2, 0);
    EXPECT_EQ(loads[0].Kind, 1);
}

TEST(GmStripLoad, OneLayerRampsInOverItsLoadingTime) {
    CSoilLayerDomain fills;
    AddFill(fills, {{0, 0}, {10, 0}, {10, 2}, {0, 2}}, 0, 10);
    AddFill(fills, {{20, 0}, {30, 0}, {30, 2}, {20, 2}}, 5, 5);
    const std::vector<CDPtArray> strips = {Strip(2, 6, 0), Strip(22, 26, 0)};
    std::vector<CMTChenJiangLoad> loads;
    const int first = 0, second = 1;
    const double halfway = 5, before = -1, after = 20;
    GetTiXingLoad(strips, fills, LevelGround(), loads, nullptr, &first, &halfway);
    ASSERT_EQ(loads.size(), 1u);  // the second strip holds none of layer 1
    EXPECT_NEAR(loads[0].q1, 18, 1e-5);
    EXPECT_EQ(loads[0].StartDay, 0);
    EXPECT_EQ(loads[0].EndDay, 10);
    GetTiXingLoad(strips, fills, LevelGround(), loads, nullptr, &first, &after);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0].q1, 36, 1e-5);  // the ramp stops at the full weight
    GetTiXingLoad(strips, fills, LevelGround(), loads, nullptr, &first, &before);
    EXPECT_TRUE(loads.empty());  // weighs nothing yet: no load
    // Start and end alike: nothing before, everything from then on.
    GetTiXingLoad(strips, fills, LevelGround(), loads, nullptr, &second, &halfway);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].x, 22);
    EXPECT_NEAR(loads[0].q2, 36, 1e-5);
    GetTiXingLoad(strips, fills, LevelGround(), loads, nullptr, &second, &before);
    EXPECT_TRUE(loads.empty());
}

TEST(GmStripLoad, KeyPointsInOrderWithDuplicates) {
    const CSoilLayerDomain d = gm_test::ThreeLayers("层");  // x 0–20, bottoms 0, −5, −10, −20
    const CDPtArray outline = Polygon({{0, 0}, {10, 0}, {10, -7}, {0, -7}});
    CMTDiCengXian top, bottom;
    top.Points = Polygon({{-10, 0}, {30, 0}});
    bottom.Points = Polygon({{-10, -5}, {30, -5}});
    CMTGeoTerrain ground;
    ground.X0 = -10;
    ground.Y0 = 1;
    ground.Dx[0] = 40;
    ground.Dy[0] = -4;  // from (−10, 1) down to (30, −3)
    CDPtArray keys = Polygon({{99, 99}});
    Get_KeyPt_DivideBar(d, outline, {top, bottom}, ground, keys);
    ASSERT_GE(keys.GetSize(), 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(keys[i].x, outline[i].x) << i;  // the outline first
    auto count = [&keys](double x, double y) {
        int n = 0;
        for (const CDPoint& p : keys) n += std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9;
        return n;
    };
    EXPECT_GE(count(0, 0), 3);  // outline vertex, layer-line point, region node
    EXPECT_EQ(count(99, 99), 0);  // the list was emptied first
    EXPECT_EQ(count(10, -5), 1);  // the outline's crossing with layer line 1
    // The ground crosses region 1's right side x = 20 at y = −2.
    EXPECT_GE(count(20, -2), 1);
}
