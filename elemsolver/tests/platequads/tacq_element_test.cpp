// The TACQ plate quadrilateral element: records, averaging, interpolation,
// maxima, loads on foreign elements and the drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plane_element_registry.h"
#include "elemsolver/plate_qua4_thick_dian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace tacq_element_test {

namespace {

using namespace femtest;

// Six nodes of two quadrilaterals side by side (0 1 4 3, 1 2 5 4) with
// made-up displacements.
class FemPlateQuadTacqElement : public ::testing::Test {
protected:
    void SetUp() override {
        // One test expects a certain message exactly once, so messages left by earlier tests must
        // not be counted.
        calcframe::ResetMessageState();
        // The skewed outer nodes keep both elements from being rectangles, so terms that vanish on
        // a rectangle still take part.
        const double xy[6][2] = {{0, 0}, {1, 0}, {2.1, 0.1}, {0, 1}, {1, 1.1}, {2, 1}};
        for (int i = 0; i < 6; ++i) {
            nodes_.push_back(std::make_unique<CFemNode>(3));
            nodes_[i]->m_x = xy[i][0], nodes_[i]->m_y = xy[i][1], nodes_[i]->m_nNum = i + 1;
            // The values differ from node to node and stay within ±0.01. No rigid or symmetric
            // pattern can hide a mixed-up node or component, and GetMaxDisp can later be tested
            // with one larger value.
            for (int k = 0; k < 3; ++k) nodes_[i]->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
        }
    }
    // Builds an element on the given node indices (from 0) and joins it to the mesh by hand. The
    // element points to its nodes, and with listAtNodes the nodes point back, which is what
    // averaging across neighbours needs. The returned reference stays valid as more elements are
    // added, because the vector moves the owning pointers and not the elements.
    template <class Element>
    Element& Add(std::vector<int> at, bool listAtNodes = true) {
        auto e = std::make_unique<Element>();
        e->m_fE = 3e4, e->m_fMu = 0.2, e->m_fT = 0.3;
        for (int n : at) {
            e->m_nodes.push_back(nodes_[n].get());
            if (listAtNodes) nodes_[n]->m_elements.push_back(e.get());
        }
        // Taken before the move, after which e is empty.
        Element& added = *e;
        elements_.push_back(std::move(e));
        return added;
    }
    // Nodes and elements refer to each other by raw pointers; these two vectors own them. Members
    // are destroyed in reverse order, so the elements go before the nodes they point to.
    std::vector<std::unique_ptr<CFemNode>> nodes_;
    std::vector<std::unique_ptr<CFemElement>> elements_;
};

TEST_F(FemPlateQuadTacqElement, AveragingCountsTacqQuadrilateralsOnly) {
    auto& left = Add<CElePlateQua4thick>({0, 1, 4, 3});
    auto& right = Add<CElePlateQua4thick>({1, 2, 5, 4});
    // Sits at two nodes the quadrilaterals share. If it were counted, the divisor there would be 3
    // instead of 2 and the means below would fail.
    Add<CElePlateTri3>({1, 5, 4});  // a thin triangle at nodes 2 and 5
    // Four nodes with five values each, so the values of local node n start at 5 (n - 1).
    double own[20], even[20], other[20];
    left.GetNodeNeiLi(own);
    left.GetNodeNeiLiEven(even);
    right.GetNodeNeiLi(other);
    for (int c = 0; c < 5; ++c) {
        const double tol = 1e-12 * (1 + std::fabs(own[c]));
        EXPECT_NEAR(even[c], own[c], tol);                                // node 1: this element only
        EXPECT_NEAR(even[5 + c], (own[5 + c] + other[c]) / 2, 1e-9);     // node 2 = right's node 1
        EXPECT_NEAR(even[10 + c], (own[10 + c] + other[15 + c]) / 2, 1e-9);  // node 5 = right's node 4
        EXPECT_NEAR(even[15 + c], own[15 + c], tol);
    }
}

TEST_F(FemPlateQuadTacqElement, EmptyNodeListsGiveOwnValues) {
    // With false the nodes list no elements at all, not even this one. Averaging then has nothing
    // to sum and must fall back on the element's own values instead of dividing by zero.
    auto& e = Add<CElePlateQua4thick>({0, 1, 4, 3}, false);
    double own[20], even[20];
    e.GetNodeNeiLi(own);
    e.GetNodeNeiLiEven(even);
    for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(even[i], own[i]);
}

TEST_F(FemPlateQuadTacqElement, PointValuesInterpolate) {
    auto& e = Add<CElePlateQua4thick>({0, 1, 4, 3});
    double v[20], m[5];
    e.GetNodeNeiLi(v);
    // The point is given in plate coordinates, not in ξ and η. It coincides with the third local
    // node, whose values start at index 10.
    e.GetMidNeiLi(m, 1, 1.1);  // node 3
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(m[c], v[10 + c], 1e-9 * (1 + std::fabs(v[10 + c])));
    double d[3];
    e.GetMidWeiYi(d, 0, 0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(d[k], nodes_[0]->m_fDisp[k], 1e-15);
    // The centre of a square: the mean of the four nodes.
    nodes_[4]->m_y = 1;
    // Moving node 5 has changed the geometry, so the nodal values must be computed again before
    // they are compared with the centre.
    e.GetNodeNeiLi(v);
    e.GetMidNeiLi(m, 0.5, 0.5);
    for (int c = 0; c < 5; ++c)
        EXPECT_NEAR(m[c], (v[c] + v[5 + c] + v[10 + c] + v[15 + c]) / 4, 1e-9 * (1 + std::fabs(m[c])));
    // GetMaxDisp looks at w only.
    nodes_[1]->m_fDisp[0] = -0.02;
    // A rotation far larger than any deflection: if rotations counted, the result would be 0.5.
    // The deflection of -0.02 must come back as a magnitude.
    nodes_[3]->m_fDisp[1] = 0.5;
    EXPECT_DOUBLE_EQ(e.GetMaxDisp(), 0.02);
}

TEST_F(FemPlateQuadTacqElement, IndexTableAndLoadMaxima) {
    CElePlateQua4thick e;
    EXPECT_EQ(e.m_fT, 0.0);
    const int kinds[] = {7, 9, 6, 19, 20, 0, 8};
    // Unlisted kinds such as 0 and 8 share index 0 with kind 7, so a result of 0 does not show
    // that a kind is known.
    const int index[] = {0, 1, 2, 3, 4, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.DxfType2NeiLiIndex(kinds[i]), index[i]) << kinds[i];
    EXPECT_EQ(e.GetMaxFenBuLi(), 0.0);
    AddLoad<CPlateQua4thick_MianLoad>(e).m_fQ = -12.5;
    auto& line = AddLoad<CPlateQua4thick_XianLoad>(e);
    line.m_fQ1 = 3, line.m_fQ2 = -20;
    AddLoad<CPlateQua4thick_DianLoad>(e).m_fP = 4;
    AddLoad<CPlateQua4thick_DianLoad>(e).m_fP = -6;
    // Area and line loads compete by magnitude, and both ends of a line load count: |-20| beats
    // 12.5 and 3. The point loads stay out of this maximum.
    EXPECT_EQ(e.GetMaxFenBuLi(), 20.0);
    EXPECT_EQ(e.GetMaxJiZhongLi(), 6.0);
}

TEST_F(FemPlateQuadTacqElement, LoadsOnForeignElementsGiveNothing) {
    auto& quad = Add<CElePlateQua4thick>({0, 1, 4, 3});
    auto& tri = Add<CElePlateTri3>({0, 1, 4});
    CPlateQua4thick_DianLoad p;
    // The point is a corner of the quadrilateral, so the whole load must land on one deflection:
    // node 3, index 6.
    p.m_fP = 5, p.m_fX = 1, p.m_fY = 1.1;
    double F[12];
    EXPECT_EQ(p.GetEquLoad(&tri, F), 0);
    EXPECT_EQ(CPlateQua4thick_MianLoad().GetEquLoad(&tri, F), 0);
    // ASSERT, because F has no defined contents to check unless this call succeeds.
    ASSERT_EQ(p.GetEquLoad(&quad, F), 1);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], i == 6 ? 5.0 : 0.0, 1e-12);
}

// Builds the record by hand, so that reading and writing are tested against fixed bytes and not
// merely against each other. The element's numbers come first, then four node numbers, the load
// count and the loads. thirdTag replaces the type of the last load, to produce a record that goes
// wrong after two good ones.
std::string QuadBytes(int thirdTag) {
    return Bytes()
        .i32(134).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(5e3).f64(0.25)
        .i32(4).i32(9).i32(2).i32(1)
        .i32(3)
        .load(137, 1, 2).f64(-12.5)
        .load(136, 2, 1).f64(3).f64(-20).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(thirdTag, 3, 3).f64(4).f64(0.5).f64(0.6)
        .str();
}

TEST_F(FemPlateQuadTacqElement, RecordRoundTripsByteExact) {
    const std::string golden = QuadBytes(135);
    CElePlateQua4thick e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 3);
    EXPECT_EQ(e.m_fK, 5e3);
    EXPECT_EQ(e.m_fT, 0.25);
    EXPECT_EQ(e.m_nNodeNum[3], 1);
    ASSERT_EQ(e.m_loads.size(), 3u);
    EXPECT_EQ(e.m_loads[0]->m_nCase, 2);
    EXPECT_NE(dynamic_cast<CPlateQua4thick_MianLoad*>(e.m_loads[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<CPlateQua4thick_XianLoad*>(e.m_loads[1].get())->m_fY2, 0.3);
    EXPECT_EQ(dynamic_cast<CPlateQua4thick_DianLoad*>(e.m_loads[2].get())->m_nCase, 3);
    // Comparing the saved bytes also covers the fields not checked one by one above.
    EXPECT_EQ(Saved(e), golden);

    // The thick triangle's point load after two good loads: stop at load 3.
    CElePlateQua4thick f;
    EXPECT_EQ(Loaded(f, QuadBytes(67)), 0);
    // A failed read does not roll back: the loads read before the bad one stay in the element.
    EXPECT_EQ(f.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第3号CElePlateQua4thick的第3个荷载时类型错误 !"), 1);
    // A count the file cannot hold, and a short record.
    CElePlateQua4thick g;
    // The prefix is 3 integers, 4 doubles and 4 integers, 60 bytes in all, which ends just before
    // the load count. A count of 2^30 with no data behind it must be refused.
    EXPECT_EQ(Loaded(g, golden.substr(0, 4 * 3 + 8 * 4 + 4 * 4) + Bytes().i32(1 << 30).str()), 0);
    // 30 bytes end inside the third double: the three integers and two doubles take 28.
    EXPECT_EQ(Loaded(g, golden.substr(0, 30)), 0);
}

TEST_F(FemPlateQuadTacqElement, HorizontalModelMakesItByTag) {
    const PlaneElementFamily* family = FindPlaneElement(PlaneModelKind::Horizontal, CElePlateQua4thick::kType);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(FindPlaneElement(PlaneModelKind::Vertical, CElePlateQua4thick::kType), nullptr);
    auto e = family->make();
    ASSERT_NE(dynamic_cast<CElePlateQua4thick*>(e.get()), nullptr);
    EXPECT_EQ(family->nodeNumbers(*e).size(), 4u);
    EXPECT_TRUE(family->keepsRotation(*e, 3));
    // The loads are added through the base class pointer that make returns, so the maxima must
    // work without the caller knowing the concrete type.
    AddLoad<CPlateQua4thick_DianLoad>(*e).m_fP = -6;
    AddLoad<CPlateQua4thick_MianLoad>(*e).m_fQ = 2;
    EXPECT_EQ(family->largestPointLoad(*e), 6.0);
    EXPECT_EQ(family->largestLineLoad(*e), 2.0);
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemPlateQuadTacqElement, DrawingsByKind) {
    auto& e = Add<CElePlateQua4thick>({0, 1, 4, 3});
    e.m_nNum = 5;
    auto& p = AddLoad<CPlateQua4thick_DianLoad>(e);
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 3;
    AddLoad<CPlateQua4thick_MianLoad>(e).m_fQ = 10;
    AddLoad<CPlateQua4thick_MianLoad>(e).m_fQ = 1e-7;
    // Each drawing goes into a new container, so the log holds the entities of one call alone.
    auto sgt = CBase_SGT::NewMemDxf();
    float point[3] = {0.16f, 0.1f, 0.4f};
    ASSERT_EQ(e.DrawDXF(1, sgt.get(), point), 1);
    std::string log = EntityLog(*sgt);
    // Coordinates are drawn at 1000 times model size. The line is 800 long: load 5 times scale
    // 0.16 times 1000.
    EXPECT_TRUE(Has(log, "2000.0,3000.0 2800.0,3000.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5.00\" h0.1")) << log;

    sgt = CBase_SGT::NewMemDxf();
    float area[3] = {0.01f, 0.1f, 0.1f};
    e.DrawDXF(3, sgt.get(), area);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "TEXT \"10.00\" h100.0")) << log;
    // The load of 1e-7 would print as 0.00 with two decimals, so it must not be labelled at all.
    EXPECT_FALSE(Has(log, "\"0.00\"")) << log;

    // Kind 4 labels at h x 1000; results per node with "%.4f" / "%.7f".
    sgt = CBase_SGT::NewMemDxf();
    float disp[3] = {10.0f, 0.05f, 0.0f};
    e.DrawDXF(4, sgt.get(), disp);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "h50.0")) << log;
    double v[20];
    e.GetNodeNeiLiEven(v);
    float result[3] = {0.05f, 0.05f, 0.0f};
    for (int kind : {7, 9, 6, 19, 20}) {
        sgt = CBase_SGT::NewMemDxf();
        e.DrawDXF(kind, sgt.get(), result);
        log = EntityLog(*sgt);
        const int k = e.DxfType2NeiLiIndex(kind);
        char text[64];
        // Indices from 15 on belong to the fourth node. The label height is 0.05 · 1000 = 50, and
        // kinds 19 and 20 print seven decimals where the others print four.
        std::snprintf(text, sizeof text, kind >= 19 ? "\"%.7f\" h50.0" : "\"%.4f\" h50.0", v[15 + k]);
        EXPECT_TRUE(Has(log, text)) << kind << " " << log;
    }
    sgt = CBase_SGT::NewMemDxf();
    // A kind that the element has no drawing for must leave the container empty.
    e.DrawDXF(12, sgt.get(), result);
    EXPECT_EQ(EntityLog(*sgt), "");
    float sketch[3] = {0.2f, 1.0f, 0.0f};
    e.DrawDXF(0, sgt.get(), sketch);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "CIRCLE")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5\" h200.0")) << log;
}

}  // namespace

}  // namespace tacq_element_test
