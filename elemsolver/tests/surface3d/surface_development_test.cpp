// Development of cylinders, spiral surfaces, frustums and cones into the
// plane and the way back.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "calcframe/messages.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/surface3d.h"
#include "model3d/model3d_test_support.h"

namespace surface_development_test {

namespace {

using model3d_test::Sketch;
using P3 = std::array<double, 3>;
constexpr double kPi = std::numbers::pi, kT = 0.01;

P3 Unrolled(const CJsNode3D* n) { return {n->m_fUnrollPt[0], n->m_fUnrollPt[1], n->m_fUnrollPt[2]}; }
P3 Position(const CJsNode3D* n) { return {n->m_fx, n->m_fy, n->m_fz}; }

void ExpectNear(const P3& a, const P3& b, double tol, const char* what = "") {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tol) << what << " " << k;
}

P3 Roll(CJsMianGouJian3D& member, const P3& p, int expected = 1) {
    P3 out{-9, -9, -9};
    EXPECT_EQ(elemsolver::GetQuMianRoll(&member, p[0], p[1], p[2], out.data(), kT), expected);
    return out;
}

int InfoCount(const std::string& text) {
    int n = 0;
    for (const calcframe::Message& m : calcframe::Messages()) n += m.text == text ? 1 : 0;
    return n;
}

class FemSurface3DDevelopment : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    Sketch s;
    CJsMianGouJian3D member;
};

// A quarter of the vertical cylinder of radius 1 about the z axis, 2 high:
// up the generator at (1, 0), along the top to (0, 1), down and back.
// With side -1 the quarter lies at negative y: the loop turns clockwise
// round the axis.
struct QuarterCylinder {
    explicit QuarterCylinder(Sketch& s, CJsMianGouJian3D& member, double side = 1) {
        q = s.Node(1, 0, 0), r = s.Node(1, 0, 2), t2 = s.Node(0, side, 2), b2 = s.Node(0, side, 0);
        member.m_pDomain = s.Domain(1, {s.Straight(q, r), s.About(r, t2, 0, 0, 2), s.Straight(t2, b2), s.About(b2, q, 0, 0, 0)},
                                    {q, r, t2, b2});
    }
    CJsNode3D *q, *r, *t2, *b2;
};

TEST_F(FemSurface3DDevelopment, QuarterCylinderDevelopsToARectangleAndBack) {
    for (double side : {1.0, -1.0}) {
        Sketch sketch;
        CJsMianGouJian3D quarter;
        QuarterCylinder c(sketch, quarter, side);
        ASSERT_EQ(elemsolver::GetQuMianUnroll(&quarter, kT), 1);
        ExpectNear(Unrolled(c.q), {1, 0, 0}, 1e-12, "q");
        ExpectNear(Unrolled(c.r), {1, 0, 2}, 1e-12, "r");
        ExpectNear(Unrolled(c.t2), {1, side * kPi / 2, 2}, 1e-12, "t2");
        ExpectNear(Unrolled(c.b2), {1, side * kPi / 2, 0}, 1e-12, "b2");
        for (CJsNode3D* n : {c.q, c.r, c.t2, c.b2})
            ExpectNear(Roll(quarter, Unrolled(n)), Position(n), 1e-9, "round trip");
        const P3 mid = Roll(quarter, {1, side * 0.7, 1.5});
        ExpectNear(mid, {std::cos(0.7), side * std::sin(0.7), 1.5}, 1e-9, "interior");
    }
    QuarterCylinder c(s, member);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&member, kT), 1);

    // Developed points at the arc length s from the generator, height z.
    struct Case {
        double s, z;
        P3 expected;
    };
    const Case cases[] = {
        {0.3, 0.7, {std::cos(0.3), std::sin(0.3), 0.7}},
        {1.2, 1.9, {std::cos(1.2), std::sin(1.2), 1.9}},
        {kPi, 1.0, {-1, 0, 1.0}},                          // opposite the generator, no iteration
        {4.0, 0.5, {std::cos(4.0), std::sin(4.0), 0.5}},  // beyond pi R: from the mirrored start
        {0.02, 1.0, {1, 0.02, 1.0}},                      // within 0.05 of the generator: kept
    };
    for (const Case& k : cases) ExpectNear(Roll(member, {1, k.s, k.z}), k.expected, 1e-9, "interior");
}

// Half of the same cylinder: bottom arc from (1, 0) to (-1, 0) through
// (0, side), up the far generator, the top arc back and down. The far end of
// each arc is square to the unrolling direction: the arc's middle decides.
TEST_F(FemSurface3DDevelopment, HalfCylinderDevelopsTowardsItsArcs) {
    for (double side : {1.0, -1.0}) {
        Sketch sketch;
        CJsMianGouJian3D half;
        CJsNode3D* q = sketch.Node(1, 0, 0);
        CJsNode3D* r = sketch.Node(1, 0, 2);
        CJsNode3D* b2 = sketch.Node(-1, 0, 0);
        CJsNode3D* t2 = sketch.Node(-1, 0, 2);
        half.m_pDomain = sketch.Domain(1,
                                       {sketch.Through(q, b2, 0, side, 0), sketch.Straight(b2, t2),
                                        sketch.Through(t2, r, 0, side, 2), sketch.Straight(r, q)},
                                       {q, b2, t2, r});
        ASSERT_EQ(elemsolver::GetQuMianUnroll(&half, kT), 1);
        const double far = Unrolled(b2)[1] - Unrolled(q)[1];
        EXPECT_NEAR(std::fabs(far), kPi, 1e-9) << side;
        const double s = far > 0 ? 1.0 : -1.0;
        const P3 mid = Roll(half, {Unrolled(q)[0], Unrolled(q)[1] + s * kPi / 2, 1.0});
        ExpectNear(mid, {0, side, 1.0}, 1e-9, "middle of the half");
    }
}

TEST_F(FemSurface3DDevelopment, CylinderRollBackWithoutASolutionIsReported) {
    QuarterCylinder c(s, member);
    member.m_nID = 12;
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&member, kT), 1);
    // A point straight towards the axis from the generator: no plane through
    // it, the generator and the axis.
    const P3 out = Roll(member, {0.5, 0, 1}, 0);
    EXPECT_EQ(out[0], -9.0);
    EXPECT_EQ(InfoCount("面构件12展开点(0.500,0.000,1.000)映射回柱面时迭代不收敛"), 1);
}

TEST_F(FemSurface3DDevelopment, PointInTheDevelopedRegionOfACylinder) {
    QuarterCylinder c(s, member);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&member, kT), 1);
    double vx[4], value = 0;
    ASSERT_EQ(elemsolver::GetHoleUnrollVx(&member, vx, kT), 1);
    EXPECT_NEAR(vx[1], 1.0, 1e-12);
    EXPECT_NEAR(vx[3], 1.0, 1e-12);
    // The region is the member's own outline; heights 0..2 in the box.
    struct Case {
        double z;
        int inside;
    };
    for (const Case& k : {Case{1.0, 1}, Case{2.005, 1}, Case{-0.009, 1}, Case{2.02, 0}}) {
        const double a = 0.4;
        EXPECT_EQ(elemsolver::PointInColumnDomain(&member, member.m_pDomain, nullptr, std::cos(a), std::sin(a), k.z, vx,
                                                  value, kT),
                  k.inside)
            << k.z;
    }
}

// A spiral ramp between the radii 1 and 2, rising by 3 a turn from 0.5 at
// the start angle 0.2 to the angle 2.0; lifted by `lift`.
CJsDomain3D* Ramp(Sketch& s, double lift) {
    const double p = 3.0, a0 = 0.2, a1 = 2.0, z0 = 0.5 + lift;
    auto at = [&](double r, double a) { return s.Node(r * std::cos(a), r * std::sin(a), p * (a - a0) / (2 * kPi) + z0); };
    CJsNode3D* n[4] = {at(1, a0), at(2, a0), at(2, a1), at(1, a1)};
    CJsLine3D* outer = s.Line(n[1], n[2], 3);
    CJsLine3D* inner = s.Line(n[3], n[0], 3);
    for (CJsLine3D* l : {outer, inner}) {
        l->m_bByCenter = 1;
        l->m_fPitch = p, l->m_fStartAngle = a0 * 180 / kPi, l->m_fSpiralParam = z0;
    }
    return s.Domain(4, {s.Straight(n[0], n[1]), outer, s.Straight(n[2], n[3]), inner}, {n[0], n[1], n[2], n[3]});
}

TEST_F(FemSurface3DDevelopment, SpiralSurfaceProjectsToALevelAndBack) {
    for (double lift : {0.0, -4.0}) {
        Sketch sketch;
        CJsMianGouJian3D ramp;
        ramp.m_pDomain = Ramp(sketch, lift);
        ASSERT_EQ(elemsolver::GetQuMianUnroll(&ramp, kT), 1);
        double lowest = 0;
        for (const CJsNode3D* n : ramp.m_pDomain->m_cNode) lowest = std::min(lowest, n->m_fz);
        EXPECT_EQ(lowest, lift == 0 ? 0.0 : ramp.m_pDomain->m_cNode[0]->m_fz);
        for (const CJsNode3D* n : ramp.m_pDomain->m_cNode) {
            EXPECT_EQ(n->m_fUnrollPt[2], lowest);
            ExpectNear(Roll(ramp, Unrolled(n)), Position(n), 1e-9, "spiral round trip");
        }
        const CJsLine3D* outer = ramp.m_pDomain->m_cLine[1];
        EXPECT_NEAR(outer->m_fR, 2.0, 1e-12);
        EXPECT_NEAR(outer->m_fUnrollAngle, 1.8, 1e-12);
    }
    // Below the start angle by more than T: one turn on.
    CJsMianGouJian3D ramp;
    ramp.m_pDomain = Ramp(s, 0.0);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&ramp, kT), 1);
    const P3 out = Roll(ramp, {1.5 * std::cos(0.1), 1.5 * std::sin(0.1), 0});
    EXPECT_NEAR(out[2], 3.0 * (0.1 + 2 * kPi - 0.2) / (2 * kPi) + 0.5, 1e-9);
}

// The frustum of radii 2 (z = 0) and 1 (z = h) over 1.5 pi of its turn.
struct Frustum {
    Frustum(Sketch& s, CJsMianGouJian3D& member, bool smallFirst) {
        const double a = 1.5 * kPi, m = a / 2;
        b1 = s.Node(2, 0, 0), t1 = s.Node(1, 0, h);
        t2 = s.Node(std::cos(a), std::sin(a), h), b2 = s.Node(2 * std::cos(a), 2 * std::sin(a), 0);
        CJsLine3D* top = s.Through(t1, t2, std::cos(m), std::sin(m), h);
        CJsLine3D* bottom = s.Through(b2, b1, 2 * std::cos(m), 2 * std::sin(m), 0);
        CJsLine3D* up = s.Straight(b1, t1);
        CJsLine3D* down = s.Straight(t2, b2);
        member.m_pDomain = smallFirst ? s.Domain(2, {top, down, bottom, up}, {t1, t2, b2, b1})
                                      : s.Domain(2, {up, top, down, bottom}, {b1, t1, t2, b2});
    }
    double h = 0.8;
    CJsNode3D *b1, *t1, *t2, *b2;
};

// On the frustum: the radius about the z axis against the height.
void ExpectOnFrustum(const P3& p, double h) {
    EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0 - p[2] / h, 1e-9) << p[0] << "," << p[1] << "," << p[2];
}

TEST_F(FemSurface3DDevelopment, FrustumRoundTripsInBothCircleOrders) {
    for (bool smallFirst : {false, true}) {
        Sketch sketch;
        CJsMianGouJian3D frustum;
        Frustum f(sketch, frustum, smallFirst);
        ASSERT_EQ(elemsolver::GetQuMianUnroll(&frustum, kT), 1);
        for (CJsNode3D* n : {f.b1, f.t1, f.t2, f.b2})
            ExpectNear(Roll(frustum, Unrolled(n)), Position(n), 1e-9, smallFirst ? "small first" : "big first");
        // Interior points between the developed corners land on the surface.
        const P3 a = Unrolled(f.b1), b = Unrolled(f.t2);
        for (double t : {0.25, 0.5, 0.75}) ExpectOnFrustum(Roll(frustum, {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])}), f.h);
    }
}

// A cone of radius 1 and height 2 over a half turn, its first generator
// starting at the apex.
TEST_F(FemSurface3DDevelopment, ConeFromTheApexIsLaidOutClockwise) {
    CJsNode3D* apex = s.Node(0, 0, 2);
    CJsNode3D* e1 = s.Node(1, 0, 0);
    CJsNode3D* e2 = s.Node(-1, 0, 0);
    // The loop passes from e1 to the apex along the first generator.
    member.m_pDomain =
        s.Domain(3, {s.Straight(apex, e1), s.Through(e2, e1, 0, 1, 0), s.Straight(apex, e2)}, {apex, e2, e1});
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&member, kT), 1);
    EXPECT_EQ(InfoCount("曲面展开顺时针了，请检查模型输入"), 1);
    const double slant = std::sqrt(5.0);
    EXPECT_NEAR(member.m_pDomain->m_cLine[1]->m_fUnrollR, slant, 1e-12);
    for (CJsNode3D* n : {e1, e2}) ExpectNear(Roll(member, Unrolled(n)), Position(n), 1e-9, "cone round trip");
    // Interior points of the fan land on the cone: radius (2 - z) / 2.
    const P3 tip = Unrolled(apex), m = Unrolled(e1), o = Unrolled(e2);
    for (double t : {0.3, 0.6}) {
        P3 p;
        for (int k = 0; k < 3; ++k) p[k] = tip[k] + t * ((m[k] + o[k]) / 2 - tip[k]);
        const P3 on = Roll(member, p);
        EXPECT_NEAR(std::hypot(on[0], on[1]), (2 - on[2]) / 2, 1e-9) << t;
    }
    // Both developed radii are written: the apex has none, the circle its own.
    double point[3] = {0, 0, 2}, radii[2] = {NAN, NAN};
    ASSERT_EQ(member.m_pDomain->GetUnrollR(point, radii), 1);
    EXPECT_EQ(radii[0], 0.0);
    EXPECT_NEAR(radii[1], slant, 1e-12);
    // The developed arc keeps its length: the chord of the fan.
    const double phi = kPi / slant;
    const P3 a = Unrolled(e1), b = Unrolled(e2);
    EXPECT_NEAR(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 2 * slant * std::sin(phi / 2), 1e-9);
}

}  // namespace

}  // namespace surface_development_test

namespace surface_development_test {
namespace {

// A cone of radius 1 and height 0.5 over `sweep` of its turn; its circle
// follows the generator from (1, 0, 0) in line order, so that generator is
// the first whatever the sweep.
CJsDomain3D* Cone(Sketch& s, double sweep) {
    CJsNode3D* apex = s.Node(0, 0, 0.5);
    CJsNode3D* e1 = s.Node(1, 0, 0);
    CJsNode3D* e2 = s.Node(std::cos(sweep), std::sin(sweep), 0);
    CJsLine3D* arc = s.Through(e1, e2, std::cos(sweep / 2), std::sin(sweep / 2), 0);
    return s.Domain(3, {s.Straight(e1, apex), arc, s.Straight(apex, e2)}, {apex, e1, e2});
}

TEST_F(FemSurface3DDevelopment, FanWiderThanPiKeepsTheFrameOfANarrowFan) {
    Sketch wide, narrow;
    CJsMianGouJian3D a, b;
    a.m_pDomain = Cone(wide, 1.9 * kPi);
    b.m_pDomain = Cone(narrow, 0.5 * kPi);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&a, kT), 1);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&b, kT), 1);
    EXPECT_GT(a.m_pDomain->m_cLine[1]->m_fUnrollAngle, kPi);
    double fa[9], fb[9];
    ASSERT_EQ(a.GetDomainLamda(fa), 1);
    ASSERT_EQ(b.GetDomainLamda(fb), 1);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(fa[k], fb[k], 1e-9) << k;
    for (CJsNode3D* n : a.m_pDomain->m_cNode) ExpectNear(Roll(a, Unrolled(n)), Position(n), 1e-9, "wide fan");
}

// A window in the quarter cylinder of radius 1 (side -1 as above, so the
// arcs run at negative y): arcs at the heights 0.5 and 1.5 between the
// angles -0.3 and -`far`, given by their centres.
TEST_F(FemSurface3DDevelopment, HoleBeyondAHalfTurnMeasuresTheLongWayRound) {
    Sketch sketch;
    CJsMianGouJian3D quarter;
    QuarterCylinder c(sketch, quarter, -1);
    ASSERT_EQ(elemsolver::GetQuMianUnroll(&quarter, kT), 1);
    for (double far : {1.0, 2.5}) {
        auto at = [&](double a, double z) { return sketch.Node(std::cos(a), std::sin(a), z); };
        CJsNode3D* n[4] = {at(-0.3, 0.5), at(-far, 0.5), at(-far, 1.5), at(-0.3, 1.5)};
        CJsLine3D* lower = sketch.About(n[0], n[1], 0, 0, 0.5, far - 0.3);
        CJsLine3D* upper = sketch.About(n[3], n[2], 0, 0, 1.5, far - 0.3);
        CJsDomain3D* hole =
            sketch.Domain(0, {lower, sketch.Straight(n[1], n[2]), upper, sketch.Straight(n[3], n[0])}, {n[0], n[1], n[2], n[3]});
        ASSERT_EQ(elemsolver::GetHoleUnroll(&quarter, hole, kT), 1) << far;
        // The developed distances from the generator: the arc lengths 0.3
        // and far, whichever way round the far end lies.
        EXPECT_NEAR(n[1]->m_fUnrollPt[1], -far, 1e-9) << far;
        EXPECT_NEAR(n[2]->m_fUnrollPt[1], -far, 1e-9) << far;
        EXPECT_NEAR(n[0]->m_fUnrollPt[1], -0.3, 1e-9) << far;
        EXPECT_NEAR(n[2]->m_fUnrollPt[2], 1.5, 1e-12) << far;

        // A line on the cylinder: its ends developed by their angles.
        CJsLine3D* line = sketch.Straight(at(-0.4, 0.2), at(-2.0, 0.2));
        ASSERT_EQ(elemsolver::GetLineOnColumnUnroll(&quarter, line, kT), 1);
        EXPECT_NEAR(line->m_pNode[0]->m_fUnrollPt[1], -0.4, 1e-9);
        EXPECT_NEAR(line->m_pNode[1]->m_fUnrollPt[1], -2.0, 1e-9);
    }
}

}  // namespace
}  // namespace surface_development_test
