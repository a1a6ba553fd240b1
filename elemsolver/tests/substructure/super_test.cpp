// A condensed substructure bound into the rest of the model, solved by the
// symmetric, blocked, unsymmetric and sparse paths, against the whole model.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/fem_messages.h"
#include "support/chain_models.h"
#include "support/dense_element.h"
#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// One way of solving the model that contains the super element. The fields are set on the model
// before the solve, except sparse, which selects Calculate_New().
struct PathCase {
    const char* name;
    int blockSize;  // 0: default (one block)
    int symmetric;
    int superAsOrdinary;
    bool sparse;
};

TEST(FemSuperTest, TwoSubstructuresEqualTheWholeModel) {
    ScratchWork work;
    TestModel whole;
    BuildFullChain(whole);
    ASSERT_EQ(whole.Calculate(nullptr, nullptr, nullptr), 1);
    // The result is compared by node, not by equation, because the two models number different
    // sets of unknowns.
    const std::vector<double> expected = Displacements(whole, {1, 2, 3, 4, 5});

    for (const PathCase& c : {PathCase{"in core", 0, 1, 0, false}, PathCase{"blocked", 40, 1, 0, false},
                              PathCase{"as ordinary", 0, 1, 1, false},
                              PathCase{"unsymmetric", 0, 0, 0, false},
                              PathCase{"unsymmetric blocked", 40, 0, 0, false},
                              PathCase{"unsymmetric as ordinary", 40, 0, 1, false},
                              PathCase{"sparse", 0, 1, 0, true}}) {
        SCOPED_TRACE(c.name);
        // Both models are built afresh for each path. Model a has to live through the solve of b,
        // since the stiffness file that b reads lies in the folder of a.
        TestModel a, b;
        BuildSubstructureA(a);
        a.m_nBlockSize = 60;
        std::unique_ptr<CEleSuper3D> super = CondenseA(a, 3);
        ASSERT_TRUE(super);
        BuildRestB(b);
        // Bind while super still owns the element; the move into m_elements leaves the pointer
        // empty.
        ASSERT_EQ(b.SetSuperEleNode(super.get()), 1);
        ASSERT_EQ(super->m_nodes.size(), 2u);
        // The bound nodes must follow the order of the boundary nodes, as the rows of the
        // condensed matrix do.
        EXPECT_EQ(super->m_nodes[0], b.m_nodes[3].get());
        EXPECT_EQ(super->m_nodes[1], b.m_nodes[4].get());
        b.m_elements.push_back(std::move(super));
        if (c.blockSize) b.m_nBlockSize = c.blockSize;
        b.m_nSymmetry = c.symmetric;
        b.m_nSuperAsOrdinary = c.superAsOrdinary;
        ASSERT_EQ(c.sparse ? b.Calculate_New() : b.Calculate(nullptr, nullptr, nullptr), 1);
        if (c.blockSize) {
            // Without this check a path meant to test blocks could pass with everything in one
            // block.
            EXPECT_GT(b.m_nBlockNum, 1);
        }
        EXPECT_LT(RelativeError(Displacements(b, {1, 2, 3, 4, 5}), expected), 1e-9);
    }
}

TEST(FemSuperTest, PointsBindToTheFirstNodeInModelOrder) {
    ScratchWork work;
    TestModel model;
    MakeSpaceModel(model);
    CFemNode point(6);
    point.m_x = 1.0;
    point.m_y = 2.0;
    AddNode(model, 5.0, 5.0);
    AddNode(model, 1.009, 1.995);  // within 0.01 on each axis
    AddNode(model, 1.0, 2.0);      // exact, but later
    CEleSuper3D super;
    super.m_points = {&point};
    ASSERT_EQ(model.SetSuperEleNode(&super), 1);
    ASSERT_EQ(super.m_nodes.size(), 1u);
    // The second node is off by 0.009 and 0.005, within the tolerance, and wins over the exact
    // third one: the search takes the first match, not the nearest. The number stored beside it
    // counts from 1.
    EXPECT_EQ(super.m_nodes[0], model.m_nodes[1].get());
    EXPECT_EQ(super.m_nodeNumbers, std::vector<int>{2});

    calcframe::ResetMessageState();
    point.m_x = 3.0;  // no node near
    // The element was bound before, but moving its point away must make a new binding fail and not
    // keep the old node.
    EXPECT_EQ(model.SetSuperEleNode(&super), 0);
    EXPECT_TRUE(HasInfo("CFem3D::SetNodeInElement 时超级单元节点编号超界!"));
}

TEST(FemSuperTest, ShortBlockOfTheStiffnessFileStopsTheAssembly) {
    ScratchWork work;
    TestModel a, b;
    BuildSubstructureA(a);
    a.m_nBlockSize = 60;
    std::unique_ptr<CEleSuper3D> super = CondenseA(a, 4);
    ASSERT_TRUE(super);
    // 100 bytes hold twelve whole doubles, while the upper triangle for 12 boundary freedoms has
    // 78. The cut comes after the condensation, so the element itself is complete.
    std::filesystem::resize_file(super->m_strStiffFile, 100);  // truncated
    BuildRestB(b);
    ASSERT_EQ(b.SetSuperEleNode(super.get()), 1);
    b.m_elements.push_back(std::move(super));
    // The same model is solved twice, so the first failure must not prevent the second attempt
    // from reaching the assembly. The messages are reset inside the loop, or the text from the
    // first pass would satisfy the second check.
    for (int symmetric : {1, 0}) {
        calcframe::ResetMessageState();
        b.m_nSymmetry = symmetric;
        EXPECT_EQ(b.Calculate(nullptr, nullptr, nullptr), 0);
        EXPECT_TRUE(HasInfo("形成刚度阵时出错 !"));
    }
}

}  // namespace
