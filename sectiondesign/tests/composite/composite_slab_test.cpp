// Composite slabs: the superposition against the slab rule run directly on
// each stage section with that stage's loads, the construction minimum,
// the composite-face key and the slab shear capacity without a layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>

namespace composite_slab_test {

// Precast slab 150 mm, layer 130 mm, C30 both, as 30 everywhere.
CLiangJMData CompositeSlab() {
    CLiangJMData d;
    d.m_strCaption = "DHB-1";
    d.m_nKind = 3;
    d.m_nShape = 0;
    d.m_fb = 1000;
    d.m_fh = 150;
    d.m_dLayerB[0] = 1000;
    d.m_dLayerH[0] = 130;
    d.m_dAs[0] = d.m_dAs[1] = d.m_dAs[2] = d.m_dAs[3] = 30;
    d.m_nConGrade = 30;
    d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    for (int side = 0; side < 4; ++side) {
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = 10;
    }
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_dM1G[0] = 12;
    d.m_dM1Q[0] = 8;
    d.m_dM2G = 10;
    d.m_dM2Q = 40;
    d.m_dV1G[0] = 20;
    d.m_dV1Q[0] = 10;
    d.m_dV2G = 15;
    d.m_dV2Q = 40;
    return d;
}

struct SlabRun {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data = CompositeSlab();
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    SlabRun() {
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
    }
};

// The calculated tension steel of a strip of height h under M (kN·m/m).
double DirectAs(double M, float h) {
    PJ_BEAM_GangGong2011 code;
    code.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 30, 30, BEAM_COMPOSITE_SLAB, JM_RECT);
    code.IniYYLData(nullptr, 1, -1, 0.0);
    code.set_value(static_cast<float>(std::fabs(M) * 1e6), 0, 0, 1000, h, 1, 1.2f, 0);
    code.Bent_DJ();
    return code.As_calc;
}

TEST(SdCompositeSlabDesign, SuperpositionAgainstTheRuleRunDirectly) {
    SlabRun run;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    const double precastPermanent = DirectAs(12, 150);
    const double precastFull = DirectAs(20, 150);
    const double compositeFull = DirectAs(50, 280);
    const double P = precastFull, F = precastPermanent + compositeFull;
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 1)), P, 0.01);
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 0)), F, 0.01);
    EXPECT_GE(beamres::BottomTotal(run.result), std::max(P, F) - 0.01);
    EXPECT_GE(beamres::BottomTotal(run.result), P - 0.01);
    // The member data is put back.
    EXPECT_EQ(run.data.m_fM, CLiangJMData().m_fM);
    EXPECT_EQ(run.data.m_fh, 150);
    EXPECT_EQ(run.data.m_dAs[1], 30);
    EXPECT_EQ(run.data.m_nConGrades[0], 30);
    // Without the construction rule the bottom is S itself.
    run.driver.EnableGouZao(0);
    run.driver.BeamJMJiSuan(run.result);
    EXPECT_NEAR(beamres::BottomTotal(run.result), std::max(P, F), 0.01);
    EXPECT_EQ(run.driver.m_Beam.bMinPJ, 0);
    EXPECT_NEAR(run.driver.m_dDocTotals[0], std::max(P, F), 0.01);
}

TEST(SdCompositeSlabDesign, FaceShearAndKeys) {
    SlabRun run;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    // ft 1.43, b 1000, h0 150 + 130 − 30 = 250: 0.4·ft·b·h0/1.1 = 130.00 kN.
    const std::string& face = beamres::ShearTotals(run.result)[beamkeys::kJNDieHJieMian];
    EXPECT_NE(face.find("V=(1/γ`d~)(0.4f`t~bh`0~)=130.00kN。"), std::string::npos) << face;
    EXPECT_FALSE(beamres::ShearTotals(run.result)[beamkeys::kJNAvZong].empty());
    EXPECT_FALSE(beamres::BendingTotals(run.result)[beamkeys::kTopAsZong2].empty());
    EXPECT_NEAR(beamres::CapacityVu(run.result), 0.4 * 1.43 * 1000 * 250 / 1.1 / 1000, 0.01);
}

TEST(SdCompositeSlabDesign, NoLayerUsesTheOrdinaryConcreteTerm) {
    SlabRun run;
    run.data.m_dLayerH[0] = 0;
    run.driver.BeamJMJiSuan(run.result);
    // h0 = 120 mm (βh 1): 0.7·βh·ft·b·h0/1.1.
    EXPECT_NEAR(beamres::CapacityVu(run.result), 0.7 * 1.43 * 1000 * 120 / 1.1 / 1000, 0.01);
    // Without a layer the top of the precast slab serves both top sides.
    EXPECT_DOUBLE_EQ(beamres::SideTotal(run.result, 1), beamres::SideTotal(run.result, 2));
}

TEST(SdCompositeSlabDesign, RunsThroughTheDriver) {
    SlabRun run;
    ASSERT_EQ(run.driver.JiSuan(), 1);
    EXPECT_EQ(beamres::SelectStatus(run.result), 1);
    EXPECT_FALSE(run.result.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ.empty());
    EXPECT_GE(run.result.m_XuanJin.m_OneEdge[0].m_dArea, beamres::BottomTotal(run.result));
}

}  // namespace composite_slab_test
