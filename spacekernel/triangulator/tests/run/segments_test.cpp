// Segments, holes and regions through whole runs: the cases that the
// segment insertion and the carving must get right, with both equality
// tolerances.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "run_fixture.h"

namespace tricore::testing {
namespace {

// The parameter is the equality tolerance passed to each CoreRun, so every case below runs once
// per value listed at the end.
class Segments : public ::testing::TestWithParam<double> {};

// Finds an output segment by its two ends in either order. The marker is written only on a match,
// otherwise the caller's value stays.
bool has_segment(const CoreRun& r, int a, int b, int* marker = nullptr) {
    for (int s = 0; s < r.out.numberOfSegments; ++s) {
        const int p = r.out.segmentList[2 * static_cast<std::size_t>(s)];
        const int q = r.out.segmentList[2 * static_cast<std::size_t>(s) + 1];
        if ((p == a && q == b) || (p == b && q == a)) {
            if (marker) *marker = r.out.segmentMarkerList[static_cast<std::size_t>(s)];
            return true;
        }
    }
    return false;
}

int index_of(const CoreRun& r, const XY& p) {
    for (int i = 0; i < r.out.numberOfPoints; ++i) {
        // Exact comparison, so this suits only points whose coordinates come out without
        // round-off, such as input points or (2, 2).
        if (r.point(i) == p) return i;
    }
    return -1;
}

TEST_P(Segments, SquareHoleLosesItsTrianglesAndInnerPoints) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    const int hole = p.add_polygon(rectangle(1, 1, 3, 3));
    p.holeEdges.push_back({hole, hole + 1});
    // Point 8 lies in the middle of the hole. It must vanish with the triangles around it, leaving
    // the 4 + 4 corners and an area of 16 - 4 = 12.
    p.points.push_back({2, 2});
    ASSERT_EQ(r.run("Qpz", p), 1) << r.text();
    EXPECT_EQ(r.out.numberOfPoints, 8);
    EXPECT_EQ(index_of(r, {2, 2}), -1);
    EXPECT_DOUBLE_EQ(r.total_area(), 12.0);
    for (int t = 0; t < r.triangles(); ++t) EXPECT_FALSE(inside_polygon(r.centroid(t), rectangle(1, 1, 3, 3)));
}

TEST_P(Segments, SegmentThroughAPointBecomesTwoShellEdges) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    p.points.push_back({2, 2});
    // The diagonal from corner 0 to corner 2 runs through point 4 at (2, 2), so the output must
    // hold 0-4 and 4-2 but not 0-2.
    p.segments.push_back({0, 2});
    ASSERT_EQ(r.run("Qpz", p), 1) << r.text();
    EXPECT_TRUE(has_segment(r, 0, 4));
    EXPECT_TRUE(has_segment(r, 4, 2));
    EXPECT_FALSE(has_segment(r, 0, 2));
}

TEST_P(Segments, CrossingSegmentsMeetAtANewPointWithTheFirstMarker) {
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    p.segments.push_back({0, 2});
    p.segments.push_back({1, 3});
    // One marker per segment: the four sides have 0, the first diagonal 5 and the second 7.
    p.segmentMarkers = {0, 0, 0, 0, 5, 7};

    // The point's own marker, before the numbering of the seeding step.
    CoreRun steps(GetParam());
    // The stages are called one by one, so that the marker can be read from the point itself right
    // after the segments went in.
    const int result = steps.tri.run_guarded([&] {
        steps.run("Qpz", p);  // fills the input record
        // The full run above has left its own state behind, so the stages have to start from a
        // fresh one.
        steps.tri.init_mesh_state();
        steps.tri.parse_switches("Qpz");
        steps.tri.load_input_points(steps.in);
        steps.tri.m_nHullSize = steps.tri.build_delaunay();
        // Set once the triangulation of the points exists and before the first segment is
        // inserted.
        steps.tri.m_bCheckSegments = 1;
        return steps.tri.insert_input_segments(steps.in.segmentList, steps.in.segmentMarkerList, 6);
    });
    ASSERT_EQ(result, 6);
    int crossingMarker = -1;
    steps.tri.traversal_init(steps.tri.m_points);
    for (Point q = steps.tri.point_traverse(); q; q = steps.tri.point_traverse()) {
        // The crossing of the diagonals is exactly representable, so it can be recognised by plain
        // equality.
        if (q[0] == 2.0 && q[1] == 2.0) crossingMarker = steps.tri.point_marker(q);
    }
    // Has to follow the traversal, whose points live in the memory released here.
    steps.tri.free_mesh_memory();
    EXPECT_EQ(crossingMarker, 5);

    CoreRun r(GetParam());
    ASSERT_EQ(r.run("Qpz", p), 1) << r.text();
    const int crossing = index_of(r, {2, 2});
    // The input has points 0 to 3, so the first one added by the run is number 4.
    ASSERT_EQ(crossing, 4);
    int marker = 0;
    // Each diagonal is cut into two halves, and both must keep its marker: 5 on the way to corners
    // 0 and 2, 7 to corners 1 and 3.
    for (const auto& [end, expected] : {std::pair{0, 5}, std::pair{2, 5}, std::pair{1, 7}, std::pair{3, 7}}) {
        EXPECT_TRUE(has_segment(r, end, crossing, &marker)) << end;
        EXPECT_EQ(marker, expected) << end;
    }
}

TEST_P(Segments, RegionWhoseSeedTriangleIsCarvedSpreadsNothing) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    const int hole = p.add_polygon(rectangle(1, 1, 3, 3));
    p.holeEdges.push_back({hole, hole + 1});
    p.regionEdges.push_back({hole, hole + 1});  // its seed lies in the hole
    p.regionAreas.push_back(0.5);
    ASSERT_EQ(r.run("QpzA", p), 1) << r.text();
    ASSERT_EQ(r.out.numberOfTriangleAttributes, 1);
    // Eight points with four on the hull make 2 * 8 - 2 - 4 = 10 triangles. Two of them fill the
    // hole, and 8 remain.
    EXPECT_EQ(r.triangles(), 8);
    for (double attribute : r.out.triangleAttributeList) EXPECT_EQ(attribute, 0.0);
}

TEST_P(Segments, WithoutSteinerPointsTheEncroachedSegmentStays) {
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    // From here the ends of the bottom edge lie in directions (-2, -0.5) and (2, -0.5). Their dot
    // product is -3.75, which makes the angle obtuse.
    p.points.push_back({2, 0.5});  // sees the bottom edge under more than 90 degrees
    CoreRun quiet(GetParam());
    // S0 allows no added points, so the count stays at 5. Q suppresses the warning, which the
    // second run without Q must give.
    ASSERT_EQ(quiet.run("QpzS0q30", p), 1);
    EXPECT_EQ(quiet.out.numberOfPoints, 5);
    EXPECT_FALSE(quiet.said("\nWarning:  I ran out of Steiner points, but the mesh has\n"));

    CoreRun told(GetParam());
    ASSERT_EQ(told.run("pzS0q30", p), 1);
    EXPECT_EQ(told.out.numberOfPoints, 5);
    EXPECT_TRUE(told.said("\nWarning:  I ran out of Steiner points, but the mesh has\n"));
    EXPECT_TRUE(told.said("  an encroached segment, and therefore might not be truly\n"));
}

TEST_P(Segments, HoleOverTheWholeOutlineLeavesNothing) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    p.points.push_back({1, 2});
    // The hole is named by the first side of the outline itself, so carving starts inside it and
    // removes the whole domain.
    p.holeEdges.push_back({0, 1});
    // An empty result is returned as 0, apart from the 1 of a normal run and from
    // TRI_INTERNAL_ERROR.
    EXPECT_EQ(r.run("Qpz", p), 0);
    EXPECT_EQ(r.level_of("没有可剖分的区域!"), 200);
    EXPECT_EQ(r.tri.m_triangles.firstBlock, nullptr) << "the run's storage is released";
}

TEST_P(Segments, SplittingATinySegmentRunsOutOfPrecision) {
    CoreRun r(GetParam());
    Pslg p;
    // Seen from the third point, the ends of the segment 0-1 are more than 90 degrees apart, so
    // refinement wants to split it. Its midpoint is (7e-08, 7e-08), the place named in the
    // message.
    p.points = {{0, 0}, {1.4e-7, 1.4e-7}, {1.33e-7, 0.07e-7}};
    p.segments.push_back({0, 1});
    // Added after the loose points, so the surrounding square has numbers 3 to 6 and the tiny
    // segment keeps 0-1.
    p.add_polygon(rectangle(-1, -1, 1, 1));
    EXPECT_EQ(r.run("Qpzq", p), TRI_INTERNAL_ERROR);
    EXPECT_TRUE(r.said("Error:  Ran out of precision at (7e-08, 7e-08).\n")) << r.text();
    EXPECT_TRUE(r.said("I attempted to split a segment to a smaller size than can\n"));
    EXPECT_TRUE(r.said("Try increasing the area criterion and/or reducing the minimum\n"));
}

// Points 0 .. n + 1 on the x axis, the segment from the first to the last,
// and two points far off the axis.
Pslg collinear_points(int interior) {
    Pslg p;
    for (int i = 0; i <= interior + 1; ++i) p.points.push_back({static_cast<double>(i), 0.0});
    // The distance grows with the number of points. For 10 interior points the two apexes sit at x
    // = 5.5 and y = 60 and -60.
    p.points.push_back({0.5 * (interior + 1), 50.0 + interior});
    p.points.push_back({0.5 * (interior + 1), -50.0 - interior});
    p.segments.push_back({0, interior + 1});
    return p;
}

TEST_P(Segments, TracingThroughCollinearPointsIsLimitedPerRun) {
    CoreRun ten(GetParam());
    EXPECT_EQ(ten.run("Qpzc", collinear_points(10)), 1) << ten.text();
    // Ten interior points cut the segment into 11 pieces, and the hull, a quadrilateral, adds 4
    // edges.
    EXPECT_EQ(ten.out.numberOfSegments, 11 + 4);

    CoreRun eleven(GetParam());
    EXPECT_EQ(eleven.run("Qpzc", collinear_points(11)), TRI_INTERNAL_ERROR);
    EXPECT_TRUE(eleven.said("Internal error in trace_segment():\n  More than 10 continuations of segment tracing.\n"));

    // The count starts again with every run.
    CoreRun again(GetParam());
    // Eleven runs with one interior point each make 11 continuations in total, which would pass
    // the limit of 10 if the count carried over.
    for (int run = 0; run < 11; ++run) EXPECT_EQ(again.run("Qpzc", collinear_points(1)), 1) << "run " << run;
    EXPECT_EQ(again.run("Qpzc", collinear_points(10)), 1);

    CoreRun long_(GetParam());
    // The limit is a member that can be raised before a run: 2000 interior points need more than
    // the default 10.
    long_.tri.m_nMaxRecursion = 5000;
    EXPECT_EQ(long_.run("Qpzc", collinear_points(2000)), 1);
    EXPECT_EQ(long_.out.numberOfSegments, 2001 + 4);
}

TEST_P(Segments, HoleWhoseSeedEdgeIsSplitByAPointIsCarved) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 6, 6));
    const int hole = p.add_polygon(rectangle(2, 2, 4, 4));
    p.holeEdges.push_back({hole, hole + 1});
    // The corners named in holeEdges are no longer joined by a single mesh edge, since the side
    // now consists of two. Carving must still find the hole and leave 36 - 4 = 32.
    p.points.push_back({3, 2});  // on the hole's first edge
    ASSERT_EQ(r.run("Qpz", p), 1) << r.text();
    EXPECT_DOUBLE_EQ(r.total_area(), 32.0);
    for (int t = 0; t < r.triangles(); ++t) EXPECT_FALSE(inside_polygon(r.centroid(t), rectangle(2, 2, 4, 4)));
}

TEST_P(Segments, SixHundredHolesAreEachEmpty) {
    CoreRun r(GetParam());
    Pslg p;
    p.add_polygon(rectangle(0, 0, 60, 40));
    std::vector<std::vector<XY>> holes;
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 20; ++j) {
            // Each hole is a square of side 0.5 in the middle of its own 2 by 2 cell, so no hole
            // touches another or the outline.
            holes.push_back(rectangle(2 * i + 0.75, 2 * j + 0.75, 2 * i + 1.25, 2 * j + 1.25));
            const int first = p.add_polygon(holes.back());
            p.holeEdges.push_back({first, first + 1});
        }
    }
    ASSERT_EQ(r.run("Qpz", p), 1) << r.text();
    // 30 * 20 holes of area 0.25 take 150 from 2400, which leaves 2250.
    EXPECT_NEAR(r.total_area(), 2400.0 - 600 * 0.25, 1e-9);
    for (int t = 0; t < r.triangles(); ++t) {
        const XY centre = r.centroid(t);
        // The hole cell of this centroid, if any.
        const double i = std::floor(centre[0] / 2), j = std::floor(centre[1] / 2);
        // A hole stays within its cell, so only one has to be tested per triangle. A centroid at
        // (5.1, 3) gives i = 2, j = 1 and the hole from (4.75, 2.75) to (5.25, 3.25).
        EXPECT_FALSE(inside_polygon(centre, rectangle(2 * i + 0.75, 2 * j + 0.75, 2 * i + 1.25, 2 * j + 1.25)));
    }
}

INSTANTIATE_TEST_SUITE_P(Tolerances, Segments, ::testing::Values(1e-7, 0.0));

}  // namespace
}  // namespace tricore::testing
