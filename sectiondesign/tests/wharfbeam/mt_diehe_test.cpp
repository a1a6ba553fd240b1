// The composite wharf-beam calculator: its two views of the member data,
// the composite case folded out of the base steps, the cast-in-place top
// steel and its summary.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/mt_diehe_beam_sec_calc.h>
#include <sectiondesign/yyl_data.h>
#include <winport/encoding.h>

#include "wharfbeam/wharf_scenarios.h"

namespace mt_diehe_test {

// Checks the composite calculator from outside: each test fills one with the scenario data, runs
// it whole or one step at a time, and reads back its fields, messages or summary. Most
// expectations concern what a run must leave behind, such as restored loads, untouched stage
// fields or cleared layer bars. Probe lifts two protected steps into public view so that they can
// be run without a whole design.
class Probe : public CMTDieHeBeamSecCalc {
public:
    using CMTDieHeBeamSecCalc::CheckBotAp;
    using CMTDieHeBeamSecCalc::SetLayerBars;
};

// The scenario beam with a 150 mm cast-in-place layer and its stage loads.
void Composite(CMTDieHeBeamSecCalc& c, int layers) {
    // The base scenario goes first, because it sets the member kind and the cases. A test that
    // wants a slab therefore sets m_nMemberKind after this call.
    sdtest::wharf::Beam(c);
    c.m_nLayerCount = layers;
    // Both rows are filled even for a one-layer member, so the layer count alone decides whether
    // the second one counts.
    for (int i = 0; i < 2; ++i) {
        c.m_dLayerH[i] = 150;
        c.m_dLayerB[i] = 400;
        c.m_dLayerBarDist[i] = 40;
        c.m_nLayerConGrade[i] = 30;
        c.m_nLayerBarGrade[i] = 2;
        c.m_nLayerBarDia[i] = 16;
        c.m_dV1G[i] = 30;
        c.m_dV1Q[i] = 20;
        c.m_dM1G[i][0] = 80;
        c.m_dM1Q[i][0] = 40;
        c.m_dM1Gk[i][0] = 70;
        c.m_dM1Qk[i][0] = 30;
        // Index 1 is the sign with the top in tension, entered as a negative moment. The live part
        // M1Q of that sign stays at its default of zero.
        c.m_dM1G[i][1] = -10;
        c.m_dM1Gk[i][1] = -8;
    }
    c.m_dM2G[0] = 100;
    c.m_dM2Q[0] = 150;
    c.m_dM2Gk[0] = 90;
    c.m_dM2Qk[0] = 110;
    c.m_dM2Qq[0] = 60;
    c.m_dM2G[1] = -80;
    c.m_dM2Q[1] = -60;
    c.m_dM2Gk[1] = -70;
    c.m_dM2Qk[1] = -50;
    c.m_dM2Qq[1] = -30;
    c.m_dV2G = 60;
    c.m_dV2Q = 80;
}

class SdWharfComposite : public ::testing::Test {
protected:
    // The messages are shared state that outlives a test, so they are cleared here. Otherwise a
    // test searching them could find a message left by an earlier one.
    void TearDown() override { calcframe::ResetMessageState(); }
    calcframe::Scoped<int> edition_{G_guifan, 2011};
};

TEST_F(SdWharfComposite, TwoLayerFlagByKindAndView) {
    // Each tuple is member kind, layer count and the flag expected straight after Initialize. A
    // two-layer slab starts with 0 and gets its flag only during the run, while a two-layer beam
    // has it from the start.
    for (const auto [kind, layers, initialised] : {std::tuple{0, 2, 1}, {1, 2, 0}, {0, 1, 0}}) {
        CMTDieHeBeamSecCalc c;
        Composite(c, layers);
        c.m_nMemberKind = kind;
        c.Initialize();
        EXPECT_EQ(c.Data().m_bCrossBeam, initialised) << kind << layers;
        EXPECT_EQ(c.Data().m_nKind, kind == 1 ? 3 : 1);
        EXPECT_EQ(c.YYLCalc().m_nLayers, layers);
        c.CalcAndChecking();
        // Every composite view of a two-layer member sets the flag, a slab's
        // too.
        EXPECT_EQ(c.Data().m_bCrossBeam, layers > 1 ? 1 : 0) << kind << layers;
    }
}

// The base steps run with the composite case folded out, which overwrites the last case's loads or
// lowers the case count for a while. Each step must hand both back.
TEST_F(SdWharfComposite, LastCaseLoadsAreTheCallersAgain) {
    Probe c;
    Composite(c, 1);
    c.Initialize();
    const int last = c.m_nCaseCount - 1;
    const double M[2] = {c.m_dM[last][0], c.m_dM[last][1]};
    const double Mk[2] = {c.m_dMk[last][0], c.m_dMk[last][1]};
    const double Mq[2] = {c.m_dMq[last][0], c.m_dMq[last][1]};
    // Exact comparison is right here, since the loads are saved and put back, not recomputed. A
    // count of 2 instead of 3 would mean that a fold was still in force.
    auto same = [&](const char* after) {
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(c.m_dM[last][p], M[p]) << after;
            EXPECT_EQ(c.m_dMk[last][p], Mk[p]) << after;
            EXPECT_EQ(c.m_dMq[last][p], Mq[p]) << after;
        }
        EXPECT_EQ(c.m_nCaseCount, 3) << after;
    };
    c.CheckBotAp();
    same("CheckBotAp");
    c.CheckingCalc();
    same("CheckingCalc");
    const int code = c.Calc();
    same("Calc");
    // The design ends with the cast-in-place top steel of the layer.
    ASSERT_EQ(code, 1);
    EXPECT_FALSE(c.m_LayerBars[0].m_szOneEdgePJ.empty());
    EXPECT_GT(c.m_dLayerArea[0], 0);
}

TEST_F(SdWharfComposite, OneLayerLeavesStageTwoUntouched) {
    CMTDieHeBeamSecCalc c;
    Composite(c, 1);
    // Mode 2 takes the given tendons, so the checks run without a design before them.
    c.m_nPrestressMode = 2;
    c.CalcAndChecking();
    EXPECT_GT(c.m_dPreA0[0], 0);
    // Index 1 of the per-stage arrays is composite stage 2, which exists only with two layers. Its
    // numbers must stay at 0 and its verdict at the default 1.
    EXPECT_EQ(c.m_dPreA0[1], 0);
    EXPECT_EQ(c.m_dCompLoss[1][0], 0);
    EXPECT_EQ(c.m_dStage2Width, 0);
    EXPECT_EQ(c.m_bStage2WidthOk, 1);
    EXPECT_EQ(c.m_dCompCapacity[1][0], 0);
    EXPECT_EQ(c.m_dCompA0[1], 0);
}

TEST_F(SdWharfComposite, LayerSteelSpacingTruncatedOrCountRoundedUp) {
    Probe beam;
    Composite(beam, 1);
    beam.Initialize();
    // A beam's count is rounded up to whole bars, so 3.2 becomes 4 bars of the 16 mm set in
    // Composite.
    beam.SetLayerBars(0, 3.2);
    EXPECT_EQ(beam.m_LayerBars[0].m_szOneEdgePJ, "4D16");
    Probe slab;
    Composite(slab, 1);
    slab.m_nMemberKind = 1;
    slab.Initialize();
    slab.SetLayerBars(0, 7.0);  // 1000 / 7 = 142.9 → 142
    EXPECT_EQ(slab.m_LayerBars[0].m_szOneEdgePJ, "D16@142");
    // The slab still holds D16@142 from the call above, so this also proves that a count of zero
    // or less clears earlier bars.
    for (double none : {0.0, -1.0}) {
        slab.SetLayerBars(0, none);
        EXPECT_TRUE(slab.m_LayerBars[0].m_szOneEdgePJ.empty());
        EXPECT_EQ(slab.m_dLayerArea[0], 0);
    }
    // Side 2 is the first layer's bar side. The diameter is zeroed in the member data after
    // Initialize, which would fill it again from the inputs.
    slab.Data().m_nZJD[2] = 0;
    slab.SetLayerBars(0, 5.0);
    EXPECT_EQ(slab.m_dLayerArea[0], 0);
}

TEST_F(SdWharfComposite, FailingTopSteelReturnsMinusFiveWithItsMessage) {
    CMTDieHeBeamSecCalc c;
    Composite(c, 1);
    // With a zero diameter no layer bars can be formed, so the top steel cannot be designed and
    // Calc ends in its −5 branch.
    c.m_nLayerBarDia[0] = 0;
    c.Initialize();
    const int code = c.Calc();
    EXPECT_EQ(code, -5);
    bool told = false;
    for (const calcframe::Message& m : calcframe::Messages()) told = told || m.text == "计算上侧(现浇层)裂缝失败!";
    EXPECT_TRUE(told);
    EXPECT_TRUE(c.m_LayerBars[0].m_szOneEdgePJ.empty());
    EXPECT_EQ(c.m_dLayerArea[0], 0);
    // The result record's side for the first layer must be empty too, not just the calculator's
    // own fields.
    EXPECT_EQ(beamres::SideTotal(c.Result(), 2), 0);
}

// Outside programs compare the lines, their doubled brackets included.
TEST_F(SdWharfComposite, SummaryLinesAsOutsideProgramsCompareThem) {
    CMTDieHeBeamSecCalc c;
    Composite(c, 1);
    c.CalcAndChecking();
    auto f = calcframe::TextFile::ToMemory();
    c.SaveResFile(f.get());
    // The summary is written in GBK, so it is converted before being compared with the UTF-8
    // literals here.
    const std::string text = winport::GbkToUtf8(f->Bytes()).text;
    EXPECT_NE(text.find("     施工期(M1G+M1Q))："), std::string::npos) << text;
    EXPECT_NE(text.find("     使用期(M1G+M2G+M2Q))："), std::string::npos) << text;
    // Lifting is a case of slabs only, so a beam's summary must not mention it.
    EXPECT_EQ(text.find("吊运期"), std::string::npos);
}

}  // namespace mt_diehe_test
