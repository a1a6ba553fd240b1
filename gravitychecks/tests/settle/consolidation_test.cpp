/*
 * Checks the degree of consolidation at three levels: the static formulas against tabulated
 * values, written-out expressions and a Fourier sum; the degree at a point of a borehole; and the
 * settlement at a given time. Most borehole tests take the layers and load from ClayBetweenSands
 * and ask JiSuanUz for an elevation and a time. That call leaves its intermediate values in the
 * object, so assertions on those fields belong to the latest call. Elevations are in metres but Cv
 * is in cm²/s, hence drainage paths of 500 or 400 in the time factors.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <gravitychecks/chen_jiang.h>
#include <gravitychecks/consolidation.h>

#include "settle_test_support.h"

namespace consolidation_test {

using Gjd = CMTGuJieDuJiSuan;
using settle_test_support::Borehole;

// Exposes the drainage segments and the averaged coefficients.
class UzProbe : public CMTChenJiangJiSuan {
public:
    using CMTChenJiangJiSuan::FormPaiShuiCengSeg;
    using CMTChenJiangJiSuan::GetPingJunCvCh;
};

// Average degree of one-dimensional consolidation of a layer drained at
// z = 0 only, path H = 1, initial pressure alpha at the drained face and 1
// at the other, linear between: Fourier coefficients of the initial
// pressure by Simpson's rule, 400 terms.
double FourierDegree(double Tv, double alpha) {
    // The highest M is 799·π/2, whose sine has a wavelength of 4/799, so 4000 intervals put about
    // 20 points on it. More terms would need more intervals too, or Simpson's rule stops resolving
    // the late ones.
    constexpr int kTerms = 400;
    constexpr int kIntervals = 4000;
    const auto u0 = [alpha](double z) { return alpha + (1 - alpha) * z; };
    double remaining = 0.0;
    for (int m = 0; m < kTerms; ++m) {
        // These M make sin(M·z) vanish at the drained face z = 0 and have zero slope at the closed
        // face z = 1.
        const double M = (2 * m + 1) * std::numbers::pi / 2;
        double integral = u0(0) * std::sin(0.0) + u0(1) * std::sin(M);
        for (int i = 1; i < kIntervals; ++i) {
            const double z = static_cast<double>(i) / kIntervals;
            integral += (i % 2 ? 4 : 2) * u0(z) * std::sin(M * z);
        }
        // Simpson's rule brings 1/(3·kIntervals); the 2 normalises the coefficient, because
        // sin²(M·z) averages 1/2 over the path.
        const double A = 2 * integral / (3 * kIntervals);
        // The mean of sin(M·z) over the path is 1/M, since cos M = 0, so this adds the term's
        // share of the mean pressure left at Tv.
        remaining += A / M * std::exp(-M * M * Tv);
    }
    // The linear profile starts with the mean (1 + alpha)/2, for example 0.625 at alpha 0.25;
    // dividing by it makes the pressure left a fraction.
    return 1 - remaining / ((1 + alpha) / 2);
}

TEST(GcSettleUz, TerzaghiSeries) {
    const double table[][2] = {{0.197, 0.50034}, {0.2, 0.50409}, {0.848, 0.89998}, {1.0, 0.93126}};
    for (const auto& row : table) EXPECT_NEAR(Gjd::GetUz(row[0], 1.0), row[1], 5e-6) << row[0];
    // The series stops after 99 terms: not 0 at the start.
    EXPECT_NEAR(Gjd::GetUz(0.0, 1.0), 0.00205, 5e-6);
    // From Tv = 0.05 on, the different lengths of the two series cannot show: the tenth term (M
    // about 29.8) already carries a factor of about exp(−44.5).
    for (double Tv : {0.05, 0.3, 0.9})
        for (double alpha : {0.25, 1.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "Tv " << Tv << " alpha " << alpha);
            EXPECT_NEAR(Gjd::GetUz(Tv, alpha), FourierDegree(Tv, alpha), 2e-5);
        }
}

TEST(GcSettleUz, RadialAndCombinedDegrees) {
    const double n = Gjd::Getn(1.5, 0.15);
    EXPECT_DOUBLE_EQ(n, 10.0);
    const double Fn = n * n / (n * n - 1) * std::log(n) - (3 * n * n - 1) / (4 * n * n);
    EXPECT_NEAR(Gjd::GetFn(10), Fn, 1e-12);
    // Th = 25920/22500 = 1.152, with the 150 in cm to match a coefficient in cm²/s.
    const double Th = 0.003 * 86400.0 * 100 / (150.0 * 150.0);
    EXPECT_NEAR(Gjd::GetUr(0.003, 86400.0 * 100, Fn, 150.0), 1 - std::exp(-8 * Th / Fn), 1e-12);
    // The undrained parts multiply: 1 − (1 − 0.5)·(1 − 0.3) = 0.65.
    EXPECT_DOUBLE_EQ(Gjd::GetUrz(0.5, 0.3), 0.65);
    EXPECT_DOUBLE_EQ(Gjd::GetTv(0.0015, 1e6, 500), 0.0015 * 1e6 / 250000);
    // On a logarithmic e-p line the strain goes with log p: at half the stress growth from 100 to
    // 200 it is log 1.5 / log 2, about 0.585.
    EXPECT_NEAR(Gjd::GetUrz1_elgp(0.5, 100, 100), std::log10(1.5) / std::log10(2.0), 1e-12);
    // A linear e-p line makes the strain-based degree the stress degree.
    EXPECT_NEAR(Gjd::GetUrz1_ep(0.4, 50, 0.95, 90, 0.91, 150, 0.85), 0.4, 1e-12);
    // No pressure growth, or none yet: 0, not a quotient of zeros.
    EXPECT_EQ(Gjd::GetUrz1_ep(0.6, 50, 0.95, 50, 0.95, 50, 0.95), 0.0);
    EXPECT_EQ(Gjd::GetUrz1_ep(0.0, 50, 0.95, 50, 0.95, 150, 0.85), 0.0);
}

// Sand 0 → −2, clay −2 → −12 (Cv 0.0015 cm²/s), sand −12 → −15; a wide
// uniform load at the base 0.
UzProbe ClayBetweenSands(double t0, double t1) {
    UzProbe calc;
    calc.SetDiCeng(Borehole(0.0, {{-2.0, 1}, {-12.0, 0, 0.0015}, {-15.0, 1}}));
    // The strip reaches 5000 m to either side, so its stress hardly changes over the 15 m of soil
    // and alpha in the clay comes out as 1.
    calc.AddChuiZhiTiaoLoad(-5000, 10000, 0, 100, 100, t0, t1);
    return calc;
}

TEST(GcSettleUz, ClayDrainedAtBothFaces) {
    // Tv = Cv·t/H² solved for t at Tv = 0.2. The 10 m of clay drain both ways, so H is 5 m = 500
    // cm and t is about 3.3e7 s.
    const double t = 0.2 * 500.0 * 500.0 / 0.0015;
    UzProbe calc = ClayBetweenSands(0, 0);
    EXPECT_NEAR(calc.JiSuanUz(-7.0, t), 0.50409, 5e-6);
    EXPECT_DOUBLE_EQ(calc.m_dLastH, 5.0);
    EXPECT_DOUBLE_EQ(calc.m_dLastAlpha, 1.0);
    EXPECT_DOUBLE_EQ(calc.m_dLastCv, 0.0015);
    // Borehole sets Ch to twice Cv.
    EXPECT_DOUBLE_EQ(calc.m_dLastCh, 0.003);
    ASSERT_EQ(calc.m_T.size(), 1u);
    EXPECT_DOUBLE_EQ(calc.m_T[0], t);
    EXPECT_NEAR(calc.m_Tv[0], 0.2, 1e-12);
    EXPECT_EQ(calc.m_Sigma.size(), 1u);
    EXPECT_EQ(calc.m_Uz.size(), 1u);
    EXPECT_EQ(calc.m_m.size(), 1u);
    // In a drainage segment, and on a segment boundary (taken in the
    // first, the upper sand), the degree is 1 at any time.
    EXPECT_EQ(calc.JiSuanUz(-1.0, 10.0), 1.0);
    EXPECT_EQ(calc.JiSuanUz(-13.0, 0.0), 1.0);
    EXPECT_EQ(calc.JiSuanUz(-2.0, t), 1.0);
}

TEST(GcSettleUz, ConstructionTimeCorrection) {
    const double t = 0.2 * 500.0 * 500.0 / 0.0015;
    UzProbe during = ClayBetweenSands(0, 2 * t);
    // Halfway through loading from 0 to 2t, half the elapsed time counts, so Tv is 0.1 instead of
    // 0.2. The degree is not reduced further for the part of the load still to come.
    EXPECT_NEAR(during.JiSuanUz(-7.0, t), Gjd::GetUz(0.1, 1.0), 1e-12);
    EXPECT_DOUBLE_EQ(during.m_T.back(), t / 2);
    // Continuous at the end of loading.
    const double atEnd = during.JiSuanUz(-7.0, 2 * t);
    // Just before 2t the rule for the loading period gives 2t/2 = t, and from its end on 2t − (0 +
    // 2t)/2 = t, so both sides meet at Tv = 0.2.
    EXPECT_NEAR(during.JiSuanUz(-7.0, 2 * t * (1 - 1e-12)), atEnd, 1e-9);
    EXPECT_NEAR(atEnd, Gjd::GetUz(0.2, 1.0), 1e-12);
    // After loading the time counts from the middle of the loading period.
    UzProbe after = ClayBetweenSands(t, 3 * t);
    // The middle of loading from t to 3t is 2t, which leaves 4t − 2t = 2t and Tv = 0.4.
    EXPECT_NEAR(after.JiSuanUz(-7.0, 4 * t), Gjd::GetUz(0.4, 1.0), 1e-12);
}

TEST(GcSettleUz, LoadsWeightedByTheirStress) {
    const double t = 0.2 * 500.0 * 500.0 / 0.0015;
    UzProbe calc = ClayBetweenSands(0, 0);
    calc.AddChuiZhiTiaoLoad(-5000, 10000, 0, 50, 50, 2 * t, 3 * t);
    const double U = calc.JiSuanUz(-7.0, t);
    ASSERT_EQ(calc.m_Sigma.size(), 2u);
    const double s1 = calc.m_Sigma[0];
    const double s2 = calc.m_Sigma[1];
    EXPECT_NEAR(s2 / s1, 0.5, 1e-9);
    // The second load starts at 2t and adds no consolidation yet, but its stress still counts in
    // the divisor: with s2 = s1/2 the degree is 0.504·2/3, about 0.336.
    EXPECT_NEAR(U, Gjd::GetUz(0.2, 1.0) * s1 / (s1 + s2), 1e-12);
    EXPECT_EQ(calc.m_Uz[1], 0.0);
    EXPECT_EQ(calc.m_T[1], 0.0);
    EXPECT_EQ(calc.m_Tv[1], 0.0);
    EXPECT_DOUBLE_EQ(calc.m_dSigmaSum, s1 + s2);
    // A point no load stresses: the plain sum, 0.
    EXPECT_EQ(calc.JiSuanUz(1.0, t), 0.0);
}

TEST(GcSettleUz, DrainageSegments) {
    UzProbe calc;
    // Neighbouring layers with the same drainage flag merge, so six layers give four segments; the
    // first runs from the mouth at 1 to −2 and is 3 m thick.
    calc.SetDiCeng(Borehole(1.0, {{-1.0, 1}, {-2.0, 1}, {-6.0, 0}, {-7.0, 0}, {-9.0, 1}, {-12.0, 0}}));
    calc.m_bDiCengPaiShui = 0;
    std::vector<CMTPaiShuiCengSeg> segs;
    ASSERT_EQ(calc.FormPaiShuiCengSeg(segs), 4);
    struct Expected {
        int drains, top, bottom, first, last;
        double thickness, bottomElev;
    };
    const Expected expected[] = {{1, 1, 1, 0, 1, 3.0, -2.0},
                                 {0, 1, 1, 2, 3, 5.0, -7.0},
                                 {1, 1, 1, 4, 4, 2.0, -9.0},
                                 {0, 1, 0, 5, 5, 3.0, -12.0}};
    for (std::size_t i = 0; i < segs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segs[i].m_bPaiShui, expected[i].drains);
        EXPECT_EQ(segs[i].m_bTopPaiShui, expected[i].top);
        EXPECT_EQ(segs[i].m_bBotPaiShui, expected[i].bottom);
        EXPECT_EQ(segs[i].m_nFirst, expected[i].first);
        EXPECT_EQ(segs[i].m_nLast, expected[i].last);
        EXPECT_DOUBLE_EQ(segs[i].m_dHou, expected[i].thickness);
        EXPECT_DOUBLE_EQ(segs[i].m_dDiBG, expected[i].bottomElev);
    }
    calc.m_bDiCengPaiShui = 1;
    // Emptied first, so that back() below can come from the second call alone.
    segs.clear();
    calc.FormPaiShuiCengSeg(segs);
    EXPECT_EQ(segs.back().m_bBotPaiShui, 1);
}

TEST(GcSettleUz, SegmentDegree) {
    CMTPaiShuiCengSeg seg;
    seg.m_dHou = 4.0;
    seg.m_bBotPaiShui = 0;
    const double U = seg.CalUz(0.002, 1e6, 30.0, 120.0);
    EXPECT_DOUBLE_EQ(seg.m_dHd, 4.0);
    // Alpha is the pressure at the drained face over that at the closed one: 30/120 here, and
    // 120/30 = 4 once the drained face is the bottom.
    EXPECT_DOUBLE_EQ(seg.m_dAlpha, 0.25);
    EXPECT_DOUBLE_EQ(seg.m_dTv, 0.002 * 1e6 / (400.0 * 400.0));
    EXPECT_DOUBLE_EQ(U, Gjd::GetUz(seg.m_dTv, 0.25));
    seg.m_bTopPaiShui = 0;
    seg.m_bBotPaiShui = 1;
    seg.CalUz(0.002, 1e6, 30.0, 120.0);
    EXPECT_DOUBLE_EQ(seg.m_dAlpha, 4.0);
    seg.m_bPaiShui = 1;
    EXPECT_EQ(seg.CalUz(0.002, 0.0, 30.0, 120.0), 1.0);
    EXPECT_EQ(seg.m_dTv, 0.0);
}

TEST(GcSettleUz, AveragedCoefficients) {
    UzProbe calc;
    // The middle layer runs from −2 to −2. Weighting by thickness must drop its large Cv: (2·0.001
    // + 3·0.004)/5 = 0.0028.
    calc.m_DiCeng = Borehole(0.0, {{-2.0, 0, 0.001}, {-2.0, 0, 0.9}, {-5.0, 0, 0.004}});
    double cv = -1;
    double ch = -1;
    EXPECT_EQ(calc.GetPingJunCvCh(0, 2, cv, ch), 1);
    EXPECT_DOUBLE_EQ(cv, (2 * 0.001 + 3 * 0.004) / 5);
    EXPECT_DOUBLE_EQ(ch, 2 * cv);
    // Layers of no thickness give 0, not a quotient of zeros.
    EXPECT_EQ(calc.GetPingJunCvCh(1, 1, cv, ch), 1);
    EXPECT_EQ(cv, 0.0);
    EXPECT_EQ(ch, 0.0);
}

TEST(GcSettleUz, SettlementAtATime) {
    const double t = 0.2 * 500.0 * 500.0 / 0.0015;
    UzProbe calc = ClayBetweenSands(0, 0);
    calc.m_dShuiWei = 5.0;
    calc.m_dFenCengH = 2.0;
    calc.m_bMidPoint = 1;
    CMTChenJiangRes res;
    // JiSuanFinal creates the rows with their final settlement; JiSuanSomeTime then fills in the
    // degrees on those same rows, so the order matters.
    calc.JiSuanFinal(res);
    ASSERT_GE(res.m_aRes.size(), 6u);
    calc.JiSuanSomeTime(t, res);
    double expected = 0.0;
    for (const CMTChenJiangResOne& row : res.m_aRes) {
        SCOPED_TRACE(row.m_dBG);
        const double zm = row.m_dBG + row.m_dHou / 2;
        const double Uz = zm > -2 || zm < -12 ? 1.0 : Gjd::GetUz(0.2, 1.0);
        EXPECT_NEAR(row.m_dUz, Uz, 1e-12);
        EXPECT_EQ(row.m_dUr, 0.0);
        // Without radial drainage Ur is 0, and 1 − (1 − Uz)·(1 − 0) leaves Uz.
        EXPECT_DOUBLE_EQ(row.m_dUrz, row.m_dUz);
        // The linear e-p line makes the strain degree the stress degree (the
        // curve interpolates in single precision).
        EXPECT_NEAR(row.m_dUrz1, Uz, 1e-6);
        expected += row.GetChenJiang() * Uz;
    }
    EXPECT_NEAR(res.GetCur(1.1), 1.1 * expected, 1e-6 * expected);
}

TEST(GcSettleUz, StrainDegreeWithoutStressOrBeforeLoadingIsZero) {
    UzProbe calc = ClayBetweenSands(1e6, 2e6);
    calc.m_dShuiWei = 5.0;
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    ASSERT_FALSE(res.m_aRes.empty());
    calc.JiSuanSomeTime(10.0, res);
    for (const CMTChenJiangResOne& row : res.m_aRes) {
        EXPECT_FALSE(std::isnan(row.m_dUrz1));
        if (row.m_dUz == 0.0) EXPECT_EQ(row.m_dUrz1, 0.0);
    }
    // The sum over the whole depth must vanish before loading starts at 1e6 s, including rows
    // which the condition in the loop passes over.
    EXPECT_EQ(res.GetCur(1.0), 0.0);
    UzProbe unloaded;
    unloaded.SetDiCeng(Borehole(0.0, {{-3.0}}));
    CMTChenJiangRes rows;
    unloaded.JiSuanFinal(rows);
    unloaded.JiSuanSomeTime(1e7, rows);
    for (const CMTChenJiangResOne& row : rows.m_aRes) EXPECT_EQ(row.m_dUrz1, 0.0);
}

}  // namespace consolidation_test
