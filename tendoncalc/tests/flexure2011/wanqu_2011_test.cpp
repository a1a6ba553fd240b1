/*
 * Checks the 2011 bending calculation by working each expected value out again in the test and
 * comparing it with the calculation's fields or with text in its report. Member data is set first,
 * then a preparation step fills the shared fields (strengths, section properties, losses) that the
 * later checks read. Each check writes to its own report, whose dump is searched for the formatted
 * number. Data that feeds the preparation must therefore be set before it, while inputs that a
 * check reads directly are changed between calls.
 */
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/member_calc.h"
#include "support/stage_members.h"
#include "tendoncalc/wanqu_jisuan_2011.h"

namespace wanqu_2011_test {

namespace tct = tendoncalc::testing;
using Member = tct::BoundMember<CWanQuJiSuan_2011>;

// Formats an expected report fragment; with a one-number format `b` stays unused, since printf
// ignores surplus arguments. Text beyond 255 characters would be cut.
std::string Line(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

TEST(Tc2011Coefficients, ByConcreteGrade) {
    const struct {
        int grade;
        double alfa1, beta1, betac, alfa, ecu;
    } cases[] = {
        {40, 1.0, 0.8, 1.0, 1.0, 0.0033},
        {50, 1.0, 0.8, 1.0, 1.0, 0.0033},
        {60, 0.98, 0.78, 0.9333333, 0.95, 0.0032},
        {80, 0.94, 0.74, 0.8, 0.85, 0.0030},
        {90, 0.94, 0.74, 0.8, 0.85, 0.0029},
    };
    // Above grade 50 the factors fall linearly: grade 60 gives α1 = 1 − 0.06·10/30 = 0.98 and βc =
    // 1 − 0.2·10/30 = 0.9333. Grade 90 keeps the first four values of grade 80, while the ultimate
    // strain still drops, to 0.0033 − 40·10⁻⁵ = 0.0029. Grade 40 shows that the strain does not
    // rise above 0.0033.
    for (const auto& k : cases) {
        CWanQuJiSuan_2011 c;
        c.nGrade = k.grade;
        EXPECT_NEAR(c.Get_Alfa1(), k.alfa1, 1e-12) << k.grade;
        EXPECT_NEAR(c.Get_Beta1(), k.beta1, 1e-12) << k.grade;
        EXPECT_NEAR(c.Get_Betac(), k.betac, 1e-7) << k.grade;
        EXPECT_NEAR(c.Get_Alfa(), k.alfa, 1e-12) << k.grade;
        EXPECT_NEAR(c.Get_ecu(), k.ecu, 1e-12) << k.grade;
    }
    EXPECT_DOUBLE_EQ(CWanQuJiSuan_2011::Get_Betah(500), 1.0);
    // The depth is capped at 2000, so 3000 gives (800/2000)^0.25 and not (800/3000)^0.25. The
    // expected value uses powf because the result carries single-precision rounding, which an
    // exact comparison would notice.
    EXPECT_DOUBLE_EQ(CWanQuJiSuan_2011::Get_Betah(3000), static_cast<double>(powf(0.4f, 0.25f)));
    EXPECT_NEAR(CWanQuJiSuan_2011::Get_Betah(3000), 0.79527, 5e-6);
    EXPECT_NEAR(CWanQuJiSuan_2011::Get_Betah(1600), std::pow(0.5, 0.25), 1e-6);
}

TEST(Tc2011Preparation, PlasticityMinimumRatiosAndCustomStirrups) {
    Member m;
    m.data.nSectionType = 0;
    m.data.dH = 800;
    m.calc.Ini_Data();
    // (0.7 + 120/800)·1.55 = 0.85·1.55 = 1.3175. The depth in this factor stops at 1600, so the
    // 2000 below gives 0.7 + 120/1600 = 0.775.
    EXPECT_NEAR(m.calc.dGammaM, 1.3175, 1e-12);
    m.data.dH = 2000;
    m.calc.Get_rm();
    EXPECT_NEAR(m.calc.dGammaM, 0.775 * 1.55, 1e-12);
    m.data.nSectionType = 2;  // symmetric I, bf = 2.5b, hf = 0.15h
    m.data.dB = 200;
    m.data.dH = 1000;
    m.data.dTensionFlangeB = m.data.dCompFlangeB = 500;
    m.data.dTensionFlangeH = m.data.dCompFlangeH = 150;
    m.calc.Get_rm();
    EXPECT_NEAR(m.calc.dGammaM, 1.35 * 0.82, 1e-12);

    EXPECT_DOUBLE_EQ(m.calc.dRhoMin, std::max(0.002, 0.45 * m.calc.ft / m.calc.fy));
    EXPECT_DOUBLE_EQ(m.calc.dRhoMinC, 0.002);
    EXPECT_DOUBLE_EQ(m.calc.dRhoSvMin, 0.0012);
    // Set after Ini_Data, with only default_min_PJ run again, so that the changed strength reaches
    // the ratio.
    m.calc.fy = 200;  // a soft bar: the strength term governs
    m.calc.default_min_PJ();
    EXPECT_DOUBLE_EQ(m.calc.dRhoMin, 0.45 * m.calc.ft / 200);
    EXPECT_GT(m.calc.dRhoMin, 0.002);

    m.data.customMaterials.m_bCustomGJ = 1;
    m.data.customMaterials.m_GJProp.n = 3;
    m.data.customMaterials.m_GJProp.fy = 345;
    // The second Ini_Data takes up the custom stirrup steel and also writes its grade back into
    // the member data.
    m.calc.Ini_Data();
    EXPECT_DOUBLE_EQ(m.calc.dFyv, 345);
    EXPECT_EQ(m.data.nStirrupGrade, 3);
    EXPECT_DOUBLE_EQ(m.calc.dRhoSvMin, 0.0008);
    EXPECT_DOUBLE_EQ(m.calc.dBeta1, 0.0);  // the 1998 β1 is not formed
}

TEST(Tc2011Preparation, KsibByTheSteelKind) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    m.data.nConcreteGrade = 60;
    tct::PrepareThroughLosses(m.calc);
    CWanQuJiSuan_2011& c = m.calc;
    ASSERT_EQ(c.nGrade, 60);
    const double lift = c.alphaEp * c.Get_Stress(1, c.dYn);
    // The tendon stress at zero concrete stress starts from the lower of two values, one from the
    // total loss and one from the first row's own loss. `lift` then adds back the concrete stress
    // at that level, times the modulus ratio.
    const double sigp0 = std::min(c.sigcon - c.sigmaL, c.sigcon - c.dSigLII - c.dRowSigLI[0]) + lift;
    const double t = (c.fpy - sigp0) / (0.0032 * c.Ep);
    EXPECT_NEAR(c.Get_ksib(), 0.78 / (1 + 0.002 / 0.0032 + t), 1e-12);
    EXPECT_DOUBLE_EQ(c.dEpsCu, 0.0032);
    // Get_ksib reads the steel kind at each call, so no new preparation is needed. For this kind
    // the 0.002/εcu term, 0.625 at grade 60, drops out.
    m.data.nSteelKind = 4;
    EXPECT_NEAR(c.Get_ksib(), 0.78 / (1 + t), 1e-12);
}

TEST(Tc2011Losses, ShrinkageCreepFormsAndTheCodeMinimum) {
    for (const int method : {0, 1}) {
        Member m;
        tct::PostTensionedRectangle(m.data);
        m.data.nTensionMethod = method;
        tct::PrepareThroughLosses(m.calc);
        CWanQuJiSuan_2011& c = m.calc;
        double sigpc = 0, sigpcC = 0, rho = 0, rhoC = 0;
        // Supplies the precompression and steel ratios from the same state PreLoss5 works on, so
        // both sides of the comparisons below share their inputs.
        c.JiSuan_Sigmapc_rou(sigpc, sigpcC, rho, rhoC);
        double l5 = 0, l5C = 0;
        c.PreLoss5(l5, l5C);
        EXPECT_NEAR(l5, ((method == 0 ? 45 : 25) + 220 * sigpc / c.fcuPre) / (1 + 15 * rho), 1e-9) << method;
        m.data.nDaysToLoad = 30;
        m.data.nEnvironment = 2;
        double t5 = 0, t5C = 0, e5 = 0, e5C = 0;
        c.PreLoss5(t5, t5C);
        c.PreLossTime(m.data, sigpc, sigpcC, rho, rhoC, e5, e5C);
        EXPECT_NEAR(t5, e5, 1e-12);
        EXPECT_GT(t5, 0);
    }
}

// A 2011 calculation whose shrinkage and creep loss sets the total loss.
struct TotalLoss2011 : CWanQuJiSuan_2011 {
    double total = 0;
    void PreLoss5(double& sigl5, double& sigl5C) override {
        // Leaves σl5 as the remainder, so that σlI + (σl4 + σl6) + σl5 comes to `total`, provided
        // `otherSecond` already holds σl4 + σl6.
        sigl5 = total - sigmaLI - otherSecond;
        sigl5C = 0;
    }
    double otherSecond = 0;
};

TEST(Tc2011Losses, PostTensionedTotalOfSixtyIsRaisedToEighty) {
    tct::BoundMember<TotalLoss2011> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nRelaxation = 0;
    m.data.nAnchorType = 1;
    m.data.dTendonLength = 200;
    m.calc.Ini_Data();
    int section = 0;
    CRTF rtf;
    m.calc.JiBenCanShu(section, &rtf);
    // This run is needed for σlI alone; `total` is still 0, so its σl5 is −σlI and its other
    // results are not used.
    m.calc.PreLoss(section, &rtf);
    // σlII = σl4 + σl5 + σl6: learn σl4 + σl6 from a run with σl5 = 0.
    m.calc.total = m.calc.sigmaLI;
    m.calc.PreLoss(section, &rtf);
    m.calc.otherSecond = m.calc.dSigLII;
    // Were the other losses 60 or more, σl5 would have to be zero or negative to reach the chosen
    // total.
    ASSERT_LT(m.calc.sigmaLI + m.calc.otherSecond, 60);
    m.calc.total = 60;
    m.calc.PreLoss(section, &rtf);
    EXPECT_DOUBLE_EQ(m.calc.sigmaL, 80);
    EXPECT_EQ(m.calc.vars["KXB.RTF.LossLa"], "0");
}

std::string Dump(const CRTF& rtf) { return tct::PlainText(sdtest::DocumentDump(rtf)); }

TEST(Tc2011Checks, BendingWithTheStressBlockFactorAndNoGammaD) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    m.data.nConcreteGrade = 60;
    m.data.dGammaDBending = 1.2;  // not used by this edition
    tct::PrepareThroughLosses(m.calc);
    CRTF rtf;
    int section = 2;
    m.calc.Load_Capability(section, &rtf);
    const CWanQuJiSuan_2011& c = m.calc;
    const double a1fc = 0.98 * c.fc, b = m.data.dB;
    // Force balance with the tendons as the only steel: α1·fc·b·x = fpy·Ap.
    const double x = c.fpy * c.Ap / (a1fc * b);
    EXPECT_NEAR(tct::ValueOf(c.vars["KXB.RTF.x"]), x, 1e-3);
    const double mu = a1fc * b * x * (c.dH0 - x / 2);
    // The report's moment is in kN·m with rounded digits; 500 N·mm is half a unit in its third
    // decimal.
    EXPECT_NEAR(tct::ValueOf(c.vars["KXB.RTF.Mjs"]) * 1e6, mu, 500 + mu * 1e-6);
    const std::string doc = Dump(rtf);
    EXPECT_NE(doc.find("/(α`1~f`c~b)="), std::string::npos) << doc;
    EXPECT_NE(doc.find("抗弯承载力：M`u~=α`1~f`c~bx"), std::string::npos);
    EXPECT_EQ(c.vars.Description("KXB.RTF.x"), "实际受压区高度x");
}

TEST(Tc2011Checks, CrackGradesOnTheCharacteristicCombination) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan_2011& c = m.calc;
    for (const int grade : {0, 1}) {
        m.data.nCrackGrade = grade;
        CRTF rtf;
        int section = 0;
        m.calc.Zjm_KangLie(section, &rtf);
        const std::string doc = Dump(rtf);
        // Moments are in kN·m, hence the factor 1e6 to N·mm.
        const double sigck = (m.data.fMg + m.data.fMq) * 1e6 * c.dY0 / c.dI0;
        EXPECT_NE(doc.find(Line("σ`ck~ = %.2f(N/mm^2~)", sigck)), std::string::npos) << doc;
        EXPECT_NE(doc.find(grade == 0 ? "按裂缝控制等级[一级]" : "按裂缝控制等级[二级]"), std::string::npos);
        if (grade == 1) {
            const float mq = m.data.fPsiQ * m.data.fMq + m.data.fMg;
            EXPECT_NE(doc.find(Line("σ`cq~ = %.2f(N/mm^2~)", mq * 1e6 * c.dY0 / c.dI0)), std::string::npos);
        }
    }
    const struct {
        int grade;
        double ck, cq, pc;
        int holds;
    } cases[] = {{0, 2.0, 0, 2.0, 1}, {0, 2.5, 0, 2.0, 0}, {1, 2.5, 1.0, 2.0, 1}, {1, 2.5, 2.5, 2.0, 0}};
    for (const auto& k : cases) {
        CRTF rtf;
        const int r = k.grade == 0 ? m.calc.Crack_LieFeng_1(k.ck, k.pc, &rtf)
                                   : m.calc.Crack_LieFeng_2(k.ck, k.cq, k.pc, &rtf);
        EXPECT_EQ(r, k.holds);
        // A failed check leaves a "{#" mark in the raw dump, a passed one leaves none.
        EXPECT_EQ(sdtest::DocumentDump(rtf).find("{#") == std::string::npos, k.holds == 1);
    }
}

TEST(Tc2011Checks, ShearWithTheDepthAndStrengthFactors) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    m.data.nConcreteGrade = 60;
    m.data.fVg = 400;
    m.data.fVq = 200;
    tct::PrepareThroughLosses(m.calc);
    CWanQuJiSuan_2011& c = m.calc;
    const double np0 = [&] {
        const double sp = c.Get_Stress(1, c.dEpn);
        // The prestress force counts only up to 0.3·fc·A0.
        return std::min((c.sigcon - c.sigmaL + c.alphaEp * sp) * c.Ap, static_cast<double>(0.3f) * c.fc * c.A0);
    }();
    const double b = m.data.dB, h0 = c.dH0;
    const double vc = 0.7 * 1.0 * c.ft * b * h0;  // h0 < 800: βh = 1
    // 1.4·200 + 1.2·400 = 760 kN, or 760000 N.
    const float v = (1.4f * 200 + 1.2f * 400) * 1000.0f;
    // Shear left after the concrete and prestress shares, turned into stirrup area per mm of
    // length.
    const double q = (v * m.data.dGammaDShear - vc - 0.05 * np0) / (c.dFyv * h0);
    const double fc = c.fc;
    CRTF rtf;
    int section = 0;
    c.Sheer_Capability(section, &rtf);
    EXPECT_DOUBLE_EQ(c.fc, fc);  // this edition keeps fc
    const std::string doc = Dump(rtf);
    EXPECT_NE(doc.find(Line("β`c~ = %.3f", 0.9333333)), std::string::npos) << doc;
    // Makes sure that strength, and not the minimum stirrup ratio, sets the reported area.
    ASSERT_GT(q, b * c.dRhoSvMin);
    EXPECT_NE(doc.find(Line("(f`yv~h`0~) = %.3f(mm^2~/m)", 1000 * q)), std::string::npos) << doc;

    // V becomes 1.4·200 + 1.2·5000 = 6280 kN, too much for the section, so the report ends before
    // the stirrups provided.
    m.data.fVg = 5000;
    CRTF big;
    c.Sheer_Capability(section, &big);
    const std::string stop = Dump(big);
    EXPECT_NE(stop.find("抗剪计算截面尺寸不够, 请考虑加大截面尺寸。"), std::string::npos);
    EXPECT_EQ(stop.find("实配箍筋"), std::string::npos);
}

TEST(Tc2011Checks, DeflectionStiffness) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    tct::PrepareThroughLosses(m.calc);
    CRTF rtf;
    int section = 0;
    m.calc.BianXingNaoDu(section, &rtf);
    // The uncracked short-term stiffness 0.85·Ec·I0 is halved for long-term load; 1e-9 turns N·mm²
    // into kN·m².
    EXPECT_NE(Dump(rtf).find(Line("B`l~ = %.2f (kN·m^2~)", 0.85 * m.calc.Ec * m.calc.dI0 / 2 * 1e-9)),
              std::string::npos);
}

TEST(Tc2011Checks, LocalCompressionHeadingAndFactors) {
    for (const int construction : {1, 0}) {
        Member m;
        tct::PostTensionedRectangle(m.data);
        m.data.nConcreteGrade = 60;
        m.data.bCheckConstruction = construction;
        tct::PrepareThroughLosses(m.calc);
        const CWanQuJiSuan_2011& c = m.calc;
        CRTF rtf;
        m.calc.Localcompress(&rtf);
        const std::string doc = Dump(rtf);
        // The heading's number depends on whether the construction-stage check takes a place
        // before it.
        EXPECT_NE(doc.find(construction ? "三、锚具下局部受压验算" : "二、锚具下局部受压验算"), std::string::npos);
        // The net area leaves out two 70 mm duct holes: 35000 − 7697 ≈ 27303 mm². The spread
        // factor below keeps the areas with the holes in: √(65000/35000) ≈ 1.363.
        const double aln = 35000 - std::numbers::pi / 4 * 70 * 70 * 2;
        const double fs = 1.35 * c.Get_Betac() * std::sqrt(65000.0 / 35000) * c.fc * aln;
        EXPECT_NE(doc.find(Line("1.35β`c~β`l~f`c~A`ln~ = %.2f(kN)", fs / 1000)), std::string::npos) << doc;
    }
}

TEST(Tc2011Checks, PreliminaryForceWithoutGammaZeroLeavesTheCoverDepth) {
    Member m;
    tct::PostTensionedRectangle(m.data);
    m.data.nConcreteGrade = 60;
    m.data.dGamma0 = 1.1;  // not used here
    tct::PrepareThroughLosses(m.calc);
    CWanQuJiSuan_2011& c = m.calc;
    const double h0 = m.data.dH - m.data.nCover, b = m.data.dB, a1fc = 0.98 * c.fc;
    const float md = (1.4f * m.data.fMq + 1.2f * m.data.fMg) * 1e6f;
    // The smaller root of md = α1·fc·b·x·(h0 − x/2), the one with x below h0.
    const double x = h0 - std::sqrt(h0 * h0 - 2 * md / (a1fc * b));
    EXPECT_NEAR(c.PreReinforce(m.data), a1fc * b * x, 1e-6 * a1fc * b * x);
    // PreReinforce overwrites the effective depth from the preparation with depth minus cover, so
    // a check run afterwards on this object would start from that value.
    EXPECT_DOUBLE_EQ(c.dH0, h0);
    EXPECT_NEAR(c.HasYaComman(m.data), a1fc * b * x / c.fpy, 1e-6 * x);
}

}  // namespace wanqu_2011_test
