// The slip surface of a circle (arc, vertical land-side cut, interlayer
// stretch), slice boundaries, slice weights against polygon integration
// and the strength at a slice base.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "zt_test_support.h"

namespace zt_geom_test {

struct Pt {
    double x, y;
};

// A prepared φ = 0 slope (ground reversed as the calculation reads it).
struct Slope {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    explicit Slope(double width = 1.0) {
        zttest::Phi0Slope(data, domain, width);
        data.PrepareModel();
        data.FormBianJie(0);
    }
};

void ExpectPoints(const CZTWDHuaMian& s, const std::vector<Pt>& expected, const std::vector<int>& arcs) {
    ASSERT_EQ(s.m_Pts.GetSize(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(s.m_Pts[static_cast<int>(i)].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(s.m_Pts[static_cast<int>(i)].y, expected[i].y, 1e-3) << i;
    }
    EXPECT_EQ(s.m_bHu, arcs);
    EXPECT_EQ(s.m_dJiao.size(), expected.size());
}

TEST(ZtGeomSurface, ArcFromExitToEntry) {
    Slope slope;
    CZTWDHuaMian s;
    slope.data.FormHuaMian(5.0, 20.0, 22.0, s);
    // Exit on the level ground in front of the slope, entry on the crest.
    ExpectPoints(s, {{5.0 - std::sqrt(84.0), 0.0}, {5.0 + std::sqrt(384.0), 10.0}}, {1});
    // The arc runs counter-clockwise from the exit's angle to the entry's.
    EXPECT_NEAR(s.m_dJiao[0], std::atan2(-20.0, -std::sqrt(84.0)) * 180 / M_PI + 360, 1e-6);
    EXPECT_NEAR(s.GetY(5.0, 0), -2.0, 1e-6);
    EXPECT_NEAR(s.GetY(15.0, 1), 20.0 - std::sqrt(384.0), 1e-6);
    EXPECT_EQ(s.IsHuAt(5.0, 0), 1);
    EXPECT_EQ(s.IsHuAt(100.0, 0), -1);
}

TEST(ZtGeomSurface, EntryAboveTheCentreEndsInAVerticalCut) {
    Slope slope;
    CZTWDHuaMian s;
    slope.data.FormHuaMian(5.0, 5.0, 12.0, s);
    // (x − 5)² + (x/2 − 5)² = 144 on the slope gives the entry above the centre.
    ExpectPoints(s, {{5.0 - std::sqrt(119.0), 0.0}, {17.0, 5.0}, {17.0, 8.5}}, {1, 0});
    EXPECT_NEAR(s.m_dJiao[1], 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.m_dJiao[2], 0.0);
    // The cut is vertical: its upper end, or its lower end.
    EXPECT_NEAR(s.GetY(17.0, 1), 8.5, 1e-6);
    EXPECT_NEAR(s.GetY(17.0, 0), 5.0, 1e-6);
    EXPECT_EQ(s.IsHuAt(17.0, 0), 0);  // an inner point takes the default
}

TEST(ZtGeomSurface, CompositeSurfaceAlongTheInterlayer) {
    Slope slope;
    CZhengTiWenDingData& d = slope.data;
    d.m_nJiSuanFa = 1;
    d.m_bJiaCeng = 1;
    const double half = std::sqrt(43.0);  // the circle at y = −1
    struct Case {
        const char* what;
        std::vector<double> dx, dy;
        std::vector<Pt> points;
        std::vector<int> arcs;
    } cases[] = {
        {"a vertex between the crossings", {25.0, 25.0}, {0.0, 0.0},
         {{5.0 - std::sqrt(84.0), 0.0}, {5.0 - half, -1.0}, {5.0, -1.0}, {5.0 + half, -1.0}, {5.0 + std::sqrt(384.0), 10.0}},
         {1, 0, 0, 1}},
        {"both crossings on one segment", {50.0}, {0.0},
         {{5.0 - std::sqrt(84.0), 0.0}, {5.0 - half, -1.0}, {5.0 + half, -1.0}, {5.0 + std::sqrt(384.0), 10.0}},
         {1, 0, 1}},
    };
    for (const Case& c : cases) {
        d.m_JiaCengXian.X0 = -20.0;
        d.m_JiaCengXian.Y0 = -1.0;
        d.m_JiaCengXian.SegCount = static_cast<int>(c.dx.size());
        for (std::size_t i = 0; i < c.dx.size(); ++i) {
            d.m_JiaCengXian.Dx[i] = c.dx[i];
            d.m_JiaCengXian.Dy[i] = c.dy[i];
        }
        CZTWDHuaMian s;
        d.FormHuaMian(5.0, 20.0, 22.0, s);
        SCOPED_TRACE(c.what);
        ExpectPoints(s, c.points, c.arcs);
        // Along the interlayer the surface is straight.
        EXPECT_NEAR(s.GetY(4.0, 0), -1.0, 1e-6);
    }

    // An interlayer that leaves the circle above the centre: straight on
    // along it to x = xc + R, then vertically up to the ground.
    d.m_JiaCengXian.X0 = -20.0;
    d.m_JiaCengXian.Y0 = -10.0;
    d.m_JiaCengXian.SegCount = 3;
    d.m_JiaCengXian.Dx = {25.0, 8.0, 20.0};
    d.m_JiaCengXian.Dy = {0.0, 16.0, 0.0};
    CZTWDHuaMian s;
    d.FormHuaMian(5.0, 5.0, 12.0, s);
    const double x1 = (110.0 - std::sqrt(110.0 * 110.0 - 20.0 * 506.0)) / 10.0;  // (x−5)² + (2x−25)² = 144
    ExpectPoints(s,
                 {{5.0 - std::sqrt(119.0), 0.0}, {x1, 2 * x1 - 20}, {13.0, 6.0}, {5.0 + std::sqrt(143.0), 6.0},
                  {17.0, 6.0}, {17.0, 8.5}},
                 {1, 0, 0, 0, 0});
}

TEST(ZtGeomSurface, CircleThatMissesTheGroundHasNoSurface) {
    Slope slope;
    CZTWDHuaMian s;
    slope.data.FormHuaMian(5.0, 30.0, 3.0, s);
    EXPECT_EQ(s.m_Pts.GetSize(), 0);
    std::vector<CZTWDTuTiao> slices(3);
    slope.data.FormTuTiao(0, s, slices);
    EXPECT_TRUE(slices.empty());
}

TEST(ZtGeomSurface, CircleCrossKeepsAVertexOnce) {
    CZhengTiWenDingData d;
    gravitymodel::CMTGeoTerrain line;
    line.X0 = 0.0;
    line.Y0 = 0.0;
    line.SegCount = 2;
    line.Dx = {10.0, 10.0};
    line.Dy = {0.0, 5.0};
    CDPtArray out;
    // A circle through the vertex (10, 0) and crossing the prolonged start.
    EXPECT_EQ(d.CircleCross(5.0, 0.0, 5.0, line, out, 1, 1), 2);
    EXPECT_NEAR(out[0].x, 0.0, 1e-9);
    EXPECT_NEAR(out[1].x, 10.0, 1e-9);
    EXPECT_EQ(d.CircleCross(5.0, 0.0, 5.0, line, out, 0, 0), 3);  // the vertex found on both segments
    // Without prolonging, a circle left of the line meets nothing.
    EXPECT_EQ(d.CircleCross(-20.0, 0.0, 5.0, line, out, 0, 1), 0);
    EXPECT_EQ(d.CircleCross(-20.0, 0.0, 5.0, line, out, 1, 1), 2);
    EXPECT_LT(out[0].x, out[1].x);
}

// A straight surface from x 0 over 2.4 to 5.0 under level ground at 10,
// with a key point 0.0005 beyond its end.
TEST(ZtGeomSlices, BoundariesCutIntervalsIntoSliceWidths) {
    CZhengTiWenDingData d;
    d.m_DiMianXian.X0 = -100.0;
    d.m_DiMianXian.Y0 = 10.0;
    d.m_DiMianXian.Dx[0] = 200.0;
    d.m_DiMianXian.Dy[0] = 0.0;
    d.m_HuaDongMian[0].dTuTiaoB = 1.0;
    d.m_GuanJianDian.Add(CDPoint(5.0005, 1.0, 0.0));
    d.m_GuanJianDian.Add(CDPoint(3.0, 11.0, 0.0));   // above the ground
    d.m_GuanJianDian.Add(CDPoint(4.0, -1.0, 0.0));   // below the surface
    CZTWDHuaMian s;
    for (const auto& [x, kind] : {std::pair{0.0, 0}, std::pair{2.4, 0}, std::pair{5.0, 0}})
        s.AddPoint(CDPoint(x, 0.0, 0.0), kind);
    std::vector<double> xs;
    d.GetTuTiaoX(0, s, xs);
    const std::vector<double> expected{0.0, 1.0, 2.4, 3.4, 4.4, 5.0005};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;

    // A width of 0 or less from a data file is taken as 0.1 m: the walk ends.
    d.m_HuaDongMian[0].dTuTiaoB = 0.0;
    d.GetTuTiaoX(0, s, xs);
    ASSERT_GT(xs.size(), 40u);
    EXPECT_DOUBLE_EQ(xs.front(), 0.0);
    EXPECT_DOUBLE_EQ(xs.back(), 5.0005);
    EXPECT_NEAR(xs[1], 0.1, 1e-12);
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        EXPECT_GT(xs[i + 1] - xs[i], 0.001) << i;
        EXPECT_LE(xs[i + 1] - xs[i], 0.6 + 1e-9) << i;
    }
}

double Shoelace(const std::vector<Pt>& p) {
    double a = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

double CentroidY(const std::vector<Pt>& p) {
    double a = 0.0, cy = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        const double cross = u.x * v.y - v.x * u.y;
        a += cross;
        cy += (u.y + v.y) * cross;
    }
    return cy / (3 * a);
}

// Level ground at 10 over a 4 m fill on an excavation at 6; water at 8;
// the original ground below the excavation (γ 18, γsat 20, γ′ 8). The slice
// from x 0 to 2 with its base at −2 and −1.
struct LayeredSection {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    LayeredSection() {
        CZhengTiWenDingData& d = data;
        d.m_pDomain = &domain;
        for (gravitymodel::CMTGeoTerrain* line : {&d.m_DiMianXian, &d.m_KaiWaXian, &d.m_ShuiWeiXian}) {
            line->X0 = -50.0;
            line->SegCount = 1;
            line->Dx[0] = 100.0;
            line->Dy[0] = 0.0;
        }
        d.m_DiMianXian.Y0 = 10.0;
        d.m_KaiWaXian.Y0 = 6.0;
        d.m_ShuiWeiXian.Y0 = 8.0;
        d.m_DiZhi.HoleCount = 1;
        d.m_DiZhi.Holes[0].TopElev = 6.0;
        d.m_DiZhi.Holes[0].LayerCount = 1;
        d.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("粉质黏土", -40.0, 18.0, 20.0, 8.0, 15.0, 20.0);
        int no = 1;
        for (const auto& [x, y] : {std::pair{-50.0, 6.0}, std::pair{50.0, 6.0}, std::pair{50.0, 10.0},
                                   std::pair{-50.0, 10.0}}) {
            gravitymodel::CDMDiCeng_Node node;
            node.No = no++;
            node.X = x;
            node.Y = y;
            domain.NodesAdd.push_back(node);
        }
        gravitymodel::CDomainTuCeng fill;
        static_cast<gravitymodel::CMTBZDC&>(fill) = zttest::Soil("回填砂", 0.0, 19.0, 20.0, 9.0, 0.0, 32.0);
        fill.NodeNos = {1, 2, 3, 4};
        fill.LoadStartDay = 10.0;
        fill.LoadEndDay = 30.0;
        domain.Layers.push_back(fill);
        d.PrepareModel();
    }
    CZTWDTuTiao Slice() const {
        CZTWDTuTiao t;
        t.m_dX1 = 0.0;
        t.m_dX2 = 2.0;
        t.m_dYDing1 = t.m_dYDing2 = 10.0;
        t.m_dYDi1 = -2.0;
        t.m_dYDi2 = -1.0;
        return t;
    }
};

TEST(ZtGeomWeights, WeightsAgainstPolygonIntegration) {
    LayeredSection section;
    const std::vector<Pt> fillAbove{{0, 8}, {2, 8}, {2, 10}, {0, 10}};
    const std::vector<Pt> fillBelow{{0, 6}, {2, 6}, {2, 8}, {0, 8}};
    const std::vector<Pt> ground{{0, 6}, {2, 6}, {2, -1}, {0, -2}};
    const double fillFull = 19.0 * Shoelace(fillAbove) + 9.0 * Shoelace(fillBelow);
    const double inSitu = 8.0 * Shoelace(ground);
    // Before, halfway through and after the fill's loading time.
    for (const auto& [t, share] : {std::pair{5.0, 0.0}, std::pair{10.0, 1.0}, std::pair{20.0, 0.5},
                                   std::pair{30.0, 1.0}, std::pair{45.0, 1.0}}) {
        section.data.m_dJiSuanT = t;
        CZTWDTuTiao slice = section.Slice();
        section.data.TuTiaoZhong(slice);
        EXPECT_NEAR(slice.m_dWA, share * fillFull, 1e-6) << t;
        EXPECT_NEAR(slice.m_dWB, inSitu, 1e-6) << t;
        EXPECT_NEAR(slice.m_dW, slice.m_dWA + slice.m_dWB, 1e-9) << t;
        EXPECT_DOUBLE_EQ(slice.m_dWs, 0.0);
    }

    // Seismic: saturated weights below water and their centroid.
    section.data.m_bDiZhen = 1;
    section.data.m_dJiSuanT = 40.0;
    CZTWDTuTiao slice = section.Slice();
    section.data.TuTiaoZhong(slice);
    const double wAbove = 19.0 * Shoelace(fillAbove), wBelow = 20.0 * Shoelace(fillBelow);
    const double wGround = 20.0 * Shoelace(ground);
    EXPECT_NEAR(slice.m_dWs, wAbove + wBelow + wGround, 1e-6);
    const double yg = (wAbove * CentroidY(fillAbove) + wBelow * CentroidY(fillBelow) + wGround * CentroidY(ground)) /
                      (wAbove + wBelow + wGround);
    EXPECT_NEAR(slice.m_dYg, yg, 1e-6);
}

TEST(ZtGeomStrength, BaseStrengthByPlaceAndWater) {
    LayeredSection section;
    CZhengTiWenDingData& d = section.data;
    // Two layers holding one point (the third rises above the second's
    // bottom): the smaller c and the smaller φ, from different layers.
    gravitymodel::CMTBZZK& hole = d.m_DiZhi.Holes[0];
    hole.LayerCount = 4;
    hole.Layers[0] = zttest::Soil("一", 0.0, 18, 20, 8, 30.0, 10.0);
    hole.Layers[1] = zttest::Soil("二", -10.0, 18, 20, 8, 10.0, 35.0);
    hole.Layers[2] = zttest::Soil("三", -5.0, 18, 20, 8, 25.0, 15.0);
    hole.Layers[3] = zttest::Soil("四", -40.0, 18, 20, 8, 40.0, 40.0);
    d.PrepareModel();
    d.FormBianJie(0);
    gravitymodel::CMTBZZK atOne;
    d.m_PouMian.GenAnyZKData(1.0, atOne);
    CZTWDTuTiao slice;
    d.BaseStrength(slice, 1.0, -5.0, 1, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dC, 10.0);
    EXPECT_DOUBLE_EQ(slice.m_dFai, 15.0);
    // Inside one layer: that layer; in the fill above the excavation: the
    // fill region's values; on a straight base: the interlayer's.
    d.BaseStrength(slice, 1.0, -20.0, 1, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dC, 40.0);
    d.BaseStrength(slice, 1.0, 7.0, 1, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dFai, 32.0);
    EXPECT_DOUBLE_EQ(slice.m_dC, 0.0);
    // A structure part of the host: its cohesion, no friction.
    d.m_GangXingQu = {0};
    d.BaseStrength(slice, 1.0, 7.0, 1, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dFai, 0.0);
    d.m_GangXingQu.clear();
    d.m_JiaCeng = zttest::Soil("软弱夹层", 0.0, 18, 20, 8, 3.0, 8.0);
    d.m_JiaCeng.CAbove = 4.0;
    slice.m_bHu = 0;
    d.BaseStrength(slice, 1.0, -20.0, 1, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dC, 3.0);
    d.BaseStrength(slice, 1.0, -20.0, 0, atOne);
    EXPECT_DOUBLE_EQ(slice.m_dC, 4.0);
    // A base at the water level counts as above water.
    EXPECT_EQ(d.IsUnderWater(1.0, 8.0), 0);
    EXPECT_EQ(d.IsUnderWater(1.0, 7.999), 1);
}

}  // namespace zt_geom_test
