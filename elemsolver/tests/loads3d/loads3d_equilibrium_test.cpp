// Equilibrium of every load kind: the reactions at the supports balance
// the loads given in the model, on real beams, on virtual members over
// shells (triangles and quadrilaterals), as area loads of every host type
// and as the transfers of virtual members to their edge beams.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "calcframe/messages.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/shell_load_records.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "loads3d/loads3d_models.h"

namespace loads3d_equilibrium_test {

using drive3dtest::ModelBuilder;
using loads3dtest::ReactionSums;
using loads3dtest::Solve;

// Appends a load to the member, which owns it; the returned pointer stays valid when more loads
// are added, because the list holds pointers. Numbers run from 1 within the member. With local
// set, the values are read along the member's axes instead of the global ones.
CJsLineLoad3D* AddLoad(CJsLineGouJian3D* member, int type, std::array<double, 3> start, std::array<double, 3> end,
                       bool local = false) {
    auto load = std::make_unique<CJsLineLoad3D>();
    load->m_nID = static_cast<int>(member->m_cLoad.size()) + 1;
    load->m_nGongKuangHao = 1;
    load->m_nLoadType = type;
    load->m_bLocalCoor = local ? 1 : 0;
    for (int k = 0; k < 3; ++k) load->m_fStartP[k] = start[k], load->m_fEndP[k] = end[k];
    member->m_cLoad.push_back(std::move(load));
    return member->m_cLoad.back().get();
}

// Type 1 reads its place from m_fDist and its force from m_fConcP, so the start and end values
// stay zero.
CJsLineLoad3D* Concentrated(CJsLineGouJian3D* member, double at, std::array<double, 3> force, bool local = false) {
    CJsLineLoad3D* load = AddLoad(member, 1, {}, {}, local);
    load->m_fDist = at;
    for (int k = 0; k < 3; ++k) load->m_fConcP[k] = force[k];
    return load;
}

// Type 5 runs linearly from start to end over the given length only, beginning at the distance
// from. A stretch of 2 from -4 to -2 adds up to -6.
CJsLineLoad3D* Partial(CJsLineGouJian3D* member, double from, double length, std::array<double, 3> start,
                       std::array<double, 3> end) {
    CJsLineLoad3D* load = AddLoad(member, 5, start, end);
    load->m_fDist = from;
    load->m_fLoadLen = length;
    return load;
}

// Within 1e-9 of the larger of the loads and floor (the size of the forces
// that cancel, where the net is nothing).
void ExpectBalance(CFemEasy3D& driver, const std::array<double, 3>& applied, const std::string& what,
                   double relative = 1e-9, double floor = 1.0) {
    const auto r = ReactionSums(driver);
    // The tolerance grows with the largest applied component but never falls below relative *
    // floor, so a load whose sum is zero still has a usable limit.
    const double scale = std::max({std::fabs(applied[0]), std::fabs(applied[1]), std::fabs(applied[2]), floor});
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(r[static_cast<std::size_t>(k)], -applied[static_cast<std::size_t>(k)], relative * scale)
            << what << " component " << k;
}

TEST(FemLoads3DEquilibrium, LineLoadsOnRealBeams) {
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* what;
        std::array<double, 3> to;  // the member from the fixed origin
        std::function<void(CJsLineGouJian3D*)> load;
        std::array<double, 3> applied;
        double momentY;  // about the origin, of the applied loads (NaN: not checked)
        double floor = 1.0;
    };
    // NaN marks a moment that is not checked. It never compares equal to itself, so the loop below
    // asks std::isnan.
    const double none = std::nan("");
    // The moment about Y of a vertical force F at x is -x F, so -7 at 1.5 gives 10.5. The uniform
    // load reads only its start value: the 99 must not show. The linear one adds up to -16 with
    // the moment 8 * 2 + 64 / 3 = 112 / 3. For type 4 a start value that is not zero puts the peak
    // at the start: 10 and 10 still make 20, not 40, acting at 4 / 3 instead of 8 / 3.
    const Case cases[] = {
        {"concentrated", {4, 0, 0}, [](CJsLineGouJian3D* m) { Concentrated(m, 1.5, {0, 0, -7}); }, {0, 0, -7}, 10.5},
        {"concentrated at a node", {4, 0, 0}, [](CJsLineGouJian3D* m) { Concentrated(m, 2.0, {0, 0, -7}); }, {0, 0, -7}, 14.0},
        {"uniform", {4, 0, 0}, [](CJsLineGouJian3D* m) { AddLoad(m, 2, {0, 0, -3}, {0, 0, 99}); }, {0, 0, -12}, 24.0},
        {"linear", {4, 0, 0}, [](CJsLineGouJian3D* m) { AddLoad(m, 3, {0, 0, -2}, {0, 0, -6}); }, {0, 0, -16}, 112.0 / 3.0},
        {"triangular rising", {4, 0, 0}, [](CJsLineGouJian3D* m) { AddLoad(m, 4, {0, 0, 0}, {0, 0, 10}); }, {0, 0, 20}, -160.0 / 3.0},
        {"triangular falling", {4, 0, 0}, [](CJsLineGouJian3D* m) { AddLoad(m, 4, {0, 0, 10}, {0, 0, 10}); }, {0, 0, 20}, -80.0 / 3.0},
        {"partial", {4, 0, 0}, [](CJsLineGouJian3D* m) { Partial(m, 1.0, 2.0, {0, 0, -4}, {0, 0, -2}); }, {0, 0, -6}, 34.0 / 3.0},
        {"temperature and ignored kinds", {4, 0, 0},
         [](CJsLineGouJian3D* m) {
             // The free end lets the beam expand, so heating gives no net reaction. Large internal
             // forces still cancel in the solve, hence the floor of 3e10 * 0.1 * 20 = 6e7, which
             // allows 0.06.
             CJsLineLoad3D* heat = AddLoad(m, 6, {}, {});
             heat->m_fConcP[0] = 20.0, heat->m_fConcP[1] = 5.0;
             // Types 101 and 103 must add nothing; if either were applied, the sum would be off by
             // 200.
             AddLoad(m, 101, {0, 0, -50}, {0, 0, -50});
             AddLoad(m, 103, {0, 0, -50}, {0, 0, -50});
         },
         {0, 0, 0}, 0.0, 3e10 * 0.1 * 20.0},
        {"member axes in plan", {2, 2, 0}, [](CJsLineGouJian3D* m) { AddLoad(m, 2, {0, 2, -3}, {}, true); }, {-4, 4, -6 * r2}, none},
        {"gravity along a vertical member", {0, 0, 3}, [](CJsLineGouJian3D* m) { AddLoad(m, 2, {0, 0, -10}, {}); }, {0, 0, -30}, 0.0},
        {"light global load on an inclined member", {2, 1, 2}, [](CJsLineGouJian3D* m) { AddLoad(m, 2, {0.5, -0.2, -0.6}, {}); },
         {1.5, -0.6, -1.8}, none},
        {"global load on a rolled member", {4, 0, 0},
         [](CJsLineGouJian3D* m) {
             // The roll must not turn loads given in global axes. The sums are 4 * (0, 0.5, -0.8)
             // plus (0.3, 0, -0.4), which makes (0.3, 2, -3.6).
             m->m_fRollAngle = std::numbers::pi / 6.0;
             AddLoad(m, 2, {0, 0.5, -0.8}, {});
             Concentrated(m, 3.0, {0.3, 0, -0.4});
         },
         {0.3, 2.0, -3.6}, 3.2 * 2.0 + 0.4 * 3.0},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        CJsLineGouJian3D* member = loads3dtest::Cantilever(b, c.to[0], c.to[1], c.to[2], 1.0);
        c.load(member);
        ASSERT_EQ(b.Prepare(), 1) << c.what;
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, b.model)) << c.what;
        ExpectBalance(driver, c.applied, c.what, 1e-9, c.floor);
        // The reactions' moment is opposite to that of the loads. The limit is 1e-7 for the usual
        // floor of 1 and grows with the floor.
        if (!std::isnan(c.momentY)) EXPECT_NEAR(ReactionSums(driver)[4], -c.momentY, 1e-9 * 100 * c.floor) << c.what;
    }
}

TEST(FemLoads3DEquilibrium, GlobalValuesTurnIntoTheLineFrameExactly) {
    ModelBuilder b;
    CJsLineGouJian3D* vertical = b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(0, 0, 3), 1.0));
    CJsLineGouJian3D* inclined = b.Beam(b.Straight(b.Point(1, 0, 0), b.Point(3, 1, 2), 1.0));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    // No Fill runs in this test, so the driver is given its model by hand before the conversion is
    // called directly.
    driver.m_pFemData = &b.model;
    CJsLineLoad3D load;
    load.m_fStartP[2] = -10.0;
    // The conversion overwrites the values inside the load, so each load object is turned once and
    // then read.
    driver.TurnLineLoadFromTotalCoorToLocalCoor(vertical, &load);
    EXPECT_NEAR(load.m_fStartP[0], -10.0, 1e-12) << "axial along a vertical member";
    EXPECT_NEAR(load.m_fStartP[1], 0.0, 1e-12);
    EXPECT_NEAR(load.m_fStartP[2], 0.0, 1e-12);
    CJsLineLoad3D light;
    light.m_fStartP[2] = -0.6;
    driver.TurnLineLoadFromTotalCoorToLocalCoor(inclined, &light);
    // e1 = (2, 1, 2) / 3: the axial part -0.4; the rest across, nothing lost.
    EXPECT_NEAR(light.m_fStartP[0], -0.4, 1e-12);
    // Only the length of the cross part is checked, sqrt(0.36 - 0.16) = 0.447, so the test does
    // not depend on how it splits between the two cross axes.
    EXPECT_NEAR(std::hypot(light.m_fStartP[1], light.m_fStartP[2]), std::sqrt(0.36 - 0.16), 1e-12);
}

TEST(FemLoads3DEquilibrium, PartialLoadTakesTheElementsUnderIt) {
    ModelBuilder b;
    CJsLineGouJian3D* member = loads3dtest::Cantilever(b, 10, 0, 0, 1.0);
    // The stretch runs from 2 to 5 on elements of length 1 and falls by 1 per unit of length, from
    // -1 to -4.
    Partial(member, 2.0, 3.0, {0, 0, -1}, {0, 0, -4});
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(loads3dtest::Fill(driver, b.model), 1);
    ASSERT_EQ(member->m_cFemEle.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        const auto& loads = member->m_cFemEle[k]->m_loads;
        // Only the elements numbered 3 to 5 lie under the stretch. Their neighbours touch it at a
        // single point and must get no record, not even one of zero length.
        ASSERT_EQ(loads.size(), k >= 2 && k <= 4 ? 1u : 0u) << "element " << k + 1;
        if (loads.empty()) continue;
        const auto& spread = static_cast<const CBeam3D_FenBuLoad&>(*loads.front());
        EXPECT_NEAR(spread.m_fX1, 0.0, 1e-12);
        EXPECT_NEAR(spread.m_fLength, 1.0, 1e-12);
        // Local y of a member along x is the global Z.
        EXPECT_NEAR(spread.m_fQ1[1], -1.0 - (k - 2.0), 1e-12);
        // The values follow the place along the stretch: the first loaded element runs from -1 to
        // -2, the last from -3 to -4.
        EXPECT_NEAR(spread.m_fQ2[1], -2.0 - (k - 2.0), 1e-12);
    }
}

TEST(FemLoads3DEquilibrium, BeamPieceBeyondTheStretchIsClamped) {
    ModelBuilder b;
    CJsLineGouJian3D* member = b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(2, 0, 0), 2.0));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(loads3dtest::Fill(driver, b.model), 1);
    CFemElement* beam = member->m_cFemEle.front();
    // A and B are the values at P0 and P1, the ends of the stretch, given in the line's frame,
    // where the third axis points up here.
    double A[6] = {0, 0, 1}, B[6] = {0, 0, 2}, P0[3] = {0, 0, 0}, P1[3] = {1, 0, 0};
    // The piece runs from 0.5 to 1.5, but the stretch ends at 1, so only the half from 0.5 to 1
    // may be loaded.
    double a[3] = {0.5, 0, 0}, c[3] = {1.5, 0, 0};
    ASSERT_EQ(driver.AddLineLoadToBeam(member, beam, nullptr, A, B, P0, P1, a, c, 1, 0.0, 9), 1);
    const auto& spread = static_cast<const CBeam3D_FenBuLoad&>(*beam->m_loads.back());
    EXPECT_NEAR(spread.m_fX1, 0.5, 1e-12);
    EXPECT_NEAR(spread.m_fLength, 0.5, 1e-12);
    // The value at 0.5 is halfway between 1 and 2. It moves from index 2 of the line's frame to
    // index 1, because the beam's own y axis is the vertical one.
    EXPECT_NEAR(spread.m_fQ1[1], 1.5, 1e-12);
    EXPECT_NEAR(spread.m_fQ2[1], 2.0, 1e-12);
}

// A slab 4 x 2 at z = 0 held along its two short edges, with a virtual
// member along y = 1 whose loads the slab carries.
struct Slab {
    ModelBuilder b;
    CJsMianGouJian3D* slab = nullptr;
    CJsLineGouJian3D* carried = nullptr;
    explicit Slab(bool quads, double divLen = 0.5) {
        CJsDomain3D* d = b.Rect(0, 0, 0, 4, 2, divLen);
        slab = b.Shell(d, 0.2, 0.0);
        for (CJsLine3D* edge : {b.model.m_cLine[1].get(), b.model.m_cLine[3].get()})
            for (int k = 0; k < 6; ++k) edge->m_eYS[k] = 2;
        // Both switches are set together, the division type of the model and the permission on the
        // slab itself.
        if (quads) {
            b.model.m_nDivType = 2;
            slab->m_bQuadAllowed = 1;
        }
    }
    // A member that is only a carrier of loads; hand it to Carry so that the slab takes them over.
    CJsLineGouJian3D* Virtual(double x0, double y0, double x1, double y1) {
        CJsLineGouJian3D* m = b.Beam(b.Straight(b.Point(x0, y0, 0), b.Point(x1, y1, 0), 0.5));
        m->m_bVirtual = 1;
        return m;
    }
    // Adds an area load to the slab and leaves the host to the caller. Host 0 is the whole member,
    // 1 a point, 2 a line member, 3 a domain, 4 a domain with corner values and 5 four free
    // corners. Kinds 1 to 4 also need the host's pointer and number set.
    CJsMianLoad3D* AreaLoad(int host, double q) {
        auto load = std::make_unique<CJsMianLoad3D>();
        load->m_nID = static_cast<int>(slab->m_cLoad.size()) + 1;
        load->m_nGongKuangHao = 1;
        load->m_nHostType = host;
        load->m_fQ = q;
        slab->m_cLoad.push_back(std::move(load));
        return slab->m_cLoad.back().get();
    }
    void Carry(CJsLineGouJian3D* host) {
        // The area value stays zero: what the slab receives are the host's own line loads.
        CJsMianLoad3D* load = AreaLoad(2, 0.0);
        load->m_nHostID = host->m_nID;
        load->m_pHostLineGJ = host;
    }
};

TEST(FemLoads3DEquilibrium, VirtualMembersOverShells) {
    {
        const std::string mesh = "triangles";
        Slab s(false);
        CJsLineGouJian3D* along = s.Virtual(0, 1, 4, 1);
        AddLoad(along, 2, {0, 0, -5}, {});
        Concentrated(along, 1.3, {0, 0, -3});
        AddLoad(along, 3, {0, 0, -1}, {0, 0, -3});
        Partial(along, 1.0, 2.0, {0, 0, -4}, {0, 0, -2});
        // Along y, in its own axes: e2 = -x, e3 = z.
        CJsLineGouJian3D* across = s.Virtual(2, 0, 2, 2);
        // The member is 2 long, so 1 along e2 gives -2 in global X and -2 along e3 gives -4 in
        // global Z.
        AddLoad(across, 2, {0, 1, -2}, {}, true);
        s.Carry(along);
        s.Carry(across);
        s.Carry(along);  // named twice, applied once
        ASSERT_EQ(s.b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, s.b.model)) << mesh;
        // In Z the terms are the uniform load 5 * 4, the point load 3, the linear load 2 * 4, the
        // partial load 3 * 2 and the crossing member's 4. Carrying the first member twice would
        // double all but the last.
        ExpectBalance(driver, {-2.0, 0.0, -20.0 - 3.0 - 8.0 - 6.0 - 4.0}, mesh);
    }
    // Quadrilaterals take line loads from the transfers of a virtual
    // member over them.
    for (int transfer : {0, 1, 3}) {
        Slab s(true);
        auto bay = std::make_unique<CJsMianGouJian3D>();
        bay->m_nID = 2;
        // The virtual member shares the slab's domain, so its edges and transfer lines lie on the
        // slab's mesh.
        bay->m_nDomainID = s.slab->m_nDomainID;
        bay->m_bVirtual = 1;
        auto load = std::make_unique<CJsMianLoad3D>();
        load->m_nID = 1;
        load->m_nGongKuangHao = 1;
        load->m_nDaoHeType = transfer;
        load->m_fQ = -10.0;
        bay->m_cLoad.push_back(std::move(load));
        s.b.model.m_cMianGJ.push_back(std::move(bay));
        ASSERT_EQ(s.b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, s.b.model));
        // Without this check a slab that fell back to triangles would still balance, and the
        // quadrilaterals would go untested.
        ASSERT_EQ(s.slab->m_bQuadMeshed, 1);
        // The load of -10 over 4 x 2 gives -80 whichever way it is transferred.
        ExpectBalance(driver, {0.0, 0.0, -80.0}, "quadrilaterals, transfer " + std::to_string(transfer));
    }
}

TEST(FemLoads3DEquilibrium, EdgeLoadsTakeTheAxesTheirShellsRead) {
    // A piece along -y of a line along +y whose frame is e1 = y, e2 = -x,
    // e3 = z: the values (0, 1, -2) are (-1, 0, -2) in global axes.
    CFemDataEasy3D model;
    CFemEasy3D driver;
    driver.m_pFemData = &model;
    std::vector<std::unique_ptr<CFemNode>> nodes;
    const auto node = [&](double x, double y) {
        // The list owns the nodes and holds pointers, so those handed to the elements stay valid
        // while it grows.
        nodes.push_back(std::make_unique<CFemNode>(6));
        nodes.back()->m_x = x, nodes.back()->m_y = y;
        return nodes.back().get();
    };
    CEleShellTri3Thick tri;
    tri.m_nodes = {node(0, 0), node(1, 0), node(0, 2)};
    CEleShellQua4Thick quad;
    // The quadrilateral lies on the other side of the edge from (0, 0) to (0, 2), so both elements
    // receive the very same piece.
    quad.m_nodes = {node(-1, 0), node(0, 0), node(0, 2), node(-1, 2)};
    // The piece runs from a to b, against the direction of P0 to P1. A serves for both ends, which
    // makes the load uniform.
    double A[6] = {0, 1, -2}, P0[3] = {0, 0, 0}, P1[3] = {0, 2, 0}, a[3] = {0, 2, 0}, b[3] = {0, 0, 0};
    ASSERT_EQ(driver.AddLineLoadToShell(&quad, A, A, P0, P1, a, b, 1, 0.0, 4), 1);
    ASSERT_EQ(driver.AddLineLoadToShell(&tri, A, A, P0, P1, a, b, 1, 0.0, 4), 1);
    const auto& onQuad = dynamic_cast<const CShellQua4Thick_XianLoad&>(*quad.m_loads.at(0));
    const auto& onTri = dynamic_cast<const CShellTri3Thick_XianLoad&>(*tri.m_loads.at(0));
    // The quadrilateral keeps its line load in global axes, the triangle in the axes of the piece,
    // so the same load is stored as different numbers.
    const double global[3] = {-1, 0, -2};
    // The triangle's piece axes: d = -y, n = Z x d = x, t3 = d x n = z.
    const double piece[3] = {0, -1, -2};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(onQuad.m_fStart[k], global[k], 1e-12);
        EXPECT_NEAR(onQuad.m_fEnd[k], global[k], 1e-12);
        EXPECT_NEAR(onTri.m_fStart[k], piece[k], 1e-12);
    }
    // The triangle keeps the ends in the order of the piece, so the start is at y = 2. Swapped
    // ends would contradict the piece axes, which follow that direction.
    EXPECT_DOUBLE_EQ(onTri.m_fY[0], 2.0);
    EXPECT_DOUBLE_EQ(onTri.m_fY[1], 0.0);
    // A piece that only touches the stretch at one end takes nothing.
    double c[3] = {0, 3, 0};
    // The piece from y = 2 to y = 3 meets the stretch only at its end. That counts as success, so
    // the call returns 1 and adds no record.
    ASSERT_EQ(driver.AddLineLoadToShell(&tri, A, A, P0, P1, P1, c, 1, 0.0, 4), 1);
    EXPECT_EQ(tri.m_loads.size(), 1u);
}

TEST(FemLoads3DEquilibrium, RealHostKeepsItsOwnLoadsOnce) {
    Slab s(false);
    // This member is not virtual, so it has beams of its own that already carry the -5 over its
    // length of 4. If the slab took the load as well, the reactions would show 40 instead of 20.
    CJsLineGouJian3D* beam = s.b.Beam(s.b.Straight(s.b.Point(0, 1, 0), s.b.Point(4, 1, 0), 0.5));
    AddLoad(beam, 2, {0, 0, -5}, {});
    s.Carry(beam);
    ASSERT_EQ(s.b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_TRUE(Solve(driver, s.b.model));
    ExpectBalance(driver, {0, 0, -20}, "a real host");
}

// Half the length of the cross product of two sides. It reads the first three nodes, so it suits
// triangles only.
double TriangleArea(const CFemElement& e) {
    const CFemNode* a = e.m_nodes[0];
    const CFemNode* b = e.m_nodes[1];
    const CFemNode* c = e.m_nodes[2];
    const double u[3] = {b->m_x - a->m_x, b->m_y - a->m_y, b->m_z - a->m_z};
    const double v[3] = {c->m_x - a->m_x, c->m_y - a->m_y, c->m_z - a->m_z};
    return 0.5 * std::sqrt(std::pow(u[1] * v[2] - u[2] * v[1], 2) + std::pow(u[2] * v[0] - u[0] * v[2], 2) +
                           std::pow(u[0] * v[1] - u[1] * v[0], 2));
}

TEST(FemLoads3DEquilibrium, AreaLoadsOfEveryHost) {
    struct Case {
        const char* what;
        std::function<void(Slab&)> load;
        double applied;    // Fz from the model
        double tolerance;  // of the mesh's answer to it
    };
    // The whole slab gives -2 * 8 = -16. The three patches are 1 x 1: the plain one gives -3, the
    // one with corner values -1 to -4 their mean of -2.5, and the one with four equal corners -4.
    const Case cases[] = {
        {"whole member", [](Slab& s) { s.AreaLoad(0, -2.0); }, -16.0, 1e-9},
        {"point", [](Slab& s) {
             CJsNode3D* p = s.b.Point(1.3, 0.7, 0);
             auto force = std::make_unique<CJsNodeLoad3D>();
             force->m_nGongKuangHao = 1;
             force->m_fP[2] = -5.0;
             p->m_cLoad.push_back(std::move(force));
             CJsMianLoad3D* load = s.AreaLoad(1, 0.0);
             load->m_pHostNode = p;
             load->m_nHostID = p->m_nID;
         }, -5.0, 1e-9},
        {"domain", [](Slab& s) {
             CJsMianLoad3D* load = s.AreaLoad(3, -3.0);
             load->m_pHostDomain = s.b.Rect(0.5, 0.5, 0, 1, 1, 0.5);
             load->m_nHostID = load->m_pHostDomain->m_nID;
         }, -3.0, 1e-9},
        {"bilinear domain", [](Slab& s) {
             CJsMianLoad3D* load = s.AreaLoad(4, 0.0);
             load->m_pHostDomain = s.b.Rect(0.5, 0.5, 0, 1, 1, 0.25);
             load->m_nHostID = load->m_pHostDomain->m_nID;
             for (int k = 0; k < 4; ++k) load->m_fQCoef[k] = -(k + 1.0);
         }, -2.5, 0.02},
        {"four corners", [](Slab& s) {
             // Only corner coordinates are given here and no rectangle is added to the model,
             // unlike the domain cases, so the mesh's answer gets the widest tolerance.
             CJsMianLoad3D* load = s.AreaLoad(5, 0.0);
             const double x[4] = {2.5, 3.5, 3.5, 2.5}, y[4] = {0.5, 0.5, 1.5, 1.5};
             for (int k = 0; k < 4; ++k) {
                 load->m_fCornerX[k] = x[k], load->m_fCornerY[k] = y[k];
                 load->m_fQCoef[k] = -4.0;
             }
         }, -4.0, 0.35},
    };
    for (const Case& c : cases) {
        Slab s(false);
        c.load(s);
        ASSERT_EQ(s.b.Prepare(), 1) << c.what;
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, s.b.model)) << c.what;
        // What the elements carry, and what the model gave.
        double carried = 0.0;
        // Loads end up in three places: as a pressure on an element, as a point record inside an
        // element, or on a node. All of them have to be summed, since the kind of host decides
        // which is used.
        for (const CFemElement* e : s.slab->m_cFemEle)
            for (const auto& load : e->m_loads)
                if (const auto* area = dynamic_cast<const CShellTri3Thick_MianLoad*>(load.get()))
                    carried += area->m_fQ * TriangleArea(*e);
                else if (const auto* point = dynamic_cast<const CShellPointLoadRecord*>(load.get()))
                    carried += point->m_fF[2];
        // A node without elements passes nothing to the solve, so its loads are left out of the
        // sum.
        for (const auto& node : driver.m_nodes)
            if (!node->m_elements.empty())
                for (const auto& load : node->m_loads) carried += load->m_fValue[2];
        // Two separate questions: the reactions must balance what the mesh carries to rounding,
        // while the carried load may miss the model's by the tolerance of the case.
        ExpectBalance(driver, {0, 0, carried}, c.what);
        EXPECT_NEAR(carried, c.applied, c.tolerance * std::fabs(c.applied)) << c.what;
    }
}

// A virtual 4 x 6 member over four edge beams held at the corners.
struct Bay {
    ModelBuilder b;
    CJsMianGouJian3D* bay = nullptr;
    std::vector<CJsLineGouJian3D*> edges;
    explicit Bay(int transfer) {
        CJsDomain3D* d = b.Rect(0, 0, 0, 4, 6, 0.5);
        bay = b.Shell(d, 0.2, 0.0);
        bay->m_bVirtual = 1;
        // At this moment the model holds only the rectangle's four corners, so the loop fixes them
        // alone; points added earlier would be fixed as well.
        for (const auto& p : b.model.m_cNode) loads3dtest::Fix(p.get());
        // One real beam for each side, in the order of the model's lines.
        for (const auto& line : b.model.m_cLine) edges.push_back(b.Beam(line.get()));
        auto load = std::make_unique<CJsMianLoad3D>();
        load->m_nID = 1;
        load->m_nGongKuangHao = 1;
        load->m_nDaoHeType = transfer;
        load->m_fQ = -10.0;
        bay->m_cLoad.push_back(std::move(load));
    }
};

// The vertical load the beams of a member carry.
double CarriedBy(const CJsLineGouJian3D& member) {
    double total = 0.0;
    for (CFemElement* e : member.m_cFemEle) {
        auto& beam = static_cast<CEleBeam3D&>(*e);
        double lambda[9];
        beam.Lambda(lambda);
        for (const auto& load : beam.m_loads) {
            // The cast is unchecked: it holds as long as the beams carry distributed loads only,
            // as they do after these transfers.
            const auto& spread = static_cast<const CBeam3D_FenBuLoad&>(*load);
            double z = 0.0;
            // The record's values are along the beam's own axes. The third row of lambda holds
            // their global Z components, and the mean of the end values times the length is the
            // exact total of a linear load.
            for (int k = 0; k < 3; ++k) z += lambda[6 + k] * (spread.m_fQ1[k] + spread.m_fQ2[k]) / 2.0;
            total += z * spread.m_fLength;
        }
    }
    return total;
}

TEST(FemLoads3DEquilibrium, TransfersOfAVirtualBay) {
    struct Case {
        const char* what;
        int transfer;
        double shortEdge, longEdge;  // the load each 4- and 6-long beam carries
    };
    // The bay carries -10 * 24 = -240. Under X and Y a short edge takes a triangle of 4 * 2 / 2
    // and a long one a trapezoid of (6 + 2) / 2 * 2, that is 40 and 80. Along the perimeter 240 /
    // 20 = 12 per length gives 48 and 72. With corners the beams stay free and each corner takes
    // 60.
    const Case cases[] = {
        {"X", 0, -120.0, 0.0}, {"X and Y", 2, -40.0, -80.0}, {"perimeter", 3, -48.0, -72.0}, {"corners", 4, 0.0, 0.0}};
    for (const Case& c : cases) {
        Bay bay(c.transfer);
        ASSERT_EQ(bay.b.Prepare(), 1) << c.what;
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, bay.b.model)) << c.what;
        ExpectBalance(driver, {0, 0, -240.0}, c.what);
        // X loads the edges along the rectangle's first side c0c1.
        CFPoint corner[4];
        // isRect also fills in the corners in its own order, so the test does not assume which
        // side comes first.
        ASSERT_EQ(bay.bay->m_pDomain->isRect(corner), 1);
        const double first = std::hypot(corner[1].x - corner[0].x, corner[1].y - corner[0].y);
        for (const CJsLineGouJian3D* edge : bay.edges) {
            const double length = edge->m_pJsLine->GetLength();
            const bool isShort = std::fabs(length - 4.0) < 1e-9;
            double expected = isShort ? c.shortEdge : c.longEdge;
            // The two edges along the first side share everything, each over half of the other
            // side, whose length is 10 - first. A first side of 4 gives -10 * 3 * 4 = -120, and
            // one of 6 gives -10 * 2 * 6 = -120.
            if (c.transfer == 0) expected = std::fabs(length - first) < 1e-6 ? -10.0 * (10.0 - first) / 2.0 * first : 0.0;
            EXPECT_NEAR(CarriedBy(*edge), expected, 1e-9) << c.what << " edge " << length;
        }
        if (c.transfer == 4)
            for (const auto& p : bay.b.model.m_cNode) {
                // The fixed corners carry the load straight into the supports, so it is found on
                // the nodes and not on the beams.
                const CFemNode* node = loads3dtest::NodeAt(driver, p->m_fx, p->m_fy, p->m_fz);
                ASSERT_TRUE(node && node->m_loads.size() == 1u);
                EXPECT_NEAR(node->m_loads.front()->m_fValue[2], -60.0, 1e-9);
            }
    }
}

}  // namespace loads3d_equilibrium_test

namespace loads3d_equilibrium_test {

TEST(FemLoads3DEquilibrium, PointLoadWithoutHostIsReportedAndTheRestApplied) {
    Slab s(false);
    ASSERT_EQ(s.b.Prepare(), 1);
    CFemEasy3D driver;
    // Fill runs while the slab has no loads, so what the elements hold at the end comes from the
    // direct call below alone.
    ASSERT_EQ(loads3dtest::Fill(driver, s.b.model), 1);
    // Host kind 1 with no point set: this load must be reported by its number and skipped.
    s.AreaLoad(1, 0.0)->m_nID = 77;
    s.AreaLoad(0, -1.0);
    calcframe::ResetMessageState();
    // The call still returns 1, and the faulty load comes first in the list, so the second one
    // shows that the loop goes on after it.
    ASSERT_EQ(driver.AddMianLoad(s.slab), 1);
    EXPECT_TRUE(loads3dtest::Said("错误：面荷载[id=77]没有作用点, 未施加"));
    for (const CFemElement* e : s.slab->m_cFemEle) {
        ASSERT_EQ(e->m_loads.size(), 1u);
        // Each triangle holds exactly one record, the pressure of the second load. The cast to a
        // reference throws if the record is of another type.
        EXPECT_DOUBLE_EQ(dynamic_cast<const CShellTri3Thick_MianLoad&>(*e->m_loads[0]).m_fQ, -1.0);
    }
}

}  // namespace loads3d_equilibrium_test
