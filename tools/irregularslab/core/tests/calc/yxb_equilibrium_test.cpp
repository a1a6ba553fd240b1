// Per load case the support reactions of the slab carry exactly the loads
// put on it: the uniform loads over the slab without its openings, local
// uniform loads over their regions, concentrated loads, and line loads
// (q1 + q2)·L/2. A load the model loses shows here as a missing reaction.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>

#include "yxb_slab_runs.h"

namespace yxb_equilibrium_test {

using yxbtest::SetPolygon;

// A 10 × 8 m slab, simply supported, with a 2 × 2 m opening, no loads.
CYxbData OpenSlab() {
    CYxbData d = yxbtest::Rectangle(10, 8, kYxbSimple, 0.3f, 20);
    d.m_nOpenings = 1;
    d.SetPolygonCount();
    SetPolygon(d.m_QuYu[1], 1, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    d.m_fElementLength = 0.5f;
    d.DivideEdges();
    CYxbHeZai& h = d.m_HeZai;
    h.m_fDead = h.m_fLive = h.m_fUnitWeight = 0;
    return d;
}

void AddRegionLoad(CYxbHeZai& h, int kind, float value, float x1, float y1, float x2, float y2) {
    h.m_nJunZaiCount = static_cast<int>(h.m_aJunZai.size()) + 1;
    h.ResizeJunZai();
    CYxbJuBuJunZai& load = h.m_aJunZai.back();
    SetPolygon(load.m_QuYu, -1, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
    load.m_nKind = kind;
    load.m_fValue = value;
}

void AddPointLoad(CYxbHeZai& h, int kind, float value, float x, float y) {
    h.m_nJiZhongCount = static_cast<int>(h.m_aJiZhong.size()) + 1;
    h.ResizeJiZhong();
    CYxbJuBuJiZhong& load = h.m_aJiZhong.back();
    load.m_nKind = kind;
    load.m_fValue = value;
    load.m_Point = CFPoint(x, y);
    h.RenumberJiZhong();
}

void AddLineLoad(CYxbHeZai& h, int kind, float q1, float q2, CFPoint start, CFPoint end) {
    h.m_nXianZaiCount = static_cast<int>(h.m_aXianZai.size()) + 1;
    h.ResizeXianZai();
    CYxbJuBuXianZai& load = h.m_aXianZai.back();
    load.m_nKind = kind;
    load.m_fQ1 = q1;
    load.m_fQ2 = q2;
    load.m_ptStart = start;
    load.m_ptEnd = end;
    h.RenumberXianZai();
}

// The vertical reactions of every supported node summed, for one case.
double ReactionSum(CFemEasyH2D& driver, int loadCase) {
    const double factors[2] = {loadCase == 1 ? 1.0 : 0.0, loadCase == 2 ? 1.0 : 0.0};
    EXPECT_EQ(driver.Out_Disp(factors), 1);
    double sum = 0;
    for (const auto& node : driver.m_nodes) {
        if (!node->IsZhiZuo()) continue;
        double reaction[kFemMaxNodeFreedoms] = {};
        EXPECT_EQ(driver.GetNodeZhiFanLi(node->m_nNum, reaction), 1);
        sum += reaction[0];
    }
    return sum;
}

struct LoadCase {
    const char* name;
    std::function<void(CYxbData&)> load;
    double dead, live;  // the totals of case 1 and case 2, kN
};

class YxbEquilibrium : public ::testing::TestWithParam<LoadCase> {};

TEST_P(YxbEquilibrium, ReactionsCarryTheLoadsOfEachCase) {
    const LoadCase& c = GetParam();
    CYxbData slab = OpenSlab();
    c.load(slab);
    yxbtest::SlabRun run(std::move(slab));
    ASSERT_EQ(run.Calculate(), 1);
    // Positive loads act downwards: the supports push back.
    EXPECT_NEAR(ReactionSum(*run.calc.m_pFem, 1), -c.dead, 1e-6 * (c.dead + 1)) << "dead";
    EXPECT_NEAR(ReactionSum(*run.calc.m_pFem, 2), -c.live, 1e-6 * (c.live + 1)) << "live";
}

constexpr double kNetArea = 10 * 8 - 2 * 2;

INSTANTIATE_TEST_SUITE_P(
    LoadKinds, YxbEquilibrium,
    ::testing::Values(
        // Dead 4 and self weight 0.12 · 25, live 2, over the slab less its opening.
        LoadCase{"UniformLessOpenings",
                 [](CYxbData& d) {
                     d.m_HeZai.m_fDead = 4, d.m_HeZai.m_fLive = 2, d.m_HeZai.m_fUnitWeight = 25;
                 },
                 7 * kNetArea, 2 * kNetArea},
        LoadCase{"LocalUniform",
                 [](CYxbData& d) {
                     AddRegionLoad(d.m_HeZai, 0, 5, 6, 1, 9, 3);
                     AddRegionLoad(d.m_HeZai, 1, 10, 5, 5, 8, 7);
                 },
                 5 * 6, 10 * 6},
        LoadCase{"Concentrated",
                 [](CYxbData& d) {
                     AddPointLoad(d.m_HeZai, 0, 30, 7, 4);
                     AddPointLoad(d.m_HeZai, 1, 20, 3, 6);
                 },
                 30, 20},
        LoadCase{"Line",
                 [](CYxbData& d) {
                     AddLineLoad(d.m_HeZai, 0, 5, 8, CFPoint(1, 7), CFPoint(9, 7));
                     AddLineLoad(d.m_HeZai, 1, 2, 4, CFPoint(6, 2), CFPoint(6, 6));
                 },
                 (5 + 8) / 2.0 * 8, (2 + 4) / 2.0 * 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace yxb_equilibrium_test
