// The optional outputs of a run: second-order points, neighbours, edges,
// the Voronoi diagram, rebuilding a previous output, and the checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "run_fixture.h"

namespace tricore::testing {
namespace {

// Runs the core with one output switch at a time and compares the resulting lists with geometry
// and counting rules that hold for a planar mesh. The parameter is the tolerance given to the
// core, so each test is repeated for the values listed at the end. Most of the tests share one
// small point set whose counts are known, while rebuilding uses random points and feeds a finished
// output back in as input.
class Outputs : public ::testing::TestWithParam<double> {};

// Four corners and five interior points make nine points and four hull edges. Tests below rely on
// both numbers, so adding a point here means changing them.
Pslg square_with_points() {
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 3));
    p.points.insert(p.points.end(), {{1, 1}, {2.5, 0.7}, {3.1, 2.2}, {1.4, 2.3}, {2.2, 1.6}});
    return p;
}

std::vector<std::array<int, 3>> triangle_set(const CoreRun& r) {
    std::vector<std::array<int, 3>> set;
    for (int t = 0; t < r.triangles(); ++t) {
        auto c = r.corners(t);
        // Rotating the smallest index to the front makes equal triangles compare equal wherever
        // their list of corners starts: (5, 2, 7) becomes (2, 7, 5). The cyclic order, and with it
        // the orientation, is kept.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        set.push_back(c);
    }
    std::sort(set.begin(), set.end());
    return set;
}

TEST_P(Outputs, SecondOrderPointsAreSharedMidpointsAfterTheCorners) {
    CoreRun r(GetParam());
    ASSERT_EQ(r.run("Qpzo2", square_with_points()), 1) << r.text();
    ASSERT_EQ(r.out.numberOfCorners, 6);
    const int corners = 9;
    // Each edge contributes one midpoint, numbered after the nine given points.
    EXPECT_EQ(r.out.numberOfPoints, corners + r.out.numberOfEdges);
    std::map<std::pair<int, int>, int> midpointOf;
    for (int t = 0; t < r.triangles(); ++t) {
        const auto base = 6 * static_cast<std::size_t>(t);
        const int* c = &r.out.triangleList[base];
        for (int k = 0; k < 3; ++k) EXPECT_LT(c[k], corners);
        // Opposite the origin, the destination and the apex.
        const std::pair<int, int> sides[3] = {{c[1], c[2]}, {c[2], c[0]}, {c[0], c[1]}};
        for (int k = 0; k < 3; ++k) {
            const int middle = c[3 + k];
            EXPECT_GE(middle, corners);
            const XY a = r.point(sides[k].first), b = r.point(sides[k].second), m = r.point(middle);
            // Exact equality is sound because the sum does not depend on the order of the two
            // ends, so both triangles of a side get the same rounding.
            EXPECT_EQ(m[0], 0.5 * (a[0] + b[0]));
            EXPECT_EQ(m[1], 0.5 * (a[1] + b[1]));
            const auto key = std::minmax(sides[k].first, sides[k].second);
            // emplace leaves an existing entry alone. The second triangle on a side therefore
            // receives the index stored by the first and must agree with it.
            const auto [entry, added] = midpointOf.emplace(key, middle);
            if (!added) {
                EXPECT_EQ(entry->second, middle) << "both triangles of a side hold one point";
            }
        }
    }
}

TEST_P(Outputs, NeighboursAreSymmetricWithOuterSpaceOnTheHull) {
    CoreRun r(GetParam());
    ASSERT_EQ(r.run("Qpzn", square_with_points()), 1);
    int outer = 0;
    for (int t = 0; t < r.triangles(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const int u = r.out.neighborList[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)];
            if (u == -1) {
                ++outer;
                continue;
            }
            const int* back = &r.out.neighborList[3 * static_cast<std::size_t>(u)];
            // A neighbour has to name this triangle exactly once among its three entries; a
            // one-sided or doubled link fails.
            EXPECT_TRUE(std::count(back, back + 3, t) == 1) << t << " and " << u;
        }
    }
    // The hull has four edges, each seen from one triangle.
    EXPECT_EQ(outer, 4);
}

TEST_P(Outputs, EdgesAreListedOnce) {
    CoreRun r(GetParam());
    ASSERT_EQ(r.run("Qpze", square_with_points()), 1);
    const int hull = 4;
    // Counting three sides per triangle takes inner edges twice and hull edges once. Nine points
    // with four on the hull give 12 triangles, and so (36 + 4) / 2 = 20 edges.
    EXPECT_EQ(r.out.numberOfEdges, (3 * r.triangles() + hull) / 2);
    ASSERT_EQ(r.out.edgeList.size(), 2 * static_cast<std::size_t>(r.out.numberOfEdges));
    std::set<std::pair<int, int>> listed;
    for (std::size_t e = 0; e < r.out.edgeList.size(); e += 2) {
        // minmax orders the two ends, so an edge listed again in the opposite direction is also
        // caught as a duplicate.
        EXPECT_TRUE(listed.insert(std::minmax(r.out.edgeList[e], r.out.edgeList[e + 1])).second);
    }
    EXPECT_EQ(listed, r.edges());
}

TEST_P(Outputs, VoronoiPointsAreCircumcentresAndHullEdgesPointOutward) {
    CoreRun r(GetParam());
    ASSERT_EQ(r.run("Qpzv", square_with_points()), 1);
    // Voronoi point t belongs to triangle t, which the loop below uses to pair centres with
    // corners.
    ASSERT_EQ(r.vor.numberOfPoints, r.triangles());
    for (int t = 0; t < r.triangles(); ++t) {
        const XY centre{r.vor.pointList[2 * static_cast<std::size_t>(t)], r.vor.pointList[2 * static_cast<std::size_t>(t) + 1]};
        const auto c = r.corners(t);
        const double d0 = std::hypot(r.point(c[0])[0] - centre[0], r.point(c[0])[1] - centre[1]);
        for (int k = 1; k < 3; ++k) {
            const XY p = r.point(c[static_cast<std::size_t>(k)]);
            // A circumcentre is equally far from all three corners. The allowance grows with the
            // radius because rounding does too.
            EXPECT_NEAR(std::hypot(p[0] - centre[0], p[1] - centre[1]), d0, 1e-12 * (1 + d0));
        }
    }
    int rays = 0;
    for (int e = 0; e < r.vor.numberOfEdges; ++e) {
        const auto index = 2 * static_cast<std::size_t>(e);
        // A second end of -1 marks a ray that has a direction instead of an end point. Edges with
        // two ends carry a zero normal.
        if (r.vor.edgeList[index + 1] != -1) {
            EXPECT_EQ(r.vor.normalList[index], 0.0);
            EXPECT_EQ(r.vor.normalList[index + 1], 0.0);
            continue;
        }
        ++rays;
        // The normal points away from the triangle.
        const XY inside = r.centroid(r.vor.edgeList[index]);
        const XY toward{r.vor.normalList[index], r.vor.normalList[index + 1]};
        // It is perpendicular to a side of the square and points out of it.
        EXPECT_TRUE(toward[0] == 0.0 || toward[1] == 0.0);
        const XY probe{inside[0] + 1e3 * toward[0], inside[1] + 1e3 * toward[1]};
        EXPECT_FALSE(inside_polygon(probe, rectangle(0, 0, 4, 3)));
    }
    // One ray leaves through each of the four hull edges.
    EXPECT_EQ(rays, 4);
}

TEST_P(Outputs, RebuildingReproducesTheMeshAndCanRefineIt) {
    CoreRun r(GetParam());
    const auto points = random_points(200, 7);
    Pslg p;
    p.points = points;
    ASSERT_EQ(r.run("Qz", p), 1);
    const auto first = triangle_set(r);
    ASSERT_EQ(r.rerun("Qrz"), 1) << r.text();
    // Compared as sorted sets, since rebuilding may list the triangles in another order or start
    // them at another corner.
    EXPECT_EQ(triangle_set(r), first);

    CoreRun refined(GetParam());
    ASSERT_EQ(refined.run("Qz", p), 1);
    ASSERT_EQ(refined.rerun("Qrzq25"), 1) << refined.text();
    // The added points raise the count, which shows that the 25 degree limit had work to do.
    EXPECT_GT(refined.triangles(), static_cast<int>(first.size()));
    for (int t = 0; t < refined.triangles(); ++t) {
        // The angle limit is asserted only from this area upwards, with 1e-9 degrees allowed for
        // rounding.
        if (refined.area(t) >= 0.0001) {
            EXPECT_GE(refined.smallest_angle(t), 25.0 - 1e-9) << t;
        }
    }
}

TEST_P(Outputs, SegmentsCanBeLeftOutWhileEdgesAreWritten) {
    CoreRun r(GetParam());
    // Q is left out on purpose: the notice about the segments and the statistics are checked as
    // printed text.
    ASSERT_EQ(r.run("pzeP", square_with_points()), 1);
    EXPECT_TRUE(r.said("NOT writing segments.\n"));
    EXPECT_TRUE(r.out.segmentList.empty());
    EXPECT_FALSE(r.out.edgeList.empty());
    EXPECT_TRUE(r.said("\nStatistics:\n\n"));
}

TEST_P(Outputs, CheckReportsAWrongDiagonal) {
    CoreRun r(GetParam());
    r.in.numberOfPoints = 4;
    // The points form a rhombus cut along its long diagonal. The circle through points 0, 1 and 2
    // has centre (2, 1.5) and radius 2.5, and point 3 at (2, 1) lies well inside it.
    r.in.pointList = {0, 0, 2, -1, 4, 0, 2, 1};
    r.in.numberOfTriangles = 2;
    r.in.numberOfCorners = 3;
    r.in.triangleList = {0, 1, 2, 0, 2, 3};  // the diagonal that is not Delaunay
    // The run still returns 1: the given triangles are kept and the wrong diagonal is only
    // reported. The mesh stays consistent because its links are sound.
    ASSERT_EQ(r.tri.triangulate("rzC", r.in, r.out, nullptr), 1);
    EXPECT_TRUE(r.said("  !! !! !! !! Precisely one terrifying transgression identified.\n")) << r.text();
    EXPECT_TRUE(r.said("  In my studied opinion, the mesh appears to be consistent.\n"));
}

// 1e-7 is the tolerance the kernel uses and 0.0 the one of the finite-element library, so the
// outputs must hold under both set-ups.
INSTANTIATE_TEST_SUITE_P(Tolerances, Outputs, ::testing::Values(1e-7, 0.0));

}  // namespace
}  // namespace tricore::testing
