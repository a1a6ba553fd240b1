/*
 * Checks the construction phase, the local compression under the anchorage, the preliminary tendon
 * area and the whole service sequence of CWanQuJiSuan. Most tests build a sample member, run it
 * through the losses, call one stage and look for exact lines in its plain-text document, with the
 * expected numbers worked out here. As those lines carry two decimals, the formulas have to follow
 * the stage closely. The two service tests start from Ini_Data instead, because WorkPhase runs the
 * section and loss stages itself.
 */
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/member_calc.h"
#include "support/stage_members.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace stage_construction_test {

namespace tct = tendoncalc::testing;

// A format with a single number leaves b unused, which printf-style functions allow: surplus
// arguments are ignored.
std::string Line(const char* format, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string Construction(CWanQuJiSuan& c) {
    CRTF rtf;
    c.ConstructionPhase(&rtf);
    return tct::PlainText(sdtest::DocumentDump(rtf));
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(TcStageConstruction, PretensionedUsesTheTransformedSectionAndNoLiftRepeatsTheStresses) {
    tct::BoundMember<> m;
    tct::PretensionedT(m.data);
    // Without a lifting moment the release and lifting checks see the same stresses, so each
    // printed value must occur twice.
    m.data.fLiftFactor = 0;
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan& c = m.calc;
    ASSERT_DOUBLE_EQ(m.calc.DiaoZhuang(), 0.0);
    const std::string doc = Construction(m.calc);
    // The prestress force after the first losses only, as the later ones have not yet taken place
    // at release. This member uses A0, I0 and dEp0; the post-tensioned case in the next test uses
    // An, In and dEpn.
    const double np = (c.sigcon - c.sigmaLI) * c.Ap;
    const double e = c.dEp0;
    // Compression is positive. The eccentric force relieves the top edge, at H - dY0 from the
    // centroid, and adds to the bottom edge at dY0.
    const double sigct = np / c.A0 - (m.data.dH - c.dY0) * np * e / c.dI0;
    const double sigcc = np / c.A0 + c.dY0 * np * e / c.dI0;
    // A tensile top edge prints its tension as a positive value.
    const std::string cc = Line("σ`cc~ = %.2f", sigcc), ct = Line("σ`ct~ = %.2f", std::fabs(sigct));
    EXPECT_EQ(Count(doc, cc), 2u) << doc;
    EXPECT_EQ(Count(doc, ct), 2u) << doc;
    EXPECT_NE(doc.find("二、施工阶段的验算(预应力施工条件下的应力验算)"), std::string::npos);
    EXPECT_NE(doc.find("1、施工阶段放松钢筋时的验算"), std::string::npos);
    EXPECT_NE(doc.find("2、吊装时的验算: 只有计算截面在吊点位置时有效"), std::string::npos);
    EXPECT_NE(doc.find(Line("截面抵抗矩的塑性系数：γm = %.2f。", c.dGammaM)), std::string::npos);
}

TEST(TcStageConstruction, CompressedTopEdgePassesTheTensionLine) {
    // Tendons at mid-height: the release precompression is nearly uniform
    // and far above the tension limit, and lifting leaves the top in
    // compression.
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.rows[0].fPTDist = 400;
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan& c = m.calc;
    const double limit = 0.7 * c.dGammaM * c.ftk;
    const double np = (c.sigcon - c.sigmaLI) * c.Ap;
    // The lifting moment acts in the same sense as the eccentric prestress, so it further reduces
    // the compression at the top.
    const double lifted = np / c.An - (m.data.dH - c.dYn) * (np * c.dEpn + m.calc.DiaoZhuang()) / c.dIn;
    ASSERT_GT(m.calc.DiaoZhuang(), 0);
    // The top stress is a compression larger than the tension limit. It must still print as
    // passing, because the limit applies to tension alone; a plain comparison of magnitudes would
    // reject it.
    ASSERT_GT(lifted, limit);
    const std::string doc = Construction(m.calc);
    EXPECT_NE(doc.find(Line("σ`ct~ = %.2f ≤ 0.7γf`tk~' = %.2f", lifted, limit)), std::string::npos) << doc;
    EXPECT_EQ(doc.find("0.7γf`tk~' = " + Line("%.2f", limit) + " (N/mm^2~)\n    验算表明不满足要求"),
              std::string::npos);
}

TEST(TcStageConstruction, EdgeChecksAgainstTheLimits) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    tct::PrepareThroughLosses(m.calc);
    // Overridden after the preparation to get round limits: 0.7 × 1.5 × 2.0 = 2.1 for tension and
    // 0.85 × 20 = 17 for compression.
    m.calc.dGammaM = 1.5;
    m.calc.ftk = 2.0;  // tension limit 2.1
    m.calc.fck = 20;   // compression limit 17
    // A negative ct is tension and is printed without its sign. In the last row ct = 9.0 is
    // compression and passes the 2.1 limit, so the single failure there comes from cc.
    const struct {
        double ct, cc;
        const char* tension;
        const char* compression;
        int failures;
    } cases[] = {
        {-2.0, 16.0, "σ`ct~ = 2.00 ≤", "σ`cc~ = 16.00 ≤", 0},
        {-2.2, 16.0, "σ`ct~ = 2.20 >", "σ`cc~ = 16.00 ≤", 1},
        {9.0, 17.5, "σ`ct~ = 9.00 ≤", "σ`cc~ = 17.50 >", 1},
    };
    for (const auto& k : cases) {
        CRTF rtf;
        m.calc.PrintConstruction(&rtf, k.ct, k.cc);
        const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
        EXPECT_NE(doc.find(k.tension), std::string::npos) << doc;
        EXPECT_NE(doc.find(k.compression), std::string::npos) << doc;
        EXPECT_EQ(Count(doc, "验算表明不满足要求。"), static_cast<std::size_t>(k.failures)) << doc;
    }
}

TEST(TcStageConstruction, NoTendonsEndTheStage) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    // Without tendon rows the stage must stop after its message, before the heading of the first
    // check.
    m.data.nRowCount[0] = 0;
    m.data.nRowCount[2] = 1;
    tct::PrepareThroughLosses(m.calc);
    const std::string doc = Construction(m.calc);
    EXPECT_NE(doc.find("配置的预应力钢筋为0，程序中断推出。"), std::string::npos);
    EXPECT_EQ(doc.find("1、施工阶段放松钢筋时的验算"), std::string::npos);
}

// Hands the stage's return code back through the reference, since the return value carries the
// text.
std::string Local(CWanQuJiSuan& c, int& result) {
    CRTF rtf;
    result = c.Localcompress(&rtf);
    return tct::PlainText(sdtest::DocumentDump(rtf));
}

TEST(TcStageLocal, BearingFactorAndSectionSize) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nOverTension = 0;
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan& c = m.calc;
    // Square root of the bearing base area over the loaded area, here 65000 and 35000 for this
    // sample member.
    const double betaL = std::sqrt(65000.0 / 35000);
    EXPECT_NEAR(betaL, 1.3628, 5e-5);
    // Two ducts of diameter 70 are taken out of the loaded area: 35000 - 7697 = 27303.
    const double aln = 35000 - std::numbers::pi / 4 * 70 * 70 * 2;
    const double fs = 1.5 * betaL * c.fc * aln / 1.1;  // C40: η = 1
    const double fl = 1.2 * c.sigcon * c.Ap;
    int r = -1;
    const std::string doc = Local(m.calc, r);
    EXPECT_NE(doc.find("三、锚具下局部受压验算"), std::string::npos);
    EXPECT_NE(doc.find("1、端部受压区截面尺寸验算"), std::string::npos);
    EXPECT_NE(doc.find("2、局部受压承载力验算"), std::string::npos);
    EXPECT_NE(doc.find(Line("F`l~ = 1.2γ`0~σ`con~A`p~ = %.2f(kN)", fl / 1000)), std::string::npos) << doc;
    EXPECT_NE(doc.find(Line("(1/γ`d~)1.5ηβf`c~A`ln~ = %.2f(kN)", fs / 1000)), std::string::npos) << doc;
    EXPECT_EQ(doc.find("局部受压截面尺寸符合要求。") != std::string::npos, fs > fl);
}

TEST(TcStageLocal, OverTensioningRaisesTheForceOfTheStageOnly) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nOverTension = 0;
    tct::PrepareThroughLosses(m.calc);
    int r = 0;
    const std::string single = Local(m.calc, r);
    m.data.nOverTension = 1;
    m.data.dOverTensionFactor = 1.05;
    const double sigcon = m.calc.sigcon;
    const std::string first = Local(m.calc, r);
    const std::string second = Local(m.calc, r);
    // Two runs in a row must agree: if the factor 1.05 were multiplied into the stored control
    // stress, the second force would carry it twice.
    EXPECT_EQ(first, second);
    EXPECT_DOUBLE_EQ(m.calc.sigcon, sigcon);
    const double fl = 1.2 * sigcon * m.calc.Ap;
    EXPECT_NE(single.find(Line("σ`con~A`p~ = %.2f(kN)", fl / 1000)), std::string::npos);
    EXPECT_NE(first.find(Line("σ`con~A`p~ = %.2f(kN)", 1.05 * fl / 1000)), std::string::npos) << first;
}

TEST(TcStageLocal, IndirectSteelCountsAndForms) {
    // The result is 1 where the indirect steel counts and 0 where the stage falls back to plain
    // concrete or ends early. In the fifth row the core is π/4 × 150² = 17671, less than the
    // loaded area of 20000, so the spiral does not count.
    const struct {
        int form;
        float length, spacing;  // grid bar length and spacing, or spiral core and pitch
        int result;
        const char* count;
    } cases[] = {
        {1, 300, 50, 1, "方格网钢筋应最少配置 7 片"},
        {1, 300, 120, 1, "方格网钢筋应最少配置 4 片"},
        {2, 200, 40, 1, "螺旋式钢筋应最少配置 6 圈"},
        {2, 200, 60, 1, "螺旋式钢筋应最少配置 4 圈"},
        {2, 150, 40, 0, "间接钢筋核芯面积 A`cor~ = 17671"},  // core below Al: plain concrete
        {0, 0, 0, 0, "素混凝土局部受压承载力"},
        {1, 300, 0, 0, nullptr},  // zero spacing: silent end
        {2, 0, 40, 0, nullptr},   // zero core
    };
    for (const auto& k : cases) {
        tct::BoundMember<> m;
        tct::PostTensionedRectangle(m.data);
        m.data.dAl = 20000;
        m.data.nOverTension = 0;
        m.data.rows[0].nPTBundles = 1;
        m.data.nPTPerBundle = 3;
        m.data.nIndirectForm = k.form;
        // Grid and spiral get the same two numbers in every case, and nIndirectForm alone decides
        // which of them the stage uses.
        for (LocGJ1& g : m.data.aGrid) {
            g.fLength = k.length;
            g.fSpacing = k.spacing;
            g.nCount = 5;
            g.nDiameter = 10;
        }
        m.data.spiral.fCoreDiameter = k.length;
        m.data.spiral.fPitch = k.spacing;
        m.data.spiral.nDiameter = 12;
        tct::PrepareThroughLosses(m.calc);
        int r = -1;
        const std::string doc = Local(m.calc, r);
        EXPECT_EQ(r, k.result) << k.form << " " << k.length << " " << k.spacing;
        if (k.count) {
            EXPECT_NE(doc.find(k.count), std::string::npos) << doc;
        } else {
            // A silent end means that the heading is the last text of the document, so its
            // position must be the length of the text minus its own.
            EXPECT_EQ(doc.find("局部受压承载力验算\n"), doc.size() - std::string("局部受压承载力验算\n").size()) << doc;
        }
    }
}

TEST(TcStageLocal, IndirectCapacityFromTheSpiral) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.dAl = 20000;
    m.data.nOverTension = 0;
    tct::PrepareThroughLosses(m.calc);
    const CWanQuJiSuan& c = m.calc;
    // Here π/4 is formed in float and then widened, unlike in aln below. The core is about 31416,
    // more than the loaded area of 20000, so the spiral counts.
    const double acor = static_cast<double>(std::numbers::pi_v<float> / 4) * 200 * 200;
    // Volume ratio π·d²/(core·pitch) with d = 10, core 200 and pitch 40, which gives 0.0393.
    const double rho = std::numbers::pi * 10 * 10 / (200 * 40.0);
    const double aln = 20000 - std::numbers::pi / 4 * 70 * 70 * 2;
    const double betaL = std::sqrt(65000.0 / 20000);
    // The steel part grows with the root of core over loaded area, the concrete part with betaL;
    // their sum acts on the net area and is divided by 1.1.
    const double fu = (2 * rho * std::sqrt(acor / 20000) * c.fy + betaL * c.fc) * aln / 1.1;
    int r = -1;
    const std::string doc = Local(m.calc, r);
    EXPECT_NE(doc.find(Line("(1/γ`d~)(ηβf`c~+2ρ`v~β`cor~f`y~)A`ln~ = %.2f (kN)", fu / 1000)), std::string::npos)
        << doc;
}

TEST(TcStageLocal, DegenerateAreasAreReportedAndTheStageGoesOn) {
    // Clears earlier messages, so that the two reports looked for below come from this run.
    calcframe::ResetMessageState();
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.dAl = 0;
    tct::PrepareThroughLosses(m.calc);
    int r = -1;
    const std::string doc = Local(m.calc, r);
    EXPECT_TRUE(tct::Reported("弯曲构件局压计算时计算底面积错误!"));
    EXPECT_TRUE(tct::Reported("砼局部受压面积小于孔道面积!"));
    // βl = 0 is raised to βη = 1 and Aln is 1e-6: a capacity of 0.00 kN.
    EXPECT_NE(doc.find("(1/γ`d~)1.5ηβf`c~A`ln~ = 0.00(kN)"), std::string::npos) << doc;
    EXPECT_NE(doc.find("局部受压面积不符合要求。"), std::string::npos);
    // Switching the check off needs no new preparation. The stage then writes nothing, which is
    // compared with the dump of an untouched document, and returns 0.
    m.data.bLocalCompression = 0;
    EXPECT_EQ(Local(m.calc, r), tct::PlainText(sdtest::DocumentDump(CRTF())));
    EXPECT_EQ(r, 0);
}

TEST(TcStagePreliminary, RectangleWithoutCompressionSteel) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nRowCount[2] = 1;
    m.data.dGammaDBending = 1.2;
    tct::PrepareThroughLosses(m.calc);
    CWanQuJiSuan& c = m.calc;
    const double h0 = m.data.dH - m.data.nCover, b = m.data.dB;
    const float md = (1.4f * m.data.fMq + 1.2f * m.data.fMg) * 1e6f;
    // The smaller root of b·fc·x·(h0 - x/2) = 1.2·md. The tendon area follows from force
    // equilibrium, after the share of the ordinary bars is deducted.
    const double x = h0 - std::sqrt(h0 * h0 - 2 * md * 1.2 / (b * c.fc));
    const double ap = (b * c.fc * x / 1.2 - c.fy * c.As) / c.fpy;
    EXPECT_NEAR(c.HasYaComman(m.data), ap, 1e-9 * ap);
    // The call also stores the effective depth it used, taken from the cover and not from the
    // actual steel position.
    EXPECT_DOUBLE_EQ(c.dH0, h0);
}

TEST(TcStageWork, FailedSectionWritesTheHeadingAndTheFailureOnly) {
    tct::BoundMember<> m;
    tct::PostTensionedRectangle(m.data);
    // Sixty ducts of diameter 200 would remove about 1.88 million mm² from the section, so the
    // section stage has to fail.
    m.data.rows[0].nPTBundles = 60;
    m.data.fPTDuctDia = 200;
    m.calc.Ini_Data();
    CRTF rtf;
    m.calc.WorkPhase(&rtf);
    const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
    EXPECT_NE(doc.find("一、使用阶段的计算"), std::string::npos);
    EXPECT_NE(doc.find("截面信息错误，程序中断退出。"), std::string::npos);
    // Exactly two paragraphs, the heading and the failure: no later stage may write after the
    // section has failed.
    EXPECT_EQ(Count(doc, "\nP "), 2u) << doc;
}

TEST(TcStageWork, ServiceSequenceNumbersItsStages) {
    tct::BoundMember<> m;
    tct::IWithCompressionSteel(m.data);
    m.calc.Ini_Data();
    CRTF rtf;
    m.calc.WorkPhase(&rtf);
    const std::string doc = tct::PlainText(sdtest::DocumentDump(rtf));
    const char* headings[] = {"1、截面几何特征",   "2、预应力损失",       "3、 正截面抗弯承载力计算",
                              "4、正截面抗裂度验算", "5、斜截面抗剪承载力计算", "6、斜截面抗裂度验算",
                              "7、挠度变形验算"};
    // Searching on from the last match checks the order of the headings as well as their presence.
    std::size_t at = 0;
    for (const char* h : headings) {
        const auto next = doc.find(h, at);
        ASSERT_NE(next, std::string::npos) << h << "\n" << doc;
        at = next;
    }
}

}  // namespace stage_construction_test
