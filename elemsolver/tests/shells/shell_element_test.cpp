// The flat shell elements: local frames, loads in their axes, results in
// reference axes, averaging, point values, maxima, records, the stiffness
// check's messages and the 3D drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/shell_qua4_thick.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"
#include "winport/message_box.h"

namespace shell_element_test {

namespace {

using namespace femtest;

// Checks the three-node and four-node flat shell elements against two kinds of reference: the
// formula classes fed with local coordinates written out by hand, and plain statics, where nodal
// forces must add up to the applied load. The fixture builds nodes first, then elements that refer
// to them by index, then made-up displacements where results are needed. Loads are turned into
// nodal forces in the element's axes, which GlobalResultant turns back into global ones. Further
// tests compare saved records byte by byte and search the text logs of drawings.
constexpr double kE = 3e4, kNu = 0.2, kT = 0.25;

// Owns the nodes and elements of one test. Elements and nodes point at each other with raw
// pointers, so both are kept on the heap, where their addresses survive the growth of the vectors.
class FemShellElement : public ::testing::Test {
protected:
    // The message log outlives a test; without the reset, counts would include messages left by an
    // earlier one.
    void SetUp() override { calcframe::ResetMessageState(); }
    // Numbers start at 1, so the node at index 0 has number 1. The returned reference stays valid
    // when more nodes are added.
    CFemNode& Node(double x, double y, double z) {
        nodes_.push_back(std::make_unique<CFemNode>(6));
        CFemNode& n = *nodes_.back();
        n.m_x = x, n.m_y = y, n.m_z = z, n.m_nNum = static_cast<int>(nodes_.size());
        return n;
    }
    // The indices are zero-based positions in nodes_, while m_nNodeNum gets one-based numbers: {0,
    // 1, 2} is stored as 1, 2, 3. The nodes must exist before the call, since the indices are not
    // checked. With listAtNodes false the element knows its nodes but they do not know it, which
    // is what the averaging test needs.
    template <class Element>
    Element& Add(std::vector<int> at, bool listAtNodes = true) {
        auto e = std::make_unique<Element>();
        e->m_fE = kE, e->m_fMu = kNu, e->m_fThick = kT;
        for (std::size_t k = 0; k < at.size(); ++k) {
            e->m_nodes.push_back(nodes_[at[k]].get());
            e->m_nNodeNum[k] = at[k] + 1;
            if (listAtNodes) nodes_[at[k]]->m_elements.push_back(e.get());
        }
        // Taken before the move, which empties e but leaves the element itself where it is.
        Element& added = *e;
        elements_.push_back(std::move(e));
        return added;
    }
    // Gives the nodes irregular but repeatable values, so that swapped components or nodes show
    // up. Each value depends on the node's index alone; calling this again after adding nodes
    // leaves the earlier ones unchanged.
    void MadeUpDisplacements() {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            for (int k = 0; k < 6; ++k) nodes_[i]->m_fDisp[k] = 1e-3 * std::sin(1.0 + 6 * i + k);
    }
    std::vector<std::unique_ptr<CFemNode>> nodes_;
    std::vector<std::unique_ptr<CFemElement>> elements_;
};

// The 18 or 24 global forces Tᵀ f and their resultant force and moment
// about the origin.
template <int N>
void GlobalResultant(CFemElement& e, const double* f, double force[3], double moment[3]) {
    // Sized for the quadrilateral's 24 x 24; the triangle fills the first 18 x 18 = 324 entries,
    // stored with a row length of 18.
    double T[24 * 24];
    e.GetEleLamda(T);
    constexpr int n = 6 * N;
    double g[n] = {};
    // T is stored by rows, so reading entry n * j + i with j running down the column applies the
    // transpose and leads from local to global axes.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) g[i] += T[n * j + i] * f[j];
    for (int k = 0; k < 3; ++k) force[k] = moment[k] = 0.0;
    for (int a = 0; a < N; ++a) {
        const CFemNode* node = e.m_nodes[static_cast<std::size_t>(a)];
        const double r[3] = {node->m_x, node->m_y, node->m_z};
        const double* F = g + 6 * a;
        for (int k = 0; k < 3; ++k) force[k] += F[k];
        // Moment about the origin is r x F plus the nodal moment, which sits in components 3 to 5
        // behind the three forces.
        moment[0] += r[1] * F[2] - r[2] * F[1] + F[3];
        moment[1] += r[2] * F[0] - r[0] * F[2] + F[4];
        moment[2] += r[0] * F[1] - r[1] * F[0] + F[5];
    }
}

TEST_F(FemShellElement, FrameStiffnessAndTransformation) {
    // Counterclockwise from +z with edge 1-2 along +x: T = I and the
    // stiffness is the formula's on the global coordinates.
    Node(0, 0, 1), Node(2, 0, 1), Node(0.5, 1.5, 1);
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 2});
    double T[324], K[324], Kf[324];
    ASSERT_EQ(tri.GetEleLamda(T), 1);
    // Compared exactly: the edge of length 2 along x gives direction cosines that need no
    // rounding.
    for (int i = 0; i < 18; ++i)
        for (int j = 0; j < 18; ++j) EXPECT_EQ(T[18 * i + j], i == j ? 1.0 : 0.0);
    tri.GetEleStiff(K);
    const double x[3] = {0, 2, 0.5}, y[3] = {0, 0, 1.5}, z[3] = {1, 1, 1};
    // The last argument must match the element's m_nShellKind, which Add leaves at its default.
    CShellTri3Thick().Get_Stiff_Shell(Kf, x, y, z, kE, kNu, kT, 2);
    for (int i = 0; i < 324; ++i) EXPECT_EQ(K[i], Kf[i]);
    int map[6];
    EXPECT_EQ(tri.GetNodeFreeNum(), 6);
    tri.GetNodeFreeMap(map);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(map[k], k);
    // The quadrilateral's normal comes from the edges at node 1.
    Node(0, 0, 0), Node(0, 1, 0), Node(0, 1, 1), Node(0, 0, 1);
    // The triangle's nodes hold indices 0 to 2, so the quadrilateral starts at 3.
    auto& quad = Add<CEleShellQua4Thick>({3, 4, 5, 6});
    double lambda[9], xl[4], yl[4], zl[4];
    quad.LocalGeometry(lambda, xl, yl, zl);
    // The rows are the local axes: edge 1-2 gives (0, 1, 0), the second axis is (0, 0, 1) and
    // their cross product is the normal (1, 0, 0). Corner (0, 1, 1) thus lands at local (1, 1).
    const double expected[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(lambda[i], expected[i], 1e-15);
    EXPECT_NEAR(xl[2], 1, 1e-15);
    EXPECT_NEAR(yl[2], 1, 1e-15);
}

TEST_F(FemShellElement, AreaLoadsResolvedIntoThePlane) {
    // e1 = (1, 0, 0), e2 = (0, cos 30°, sin 30°): w = -10 along Z gives
    // qn = -10 cos 30° and qt = 5 along -e2.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    Node(0, 0, 0), Node(1, 0, 0), Node(0, c, s);
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 2});
    CShellTri3Thick_MianLoad load;
    load.m_fW = -10;
    double f[18], expected[18];
    ASSERT_EQ(load.GetEquLoad(&tri, f), 1);
    // GetEquLoad writes the angle back into the load. It is the direction of the in-plane part
    // measured from e1, so a pull along -e2 gives minus 90 degrees.
    EXPECT_NEAR(load.m_fAngle, -std::numbers::pi / 2, 1e-12);
    const double xl[3] = {0, 1, 0}, yl[3] = {0, 0, 1}, zl[3] = {0, 0, 0};
    // The edges e1 and e2 have length 1 and are perpendicular, so the local triangle is the unit
    // right triangle.
    CShellTri3Thick().eload_mian(expected, xl, yl, zl, 0, -10 * c, -std::numbers::pi / 2, 5);
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(f[i], expected[i], 1e-9) << i;
    // q along Z without the flag, along the normal with it; p along the
    // normal. Resultants: w and q (flag 0) along Z, p and q (flag 1) along e3.
    for (int flag : {0, 1}) {
        load.m_fW = -2, load.m_fQ = 3, load.m_fP = 5, load.m_nNormal = flag;
        load.GetEquLoad(&tri, f);
        double force[3], moment[3];
        GlobalResultant<3>(tri, f, force, moment);
        // The flag moves q from Z to the normal. With flag 0, Z carries -2 + 3 = 1 and the normal
        // 5; with flag 1, Z carries -2 and the normal 5 + 3 = 8. The area is 0.5.
        const double A = 0.5, vertical = flag ? -2 : 1, normal = flag ? 8 : 5;
        const double e3[3] = {0, -s, c};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(force[k], A * (normal * e3[k] + (k == 2 ? vertical : 0)), 1e-9);
    }
    // No in-plane part above 0.001: angle 0.
    Node(0, 0, 0), Node(1, 0, 0), Node(0, 1, 0);
    auto& flat = Add<CEleShellTri3Thick>({3, 4, 5});
    // The angle is preset to 7 so that the 0 expected below can come only from GetEquLoad.
    load.m_fAngle = 7, load.m_fW = -10, load.m_fQ = load.m_fP = 0, load.m_nNormal = 0;
    load.GetEquLoad(&flat, f);
    EXPECT_EQ(load.m_fAngle, 0.0);
    // The quadrilateral: w along Z, q and p along the normal.
    Node(0, 0, 0), Node(1, 0, 0), Node(1, c, s), Node(0, c, s);
    auto& quad = Add<CEleShellQua4Thick>({6, 7, 8, 9});
    CShellQua4Thick_MianLoad qload;
    qload.m_fW = -2, qload.m_fQ = 3, qload.m_fP = 5;
    double g[24], force[3], moment[3];
    ASSERT_EQ(qload.GetEquLoad(&quad, g), 1);
    EXPECT_NEAR(qload.m_fAngle, -std::numbers::pi / 2, 1e-12);
    // On area 1 the normal load is 3 + 5 = 8 along (0, -s, c), and w adds -2 along Z. That gives
    // the three forces checked below.
    GlobalResultant<4>(quad, g, force, moment);
    EXPECT_NEAR(force[0], 0, 1e-9);
    EXPECT_NEAR(force[1], -8 * s, 1e-9);
    EXPECT_NEAR(force[2], 8 * c - 2, 1e-9);
    // Loads on another shell class give nothing.
    EXPECT_EQ(qload.GetEquLoad(&tri, g), 0);
    EXPECT_EQ(load.GetEquLoad(&quad, g), 0);
    EXPECT_EQ(CShellQua4Thick_DianLoad().GetEquLoad(&tri, g), 0);
    EXPECT_EQ(CShellTri3Thick_XianLoad().GetEquLoad(&quad, g), 0);
}

TEST_F(FemShellElement, LineLoadAxesOfTheTriangle) {
    // Along global x: n = (0, 1, 0), t3 = (0, 0, 1).
    Node(0, 0, 0), Node(2, 0, 0), Node(0, 2, 0);
    auto& flat = Add<CEleShellTri3Thick>({0, 1, 2});
    CShellTri3Thick_XianLoad line;
    line.m_fX[0] = 0.2, line.m_fX[1] = 1.2, line.m_fY[0] = line.m_fY[1] = 0.5;
    // The 9 in the fourth slot must have no effect: the expected load carries 0 there.
    line.m_fStart[0] = 1, line.m_fStart[1] = 2, line.m_fStart[2] = -5, line.m_fStart[3] = 9;
    line.m_fEnd[0] = 1, line.m_fEnd[1] = 2, line.m_fEnd[2] = -3;
    double f[18], expected[18];
    ASSERT_EQ(line.GetEquLoad(&flat, f), 1);
    const double xl[3] = {0, 2, 0}, yl[3] = {0, 0, 2}, zl[3] = {0, 0, 0};
    // The triangle lies in the XY plane with its first edge on x, so the line's own axes coincide
    // with the local ones and the values pass unchanged.
    const double qA[6] = {1, 2, -5, 0, 0, 0}, qB[6] = {1, 2, -3, 0, 0, 0}, xs[2] = {0.2, 1.2}, ys[2] = {0.5, 0.5};
    CShellTri3Thick().eload_line(expected, xl, yl, zl, 0, qA, qB, xs, ys);
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(f[i], expected[i], 1e-12) << i;
    // Along ±Z on a vertical triangle (normal +y): t3 = (0, ±1, 0), so the
    // third value acts along ±e3.
    Node(0, 0, 0), Node(0, 0, 2), Node(2, 0, 0);
    auto& wall = Add<CEleShellTri3Thick>({3, 4, 5});
    double lambda[9], wx[3], wy[3], wz[3];
    wall.LocalGeometry(lambda, wx, wy, wz);
    // The rows of lambda are e1, e2, e3, so entry 7 is the y component of the normal.
    EXPECT_NEAR(lambda[7], 1.0, 1e-15);
    for (int sign : {1, -1}) {
        CShellTri3Thick_XianLoad up;
        up.m_fX[0] = up.m_fX[1] = 0.5;
        // The same segment is walked upwards for sign 1 and downwards for -1; reversing it turns
        // the line's third axis around, and with it the load.
        up.m_fZ[0] = sign > 0 ? 0.2 : 1.2, up.m_fZ[1] = sign > 0 ? 1.2 : 0.2;
        up.m_fStart[2] = up.m_fEnd[2] = 3;
        ASSERT_EQ(up.GetEquLoad(&wall, f), 1);
        double local[3], ends[2][3];
        const double A[3] = {0.5, 0, up.m_fZ[0]}, B[3] = {0.5, 0, up.m_fZ[1]};
        // Rotates the ends into local axes. Both have y = 0, so the middle column of lambda is
        // left out. For sign 1, the start (0.5, 0, 0.2) becomes local (0.2, 0.5, 0), because e1
        // points along Z and e2 along x.
        for (int i = 0; i < 3; ++i) {
            ends[0][i] = lambda[3 * i] * A[0] + lambda[3 * i + 2] * A[2];
            ends[1][i] = lambda[3 * i] * B[0] + lambda[3 * i + 2] * B[2];
        }
        local[0] = local[1] = 0, local[2] = 3 * sign;
        const double a[6] = {local[0], local[1], local[2], 0, 0, 0};
        const double lx[2] = {ends[0][0], ends[1][0]}, ly[2] = {ends[0][1], ends[1][1]};
        CShellTri3Thick().eload_line(expected, wx, wy, wz, 0, a, a, lx, ly);
        for (int i = 0; i < 18; ++i) EXPECT_NEAR(f[i], expected[i], 1e-12) << sign << " " << i;
    }
    // A segment of zero length loads nothing.
    line.m_fX[1] = line.m_fX[0];
    // The call still succeeds with 1, and it must overwrite f, which holds values from the
    // previous load.
    ASSERT_EQ(line.GetEquLoad(&flat, f), 1);
    for (double v : f) EXPECT_EQ(v, 0.0);
}

TEST_F(FemShellElement, LoadResultantsOnATiltedQuadrilateral) {
    // A tilted rectangle: the point, line and area loads' nodal forces add
    // up to the applied force and moment.
    Node(0, 0, 0), Node(2, 0, 1), Node(1.6, 1.5, 1.8), Node(-0.4, 1.5, 0.8);
    // The edges from node 1 are (2, 0, 1) and (-0.4, 1.5, 0.8); their product is -0.8 + 0.8 = 0,
    // so the corner is square, and node 3 is their sum.
    auto& quad = Add<CEleShellQua4Thick>({0, 1, 2, 3});
    double f[24], force[3], moment[3];
    CShellQua4Thick_DianLoad p;
    const double F[6] = {1, -2, 3, 0.5, -0.25, 0.75};
    std::copy(F, F + 6, p.m_fF);
    // This is also the centre, half of the diagonal (1.6, 1.5, 1.8).
    p.m_fX = 0.8, p.m_fY = 0.75, p.m_fZ = 0.9;  // a point of the plane
    ASSERT_EQ(p.GetEquLoad(&quad, f), 1);
    GlobalResultant<4>(quad, f, force, moment);
    const double r[3] = {0.8, 0.75, 0.9};
    // The applied moment plus r x F. The first component is 0.5 + 0.75 * 3 + 0.9 * 2 = 4.55.
    const double m[3] = {F[3] + r[1] * F[2] - r[2] * F[1], F[4] + r[2] * F[0] - r[0] * F[2],
                         F[5] + r[0] * F[1] - r[1] * F[0]};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(force[k], F[k], 1e-9) << k;
        EXPECT_NEAR(moment[k], m[k], 1e-9) << k;
    }
    // The global line load 2 -> 4 (along its first components) on the edge
    // 1-2: force (q1 + q2) L / 2 along the given direction.
    CShellQua4Thick_XianLoad line;
    // The coordinates not set here are 0, so the line runs from (0, 0, 0) to (2, 0, 1) with length
    // √5. The quadrilateral takes the three values as global components, whereas the triangle
    // above takes them in the line's own axes.
    line.m_fX[1] = 2, line.m_fZ[1] = 1;
    const double dir[3] = {0.3, -0.4, 0.5};
    for (int k = 0; k < 3; ++k) line.m_fStart[k] = 2 * dir[k], line.m_fEnd[k] = 4 * dir[k];
    ASSERT_EQ(line.GetEquLoad(&quad, f), 1);
    GlobalResultant<4>(quad, f, force, moment);
    const double L = std::sqrt(5.0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(force[k], 3 * L * dir[k], 1e-9) << k;
}

TEST_F(FemShellElement, ResultsInReferenceAxes) {
    Node(0, 0, 0), Node(2, 0, 0), Node(0.4, 1.5, 0);
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 2});
    MadeUpDisplacements();
    double local[24], out[24];
    double d[18];
    // The element lies in the XY plane with edge 1-2 along x, so global displacements are also
    // local and can go straight to the formula.
    tri.GetGlobalDisp(d);
    const double x[3] = {0, 2, 0.4}, y[3] = {0, 0, 1.5}, z[3] = {0, 0, 0};
    CShellTri3Thick().stress_shell(local, x, y, z, d, kT, kE, kNu, 0);
    // A result direction along e1 leaves the local values.
    tri.m_fResultDir[0] = 3;
    // The vector has length 3, not 1: its direction is what counts.
    tri.GetNodeNeiLi(out, 0);
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(out[i], local[i], 1e-12 * (1 + std::fabs(local[i])));
    // None (|R|₁ <= 0.5): the edge direction, here +y: x' = y, y' = -x.
    tri.m_fResultDir[0] = 0.4;
    // 0.4 is below the 0.5 limit, so the result direction is ignored and the edge direction takes
    // over.
    tri.m_fEdgeDir[1] = 1;
    tri.GetNodeNeiLi(out, 0);
    for (int n = 0; n < 3; ++n) {
        const double* v = local + 8 * n;
        const double* o = out + 8 * n;
        // Scaled by the size of the values, as the rotation mixes them and leaves rounding
        // residues in proportion.
        const double tol = 1e-9 * (std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[5]) + std::fabs(v[6]) + 1);
        // Each node has eight values: 0 to 2 bending, 3 and 4 shear, 5 to 7 membrane. A quarter
        // turn swaps the two direct values of a group and reverses the sign of its mixed one. The
        // shears turn like a vector: the new first is the old second, and the new second is minus
        // the old first.
        EXPECT_NEAR(o[0], v[1], tol);
        EXPECT_NEAR(o[1], v[0], tol);
        EXPECT_NEAR(o[2], -v[2], tol);
        EXPECT_NEAR(o[3], v[4], tol);
        EXPECT_NEAR(o[4], -v[3], tol);
        EXPECT_NEAR(o[5], v[6], tol);
        EXPECT_NEAR(o[7], -v[7], tol);
    }
    // The quadrilateral reports its shears negated.
    Node(0, 0, 0), Node(2, 0, 0), Node(2, 1, 0), Node(0, 1, 0);
    auto& quad = Add<CEleShellQua4Thick>({3, 4, 5, 6});
    // Needed again because the four nodes just added have no displacements from the first call.
    MadeUpDisplacements();
    double u[24], qlocal[32], qout[32];
    quad.GetGlobalDisp(u);
    const double qx[4] = {0, 2, 2, 0}, qy[4] = {0, 0, 1, 1}, qz[4] = {};
    CShellQua4Thick().stress_shell(qlocal, qx, qy, qz, u, kT, kE, kNu, 0);
    quad.GetNodeNeiLi(qout, 0);
    for (int i = 0; i < 32; ++i) {
        // The shears are entries 3 and 4 in each block of eight; the other six keep their sign.
        const double expected = i % 8 == 3 || i % 8 == 4 ? -qlocal[i] : qlocal[i];
        EXPECT_NEAR(qout[i], expected, 1e-12 * (1 + std::fabs(expected)));
    }
    // Compared without tolerance: a second call must repeat the first exactly, so the call may not
    // leave anything behind that changes the next.
    double again[32];
    quad.GetNodeNeiLi(again, 0);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(again[i], qout[i]);
    // Result kind 1 leaves the bending values 0.
    quad.GetNodeNeiLi(again, 1);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(again[i], i % 8 < 5 ? 0.0 : qout[i]);
}

TEST_F(FemShellElement, AveragingCountsOwnClassOnly) {
    // Two triangles on a square and a quadrilateral beside them.
    Node(0, 0, 0), Node(1, 0, 0), Node(1, 1, 0), Node(0, 1, 0), Node(2, 0, 0), Node(2, 1, 0);
    auto& a = Add<CEleShellTri3Thick>({0, 1, 2});
    auto& b = Add<CEleShellTri3Thick>({0, 2, 3});
    auto& q = Add<CEleShellQua4Thick>({1, 4, 5, 2});
    MadeUpDisplacements();
    double va[24], vb[24], even[24], vq[32], qeven[32];
    a.GetNodeNeiLi(va, 0);
    b.GetNodeNeiLi(vb, 0);
    // Node 2 is third in a but second in b, so its average joins offset 16 of a with offset 8 of
    // b. The quadrilateral also touches nodes 1 and 2 and must not enter.
    a.GetNodeNeiLiEven(even);
    q.GetNodeNeiLi(vq, 0);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(even[k], (va[k] + vb[k]) / 2, 1e-9 * (1 + std::fabs(va[k])));           // node 0
        EXPECT_NEAR(even[8 + k], va[8 + k], 1e-9 * (1 + std::fabs(va[8 + k])));             // node 1: one triangle
        EXPECT_NEAR(even[16 + k], (va[16 + k] + vb[8 + k]) / 2, 1e-9 * (1 + std::fabs(va[16 + k])));  // node 2
    }
    q.GetNodeNeiLiEven(qeven);
    // One quadrilateral meets each of its nodes, so the average is its own value, unaffected by
    // the triangles there.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(qeven[i], vq[i]);
    // Node lists not filled: own values.
    auto& alone = Add<CEleShellTri3Thick>({0, 1, 2}, false);
    // Clears the entries of the earlier elements too; otherwise the nodes would still offer a and
    // b for averaging. The new element repeats a's nodes and material, so its own values equal va.
    for (auto& node : nodes_) node->m_elements.clear();
    alone.GetNodeNeiLiEven(even);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(even[i], va[i]);
}

TEST_F(FemShellElement, PointValuesAndMaxima) {
    Node(0, 0, 0), Node(1, 0, 0), Node(1, 1, 0), Node(0, 1, 0);
    auto& quad = Add<CEleShellQua4Thick>({0, 1, 2, 3});
    MadeUpDisplacements();
    double u[24], out[8];
    quad.GetGlobalDisp(u);
    // The point (0.5, 0.5) is the centre, where the four nodes weigh 1/4 each.
    ASSERT_EQ(quad.GetMidWeiYi(out, 0.5, 0.5, 0.3), 1);  // z is projected away
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[k], (u[k] + u[6 + k] + u[12 + k] + u[18 + k]) / 4, 1e-12);
    ASSERT_EQ(quad.GetMidWeiYi(out, 1, 0, 0), 1);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[k], u[6 + k], 1e-12);
    // Preset so that a failed call is seen to clear the output as well as return 0.
    out[0] = 9;
    EXPECT_EQ(quad.GetMidWeiYi(out, 1e6, -3e5, 0), 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(out[k], 0.0);
    // GetMidNeiLi interpolates the nodal values.
    double v[32];
    quad.GetNodeNeiLi(v, 0);
    // (0, 1) is the fourth node, whose values start at 3 * 8 = 24.
    ASSERT_EQ(quad.GetMidNeiLi(out, 0.0, 1.0, 0), 1);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(out[k], v[24 + k], 1e-9 * (1 + std::fabs(v[24 + k])));
    ASSERT_EQ(quad.GetMidNeiLi(out, 0.5, 0.0, 0), 1);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(out[k], (v[k] + v[8 + k]) / 2, 1e-9 * (1 + std::fabs(v[k])));
    // The triangle interpolates linearly in its plane.
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 3});
    double tu[18], tv[24];
    tri.GetGlobalDisp(tu);
    // (0.5, 0.5) is the middle of the edge between the triangle's second and third nodes; the
    // first contributes nothing.
    ASSERT_EQ(tri.GetMidWeiYi(out, 0.5, 0.5, 2), 1);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[k], (tu[6 + k] + tu[12 + k]) / 2, 1e-12);
    tri.GetNodeNeiLi(tv, 0);
    ASSERT_EQ(tri.GetMidNeiLi(out, 0, 0, 0), 1);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(out[k], tv[k], 1e-9 * (1 + std::fabs(tv[k])));

    // Displacement maxima: the triangle counts translations, the
    // quadrilateral all values; at rest the scale is 0.
    for (auto& node : nodes_) std::fill(std::begin(node->m_fDisp), std::end(node->m_fDisp), 0.0);
    // The scale is 2 divided by the maximum, so a model at rest needs its own case, which gives 0.
    EXPECT_EQ(tri.GetMaxDisp(), 0.0);
    EXPECT_EQ(tri.m_fDispScale, 0.0);
    EXPECT_EQ(quad.GetMaxDisp(), 0.0);
    EXPECT_EQ(quad.m_fDispScale, 0.0);
    // A rotation of -0.5 and a translation of 0.25. The triangle ignores the first and gets 0.25
    // with scale 2 / 0.25 = 8; the quadrilateral takes its absolute value and gets 0.5 with scale
    // 4.
    nodes_[1]->m_fDisp[4] = -0.5;
    nodes_[3]->m_fDisp[2] = 0.25;
    EXPECT_EQ(tri.GetMaxDisp(), 0.25);
    EXPECT_EQ(tri.m_fDispScale, 8.0);
    EXPECT_EQ(quad.GetMaxDisp(), 0.5);
    EXPECT_EQ(quad.m_fDispScale, 4.0);

    // Load maxima in single precision by tag.
    auto& p = AddLoad<CShellTri3Thick_DianLoad>(tri);
    p.m_fF[4] = -6.5;
    AddLoad<CShellTri3Thick_MianLoad>(tri).m_fQ = -2.5;
    AddLoad<CShellTri3Thick_XianLoad>(tri).m_fEnd[5] = 7;
    AddLoad<CShellQua4Thick_DianLoad>(tri).m_fF[0] = 100;  // another tag
    // Absolute values are compared, so -6.5 gives 6.5. The load of 100 belongs to the
    // quadrilateral's class and is passed over.
    EXPECT_EQ(tri.GetMaxJiZhongLi(), 6.5);
    EXPECT_EQ(tri.GetMaxMianLi(), 2.5);
    EXPECT_EQ(tri.GetMaxFenBuLi(), 7.0);
    EXPECT_EQ(tri.GetMaxNeiLi(), 0.0);
    AddLoad<CShellQua4Thick_MianLoad>(quad).m_fQ = 0.1;
    // 0.1 has no exact binary form, so passing through float changes it; the expected value has to
    // take the same route.
    EXPECT_EQ(quad.GetMaxMianLi(), static_cast<double>(0.1f));
    EXPECT_EQ(quad.GetMaxJiZhongLi(), 0.0);
    // Pairs of drawing kind and position among a node's eight results. Kind 4, the displaced
    // shape, gives 0 just as kind 7 does.
    const int table[][2] = {{7, 0}, {9, 1}, {6, 2}, {19, 3}, {20, 4}, {12, 5}, {13, 6}, {14, 7}, {4, 0}};
    for (const auto& [kind, index] : table) {
        EXPECT_EQ(tri.DxfType2NeiLiIndex(kind), index);
        EXPECT_EQ(quad.DxfType2NeiLiIndex(kind), index);
    }
}

TEST_F(FemShellElement, StiffnessCheckReportsToTheSink) {
    // Shell kind 0: the bending diagonals are zero on purpose and not
    // reported; no message box.
    winport::RecordingMessageBoxBackend boxes;
    // While this object lives, a message box would be recorded in boxes instead of being shown.
    winport::ScopedMessageBoxBackend scoped(&boxes);
    Node(0, 0, 0), Node(1, 0, 0), Node(0, 1, 0);
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 2});
    double K[324];
    for (int kind : {0, 1, 2}) {
        tri.m_nShellKind = kind;
        tri.GetEleStiff(K);
    }
    EXPECT_TRUE(calcframe::Messages().empty());
    // A vanishing modulus: the detail lines and one summary line.
    tri.m_fE = 0;
    tri.m_nShellKind = 0;
    tri.GetEleStiff(K);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(CountMessages("壳单元的对角元小于0 !"), 1);
    // A node's line gives its number and coordinates: node 2 at (1, 0, 0).
    EXPECT_EQ(CountMessages("2(1,0,0)\n"), 1);
    EXPECT_EQ(CountMessages("E=0,mu=0.2,Thick=0.25\n"), 1);
    // A zero modulus affects more than one diagonal, yet the texts above are expected once; the
    // report belongs to the element, not to each entry.
    EXPECT_EQ(calcframe::Messages().size(), 5u);
}

// Writes a triangle record field by field, independently of the element's own saving code, so that
// matching mistakes in loading and saving cannot hide each other. The tag of the third load is a
// parameter: 163 gives a valid record, another value a refused one.
std::string TriangleBytes(int thirdTag) {
    Bytes b;
    b.i32(160).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(25).f64(0.3)
        .i32(4).i32(9).i32(2)
        .f64(1).f64(0).f64(0).f64(0).f64(0).f64(1)
        .i32(1)
        .i32(3)
        .load(161, 1, 2).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7).f64(8).f64(9)
        .load(162, 2, 1).f64(-3).f64(0.5).f64(-10).f64(2).i32(1);
    b.load(thirdTag, 3, 3);
    // Twelve values from -5.5 to 5.5: six for the start of the line load, then six for its end, so
    // m_fEnd[5] is 11 - 5.5 = 5.5.
    for (int i = 0; i < 12; ++i) b.f64(i - 5.5);
    b.i32(11).i32(-12);
    // The ends' coordinates come in pairs, both x, then both y, then both z: m_fX[1] is 0.1 and
    // m_fZ[1] is 0.5.
    for (int i = 0; i < 6; ++i) b.f64(0.1 * i);
    return b.str();
}

// Differs from the triangle's record in having four node numbers, no shell kind before the load
// count and no flag at the end of the area load.
std::string QuadBytes(int thirdTag) {
    Bytes b;
    b.i32(164).i32(8).i32(4)
        .f64(3e4).f64(0.2).f64(25).f64(0.3)
        .i32(4).i32(9).i32(2).i32(5)
        .f64(0).f64(1).f64(0).f64(0).f64(0).f64(0)
        .i32(3)
        .load(165, 1, 2).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7).f64(8).f64(9)
        .load(166, 2, 1).f64(-3).f64(0.5).f64(-10).f64(2);
    b.load(thirdTag, 3, 3);
    for (int i = 0; i < 12; ++i) b.f64(i - 5.5);
    b.i32(11).i32(-12);
    for (int i = 0; i < 6; ++i) b.f64(0.1 * i);
    return b.str();
}

TEST_F(FemShellElement, RecordsRoundTripByteExact) {
    const std::string golden = TriangleBytes(163);
    CEleShellTri3Thick tri;
    ASSERT_EQ(Loaded(tri, golden), 1);
    EXPECT_EQ(tri.m_nNum, 3);
    EXPECT_EQ(tri.m_fUnitWeight, 25.0);
    EXPECT_EQ(tri.m_fEdgeDir[0], 1.0);
    EXPECT_EQ(tri.m_fResultDir[2], 1.0);
    EXPECT_EQ(tri.m_nShellKind, 1);
    ASSERT_EQ(tri.m_loads.size(), 3u);
    // Casting to a reference throws if the tag produced another class, so the cast checks the type
    // as well.
    EXPECT_EQ(dynamic_cast<CShellTri3Thick_DianLoad&>(*tri.m_loads[0]).m_fZ, 9.0);
    auto& area = dynamic_cast<CShellTri3Thick_MianLoad&>(*tri.m_loads[1]);
    EXPECT_EQ(area.m_fAngle, 0.5);
    EXPECT_EQ(area.m_fW, -10.0);
    EXPECT_EQ(area.m_fP, 2.0);
    EXPECT_EQ(area.m_nNormal, 1);
    auto& line = dynamic_cast<CShellTri3Thick_XianLoad&>(*tri.m_loads[2]);
    EXPECT_EQ(line.m_nCase, 3);
    EXPECT_EQ(line.m_fEnd[5], 5.5);
    EXPECT_EQ(line.m_nCreator[1], -12);
    EXPECT_EQ(line.m_fX[1], 0.1);
    EXPECT_EQ(line.m_fZ[1], 0.5);
    EXPECT_EQ(Saved(tri), golden);
    // The angle GetEquLoad writes is what the record stores next.
    Node(0, 0, 0), Node(1, 0, 0), Node(0, 1, 1);
    // A loaded element has just the numbers of its nodes; GetEquLoad needs the pointers, which are
    // attached here by hand.
    for (int i = 0; i < 3; ++i) tri.m_nodes.push_back(nodes_[static_cast<std::size_t>(i)].get());
    double f[18];
    area.GetEquLoad(&tri, f);
    EXPECT_NE(area.m_fAngle, 0.5);
    // The first 100 bytes lie within the 108 that precede the load count, so they cannot depend on
    // the angle.
    EXPECT_EQ(Saved(tri).substr(0, 100), golden.substr(0, 100));
    EXPECT_NE(Saved(tri), golden);

    const std::string quadGolden = QuadBytes(167);
    CEleShellQua4Thick quad;
    ASSERT_EQ(Loaded(quad, quadGolden), 1);
    EXPECT_EQ(quad.m_nNodeNum[3], 5);
    EXPECT_EQ(quad.m_fEdgeDir[1], 1.0);
    ASSERT_EQ(quad.m_loads.size(), 3u);
    EXPECT_EQ(dynamic_cast<CShellQua4Thick_MianLoad&>(*quad.m_loads[1]).m_fP, 2.0);
    EXPECT_EQ(dynamic_cast<CShellQua4Thick_XianLoad&>(*quad.m_loads[2]).m_fStart[0], -5.5);
    EXPECT_EQ(Saved(quad), quadGolden);

    // An unknown tag after two loads: refused, naming load 3, the loads
    // before it kept.
    for (auto [bytes, name] : {std::pair{TriangleBytes(999), std::string("CEleShellTri3Thick")},
                               std::pair{QuadBytes(168), std::string("CEleShellQua4Thick")}}) {
        // Clears the log for each record, so that the count of 1 belongs to this load alone.
        calcframe::ResetMessageState();
        std::unique_ptr<CFemElement> e;
        if (name == "CEleShellTri3Thick")
            e = std::make_unique<CEleShellTri3Thick>();
        else
            e = std::make_unique<CEleShellQua4Thick>();
        EXPECT_EQ(Loaded(*e, bytes), 0);
        EXPECT_EQ(e->m_loads.size(), 2u);
        EXPECT_EQ(CountMessages("读入第" + std::to_string(e->m_nNum) + "号" + name + "的第3个荷载时类型错误 !"), 1);
    }
    // Counts the file cannot hold and every cut of the record.
    CEleShellTri3Thick big;
    // Bytes before the load count: three integers, four doubles, three node numbers, six direction
    // components and the shell kind, 12 + 32 + 12 + 48 + 4 = 108.
    const std::size_t head = 4 * 3 + 8 * 4 + 4 * 3 + 8 * 6 + 4;
    // Claims 2^30 loads with no data behind the count; loading must fail instead of trusting the
    // number.
    EXPECT_EQ(Loaded(big, golden.substr(0, head) + Bytes().i32(1 << 30).str()), 0);
    // A step of 7 shares no factor with the field sizes 4 and 8, so the cuts fall inside fields as
    // well as between them.
    for (std::size_t n = 0; n < golden.size(); n += 7) {
        CEleShellTri3Thick cut;
        EXPECT_EQ(Loaded(cut, golden.substr(0, n)), 0) << n;
    }
    for (std::size_t n = 0; n < quadGolden.size(); n += 7) {
        CEleShellQua4Thick cut;
        EXPECT_EQ(Loaded(cut, quadGolden.substr(0, n)), 0) << n;
    }
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

// The texts and faces of a 3D drawing with their 3D positions, one line
// each, rounded to 0.1.
std::string Log3D(const DXF& drawing) {
    auto point = [](const CFPoint& p) {
        char text[96];
        std::snprintf(text, sizeof text, "%.1f,%.1f,%.1f", p.x, p.y, p.z);
        return std::string(text);
    };
    std::string log;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        // Other kinds of entity add no line, so the log describes texts and faces alone.
        if (auto* text = dynamic_cast<const ACAD_TEXT*>(e)) log += "TEXT \"" + text->text + "\" at " + point(text->pt) + "\n";
        if (auto* face = dynamic_cast<const ACAD_3DFACE*>(e))
            log += "3DFACE " + point(face->pts[0]) + " " + point(face->pts[1]) + " " + point(face->pts[2]) + " " +
                   point(face->pts[3]) + "\n";
    }
    return log;
}

TEST_F(FemShellElement, DrawingsOnTheThreeDimensionalCanvas) {
    Node(0, 0, 0), Node(2, 0, 0), Node(2, 1, 0), Node(0, 1, 0), Node(1, 1, 0);
    auto& tri = Add<CEleShellTri3Thick>({0, 1, 4});
    auto& quad = Add<CEleShellQua4Thick>({0, 1, 2, 3});
    // These numbers reappear in brackets as the drawn labels, (4) and (6).
    tri.m_nNum = 4, quad.m_nNum = 6;
    // Another canvas: nothing drawn, 0.
    auto plan = CBase_SGT::NewMemDxf();
    // The second entry sets the text height; the tests below vary it to switch labels on and off.
    float sizes[3] = {1.0f, 1.0f, 0.25f};
    EXPECT_EQ(tri.DrawDXF(0, plan.get(), sizes), 0);
    EXPECT_EQ(quad.DrawDXF(0, plan.get(), sizes), 0);

    // Kind 0: the number height h 50 at the centroid moved by -H; none for
    // h = 0.01. The quadrilateral: h 1000 m / 10 at the mean of its nodes.
    auto canvas = NewMem3DDxf();
    ASSERT_EQ(tri.DrawDXF(0, canvas.get(), sizes), 1);
    std::string log = EntityLog(*canvas);
    EXPECT_TRUE(Has(log, "TEXT \"(4)\" h50.0")) << log;
    log = Log3D(*canvas);
    // Coordinates are drawn multiplied by 1000. A face has four points, so the triangle repeats
    // its third.
    EXPECT_TRUE(Has(log, "3DFACE 0.0,0.0,0.0 2000.0,0.0,0.0 1000.0,1000.0,0.0 1000.0,1000.0,0.0")) << log;
    // The centroid is (1000, 333.3, 0); moving each coordinate by -50 gives (950, 283.3, -50).
    EXPECT_TRUE(Has(log, "TEXT \"(4)\" at 950.0,283.3,-50.0")) << log;
    canvas = NewMem3DDxf();
    float small[3] = {1.0f, 0.01f, 0.25f};
    tri.DrawDXF(0, canvas.get(), small);
    EXPECT_FALSE(Has(EntityLog(*canvas), "TEXT")) << EntityLog(*canvas);
    canvas = NewMem3DDxf();
    quad.DrawDXF(0, canvas.get(), sizes);
    log = EntityLog(*canvas);
    EXPECT_TRUE(Has(log, "TEXT \"(6)\" h200.0")) << log;
    // The mean of the four corners is (1, 0.5, 0), and here no offset is applied.
    EXPECT_TRUE(Has(Log3D(*canvas), "TEXT \"(6)\" at 1000.0,500.0,0.0")) << Log3D(*canvas);

    // Kind 1: six labels of the point load at its point.
    auto& p = AddLoad<CShellTri3Thick_DianLoad>(tri);
    p.m_fF[2] = -10, p.m_fX = 1, p.m_fY = 1;
    // A fresh canvas for each drawing keeps earlier entities out of the next search.
    canvas = NewMem3DDxf();
    float loads[3] = {1.0f, 0.5f, 0.25f};
    tri.DrawDXF(1, canvas.get(), loads);
    log = EntityLog(*canvas);
    EXPECT_TRUE(Has(log, "\"-10.00\" h50.0")) << log;
    std::size_t labels = 0;
    log = Log3D(*canvas);
    // Looks for the word "at" before the point, which texts have and faces lack; the face also has
    // a corner there and would otherwise be counted.
    for (std::size_t at = log.find("at 1000.0,1000.0,0.0"); at != std::string::npos;
         at = log.find("at 1000.0,1000.0,0.0", at + 1))
        ++labels;
    EXPECT_EQ(labels, 6u) << log;

    // Kind 3 (triangle) and 2 (quadrilateral): the area load's q.
    AddLoad<CShellTri3Thick_MianLoad>(tri).m_fQ = 2.5;
    AddLoad<CShellQua4Thick_MianLoad>(quad).m_fQ = -4;
    canvas = NewMem3DDxf();
    tri.DrawDXF(3, canvas.get(), loads);
    EXPECT_TRUE(Has(EntityLog(*canvas), "\"2.50\" h50.0")) << EntityLog(*canvas);
    canvas = NewMem3DDxf();
    quad.DrawDXF(2, canvas.get(), loads);
    log = EntityLog(*canvas);
    // The same size entry 0.5 gives height 500 here and 50 on the triangle: the factors are 1000
    // and 100.
    EXPECT_TRUE(Has(log, "\"-4.00\" h500.0")) << log;
    canvas = NewMem3DDxf();
    // Kind 3 means area loads for the triangle but draws nothing for the quadrilateral, whose area
    // loads are kind 2.
    quad.DrawDXF(3, canvas.get(), loads);
    EXPECT_EQ(EntityLog(*canvas), "");

    // Kind 2 of the triangle: its line loads through the 3D line-load
    // diagram.
    auto& line = AddLoad<CShellTri3Thick_XianLoad>(tri);
    // A uniform load of 3 from (0, 0, 0) to (2, 0, 0); the remaining coordinates stay 0.
    line.m_fX[1] = 2, line.m_fStart[2] = line.m_fEnd[2] = 3;
    canvas = NewMem3DDxf();
    tri.DrawDXF(2, canvas.get(), loads);
    EXPECT_FALSE(EntityLog(*canvas).empty());

    // Kind 4: displaced shapes with their labels.
    MadeUpDisplacements();
    canvas = NewMem3DDxf();
    float disp[3] = {10.0f, 0.5f, 0.0f};
    quad.DrawDXF(4, canvas.get(), disp);
    log = EntityLog(*canvas);
    char text[128];
    const double* u = nodes_[0]->m_fDisp;
    // The quadrilateral's label lists six values, translations with six decimals and rotations
    // with four. The triangle's has three values, with four decimals for the first two and six for
    // the third.
    std::snprintf(text, sizeof text, "\"%.6f,%.6f,%.6f,%.4f,%.4f,%.4f\" h50.0", u[0], u[1], u[2], u[3], u[4], u[5]);
    EXPECT_TRUE(Has(log, text)) << log;
    canvas = NewMem3DDxf();
    tri.DrawDXF(4, canvas.get(), disp);
    std::snprintf(text, sizeof text, "\"%.4f,%.4f,%.6f\" h50.0", u[0], u[1], u[2]);
    EXPECT_TRUE(Has(EntityLog(*canvas), text)) << EntityLog(*canvas);

    // Results: the averaged value of the kind at each node, when the height
    // passes.
    double v[24], w[32];
    // Taken after the last change of displacements, so they match what DrawDXF will compute for
    // itself.
    tri.GetNodeNeiLiEven(v);
    quad.GetNodeNeiLiEven(w);
    float result[3] = {1.0f, 0.05f, 0.0f};
    for (int kind : {7, 13, 20}) {
        canvas = NewMem3DDxf();
        tri.DrawDXF(kind, canvas.get(), result);
        // Offset 16 picks the triangle's third node, to which the result's position is added: kind
        // 13 is position 6, so entry 22. Size 0.05 gives height 5.
        std::snprintf(text, sizeof text, "\"%.4f\" h5.0", v[16 + tri.DxfType2NeiLiIndex(kind)]);
        EXPECT_TRUE(Has(EntityLog(*canvas), text)) << kind << EntityLog(*canvas);
        canvas = NewMem3DDxf();
        quad.DrawDXF(kind, canvas.get(), result);
        // Offset 8 is the quadrilateral's second node. Size 0.05 gives 25 here, five times the
        // triangle's height.
        std::snprintf(text, sizeof text, "\"%.4f\" h25.0", w[8 + quad.DxfType2NeiLiIndex(kind)]);
        EXPECT_TRUE(Has(EntityLog(*canvas), text)) << kind << EntityLog(*canvas);
    }
    float tiny[3] = {1.0f, 0.001f, 0.0f};
    canvas = NewMem3DDxf();
    tri.DrawDXF(7, canvas.get(), tiny);
    quad.DrawDXF(7, canvas.get(), tiny);
    // Below the height limit a result drawing leaves out everything, not just the texts, so two
    // calls on one canvas still give an empty log.
    EXPECT_EQ(EntityLog(*canvas), "");
}

}  // namespace

}  // namespace shell_element_test
