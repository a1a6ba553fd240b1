// Tolerant comparisons and the arc-sweep angle test.

#include <gtest/gtest.h>

#include <cmath>

#include <yxbgeom/yxb_compare.h>
#include <yxbgeom/yxb_points.h>

namespace {

// Converts degrees to radians, so that the cases below can be read in degrees.
float Deg(float d) { return d * 3.14159265358979f / 180.0f; }

TEST(YxbCompare, FloatTolerances) {
    // d = 3: allowed difference 0.001 × 101 = 0.101.
    EXPECT_TRUE(IsEqualTol(100.05f, 100.0f, 3));
    EXPECT_FALSE(IsEqualTol(100.2f, 100.0f, 3));
    // The difference of 0.2 exceeds the allowed 0.101, while 0.05 below counts as equal.
    EXPECT_TRUE(IsGreaterTol(100.2f, 100.0f, 3));
    EXPECT_FALSE(IsGreaterTol(100.05f, 100.0f, 3));
    EXPECT_TRUE(IsLessTol(99.8f, 100.0f, 3));
    EXPECT_TRUE(IsGreaterEqualTol(99.95f, 100.0f, 3));
    EXPECT_FALSE(IsLessEqualTol(100.2f, 100.0f, 3));
    // d ≤ 0: 10⁻⁴ × (|b| + 1) = 0.0002 at b = 1.
    for (const int d : {0, -2}) {
        EXPECT_TRUE(IsEqualTol(1.00015f, 1.0f, d));
        EXPECT_FALSE(IsEqualTol(1.0003f, 1.0f, d));
    }
}

TEST(YxbCompare, IntegerFormsAreExact) {
    EXPECT_TRUE(IsGreaterEqualTol(5, 5, 4));
    EXPECT_FALSE(IsGreaterTol(5, 5, 4));
    EXPECT_TRUE(IsEqualTol(5, 5, 0));
    EXPECT_FALSE(IsEqualTol(5, 6, -3));
    EXPECT_TRUE(IsLessEqualTol(4, 5, 4));
}

TEST(YxbCompare, RangeKindsWithBoundsInEitherOrder) {
    struct Case {
        float value;
        int kind;
        bool inside;
    };
    // Kind 3 excludes both ends, 0 includes both, 1 includes only the upper and 2 only the lower.
    // The unlisted kind 7 still accepts the upper end.
    const Case cases[] = {{1, 3, false}, {5, 3, false}, {3, 3, true}, {1, 0, true}, {5, 0, true}, {1, 1, false},
                          {5, 1, true},  {1, 2, true},  {5, 2, false}, {5, 7, true}, {0.5f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value * 10 + c.kind);
        EXPECT_EQ(IsInRangeTol(5, 1, c.value, c.kind, 4), c.inside);
        // Swapped bounds must give the same answer: the open or closed end belongs to the smaller
        // or larger value, not to the argument position.
        EXPECT_EQ(IsInRangeTol(1, 5, c.value, c.kind, 4), c.inside);
    }
}

TEST(YxbCompare, AngleInsideArcSweep) {
    float f = 0;
    // Flag 0 sweeps counter-clockwise: 350° to 10° spans 20°, and 5° lies 15° along it, hence the
    // fraction 0.75.
    EXPECT_TRUE(IsAngleBetween(Deg(350), Deg(10), Deg(5), 0, &f));
    EXPECT_NEAR(f, 0.75f, 1e-4);
    EXPECT_FALSE(IsAngleBetween(Deg(350), Deg(10), Deg(180), 0, nullptr));
    // Flag 1 sweeps clockwise over the same 20°, so 5° is now only 5° along: 0.25.
    EXPECT_TRUE(IsAngleBetween(Deg(10), Deg(350), Deg(5), 1, &f));
    EXPECT_NEAR(f, 0.25f, 1e-4);
    EXPECT_FALSE(IsAngleBetween(Deg(10), Deg(350), Deg(180), 1, nullptr));
    // End points are outside (strict).
    EXPECT_FALSE(IsAngleBetween(Deg(0), Deg(90), Deg(90), 0, nullptr));
    // A degenerate sweep holds only its own angle.
    EXPECT_TRUE(IsAngleBetween(1.0f, 1.0f, 1.0f, 0, &f));
    EXPECT_FLOAT_EQ(f, 0.5f);
    EXPECT_FALSE(IsAngleBetween(1.0f, 1.0f, 2.0f, 0, &f));
    // Off a degenerate sweep the fraction is still written, as a huge value instead of a position.
    EXPECT_FLOAT_EQ(f, 1e6f);
    CFPoint v(1, -2, 3);
    EXPECT_EQ(ScaleVector(v, 2), 1);
    EXPECT_FLOAT_EQ(v.y, -4);
    EXPECT_FLOAT_EQ(v.z, 6);
}

TEST(YxbCompare, BisectAngleGoesCounterClockwise) {
    EXPECT_NEAR(BisectAngle(Deg(10), Deg(90)), Deg(50), 1e-6);
    EXPECT_NEAR(BisectAngle(Deg(350), Deg(30)), Deg(10), 1e-6);
    // From 90° counter-clockwise to 10° is 280°, so the middle is 90 + 140 = 230, not 50.
    EXPECT_NEAR(BisectAngle(Deg(90), Deg(10)), Deg(230), 1e-5);
    EXPECT_NEAR(BisectAngle(Deg(-90), Deg(360)), Deg(315), 1e-5);
    EXPECT_EQ(IsCollinear({0, 0}, {1, 1}, {3, 3}), 1);
    // The cross product is 1 × 3.01 - 1 × 3 = 0.01, already too far off the line.
    EXPECT_EQ(IsCollinear({0, 0}, {1, 1}, {3, 3.01f}), 0);
}

}  // namespace
