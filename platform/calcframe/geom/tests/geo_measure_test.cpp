/*
 * Checks the plane measures against figures whose results can be worked out by hand. Both
 * orientations of the same outline are used to pin down signs, and values just either side of a
 * tolerance pin down where it ends. Degenerate input, such as collinear vertices or a tiny radius,
 * is covered through its fallback results.
 */
#include "calcframe/geo_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcframe/geo_types.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(GeomMeasure, EqIsInclusiveAndZeroToleranceIsExact) {
    EXPECT_TRUE(eq(1.0, 1.0005, 0.001));
    // Both values and their difference are exact in binary, so this passes only if the comparison
    // includes the limit.
    EXPECT_TRUE(eq(1.0, 1.5, 0.5));
    EXPECT_FALSE(eq(1.0, 1.002, 0.001));
    EXPECT_TRUE(eq(2.0, 2.0, 0.0));
    // Doubles near 2 are about 4.4e-16 apart, so adding 1e-15 does give a different number.
    EXPECT_FALSE(eq(2.0, 2.0 + 1e-15, 0.0));
}

TEST(GeomMeasure, UnitSquareAreasAreSigned) {
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    // The same square listed clockwise, which must flip the sign of the area and nothing else.
    const double xr[] = {0, 0, 1, 1}, yr[] = {0, 1, 1, 0};
    const float fx[] = {0, 1, 1, 0}, fy[] = {0, 0, 1, 1};
    const float fxr[] = {0, 0, 1, 1}, fyr[] = {0, 1, 1, 0};
    EXPECT_DOUBLE_EQ(area_poli(4, x, y), 1.0);
    EXPECT_DOUBLE_EQ(area_poli(4, xr, yr), -1.0);
    EXPECT_FLOAT_EQ(area_poli(4, fx, fy), 1.0f);
    EXPECT_FLOAT_EQ(area_poli(4, fxr, fyr), -1.0f);
    EXPECT_DOUBLE_EQ(det_tri(0, 0, 1, 0, 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(det_tri(0, 0, 1, 1, 1, 0), -1.0);
    EXPECT_DOUBLE_EQ(JH_GetDet_Tri(CFPoint(0, 0), CFPoint(1, 0), CFPoint(1, 1)), 1.0);
    EXPECT_DOUBLE_EQ(area_tri(0, 0, 1, 0, 1, 1), 0.5);
    EXPECT_DOUBLE_EQ(area_tri(0, 0, 1, 1, 1, 0), -0.5);
}

TEST(GeomMeasure, CentroidFallsBackToVertexMean) {
    const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 1, 1};
    double cx = 0, cy = 0;
    centroid_poli(4, x, y, cx, cy);
    EXPECT_DOUBLE_EQ(cx, 1.0);
    EXPECT_DOUBLE_EQ(cy, 0.5);
    // The vertex mean is (0 + 1 + 5) / 3 = 2 on both axes.
    const double lx[] = {0, 1, 5}, ly[] = {0, 1, 5};  // collinear: zero area
    centroid_poli(3, lx, ly, cx, cy);
    EXPECT_DOUBLE_EQ(cx, 2.0);
    EXPECT_DOUBLE_EQ(cy, 2.0);
}

TEST(GeomMeasure, InDomainCountsTheOutline) {
    // The notch dips to (1,1), so (1,1.5) is outside the outline although it lies within its
    // bounding square.
    const float x[] = {0, 2, 2, 1, 0}, y[] = {0, 0, 2, 1, 2};  // notched square
    EXPECT_EQ(in_domain(5, x, y, 0.5f, 0.5f), 1);
    EXPECT_EQ(in_domain(5, x, y, 1.0f, 1.5f), 0);  // in the notch
    // 5e-6 beyond the right side is within the tolerance of 1e-5 and counts as on the outline;
    // 1e-4 beyond it does not.
    EXPECT_EQ(in_domain(5, x, y, 2.000005f, 1.0f), 1);
    EXPECT_EQ(in_domain(5, x, y, 2.0001f, 1.0f), 0);
    EXPECT_EQ(in_domain(5, x, y, 0.0f, 0.0f), 1);
}

TEST(GeomMeasure, Angles) {
    EXPECT_DOUBLE_EQ(get_line_angle(0, 0, 1, 0), 0.0);
    // Straight down is -π/2 from atan2 and must come back as 3π/2.
    EXPECT_DOUBLE_EQ(get_line_angle(0, 0, 0, -1), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(JH_GetAngle(1, 1, 0, 1), kPi);
    EXPECT_DOUBLE_EQ(get_two_line_angle(1, 0, 0, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(get_two_line_angle(1, 0, 0, 0, -1, 0), kPi);
    EXPECT_FLOAT_EQ(JH_Set2PI(-0.5f), static_cast<float>(2 * kPi) - 0.5f);
    EXPECT_FLOAT_EQ(JH_Set2PI(7.0f), 7.0f - static_cast<float>(2 * kPi));
    // In float, 2π - 1e-9 rounds to 2π itself, which is outside the half-open range and must
    // become 0.
    EXPECT_FLOAT_EQ(JH_Set2PI(-1e-9f), 0.0f);
    // 3-4-5 triangle: 90° and about 36.87°.
    EXPECT_NEAR(max_angle_of_tri(0, 0, 4, 0, 0, 3), 90.0f, 1e-4f);
    EXPECT_NEAR(min_angle_of_tri(0, 0, 4, 0, 0, 3), 36.8699f, 1e-3f);
}

TEST(GeomMeasure, ArcLengthAndPointOnArc) {
    // Counter-clockwise from +x to +y: a quarter turn; back the other way three quarters.
    EXPECT_NEAR(JH_GetLenArc(0, 0, 2, 0, 0, 5), static_cast<float>(kPi), 1e-5f);
    // Three quarters of a turn on radius 2 is 2 · 3π/2 = 3π. In the case above, the end point is 5
    // from the centre, yet the radius stays 2.
    EXPECT_NEAR(JH_GetLenArc(0, 0, 0, 2, 2, 0), static_cast<float>(3 * kPi), 1e-5f);
    double x = 0, y = 0;
    // Halfway along a length of π on radius 2 is a turn of π/4 about the centre (1,1).
    EXPECT_EQ(JH_GetXYOnArc(2, 0, kPi, 1, 1, 0.5, x, y, 1e-6), 1);
    EXPECT_NEAR(x, 1 + 2 * std::cos(kPi / 4), 1e-12);
    EXPECT_NEAR(y, 1 + 2 * std::sin(kPi / 4), 1e-12);
    // The radius 1e-7 is below the tolerance, so the centre (3,4) is returned with 0.
    EXPECT_EQ(JH_GetXYOnArc(1e-7, 0, 1, 3, 4, 0.5, x, y, 1e-6), 0);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 4.0);
}

TEST(GeomMeasure, RotateShiftAndInterpolate) {
    // The first point is one unit right of the centre (1,1), so a quarter turn takes it to (1,2).
    // The second is the centre and must not move.
    double x[] = {2, 1}, y[] = {1, 1};
    rotate_coordinate(x, y, 2, 1, 1, kPi / 2);
    EXPECT_NEAR(x[0], 1.0, 1e-12);
    EXPECT_NEAR(y[0], 2.0, 1e-12);
    EXPECT_NEAR(x[1], 1.0, 1e-12);
    // The offset is subtracted: 1 - (-0.5) = 1.5 and 2 - 1 = 1.
    shift_coordinate(x, y, 2, -0.5, 1.0);
    EXPECT_NEAR(x[0], 1.5, 1e-12);
    EXPECT_NEAR(y[0], 1.0, 1e-12);
    const CFPoint a(0, 0, 0), b(4, 0, 0), p(1, 0, 0);
    // p is a quarter of the way from a to b, so the value is 10 + 0.25 · 20 = 15. With both ends
    // equal the first value is returned.
    EXPECT_DOUBLE_EQ(InterPolation(a, b, p, 10.0, 30.0), 15.0);
    EXPECT_DOUBLE_EQ(InterPolation(a, a, p, 10.0, 30.0), 10.0);
    EXPECT_DOUBLE_EQ(get_dist(0, 0, 0, 1, 2, 2), 3.0);
    EXPECT_DOUBLE_EQ(JH_GetDist(0, 0, 3, 4), 5.0);
}
