// Node keys, the node and retain trees, lookups and the numbering of the
// 3D driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "drive3d/drive3d_models.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/run_message_box.h"
#include "winport/message_box.h"

namespace drive3d_nodes_test {


// Keys count steps of 0.01. For example, -0.506 is -50.6 steps and gets key -51, while 0.504 is
// 50.4 steps and gets key 50. The second half checks that the driver fills a node's three keys by
// the same rounding, axis by axis.
TEST(FemDrive3DNodes, KeysRoundHalfAwayFromZero) {
    const struct {
        double v;
        int key;
    } cases[] = {{0.004, 0}, {0.006, 1}, {-0.006, -1}, {0.5, 50}, {0.504, 50}, {-0.506, -51}, {0.016, 2}, {0.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(NodeKey(c.v), c.key) << c.v;
    CFemEasy3D driver;
    CFemNode node(6);
    node.m_x = -0.506;
    node.m_y = 0.504;
    node.m_z = 0.006;
    driver.GetFemNodeIntCoor(&node);
    EXPECT_EQ(node.m_nKey[0], -51);
    EXPECT_EQ(node.m_nKey[1], 50);
    EXPECT_EQ(node.m_nKey[2], 1);
}

// Retained positions are one node or two in both trees alike, and the
// numbering gives each retained node one number before the others.
TEST(FemDrive3DNodes, RetainedPositionsAgreeInBothTrees) {
    // The first position, 0.004, has key 0. 0.006 has key 1, one step away, and merges with it;
    // 0.016 has key 2 and stays a node of its own.
    const struct {
        double second;
        std::size_t nodes;
    } cases[] = {{0.006, 1}, {0.016, 2}};
    for (const auto& c : cases) {
        drive3dtest::ModelBuilder b;
        b.Point(0, 0, 0);
        b.Point(5, 0, 0);
        CFemEasy3D driver;
        drive3dtest::StartDriver(driver, b.model);
        for (double x : {0.004, c.second}) {
            driver.AddRetainCopy(x, 0.0, 0.0);
            driver.MakeSharedNode(x, 0.0, 0.0);
        }
        // This node has no retain copy, so it must be missing from the boundary nodes and come
        // last in the numbering.
        driver.MakeSharedNode(3.0, 0.0, 0.0);
        EXPECT_EQ(static_cast<std::size_t>(driver.m_pRetainTree->Count()), c.nodes) << c.second;
        CFemEasy3D::Generators none;
        ASSERT_EQ(driver.ArrangeFemNode(none), 1);
        ASSERT_EQ(driver.m_nodes.size(), c.nodes + 1);
        EXPECT_EQ(driver.m_boundaryNodes.size(), c.nodes);
        // The limit 0.02 lies above both retained positions and far below 3.0, so it tells the two
        // groups apart.
        for (std::size_t k = 0; k < c.nodes; ++k) EXPECT_LT(driver.m_nodes[k]->m_x, 0.02);
        EXPECT_DOUBLE_EQ(driver.m_nodes.back()->m_x, 3.0);
        EXPECT_TRUE(drive3dtest::NumberingHolds(driver));
    }
}

// A node that the tolerance descent passes by is found by the walk and is
// kept in the found tree for the next lookups.
TEST(FemDrive3DNodes, WalkFindsWhatDescentMissesAndKeepsIt) {
    drive3dtest::ModelBuilder b;
    b.Point(0, 0, 0);
    b.Point(1, 0, 0);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    // The miss below depends on the axis order and on the order of insertion, so the direction is
    // pinned here: 5 compares x first, then y, then z.
    ASSERT_EQ(G_nMeshDirection, 5);
    driver.MakeSharedNode(0.05, 0.0, 0.0);
    driver.MakeSharedNode(0.0, 0.2, 0.0);
    // The keys in the tree are now (5, 0, 0), (0, 20, 0) and (1, 0, 0). The probe at the origin is
    // one step from this last node and so within the tolerance, yet Find below does not reach it.
    CFemNode* target = driver.MakeSharedNode(0.01, 0.0, 0.0);
    ASSERT_EQ(driver.m_pNodeTree->Count(), 3);
    CFemNode probe(6);
    driver.GetFemNodeIntCoor(&probe);
    ASSERT_EQ(driver.m_pNodeTree->Find(&probe), nullptr);
    EXPECT_EQ(driver.FindNodeInFemTree(&probe), target);
    EXPECT_EQ(driver.m_pFoundTree->Count(), 1);
    // The second lookup gives the same node and leaves the count at 1, so an answer is not stored
    // twice.
    EXPECT_EQ(driver.FindNodeInFemTree(&probe), target);
    EXPECT_EQ(driver.m_pFoundTree->Count(), 1);
    // ArrangeFemNode has not run here; the check only asks for the number that the target carries
    // at this moment.
    EXPECT_EQ(driver.FindJointNum(0.0f, 0.0f, 0.0f), target->m_nNum);
}

TEST(FemDrive3DNodes, MissingNodeIsReportedOnce) {
    drive3dtest::ModelBuilder b;
    b.Point(0, 0, 0);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    driver.MakeSharedNode(0.0, 0.0, 0.0);
    // The recorder is declared before the scope that installs it, so it outlives the installation.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    elemsolver::BoxRunScope run;
    EXPECT_EQ(driver.FindJointNum(3.0f, 0.0f, 0.0f), -1);
    // A miss at another position adds no second box: the report is held back for the run, not for
    // the point.
    EXPECT_EQ(driver.FindJointNum(4.0f, 0.0f, 0.0f), -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "find point failure");
    // A null probe returns null and shows its own text, even after the other message has been held
    // back.
    EXPECT_EQ(driver.FindNodeInFemTree(nullptr), nullptr);
    EXPECT_EQ(boxes.Shown().back().text, "点输入错误");
}

// The index behind FindLinear answers as the walk of the braid, for any
// tolerance and axis order, on clouds whose nodes lie within a few keys.
TEST(FemDrive3DNodes, IndexedWalkAnswersAsTheBraid) {
    // The fixed seed repeats the same clouds in each run. With keys from -6 to 6 there are 13
    // values per axis, close enough for many probes to have several nodes within the tolerance.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(-6, 6);
    for (int direction = 0; direction < 6; ++direction)
        for (int tol : {1, 2}) {
            // Both globals steer the key comparison, so they are set before the tree of this round
            // receives its first node.
            G_nMeshDirection = direction;
            G_nNodeKeyTol = tol;
            elemsolver::FemNodeKeyTree tree;
            std::vector<std::unique_ptr<CFemNode>> nodes;
            for (int k = 0; k < 300; ++k) {
                auto node = std::make_unique<CFemNode>(6);
                for (int& v : node->m_nKey) v = key(random);
                // Alternating the argument mixes both ways of insertion in one tree.
                const int linear = k % 2;
                // The tree is given a bare pointer, so an accepted node is kept alive in the list,
                // while a refused one is freed at the end of the turn.
                if (tree.Insert(node.get(), linear)) nodes.push_back(std::move(node));
            }
            for (int k = 0; k < 400; ++k) {
                CFemNode probe(6);
                for (int& v : probe.m_nKey) v = key(random);
                // Pointers are compared: both searches must choose the very same node among
                // several candidates, or both find none.
                EXPECT_EQ(tree.FindLinear(&probe), tree.Tree().FindLinear(&probe)) << direction << " " << tol;
            }
        }
    // The globals outlive this test, so they are put back for the tests that follow.
    G_nMeshDirection = 0;
    G_nNodeKeyTol = 1;
}

TEST(FemDrive3DNodes, SegmentTakesNodesWithinATenthOfTheTolerance) {
    drive3dtest::ModelBuilder b;
    b.Point(0, 0, 0);
    b.Point(10, 0, 0);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    // Both offsets, 0.0005 here and 0.002 below, round to key 0 in y, so the keys cannot separate
    // the two nodes. The distance has to: the limit lies between them.
    CFemNode* near = driver.MakeSharedNode(5.0, 0.0005, 0.0);
    driver.MakeSharedNode(6.0, 0.002, 0.0);
    driver.MakeSharedNode(0.0, 0.0, 0.0);
    CFemEasy3D::Generators none;
    ASSERT_EQ(driver.ArrangeFemNode(none), 1);
    std::vector<CFemNode*> on;
    // The two nodes are the near one and the one at the start of the segment, so an end point
    // counts as on it. Their order is left open.
    EXPECT_EQ(driver._GetLineSNode(0, 0, 0, 10, 0, 0, on), 2);
    ASSERT_EQ(on.size(), 2u);
    EXPECT_TRUE(on[0] == near || on[1] == near);
}

// On an arc only the nodes of its own part of the circle are taken.
TEST(FemDrive3DNodes, ArcTakesNodesOfItsOwnRange) {
    drive3dtest::ModelBuilder b;
    const double h = std::sqrt(0.5);
    // The third point lies at 45 degrees on the unit circle, which makes the line the short
    // quarter from (1, 0) to (0, 1). The two Point calls may run in either order, which does not
    // matter because the line takes the identifiers from the pointers.
    CJsLine3D* arc = b.Through(b.Point(1, 0, 0), b.Point(0, 1, 0), h, h, 0);
    // The arc passed to GetLineSNode below has to be linked and completed first.
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    CFemNode* on = driver.MakeSharedNode(h, h, 0.0);
    CFemNode* end = driver.MakeSharedNode(1.0, 0.0, 0.0);
    driver.MakeSharedNode(-1.0, 0.0, 0.0);  // on the circle, beyond the arc
    driver.MakeSharedNode(0.0, -1.0, 0.0);
    driver.MakeSharedNode(1.5, 0.0, 0.0);   // off the circle
    CFemEasy3D::Generators none;
    ASSERT_EQ(driver.ArrangeFemNode(none), 1);
    std::vector<CFemNode*> found;
    EXPECT_EQ(driver.GetLineSNode(arc, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, found), 2);
    EXPECT_NE(std::find(found.begin(), found.end(), on), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), end), found.end());
    // The line x + y = 1 is the chord of the quarter: points of the arc lie on it or beyond, such
    // as 1.414 at the middle, while (-1, 0) gives -1. The small slack absorbs rounding.
    for (const CFemNode* n : found) EXPECT_GE(n->m_x + n->m_y, 1.0 - 1e-9);
}

// The six rows cover each order of the axes by falling extent: 5 is x, y, z; 4 is x, z, y; 3 is y,
// x, z; 2 is y, z, x; 1 is z, x, y; 0 is z, y, x.
TEST(FemDrive3DNodes, MeshDirectionPutsTheLargestExtentFirst) {
    const struct {
        double dx, dy, dz;
        int code;
    } cases[] = {{10, 2, 5, 4}, {10, 5, 2, 5}, {5, 2, 10, 1}, {2, 10, 1, 3}, {1, 10, 5, 2}, {1, 5, 10, 0}};
    for (const auto& c : cases) {
        drive3dtest::ModelBuilder b;
        b.Point(0, 0, 0);
        b.Point(c.dx, c.dy, c.dz);
        CFemEasy3D driver;
        // The direction needs only the model's points, so the driver gets no Clear or Init here.
        driver.m_pFemData = &b.model;
        driver.GetMeshDirection();
        EXPECT_EQ(G_nMeshDirection, c.code);
    }
    G_nMeshDirection = 0;
}

// A single load case of factor 0 is taken as 1; the displacements are
// combined again only when a factor moved by more than 0.001.
TEST(FemDrive3DNodes, CombinedResultsFollowTheFactors) {
    CFemEasy3D driver;
    // The number of load cases is set before Init, and the list of last factors then has one entry
    // for the one case.
    driver.SetLoadCaseNum(1);
    driver.Init();
    ASSERT_EQ(driver.m_fLastFactor.size(), 1u);
    driver.LoadCaseFactors()[0] = 0.0;
    driver.RefreshCombinedResults();
    EXPECT_DOUBLE_EQ(driver.LoadCaseFactors()[0], 1.0);
    EXPECT_DOUBLE_EQ(driver.m_fLastFactor[0], 1.0);
    // The step of 0.0005 is below the limit, so the last factor stays at 1.0; the step to 2.0
    // further down passes it and is taken over.
    driver.LoadCaseFactors()[0] = 1.0005;
    driver.RefreshCombinedResults();
    EXPECT_DOUBLE_EQ(driver.m_fLastFactor[0], 1.0);
    driver.LoadCaseFactors()[0] = 2.0;
    driver.RefreshCombinedResults();
    EXPECT_DOUBLE_EQ(driver.m_fLastFactor[0], 2.0);
}

// The model has points but no lines or members, so no element uses the nodes and each counts as
// isolated. A null node gives 0.
TEST(FemDrive3DNodes, IsolatedNodesAnswerTheKernel) {
    drive3dtest::ModelBuilder b;
    b.Point(0, 0, 0);
    b.Point(1, 0, 0);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    driver.MakeSharedNode(0.0, 0.0, 0.0);
    driver.MakeSharedNode(1.0, 0.0, 0.0);
    CFemEasy3D::Generators none;
    ASSERT_EQ(driver.ArrangeFemNode(none), 1);
    EXPECT_EQ(driver.IfGuLiDian(driver.m_nodes[0].get()), 1);
    EXPECT_EQ(driver.IfGuLiDian(nullptr), 0);
}

}  // namespace drive3d_nodes_test
