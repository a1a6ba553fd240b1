// Quality meshes of a rectangle with two holes and one region with its own
// area bound, checked against the geometry alone.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "run_fixture.h"

namespace tricore::testing {
namespace {

// The corners run counterclockwise, so polygon_area() is positive. The outline covers 60, the
// holes 4 and 3, and the mesh must therefore cover 53.
const std::vector<XY> kOutline = rectangle(0, 0, 10, 6);
const std::vector<std::vector<XY>> kHoles = {rectangle(1, 1, 3, 3), rectangle(6, 1, 8, 2.5)};
const std::vector<XY> kRegion = rectangle(4, 3.5, 9, 5.5);
// Tighter than the bound for the rest of the domain, so a region whose own bound were ignored
// could show up as triangles between 0.02 and 0.05.
constexpr double kRegionBound = 0.02;
// Must stay equal to the number after the second a in the switch strings below, because the tests
// compare triangle areas with this constant.
constexpr double kGlobalBound = 0.05;

Pslg domain() {
    Pslg p;
    p.add_polygon(kOutline);
    for (const auto& hole : kHoles) {
        const int first = p.add_polygon(hole);
        // A hole is named by the directed first edge of its polygon. As the corners run
        // counterclockwise, the hole lies to the left of that edge.
        p.holeEdges.push_back({first, first + 1});
    }
    const int region = p.add_polygon(kRegion);
    p.regionEdges.push_back({region, region + 1});
    // Entry i belongs to regionEdges[i], so the two lists have to grow together.
    p.regionAreas.push_back(kRegionBound);
    return p;
}

double expected_area() {
    double area = polygon_area(kOutline);
    for (const auto& hole : kHoles) area -= polygon_area(hole);
    return area;
}

// Every edge that is no segment has its opposite corners outside each
// other's circumcircle, up to round-off.
void expect_locally_delaunay(const CoreRun& r) {
    // Both this set and the map below store the smaller number first, which lets an edge be looked
    // up whatever direction a triangle walks it.
    std::set<std::pair<int, int>> segments;
    for (int s = 0; s < r.out.numberOfSegments; ++s) {
        const int a = r.out.segmentList[2 * static_cast<std::size_t>(s)];
        const int b = r.out.segmentList[2 * static_cast<std::size_t>(s) + 1];
        segments.insert({std::min(a, b), std::max(a, b)});
    }
    std::map<std::pair<int, int>, std::vector<int>> apexes;
    for (int t = 0; t < r.triangles(); ++t) {
        const auto c = r.corners(t);
        for (int k = 0; k < 3; ++k) {
            const int a = c[static_cast<std::size_t>(k)], b = c[static_cast<std::size_t>((k + 1) % 3)];
            // The corner opposite the edge is filed under it. An edge between two triangles
            // collects two such corners, an edge on the border of the mesh only one.
            apexes[{std::min(a, b), std::max(a, b)}].push_back(c[static_cast<std::size_t>((k + 2) % 3)]);
        }
    }
    int violations = 0;
    for (const auto& [edge, far] : apexes) {
        // Border edges have no second corner to test, and segments are exempt because they must
        // stay even where they break the circle condition.
        if (far.size() != 2 || segments.count(edge)) continue;
        const XY a = r.point(edge.first), b = r.point(edge.second), c = r.point(far[0]), d = r.point(far[1]);
        // Orient a, b, c counterclockwise.
        const bool ccw = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) > 0;
        // Swapping the ends when c lies to the right makes p, q, c counterclockwise. The sign of
        // det depends on this: it is positive when d is inside their circle.
        const XY& p = ccw ? a : b;
        const XY& q = ccw ? b : a;
        const double adx = p[0] - d[0], ady = p[1] - d[1], bdx = q[0] - d[0], bdy = q[1] - d[1];
        const double cdx = c[0] - d[0], cdy = c[1] - d[1];
        const double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
        const double det = al * (bdx * cdy - cdx * bdy) + bl * (cdx * ady - adx * cdy) + cl * (adx * bdy - bdx * ady);
        // The same products summed by absolute value give the size that round-off in det scales
        // with, so the limit below is relative and holds for small and large triangles alike.
        const double permanent = al * (std::fabs(bdx * cdy) + std::fabs(cdx * bdy)) +
                                 bl * (std::fabs(cdx * ady) + std::fabs(adx * cdy)) +
                                 cl * (std::fabs(adx * bdy) + std::fabs(bdx * ady));
        if (det > 1e-9 * permanent) ++violations;
    }
    EXPECT_EQ(violations, 0);
}

class QualityMesh : public ::testing::TestWithParam<double> {};

TEST_P(QualityMesh, MeetsAnglesAndAreaBoundsAndFollowsTheDomain) {
    CoreRun r(GetParam());
    const Pslg input = domain();
    // The bare a goes with the per-region bounds, while a0.05 and q30 are the global area bound
    // and the 30 degrees checked below.
    ASSERT_EQ(r.run("QpzAaa0.05q30", input), 1) << r.text();
    EXPECT_NEAR(r.total_area(), expected_area(), 1e-12 * expected_area());
    for (const auto& s : input.segments) {
        // The four region edges are among these segments, so they too must appear as chains of
        // mesh edges although there is mesh on both sides.
        EXPECT_TRUE(r.conforms(input.points[static_cast<std::size_t>(s[0])], input.points[static_cast<std::size_t>(s[1])]));
    }
    ASSERT_EQ(r.out.numberOfTriangleAttributes, 1);
    int inRegion = 0;
    for (int t = 0; t < r.triangles(); ++t) {
        const XY centre = r.centroid(t);
        EXPECT_GT(r.area(t), 0.0) << "triangle " << t << " is not counterclockwise";
        for (const auto& hole : kHoles) EXPECT_FALSE(inside_polygon(centre, hole)) << "triangle " << t;
        // The centroid lies strictly inside its triangle, and no triangle may straddle a segment,
        // so this one point decides for the whole triangle.
        const bool regional = inside_polygon(centre, kRegion);
        inRegion += regional;
        EXPECT_EQ(r.out.triangleAttributeList[static_cast<std::size_t>(t)], regional ? 1.0 : 0.0) << "triangle " << t;
        // Triangles below this area are exempt from the angle and area bounds, but still have to
        // pass the checks above.
        if (r.area(t) >= 0.0001) {
            EXPECT_GE(r.smallest_angle(t), 30.0 - 1e-9) << "triangle " << t;
            EXPECT_LE(r.area(t), regional ? kRegionBound : kGlobalBound) << "triangle " << t;
        }
    }
    // Without a triangle in the region, its attribute and its tighter bound would pass untested.
    EXPECT_GT(inRegion, 0);
    expect_locally_delaunay(r);
}

TEST_P(QualityMesh, WithYAddsNoPointOnTheBoundary) {
    CoreRun r(GetParam());
    const Pslg input = domain();
    ASSERT_EQ(r.run("QpzAaYa0.05q30", input), 1) << r.text();
    EXPECT_NEAR(r.total_area(), expected_area(), 1e-12 * expected_area());
    for (const auto& s : input.segments) {
        const XY a = input.points[static_cast<std::size_t>(s[0])], b = input.points[static_cast<std::size_t>(s[1])];
        EXPECT_TRUE(r.conforms(a, b));
    }
    // Outline and hole edges (the first 12 segments) keep their two ends only.
    for (std::size_t s = 0; s < 12; ++s) {
        // domain() adds the outline first and then the two holes, 4 + 4 + 4 segments. The region's
        // edges follow from index 12 and may be split.
        const auto& seg = input.segments[s];
        const XY a = input.points[static_cast<std::size_t>(seg[0])], b = input.points[static_cast<std::size_t>(seg[1])];
        // points_on() counts the ends, so 2 means that nothing was inserted between them.
        EXPECT_EQ(r.points_on(a, b).size(), 2u) << "segment " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Tolerances, QualityMesh, ::testing::Values(1e-7, 0.0));

}  // namespace
}  // namespace tricore::testing
