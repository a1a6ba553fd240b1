// The wave record and the wave length of the dispersion relation.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <calcframe/text_file.h>

#include "gravitymodel/bo_lang.h"

using gravitymodel::CMTBoLang;

namespace {

// Independent solve of L = gT²/2π·tanh(2πd/L) (g = 9.8): plain Newton on
// ω² = g·k·tanh(k·d) in the wave number k, from the deep-water k.
double DispersionLength(double T, double d) {
    const double g = 9.8, w = 2 * std::numbers::pi / T;
    double k = std::max(w * w / g, w / std::sqrt(g * d));
    for (int i = 0; i < 100; ++i) {
        const double t = std::tanh(k * d);
        const double f = g * k * t - w * w;
        const double df = g * t + g * k * d * (1 - t * t);
        const double next = k - f / df;
        if (std::fabs(next - k) < 1e-15 * k) break;
        k = next;
    }
    return 2 * std::numbers::pi / k;
}

}  // namespace

TEST(GmConditionsWave, LengthMatchesTheDispersionRoot) {
    struct Case {
        double T, d, L;
    };
    // The last three are depths where plain fixed-point iteration stalls
    // and used to give the deep-water 99.82 m.
    const Case cases[] = {{8, 10, 70.854},  {8, 20, 88.725},  {8, 5, 53.051},     {8, 1, 24.781},
                          {6, 12, 50.694},  {10, 15, 108.981}, {8, 0.02, 3.541},  {8, 0.01, 2.504},
                          {8, 0.001, 0.792}, {5, 10, 36.5628}};
    for (const Case& c : cases) {
        const double L = CMTBoLang::JsBoChang(c.T, c.d);
        EXPECT_NEAR(L, c.L, 1e-3) << c.T << ", " << c.d;
        EXPECT_NEAR(L, DispersionLength(c.T, c.d), 1e-5) << c.T << ", " << c.d;
        // It is a root: L = L0·tanh(2πd/L).
        EXPECT_NEAR(L, 1.5597184423005745 * c.T * c.T * std::tanh(2 * std::numbers::pi * c.d / L), 1e-6);
    }
    EXPECT_EQ(CMTBoLang::JsBoChang(8, 0), 1.5597184423005745 * 64);
    EXPECT_EQ(CMTBoLang::JsBoChang(8, 9e-6), 1.5597184423005745 * 64);
    EXPECT_EQ(CMTBoLang::JsBoChang(0, 10), 0);
}

TEST(GmConditionsWave, DefaultsRecordAndDesignLength) {
    CMTBoLang w;
    EXPECT_EQ(w.ReturnPeriod, 50);
    EXPECT_EQ(w.Height, double(2.117f));
    EXPECT_EQ(w.Length, 80.0);
    EXPECT_EQ(w.JsSheJiL(10), 1);
    EXPECT_NEAR(w.Length, 70.854, 1e-3);

    w.ReturnPeriod = 10;
    w.Height = 1.5;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(w.Save_Data(out.get()), 1);
    EXPECT_EQ(out->Bytes().substr(0, 21), "10,1.000000,1.500000,");
    CMTBoLang r;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(r.Load_Data(in.get()), 1);
    EXPECT_EQ(r.ReturnPeriod, 10);
    EXPECT_EQ(r.Height, 1.5);
    EXPECT_NEAR(r.Length, w.Length, 1e-6);

    CMTBoLang shortLine;  // missing fields keep their values
    auto s = calcframe::TextFile::FromBytes("20,3\n");
    shortLine.Load_Data(s.get());
    EXPECT_EQ(shortLine.ReturnPeriod, 20);
    EXPECT_EQ(shortLine.Real1, 3);
    EXPECT_EQ(shortLine.Period, 8.0);
    EXPECT_EQ(shortLine.Load_Data(nullptr), 0);
    EXPECT_EQ(shortLine.Save_Data(nullptr), 0);
}
