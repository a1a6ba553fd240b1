/*
 * Exercises the finite element objects in memory: their defaults, copies, node constraints, and
 * the element queries that gather node data. The element tests use a two-node bar whose nodes the
 * test fills directly; the bar then reads equation numbers and displacements through its node
 * pointers. Nodal forces also need loads and a set of case factors, which must be supplied before
 * GetJieDianLi is called. The expected numbers are small enough to follow by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_zhucong.h"
#include "support/truss_bar.h"

namespace {

using femtest::TrussAxialLoad;
using femtest::TrussBar;

// A bar from (0, 0) to (3, 4): length 5, direction (0.6, 0.8).
struct BarFixture {
    // The bar keeps the addresses of these two nodes, so a copied fixture would still point at the
    // nodes of the original.
    CFemNode start{2};
    CFemNode end{2};
    TrussBar bar;
    BarFixture() {
        end.m_x = 3.0;
        end.m_y = 4.0;
        // With length 5 this gives an axial stiffness EA / L of 2.
        bar.m_fEA = 10.0;
        bar.m_nodes = {&start, &end};
    }
    void AddLoad(short loadCase, double q) {
        auto load = std::make_unique<TrussAxialLoad>();
        load->m_nCase = loadCase;
        load->m_fQ = q;
        // The bar's list takes over the load, so the local pointer is empty afterwards.
        bar.m_loads.push_back(std::move(load));
    }
};

TEST(FemObjectsTest, DefaultsOfTheObjects) {
    CFemNode node(3);
    EXPECT_EQ(node.m_nType, FEM_TYPE_NODE);
    EXPECT_EQ(node.m_nID, 0);
    EXPECT_EQ(node.m_nNum, 1);
    EXPECT_EQ(node.m_nFreeNum, 3);
    // -1 marks a freedom without an equation number.
    EXPECT_EQ(node.m_nEq[5], -1);
    EXPECT_DOUBLE_EQ(node.m_fTol, 0.01);
    EXPECT_TRUE(node.m_caseValues.empty());

    TrussBar bar;
    EXPECT_EQ(bar.m_nNum, 0);
    EXPECT_EQ(bar.m_nDofFamily, 2);
    EXPECT_EQ(bar.m_caseFactors, nullptr);

    CFemZhuCongGuanXi relation;
    EXPECT_EQ(relation.m_nType, FEM_TYPE_ZHUCONG);
    EXPECT_EQ(relation.m_nMaster, 1);
    EXPECT_EQ(relation.m_nFreeNum, 6);
    EXPECT_EQ(relation.m_nFree[0], -1);

    TrussAxialLoad load;
    EXPECT_EQ(load.m_nCase, 1);
    EXPECT_EQ(load.m_nAux, 1);
    CFemNodeLoad nodeLoad;
    EXPECT_EQ(nodeLoad.m_nType, FEM_TYPE_NODE_LOAD);
    EXPECT_EQ(nodeLoad.m_nCase, 1);

    CFemFun fun;
    EXPECT_DOUBLE_EQ(fun.m_fTol, 1e-10);
    EXPECT_EQ(fun.m_nAbort, 0);
    EXPECT_DOUBLE_EQ(fun.GetKey(), 1.0);
}

// The fields are set to values other than the defaults, so a copy that merely constructs a new
// object would be noticed.
TEST(FemObjectsTest, CopiesCarryTheirFields) {
    CFemCoordinate system;
    system.m_nID = 7;
    system.m_fPrecession = 0.1;
    system.m_fNutation = 0.2;
    system.m_fSpin = 0.3;
    const CFemCoordinate copy = system;
    EXPECT_EQ(copy.m_nType, FEM_TYPE_COORDINATE);
    EXPECT_EQ(copy.m_nID, 7);
    EXPECT_EQ(copy.m_fSpin, 0.3);

    TrussAxialLoad load;
    load.m_nID = 4;
    load.m_nCase = 3;
    load.m_nAux = 9;
    load.m_fQ = 2.5;
    TrussAxialLoad other;
    // Assignment has to carry the base fields (ID, case, auxiliary number) as well as the load's
    // own m_fQ.
    other = load;
    EXPECT_EQ(other.m_nID, 4);
    EXPECT_EQ(other.m_nCase, 3);
    EXPECT_EQ(other.m_nAux, 9);
    EXPECT_EQ(other.m_fQ, 2.5);

    CFemFun fun;
    fun.m_fTol = 1e-6;
    fun.m_nAbort = 1;
    const CFemFun funCopy = fun;
    EXPECT_EQ(funCopy.m_fTol, 1e-6);
    EXPECT_EQ(funCopy.m_nAbort, 1);
}

// Every present kind against every new kind: only a larger kind replaces.
TEST(FemObjectsTest, AddYueShuReplacesOnlyBySmallerKinds) {
    for (int present = YUESHU_FREE; present <= YUESHU_GIVEN_DISP; ++present)
        for (int kind = YUESHU_FREE; kind <= YUESHU_GIVEN_DISP; ++kind) {
            CFemNode node(3);
            node.m_nYueShu[1] = present;
            // The old value -1 and the new value 5 show whether the value is replaced together
            // with the kind, and only then.
            node.m_fYueShu[1] = -1.0;
            const int result = node.AddYueShu(1, static_cast<FEM_YUESHU>(kind), 5.0);
            // An equal kind does not replace: a second constraint of the same kind returns 0 and
            // the first value stays.
            const bool replaced = kind > present;
            SCOPED_TRACE(testing::Message() << "present " << present << " new " << kind);
            EXPECT_EQ(result, replaced ? 1 : 0);
            EXPECT_EQ(node.m_nYueShu[1], replaced ? kind : present);
            EXPECT_EQ(node.m_fYueShu[1], replaced ? 5.0 : -1.0);
        }
}

// With three freedoms the valid positions are 0 to 2. Position 3 exists in the node's arrays but
// is refused, and its kind stays free.
TEST(FemObjectsTest, AddYueShuRefusesPositionsOutsideTheNode) {
    CFemNode node(3);
    EXPECT_EQ(node.AddYueShu(3, YUESHU_FIXED, 0.0), 0);
    EXPECT_EQ(node.AddYueShu(-1, YUESHU_FIXED, 0.0), 0);
    EXPECT_EQ(node.m_nYueShu[3], YUESHU_FREE);
    EXPECT_EQ(node.AddYueShu(2, YUESHU_FIXED, 0.0), 1);
}

TEST(FemObjectsTest, IsZhiZuoLooksAtTheNodesOwnFreedomsOnly) {
    CFemNode node(3);
    EXPECT_EQ(node.IsZhiZuo(), 0);
    // Position 4 lies beyond the three freedoms, so a constraint there does not make the node a
    // support; a spring at position 2 does.
    node.m_nYueShu[4] = YUESHU_FIXED;
    EXPECT_EQ(node.IsZhiZuo(), 0);
    node.m_nYueShu[2] = YUESHU_SPRING;
    EXPECT_EQ(node.IsZhiZuo(), 1);
}

// The map lists which freedom stands at each position of the model. The bar looks up Ux (0) and Uy
// (1) in it and uses the position found, not the freedom's own number, as index into m_nEq; a
// freedom that is not in the map gives -1.
TEST(FemObjectsTest, EquationNumbersFollowTheModelsFreedomMap) {
    BarFixture f;
    f.start.m_nEq[0] = 11;
    f.start.m_nEq[1] = 12;
    f.start.m_nEq[2] = 13;
    f.end.m_nEq[0] = 21;
    f.end.m_nEq[1] = 22;
    f.end.m_nEq[2] = 23;
    int out[4];
    const int frame[3] = {0, 1, 5};  // Ux, Uy, Rz
    EXPECT_EQ(f.bar.Get_ijk_fr(out, 3, frame), 4);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{11, 12, 21, 22}));
    const int onlyUy[2] = {5, 1};  // Ux missing, Uy at position 1
    f.bar.Get_ijk_fr(out, 2, onlyUy);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{-1, 12, -1, 22}));
    const int plate[3] = {2, 3, 4};  // no in-plane freedom at all
    f.bar.Get_ijk_fr(out, 3, plate);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(FemObjectsTest, NodeListQueries) {
    BarFixture f;
    CFemNode stranger(2);
    EXPECT_EQ(f.bar.GetNumFreedom(), 4);
    // LinkNode returns the node's index in the element's list, or -1 for a node that is not in it.
    EXPECT_EQ(f.bar.LinkNode(&f.end), 1);
    EXPECT_EQ(f.bar.LinkNode(&stranger), -1);
    f.start.m_fDisp[0] = 1.0;
    f.start.m_fDisp[1] = 2.0;
    f.start.m_fDisp[2] = 9.0;  // beyond the element's two freedoms
    f.end.m_fDisp[0] = 3.0;
    f.end.m_fDisp[1] = 4.0;
    double u[4];
    EXPECT_EQ(f.bar.GetGlobalDisp(u), 1);
    EXPECT_EQ(std::vector<double>(u, u + 4), (std::vector<double>{1, 2, 3, 4}));
}

TEST(FemObjectsTest, GetUeTurnsDisplacementsIntoLocalAxes) {
    BarFixture f;
    f.end.m_fDisp[0] = 0.3;
    f.end.m_fDisp[1] = 0.4;
    double ue[4];
    EXPECT_EQ(f.bar.GetUe(ue), 1);
    EXPECT_NEAR(ue[2], 0.5, 1e-15);
    EXPECT_NEAR(ue[3], 0.0, 1e-15);
}

// lambda^T (K lambda u - sum factor * f) by hand: k = EA / L = 2, axial
// elongation 0.5, loads q = 2 (case 1) and q = -1 (case 2) with factors
// 0.5 and 2 give 0.5 * 5 + 2 * (-2.5) = -2.5 on each axial freedom.
TEST(FemObjectsTest, GetJieDianLiMatchesAHandComputation) {
    BarFixture f;
    f.end.m_fDisp[0] = 0.3;
    f.end.m_fDisp[1] = 0.4;
    f.AddLoad(1, 2.0);
    f.AddLoad(2, -1.0);
    // Case numbers start at 1, so case 1 takes factors[0] and case 2 takes factors[1].
    const double factors[2] = {0.5, 2.0};
    f.bar.SetCaseFactors(factors, 2);
    double out[4];
    ASSERT_EQ(f.bar.GetJieDianLi(out), 1);
    // The stiffness gives -1 and +1 on the two axial freedoms; subtracting the load sum -2.5
    // leaves 1.5 and 3.5, which are then turned back into global axes with (0.6, 0.8).
    const double expected[4] = {0.6 * 1.5, 0.8 * 1.5, 0.6 * 3.5, 0.8 * 3.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], expected[i], 1e-14) << i;
}

TEST(FemObjectsTest, GetJieDianLiWritesNothingWithoutUsableFactors) {
    BarFixture f;
    f.AddLoad(2, 1.0);
    // The sevens show whether a refused call has written part of its result.
    double out[4] = {7, 7, 7, 7};
    EXPECT_EQ(f.bar.GetJieDianLi(out), 0);  // no factors yet
    const double one[1] = {1.0};
    // One factor covers case 1 only, while the bar's load belongs to case 2.
    f.bar.SetCaseFactors(one, 1);
    EXPECT_EQ(f.bar.GetJieDianLi(out), 0);  // case 2 lies outside the view
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{7, 7, 7, 7}));
}

}  // namespace
