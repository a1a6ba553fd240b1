/*
 * Checks the interval, pyramid and rectangle measures on small figures, including reversed input
 * and mere contact.
 */
#include "quaytables/measures.h"

#include <gtest/gtest.h>

#include "quaytables/double_rect.h"

TEST(PolylineMeasures, IntervalOverlap) {
    // Runs from high to low, so the fractions fall as the overlap rises: 2 lies 0.8 of the way
    // from 10 to 0, and 4 lies 0.6.
    const double a[2] = {10, 0};
    double overlap[2] = {-1, -1}, fr[2] = {-1, -1};
    const double b[2] = {2, 4};
    ASSERT_EQ(HaveIntersection(a, b, overlap, fr), 1);
    EXPECT_DOUBLE_EQ(overlap[0], 2.0);
    EXPECT_DOUBLE_EQ(overlap[1], 4.0);
    EXPECT_DOUBLE_EQ(fr[0], 0.8);
    EXPECT_DOUBLE_EQ(fr[1], 0.6);
    const double touching[2] = {10, 12};
    EXPECT_EQ(HaveIntersection(a, touching, overlap, fr), 0);
    // The touching call returns before it writes, so the earlier result stays.
    EXPECT_DOUBLE_EQ(overlap[0], 2.0);
}

TEST(PolylineMeasures, Pyramid) {
    double zc = 0;
    EXPECT_DOUBLE_EQ(GetV_Tetrahedron(6.0, 2.0, &zc), 4.0);
    EXPECT_DOUBLE_EQ(zc, 0.5);
    EXPECT_DOUBLE_EQ(GetV_Tetrahedron(3.0, 1.0, nullptr), 1.0);
}

TEST(PolylineRect, TouchingIsNoIntersectionCrossingIs) {
    // The corners are passed in reverse to exercise their ordering.
    const quaytables::CDoubleRect a(2, 2, 0, 0);
    EXPECT_EQ(a.IntersectRect({2, 0, 4, 2}), 0);          // shared edge
    EXPECT_EQ(a.IntersectRect({1.999995, 0, 4, 2}), 0);   // overlap below 1e-5
    EXPECT_EQ(a.IntersectRect({-1, 0.5, 3, 1.5}), 1);     // cross-shaped
    EXPECT_EQ(a.IntersectRect({0.5, 0.5, 1.5, 1.5}), 1);  // inside
    EXPECT_EQ(a.PtInRect(2.0005, 1, 0.001), 1);
    EXPECT_EQ(a.PtInRect(2.0005, 1), 0);
    EXPECT_EQ(a.PtInRect(0, 0), 1);
}
