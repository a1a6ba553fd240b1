// The handbook pressure method, the current force and the combined
// wave-current force.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitymodel/bo_lang.h>
#include <winport/encoding.h>

#include "piercalc/bo_lang_js.h"
#include "wave/bo_lang_js_probe.h"

namespace bo_lang_handbook_test {

using P = BoLangJsProbe;
// Recomputes wave pressures, current forces and wave-current results from closed formulas and
// compares them with what the calculation returns. Pile() sets up the common case and the tests
// then change single fields. Dynamic() supplies the expected velocity pressure at a depth below
// still water. BoLangJsProbe gives the search tests access to intermediate steps.
constexpr double kPi = std::numbers::pi;

// Still water at 0 over a bed at −12, L 60, T 8, H 2, round D 0.8.
CBoLangJs Pile() {
    CBoLangJs b;
    b.SetBaseValue(0.8f, -12.0f, 0.0f, 1.0f, 0.0f);
    b.SetBLValue(60.0f, 8.0f, 2.0f, 10.25f, 2);
    // At 0 the crest stands at the pile; a later test moves it by 15, a quarter of the wave length
    // 60.
    b.m_fX = 0.0;
    return b;
}

double Dynamic(const CBoLangJs& b, double z) {
    // z counts downward from still water and d is the water depth, so cosh is largest at the
    // surface and falls to 1 at the bed, where z = 12.
    const double k = 2 * kPi / b.m_fL, d = 12;
    const double u = kPi * b.m_fH / b.m_fT * std::cosh(k * (d - z)) / std::sinh(k * d);
    return 1.7 * b.m_fGama * u * u / (2 * 9.8);
}

TEST(PcWaveCurrentHandbook, PressureBlocks) {
    CBoLangJs b = Pile();
    double f = 0, m = 0;
    const double d = b.m_fD;
    // Arguments are the pressures at top and bottom, the block's height and its distance below the
    // reference level. The moment is taken about that level: 5 over 3 m acts 1.5 m down.
    b.Get_JuXing_HeLi_WanJu(5, 5, 3, 0, f, m);
    EXPECT_NEAR(f, d * 3 * 5, 1e-12);
    EXPECT_NEAR(m, d * 5 * 9 / 2.0, 1e-12);
    // A triangle from 0 at 1 m below the top to 6 at 4 m: its centroid 3 m down.
    b.Get_JuXing_HeLi_WanJu(0, 6, 3, 1, f, m);
    EXPECT_NEAR(f, d * 9, 1e-12);
    EXPECT_NEAR(m, d * 9 * 3, 1e-12);
    b.Get_JuXing_HeLi_WanJu(6, 0, 3, 1, f, m);
    // With the larger pressure at the top, the centroid is a third of the height down: 1 + 1 = 2
    // m.
    EXPECT_NEAR(m, d * 9 * 2, 1e-12);
    double p = 0;
    b.Get_DSYL_ShouCe(-1, p);
    EXPECT_NEAR(p, Dynamic(b, 0), 1e-12) << "above still water counts as 0";
}

TEST(PcWaveCurrentHandbook, SubmergedAndDryMembers) {
    CBoLangJs b = Pile();
    const double k = 2 * kPi / 60, d = 12;
    const double eta = 1 + kPi * 4 / (8 * 60) * std::cosh(k * d) * (std::cosh(2 * k * d) + 2) / std::pow(std::sinh(k * d), 3);
    const double ps = 10.25 * eta, h = 7;
    const double p1 = Dynamic(b, 3), p2 = Dynamic(b, 10);
    const double w = b.m_fD;
    const double force = w * h * ps + w * h * (p1 + p2) / 2;
    // The pressure falls from p1 at the top to p2 at the bottom. It is split into a rectangle of
    // p2, acting at h / 2, and a triangle of p1 - p2, acting at h / 3 below the top.
    const double aboutTop = w * h * ps * h / 2 + w * h * (p2 * h / 2 + 0.5 * (p1 - p2) * h / 3);
    double p = 0, m = 0;
    ASSERT_EQ(b.GetZongPM_ShouCe(-10, -3, p, m), 1);
    EXPECT_NEAR(p, force, 1e-9 * force);
    // The result is the moment about the member's bottom, so the moment about the top is
    // subtracted from force times height.
    EXPECT_NEAR(m, force * h - aboutTop, 1e-9 * force * h);
    // Wholly above the crest: nothing.
    ASSERT_EQ(b.GetZongPM_ShouCe(5, 8, p, m), 1);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(m, 0.0);
}

TEST(PcWaveCurrentHandbook, NoCrestGivesNoBlocksAboveStillWater) {
    CBoLangJs b = Pile();
    // Starting from 1 shows that the call itself writes the zeros.
    double p = 1, m = 1;
    b.m_fH = 0;
    ASSERT_EQ(b.GetZongPM_ShouCe(-10, 3, p, m), 1);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(m, 0.0);
    // A quarter wave from the crest: cos kx = 0, the surface at its trough
    // side; every value stays finite.
    b.m_fH = 2;
    b.m_fX = 15;
    for (double top : {3.0, 0.0, -1.0}) {
        ASSERT_EQ(b.GetZongPM_ShouCe(-10, top, p, m), 1);
        EXPECT_TRUE(std::isfinite(p) && std::isfinite(m)) << top;
    }
    // A crest just reaching the top: the block above still water is there.
    b.m_fX = 0;
    ASSERT_EQ(b.GetZongPM_ShouCe(-10, 0.5, p, m), 1);
    double below = 0, ignored = 0;
    ASSERT_EQ(b.GetZongPM_ShouCe(-10, 0.0, below, ignored), 1);
    // The second member ends at still water, so the difference in force is the block between 0 and
    // 0.5.
    EXPECT_GT(p, below);
}

TEST(PcWaveCurrentFlow, CurrentForceAndPointOfAction) {
    CBoLangJs b = Pile();
    b.SetSLValue(1.5f, 0.5f, 1.025f, 0);
    double fw = 0, z = 0;
    // The top above water: the wetted height from the bed (the bottom lies below it).
    ASSERT_EQ(b.JsSL(-13, 3, fw, z), 1);
    EXPECT_NEAR(fw, b.m_fCw * b.m_fRou / 2 * 0.25 * 12 * b.m_fD, 1e-9);
    // With the half flag at 0 the force acts two thirds of the wetted height above the bed: -12 +
    // 8 = -4. With the flag at 1 it acts at mid-height, as checked below.
    EXPECT_NEAR(z, -12 + 2 * 12 / 3.0, 1e-9);
    b.m_nSLHalf = 1;
    ASSERT_EQ(b.JsSL(-10, -2, fw, z), 1);
    EXPECT_NEAR(fw, b.m_fCw * b.m_fRou / 2 * 0.25 * 8 * b.m_fD, 1e-9);
    EXPECT_NEAR(z, -6, 1e-9);
    auto out = calcframe::TextFile::ToMemory();
    b.m_pFile = out.get();
    // The member starts 1 m above the water, so the wetted height comes out as 0 - 1 = -1. The
    // call returns 0 with no force and logs that height; the log is GBK and is converted before
    // the search.
    EXPECT_EQ(b.JsSL(1, 3, fw, z), 0);
    EXPECT_EQ(fw, 0.0);
    EXPECT_NE(winport::GbkToUtf8(out->Bytes()).text.find("构件在水中高度L(m)：-1.000000\n"), std::string::npos) << out->Bytes();
}

TEST(PcWaveCurrentSearch, WaveNumberAndKcWithoutCurrent) {
    CBoLangJs b = Pile();
    b.m_fV = 0;
    ASSERT_EQ(P::k1(b), 1);
    // The expected length comes from period 8 and depth 12, not from the 60 given in Pile().
    const double l = gravitymodel::CMTBoLang::JsBoChang(8, 12);
    EXPECT_NEAR(b.m_fK, 2 * kPi / l, 1e-4);
    double kc = 0;
    ASSERT_EQ(P::kc(b, kc), 1);
    const double um = kPi * 2 / (8 * std::tanh(b.m_fK * 12));
    EXPECT_NEAR(kc, um * 8 / b.m_fD, 1e-9);
    b.m_fV = 2 * um;  // a current faster than the orbital velocity
    EXPECT_EQ(P::kc(b, kc), 1);
    // Once the current exceeds the orbital velocity um, the formula changes from um * T / D to pi
    // * V * T / D.
    EXPECT_NEAR(kc, kPi * 8 * 2 * um / b.m_fD, 1e-9);
    b.m_fD = 0;
    // A zero diameter would be a divisor, so the call reports failure and sets the result to 0.
    EXPECT_EQ(P::kc(b, kc), 0);
    EXPECT_EQ(kc, 0.0);
}

TEST(PcWaveCurrentSearch, GoverningPhaseIsTheLargestOfTheSteps) {
    // 1 searches for the largest force, 2 for the largest moment.
    for (int by : {1, 2}) {
        CBoLangJs b = Pile();
        b.m_fV = 0.8;
        b.m_nMaxBy = by;
        double t = -1, p = 0, m = 0;
        ASSERT_EQ(b.JisuanBoliuPM(-12, 4, t, p, m), 1);
        // A copy is taken because the phase calls below may rewrite the curve; the last one, at
        // the governing phase, must reproduce it.
        const std::vector<float> curve = b.m_cPtP;
        ASSERT_FALSE(curve.empty());
        const double eta = P::eta(b);
        // 100 steps of 0.08 cover the period of 8. None may exceed the result found, compared by
        // absolute value because forces change sign.
        for (int i = 0; i < 100; ++i) {
            double pi = 0, mi = 0;
            P::ptmt(b, -12, 4, i * 0.08, eta, pi, mi);
            EXPECT_GE(std::fabs(by == 1 ? p : m) + 1e-5, std::fabs(by == 1 ? pi : mi)) << i;
        }
        double pt = 0, mt = 0;
        P::ptmt(b, -12, 4, t, eta, pt, mt);
        EXPECT_NEAR(pt, p, 1e-9 * std::fabs(p));
        EXPECT_NEAR(mt, m, 1e-9 * std::fabs(m));
        EXPECT_EQ(b.m_cPtP, curve) << "the curve holds the governing phase";
    }
}

TEST(PcWaveCurrentSearch, ZeroForcesKeepPhaseZero) {
    CBoLangJs b = Pile();
    b.m_fH = 0;
    b.m_fV = 0;
    // The start values differ from the expected zeros, so each output must be written. With no
    // wave and no current no phase beats the first, and the search stays at 0.
    double t = -1, p = 1, m = 1;
    ASSERT_EQ(b.JisuanBoliuPM(-12, 4, t, p, m), 1);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(m, 0.0);
}

}  // namespace bo_lang_handbook_test
