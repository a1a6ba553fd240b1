/*
 * Checks the geometry value types on small cases with known answers: vertices, vectors, polygons
 * and an edge's point-on-segment test. Several cases sit just inside and just outside a tolerance
 * of 1e-5, so loosening or tightening it makes them fail. Each test builds its own objects and
 * shares no state.
 */
#include "calcframe/geo_types.h"

#include <gtest/gtest.h>

TEST(GeomVertex, EqualWithinOneHundredThousandthPerCoordinate) {
    const CGeoVertex p(1.0, 2.0, 3.0);
    for (int axis = 0; axis < 3; ++axis) {
        // One coordinate moves at a time, so a comparison that ignores an axis fails here.
        CGeoVertex near = p, far = p;
        double* nearC[] = {&near.x, &near.y, &near.z};
        double* farC[] = {&far.x, &far.y, &far.z};
        *nearC[axis] += 0.9e-5;
        *farC[axis] -= 1.1e-5;
        EXPECT_TRUE(p == near) << axis;
        EXPECT_FALSE(p != near) << axis;
        EXPECT_FALSE(p == far) << axis;
        EXPECT_TRUE(p != far) << axis;
    }
}

TEST(GeomVertex, ArithmeticAndDistance) {
    CGeoVertex a(1, 2, 3), b(4, 6, 3);
    EXPECT_DOUBLE_EQ(a.Distance(b), 5.0);
    const CGeoVertex s = (a + b) * 2.0;
    EXPECT_DOUBLE_EQ(s.x, 10.0);
    EXPECT_DOUBLE_EQ((b - a).y, 4.0);
    a /= 2.0;
    EXPECT_DOUBLE_EQ(a.z, 1.5);
}

TEST(GeomVertex, InCircleSignDoesNotDependOnOrder) {
    const CGeoVertex a(1, 0), b(0, 1), c(-1, 0);  // unit circle
    struct Case {
        CGeoVertex p;
        int sign;
    } cases[] = {{{0, 0}, 1}, {{0.5, 0.5}, 1}, {{2, 0}, -1}, {{0, -1.5}, -1}};
    for (const Case& k : cases) {
        // Seen from above, a, b, c run counter-clockwise and c, b, a clockwise; both must give the
        // same value, not just the same sign.
        const double ccw = CGeoVertex::IsPtIn3PCircle(k.p, a, b, c);
        const double cw = CGeoVertex::IsPtIn3PCircle(k.p, c, b, a);
        EXPECT_EQ(ccw > 0 ? 1 : -1, k.sign);
        EXPECT_EQ(cw > 0 ? 1 : -1, k.sign);
        EXPECT_NEAR(ccw, cw, 1e-12);
    }
    EXPECT_NEAR(CGeoVertex::IsPtIn3PCircle({0, -1}, a, b, c), 0.0, 1e-12);
    // Three points on the line y = x define no circle; the result is negative, as for a point
    // outside, even though the query point is one of them.
    EXPECT_LT(CGeoVertex::IsPtIn3PCircle({0, 0}, {0, 0}, {1, 1}, {2, 2}), 0.0);
}

TEST(GeomVector, DotCrossAndNormalize) {
    const CGeoVector x(1, 0, 0), y(0, 1, 0);
    const CGeoVector z = x ^ y;
    EXPECT_DOUBLE_EQ(z.z, 1.0);
    EXPECT_DOUBLE_EQ((y ^ x).z, -1.0);
    EXPECT_DOUBLE_EQ(CGeoVector(1, 2, 3) * CGeoVector(4, 5, 6), 32.0);
    CGeoVector v(3, 0, 4);
    EXPECT_DOUBLE_EQ(v.Length2(), 25.0);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.Length(), 1.0);
    // A length of 1e-6 is too short to normalize: the vector stays as it is.
    CGeoVector tiny(1e-6, 0, 0);
    tiny.Normalize();
    EXPECT_DOUBLE_EQ(tiny.x, 1e-6);
}

TEST(GeomPolygon, BuildsFromArraysAndKeepsRepeatedVertices) {
    const double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
    CGeoPolygon p(3, xs, ys, nullptr);
    ASSERT_EQ(p.GetVertexCount(), 3);
    EXPECT_DOUBLE_EQ(p.GetVertex(2).y, 1.0);
    EXPECT_DOUBLE_EQ(p.GetVertex(2).z, 0.0);
    p.AddVertex(p.GetVertex(2));
    EXPECT_EQ(p.GetVertexCount(), 4);
    // The copy has its own vertices, so clearing p leaves its four.
    const CGeoPolygon copy = p;
    p.Clear();
    EXPECT_EQ(p.GetVertexCount(), 0);
    EXPECT_EQ(copy.GetVertexCount(), 4);
}

TEST(GeomEdge, VertexOnIncludesEndsAndHeights) {
    CGeoEdge2D e({0, 0, 7}, {10, 0, 7});
    EXPECT_EQ(e.IsVertexOn_InCludeNode({5, 0.9e-5, 0}), 1);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({0, 0, 0}), 1);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({10.000009, 0, 0}), 1);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({10.00002, 0, 0}), 0);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({5, 2e-5, 0}), 0);
    // With both ends given z = 7, points at z = 0 still counted as on the edge. With end heights 0
    // and 10 the height matters: at x = 5 it is 5, so z = 5 is on and z = 0 is off.
    e.SetEndZ(0, 10);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({5, 0, 5}), 1);
    EXPECT_EQ(e.IsVertexOn_InCludeNode({5, 0, 0}), 0);
}
