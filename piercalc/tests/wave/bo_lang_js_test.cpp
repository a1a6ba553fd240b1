// Wave forces on a pile by the code formulas: the design wave length, the
// totals against quadrature of the point formulas, the correction
// coefficients, the governing-force rule and the force curve.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitymodel/bo_lang.h>
#include <winport/encoding.h>

#include "piercalc/bo_lang_js.h"
#include "wave/bo_lang_js_probe.h"

namespace bo_lang_js_test {

using P = BoLangJsProbe;

// Composite Simpson rule of f over [a, b].
template <class F>
double Simpson(F f, double a, double b, int n = 4000) {
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    // The ends weigh 1 and the interior points 4 and 2 in turn, so n must be even: the last
    // interior point, n − 1, has to be odd to get its 4.
    for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

// Still water at 0, the bed at −depth.
CBoLangJs Pile(double l, double depth, int section) {
    CBoLangJs b;
    // With the water at 0 and the bed at −depth, a height z above the bed is elevation + depth:
    // for depth 12, elevation −12 is z = 0 and elevation 1 is z = 13.
    b.SetBaseValue(0.8f, static_cast<float>(-depth), 0.0f, 1.2f, 0.0f);
    b.SetBLValue(static_cast<float>(l), 8.0f, 2.0f, 10.25f, section);
    return b;
}

// Compares the iterated length with the separate routine of gravitymodel for T 8 and d = 2.64 −
// (2.64 − 16.64) = 16.64, then with a fixed number, so a fault common to both routines would still
// show.
TEST(PcWaveLength, ConvergesToTheDispersionRoot) {
    CBoLangJs b;
    b.m_fT = 8.0;
    b.m_fShuiWei = 2.64;
    b.m_fNiMianBG = 2.64 - 16.64;
    double l = 0;
    EXPECT_EQ(b.JsSheJiL(l), 1);
    EXPECT_NEAR(l, gravitymodel::CMTBoLang::JsBoChang(8.0, 16.64), 1e-4);
    EXPECT_NEAR(l, 84.372, 1e-3);
    EXPECT_EQ(b.m_fL, 100.0) << "the caller stores L";

    // The length is filled in although the result is 0: 9.8 · 8² / 2π = 99.822. A caller must test
    // the return value, not the length.
    b.m_fNiMianBG = b.m_fShuiWei;  // d = 0: the deep-water length
    EXPECT_EQ(b.JsSheJiL(l), 0);
    EXPECT_NEAR(l, 99.822, 1e-3);
}

// One case: the stretch z1 … z2 as heights above the bed, not elevations, with the wave length,
// depth and section kind. The cases below use each of the kinds 0 to 4 once, and the first and
// fourth reach above still water.
struct Stretch {
    double z1, z2, l, depth;
    int section;
};

class PcWaveTotals : public ::testing::TestWithParam<Stretch> {};

TEST_P(PcWaveTotals, EqualTheQuadratureOfThePointForces) {
    const Stretch s = GetParam();
    CBoLangJs b = Pile(s.l, s.depth, s.section);
    // Relative error; the floor of 1e-30 keeps an expected value of 0 from dividing by zero.
    auto rel = [](double a, double e) { return std::fabs(a - e) / std::max(std::fabs(e), 1e-30); };
    const double pd = Simpson([&](double z) { return P::pD(b, z); }, s.z1, s.z2);
    // The lever arm starts at z1, so the closed moments must refer to the lower end of the stretch
    // and not to the bed. The two differ whenever z1 is not 0.
    const double md = Simpson([&](double z) { return P::pD(b, z) * (z - s.z1); }, s.z1, s.z2);
    const double pi = Simpson([&](double z) { return P::pI(b, z); }, s.z1, s.z2);
    const double mi = Simpson([&](double z) { return P::pI(b, z) * (z - s.z1); }, s.z1, s.z2);
    EXPECT_LT(rel(P::PD(b, s.z1, s.z2), pd), 1e-9);
    EXPECT_LT(rel(P::MD(b, s.z1, s.z2), md), 1e-9);
    EXPECT_LT(rel(P::PI(b, s.z1, s.z2), pi), 1e-9);
    EXPECT_LT(rel(P::MI(b, s.z1, s.z2), mi), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Stretches, PcWaveTotals,
                         ::testing::Values(Stretch{2, 14.5, 60, 12, 2}, Stretch{0, 12, 60, 12, 4},
                                           Stretch{3.5, 9, 40, 10, 0}, Stretch{0, 21, 120, 20, 1},
                                           Stretch{5, 6, 84.372, 16.64, 3}));

// Fixed values complete the quadrature test, which compares the closed totals with the point
// formulas and so cannot see a wrong factor that both share.
TEST(PcWaveTotals, WorkedRoundPile) {
    // L 60, d 12, z 2 … 14.5, CD 1.2, CM 2, γ 10.25, D 0.8, H 2.
    CBoLangJs b = Pile(60, 12, 2);
    EXPECT_NEAR(P::PD(b, 2, 14.5), 5.0478, 1e-4);
    EXPECT_NEAR(P::MD(b, 2, 14.5), 40.777, 1e-3);
    EXPECT_NEAR(P::PI(b, 2, 14.5), 10.646, 1e-3);
    EXPECT_NEAR(P::MI(b, 2, 14.5), 76.395, 1e-3);
    EXPECT_NEAR(P::MD(b, 0, 12), 25.584, 1e-3);
}

// H/d and d/L set through the depth 10 and H, L.
void SetRatios(CBoLangJs& b, double hd, double dl) {
    // The depth is 0 − (−10) = 10, so ratios 0.1 and 0.03 give H = 1 and L = 333.3. dl must not be
    // 0; the case without a wave length sets m_fL directly.
    b.m_fShuiWei = 0.0;
    b.m_fNiMianBG = -10.0;
    b.m_fH = hd * 10.0;
    b.m_fL = 10.0 / dl;
}

TEST(PcWaveCoefficients, TablesAndTheirRanges) {
    CBoLangJs b;
    double v = 0;
    SetRatios(b, 0.1, 0.03);
    EXPECT_EQ(P::afa(b, v), 1);
    EXPECT_NEAR(v, 2.375, 1e-9);
    // Must come before the β look-up, which loads its own table into m_fTab.
    EXPECT_NEAR(b.m_fTab[0][1], 2.0, 0) << "the α table is the working table";
    EXPECT_EQ(P::beta(b, v), 1);
    // The expected 2.88 is halfway between two table entries, so a look-up that took the nearest
    // entry would fail.
    EXPECT_NEAR(v, (3.3 + 2.46) / 2, 1e-9);
    // Outside the α range the result is 0 but the factor is 1, so multiplying by it changes
    // nothing.
    SetRatios(b, 0.1, 0.5);
    EXPECT_EQ(P::afa(b, v), 0);
    EXPECT_EQ(v, 1.0);
    SetRatios(b, 0.3, 0.3);  // H/d above 0.2: corrected up to d/L 0.35
    EXPECT_EQ(P::afa(b, v), 1);
    EXPECT_NEAR(v, (1.1 + 1.1) / 2, 1e-9);
    SetRatios(b, 0.1, 0.045);
    EXPECT_EQ(P::yp(b, v), 1);
    EXPECT_NEAR(v, 2.3, 1e-9);
    EXPECT_EQ(P::ym(b, v), 1);
    EXPECT_NEAR(v, 2.575, 1e-9);
    SetRatios(b, 0.1, 0.25);
    EXPECT_EQ(P::yp(b, v), 1);
    EXPECT_EQ(v, 1.0);
    // Without a wave length both look-ups return 0, but γP is left at the neutral 1 and α at 0, so
    // an α from a failed look-up must not be used as a multiplier.
    b.m_fL = 0.0;
    EXPECT_EQ(P::yp(b, v), 0);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(P::afa(b, v), 0);
    EXPECT_EQ(v, 0.0);
}

TEST(PcWaveCoefficients, CrestHeightByHOverD) {
    CBoLangJs b;
    // H is 1.25 and the table gives η/H, here midway between its two entries: (0.565 + 0.59) / 2 =
    // 0.5775, so η = 0.7219. Past the last entry the ratio stays at 0.79, so H = 9 gives 7.11.
    SetRatios(b, 0.125, 0.1);  // between 0.565 and 0.59
    EXPECT_NEAR(P::eta(b), 0.5775 * 1.25, 1e-9);
    SetRatios(b, 0.9, 0.1);  // beyond the table
    EXPECT_NEAR(P::eta(b), 0.79 * 9, 1e-9);
}

// When the largest drag is below half the largest inertia force, the governing force is the
// inertia force alone, without any combined factor.
TEST(PcWaveGoverning, InertiaGovernsAThickPileInALowWave) {
    CBoLangJs b = Pile(60, 12, 2);
    b.m_fD = 2.0;
    b.m_fH = 0.5;
    double pMax = 0, mMax = 0;
    ASSERT_EQ(b.GetZongPM(-12, 1, pMax, mMax, 0), 1);
    const double eta = P::eta(b);
    // The inertia force is taken up to half a wave height below the crest, the drag up to the
    // crest itself. Both stop at the member top, elevation 1 or z = 13.
    const double top = std::min(12 + eta - b.m_fH / 2, 13.0);
    const double pi = P::PI(b, 0, top);
    ASSERT_LT(P::PD(b, 0, std::min(12 + eta, 13.0)), 0.5 * pi);
    EXPECT_EQ(b.m_bGuanXing, 1);
    EXPECT_NEAR(pMax, pi, 1e-9 * pi);
    EXPECT_NEAR(mMax, P::MI(b, 0, top), 1e-9 * mMax);
    // The stretch crosses still water, so m_nDivUp = 5 gives 5 points above it and m_nDivDown = 10
    // steps give 11 from there down. The curve holds floats, hence the looser tolerance of the
    // point checks.
    ASSERT_EQ(b.m_cPtZ.size(), 16u);
    ASSERT_EQ(b.m_cPtP.size(), 16u);
    for (std::size_t i = 0; i < b.m_cPtZ.size(); ++i)
        EXPECT_NEAR(b.m_cPtP[i], P::pI(b, b.m_cPtZ[i]), 1e-4 * P::pI(b, b.m_cPtZ[i]));
    EXPECT_NEAR(b.m_cPtZ.front(), 12 + eta - b.m_fH / 2, 1e-5) << "the curve stops half a wave below the crest";
}

TEST(PcWaveGoverning, DragGovernsWithTheCombinedFactor) {
    CBoLangJs b = Pile(60, 12, 2);
    b.m_fD = 0.3;
    b.m_fH = 3.0;
    double pMax = 0, mMax = 0;
    ASSERT_EQ(b.GetZongPM(-12, 5, pMax, mMax, 0), 1);
    const double eta = P::eta(b);
    const double pd = P::PD(b, 0, 12 + eta), md = P::MD(b, 0, 12 + eta);
    const double pi = P::PI(b, 0, 12 + eta - 1.5), mi = P::MI(b, 0, 12 + eta - 1.5);
    ASSERT_GE(pd, 0.5 * pi);
    // The factor joins the inertia rule without a jump: at pd = 0.5·pi it is 1 + 0.25 · 4 = 2, and
    // 2·pd is again pi. The moment has its own factor m, formed from the moment ratio.
    const double c = 1 + 0.25 * (pi / pd) * (pi / pd);
    const double m = 1 + 0.25 * (mi / md) * (mi / md);
    EXPECT_EQ(b.m_bGuanXing, 0);
    EXPECT_NEAR(pMax, c * pd, 1e-9 * pMax);
    EXPECT_NEAR(mMax, m * md, 1e-9 * mMax);
    // The curve is already scaled by c, so a moment integrated from it needs m / c to become m
    // times the drag moment. JiSuanM takes this as its last argument.
    EXPECT_NEAR(b.m_fXsM, m / c, 1e-12);
    EXPECT_NEAR(b.m_cPtP[3], c * P::pD(b, b.m_cPtZ[3]), 1e-4 * b.m_cPtP[3]);
}

TEST(PcWaveGoverning, CorrectionsScaleTheTotals) {
    CBoLangJs b = Pile(200, 4, 2);  // d/L 0.02, H/d 0.5
    double p0 = 0, m0 = 0, p1 = 0, m1 = 0;
    ASSERT_EQ(b.GetZongPM(-4, 3, p0, m0, 0), 1);
    // Read before the second call, which overwrites m_bGuanXing.
    const int governing = b.m_bGuanXing;
    ASSERT_EQ(b.GetZongPM(-4, 3, p1, m1, 1), 1);
    double afa = 0, yp = 0;
    P::afa(b, afa);
    P::yp(b, yp);
    EXPECT_NEAR(afa, 2.8, 1e-9);
    // The corrected force is exactly yp times the plain one only if inertia governs both runs;
    // otherwise the combined factor changes with the corrected ratio. The check that the force
    // grows holds in either case.
    if (governing == 1 && b.m_bGuanXing == 1) EXPECT_NEAR(p1, yp * p0, 1e-9 * p1);
    EXPECT_GT(p1, p0);
}

TEST(PcWaveCurve, PointsAndEdgeCases) {
    CBoLangJs b = Pile(60, 12, 2);
    double p = 1, m = 1;
    // A stretch crossing still water: 5 + 11 points; submerged: 11; above: 6.
    b.m_fD = 0.3;
    b.m_fH = 3.0;
    ASSERT_EQ(b.GetZongPM(-10, 4, p, m, 0), 1);
    EXPECT_EQ(b.m_cPtZ.size(), 16u);
    ASSERT_EQ(b.GetZongPM(-10, -2, p, m, 0), 1);
    EXPECT_EQ(b.m_cPtZ.size(), 11u);
    ASSERT_EQ(b.GetZongPM(0.2, 1.0, p, m, 0), 1);
    EXPECT_EQ(b.m_cPtZ.size(), 6u);
    // The bottom above the crest: 0, the curve kept.
    EXPECT_EQ(b.GetZongPM(5, 8, p, m, 0), 0);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(m, 0.0);
    // These 6 points are left from the 0.2 … 1.0 stretch, so after a result of 0 the curve may
    // belong to an earlier call.
    EXPECT_EQ(b.m_cPtZ.size(), 6u);
    // The top below the bottom: 0 and both curves emptied.
    EXPECT_EQ(b.GetZongPM(-2, -2.1, p, m, 0), 0);
    EXPECT_TRUE(b.m_cPtZ.empty());
    EXPECT_TRUE(b.m_cPtP.empty());
}

TEST(PcWaveCurve, CutsIntegrateTheCurve) {
    CBoLangJs b = Pile(60, 12, 2);
    b.m_fD = 0.3;
    b.m_fH = 3.0;
    double pMax = 0, mMax = 0;
    ASSERT_EQ(b.GetZongPM(-12, 5, pMax, mMax, 0), 1);
    const int n = static_cast<int>(b.m_cPtZ.size());
    float h = 0, mm = 0;
    // Below the last point: the whole curve, Pmax within the trapezoid error.
    ASSERT_EQ(b.JiSuanH(h, -13.0f, -12.0f, n, b.m_cPtZ, b.m_cPtP), 1);
    EXPECT_NEAR(h, pMax, 0.02 * pMax);
    ASSERT_EQ(b.JiSuanM(mm, -12.0f, -12.0f, n, b.m_cPtZ, b.m_cPtP, static_cast<float>(b.m_fXsM)), 1);
    EXPECT_NEAR(mm, mMax, 0.03 * mMax);
    // A cut inside a segment: the part above it, as a hand trapezoid.
    std::vector<float> z = {4, 2, 0}, v = {1, 3, 5};
    ASSERT_EQ(b.JiSuanH(h, 1.0f, 0.0f, 3, z, v), 1);
    // The value at the cut z = 1 is interpolated between 3 and 5 as 4, giving 4 + 3.5 = 7.5.
    EXPECT_NEAR(h, (1 + 3) * 2 / 2.0 + (3 + 4) * 1 / 2.0, 1e-6);
    ASSERT_EQ(b.JiSuanM(mm, 0.0f, 0.0f, 3, z, v, 2.0f), 1);
    // ∫ p·z dz over 0 … 4 with p = 5 − z.
    const double about0 = 5 * 16 / 2.0 - 64 / 3.0;
    // The integral is 40 − 21.333 = 18.667, doubled by xsM to 37.333. Putting each segment's force
    // at its mid-height would give 4 · 3 + 8 · 1 = 20 before doubling, so the true centroid of
    // each trapezoid is needed.
    EXPECT_NEAR(mm, 2.0 * about0, 1e-5);
    // The cut above the first point.
    EXPECT_EQ(b.JiSuanH(h, 4.5f, 0.0f, 3, z, v), 0);
    EXPECT_EQ(h, 0.0f);
    // A cut exactly at the first point counts as not below it, so the result is 0 here too.
    EXPECT_EQ(b.JiSuanM(mm, 4.0f, 0.0f, 3, z, v, 1.0f), 0);
}

// At 60° the cosine is 0.5, which doubles the moment of GetZongPM but not its force. JiSuanH does
// divide: a force of 1 over 2 m gives 2 / 0.5 = 4. At 90° the cosine would be 0, so no division is
// made.
TEST(PcWaveCurve, InclinationDividesShortOfNinetyDegrees) {
    CBoLangJs b = Pile(60, 12, 2);
    double p0 = 0, m0 = 0, p = 0, m = 0;
    ASSERT_EQ(b.GetZongPM(-12, 5, p0, m0, 0), 1);
    b.m_fAngle = 60;
    ASSERT_EQ(b.GetZongPM(-12, 5, p, m, 0), 1);
    EXPECT_NEAR(p, p0, 1e-12) << "the force is not divided";
    EXPECT_NEAR(m, m0 / 0.5, 1e-9 * m);
    std::vector<float> z = {2, 0}, v = {1, 1};
    float h = 0;
    b.JiSuanH(h, 0.0f, 0.0f, 2, z, v);
    EXPECT_NEAR(h, 4.0, 1e-5);
    b.m_fAngle = 90;  // kept: a horizontal member divides nothing
    ASSERT_EQ(b.GetZongPM(-12, 5, p, m, 0), 1);
    EXPECT_NEAR(m, m0, 1e-9 * m);
    b.JiSuanH(h, 0.0f, 0.0f, 2, z, v);
    EXPECT_NEAR(h, 2.0, 1e-6);
}

TEST(PcWaveReport, LinesOfTheTotals) {
    CBoLangJs b = Pile(60, 12, 2);
    auto out = calcframe::TextFile::ToMemory();
    b.m_pFile = out.get();
    double p = 0, m = 0;
    ASSERT_EQ(b.GetZongPM(-12, 5, p, m, 0), 1);
    // The report bytes are GBK, so they are converted before being compared with the literals of
    // this source. The rfind from position 0 tests that the text starts with the crest line.
    const std::string text = winport::GbkToUtf8(out->Bytes()).text;
    EXPECT_EQ(text.rfind("波峰在静水面以上的高度(m)Ytmax =  ", 0), 0u) << text;
    for (const char* line : {"K1 = ", "K3 = ", "K2 = ", "K4 = ", "\n-----------------\n没有修正的结果:\n",
                             "afa系数 =  1.000000\n", "\n波浪力以", "下面是以曲线点为准计算出来的结果:\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("K1 = "), text.find("K3 = "));
    EXPECT_LT(text.find("K3 = "), text.find("K2 = "));
}

TEST(PcWaveSection, UnknownKindKeepsTheCoefficients) {
    CBoLangJs b;
    b.SetBaseValue(0.65f, -14.0f, 2.64f, 1.0f, 7.5f);
    EXPECT_EQ(b.m_fBaseValue5, 7.5) << "stored for the caller";
    b.SetBLValue(60, 8, 2, 10.25f, 2);
    // The unknown kind still returns 1 and is stored, so only the area, 0 for such a kind, shows
    // it in the results. CD and CM remain those of the round pile set just before.
    EXPECT_EQ(b.SetBLValue(60, 8, 2, 10.25f, 7), 1);
    EXPECT_EQ(b.m_fCd, 1.2);
    EXPECT_EQ(b.m_fCm, 2.0);
    EXPECT_EQ(P::pI(b, 3.0), 0.0) << "no area";
    b.m_fNiMianBG = b.m_fShuiWei;
    EXPECT_EQ(P::pD(b, 0.0), 0.0) << "a dry bed";
    EXPECT_EQ(b.IfDIsSmall(), 1);
    // 13 / 60 = 0.217 lies above the limit of 0.2, while the 0.65 used before gives 0.011.
    b.m_fD = 13;
    EXPECT_EQ(b.IfDIsSmall(), 0);
    b.m_fL = 0;
    EXPECT_EQ(b.IfDIsSmall(), 0);
}

}  // namespace bo_lang_js_test
