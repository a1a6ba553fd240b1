// How the deck slab's loads and supports enter the model, the statics of
// every load kind, reciprocity, the load-case selection and the edge
// results of free and simply supported edges.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <elemsolver/fem_data_easy2d.h>

#include "deckslab/deck_slab_support.h"
#include "piercalc/ju_xing_ban_fem.h"

namespace ju_xing_ban_loads_test {

using namespace deck_slab_support;

// Builds the model without solving it.
struct ModelOnly : CJuXingBanJSFem {
    using CJuXingBanJSFem::CheckData;
    using CJuXingBanJSFem::GenFemData;
    // A slab of 4 × 3 m with two load cases, numbered 0 and 1 when loads are added. The limits
    // expected below follow from this size: lines and patches are cut at 0.1 from an edge, so x
    // runs from 0.1 to 3.9.
    ModelOnly() {
        m_fLx = 4;
        m_fLy = 3;
        m_nGKNum = 2;
    }
    struct PointLoad {
        double x, y, p;
        int modelCase;
    };
    // Collects the loads that hang on nodes, in node order; a node shared by two loads gives two
    // entries.
    std::vector<PointLoad> PointLoads() const {
        std::vector<PointLoad> out;
        for (const auto& node : m_pFemData->m_cNode)
            for (const auto& load : node->m_cLoad)
                out.push_back({node->m_fx, node->m_fy, load->m_fP[0], load->m_nGongKuangHao});
        return out;
    }
    struct LineLoad {
        double x1, y1, x2, y2, q;
        int modelCase;
    };
    // Goes from each line member to its line and on to the two end nodes. These numbers count from
    // 1, hence the −1 at every step. The ends come out in the line's own direction, which the
    // clipping test relies on.
    std::vector<LineLoad> LineLoads() const {
        std::vector<LineLoad> out;
        for (const auto& member : m_pFemData->m_cLineGJ) {
            const CJsLine& line = *m_pFemData->m_cLine[static_cast<std::size_t>(member->m_nJsLineID - 1)];
            const CJsNode& a = *m_pFemData->m_cNode[static_cast<std::size_t>(line.m_nNodeID[0] - 1)];
            const CJsNode& b = *m_pFemData->m_cNode[static_cast<std::size_t>(line.m_nNodeID[1] - 1)];
            for (const auto& load : member->m_cLoad)
                out.push_back({a.m_fx, a.m_fy, b.m_fx, b.m_fy, load->m_fP[0], load->m_nGongKuangHao});
        }
        return out;
    }
    // The slab member's area loads of each type.
    int AreaLoads(int type) const {
        int n = 0;
        // Looks only at the slab's own member. In these tests type 0 is the load over the whole
        // slab, 1 a concentrated load and 3 a patch.
        for (const auto& load : m_pMianGJ->m_cLoad) n += load->m_nLoadType == type;
        return n;
    }
};

TEST(PcDeckSlabLoads, ConcentratedLoadsNeedTheMargin) {
    ModelOnly s;
    // 0.0005 from the edge is too close and the load is dropped, while exactly 0.001 is still
    // accepted.
    s.AddJZHZ(0.0005, 1, 10, 0);
    s.AddJZHZ(0.001, 1, 10, 1);
    s.AddJZHZ(2, 1, 1e-6, 0);  // no load
    s.AddJZHZ(2, 1.5, 7, 0);
    s.AddJZHZ(2.003, 1.503, 5, 1);  // shares the node before
    ASSERT_EQ(s.GenFemData(), 1);
    const auto loads = s.PointLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].x, 0.001);
    EXPECT_EQ(loads[0].modelCase, 2) << "model cases count from 1";
    // Four corners and two load nodes: the last load lies about 4 mm from the one before and uses
    // its node, so three loads need only two.
    EXPECT_EQ(s.m_pFemData->m_cNode.size(), 4u + 2u);
    // Each accepted point load is also entered on the slab member, as an area load of type 1.
    EXPECT_EQ(s.AreaLoads(1), 3);
}

TEST(PcDeckSlabLoads, ShortLinesAndNarrowPatchesAreReduced) {
    ModelOnly s;
    s.AddXHZ(1, 1, 1.3, 1, 10, 0);          // 0.3 long: a point load of 3
    s.AddJBHZ(2, 1.5, 0.2, 2.0, 5, 1);      // 0.2 wide: a line of 1.0 along y
    s.AddJBHZ(3, 1.5, -0.2, -0.3, 100, 0);  // sizes by magnitude: a point of 6
    ASSERT_EQ(s.GenFemData(), 1);
    const auto points = s.PointLoads();
    ASSERT_EQ(points.size(), 2u);
    // The point load sits at the middle of the line, (1 + 1.3) / 2, and carries its total, 10 ×
    // 0.3.
    EXPECT_NEAR(points[0].x, 1.15, 1e-12);
    EXPECT_NEAR(points[0].p, 3.0, 1e-12);
    EXPECT_NEAR(points[1].p, 6.0, 1e-9);
    const auto lines = s.LineLoads();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].q, 1.0, 1e-12);
    EXPECT_EQ(lines[0].x1, 2.0);
    EXPECT_EQ(lines[0].x2, 2.0);
    // The line keeps the patch's length, from y = 0.5 to 2.5; the magnitude is taken because its
    // direction does not matter here.
    EXPECT_NEAR(std::fabs(lines[0].y2 - lines[0].y1), 2.0, 1e-12);
    EXPECT_EQ(lines[0].modelCase, 2);
}

TEST(PcDeckSlabLoads, PatchesReachingPastAnEdgeAreCutFirst) {
    ModelOnly s;
    s.AddJBHZ(3.8, 1.5, 1.0, 1.0, 4, 0);  // x 3.3 … 4.3 cut to 3.3 … 3.9: 0.6 wide, a patch
    s.AddJBHZ(0.2, 1.5, 0.6, 1.0, 4, 0);  // x −0.1 … 0.5 cut to 0.1 … 0.5: a line along y
    ASSERT_EQ(s.GenFemData(), 1);
    EXPECT_EQ(s.AreaLoads(3), 1);
    // The slab is the first domain and the patch the second, and the patch's member carries the
    // same number as its domain.
    EXPECT_EQ(s.m_pFemData->m_cDomain.size(), 2u);
    EXPECT_EQ(s.m_pFemData->m_cMianGJ.size(), 2u);
    EXPECT_EQ(s.m_pFemData->m_cMianGJ[1]->m_nID, s.m_pFemData->m_cDomain[1]->m_nID);
    const auto lines = s.LineLoads();
    ASSERT_EQ(lines.size(), 1u);
    // The line load uses the width left after cutting, 0.4, and runs along the middle of 0.1 to
    // 0.5. Reducing before cutting would have seen 0.6, which still counts as a patch.
    EXPECT_NEAR(lines[0].q, 4 * 0.4, 1e-12);
    EXPECT_NEAR(lines[0].x1, 0.3, 1e-12);
}

TEST(PcDeckSlabLoads, LineLoadsAreClippedWhicheverWayEntered) {
    // Left to right, right to left, and a diagonal crossing the edge x = Lx.
    ModelOnly forward, backward;
    forward.AddXHZ(-1, 1, 5, 1, 2, 0);
    backward.AddXHZ(5, 1, -1, 1, 2, 0);
    ASSERT_EQ(forward.GenFemData(), 1);
    ASSERT_EQ(backward.GenFemData(), 1);
    const auto f = forward.LineLoads(), b = backward.LineLoads();
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(f[0].x1, 0.1, 1e-12);
    EXPECT_NEAR(f[0].x2, 3.9, 1e-12);
    // Clipping keeps the direction of entry, so the line entered from the right still starts at
    // 3.9.
    EXPECT_NEAR(b[0].x1, 3.9, 1e-12);
    EXPECT_NEAR(b[0].x2, 0.1, 1e-12);
    ModelOnly diagonal;
    diagonal.AddXHZ(3, 1, 5, 3, 2, 0);  // leaves the slab at x = 3.9, y = 1.9
    ASSERT_EQ(diagonal.GenFemData(), 1);
    const auto d = diagonal.LineLoads();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].x2, 3.9, 1e-12);
    // The slope is 1, so going 0.9 along x from (3, 1) also raises y by 0.9. Cutting x alone would
    // turn the line.
    EXPECT_NEAR(d[0].y2, 1.9, 1e-12) << "stays on its own line";
    ModelOnly outside;
    outside.AddXHZ(5, 1, 4.5, 2, 2, 0);
    ASSERT_EQ(outside.GenFemData(), 1);
    EXPECT_TRUE(outside.LineLoads().empty());
}

TEST(PcDeckSlabLoads, CasesOutsideTheSlabsCasesAreSkipped) {
    // Clears earlier messages so that only those of this test are counted.
    calcframe::ResetMessageState();
    ModelOnly s;
    // With two cases only 0 and 1 are valid, so 2 here and −1 below are both left out of the
    // model.
    s.AddMBHZ(5, 2);
    s.AddJZHZ(1, 1, 5, -1);
    s.AddJZHZ(2, 1, 5, 1);
    ASSERT_EQ(s.GenFemData(), 1);
    EXPECT_EQ(s.PointLoads().size(), 1u);
    EXPECT_EQ(s.AreaLoads(0), 0);
    int named = 0;
    // A skipped load is reported by its kind and its number counted from 1, one message for each
    // of the two.
    for (const auto& m : calcframe::Messages())
        if (m.code == 0 && (m.text.find("满布荷载1") != std::string::npos || m.text.find("集中荷载1") != std::string::npos))
            ++named;
    EXPECT_EQ(named, 2);
    // Fewer than one case counts as one.
    ModelOnly one;
    one.m_nGKNum = 0;
    one.AddJZHZ(1, 1, 5, 0);
    ASSERT_EQ(one.GenFemData(), 1);
    EXPECT_EQ(one.PointLoads().size(), 1u);
}

TEST(PcDeckSlabLoads, PointSupportsInsideTheSlab) {
    ModelOnly s;
    s.AddNodeYS(2, 1.5, 0);
    s.AddNodeYS(1, 1, 1);
    s.AddNodeYS(0.0005, 1, 1);
    ASSERT_EQ(s.GenFemData(), 1);
    // Four corners and two supports; the third support is too close to the edge and gets no node.
    // The new nodes follow the corners in the order of entry.
    ASSERT_EQ(s.m_pFemData->m_cNode.size(), 6u);
    const CJsNode& vertical = *s.m_pFemData->m_cNode[4];
    const CJsNode& fixed = *s.m_pFemData->m_cNode[5];
    // Code 2 marks a held freedom: kind 0 holds only the vertical movement, kind 1 holds both
    // rotations as well.
    EXPECT_EQ(vertical.m_eYS[0], 2);
    EXPECT_EQ(vertical.m_eYS[1], 0);
    EXPECT_EQ(fixed.m_eYS[1], 2);
    EXPECT_EQ(fixed.m_eYS[2], 2);
}

// Every load kind in its own case, with self weight 0: each case's
// reactions carry exactly its load.
TEST(PcDeckSlabStatics, ReactionsBalanceEveryCase) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 1, 1);
    s.m_nGKNum = 6;
    s.AddMBHZ(3, 0);
    s.AddJZHZ(1.3, 2.7, 25, 1);
    s.AddXHZ(0.5, 1, 3.5, 3, 4, 2);   // 3.6056 long
    s.AddXHZ(6, 2, -2, 2, 4, 3);      // clipped to 0.1 … 3.9, right to left
    s.AddJBHZ(2.5, 1.5, 1.2, 0.8, 6, 4);
    s.AddJBHZ(1, 2, 0.3, 0.2, 50, 5);  // reduced to a point of 3
    ASSERT_EQ(s.JiSuan(), 1);
    // The total load of each case: pressure times area, or line load times the length left on the
    // slab. For the clipped line that is 3.9 − 0.1 = 3.8.
    const double loads[6] = {3 * 16, 25, 4 * std::hypot(3, 2), 4 * 3.8, 6 * 1.2 * 0.8, 50 * 0.3 * 0.2};
    // Reactions act against the loads, hence the minus sign, and the tolerance grows with the
    // load. ReactionSum gives the chosen case the factor 1 and the others 0, so no case can hide
    // an error in another.
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(ReactionSum(s, c), -loads[c], 1e-6 * loads[c]) << "case " << c;
}

TEST(PcDeckSlabStatics, DeflectionsAreReciprocal) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 2, 0);
    s.m_nGKNum = 2;
    s.AddJZHZ(1.2, 1.7, 10, 0);
    s.AddJZHZ(2.9, 2.6, 10, 1);
    ASSERT_EQ(s.JiSuan(), 1);
    // The two loads are equal, so by the reciprocal theorem the deflection at the first point
    // under the second load equals that at the second point under the first. The case must be
    // chosen before each query, as the query reads the current one.
    s.SetCurWZ(1);
    const double aInB = s.GetMidWeiYi(1.2, 1.7);
    s.SetCurWZ(0);
    const double bInA = s.GetMidWeiYi(2.9, 2.6);
    EXPECT_GT(aInB, 0.0);
    EXPECT_NEAR(aInB, bInA, 1e-5 * aInB);
}

TEST(PcDeckSlabResults, CaseSelectionAndEdgeResults) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 2, 0);
    s.m_nYS[0] = 0;  // y = Ly free
    s.m_nYS[1] = 1;  // y = 0 simply supported
    s.m_nGKNum = 2;
    s.AddMBHZ(10, 0);
    s.AddMBHZ(20, 1);
    ASSERT_EQ(s.JiSuan(), 1);
    EXPECT_EQ(calcframe::QuietDepth(), 0) << "quiet only around the solve";
    const double w0 = s.m_fMidW;
    // A case number past the end selects the last case and a negative one the first. The second
    // case has twice the load, and the model is linear, so its deflection doubles.
    s.SetCurWZ(5);
    EXPECT_EQ(s.m_nCurGK, 1);
    EXPECT_NEAR(s.m_fMidW, 2 * w0, 1e-4 * w0);
    s.SetCurWZ(-1);
    EXPECT_EQ(s.m_nCurGK, 0);
    // Exactly zero is asked for, so a moment that only comes out close to zero would fail.
    EXPECT_EQ(s.m_fEdgeMy[1], 0.0) << "simply supported edge";
    EXPECT_EQ(s.m_fEdgeMy[0], 0.0) << "free edge";
    EXPECT_EQ(s.m_fEdgeQy[0], 0.0);
    EXPECT_NE(s.m_fEdgeQy[1], 0.0) << "shear kept at a supported edge";
    EXPECT_NE(s.m_fEdgeMx[2], 0.0) << "fixed edge";
    EXPECT_GT(s.m_fEdgeW[0], 0.1 * w0) << "a free edge deflects";
    double lo = 0, hi = 0;
    // Quantity 6 is the deflection: its range must take in the free edge, and its lower end is the
    // zero at the supports.
    s.GetMinMax(6, lo, hi);
    EXPECT_GE(hi, s.m_fEdgeW[0]);
    EXPECT_NEAR(lo, 0.0, 1e-9);
}

TEST(PcDeckSlabResults, ADegenerateSlabFails) {
    CJuXingBanJSFem s;
    SetTestSlab(s, 2, 1);
    s.m_fLx = 0;  // the outline collapses: the driver cannot mesh it
    s.AddMBHZ(10, 0);
    EXPECT_EQ(s.JiSuan(), 0);
    // The quiet state must be undone on the failing path too, or later messages would stay silent.
    EXPECT_EQ(calcframe::QuietDepth(), 0);
    calcframe::ResetMessageState();
}

TEST(PcDeckSlabResults, QueriesBeforeACalculation) {
    ModelOnly s;
    // The 7s are markers: without results the queries must leave their output arguments untouched,
    // while the deflection query, which returns its value, gives 0.
    double mx = 7, my = 7, qx = 7, qy = 7, lo = 7, hi = 7;
    s.GetMidNeiLi(0.5, 0.5, mx, my, qx, qy);
    EXPECT_EQ(mx, 7.0);
    EXPECT_EQ(s.GetMidWeiYi(0.5, 0.5), 0.0);
    s.GetMinMax(1, lo, hi);
    EXPECT_EQ(hi, 7.0);
    s.ShowNLTu(1, 1);  // nothing to draw: no model
    s.m_fLx = -1;  // kept: the check accepts every slab
    EXPECT_EQ(s.CheckData(), 1);
}

}  // namespace ju_xing_ban_loads_test
