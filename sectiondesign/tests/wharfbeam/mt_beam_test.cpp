// The prestressed wharf-beam calculator: its inputs on the driver's
// records, the design loop through the tendon diameters, the checks of
// every case and the summary file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/mt_beam_sec_calc.h>
#include <sectiondesign/yyl_data.h>
#include <winport/encoding.h>

#include "support/golden.h"
#include "wharfbeam/wharf_scenarios.h"

namespace mt_beam_test {

using sdtest::wharf::Beam;
using sdtest::wharf::Slab;

// The protected steps, for the tests.
class Probe : public CMTBeamSecCalc {
public:
    using CMTBeamSecCalc::CheckBotAp;
    using CMTBeamSecCalc::CheckTopAp;
    using CMTBeamSecCalc::SetRealRein;
};

struct Edition {
    calcframe::Scoped<int> edition{G_guifan, 2011};
};

std::string SummaryBytes(CMTBeamSecCalc& c) {
    auto f = calcframe::TextFile::ToMemory();
    c.SaveResFile(f.get());
    return f->Bytes();
}

std::string Summary(CMTBeamSecCalc& c) { return winport::GbkToUtf8(SummaryBytes(c)).text; }

class SdWharfBeam : public ::testing::Test {
protected:
    void TearDown() override { calcframe::ResetMessageState(); }
    Edition edition_;
};

TEST_F(SdWharfBeam, CaseCountIsBroughtIntoOneToFive) {
    for (const auto [given, taken] : {std::pair{0, 1}, {-3, 1}, {7, 5}, {3, 3}}) {
        CMTBeamSecCalc c;
        c.m_nCaseCount = given;
        c.Initialize();
        EXPECT_EQ(c.m_nCaseCount, taken) << given;
    }
}

TEST_F(SdWharfBeam, InputsReachTheMemberDataAndThePrestressInput) {
    CMTBeamSecCalc c;
    Slab(c);
    c.m_dCover = 25;
    c.m_dMemberValue = 40;
    c.m_dPrestressValue = 7;
    c.Initialize();
    const CLiangJMData& d = c.Data();
    EXPECT_EQ(d.m_nKind, 2);
    EXPECT_EQ(d.m_fb, 1000);
    EXPECT_EQ(d.m_fh, 250);
    EXPECT_EQ(d.m_nConGrade, 40);
    EXPECT_EQ(d.m_nConGrades[0], 40);
    EXPECT_EQ(d.m_nZJNum[0], 0);
    EXPECT_EQ(d.m_nZJNum[1], 5);
    EXPECT_EQ(d.m_dCover[0], 25);
    EXPECT_EQ(d.m_dCover[1], 40);
    EXPECT_EQ(d.m_bYYL, 1);
    EXPECT_EQ(d.m_pYYLData, &c.YYLData());
    const CBeamYYLData& y = c.YYLData();
    EXPECT_EQ(y.m_nSteelKind, CYYLDataBase::kStrand);
    EXPECT_EQ(y.m_nClass, 6);
    EXPECT_EQ(y.m_nNum[0], 8);
    EXPECT_EQ(y.m_dap[0], 60);
    EXPECT_EQ(y.m_dVk, 7);
    EXPECT_EQ(c.YYLCalc().m_pYYLData, &c.YYLData());
    EXPECT_EQ(c.YYLCalc().m_nLayers, 0);
}

TEST_F(SdWharfBeam, ModesZeroAndTwoDoNotDesign) {
    for (int mode : {0, 2}) {
        CMTBeamSecCalc c;
        Beam(c);
        c.m_nPrestressMode = mode;
        EXPECT_EQ(c.CalcAndChecking(), 1) << mode;
        EXPECT_EQ(c.YYLData().m_bDiameterGiven, mode == 2 ? 1 : 0);
        // The given tendons of the check: the stored diameter.
        if (mode == 2) {
            EXPECT_EQ(c.m_Tendons[0].m_szOneEdgePJ, "6C9");
            EXPECT_NEAR(c.m_dTendonArea[0], 6 * M_PI * 81 / 4, 1e-9);
        } else {
            EXPECT_TRUE(c.m_Tendons[0].m_szOneEdgePJ.empty());
        }
    }
}

TEST_F(SdWharfBeam, EveryCheckOffAcceptsTheFirstDiameters) {
    Probe c;
    Beam(c);
    c.m_bCrackAllowed = 0;
    for (int& check : c.m_bCheck) check = 0;
    c.Initialize();
    EXPECT_EQ(c.Calc(), 1);
    std::vector<double> list;
    const int first = c.YYLCalc().GetCurApD(6 * c.YYLData().Get_YYLGJ_Ap(9), 6, list, 0);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(c.YYLData().m_nD[0], static_cast<int>(list[static_cast<std::size_t>(first)]));
    EXPECT_FALSE(c.m_Tendons[0].m_szOneEdgePJ.empty());
    EXPECT_FALSE(c.m_Tendons[1].m_szOneEdgePJ.empty());
}

// Wires (area πd²/4, as the notation's): the design's last step is the
// first diameter that passes.
TEST_F(SdWharfBeam, AcceptedBottomDiameterPassesAndTheOneBeforeFails) {
    Probe c;
    Beam(c);
    c.m_nSteelKind = CYYLDataBase::kWire;
    c.m_nSteelClass = 4;
    c.m_nTendonCount[0] = 12;
    c.m_nTendonDia[0] = 4;
    c.m_bCheck[CMTBeamSecCalc::kTopCrack] = 0;
    c.m_bCheck[CMTBeamSecCalc::kCapacity] = 0;
    c.Initialize();
    ASSERT_EQ(c.Calc(), 1);
    CGangJin accepted;
    ASSERT_EQ(accepted.FromString(c.m_Tendons[0].m_szOneEdgePJ), 1) << c.m_Tendons[0].m_szOneEdgePJ;
    std::vector<double> list;
    c.YYLCalc().GetCurApD(0, 12, list, 0);
    const auto at = std::find(list.begin(), list.end(), accepted.d1);
    ASSERT_NE(at, list.end());
    ASSERT_NE(at, list.begin()) << "the first diameter already passes: no step to check";
    auto checkWith = [&](double dia) {
        c.Result().m_XuanJin.m_BotYYL.m_dArea = 12 * M_PI * dia * dia / 4;
        return c.CheckBotAp();
    };
    EXPECT_EQ(checkWith(*at), 1);
    EXPECT_EQ(checkWith(*(at - 1)), -3);
}

// With the bottom checks off and the top check failing the design used to
// go round without end.
TEST_F(SdWharfBeam, FailingTopCheckWithTheBottomChecksOffEnds) {
    CMTBeamSecCalc c;
    Beam(c);
    c.m_bCrackAllowed = 0;
    c.m_bCheck[CMTBeamSecCalc::kBotCrack] = 0;
    c.m_bCheck[CMTBeamSecCalc::kCapacity] = 0;
    c.m_dMk[0][0] = -5000;  // the release case's moment opens the top
    c.m_nTendonCount[0] = 40;
    c.m_nTendonDia[0] = 15;
    c.Initialize();
    EXPECT_EQ(c.Calc(), -4);
}

TEST_F(SdWharfBeam, CrackingMomentFromTheStoredValues) {
    CMTBeamSecCalc c;
    Beam(c);
    c.m_bCaseSigmal5[2] = 1;
    c.CalcAndChecking();
    const int last = c.m_nCaseCount - 1;
    const double ftk = c.YYLCalc().m_ConProp.ftk;
    EXPECT_NEAR(c.m_dMcr, (c.m_dSigmapc[last][1][0] + c.m_dGamma * ftk) * c.m_dW0[last][0] * 1e-6, 1e-9);
    EXPECT_GT(c.m_dMcr, 0);
    EXPECT_EQ(c.CheckingCalc(), 1);  // its verdicts, not its result, tell what failed
}

TEST_F(SdWharfBeam, CracksAllowedLeaveTheTopTendonsEmpty) {
    CMTBeamSecCalc c;
    Beam(c);
    c.m_bCrackAllowed = 1;
    c.CalcAndChecking();
    EXPECT_EQ(c.m_dTendonArea[1], 0);
    EXPECT_TRUE(c.m_Tendons[1].m_szOneEdgePJ.empty());
    EXPECT_EQ(c.m_dTopApCrack, 0);
}

// A slab with fewer than one bar per metre, or bars without a diameter,
// has no bars: no spacing of 1000 / 0, no area of a zero bar.
TEST_F(SdWharfBeam, NoCountOrNoDiameterGivesNoBars) {
    Probe c;
    Slab(c);
    c.m_nTopBarCount = 0;
    c.m_bCrackAllowed = 0;
    c.m_nTendonDia[1] = 0;
    c.m_nPrestressMode = 2;
    c.Initialize();
    c.SetRealRein(2);
    EXPECT_TRUE(c.m_TopBars.m_szOneEdgePJ.empty());
    EXPECT_EQ(c.m_dTopBarArea, 0);
    EXPECT_TRUE(c.m_Tendons[1].m_szOneEdgePJ.empty());
    EXPECT_EQ(c.m_dTendonArea[1], 0);
    EXPECT_FALSE(c.m_Tendons[0].m_szOneEdgePJ.empty());
}

// The service line reads case count − 2, which has a capacity area only
// from 1 on.
TEST_F(SdWharfBeam, SummaryServiceLineOnlyForACaseWithACapacityArea) {
    for (const auto [count, line] : {std::pair{1, false}, {2, false}, {3, true}, {5, true}}) {
        CMTBeamSecCalc c;
        c.m_nCaseCount = count;
        c.Initialize();
        for (int s = 0; s < 5; ++s) c.m_dCapBotAp[s] = 100 * (s + 1);
        const std::string text = Summary(c);
        EXPECT_EQ(text.find("使用期") != std::string::npos, line) << count;
        if (line)
            EXPECT_NE(text.find("使用期(M1G+M2G+M2Q)：" + std::to_string(100 * (count - 1)) + "mm^2\n"),
                      std::string::npos)
                << text;
    }
}

// The summaries as the wharf program reads them (GBK bytes); the tendon
// harness writes the same files.
TEST_F(SdWharfBeam, GoldenSummariesOfABeamAndASlab) {
    const std::string fixtures = std::string(SECTIONDESIGN_FIXTURES) + "/wharfbeam/";
    CMTBeamSecCalc beam;
    Beam(beam);
    beam.CalcAndChecking();
    const std::string b = Summary(beam);
    EXPECT_EQ(b.find("吊运期"), std::string::npos);
    sdtest::CompareOrRegen(SummaryBytes(beam), fixtures + "beam_summary.txt");
    CMTBeamSecCalc slab;
    Slab(slab);
    slab.CalcAndChecking();
    const std::string s = Summary(slab);
    EXPECT_NE(s.find("     吊运期(吊运设计值)："), std::string::npos);
    EXPECT_NE(s.find("mm^2/m\n"), std::string::npos);
    sdtest::CompareOrRegen(SummaryBytes(slab), fixtures + "slab_summary.txt");
}

}  // namespace mt_beam_test
