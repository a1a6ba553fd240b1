#include "calcframe/geo_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace geo_region_test {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kR = 2.0f;

// Upper half-disc of radius kR about the origin, counter-clockwise: the
// diameter from (−R, 0) to (R, 0), then the arc back over the top.
std::vector<CDomainEdge> HalfDiscEdges() {
    CDomainEdge diameter;
    diameter.x = -kR;
    CDomainEdge arc;
    arc.x = kR;
    arc.arc = 1;
    arc.dir = 1;
    return {diameter, arc};
}

// The same outline walked clockwise.
std::vector<CDomainEdge> HalfDiscEdgesClockwise() {
    CDomainEdge arc;
    arc.x = -kR;
    arc.arc = 1;
    arc.dir = 0;
    CDomainEdge diameter;
    diameter.x = kR;
    return {arc, diameter};
}

CFRegion HalfDiscRegion() {
    CFRegion r;
    r.shoots = {{-kR, 0.0f, 0.0f}, {kR, 0.0f, static_cast<float>(-kPi / 2)}};
    return r;
}

void ExpectHalfDisc(const std::vector<CDomainEdge>& e, double sign) {
    const int n = static_cast<int>(e.size());
    const double r = kR;
    EXPECT_NEAR(CPointInDomain::Get_Area(n, e.data()), sign * kPi * r * r / 2, 1e-5);
    EXPECT_NEAR(CPointInDomain::Get_ZhouChang(n, e.data()), (kPi + 2) * r, 1e-5);
    double u = 9, v = 9;
    CPointInDomain::Get_Centroid(n, e.data(), u, v);
    EXPECT_NEAR(u, 0.0, 1e-6);
    EXPECT_NEAR(v, 4 * r / (3 * kPi), 1e-6);
    EXPECT_EQ(CPointInDomain::Point_In_Domain(n, e.data(), 0.0, r, 1e-5), 1);  // on the arc
    EXPECT_EQ(CPointInDomain::Point_In_Domain(n, e.data(), 1.0, 1.0, 1e-5), 1);
    EXPECT_EQ(CPointInDomain::Point_In_Domain(n, e.data(), 0.0, r + 0.01, 1e-5), 0);
    EXPECT_EQ(CPointInDomain::Point_In_Domain(n, e.data(), 1.9, 1.9, 1e-5), 0);
    EXPECT_EQ(CPointInDomain::Point_In_Domain(n, e.data(), 0.0, -0.01, 1e-5), 0);
}

}  // namespace

TEST(GeomDomain, HalfDiscMeasuresBothWays) {
    {
        SCOPED_TRACE("counter-clockwise");
        ExpectHalfDisc(HalfDiscEdges(), 1.0);
    }
    {
        SCOPED_TRACE("clockwise");
        ExpectHalfDisc(HalfDiscEdgesClockwise(), -1.0);
    }
}

TEST(GeomDomain, HalfDiscFromShoots) {
    std::vector<CDomainEdge> edges;
    HalfDiscRegion().ChangeToEdge(edges);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[1].arc, 1);
    EXPECT_EQ(edges[1].dir, 1);
    EXPECT_NEAR(edges[1].cx, 0.0f, 1e-6f);
    EXPECT_NEAR(edges[1].cy, 0.0f, 1e-6f);
    ExpectHalfDisc(edges, 1.0);

    const CFRegion r = HalfDiscRegion();
    EXPECT_EQ(r.InRegion(0.0, kR), 1);
    EXPECT_EQ(r.InRegion(0.0, 0.0), 1);
    EXPECT_EQ(r.InRegion(0.0, -0.5), 0);
}

TEST(GeomDomain, InwardArcIsTakenOut) {
    // Square 2 × 2 whose top edge sags into it: an arc through (1, 1.5).
    // The chord runs −x, the arc bulges to its left (turns clockwise).
    const double half = 2.0 * std::atan(0.5);  // half the sweep for a sag of 0.5 on a chord of 2
    CFRegion r;
    r.shoots = {{0, 0, 0}, {2, 0, 0}, {2, 2, static_cast<float>(half)}};
    r.shoots.push_back({0, 2, 0});
    std::vector<CDomainEdge> e;
    r.ChangeToEdge(e);
    EXPECT_EQ(e[2].dir, 0);
    const double radius = 1.25;  // R = (c² / 4 + s²) / (2 s)
    const double segment = radius * radius * (2 * half - std::sin(2 * half)) / 2;
    EXPECT_NEAR(CPointInDomain::Get_Area(4, e.data()), 4.0 - segment, 1e-5);
    EXPECT_EQ(r.InRegion(1.0, 1.4), 1);
    EXPECT_EQ(r.InRegion(1.0, 1.5), 1);  // on the arc
    EXPECT_EQ(r.InRegion(1.0, 1.7), 0);
    // Near the corner the arc is at y ≈ 1.937.
    EXPECT_EQ(r.InRegion(0.05, 1.9), 1);
    EXPECT_EQ(r.InRegion(0.05, 1.97), 0);
}

TEST(GeomShape, SegmentsAndArcsMeet) {
    const CFShape upperArc{0, 0, 0, 1, 0, static_cast<float>(kPi)};
    const CFShape vertical{0.5f, -2, 0, 4, static_cast<float>(kPi / 2), 0};
    const CFShape below{-2, -0.5f, 0, 4, 0, 0};
    EXPECT_NE(CFShape::Intersect(upperArc, vertical), 0);
    EXPECT_EQ(CFShape::Intersect(upperArc, below), 0);
    EXPECT_NE(CFShape::Intersect(vertical, below), 0);
    // Two arcs: unit circles 1.5 apart meet at x = 0.75, y = ±0.66.
    const CFShape right{1.5f, 0, 0, 1, static_cast<float>(kPi / 2), static_cast<float>(kPi)};
    EXPECT_NE(CFShape::Intersect(upperArc, right), 0);
    const CFShape rightLower{1.5f, 0, 0, 1, static_cast<float>(kPi), static_cast<float>(kPi / 4)};
    EXPECT_EQ(CFShape::Intersect(upperArc, rightLower), 0);
    // Touching within the tolerance.
    const CFShape gap{2.0f + 5e-6f, 0, 0, 1, static_cast<float>(kPi / 2), static_cast<float>(kPi)};
    EXPECT_NE(CFShape::Intersect(
                  CFShape{0, 0, 0, 1, static_cast<float>(-kPi / 2), static_cast<float>(kPi)}, gap),
              0);
}

TEST(GeomShape, RegionIntersectListsOutlinePoints) {
    const CFRegion r = HalfDiscRegion();
    CFPoint pts[4];
    const CFShape vertical{1.0f, -1, 0, 4, static_cast<float>(kPi / 2), 0};
    ASSERT_EQ(r.Intersect(vertical, pts, 4), 2);
    EXPECT_NEAR(pts[0].y, 0.0f, 1e-5f);
    EXPECT_NEAR(pts[1].y, std::sqrt(3.0f), 1e-5f);
    // Through the corner (R, 0): one point, though two edges meet there.
    const CFShape throughCorner{kR, -1, 0, 0.5f, static_cast<float>(kPi / 2), 0};
    EXPECT_EQ(r.Intersect(throughCorner, pts, 4), 0);
    const CFShape toCorner{kR, -1, 0, 1, static_cast<float>(kPi / 2), 0};
    EXPECT_EQ(r.Intersect(toCorner, pts, 4), 1);
    EXPECT_EQ(r.Intersect(vertical, pts, 1), 2);  // room for one, two found
}

}  // namespace geo_region_test
