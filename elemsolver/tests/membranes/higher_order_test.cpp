// The six-node triangle (120) and the four-to-nine-node quadrilateral
// (110): patch tests, area-mean stresses, loads, Lame's thick cylinder,
// records, maxima and drawings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "calcframe/messages.h"
#include "elemsolver/ele_plan_tri6_dc.h"
#include "elemsolver/plan_tri6_dc.h"
#include "elemsolver/plan_tri6_dc_dian_load.h"
#include "elemsolver/plan_tri6_dc_mian_load.h"
#include "elemsolver/plan_tri6_dc_xian_load.h"
#include "../../membranes/src/ele_plan_qua8_dce.h"
#include "../../membranes/src/plan_qua8_dc_dian_load.h"
#include "../../membranes/src/plan_qua8_dc_mian_load.h"
#include "membranes/membrane_fixture.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace higher_order_test {

namespace {

using namespace femtest;

// Keeps the base fixture's SetUp, which empties the message list; the CountMessages checks
// expecting exactly one message depend on that.
class FemMembraneHigherOrder : public MembraneTest {};
// The corners run counterclockwise and no side is parallel to an axis. The inner point (0.9, 1.1)
// is off the corner mean (1.025, 1.025), so the patch elements are irregular and a pass does not
// rest on symmetry.
const double kCorner[4][2] = {{0.0, 0.0}, {2.2, 0.1}, {2.0, 1.9}, {-0.1, 2.1}};
const double kCentre[2] = {0.9, 1.1};

// Whether (x, y) lies on the outline of kCorner.
bool OnOutline(double x, double y) {
    for (int i = 0; i < 4; ++i) {
        const double* a = kCorner[i];
        const double* b = kCorner[(i + 1) % 4];
        // cross is zero when the point is on the line through a and b; along then has to lie
        // between 0 and length2, which rejects points on the extension of the side. For (1.1,
        // 0.05) on the first side cross is 0, along 2.425 and length2 4.85, so the point is half
        // way.
        const double cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        const double along = (x - a[0]) * (b[0] - a[0]) + (y - a[1]) * (b[1] - a[1]);
        const double length2 = (b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]);
        if (std::fabs(cross) < 1e-12 && along > -1e-12 && along < length2 + 1e-12) return true;
    }
    return false;
}

std::vector<int> OutlineNodes(const MembraneMesh& mesh) {
    std::vector<int> boundary;
    // Node numbers start at 1, while SolvePatch compares 0-based indices, hence the subtraction.
    for (const auto& node : mesh.m_nodes)
        if (OnOutline(node->m_x, node->m_y)) boundary.push_back(node->m_nNum - 1);
    return boundary;
}

// Expected values repeat every three entries as sx, sy, txy. For kField they are about 2.533,
// 2.133 and 0.8.
void CheckStresses(const double* s, int count, double tolerance) {
    double expected[3];
    kField.Stress(kE, kNu, expected);
    for (int i = 0; i < count; ++i) EXPECT_NEAR(s[i], expected[i % 3], tolerance) << i;
}

TEST_F(FemMembraneHigherOrder, SixNodePatchWithStraightSides) {
    // Four triangles round the centre, mid-side nodes at the midpoints.
    MembraneMesh mesh;
    // NodeAt returns the existing node when a neighbouring triangle has already made this
    // midpoint, so adjacent triangles are joined along their common side. Separate nodes there
    // would leave the patch open.
    auto mid = [&](int a, int b) {
        const auto& p = *mesh.m_nodes[a];
        const auto& q = *mesh.m_nodes[b];
        return mesh.NodeAt((p.m_x + q.m_x) / 2, (p.m_y + q.m_y) / 2);
    };
    // The corners are made first so that they get indices 0 to 3, which the loop below uses
    // directly; the centre becomes index 4.
    for (const auto& c : kCorner) mesh.NodeAt(c[0], c[1]);
    const int centre = mesh.NodeAt(kCentre[0], kCentre[1]);
    for (int i = 0; i < 4; ++i) {
        const int a = i, b = (i + 1) % 4;
        mesh.Add<CElePlanTri6DC>({a, b, centre, mid(a, b), mid(b, centre), mid(centre, a)}, kE, kNu, kT);
    }
    // The eight outline nodes are held at the field. The centre and the middles of the four inner
    // sides are solved, and the loop after this checks that they land on the same linear field.
    EXPECT_LT(mesh.SolvePatch(OutlineNodes(mesh), kField), 1e-9);
    for (const auto& node : mesh.m_nodes) {
        EXPECT_NEAR(node->m_fDisp[0], kField.U(node->m_x, node->m_y), 1e-12);
        EXPECT_NEAR(node->m_fDisp[1], kField.V(node->m_x, node->m_y), 1e-12);
    }
    for (auto& e : mesh.m_elements) {
        double s[3];
        static_cast<CElePlanTri6DC&>(*e).GetMidNeiLi(s);
        CheckStresses(s, 3, 1e-10);  // the mean, not three times it
    }
}

// Nine nodes of quadrilateral (p0, p1, p2, p3) in the element's order; the
// nodes a flag leaves out are bound to the first corner, so that no stray
// node stays without stiffness.
std::vector<int> QuadNodes(MembraneMesh& mesh, const double p[4][2], const int flags[5]) {
    // The order is four corners, the middles of sides 1-2, 2-3, 3-4 and 4-1, then the centre. Nine
    // indices are returned whatever the flags say, because the element has nine node slots.
    std::vector<int> nodes;
    for (int i = 0; i < 4; ++i) nodes.push_back(mesh.NodeAt(p[i][0], p[i][1]));
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // Using index 0 of this list again means Solve adds the rows of the left-out node to the
        // freedoms of the first corner. The patch can pass only if the element gives such nodes no
        // stiffness.
        nodes.push_back(flags[i] ? mesh.NodeAt((p[i][0] + p[j][0]) / 2, (p[i][1] + p[j][1]) / 2) : nodes[0]);
    }
    const double cx = (p[0][0] + p[1][0] + p[2][0] + p[3][0]) / 4, cy = (p[0][1] + p[1][1] + p[2][1] + p[3][1]) / 4;
    nodes.push_back(flags[4] ? mesh.NodeAt(cx, cy) : nodes[0]);
    return nodes;
}

TEST_F(FemMembraneHigherOrder, QuadrilateralPatchesWithFourAndEightNodes) {
    const int four[5] = {0, 0, 0, 0, 0}, eight[5] = {1, 1, 1, 1, 0};
    for (const int* flags : {four, eight}) {
        SCOPED_TRACE(flags[0] ? "eight nodes" : "four nodes");
        MembraneMesh mesh;
        double m[4][2];
        // m[i] is the middle of outline side i. With the corners and the inner point it splits the
        // outline into four quadrilaterals, one at each corner, all numbered counterclockwise.
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 2; ++k) m[i][k] = (kCorner[i][k] + kCorner[(i + 1) % 4][k]) / 2;
        const double c[2] = {kCentre[0], kCentre[1]};
        const double quads[4][4][2] = {{{kCorner[0][0], kCorner[0][1]}, {m[0][0], m[0][1]}, {c[0], c[1]}, {m[3][0], m[3][1]}},
                                       {{m[0][0], m[0][1]}, {kCorner[1][0], kCorner[1][1]}, {m[1][0], m[1][1]}, {c[0], c[1]}},
                                       {{c[0], c[1]}, {m[1][0], m[1][1]}, {kCorner[2][0], kCorner[2][1]}, {m[2][0], m[2][1]}},
                                       {{m[3][0], m[3][1]}, {c[0], c[1]}, {m[2][0], m[2][1]}, {kCorner[3][0], kCorner[3][1]}}};
        for (const auto& q : quads) {
            auto& e = mesh.Add<CElePlanQua8DCe>(QuadNodes(mesh, q, flags), kE, kNu, kT);
            // Add sets only material, thickness and nodes, so the flags have to be copied in
            // before SolvePatch asks for the stiffness. They must be the same flags QuadNodes was
            // given.
            std::copy(flags, flags + 5, e.m_nFlags);
        }
        // With four nodes only the inner point is solved. With eight nodes the middles of the four
        // inner sides are solved as well.
        EXPECT_LT(mesh.SolvePatch(OutlineNodes(mesh), kField), 1e-9);
        for (const auto& node : mesh.m_nodes) {
            EXPECT_NEAR(node->m_fDisp[0], kField.U(node->m_x, node->m_y), 1e-12);
            EXPECT_NEAR(node->m_fDisp[1], kField.V(node->m_x, node->m_y), 1e-12);
        }
        for (auto& e : mesh.m_elements) {
            auto& quad = static_cast<CElePlanQua8DCe&>(*e);
            double s[4];
            quad.GetMidNeiLi(s);
            CheckStresses(s, 3, 1e-10);  // the mean, not four times it
            EXPECT_EQ(s[3], 0.0);        // no hoop stress in plane stress
            EXPECT_NEAR(quad.GetMaxNeiLi(), std::max({s[0], s[1], s[2], s[3]}), 1e-12);
        }
    }
}

TEST_F(FemMembraneHigherOrder, LoadSharesThroughTheElements) {
    // Six-node triangle (0,0), (3,0), (0,3): area 4.5.
    MembraneMesh mesh;
    // Node adds without searching, so the six points get indices 0 to 5 in the order written:
    // corners, then the middles of sides 1-2, 2-3 and 3-1.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {0.0, 3.0}, {1.5, 0.0}, {1.5, 1.5}, {0.0, 1.5}})
        mesh.Node(x, y);
    auto& tri = mesh.Add<CElePlanTri6DC>({0, 1, 2, 3, 4, 5}, kE, kNu, kT);
    // F is neither initialised nor cleared between calls. The checks over all entries therefore
    // also require each load to write its own zeros over what the previous one left.
    double F[18];
    CPlanTri6DC_MianLoad area;
    // The six-node loads take the angle in radians, the quadrilateral's point load below in
    // degrees. The total is 2.0 * 4.5 = 9; a uniform load on a quadratic triangle puts a third, 3,
    // on each mid-side node and nothing on the corners.
    area.m_fQ = 2.0, area.m_fTheta = M_PI / 2;
    ASSERT_EQ(area.GetEquLoad(&tri, F), 1);
    const double areaShares[12] = {0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 3};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], areaShares[i], 1e-12) << i;
    CPlanTri6DC_XianLoad side;  // side 1-2, q 6 along -y: 1/6, 2/3, 1/6 of 18
    side.m_fQ1 = side.m_fQ2 = 6.0, side.m_fTheta = -M_PI / 2, side.m_fX2 = 3.0;
    ASSERT_EQ(side.GetEquLoad(&tri, F), 1);
    // The total is 6 * 3 = 18, giving 3, 12 and 3. Index 7 is the y freedom of node 4, the middle
    // of side 1-2.
    EXPECT_NEAR(F[1], -3.0, 1e-9);
    EXPECT_NEAR(F[3], -3.0, 1e-9);
    EXPECT_NEAR(F[7], -12.0, 1e-9);
    // Only the sum is checked here, so this shows that the nodes off the loaded side take no net
    // vertical force.
    EXPECT_NEAR(F[5] + F[9] + F[11], 0.0, 1e-9);
    side.m_fX2 = 0.0;  // zero length: nothing, no NaN
    ASSERT_EQ(side.GetEquLoad(&tri, F), 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(F[i], 0.0);
    CPlanTri6DC_DianLoad atMid;
    atMid.m_fP = 4.0, atMid.m_fX = 1.5, atMid.m_fY = 1.5;
    ASSERT_EQ(atMid.GetEquLoad(&tri, F), 1);
    // (1.5, 1.5) is node 5, whose x freedom has index 8. At a node its own shape function is 1 and
    // the others are 0, so the whole force stays there.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], i == 8 ? 4.0 : 0.0, 1e-12) << i;

    // Four-node quadrilateral (0,0), (2,0), (2,1), (0,1).
    MembraneMesh quadMesh;
    const double rect[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    const int four[5] = {0, 0, 0, 0, 0};
    auto& quad = quadMesh.Add<CElePlanQua8DCe>(QuadNodes(quadMesh, rect, four), kE, kNu, kT);
    CPlanQua8DC_DianLoad corner;  // at node 3, angle 90 degrees: wholly Fy there
    corner.m_fP = 5.0, corner.m_fX = 2.0, corner.m_fY = 1.0, corner.m_fTheta = 90.0;
    ASSERT_EQ(corner.GetEquLoad(&quad, F), 1);
    // Index 5 is the y freedom of node 3. The tolerance needs an accurate pi: with 3.14 the x
    // freedom would keep about 5 * 0.0008 = 0.004.
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(F[i], i == 5 ? 5.0 : 0.0, 1e-12) << i;
    CPlanQua8DC_MianLoad traction;  // side 1-2, shear along it: q L / 2 per corner
    traction.m_fQt = 3.0, traction.m_fX1 = 0.0, traction.m_fX2 = 2.0;
    ASSERT_EQ(traction.GetEquLoad(&quad, F), 1);
    // The side carries 3 * 2 = 6, so each corner gets 3. Only the size is fixed here; the next
    // check makes both corners agree in sign.
    EXPECT_NEAR(std::fabs(F[0]), 3.0, 1e-9);
    EXPECT_NEAR(F[0], F[2], 1e-12);
    EXPECT_NEAR(F[1], 0.0, 1e-12);
    traction.m_fY1 = traction.m_fY2 = 0.5;  // no side matches
    // A load line that matches no side is still accepted with 1 and leaves the vector at zero,
    // unlike an element of the wrong class, which returns 0.
    ASSERT_EQ(traction.GetEquLoad(&quad, F), 1);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(F[i], 0.0);
    // Axisymmetric: a ring load at radius 2 is 6.28 r P.
    quad.m_nKind = 2;
    ASSERT_EQ(corner.GetEquLoad(&quad, F), 1);
    // The radius is the x of the loaded point, so the expected value is 6.28 * 2 * 5 = 62.8. The
    // tolerance of 1e-9 requires the factor 6.28 itself, since 2 pi would give about 62.83.
    EXPECT_NEAR(F[5], 6.28 * 2.0 * 5.0, 1e-9);
    // Loads on another class give nothing.
    EXPECT_EQ(corner.GetEquLoad(&tri, F), 0);
    EXPECT_EQ(area.GetEquLoad(&quad, F), 0);
}

TEST_F(FemMembraneHigherOrder, LameThickCylinderAxisymmetric) {
    // a = 1, b = 2, internal pressure p, axial displacement held (e_z = 0):
    // u(r) = (1 + nu)/E p a^2/(b^2 - a^2) ((1 - 2 nu) r + b^2 / r),
    // sr = p a^2/(b^2 - a^2)(1 - b^2/r^2), st = p a^2/(b^2 - a^2)(1 + b^2/r^2)
    // (Timoshenko & Goodier, thick-walled cylinder); st(a) = 5p/3.
    const double a = 1.0, b = 2.0, p = 10.0, E = 2.1e5, nu = 0.3, h = 0.125;
    const int n = 8;
    const int eight[5] = {1, 1, 1, 1, 0};
    MembraneMesh mesh;
    for (int i = 0; i < n; ++i) {
        // The outer radius of one element and the inner radius of the next come from the same
        // expression, so NodeAt finds the shared nodes again.
        const double r0 = a + (b - a) * i / n, r1 = a + (b - a) * (i + 1) / n;
        const double q[4][2] = {{r0, 0}, {r1, 0}, {r1, h}, {r0, h}};
        auto& e = mesh.Add<CElePlanQua8DCe>(QuadNodes(mesh, q, eight), E, nu, 1.0);
        std::copy(eight, eight + 5, e.m_nFlags);
        // Kind 2 has to be set before Solve, because the stiffness and the pressure load are both
        // formed there.
        e.m_nKind = 2;
        if (i == 0) {  // the pressure on side 4-1, from (a, 0) to (a, h)
            auto& load = AddLoad<CPlanQua8DC_MianLoad>(e);
            load.m_fQn = p, load.m_fX1 = load.m_fX2 = a, load.m_fY1 = 0.0, load.m_fY2 = h;
        }
    }
    // Holding every axial freedom gives e_z = 0. No radial support is needed: in an axisymmetric
    // ring any radial shift strains the hoop direction, so the system has no free rigid motion.
    mesh.Solve([](const CFemNode&, int dof) { return dof == 1; });
    // k is 10 / 3. At the bore this gives u of about 9.08e-5, sr = -10, which is the applied
    // pressure, and st = 16.67.
    const double k = p * a * a / (b * b - a * a);
    for (const auto& node : mesh.m_nodes) {
        const double r = node->m_x;
        const double u = (1 + nu) / E * k * ((1 - 2 * nu) * r + b * b / r);
        EXPECT_NEAR(node->m_fDisp[0], u, 0.005 * u) << r;
    }
    for (int i = 0; i < n; ++i) {
        auto& e = static_cast<CElePlanQua8DCe&>(*mesh.m_elements[i]);
        double s[4];
        e.GetMidNeiLi(s);
        // The element's mean stress is compared with the exact value at its middle radius. In the
        // first element, r = 1.0625, that is sr of about -8.48 and st of about 15.14. The
        // tolerance on sr shrinks with it and is only about 0.0044 in the last element.
        const double r = a + (b - a) * (i + 0.5) / n;
        const double sr = k * (1 - b * b / (r * r)), st = k * (1 + b * b / (r * r));
        EXPECT_NEAR(s[0], sr, 0.02 * std::fabs(sr)) << r;
        EXPECT_NEAR(s[3], st, 0.02 * st) << r;
    }
}

std::string Tri6Bytes() {
    // After the three leading integers come E, nu, t, the six node numbers, the load count and
    // then the loads. The values differ from field to field so that a swapped pair shows up in
    // RecordsAndMaxima.
    return Bytes()
        .i32(120).i32(2).i32(8)
        .f64(3e4).f64(0.2).f64(0.25)
        .i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)
        .i32(3)
        .load(121, 1, 1).f64(-2.5).f64(0.3)
        .load(122, 2, 2).f64(3).f64(-20).f64(1.5).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(123, 3, 1).f64(4).f64(-0.7).f64(0.5).f64(0.6)
        .str();
}

std::string Qua8Bytes() {
    Bytes b;
    b.i32(110).i32(5).i32(9).f64(2.0).f64(0.3).f64(0.5);
    for (int i = 1; i <= 9; ++i) b.i32(i);
    // The first 2 is the kind, followed by the five node flags. All nine node numbers are in the
    // record even where a flag is 0.
    b.i32(2).i32(1).i32(1).i32(0).i32(1).i32(0);
    b.i32(2);
    b.load(111, 1, 1).f64(6.0).f64(45.0).f64(0.5).f64(0.25);
    b.load(112, 2, 3).f64(-7.0).f64(2.0).f64(30.0).f64(1.5).f64(0.0).f64(1.0).f64(0.0).f64(0.0);
    return b.str();
}

TEST_F(FemMembraneHigherOrder, RecordsAndMaxima) {
    CElePlanTri6DC tri;
    const std::string triBytes = Tri6Bytes();
    ASSERT_EQ(Loaded(tri, triBytes), 1);
    EXPECT_EQ(tri.m_nNodeNum[5], 6);
    EXPECT_EQ(tri.m_fT, 0.25);
    EXPECT_EQ(Saved(tri), triBytes);
    // The maxima go by absolute value: -2.5 counts as 2.5, and of the pair 3 and -20 the second
    // wins.
    EXPECT_EQ(tri.GetMaxMianLi(), 2.5);
    EXPECT_EQ(tri.GetMaxXianLi(), 20.0);
    EXPECT_EQ(tri.GetMaxJiZhongLi(), 4.0);
    // The reference cast throws if the third load was built as another class, so this also checks
    // that tag 123 leads to CPlanTri6DC_DianLoad.
    CPlanTri6DC_DianLoad copy(dynamic_cast<CPlanTri6DC_DianLoad&>(*tri.m_loads[2]));
    EXPECT_EQ(copy.m_nType, 123);
    EXPECT_EQ(copy.m_fTheta, -0.7);

    CElePlanQua8DCe quad;
    const std::string quadBytes = Qua8Bytes();
    ASSERT_EQ(Loaded(quad, quadBytes), 1);
    EXPECT_EQ(quad.m_nKind, 2);
    EXPECT_EQ(quad.m_nFlags[3], 1);
    EXPECT_EQ(quad.m_nFlags[4], 0);
    auto& side = dynamic_cast<CPlanQua8DC_MianLoad&>(*quad.m_loads[1]);
    EXPECT_EQ(side.m_fThird, 30.0);
    EXPECT_EQ(side.m_fFactor, 1.5);
    EXPECT_EQ(side.m_nCase, 3);
    EXPECT_EQ(Saved(quad), quadBytes);
    EXPECT_EQ(quad.GetMaxJiZhongLi(), 6.0);
    // The larger of |-7| and 2. The third value, 30, is not counted, or it would win.
    EXPECT_EQ(quad.GetMaxMianLi(), 7.0);
    CElePlanQua8DCe empty;
    // Without loads the maximum is 0.
    EXPECT_EQ(empty.GetMaxMianLi(), 0.0);
    EXPECT_EQ(empty.m_fE, 1.0);
    EXPECT_EQ(empty.m_nKind, 1);

    // Unknown tags: the element's class in the message.
    std::string bad = triBytes;
    // The last load is a 10-byte header and four doubles, 42 bytes, so this overwrites its tag.
    // Below, the second load has eight doubles and starts 10 + 64 = 74 bytes before the end.
    bad.replace(triBytes.size() - 42, 4, Bytes().i32(27).str());
    CElePlanTri6DC t2;
    t2.m_nNum = 8;
    EXPECT_EQ(Loaded(t2, bad), 0);
    // The two loads read before the bad tag stay in the element.
    EXPECT_EQ(t2.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第8号CElePlanTri6DC的第3个荷载时类型错误 !"), 1);
    bad = quadBytes;
    bad.replace(quadBytes.size() - 74, 4, Bytes().i32(101).str());
    CElePlanQua8DCe q2;
    q2.m_nNum = 9;
    EXPECT_EQ(Loaded(q2, bad), 0);
    EXPECT_EQ(CountMessages("读入第9号CElePlanQua8DCe的第2个荷载时类型错误 !"), 1);
    // A record cut short has to be refused. Steps of 9 also cut inside numbers: 9 falls in the
    // third integer and 18 in the first double. The full length is never reached, since n stays
    // below the size.
    for (std::size_t n = 0; n < quadBytes.size(); n += 9) {
        CElePlanQua8DCe cut;
        EXPECT_EQ(Loaded(cut, quadBytes.substr(0, n)), 0) << n;
    }
}

// Finds a fragment anywhere in the log, so entries can be given without their remaining
// attributes.
bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemMembraneHigherOrder, DrawingsByKind) {
    MembraneMesh mesh;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {0.0, 3.0}, {1.5, 0.0}, {1.5, 1.5}, {0.0, 1.5}})
        mesh.Node(x, y);
    auto& tri = mesh.Add<CElePlanTri6DC>({0, 1, 2, 3, 4, 5}, kE, kNu, kT);
    tri.m_nNum = 4;
    mesh.m_nodes[1]->m_fDisp[0] = 0.5;
    mesh.m_nodes[3]->m_fDisp[1] = 0.25;
    auto sgt = CBase_SGT::NewMemDxf();
    float disp[3] = {2.0f, 0.02f, 0.0f};
    tri.DrawDXF(4, sgt.get(), disp);
    // Corners move, mid-side nodes stay; labels at all six, height 20.
    EXPECT_EQ(TextPositions(*sgt, "0.50,0.00"), "4000.0,0.0\n");
    EXPECT_EQ(TextPositions(*sgt, "0.00,0.25"), "1500.0,0.0\n");
    EXPECT_TRUE(Has(EntityLog(*sgt), "LINE 0.0,0.0 4000.0,0.0")) << EntityLog(*sgt);
    AddLoad<CPlanTri6DC_MianLoad>(tri).m_fQ = 3.0;
    sgt = CBase_SGT::NewMemDxf();
    float area[3] = {50.0f, 0.1f, 0.0f};
    tri.DrawDXF(3, sgt.get(), area);
    // The label sits at the centroid of the three corners, (1, 1). In this drawing the first
    // parameter is the text height in drawing units, 50, whereas the 0.02 of the others becomes
    // 20.
    EXPECT_EQ(TextPositions(*sgt, "3.00"), "1000.0,1000.0\n");
    EXPECT_TRUE(Has(EntityLog(*sgt), "h50.0"));
    sgt = CBase_SGT::NewMemDxf();
    float sketch[3] = {0.02f, 1.0f, 0.0f};
    tri.DrawDXF(0, sgt.get(), sketch);
    EXPECT_TRUE(Has(EntityLog(*sgt), " r20.0")) << EntityLog(*sgt);  // round the six-node polygon's centroid
    EXPECT_TRUE(Has(EntityLog(*sgt), "TEXT \"4\" h20.0")) << EntityLog(*sgt);
    sgt = CBase_SGT::NewMemDxf();
    // These kinds are accepted with 1 but add no entity, as the empty log below confirms.
    for (int kind : {12, 13, 14, 5}) EXPECT_EQ(tri.DrawDXF(kind, sgt.get(), sketch), 1);
    EXPECT_EQ(EntityLog(*sgt), "");

    MembraneMesh quadMesh;
    const double rect[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    const int eight[5] = {1, 1, 1, 1, 0};
    auto& quad = quadMesh.Add<CElePlanQua8DCe>(QuadNodes(quadMesh, rect, eight), kE, kNu, kT);
    std::copy(eight, eight + 5, quad.m_nFlags);
    auto& point = AddLoad<CPlanQua8DC_DianLoad>(quad);
    point.m_fP = 10, point.m_fX = 1, point.m_fY = 2, point.m_fTheta = 90;
    auto& side = AddLoad<CPlanQua8DC_MianLoad>(quad);
    side.m_fQn = 2.0, side.m_fThird = -90.0, side.m_fX2 = 2.0;
    sgt = CBase_SGT::NewMemDxf();
    float loads[3] = {0.08f, 0.1f, 1.0f};
    quad.DrawDXF(1, sgt.get(), loads);
    // 90 degrees with pi as 3.14: the arrow leans by 0.0016 rad.
    const double angle = 90 * 3.14 / 180;
    char head[64];
    // The arrow length is 0.08 * 10 * 1000 = 800. With 3.14 for pi the label comes to x = 1000.6;
    // an exact right angle would give 1000.0. The format has to match the one in TextPositions.
    std::snprintf(head, sizeof head, "%.1f,%.1f\n", 1000 + 800 * std::cos(angle), 2000 + 800 * std::sin(angle));
    EXPECT_EQ(TextPositions(*sgt, "10.00"), head);
    sgt = CBase_SGT::NewMemDxf();
    quad.DrawDXF(2, sgt.get(), loads);
    EXPECT_EQ(TextPositions(*sgt, "2.00"), "1333.3,333.3\n");  // centroid of nodes 1, 2, 3
    sgt = CBase_SGT::NewMemDxf();
    quad.DrawDXF(3, sgt.get(), loads);
    // The offset from the side is 0.08 * 2.0 * 1000 = 160.
    EXPECT_TRUE(Has(EntityLog(*sgt), "LINE 0.0,160.0 2000.0,160.0")) << EntityLog(*sgt);
    sgt = CBase_SGT::NewMemDxf();
    quad.DrawDXF(0, sgt.get(), sketch);
    EXPECT_TRUE(Has(EntityLog(*sgt), "TEXT \"(1)\" h20.0")) << EntityLog(*sgt);
    quadMesh.m_nodes[4]->m_fDisp[0] = 0.25;  // the midpoint of side 1-2 moves
    sgt = CBase_SGT::NewMemDxf();
    float shape[3] = {2.0f, 0.01f, 0.0f};
    quad.DrawDXF(4, sgt.get(), shape);
    // Unlike in the six-node triangle, the label follows the moved mid-side node: (1 + 0.25 * 2) *
    // 1000 = 1500.
    EXPECT_EQ(TextPositions(*sgt, "0.25,0.00"), "1500.0,0.0\n");
    sgt = CBase_SGT::NewMemDxf();
    for (int kind : {12, 13, 14, 5}) EXPECT_EQ(quad.DrawDXF(kind, sgt.get(), sketch), 1);
    EXPECT_EQ(EntityLog(*sgt), "");
}

}  // namespace

}  // namespace higher_order_test
