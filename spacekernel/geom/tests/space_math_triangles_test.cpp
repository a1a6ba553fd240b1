/*
 * Checks how CYqSpaceMath intersects a triangle with a ray, a plane and another triangle. Fixed
 * cases pin the return codes and the output points, and a randomised test confirms ray hits
 * independently through barycentric coordinates. The codes differ between functions: 1 is a hit
 * for a ray, but means coplanar for a plane or a second triangle, where 2 announces two end
 * points. Outputs are reset to kUntouched before the calls whose writes matter, so an unexpected
 * write is noticed.
 */
#include "spacekernel/space_math.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace space_math_triangles_test {

namespace {

using SM = CYqSpaceMath;

void ExpectVertex(const CGeoVertex& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

const CGeoVertex kUntouched(-99, -99, -99);

TEST(SpaceMathTriangles, RayAgainstTriangle) {
    const CGeoVertex T0(0, 0, 0), T1(1, 0, 0), T2(0, 1, 0);
    struct Case {
        CGeoVertex r0, r1;
        int result;
        CGeoVertex point;
    };
    // r1 only sets the direction and does not end the ray: the first row goes from z = 1 to 0.5
    // yet hits z = 0, at parameter 2. Edges belong to the triangle. A miss can still write the
    // point where the ray meets the plane, so the code must be read before the point is used.
    const Case cases[] = {
        {{0.2, 0.2, 1}, {0.2, 0.2, 0.5}, 1, {0.2, 0.2, 0}},
        {{0.5, 0.5, 1}, {0.5, 0.5, 0.5}, 1, {0.5, 0.5, 0}},  // on the edge
        {{0.2, 0.2, 1}, {0.2, 0.2, 2}, 0, kUntouched},       // pointing away
        {{2, 2, 1}, {2, 2, 0}, 0, {2, 2, 0}},                // misses, point written
        {{-1, 0.2, 0}, {1, 0.2, 0}, 2, kUntouched},          // in the plane
        {{-1, 0.2, 1}, {1, 0.2, 1}, 0, kUntouched},          // parallel above
    };
    for (const Case& c : cases) {
        CGeoVertex p = kUntouched;
        EXPECT_EQ(SM::Test_Intersect_Ray_And_Triangle_3D(c.r0, c.r1, T0, T1, T2, p), c.result);
        ExpectVertex(p, c.point.x, c.point.y, c.point.z);
    }
    CGeoVertex p = kUntouched;
    // T0, T1 and (2, 0, 0) are collinear and span no plane, which is reported as -1 rather than as
    // a miss.
    EXPECT_EQ(SM::Test_Intersect_Ray_And_Triangle_3D(CGeoVertex(0, 0, 1), CGeoVertex(0, 0, 0), T0, T1,
                                                     CGeoVertex(2, 0, 0), p), -1);
}

TEST(SpaceMathTriangles, RayHitsHaveBarycentricCoordinatesInRange) {
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> coord(-3, 3);
    int hits = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const CGeoVertex T0{coord(gen), coord(gen), coord(gen)}, T1{coord(gen), coord(gen), coord(gen)},
            T2{coord(gen), coord(gen), coord(gen)};
        const CGeoVertex R0{coord(gen), coord(gen), coord(gen)}, R1{coord(gen), coord(gen), coord(gen)};
        CGeoVertex p;
        // Only hits can be verified this way; misses and degenerate results are skipped.
        if (SM::Test_Intersect_Ray_And_Triangle_3D(R0, R1, T0, T1, T2, p) != 1) continue;
        ++hits;
        // Solve p - T0 = s u + t v by least squares.
        const CGeoVector u(T1 - T0), v(T2 - T0), w(p - T0);
        // Dotting w = s u + t v with u and with v gives two linear equations in s and t, solved by
        // Cramer's rule. With u = (1, 0, 0), v = (0, 1, 0) and w = (0.2, 0.2, 0), D is 1 and both
        // s and t are 0.2.
        const double uu = u * u, uv = u * v, vv = v * v, wu = w * u, wv = w * v;
        // This equals the squared length of u ^ v, so it is zero only for a collinear triangle.
        const double D = uu * vv - uv * uv;
        const double s = (vv * wu - uv * wv) / D, t = (uu * wv - uv * wu) / D;
        // Inside means s >= 0, t >= 0 and s + t <= 1; the 1e-9 allows for rounding at the edges.
        EXPECT_GE(s, -1e-9);
        EXPECT_GE(t, -1e-9);
        EXPECT_LE(s + t, 1 + 1e-9);
        // p lies on the plane and on the ray ahead of R0.
        const CGeoVector n = u ^ v;
        EXPECT_NEAR(n * w / n.Length(), 0, 1e-9);
        const CGeoVector toP(p - R0), dir(R1 - R0);
        // The cross product's length over that of dir is the distance from p to the ray's line. It
        // ignores which way the ray points, hence the dot product check that follows.
        EXPECT_NEAR((toP ^ dir).Length() / dir.Length(), 0, 1e-8);
        EXPECT_GE(toP * dir, 0);
    }
    // Without this the test would pass even if no ray ever hit.
    EXPECT_GT(hits, 20);
}

TEST(SpaceMathTriangles, TriangleAgainstPlane) {
    const CGeoVertex V(0, 0, 0);
    const CGeoVector n(0, 0, 1);
    struct Case {
        CGeoVertex t0, t1, t2;
        int result;
        CGeoVertex a, b;
    };
    // Result 2 gives the ends of the cut, and a and b coincide when only a vertex touches. In the
    // sixth row both edges at T1 run between z = 1 and -1, so they are cut at their midpoints (1,
    // 0, 0) and (1, 1, 0). The order of a and b is pinned as well.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, kUntouched, kUntouched},
        {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, 0, kUntouched, kUntouched},
        {{0, 0, 0}, {1, 0, 5}, {0, 1, 0}, 2, {0, 0, 0}, {0, 1, 0}},      // two on the plane
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 1}, 2, {1, 0, 0}, {1, 0, 0}},      // touches at a vertex
        {{0, 0, 0}, {2, 0, 1}, {0, 2, -1}, 2, {0, 0, 0}, {1, 1, 0}},     // vertex and crossing
        {{0, 0, 1}, {2, 0, -1}, {0, 2, 1}, 2, {1, 0, 0}, {1, 1, 0}},     // T1 alone below
        {{4, 0, -1}, {0, 0, 1}, {0, 4, 1}, 2, {2, 0, 0}, {2, 2, 0}},     // T0 alone below
    };
    for (const Case& c : cases) {
        CGeoVertex a = kUntouched, b = kUntouched;
        EXPECT_EQ(SM::Test_Intersect_Tri_And_Plane_3D(c.t0, c.t1, c.t2, V, n, a, b), c.result);
        ExpectVertex(a, c.a.x, c.a.y, c.a.z);
        ExpectVertex(b, c.b.x, c.b.y, c.b.z);
    }
}

TEST(SpaceMathTriangles, TriangleAgainstTriangle) {
    const CGeoVertex A0(0, 0, 0), A1(2, 0, 0), A2(0, 2, 0);
    CGeoVertex c = kUntouched, d = kUntouched;
    // B stands in the plane y = 0.5 across A.
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, A2, CGeoVertex(-1, 0.5, -1), CGeoVertex(3, 0.5, -1),
                                                CGeoVertex(1, 0.5, 2), c, d), 2);
    ExpectVertex(c, 0, 0.5, 0);
    ExpectVertex(d, 1.5, 0.5, 0);

    c = d = kUntouched;
    // B now covers x from 10 1/3 to 12 1/3 on the same line, clear of A's span, so both triangles
    // cross the line without meeting.
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, A2, CGeoVertex(10, 0.5, -1), CGeoVertex(13, 0.5, -1),
                                                CGeoVertex(11, 0.5, 2), c, d), 0);
    // Result 1 only says that the planes coincide: these triangles lie apart in z = 0.
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, A2, CGeoVertex(5, 5, 0), CGeoVertex(6, 5, 0),
                                                CGeoVertex(5, 6, 0), c, d), 1);
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, A2, CGeoVertex(0, 0, 1), CGeoVertex(1, 0, 1),
                                                CGeoVertex(0, 1, 1), c, d), 0);
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, CGeoVertex(4, 0, 0), CGeoVertex(0, 0, 1),
                                                CGeoVertex(1, 0, 1), CGeoVertex(0, 1, 1), c, d), -1);
    // B above A's plane, crossing the line of the planes away from A.
    EXPECT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(A0, A1, A2, CGeoVertex(0, 0.5, 1), CGeoVertex(2, 0.5, 1),
                                                CGeoVertex(1, 0.5, 3), c, d), 0);
    // c has not been reset since the first miss, so this covers all five calls that returned
    // something other than 2.
    ExpectVertex(c, -99, -99, -99, 0);
}

TEST(SpaceMathTriangles, ContactHeightAlongALineAcrossX) {
    // A lies in z = y, B in x = 0.25: the common line runs along (0, 1, 1),
    // so the height is taken along y.
    CGeoVertex c = kUntouched, d = kUntouched;
    // At x = 0.25, A covers y from 0 to 0.75 and B from -0.75 to 1, so A's span is the contact.
    // With x constant along the line, interpolating height over x would divide by zero.
    ASSERT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(CGeoVertex(0, 0, 0), CGeoVertex(1, 0, 0), CGeoVertex(0, 1, 1),
                                                CGeoVertex(0.25, -1, -2), CGeoVertex(0.25, 2, -1),
                                                CGeoVertex(0.25, 0, 3), c, d), 2);
    ExpectVertex(c, 0.25, 0, 0, 1e-9);
    ExpectVertex(d, 0.25, 0.75, 0.75, 1e-9);

    // Planes x = 0.25 and y = 0.25 meet in a vertical line; the triangles
    // touch it at one vertex each, whose height is kept.
    c = d = kUntouched;
    // Neither x nor y changes along this line, so z cannot be derived from them and has to come
    // from the shared vertex at 0.5.
    ASSERT_EQ(SM::Test_Intersect_Tri_And_Tri_3D(CGeoVertex(0.25, 0.25, 0.5), CGeoVertex(0.25, 0, 0),
                                                CGeoVertex(0.25, -1, 1), CGeoVertex(0.25, 0.25, 0.5),
                                                CGeoVertex(0, 0.25, 0), CGeoVertex(-1, 0.25, 1), c, d), 2);
    ExpectVertex(c, 0.25, 0.25, 0.5);
    ExpectVertex(d, 0.25, 0.25, 0.5);
}

}  // namespace

}  // namespace space_math_triangles_test
