// A strip narrower than the strips' tolerance but not empty carries no fill
// load: no division by its width.

#include <cmath>

#include <gtest/gtest.h>

#include "gm_test_support.h"
#include "gravitymodel/domain_weight.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/mt_load_kinds.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;
using gm_test::Polygon;

TEST(GmNarrowStripLoad, AStripNarrowerThanTheToleranceCarriesNothing) {
    CSoilLayerDomain fills;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 2.0}, {0.0, 2.0}})
        fills.NodesFix.push_back({static_cast<int>(fills.NodesFix.size()) + 1, x, y});
    CDomainTuCeng layer;
    layer.NodeNos = {1, 2, 3, 4};
    fills.Layers.push_back(layer);
    CMTGeoTerrain ground;
    ground.X0 = -50;
    ground.Y0 = 0;
    ground.Dx[0] = 100;
    // 2 m of fill over x 0–10; strips of 4 µm and 4 m inside it.
    const double x1 = 5.0, narrow = 5.000004;
    std::vector<CMTChenJiangLoad> loads;
    GetTiXingLoad({Polygon({{x1, 5}, {narrow, 5}, {narrow, 0}, {x1, 0}}), Polygon({{2, 5}, {6, 5}, {6, 0}, {2, 0}})},
                  fills, ground, loads, nullptr, nullptr, nullptr);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].q1, 0.0);
    EXPECT_EQ(loads[0].q2, 0.0);
    EXPECT_EQ(loads[0].Kind, 1);
    EXPECT_NEAR(loads[1].q1, 36.0, 1e-6);  // the wide strip: 2 m × 18 kN/m³
}
