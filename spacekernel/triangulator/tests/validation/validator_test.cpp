// The validator rejects each kind of broken mesh it is there to catch.

#include <gtest/gtest.h>

#include <vector>

#include "support/delaunay_validator.h"

namespace tricore::validation {
namespace {

// A unit square with its centre slightly low: (0,0) (1,0) (1,1) (0,1)
// (0.5,0.4). The Delaunay mesh is the four triangles about the centre.
const std::vector<double> kSquare = {0, 0, 1, 0, 1, 1, 0, 1, 0.5, 0.4};
const std::vector<int> kFan = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};

TEST(Validator, AcceptsTheDelaunayFan) {
    const MeshVerdict verdict = validate_delaunay(kSquare, kFan, 3, 0.0);
    EXPECT_TRUE(verdict.valid) << verdict.fault;
    EXPECT_EQ(verdict.hullPoints, 4);
    EXPECT_EQ(verdict.triangles, 4);  // 2 * 5 - 2 - 4
}

TEST(Validator, CountsCollinearHullPoints) {
    // A 3 x 3 grid: 8 points on the boundary, 2 * 9 - 2 - 8 = 8 triangles.
    std::vector<double> xy;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) xy.insert(xy.end(), {double(i), double(j)});
    }
    // Point i * 3 + j is (i, j); one diagonal per cell (cocircular: either).
    std::vector<int> corners;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int a = i * 3 + j, b = a + 3, c = a + 4, d = a + 1;
            corners.insert(corners.end(), {a, b, c, a, c, d});
        }
    }
    const MeshVerdict verdict = validate_delaunay(xy, corners, 3, 0.0);
    EXPECT_TRUE(verdict.valid) << verdict.fault;
    EXPECT_EQ(verdict.hullPoints, 8);
}

struct Broken {
    const char* what;
    std::vector<int> corners;
    const char* fault;
};

TEST(Validator, RejectsBrokenMeshes) {
    const Broken cases[] = {
        // One triangle missing: 3 triangles, not 4.
        {"missing", {0, 1, 4, 1, 2, 4, 2, 3, 4}, "3 triangles, not 2n - 2 - h with n = 5, h = 4"},
        // Clockwise corners.
        {"clockwise", {0, 4, 1, 1, 2, 4, 2, 3, 4, 3, 0, 4}, "triangle 0 is not counter-clockwise"},
        // The centre left out: two triangles over the square.
        {"unused", {0, 1, 2, 0, 2, 3}, "point 4 is not in the mesh"},
        // Overlap: the right triangle (area 0.25) twice, the top one (0.3)
        // missing; the count still fits.
        {"overlap", {0, 1, 4, 1, 2, 4, 1, 2, 4, 3, 0, 4}, "the triangles cover 0.95, the hull 1"},
    };
    for (const Broken& c : cases) {
        const MeshVerdict verdict = validate_delaunay(kSquare, c.corners, 3, 0.0);
        EXPECT_FALSE(verdict.valid) << c.what;
        EXPECT_EQ(verdict.fault, c.fault) << c.what;
    }
}

TEST(Validator, RejectsANonDelaunayDiagonal) {
    // A kite (0,0) (2,-1) (4,0) (2,3): the circle through (0,0) (2,-1)
    // (4,0) has centre (2,1.5), radius 2.5, so (2,3) lies inside it; the
    // Delaunay diagonal is (2,-1)-(2,3), the other one fails.
    const std::vector<double> kite = {0, 0, 2, -1, 4, 0, 2, 3};
    const MeshVerdict good = validate_delaunay(kite, {0, 1, 3, 1, 2, 3}, 3, 0.0);
    EXPECT_TRUE(good.valid) << good.fault;
    const MeshVerdict bad = validate_delaunay(kite, {0, 1, 2, 0, 2, 3}, 3, 0.0);
    EXPECT_FALSE(bad.valid);
    EXPECT_EQ(bad.fault, "edge 0 - 2 is not locally Delaunay");
    // Above tolerance 0 only validity is asked for.
    EXPECT_TRUE(validate_delaunay(kite, {0, 1, 2, 0, 2, 3}, 3, 1e-7).valid);
}

TEST(Validator, AcceptsADroppedDuplicateWithinTheTolerance) {
    std::vector<double> xy = kSquare;
    xy.insert(xy.end(), {1.0 + 5e-8, 1.0});  // point 5 next to point 2
    EXPECT_TRUE(validate_delaunay(xy, kFan, 3, 1e-7).valid);
    const MeshVerdict exact = validate_delaunay(xy, kFan, 3, 0.0);
    EXPECT_EQ(exact.fault, "point 5 is not in the mesh");
}

}  // namespace
}  // namespace tricore::validation
