// Standing-wave profiles against independent closed forms, the store and
// report conventions, and the mended limit rule of the shallow clause.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <calcframe/typed_format.h>
#include <gravitychecks/bo_lang_li_ji_suan.h>
#include <gravitymodel/bl_one_res_data.h>

#include "wave_test_support.h"

namespace wave_standing_test {

namespace {

using Calc = CBoLangLiJiSuan_JTS145_2_2013;
using gravitymodel::CBLOneResData;
using gcwave_test::Text;

constexpr double kPi = std::numbers::pi;

// Airy pressure at depth z below still water.
double Airy(double gamma, double H, double L, double d, double z) {
    // At z = 0 the quotient is 1 and the result γH; at the bed, z = d, the upper cosh is 1 and
    // γH/cosh(2πd/L) remains.
    return gamma * H * std::cosh(2 * kPi * (d - z) / L) / std::cosh(2 * kPi * d / L);
}

void ExpectProfile(const CBLOneResData& p, const std::vector<std::pair<double, double>>& points, double uplift,
                   double tol = 1e-4) {
    // The sizes are asserted first, since the loop indexes both lists by the expected count. A
    // failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(p.n, static_cast<int>(points.size()));
    ASSERT_EQ(p.Elevations.size(), points.size());
    ASSERT_EQ(p.Pressures.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(p.Elevations[k], points[k].first, tol) << "point " << k;
        EXPECT_NEAR(p.Pressures[k], points[k].second, tol) << "point " << k;
    }
    // A stored profile carries ModeFlag 1; Filled() uses 0 so that a store into it would be
    // noticed.
    EXPECT_EQ(p.ModeFlag, 1);
    EXPECT_NEAR(p.BasePressure, uplift, tol);
}

// A profile with every field set, for the writer-mode checks.
CBLOneResData Filled() {
    CBLOneResData p;
    p.n = 2;
    p.Elevations = {1.5, -3.25};
    p.Pressures = {7.0, 9.5};
    p.ModeFlag = 0;
    p.BasePressure = 4.25;
    p.CurrentTopP = 1.0;
    return p;
}

// Compares the doubles exactly, with no tolerance: writer mode must not even recompute and store
// nearly equal values.
void ExpectSame(const CBLOneResData& a, const CBLOneResData& b) {
    EXPECT_EQ(a.n, b.n);
    EXPECT_EQ(a.Elevations, b.Elevations);
    EXPECT_EQ(a.Pressures, b.Pressures);
    EXPECT_EQ(a.ModeFlag, b.ModeFlag);
    EXPECT_EQ(a.BasePressure, b.BasePressure);
    EXPECT_EQ(a.CurrentTopP, b.CurrentTopP);
}

// Finds the value, rounded to three decimals, anywhere in the text. It doesn't tell which row
// holds it, so rows that matter are checked with their full text.
bool Has(const std::string& text, double value) {
    return text.find(calcframe::FormatTyped("%.3f", value)) != std::string::npos;
}

TEST(GcWaveStanding, DefaultExampleByClause814MatchesAiry) {
    const double H = 2, d = 10, d1 = 8, gamma = 10.25;
    // One wave length feeds both the call and the closed forms, so a difference can't come from L.
    const double L = gcwave_test::WaveLength(5, d);
    CBLOneResData crest, trough;
    Calc::JiSuan_8_1_4(crest, trough, H, L, d, d1, gamma, nullptr, 0);
    // Crest: H above still water, γH at it, Airy at d1/3, 2d1/3 and d1.
    ExpectProfile(crest,
                  {{2, 0}, {0, 20.5}, {-8.0 / 3, Airy(gamma, H, L, d, 8.0 / 3)},
                   {-16.0 / 3, Airy(gamma, H, L, d, 16.0 / 3)}, {-8, Airy(gamma, H, L, d, 8)}},
                  Airy(gamma, H, L, d, 8));
    // Fixed numbers beside the formula check. They also catch a change in the wave length helper,
    // which would shift the computed and the expected values together.
    EXPECT_NEAR(crest.Pressures[2], 13.5701, 1e-4);
    EXPECT_NEAR(crest.Pressures[3], 9.5401, 1e-4);
    EXPECT_NEAR(crest.Pressures[4], 7.5488, 1e-4);
    // Trough: hs = πH²/(L·tanh(2πd/L)); p′s = γ(H − hs); p′d = γH/cosh(2πd/L);
    // p′b = p′s − (p′s − p′d)(d1 + hs − H)/(d + hs − H).
    const double hs = kPi * H * H / (L * std::tanh(2 * kPi * d / L));
    EXPECT_NEAR(hs, 0.36654, 1e-5);
    const double ps = gamma * (H - hs), pd = gamma * H / std::cosh(2 * kPi * d / L);
    // Linear between p′s at depth H − hs and p′d at depth d. The foot lies 6.367 m down that 8.367
    // m stretch: 16.743 − 9.619 · 0.761 = 9.423.
    const double pb = ps - (ps - pd) * (d1 + hs - H) / (d + hs - H);
    ExpectProfile(trough, {{0, 0}, {-(H - hs), ps}, {-8, pb}}, pb);
    EXPECT_NEAR(trough.Pressures[1], 16.7430, 1e-4);
    EXPECT_NEAR(pb, 9.4233, 1e-3);

    // The report prints the stored numbers.
    CRTF w;
    // The report run gets filler profiles rather than the results, so the numbers it prints must
    // come from the inputs. The filler has to come back unchanged.
    CBLOneResData c2 = Filled(), t2 = Filled();
    Calc::JiSuan_8_1_4(c2, t2, H, L, d, d1, gamma, &w, 0);
    ExpectSame(c2, Filled());
    ExpectSame(t2, Filled());
    const std::string text = Text(w);
    for (double v : {crest.Pressures[2], crest.Pressures[3], crest.Pressures[4], trough.Pressures[1], pb})
        EXPECT_TRUE(Has(text, v)) << v << "\n" << text;
    // A step a row beside the clause it follows.
    EXPECT_NE(text.find("|8.1.4.1 (6)|墙底处波浪压力强度 pb||" + calcframe::FormatTyped("%.3f", crest.Pressures[4]) + "|kPa|"),
              std::string::npos) << text;
    EXPECT_NE(text.find("|8.1.3.2 (4)|"), std::string::npos);  // the trough cites 8.1.3.2
}

TEST(GcWaveStanding, DeepWaterHalvesTheDepth) {
    const double H = 1, L = 20, d = 12, gamma = 10;  // d/L 0.6: d counts as L/2
    {
        SCOPED_TRACE("d1 0.4L: not deep");
        CBLOneResData crest, trough;
        const double d1 = 8;
        // d1/L = 0.4 keeps the foot above the L/2 = 10 m limit. The last argument, 5, is the still
        // water level, so each expected elevation is shifted by 5.
        Calc::JiSuan_8_1_4(crest, trough, H, L, d, d1, gamma, nullptr, 5);
        ExpectProfile(crest,
                      {{6, 0}, {5, 10}, {5 - d1 / 3, Airy(gamma, H, L, 10, d1 / 3)},
                       {5 - 2 * d1 / 3, Airy(gamma, H, L, 10, 2 * d1 / 3)}, {5 - d1, Airy(gamma, H, L, 10, d1)}},
                      Airy(gamma, H, L, 10, d1));
        // The trough's wall foot keeps the depth as given in its denominator.
        const double hs = std::min(H, kPi * H * H / (L * std::tanh(2 * kPi * 10 / L)));
        const double ps = gamma * (H - hs), pd = gamma * H / std::cosh(2 * kPi * 10 / L);
        // hs and p′d use the reduced depth 10, this denominator the full 12: the fraction is
        // 7.158/11.158 = 0.641. With 10 it would be 0.782 and the foot pressure lower.
        const double pb = ps - (ps - pd) * (d1 + hs - H) / (d + hs - H);
        ExpectProfile(trough, {{5, 0}, {5 - (H - hs), ps}, {5 - d1, pb}}, pb);
        CRTF w;
        Calc::JiSuan_8_1_4(crest, trough, H, L, d, d1, gamma, &w, 5);
        // The reduced depth changes the numbers that follow, so the note has to be the first line
        // of the report.
        EXPECT_EQ(gcwave_test::Lines(w).front(), "依据规范8.1.4.2，d/L ≥ 0.5，d取为L/2");
    }
    {
        SCOPED_TRACE("d1 0.55L: deep");
        CBLOneResData crest, trough;
        // The foot at 11 m is deeper than L/2 = 10 m. The profile ends at L/2 with zero pressure,
        // its inner points lie at thirds of L/2 instead of d1, and the uplift vanishes.
        Calc::JiSuan_8_1_4(crest, trough, H, L, d, 11, gamma, nullptr, 0);
        ExpectProfile(crest,
                      {{1, 0}, {0, 10}, {-L / 6, Airy(gamma, H, L, 10, L / 6)},
                       {-L / 3, Airy(gamma, H, L, 10, L / 3)}, {-L / 2, 0}},
                      0);
        EXPECT_EQ(trough.n, 3);
        EXPECT_DOUBLE_EQ(trough.Elevations[2], -L / 2);
        EXPECT_EQ(trough.Pressures[2], 0);
        EXPECT_EQ(trough.BasePressure, 0);
    }
    {
        SCOPED_TRACE("no bed: two points each");
        CBLOneResData crest, trough;
        // With d1 = 0 the points below still water drop out. The list sizes are checked too,
        // because they must agree with the count.
        Calc::JiSuan_8_1_4(crest, trough, 2, 36.5628, 10, 0, 10.25, nullptr, 0);
        EXPECT_EQ(crest.n, 2);
        EXPECT_EQ(trough.n, 2);
        EXPECT_EQ(crest.Elevations.size(), 2u);
        EXPECT_EQ(trough.Pressures.size(), 2u);
    }
}

TEST(GcWaveStanding, Clause813AgainstClosedForms) {
    const double H = 2, d = 6, d1 = 5, gamma = 10;
    const double L = gcwave_test::WaveLength(4, d);  // d/L ≈ 0.27: the formulas hold anywhere
    CBLOneResData crest, trough;
    Calc::JiSuan_8_1_3(crest, trough, H, L, 4, d, d1, gamma, nullptr, 0);
    const double hs = kPi * H * H / (L * std::tanh(2 * kPi * d / L));
    const double pd = gamma * H / std::cosh(2 * kPi * d / L);
    // At the bed the Airy quotient has cosh(0) = 1 on top, so this clause and 8.1.4 share the same
    // bottom pressure.
    EXPECT_NEAR(pd, Airy(gamma, H, L, d, d), 1e-12);  // the bottom value of the Airy profile
    // Read off a straight line that starts at zero, H + hs above still water, and reaches p_d + γd
    // at the bed. Still water lies (H + hs)/(d + H + hs) of the way down.
    const double ps = (pd + gamma * d) * (H + hs) / (d + H + hs);
    // The foot is 5 m down a 6 m stretch, so 5/6 of the drop from p_s to p_d is taken off.
    const double pb = ps - (ps - pd) * d1 / d;
    // The profile runs down to the bed at −d, while the uplift belongs to the foot at d1. Unlike
    // in 8.1.4, the uplift is therefore not the last pressure in the list.
    ExpectProfile(crest, {{H + hs, 0}, {0, ps}, {-d, pd}}, pb, 1e-9);
    const double ps1 = gamma * (H - hs);
    const double pb1 = ps1 - (ps1 - pd) * (d1 + hs - H) / (d + hs - H);
    ExpectProfile(trough, {{0, 0}, {-(H - hs), ps1}, {-d, pd}}, pb1, 1e-9);
    CRTF report;
    CBLOneResData c2 = Filled(), t2 = Filled();
    Calc::JiSuan_8_1_3(c2, t2, H, L, 4, d, d1, gamma, &report, 0);
    ExpectSame(c2, Filled());
    ExpectSame(t2, Filled());
    for (double v : {ps, pd, pb, ps1, pb1}) EXPECT_TRUE(Has(Text(report), v)) << v;

    // Steep short waves: hs° > H, hs = H.
    CBLOneResData steepCrest, steepTrough;
    // The formula gives hs ≈ 28.274/(8 · 0.736) = 4.80, above H = 3. Limited to 3, it puts the
    // crest at H + hs = 6, and the trough's H − hs becomes zero, which leaves no pressure there.
    Calc::JiSuan_8_1_3(steepCrest, steepTrough, 3, 8, 0, 1.2, 1, gamma, nullptr, 0);
    EXPECT_DOUBLE_EQ(steepCrest.Elevations[0], 6);
    EXPECT_DOUBLE_EQ(steepTrough.Elevations[1], 0);
    EXPECT_DOUBLE_EQ(steepTrough.Pressures[1], 0);
    CRTF w;
    Calc::JiSuan_8_1_3(steepCrest, steepTrough, 3, 8, 0, 1.2, 1, gamma, &w, 0);
    EXPECT_NE(Text(w).find("> H = 3.000, 取hs = H|3.000|m|"), std::string::npos) << Text(w);
}

TEST(GcWaveStanding, Clause812StoresSignedTroughAndOneLimitRule) {
    const double gamma = 10.25, d = 10;
    {
        SCOPED_TRACE("an ordinary wave");
        // The period is chosen so that T* = T·√(9.8/d) is exactly the round 8. The expected values
        // below can then be written with 8 and 8² = 64.
        const double H = 3, T = 8 / std::sqrt(9.8 / d);  // T* = 8, H/d 0.3
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_2(crest, trough, H, T, d, gamma, nullptr, 0);
        const double Tx = 8;
        const double m = Tx / (0.00913 * 64 + 0.636 * 8 + 1.2515);
        const double Byt = 2.3104 - 2.5907 * std::pow(8.0, -0.5941);
        const double etac = d * Byt * std::pow(0.3, m);
        // Here 0.6366 + 4.2326 · 0.1339 = 1.203, so the lower bound of 1 doesn't act;
        // FormulaOperations covers the case where it does.
        const double n = std::max(0.636618 + 4.23264 * std::pow(0.3, 1.67), 1.0);
        const double poc = gamma * d *
                           (0.02901 - 0.00011 * std::pow(8.0, 2.14082) +
                            (1.31427 - 1.20064 * std::pow(8.0, -6.6736)) * std::pow(0.3, 8 / (0.03765 * 64 + 0.46443 * 8 + 2.91698)));
        ASSERT_EQ(crest.n, 5);
        EXPECT_NEAR(crest.Elevations[0], etac, 1e-9);
        // With n = 1.203 this is 0.624 of the crest height, and the pressure at that point is
        // 0.283·p_oc.
        EXPECT_NEAR(crest.Elevations[1], 2 * etac / (n + 2), 1e-9);
        EXPECT_NEAR(crest.Pressures[2], poc, 1e-9);
        EXPECT_NEAR(crest.Pressures[1], 2 * poc / ((n + 1) * (n + 2)), 1e-9);
        EXPECT_DOUBLE_EQ(crest.BasePressure, crest.Pressures[4]);
        // Trough kept with its sign: ηt and pressures negative, uplift −p_dt.
        ASSERT_EQ(trough.n, 3);
        EXPECT_LT(trough.Elevations[1], 0);
        EXPECT_LT(trough.Pressures[1], 0);
        EXPECT_DOUBLE_EQ(trough.BasePressure, -trough.Pressures[2]);
        EXPECT_GT(trough.BasePressure, 0);
    }
    {
        SCOPED_TRACE("p_bc negative and larger in magnitude than p_oc");
        // T* = 0.9, H/d = 0.05: p_oc ≈ −48.2, p_bc ≈ −80.2. The signed rule
        // keeps p_bc (−80.2 is not above −48.2); the report agrees.
        const double H = 0.5, T = 0.9 / std::sqrt(9.8 / d);
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_2(crest, trough, H, T, d, gamma, nullptr, 0);
        const double poc = crest.Pressures[2], pbc = crest.Pressures[3];
        EXPECT_LT(pbc, 0);
        EXPECT_GT(std::fabs(pbc), std::fabs(poc));
        // A limit on magnitudes would have replaced −80.2 by −48.2. The comparison has to keep the
        // signs.
        EXPECT_LT(pbc, poc);  // stored as computed: not limited
        CRTF w;
        Calc::JiSuan_8_1_2(crest, trough, H, T, d, gamma, &w, 0);
        const std::string text = Text(w);
        // The report must take the same decision as the store: no limiting row, and the unlimited
        // value printed.
        EXPECT_EQ(text.find("pbc > poc"), std::string::npos) << text;
        EXPECT_TRUE(Has(text, pbc));
    }
    {
        SCOPED_TRACE("|p_dt| > |p_ot|: the trough foot takes p_ot");
        const double H = 0.5, T = 3 / std::sqrt(9.8 / d);
        CBLOneResData crest, trough;
        Calc::JiSuan_8_1_2(crest, trough, H, T, d, gamma, nullptr, 0);
        const double pot = trough.Pressures[1];
        EXPECT_DOUBLE_EQ(trough.Pressures[2], pot);
        // The uplift is derived after the limit, so it is the replaced pressure with its sign
        // turned.
        EXPECT_DOUBLE_EQ(trough.BasePressure, -pot);
        CRTF w;
        CBLOneResData c2 = Filled(), t2 = Filled();
        Calc::JiSuan_8_1_2(c2, t2, H, T, d, gamma, &w, 0);
        ExpectSame(c2, Filled());
        ExpectSame(t2, Filled());
        // Label, reason and value are checked as one row, so the report can't announce the limit
        // and still print the unlimited pressure.
        EXPECT_NE(Text(w).find("|pdt|pdt > pot，取pdt = pot|" + calcframe::FormatTyped("%.3f", pot) + "|kPa|"),
                  std::string::npos)
            << Text(w);
    }
}

TEST(GcWaveStanding, FormulaOperations) {
    EXPECT_DOUBLE_EQ(Calc::Getp_8128(0.1, 0.5, 2, 10, 10, 5), Calc::Getp_81213(0.1, 0.5, 2, 10, 10, 5));
    // The ratio 5/10 is raised to the power 2: 100 · (0.1 + 0.5 · 0.25) = 22.5. The crest and
    // trough forms must agree on it.
    EXPECT_DOUBLE_EQ(Calc::Getp_8128(0.1, 0.5, 2, 10, 10, 5), 10 * 10 * (0.1 + 0.5 * 0.25));
    EXPECT_DOUBLE_EQ(Calc::Getn_8127(0.001, 10), 1.0);  // never below 1
    double hs0 = 0;
    // The return value is limited to the wave height 3, while the pointer receives the unlimited
    // height, about 4.80. The report needs both to explain the limit.
    EXPECT_DOUBLE_EQ(Calc::Geths_8131(3, 8, 1.2, &hs0), 3);
    EXPECT_GT(hs0, 3);
    EXPECT_DOUBLE_EQ(Calc::GetPd1_8137(2, 30, 8, 10), Calc::GetPd_8132(2, 30, 8, 10));
    // At still water the depth terms cancel and γH = 20 is left.
    EXPECT_DOUBLE_EQ(Calc::GetPz_8142(2, 30, 8, 10, 0), 20);
    // Half of the depth 8 takes off half of the drop from 20 to 10.
    EXPECT_DOUBLE_EQ(Calc::GetPb_8134(20, 10, 8, 4), 15);
}

}  // namespace

}  // namespace wave_standing_test
