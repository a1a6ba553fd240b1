/*
 * Checks the final settlement calculation of CMTChenJiangJiSuan from soil layers and strip or line
 * loads. The tests give a calculator a borehole through SetDiCeng, set its water level, base or
 * sub-layer height, add loads, and then either read the result rows of JiSuanFinal or call the
 * stress methods directly. Expected stresses come from hand-worked self-weight sums, from
 * CAdditionalStress or from the numerical FlamantStrip, so the load geometry is checked apart from
 * the closed formulas. Elevations are positive upwards, so depths below a top at 0 are negative.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <gravitychecks/additional_stress.h>
#include <gravitychecks/chen_jiang.h>

#include "settle_test_support.h"

namespace chen_jiang_final_test {

using settle_test_support::Borehole;
using settle_test_support::LayerSpec;
using settle_test_support::LinearE;

// Exposes the removal of empty layers.
class ChenJiangProbe : public CMTChenJiangJiSuan {
public:
    using CMTChenJiangJiSuan::DealDiCeng;
    using CMTChenJiangJiSuan::GetYSCDepth;
};

std::vector<double> Bottoms(const CMTChenJiangRes& res) {
    std::vector<double> bottoms;
    for (const CMTChenJiangResOne& row : res.m_aRes) bottoms.push_back(row.m_dBG);
    return bottoms;
}

TEST(GcSettleFinal, WideUniformLoadOnThinLayer) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-1.0}}));
    // Water above the ground surface puts the whole layer under water, so its self-weight counts
    // at 8 instead of 18.
    calc.m_dShuiWei = 5.0;
    // Stresses are taken at the middle of the sub-layer: 0.5 deep in this 1 m row, hence 8 * 0.5 =
    // 4 below.
    calc.m_bMidPoint = 1;
    ASSERT_EQ(calc.AddChuiZhiTiaoLoad(-5000, 10000, 0, 100, 100, 0, 0), 1);
    CMTChenJiangRes res;
    ASSERT_EQ(calc.JiSuanFinal(res), 1);
    ASSERT_EQ(res.m_aRes.size(), 1u);
    const CMTChenJiangResOne& row = res.m_aRes[0];
    const double sigmac = 8 * 0.5;
    EXPECT_NEAR(row.m_dSigmac, sigmac, 1e-12);
    EXPECT_NEAR(row.m_dSigmaz, 100.0, 0.01);
    // Settlement of a row is (e1 - e2) * thickness / (1 + e1), with e1 read at the self-weight
    // stress of 4 and e2 at self-weight plus load, about 104.
    const double e1 = LinearE(sigmac);
    const double expected = (e1 - LinearE(sigmac + 100)) * 1.0 / (1 + e1);
    EXPECT_NEAR(row.GetChenJiang(), expected, 1e-5);
    EXPECT_NEAR(res.GetFinal(1.2), 1.2 * row.GetChenJiang(), 1e-15);
    // The correction factor is the tools' to apply: a copy with another
    // factor calculates the same rows.
    CMTChenJiangJiSuan corrected = calc;
    corrected.m_dMs = 3.0;
    CMTChenJiangRes again;
    corrected.JiSuanFinal(again);
    ASSERT_EQ(again.m_aRes.size(), 1u);
    EXPECT_EQ(again.m_aRes[0].m_de2, row.m_de2);
    EXPECT_EQ(again.GetFinal(1.0), res.GetFinal(1.0));
}

// One borehole cut into sub-layers: rowBottoms lists the expected row bottoms from the base
// downwards, across all layers.
struct Layout {
    const char* name;
    double top;
    std::vector<double> layerBottoms;
    double base;
    double subLayer;
    std::vector<double> rowBottoms;
};

TEST(GcSettleFinal, SubLayersWithoutLoadsReachTheBottom) {
    // Cutting restarts at each layer top, so no row spans two layers. In the first case the base
    // at -1 gives -2 and a short row to -2.5, then the second layer counts from -2.5: -3.5, -4.5
    // and a short row to -5.
    const Layout layouts[] = {
        {"base inside the first layer", 0.0, {-2.5, -5.0}, -1.0, 1.0, {-2.0, -2.5, -3.5, -4.5, -5.0}},
        {"layer above the base adds nothing", 2.0, {1.0, -2.0}, 0.0, 1.0, {-1.0, -2.0}},
        {"remainder within 0.00001 joins the last", 0.0, {-2.000005}, 0.0, 1.0, {-1.0, -2.000005}},
        {"remainder above 0.00001 is a row", 0.0, {-2.00002}, 0.0, 1.0, {-1.0, -2.0, -2.00002}},
        {"base on a layer bottom", 0.0, {-1.0, -2.0}, -1.0, 0.5, {-1.5, -2.0}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        std::vector<LayerSpec> specs;
        for (double bottom : layout.layerBottoms) specs.push_back({bottom});
        CMTChenJiangJiSuan calc;
        calc.SetDiCeng(Borehole(layout.top, specs));
        calc.m_dJiChuBG = layout.base;
        calc.m_dFenCengH = layout.subLayer;
        CMTChenJiangRes res;
        calc.JiSuanFinal(res);
        const std::vector<double> bottoms = Bottoms(res);
        ASSERT_EQ(bottoms.size(), layout.rowBottoms.size());
        for (std::size_t i = 0; i < bottoms.size(); ++i) EXPECT_DOUBLE_EQ(bottoms[i], layout.rowBottoms[i]) << i;
        // Without loads the stress before and after is the same, so both void ratios must match
        // exactly and the sum is exactly 0.
        for (const CMTChenJiangResOne& row : res.m_aRes) EXPECT_EQ(row.m_de1, row.m_de2);
        EXPECT_EQ(res.GetFinal(1.0), 0.0);
    }
}

TEST(GcSettleFinal, AtMostAThousandSubLayersPerLayer) {
    CMTChenJiangJiSuan calc;
    // The first layer would need 20 / 0.01 = 2000 rows but stops at 1000; the second is 1 m thick
    // and adds its full 100.
    calc.SetDiCeng(Borehole(0.0, {{-20.0}, {-21.0}}));
    calc.m_dFenCengH = 0.01;
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    // 1000 rows reach −10; the next layer starts at −20 all the same.
    ASSERT_EQ(res.m_aRes.size(), 1100u);
    // A tolerance is needed because the row bottoms build up from many steps of 0.01, which binary
    // floating point cannot hold exactly.
    EXPECT_NEAR(res.m_aRes[999].m_dBG, -10.0, 1e-9);
    EXPECT_NEAR(res.m_aRes[1000].m_dHou, 0.01, 1e-9);
    EXPECT_NEAR(res.m_aRes[1000].m_dBG, -20.01, 1e-9);
}

TEST(GcSettleFinal, CalculationDepthRowIsTheLast) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-10.0}, {-40.0}}));
    calc.m_dShuiWei = 5.0;
    calc.AddChuiZhiTiaoLoad(-2, 4, 0, 100, 100, 0, 0);
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    ASSERT_GT(res.m_aRes.size(), 2u);
    // Ending above the borehole bottom shows that the stress criterion stopped the calculation,
    // not a lack of soil.
    ASSERT_GT(res.m_aRes.back().m_dBG, -40.0);
    const auto meets = [&](std::size_t i) {
        const CMTChenJiangResOne& row = res.m_aRes[i];
        // The first row compares with 0, so it can never meet the criterion: its stress would have
        // to be below 0 and above 0.00001 at once.
        const double previous = i == 0 ? 0.0 : res.m_aRes[i - 1].m_dSigmaz;
        return row.m_dSigmaz < previous && row.m_dSigmaz > 0.00001 && row.m_dSigmaz / row.m_dSigmac < 0.2;
    };
    for (std::size_t i = 0; i + 1 < res.m_aRes.size(); ++i) EXPECT_FALSE(meets(i)) << i;
    EXPECT_TRUE(meets(res.m_aRes.size() - 1));
}

TEST(GcSettleFinal, NoSelfWeightNeverEndsTheCalculation) {
    gravitymodel::CMTBZZK hole = Borehole(0.0, {{-6.0}});
    // With zero unit weights the self-weight stress is 0, so the ratio to it can never fall below
    // 0.2 and all six 1 m rows must remain.
    hole.Layers[0].GamaAbove = hole.Layers[0].GamaBelow = 0.0;
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(hole);
    calc.AddChuiZhiTiaoLoad(-0.5, 1, 0, 100, 100, 0, 0);
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    EXPECT_EQ(res.m_aRes.size(), 6u);
}

TEST(GcSettleFinal, LoadKindsFromTheIntensities) {
    struct Case {
        double P0, P1;
        int added;
        int kind;
    };
    // Intensities, or differences between them, below 0.00001 count as zero: 50 and 50.000005 make
    // a uniform load (0), one zero end a triangle (1), two different ends a trapezoid (2). The -1
    // is not compared, since that load is refused.
    const Case cases[] = {{0.0, 0.000009, 0, -1}, {50, 50.000005, 1, 0}, {0, 80, 1, 1},
                          {80, 0.000009, 1, 1},   {50, 100, 1, 2}};
    for (const Case& c : cases) {
        CMTChenJiangJiSuan calc;
        EXPECT_EQ(calc.AddChuiZhiTiaoLoad(1, 2, 3, c.P0, c.P1, 4, 5), c.added) << c.P0 << " " << c.P1;
        if (c.added) EXPECT_EQ(calc.m_Loads.back().Kind, c.kind) << c.P0 << " " << c.P1;
    }
    CMTChenJiangJiSuan calc;
    EXPECT_EQ(calc.AddJZChuiZhiLoad(1, 2, 0.000009, 0, 0), 0);
    EXPECT_EQ(calc.AddShuiPingLoad(1, 2, 3, -0.000009, 0, 0), 0);
    EXPECT_EQ(calc.AddJZChuiZhiLoad(1, 2, 60, 3, 4), 1);
    // An accepted load returns the number of loads now held, so this second one gives 2; a refused
    // one gives 0.
    EXPECT_EQ(calc.AddShuiPingLoad(1, 2, 3, 20, 5, 6), 2);
    // Both references are taken after the adds and are not read after AddSideLoad, which may move
    // the elements as m_Loads grows.
    const gravitymodel::CMTChenJiangLoad& line = calc.m_Loads[0];
    EXPECT_EQ(line.Kind, 3);
    EXPECT_EQ(line.Width, 1.0);
    EXPECT_EQ(line.q2, 0.0);
    EXPECT_EQ(line.StartDay, 3.0);
    const gravitymodel::CMTChenJiangLoad& shear = calc.m_Loads[1];
    EXPECT_EQ(shear.Kind, 4);
    EXPECT_EQ(shear.Width, 2.0);
    EXPECT_EQ(shear.q1, 20.0);
    EXPECT_EQ(shear.EndDay, 6.0);
    gravitymodel::CMTChenJiangLoad side;
    side.Kind = 9;
    // A side load is stored as given, even with a kind that the other add methods do not produce.
    calc.AddSideLoad(side);
    EXPECT_EQ(calc.m_Loads.size(), 3u);
    EXPECT_EQ(calc.m_Loads[2].Kind, 9);
}

TEST(GcSettleFinal, FarEdgePeakIsMirrored) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-10.0}}, 1.0));
    calc.AddChuiZhiTiaoLoad(0, 4, 0, 0, 80, 0, 0);
    const double sigma = calc.GetSigmazOneLoad(&calc.m_Loads[0], -2, 1);
    // The reference keeps the load unmirrored, rising from 0 at x = 0 to 80 at x = 4, and takes
    // the point at x = 1, so agreement proves the mirroring.
    const double expected = settle_test_support::FlamantStrip([](double xi) { return 80 * xi / 4; }, 4, 2, 1);
    EXPECT_NEAR(sigma, expected, 1e-6);
    // Measured from the heavy edge the point lies at 4 - 1 = 3, so m = 3 / 4; without mirroring it
    // would be 0.25. The depth ratio n = 2 / 4 is unaffected.
    EXPECT_DOUBLE_EQ(calc.m_m.at(0), 0.75);
    EXPECT_DOUBLE_EQ(calc.m_n.at(0), 0.5);
    EXPECT_DOUBLE_EQ(calc.m_Ks.at(0), sigma / 80);
    // A trapezoid heavier at the far edge likewise.
    calc.AddChuiZhiTiaoLoad(0, 4, 0, 20, 80, 0, 0);
    const double trapezoid =
        settle_test_support::FlamantStrip([](double xi) { return 20 + 60 * xi / 4; }, 4, 2, 1);
    EXPECT_NEAR(calc.GetSigmazOneLoad(&calc.m_Loads[1], -2, 0), trapezoid, 1e-6);
}

TEST(GcSettleFinal, RecordsOfOneLoad) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-10.0}}, 2.0));
    calc.AddJZChuiZhiLoad(0.5, 0, 50, 0, 0);
    const double sigma = calc.GetSigmazOneLoad(&calc.m_Loads[0], -3, 1);
    // The horizontal distance is the borehole's 2.0 less the load's 0.5.
    EXPECT_DOUBLE_EQ(sigma, CAdditionalStress::Get_SigmaZ_JiZhongLi(50, 3, 1.5));
    EXPECT_EQ(calc.m_m.at(0), 10000.0);
    EXPECT_EQ(calc.m_n.at(0), 10000.0);
    EXPECT_EQ(calc.m_P0.at(0), 50.0);
    EXPECT_EQ(calc.m_P1.at(0), 0.0);
    // Above the loaded level: 0 and five zero records.
    EXPECT_EQ(calc.GetSigmazOneLoad(&calc.m_Loads[0], 0.001, 1), 0.0);
    // A point without stress still adds an entry to each vector, which keeps their indices in
    // step.
    for (const std::vector<double>* records : {&calc.m_m, &calc.m_n, &calc.m_P0, &calc.m_P1, &calc.m_Ks}) {
        ASSERT_EQ(records->size(), 2u);
        EXPECT_EQ(records->back(), 0.0);
    }
    // Depth from the load's own level.
    calc.m_bLoadBG = 1;
    // The load lies 2 above the ground surface, so the depth to -3 becomes 5 instead of 3.
    calc.m_Loads[0].y = 2.0;
    EXPECT_DOUBLE_EQ(calc.GetSigmazOneLoad(&calc.m_Loads[0], -3, 0), CAdditionalStress::Get_SigmaZ_JiZhongLi(50, 5, 1.5));
}

TEST(GcSettleFinal, UnderConsolidatedAddsTheExcessSelfWeight) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(Borehole(0.0, {{-2.0, 0, 0.0015, 5.0}, {-6.0, 0, 0.0015, 12.0}}));
    calc.m_dShuiWei = -1.0;
    // One metre above the water table at 18 and two below it at 8 give 34.
    EXPECT_DOUBLE_EQ(calc.GetSigmac(-3.0), 18 * 1 + 8 * 2);
    EXPECT_EQ(calc.GetSigmaz(-3.0), 0.0);
    calc.m_DiJiState = DIJI_QIANGUJIE;
    // The excess is the self-weight of 34 less the 12 set for the second layer, and it appears
    // although there is no load.
    EXPECT_DOUBLE_EQ(calc.GetSigmaz(-3.0), 34.0 - 12.0);
    // On a boundary the lower layer's pressure counts.
    EXPECT_DOUBLE_EQ(calc.Getpi(-2.0), 18 + 8 - 12.0);
    calc.m_DiJiState = DIJI_CHAOGUJIE;
    EXPECT_EQ(calc.GetSigmaz(-3.0), 0.0);
}

TEST(GcSettleFinal, EmptyLayersAreRemoved) {
    CMTChenJiangJiSuan calc;
    // The first and third layers have no thickness and the fourth only 0.000001; SetDiCeng drops
    // all three, and the survivors keep their own bottoms.
    calc.SetDiCeng(Borehole(0.0, {{0.0}, {-2.0}, {-2.0}, {-2.000001}, {-5.0}}));
    const gravitymodel::CMTBZZK& hole = *calc.GetDiCeng();
    ASSERT_EQ(hole.LayerCount, 2);
    EXPECT_EQ(hole.Layers[0].BottomElev, -2.0);
    EXPECT_EQ(hole.Layers[1].BottomElev, -5.0);
    ChenJiangProbe probe;
    // Assigning the member directly bypasses SetDiCeng, so DealDiCeng runs here on its own and
    // must leave two real layers alone.
    probe.m_DiCeng = Borehole(0.0, {{-1.0}, {-3.0}});
    EXPECT_EQ(probe.DealDiCeng(), 1);
    EXPECT_EQ(probe.m_DiCeng.LayerCount, 2);
    EXPECT_EQ(probe.GetYSCDepth(), 0.0);
}

}  // namespace chen_jiang_final_test
