// Local frames of domains, the development record of a frustum, the domain
// measures in the domain's plane, and the shells' reference directions.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "calcframe/messages.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/surface3d.h"
#include "model3d/model3d_test_support.h"

namespace surface_frames_test {

namespace {

using model3d_test::Sketch;
using Frame = std::array<double, 9>;
constexpr double kPi = std::numbers::pi;

bool Reported(int code, const std::string& text) {
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.code == code && m.text == text) return true;
    return false;
}

// A closed polygon of straight lines through the points, in their order.
CJsDomain3D* Polygon(Sketch& s, std::initializer_list<std::array<double, 3>> points) {
    std::vector<CJsNode3D*> nodes;
    for (const auto& p : points) nodes.push_back(s.Node(p[0], p[1], p[2]));
    std::vector<CJsLine3D*> lines;
    for (std::size_t i = 0; i < nodes.size(); ++i) lines.push_back(s.Straight(nodes[i], nodes[(i + 1) % nodes.size()]));
    return s.Domain(0, lines, nodes);
}

void ExpectFrame(const Frame& f, const Frame& expected, double tol = 1e-12) {
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(f[k], expected[k], tol) << k;
}

constexpr Frame kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

class FemSurface3DFrames : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    Sketch s;
};

TEST_F(FemSurface3DFrames, PlanarPolygons) {
    Frame f;
    // Clockwise in plan: z down, x along the first edge.
    ASSERT_EQ(Polygon(s, {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}})->GetDomainLamda(f.data()), 1);
    ExpectFrame(f, {0, 1, 0, 1, 0, 0, 0, 0, -1});
    // An L: five convex corners against one reflex corner.
    ASSERT_EQ(Polygon(s, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}})->GetDomainLamda(f.data()),
              1);
    ExpectFrame(f, kIdentity);
    // A tilted rectangle whose first corner is straight on.
    const double c = std::cos(0.5), sn = std::sin(0.5);
    ASSERT_EQ(Polygon(s, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, c, sn}, {0, c, sn}})->GetDomainLamda(f.data()), 1);
    ExpectFrame(f, {1, 0, 0, 0, c, sn, 0, -sn, c});
    EXPECT_TRUE(calcframe::Messages().empty());
    // A bow-tie turns as often left as right: a level plate.
    f.fill(7.0);
    ASSERT_EQ(Polygon(s, {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}})->GetDomainLamda(f.data()), 1);
    ExpectFrame(f, kIdentity);
    EXPECT_TRUE(Reported(calcframe::kInfoCode, "出现星状多变形，按水平板考虑"));
}

TEST_F(FemSurface3DFrames, ArcDomainsAndTheMembersLevelFlag) {
    // An arc by three points in the vertical plane x = 0: a horizontal z.
    CJsNode3D* a = s.Node(0, 0, 0);
    CJsNode3D* b = s.Node(0, 2, 0);
    CJsDomain3D* vertical = s.Domain(0, {s.Straight(a, b), s.Through(b, a, 0, 1, 1)}, {a, b});
    Frame f;
    ASSERT_EQ(vertical->GetDomainLamda(f.data()), 1);
    EXPECT_NEAR(std::fabs(f[6]), 1.0, 1e-12);
    EXPECT_NEAR(f[8], 0.0, 1e-12);
    // The arc turns counter-clockwise about z: from (0,2,0) over (0,1,1) to the origin.
    EXPECT_NEAR(f[6], 1.0, 1e-12);

    CJsMianGouJian3D member;
    member.m_pDomain = vertical;
    ASSERT_EQ(member.GetDomainLamda(f.data()), 1);
    EXPECT_NEAR(f[6], 1.0, 1e-12);
    member.m_bHorizontal = 1;
    ASSERT_EQ(member.GetDomainLamda(f.data()), 1);
    ExpectFrame(f, kIdentity);
}

TEST_F(FemSurface3DFrames, RuleOrderOfCurvedAndAnnularDomains) {
    // Two lines, one an arc given by its centre: the global axes.
    CJsNode3D* a = s.Node(1, 0, 0);
    CJsNode3D* b = s.Node(0, 0, 1);
    CJsDomain3D* lens = s.Domain(0, {s.Straight(a, b), s.About(b, a, 0, 0, 0)}, {a, b});
    // An annular sector in a tilted plane: the global axes as well.
    const double c = std::cos(0.4), sn = std::sin(0.4);
    auto tilted = [&](double x, double y) { return s.Node(x, c * y, sn * y); };
    CJsNode3D* r1 = tilted(2, 0);
    CJsNode3D* r2 = tilted(0, 2);
    CJsNode3D* r3 = tilted(0, 1);
    CJsNode3D* r4 = tilted(1, 0);
    const double h = std::sqrt(0.5);
    CJsDomain3D* sector = s.Domain(0, {s.Through(r1, r2, 2 * h, c * 2 * h, sn * 2 * h), s.Through(r3, r4, h, c * h, sn * h),
                                       s.Straight(r2, r3), s.Straight(r4, r1)},
                                   {r1, r2, r3, r4});
    ASSERT_EQ(sector->IsYuanHuan(), 1);
    for (CJsDomain3D* d : {lens, sector}) {
        Frame f;
        f.fill(7.0);
        ASSERT_EQ(d->GetDomainLamda(f.data()), 1);
        ExpectFrame(f, kIdentity);
    }
    // An annulus (type 5) in the same tilted plane: its plane's normal.
    CJsNode3D* o1 = tilted(2, 0);
    CJsNode3D* o2 = tilted(-2, 0);
    CJsDomain3D* ring = s.Domain(5, {s.Through(o1, o2, 0, c * 2, sn * 2), s.Through(o2, o1, 0, -c * 2, -sn * 2)}, {o1, o2});
    Frame f;
    ASSERT_EQ(ring->GetDomainLamda(f.data()), 1);
    EXPECT_NEAR(std::fabs(f[7] * -sn + f[8] * c), 1.0, 1e-12);  // z along the plane's normal (0, -sin, cos)
}

TEST_F(FemSurface3DFrames, DegenerateGeometryGivesTheIdentityAndZero) {
    // Collinear developed points of a cylinder.
    CJsNode3D* n[3] = {s.Node(0, 0, 0), s.Node(1, 0, 0), s.Node(2, 0, 0)};
    for (int k = 0; k < 3; ++k) n[k]->m_fUnrollPt[0] = k;
    CJsDomain3D* column = s.Domain(1, {s.Straight(n[0], n[1]), s.Straight(n[1], n[2]), s.Straight(n[2], n[0])},
                                   {n[0], n[1], n[2]});
    Frame f;
    f.fill(7.0);
    EXPECT_EQ(column->GetColumnDomainLamda(f.data()), 0);
    ExpectFrame(f, kIdentity);
}

// The frustum of radii 2 (z = 0) and 1 (z = h) cut along 1.5 pi of its
// turn, with h chosen so that the slant is 1.5: the developed angle of each
// arc is then 1.5 pi * 1 / 1.5 = pi.
TEST_F(FemSurface3DFrames, FrustumRecordRaisesADevelopedAngleOfPi) {
    const double h = std::sqrt(1.25), a = 1.5 * kPi, m = a / 2;
    CJsNode3D* b1 = s.Node(2, 0, 0);
    CJsNode3D* t1 = s.Node(1, 0, h);
    CJsNode3D* t2 = s.Node(std::cos(a), std::sin(a), h);
    CJsNode3D* b2 = s.Node(2 * std::cos(a), 2 * std::sin(a), 0);
    CJsLine3D* top = s.Through(t1, t2, std::cos(m), std::sin(m), h);
    CJsLine3D* bottom = s.Through(b2, b1, 2 * std::cos(m), 2 * std::sin(m), 0);
    CJsDomain3D* d = s.Domain(2, {s.Straight(b1, t1), top, s.Straight(t2, b2), bottom}, {b1, t1, t2, b2});
    double rec[28] = {};
    ASSERT_EQ(d->GetUnrollInfo(rec), 1);
    EXPECT_NEAR(rec[24], 1.5, 1e-12);  // slant
    EXPECT_NEAR(rec[15], 2.0, 1e-12);  // the big circle first
    EXPECT_NEAR(rec[20], 1.0, 1e-12);
    EXPECT_NEAR(rec[27], 2 * h, 1e-12);  // apex on the axis
    EXPECT_NEAR(bottom->m_fUnrollR, 3.0, 1e-12);
    EXPECT_NEAR(top->m_fUnrollR, 1.5, 1e-12);
    EXPECT_NEAR(bottom->m_fUnrollAngle, kPi + 2e-5, 1e-12);
    EXPECT_NEAR(top->m_fUnrollAngle, kPi + 2e-5, 1e-12);
    EXPECT_NEAR(top->m_fUnrollCenter[2], 2 * h, 1e-12);
    // The big circle follows the first generator in line order (t2 -> b2),
    // which the loop passes from its end to its start.
    EXPECT_EQ(static_cast<int>(rec[23] + 1e-6), bottom->m_nID);
    EXPECT_EQ(static_cast<int>(rec[22] + 1e-6), 4);
    const double start[3] = {b2->m_fx, b2->m_fy, b2->m_fz}, end[3] = {t2->m_fx, t2->m_fy, t2->m_fz};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rec[k], start[k]) << k;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rec[3 + k], end[k]) << k;
}

// A domain in its plane: the rectangle 2 x 1 topped by a half circle of
// radius 1 (counter-clockwise from (2, 1) over (1, 2) to (0, 1)), turned
// about the x axis by 0.6 and moved.
struct TiltedArcDomain {
    static constexpr double kTurn = 0.6, kLift = 3.0;
    static std::array<double, 3> Place(double u, double v, double w = 0) {
        const double c = std::cos(kTurn), s = std::sin(kTurn);
        return {u + 1.0, c * v - s * w, s * v + c * w + kLift};
    }
    explicit TiltedArcDomain(Sketch& s) {
        auto node = [&](double u, double v) {
            const auto p = Place(u, v);
            return s.Node(p[0], p[1], p[2]);
        };
        CJsNode3D* n[4] = {node(0, 0), node(2, 0), node(2, 1), node(0, 1)};
        const auto top = Place(1, 2);
        domain = s.Domain(0, {s.Straight(n[0], n[1]), s.Straight(n[1], n[2]), s.Through(n[2], n[3], top[0], top[1], top[2]),
                              s.Straight(n[3], n[0])},
                          {n[0], n[1], n[2], n[3]});
    }
    CJsDomain3D* domain;
};

TEST_F(FemSurface3DFrames, MeasuresOfATiltedDomainWithAnArc) {
    TiltedArcDomain t(s);
    const double area = 2 + kPi / 2;
    EXPECT_NEAR(t.domain->GetArea(), area, 1e-5);
    EXPECT_NEAR(t.domain->GetPerimeter(), 4 + kPi, 1e-5);
    const double v = (2 * 0.5 + kPi / 2 * (1 + 4 / (3 * kPi))) / area;
    double c[3];
    ASSERT_EQ(t.domain->GetCentroid(c, c + 1, c + 2), 1);
    const auto expected = TiltedArcDomain::Place(1, v);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], expected[k], 1e-5) << k;

    int project = 1;
    struct Probe {
        double u, v, w;
        int inside;
    };
    // Off the plane along its normal by w: projected first.
    for (const Probe& p : {Probe{1, 1.9, 0.4, 1}, Probe{1, 2.005, 0, 1}, Probe{1, 2.05, 0, 0}, Probe{2.5, 0.5, -0.2, 0},
                           Probe{1.9, 1.2, 0, 1}}) {
        const auto q = TiltedArcDomain::Place(p.u, p.v, p.w);
        EXPECT_EQ(t.domain->PointInDomain(q[0], q[1], q[2], &project), p.inside) << p.u << "," << p.v;
    }
}

// ---- reference directions ----------------------------------------------------

struct Triangle {
    Triangle(std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c) {
        for (const auto& p : {a, b, c}) {
            nodes.push_back(std::make_unique<CFemNode>(6));
            nodes.back()->m_x = p[0], nodes.back()->m_y = p[1], nodes.back()->m_z = p[2];
            element.m_nodes.push_back(nodes.back().get());
        }
    }
    std::vector<std::unique_ptr<CFemNode>> nodes;
    CEleShellTri3Thick element;
};

// Half a cylinder of radius 1 about the axis from c0 to c1.
CJsMianGouJian3D& Cylinder(Sketch& s, CJsMianGouJian3D& member, std::array<double, 3> c0, std::array<double, 3> c1) {
    CJsNode3D* a = s.Node(0, 0, 0);
    CJsNode3D* b = s.Node(0, 0, 1);
    CJsLine3D* arc0 = s.Line(a, a, 1);
    CJsLine3D* arc1 = s.Line(b, b, 1);
    for (int k = 0; k < 3; ++k) arc0->m_fCenter[k] = c0[k], arc1->m_fCenter[k] = c1[k];
    member.m_pDomain = s.Domain(1, {s.Straight(a, b), arc1, arc0}, {a, b});
    return member;
}

TEST_F(FemSurface3DFrames, CircumferentialDirectionOnCylinders) {
    struct Case {
        std::array<double, 3> c0, c1;
        Triangle tri;
        std::array<double, 3> expected;
    };
    const double a = 0.1;
    Case cases[] = {
        // Vertical axis: horizontal and tangent (rho = x at the centroid's angle).
        {{0, 0, 0}, {0, 0, 2}, Triangle({1, 0, 0}, {std::cos(a), std::sin(a), 0}, {1, 0, 1}), {}},
        // Axis along y given downward: oriented to larger y; rho = x, so x cross y = z.
        {{0, 2, 0}, {0, 0, 0}, Triangle({1, 0.5, 0.1}, {1, 1.5, 0}, {1, 1, -0.1}), {0, 0, 1}},
    };
    {
        double x[3], y[3], z[3];
        cases[0].tri.element.GetNodeXYZ(x, y, z);
        const double gx = (x[0] + x[1] + x[2]) / 3, gy = (y[0] + y[1] + y[2]) / 3, r = std::hypot(gx, gy);
        cases[0].expected = {gy / r, -gx / r, 0};
    }
    for (Case& c : cases) {
        Sketch sketch;
        CJsMianGouJian3D member;
        Cylinder(sketch, member, c.c0, c.c1);
        CEleShellTri3Thick* e = &c.tri.element;
        double out[3];
        ASSERT_EQ(elemsolver::GetDomainSvector(&member, e, out, 0.01), 1);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k], c.expected[k], 1e-12) << k;
    }
    // Coincident centres: no axis.
    Sketch sketch;
    CJsMianGouJian3D member;
    Cylinder(sketch, member, {0, 0, 0}, {0, 0, 0.005});
    Triangle tri({1, 0, 0}, {1, 1, 0}, {1, 0, 1});
    CEleShellTri3Thick* e = &tri.element;
    double out[3] = {9, 9, 9};
    EXPECT_EQ(elemsolver::GetDomainSvector(&member, e, out, 0.01), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST_F(FemSurface3DFrames, ThirdPointAndMeshingCoordinates) {
    // An L whose third point (the reflex corner's neighbour) sees the first
    // point across the outside: the chord test passes over it.
    CJsDomain3D* l = Polygon(s, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    CJsMianGouJian3D member;
    member.m_pDomain = l;
    double points[18];
    EXPECT_EQ(elemsolver::GetDomainPoint(&member, points), 6);
    EXPECT_EQ(points[15], 0.0);
    EXPECT_EQ(points[16], 2.0);
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(elemsolver::Get3stPoint(&member, out, 0.01), 1);
    EXPECT_EQ(out[0], 2.0);
    EXPECT_EQ(out[1], 1.0);

    // A triangle: its third point; all points on a line: out untouched.
    Sketch line;
    CJsMianGouJian3D flat;
    flat.m_pDomain = Polygon(line, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    double kept[3] = {-1, -1, -1};
    ASSERT_EQ(elemsolver::Get3stPoint(&flat, kept, 0.01), 1);
    EXPECT_EQ(kept[0], -1.0);
}

}  // namespace

}  // namespace surface_frames_test
