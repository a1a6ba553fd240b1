// The thin plate quadrilateral element: loads where they lie, the area-mean
// moments, records, maxima and the drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plane_element_registry.h"
#include "elemsolver/plate_qua4.h"
#include "elemsolver/plate_qua4_dian_load.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/plate_qua4_xian_load.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace thin_quad_element_test {

namespace {

using namespace femtest;

// These tests drive one thin plate quadrilateral through its loads, moments, maxima, saved record
// and drawings. Make gives the shared element its four nodes, and a test then writes displacements
// into the nodes or adds loads before asking the element for a result. Expected values come from
// hand calculation or from the formulation classes called directly. The record test builds its own
// elements from bytes instead.
class FemPlateQuadThinElement : public ::testing::Test {
protected:
    // Messages are kept outside the fixture, so without this reset the record test's count of one
    // could include messages from an earlier test.
    void SetUp() override { calcframe::ResetMessageState(); }
    // Corners go in the order given and are numbered from 1. Call it once per test: a second call
    // would append four more nodes, but nodes_[i] would still pick the first four and list them
    // twice in the element.
    CElePlateQua4& Make(const double x[4], const double y[4]) {
        element_.m_fE = 3e4, element_.m_fMu = 0.2, element_.m_fT = 0.3;
        for (int i = 0; i < 4; ++i) {
            nodes_.push_back(std::make_unique<CFemNode>(3));
            nodes_[i]->m_x = x[i], nodes_[i]->m_y = y[i], nodes_[i]->m_nNum = i + 1;
            // The element gets plain pointers while nodes_ keeps ownership. Growing the vector
            // moves the unique_ptrs, not the nodes, so these pointers stay valid.
            element_.m_nodes.push_back(nodes_[i].get());
        }
        return element_;
    }
    // Declared before element_, so the element is destroyed first and its node pointers outlive
    // it.
    std::vector<std::unique_ptr<CFemNode>> nodes_;
    CElePlateQua4 element_;
};

// Two wide and one high, counterclockwise from the origin, so the bilinear weight of node 1 is (1
// - x/2)(1 - y) and the others follow by symmetry.
constexpr double kRectX[4] = {0, 2, 2, 0}, kRectY[4] = {0, 0, 1, 1};

TEST_F(FemPlateQuadThinElement, PointLoadsWhereTheyLie) {
    auto& e = Make(kRectX, kRectY);
    struct Case {
        double px, py;
        // Share of the load expected at each node. A row sums to 1 when the point is on the
        // element and to 0 outside it.
        double w[4];
    } cases[] = {
        {2, 0.25, {0, 0.75, 0.25, 0}},       // side 2-3, a quarter up from node 2
        {1, 0.5, {0.25, 0.25, 0.25, 0.25}},  // centre: lost before, now a quarter each
        {0, 1, {0, 0, 0, 1}},                // node 4
        {1, 0, {0.5, 0.5, 0, 0}},            // middle of side 1-2
        {2.5, 0.5, {0, 0, 0, 0}},            // outside
    };
    for (const Case& c : cases) {
        CPlateQua4_DianLoad p;
        // The angle of 30 must leave the nodal vector alone: the expected deflection entries are
        // just -8 times the weights.
        p.m_fP = -8, p.m_fX = c.px, p.m_fY = c.py, p.m_fAngle = 30;
        double F[12];
        // The return value is 1 even for the point outside, so it does not tell whether the load
        // reached the element.
        ASSERT_EQ(p.GetEquLoad(&e, F), 1);
        for (int k = 0; k < 4; ++k) {
            // F holds three entries per node with the deflection first. For the point (2, 0.25)
            // that gives -6 at node 2 and -2 at node 3.
            EXPECT_NEAR(F[3 * k], -8 * c.w[k], 1e-9) << c.px << "," << c.py << " node " << k + 1;
            EXPECT_EQ(F[3 * k + 1], 0.0);
            EXPECT_EQ(F[3 * k + 2], 0.0);
        }
    }
    // An element of another class is refused with 0.
    CElePlateQua4thick other;
    double F[12];
    EXPECT_EQ(CPlateQua4_DianLoad().GetEquLoad(&other, F), 0);
}

TEST_F(FemPlateQuadThinElement, LineLoadsAlongTheirSegment) {
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    auto& e = Make(x, y);
    // a c = 2 along the side (0,0)-(1,0): the TACQ quadrilateral's vector.
    CPlateQua4_XianLoad q;
    // The intensity is m_fA · m_fC = 4 · 0.5. m_fB at 99 would visibly spoil the comparison if it
    // entered the load.
    q.m_fA = 4, q.m_fC = 0.5, q.m_fB = 99, q.m_fX1 = 0, q.m_fX2 = 1, q.m_fY1 = 0, q.m_fY2 = 0;
    double F[12], T[12];
    ASSERT_EQ(q.GetEquLoad(&e, F), 1);
    const double load[2] = {2, 2}, lx[2] = {0, 1}, ly[2] = {0, 0};
    CPlateQua4thick().eload_plate_L_TACQ(T, x, y, load, lx, ly);
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(F[k], T[k], 1e-9) << k;
    // A segment inside the element, on no side, is applied whole.
    q.m_fX1 = 0.2, q.m_fY1 = 0.3, q.m_fX2 = 0.8, q.m_fY2 = 0.7;
    q.GetEquLoad(&e, F);
    // The four deflection entries must add up to intensity times length, 2 · 0.7211 = 1.4422,
    // however the load is shared out.
    EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 2 * std::hypot(0.6, 0.4), 1e-9);
    // Zero length: nothing.
    q.m_fX2 = 0.2, q.m_fY2 = 0.3;
    // F still holds the previous load's values here, so exact zeros also show that the array is
    // cleared on this path.
    q.GetEquLoad(&e, F);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

TEST_F(FemPlateQuadThinElement, MomentsAreTheAreaMean) {
    // A parallelogram: |det J| is the same at the four points, so the area
    // mean is the unweighted sum over four.
    const double x[4] = {0.0, 2.0, 2.6, 0.6}, y[4] = {0.0, 0.3, 1.8, 1.5};
    auto& e = Make(x, y);
    double u[12];
    // The same numbers go to the nodes and to u, so the element and the direct product below start
    // from identical displacements: k / 3 is the node, k % 3 the component.
    for (int k = 0; k < 12; ++k) nodes_[k / 3]->m_fDisp[k % 3] = u[k] = 0.01 * std::sin(2.0 + k);
    double m[3], DB[36];
    e.GetMidNeiLi(m);
    // DB has three rows of twelve and is already summed over the four points, hence the division
    // by 4 below.
    CPlateQua4().Get_DB(DB, x, y, e.m_fE, e.m_fMu, e.m_fT);
    for (int r = 0; r < 3; ++r) {
        double sum = 0;
        for (int c = 0; c < 12; ++c) sum += DB[12 * r + c] * u[c];
        EXPECT_NEAR(m[r], sum / 4, 1e-12 * (1 + std::fabs(sum)));
    }
    // w = x²/2 gives Mx = -D, w = xy gives Mxy = +D (1 - μ).
    const double D = 3e4 * 0.027 / (12 * (1 - 0.04));
    for (int i = 0; i < 4; ++i) {
        // The nodal order is w, ∂w/∂y, -∂w/∂x. For w = x²/2 the slope in x is x, so the third
        // entry is -x.
        nodes_[i]->m_fDisp[0] = x[i] * x[i] / 2, nodes_[i]->m_fDisp[1] = 0, nodes_[i]->m_fDisp[2] = -x[i];
    }
    e.GetMidNeiLi(m);
    EXPECT_NEAR(m[0], -D, 1e-9 * D);
    // The curvature in x alone still produces My through μ: -0.2 · 70.3125 = -14.0625.
    EXPECT_NEAR(m[1], -0.2 * D, 1e-9 * D);
    for (int i = 0; i < 4; ++i) {
        // For w = xy the slopes are ∂w/∂y = x and ∂w/∂x = y, the latter stored with its sign
        // changed.
        nodes_[i]->m_fDisp[0] = x[i] * y[i], nodes_[i]->m_fDisp[1] = x[i], nodes_[i]->m_fDisp[2] = -y[i];
    }
    e.GetMidNeiLi(m);
    EXPECT_NEAR(m[2], D * 0.8, 1e-9 * D);
}

TEST_F(FemPlateQuadThinElement, DisplacementAndLoadMaxima) {
    auto& e = Make(kRectX, kRectY);
    for (int i = 0; i < 4; ++i) nodes_[i]->m_fDisp[0] = 0.01 * (i % 2 ? -1 : 1);
    // A rotation larger than the deflections of 0.01, and negative: the maximum covers the
    // rotations too and takes absolute values.
    nodes_[2]->m_fDisp[2] = -0.03;
    EXPECT_DOUBLE_EQ(e.GetMaxDisp(), 0.03);
    // Stays 0 although the nodes are displaced.
    EXPECT_EQ(e.GetMaxNeiLi(), 0.0);
    EXPECT_EQ(e.GetMaxJiZhongLi(), 0.0);
    AddLoad<CPlateQua4_DianLoad>(e).m_fP = 4;
    AddLoad<CPlateQua4_DianLoad>(e).m_fP = -6;
    AddLoad<CPlateQua4_MianLoad>(e).m_fQ = -12.5;
    AddLoad<CPlateQua4_XianLoad>(e).m_fA = 0.1;
    EXPECT_EQ(e.GetMaxJiZhongLi(), 6.0);
    EXPECT_EQ(e.GetMaxMianLi(), 12.5);
    // The maximum passes through single precision, so it equals 0.1f and not the double 0.1. The 6
    // and 12.5 above are exact in both.
    EXPECT_EQ(e.GetMaxXianLi(), static_cast<double>(0.1f));
    // The horizontal model makes it by tag; it draws no load scales.
    const PlaneElementFamily* family = FindPlaneElement(PlaneModelKind::Horizontal, CElePlateQua4::kType);
    ASSERT_NE(family, nullptr);
    EXPECT_NE(dynamic_cast<CElePlateQua4*>(family->make().get()), nullptr);
    EXPECT_EQ(family->nodeNumbers(e).size(), 4u);
    // The entry is a null pointer, so code using the table must test it before calling.
    EXPECT_EQ(family->largestPointLoad, nullptr);
}

// Only the tag of the third load varies; its contents stay those of an area load. In each load the
// last header number is the load case, and the line load stores both x values before both y
// values.
std::string ThinQuadBytes(int thirdTag) {
    return Bytes()
        .i32(130).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(0.25)
        .i32(4).i32(9).i32(2).i32(1)
        .i32(3)
        .load(131, 1, 2).f64(4).f64(0.5).f64(0.6).f64(30)
        .load(132, 2, 1).f64(3).f64(-1).f64(45).f64(1.0).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(thirdTag, 3, 3).f64(-12.5)
        .str();
}

TEST_F(FemPlateQuadThinElement, RecordRoundTripsByteExact) {
    const std::string golden = ThinQuadBytes(133);
    CElePlateQua4 e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 3);
    EXPECT_EQ(e.m_fT, 0.25);
    EXPECT_EQ(e.m_nNodeNum[3], 1);
    ASSERT_EQ(e.m_loads.size(), 3u);
    // The tag in the bytes decides the class created, which the casts check load by load.
    const auto* p = dynamic_cast<CPlateQua4_DianLoad*>(e.m_loads[0].get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_fAngle, 30.0);
    EXPECT_EQ(p->m_nCase, 2);
    const auto* q = dynamic_cast<CPlateQua4_XianLoad*>(e.m_loads[1].get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_fB, -1.0);
    EXPECT_EQ(q->m_fAngle, 45.0);
    EXPECT_EQ(q->m_fX2, 0.9);
    EXPECT_EQ(q->m_fY2, 0.3);
    EXPECT_EQ(dynamic_cast<CPlateQua4_MianLoad*>(e.m_loads[2].get())->m_nCase, 3);
    // Comparing the whole record also covers the fields not read back one by one above.
    EXPECT_EQ(Saved(e), golden);
    EXPECT_EQ(CElePlateQua4().m_fT, 1.0);
    // With this default factor, a line load that sets only m_fA has intensity m_fA, as in the
    // maxima and drawing tests.
    EXPECT_EQ(CPlateQua4_XianLoad().m_fC, 1.0);

    // The TACQ quadrilateral's area load after two good loads.
    CElePlateQua4 f;
    EXPECT_EQ(Loaded(f, ThinQuadBytes(137)), 0);
    // The loads read before the bad tag stay in the element; a failed load is not rolled back.
    EXPECT_EQ(f.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第3号CElePlateQua4Qua4的第3个荷载时类型错误 !"), 1);
    CElePlateQua4 g;
    // The prefix of 12 + 24 + 16 = 52 bytes ends after the node numbers. The huge load count that
    // follows has no loads behind it and must end in a plain 0.
    EXPECT_EQ(Loaded(g, golden.substr(0, 4 * 3 + 8 * 3 + 4 * 4) + Bytes().i32(1 << 30).str()), 0);
    // Thirty bytes stop two bytes into the thickness, which starts at byte 28.
    EXPECT_EQ(Loaded(g, golden.substr(0, 30)), 0);
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemPlateQuadThinElement, DrawingsByKind) {
    auto& e = Make(kRectX, kRectY);
    e.m_nNum = 5;
    auto& p = AddLoad<CPlateQua4_DianLoad>(e);
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 1, p.m_fAngle = 90;
    auto& line = AddLoad<CPlateQua4_XianLoad>(e);
    line.m_fA = 2, line.m_fX1 = 0, line.m_fX2 = 2, line.m_fY1 = 0, line.m_fY2 = 0, line.m_fAngle = 90;
    AddLoad<CPlateQua4_MianLoad>(e).m_fQ = 10;

    auto sgt = CBase_SGT::NewMemDxf();
    // The first size scales the arrow, 0.16 · 5 = 0.8, and the second is the text height, 0.1
    // drawn as 100 because the drawing is in thousandths.
    float point[3] = {0.16f, 0.1f, 0.4f};
    e.DrawDXF(1, sgt.get(), point);
    std::string log = EntityLog(*sgt);
    // α = 90 · 3.14 / 180: the arrow ends 0.8 up and a hair right.
    char head[64];
    // With 1.57 in place of π/2 the cosine is about 0.0008, so the end is at 2000.6 and not at
    // 2000.0.
    std::snprintf(head, sizeof head, "2000.0,1000.0 %.1f,%.1f", 2000 + 800 * std::cos(1.57), 1000 + 800 * std::sin(1.57));
    EXPECT_TRUE(Has(log, head)) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5.00\" h100.0")) << log;

    sgt = CBase_SGT::NewMemDxf();
    float lines[3] = {0.1f, 0.1f, 1.0f};
    e.DrawDXF(2, sgt.get(), lines);
    log = EntityLog(*sgt);
    // Tails 0.2 below the side (α + π points down); the label between them.
    EXPECT_TRUE(Has(log, "TEXT \"2.00\" h100.0")) << log;
    // Half way along the side x = 1 becomes 1000, and 0.1 · 2 = 0.2 below it becomes -200.
    EXPECT_TRUE(Has(log, "1000.0,-200.0")) << log;

    sgt = CBase_SGT::NewMemDxf();
    e.DrawDXF(3, sgt.get(), point);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "TEXT \"10.00\" h100.0")) << log;

    sgt = CBase_SGT::NewMemDxf();
    float sketch[3] = {0.2f, 1.0f, 0.0f};
    e.DrawDXF(0, sgt.get(), sketch);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "\"(5)\"")) << log;
    EXPECT_FALSE(Has(log, "CIRCLE")) << log;

    double m[3];
    e.GetMidNeiLi(m);
    sgt = CBase_SGT::NewMemDxf();
    float result[3] = {0.05f, 0.05f, 0.0f};
    e.DrawDXF(7, sgt.get(), result);
    log = EntityLog(*sgt);
    char text[64];
    // Kind 7 writes the third moment with four decimals.
    std::snprintf(text, sizeof text, "\"%.4f\" h50.0", m[2]);
    EXPECT_TRUE(Has(log, text)) << log;
    // These kinds produce no entities at all for this element, though the TMQ element maps the
    // same numbers to results.
    for (int kind : {6, 9, 19, 20}) {
        sgt = CBase_SGT::NewMemDxf();
        e.DrawDXF(kind, sgt.get(), result);
        EXPECT_EQ(EntityLog(*sgt), "") << kind;
    }
}

}  // namespace

}  // namespace thin_quad_element_test
