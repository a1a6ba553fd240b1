// The vertical driver: division of arcs, supports and springs, the freedom
// check, beams with their self weight, plane triangles, the summary text,
// and the plane-stress patch read through the area member and the contour
// field.

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>
#include <calcframe/random_order.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

#include "drivev2d/v2d_models.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_spring2d.h"
#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_load_records.h"

namespace {

std::vector<std::string> Texts(CBase_SGT& canvas) {
    std::vector<std::string> texts;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) texts.push_back(text->text);
    return texts;
}

using drivetest::CountMessages;
using drivetest::ModelBuilder;
constexpr double kPi = std::numbers::pi;

class DriveV2D : public ::testing::Test {
protected:
    void SetUp() override {
        calcframe::ResetMessageState();
        calcframe::SeedRandom(7);
    }
    ModelBuilder b;
    CFemEasyV2D driver;
};

// The relative positions of an arc's division nodes along its angle.
std::vector<double> ArcPositions(CFemEasyV2D& driver, double radius, double sweep, double divLen,
                                 std::vector<double> fixed = {}) {
    CJsNode start, end;
    start.m_fx = radius, start.m_fy = 0;
    end.m_fx = radius * std::cos(sweep), end.m_fy = radius * std::sin(sweep);
    CJsLine arc;
    arc.m_pNode[0] = &start, arc.m_pNode[1] = &end;
    arc.m_bArc = 1;
    arc.m_fDivLen = divLen;
    arc.m_cFixedDivPoint = fixed;
    std::vector<CFemNode*> nodes;
    driver.Init();
    driver._AddArcSFemNode(&arc, nodes);
    std::vector<double> t;
    for (const CFemNode* n : nodes) t.push_back(std::atan2(n->m_y, n->m_x) / sweep);
    return t;
}

TEST_F(DriveV2D, ArcDivisionsHaveAMidpointOnlyWhenBare) {
    struct Row {
        double divLen;
        std::vector<double> fixed, expected;
    };
    // Quarter circle of radius 20/pi: length 10.
    const double r = 20.0 / kPi;
    const Row rows[] = {
        {0.0, {}, {0, 0.5, 1}},
        {3.0, {}, {0, 1.0 / 3, 2.0 / 3, 1}},
        {20.0, {0.3}, {0, 0.3, 1}},  // one piece with a fixed point: no midpoint
    };
    for (const Row& row : rows) {
        const std::vector<double> t = ArcPositions(driver, r, kPi / 2, row.divLen, row.fixed);
        ASSERT_EQ(t.size(), row.expected.size()) << row.divLen;
        for (std::size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], row.expected[k], 1e-5) << row.divLen;
    }
}

TEST_F(DriveV2D, ArcNodesLieOnTheArcsSide) {
    // Nodes on the circle of radius 1: the quarter from (1, 0) to (0, 1)
    // takes those with det >= 0 only.
    ModelBuilder m;
    m.Point(1, 0), m.Point(0, 1), m.Point(-1, 0), m.Point(0.6, 0.8), m.Point(0.6, -0.8);
    driver.m_pFemData = &m.model;
    driver.Clear();
    driver.Init();
    driver.PouFen(0);
    std::vector<CFemNode*> on;
    EXPECT_EQ(driver.GetLineSNode(1, 0, 0, 1, 0, 0, 1, on), 3);
    for (const CFemNode* n : on) EXPECT_GE(n->m_x + n->m_y, 1.0 - 1e-9);
}

TEST_F(DriveV2D, SupportsTurnTheNodeAndFixBothTranslationsInTwoAngles) {
    const int p = b.Point(0, 0), q = b.Point(4, 0);
    CJsLineGouJian& beam = b.Beam(b.Line(p, q, 1.0), 3e7, 1e-3);
    beam.m_fA = 0.1;
    b.PointById(p).m_eYS[0] = 2, b.PointById(p).m_fAngle = 30;
    b.PointById(q).m_eYS[1] = 2;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    CFemNode& a = *drivetest::NodeAt(driver, 0, 0);
    ASSERT_GT(a.m_nCoord, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(driver.m_coordinates[static_cast<std::size_t>(a.m_nCoord - 1)]->m_fPrecession),
                    static_cast<float>(30 * kPi / 180));
    EXPECT_EQ(a.m_nYueShu[1], 0);  // one translation in the turned axes
    EXPECT_EQ(drivetest::NodeAt(driver, 4, 0)->m_nCoord, 0);

    // Fixed on dof 0 at 0 and again at 90 degrees: both translations.
    CFemNode& c = *drivetest::NodeAt(driver, 2, 0);
    EXPECT_EQ(driver.AddDianYueShu(c.m_nNum, 2, 0, 0.0, 0, 7), 1);
    EXPECT_EQ(c.m_nYueShu[1], 0);
    driver.AddDianYueShu(c.m_nNum, 2, 0, kPi / 2, 0, 7);
    EXPECT_EQ(c.m_nYueShu[0], 2);
    EXPECT_EQ(c.m_nYueShu[1], 2);
    // Free, and numbers outside the array, give 0.
    EXPECT_EQ(driver.AddDianYueShu(c.m_nNum, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(driver.AddDianYueShu(0, 2, 0, 0, 0, 0), 0);
    EXPECT_EQ(driver.AddDianYueShu(static_cast<int>(driver.m_nodes.size()) + 1, 2, 0, 0, 0, 0), 0);

    // Springs: below 1e-15 nothing, 1e-12 kept.
    CFemNode& d = *drivetest::NodeAt(driver, 1, 0);
    driver.AddDianYueShu(d.m_nNum, 1, 0, 0, 1e-16, 0);
    EXPECT_EQ(d.m_nYueShu[0], 0);
    driver.AddDianYueShu(d.m_nNum, 1, 0, 0, 1e-12, 0);
    EXPECT_EQ(d.m_nYueShu[0], 1);
    EXPECT_DOUBLE_EQ(d.m_fYueShu[0], 1e-12);
}

TEST_F(DriveV2D, SpringElementsMergeInOneDirection) {
    const int p = b.Point(0, 0), q = b.Point(4, 0);
    b.Beam(b.Line(p, q, 4.0), 3e7, 1e-3).m_fA = 0.1;
    driver.m_bSpringEle = 1;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    driver.Clear();
    driver.Init();
    EXPECT_EQ(driver.m_bSpringEle, 1);  // kept by Clear and Init
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    CFemNode& a = *drivetest::NodeAt(driver, 0, 0);
    driver.AddDianYueShu(a.m_nNum, 1, 0, 0, 100, 5);
    driver.AddDianYueShu(a.m_nNum, 1, 2, 0, 30, 5);
    driver.AddDianYueShu(a.m_nNum, 1, 1, 0, 200, 5);
    ASSERT_EQ(drivetest::CountElements(driver, CEleSpring2D::kType), 2);
    for (const auto& e : driver.m_elements) {
        if (e->m_nType != CEleSpring2D::kType) continue;
        const auto& spring = static_cast<const CEleSpring2D&>(*e);
        EXPECT_EQ(spring.m_nID, 5);
        if (spring.m_fAngle == 0.0) {
            EXPECT_DOUBLE_EQ(spring.m_fK, 100);
            EXPECT_DOUBLE_EQ(spring.m_fKr, 30);
        } else {
            EXPECT_DOUBLE_EQ(spring.m_fAngle, kPi / 2);
            EXPECT_DOUBLE_EQ(spring.m_fK, 200);
        }
    }
    EXPECT_EQ(a.m_nYueShu[0], 0);  // no spring constraint on the node

    // A cantilever on springs: tip load P settles by P / k.
    ModelBuilder m;
    const int s = m.Point(0, 0), t = m.Point(2, 0);
    m.Beam(m.Line(s, t, 1.0), 1e9, 1.0).m_fA = 1.0;
    m.PointById(s).m_eYS[0] = 1, m.PointById(s).m_eYS[1] = 1, m.PointById(s).m_eYS[2] = 2;
    m.PointById(s).m_fYSValue[0] = 1e5, m.PointById(s).m_fYSValue[1] = 1e4;
    auto load = std::make_unique<CJsNodeLoad>();
    load->m_nGongKuangHao = 1, load->m_fP[1] = -20;
    m.PointById(t).m_cLoad.push_back(std::move(load));
    ASSERT_EQ(drivetest::Fill(driver, m.model), 1);
    ASSERT_TRUE(drivetest::Solve(driver));
    EXPECT_NEAR(drivetest::NodeAt(driver, 0, 0)->m_fDisp[1], -20 / 1e4, 1e-9);
}

TEST_F(DriveV2D, RotationsFixedOnlyWhereNoBeamOrDrillingTriangleHoldsThem) {
    int first = 0;
    const int domain = b.Rect(0, 0, 2, 1, 0.5, &first);
    b.Slab(domain, 3e7, 0.2, 0.3);
    CJsLineGouJian& edge = b.Beam(first, 3e7, 1e-3);  // along the bottom edge
    edge.m_fA = 0.1;
    b.Support(first, 2, 2, 0);
    for (int tag : {20, 24}) {
        b.model.m_eEleType3 = tag;
        ASSERT_EQ(drivetest::Fill(driver, b.model), 1) << tag;
        EXPECT_GT(drivetest::CountElements(driver, tag), 0);
        const CFemNode& top = *drivetest::NodeAt(driver, 1, 1);
        const CFemNode& bottom = *drivetest::NodeAt(driver, 1, 0);
        EXPECT_EQ(driver.FindNodeFreedom(const_cast<CFemNode*>(&bottom)), 3);
        EXPECT_EQ(bottom.m_nYueShu[2], 0) << tag;
        EXPECT_EQ(top.m_nYueShu[2], tag == 20 ? 2 : 0) << tag;
    }
    // Another tag makes no area elements; the beams stay.
    b.model.m_eEleType3 = 60;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    EXPECT_EQ(drivetest::CountElements(driver, 20) + drivetest::CountElements(driver, 24), 0);
    EXPECT_EQ(drivetest::CountElements(driver, CEleBeamV2D::kType), 4);
}

TEST_F(DriveV2D, SummaryCountsNodesBeamsAndTriangles) {
    const int p = b.Point(0, 0), q = b.Point(4, 0);
    b.Beam(b.Line(p, q, 1.0), 3e7, 1e-3).m_fA = 0.1;
    b.PointById(p).m_eYS[0] = b.PointById(p).m_eYS[1] = 2;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    EXPECT_EQ(CountMessages("\n共有5个结点, 共有4个有限单元(4个杆单元和0三角单元)。\n"), 1);

    ModelBuilder m;
    const int domain = m.Rect(0, 0, 1, 1, 1.0);
    m.Slab(domain, 3e7, 0.2, 1.0);
    m.model.m_eEleType3 = 20;
    ASSERT_EQ(drivetest::Fill(driver, m.model), 1);
    const int triangles = drivetest::CountElements(driver, 20);
    char text[128];
    std::snprintf(text, sizeof text, "共有%d个有限单元(0个杆单元和%d三角单元)", triangles, triangles);
    EXPECT_EQ(CountMessages(text), 1);
}

TEST_F(DriveV2D, BeamSelfWeightActsDownInEveryDirection) {
    // gamma 25, A 0.2: (0, -5) per length whichever way the beam runs.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4, L = 4.0;
        ModelBuilder m;
        const int p = m.Point(0, 0), q = m.Point(L * std::cos(a), L * std::sin(a));
        CJsLineGouJian& beam = m.Beam(m.Line(p, q, 1.0), 3e7, 1e-3);
        beam.m_fA = 0.2, beam.m_fGama = 25;
        for (int id : {p, q}) m.PointById(id).m_eYS[0] = m.PointById(id).m_eYS[1] = 2;
        ASSERT_EQ(drivetest::Fill(driver, m.model), 1);
        for (CFemElement* e : beam.m_cFemEle) {
            const auto& w = static_cast<const CBeamV2D_FenBuLoad&>(*e->m_loads.at(0));
            const double theta = get_line_angle(e->m_nodes[0]->m_x, e->m_nodes[0]->m_y, e->m_nodes[1]->m_x,
                                                e->m_nodes[1]->m_y);
            EXPECT_NEAR(w.m_fQ1, -5 * std::cos(theta), 1e-12);
            EXPECT_NEAR(w.m_fP1, -5 * std::sin(theta), 1e-12);
            if (k == 0) {
                EXPECT_NEAR(w.m_fQ1, -5, 1e-12);  // +x beam: transverse -5
            }
        }
        ASSERT_TRUE(drivetest::Solve(driver));
        const drivetest::Resultant r = drivetest::SumReactions(driver);
        EXPECT_NEAR(r.fx, 0, 1e-8) << k;
        EXPECT_NEAR(r.fy, 5 * L, 1e-8) << k;
    }
}

TEST_F(DriveV2D, PlaneTrianglesCarryTheirSelfWeightDown) {
    // gamma 25, t 0.5 over 3 x 2: 75 per m of thickness... 12.5 per m2, 75.
    int first = 0;
    const int domain = b.Rect(0, 0, 3, 2, 0.5, &first);
    CJsMianGouJian& wall = b.Slab(domain, 3e7, 0.2, 0.5);
    wall.m_fGama = 25;
    b.Support(first, 2, 2, 0);
    for (int tag : {20, 24}) {
        b.model.m_eEleType3 = tag;
        ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
        ASSERT_TRUE(drivetest::Solve(driver));
        const drivetest::Resultant r = drivetest::SumReactions(driver);
        EXPECT_NEAR(r.fx, 0, 1e-8) << tag;
        EXPECT_NEAR(r.fy, 12.5 * 6, 1e-8) << tag;
    }
}

TEST_F(DriveV2D, CoreFailureIsReportedAsMinusNine) {
    // Two beams crossing inside the wall without a common point: the core
    // must split their segments, which a limit of 0 forbids. The member
    // would be left without triangles: the fill fails instead.
    const int d = b.Rect(0, 0, 4, 4, 1.0);
    b.Beam(b.Line(b.Point(0.5, 0.7), b.Point(3.5, 3.1), 0), 1e6, 1e-3);
    b.Beam(b.Line(b.Point(0.6, 3.3), b.Point(3.3, 0.9), 0), 1e6, 1e-3);
    b.Slab(d, 1e4, 0.3, 0.1);
    b.model.m_eEleType3 = 20;
    driver.m_nMeshRecursion = 0;
    EXPECT_EQ(drivetest::Fill(driver, b.model), -9);
    EXPECT_EQ(CountMessages("剖分出错, 错误号 -9"), 1);
    driver.m_nMeshRecursion = 5000;
    EXPECT_EQ(drivetest::Fill(driver, b.model), 1);
}

// The protected self weight of plane elements from their unit weight.
class WeighingDriver : public CFemEasyV2D {
public:
    using CFemEasyV2D::DanYuanZiZhong;
};

TEST(DriveV2DSelfWeight, PlaneElementsWeighTheirUnitWeightAsPointLoads) {
    calcframe::ResetMessageState();
    ModelBuilder m;
    int first = 0;
    const int d = m.Rect(0, 0, 3, 2, 0.5, &first);
    m.Slab(d, 3e7, 0.2, 0.5);
    m.Support(first, 2, 2, 2);
    m.model.m_eEleType3 = 24;
    WeighingDriver driver;
    ASSERT_EQ(drivetest::Fill(driver, m.model), 1);
    // The driver leaves the elements' unit weight 0: nothing is added.
    EXPECT_EQ(driver.DanYuanZiZhong(), 1);
    for (const auto& e : driver.m_elements) EXPECT_TRUE(e->m_loads.empty());
    // With 25 set: -25 * 0.5 * A at each centroid, along pi / 2.
    for (const auto& e : driver.m_elements) static_cast<CElePlanTriangle&>(*e).m_fK = 25;
    EXPECT_EQ(driver.DanYuanZiZhong(), 1);
    ASSERT_TRUE(drivetest::Solve(driver));
    EXPECT_NEAR(drivetest::SumReactions(driver).fy, 25 * 0.5 * 6, 1e-4);  // areas in single precision
    const auto& first_load = static_cast<const CPlanPointLoadRecord&>(*driver.m_elements[0]->m_loads.at(0));
    EXPECT_DOUBLE_EQ(first_load.m_fTheta, kPi / 2);
    EXPECT_LT(first_load.m_fP, 0.0);
}

TEST_F(DriveV2D, TrianglesOutsideTheMemberAreDroppedWithTheNote) {
    // A local load domain reaching beyond the wall: its triangles outside
    // are dropped with the note instead of taking the wall's material; the
    // wall's elements cover exactly its area.
    const int d = b.Rect(0, 0, 2, 2, 0.5);
    const int local = b.Rect(1.5, 0.5, 1.0, 1.0, 0.5);
    CJsMianGouJian& wall = b.Slab(d, 1e4, 0.3, 1.0);
    b.AreaLoad(wall, 3, -1.0, local);
    b.model.m_eEleType3 = 24;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    EXPECT_GT(CountMessages("不在构件[id=201]区域[id=1]内，可能是由局部荷载超出边界造成的, 单元将被忽略。"), 0);
    double area = 0;
    for (const CFemElement* e : wall.m_cFemEle) {
        const CFemNode& p = *e->m_nodes[0];
        const CFemNode& q = *e->m_nodes[1];
        const CFemNode& r = *e->m_nodes[2];
        area += 0.5 * std::fabs((q.m_x - p.m_x) * (r.m_y - p.m_y) - (q.m_y - p.m_y) * (r.m_x - p.m_x));
    }
    EXPECT_NEAR(area, 4.0, 1e-9);
}

// A rectangle pulled along x on its right edge by q (a virtual load line
// along the edge, named by an area load of kind 2): sx = q, sy = txy = 0 in every triangle, read through the area
// member and the contour field.
TEST_F(DriveV2D, UniformTractionGivesUniformStress) {
    const double q = 7.0;
    for (int tag : {20, 24}) {
        ModelBuilder m;
        int first = 0;
        const int domain = m.Rect(0, 0, 3, 2, 0.5, &first);
        CJsMianGouJian& wall = m.Slab(domain, 2e4, 0.25, 1.0);
        m.Support(first + 3, 2, 0, 2);  // left edge: Ux, and Rz for the drilling triangles
        m.PointById(1).m_eYS[1] = 2;    // (0, 0): Uy
        CJsLineGouJian& edge = m.Beam(first + 1, 0, 0);
        edge.m_bVirtual = 1;
        m.LineLoad(edge, 2, q);
        m.AreaLoad(wall, 2, 0.0, edge.m_nID);  // a virtual member's loads go on through its area
        m.model.m_eEleType3 = tag;
        ASSERT_EQ(drivetest::Fill(driver, m.model), 1) << tag;
        ASSERT_TRUE(drivetest::Solve(driver));
        EXPECT_NEAR(drivetest::SumReactions(driver).fx, -q * 2, 1e-8);
        const double points[3][2] = {{0.3, 0.2}, {1.7, 1.1}, {2.9, 1.9}};
        for (const double* at : points) {
            double s[3] = {};
            EXPECT_EQ(wall.GetMidNeiLi(s, at[0], at[1]), 1);
            EXPECT_NEAR(s[0], q, 1e-6 * q) << tag;
            EXPECT_NEAR(s[1], 0, 1e-6 * q) << tag;
            EXPECT_NEAR(s[2], 0, 1e-6 * q) << tag;
            double u[3] = {};
            wall.GetMidWeiYi(u, at[0], at[1], 0);
            EXPECT_NEAR(u[0], q / 2e4 * at[0], 1e-9) << tag;  // ex = sx / E
        }
        std::vector<float> pos, value;
        EXPECT_EQ(wall.GetCurveNeiLi(9, 4, 0, 1, 3, 1, pos, value), 1);  // sy
        for (float v : value) EXPECT_NEAR(v, 0, 1e-5);

        CChang field;
        ASSERT_EQ(driver.FillChang(&field, 7, 1), 1);  // sx
        EXPECT_EQ(field.m_aNode.size(), driver.m_nodes.size());
        EXPECT_EQ(static_cast<int>(field.m_aTri.size()), drivetest::CountElements(driver, tag));
        for (const CChangNode& node : field.m_aNode) EXPECT_NEAR(node.Value(1), q, 1e-5 * q);
        CChang magnitude;
        ASSERT_EQ(driver.FillChang(&magnitude, 4, 1), 1);
        for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) {
            const CFemNode& n = *driver.m_nodes[k];
            EXPECT_NEAR(magnitude.m_aNode[k].Value(1), std::hypot(n.m_fDisp[0], n.m_fDisp[1]), 1e-9);
        }
    }
}

TEST_F(DriveV2D, ContourFieldRefusesKindsAndCasesAndGivesBeamNodesZero) {
    const int domain = b.Rect(0, 0, 2, 1, 0.5);
    b.Slab(domain, 3e7, 0.2, 1.0);
    const int p = b.Point(2, 0), q = b.Point(5, 0);
    b.Beam(b.Line(p, q, 1.0), 3e7, 1e-3).m_fA = 0.1;
    b.PointById(1).m_eYS[0] = b.PointById(1).m_eYS[1] = 2;
    b.PointById(4).m_eYS[0] = 2;
    b.PointById(q).m_eYS[1] = 2;
    auto load = std::make_unique<CJsNodeLoad>();
    load->m_nGongKuangHao = 1, load->m_fP[1] = -10;
    b.PointById(p).m_cLoad.push_back(std::move(load));
    b.model.m_eEleType3 = 24;
    ASSERT_EQ(drivetest::Fill(driver, b.model), 1);
    ASSERT_TRUE(drivetest::Solve(driver));
    CChang field;
    for (int kind : {8, 12, 3}) EXPECT_EQ(driver.FillChang(&field, kind, 1), 0);
    EXPECT_EQ(driver.FillChang(&field, 4, 0), 0);
    EXPECT_EQ(driver.FillChang(&field, 4, 2), 0);
    EXPECT_TRUE(field.m_aNode.empty());
    ASSERT_EQ(driver.FillChang(&field, 4, 1), 1);
    const CFemNode& tip = *drivetest::NodeAt(driver, 4, 0);
    EXPECT_NE(tip.m_fDisp[1], 0.0);
    EXPECT_EQ(field.m_aNode[static_cast<std::size_t>(tip.m_nNum - 1)].Value(1), 0.0f);

    // Drawings: a given field stays the caller's and filled; the contour
    // lines write the two extremes and no node values.
    auto canvas = CBase_SGT::NewMemDxf();
    CChang given;
    EXPECT_EQ(driver.Draw_YunTu(9, canvas.get(), &given, 1), 1);
    EXPECT_EQ(driver.m_pChang, nullptr);
    EXPECT_EQ(given.m_aNode.size(), driver.m_nodes.size());
    EXPECT_EQ(Texts(*canvas).size(), 2u);
    auto lines = CBase_SGT::NewMemDxf();
    CChang other;
    EXPECT_EQ(driver.DrawDengGaoXian(4, lines.get(), &other, 1), 1);
    const std::vector<std::string> texts = Texts(*lines);
    ASSERT_EQ(texts.size(), 2u);
    float largest = 0;
    for (const CChangNode& node : other.m_aNode) largest = std::max(largest, node.Value(1));
    char text[64];
    std::snprintf(text, sizeof text, "%5.3f", -largest);
    EXPECT_EQ(texts[0], text);  // kind 4 negated: the smallest is minus the largest magnitude
    // Without a field the driver draws its own and lets it go.
    auto own = CBase_SGT::NewMemDxf();
    EXPECT_EQ(driver.DrawDengGaoXian(9, own.get(), nullptr, 1), 1);
    EXPECT_EQ(driver.m_pChang, nullptr);
}

}  // namespace
