// The slab calculation: the plan model it builds, closed-form plates
// (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells), the edge
// and mid-span records, the contour data, and a blocked solve against the
// one-block solve.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <elemsolver/available_memory.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>
#include <elemsolver/js_members.h>

#include "yxb_slab_runs.h"

namespace yxb_calc_test {

using yxbtest::SlabRun;

// Plate rigidity D (kN·m) of the elastic test slabs: E 30 000 MPa, 120 mm.
double Rigidity(double poisson) { return 3.0e7 * std::pow(0.12, 3) / (12 * (1 - poisson * poisson)); }

// Default loads: dead 4 + self weight 3, live 2, factors 1.2 and 1.4.
constexpr double kDesignQ = 1.2 * 7 + 1.4 * 2;
constexpr double kCharacteristicQ = 9;

float EdgeMoment(const SlabRun& run, int edge, int section, int perpendicular) {
    return run.calc.EdgeDesignMoment(run.result.m_aEdge[static_cast<std::size_t>(edge)], section, perpendicular);
}

struct PlateCase {
    const char* slab;
    double midSpan;        // design moment at the centre / q a²
    double displacement;   // characteristic centre displacement · D / q a⁴
    double midEdge;        // design moment perpendicular to the edge at its middle / q a²
    double span;           // a
};

// SS square ν 0.3: 0.0479, 0.00406 (Table 8); clamped square: 0.0231,
// 0.00126, −0.0513 (Table 35); SS disc of radius a: (3 + ν)/16 and
// (5 + ν)/(64 (1 + ν)).
class YxbCalcPlates : public ::testing::TestWithParam<PlateCase> {};

TEST_P(YxbCalcPlates, ClosedForms) {
    const PlateCase& c = GetParam();
    SlabRun run(yxbtest::ExampleSlab(c.slab));
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.Calculate(), 1);
    const double a2 = c.span * c.span;
    const CYxbKuaZhongPeiJin& mid = run.result.m_aMidSpan.at(0);
    EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, 0), c.midSpan * kDesignQ * a2, 0.03 * c.midSpan * kDesignQ * a2);
    EXPECT_NEAR(run.calc.MidSpanDesignMoment(mid, 1), c.midSpan * kDesignQ * a2, 0.03 * c.midSpan * kDesignQ * a2);
    const double w = c.displacement * kCharacteristicQ * a2 * a2 / Rigidity(0.3) * 1000;
    EXPECT_NEAR(run.result.m_fMaxDisplacement, w, 0.03 * w);
    ASSERT_EQ(run.result.m_aEdge.size(), 4u);
    for (int edge = 0; edge < 4; ++edge) {
        const double expected = c.midEdge * kDesignQ * a2;
        EXPECT_NEAR(EdgeMoment(run, edge, 1, 1), expected, std::max(0.06 * std::fabs(expected), 0.05 * c.midSpan * kDesignQ * a2))
            << "edge " << edge;
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, YxbCalcPlates,
                         ::testing::Values(PlateCase{"square", 0.0479, 0.00406, 0.0, 6},
                                           PlateCase{"clamped", 0.0231, 0.00126, -0.0513, 6},
                                           PlateCase{"circle", 3.3 / 16, 5.3 / (64 * 1.3), 0.0, 3}),
                         [](const auto& info) { return std::string(info.param.slab); });

TEST(YxbCalc, ModelNumbersRestraintsAndLoads) {
    SlabRun run(yxbtest::ExampleSlab("features"));
    CYxbJiSuan& c = run.calc;
    ASSERT_EQ(run.data.Prepare(), 1);
    ASSERT_EQ(c.BindResult(), 1);
    ASSERT_EQ(c.ResetFem() && c.AddNodes() && c.AddLines() && c.AddDomains() && c.AddLineMembers() &&
                  c.AddSlabMembers() && c.AddNodeLoads() && c.AddLineLoads() && c.AddAreaLoads() && c.HasFemData(),
              1);
    const CFemDataEasy2D& m = *c.m_pFemData;
    const CYxbData& d = run.data;
    // Nodes: 4 + 4 + 4 corners, 4 of the local region, 1 point, 2 line ends.
    ASSERT_EQ(m.m_cNode.size(), 19u);
    // Fixed corner 0: (2, 2, 2); simply supported corner 3: (2, 0, 0).
    EXPECT_EQ(std::vector<int>(m.m_cNode[0]->m_eYS, m.m_cNode[0]->m_eYS + 3), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(std::vector<int>(m.m_cNode[3]->m_eYS, m.m_cNode[3]->m_eYS + 3), (std::vector<int>{2, 0, 0}));
    // Fixed edge 0 and its line: all three codes 2, fixed division points.
    const CJsLine& fixed = *m.m_cLine[0];
    EXPECT_EQ(std::vector<int>(fixed.m_eYS, fixed.m_eYS + 3), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(fixed.m_cFixedDivPoint, (std::vector<double>{0.0, 0.5, 1.0}));
    // The boundary chain closes; the convex arc runs from its end node.
    const CYxbQuYu& boundary = d.m_QuYu[0];
    EXPECT_EQ(boundary.m_aBian[3].m_nEndNode, 0);
    const CYxbBian& arc = boundary.m_aBian[1];
    ASSERT_NE(arc.m_nArcType, 0);
    const CJsLine& arcLine = *m.m_cLine[static_cast<std::size_t>(arc.m_nLineNo)];
    EXPECT_EQ(arcLine.m_bArc, 1);
    if (arc.m_nArcType == 1 || arc.m_nArcType == 2) {
        EXPECT_EQ(arcLine.m_nNodeID[0], arc.m_nEndNode + 1);
        EXPECT_EQ(arcLine.m_nNodeID[1], arc.m_nStartNode + 1);
    }
    // Openings: no fixed division points, holes of the slab member.
    EXPECT_TRUE(m.m_cLine[4]->m_cFixedDivPoint.empty());
    EXPECT_EQ(m.m_cMianGJ[0]->m_cHoleID, (std::vector<int>{2, 3}));
    EXPECT_DOUBLE_EQ(m.m_cMianGJ[0]->m_fThick, 0.2);
    // The local region: domain 4, virtual member 2.
    EXPECT_EQ(d.m_HeZai.m_aJunZai[0].m_QuYu.m_nDomainNo, 3);
    EXPECT_EQ(d.m_HeZai.m_aJunZai[0].m_QuYu.m_nMemberNo, 1);
    EXPECT_EQ(m.m_cMianGJ[1]->m_bVirtual, 1);
    // The line load: two nodes, one line, one virtual line member, a type-5
    // load on it and a type-2 entry on the slab.
    const CYxbJuBuXianZai& line = d.m_HeZai.m_aXianZai[0];
    EXPECT_EQ(line.m_nReserved[0], 17);
    EXPECT_EQ(line.m_nReserved[1], 18);
    ASSERT_EQ(m.m_cLineGJ.size(), 1u);
    EXPECT_EQ(m.m_cLineGJ[0]->m_bVirtual, 1);
    EXPECT_EQ(m.m_cLineGJ[0]->m_nJsLineID, line.m_nReserved[2] + 1);
    ASSERT_EQ(m.m_cLineGJ[0]->m_cLoad.size(), 1u);
    EXPECT_EQ(m.m_cLineGJ[0]->m_cLoad[0]->m_nType, 5);
    EXPECT_DOUBLE_EQ(m.m_cLineGJ[0]->m_cLoad[0]->m_fP[3], 7.0);
    // Area loads: dead, self weight 200 × 25 × 0.001, live, the live region
    // load on its domain, the point and line entries.
    const auto& loads = m.m_cMianGJ[0]->m_cLoad;
    ASSERT_EQ(loads.size(), 6u);
    struct Expected {
        int id, loadCase, type, host;
        double q;
    };
    const Expected expected[6] = {{1, 1, 0, 1, 4}, {2, 1, 0, 1, 5}, {3, 2, 0, 1, 2},
                                  {4, 2, 3, 4, 10}, {5, 1, 1, 17, 0}, {6, 1, 2, 1, 0}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(loads[i]->m_nID, expected[i].id);
        EXPECT_EQ(loads[i]->m_nGongKuangHao, expected[i].loadCase) << i;
        EXPECT_EQ(loads[i]->m_nLoadType, expected[i].type) << i;
        EXPECT_EQ(loads[i]->m_nHostID, expected[i].host) << i;
        EXPECT_NEAR(loads[i]->m_fQ, expected[i].q, 1e-6) << i;
        EXPECT_EQ(loads[i]->m_nDaoHeType, -1) << i;
    }
    // The concentrated load sits on its own node, dead case.
    const auto& pointLoads = m.m_cNode[16]->m_cLoad;
    ASSERT_EQ(pointLoads.size(), 1u);
    EXPECT_EQ(pointLoads[0]->m_nGongKuangHao, 1);
    EXPECT_DOUBLE_EQ(pointLoads[0]->m_fP[0], 50.0);
}

TEST(YxbCalc, FeaturesSlabSolvesWithRecordsAndContours) {
    SlabRun run(yxbtest::ExampleSlab("features"));
    ASSERT_EQ(run.calc.CheckData(), 1);
    ASSERT_EQ(run.Calculate(), 1);
    const CYxbResult& r = run.result;
    ASSERT_EQ(r.m_aEdge.size(), 4u);
    // The fixed edge holds a hogging moment across it; the free edge none.
    EXPECT_LT(EdgeMoment(run, 0, 1, 1), -1.0f);
    EXPECT_NEAR(EdgeMoment(run, 3, 1, 1), 0.0f, 0.1f * std::fabs(EdgeMoment(run, 0, 1, 1)));
    // The mid-span maximum lies strictly inside and is sagging.
    const CYxbKuaZhongPeiJin& mid = r.m_aMidSpan.at(0);
    EXPECT_GT(run.calc.MidSpanDesignMoment(mid, 0), 0.0f);
    EXPECT_TRUE(run.data.m_QuYu[0].IsPointIn(mid.points[0], 1));
    // Contour nodes and triangles from the model; displacement positive down.
    ASSERT_NE(r.m_pChang, nullptr);
    EXPECT_EQ(r.m_pChang->m_aNode.size(), run.calc.m_pFem->m_nodes.size());
    EXPECT_GT(r.m_pChang->m_aTri.size(), 100u);
    EXPECT_GT(r.m_fMaxDisplacement, 0.0f);
    EXPECT_FALSE(r.m_aDisplacementAt.empty());
    // Every node's moments worked out at once equal the node's own averaging.
    const double design[2] = {1.2, 1.4};
    run.calc.m_pFem->Out_Disp(design);
    std::vector<std::array<double, 3>> all;
    ASSERT_EQ(run.calc.AllNodeMoments(all), 1);
    ASSERT_EQ(all.size(), run.calc.m_pFem->m_nodes.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        double own[3];
        CYxbJiSuan::NodeMoments(*run.calc.m_pFem->m_nodes[i], own);
        for (std::size_t c = 0; c < 3; ++c) ASSERT_NEAR(all[i][c], own[c], 1e-12 * (std::fabs(own[c]) + 1e-9)) << i;
    }
    // The data file was written to the work path.
    CYxbData back;
    EXPECT_EQ(back.LoadData(G_strWorkPath + run.data.GetDataFileName(1)), 1);
    // Contour kinds: 5 Mx, 6 My, 7 displacement, 8 displacement / factor.
    run.result.m_fLongTermFactor = 2.0f;
    ASSERT_EQ(run.calc.SetContourValue(8), 1);
    const CChangNode& n = r.m_pChang->m_aNode[10];
    EXPECT_FLOAT_EQ(n.Value(kChangContour), n.Value(kChangDisplacement) / 2);
    run.calc.SetContourValue(6);
    EXPECT_FLOAT_EQ(n.Value(kChangContour), n.Value(kChangMy));
    EXPECT_EQ(run.calc.SetContourValue(4), 0);
}

// A live local load alone still leaves the dead and self-weight loads in
// case 1; a slab that cannot be meshed stops the run with 0.
TEST(YxbCalc, CasesAndFailingSteps) {
    SlabRun run(yxbtest::ExampleSlab("square"));
    run.data.m_HeZai.m_fDead = 0;
    run.data.m_HeZai.m_fLive = 0;
    ASSERT_EQ(run.Calculate(), 1);
    const auto& loads = run.calc.m_pFemData->m_cMianGJ[0]->m_cLoad;
    ASSERT_GE(loads.size(), 3u);
    EXPECT_EQ(loads[1]->m_nGongKuangHao, 1);
    EXPECT_NEAR(loads[1]->m_fQ, 3.0, 1e-9);

    CYxbJiSuan bare;
    EXPECT_EQ(bare.JiSuan(), 0);
    EXPECT_EQ(bare.BindResult(), 0);
    EXPECT_EQ(bare.FindMidSpanMax(0), 0);
    EXPECT_EQ(bare.BuildContour(nullptr), 0);
    EXPECT_EQ(run.calc.FindMidSpanMax(2), 0);
}

// A store of several blocks with the kernel's default block size (no
// memory left to keep it in core) solves, and gives the one-block solution
// (to rounding: the two meshings may order the equations apart) at every
// node. Nodes are matched by position: two meshings of one model may
// number them apart.
TEST(YxbCalc, BlockedSolveEqualsOneBlock) {
    using Solution = std::map<std::pair<double, double>, double>;
    auto solve = [](int blockSize, Solution& w) {
        SlabRun run(yxbtest::ExampleSlab("features"));
        run.data.m_fElementLength = 0.35f;
        run.data.DivideEdges();
        CYxbJiSuan& c = run.calc;
        run.data.Prepare();
        c.BindResult();
        c.ResetFem();
        if (blockSize > 0) c.m_pFem->m_nBlockSize = blockSize;
        c.AddNodes(), c.AddLines(), c.AddDomains(), c.AddLineMembers(), c.AddSlabMembers();
        c.AddNodeLoads(), c.AddLineLoads(), c.AddAreaLoads();
        if (!c.Solve()) return -1;
        c.ExtractMoments();
        for (const auto& node : c.m_pFem->m_nodes) w[{node->m_x, node->m_y}] = node->m_fDisp[0];
        return c.m_pFem->m_nBlockNum;
    };
    Solution defaults, oneBlock;
    elemsolver::SetAvailableMemorySource([] { return 0LL; });
    const int blocks = solve(0, defaults);
    elemsolver::SetAvailableMemorySource(nullptr);
    ASSERT_GT(blocks, 1) << "the store fits one default block: enlarge the slab";
    ASSERT_EQ(solve(1 << 30, oneBlock), 1);
    ASSERT_EQ(defaults.size(), oneBlock.size());
    double largest = 0;
    for (const auto& [at, w] : oneBlock) largest = std::max(largest, std::fabs(w));
    ASSERT_GT(largest, 1e-4);
    for (const auto& [at, w] : oneBlock) {
        ASSERT_EQ(defaults.count(at), 1u);
        EXPECT_NEAR(defaults[at], w, 1e-9 * largest);
    }
}

// A slab the mesher cannot divide (its edge points merge) stops with the
// slab's own reason: what the run told before the solve stays, the
// mesher's developer findings (member names, point numbers) do not.
TEST(YxbSolveWords, AFailedMeshIsToldInTheSlabsWords) {
    CYxbData slab = yxbtest::ExampleSlab("rect");
    slab.m_QuYu[0].m_aBian[0].m_nDivisions = 800;
    SlabRun run(std::move(slab));
    calcframe::ResetMessageState();
    tell_error(0, "before the solve");
    ASSERT_EQ(run.Calculate(), 0);
    const std::vector<calcframe::Message> messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().text, "before the solve");
    EXPECT_EQ(messages.back().code, 301);
    EXPECT_EQ(messages.back().text, "有限元网格划分或求解失败，请调整单元划分长度或各边的划分段数");
    for (const calcframe::Message& m : messages) {
        EXPECT_EQ(m.text.find("相交"), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find("剖分出错"), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find("m_f"), std::string::npos) << m.text;
    }
}

}  // namespace yxb_calc_test
