// The stage-check record of prestressed members: the staged and the single
// shape, the design moments of the capacity lines, the crack-resistance
// and crack-width entries, the verdicts at equality and a fill after an
// earlier fill of the same record.

#include <gtest/gtest.h>

#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/stage_check.h>
#include <sectiondesign/yyl_data.h>
#include <sectiondesign/yyl_gujin_calc.h>

namespace stage_check_test {

// One input, result and stirrup calculation for filling a stage record without running the design.
// Tests plant the verdicts and stresses they need in the result.
struct Filled {
    CBeamYYLData yyl;
    CLiangJMData data;
    CLiangJMResult result;
    CYYLGuJinCalc stirrups;
    explicit Filled(int kind) {
        data.m_nKind = kind;
        data.m_bYYL = 1;
        data.m_pYYLData = &yyl;
        // The float literal matters: the staged test sets the crack width to 0.2f as well, so both
        // sides widen to the same double and the equality is exact.
        data.m_fWlim = 0.2f;
        result.AttachData(&data);
        yyl.m_bCrackAllowed = 1;
        yyl.m_dMk = 321;
        stirrups.m_dGammaD = 1.1;
        // The two section verdicts differ on purpose, so a mix-up of the indices would show in
        // m_dSectionOk.
        stirrups.m_bSectionOk[0] = 1;
        stirrups.m_bSectionOk[1] = 0;
    }
};

TEST(SdStageCheckFill, StagedMemberEntriesAndMoments) {
    Filled f(1);
    f.data.m_dM1G[0] = 30;
    f.data.m_dM2G = -4;
    f.data.m_dM2Q = -6;
    // Stage 1 is construction and stage 0 service. The bottom holds in the first and fails in the
    // second, which lets the test tell the entries apart.
    beamres::AntiCrackOk(beamres::Stage(f.result, 1)) = 1;
    beamres::AntiCrackOk(beamres::Stage(f.result, 0)) = 0;
    beamres::TopAntiCrackOk(f.result) = 1;
    beamres::Wmax(beamres::Stage(f.result, 0)) = 0.2f;
    beamres::WidthOk(beamres::Stage(f.result, 0)) = 1;
    beamres::StressOk(beamres::Stage(f.result, 0)) = 1;
    CBeamYYLStageCheck check;
    // The flag is set before the fill, which is then expected to give one crack-width entry for
    // the service stage.
    check.m_bTopTensionS = 1;
    check.FormStageCheck(&f.result, f.stirrups);
    EXPECT_EQ(check.m_bSingle, 0);
    ASSERT_EQ(check.m_KangLie.size(), 3u);
    EXPECT_EQ(check.m_KangLie[0].m_nSide, 0);  // top, construction
    EXPECT_EQ(check.m_KangLie[0].m_nStage, 1);
    EXPECT_EQ(check.m_KangLie[1].m_nSide, 1);  // bottom, construction
    EXPECT_EQ(check.m_KangLie[2].m_nStage, 0);  // bottom, service
    EXPECT_TRUE(check.PromptCrackResistance(0));
    EXPECT_FALSE(check.PromptCrackResistance(1));
    // M2G + M2Q = −10 is used alone; 0 takes M1G with it.
    EXPECT_DOUBLE_EQ(check.m_dM[1], -10);
    EXPECT_DOUBLE_EQ(check.m_dM[0], 30);
    f.data.m_dM2G = 0, f.data.m_dM2Q = 0;
    // Fills the same record again. The lists must be rebuilt, not extended, so there is still
    // exactly one crack-width entry below.
    check.FormStageCheck(&f.result, f.stirrups);
    EXPECT_DOUBLE_EQ(check.m_dM[1], 30);
    // The service crack width on the first layer's top; w = wlim holds.
    ASSERT_EQ(check.m_LieFeng.size(), 1u);
    EXPECT_EQ(check.m_LieFeng[0].m_nStage, 0);
    EXPECT_TRUE(check.WidthHolds(check.m_LieFeng[0]));
    EXPECT_TRUE(check.PromptCrackWidth(1));
    EXPECT_EQ(check.m_dSectionOk[1], 0.0);
    EXPECT_EQ(check.m_dA, 45);
    // Cracks not allowed: no crack-width entry whatever the signs.
    f.yyl.m_bCrackAllowed = 0;
    // The entry left by the previous fill has to vanish too, not merely go without a successor.
    check.FormStageCheck(&f.result, f.stirrups);
    EXPECT_TRUE(check.m_LieFeng.empty());
}

// A staged fill leaves shear, width and inclined entries behind. Filling the same record from a
// single-stage member must give what an empty record gives, so nothing may survive from the first
// fill.
TEST(SdStageCheckFill, SingleAfterStagedEqualsFresh) {
    Filled staged(1);
    staged.result.m_nKangLieNum = 1;
    // The result holds newtons and the record kilonewtons: 150000 becomes 150.
    staged.result.m_KangLie[0].m_dV = 150000;
    staged.result.m_KangLie[0].m_db = 300;
    CBeamYYLStageCheck reused;
    reused.FormStageCheck(&staged.result, staged.stirrups);
    EXPECT_DOUBLE_EQ(reused.m_dVk, 150);
    ASSERT_EQ(reused.m_XJM.size(), 1u);

    Filled single(0);
    single.data.m_fV = 77;
    reused.FormStageCheck(&single.result, single.stirrups);
    CBeamYYLStageCheck fresh;
    fresh.FormStageCheck(&single.result, single.stirrups);
    EXPECT_EQ(reused.m_dVk, fresh.m_dVk);
    EXPECT_EQ(reused.m_dbXJM, fresh.m_dbXJM);
    EXPECT_EQ(reused.m_XJM.size(), fresh.m_XJM.size());
    EXPECT_EQ(reused.m_dV1G, fresh.m_dV1G);
    EXPECT_EQ(reused.m_dV, 77);
    ASSERT_EQ(reused.m_KangLie.size(), 1u);
    // The only entry of a single-stage member is filed under stage 1, not under the service stage
    // 0.
    EXPECT_EQ(reused.m_KangLie[0].m_nStage, 1);
    // The moment comes from m_dMk of the tendon data.
    EXPECT_DOUBLE_EQ(reused.m_dM[0], 321);
    EXPECT_EQ(reused.m_bSingle, 1);
}

TEST(SdStageCheckVerdicts, EqualityHolds) {
    CBeamYYLStageCheck check;
    CYYLKangLieItem item;
    item.m_dGamma = 1.5;
    item.m_dftk = 2.0;
    item.m_dfck = 20.0;
    item.m_dSigmack = 5;
    item.m_dSigmapc = 5;
    check.m_nCrackGrade = 0;
    EXPECT_TRUE(check.BottomHolds(item));
    item.m_dSigmack = 5.001;
    EXPECT_FALSE(check.BottomHolds(item));
    // 二级: αct·γ·f′tk.
    check.m_nCrackGrade = 1;
    check.m_dAlphact = 0.3;
    item.m_dSigmapc = 0;
    // The limit is written as the product itself, 0.9 N/mm², and σpc is 0, so σck sits exactly on
    // it.
    item.m_dSigmack = 0.3 * 1.5 * 2.0;
    EXPECT_TRUE(check.BottomHolds(item));
    item.m_dSigmacc = 0.85 * 20.0;
    EXPECT_TRUE(check.TopCompressionHolds(item));
    // Without cracks the top tension limit is 0.7·γ·f′tk = 2.1 N/mm². Allowing cracks doubles the
    // factor to 1.4, so 4.2 fails first and holds once the flag is set.
    item.m_dSigmact = 0.7 * 1.5 * 2.0;
    EXPECT_TRUE(check.TopTensionHolds(item));
    item.m_dSigmact = 1.4 * 1.5 * 2.0;
    EXPECT_FALSE(check.TopTensionHolds(item));
    check.m_bCrackAllowed = 1;
    EXPECT_TRUE(check.TopTensionHolds(item));
    CYYLLieFengItem width;
    check.m_dWlim = 0.2;
    width.m_dW = 0.2;
    EXPECT_TRUE(check.WidthHolds(width));
    // Just past the limit, to show that the comparison has no hidden tolerance of this size.
    width.m_dW = 0.2001;
    EXPECT_FALSE(check.WidthHolds(width));
}

}  // namespace stage_check_test
