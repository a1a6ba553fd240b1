// The plate triangle elements: records, averaging, interpolation, maxima,
// loads on foreign elements and the drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_tri3.h"
#include "elemsolver/plate_tri3_dian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick.h"
#include "elemsolver/plate_tri3_thick_dian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "elemsolver/plate_tri3_thick_xian_load.h"
#include "elemsolver/plate_tri3_xian_load.h"
#include "support/record_bytes.h"
#include "symbols/entity_log.h"

namespace element_test {

namespace {

using namespace femtest;

// Four nodes with made-up displacements; triangles bound by node index.
class FemPlateTriElement : public ::testing::Test {
protected:
    // Restarts the message state so that the message counts further down see this test's messages
    // only. The corner points give triangles (0,1,2) and (1,3,2) anticlockwise order, with areas
    // 1.5 and 1.425.
    void SetUp() override {
        calcframe::ResetMessageState();
        const double xy[4][2] = {{0, 0}, {2, 0}, {0.5, 1.5}, {2.2, 1.7}};
        for (int i = 0; i < 4; ++i) {
            nodes_.push_back(std::make_unique<CFemNode>(3));
            nodes_[i]->m_x = xy[i][0], nodes_[i]->m_y = xy[i][1], nodes_[i]->m_nNum = i + 1;
            // The sine arguments run from 1 to 12, so the twelve components differ from one
            // another and none exceeds 0.01 in size. The maximum test relies on that bound.
            for (int k = 0; k < 3; ++k) nodes_[i]->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
        }
    }
    // Builds an element on three zero-based node indices and binds it by raw pointers. With
    // listAtNodes the nodes also list the element, which is what the averaging walks over. The
    // returned reference survives later calls, because growing the vector moves the owning
    // pointers and not the elements. Element and node numbers are left unset, so a test that needs
    // m_nNum sets it itself.
    template <class Element>
    Element& Add(int a, int b, int c, bool listAtNodes = true) {
        auto e = std::make_unique<Element>();
        e->m_fE = 3e4, e->m_fMu = 0.2, e->m_fT = 0.3;
        for (int n : {a, b, c}) {
            e->m_nodes.push_back(nodes_[n].get());
            if (listAtNodes) nodes_[n]->m_elements.push_back(e.get());
        }
        Element& added = *e;
        elements_.push_back(std::move(e));
        return added;
    }
    // Nodes and elements point at each other without owning. Members are destroyed in reverse
    // order, so the elements go first while their nodes still exist.
    std::vector<std::unique_ptr<CFemNode>> nodes_;
    std::vector<std::unique_ptr<CFemElement>> elements_;
};

// Three elements meet at nodes 2 and 3, but the thick one carries another tag and must stay out of
// the thin average. Thin results hold three values per node, thick ones five.
TEST_F(FemPlateTriElement, AveragingCountsOwnTagOnly) {
    auto& thin = Add<CElePlateTri3>(0, 1, 2);
    auto& thick = Add<CElePlateTri3thick>(1, 3, 2);
    auto& thin2 = Add<CElePlateTri3>(1, 3, 2);
    double own[9], even[9], other[9];
    thin.GetNodeNeiLi(own);
    thin.GetNodeNeiLiEven(even);
    thin2.GetNodeNeiLi(other);
    // Node 1 belongs to this element only; nodes 2 and 3 to both thin ones.
    for (int c = 0; c < 3; ++c) {
        // One contributor means a division by one, so the averaged value can be compared without a
        // tolerance.
        EXPECT_DOUBLE_EQ(even[c], own[c]);
        // The two thin triangles number the shared corners differently. Node index 1 is the second
        // corner of thin (offset 3) but the first of thin2 (offset 0), hence own[3 + c] pairs with
        // other[c]. Node index 2 is the third corner of both, offset 6.
        EXPECT_NEAR(even[3 + c], (own[3 + c] + other[c]) / 2, 1e-12 * std::fabs(own[3 + c]) + 1e-15);
        EXPECT_NEAR(even[6 + c], (own[6 + c] + other[6 + c]) / 2, 1e-12 * std::fabs(own[6 + c]) + 1e-15);
    }
    double thickOwn[15], thickEven[15];
    thick.GetNodeNeiLi(thickOwn);
    thick.GetNodeNeiLiEven(thickEven);
    // The thick triangle is the only one of its tag at its three nodes, so averaging has to return
    // its own values.
    for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(thickEven[i], thickOwn[i]);
    // Shears equal at the three nodes.
    EXPECT_NEAR(thickOwn[3], thickOwn[8], 1e-9 * std::fabs(thickOwn[3]));
    // Slots 3 and 4 of each block of five are the shears. The first is compared between corners 0
    // and 1, the second between corners 0 and 2.
    EXPECT_NEAR(thickOwn[4], thickOwn[14], 1e-9 * std::fabs(thickOwn[4]));
}

TEST_F(FemPlateTriElement, EmptyNodeListsGiveOwnValues) {
    // With listAtNodes false the nodes list no elements, not even this one. An average that merely
    // divided a sum by its count would be 0/0 here, so the element's own values have to come back.
    auto& thin = Add<CElePlateTri3>(0, 1, 2, false);
    auto& thick = Add<CElePlateTri3thick>(0, 1, 2, false);
    double own[15], even[15];
    thin.GetNodeNeiLi(own);
    thin.GetNodeNeiLiEven(even);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(even[i], own[i]);
    thick.GetNodeNeiLi(own);
    thick.GetNodeNeiLiEven(even);
    for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(even[i], own[i]);
}

// The thick triangle keeps its last recovery while its inputs stay the
// same: every input it reads, changed, must give the kernel's values for
// the new inputs and not the kept ones.
using PlateTri3KeptSetUp = FemPlateTriElement;

TEST_F(FemPlateTriElement, KeptThickValuesFollowEveryInput) {
    auto& thick = Add<CElePlateTri3thick>(0, 1, 2);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each step keeps the earlier ones, and "before" holds the values of the
    // previous step rather than those of the start.
    const std::vector<Change> changes = {
        {"node displacement", [&] { nodes_[1]->m_fDisp[2] += 0.003; }},
        {"node coordinate", [&] { nodes_[2]->m_y += 0.1; }},
        {"thickness", [&] { thick.m_fT = 0.25; }},
        {"modulus", [&] { thick.m_fE = 2e4; }},
        {"Poisson's ratio", [&] { thick.m_fMu = 0.3; }},
    };
    double before[15], after[15];
    // This first call fills the kept recovery, so that the changes below meet an element that
    // already has something to reuse.
    thick.GetNodeNeiLi(before);
    for (const Change& change : changes) {
        change.apply();
        thick.GetNodeNeiLi(after);
        double x[3], y[3], u[9], expected[15];
        thick.GetNodeXY(x, y);
        thick.GetGlobalDisp(u);
        // A newly made kernel object has no earlier result to reuse, so its output is a reference
        // for the current inputs. The comparison is exact because both sides should run the same
        // arithmetic.
        CPlateTri3thick().stress_plate_TCGC_T9(expected, x, y, u, thick.m_fT, thick.m_fE, thick.m_fMu);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(after[i], expected[i]) << change.what << " " << i;
        // Guards the test itself: if a change did not alter at least one of the 15 values, a stale
        // result would pass the comparison above unnoticed.
        EXPECT_FALSE(std::equal(after, after + 15, before)) << change.what << " left the values as they were";
        std::copy(after, after + 15, before);
    }
}

// The thin triangle makes its set-up once for its corners: stiffness,
// loads and moments stay a fresh formulation's to the bit, also after a
// corner moves.
TEST_F(PlateTri3KeptSetUp, SetUpFollowsTheCorners) {
    auto& thin = Add<CElePlateTri3>(0, 1, 2);
    CPlateTri3_MianLoad area;
    // The three loads stand alone and are never put into the element's list; GetEquLoad receives
    // the element as an argument. Their points lie inside the triangle before and after the corner
    // moves.
    area.m_fQ = -12.5;
    CPlateTri3_XianLoad line;
    line.m_fQ1 = 3.0, line.m_fQ2 = -1.0, line.m_fX1 = 0.2, line.m_fY1 = 0.1, line.m_fX2 = 1.1, line.m_fY2 = 0.6;
    CPlateTri3_DianLoad point;
    point.m_fP = 40.0, point.m_fX = 0.8, point.m_fY = 0.5;
    // Step 0 makes the set-up, step 1 asks again with unchanged corners, and step 2 asks after a
    // corner has moved and the set-up must be remade.
    for (int step = 0; step < 3; ++step) {
        if (step == 2) nodes_[2]->m_y += 0.1;
        double x[3], y[3], u[9];
        thin.GetNodeXY(x, y);
        thin.GetGlobalDisp(u);
        double K[81], fresh[81];
        ASSERT_EQ(thin.GetEleStiff(K), 1);
        CPlateTri3().stiff_plate_local_TGC_9(fresh, x, y, thin.m_fT, thin.m_fE, thin.m_fMu);
        for (int i = 0; i < 81; ++i) ASSERT_EQ(K[i], fresh[i]) << step << " K " << i;
        double M[9], freshM[9];
        thin.GetNodeNeiLi(M);
        CPlateTri3().stress_plate_TGC_9(freshM, x, y, u, thin.m_fT, thin.m_fE, thin.m_fMu);
        for (int i = 0; i < 9; ++i) ASSERT_EQ(M[i], freshM[i]) << step << " M " << i;
        double p[9], q[9];
        // Packs the two line ends into the kernel's layout: intensities, x values and y values,
        // each pair in the order first end, second end.
        const double lq[2] = {line.m_fQ1, line.m_fQ2}, xs[2] = {line.m_fX1, line.m_fX2}, ys[2] = {line.m_fY1, line.m_fY2};
        ASSERT_EQ(area.GetEquLoad(&thin, p), 1);
        CPlateTri3().eload_plate_Q_TGC_9(q, x, y, area.m_fQ);
        for (int i = 0; i < 9; ++i) ASSERT_EQ(p[i], q[i]) << step << " area " << i;
        ASSERT_EQ(line.GetEquLoad(&thin, p), 1);
        CPlateTri3().eload_plate_L_TGC_9(q, x, y, lq, xs, ys);
        for (int i = 0; i < 9; ++i) ASSERT_EQ(p[i], q[i]) << step << " line " << i;
        ASSERT_EQ(point.GetEquLoad(&thin, p), 1);
        CPlateTri3().eload_plate_P_TGC_9(q, x, y, point.m_fP, point.m_fX, point.m_fY);
        for (int i = 0; i < 9; ++i) ASSERT_EQ(p[i], q[i]) << step << " point " << i;
    }
}

TEST_F(FemPlateTriElement, PointValuesInterpolateLinearly) {
    auto& thick = Add<CElePlateTri3thick>(0, 1, 2);
    double v[15], m[5];
    thick.GetNodeNeiLi(v);
    // The point (2, 0) is node index 1, so the result must equal the second block of five, v[5] to
    // v[9].
    thick.GetMidNeiLi(m, 2, 0);
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(m[c], v[5 + c], 1e-12 * (1 + std::fabs(v[5 + c])));
    // This is the centroid, x = (0 + 2 + 0.5) / 3 and y = (0 + 0 + 1.5) / 3 = 0.5, where linear
    // interpolation gives the mean of the corner values.
    thick.GetMidNeiLi(m, 2.5 / 3, 0.5);
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(m[c], (v[c] + v[5 + c] + v[10 + c]) / 3, 1e-9 * (1 + std::fabs(m[c])));
    double d[3];
    thick.GetMidWeiYi(d, 0.5, 1.5);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(d[k], nodes_[2]->m_fDisp[k], 1e-15);
    nodes_[1]->m_fDisp[0] = -0.02;
    nodes_[2]->m_fDisp[1] = 0.5;
    // Only the deflection, component 0, counts, and by its size: -0.02 gives 0.02. The rotation of
    // 0.5 is ignored, and the other deflections stay within 0.01.
    EXPECT_DOUBLE_EQ(thick.GetMaxDisp(), 0.02);
}

TEST_F(FemPlateTriElement, IndexTablesAndLoadMaxima) {
    CElePlateTri3 thin;
    CElePlateTri3thick thick;
    const int kinds[] = {6, 7, 8, 9, 0, 19, 20};
    // The result is a slot in a node's block of values: 0 to 2 for the moments, 3 and 4 for the
    // shears, which only the thick triangle has. Zero is also the answer for kinds without a slot,
    // such as 19 and 20 on the thin triangle, so it does not prove that a kind is supported.
    const int thinIndex[] = {2, 0, 0, 1, 0, 0, 0}, thickIndex[] = {2, 0, 0, 1, 0, 3, 4};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(thin.DxfType2NeiLiIndex(kinds[i]), thinIndex[i]) << kinds[i];
        EXPECT_EQ(thick.DxfType2NeiLiIndex(kinds[i]), thickIndex[i]) << kinds[i];
    }
    EXPECT_EQ(thin.GetMaxFenBuLi(), 0.0);
    AddLoad<CPlateTri3_MianLoad>(thin).m_fQ = -12.5;
    auto& line = AddLoad<CPlateTri3_XianLoad>(thin);
    line.m_fQ1 = 3, line.m_fQ2 = -20;
    AddLoad<CPlateTri3_DianLoad>(thin).m_fP = 4;
    AddLoad<CPlateTri3_DianLoad>(thin).m_fP = -6;
    // Area and line loads compete for one maximum, by size and over both line ends: 12.5, 3 and 20
    // give 20. Point loads have their own maximum, 6 from 4 and -6.
    EXPECT_EQ(thin.GetMaxFenBuLi(), 20.0);
    EXPECT_EQ(thin.GetMaxJiZhongLi(), 6.0);
    AddLoad<CPlateTri3thick_MianLoad>(thick).m_fQ = 0.1;  // rounded to single precision
    EXPECT_EQ(thick.GetMaxFenBuLi(), static_cast<double>(0.1f));
}

// A load refuses an element of another class by returning 0, even when the other class is also a
// plate triangle on the same nodes.
TEST_F(FemPlateTriElement, LoadsOnForeignElementsGiveNothing) {
    auto& thin = Add<CElePlateTri3>(0, 1, 2);
    auto& thick = Add<CElePlateTri3thick>(0, 1, 2);
    CPlateTri3_MianLoad q;
    CPlateTri3thick_DianLoad p;
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 0;
    double F[9];
    EXPECT_EQ(q.GetEquLoad(&thick, F), 0);
    EXPECT_EQ(p.GetEquLoad(&thin, F), 0);
    CEleBeamH2D beam;
    EXPECT_EQ(q.GetEquLoad(&beam, F), 0);
    ASSERT_EQ(p.GetEquLoad(&thick, F), 1);
    // The load of 5 sits on node index 1 at (2, 0), so it goes whole into that node's deflection
    // entry F[3] and leaves no moments.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(F[i], i == 3 ? 5.0 : 0.0, 1e-12);
}

// The golden record of each triangle with one load of each kind.
std::string TriangleBytes(int tag, int firstLoad) {
    // The load tags follow the element's tag in the order area, line, point: element 60 takes 61,
    // 62 and 63. The last argument of load() is the load case.
    return Bytes()
        .i32(tag).i32(7).i32(3)
        .f64(3e4).f64(0.2).f64(0.0).f64(0.25)
        .i32(4).i32(9).i32(2)
        .i32(3)
        .load(firstLoad, 1, 2).f64(-12.5)
        .load(firstLoad + 1, 2, 1).f64(3).f64(-20).f64(0.1).f64(0.9).f64(0.2).f64(0.3)
        .load(firstLoad + 2, 3, 3).f64(4).f64(0.5).f64(0.6)
        .str();
}

// Loads the golden record into an element, checks selected fields, saves it and compares the
// bytes, then tries damaged records. The load classes must be given in the order area, line,
// point.
template <class Element, class Area, class Line, class Point>
void RoundTrip(int tag) {
    const std::string golden = TriangleBytes(tag, tag + 1);
    Element e;
    ASSERT_EQ(Loaded(e, golden), 1);
    EXPECT_EQ(e.m_nNum, 3);
    EXPECT_EQ(e.m_fT, 0.25);
    EXPECT_EQ(e.m_nNodeNum[1], 9);
    ASSERT_EQ(e.m_loads.size(), 3u);
    EXPECT_EQ(e.m_loads[0]->m_nCase, 2);
    // The record carries only a tag, so the cast shows that loading turned it into the right
    // class.
    EXPECT_NE(dynamic_cast<Area*>(e.m_loads[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<Line*>(e.m_loads[1].get())->m_fY2, 0.3);
    EXPECT_EQ(dynamic_cast<Point*>(e.m_loads[2].get())->m_nCase, 3);
    // Comparing the whole string also covers the record fields that are not checked one by one
    // above.
    EXPECT_EQ(Saved(e), golden);

    // A foreign tag (the other triangle's) after two loads: stop at load 3.
    std::string bad = golden;
    // The last load takes 34 bytes, a 10-byte header and three doubles, so this offset is where
    // its tag starts. For element 60 the proper tag 63 becomes 67, the thick triangle's point
    // load; for element 64 it is the reverse.
    bad.replace(golden.size() - 34, 4, Bytes().i32(tag == 60 ? 67 : 63).str());
    Element f;
    EXPECT_EQ(Loaded(f, bad), 0);
    // A failed load does not roll back: the two loads read before the bad tag remain in the
    // element.
    EXPECT_EQ(f.m_loads.size(), 2u);
    // A count the file cannot hold is refused before any allocation.
    std::string huge = golden.substr(0, 4 * 3 + 8 * 4 + 4 * 3) + Bytes().i32(1 << 30).str();
    // The 56 bytes kept in front are three integers, four doubles and three node numbers, which
    // puts the oversized count exactly where the load count belongs.
    Element g;
    EXPECT_EQ(Loaded(g, huge), 0);
    // Thirty bytes end inside the third double, so the record breaks off before the node numbers.
    EXPECT_EQ(Loaded(g, golden.substr(0, 30)), 0);

    // Copies keep class, tag and fields.
    const auto& line = *dynamic_cast<Line*>(e.m_loads[1].get());
    Line copy(line);
    EXPECT_EQ(copy.m_nType, tag + 2);
    EXPECT_EQ(copy.m_fQ2, -20.0);
    Area a;
    a = *dynamic_cast<Area*>(e.m_loads[0].get());
    EXPECT_EQ(a.m_fQ, -12.5);
    EXPECT_EQ(a.m_nCase, 2);
    EXPECT_EQ(a.m_nType, tag + 1);
}

TEST_F(FemPlateTriElement, RecordsRoundTripByteExact) {
    RoundTrip<CElePlateTri3, CPlateTri3_MianLoad, CPlateTri3_XianLoad, CPlateTri3_DianLoad>(60);
    // The single message comes from the swapped tag. It names the element by its number in the
    // record, 3, and the load by its position counted from one.
    EXPECT_EQ(CountMessages("读入第3号CElePlateTri3的第3个荷载时类型错误 !"), 1);
    RoundTrip<CElePlateTri3thick, CPlateTri3thick_MianLoad, CPlateTri3thick_XianLoad, CPlateTri3thick_DianLoad>(
        64);
    EXPECT_EQ(CountMessages("读入第3号CElePlateTri3thick的第3个荷载时类型错误 !"), 1);
}

bool Has(const std::string& log, const std::string& entry) { return log.find(entry) != std::string::npos; }

TEST_F(FemPlateTriElement, DrawingsByKind) {
    auto& thin = Add<CElePlateTri3>(0, 1, 2);
    thin.m_nNum = 5;
    auto& p = AddLoad<CPlateTri3_DianLoad>(thin);
    // The point (2, 3) lies outside the triangle, yet the load is drawn there: the drawing uses
    // the load's own coordinates. They appear a thousand times larger, as 2000 and 3000.
    p.m_fP = 5, p.m_fX = 2, p.m_fY = 3;
    AddLoad<CPlateTri3_MianLoad>(thin).m_fQ = 10;
    AddLoad<CPlateTri3_MianLoad>(thin).m_fQ = 1e-7;
    auto sgt = CBase_SGT::NewMemDxf();
    float point[3] = {0.16f, 0.1f, 0.4f};
    ASSERT_EQ(thin.DrawDXF(1, sgt.get(), point), 1);
    std::string log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "2000.0,3000.0 2800.0,3000.0")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5.00\" h0.1")) << log;

    sgt = CBase_SGT::NewMemDxf();
    float area[3] = {0.01f, 0.1f, 0.1f};
    thin.DrawDXF(3, sgt.get(), area);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "TEXT \"10.00\" h10.0")) << log;
    // The load of 1e-7 would read "0.00" at two decimals; such a label must not appear.
    EXPECT_FALSE(Has(log, "\"0.00\"")) << log;

    auto& thick = Add<CElePlateTri3thick>(0, 1, 2);
    double v[15];
    thick.GetNodeNeiLiEven(v);
    sgt = CBase_SGT::NewMemDxf();
    float result[3] = {0.05f, 0.05f, 0.0f};
    thick.DrawDXF(19, sgt.get(), result);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "h25.0")) << log;
    sgt = CBase_SGT::NewMemDxf();
    thick.DrawDXF(20, sgt.get(), result);
    log = EntityLog(*sgt);
    char qy[64];
    // Expects the second shear of the first corner, slot 4, with seven decimals. Its text is twice
    // as high as that of kind 19 under the same settings, 50 against 25.
    std::snprintf(qy, sizeof qy, "\"%.7f\" h50.0", v[4]);
    EXPECT_TRUE(Has(log, qy)) << log;
    sgt = CBase_SGT::NewMemDxf();
    thin.DrawDXF(19, sgt.get(), result);
    // The thin triangle has no shears, so kind 19 draws nothing. The drawing is still empty and
    // can be used again for the sketch below.
    EXPECT_EQ(EntityLog(*sgt), "");
    float sketch[3] = {0.2f, 1.0f, 0.0f};
    thin.DrawDXF(0, sgt.get(), sketch);
    log = EntityLog(*sgt);
    EXPECT_TRUE(Has(log, "CIRCLE")) << log;
    EXPECT_TRUE(Has(log, "TEXT \"5\" h200.0")) << log;
}

}  // namespace

}  // namespace element_test
