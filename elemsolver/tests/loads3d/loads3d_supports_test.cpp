// Supports of points, lines and members on the driver's nodes, and the
// master-slave groups of rigid plates.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcframe/messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_zhucong.h"
#include "loads3d/loads3d_models.h"

namespace loads3d_supports_test {

using drive3dtest::ModelBuilder;
using loads3dtest::Fill;
using loads3dtest::NodeAt;

// The beam has nodes at x = 0 to 4 in steps of 1. A point with a real support keeps its node to
// itself, so the line's fixed z reaches the middle but not the start. The end's spring has
// stiffness 0 and counts as no support, so that node does take the line's z.
TEST(FemFill3DSupports, PointsComeFirstAndLinesFillTheRest) {
    ModelBuilder b;
    CJsNode3D* a = b.Point(0, 0, 0);
    CJsNode3D* e = b.Point(4, 0, 0);
    CJsLine3D* line = b.Straight(a, e, 1.0);
    b.Beam(line);
    a->m_eYS[0] = 1, a->m_fYSValue[0] = 1000.0;  // a spring in x only
    e->m_eYS[1] = 1, e->m_fYSValue[1] = 0.0;      // a spring of no stiffness
    line->m_eYS[2] = 2;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    const CFemNode* start = NodeAt(driver, 0, 0, 0);
    const CFemNode* middle = NodeAt(driver, 2, 0, 0);
    const CFemNode* end = NodeAt(driver, 4, 0, 0);
    ASSERT_TRUE(start && middle && end);
    EXPECT_EQ(start->m_nYueShu[0], YUESHU_SPRING);
    EXPECT_DOUBLE_EQ(start->m_fYueShu[0], 1000.0);
    EXPECT_EQ(start->m_nYueShu[2], YUESHU_FREE) << "a node supported by its point takes nothing from the line";
    EXPECT_EQ(middle->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_EQ(end->m_nYueShu[1], YUESHU_FREE) << "a spring of stiffness 0 is no support";
    EXPECT_EQ(end->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_TRUE(driver.m_coordinates.empty());
}

TEST(FemFill3DSupports, LineWithoutEndsAndTinyAnglesMakeNoSystem) {
    ModelBuilder b;
    CJsLine3D* line = b.Straight(b.Point(0, 0, 0), b.Point(4, 0, 0), 1.0);
    b.Beam(line);
    line->m_eYS[0] = 2;
    // The support then leaves out the nodes at x = 0 and 4 and holds those between, such as x = 1.
    line->m_bYSNoEnds = 1;
    // An angle this small counts as zero, so the nodes keep m_nCoord at 0 and no coordinate system
    // is made.
    line->m_fYSAngle[2] = 1e-7;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_EQ(NodeAt(driver, 0, 0, 0)->m_nYueShu[0], YUESHU_FREE);
    EXPECT_EQ(NodeAt(driver, 4, 0, 0)->m_nYueShu[0], YUESHU_FREE);
    EXPECT_EQ(NodeAt(driver, 1, 0, 0)->m_nYueShu[0], YUESHU_FIXED);
    EXPECT_EQ(NodeAt(driver, 1, 0, 0)->m_nCoord, 0);
    EXPECT_TRUE(driver.m_coordinates.empty());
}

TEST(FemFill3DSupports, RadialSupportTurnsWithTheArc) {
    ModelBuilder b;
    const double s = std::sqrt(0.5);
    // A quarter circle of radius 1 about the origin, through its middle point (s, s, 0). The
    // expected spin follows the tangent: +y at (1, 0, 0) is pi / 2 and -x at (0, 1, 0) is pi. The
    // support's own angle of 10 is in degrees and turns up in radians as the precession.
    CJsLine3D* arc = b.Through(b.Point(1, 0, 0), b.Point(0, 1, 0), s, s, 0.0, 1, 0.5);
    b.Beam(arc);
    arc->m_eYS[0] = 2;
    arc->m_bYSRadial = 1;
    arc->m_fYSAngle[0] = 10.0;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    const CFemNode* east = NodeAt(driver, 1, 0, 0);
    const CFemNode* north = NodeAt(driver, 0, 1, 0);
    ASSERT_TRUE(east && north);
    ASSERT_GT(east->m_nCoord, 0);
    ASSERT_GT(north->m_nCoord, 0);
    // m_nCoord counts from 1, with 0 for no system. The ASSERT_GT checks above must come first,
    // since 0 - 1 cast to size_t would be a huge index.
    const CFemCoordinate& eastAxes = *driver.m_coordinates[static_cast<std::size_t>(east->m_nCoord - 1)];
    const CFemCoordinate& northAxes = *driver.m_coordinates[static_cast<std::size_t>(north->m_nCoord - 1)];
    EXPECT_NEAR(eastAxes.m_fPrecession, 10.0 * std::numbers::pi / 180.0, 1e-12);
    EXPECT_NEAR(eastAxes.m_fSpin, std::numbers::pi / 2.0, 1e-6);
    EXPECT_NEAR(northAxes.m_fSpin, std::numbers::pi, 1e-6);
}

TEST(FemFill3DSupports, MissingSupportNodeIsMadeAndNumberedLast) {
    ModelBuilder b;
    b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(2, 0, 0), 1.0));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    const std::size_t before = driver.m_nodes.size();
    // A point added after the fill has no node: the supports make one.
    CJsNode3D* lone = b.Point(5, 5, 5);
    lone->m_eYS[2] = 2;
    calcframe::ResetMessageState();
    // The support stage is run again by itself on the filled driver. The beam gave nodes 1 to 3,
    // so the node made for the lone point must be number 4, at the end of the array.
    EXPECT_EQ(driver.ChuLiYueShu(), 1);
    ASSERT_EQ(driver.m_nodes.size(), before + 1);
    const CFemNode* made = driver.m_nodes.back().get();
    EXPECT_EQ(made->m_nNum, static_cast<int>(before) + 1);
    EXPECT_EQ(made->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_TRUE(loads3dtest::Said("警告：处理约束时出错，结点未找到(5.00,5.00,5.00)"));
    // The new node must also be in the search tree and not just in the array, or a later lookup by
    // position would miss it.
    CFemNode probe(6);
    probe.m_x = probe.m_y = probe.m_z = 5.0;
    EXPECT_EQ(driver.FindNodeInFemTree(&probe), made);
}

// Two rigid plates side by side and a member of kind 6 attached to the
// first: the plates tie their outline nodes to their first corner.
struct Plates {
    ModelBuilder b;
    CJsMianGouJian3D* first = nullptr;
    CJsMianGouJian3D* second = nullptr;
    CJsMianGouJian3D* attached = nullptr;
    // The first plate covers x = 0 to 2 and y = 0 to 2. With secondX = 2 the second shares its
    // edge at x = 2, with -2 its edge at x = 0. The attached member lies on y = 2 to 4 and shares
    // the edge at y = 2.
    explicit Plates(double secondX) {
        first = b.Shell(b.Rect(0, 0, 0, 2, 2, 1.0));
        second = b.Shell(b.Rect(secondX, 0, 0, 2, 2, 1.0));
        attached = b.Shell(b.Rect(0, 2, 0, 2, 2, 1.0));
        first->m_nPlateType = second->m_nPlateType = 2;
        attached->m_nMianKind = 6;
        attached->m_bPlateLink = 1;
        attached->m_nPlateLinkID = first->m_nID;
        // This count must match the length of the array allocated below.
        b.model.m_nZhuCongNum = 2;
        b.model.m_pZhuCongGJ = std::make_unique<std::int32_t[]>(2);
        b.model.m_pZhuCongGJ[0] = 1;
        b.model.m_pZhuCongGJ[1] = 2;
    }
};

TEST(FemFill3DSupports, RigidPlatesTieOutlineAndAttachedNodes) {
    Plates p(2.0);
    ASSERT_EQ(p.b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, p.b.model), 1);
    ASSERT_EQ(driver.m_relations.size(), 2u);
    const CFemZhuCongGuanXi& one = *driver.m_relations[0];
    const CFemZhuCongGuanXi& two = *driver.m_relations[1];
    EXPECT_EQ(one.m_nMaster, p.first->m_cFemNode.front()->m_nNum);
    EXPECT_EQ(one.m_nFreeNum, 3);
    // The plates lie in z = 0, so the tied freedoms are those of a rigid body in that plane: the
    // shifts along x and y (0 and 1) and the turn about z (5).
    EXPECT_EQ(one.m_nFree[0], 0);
    EXPECT_EQ(one.m_nFree[1], 1);
    EXPECT_EQ(one.m_nFree[2], 5);
    for (const CFemNode* node : p.attached->m_cFemNode)
        if (node->m_nNum != one.m_nMaster) EXPECT_TRUE(one.HasSlave(node->m_nNum)) << node->m_x << "," << node->m_y;
    // A shared corner that is neither master is a slave of both plates.
    const int shared = NodeAt(driver, 2, 2, 0)->m_nNum;
    EXPECT_TRUE(one.HasSlave(shared));
    EXPECT_TRUE(two.HasSlave(shared));
    EXPECT_TRUE(driver.m_cMasterNode.empty());
}

TEST(FemFill3DSupports, MasterOfAnEarlierPlateIsNoSlave) {
    // The second plate's outline passes through the first plate's master.
    Plates p(-2.0);
    ASSERT_EQ(p.b.Prepare(), 1);
    CFemEasy3D driver;
    calcframe::ResetMessageState();
    ASSERT_EQ(Fill(driver, p.b.model), 1);
    ASSERT_EQ(driver.m_relations.size(), 2u);
    const int master = driver.m_relations[0]->m_nMaster;
    // Node numbers run from 1 in array order, so the node numbered master sits at master - 1.
    const CFemNode* at = driver.m_nodes[static_cast<std::size_t>(master - 1)].get();
    const bool onSecond = std::fabs(at->m_x) < 1e-9;
    // The second plate spans x = -2 to 0 here. Were the first plate's master at x = 2 instead, it
    // would not touch the second plate, and the missing slave below would prove nothing.
    ASSERT_TRUE(onSecond) << "the first plate's master lies on the shared edge";
    EXPECT_FALSE(driver.m_relations[1]->HasSlave(master));
    // The clash is reported as a message while the fill still returns 1 and makes both relations.
    EXPECT_TRUE(loads3dtest::Said("*****Err:主从结点重合"));
}

}  // namespace loads3d_supports_test
