/*
 * Checks the crossing, foot-point and containment routines for lines, segments, arcs, convex
 * polygons and points in space. Many cases sit just inside and just outside the tolerance, so a
 * change in how it is applied shows up here. Arc angles are in radians and run counter-clockwise
 * from start to end, including arcs that pass through angle 0.
 */
#include "calcframe/geo_crossing.h"

#include <gtest/gtest.h>

#include <numbers>

namespace geo_crossing_test {

namespace {
constexpr double kPi = std::numbers::pi;

// a and b hold x1, y1, x2, y2 of the two segments; x and y are the expected meeting point, checked
// only when kind is not 0.
struct SegmentCase {
    const char* name;
    double a[4], b[4];
    double tol;
    int kind;  // 0 none, 1 point, 2 overlap
    double x, y;
};

// With tol 0.001 a gap of 0.0009 meets and one of 0.0011 does not. The point reported for the near
// miss is (1,0), the end of the first segment.
const SegmentCase kSegmentCases[] = {
    {"crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, 1e-5, 1, 1, 1},
    {"touching end", {0, 0, 1, 0}, {1, 0, 1, 5}, 0.0, 1, 1, 0},
    {"gap within tol", {0, 0, 1, 0}, {1.0009, -1, 1.0009, 1}, 0.001, 1, 1, 0},
    {"gap beyond tol", {0, 0, 1, 0}, {1.0011, -1, 1.0011, 1}, 0.001, 0, 0, 0},
    {"parallel apart", {0, 0, 4, 0}, {0, 1, 4, 1}, 0.001, 0, 0, 0},
    {"collinear overlap", {0, 0, 4, 0}, {6, 0, 2, 0}, 1e-5, 2, 2, 0},
    {"collinear end to end", {0, 0, 2, 0}, {2, 0, 3, 0}, 1e-5, 1, 2, 0},
};
}  // namespace

TEST(GeomSegments, MeetingTableInBothPrecisions) {
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.name);
        double x = -9, y = -9;
        const int hit = JH_GetInterPoint_LineSection(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1],
                                                     c.b[2], c.b[3], x, y, c.tol);
        // This routine answers only yes or no, so point and overlap both expect 1; the float
        // routine below tells them apart.
        EXPECT_EQ(hit, c.kind != 0 ? 1 : 0);
        float fx = -9, fy = -9;
        const auto f = [](double v) { return static_cast<float>(v); };
        const int kind = JH_GetInterPoint_LineSection_LineSection(
            f(c.a[0]), f(c.a[1]), f(c.a[2]), f(c.a[3]), f(c.b[0]), f(c.b[1]), f(c.b[2]), f(c.b[3]),
            fx, fy, c.tol);
        EXPECT_EQ(kind, c.kind);
        if (c.kind != 0) {
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
            EXPECT_NEAR(fx, c.x, 1e-6);
            EXPECT_NEAR(fy, c.y, 1e-6);
        }
    }
}

TEST(GeomLines, LineAndLineSection) {
    double x = 0, y = 0;
    // The second line is given by points above the x axis but extends without limit, so it still
    // meets at (5,0). The same numbers taken as a segment fail below.
    EXPECT_EQ(_JH_GetInterPoint_Line_Line(0, 0, 1, 0, 5, 1, 5, 2, x, y, 1e-6), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    // Parallel lines have no meeting point.
    EXPECT_EQ(_JH_GetInterPoint_Line_Line(0, 0, 1, 0, 0, 1, 1, 1, x, y, 1e-6), 0);
    EXPECT_EQ(_JH_GetInterPoint_Line_LineSection(0, 0, 1, 0, 5, 1, 5, 2, x, y, 1e-6), 0);
    EXPECT_EQ(_JH_GetInterPoint_Line_LineSection(0, 0, 1, 0, 5, -1, 5, 2, x, y, 1e-6), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
}

TEST(GeomArcs, CircleAndArcPointsRunAlongTheSegment) {
    double xs[2], ys[2];
    // The segment runs from x = 2 to x = -2, so the hit at 1 must come before the one at -1.
    ASSERT_EQ(_JH_GetInterPoint_Circle_LineSection(0, 0, 1, 2, 0, -2, 0, xs, ys, 1e-6), 2);
    EXPECT_NEAR(xs[0], 1.0, 1e-12);
    EXPECT_NEAR(xs[1], -1.0, 1e-12);
    // The line passes 5e-7 above the circle, within the tolerance of 1e-6, and must give one
    // point, not none or two.
    EXPECT_EQ(
        _JH_GetInterPoint_Circle_LineSection(0, 0, 1, -2, 1.0000005, 2, 1.0000005, xs, ys, 1e-6),
        1);  // tangent within tol
    // A segment wholly inside the circle never reaches it.
    EXPECT_EQ(_JH_GetInterPoint_Circle_LineSection(0, 0, 1, 0.2, 0, 0.5, 0, xs, ys, 1e-6), 0);
    // Upper half arc (0 → π): only the upper crossing of a vertical chord counts.
    ASSERT_EQ(_JH_GetInterPoint_LineSection_Arc(0.5, -2, 0.5, 2, 0, 0, 1, 0, kPi, xs, ys, 1e-6), 1);
    EXPECT_NEAR(ys[0], std::sqrt(0.75), 1e-12);
    // Arc from 3π/2 through 0 to π/2 (counter-clockwise across the +x axis).
    EXPECT_EQ(
        _JH_GetInterPoint_LineSection_Arc(0, 0, 2, 0, 0, 0, 1, 1.5 * kPi, 0.5 * kPi, xs, ys, 1e-6),
        1);
    // The segment meets the circle at (-1,0), at angle π. The right-hand arc leaves that angle
    // out, while the left-hand arc from π/2 to 3π/2 contains it.
    EXPECT_EQ(JH_TestCross_LineSection_Arc(-2, 0, 0, 0, 0, 0, 1, 1.5 * kPi, 0.5 * kPi, 1e-6), 0);
    EXPECT_EQ(JH_TestCross_LineSection_Arc(-2, 0, 0, 0, 0, 0, 1, 0.5 * kPi, 1.5 * kPi, 1e-6), 1);
    // An end angle beyond 2π wraps: 0 → 7 is the arc 0 → 7 − 2π.
    float fx[2], fy[2];
    // 7 - 2π is about 0.717. The line x = 0.9 crosses the circle at about ±0.451, so one point is
    // on the arc; x = 0.5 crosses at about ±1.047, so none is.
    EXPECT_EQ(_JH_GetInterPoint_LineSection_Arc(0.9f, -2.f, 0.9f, 2.f, 0.f, 0.f, 1.f, 0.f, 7.f, fx,
                                                fy, 1e-5),
              1);
    EXPECT_EQ(_JH_GetInterPoint_LineSection_Arc(0.5f, -2.f, 0.5f, 2.f, 0.f, 0.f, 1.f, 0.f, 7.f, fx,
                                                fy, 1e-5),
              0);
}

TEST(GeomFeet, SegmentAndArcFeet) {
    double fx = 0, fy = 0;
    EXPECT_EQ(JH_GetCuiZu_PointToLineSection(1, 5, 0, 0, 2, 0, fx, fy, 1e-5), 1);
    EXPECT_DOUBLE_EQ(fx, 1.0);
    EXPECT_DOUBLE_EQ(fy, 0.0);
    // The foot falls beyond the segment's end, giving 0, yet its position on the extended line is
    // still written.
    EXPECT_EQ(JH_GetCuiZu_PointToLineSection(3, 5, 0, 0, 2, 0, fx, fy, 1e-5), 0);
    EXPECT_DOUBLE_EQ(fx, 3.0);
    // The foot lies at 45° on the quarter arc, at (1,1). The next point lies at 135°, outside the
    // arc.
    EXPECT_EQ(JH_GetCuiZu_PointToArc(3, 3, 0, 0, std::sqrt(2.0), 0, kPi / 2, fx, fy, 1e-5), 1);
    EXPECT_NEAR(fx, 1.0, 1e-12);
    EXPECT_EQ(JH_GetCuiZu_PointToArc(-3, 3, 0, 0, 1, 0, kPi / 2, fx, fy, 1e-5), 0);
    // A segment of zero length is treated as a point, giving the 3-4-5 distance.
    EXPECT_DOUBLE_EQ(get_dist_point_segment_2d(3, 4, 0, 0, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(JH_GetMinDist_PointToLineSection(1, 2, 0, 0, 4, 0), 2.0);
}

TEST(GeomConvex, PointAndSegmentAgainstConvexPolygonEitherOrientation) {
    const double ccwX[] = {0, 2, 2, 0}, ccwY[] = {0, 0, 2, 2};
    const double cwX[] = {0, 0, 2, 2}, cwY[] = {0, 2, 2, 0};
    for (const auto* poly : {&ccwX, &cwX}) {
        const double* xs = *poly;
        // Picks the y array that belongs to the chosen x array, so the same checks run for both
        // orientations.
        const double* ys = (poly == &ccwX) ? ccwY : cwY;
        EXPECT_EQ(JH_TestPointIn_TuPolygon(1.0, 1.0, 4, xs, ys, 0.0), 1);
        // 0.0005 outside the right side, which a tolerance of 0.001 still accepts.
        EXPECT_EQ(JH_TestPointIn_TuPolygon(2.0005, 1.0, 4, xs, ys, 0.001), 1);
        EXPECT_EQ(JH_TestPointIn_TuPolygon(2.1, 1.0, 4, xs, ys, 0.001), 0);
        // Both ends are outside, but the segment passes through the square, so testing the ends
        // alone would not be enough.
        EXPECT_EQ(JH_TestCrossRegon_LineSection_TuPolygon(4, xs, ys, -1, 1, 3, 1, 0.0), 1);
        EXPECT_EQ(JH_TestCrossRegon_LineSection_TuPolygon(4, xs, ys, -1, 3, 3, 3, 0.0), 0);
    }
    EXPECT_EQ(JH_TestPointIn_LineSection(1.0f, 0.0005f, 0.0f, 0.0f, 2.0f, 0.0f, 0.001), 1);
    EXPECT_EQ(JH_TestPointIn_LineSection(1.0, 0.002, 0.0, 0.0, 2.0, 0.0, 0.001), 0);
}

TEST(GeomSpace, PointOnLineAndBreakPoint) {
    const CFPoint p1(0, 0, 0), p2(0, 0, 10);
    EXPECT_EQ(JudgePointOnLine(p1, p2, CFPoint(0.0005f, 0, 5), 0.001), 1);
    EXPECT_EQ(JudgePointOnLine(p1, p2, CFPoint(0.002f, 0, 5), 0.001), 0);
    // 0.0005 past the end of the segment still counts with a tolerance of 0.001; 0.1 past it does
    // not.
    EXPECT_EQ(JudgePointOnLine(p1, p2, CFPoint(0, 0, 10.0005f), 0.001, 10.0, -1.0), 1);
    EXPECT_EQ(JudgePointOnLine(p1, p2, CFPoint(0, 0, 10.1f), 0.001), 0);

    CFPoint at;
    // The segments cross at (1,0,0), away from the ends of both.
    EXPECT_EQ(get_break_point({0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 1e-3f, at), 1);
    EXPECT_NEAR(at.x, 1.0f, 1e-6f);
    EXPECT_NEAR(at.y, 0.0f, 1e-6f);
    // Meeting at a common end is no break.
    EXPECT_EQ(get_break_point({0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, 1e-3f, at), 0);
    // Skew segments a unit apart, and a near miss within tol.
    EXPECT_EQ(get_break_point({0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, 1e-3f, at), 0);
    // The segments pass 5e-4 apart in z, less than the tolerance of 1e-3.
    EXPECT_EQ(get_break_point({0, 0, 0}, {2, 0, 0}, {1, -1, 5e-4f}, {1, 1, 5e-4f}, 1e-3f, at), 1);
}

}  // namespace geo_crossing_test
