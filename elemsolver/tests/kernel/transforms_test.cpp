/*
 * Checks the matrices that take freedoms between global axes, a node's own axes and the master of
 * a rigid link. Every test starts from the same two-node model, gives a node a coordinate system
 * or ties the second node to the first, and compares matrix entries. The return value is checked
 * too: 1 when a matrix applies, 0 when none does. Rotation R and link matrix Q come first, then
 * their product T, then the node blocks of an element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_transforms.h"
#include "elemsolver/fem_zhucong.h"
#include "support/truss_bar.h"

namespace {

constexpr int kAll[6] = {0, 1, 2, 3, 4, 5};

struct Model {
    FemNodeList nodes;
    FemCoordinateList coordinates;
    FemRelationList relations;
    // Built from the three lists above, so it must be declared after them; relations added later
    // by Tie are still seen through it.
    FemModelLists lists{nodes, coordinates, relations};

    Model() {
        for (int i = 1; i <= 2; ++i) {
            nodes.push_back(std::make_unique<CFemNode>(6));
            nodes.back()->m_nNum = i;
        }
        nodes[0]->m_x = 1.0;
        nodes[0]->m_y = 2.0;
        nodes[0]->m_z = 3.0;
        nodes[1]->m_x = 1.5;
        nodes[1]->m_y = 1.0;
        nodes[1]->m_z = 5.0;
        auto system = std::make_unique<CFemCoordinate>();
        system->m_fPrecession = 0.3;
        system->m_fNutation = -0.7;
        system->m_fSpin = 1.1;
        coordinates.push_back(std::move(system));
    }
    // Node 2 follows node 1 on the listed positions.
    void Tie(std::vector<int> positions) {
        // Numbers count from 1 as m_nNum does, so master 1 is nodes[0]. The copy into m_nFree is
        // not bounded; callers pass at most six positions.
        auto relation = std::make_unique<CFemZhuCongGuanXi>();
        relation->m_nMaster = 1;
        relation->m_slaves = {2};
        relation->m_nFreeNum = static_cast<int>(positions.size());
        std::copy(positions.begin(), positions.end(), relation->m_nFree);
        relations.push_back(std::move(relation));
    }
};

// The expected entries come from form_euler_lamda itself, so the tests check where they are
// placed, not the Euler formula.
std::vector<double> Lambda(const CFemCoordinate& c) {
    std::vector<double> lambda(9);
    form_euler_lamda(c.m_fPrecession, c.m_fNutation, c.m_fSpin, lambda.data());
    return lambda;
}

TEST(FemTransformsTest, NodeRotationIsMadeOfTheEulerMatrix) {
    Model model;
    double out[36];
    EXPECT_EQ(GetNodeR(*model.nodes[0], model.coordinates, out, 6, kAll), 0);  // global axes
    model.nodes[0]->m_nCoord = 1;
    ASSERT_EQ(GetNodeR(*model.nodes[0], model.coordinates, out, 6, kAll), 1);
    const auto lambda = Lambda(*model.coordinates[0]);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const bool sameKind = (i < 3) == (j < 3);
            // The blocks hold lambda transposed: row 4, column 3 reads lambda[0 * 3 + 1].
            EXPECT_EQ(out[i * 6 + j], sameKind ? lambda[(j % 3) * 3 + i % 3] : 0.0) << i << j;
        }
    // A plane frame (Ux, Uy, Rz) picks its entries by global freedom.
    const int frame[3] = {0, 1, 5};
    double plane[9];
    ASSERT_EQ(GetNodeR(*model.nodes[0], model.coordinates, plane, 3, frame), 1);
    EXPECT_EQ(plane[0 * 3 + 1], lambda[1 * 3 + 0]);
    // Row 2 stands for global freedom 5, a rotation, so it reads lambda[8] and has no coupling
    // with row 0.
    EXPECT_EQ(plane[2 * 3 + 2], lambda[2 * 3 + 2]);
    EXPECT_EQ(plane[0 * 3 + 2], 0.0);
    model.nodes[0]->m_nCoord = 2;  // no such system
    EXPECT_EQ(GetNodeR(*model.nodes[0], model.coordinates, out, 6, kAll), 0);
}

TEST(FemTransformsTest, RigidLinkOfASlaveNode) {
    Model model;
    double out[36];
    EXPECT_EQ(GetNodeQ(*model.nodes[1], model.nodes, model.relations, out, 6, kAll), 0);
    model.Tie({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(GetNodeQ(*model.nodes[1], model.nodes, model.relations, out, 6, kAll), 1);
    const double dx = 0.5, dy = -1.0, dz = 2.0;
    // The slave moves by the master's translation plus the master's rotation crossed with the
    // offset (dx, dy, dz). A unit turn about Y gives dz = 2 along X and -dx = -0.5 along Z.
    const double expected[36] = {1, 0, 0, 0,  dz, -dy, 0, 1, 0, -dz, 0,  dx, 0, 0, 1, dy, -dx, 0,
                                 0, 0, 0, 1,  0,  0,   0, 0, 0, 0,   1,  0,  0, 0, 0, 0,  0,   1};
    for (int i = 0; i < 36; ++i) EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(GetNodeQ(*model.nodes[0], model.nodes, model.relations, out, 6, kAll), 0);  // master
}

TEST(FemTransformsTest, TranslationOnlyRelationLeavesRotationsAtIdentity) {
    Model model;
    // With no rotation tied the lever arms drop out: the link still returns 1, but Q is the
    // identity although the nodes lie apart.
    model.Tie({0, 1, 2});
    double out[36];
    ASSERT_EQ(GetNodeQ(*model.nodes[1], model.nodes, model.relations, out, 6, kAll), 1);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_EQ(out[i * 6 + j], i == j ? 1.0 : 0.0) << i << j;
}

TEST(FemTransformsTest, NodeTransformationIsQTimesR) {
    Model model;
    double r[36], q[36], t[36], expected[36];
    model.nodes[1]->m_nCoord = 1;
    ASSERT_EQ(GetNodeT(*model.nodes[1], model.lists, t, 6, kAll), 1);  // R alone
    GetNodeR(*model.nodes[1], model.coordinates, r, 6, kAll);
    EXPECT_EQ(std::vector<double>(t, t + 36), std::vector<double>(r, r + 36));
    model.Tie({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(GetNodeT(*model.nodes[1], model.lists, t, 6, kAll), 1);
    GetNodeQ(*model.nodes[1], model.nodes, model.relations, q, 6, kAll);
    // The order matters: q stands on the left and r on the right, and the reverse product differs
    // in general.
    mut_matrix(expected, q, r, 6, 6, 6);
    for (int i = 0; i < 36; ++i) EXPECT_DOUBLE_EQ(t[i], expected[i]) << i;
    EXPECT_EQ(GetNodeT(*model.nodes[0], model.lists, t, 6, kAll), 0);
}

// Reports itself as a super element, for which GetEleT has to return 0 even when a node has its
// own axes.
class SuperBar : public femtest::TrussBar {
public:
    int IsSuperEle() override { return 1; }
};

TEST(FemTransformsTest, ElementTransformationPlacesNodeBlocks) {
    Model model;
    femtest::TrussBar bar;
    bar.m_nodes = {model.nodes[0].get(), model.nodes[1].get()};
    // Two nodes with two freedoms each make a 4 x 4 matrix. The first node keeps global axes, so
    // its block is the identity; the second node's block starts at row and column 2.
    double out[16];
    EXPECT_EQ(GetEleT(bar, model.lists, out), 0);
    model.nodes[1]->m_nCoord = 1;
    ASSERT_EQ(GetEleT(bar, model.lists, out), 1);
    const auto lambda = Lambda(*model.coordinates[0]);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2 * 4 + 2], lambda[0]);
    EXPECT_EQ(out[2 * 4 + 3], lambda[1 * 3 + 0]);
    EXPECT_EQ(out[3 * 4 + 2], lambda[0 * 3 + 1]);
    EXPECT_EQ(out[0 * 4 + 2], 0.0);
    SuperBar super;
    super.m_nodes = bar.m_nodes;
    EXPECT_EQ(GetEleT(super, model.lists, out), 0);
}

}  // namespace
