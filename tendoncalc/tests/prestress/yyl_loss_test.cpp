/*
 * Checks the prestress losses against hand formulas: anchorage, friction, temperature, relaxation
 * and the spiral ring in rows 0, 1, 2, 3 and 5 of the loss table, and the first-batch sums.
 * Losses() clears the global messages, runs Prepare and then PreLoss, and returns the calculator,
 * table and messages together. Prepare must come first, since it sets the control stress and
 * moduli. PreLossTime, which gives the shrinkage and creep loss, is tested separately.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "support/yyl_calc.h"

namespace {

using tendoncalc::testing::BlockHolder;
using tendoncalc::testing::YylCalc;

constexpr double kUntouched = -99;  // row 4 (σl5) is the member's

struct LossRun {
    YylCalc calc;
    tendoncalc::PrestressLosses loss = {};
    std::vector<calcframe::Message> messages;
};

// The data is not const because PreLoss can correct it, as it does with a zero tendon length.
LossRun Losses(BlockHolder& data) {
    calcframe::ResetMessageState();
    LossRun r;
    // A value no loss would give, so that any write to row 4 shows. The loop below compares the
    // two columns, so checking one of them afterwards covers both.
    r.loss[4][0] = r.loss[4][1] = kUntouched;
    r.calc.Prepare(data);
    r.calc.PreLoss(data, r.loss);
    r.messages = calcframe::Messages();
    for (int row = 0; row < 6; ++row) EXPECT_EQ(r.loss[row][0], r.loss[row][1]) << "row " << row;
    EXPECT_EQ(r.loss[4][0], kUntouched);
    return r;
}

TEST(TcLossDefaults, PostTensionedStraightTendon) {
    BlockHolder data;  // strand 1670, a 1 mm, l = x = 24 m, duct 2, ordinary relaxation, over-tensioning
    LossRun r = Losses(data);
    // 0.75 · 1670 = 1252.5 is the base of the figures below; 0.0014 · 24 of it, for example, is
    // 42.084.
    const double sigcon = 0.75 * 1670;
    EXPECT_DOUBLE_EQ(r.calc.sigcon, sigcon);
    EXPECT_DOUBLE_EQ(r.calc.Ep, 1.95e5);
    EXPECT_DOUBLE_EQ(r.loss[0][0], 1.0 * 1.95e5 / (1000 * 24));
    EXPECT_NEAR(r.loss[0][0], 8.125, 1e-12);
    EXPECT_DOUBLE_EQ(r.loss[1][0], 0.0014 * 24 * sigcon);
    EXPECT_NEAR(r.loss[1][0], 42.084, 1e-9);
    EXPECT_EQ(r.loss[2][0], 0);
    EXPECT_NEAR(r.loss[3][0], 0.36 * (0.75 - 0.5) * sigcon, 1e-9);
    EXPECT_NEAR(r.loss[3][0], 112.725, 1e-9);
    EXPECT_EQ(r.loss[5][0], 0);
    // Post-tensioned, the first batch is anchorage plus friction, 8.125 + 42.084; the relaxation
    // of 112.725 is not in it.
    EXPECT_NEAR(r.calc.sigmaLI, 50.209, 1e-9);
    EXPECT_TRUE(r.messages.empty());
}

TEST(TcLossFriction, LinearUpToTwoTenthsInSinglePrecisionThenExponential) {
    const double kappa = 0.0014;
    BlockHolder data;
    const double sigcon = 0.75 * 1670;
    // Sets the section's distance in the shared data and returns the friction loss; the distance
    // stays set after the call.
    auto sigma2 = [&](double x) {
        data.dDistX = x;
        return Losses(data).loss[1][0];
    };
    // κx = 0.25 is past the limit: the exponential form gives 0.2212 of the control stress, the
    // linear one would give 0.25.
    double x = 0.25 / kappa;
    double e = kappa * x;
    EXPECT_NEAR(sigma2(x), (1 - std::exp(-e)) * sigcon, 1e-9);
    EXPECT_NEAR(sigma2(x) / sigcon, 0.2212, 5e-5);
    // Between 0.2 and the single-precision 0.2 the linear form still holds.
    x = 0.2000000015 / kappa;
    e = kappa * x;
    ASSERT_GT(e, 0.2);
    ASSERT_LE(e, static_cast<double>(0.2f));
    EXPECT_DOUBLE_EQ(sigma2(x), e * sigcon);
    x = 0.2000001 / kappa;
    e = kappa * x;
    EXPECT_DOUBLE_EQ(sigma2(x), (1 - 1 / std::exp(e)) * sigcon);
    // The angle adds μθ.
    data.dDistX = 10;
    data.dAngle = 5;
    // 0.014 from the distance and about 0.048 from the angle give 0.062, so the linear form
    // applies. The angle is in degrees.
    e = kappa * 10 + 0.55 * 5 * std::numbers::pi / 180;
    EXPECT_DOUBLE_EQ(Losses(data).loss[1][0], e * sigcon);
}

TEST(TcLossRelaxation, ByKindRatioAndProcedure) {
    const struct {
        int kind, relaxation, overTension;
        double coef;
        double factor;  // of σcon
        bool message;
    } cases[] = {
        {0, 0, 1, 0.75, 0.2 * 0.175, false},
        {0, 0, 1, 0.60, 0.125 * 0.10, false},
        {1, 0, 0, 0.70, 0.125 * 0.20, false},
        {0, 0, 1, 0.80, 0.2 * 0.225, false},
        {0, 0, 1, 0.85, 0, true},
        {0, 1, 0, 0.75, 0.4 * 0.25, false},
        {1, 1, 1, 0.75, 0.36 * 0.25, false},
        {0, 1, 1, 0.45, 0, false},
        {2, 1, 0, 0.75, 0.05, false},
        {3, 0, 1, 0.75, 0.035, false},
        {4, 1, 1, 0.75, 0.035, false},
    };
    // For kinds 0 and 1 with relaxation 0 the factor is 0.125 · (c − 0.5) up to c = 0.7 and 0.2 ·
    // (c − 0.575) up to and including 0.8; above that it is 0 with a message. With relaxation 1 it
    // is 0.4 · (c − 0.5), or 0.36 when over-tensioned, and 0 rather than negative at c = 0.45. The
    // rows for kinds 2 to 4 have flat shares.
    for (const auto& c : cases) {
        BlockHolder data;
        data.nSteelKind = c.kind;
        data.nRelaxation = c.relaxation;
        data.nOverTension = c.overTension;
        data.dSigconCoef = c.coef;
        LossRun r = Losses(data);
        const double sigcon = r.calc.sigcon;
        EXPECT_NEAR(r.loss[3][0], c.factor * sigcon, 1e-9) << c.kind << " " << c.coef;
        EXPECT_EQ(r.messages.size(), c.message ? 1u : 0u) << c.kind << " " << c.coef;
        if (c.message)
            EXPECT_EQ(r.messages[0].text,
                      "计算应力松弛引起的损失σl4：张拉控制应力σcon=1419.500>0.8fptk。不满足规范要求。取损失为0。");
    }
    // Loaded after some days the relaxation loss takes its time factor.
    BlockHolder later;
    later.nDaysToLoad = 30;
    later.fTimeRelaxation = 0.5f;
    EXPECT_NEAR(Losses(later).loss[3][0], 0.5 * 112.725, 1e-9);
}

TEST(TcLossMethods, PretensioningAgainstPostTensioning) {
    BlockHolder pre;
    pre.nTensionMethod = 0;
    pre.dTempDiff = 20;
    pre.bSpiralRing = 1;
    LossRun r = Losses(pre);
    EXPECT_EQ(r.loss[1][0], 0);
    // Two per degree: 20 degrees give 40, and only when pretensioned. The ring set above counts
    // only when post-tensioned.
    EXPECT_EQ(r.loss[2][0], 40);
    EXPECT_EQ(r.loss[5][0], 0);
    // Pretensioned, the first batch takes temperature and relaxation as well; post-tensioned, it
    // takes friction and leaves out the ring's 30.
    EXPECT_DOUBLE_EQ(r.calc.sigmaLI, r.loss[0][0] + 40 + r.loss[3][0]);

    BlockHolder post;
    post.dTempDiff = 20;
    post.bSpiralRing = 1;
    r = Losses(post);
    EXPECT_EQ(r.loss[2][0], 0);
    EXPECT_EQ(r.loss[5][0], 30);
    EXPECT_DOUBLE_EQ(r.calc.sigmaLI, r.loss[0][0] + r.loss[1][0]);
}

TEST(TcLossAnchorage, CurvedTendonReverseFriction) {
    BlockHolder data;
    data.dCurveRadius = 20;
    data.dAnchorSlip = 6;
    data.dDistX = 1.5;
    const double kappa = 0.0014, mu = 0.55, sigcon = 0.75 * 1670;
    // 0.55 / 20 + 0.0014 = 0.0289 per metre, which gives an influence length lf of about 5.69 m.
    // The section at 1.5 m lies within it, so the loss falls linearly from the tensioned end and
    // is not yet zero.
    const double friction = mu / 20 + kappa;
    const double lf = std::sqrt(6 * 1.95e5 * 0.001 / sigcon / friction);
    ASSERT_GE(lf, 1.5);
    LossRun r = Losses(data);
    EXPECT_DOUBLE_EQ(r.calc.JS_lf(data, kappa, mu), lf);
    EXPECT_NEAR(r.loss[0][0], 2 * sigcon * lf * friction * (1 - 1.5 / lf), 1e-9);
    EXPECT_TRUE(r.messages.empty());

    // A section beyond lf has no anchorage loss, and the user is told.
    data.dDistX = 24;
    r = Losses(data);
    EXPECT_EQ(r.loss[0][0], 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "计算出的反向摩擦影响长度lf小于张拉端至计算截面的距离x！");

    // Pretensioned, the curve plays no part.
    data.nTensionMethod = 0;
    // The straight formula applies again: slip times modulus over the length in millimetres,
    // 48.75.
    EXPECT_DOUBLE_EQ(Losses(data).loss[0][0], 6 * 1.95e5 / (1000 * 24));
}

TEST(TcLossAnchorage, ZeroControlStressOnACurveGivesFiniteZeros) {
    BlockHolder data;
    data.dCurveRadius = 20;
    data.dSigconCoef = 0;
    // With no control stress lf is 0, and x = 0 would make the term 1 − x/lf a division of zero by
    // zero.
    data.dDistX = 0;
    LossRun r = Losses(data);
    EXPECT_EQ(r.calc.JS_lf(data, 0.0014, 0.55), 0);
    for (int row : {0, 1, 3}) {
        EXPECT_TRUE(std::isfinite(r.loss[row][0])) << row;
        EXPECT_EQ(r.loss[row][0], 0) << row;
    }
    EXPECT_EQ(r.calc.sigmaLI, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "计算出的反向摩擦影响长度lf小于张拉端至计算截面的距离x！");
    // Neither friction nor a steel strength: no division either.
    data.nDuctType = 7;
    data.nSteelKind = 9;
    data.nFptk = 0;
    r = Losses(data);
    for (int row = 0; row < 6; ++row)
        if (row != 4) EXPECT_EQ(r.loss[row][0], 0) << row;
}

TEST(TcLossAnchorage, ZeroTendonLengthBecomesTenMetres) {
    BlockHolder data;
    data.dTendonLength = 0;
    LossRun r = Losses(data);
    // The replacement is written back into the caller's data, so later steps see 10 as well.
    EXPECT_EQ(data.dTendonLength, 10);
    EXPECT_DOUBLE_EQ(r.loss[0][0], 1.0 * 1.95e5 / 10000);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, " 张拉端到锚固端的距离为 0! ");
}

TEST(TcLossFirstBatch, CappedAtTheControlStresses) {
    BlockHolder data;
    // A slip of 1000 gives 1000 · 1.95e5 / 24000 = 8125, far above the control stress of 1252.5.
    data.dAnchorSlip = 1000;
    YylCalc calc;
    calc.Prepare(data);
    // Set between the two steps, which Losses() does not allow, so that PreLoss works with this
    // value. Only the sums are capped, each at its own control stress; the table row keeps the
    // full loss.
    calc.sigconC = 30;
    tendoncalc::PrestressLosses loss = {};
    calc.PreLoss(data, loss);
    EXPECT_GT(loss[0][0], calc.sigcon);
    EXPECT_EQ(calc.sigmaLI, calc.sigcon);
    EXPECT_EQ(calc.sigmaLIC, 30);
}

TEST(TcLossTime, ShrinkageAndCreepAfterLoading) {
    BlockHolder data;
    data.fShrinkageStrain = 2.0f;
    data.fCreepCoef = 1.5f;
    data.fTimeShrinkCreep = 0.8f;
    YylCalc calc;
    calc.Prepare(data);
    ASSERT_GT(calc.Ec, 0);
    double s5 = 0, s5c = 0;
    calc.PreLossTime(data, 10, 4, 0.01, 0.002, s5, s5c);
    const double ratio = calc.Ep / calc.Ec;
    // The strain is given in units of 1e-4, so 2.0 means 2e-4. The time factor is the widened
    // 0.8f; a plain 0.8 would differ by more than the tolerance of 1e-9.
    EXPECT_NEAR(s5, (2e-4 * 1.95e5 + 0.9 * ratio * 10 * 1.5) / (1 + 15 * 0.01) * double{0.8f}, 1e-9);
    EXPECT_NEAR(s5c, (2e-4 * 1.95e5 + 0.9 * ratio * 4 * 1.5) / (1 + 15 * 0.002) * double{0.8f}, 1e-9);
}

}  // namespace
