// The nearest point of a line-arc segment to a point, against plane
// geometry.

#include <gtest/gtest.h>

#include <cmath>

#include <ldjxkit/ldjx_curve.h>

namespace curve_distance_test {

struct Case {
    const char* what;
    CFPoint point;
    float distance, fraction;
    CFPoint nearest;
};

void Check(const CLdjxCurve& curve, const Case& c) {
    CFPoint nearest(-99, -99);
    float fraction = -1;
    const float distance = curve.DistanceTo(c.point, &nearest, &fraction);
    EXPECT_FALSE(std::isnan(distance)) << c.what;
    EXPECT_NEAR(distance, c.distance, 1e-5) << c.what;
    EXPECT_NEAR(fraction, c.fraction, 1e-5) << c.what;
    EXPECT_NEAR(nearest.x, c.nearest.x, 1e-5) << c.what;
    EXPECT_NEAR(nearest.y, c.nearest.y, 1e-5) << c.what;
}

TEST(LdjxCurveDistance, StraightSegment) {
    CLdjxCurve line;
    line.SetByRadius({0, 0}, {4, 0}, CLdjxCurve::kStraight, 0);
    const Case cases[] = {
        {"over the chord", {1, 3}, 3, 0.25f, {1, 0}},
        {"beyond the start", {-3, 4}, 5, 0, {0, 0}},
        {"beyond the end", {7, 4}, 5, 1, {4, 0}},
        // Heron's product of a point on the line rounds below 0.
        {"on the line", {3, 0}, 0, 0.75f, {3, 0}},
        {"nearly on the line", {1.3f, 1e-7f}, 0, 0.325f, {1.3f, 0}},
    };
    for (const Case& c : cases) Check(line, c);
    // Collinear triples whose product rounds negative, anywhere on a long
    // oblique segment: never NaN.
    CLdjxCurve oblique;
    oblique.SetByRadius({0.1f, 0.2f}, {1000.3f, 700.7f}, CLdjxCurve::kStraight, 0);
    for (int k = 1; k < 100; ++k) {
        CFPoint p;
        oblique.PointAtFraction(0.01f * static_cast<float>(k), &p);
        EXPECT_FALSE(std::isnan(oblique.DistanceTo(p, nullptr, nullptr))) << k;
    }
}

TEST(LdjxCurveDistance, ArcAndDegenerateSegment) {
    // Quarter circle of radius 2 about the origin, counter-clockwise from
    // (2, 0) to (0, 2).
    CLdjxCurve arc;
    arc.SetByRadius({2, 0}, {0, 2}, CLdjxCurve::kMinorCcw, 2);
    ASSERT_TRUE(arc.IsArc());
    const float r2 = static_cast<float>(std::sqrt(2.0));
    const Case cases[] = {
        {"outside, in the sweep", {3, 3}, 3 * r2 - 2, 0.5f, {r2, r2}},
        {"inside, in the sweep", {0.5f, 0.5f}, 2 - r2 / 2, 0.5f, {r2, r2}},
        {"over the chord, outside the sweep", {-1, 0.5f}, static_cast<float>(std::sqrt(3.25)), 1, {0, 2}},
        {"beyond the start", {3, -3}, static_cast<float>(std::sqrt(10.0)), 0, {2, 0}},
    };
    for (const Case& c : cases) Check(arc, c);

    // A segment of no length is measured at its middle.
    CLdjxCurve point;
    point.SetByRadius({1, 1}, {1, 1}, CLdjxCurve::kMinorCcw, 2);
    Check(point, {"degenerate", {4, 5}, 5, 0.5f, {1, 1}});
    CFPoint middle;
    EXPECT_EQ(arc.PointAtFraction(0.5f, &middle), 1);
    EXPECT_NEAR(middle.x, r2, 1e-5);
    EXPECT_EQ(arc.PointAtFraction(0.5f, nullptr), 0);
}

}  // namespace curve_distance_test
