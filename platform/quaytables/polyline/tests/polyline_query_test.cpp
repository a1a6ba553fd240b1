/*
 * Checks the crossing queries on small polylines whose results can be worked out by hand. The
 * cases concentrate on what separates similar functions: smallest against first crossing, order
 * along the polyline, shared vertices, prolonged ends and tolerances.
 */
#include "quaytables/polyline_query.h"

#include <gtest/gtest.h>

#include "test_points.h"

TEST(PolylineQuery, LevelAndVerticalCrossings) {
    // Level 1 is crossed at x = 1, 3 and 5, so the middle crossing must never be returned.
    const Poly zigzag = {{0, 0}, {2, 2}, {4, 0}, {6, 2}};
    double x = -1;
    EXPECT_EQ(Get_XFormY(zigzag, 1.0, 0, x), 1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_EQ(Get_XFormY(zigzag, 1.0, 1, x), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_EQ(GetXInPolyline(zigzag, 1.0, x, 1), 1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_EQ(GetXInPolyline(zigzag, 1.0, x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
    // A marker value, to show that a miss leaves the output alone.
    x = -1;
    EXPECT_EQ(GetXInPolyline(zigzag, 3.0, x, 1), 0);
    EXPECT_DOUBLE_EQ(x, -1.0);
    double y = 0;
    EXPECT_EQ(GetYInPolyline(zigzag, 3.0, y, 1), 1);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(GetYInPolyline(zigzag, 7.0, y, 1), 0);
    // A vertical step: first and last along the line.
    const Poly step = {{0, 0}, {1, 0}, {1, 3}, {2, 3}};
    // The crossings at x = 1 come as 0, then 0 and 3 from the upright segment, then 3; mode 1
    // keeps the first and mode 0 the last.
    EXPECT_EQ(GetYInPolyline(step, 1.0, y, 1), 1);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(GetYInPolyline(step, 1.0, y, 0), 1);
    EXPECT_DOUBLE_EQ(y, 3.0);
}

TEST(PolylineQuery, PolylineCrossingsInOrderAlongTheFirst) {
    const Poly a = {{0, 0}, {10, 0}};
    // Meets a at x = 8 before x = 2, so the expected order 2, 8 proves the sorting along a.
    const Poly b = {{8, -1}, {8, 1}, {2, 1}, {2, -1}};
    Poly out = {{-99, -99}};
    EXPECT_EQ(GetInterPoint_Polyline_Polyline(a, b, out, 0, 1e-5), 2);
    ASSERT_EQ(out.size(), 3u);  // appended
    EXPECT_DOUBLE_EQ(out[1].x, 2.0);
    EXPECT_DOUBLE_EQ(out[2].x, 8.0);
    // Crossing exactly at a shared vertex counts once.
    const Poly c = {{0, -1}, {5, 0}, {10, -1}};
    // Both segments of c meet both segments of d at (5, 0): four hits that must merge into one,
    // even with tolerance 0.
    const Poly d = {{5, 5}, {5, 0}, {5, -5}};
    out.clear();
    EXPECT_EQ(GetInterPoint_Polyline_Polyline(c, d, out, 0, 0.0), 1);
    // Prolonged: a level line meets a rising line beyond its end.
    const Poly level = {{0, 5}, {1, 5}};
    const Poly rising = {{10, 0}, {10, 10}};
    out.clear();
    EXPECT_EQ(GetInterPoint_Polyline_Polyline(level, rising, out, 0, 1e-5), 0);
    // The level line now runs on to x = 1001 and meets x = 10 at y = 5. The prolongations of the
    // rising line stay at y = 0 and y = 10, so they add no point.
    EXPECT_EQ(GetInterPoint_Polyline_Polyline(level, rising, out, 1, 1e-5), 1);
    EXPECT_DOUBLE_EQ(out[0].x, 10.0);
    EXPECT_DOUBLE_EQ(out[0].y, 5.0);
}

TEST(PolylineQuery, RelativePositionOfTwoPolylines) {
    const Poly base = {{0, 0}, {10, 0}};
    // In order: above over the shared x 0 to 5, below over 2 to 10, crossing from -1 to 1, a gap
    // of 0.000001 within the tolerance, and no shared x range.
    struct Case {
        Poly other;
        int expected;
    } cases[] = {
        {{{-5, 1}, {5, 1}}, 1},        {{{2, -1}, {20, -2}}, -1}, {{{0, -1}, {10, 1}}, 2},
        {{{0, 0.000001}, {10, 0}}, 0}, {{{20, 1}, {30, 1}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestCrossRegon_Polyline_Polyline(c.other, base, 1e-5), c.expected);
}

TEST(PolylineQuery, SelfIntersection) {
    EXPECT_EQ(IsSelfIntersectPolygon(Poly{{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 0);
    // The edges (0, 0)–(2, 2) and (2, 0)–(0, 2) cross at (1, 1).
    EXPECT_EQ(IsSelfIntersectPolygon(Poly{{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 1);
    EXPECT_EQ(IsSelfIntersectPolygon(
                  Poly{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}),
              0);
    // A vertex touching a far edge.
    EXPECT_EQ(IsSelfIntersectPolygon(Poly{{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}), 1);
}

TEST(PolylineQuery, FloatSegmentTest) {
    float x = 0, y = 0;
    EXPECT_EQ(GetInterPoint_LineSection_LineSection(0, 0, 2, 2, 0, 2, 2, 0, x, y, 1e-5), 1);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // Parallel segments one unit apart do not meet.
    EXPECT_EQ(GetInterPoint_LineSection_LineSection(0, 0, 1, 0, 0, 1, 1, 1, x, y, 1e-5), 0);
}
