// Mooring-line force (load code 10.2), squeeze force (10.3.3), berthing
// and wave-impact energies.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "vesselloads/cbhz_records.h"

namespace mooring_impact_test {

using namespace vesselloads;

// The test sets its line angles in degrees while std::sin and std::cos take radians, so every
// hand-written angle is multiplied by this first: 30° becomes 0.5236.
constexpr double kRad = std::numbers::pi / 180.0;

TEST(VlMooring, ComponentsFromTheLineAngles) {
    CPDQW_CBHZ_XLL xll;  // n 7, α 30°, β 15°
    double N = 0.0, Nx = 0.0, Ny = 0.0, Nz = 0.0;
    xll.CalXLL(500, 100, N, Nx, Ny, Nz);
    const double sa = std::sin(30 * kRad), ca = std::cos(30 * kRad);
    const double cb = std::cos(15 * kRad);
    // Traced: 500 / (0.5 · 0.96593) is 1035.28 and 100 / (0.86603 · 0.96593) is 119.54; their sum
    // 1154.82 times 1.3 / 7 gives 214.466. The literal on the second check catches a slip made
    // both here and in the record.
    const double expected = 1.3 / 7 * (500 / (sa * cb) + 100 / (ca * cb));
    EXPECT_NEAR(N, expected, 1e-9);
    EXPECT_NEAR(N, 214.466, 1e-3);
    EXPECT_NEAR(Nx, 103.579, 1e-3);
    EXPECT_NEAR(Ny, 179.405, 1e-3);
    EXPECT_NEAR(Nz, 55.508, 1e-3);
    // The components are N·sinα·cosβ, N·cosα·cosβ and N·sinβ, so their squares must add up to N²
    // whatever the loads are.
    EXPECT_NEAR(Nx * Nx + Ny * Ny + Nz * Nz, N * N, 1e-6);
    // At n = 2 the unevenness factor drops from 1.3 to 1.2 as well as the divisor changing, so N
    // becomes 0.6 · 1154.82 = 692.89.
    xll.n = 2;
    xll.CalXLL(500, 100, N, Nx, Ny, Nz);
    EXPECT_NEAR(N, 1.2 / 2 * (500 / (sa * cb) + 100 / (ca * cb)), 1e-9);
}

TEST(VlMooring, AnglesThatZeroADivisorGiveNoForce) {
    struct Case {
        double alpha, beta;
        int n;
    };
    // The cases zero sinα, cosα, cosβ and n in turn. In floating point cos(90 · kRad) is about
    // 6e-17 rather than 0, so an unguarded division would give a huge finite force; the result
    // must still be exactly 0.
    for (const Case c : {Case{0, 15, 7}, Case{90, 15, 7}, Case{30, 90, 7}, Case{30, 15, 0}}) {
        SCOPED_TRACE(testing::Message() << "α " << c.alpha << " β " << c.beta << " n " << c.n);
        CPDQW_CBHZ_XLL xll;
        xll.Alpha = c.alpha;
        xll.Beta = c.beta;
        xll.n = c.n;
        // The outputs start at 1.0 so that a return without writing them would fail: zeros have to
        // be stored in all four.
        double N = 1.0, Nx = 1.0, Ny = 1.0, Nz = 1.0;
        xll.CalXLL(500, 100, N, Nx, Ny, Nz);
        EXPECT_EQ(N, 0.0);
        EXPECT_EQ(Nx, 0.0);
        EXPECT_EQ(Ny, 0.0);
        EXPECT_EQ(Nz, 0.0);
    }
}

TEST(VlMooring, StandardForceAndUnevennessFactor) {
    struct Case {
        int river;
        double DW, force;
    };
    // A step includes its upper bound: 1000 t takes 150 but 1000.5 t already takes 200. Above
    // 200000 t the force stays at 2000, and a river ship of 0 t still gets the lowest step, 30.
    const Case cases[] = {{0, 1000, 150},  {0, 1000.5, 200}, {0, 50000, 650},  {0, 50000.1, 750},
                          {0, 200000, 1500}, {0, 200001, 2000}, {0, 500000, 2000}, {1, 100, 30},
                          {1, 3000, 200},  {1, 3000.5, 250}, {1, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "river " << c.river << " DW " << c.DW);
        EXPECT_EQ(CPDQW_CBHZ_XLL::GetXLLBZZ(c.river, c.DW), c.force);
    }
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetK(2), 1.2);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetK(3), 1.3);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetK(8), 1.3);
}

TEST(VlSqueeze, PerFenderAndPerMetre) {
    CPDQW_CBHZ_JKL jkl;  // mode 1, K'j 1.3, 16 fenders
    double F = 0.0;
    // Mode 1 shares the load among the fenders: 1.3 · 800 / 16 = 65.
    jkl.CalJKL(800, F);
    EXPECT_DOUBLE_EQ(F, 65.0);
    EXPECT_EQ(jkl.Factor(), 1.3);
    // Mode 0 changes both the factor and the divisor, giving a force per metre of contact length:
    // 1.1 · 800 / 2 = 440.
    jkl.Mode = 0;
    jkl.ContactLength = 2.0;
    jkl.CalJKL(800, F);
    EXPECT_DOUBLE_EQ(F, 1.1 * 800 / 2.0);
    EXPECT_EQ(jkl.Factor(), 1.1);
    // F still holds 440 from the call before, so the zero shows that an empty contact length
    // overwrites the output instead of dividing by it.
    jkl.ContactLength = 0.0;
    jkl.CalJKL(800, F);
    EXPECT_EQ(F, 0.0);
}

TEST(VlBerthing, EnergyOfTheBerthingShip) {
    CPDQW_CBHZ_ZJL_KA ka;
    ka.Rho = 0.8;
    ka.Vn = 0.1;
    double E0 = 0.0;
    ka.CalE0(60000, E0);
    EXPECT_NEAR(E0, 0.8 / 2 * 60000 * 0.1 * 0.1, 1e-9);
    EXPECT_NEAR(E0, 240.0, 1e-9);
}

TEST(VlImpact, EnergyFactorByLevelAndState) {
    CPDQW_CBHZ_ZJL_XB xb;
    struct Case {
        int level, state;
        double k;
    };
    // A level outside 0..4 or a state outside 0..2 gives the neutral factor 1.0 rather than an
    // error.
    const Case cases[] = {{0, 0, 0.94}, {1, 1, 0.92}, {1, 2, 0.90}, {2, 0, 0.90}, {3, 1, 0.96}, {3, 2, 0.97},
                          {4, 0, 0.94}, {4, 1, 0.96}, {4, 2, 0.97}, {0, 3, 1.0},  {5, 0, 1.0},  {-1, 1, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " state " << c.state);
        EXPECT_EQ(xb.CalKCB(c.level, c.state), c.k);
        // CalKCB stores what it returns, because CalEw later reads k from the object.
        EXPECT_EQ(xb.k, c.k);
    }
    // Level 4 takes the larger factor of levels 0 and 2; for state 0 that is max(0.94, 0.90) =
    // 0.94.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(xb.CalKCB(4, s), std::max(xb.CalKCB(0, s), xb.CalKCB(2, s)));
}

TEST(VlImpact, AddedWaterAndImpactVelocity) {
    CPDQW_CBHZ_ZJL_XB xb;
    EXPECT_NEAR(xb.CalCm(6.5, 39.8, 15.82), 1 + 1.69 * 6.5 * 6.5 / (39.8 * 15.82), 1e-12);
    EXPECT_NEAR(xb.Cm, 1.11340, 1e-5);
    const double vb = xb.CalVB(2.0, 8.0, 80.0, 39.8, 6.5, 3.5);
    EXPECT_NEAR(vb, 0.35 * (2.0 / 8.0) * std::pow(80.0 / 39.8, 1.02) * std::pow(6.5 / 3.5, 0.8), 1e-12);
    EXPECT_EQ(xb.VB, vb);
    // Setting Pier is enough: the next calls pick the other factor set by themselves. The
    // added-water value goes from 1 + 0.1134 to 1.04 + 0.0604 = 1.1004.
    xb.Pier = 1;
    EXPECT_NEAR(xb.CalCm(6.5, 39.8, 15.82), 1.04 + 0.9 * 6.5 * 6.5 / (39.8 * 15.82), 1e-12);
    EXPECT_NEAR(xb.CalVB(2.0, 8.0, 80.0, 39.8, 6.5, 3.5),
                0.3 * (2.0 / 8.0) * std::pow(80.0 / 39.8, 1.32) * std::pow(6.5 / 3.5, 1.0), 1e-12);
    // Divisors of zero and ratios without a real power give 0.
    EXPECT_EQ(xb.CalCm(6.5, 39.8, 0.0), 0.0);
    EXPECT_EQ(xb.CalCm(6.5, 0.0, 15.82), 0.0);
    EXPECT_EQ(xb.CalVB(2.0, 0.0, 80.0, 39.8, 6.5, 3.5), 0.0);
    EXPECT_EQ(xb.CalVB(2.0, 8.0, 80.0, 0.0, 6.5, 3.5), 0.0);
    EXPECT_EQ(xb.CalVB(2.0, 8.0, 80.0, 39.8, 6.5, 0.0), 0.0);
    // std::pow of a negative ratio with the exponent 1.32 would return NaN and spread into the
    // energies, so the velocity is forced to 0.
    EXPECT_EQ(xb.CalVB(2.0, 8.0, -80.0, 39.8, 6.5, 3.5), 0.0);
}

TEST(VlImpact, EnergyPerPierOrPerFenderGroup) {
    CPDQW_CBHZ_ZJL_XB xb;
    // CalEw reads these three from the object, so in normal use they must be computed before it.
    // Here they give 0.5 · 0.94 · 1.2 · 60000 · 0.3² = 3045.6.
    xb.k = 0.94;
    xb.Cm = 1.2;
    xb.VB = 0.3;
    const double ew0 = 0.5 * 0.94 * 1.2 * 60000 * 0.09;
    struct Case {
        int pier, piers;
        double ew1, ew2;
    };
    // With Pier = 1 the energy 1.6 · Ew0 is divided by n, but by no more than 4: n = 6 gives
    // 1218.24, n = 3 gives 1624.32 and n = 0 gives 0. With Pier = 0 the fender group takes 0.36 ·
    // Ew0. The value -1 marks the output that the chosen branch must leave unwritten.
    const Case cases[] = {{1, 6, 1.6 * ew0 / 4, -1.0}, {1, 3, 1.6 * ew0 / 3, -1.0}, {1, 0, 0.0, -1.0},
                          {0, 6, -1.0, 0.36 * ew0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pier " << c.pier << " n " << c.piers);
        xb.Pier = c.pier;
        xb.n = c.piers;
        double Ew0 = 0.0, Ew1 = -1.0, Ew2 = -1.0;
        xb.CalEw(60000, Ew0, Ew1, Ew2);
        EXPECT_NEAR(Ew0, ew0, 1e-9);
        EXPECT_NEAR(Ew1, c.ew1, 1e-9);
        EXPECT_NEAR(Ew2, c.ew2, 1e-9);
    }
}

TEST(VlImpact, StructureFactorsAreNotStored) {
    CPDQW_CBHZ_ZJL_XB xb;
    auto quay = calcframe::TextFile::ToMemory();
    xb.SaveData(quay.get());
    // This swaps the factors after the first save without touching a stored field, so both saves
    // must match byte for byte. The factors follow from the structure type and have to be derived
    // again after a load.
    xb.DealTypeXS(1);
    EXPECT_EQ(xb.Alpham, 1.04);
    EXPECT_EQ(xb.Betam, 0.9);
    EXPECT_EQ(xb.Alpha, 0.3);
    EXPECT_EQ(xb.Beta, 1.32);
    EXPECT_EQ(xb.Gamma, 1.0);
    auto pier = calcframe::TextFile::ToMemory();
    xb.SaveData(pier.get());
    EXPECT_EQ(quay->Bytes(), pier->Bytes());
    // The literal pins the field order, the plain integers and the six decimals of the record, on
    // which existing files depend.
    EXPECT_EQ(quay->Bytes(), "0,0.900000,0.000000,0.000000,5.000000,1.600000,1,0.360000\n");
}

}  // namespace mooring_impact_test
