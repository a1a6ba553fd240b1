// Plane functions and line-arc segments against closed forms of the circle.

#include <gtest/gtest.h>

#include <cmath>

#include <ldjxkit/ldjx_curve.h>
#include <ldjxkit/ldjx_plane.h>

namespace {

constexpr double kPi = kLdjxPi;

// Angles are counter-clockwise from +x and run from 0 up to 2π, so straight down is 3π/2 rather
// than −π/2. Coincident points have no direction and give angle 0.
TEST(LdjxPlane, DistanceAndAngleByQuadrant) {
    struct Case {
        CFPoint to;
        float distance, angle;
    };
    const Case cases[] = {
        {{0, -1}, 1.0f, static_cast<float>(3 * kPi / 2)},
        {{-1, 0}, 1.0f, static_cast<float>(kPi)},
        {{0, 0}, 0.0f, 0.0f},
        {{1, 1}, static_cast<float>(std::sqrt(2.0)), static_cast<float>(kPi / 4)},
        {{-1, -1}, static_cast<float>(std::sqrt(2.0)), static_cast<float>(5 * kPi / 4)},
    };
    for (const Case& c : cases) {
        // Starting at −1 shows that zeros for coincident points are really written.
        float d = -1, a = -1;
        EXPECT_EQ(DistanceAndAngle({0, 0}, c.to, &d, &a, 1e-7f), 1);
        EXPECT_NEAR(d, c.distance, 1e-6);
        EXPECT_NEAR(a, c.angle, 1e-6);
    }
}

// Whole turns are added or removed until the angle lies within one turn: 5π − 4π = π. The polar
// move takes (1, 1) by 2 at 90° to (1, 3).
TEST(LdjxPlane, NormalizeAndPolarOffset) {
    EXPECT_NEAR(NormalizeAngle(-kPi / 2), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(NormalizeAngle(5 * kPi), kPi, 1e-12);
    CFPoint p(1, 1);
    EXPECT_EQ(OffsetPointPolar(p, 1, 2.0f, static_cast<float>(kPi / 2)), 1);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    // A second argument of 2 is refused, and the point must stay where it was.
    EXPECT_EQ(OffsetPointPolar(p, 2, 5, 5), 0);
    EXPECT_NEAR(p.y, 3, 1e-6);
}

TEST(LdjxCurve, HalfCircleAndMinorClockwiseArc) {
    CLdjxCurve c;
    // The sagitta is 0.5 · 2 = 1, equal to half the chord. This exact half circle counts as major,
    // and with radius 1 its length equals its sweep.
    c.Set({0, 0}, {2, 0}, 0.5f, 1e-5f);
    EXPECT_EQ(c.m_nKind, CLdjxCurve::kMajorCcw);
    EXPECT_NEAR(c.m_fRadius, 1, 1e-6);
    EXPECT_NEAR(c.m_ptCentre.x, 1, 1e-6);
    EXPECT_NEAR(c.m_ptCentre.y, 0, 1e-6);
    EXPECT_NEAR(c.m_fSweep, kPi, 1e-5);
    EXPECT_NEAR(c.m_fLength, kPi, 1e-5);
    EXPECT_EQ(c.m_fLength2, c.m_fLength);

    // (0.25² + 0.25)·2 / 0.5 = 1.25
    c.Set({0, 0}, {2, 0}, -0.25f, 1e-5f);
    EXPECT_EQ(c.m_nKind, CLdjxCurve::kMinorCw);
    EXPECT_EQ(c.m_nClockwise, 1);
    EXPECT_NEAR(c.m_fRadius, 1.25, 1e-6);
}

TEST(LdjxCurve, SubCurveKeepsTheCircle) {
    CLdjxCurve half, part;
    half.Set({0, 0}, {2, 0}, 0.5f, 1e-5f);
    // The fractions are given in descending order, yet the part keeps the direction of the whole.
    // It covers half of the sweep π, so its kind drops from major to minor.
    half.SubCurve(0.75f, 0.25f, part);
    EXPECT_NEAR(part.m_fRadius, 1, 1e-6);
    EXPECT_NEAR(part.m_ptCentre.x, 1, 1e-6);
    EXPECT_NEAR(part.m_fSweep, kPi / 2, 1e-5);
    EXPECT_EQ(part.m_nKind, CLdjxCurve::kMinorCcw);
    // Quarter circle: sagitta 1 − √2/2 over the chord √2.
    EXPECT_NEAR(part.m_fRise, (1 - std::sqrt(0.5)) / std::sqrt(2.0), 1e-5);

    // The whole diameter as a chord: rounding must not give NaN.
    half.SubCurve(0, 1, part);
    EXPECT_TRUE(std::isfinite(part.m_fRise));
    EXPECT_NEAR(part.m_fRise, 0.5, 1e-3);
}

TEST(LdjxCurve, SagittaRelationAndRadiusRoundTrip) {
    const float chord = 3.0f;
    // Values lie on both sides of ±0.5, where minor turns into major. Zero is left out because the
    // radius formula divides by the sagitta.
    for (const float k : {-2.0f, -0.7f, -0.5f, -0.3f, -0.05f, 0.01f, 0.2f, 0.5f, 0.9f, 3.0f}) {
        SCOPED_TRACE(k);
        CLdjxCurve c;
        c.Set({1, 2}, {1 + chord, 2}, k, 1e-5f);
        // R = (s² + (c/2)²) / (2s), s = |k|·c.
        const double s = std::fabs(k) * chord;
        // The tolerance grows with the radius: for k = 0.01 the sagitta is 0.03 and the radius
        // about 37.5.
        EXPECT_NEAR(c.m_fRadius, (s * s + chord * chord / 4) / (2 * s), 1e-4 * c.m_fRadius);
        for (const float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
            CFPoint p;
            c.PointAt(t, &p, nullptr, nullptr);
            EXPECT_NEAR(std::hypot(p.x - c.m_ptCentre.x, p.y - c.m_ptCentre.y), c.m_fRadius, 1e-4);
        }
        // The midpoint is the apex: sagitta s on the bulge side (right of
        // the chord for a positive rise).
        CFPoint mid;
        c.PointAt(0.5f, &mid, nullptr, nullptr);
        EXPECT_NEAR(mid.y - 2, k > 0 ? -s : s, 1e-4 * (1 + s));
        CLdjxCurve back;
        // Two ends and a radius fit four arcs; the kind selects the one that has to give back the
        // same rise, sweep and centre.
        back.SetByRadius(c.m_ptStart, c.m_ptEnd, c.m_nKind, c.m_fRadius);
        EXPECT_NEAR(back.m_fRise, k, 1e-4 * (1 + std::fabs(k)));
        EXPECT_NEAR(back.m_fSweep, c.m_fSweep, 1e-4);
        EXPECT_NEAR(back.m_ptCentre.y, c.m_ptCentre.y, 1e-3);
    }
}

TEST(LdjxCurve, SetByRadiusDegenerateIsStraight) {
    CLdjxCurve c;
    // Half the chord is 1, so no circle of radius 0.99 reaches both ends and the segment falls
    // back to the straight chord.
    c.SetByRadius({0, 0}, {2, 0}, 3, 0.99f);
    EXPECT_EQ(c.m_nKind, CLdjxCurve::kStraight);
    EXPECT_NEAR(c.m_fLength, 2, 1e-6);
    // Radius exactly half the chord: a half circle, finite.
    c.SetByRadius({0, 0}, {2, 0}, 4, 1.0f);
    EXPECT_EQ(c.m_nKind, 4);
    EXPECT_NEAR(c.m_fSweep, kPi, 1e-5);
    EXPECT_NEAR(c.m_fRise, 0.5, 1e-6);
}

TEST(LdjxCurve, StraightNormalAndOffset) {
    CLdjxCurve c;
    c.Set({0, 0}, {4, 0}, 0.0f, 1e-5f);
    EXPECT_EQ(c.m_nKind, 0);
    // The normal points to the right of the direction of travel, which is −y for a segment along
    // +x.
    EXPECT_NEAR(c.m_fStartAngle, 3 * kPi / 2, 1e-6);
    c.Offset(0, 1.0f);  // along the normal (−y)
    EXPECT_NEAR(c.m_ptStart.y, -1, 1e-6);
    EXPECT_NEAR(c.m_ptEnd.y, -1, 1e-6);
    // Undoes the offset in y and moves the segment by 1 in x.
    c.Translate(0, 1, 1);
    EXPECT_NEAR(c.m_ptStart.x, 1, 1e-6);
    EXPECT_NEAR(c.m_ptEnd.y, 0, 1e-6);
}

}  // namespace
