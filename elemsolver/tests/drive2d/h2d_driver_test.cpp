// The horizontal driver: nodes of lines and arcs, supports, beams with
// hinges and self weight, area meshing (grid or triangulator, holes, load
// domains, beams inside and outside the slab) and closed-form slabs and
// beams solved through the kernel.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/random_order.h>

#include <algorithm>
#include <cmath>

#include "drive2d/h2d_models.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/tri_generator.h"

namespace {

using namespace drivetest;

class DriveH2D : public ::testing::Test {
protected:
    void SetUp() override {
        calcframe::ResetMessageState();
        calcframe::SeedRandom(7);
    }
};

// Positions of the division nodes along x of a line from (0, 0) to (10, 0).
std::vector<double> DivideAlongX(double divLen, std::vector<double> fixed) {
    ModelBuilder b;
    const int line = b.Line(b.Point(0, 0), b.Point(10, 0), divLen);
    b.LineById(line).m_cFixedDivPoint = fixed;
    b.model.SetPtrByID();
    CFemEasyH2D driver;
    driver.m_pFemData = &b.model;
    std::vector<CFemNode*> nodes;
    driver.AddLineSFemNode(&b.LineById(line), nodes);
    std::vector<double> xs;
    for (const CFemNode* n : nodes) xs.push_back(n->m_x);
    return xs;
}

TEST_F(DriveH2D, StraightLineDivisionTable) {
    struct Row {
        double divLen;
        std::vector<double> fixed;
        std::vector<double> expected;
    } rows[] = {
        {3.0, {}, {0, 10.0 / 3, 20.0 / 3, 10}},  // trunc(10 / 3) = 3 pieces
        {0.0, {}, {0, 10}},
        {0.0, {0.5}, {0, 5, 10}},
        {0.0, {1.2}, {0, 10, 12}},  // used all the same, after the note
    };
    for (const Row& row : rows) {
        const std::vector<double> xs = DivideAlongX(row.divLen, row.fixed);
        ASSERT_EQ(xs.size(), row.expected.size()) << row.divLen;
        for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], row.expected[k], 1e-12);
    }
    EXPECT_EQ(CountMessages("注意：线[id=1]指定剖分点[0]不在线上(小于0或大于1)"), 1);
}

TEST_F(DriveH2D, ArcWithoutDivisionLengthGetsThreeNodes) {
    ModelBuilder b;
    const int arc = b.Arc(b.Point(1, 0), b.Point(-1, 0), 0, 0, 0.0);  // half circle
    b.model.SetPtrByID();
    CFemEasyH2D driver;
    driver.m_pFemData = &b.model;
    std::vector<CFemNode*> nodes;
    ASSERT_EQ(driver.AddLineSFemNode(&b.LineById(arc), nodes), 1);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_NEAR(nodes[1]->m_x, 0.0, 1e-6);
    EXPECT_NEAR(nodes[1]->m_y, 1.0, 1e-6);
}

TEST_F(DriveH2D, NearbyPointsShareOneNodeWithoutMembers) {
    // No members: meshing numbers nothing, PouFen numbers the tree itself.
    ModelBuilder b;
    const int p = b.Point(0, 0), q = b.Point(0.005, 0);
    b.Point(5, 0);
    b.PointById(p).m_eYS[0] = 2;
    b.PointById(q).m_eYS[1] = 2;
    for (int id : {p, q}) {
        auto load = std::make_unique<CJsNodeLoad>();
        load->m_nGongKuangHao = 1, load->m_fP[0] = -1.0, load->m_nID = id;
        b.PointById(id).m_cLoad.push_back(std::move(load));
    }
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    ASSERT_EQ(driver.m_nodes.size(), 2u);
    CFemNode* node = NodeAt(driver, 0, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_nYueShu[0], YUESHU_FIXED);
    EXPECT_EQ(node->m_nYueShu[1], YUESHU_FIXED);
    EXPECT_EQ(node->m_loads.size(), 2u);
    EXPECT_EQ(driver.IfGuLiDian(NodeAt(driver, 5, 0)), 1);
    EXPECT_EQ(driver.IfGuLiDian(nullptr), 0);
    EXPECT_EQ(driver.AddDianYueShu(3, 2, 0, 0, 0, 0), 0);  // no node 3
    EXPECT_EQ(driver.AddDianYueShu(0, 2, 0, 0, 0, 0), 0);
}

TEST_F(DriveH2D, PointSupportKindsAndAngles) {
    ModelBuilder b;
    const int p[4] = {b.Point(0, 0), b.Point(1, 0), b.Point(2, 0), b.Point(3, 0)};
    b.Beam(b.Line(p[0], p[3], 1.0), 1e6, 1e-2);
    auto set = [&](int id, int kind, double value, double angle) {
        CJsNode& n = b.PointById(id);
        n.m_eYS[0] = kind, n.m_fYSValue[0] = value, n.m_fAngle = angle;
    };
    set(p[0], 1, 0.0, 30);     // a spring of 0 is ignored
    set(p[1], 2, 0.0, 30);     // fixed: no coordinate system
    set(p[2], 1, 1000.0, 30);  // a spring at 30 degrees turns the node
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_EQ(NodeAt(driver, 0, 0)->m_nYueShu[0], YUESHU_FREE);
    EXPECT_EQ(NodeAt(driver, 1, 0)->m_nYueShu[0], YUESHU_FIXED);
    EXPECT_EQ(NodeAt(driver, 1, 0)->m_nCoord, 0);
    CFemNode* spring = NodeAt(driver, 2, 0);
    EXPECT_EQ(spring->m_nYueShu[0], YUESHU_SPRING);
    EXPECT_DOUBLE_EQ(spring->m_fYueShu[0], 1000.0);
    ASSERT_EQ(spring->m_nCoord, 1);
    EXPECT_EQ(driver.m_coordinates.size(), 1u);
}

// A beam from (0, 0) to (L, 0) divided in n, held against deflection and
// twist at both ends.
struct BeamModel {
    ModelBuilder b;
    CJsLineGouJian* member = nullptr;
    BeamModel(double L, int n, double E, double I) {
        const int a = b.Point(0, 0), c = b.Point(L, 0);
        member = &b.Beam(b.Line(a, c, L / n), E, I);
        for (int id : {a, c}) b.PointById(id).m_eYS[0] = b.PointById(id).m_eYS[1] = 2;
    }
};

TEST_F(DriveH2D, BeamHingesSelfWeightAndClosedForm) {
    const double L = 6.0, E = 2e7, I = 0.01, gamma = 25, A = 0.5;
    BeamModel m(L, 6, E, I);
    m.member->m_bJiao[0] = 1;
    m.member->m_fGama = gamma, m.member->m_fA = A;
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, m.b.model), 1);
    ASSERT_EQ(m.member->m_cFemEle.size(), 6u);
    int hinges = 0;
    for (CFemElement* e : m.member->m_cFemEle) {
        auto& beam = static_cast<CEleBeamH2D&>(*e);
        hinges += beam.m_nRelease[0] + beam.m_nRelease[1];
        ASSERT_EQ(beam.m_loads.size(), 1u);
        const auto& w = static_cast<const CBeamH2D_FenBuLoad&>(*beam.m_loads[0]);
        EXPECT_DOUBLE_EQ(w.m_fQ1, -12.5);
        EXPECT_DOUBLE_EQ(w.m_fQ2, -12.5);
        EXPECT_EQ(w.m_nCase, 1);
        EXPECT_NEAR(w.m_fLength, 1.0, 1e-12);
    }
    EXPECT_EQ(hinges, 1);
    auto* first = static_cast<CEleBeamH2D*>(m.member->m_cFemEle[0]);
    EXPECT_EQ(first->m_nRelease[0], 1);
    EXPECT_NEAR(first->m_nodes[0]->m_x, 0.0, 1e-12);

    // Without the hinge (a hinge at a pinned end changes nothing anyway):
    // w = 5 q L^4 / 384 E I at mid-span, reactions = total weight.
    ASSERT_TRUE(Solve(driver));
    const double q = gamma * A;
    EXPECT_NEAR(NodeAt(driver, 3, 0)->m_fDisp[0], -5 * q * std::pow(L, 4) / (384 * E * I), 1e-9);
    EXPECT_NEAR(SumVerticalReaction(driver), q * L, 1e-8);
}

// A square slab a x a meshed as a grid; simply supported (w held on the
// edges) or clamped (all held).
double SlabCentreDeflection(int tag, bool clamped, double a, double div, double t, double gamma, double* reaction) {
    ModelBuilder b;
    int first = 0;
    const int d = b.Rect(0, 0, a, a, div, &first);
    CJsMianGouJian& slab = b.Slab(d, 3e7, 0.3, t);
    slab.m_fGama = gamma;
    for (int k = 0; k < 4; ++k) b.Support(first + k, 2, clamped ? 2 : 0, clamped ? 2 : 0);
    b.model.m_eEleType3 = tag;
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_TRUE(Solve(driver));
    *reaction = SumVerticalReaction(driver);
    CFemNode* centre = NodeAt(driver, a / 2, a / 2);
    EXPECT_NE(centre, nullptr);
    return centre ? centre->m_fDisp[0] : 0.0;
}

TEST_F(DriveH2D, GridSlabsMeetThePlateTables) {
    // Timoshenko & Woinowsky-Krieger, Tables 8 and 35 (ν = 0.3): centre
    // deflection 0.00406 q a^4 / D simply supported, 0.00126 clamped.
    const double a = 2.0, t = 0.02, gamma = 25, q = gamma * t;
    const double D = 3e7 * t * t * t / (12 * (1 - 0.09));
    for (int tag : {60, 64}) {
        double reaction = 0;
        const double ss = SlabCentreDeflection(tag, false, a, a / 16, t, gamma, &reaction);
        EXPECT_NEAR(-ss * D / (q * std::pow(a, 4)), 0.00406, 0.03 * 0.00406) << tag;
        EXPECT_NEAR(reaction, q * a * a, 1e-9 * q * a * a) << tag;
        const double cl = SlabCentreDeflection(tag, true, a, a / 16, t, gamma, &reaction);
        EXPECT_NEAR(-cl * D / (q * std::pow(a, 4)), 0.00126, 0.03 * 0.00126) << tag;
    }
}


// Whether every element corner lies on the grid of pitch h.
bool AllOnGrid(CFemEasyH2D& driver, double h) {
    for (const auto& e : driver.m_elements)
        for (const CFemNode* n : e->m_nodes)
            for (double v : {n->m_x, n->m_y})
                if (std::fabs(v / h - std::round(v / h)) > 1e-9) return false;
    return true;
}

TEST_F(DriveH2D, RegularGridSwitch) {
    struct Row {
        double fourthLineDelta;
        bool fifthPoint;
        bool grid;
    } rows[] = {{0.0, false, true}, {0.00005, false, true}, {0.0002, false, false}, {0.0, true, false}};
    for (const Row& row : rows) {
        ModelBuilder b;
        int first = 0;
        const int d = b.Rect(0, 0, 1, 1, 0.25, &first);
        b.LineById(first + 3).m_fDivLen += row.fourthLineDelta;
        if (row.fifthPoint) b.Point(0.37, 0.61);
        b.Slab(d, 1e4, 0.3, 0.1);
        CFemEasyH2D driver;
        ASSERT_EQ(Fill(driver, b.model), 1);
        const bool grid = AllOnGrid(driver, 0.25) && driver.m_elements.size() == 32u;
        EXPECT_EQ(grid, row.grid) << row.fourthLineDelta << row.fifthPoint;
    }
}

double TriangleArea(const CFemElement& e) {
    const CFemNode &a = *e.m_nodes[0], &b = *e.m_nodes[1], &c = *e.m_nodes[2];
    return 0.5 * std::fabs((b.m_x - a.m_x) * (c.m_y - a.m_y) - (c.m_x - a.m_x) * (b.m_y - a.m_y));
}

// Sum of the areas of the member's elements.
double ElementArea(const CJsMianGouJian& member) {
    double sum = 0;
    for (const CFemElement* e : member.m_cFemEle) sum += TriangleArea(*e);
    return sum;
}

TEST_F(DriveH2D, HoleLoadDomainAndBeamInsideTheSlab) {
    ModelBuilder b;
    const int d = b.Rect(0, 0, 6, 4, 0.5);
    const int hole = b.Rect(1, 1, 1, 1, 0.5);
    const int local = b.Rect(3.5, 1.5, 1.5, 1.5, 0.5);
    // A beam across the slab between two points of its own.
    const int beamLine = b.Line(b.Point(0.3, 3.2), b.Point(5.7, 3.4), 0.3);
    b.Beam(beamLine, 1e6, 1e-3);
    CJsMianGouJian& slab = b.Slab(d, 1e4, 0.3, 0.1);
    slab.m_cHoleID = {hole};
    b.AreaLoad(slab, 3, -2.0, local);
    b.model.SetPtrByID();

    CFemEasyH2D driver;
    driver.m_pFemData = &b.model;
    elemsolver::CTriGeneratorRegular g;
    ASSERT_EQ(driver.FormMianPouFenData(&g, &slab), 1);
    ASSERT_EQ(g.m_nRegions, 3);
    EXPECT_EQ(g.m_cRegion[0].m_nflag, 2);
    EXPECT_EQ(g.m_cRegion[1].m_nflag, 0);  // holes before load domains
    EXPECT_EQ(g.m_cRegion[2].m_nflag, 1);
    EXPECT_DOUBLE_EQ(g.m_cRegion[2].m_fAreaConstraint, 1.0);
    // Every piece of the beam is constrained: trunc(5.404 / 0.3) = 18.
    EXPECT_EQ(g.m_nNumberOfInnerSegments, 18);

    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_NEAR(ElementArea(slab), 24.0 - 1.0, 1e-9);
    // The beam's elements are edges of the plate mesh.
    const CJsLineGouJian& beam = *b.model.m_cLineGJ[0];
    ASSERT_EQ(beam.m_cFemEle.size(), 18u);
    for (const CFemElement* e : beam.m_cFemEle) {
        int sharing = 0;
        for (const CFemElement* other : e->m_nodes[0]->m_elements)
            if (other->m_nType == 60 && std::count(other->m_nodes.begin(), other->m_nodes.end(), e->m_nodes[1])) ++sharing;
        EXPECT_EQ(sharing, 2);
    }
    // Only the triangles inside the load domain carry its load.
    double loaded = 0;
    for (const CFemElement* e : slab.m_cFemEle)
        if (e->m_loads.size() == 1) loaded += TriangleArea(*e);
    EXPECT_NEAR(loaded, 1.5 * 1.5, 1e-9);
    // Numbers follow the node array.
    for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) EXPECT_EQ(driver.m_nodes[k]->m_nNum, static_cast<int>(k) + 1);
}

TEST_F(DriveH2D, BeamOutsideTheSlabAddsNoElementOutsideIt) {
    ModelBuilder b;
    const int d = b.Rect(0, 0, 2, 2, 0.5);
    b.Beam(b.Line(b.Point(3, 0), b.Point(3, 2), 0.5), 1e6, 1e-3);
    CJsMianGouJian& slab = b.Slab(d, 1e4, 0.3, 0.1);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_NEAR(ElementArea(slab), 4.0, 1e-9);
    for (const CFemElement* e : slab.m_cFemEle)
        for (const CFemNode* n : e->m_nodes) EXPECT_LE(n->m_x, 2.0 + 1e-12);
    EXPECT_EQ(b.model.m_cLineGJ[0]->m_cFemEle.size(), 4u);
}

TEST_F(DriveH2D, LoadDomainBeyondTheSlabDropsTrianglesWithTheNote) {
    ModelBuilder b;
    const int d = b.Rect(0, 0, 2, 2, 0.5);
    const int local = b.Rect(1.5, 0.5, 1.0, 1.0, 0.5);
    CJsMianGouJian& slab = b.Slab(d, 1e4, 0.3, 0.1);
    b.AreaLoad(slab, 3, -1.0, local);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_GT(CountMessages("不在构件[id=201]区域[id=1]内，可能是由局部荷载超出边界造成的, 单元将被忽略。"), 0);
    EXPECT_NEAR(ElementArea(slab), 4.0, 1e-9);
}

TEST_F(DriveH2D, TooShortDivisionLengthIsRepairedInTheModel) {
    ModelBuilder b;
    int first = 0;
    const int d = b.Rect(0, 0, 2, 1, 0.25, &first);
    b.LineById(first + 1).m_fDivLen = 0.0;  // the right edge stays undivided
    b.Point(0.9, 0.4);                      // not a grid
    CJsMianGouJian& slab = b.Slab(d, 1e4, 0.3, 0.1);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_EQ(CountMessages("注意:区域[id=1]上的边线[id=2]的剖分长度过小(0.000000),取0.000000m,请检查输入数据是否有误"), 1);
    EXPECT_DOUBLE_EQ(b.LineById(first + 1).m_fDivLen, 1e-8);
    EXPECT_NEAR(ElementArea(slab), 2.0, 1e-9);
    int onRightEdge = 0;
    for (const auto& n : driver.m_nodes) onRightEdge += std::fabs(n->m_x - 2.0) < 1e-9;
    EXPECT_EQ(onRightEdge, 2);
}

TEST_F(DriveH2D, TwoSlabsShareTheNodesOfTheirEdge) {
    ModelBuilder b;
    const int p[6] = {b.Point(0, 0), b.Point(2, 0), b.Point(4, 0), b.Point(4, 2), b.Point(2, 2), b.Point(0, 2)};
    const int shared = b.Line(p[1], p[4], 0.4);
    const int left = b.Domain({b.Line(p[0], p[1], 0.4), shared, b.Line(p[4], p[5], 0.4), b.Line(p[5], p[0], 0.4)});
    const int right = b.Domain({b.Line(p[1], p[2], 0.3), b.Line(p[2], p[3], 0.3), b.Line(p[3], p[4], 0.3), shared});
    CJsMianGouJian& a = b.Slab(left, 1e4, 0.3, 0.1);
    CJsMianGouJian& c = b.Slab(right, 1e4, 0.3, 0.1);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    EXPECT_NEAR(ElementArea(a) + ElementArea(c), 8.0, 1e-9);
    int onEdge = 0;
    for (const auto& n : driver.m_nodes) {
        if (std::fabs(n->m_x - 2.0) > 1e-9) continue;
        ++onEdge;
        bool fromA = false, fromC = false;
        for (const CFemElement* e : n->m_elements) (e->m_nID == a.m_nID ? fromA : fromC) = true;
        EXPECT_TRUE(fromA && fromC) << n->m_y;
    }
    EXPECT_EQ(onEdge, 6);  // 2 / 0.4 = 5 pieces
}

TEST_F(DriveH2D, PlaneElementTypeMakesNodesOnly) {
    ModelBuilder b;
    b.Slab(b.Rect(0, 0, 1, 1, 0.25), 1e4, 0.3, 0.1);
    b.model.m_eEleType3 = 20;
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_EQ(driver.m_nodes.size(), 25u);
    EXPECT_TRUE(driver.m_elements.empty());
}

TEST_F(DriveH2D, MeshFailureIsReportedAsMinusNine) {
    // Two beams crossing inside the slab without a common point: the core
    // must split their segments, which a limit of 0 forbids.
    ModelBuilder b;
    const int d = b.Rect(0, 0, 4, 4, 1.0);
    b.Beam(b.Line(b.Point(0.5, 0.7), b.Point(3.5, 3.1), 0), 1e6, 1e-3);
    b.Beam(b.Line(b.Point(0.6, 3.3), b.Point(3.3, 0.9), 0), 1e6, 1e-3);
    b.Slab(d, 1e4, 0.3, 0.1);
    CFemEasyH2D driver;
    driver.m_nMeshRecursion = 0;
    EXPECT_EQ(Fill(driver, b.model), -9);
    EXPECT_EQ(CountMessages("剖分出错, 错误号 -9"), 1);
}

// A slab whose bottom edge is divided into `pieces` and a line member
// along that edge undivided: its one segment runs through pieces - 1
// points of the edge.
void EdgeLoadLine(ModelBuilder& b, int pieces) {
    const double w = 4.0;
    int first = 0;
    const int d = b.Rect(0, 0, w, 1.5, 0.5, &first);
    b.LineById(first).m_fDivLen = w / pieces;
    CJsLineGouJian& line = b.Beam(b.Line(1, 2, 0.0), 0, 0);
    line.m_bVirtual = 1;
    b.Slab(d, 1e4, 0.3, 0.1);
}

TEST_F(DriveH2D, LoadLineAlongADividedEdgeMeshes) {
    ModelBuilder b;
    EdgeLoadLine(b, 39);  // 40 points on the edge
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_NEAR(ElementArea(*b.model.m_cMianGJ[0]), 6.0, 1e-9);
}

TEST_F(DriveH2D, SplittingLimitIsCountedPerRun) {
    // Eight continuations per run; a limit of 10 is met in every run of
    // every driver, a limit of 3 is not.
    for (int run = 0; run < 3; ++run) {
        ModelBuilder b;
        EdgeLoadLine(b, 9);
        CFemEasyH2D driver;
        driver.m_nMeshRecursion = 10;
        EXPECT_EQ(Fill(driver, b.model), 1) << run;
    }
    ModelBuilder b;
    EdgeLoadLine(b, 9);
    CFemEasyH2D driver;
    driver.m_nMeshRecursion = 3;
    EXPECT_EQ(Fill(driver, b.model), -9);
}

}  // namespace
