// Weights of soil regions cut by the layers and a dividing line.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gravitymodel/domain_weight.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;

namespace {

CDPtArray Poly(std::initializer_list<std::pair<double, double>> pts) {
    CDPtArray a;
    for (auto [x, y] : pts) a.Add(CDPoint(x, y, 0));
    return a;
}

// Two layers side by side over x [0, 10] and [10, 20], y [−10, 0]; the
// left with γ 18 / γsat 20 / γ′ 9, the right 19 / 21 / 10.
CSoilLayerDomain TwoLayers() {
    CSoilLayerDomain d;
    d.NodesFix = {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 0, -10}, {5, 10, -10}, {6, 20, -10}};
    CDomainTuCeng left, right;
    left.NodeNos = {1, 2, 5, 4};
    left.GamaAbove = 18;
    left.GamaSat = 20;
    left.GamaBelow = 9;
    right.NodeNos = {2, 3, 6, 5};
    right.GamaAbove = 19;
    right.GamaSat = 21;
    right.GamaBelow = 10;
    d.Layers = {left, right};
    return d;
}

}  // namespace

TEST(GmDomainWeight, PiecesAboveAndBelowALevel) {
    const CSoilLayerDomain d = TwoLayers();
    // Region x [2, 6], y [−8, −2] in the left layer, water at −5: 4·3 above
    // and 4·3 below.
    const CDPtArray region = Poly({{2, -8}, {6, -8}, {6, -2}, {2, -2}});
    const CDPtArray water = Poly({{-50, -5}, {50, -5}});
    std::vector<CDPtArray> parts;
    std::vector<int> layerOf, sideOf;
    GetDomains(region, water, d, parts, &layerOf, &sideOf);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(sideOf, (std::vector<int>{0, 1}));
    EXPECT_EQ(layerOf, (std::vector<int>{0, 0}));

    std::vector<double> weights;
    double areas[2] = {-1, -1};
    CDPoint c;
    const double W = GetDomainW(region, water, d, 0, &c, &weights, areas);
    EXPECT_NEAR(W, 12 * 18 + 12 * 9, 1e-6);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_NEAR(weights[0], 216, 1e-6);
    EXPECT_NEAR(areas[0], 12, 1e-9);
    EXPECT_NEAR(areas[1], 12, 1e-9);
    // Centroid: (216·(−3.5) + 108·(−6.5)) / 324.
    EXPECT_NEAR(c.x, 4, 1e-9);
    EXPECT_NEAR(c.y, (216 * -3.5 + 108 * -6.5) / 324, 1e-9);
    EXPECT_NEAR(GetDomainW(region, water, d, 1, nullptr, nullptr, nullptr), 12 * 18 + 12 * 20, 1e-6);

    // A one-point line splits at its elevation.
    EXPECT_NEAR(GetDomainW(region, Poly({{100, -5}}), d, 0, nullptr, nullptr, nullptr), 324, 1e-6);
    // No line: one piece per layer share, all counted above.
    EXPECT_NEAR(GetDomainW(region, CDPtArray(), d, 0, nullptr, nullptr, nullptr), 24 * 18, 1e-6);

    // Across both layers: x [5, 15], y [−4, 0], dry.
    double a2[2];
    EXPECT_NEAR(GetDomainW(Poly({{5, -4}, {15, -4}, {15, 0}, {5, 0}}), water, d, 0, nullptr, nullptr, a2),
                20 * 18 + 20 * 19, 1e-6);
    EXPECT_NEAR(a2[1], 0, 1e-12);
    // Nothing: empty region, empty domain; the centroid stays.
    CDPoint untouched(7, 7, 0);
    EXPECT_EQ(GetDomainW(CDPtArray(), water, d, 0, &untouched, nullptr, a2), 0);
    EXPECT_EQ(GetDomainW(region, water, CSoilLayerDomain(), 0, &untouched, nullptr, a2), 0);
    EXPECT_EQ(untouched.x, 7);
}

TEST(GmDomainWeight, LayersClearOfTheRegion) {
    // A third layer far to the right, one touching the region's corner and
    // one overlapping it by a sliver of 1 mm: the far one adds nothing, the
    // others keep their shares.
    CSoilLayerDomain d = TwoLayers();
    d.NodesFix.push_back({7, 100, 0});
    d.NodesFix.push_back({8, 110, 0});
    d.NodesFix.push_back({9, 110, -10});
    CDomainTuCeng far;
    far.NodeNos = {7, 8, 9};
    far.GamaAbove = 50;
    d.Layers.push_back(far);
    const CDPtArray region = Poly({{2, -8}, {6, -8}, {6, -2}, {2, -2}});
    const CDPtArray water = Poly({{-50, -5}, {50, -5}});
    std::vector<CDPtArray> parts;
    std::vector<int> layerOf, sideOf;
    GetDomains(region, water, d, parts, &layerOf, &sideOf);
    EXPECT_EQ(layerOf, (std::vector<int>{0, 0}));
    EXPECT_NEAR(GetDomainW(region, water, d, 0, nullptr, nullptr, nullptr), 324, 1e-6);
    // The region alone in the far layer: only its part there.
    const CDPtArray inFar = Poly({{104, -2}, {106, -2}, {106, -1}, {104, -1}});
    GetDomains(inFar, water, d, parts, &layerOf, &sideOf);
    EXPECT_EQ(layerOf, (std::vector<int>{0, 0, 2}));
    EXPECT_NEAR(GetDomainW(inFar, water, d, 0, nullptr, nullptr, nullptr), 2 * 50, 1e-6);
    // A region reaching 1 mm into the left layer (x −5 … 0.001) takes that sliver.
    const CDPtArray edge = Poly({{-5, -8}, {0.001, -8}, {0.001, -6}, {-5, -6}});
    EXPECT_NEAR(GetDomainW(edge, water, d, 0, nullptr, nullptr, nullptr), 0.001 * 2 * 9, 1e-6);
    // Quadrilateral form, with loading times: the far layer does not count.
    const CDPoint quad[4] = {{2, -8, 0}, {6, -8, 0}, {6, -2, 0}, {2, -2, 0}};
    const CDPoint level[2] = {{-50, -5, 0}, {50, -5, 0}};
    double cy = 0;
    EXPECT_NEAR(GetDomainW(quad, level, d, nullptr, &cy, 0), 324, 1e-6);
    EXPECT_NEAR(cy, (216 * -3.5 + 108 * -6.5) / 324, 1e-9);
}

TEST(GmDomainWeight, LayersByLoadingTime) {
    CSoilLayerDomain d = TwoLayers();
    d.Layers[0].LoadStartDay = 10;
    d.Layers[0].LoadEndDay = 30;
    const CDPoint region[4] = {{2, -8, 0}, {6, -8, 0}, {6, -2, 0}, {2, -2, 0}};
    const CDPoint water[2] = {{-50, -5, 0}, {50, -5, 0}};
    const double full = 324;
    struct Case {
        double t, factor;
    };
    for (const Case& c : {Case{5, 0}, Case{10, 1}, Case{20, 0.5}, Case{30, 1}, Case{99, 1}}) {
        double cy = 0;
        EXPECT_NEAR(GetDomainW(region, water, d, &c.t, &cy, 0), full * c.factor, 1e-4) << c.t;
        if (c.factor > 0) {
            EXPECT_NEAR(cy, (216 * -3.5 + 108 * -6.5) / 324, 1e-9);
        }
    }
    EXPECT_NEAR(GetDomainW(region, water, d, nullptr, nullptr, 0), full, 1e-6);
}

TEST(GmDomainWeight, RecordsMatchTheWeights) {
    const CSoilLayerDomain d = TwoLayers();
    const CDPtArray region = Poly({{5, -8}, {15, -8}, {15, -1}, {5, -1}});
    const CDPtArray water = Poly({{-50, -3}, {50, -3}});
    std::vector<CMTGouJianGravity> pieces;
    const CMTGouJianGravity g = GetDomainW_new(region, water, d, 0, &pieces);
    CDPoint c;
    const double W = GetDomainW(region, water, d, 0, &c, nullptr, nullptr);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_NEAR(g.W, W, 1e-6);
    EXPECT_NEAR(g.x, c.x, 1e-9);
    EXPECT_NEAR(g.y, c.y, 1e-9);
    EXPECT_NEAR(g.V, 70, 1e-9);
    EXPECT_NEAR(g.V1, 20, 1e-9);  // 10 wide, −3 … −1
    EXPECT_NEAR(g.V2, 50, 1e-9);
    EXPECT_EQ(pieces[0].Gama1, 18);
    EXPECT_EQ(pieces[1].Gama2, 9);
    EXPECT_EQ(pieces[1].V1, 0);
}

TEST(GmDomainWeight, PolygonAboveAndBelowALevel) {
    const CDPtArray tri = Poly({{0, 0}, {4, 0}, {0, 4}});
    double above = -1, below = -1;
    CDPoint ca(9, 9, 0), cb(9, 9, 0);
    GetVBySameMat(2, tri, above, ca, below, cb);
    EXPECT_NEAR(above, 2, 1e-9);  // the tip triangle of legs 2
    EXPECT_NEAR(below, 6, 1e-9);
    EXPECT_NEAR(ca.y, 2 + 2.0 / 3, 1e-9);
    GetVBySameMat(10, tri, above, ca, below, cb);
    EXPECT_EQ(above, 0);
    EXPECT_NEAR(below, 8, 1e-9);
    EXPECT_NEAR(ca.y, 2 + 2.0 / 3, 1e-9);  // untouched for an empty side
}

// The four-point form clips in double precision. Whatever the shape of the
// quadrilateral (convex either way round, a bow tie crossing either pair of
// edges, a dart, an end triangle whose corner lies a hair above the layer's
// top) and of the dividing line (rising, falling, level), it agrees with the
// general polygon form on an L-shaped layer; the end triangle weighs
// exactly its area. The line's points may come in either order; the
// general form is given them from left to right.
TEST(GmSliceClip, QuadrilateralsOfAnyShapeAcrossANonConvexLayer) {
    CSoilLayerDomain d;
    d.NodesFix = {{1, 0, 0}, {2, 10, 0}, {3, 10, -4}, {4, 4, -4}, {5, 4, -10}, {6, 0, -10}};
    CDomainTuCeng ell;
    ell.NodeNos = {1, 2, 3, 4, 5, 6};
    ell.GamaAbove = 18;
    ell.GamaSat = 20;
    ell.GamaBelow = 9;
    d.Layers = {ell};
    const std::vector<std::array<std::pair<double, double>, 4>> quads = {
        {{{2, 0.5}, {8, -0.5}, {8, -7}, {2, -9}}},  // convex, clockwise
        {{{2, 0.5}, {2, -9}, {8, -7}, {8, -0.5}}},  // convex, counter-clockwise
        {{{2, -1}, {8, -6}, {8, -2}, {2, -8}}},     // bow tie: first and third edges cross
        {{{2, -1}, {8, -2}, {2, -8}, {8, -6}}},     // bow tie: second and fourth edges cross
        {{{2, -1}, {8, -1}, {5, -4}, {8, -8}}},     // dart
        {{{2, 0}, {8, 0}, {8, 1e-9}, {2, -6}}},     // end triangle, its corner above the top
    };
    const std::vector<std::array<std::pair<double, double>, 2>> lines = {
        {{{2, -5}, {8, -2}}}, {{{8, -2}, {2, -5}}}, {{{2, -3}, {8, -3}}}, {{{2, -50}, {8, -50}}}};
    for (const auto& q : quads)
        for (const auto& l : lines)
            for (int saturated = 0; saturated < 2; ++saturated) {
                CDPoint quad[4], line[2];
                CDPtArray region, water;
                for (int k = 0; k < 4; ++k) {
                    quad[k] = CDPoint(q[k].first, q[k].second, 0);
                    region.Add(quad[k]);
                }
                for (int k = 0; k < 2; ++k) line[k] = CDPoint(l[k].first, l[k].second, 0);
                const bool leftFirst = line[0].x < line[1].x;
                water.Add(line[leftFirst ? 0 : 1]);
                water.Add(line[leftFirst ? 1 : 0]);
                CDPoint c;
                const double expected = GetDomainW(region, water, d, saturated, &c, nullptr, nullptr);
                double y = 0;
                const double w = GetDomainW(quad, line, d, nullptr, &y, saturated);
                const std::string what = std::to_string(q[0].second) + " " + std::to_string(q[1].first) + " " +
                                         std::to_string(l[0].first) + " " + std::to_string(saturated);
                EXPECT_NEAR(w, expected, 1e-6 * expected) << what;
                EXPECT_NEAR(y, c.y, 1e-6) << what;
            }
    // The end triangle (2, 0), (8 − 6·t, 0), (2, −6) with t = 1e-9 / (6 + 1e-9),
    // all above the water: 3·(6 − 6·t) m² of γ 18.
    const CDPoint end[4] = {{2, 0, 0}, {8, 0, 0}, {8, 1e-9, 0}, {2, -6, 0}};
    const CDPoint low[2] = {{2, -50, 0}, {8, -50, 0}};
    const double t = 1e-9 / (6 + 1e-9);
    EXPECT_NEAR(GetDomainW(end, low, d, nullptr, nullptr, 0), 18 * 3 * (6 - 6 * t), 1e-12);
}
