// The design span on SectionDesign's drivers: a 1000 × 400 strip designed
// against the stress block, a crack check with given bars against its
// closed form, and a column-section run against a direct one.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <gravitychecks/action_types.h>
#include <sectiondesign/zhujm_jisuan.h>

#include "caissonrebar/rc_span.h"

namespace rc_span_real_test {

// A slab strip b 1000, h 400, C30, HRB400 bars, single reinforcement.
CLiangJMData Strip() {
    CLiangJMData d;
    d.m_nKind = 2;
    d.m_nShape = 0;
    d.m_fb = 1000;
    d.m_fh = 400;
    d.m_nConGrade = 30;
    d.m_nConGrades[0] = 30;
    d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bSingleM = 1;
    d.m_bTorsion = 0;
    d.m_bShear = 1;
    d.m_bCrackBack = 0;
    d.m_bYYL = 0;
    d.m_fT = 0;
    d.m_dCover[0] = d.m_dCover[1] = 30;
    d.m_fAlpha1 = d.m_fAlpha2 = 1.0f;
    return d;
}

// Stress-block steel of a rectangle: x = h0 − √(h0² − 2M/(α1·fc·b)).
double BlockSteel(double M, double b, double h0) {
    const double fc = 14.3, fy = 360;
    const double x = h0 - std::sqrt(h0 * h0 - 2 * M * 1e6 / (fc * b));
    return fc * b * x / fy;
}

TEST(CrSpanRealDriver, StripDesignAndCrackCheckAgainstTheClosedForms) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::ResetMessageState();
    CLiangJMData data = Strip();
    const double cover[2][2] = {{40, 40}, {40, 40}};
    CMTRCSpanRes res;
    // At 80 kN·m the stress block needs 631.2 mm², below the driver's
    // minimum of 0.2 % of b·h: the minimum is required.
    for (CMTNeiLi_M& m : res.m_M) m.m_dValue = 80;
    ASSERT_EQ(CMTRCSpan::CalAs(data, cover, res), 1);
    EXPECT_NEAR(BlockSteel(80, 1000, 360), 631.2, 0.5);
    EXPECT_NEAR(res.m_Rein[1].m_dAsNeed[1], 0.002 * 400 * 1000, 0.5);

    for (CMTNeiLi_M& m : res.m_M) {
        m.m_dValue = 150;
        m.m_dService[2] = 60;
    }
    ASSERT_EQ(CMTRCSpan::CalAs(data, cover, res), 1);
    const double expected = BlockSteel(150, 1000, 360);
    EXPECT_NEAR(expected, 1208.4, 0.5);
    for (int p = 0; p < 3; ++p) EXPECT_NEAR(res.m_Rein[p].m_dAsNeed[1], expected, 0.5) << p;
    EXPECT_GT(res.m_Rein[1].m_dKsi, 0);

    // Face 0 is the tension face of a hogging moment: the required steel
    // is on face 0, face 1 keeps the driver's minimum only.
    CMTRCSpanRes hogging;
    for (CMTNeiLi_M& m : hogging.m_M) m.m_dValue = -150;
    ASSERT_EQ(CMTRCSpan::CalAs(data, cover, hogging), 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_NEAR(hogging.m_Rein[p].m_dAsNeed[0], expected, 0.5) << p;
        EXPECT_NEAR(hogging.m_Rein[p].m_dAsNeed[1], 0.002 * 400 * 1000, 0.5) << p;
    }

    CMTRCSpan span;
    span.m_Comb.m_nKind = mtcomb::kPersistent;
    const double As = 5 * std::numbers::pi * 64;
    for (int p = 0; p < 3; ++p) {
        res.m_Crack[6 + p].m_dAs = As;
        res.m_Crack[6 + p].m_strRein = "5D16";
    }
    ASSERT_EQ(span.CalCrack(data, cover, 0.2, res, 1), 1);
    const CMTCrackRes& c = res.m_Crack[7];
    const double sigma = 60e6 / (0.87 * 360 * As);
    EXPECT_NEAR(c.m_dSigmaS, sigma, 0.01);
    const double w = 1.0 * 1.0 * c.m_dAlpha3 * (c.m_dSigmaS / 2e5) * (30 + 16) / (0.30 + 1.4 * c.m_dRouTe);
    EXPECT_GT(c.m_dRouTe, 0);
    EXPECT_NEAR(c.m_dWmax, w, 1e-5);
    EXPECT_EQ(c.m_dM, 60);
    EXPECT_EQ(c.m_bOK, c.m_dWmax <= 0.2 ? 1 : 0);
    EXPECT_EQ(c.m_strRein, "5D16");
}

TEST(CrSpanRealDriver, ColumnSectionRunMatchesADirectRun) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    calcframe::ResetMessageState();
    CZhuJMData data;
    data.fB = 1000;
    data.fH = 400;
    data.fL0 = 3;
    data.nJMType = 0;
    data.nCGrade = 30;
    data.nZJGrade = 3;
    data.nGJGrade = 1;
    data.bLieFengPJ = 0;
    const double cover[2][2] = {{50, 60}, {70, 70}};
    CMTRCSpanRes res;
    res.m_N.m_dValue = 150;
    const double m[3] = {80, 40, -90};
    for (int p = 0; p < 3; ++p) res.m_M[p].m_dValue = m[p];
    res.m_V[0].m_dValue = 60;
    res.m_V[1].m_dValue = -60;
    ASSERT_EQ(CMTRCSpan::CalAs(data, cover, res), 1);

    CZhuJMData direct = data;
    direct.fN = 150;
    direct.fM1 = -90;
    direct.fV1 = 60;
    direct.asXia = 50;
    direct.asShang = 60;
    CZhuJMResult result;
    result.AttachData(&direct);
    CZhuJMJiSuan driver;
    driver.SetData(&direct);
    driver.SetResult(&result);
    ASSERT_EQ(driver.JiSuan_MianJi(), 1);
    EXPECT_GT(res.m_Rein[2].m_dAsNeed[1], 0);
    EXPECT_DOUBLE_EQ(res.m_Rein[2].m_dAsNeed[1], result.AsReqShang);
    EXPECT_DOUBLE_EQ(res.m_Rein[2].m_dAsNeed[0], result.AsReqXia);
    EXPECT_DOUBLE_EQ(res.m_Rein[2].m_dAsv, result.Av);
}

}  // namespace rc_span_real_test
