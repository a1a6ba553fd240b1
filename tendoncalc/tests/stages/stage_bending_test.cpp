/*
 * Checks the bending capacity and normal-section cracking stages of CWanQuJiSuan. A member is
 * filled from a sample, changed where the case needs it, prepared through the losses and then run
 * through one stage. The results are read from the document variables and the printed text, and
 * compared with formulas worked out here from the calculation's own strengths, areas and depths.
 * The order matters: input changes must come before Prepare, while overrides of calculated members
 * must come after it.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/member_calc.h"
#include "support/stage_members.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace stage_bending_test {

namespace tct = tendoncalc::testing;

// A calculation with a chosen ξb.
struct FixedKsib : CWanQuJiSuan {
    // The override is consulted when the bending stage runs, so a test may set this after Prepare.
    double ksib = 0.4;
    double Get_ksib() override { return ksib; }
};

// The stage under test reads strengths, areas and losses that these earlier steps leave in the
// calculation.
template <class Calc>
void Prepare(tct::BoundMember<Calc>& m) {
    tct::PrepareThroughLosses(m.calc);
}

// The stage number is passed by reference and raised by the stage, from 2 to 3, so that the next
// stage can number its heading.
template <class Calc>
std::string Bending(tct::BoundMember<Calc>& m) {
    CRTF rtf;
    int section = 2;
    m.calc.Load_Capability(section, &rtf);
    EXPECT_EQ(section, 3);
    return tct::PlainText(sdtest::DocumentDump(rtf));
}

// Both helpers read what the stage stored for the document, so they are valid only after Bending.
// The moment is held in kN·m and is turned into N·mm here.
double Mu(const CWanQuJiSuan& c) { return tct::ValueOf(c.vars["KXB.RTF.Mjs"]) * 1e6; }
double X(const CWanQuJiSuan& c) { return tct::ValueOf(c.vars["KXB.RTF.x"]); }

TEST(TcStageBending, RectangleMatchesTheStressBlockOverGammaD) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.dGammaDBending = 1.2;
    Prepare(m);
    const std::string doc = Bending(m);
    const CWanQuJiSuan& c = m.calc;
    // Equilibrium of the tendon force with a concrete block of width b: fpy·Ap = fc·b·x. The
    // moment then takes the lever arm h0 - x/2 and is divided by the factor 1.2 set above.
    const double x = c.fpy * c.Ap / (c.fc * m.data.dB);
    ASSERT_NEAR(X(c), x, 1e-3);
    const double mu = c.fc * m.data.dB * x * (c.dH0 - x / 2) / 1.2;
    EXPECT_NEAR(Mu(c), mu, 1e3 * 5e-4 + mu * 1e-6);
    EXPECT_NE(doc.find("混凝土受压区高度：x=(f`y~A`s~"), std::string::npos);
    EXPECT_NE(doc.find("/(f`c~b)="), std::string::npos);
    // 370 kN·m of loads at γ = 1.2/1.4 stay below the capacity of this section.
    EXPECT_NE(doc.find("承载力计算符合要求。"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("超筋"), std::string::npos);
}

TEST(TcStageBending, VerdictFollowsTheDesignMoment) {
    for (const float mq : {100.0f, 2000.0f}) {
        tct::BoundMember<> m;
        tct::PostTensionedRectangle(m.data);
        m.data.fMq = mq;
        Prepare(m);
        const std::string doc = Bending(m);
        // The float factors are deliberate: the moment is a float expression before it is widened.
        // The live load adds 140 in the first case and 2800 in the second.
        const double md = 1.2f * m.data.fMg + 1.4f * mq;
        const bool holds = Mu(m.calc) / 1e6 >= md;
        // Makes sure the two loads really fall on different sides of the capacity, so that both
        // verdicts are exercised.
        EXPECT_EQ(holds, mq < 1000);
        EXPECT_EQ(doc.find("承载力计算不符合要求。") != std::string::npos, !holds) << doc;
    }
}

TEST(TcStageBending, ZeroResistanceFactorLeavesNoCapacity) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    // A zero divisor must end in a printed moment of 0.000 and a failed verdict, not in an
    // infinite capacity that passes.
    m.data.dGammaDBending = 0;
    Prepare(m);
    const std::string doc = Bending(m);
    EXPECT_NE(doc.find("]=0.000(kN·m)"), std::string::npos) << doc;
    EXPECT_NE(doc.find("承载力计算不符合要求。"), std::string::npos);
}

TEST(TcStageBending, TeeWhoseTensionFitsTheFlangeUsesItsWidth) {
    tct::BoundMember<> m;
    tct::PretensionedT(m.data);
    // The expected depth below counts the tendon force alone, so this row count is cleared.
    m.data.nRowCount[2] = 0;
    Prepare(m);
    const std::string doc = Bending(m);
    const CWanQuJiSuan& c = m.calc;
    const double bf = m.data.dCompFlangeB;
    // If the flange alone can balance the tendon force, x stays within hf and the section acts as
    // a rectangle of width bf.
    ASSERT_LT(c.fpy * c.Ap, c.fc * bf * m.data.dCompFlangeH);
    const double x = c.fpy * c.Ap / (c.fc * bf);
    EXPECT_NEAR(X(c), x, 1e-3);
    // 500 N·mm is half a unit in the third decimal of a kN·m value; the relative part covers
    // rounding in the inputs.
    EXPECT_NEAR(Mu(c), c.fc * bf * x * (c.dH0 - x / 2), 500 + 1e-6 * Mu(c));
    EXPECT_NE(doc.find("/(f`c~b`f~^')="), std::string::npos) << doc;
}

TEST(TcStageBending, IWithDepthInTheWebAddsTheFlangeTerm) {
    tct::BoundMember<> m;
    tct::IWithCompressionSteel(m.data);
    m.data.nRowCount[1] = 0;
    m.data.nRowCount[2] = 0;
    m.data.nRowCount[3] = 0;
    // A thin flange and six bundles push the compressed depth below the flange into the web.
    m.data.dCompFlangeH = 60;
    m.data.rows[0].nPTBundles = 6;
    Prepare(m);
    const std::string doc = Bending(m);
    const CWanQuJiSuan& c = m.calc;
    const double b = m.data.dB, bf = m.data.dCompFlangeB, hf = m.data.dCompFlangeH;
    // The flange overhangs carry (bf - b)·fc·hf, and the rest of the tendon force is balanced by
    // the web width b. In the moment the overhangs therefore have their own lever arm, h0 - hf/2.
    const double x = (c.fpy * c.Ap - (bf - b) * c.fc * hf) / (c.fc * b);
    ASSERT_GT(x, hf);
    EXPECT_NEAR(X(c), x, 1e-3);
    const double mu = c.fc * b * x * (c.dH0 - x / 2) + c.fc * (bf - b) * hf * (c.dH0 - hf / 2);
    EXPECT_NEAR(Mu(c), mu, 500 + 1e-6 * mu);
    EXPECT_NE(doc.find("-f`c~(b`f~^'~-b)h`f~^'~)/(f`c~b)="), std::string::npos) << doc;
}

TEST(TcStageBending, DepthBelowTwiceTheBarCoverTakesMomentsAboutTheBars) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nRowCount[3] = 1;  // compression bars, no compression tendons
    m.data.rows[0].nSCBars = 6;
    m.data.nSCDia = 25;
    m.data.rows[0].fSCDist = 60;
    // One bundle against six bars of 25 keeps x small, so that it falls below twice the bar cover.
    m.data.rows[0].nPTBundles = 1;
    Prepare(m);
    const std::string doc = Bending(m);
    const CWanQuJiSuan& c = m.calc;
    ASSERT_LT(X(c), 2 * c.dAsEdgeC);
    EXPECT_DOUBLE_EQ(c.dApC, 0.0);
    // Moments are taken about the compression bars, so the concrete strength drops out and the arm
    // is the distance from the tendons to those bars.
    const double mu = c.fpy * c.Ap * (m.data.dH - c.dApEdge - c.dAsEdgeC);
    EXPECT_NEAR(Mu(c), mu, 500 + 1e-6 * mu);
    EXPECT_NE(doc.find("< 2a' ="), std::string::npos);
    // σ'p0 − f'py is positive even without compression tendons: the a's form.
    EXPECT_NE(doc.find("(h-a`p~-a`s~^'~)"), std::string::npos) << doc;
}

TEST(TcStageBending, OverReinforcementStartsAboveTheLimitDepth) {
    // Run through Prepare only, to obtain x and h0 before the limit is chosen.
    tct::BoundMember<FixedKsib> probe;
    tct::PostTensionedRectangle(probe.data);
    Prepare(probe);
    const CWanQuJiSuan& p = probe.calc;
    // The stage's own x, formed as the stage forms it.
    const double x = p.fpy * p.Ap / (probe.data.dB * p.fc), h0 = p.dH0;
    // ξb with ξb·h0 == x exactly, then below it.
    double at = x / h0;
    while (at * h0 < x) at = std::nextafter(at, 1.0);
    while (at * h0 > x) at = std::nextafter(at, 0.0);
    // Rounding could leave no double whose product with h0 hits x exactly; the equality case below
    // would then prove nothing.
    ASSERT_EQ(at * h0, x);
    // At the limit itself the section is not over-reinforced, so the stage must compare strictly;
    // at 0.8 of it the warning appears.
    for (const double ksib : {at, at * 0.8}) {
        tct::BoundMember<FixedKsib> m;
        tct::PostTensionedRectangle(m.data);
        Prepare(m);
        m.calc.ksib = ksib;
        const std::string doc = Bending(m);
        const bool over = ksib < at;
        EXPECT_EQ(doc.find("截面尺寸超筋") != std::string::npos, over) << ksib;
        // The compared x stays the first one; M is taken at ξb·h0.
        EXPECT_NEAR(X(m.calc), x, 1e-3);
        const double xm = over ? ksib * h0 : x;
        const double mu = m.calc.fc * m.data.dB * xm * (h0 - xm / 2);
        EXPECT_NEAR(Mu(m.calc), mu, 500 + 1e-6 * mu) << ksib;
    }
}

TEST(TcStageBending, SteelRatiosInPercent) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    Prepare(m);
    const std::string doc = Bending(m);
    char line[128];
    // The ratio is tendon area over b·h0, and the doubled percent sign prints one.
    std::snprintf(line, sizeof line, "ρ=%.3f%% > 最小配筋率ρ", 100 * m.calc.Ap / (m.data.dB * m.calc.dH0));
    EXPECT_NE(doc.find(line), std::string::npos) << doc;
    // No compression steel: below the minimum, with the warning.
    EXPECT_NE(doc.find("受压区钢筋配筋率ρ=0.000% < 最小配筋率 ρ"), std::string::npos);
    EXPECT_NE(doc.find("不满足最小配筋率的要求。"), std::string::npos);
}

TEST(TcStageBending, KsibFromTheSmallestPrestressOfTheRows) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    Prepare(m);
    CWanQuJiSuan& c = m.calc;
    const double lift = c.alphaEp * c.Get_Stress(1, c.dYn);
    // The smaller of two prestress values governs, one with the total loss and one with the losses
    // of the first row. A smaller value widens fpy - σp0 and so lowers ξb.
    const double sigp0 = std::min(c.sigcon - c.sigmaL, c.sigcon - c.dSigLII - c.dRowSigLI[0]) + lift;
    const double ksib = c.Get_ksib();
    EXPECT_DOUBLE_EQ(c.dEpsCu, 0.0033);
    // Strand (steel kind 0): c0 = 1.
    EXPECT_NEAR(ksib, c.dBeta1 / (1 + (c.fpy - sigp0) / (0.0033 * c.Ep)), 1e-12);
    // No new Prepare is needed: the steel kind is read from the bound input at the call. The
    // leading constant changes from 1 to 1.6.
    m.data.nSteelKind = 1;
    EXPECT_NEAR(c.Get_ksib(), c.dBeta1 / (1.6 + (c.fpy - sigp0) / (0.0033 * c.Ep)), 1e-12);
}

TEST(TcStageCrack, UltimateBelowTheCrackingMoment) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    Prepare(m);
    const CWanQuJiSuan& c = m.calc;
    // Cracking moment from γm·ftk plus the precompression at the edge. One percent to either side
    // shows that the warning depends on this value.
    const double mcr = (c.dGammaM * c.ftk + m.calc.Get_Stress(1, c.dYn)) * c.dI0 / c.dY0;
    for (const double factor : {0.99, 1.01}) {
        CRTF rtf;
        m.calc.Mu_VS_Mcr(factor * mcr, &rtf);
        EXPECT_EQ(sdtest::DocumentDump(rtf).find("构件极限承载力小于开裂弯矩!") != std::string::npos, factor < 1);
    }
}

TEST(TcStageCrack, GradeAAndGradeBVerdicts) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    Prepare(m);
    // Set after Prepare, so that the limits in the table rest on round numbers.
    m.calc.dGammaM = 1.5;
    m.calc.ftk = 2.0;
    // The last two rows break one grade B condition each: 3.6 - 2.0 = 1.6 exceeds 1.5, and then
    // 1.4 passes but the long-term stress 2.1 exceeds the precompression 2.0.
    const struct {
        double sc, lc, pc;
        int grade;
        int holds;
    } cases[] = {
        {2.0, 0, 2.0, 0, 1},   // σsc − σpc = 0 passes grade A
        {2.1, 0, 2.0, 0, 0},
        {3.4, 1.9, 2.0, 1, 1},  // 1.4 < 0.5·1.5·2 = 1.5 and σlc < σpc
        {3.6, 1.9, 2.0, 1, 0},
        {3.4, 2.1, 2.0, 1, 0},
    };
    for (const auto& k : cases) {
        CRTF rtf;
        const int r = k.grade == 0 ? m.calc.Crack_LieFeng_A(k.sc, k.pc, &rtf)
                                   : m.calc.Crack_LieFeng_B(k.sc, k.lc, k.pc, &rtf);
        EXPECT_EQ(r, k.holds) << k.sc << " " << k.lc;
        const std::string doc = sdtest::DocumentDump(rtf);
        // Searched in the raw dump, where the mark "{#" must be present exactly when the check
        // fails.
        EXPECT_EQ(doc.find("{#") == std::string::npos, k.holds == 1) << doc;
    }
}

TEST(TcStageCrack, StageUsesTheShortTermMomentAtTheTensionEdge) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    Prepare(m);
    CRTF rtf;
    int section = 3;
    m.calc.Zjm_KangLie(section, &rtf);
    EXPECT_EQ(section, 4);
    const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
    // Short-term moment, with the live load reduced by its factor. The 1e6 below turns kN·m into
    // N·mm before the stress M·y0/I0 is formed.
    const float ms = m.data.fMg + m.data.fPsiF * m.data.fMq;
    char line[96];
    std::snprintf(line, sizeof line, "σ`sc~ = %.2f(N/mm^2~)", m.calc.dY0 * ms * 1e6 / m.calc.dI0);
    EXPECT_NE(doc.find("4、正截面抗裂度验算"), std::string::npos);
    EXPECT_NE(doc.find(line), std::string::npos) << doc;
}

}  // namespace stage_bending_test
