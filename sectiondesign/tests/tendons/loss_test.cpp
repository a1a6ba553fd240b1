// Prestress losses against the JTS 151-2011 formulas worked by hand.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/yyl_cal_base.h>

#include "tendon_test_support.h"

namespace loss_test {

// The base with its protected loss routines opened to the tests.
class LossProbe : public CYYLCalBase {
public:
    using CYYLCalBase::GetAlfaEp;
    using CYYLCalBase::GetMcr;
    using CYYLCalBase::GetSigmal4;
    using CYYLCalBase::GetSigmal5;
    // Returns the factor unchanged, so no section rule enters the loss tests.
    double GetGamma(double gamma) const override { return gamma; }
};

// calc points at in, so both live in one object and a change to in is seen by the next call.
struct LossFixture {
    CYYLDataBase in;
    LossProbe calc;
    LossFixture() {
        in.m_nSteelKind = CYYLDataBase::kStrand;
        calc.m_pYYLData = &in;
        calc.m_ConProp = tendontest::Concrete(40);
        calc.m_dEp = 1.95e5;
        calc.m_dfptk = 1860;
        // Messages are kept in one list for the whole program; without the reset, notices from an
        // earlier test or row would appear in MessageTexts.
        calcframe::ResetMessageState();
    }
};

std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const calcframe::Message& m : calcframe::Messages()) texts.push_back(m.text);
    return texts;
}

TEST(SdLoss, AnchorageLossAndTheReplacedDistance) {
    LossFixture f;
    f.in.m_dAnchorDeform = 5;
    f.in.m_dAnchorDist = 10;
    // 5 mm over 10 m is a strain of 0.0005, times Ep 1.95e5.
    EXPECT_NEAR(f.calc.GetSigmal1(), 97.5, 1e-9);
    EXPECT_TRUE(MessageTexts().empty());

    f.in.m_dAnchorDist = 0;
    EXPECT_NEAR(f.calc.GetSigmal1(), 97.5, 1e-9);
    EXPECT_DOUBLE_EQ(f.in.m_dAnchorDist, 10.0);  // kept in the input
    // Comparing the whole list also shows that the notice is given just once.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"张拉端到锚固端的距离为 0! 程序自动按10.000m处理！"});
}

TEST(SdLoss, TemperatureLossPretensionedOnly) {
    LossFixture f;
    f.in.m_dDeltaT = 20;
    f.in.m_nMethod = 0;
    // 2 N/mm² per degree: 2 · 20. Method 1 is post-tensioning, where this loss does not arise.
    EXPECT_DOUBLE_EQ(f.calc.GetSigmal3(), 40);
    f.in.m_nMethod = 1;
    EXPECT_DOUBLE_EQ(f.calc.GetSigmal3(), 0);
}

struct RelaxRow {
    const char* name;
    int kind, relax, overTension, timeLoss;
    double ratio, k, expected;
};

TEST(SdLoss, RelaxationByKind) {
    // Low relaxation takes 0.2 · (ratio − 0.575) · σcon in the upper range and 0.125 · (ratio −
    // 0.5) · σcon in the lower. Ordinary relaxation at 0.7 gives 0.4 · 0.2 · 1302 = 104.16, and
    // over-tensioning takes a tenth off. Bars lose a flat 5 %, or 3.5 % when over-tensioned.
    const RelaxRow rows[] = {
        {"low 0.75", 0, 1, 0, 0, 0.75, 1, 0.2 * 0.175 * 1395},  // 48.825
        {"low 0.65", 1, 1, 0, 0, 0.65, 1, 0.125 * 0.15 * 1209},  // 22.669
        {"low at 0.8", 0, 1, 0, 0, 0.8, 1, 0.2 * 0.225 * 1488},
        {"low 0.5", 0, 1, 0, 0, 0.5, 1, 0},
        {"ordinary 0.7", 0, 0, 0, 0, 0.7, 1, 104.16},
        {"ordinary over-tensioned", 0, 0, 1, 0, 0.7, 1, 93.744},
        {"ordinary 0.5", 0, 0, 0, 0, 0.5, 1, 0},
        {"unknown relaxation kind", 0, 2, 0, 0, 0.7, 1, 0},
        {"bar", 4, 0, 0, 0, 0.3, 1, 0.05 * 558},
        {"bar over-tensioned", 2, 1, 1, 0, 0.3, 1, 0.035 * 558},
        {"threaded bar", 3, 0, 0, 0, 0.9, 1, 0.05 * 1674},
        {"detailed × k", 0, 1, 0, 1, 0.75, 0.6, 0.6 * 48.825},
        {"unknown steel kind", 7, 1, 0, 0, 0.75, 1, 0},
    };
    for (const RelaxRow& row : rows) {
        SCOPED_TRACE(row.name);
        LossFixture f;
        f.in.m_nSteelKind = row.kind;
        f.in.m_nRelaxType = row.relax;
        f.in.m_bOverTension = row.overTension;
        f.in.m_bTimeLoss = row.timeLoss;
        // The call takes the control stress, not the ratio. k counts only in the detailed method:
        // 0.6 · 48.825 = 29.295.
        EXPECT_NEAR(f.calc.GetSigmal4(row.ratio * 1860, row.k), row.expected, 1e-9);
        // Unknown kinds give 0 without a notice, and a ratio of exactly 0.8 is still within the
        // bound.
        EXPECT_TRUE(MessageTexts().empty());
    }
}

TEST(SdLoss, RelaxationAboveTheLowRelaxationBoundIsZeroWithANotice) {
    LossFixture f;
    f.in.m_nRelaxType = 1;
    // 0.85 · 1860 = 1581 lies above the bound of 0.8 · 1860 = 1488.
    EXPECT_DOUBLE_EQ(f.calc.GetSigmal4(0.85 * 1860, 1), 0);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "计算应力松弛引起的损失σl4：张拉控制应力σcon=1581.000>0.8fptk。不满足规范要求。取损失为0。"});
}

struct CreepRow {
    const char* name;
    int method, env;
    double sigmapc, expected;
};

TEST(SdLoss, CreepAndShrinkageByMethodAndEnvironment) {
    // σpc 10, f′cu 40, ρ 0.01, αc 1.
    const CreepRow rows[] = {
        {"pretensioned", 0, 1, 10, 100 / 1.15},         // 86.957
        {"post-tensioned", 1, 1, 10, 80 / 1.15},        // 69.565
        {"dry environment", 0, 0, 10, 0.5 * 100 / 1.15},  // 43.478
        {"wet environment", 0, 2, 10, 1.3 * 100 / 1.15},  // 113.043
        {"σpc limited to 0.5 f′cu", 0, 1, 25, 155 / 1.15},
        {"negative total is 0", 0, 1, -100, 0},
    };
    for (const CreepRow& row : rows) {
        SCOPED_TRACE(row.name);
        LossFixture f;
        f.in.m_nMethod = row.method;
        f.in.m_nEnvKind = row.env;
        // The first row is (45 + 220 · 10 / 40) / (1 + 15 · 0.01) = 100 / 1.15. In the limited row
        // σpc 25 counts as 20, so the numerator is 45 + 110 = 155. At −100 it would be 45 − 550,
        // and the loss is held at 0.
        EXPECT_NEAR(f.calc.GetSigmal5(row.sigmapc, 0.01, 1.0, 1.0), row.expected, 1e-9);
    }
}

TEST(SdLoss, CreepDetailedAndTheBaseStrengthRatio) {
    LossFixture f;
    // Switches to the detailed formula, which uses the creep coefficient and the shrinkage strain:
    // 0.0002 · 1.95e5 is the 39 below, and the result is about 102.3.
    f.in.m_bTimeLoss = 1;
    f.in.m_dPhi = 2;
    f.in.m_dEpsCs = 0.0002;
    // αEp = 1.95e5 / 3.25e4 = 6.
    EXPECT_NEAR(f.calc.GetSigmal5(10, 0.01, 1.0, 0.8), 0.8 * (0.9 * 6 * 10 * 2 + 39) / 1.15, 1e-6);

    LossFixture g;
    g.in.m_dBaseStrengthRatio = 0.75;  // f′cu 30: σpc 20 is limited to 15
    // With ρ = 0 the divisor is 1, which leaves 45 + 110 = 155.
    EXPECT_NEAR(g.calc.GetSigmal5(20, 0, 1.0, 1.0), 45 + 220 * 15.0 / 30, 1e-9);
}

TEST(SdLoss, HighStrengthFactorAndModularRatio) {
    LossFixture f;
    f.calc.m_ConProp = tendontest::Concrete(50);
    EXPECT_DOUBLE_EQ(f.calc.GetAlfac(1.0), 1.0);  // strictly above 50
    f.calc.m_ConProp = tendontest::Concrete(60);
    EXPECT_NEAR(f.calc.GetAlfac(1.0), std::sqrt(23.1 / 27.5), 1e-6);  // 0.9165
    // The ratio scales the grade first: 0.75 · 60 = 45 is not above 50, so no reduction applies.
    EXPECT_DOUBLE_EQ(f.calc.GetAlfac(0.75), 1.0);

    f.calc.m_ConProp = tendontest::Concrete(40);
    EXPECT_NEAR(f.calc.GetAlfaEp(1.0), 6.0, 1e-9);
    EXPECT_NEAR(f.calc.GetAlfaEp(0.75), 1.95e5 / 3.0e4, 1e-9);  // C30
    // (3 + 1.5 · 2) · 1e6: precompression plus factored tensile strength, times the section
    // modulus.
    EXPECT_DOUBLE_EQ(f.calc.GetMcr(3, 1.5, 2, 1e6), 6e6);
}

TEST(SdLoss, TendonDiameterForAnArea) {
    LossFixture f;
    f.in.m_nSteelKind = CYYLDataBase::kColdDrawn;  // 6, 8, 10, 12, …
    // The old entry shows whether the list is emptied before it is filled.
    std::vector<double> d = {99};
    // The result is an index into the list, not a diameter. 300 / 4 = 75 per tendon: 8 mm has 50.3
    // and 10 mm has 78.5.
    EXPECT_EQ(f.calc.GetCurApD(300, 4, d, 0), 2);  // 4 × π·10²/4 = 314
    EXPECT_EQ(d.front(), 6);                        // cleared first
    EXPECT_EQ(f.calc.GetCurApD(50, 4, d, 0), 0);    // the first suffices
    // Index 0 stands both for the first diameter being enough and for none being enough, so a
    // caller has to compare the area to tell them apart.
    EXPECT_EQ(f.calc.GetCurApD(1e9, 4, d, 0), 0);   // none does
    // In mode 1 the second argument is a spacing: 1000 / 200 = 5 bars per metre, and 10 mm would
    // give only 393.
    EXPECT_EQ(f.calc.GetCurApD(500, 200, d, 1), 3);  // per metre at 200: 12 mm gives 565
    EXPECT_EQ(f.calc.GetCurApD(500, 200, d, 2), 0);
    // Still one list's length after five calls, so entries do not pile up.
    EXPECT_EQ(d.size(), 15u);
}

}  // namespace loss_test
