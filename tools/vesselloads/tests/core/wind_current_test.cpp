// Wind and current forces on a moored ship (load code appendices E and F).

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "vesselloads/cbhz_records.h"

namespace wind_current_test {

using vesselloads::CPDQW_CBHZ_Feng;
using vesselloads::CPDQW_CBHZ_SLL;

constexpr double kFloat = 2e-6;  // the tables interpolate in single precision
constexpr double kRad = std::numbers::pi / 180.0;

TEST(VlWind, FactorsOfTheShip) {
    struct Case {
        double size, factor;
    };
    // The factor is flat at both ends: 39.8 and 50 give 1.0, while 250, 280 and 300 give 0.6.
    // Sizes of 75 and 150 lie between and are interpolated.
    for (const Case c : {Case{280, 0.6}, Case{300, 0.6}, Case{250, 0.6}, Case{39.8, 1.0}, Case{50, 1.0},
                         Case{150, 0.8}, Case{75, 0.95}}) {
        SCOPED_TRACE(c.size);
        EXPECT_NEAR(CPDQW_CBHZ_Feng::GetKx1(c.size), c.factor, kFloat);
    }
    EXPECT_NEAR(CPDQW_CBHZ_Feng::GetKx2(25.0, 6.5), 1.363, kFloat);  // h = 18.5
    EXPECT_EQ(CPDQW_CBHZ_Feng::GetKx2(10.0, 5.0), 1.0);
    // The height would be 3 − 6.5 = −3.5 m. A side below the waterline keeps the lowest factor,
    // 1.0, and is not extrapolated downwards.
    EXPECT_EQ(CPDQW_CBHZ_Feng::GetKx2(3.0, 6.5), 1.0);
    // Unlike the size factor, which stays flat beyond its last point, the height factor goes on
    // rising.
    EXPECT_NEAR(CPDQW_CBHZ_Feng::GetKx2(40.0, 0.0), 1.69, kFloat);  // the last segment extended
}

TEST(VlWind, ForcesOfTheFullCargoShip) {
    CPDQW_CBHZ_Feng wind;
    // CalFHZ takes the speeds from the object, so they must be set first. It leaves the factors it
    // used in the same object, where the checks read them.
    wind.Vx = wind.Vy = 24.4;
    double Fxw = 0.0;
    double Fyw = 0.0;
    wind.CalFHZ(280, 39.8, 25, 6.5, 2822.51, 647.23, Fxw, Fyw);
    EXPECT_NEAR(wind.Kx1, 0.6, kFloat);
    EXPECT_NEAR(wind.Ky1, 1.0, kFloat);
    EXPECT_NEAR(wind.K2, 1.363, kFloat);
    EXPECT_NEAR(Fxw, 73.6e-5 * 2822.51 * 24.4 * 24.4 * 0.6 * 1.363, 1e-3 * 1011.4);
    EXPECT_NEAR(Fxw, 1011.4, 1e-3 * 1011.4);
    EXPECT_NEAR(Fyw, 257.35, 1e-3 * 257.35);
}

TEST(VlCurrent, SeaPortCoefficients) {
    struct Case {
        double theta, dOverD, cxsc, cxmc;
    };
    // The bounds 15° and 165° still belong to the parallel range. Between them, as at 90°, and
    // outside 0°..180° both coefficients are 0, because the oblique formula serves the first range
    // and no table serves the second.
    const Case cases[] = {
        {0, 1.3, 0.10, 0.05},  {15, 1.1, 0.14, 0.08},  {165, 1.5, 0.09, 0.04}, {170, 1.3, 0.07, 0.08},
        {180, 1.2, 0.075, 0.095}, {90, 1.3, 0.0, 0.0}, {200, 1.3, 0.0, 0.0},  {-5, 1.3, 0.0, 0.0},
        {0, 1.7, 0.08, 0.03},  // beyond the table: the last segment extended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "θ " << c.theta << " d/D " << c.dOverD);
        // The functions take depth and draught rather than their ratio, so a draught of 10 turns
        // 1.3 into a depth of 13.
        EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxsc_Hai(c.theta, c.dOverD * 10.0, 10.0), c.cxsc, kFloat);
        EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxmc_Hai(c.theta, c.dOverD * 10.0, 10.0), c.cxmc, kFloat);
    }
}

TEST(VlCurrent, ObliqueCoefficients) {
    // The ratio 1.3 lies midway between the entries for 1.1 and 1.5, which gives (1.70 + 1.15) / 2
    // = 1.425.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Geta1(13, 10), (1.70 + 1.15) / 2, kFloat);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb1(11, 10), 0.31, kFloat);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Geta2(15, 10), 1.15, kFloat);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb2(15, 10), 0.10, kFloat);
    // θ = 15 is oblique for the coefficients; 120 folds to 60.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxc_Hai(15, 11, 10), 1.70 * 15 * kRad + 0.31, 1e-5);
    // 180 − 120 = 60°, so the value is 1.70 · 1.0472 + 0.31 = 2.090. Without the fold the obtuse
    // angle would give about twice the angle term.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxc_Hai(120, 11, 10), 1.70 * 60 * kRad + 0.31, 1e-5);
    // At 10° the current is parallel, so the oblique formula gives 0 and the parallel tables have
    // to be used.
    EXPECT_EQ(CPDQW_CBHZ_SLL::GetCxc_Hai(10, 11, 10), 0.0);
    // At an oblique angle the result is a2·θ + b2 alone, 1.68 · 1.5708 + 0.47 = 3.109; speed,
    // viscosity and block coefficient do not enter.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(90, 11, 10, 1, 0, 280, 1, 1.14e-4, 39.8, 0.825), 1.68 * 90 * kRad + 0.47,
                1e-5);
}

TEST(VlCurrent, LongitudinalCoefficientAlongTheShip) {
    const double Re = 280 * 1.0 / 1.14e-4;
    EXPECT_NEAR(Re, 2.456e6, 1e3);
    // The friction term falls slowly with the Reynolds number: 0.046 · (2.456e6)^−0.134 is about
    // 0.0064. Parallel flow adds the table term b to it.
    const double friction = 0.046 * std::pow(Re, -0.134);
    EXPECT_NEAR(friction, 0.006404, 1e-6);
    // Outside 0..180 the sea-port term b is 0.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(200, 11, 10, 1, 0, 280, 1.0, 1.14e-4, 39.8, 0.825), friction, 1e-12);
    // b from table F.0.1-3: B/D 2.2 and 3.5, Cb 0.825 and 0.625.
    struct Case {
        double theta, BoverD, Cb, b;
    };
    // A block coefficient of 0.725 lies midway between the two table columns and gets 0.0045, half
    // the 0.009 found at 0.825. At 90° the table term vanishes.
    for (const Case c : {Case{0, 2.2, 0.825, 0.009}, Case{10, 3.5, 0.825, 0.006}, Case{0, 2.2, 0.725, 0.0045},
                         Case{170, 3.5, 0.625, 0.009}, Case{175, 2.2, 0.825, 0.015}, Case{90, 2.2, 0.825, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "θ " << c.theta << " B/D " << c.BoverD << " Cb " << c.Cb);
        EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb_Hai(c.theta, 10.0, c.BoverD * 10.0, c.Cb), c.b, kFloat);
    }
    // Breadth 22 over draught 10 selects the 2.2 column, so the sum is 0.0064 + 0.009 = 0.0154.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(0, 11, 10, 1, 0, 280, 1.0, 1.14e-4, 22, 0.825), friction + 0.009, kFloat);
    // No flow: no friction term (and no infinite Reynolds power).
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(0, 11, 10, 1, 0, 280, 0.0, 1.14e-4, 22, 0.825), 0.009, kFloat);
}

TEST(VlCurrent, RiverPortTables) {
    struct Case {
        int kind;
        double dOverD, LB, cxsc, b;
    };
    // For kind 1 the ratio L/B is interpolated as well: 5.05 is midway between 4.0 and 6.1, giving
    // (0.08 + 0.17) / 2 = 0.125. The −0.01 in the last row is a table value that must not be cut
    // to 0.
    const Case cases[] = {
        {0, 1.2, 5.0, 0.20, 0.008},     {0, 1.6, 5.0, 0.07, 0.006},   {0, 3.5, 5.0, 0.0225, 0.003},
        {1, 1.2, 4.0, 0.08, 0.033},     {1, 1.2, 6.1, 0.17, 0.012},   {1, 1.2, 5.05, 0.125, 0.0225},
        {1, 2.0, 5.05, 0.045, 0.0215},  {1, 3.0, 4.0, 0.025, 0.016},  {1, 3.0, 6.1, -0.01, 0.012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " d/D " << c.dOverD << " L/B " << c.LB);
        EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxsc_He(c.kind, c.dOverD * 4.0, 4.0, c.LB), c.cxsc, kFloat);
        // The kind comes first in GetCxsc_He but third here. Numbers convert silently between int
        // and double, so swapped arguments would still compile.
        EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb_He(c.dOverD * 4.0, 4.0, c.kind, c.LB), c.b, kFloat);
    }
    EXPECT_EQ(CPDQW_CBHZ_SLL::GetCxmc_He(), 0.0);
}

TEST(VlCurrent, ForceAreasByAngle) {
    CPDQW_CBHZ_SLL current;
    const double plain = 0.5 * 0.1 * 1.025 * 4.0;  // ½·C·ρ·V² with C 0.1, V 2
    struct Case {
        double theta, fxcArea, fycArea;
    };
    const double A = 2000;
    const double S = 12000;
    // At 15° and 165° the full areas still apply, and at 16° the projections take over. The
    // longitudinal area then jumps from S = 12000 to 2000 · sin 16° = 551. This bound differs from
    // that of the coefficients, which already count 15° as oblique.
    for (const Case c : {Case{0, A, S}, Case{15, A, S}, Case{165, A, S}, Case{180, A, S},
                         Case{16, std::fabs(A * std::cos(16 * kRad)), A * std::sin(16 * kRad)},
                         Case{120, std::fabs(A * std::cos(120 * kRad)), A * std::sin(120 * kRad)}}) {
        SCOPED_TRACE(c.theta);
        // Both force methods read the angle from the object, so it has to be set before either
        // call.
        current.Theta = c.theta;
        EXPECT_NEAR(current.CalFxc(0.1, 1.025, 2.0, A), plain * c.fxcArea, 1e-9);
        EXPECT_NEAR(current.CalFyc(0.1, 1.025, 2.0, A, S), plain * c.fycArea, 1e-9);
    }
}

}  // namespace wind_current_test
