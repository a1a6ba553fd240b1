/*
 * Checks the plane functions of CYqSpaceMath with hand-worked cases and one randomised test. A
 * plane is given either as a normal with d, where n · p + d = 0, or as a point with a normal, and
 * several normals are not of unit length on purpose. Where a function has output arguments, they
 * are checked along with the return code, because some results leave them unwritten.
 */
#include "spacekernel/space_math.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

#include <random>

namespace space_math_planes_test {

namespace {

using SM = CYqSpaceMath;

// A tol of 0 makes EXPECT_NEAR demand equality, which suits outputs that a call must leave alone.
void ExpectVertex(const CGeoVertex& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// Preloaded into output points. No expected result has a coordinate of -99, so a stray write shows
// up as a changed value.
const CGeoVertex kUntouched(-99, -99, -99);

TEST(SpaceMathPlanes, IntersectPlaneAndLine) {
    const CGeoVector n(0, 0, 1);
    const double d = -1;  // z = 1
    CGeoVertex out = kUntouched;
    // The fourth argument is a direction, not a second point: from z = 0 with step 2, z = 1 is
    // reached at t = 0.5, giving (1, 2, 1).
    EXPECT_EQ(SM::IntersectPlaneAndLine(n, d, CGeoVector(1, 2, 0), CGeoVector(0, 0, 2), out), 2);
    ExpectVertex(out, 1, 2, 1);

    out = kUntouched;
    EXPECT_EQ(SM::IntersectPlaneAndLine(n, d, CGeoVector(0, 0, 0), CGeoVector(1, 0, 0), out), 0);
    ExpectVertex(out, -99, -99, -99, 0);
    // Result 1 means the line lies in the plane within a tolerance: an offset of 1e-6 still
    // counts, while the offset of 1 above gave 0.
    EXPECT_EQ(SM::IntersectPlaneAndLine(n, d, CGeoVector(0, 0, 1.000001), CGeoVector(1, 0, 0), out), 1);
    ExpectVertex(out, -99, -99, -99, 0);
}

TEST(SpaceMathPlanes, PlaneFromPoints) {
    CGeoVector n(7, 7, 7);
    double d = 5;
    // The edges (3, 0, 0) and (0, 4, 0) have the cross product (0, 0, 12), scaled to (0, 0, 1); d
    // is then -(1 · 2) = -2.
    EXPECT_EQ(SM::PlaneFromPoints(CGeoVector(0, 0, 2), CGeoVector(3, 0, 2), CGeoVector(0, 4, 2), n, d), 1);
    ExpectVertex(CGeoVertex(n.x, n.y, n.z), 0, 0, 1);
    EXPECT_EQ(d, -2);

    CGeoVertex point;
    EXPECT_EQ(SM::PlaneFromPoints(CGeoVector(1, 0, 0), CGeoVector(1, 3, 0), CGeoVector(1, 0, 4), n, point), 1);
    ExpectVertex(CGeoVertex(n.x, n.y, n.z), 1, 0, 0);
    ExpectVertex(point, 1, 0, 0, 0);

    // Two equal points: nothing written.
    n = CGeoVector(7, 7, 7);
    d = 5;
    EXPECT_EQ(SM::PlaneFromPoints(CGeoVector(1, 1, 1), CGeoVector(1, 1, 1), CGeoVector(0, 4, 2), n, d), 0);
    EXPECT_EQ(n.x, 7);
    EXPECT_EQ(d, 5);
    // Collinear: the zero normal is written, d is not.
    EXPECT_EQ(SM::PlaneFromPoints(CGeoVector(0, 0, 0), CGeoVector(1, 0, 0), CGeoVector(2, 0, 0), n, d), 0);
    EXPECT_LT(n.Length(), 1e-5);
    EXPECT_EQ(d, 5);

    // The normal is used as given: -(2 · 1) = -2, where a unit normal would give -1.
    EXPECT_EQ(SM::Get_Plane_D(CGeoVector(0, 0, 2), CGeoVertex(0, 0, 1)), -2);
}

TEST(SpaceMathPlanes, PointToPlaneUsesTheSignedDistance) {
    const CGeoVertex V(0, 0, 1);
    struct Case {
        CGeoVector n;
        double z;
        int side;
    };
    // An offset of 6e-6 must count as on the plane even for a normal of length 100, whose raw dot
    // product is 6e-4, so the length has to be divided out. Reversing the normal reverses the
    // side, and a zero normal gives 0.
    const Case cases[] = {
        {{0, 0, 2}, 0.8, -1},     {{0, 0, 2}, 1.2, 1},     {{0, 0, 2}, 1.000006, 0},
        {{0, 0, 100}, 1.000006, 0}, {{0, 0, -1}, 1.2, -1}, {{0, 0, 0}, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SM::PointToPlane(CGeoVertex(3, 4, c.z), V, c.n), c.side) << c.n.z << ' ' << c.z;
}

TEST(SpaceMathPlanes, DistanceFromPlaneAndFoot) {
    CGeoVertex foot;
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_Plane_3D(CGeoVertex(1, 2, 5), CGeoVertex(0, 0, 1),
                                                    CGeoVector(0, 0, 3), foot), 4);
    ExpectVertex(foot, 1, 2, 1);
    // A zero normal has no plane: the distance to V, with the foot at V.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_Plane_3D(CGeoVertex(3, 4, 1), CGeoVertex(0, 0, 1),
                                                    CGeoVector(0, 0, 0), foot), 5);
    ExpectVertex(foot, 0, 0, 1, 0);
}

TEST(SpaceMathPlanes, SegmentAgainstPlane) {
    const CGeoVertex V(0, 0, 0);
    const CGeoVector n(0, 0, 1);
    struct Case {
        CGeoVertex s0, s1;
        int result;
        CGeoVertex point;
    };
    // Result 1 is a single shared point, 2 a segment lying in the plane, 0 no contact. The first
    // row runs from z = -1 to 3 and so crosses at a quarter of its length.
    const Case cases[] = {
        {{1, 2, -1}, {1, 2, 3}, 1, {1, 2, 0}},
        {{1, 1, 0}, {1, 1, 5}, 1, {1, 1, 0}},   // end on the plane
        {{1, 1, 5}, {1, 1, 0}, 1, {1, 1, 0}},
        {{0, 0, 1}, {0, 0, 2}, 0, kUntouched},  // stops short
        {{0, 0, 1e-9}, {1, 0, 1e-9}, 0, kUntouched},
        {{0, 0, 0}, {1, 0, 0}, 2, kUntouched},
    };
    for (const Case& c : cases) {
        CGeoVertex p = kUntouched;
        EXPECT_EQ(SM::Test_Intersect_Seg_And_Plane_3D(c.s0, c.s1, V, n, p), c.result);
        ExpectVertex(p, c.point.x, c.point.y, c.point.z);
    }
}

TEST(SpaceMathPlanes, PlaneAgainstPlane) {
    CGeoVertex L0 = kUntouched, L1 = kUntouched;
    // Opposite normals of different length still describe one plane, since (5, 3, 0) also has z =
    // 0.
    EXPECT_EQ(SM::Test_Insersect_Plane_And_Plane_3D(CGeoVertex(0, 0, 0), CGeoVector(0, 0, 1),
                                                    CGeoVertex(5, 3, 0), CGeoVector(0, 0, -2), L0, L1), 1);
    EXPECT_EQ(SM::Test_Insersect_Plane_And_Plane_3D(CGeoVertex(0, 0, 0), CGeoVector(0, 0, 1),
                                                    CGeoVertex(5, 3, 1e-9), CGeoVector(0, 0, 1), L0, L1), 0);
    ExpectVertex(L0, -99, -99, -99, 0);

    // The common line lies on both planes, whichever coordinate is set to 0.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> coord(-5, 5);
    for (int trial = 0; trial < 200; ++trial) {
        // Braces fix the evaluation order from left to right, so the seed gives the same
        // coordinates on each run.
        const CGeoVertex V1{coord(gen), coord(gen), coord(gen)}, V2{coord(gen), coord(gen), coord(gen)};
        const CGeoVector n1{coord(gen), coord(gen), coord(gen)}, n2{coord(gen), coord(gen), coord(gen)};
        // Nearly parallel normals would push the common line far away and swamp the 1e-9 bounds
        // below.
        if ((n1 ^ n2).Length() < 1e-3) continue;
        ASSERT_EQ(SM::Test_Insersect_Plane_And_Plane_3D(V1, n1, V2, n2, L0, L1), 2);
        for (const CGeoVertex& p : {L0, L1}) {
            EXPECT_NEAR(n1 * CGeoVector(p - V1), 0, 1e-9);
            EXPECT_NEAR(n2 * CGeoVector(p - V2), 0, 1e-9);
        }
        // Two coinciding points would pass the checks above without defining a line.
        EXPECT_GT(CGeoVector(L1 - L0).Length(), 5e-4);
    }
}

}  // namespace

}  // namespace space_math_planes_test
