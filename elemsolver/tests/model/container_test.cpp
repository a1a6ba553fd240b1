// Container operations, load-case factors, and the stops where the super
// element's branches are still to come.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

TEST(FemContainerTest, CoordinateSystemsAreSharedWithin1e7) {
    TestModel model;
    EXPECT_EQ(model.AddOneCoordinate(0.0, 0.0, 0.0), 1);
    // The angles are compared one by one: each differs by less than 1e-7, although the distance
    // over all three, about 1.14e-7, does not.
    EXPECT_EQ(model.AddOneCoordinate(0.5e-7, -0.5e-7, 0.9e-7), 1);
    EXPECT_EQ(model.AddOneCoordinate(0.0, 0.0, 1e-7), 2);  // exactly 1e-7 apart
    // The same angles again find the second system instead of adding a third.
    EXPECT_EQ(model.AddOneCoordinate(0.0, 0.0, 1e-7), 2);
    EXPECT_EQ(model.m_coordinates.size(), 2u);
}

TEST(FemContainerTest, LookupsOfRelationsElementsAndIsolatedNodes) {
    TestModel model;
    MakePlaneTruss(model);
    for (int i = 0; i < 4; ++i) AddNode(model, i, 0);
    AddBar(model, 1, 2, 1);
    AddBar(model, 2, 3, 1);
    auto relation = std::make_unique<CFemZhuCongGuanXi>();
    relation->m_nMaster = 1;
    relation->m_slaves = {3};
    // The raw pointer is taken before the move; ownership passes to the model, but the object
    // keeps its address.
    CFemZhuCongGuanXi* tie = relation.get();
    model.m_relations.push_back(std::move(relation));
    ASSERT_EQ(model.SetNodeInElement(), 1);

    // Node 3 is the slave and finds its relation; node 2 belongs to none and gets null.
    EXPECT_EQ(model.GetZhuCongGuanXi(model.m_nodes[2].get()), tie);
    EXPECT_EQ(model.GetZhuCongGuanXi(model.m_nodes[1].get()), nullptr);
    std::vector<CFemElement*> users;
    EXPECT_EQ(model.GetDianSElement(model.m_nodes[1].get(), users), 1);
    EXPECT_EQ(users, (std::vector<CFemElement*>{model.m_elements[0].get(), model.m_elements[1].get()}));
    users.clear();
    // Node 4 has no bar, so the result is 0, and the isolated-node query below answers 1 for it,
    // as it does for null.
    EXPECT_EQ(model.GetDianSElement(model.m_nodes[3].get(), users), 0);
    EXPECT_EQ(model.IfGuLiDian(nullptr), 1);
    EXPECT_EQ(model.IfGuLiDian(model.m_nodes[3].get()), 1);
    EXPECT_EQ(model.IfGuLiDian(model.m_nodes[0].get()), 0);
}

TEST(FemContainerTest, LoadCaseFactorsFollowTheCaseCount) {
    TestModel model;
    ASSERT_EQ(model.LoadCaseFactors().size(), 1u);
    model.SetLoadCaseNum(3);
    model.LoadCaseFactors()[2] = 1.5;
    model.SetLoadCaseNum(1000);
    ASSERT_EQ(model.LoadCaseFactors().size(), 1000u);
    EXPECT_EQ(model.LoadCaseFactors()[2], 1.5);
    // Growing keeps the factors already set and fills the new ones with zero; index 999 is the
    // last of them.
    EXPECT_EQ(model.LoadCaseFactors()[999], 0.0);
    model.SetLoadCaseNum(2);
    EXPECT_EQ(model.LoadCaseFactors().size(), 2u);
}

TEST(FemContainerTest, ReactionsOutsideTheNodeListAreRefused) {
    ScratchWork work;
    TestModel model;
    MakePlaneTruss(model);
    Fix(AddNode(model, 0, 0), {0, 1});
    AddNodeLoad(AddNode(model, 1, 0), 1, {1, 0});
    AddBar(model, 1, 2, 10);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    // The reactions are asked for after the displacements have been put on the nodes.
    ASSERT_EQ(model.Out_Disp(&one), 1);
    // The nodes are numbered 1 and 2, so 0 and 3 are the nearest numbers outside.
    for (int number : {0, 3, -5, 1000000}) {
        // The 99s show that a refused call still overwrites the output with zeros.
        double out[2] = {99, 99};
        EXPECT_EQ(model.GetNodeZhiFanLi(number, out), 0) << number;
        EXPECT_EQ(out[0], 0.0);
        EXPECT_EQ(out[1], 0.0);
    }
    double out[2] = {99, 99};
    EXPECT_EQ(model.GetNodeZhiFanLi(2, out), 0);  // not a support
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(model.GetNodeZhiFanLi(1, out), 1);
    // The support balances the unit load in +x at node 2, hence -1.
    EXPECT_NEAR(out[0], -1.0, 1e-12);
}

TEST(FemContainerTest, OutDispRefusesResultsThatDoNotFitTheNumbers) {
    TestModel model;
    MakePlaneTruss(model);
    CFemNode& node = AddNode(model, 0, 0);
    // Equation 5 exceeds what the model holds: first there are no results at all, then two
    // equations with two values. Both calls return 0 and leave the node's earlier displacement of
    // 7.0 in place.
    node.m_nEq[0] = 5;  // as a crafted model file may hold
    node.m_fDisp[0] = 7.0;
    EXPECT_EQ(model.Out_Disp(nullptr), 0);
    model.m_nEquationNum = 2;
    model.m_loads = {1.0, 2.0};
    EXPECT_EQ(model.Out_Disp(nullptr), 0);
    EXPECT_EQ(node.m_fDisp[0], 7.0);
}

TEST(FemContainerTest, DisplacementListNamesNodesInUse) {
    TestModel model;
    MakePlaneTruss(model);
    AddNode(model, 0, 0).m_fDisp[1] = 0.25;
    AddNode(model, 1, 0);
    // No bar reaches this third node, so the list below has two lines and not three.
    AddNode(model, 5, 5);
    AddBar(model, 1, 2, 1);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    calcframe::ResetMessageState();
    EXPECT_EQ(model.Disp_NodeWeiYi(), 1);
    const auto lines = InfoLines();
    ASSERT_EQ(lines.size(), 2u);
    // The 0.25 set on index 1 appears in the second column after the node number.
    EXPECT_EQ(lines[0],
              "1     0.00000e+00    2.50000e-01    0.00000e+00    0.00000e+00    0.00000e+00    0.00000e+00 "
              "(   0.00000e+00    0.00000e+00    0.00000e+00)");
}

}  // namespace
