/*
 * Runs single stages of the calculation and compares them with values worked out independently in
 * the test. A builder fills the member, PrepareThroughLosses runs the initialisation, section and
 * loss steps whose results the checks read, and the stage then writes into a CRTF. Results that
 * are only printed are checked by formatting the expected number with Line and searching for it in
 * the document's plain text, so agreement is to the printed decimals.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/member_calc.h"
#include "support/stage_members.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace stage_shear_test {

namespace tct = tendoncalc::testing;

// Formats with one placeholder may leave b at 0, since snprintf ignores surplus arguments. Text
// beyond 255 bytes is cut off.
std::string Line(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

TEST(TcStageShear, CoefficientsOfTheShearChecks) {
    double v = 0;
    const struct {
        int h;
        // The factor stays 1 up to 800 and is then the root of 800/h: 1000 gives √0.8 ≈ 0.894. For
        // 1200 the expected divisor is 1100, giving about 0.853.
        double alfah;
    } depths[] = {{600, 1.0}, {800, 1.0}, {1000, std::sqrt(0.8)}, {1200, std::sqrt(800.0 / 1100)}};
    for (const auto& k : depths) {
        CWanQuJiSuan::JiSuan_alfah(k.h, v);
        EXPECT_DOUBLE_EQ(v, k.alfah) << k.h;
    }
    const struct {
        double hb, alfa;
    } ratios[] = {{3, 0.25}, {4, 0.25}, {5, 0.225}, {6, 0.2}, {7, 0.2}};
    for (const auto& k : ratios) {
        CWanQuJiSuan::Get_Sheer_alfa(k.hb, v);
        EXPECT_NEAR(v, k.alfa, 1e-12) << k.hb;
    }
    // Grade 60 expects the geometric mean of 23.5 and its own strength, √(23.5·27.5) ≈ 25.42,
    // while grade 50 gets its strength back unchanged.
    CWanQuJiSuan::Get_Sheer_fc(60, 27.5, v);
    EXPECT_NEAR(v, 25.42, 0.005);
    EXPECT_DOUBLE_EQ(v, std::sqrt(23.5 * 27.5));
    CWanQuJiSuan::Get_Sheer_fc(50, 23.1, v);
    EXPECT_DOUBLE_EQ(v, 23.1);
    const double limits[] = {15, 20, 40};
    for (int type = 0; type < 3; ++type) {
        CWanQuJiSuan::Get_NdLimit(type, 12000, v);
        EXPECT_DOUBLE_EQ(v, limits[type]);
    }
    // A type outside 0 to 2 must leave the output alone, so 7 is put there first as a marker.
    v = 7;
    CWanQuJiSuan::Get_NdLimit(3, 12000, v);
    EXPECT_DOUBLE_EQ(v, 7);
}

TEST(TcStageShear, WebRatioBySectionType) {
    tct::BoundMember<> m;
    tct::IWithCompressionSteel(m.data);
    tct::PrepareThroughLosses(m.calc);
    const double b = m.data.dB;
    // The height runs over the effective depth for type 0, the effective depth less the
    // compression flange for type 1, and the clear web between both flanges, taken from the full
    // depth, for type 2. The type is switched after the preparation, so dH0 is the same in all
    // three.
    const double expected[] = {m.calc.dH0 / b, (m.calc.dH0 - m.data.dCompFlangeH) / b,
                               (m.data.dH - m.data.dTensionFlangeH - m.data.dCompFlangeH) / b};
    for (int type = 0; type < 3; ++type) {
        m.data.nSectionType = type;
        double hb = -1;
        m.calc.Get_hb(hb);
        EXPECT_DOUBLE_EQ(hb, expected[type]);
    }
}

TEST(TcStageShear, PretensionedStirrupDemandWithoutPrecompressionAtTheTendons) {
    tct::BoundMember<> m;
    tct::PretensionedT(m.data);
    m.data.fVg = 300;
    m.data.fVq = 150;
    tct::PrepareThroughLosses(m.calc);
    CWanQuJiSuan& c = m.calc;
    const double fc = c.fc;
    CRTF rtf;
    int section = 4;
    c.Sheer_Capability(section, &rtf);
    EXPECT_EQ(section, 5);
    EXPECT_DOUBLE_EQ(c.fc, fc);  // restored after the stage
    const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
    // C50: the shear fc is fc itself; σpc = σ'pc = 0 in Np0.
    double np0 = (c.sigcon - c.sigmaL) * c.Ap - c.dSigL5 * c.As;
    // The 0.3f is deliberate in the expectation: widened to double it differs slightly from 0.3,
    // which could show in the three printed decimals when this cap governs.
    np0 = std::min(np0, static_cast<double>(0.3f) * fc * c.A0);
    double alfah = 0;
    CWanQuJiSuan::JiSuan_alfah(900, alfah);
    // In newtons: 1.4·150 + 1.2·300 = 570 kN, hence 570000.
    const float v = (1.4f * 150 + 1.2f * 300) * 1000.0f;
    const double q = (v * m.data.dGammaDShear - 0.07 * alfah * fc * 250 * c.dH0 - 0.05 * np0) / (1.25 * c.dFyv * c.dH0);
    // Guards the premise of the case: the computed demand must exceed the minimum ratio, or the
    // formula tested below would not be the governing one.
    ASSERT_GT(q, 250 * c.dRhoSvMin);
    EXPECT_NE(doc.find(Line("(1.25f`yv~h`0~) = %.3f(mm^2~/m)", 1000 * q)), std::string::npos) << doc;
    EXPECT_NE(doc.find("抗剪计算截面尺寸满足要求。"), std::string::npos);
    // Two legs of diameter 8 have an area of 2·π·16 ≈ 100.53 mm², which at a spacing of 200 gives
    // 502.655 mm²/m. The builder sets no stirrups, so this rests on the defaults of CWanQuData.
    EXPECT_NE(doc.find(Line("实配箍筋截面面积:  A`sv~/s = %.3f", 2 * M_PI * 16 / 200 * 1000)), std::string::npos);
}

TEST(TcStageShear, MinimumStirrupsAndTheSizeLimit) {
    const struct {
        float vg;
        bool stops;
    } cases[] = {{20, false}, {4000, true}};
    for (const auto& k : cases) {
        tct::BoundMember<> m;
        tct::PostTensionedRectangle(m.data);
        m.data.fVg = k.vg;
        m.data.fVq = 0;
        tct::PrepareThroughLosses(m.calc);
        const double fc = m.calc.fc;
        CRTF rtf;
        int section = 0;
        m.calc.Sheer_Capability(section, &rtf);
        // Checked in both cases, because the path that stops at the size limit must restore fc as
        // well.
        EXPECT_DOUBLE_EQ(m.calc.fc, fc);
        const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
        EXPECT_EQ(doc.find("抗剪计算截面尺寸不够, 请考虑加大截面尺寸。") != std::string::npos, k.stops) << doc;
        // When the section is too small the stage ends before any stirrups are reported, so this
        // text must be absent.
        EXPECT_EQ(doc.find("实配箍筋") == std::string::npos, k.stops);
        if (!k.stops) {
            EXPECT_NE(doc.find("按最小配箍率配筋验算。"), std::string::npos);
            EXPECT_NE(doc.find(Line("需要箍筋截面面积:  A`sv~/s = %.3f", 300 * 0.0012 * 1000)), std::string::npos)
                << doc;
        }
    }
}

TEST(TcStageShear, ProvidedStirrupsBelowTheDemandAreWarned) {
    for (const int spacing : {100, 600}) {
        tct::BoundMember<> m;
        tct::PostTensionedRectangle(m.data);
        m.data.nStirrupSpacing = spacing;
        tct::PrepareThroughLosses(m.calc);
        CRTF rtf;
        int section = 0;
        m.calc.Sheer_Capability(section, &rtf);
        const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
        // The demand is the minimum, 0.0012·300 per mm: 360 mm²/m.
        const bool enough = 2 * M_PI * 16 / spacing * 1000 > 360;
        EXPECT_EQ(doc.find("    箍筋配置满足要求。") != std::string::npos, enough) << doc;
        EXPECT_EQ(doc.find("箍筋配置不满足要求。") != std::string::npos, !enough);
    }
}

TEST(TcStageShear, StirrupSpacingTakenAs70AndKeptInTheData) {
    tct::BoundMember<> m;
    m.data.nStirrupSpacing = 0;
    // A spacing of 0 would divide by zero; with 70 in its place the area is about 1436.2 mm²/m.
    // The substitute must not be written back into the member.
    EXPECT_NEAR(m.calc.GuJinArea(m.data), 2 * M_PI * 16 / 70 * 1000, 1e-9);
    EXPECT_EQ(m.data.nStirrupSpacing, 0);
}

TEST(TcStagePrincipal, MohrCircleAgainstTheLimitsOfTheCrackGrade) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    tct::PrepareThroughLosses(m.calc);
    // Set after the preparation so that it cannot replace them. The round strengths give tension
    // limits of 1.70 and 1.90 and a compression limit of 12.
    m.calc.ftk = 2.0;
    m.calc.fck = 20.0;
    const struct {
        int grade;
        double sx, tau;
        int holds;
        const char* limit;
    } cases[] = {
        {0, -1.0, 1.0, 1, "0.85f`tk~ = 1.70"},  // σtp = 0.618
        {0, 0.0, 1.8, 0, "0.85f`tk~ = 1.70"},   // σtp = 1.8
        {1, 0.0, 1.8, 1, "0.95f`tk~ = 1.90"},
        {2, 0.0, 3.0, 1, nullptr},               // no tension check
        {0, -10.0, 1.0, 1, "0.85f`tk~"},          // σtp = 0.099, σcp = −10.1
        {1, -12.5, 0.5, 0, "0.95f`tk~"},          // |σcp| > 12
    };
    for (const auto& k : cases) {
        m.data.nCrackGrade = k.grade;
        CRTF rtf;
        EXPECT_EQ(m.calc.PrimaryStress(k.sx, 0, k.tau, &rtf), k.holds) << k.sx << " " << k.tau;
        const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
        // Radius of the circle when the second normal stress is 0; the principal stresses are sx/2
        // ± r. For sx = −1 and tau = 1, r ≈ 1.118, giving 0.618 and −1.618. In the last case they
        // are about 0.02 and −12.52, so compression alone makes it fail.
        const double r = std::sqrt(k.sx * k.sx / 4 + k.tau * k.tau);
        EXPECT_NE(doc.find(Line("σ`cp~ = %.2f，|%.2f|", k.sx / 2 - r, k.sx / 2 - r)), std::string::npos) << doc;
        if (k.limit) {
            EXPECT_NE(doc.find(Line("σ`tp~ = %.2f", k.sx / 2 + r)), std::string::npos) << doc;
            EXPECT_NE(doc.find(k.limit), std::string::npos) << doc;
        } else {
            EXPECT_EQ(doc.find("σ`tp~"), std::string::npos);
        }
        EXPECT_EQ(doc.find("斜截面抗裂度验算不满足要求。") == std::string::npos, k.holds == 1);
    }
}

TEST(TcStagePrincipal, LevelsBySectionTypeAndZeroInertia) {
    for (int type = 0; type < 3; ++type) {
        tct::BoundMember<> m;
        tct::IWithCompressionSteel(m.data);
        // Set before the preparation here, so the section properties belong to the type under
        // test.
        m.data.nSectionType = type;
        tct::PrepareThroughLosses(m.calc);
        CRTF rtf;
        int section = 0;
        m.calc.Xjm_KangLie(section, &rtf);
        const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
        EXPECT_NE(doc.find("1、斜截面抗裂度验算"), std::string::npos);
        EXPECT_NE(doc.find("换算截面重心位置处："), std::string::npos);
        EXPECT_EQ(doc.find("上翼缘与腹板交界处：") != std::string::npos, type >= 1);
        EXPECT_EQ(doc.find("下翼缘与腹板交界处：") != std::string::npos, type == 2);
    }
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    tct::PrepareThroughLosses(m.calc);
    calcframe::ResetMessageState();
    // A zero inertia is reported and replaced by 1 in the calculation object itself, so the
    // division can go on. Messages are reset beforehand so that an earlier one cannot satisfy the
    // check.
    m.calc.dI0 = 0;
    CRTF rtf;
    int section = 0;
    m.calc.Xjm_KangLie(section, &rtf);
    EXPECT_DOUBLE_EQ(m.calc.dI0, 1.0);
    EXPECT_TRUE(tct::Reported("斜截面抗裂度计算中, 换算截面惯性矩I0 为零: 请检查截面信息。"));
}

TEST(TcStageDeflection, UniformLoadAndCamberAgainstTheLimit) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    // With 5/48 the coefficient formula equals the uniform load formula: 5/48·(q·l²/8)·l²/B =
    // 5·q·l⁴/(384·B). Here q = 12 and l = 12 give a moment of 216 kN·m.
    m.data.fDeflCoef = static_cast<float>(5.0 / 48);
    m.data.fMq = 0;
    const double q = 12.0, l = 12.0;  // kN/m, m
    m.data.fMg = static_cast<float>(q * l * l / 8);
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan& c = m.calc;
    const double bl = 0.425 * c.Ec * c.dI0;
    // 12 kN/m equals 12 N/mm, so q needs no conversion once the span is in millimetres. The span
    // is not set in this test, so l has to match the default of the member data.
    const double f1 = 5 * q * std::pow(l * 1000, 4) / (384 * bl);
    // Twice the midspan rise N·e·l²/(8·E·I) that a constant moment N·e causes in a simple span.
    const double f2 = (c.sigcon - c.sigmaL) * c.Ap * c.dEpn * std::pow(l * 1000, 2) / (4 * c.Ec * c.dI0);
    CRTF rtf;
    int section = 6;
    m.calc.BianXingNaoDu(section, &rtf);
    EXPECT_EQ(section, 7);
    const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
    EXPECT_NE(doc.find(Line("B`l~ = %.2f (kN·m^2~)", bl * 1e-9)), std::string::npos) << doc;
    EXPECT_NE(doc.find(Line("f`1~ = %.2f (mm)", f1)), std::string::npos) << doc;
    EXPECT_NE(doc.find(Line("f`2~ = %.2f (mm)", f2)), std::string::npos) << doc;
    EXPECT_NE(doc.find(Line("f = f`1~ - f`2~ = %.2f (mm)", f1 - f2)), std::string::npos);
    EXPECT_NE(doc.find("f < [f] = 15.00 (mm)"), std::string::npos) << doc;
    EXPECT_NE(doc.find("满足挠度变形要求. "), std::string::npos);

    // The stage reads the moment from the member when it is called, so the losses need not be
    // prepared again. A second CRTF keeps the passing verdict out of the text searched.
    m.data.fMg = 3000;  // far beyond the limit
    CRTF over;
    m.calc.BianXingNaoDu(section, &over);
    const std::string failed = tct::PlainText(sdtest::DocumentDump(over));
    EXPECT_NE(failed.find("f > [f] = 15.00 (mm)"), std::string::npos);
    EXPECT_NE(failed.find("不满足挠度变形要求。"), std::string::npos);
}

}  // namespace stage_shear_test
