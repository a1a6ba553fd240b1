/*
 * Checks distances and closest points between points, lines and segments in space. Hand-worked
 * cases fix the ends, the tolerances and the inputs that have no direction. Random cases are then
 * compared with dense sampling and with a separate projection, so the expected values do not rest
 * on the functions under test. The plain and the _Adv functions differ on purpose in some cases,
 * and the tests hold both to their own results.
 */
#include "spacekernel/space_math.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using SM = CYqSpaceMath;

double Len(const CGeoVertex& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Distance of p from segment ab by clamped projection.
double PointSegment(const CGeoVertex& p, const CGeoVertex& a, const CGeoVertex& b) {
    const CGeoVertex ab = b - a, ap = p - a;
    const double ab2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    // When a and b coincide, t stays 0 and the result is the distance to a, without a division by
    // zero.
    double t = ab2 > 0 ? (ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / ab2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Len(p - (a + ab * t));
}

TEST(SpaceMathLines, PointInSegmentTests) {
    // The middle and the end count as on the segment. (1, 0, 0) is off the line, and (3, 3, 3) is
    // on the line but past the end.
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D(1, 1, 1, 0, 0, 0, 2, 2, 2, 0), 1);
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D(2, 2, 2, 0, 0, 0, 2, 2, 2, 0), 1);
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D(1, 0, 0, 0, 0, 0, 2, 2, 2, 0), 0);
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D(3, 3, 3, 0, 0, 0, 2, 2, 2, 0), 0);

    // A box test, not a line test.
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D_New(3, 0.5, 0, 0, 0, 0, 2, 1, 0, 1.0), 1);
    // The tolerance widens the box on each axis: 0.5 moves the x limit from 2 to 2.5, which admits
    // 2.4 but not 3. With no tolerance the flat box has no thickness in z, so -0.1 is outside.
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D_New(2.4, 1, 0, 0, 0, 0, 2, 1, 0, 0.5), 1);
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D_New(3, 0.5, 0, 0, 0, 0, 2, 1, 0, 0.5), 0);
    EXPECT_EQ(SM::JH_TestPointIn_LineSection3D_New(1, 0.5, -0.1, 0, 0, 0, 2, 1, 0, 0), 0);
}

TEST(SpaceMathLines, PointToLineAndSegmentDistances) {
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_Line3D(5, 1, 0, -1, 0, 0, 1, 0, 0, 1e-10), 1);
    // The plain function answers 0.0 when both line points coincide. A caller cannot tell that
    // from a point on the line; the _Adv function gives the distance to the shared point instead.
    EXPECT_EQ(SM::Get_Dist_Point_To_Line3D(5, 1, 0, 2, 2, 2, 2, 2, 2, 1e-10), 0.0);
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_Line3D_Adv(5, 1, 0, -1, 0, 0, 1, 0, 0, 0), 1);
    // A = B: the distance to that point, not NaN.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_Line3D_Adv(5, 4, 2, 2, 0, 2, 2, 0, 2, 0), 5);
    // The offset from the shared point is (3, 4, 0), hence 5.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D_Adv(5, 4, 2, 2, 0, 2, 2, 0, 2, 0), 5);

    // Within the enlarged box the perpendicular distance counts even with
    // the foot beyond B; outside it the nearer end.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D(3, 0.5, 0, 0, 0, 0, 2, 0, 0, 1.5), 0.5);
    // With 0.1 the box ends at x = 2.1, so the point at x = 3 is outside and is measured to the
    // end (2, 0, 0): the square root of 1 + 0.25. The _Adv function gives this whatever the box.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D(3, 0.5, 0, 0, 0, 0, 2, 0, 0, 0.1),
                     std::sqrt(1.25));
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D_Adv(3, 0.5, 0, 0, 0, 0, 2, 0, 0, 0),
                     std::sqrt(1.25));
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D_Adv(-3, 4, 0, 0, 0, 0, 2, 0, 0, 0), 5);
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Point_To_LineSection3D_Adv(1, 0.5, 0, 0, 0, 0, 2, 0, 0, 0), 0.5);
}

// On the line, a squared distance found by subtraction can round to just below zero, and its
// square root would be NaN. The many random points try to provoke that, also beyond both ends.
TEST(SpaceMathLines, PointOnTheLineNeverGivesNaN) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> coord(-10, 10), t(-3, 3);
    for (int trial = 0; trial < 2000; ++trial) {
        const CGeoVertex A{coord(gen), coord(gen), coord(gen)}, B{coord(gen), coord(gen), coord(gen)};
        const CGeoVertex P = A + (B - A) * t(gen);
        const double dist = SM::Get_Dist_Point_To_Line3D(P.x, P.y, P.z, A.x, A.y, A.z, B.x, B.y, B.z, 1e-10);
        ASSERT_FALSE(std::isnan(dist));
        // The bound is loose because the root enlarges rounding: an error of 1e-12 in the square
        // becomes 1e-6.
        EXPECT_LT(dist, 1e-5);
    }
}

TEST(SpaceMathLines, DistancesMatchDenseSampling) {
    std::mt19937 gen(99);
    std::uniform_real_distribution<double> coord(-5, 5);
    constexpr int kSamples = 4000;
    for (int trial = 0; trial < 40; ++trial) {
        const CGeoVertex P{coord(gen), coord(gen), coord(gen)};
        const CGeoVertex A{coord(gen), coord(gen), coord(gen)}, B{coord(gen), coord(gen), coord(gen)};
        const CGeoVertex Q0{coord(gen), coord(gen), coord(gen)}, Q1{coord(gen), coord(gen), coord(gen)};
        const double step = 1.0 / kSamples;

        double pointMin = 1e300, segMin = 1e300;
        for (int i = 0; i <= kSamples; ++i) {
            const CGeoVertex onAB = A + (B - A) * (i * step);
            pointMin = std::min(pointMin, Len(P - onAB));
            // Only AB is sampled; the distance from each sample to the other segment is computed
            // directly, so the sampling error comes from one segment alone.
            segMin = std::min(segMin, PointSegment(onAB, Q0, Q1));
        }
        // Length of one sampling step. Some sample lies within a step of the true closest point,
        // and moving a point by that much changes its distance by no more.
        const double slack = Len(B - A) * step;
        const double adv = SM::Get_Dist_Point_To_LineSection3D_Adv(P.x, P.y, P.z, A.x, A.y, A.z, B.x, B.y, B.z, 0);
        // The true minimum cannot exceed a sampled distance, and by the next check it cannot lie
        // more than one step below the best one.
        EXPECT_LE(adv, pointMin + 1e-12);
        EXPECT_GE(adv, pointMin - slack);

        const double seg = SM::Get_Dist_Seg_To_Seg_3D(A, B, Q0, Q1);
        EXPECT_LE(seg, segMin + 1e-9);
        EXPECT_GE(seg, segMin - slack);
        CGeoVertex onP, onQ;
        SM::Get_ClosetPt_Seg_To_Seg_3D(A, B, Q0, Q1, onP, onQ);
        // The right separation alone would not prove the points right, so both are also checked to
        // lie on their own segments.
        EXPECT_NEAR(Len(onP - onQ), seg, 1e-9);
        EXPECT_NEAR(PointSegment(onP, A, B), 0, 1e-9);
        EXPECT_NEAR(PointSegment(onQ, Q0, Q1), 0, 1e-9);

        // Infinite lines: |w . (u x v)| / |u x v|.
        const CGeoVector u(B - A), v(Q1 - Q0), w(A - Q0);
        const CGeoVector uv = u ^ v;
        // uv is perpendicular to both lines, so the part of w along it is the gap between them.
        EXPECT_NEAR(SM::Get_Dist_Line_To_Line_3D(A, B, Q0, Q1), std::fabs(w * uv) / uv.Length(), 1e-8);
    }
}

TEST(SpaceMathLines, LineToADegenerateLineIsThePointDistance) {
    // The line runs along x, so only the y and z of Q count: the root of 9 + 16 is 5. The result
    // must not depend on which line is degenerate, and two degenerate lines give the distance
    // between two points.
    const CGeoVertex P0(0, 0, 0), P1(2, 0, 0), Q(5, 3, 4);
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Line_To_Line_3D(P0, P1, Q, Q), 5.0);
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Line_To_Line_3D(Q, Q, P0, P1), 5.0);
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Line_To_Line_3D(Q, Q, P0, P0), Len(Q - P0));
}

// Covers a crossing, where both closest points coincide, and parallel segments. Their x ranges 0
// to 2 and 1 to 5 overlap, so the distance is the gap of 3 in y, not one between ends.
TEST(SpaceMathLines, CrossingSegmentsMeetAtTheirMidpoints) {
    const CGeoVertex P0(-0.2, 0, 1), P1(0.2, 0, 1), Q0(0, -0.2, 1), Q1(0, 0.2, 1);
    // The starting values lie far from the crossing, so outputs left unwritten would fail the
    // checks.
    CGeoVertex onP(9, 9, 9), onQ(9, 9, 9);
    SM::Get_ClosetPt_Seg_To_Seg_3D(P0, P1, Q0, Q1, onP, onQ);
    EXPECT_NEAR(Len(onP - CGeoVertex(0, 0, 1)), 0, 1e-15);
    EXPECT_NEAR(Len(onQ - CGeoVertex(0, 0, 1)), 0, 1e-15);
    EXPECT_NEAR(SM::Get_Dist_Seg_To_Seg_3D(P0, P1, Q0, Q1), 0, 1e-15);
    // Parallel segments side by side.
    EXPECT_DOUBLE_EQ(SM::Get_Dist_Seg_To_Seg_3D(CGeoVertex(0, 0, 0), CGeoVertex(2, 0, 0),
                                                CGeoVertex(1, 3, 0), CGeoVertex(5, 3, 0)), 3);
}

}  // namespace
