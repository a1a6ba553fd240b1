#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <winport/encoding.h>

#include "support/doc_dump.h"
#include "support/golden.h"
#include "support/member_calc.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace {

namespace tct = tendoncalc::testing;

// A calculation whose shrinkage and creep loss brings the total loss of
// the tension zone to a chosen value, given the other losses.
struct TotalLossCalc : CWanQuJiSuan {
    double otherLosses = 0;  // σlI (+ σl4 + σl6 when post-tensioned)
    double total = 0;
    void PreLoss5(double& sigl5, double& sigl5C) override {
        sigl5 = total - otherLosses;
        sigl5C = 0;
    }
};

// A calculation that notes the angle change each row is computed with.
struct AngleCalc : CWanQuJiSuan {
    std::vector<double> angles;
    void PreLoss4(CYYLData_2011& data, tendoncalc::PrestressLosses& loss) override {
        angles.push_back(data.dAngle);
        CYYL_2011::PreLoss4(data, loss);
    }
};

template <class Calc>
void Prepare(tct::BoundMember<Calc>& m) {
    m.calc.Ini_Data();
    int section = 0;
    CRTF rtf;
    ASSERT_EQ(m.calc.JiBenCanShu(section, &rtf), 1);
}

// The losses of the member with the total set to `total`; the report into `rtf`.
void RunWithTotal(tct::BoundMember<TotalLossCalc>& m, double total, CRTF& rtf) {
    Prepare(m);
    int section = 0;
    // First with σl5 = 0 to learn the other losses, then aimed at the total.
    m.calc.total = 0;
    m.calc.otherLosses = 0;
    CRTF probe;
    m.calc.PreLoss(section, &probe);
    m.calc.otherLosses = m.calc.sigmaLI + m.calc.dSigLII;
    m.calc.total = total;
    section = 1;
    m.calc.PreLoss(section, &rtf);
    EXPECT_EQ(section, 2);
}

TEST(TcLossStage, CodeMinimumReplacesASmallerTotal) {
    const struct {
        int method;
        double total, expected;
        const char* stands;
    } cases[] = {{0, 85, 100, "0"}, {0, 130, 130, "1"}, {1, 120, 120, "1"}, {1, 70, 80, "0"}};
    for (const auto& c : cases) {
        tct::BoundMember<TotalLossCalc> m;
        m.data.nTensionMethod = c.method;
        m.data.nRelaxation = 0;  // low relaxation: the other losses stay below the totals
        m.data.nRowCount[2] = 0;
        CRTF rtf;
        RunWithTotal(m, c.total, rtf);
        EXPECT_NEAR(m.calc.sigmaL, c.expected, 1e-9) << c.method << " " << c.total;
        EXPECT_EQ(m.calc.vars["KXB.RTF.LossLa"], c.stands);
        EXPECT_EQ(m.calc.vars.Description("KXB.RTF.LossLa"), "受拉区总的损失是否小于规范要求");
        const std::string text = sdtest::DocumentDump(rtf);
        const bool replaced = std::string(c.stands) == "0";
        EXPECT_EQ(text.find("    总的预应力损失小于规范规定的限值，取为限值：σ`l~ = ") != std::string::npos, replaced)
            << text;
        EXPECT_NE(text.find(replaced ? "取为限值：σ`l~ = " + std::to_string(static_cast<int>(c.expected)) + ".00"
                                     : "总的预应力损失为：σ`l~ = " + std::to_string(static_cast<int>(c.expected)) + ".00"),
                  std::string::npos)
            << text;
    }
}

TEST(TcLossStage, ShrinkageAndCreepByEnvironmentAndAge) {
    tct::BoundMember<> m;
    Prepare(m);
    double base = 0, baseC = 0, dry = 0, dryC = 0;
    m.calc.PreLoss5(base, baseC);
    m.data.nEnvironment = 2;
    m.data.nDaysToLoad = 30;
    m.calc.PreLoss5(dry, dryC);
    ASSERT_GT(base, 0);
    EXPECT_NEAR(dry, base * 1.3 * 120 / 210, 1e-9);
    m.data.nEnvironment = 0;
    m.data.nDaysToLoad = 0;
    m.calc.PreLoss5(dry, dryC);
    EXPECT_NEAR(dry, base * 0.5, 1e-9);
    // Without precompression the post-tensioned loss is 25/(1 + 15ρ).
    m.calc.sigcon = 0;
    m.calc.sigconC = 0;
    m.data.nEnvironment = 1;
    m.calc.PreLoss5(dry, dryC);
    const double rho = (m.calc.Ap + m.calc.As) / m.calc.An;
    EXPECT_NEAR(dry, 25 / (1 + 15 * rho), 1e-9);
}

TEST(TcLossStage, AngleChangeOfEachRow) {
    tct::BoundMember<AngleCalc> m;
    m.data.nRowCount[0] = 3;
    m.data.rows[0].fPTRadius = 0;  // straight
    m.data.rows[1] = m.data.rows[0];
    m.data.rows[1].fPTRadius = 20;
    m.data.rows[1].fPTAngle = 10;
    m.data.rows[1].fPTJackDist = 6;  // past the low point: sin 10° < 6/20
    m.data.rows[2] = m.data.rows[1];
    m.data.rows[2].fPTJackDist = 2;
    m.data.dAngle = 3;
    Prepare(m);
    int section = 0;
    m.calc.PreLoss(section, nullptr);
    ASSERT_EQ(m.calc.angles.size(), 3u);
    EXPECT_EQ(m.calc.angles[0], 0);
    EXPECT_FLOAT_EQ(m.calc.angles[1], 10);
    const double s = std::sin(10 * std::numbers::pi / 180) - 2.0 / 20;
    EXPECT_NEAR(m.calc.angles[2], 10 - std::asin(s) * 180 / std::numbers::pi, 1e-5);
    EXPECT_EQ(m.data.dAngle, 3);  // the data's own value comes back
}

TEST(TcLossStage, MemberWithoutCompressionRows) {
    tct::BoundMember<> m;
    Prepare(m);
    int section = 0;
    CRTF rtf;
    m.calc.PreLoss(section, &rtf);
    // σ'lI stays as the loss routine left it for the last (tension) row.
    EXPECT_DOUBLE_EQ(m.calc.sigmaLIC, std::min(m.calc.dRowSigLI[0], m.calc.sigconC));
    EXPECT_NEAR(m.calc.sigmaLI, m.calc.dRowSigLI[0], 1e-9);
    const std::string text = sdtest::DocumentDump(rtf);
    EXPECT_EQ(text.find("受压区"), std::string::npos);
    EXPECT_NE(text.find("    张拉控制应力为 σ`con~ = 0.75f`ptk~  = "), std::string::npos) << text;
}

TEST(TcLossStage, PrecompressionOfARectangle) {
    tct::BoundMember<> m;
    m.data.nRowCount[2] = 0;
    Prepare(m);
    int section = 0;
    m.calc.PreLoss(section, nullptr);
    // One tendon row, no ordinary steel: Np/An ± Np·e·y/In with e = epn.
    const double np = (m.calc.sigcon - m.calc.sigmaL) * m.calc.Ap;
    const double expected = np / m.calc.An + 300 * np * m.calc.dEpn / m.calc.dIn;
    EXPECT_NEAR(m.calc.Get_Stress(1, 300), expected, 1e-9 * expected);
}

// The report of the loss stage for a post-tensioned member with tension
// rows only and one with compression rows too.
TEST(TcLossStage, ReportGoldenText) {
    const struct {
        const char* fixture;
        int pcRows;
    } cases[] = {{"reports/loss_pt_only.txt", 0}, {"reports/loss_pt_pc.txt", 2}};
    for (const auto& c : cases) {
        tct::BoundMember<> m;
        m.data.nRowCount[0] = 2;
        m.data.nRowCount[1] = c.pcRows;
        m.data.rows[1].fPTDist = 140;
        m.data.rows[1].fPTRadius = 30;
        m.data.rows[1].fPTAngle = 8;
        m.data.rows[1].fPCJackDist = 4;
        m.data.bSpiralRing = 1;
        Prepare(m);
        int section = 1;
        CRTF rtf;
        m.calc.PreLoss(section, &rtf);
        EXPECT_EQ(section, 2);
        sdtest::CompareOrRegen(sdtest::DocumentDump(rtf), std::string(TENDONCALC_FIXTURES) + "/member/" + c.fixture);
    }
}

TEST(TcLossStage, StagedTensioningForces) {
    tct::BoundMember<> m;
    m.data.nRowCount[0] = 2;
    m.data.rows[1].fPTDist = 160;
    Prepare(m);
    auto f = calcframe::TextFile::ToMemory();
    m.calc.PatchPull(m.data, f.get());
    const std::string text = winport::GbkToUtf8(f->Bytes()).text;
    EXPECT_EQ(text.rfind("\n  3. 分批张拉计算: 适用于受拉区或者\n", 0), 0u);
    // The last row is tensioned alone: σcon·k·A.
    char last[96];
    std::snprintf(last, sizeof last, "    第2排钢筋的张拉力应为: %.2f KN. \n", m.calc.sigcon * 7 * 140 / 1000);
    EXPECT_NE(text.find(last), std::string::npos) << text;
    EXPECT_NE(text.find("    第1排钢筋的张拉力应为: "), std::string::npos);
    // Without a file the forces are still computed.
    m.calc.PatchPull(m.data, nullptr);
    EXPECT_GT(m.calc.dRowSigLI[1], 0);
}

}  // namespace
