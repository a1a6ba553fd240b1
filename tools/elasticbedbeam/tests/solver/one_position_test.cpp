// One crane placement: the model of the beam, the section results of the
// dead loads and the wheels, and the step that runs a position.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/messages.h>
#include <elemsolver/fem_node.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/ele_di_ji_h2d.h"

namespace one_position_test {

// A beam of the given spans (default inverted T, k 1500, hinged joints,
// free supports), no loads and no cranes, divided.
struct Beam {
    CDJLData data;
    CDJLResult result;
    CDJLFenXi fenxi;

    explicit Beam(const std::vector<float>& lengths, float segment = 0.5f) {
        data.m_nTrace = 0;
        data.m_aKua.clear();
        for (float L : lengths) {
            data.m_aKua.push_back(std::make_unique<CDJLKua>());
            data.m_aKua.back()->m_fLen = L;
            data.m_aKua.back()->m_fSegLen = segment;
        }
        data.m_nNumMenJi = 0;
        data.m_aMenJi.clear();
        data.m_cCanShu.m_bZiZhong = 0;
        data.m_cCanShu.m_fHengZai = 0.0f;
        fenxi.m_pData = &data;
        fenxi.m_pResult = &result;
        fenxi.m_pFem = &data.m_cFem;
        fenxi.m_pFemData = &data.m_cFemData;
    }
    void AddLoad(std::size_t span, int form, float P1, float X1, float P2 = 0.0f, float X2 = 0.0f) {
        auto load = std::make_unique<CDJLHeZai>();
        load->m_nType = form, load->m_fP1 = P1, load->m_fX1 = X1, load->m_fP2 = P2, load->m_fX2 = X2;
        data.m_aKua[span]->m_aHeZai.push_back(std::move(load));
    }
    // One crane of the given wheels (spacing from the previous, load).
    void OneCrane(const std::vector<std::pair<float, float>>& wheels) {
        CDJLMenJi crane;
        crane.m_nLunShu = static_cast<int>(wheels.size());
        for (auto [spacing, load] : wheels) {
            CDJLHeZai wheel;
            wheel.m_fX1 = spacing, wheel.m_fP1 = load;
            crane.m_aLun.push_back(wheel);
        }
        data.m_aMenJi = {crane};
        data.m_nNumMenJi = 1;
    }
    int Run(int index = -1) {
        data.CalcDivision();
        return fenxi.RunPosition(index);
    }
    // The section of span i nearest x.
    const CDJLSecRes& At(const DjlSpanSections& results, std::size_t span, float x) {
        const CDJLSecRes* best = &results[span][0];
        for (const CDJLSecRes& s : results[span])
            if (std::fabs(s.x - x) < std::fabs(best->x - x)) best = &s;
        return *best;
    }
};

TEST(DjlSolvePosition, UniformDeadLoadOnTheSoil) {
    Beam beam({10.0f});
    beam.data.m_cCanShu.m_fHengZai = 10.0f;
    ASSERT_EQ(beam.Run(), 1);
    ASSERT_EQ(beam.result.m_vPosRes.size(), 1u);
    float width = 0.0f;
    beam.data.m_aKua[0]->m_cJieMian.GetDiKuan(&width);
    ASSERT_FLOAT_EQ(width, 1200.0f);
    const double w = 10.0 / (1500.0 * 1.2) * 1000.0;  // 5.556 mm
    const auto& dead = beam.result.m_vDead;
    ASSERT_EQ(dead.size(), 1u);
    ASSERT_EQ(dead[0].size(), beam.data.m_aKua[0]->m_aPos.size());
    for (const CDJLSecRes& s : dead[0]) {
        EXPECT_NEAR(s.w, w, 5e-3 * w) << s.x;
        EXPECT_NEAR(s.p, 10.0, 5e-3 * 10.0) << s.x;
        EXPECT_LT(std::fabs(s.ML), 0.01 * 10.0 * 100.0 / 8.0) << s.x;
        // The soil acts at the nodes, so the shear beside a node is at most
        // half an element's load (q·h/2), against qL/2 = 50 kN unsupported.
        EXPECT_LT(std::fabs(s.QR), 10.0 * 0.5 / 2.0 + 0.05) << s.x;
        EXPECT_LT(std::fabs(s.QL), 10.0 * 0.5 / 2.0 + 0.05) << s.x;
    }
    // No cranes: the one position's wheel results are all zero.
    for (const CDJLSecRes& s : beam.result.m_vPosRes[0][0]) {
        EXPECT_EQ(s.w, 0.0f);
        EXPECT_EQ(s.ML, 0.0f);
    }
}

TEST(DjlSolvePosition, ConcentratedLoadsJumpAtTheirSection) {
    Beam beam({10.0f});
    beam.AddLoad(0, CDJLHeZai::kMomentForm, 200.0f, 5.0f);
    beam.AddLoad(0, CDJLHeZai::kForceForm, 300.0f, 2.5f);
    ASSERT_EQ(beam.Run(), 1);
    const auto& dead = beam.result.m_vDead;
    const CDJLSecRes& mid = beam.At(dead, 0, 5.0f);
    ASSERT_NEAR(mid.x, 5.0f, 1e-5);
    EXPECT_NEAR(std::fabs(mid.MR - mid.ML), 200.0, 2.0);
    const CDJLSecRes& force = beam.At(dead, 0, 2.5f);
    ASSERT_NEAR(force.x, 2.5f, 1e-5);
    EXPECT_NEAR(std::fabs(force.QR - force.QL), 300.0, 3.0);
}

TEST(DjlSolvePosition, SharedNodeShearAndEquilibrium) {
    Beam beam({8.0f, 6.0f});
    beam.data.m_aKua[0]->m_nConnect = CDJLKua::kRigid;
    beam.AddLoad(0, CDJLHeZai::kForceForm, 150.0f, 7.0f);
    beam.AddLoad(1, CDJLHeZai::kUniformForm, 12.0f, 0.0f);
    ASSERT_EQ(beam.Run(), 1);
    const auto& dead = beam.result.m_vDead;
    EXPECT_EQ(dead[1].front().QL, dead[0].back().QR);

    // The soil carries the loads: Σ R over the nodes.
    const auto& soil = static_cast<const CEleDiJiH2D&>(*beam.data.m_cFem.m_elements.back());
    ASSERT_EQ(soil.m_nType, CEleDiJiH2D::kType);
    double deadOnly[2] = {1.0, 0.0};
    ASSERT_EQ(beam.data.m_cFem.Out_DiJiFanLi(deadOnly), 1);
    double sum = 0.0;
    const std::size_t n = soil.m_nodes.size();
    for (std::size_t i = 0; i < n; ++i) sum += soil.m_pKs[i] * soil.m_nodes[i]->m_fDisp[0];
    EXPECT_NEAR(std::fabs(sum), 150.0 + 12.0 * 6.0, 1e-6 * 222.0);
}

TEST(DjlSolvePosition, SpringSupportSharesTheLoad) {
    Beam beam({10.0f});
    beam.data.m_nLeftSupport = 3;
    beam.data.m_fLeftSpring = 50.0f;  // MN/m
    beam.AddLoad(0, CDJLHeZai::kForceForm, 400.0f, 1.0f);
    ASSERT_EQ(beam.Run(), 1);
    double factors[2] = {1.0, 0.0};
    ASSERT_EQ(beam.data.m_cFem.Out_DiJiFanLi(factors), 1);
    const auto& soil = static_cast<const CEleDiJiH2D&>(*beam.data.m_cFem.m_elements.back());
    const std::size_t n = soil.m_nodes.size();
    double soilForce = 0.0, spring = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        soilForce += soil.m_pKs[i] * soil.m_nodes[i]->m_fDisp[0];
        if (std::fabs(soil.m_nodes[i]->m_x) < 1e-9) spring = 50.0e3 * soil.m_nodes[i]->m_fDisp[0];
    }
    EXPECT_GT(std::fabs(spring), 1.0);
    EXPECT_NEAR(std::fabs(soilForce + spring), 400.0, 1e-6 * 400.0);
}

TEST(DjlSolvePosition, WheelsOnAndOffTheBeam) {
    Beam beam({10.0f});
    beam.OneCrane({{0.0f, 250.0f}, {1.0f, 250.0f}});
    beam.data.m_vPos = {{2.0f, 0.0f}, {9.5f, 0.0f}, {12.0f, 0.0f}};
    for (int k = 0; k < 3; ++k) ASSERT_EQ(beam.Run(k), 1) << k;
    ASSERT_EQ(beam.result.m_vPosRes.size(), 3u);
    // Position 0: both wheels on the beam; 1: one beyond the end; 2: none.
    auto total = [&](int k) {
        double sum = 0.0;
        for (const CDJLSecRes& s : beam.result.m_vPosRes[static_cast<std::size_t>(k)][0]) sum += s.p;
        return sum;
    };
    EXPECT_GT(total(0), 1.5 * total(1));
    EXPECT_GT(total(1), 0.0);
    EXPECT_EQ(total(2), 0.0);
    for (const CDJLSecRes& s : beam.result.m_vPosRes[2][0]) EXPECT_EQ(s.ML, 0.0f);

    // An index past the positions runs nothing and keeps the result.
    calcframe::ResetMessageState();
    EXPECT_EQ(beam.fenxi.RunPosition(3), 0);
    EXPECT_EQ(beam.fenxi.RunPosition(-2), 0);
    EXPECT_EQ(beam.result.m_vPosRes.size(), 3u);
}

TEST(DjlSolvePosition, MergedNodesStopWithTheSpan) {
    // 10.005 m in 1 m segments leaves a last one of 0.005 m, which the
    // driver merges into the end node.
    Beam beam({6.0f, 10.005f}, 1.0f);
    calcframe::ResetMessageState();
    EXPECT_EQ(beam.Run(), 0);
    EXPECT_TRUE(beam.result.m_vPosRes.empty());
    bool named = false;
    for (const auto& m : calcframe::Messages()) named = named || m.text.find("第2跨") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(DjlSolvePosition, ResultFileIsItsTagOnly) {
    CDJLResult result;
    result.m_vPosRes.resize(3);
    result.m_vDead.resize(2);
    result.m_nNumMenJi = 2;
    const std::string path = ::testing::TempDir() + "djl_result.res";
    ASSERT_EQ(result.SaveData(path), 1);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char text[64] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(text, got), "TXLiang_Result10\n");
    CDJLResult back;
    EXPECT_EQ(back.LoadData(path), 1);
    EXPECT_TRUE(back.m_vPosRes.empty());

    std::FILE* other = std::fopen(path.c_str(), "wb");
    std::fputs("TXLiang_Result09\n", other);
    std::fclose(other);
    EXPECT_EQ(back.LoadData(path), 0);

    // Clear keeps the dead results.
    result.Clear();
    EXPECT_TRUE(result.m_vPosRes.empty());
    EXPECT_EQ(result.m_nNumMenJi, 0);
    EXPECT_EQ(result.m_vDead.size(), 2u);
}

}  // namespace one_position_test
