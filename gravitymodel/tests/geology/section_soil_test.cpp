// The section soil model: areas of each region above and below a water
// level, and its record in both forms.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/section_soil.h"

using namespace gravitymodel;

namespace {

// One region through the given points as extra nodes 1…n (in that order).
CDMDiCeng OneRegion(const std::vector<std::pair<double, double>>& pts) {
    CDMDiCeng m;
    CDomainTuCeng layer;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        m.SoilDomain.NodesAdd.push_back({static_cast<int>(k) + 1, pts[k].first, pts[k].second});
        layer.NodeNos.push_back(static_cast<int>(k) + 1);
    }
    m.SoilDomain.Layers.push_back(layer);
    return m;
}

double AbsArea(const std::vector<std::pair<double, double>>& p) {
    double a = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& [x0, y0] = p[k];
        const auto& [x1, y1] = p[(k + 1) % p.size()];
        a += x0 * y1 - x1 * y0;
    }
    return std::fabs(a / 2);
}

}  // namespace

TEST(GmDomainSplit, RectangleAtLevels) {
    // Width 3, y from −10 to 0, clockwise as the geology orders its regions.
    CDMDiCeng m = OneRegion({{0, 0}, {3, 0}, {3, -10}, {0, -10}});
    struct Case {
        double w, above, below;
    };
    for (const Case& c : {Case{-4, 12, 18}, Case{5, 0, 30}, Case{-15, 30, 0},
                          Case{0, 0, 30},     // top edge on the level: under water
                          Case{-10, 30, 0}}) {  // bottom edge on the level: above it
        ASSERT_EQ(m.GetVolume(c.w), 1);
        ASSERT_EQ(m.AreaAbove.size(), 1u);
        EXPECT_NEAR(m.AreaAbove[0], c.above, 1e-9) << c.w;
        EXPECT_NEAR(m.AreaBelow[0], c.below, 1e-9) << c.w;
    }
}

TEST(GmDomainSplit, NonConvexOutlineTakesOffItsNotch) {
    // U open upward, its notch from y 1 to 3 between x 1 and 2: at w = 2 the
    // part below is 3·2 − 1 = 5, above the two prongs 1 + 1 = 2.
    const std::vector<std::pair<double, double>> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3},
                                                      {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (bool reversed : {false, true}) {
        auto pts = u;
        if (reversed) std::reverse(pts.begin(), pts.end());
        CDMDiCeng m = OneRegion(pts);
        m.GetVolume(2);
        EXPECT_NEAR(m.AreaBelow[0], 5, 1e-9) << reversed;
        EXPECT_NEAR(m.AreaAbove[0], 2, 1e-9) << reversed;
    }
    // A comb with eleven teeth gives 22 crossings, all of them used.
    std::vector<std::pair<double, double>> comb = {{0, 0}, {21, 0}};
    for (int t = 10; t >= 0; --t) {
        comb.push_back({2.0 * t + 1, 3});
        comb.push_back({2.0 * t, 3});
        if (t > 0) {
            comb.push_back({2.0 * t, 1});
            comb.push_back({2.0 * t - 1, 1});
        }
    }
    CDMDiCeng m = OneRegion(comb);
    m.GetVolume(2);
    EXPECT_NEAR(m.AreaAbove[0], 11, 1e-9);  // eleven 1 × 1 tooth tips
    EXPECT_NEAR(m.AreaAbove[0] + m.AreaBelow[0], AbsArea(comb), 1e-9);
}

TEST(GmDomainSplit, AreasAddUpOnRandomRegions) {
    // Random star-shaped outlines around a centre (never self-crossing), cut
    // at random levels: the two sides add up to the outline's area.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> r(1, 6), level(-7, 7);
    for (int n = 0; n < 60; ++n) {
        const int count = 3 + n % 14;
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < count; ++k) {
            const double a = (n % 2 ? -1 : 1) * 2 * 3.14159265358979 * k / count, rad = r(rng);
            pts.push_back({rad * std::cos(a), rad * std::sin(a)});
        }
        CDMDiCeng m = OneRegion(pts);
        const double w = level(rng);
        m.GetVolume(w);
        EXPECT_GE(m.AreaAbove[0], -1e-9);
        EXPECT_GE(m.AreaBelow[0], -1e-9);
        EXPECT_NEAR(m.AreaAbove[0] + m.AreaBelow[0], AbsArea(pts), 1e-7) << n << " at " << w;
    }
}

TEST(GmDomainSplit, SecondLevelLeavesNothingOfTheFirst) {
    CDMDiCeng m = OneRegion({{0, 0}, {2, 0}, {2, -4}, {0, -4}});
    CDomainTuCeng second = m.SoilDomain.Layers[0];
    m.SoilDomain.Layers.push_back(second);
    m.GetVolume(-1);
    EXPECT_NEAR(m.AreaAbove[1], 2, 1e-9);
    m.GetVolume(-3);
    ASSERT_EQ(m.AreaAbove.size(), 2u);
    EXPECT_NEAR(m.AreaAbove[0], 6, 1e-9);
    EXPECT_NEAR(m.AreaBelow[1], 2, 1e-9);
    m.SoilDomain.Layers.clear();
    m.GetVolume(0);
    EXPECT_TRUE(m.AreaAbove.empty());
}

TEST(GmDomainSplit, RecordBothForms) {
    CDMDiCeng m = OneRegion({{0, 0}, {2, 0}, {2, -4}});
    m.ShowNodes = 0;
    m.HatchLayers = 1;
    m.ModelReal1 = 2.5;
    m.SelNodeAdd = 2;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(m.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes().substr(0, 32), ",,1,0,1,1,2.500000,0.000000,1\n1\n");
    CDMDiCeng r;
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "after\n");
    ASSERT_EQ(r.LoadData(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(r.ShowNodes, 0);
    EXPECT_EQ(r.HatchLayers, 1);
    EXPECT_EQ(r.ModelReal1, 2.5);
    EXPECT_EQ(r.SelNodeAdd, -1);  // not stored
    ASSERT_EQ(r.SoilDomain.NodesAdd.size(), 3u);
    ASSERT_EQ(r.SoilDomain.Layers.size(), 1u);
    EXPECT_EQ(r.SoilDomain.Layers[0].NodeNos, (std::vector<int>{1, 2, 3}));

    // The older form: counts in the head, then nodes and regions directly.
    CDMDiCeng old;
    auto f = calcframe::TextFile::FromBytes(gm_test::Fixture("geology", "section_soil_v0.txt"));
    ASSERT_EQ(old.LoadData(f.get()), 1);
    ASSERT_EQ(old.SoilDomain.NodesAdd.size(), 4u);
    EXPECT_EQ(old.SoilDomain.NodesAdd[3].X, 0);
    EXPECT_EQ(old.SoilDomain.NodesAdd[3].Y, -6);
    ASSERT_EQ(old.SoilDomain.Layers.size(), 1u);
    EXPECT_EQ(old.SoilDomain.Layers[0].NodeNos, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(old.SoilDomain.Layers[0].Name, "粉质黏土");
    EXPECT_EQ(old.SoilDomain.Layers[0].LoadStartDay, 5);  // the version-0 region's days
    EXPECT_EQ(old.ShowLayers, 1);
    EXPECT_EQ(old.ModelReal2, 1.5);
    old.GetVolume(-2);
    EXPECT_NEAR(old.AreaAbove[0], 8, 1e-9);
    EXPECT_NEAR(old.AreaBelow[0], 16, 1e-9);
    EXPECT_EQ(gm_test::NextLine(f.get()), "end of section\n");
}

TEST(GmDomainSplit, DrawingSwitches) {
    CDMDiCeng m = OneRegion({{0, 0}, {2, 0}, {2, -4}});
    auto c = CBase_SGT::NewMemDxf();
    m.ShowLayers = 0;
    m.ShowNodes = 0;
    EXPECT_EQ(m.Draw_TuCeng(c.get(), 0, 0, 1), 0);
    EXPECT_EQ(m.Draw_JieDian(c.get(), 0, 0, 1, 1), 0);
    EXPECT_EQ(c->GetEntityCount(), 0);
    m.ShowLayers = 1;
    m.ShowNodes = 1;
    EXPECT_EQ(m.Draw_TuCeng(c.get(), 0, 0, 1), 1);
    const int regions = c->GetEntityCount();
    EXPECT_GT(regions, 0);
    const int colour = c->GetCurColor();
    EXPECT_EQ(m.Draw_JieDian(c.get(), 0, 0, 1, 1), 1);
    EXPECT_EQ(c->GetEntityCount(), regions + 3 * 2);  // a circle and a number per node
    EXPECT_EQ(c->GetCurColor(), colour);              // state restored
}
