// Division of lines into shared nodes, and the meshing aids: the
// isoparametric mapping and the disturbances of a failing mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "drive3d/drive3d_models.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/run_message_box.h"
#include "winport/message_box.h"

namespace drive3d_dividers_test {

// Divides single lines into nodes and checks the node list that comes back, then tries the
// geometric helpers of a domain and the node order of a whole mesh. The line tests build a model,
// need Prepare to return 1, start a driver on it and read what AddLineSFemNode3D puts into the
// vector. Nodes are shared through the driver's tree, so pointer equality is what proves a shared
// or closed point. The helper tests use Outline instead, a bare domain without a driver. Random
// choices and messages are process-wide state, so tests that depend on them seed or reset them
// first.
struct LineCase {
    std::vector<double> fixed;
    std::size_t nodes;  // 0: refused
};

TEST(FemDrive3DDividers, StraightLineTakesFixedPointsWithinTheLine) {
    // On a line of length 1 divided at 0.5, the fixed point 0.25 leaves a stretch of 0.75, which
    // needs one more node, hence 4. The value 1.000005 overshoots the end by little enough to be
    // taken as the end itself and adds no node, while 1.0002 is refused.
    const LineCase cases[] = {{{0.5}, 3}, {{1.000005}, 3}, {{1.0002}, 0}, {{0.25}, 4}};
    for (const auto& c : cases) {
        drive3dtest::ModelBuilder b;
        CJsLine3D* line = b.Straight(b.Point(0, 0, 0), b.Point(1, 0, 0), 0.5);
        line->m_cFixedDivPoint = c.fixed;
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        drive3dtest::StartDriver(driver, b.model);
        // Catches the refusal box so that it can be read back. It is declared before the scope
        // that points at it, so it is destroyed after that scope.
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        calcframe::ResetMessageState();
        std::vector<CFemNode*> out;
        const int result = driver.AddLineSFemNode3D(line, out);
        // Must stop the test on a wrong count, because front() and back() below are undefined on
        // an empty vector.
        ASSERT_EQ(out.size(), c.nodes) << c.fixed[0];
        if (c.nodes == 0) {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, "指定剖分点错误!");
            bool noted = false;
            // The message names the line by its id and the fixed point by its index in the list,
            // counted from 0. The whole sink is searched, so other messages may stand beside it.
            for (const auto& m : calcframe::Messages()) noted = noted || m.text == "注意：线[id=1]指定剖分点[0]不在线上(小于0或大于1)";
            EXPECT_TRUE(noted);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_DOUBLE_EQ(out.front()->m_x, 0.0);
        EXPECT_DOUBLE_EQ(out.back()->m_x, 1.0);
        // Strictly rising x also rules out a doubled node, such as a second one beside the end for
        // 1.000005.
        for (std::size_t k = 1; k < out.size(); ++k) EXPECT_LT(out[k - 1]->m_x, out[k]->m_x);
    }
}

TEST(FemDrive3DDividers, LinesMeetingAtAPointShareItsNode) {
    drive3dtest::ModelBuilder b;
    CJsNode3D* a = b.Point(0, 0, 0);
    CJsNode3D* m = b.Point(2, 0, 0);
    CJsNode3D* c = b.Point(2, 3, 1);
    CJsLine3D* first = b.Straight(a, m);
    CJsLine3D* second = b.Straight(m, c);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    std::vector<CFemNode*> one, two;
    driver.AddLineSFemNode3D(first, one);
    driver.AddLineSFemNode3D(second, two);
    // Compares addresses: two separate nodes with equal coordinates would fail here and leave the
    // two lines unconnected in the mesh.
    EXPECT_EQ(one.back(), two.front());
    // The common node appears in both lists but once in the tree. Lists of 4 and 5 nodes, for
    // example, must give a tree of 8.
    EXPECT_EQ(driver.m_pNodeTree->Count(), static_cast<int>(one.size() + two.size() - 1));
}

TEST(FemDrive3DDividers, FullCircleClosesOnItsFirstNode) {
    drive3dtest::ModelBuilder b;
    // The two points and the third one at (0, 1, 0) fix the unit circle about the origin. Its
    // circumference of about 6.28 at a division of 0.5 gives far more than four nodes.
    CJsLine3D* circle = b.Through(b.Point(1, 0, 0), b.Point(-1, 0, 0), 0, 1, 0, 2, 0.5);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    std::vector<CFemNode*> out;
    ASSERT_EQ(driver.AddLineSFemNode3D(circle, out), 1);
    ASSERT_GT(out.size(), 4u);
    EXPECT_EQ(out.front(), out.back());
    const std::set<CFemNode*> distinct(out.begin(), out.end());
    // Exactly one node may repeat, the closing one, so the ring has no other doubled node.
    EXPECT_EQ(distinct.size(), out.size() - 1);
    for (const CFemNode* n : out) EXPECT_NEAR(std::hypot(n->m_x, n->m_y), 1.0, 1e-9);
}

// A short arc: its midpoint is added unless one division is allowed.
TEST(FemDrive3DDividers, ShortArcGetsItsMidpointUnlessOneDivisionIsAllowed) {
    for (int oneDiv : {0, 1}) {
        drive3dtest::ModelBuilder b;
        const double h = std::sqrt(0.5);
        // The third point lies at 45 degrees on the unit circle, the middle of the quarter arc.
        // The arc is about 1.57 long against a division length of 5, so its length alone asks for
        // no inner node.
        CJsLine3D* arc = b.Through(b.Point(1, 0, 0), b.Point(0, 1, 0), h, h, 0, 1, 5.0);
        b.model.m_bOneDivAllowed = oneDiv;
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        drive3dtest::StartDriver(driver, b.model);
        std::vector<CFemNode*> out;
        ASSERT_EQ(driver.AddLineSFemNode3D(arc, out), 1);
        ASSERT_EQ(out.size(), oneDiv ? 2u : 3u);
        EXPECT_NEAR(out.front()->m_x, 1.0, 1e-9);
        EXPECT_NEAR(out.back()->m_y, 1.0, 1e-9);
        if (!oneDiv) {
            EXPECT_NEAR(out[1]->m_x, h, 1e-6);
            EXPECT_NEAR(out[1]->m_y, h, 1e-6);
        }
    }
}

TEST(FemDrive3DDividers, SpiralRisesWithItsAngle) {
    drive3dtest::ModelBuilder b;
    CJsLine3D* spiral = b.Through(b.Point(1, 0, 0), b.Point(-1, 0, 1), 0, 1, 0.5, 3, 0.5);
    ASSERT_EQ(b.Prepare(), 1);
    // Written after Prepare, so these are the values the division reads. A pitch of 2 over half a
    // turn rises by 1, which agrees with the end point at z = 1.
    spiral->m_fR = 1.0;
    spiral->m_bByCenter = 0;
    spiral->m_fArcAngle = M_PI;
    spiral->m_fPitch = 2.0;
    spiral->m_fStartAngle = 0.0;
    spiral->m_bSpiralUp = 1;
    for (double& c : spiral->m_fCenter) c = 0.0;
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    std::vector<CFemNode*> out;
    ASSERT_EQ(driver.AddLineSFemNode3D(spiral, out), 1);
    ASSERT_EQ(out.size(), 7u);
    for (const CFemNode* n : out) {
        double theta = std::atan2(n->m_y, n->m_x);
        // atan2 returns -pi to pi, so rounding can put the end node at (-1, 0) near -pi. Adding a
        // full turn brings it back to pi, and the small tolerance leaves the start node near 0.
        if (theta < -1e-9) theta += 2.0 * M_PI;
        // With a pitch of 2 the height is 2 * theta / (2 * pi). At a quarter turn, theta = pi / 2,
        // a node must lie at z = 0.5.
        EXPECT_NEAR(n->m_z, theta / M_PI, 1e-6);
    }
    EXPECT_NEAR(out.back()->m_z, 1.0, 1e-6);
}

// A spiral marked as falling whose points rise counter-clockwise from the
// start angle still begins and ends on its own points.
TEST(FemDrive3DDividers, SpiralEndsOnItsOwnPoints) {
    for (int up : {1, 0}) {
        drive3dtest::ModelBuilder b;
        // The point given first is the upper end at 90 degrees, yet the nodes are expected from
        // (1, 0, 0) on: the list follows the start angle, not the order of the line's points.
        CJsLine3D* spiral = b.Through(b.Point(0, 1, 1), b.Point(1, 0, 0), 0, 0, 0, 3, 0.2);
        ASSERT_EQ(b.Prepare(), 1);
        spiral->m_fR = 1.0;
        spiral->m_bByCenter = 0;
        spiral->m_fArcAngle = M_PI / 2;
        // A quarter turn at pitch 4 climbs by 1, from z = 0 to z = 1. The same ends are required
        // with the flag at 0, where following the flag alone would lead to z = -1.
        spiral->m_fPitch = 4.0;
        spiral->m_fStartAngle = 0.0;
        spiral->m_bSpiralUp = up;
        for (double& c : spiral->m_fCenter) c = 0.0;
        CFemEasy3D driver;
        drive3dtest::StartDriver(driver, b.model);
        std::vector<CFemNode*> out;
        ASSERT_EQ(driver.AddLineSFemNode3D(spiral, out), 1);
        ASSERT_GE(out.size(), 3u);
        EXPECT_NEAR(out.front()->m_x, 1.0, 1e-9);
        EXPECT_NEAR(out.front()->m_z, 0.0, 1e-9);
        EXPECT_NEAR(out.back()->m_y, 1.0, 1e-9);
        EXPECT_NEAR(out.back()->m_z, 1.0, 1e-9);
    }
}

// ---- the meshing aids -----------------------------------------------------------

struct Outline {
    std::vector<std::unique_ptr<CJsNode3D>> points;
    std::vector<std::unique_ptr<CJsLine3D>> lines;
    CJsDomain3D domain;
    explicit Outline(const std::vector<std::array<double, 2>>& corners) {
        for (const auto& c : corners) {
            auto p = std::make_unique<CJsNode3D>();
            p->m_nID = static_cast<int>(points.size()) + 1;
            // Local and global coordinates are made equal, so results in the local plane can be
            // compared directly with the corners.
            p->m_fx = p->m_fLocalPt[0] = c[0];
            p->m_fy = p->m_fLocalPt[1] = c[1];
            domain.m_cNode.push_back(p.get());
            points.push_back(std::move(p));
        }
        for (std::size_t k = 0; k < points.size(); ++k) {
            auto l = std::make_unique<CJsLine3D>();
            l->m_pNode[0] = points[k].get();
            // The modulo joins the last corner back to the first and closes the outline.
            l->m_pNode[1] = points[(k + 1) % points.size()].get();
            l->m_fLength = 1.0;
            domain.m_cLine.push_back(l.get());
            lines.push_back(std::move(l));
        }
    }
};

TEST(FemDrive3DAids, ShapeFunctionsHoldTheirNodes) {
    Outline quad({{{0, 0}}, {{4, 0}}, {{5, 3}}, {{-1, 2}}});
    const struct {
        double a, b, x, y;
    } quadCases[] = {{-1, -1, 0, 0}, {1, -1, 4, 0}, {1, 1, 5, 3}, {-1, 1, -1, 2}, {0, 0, 2, 1.25}, {0, -1, 2, 0}};
    for (const auto& c : quadCases) {
        double a = c.a, b = c.b, z = 0.0;
        // The arguments are overwritten with the mapped point, hence the working copies of the
        // case values.
        quad.domain.IsoparametricTranform(a, b, z);
        EXPECT_NEAR(a, c.x, 1e-12) << c.a << "," << c.b;
        EXPECT_NEAR(b, c.y, 1e-12) << c.a << "," << c.b;
    }
    // Side 0 an arc: its middle maps onto the arc's third point.
    quad.lines[0]->m_nLineType = 1;
    quad.lines[0]->m_fLocalThirdPt[0] = 2.0;
    quad.lines[0]->m_fLocalThirdPt[1] = -1.0;
    double a = 0.0, b = -1.0, z = 0.0;
    quad.domain.IsoparametricTranform(a, b, z);
    EXPECT_NEAR(a, 2.0, 1e-12);
    EXPECT_NEAR(b, -1.0, 1e-12);

    Outline tri({{{0, 0}}, {{3, 0}}, {{0, 2}}});
    const struct {
        double a, b, x, y;
    } triCases[] = {{1, 0, 0, 0}, {0, 1, 3, 0}, {0, 0, 0, 2}, {0.5, 0.5, 1.5, 0}};
    for (const auto& c : triCases) {
        double u = c.a, v = c.b, w = 0.0;
        tri.domain.IsoparametricTranform(u, v, w);
        EXPECT_NEAR(u, c.x, 1e-12);
        EXPECT_NEAR(v, c.y, 1e-12);
    }
    // Five corners have no such mapping, and the coordinates must come back unchanged.
    Outline five({{{0, 0}}, {{1, 0}}, {{2, 1}}, {{1, 2}}, {{0, 1}}});
    double u = 0.3, v = 0.4, w = 0.0;
    five.domain.IsoparametricTranform(u, v, w);
    EXPECT_DOUBLE_EQ(u, 0.3);
    EXPECT_DOUBLE_EQ(v, 0.4);
}

TEST(FemDrive3DAids, DisturbanceLineRunsCornerToOppositeCorner) {
    // The choice of corner is random, so several seeds are tried and only what holds for either
    // diagonal is checked.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        calcframe::SeedRandom(seed);
        Outline square({{{0, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}});
        CJsMianGouJian3D member;
        member.m_pDomain = &square.domain;
        member.AddDisturbLine(301);
        ASSERT_NE(member.m_pDisturbLine, nullptr);
        const CJsNode3D* a = member.m_pDisturbLine->m_pNode[0];
        const CJsNode3D* b = member.m_pDisturbLine->m_pNode[1];
        // On a square of side 2 both differences are 2 for a diagonal; a line along a side would
        // have one of them at 0.
        EXPECT_DOUBLE_EQ(std::fabs(a->m_fx - b->m_fx), 2.0);
        EXPECT_DOUBLE_EQ(std::fabs(a->m_fy - b->m_fy), 2.0);

        Outline tri({{{0, 0}}, {{2, 0}}, {{0, 2}}});
        CJsMianGouJian3D other;
        other.m_pDomain = &tri.domain;
        other.AddDisturbLine(301);
        // In a triangle any two corners are neighbours, so there is no opposite corner to run to
        // and the pointer stays null.
        EXPECT_EQ(other.m_pDisturbLine, nullptr);
        other.AddDisturbNode(201);
        int marked = 0;
        for (const auto& l : tri.lines) {
            // Zero means the side was given no extra division point. One side must carry one, well
            // away from both ends.
            if (l->m_fExtraDivPoint == 0.0) continue;
            ++marked;
            EXPECT_GE(l->m_fExtraDivPoint, 0.30);
            EXPECT_LE(l->m_fExtraDivPoint, 0.79);
        }
        EXPECT_EQ(marked, 1);
    }
    // The generator is shared by the process; a fixed seed keeps the last loop value from leaking
    // into later tests.
    calcframe::SeedRandom(1);
}

// Every mesh point of a domain flagged for retention is numbered before
// the other nodes, a model point among them.
TEST(FemDrive3DAids, RetainedDomainPointsComeFirst) {
    drive3dtest::ModelBuilder b;
    CJsDomain3D* d = b.Rect(0, 0, 0, 4, 2);
    d->m_nDomainFlag = 1;
    b.Shell(d);
    b.Point(10, 0, 0);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    // The 4 by 2 rectangle is a grid of 9 by 5 points. The lone model point at x = 10 then makes
    // 46 nodes in all.
    ASSERT_EQ(generators[0]->m_nNumberOfPoints, 45);
    ASSERT_EQ(driver.m_boundaryNodes.size(), 45u);
    ASSERT_EQ(driver.m_nodes.size(), 46u);
    for (std::size_t k = 0; k < 45; ++k) {
        // The boundary list holds bare pointers to nodes owned by m_nodes, and both must agree in
        // order, not only in content.
        EXPECT_EQ(driver.m_boundaryNodes[k], driver.m_nodes[k].get());
        EXPECT_LE(driver.m_nodes[k]->m_x, 4.0 + 1e-9);
    }
    EXPECT_DOUBLE_EQ(driver.m_nodes[45]->m_x, 10.0);
    EXPECT_TRUE(drive3dtest::NumberingHolds(driver));
}

}  // namespace drive3d_dividers_test
