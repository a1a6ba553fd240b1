// Runs that end early: their messages, the result, and a core that stays
// usable; and the core as the finite-element library sets it up.

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace tricore::testing {
namespace {

// Drives whole runs that must fail or warn, and checks that the core reports this through its
// result and messages and can then mesh another input. The tests start from this 4 by 4 square and
// spoil the input, the switches or the allocation budget. The last test runs cores with tolerance
// 0 and looks at near points, at the seeds derived for holes and at a region that is carved away
// entirely.
Pslg square() {
    Pslg p;
    p.add_polygon(rectangle(0, 0, 4, 4));
    return p;
}

TEST(Failures, FatalInputsEndTheRunNotTheProcess) {
    struct Case {
        const char* name;
        const char* switches;
        const char* message;
    };
    const Case cases[] = {
        {"two points", "Qz", "Error:  Input must have at least three input points.\n"},
        {"zero area", "Qpza0", "Error:  Maximum area must be greater than zero.\n"},
        {"invalid corner", "Qrz", "Error:  Triangle 1 has an invalid vertex index.\n"},
    };
    for (const Case& c : cases) {
        CoreRun r;
        Pslg p = square();
        // The name doubles as the key that selects the special input; a renamed case would
        // silently run on the plain square.
        if (std::string(c.name) == "two points") p = Pslg{{{0, 0}, {1, 0}}, {}, {}, {}, {}, {}};
        if (std::string(c.name) == "invalid corner") {
            r.in.numberOfPoints = 4;
            r.in.pointList = {0, 0, 4, 0, 4, 4, 0, 4};
            r.in.numberOfTriangles = 2;
            r.in.numberOfCorners = 3;
            // Four points allow the indices 0 to 3, so the 7 is out of range. The lists are filled
            // by hand because this case starts from triangles and not from an outline.
            r.in.triangleList = {0, 1, 2, 0, 2, 7};
            EXPECT_EQ(r.tri.triangulate(c.switches, r.in, r.out, nullptr), TRI_INTERNAL_ERROR) << c.name;
        } else {
            EXPECT_EQ(r.run(c.switches, p), TRI_INTERNAL_ERROR) << c.name;
        }
        EXPECT_TRUE(r.said(c.message)) << c.name << ": " << r.text();
        EXPECT_EQ(r.tri.m_points.firstBlock, nullptr) << c.name;
        // The same object meshes the next input.
        EXPECT_EQ(r.run("Qpz", square()), 1) << c.name;
        EXPECT_EQ(r.triangles(), 2) << c.name;
    }
}

TEST(Failures, ExhaustedMemoryEndsTheRun) {
    CoreRun r;
    r.tri.m_nAllocationBudget = 4096;
    // The switches and input match the later run, so the budget alone accounts for the different
    // results.
    EXPECT_EQ(r.run("Qpzq30a0.01", square()), TRI_INTERNAL_ERROR);
    EXPECT_TRUE(r.said("Error:  Out of memory.\n"));
    r.tri.m_nAllocationBudget = -1;
    EXPECT_EQ(r.run("Qpzq30a0.01", square()), 1);
}

TEST(Failures, ShortInputListIsRefused) {
    CoreRun r;
    r.in.numberOfPoints = 4;
    // Six numbers describe three points, while the count of four needs eight.
    r.in.pointList = {0, 0, 4, 0, 4, 4};
    EXPECT_EQ(r.tri.triangulate("Qz", r.in, r.out, nullptr), TRI_INTERNAL_ERROR);
    EXPECT_TRUE(r.said("Error:  An input list is shorter than its count.\n"));
}

TEST(Failures, HoleWithoutATriangleOnItsSeedEdgeIsSkippedWithAWarning) {
    CoreRun r;
    Pslg p = square();
    p.holeEdges.push_back({1, 0});  // the outside of the square
    ASSERT_EQ(r.run("Qpz", p), 1);
    EXPECT_TRUE(r.said("Warning:  No triangle lies left of the seed edge of hole 1 in input.\n")) << r.text();
    // The full 4 * 4 area shows that the skipped hole removed nothing.
    EXPECT_DOUBLE_EQ(r.total_area(), 16.0);
}

// The finite-element library: tolerance 0 and its own message routine.
TEST(SecondUser, ExactCoreKeepsNearPointsAndSeedsInsideTheHole) {
    CoreRun r(0.0);
    Pslg p = square();
    p.points.push_back({2, 2});
    // The gap of 5e-8 is below the 1e-7 tolerance used elsewhere in these tests. At tolerance 0
    // both points, numbers 4 and 5, must appear as triangle corners.
    p.points.push_back({2 + 5e-8, 2});
    ASSERT_EQ(r.run("Qz", p), 1);
    bool used[6] = {};
    for (int corner : r.out.triangleList) used[corner] = true;
    EXPECT_TRUE(used[4] && used[5]);

    CoreRun holes(0.0);
    Pslg h = square();
    const int hole = h.add_polygon({{1, 1}, {3, 1}, {2, 3}});
    h.holeEdges.push_back({hole, hole + 1});
    ASSERT_EQ(holes.run("Qpz", h), 1);
    ASSERT_EQ(holes.in.holeList.size(), 2u);
    // The seed is halfway between the middle of the hole edge, (2, 1), and the apex (2, 3). That
    // gives (2, 2), strictly inside the triangular hole.
    EXPECT_EQ(holes.in.holeList[0], (1.0 + 3.0 + 2 * 2.0) / 4);
    EXPECT_EQ(holes.in.holeList[1], (1.0 + 1.0 + 2 * 3.0) / 4);
    EXPECT_EQ(holes.out.holeList, holes.in.holeList);

    CoreRun empty(0.0);
    Pslg all = square();
    // The left side of this edge is the interior of the square, so the hole removes the only
    // region and the run returns 0.
    all.holeEdges.push_back({0, 1});
    EXPECT_EQ(empty.run("Qpz", all), 0);
    EXPECT_EQ(empty.level_of("没有可剖分的区域!"), 200);
}

}  // namespace
}  // namespace tricore::testing
