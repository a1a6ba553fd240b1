// The TMQ plate quadrilateral element: its own record tag, loads,
// averaging, point values and the drawing it shares with TACQ.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_qua4_thick_iso.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "elemsolver/plane_element_registry.h"
#include "elemsolver/plate_qua4_thick_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso.h"
#include "elemsolver/plate_qua4_thick_iso_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace tmq_element_test {

namespace {

using namespace femtest;

// Six nodes of two quadrilaterals side by side (0 1 4 3, 1 2 5 4) with
// made-up displacements.
class FemPlateTmqElement : public ::testing::Test {
protected:
    // Nodes 1 and 4 belong to both quadrilaterals, which the averaging test relies on. Tests
    // address nodes by position from 0, while m_nNum counts from 1.
    void SetUp() override {
        calcframe::ResetMessageState();
        const double xy[6][2] = {{0, 0}, {1, 0}, {2.1, 0.1}, {0, 1}, {1, 1.1}, {2, 1}};
        for (int i = 0; i < 6; ++i) {
            nodes_.push_back(std::make_unique<CFemNode>(3));
            nodes_[i]->m_x = xy[i][0], nodes_[i]->m_y = xy[i][1], nodes_[i]->m_nNum = i + 1;
            // The sine gives eighteen different non-zero values, so a mixed-up node or component
            // changes the results.
            for (int k = 0; k < 3; ++k) nodes_[i]->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
        }
    }
    // Builds an element on the nodes at the given positions, in corner order. listAtNodes also
    // enters it in each node's element list, which the averaging reads; passing false leaves those
    // lists as they were.
    template <class Element>
    Element& Add(std::vector<int> at, bool listAtNodes = true) {
        auto e = std::make_unique<Element>();
        e->m_fE = 3e4, e->m_fMu = 0.2, e->m_fT = 0.3;
        for (int n : at) {
            e->m_nodes.push_back(nodes_[n].get());
            // The node list holds plain pointers; elements_ keeps the ownership.
            if (listAtNodes) nodes_[n]->m_elements.push_back(e.get());
        }
        // The reference is taken before the move because e is null afterwards. The element itself
        // stays where it is on the heap, so the reference remains good as elements_ grows.
        Element& added = *e;
        elements_.push_back(std::move(e));
        return added;
    }
    std::vector<std::unique_ptr<CFemNode>> nodes_;
    // Declared after nodes_, so the elements are destroyed while their nodes still exist.
    std::vector<std::unique_ptr<CFemElement>> elements_;
};

TEST_F(FemPlateTmqElement, StiffnessAndCornerResultsAreTheFormulas) {
    auto& e = Add<CElePlateQua4thickIso>({1, 2, 5, 4});
    int map[3];
    EXPECT_EQ(e.GetNodeFreeNum(), 3);
    e.GetNodeFreeMap(map);
    // The plate's freedoms are numbered from 2 for the first to 4 for the third.
    EXPECT_EQ(map[0], 2);
    EXPECT_EQ(map[2], 4);
    double x[4], y[4], K[144], Kf[144], S[20], Sf[20], u[12];
    e.GetNodeXY(x, y);
    e.GetEleStiff(K);
    // The formula takes thickness, E and μ in that order, unlike the order in which Add sets them.
    // The values must match those in Add.
    CPlateQua4thickIso().stiff_plate_local_TMQ(Kf, x, y, 0.3, 3e4, 0.2);
    // Exact equality is meant: the element should hand its data to the formula and change nothing.
    for (int i = 0; i < 144; ++i) EXPECT_EQ(K[i], Kf[i]);
    e.GetNodeNeiLi(S);
    e.GetGlobalDisp(u);
    // Twenty results are four corners with five values each, so corner n starts at 5 n.
    CPlateQua4thickIso().stress_plate_TMQ(Sf, x, y, u, 0.3, 3e4, 0.2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(S[i], Sf[i]);
    // A rigid motion of the nodes gives no result anywhere.
    for (int n : {1, 2, 5, 4}) {
        CFemNode& node = *nodes_[n];
        // w = 0.1 + 0.2 x - 0.3 y with its slopes in nodal order: ∂w/∂y = -0.3 and -∂w/∂x = -0.2.
        // A wrong sign here would bend the plate and give non-zero results.
        node.m_fDisp[0] = 0.1 + 0.2 * node.m_x - 0.3 * node.m_y, node.m_fDisp[1] = -0.3, node.m_fDisp[2] = -0.2;
    }
    e.GetNodeNeiLi(S);
    for (double v : S) EXPECT_NEAR(v, 0.0, 1e-10);
    // The largest value is the deflection at (2.1, 0.1), 0.1 + 0.42 - 0.03 = 0.49, ahead of the
    // rotation of 0.3.
    EXPECT_NEAR(e.GetMaxDisp(), std::fabs(0.1 + 0.2 * 2.1 - 0.3 * 0.1), 1e-15);
}

TEST_F(FemPlateTmqElement, AveragingCountsTmqQuadrilateralsOnly) {
    auto& left = Add<CElePlateQua4thickIso>({0, 1, 4, 3});
    auto& right = Add<CElePlateQua4thickIso>({1, 2, 5, 4});
    // If this neighbour were counted, the sums at nodes 1 and 4 would no longer be means of two.
    Add<CElePlateQua4thick>({1, 2, 5, 4});  // a TACQ neighbour on the same nodes
    double l[20], r[20], even[20];
    left.GetNodeNeiLi(l);
    right.GetNodeNeiLi(r);
    left.GetNodeNeiLiEven(even);
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(even[c], l[c], 1e-12);                            // node 0: left only
        // Node 1 is the second corner of the left element and the first of the right one, hence
        // offsets 5 and 0.
        EXPECT_NEAR(even[5 + c], (l[5 + c] + r[c]) / 2, 1e-12);       // node 1
        // Node 4 is the third corner on the left and the fourth on the right, hence offsets 10 and
        // 15.
        EXPECT_NEAR(even[10 + c], (l[10 + c] + r[15 + c]) / 2, 1e-12);  // node 4
    }
    // Node lists not filled (a model read from a file): own values.
    auto& alone = Add<CElePlateQua4thickIso>({0, 1, 4, 3}, false);
    // Node 0 now lists no element, so there is nothing to average and the corner must fall back to
    // the element's own values. Only this first corner is compared below.
    nodes_[0]->m_elements.clear();
    alone.GetNodeNeiLiEven(even);
    alone.GetNodeNeiLi(l);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(even[c], l[c]);
}

TEST_F(FemPlateTmqElement, PointValuesAtNaturalCoordinates) {
    auto& e = Add<CElePlateQua4thickIso>({1, 2, 5, 4});
    double S[20], u[12], m[5], d[3];
    e.GetNodeNeiLi(S);
    e.GetGlobalDisp(u);
    // At a node its own values; at the middle of the 2-3 side the mean.
    ASSERT_EQ(e.GetMidNeiLi(m, 2.1, 0.1), 1);
    // (2.1, 0.1) is the second corner, so its values start at 5. The tolerance leaves room for
    // finding the natural coordinates from x and y.
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(m[c], S[5 + c], 1e-9);
    // Midpoint of (2.1, 0.1) and (2, 1), the second and third corners.
    ASSERT_EQ(e.GetMidWeiYi(d, 2.05, 0.55), 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[c], (u[3 + c] + u[6 + c]) / 2, 1e-9);
    // The centroid of the bilinear map (the mean of the corners): the mean.
    ASSERT_EQ(e.GetMidWeiYi(d, (1 + 2.1 + 2 + 1) / 4, (0 + 0.1 + 1 + 1.1) / 4), 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[c], (u[c] + u[3 + c] + u[6 + c] + u[9 + c]) / 4, 1e-9);
    double even[5];
    ASSERT_EQ(e.GetMidNeiLiEven(even, 1, 1.1), 1);  // node 4: only this element there
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(even[c], S[15 + c], 1e-9);
    // A point outside the element: zeros and 0.
    m[0] = d[0] = 9;
    EXPECT_EQ(e.GetMidNeiLi(m, 5, 0.5), 0);
    EXPECT_EQ(e.GetMidWeiYi(d, 1.5, -2), 0);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(m[c], 0.0);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d[c], 0.0);
}

TEST_F(FemPlateTmqElement, LoadsActOnlyOnTmqQuadrilaterals) {
    auto& quad = Add<CElePlateQua4thickIso>({0, 1, 4, 3});
    auto& tacq = Add<CElePlateQua4thick>({0, 1, 4, 3});
    double F[12];
    CPlateQua4thickIso_DianLoad p;
    p.m_fP = 5, p.m_fX = 1, p.m_fY = 1.1;
    // Both elements stand on the same nodes, so only the class of the element can decide between
    // acceptance and refusal. The refusal works in both directions.
    EXPECT_EQ(p.GetEquLoad(&tacq, F), 0);
    EXPECT_EQ(CPlateQua4thickIso_MianLoad().GetEquLoad(&tacq, F), 0);
    EXPECT_EQ(CPlateQua4thick_DianLoad().GetEquLoad(&quad, F), 0);
    ASSERT_EQ(p.GetEquLoad(&quad, F), 1);
    // (1, 1.1) is the third corner, so the whole load lands in entry 6 and the rotations get
    // nothing.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], i == 6 ? 5.0 : 0.0, 1e-9);
    CPlateQua4thickIso_XianLoad q;
    q.m_fQ1 = q.m_fQ2 = 3, q.m_fX1 = 0, q.m_fX2 = 1, q.m_fY1 = q.m_fY2 = 0;
    ASSERT_EQ(q.GetEquLoad(&quad, F), 1);
    // A uniform 3 over the side of length 1 gives 1.5 to each end.
    EXPECT_NEAR(F[0], 1.5, 1e-12);
    EXPECT_NEAR(F[3], 1.5, 1e-12);
    CPlateQua4thickIso_MianLoad a;
    a.m_fQ = -2;
    ASSERT_EQ(a.GetEquLoad(&quad, F), 1);
    // The element is a trapezoid with sides 1 and 1.1 at distance 1, so its area is 1.05 and the
    // total load -2.1.
    EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], -2 * 1.05, 1e-12);
    // Maxima in single precision; the index table.
    AddLoad<CPlateQua4thickIso_MianLoad>(quad).m_fQ = -12.5;
    auto& line = AddLoad<CPlateQua4thickIso_XianLoad>(quad);
    line.m_fQ1 = 3, line.m_fQ2 = -20;
    AddLoad<CPlateQua4thickIso_DianLoad>(quad).m_fP = 4;
    AddLoad<CPlateQua4thickIso_DianLoad>(quad).m_fP = -6;
    // The second end value of the line load decides, by absolute value, over its first end and
    // over the area load's 12.5.
    EXPECT_EQ(quad.GetMaxFenBuLi(), 20.0);
    EXPECT_EQ(quad.GetMaxJiZhongLi(), 6.0);
    // The last two kinds have no result of their own and also give 0, the index of kind 7. The
    // index alone therefore does not show whether a kind is known.
    const int table[][2] = {{7, 0}, {9, 1}, {6, 2}, {19, 3}, {20, 4}, {12, 0}, {0, 0}};
    for (const auto& [kind, index] : table) EXPECT_EQ(quad.DxfType2NeiLiIndex(kind), index);
}

// Unlike the thin element's record, this one has m_fK between μ and the thickness. The third load
// keeps the contents of a point load whatever tag it is given.
std::string IsoBytes(int thirdTag) {
    return Bytes()
        .i32(138).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(5e3).f64(0.25)
        .i32(4).i32(9).i32(2).i32(1)
        .i32(3)
        .load(137, 1, 2).f64(-12.5)
        .load(136, 2, 1).f64(3).f64(-20).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(thirdTag, 3, 3).f64(4).f64(0.5).f64(0.6)
        .str();
}

TEST_F(FemPlateTmqElement, RecordUnderItsOwnTag) {
    const std::string golden = IsoBytes(135);
    CElePlateQua4thickIso e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 3);
    EXPECT_EQ(e.m_fK, 5e3);
    EXPECT_EQ(e.m_nNodeNum[3], 1);
    ASSERT_EQ(e.m_loads.size(), 3u);
    EXPECT_EQ(e.m_loads[0]->m_nCase, 2);
    EXPECT_NE(dynamic_cast<CPlateQua4thickIso_MianLoad*>(e.m_loads[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<CPlateQua4thickIso_XianLoad*>(e.m_loads[1].get())->m_fY2, 0.3);
    EXPECT_EQ(dynamic_cast<CPlateQua4thickIso_DianLoad*>(e.m_loads[2].get())->m_fY, 0.6);
    // Equal bytes show that no field is lost or reordered, including those not checked above.
    EXPECT_EQ(Saved(e), golden);

    CElePlateQua4thickIso f;
    EXPECT_EQ(Loaded(f, IsoBytes(67)), 0);
    // The two loads read before the refused tag remain in the element.
    EXPECT_EQ(f.m_loads.size(), 2u);
    EXPECT_EQ(CountMessages("读入第3号CElePlateQua4thickIso的第3个荷载时类型错误 !"), 1);
    CElePlateQua4thickIso g;
    // The prefix is 12 + 32 + 16 = 60 bytes, eight more than for the thin element because of m_fK.
    // A load count with no loads after it must fail.
    EXPECT_EQ(Loaded(g, golden.substr(0, 4 * 3 + 8 * 4 + 4 * 4) + Bytes().i32(1 << 30).str()), 0);
    EXPECT_EQ(Loaded(g, golden.substr(0, 30)), 0);

    // The horizontal model knows 134 as TACQ and nothing of 138: a file
    // holding a TMQ quadrilateral is refused, never read as TACQ.
    EXPECT_EQ(FindPlaneElement(PlaneModelKind::Horizontal, 138), nullptr);
    // The second number is both the expected return value and the expected number of elements in
    // the model: 0 for the TMQ record, 1 for a default TACQ one.
    for (const auto& [bytes, accepted] : {std::pair{golden, 0}, {Saved(*std::make_unique<CElePlateQua4thick>()), 1}}) {
        std::FILE* file = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // The stream was just written, so it has to be repositioned before it can be read.
        std::rewind(file);
        CFemH2D model;
        EXPECT_EQ(model.LoadElement(1, file), accepted);
        // A refused record must leave no half-read element in the model.
        EXPECT_EQ(model.m_elements.size(), static_cast<std::size_t>(accepted));
        std::fclose(file);
    }
}

TEST_F(FemPlateTmqElement, DrawingIsTheTacqDrawing) {
    auto& tmq = Add<CElePlateQua4thickIso>({0, 1, 4, 3});
    auto& tacq = Add<CElePlateQua4thick>({0, 1, 4, 3});
    // The two elements need the same number as well as the same nodes and loads, or a drawn number
    // would make the logs differ.
    tmq.m_nNum = tacq.m_nNum = 5;
    auto& p = AddLoad<CPlateQua4thickIso_DianLoad>(tmq);
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 3;
    auto& l = AddLoad<CPlateQua4thickIso_XianLoad>(tmq);
    l.m_fQ1 = 2, l.m_fQ2 = 3, l.m_fX2 = 1;
    AddLoad<CPlateQua4thickIso_MianLoad>(tmq).m_fQ = 10;
    auto& tp = AddLoad<CPlateQua4thick_DianLoad>(tacq);
    tp.m_fP = 5, tp.m_fX = 2, tp.m_fY = 3;
    auto& tl = AddLoad<CPlateQua4thick_XianLoad>(tacq);
    tl.m_fQ1 = 2, tl.m_fQ2 = 3, tl.m_fX2 = 1;
    AddLoad<CPlateQua4thick_MianLoad>(tacq).m_fQ = 10;
    float sizes[3] = {0.16f, 2.0f, 0.25f};
    for (int kind : {0, 1, 2, 3, 4}) {
        auto a = CBase_SGT::NewMemDxf(), b = CBase_SGT::NewMemDxf();
        ASSERT_EQ(tmq.DrawDXF(kind, a.get(), sizes), 1);
        tacq.DrawDXF(kind, b.get(), sizes);
        // Without this check two empty drawings would pass the comparison below.
        EXPECT_FALSE(EntityLog(*a).empty()) << kind;
        EXPECT_EQ(EntityLog(*a), EntityLog(*b)) << kind;
    }
    // Result labels: this element's averaged values with the TACQ formats.
    double v[20];
    // The TACQ element listed at the same nodes does not take part, so these are averages over TMQ
    // elements only.
    tmq.GetNodeNeiLiEven(v);
    float result[3] = {0.05f, 0.05f, 0.0f};
    for (int kind : {7, 20}) {
        auto sgt = CBase_SGT::NewMemDxf();
        tmq.DrawDXF(kind, sgt.get(), result);
        char text[64];
        // Kind 20 is written with seven decimals and kind 7 with four. Offset 15 selects the
        // fourth corner, so the labels looked for are v[15] for kind 7 and v[19] for kind 20.
        std::snprintf(text, sizeof text, kind == 20 ? "\"%.7f\" h50.0" : "\"%.4f\" h50.0",
                      v[15 + tmq.DxfType2NeiLiIndex(kind)]);
        EXPECT_NE(EntityLog(*sgt).find(text), std::string::npos) << EntityLog(*sgt);
    }
    auto sgt = CBase_SGT::NewMemDxf();
    // Kind 12 maps to index 0 like kind 7, yet it must draw nothing, so the drawing has to reject
    // it by kind and not by index.
    tmq.DrawDXF(12, sgt.get(), result);
    EXPECT_EQ(EntityLog(*sgt), "");
}

}  // namespace

}  // namespace tmq_element_test
