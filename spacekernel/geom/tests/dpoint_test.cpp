/*
 * Checks the double-precision point: tolerant equality, box containment, plan transforms,
 * arithmetic and widening from the float point. Tolerances and bounds are tested on both sides of
 * the limit, which fixes whether the limit itself counts. The transforms change the point in
 * place, so each expectation depends on the calls before it.
 */
#include "spacekernel/dpoint.h"

#include <calcframe/geo_types.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(DPoint, EqualityIsStrictPerAxisAtOneThousandth) {
    const CDPoint origin(1, 2, 3);
    struct Case {
        CDPoint offset;
        bool equal;
    };
    // The second case moves all three axes by 0.0009, a straight distance of about 0.00156, and
    // must still be equal: the axes are compared one by one, not by distance.
    const Case cases[] = {
        {{0, 0, 0}, true},          {{0.0009, 0.0009, 0.0009}, true},
        {{-0.0009, 0, 0.0009}, true}, {{0.0011, 0, 0}, false},
        {{0, 0.0011, 0}, false},    {{0, 0, 0.0011}, false},
        {{0, 0, -0.0011}, false},
    };
    for (const Case& c : cases) {
        const CDPoint other = origin + c.offset;
        EXPECT_EQ(origin == other, c.equal) << c.offset.x << ' ' << c.offset.y << ' ' << c.offset.z;
        EXPECT_EQ(origin != other, !c.equal);
    }
}

TEST(DPoint, SimilarAndHitTestNeedEachDifferenceStrictlyBelowTheTolerance) {
    const CDPoint p(1, 1, 1);
    // The difference of 0.5 is exact in binary, so the next line really tests a difference equal
    // to the tolerance.
    EXPECT_EQ(p.Similar(CDPoint(1.5, 1, 1), 0.6), 1);
    EXPECT_EQ(p.Similar(CDPoint(1.5, 1, 1), 0.5), 0);
    EXPECT_EQ(p.HitTest(CDPoint(1, 1, 1.4), 0.5), 1);
    // A zero tolerance matches nothing, not even the point itself.
    EXPECT_EQ(p.Similar(p, 0.0), 0);
    EXPECT_EQ(p.HitTest(p, 0.0), 0);
}

TEST(DPoint, ContainAcceptsTheClosedBoxWithCornersInEitherOrder) {
    const CDPoint a(3, 3, 3), b(1, 1, 1);
    EXPECT_EQ(CDPoint(1, 2, 3).Contain(a, b), 1);
    EXPECT_EQ(CDPoint(1, 2, 3).Contain(b, a), 1);
    for (double x : {1.0, 3.0})
        for (double y : {1.0, 3.0})
            for (double z : {1.0, 3.0}) EXPECT_EQ(CDPoint(x, y, z).Contain(a, b), 1);
    EXPECT_EQ(CDPoint(0.999, 2, 2).Contain(a, b), 0);
    EXPECT_EQ(CDPoint(2, 2, 3.001).Contain(a, b), 0);
}

TEST(DPoint, RotateMirrorAndStretchInThePlan) {
    CDPoint p(2, 0, 5);
    // A positive angle turns from x towards y, taking (2, 0) to (0, 2). The cosine of the rounded
    // quarter turn is not exactly zero, hence the tolerance.
    p.Rotate(CDPoint(0, 0, 0), std::numbers::pi / 2);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 2, 1e-12);
    EXPECT_EQ(p.z, 5);

    CDPoint centre(1, 1, 7);
    CDPoint onCentre(1, 1, 3);
    // The centre's z of 7 must not leak into the point, which keeps its own 3.
    onCentre.Rotate(centre, 1.0);
    EXPECT_NEAR(onCentre.x, 1, 1e-15);
    EXPECT_NEAR(onCentre.y, 1, 1e-15);
    EXPECT_EQ(onCentre.z, 3);

    CDPoint m(1, 2, 0);
    m.Mirror(CDPoint(0, 0, 0), CDPoint(1, 0, 0));
    EXPECT_NEAR(m.x, 1, 1e-12);
    EXPECT_NEAR(m.y, -2, 1e-12);
    // A diagonal mirror swaps x and y and keeps z.
    CDPoint d(3, 1, 4);
    d.Mirror(CDPoint(0, 0, 9), CDPoint(2, 2, 9));
    EXPECT_NEAR(d.x, 1, 1e-12);
    EXPECT_NEAR(d.y, 3, 1e-12);
    EXPECT_EQ(d.z, 4);

    CDPoint s(3, 5, 7);
    s.Stretch(CDPoint(1, 1, 1), 1.0);
    EXPECT_EQ(s, CDPoint(3, 5, 7));
    // Each axis is scaled away from the base point: 1 + (3 - 1) * 2 = 5, 1 + (5 - 1) * 2 = 9 and 1
    // + (7 - 1) * 2 = 13. A factor of 0 then drops the point onto the base.
    s.Stretch(CDPoint(1, 1, 1), 2.0);
    EXPECT_EQ(s.x, 5);
    EXPECT_EQ(s.y, 9);
    EXPECT_EQ(s.z, 13);
    s.Stretch(CDPoint(1, 2, 3), 0.0);
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 2);
    EXPECT_EQ(s.z, 3);
}

TEST(DPoint, ArithmeticDistanceAndWidening) {
    CDPoint p(1, 2, 3);
    EXPECT_DOUBLE_EQ(p.Distance(CDPoint(4, 6, 15)), 13.0);
    EXPECT_EQ((p + CDPoint(1, 1, 1)).z, 4);
    EXPECT_EQ((p - CDPoint(1, 1, 1)).x, 0);
    // Offset must return the point itself, not a copy, or the chained += would be lost and y would
    // stay 2.
    p.Offset(CDPoint(1, 0, 0)) += CDPoint(0, 1, 0);
    p -= CDPoint(0, 0, 1);
    EXPECT_EQ(p.GetX(), 2);
    EXPECT_EQ(p.GetY(), 3);
    EXPECT_EQ(p.GetZ(), 2);
    p.SetZ(-1);
    EXPECT_EQ(p.GetZ(), -1);

    const CDPoint widened(CFPoint(0.1f, -2.5f, 3.0f));
    // The float nearest 0.1 differs from the double nearest 0.1, so the expected value goes
    // through float as well.
    EXPECT_EQ(widened.x, static_cast<double>(0.1f));
    EXPECT_EQ(widened.y, -2.5);
    EXPECT_EQ(widened.z, 3.0);
}

}  // namespace
