// Ship loads: the coefficient tables at and beyond their ends, the code
// formulas against their closed forms, zero divisors, and the side-file
// record with its list order and its damaged forms.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "piermodel/pdqw_cbhz.h"
#include "piermodel/read_check.h"
#include "site/site_support.h"

namespace pdqw_cbhz_test {

using namespace pier;
using pm_site_test::Read;
using pm_site_test::Written;

// Checks the ship load records by comparing their results with table values and with closed forms
// written out in the tests. The calculation methods return their forces and energies through
// reference arguments, and several return 1 for success and 0 for a refused input, so the tests
// look at both the return value and what was written. The second half saves a filled record to
// text, pins the place of its lines and reads it back. Damaged copies of the same text must then
// leave a new record as it was and be reported through a ReadCheck.
constexpr double kPi = 3.14159265358979323846;

TEST(PmShipLoad, BreakingForceByMaterialAndDiameter) {
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_NILONG, 48), 340);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_GANG, 46), 1165);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_BINGLUN, 26), 63);   // 63.33 cut toward zero
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_GANG_XWX, 100), 6300);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_GANG, 20), 350);     // clamped, never below the table
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(PDQW_LS_YILUN, 120), 1240);
    // Material codes 6 and -1 lie outside the known range and yield 0, whereas a diameter outside
    // the table is clamped to its end row.
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(6, 48), 0);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetLSPDL(-1, 48), 0);
    CPDQW_CBHZ_XLL m;
    m.LSType = PDQW_LS_GFZ;
    m.LSD = 52;
    // The member form looks up the object's own LSType and LSD.
    EXPECT_EQ(m.GetPDL(), 1190);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetXLLBZZ(1, 500), 50);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetXLLBZZ(0, 50000), 650);
    // These two values are the K used further down: 1.2 for two bollards in the first N, 1.3 for
    // seven in the second.
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetK(2), 1.2);
    EXPECT_EQ(CPDQW_CBHZ_XLL::GetK(3), 1.3);
}

TEST(PmShipLoad, WindFactorsAndForces) {
    for (auto [d, k] : {std::pair{150.0, 0.8}, std::pair{300.0, 0.6}, std::pair{20.0, 1.0}, std::pair{75.0, 0.95},
                        std::pair{250.0, 0.6}}) {
        EXPECT_NEAR(CPDQW_CBHZ_Feng::GetKx1(d), k, 1e-6) << d;
    }
    for (auto [h, k] : {std::pair{5.0, 1.0}, std::pair{12.5, 1.24}, std::pair{40.0, 1.54}, std::pair{3.0, 1.0}}) {
        // The height is the difference of the two arguments, so h + 2 against 2 gives h. A height
        // of 3 gets the same 1.0 as 5, which shows the clamp at the low end.
        EXPECT_NEAR(CPDQW_CBHZ_Feng::GetKx2(h + 2, 2), k, 1e-6) << h;
    }
    CPDQW_CBHZ_Feng wind;
    wind.Vx = 20;
    wind.Vy = 15;
    double Fx = 0, Fy = 0;
    wind.CalFHZ(150, 300, 20, 7.5, 1200, 400, Fx, Fy);
    EXPECT_EQ(wind.Xi, 1.0);
    // The 400 here is the square of Vx = 20, not the area argument of the same value. Zetax is
    // read back after the call, so this line checks the product and not which factor was chosen;
    // 73.6e-5 * 1200 * 400 is 353.28 before the factors.
    EXPECT_NEAR(Fx, 73.6e-5 * 1200 * 400 * wind.Zetax * 1.0, 1e-9);
    EXPECT_NEAR(Fy, 49e-5 * 400 * 225 * wind.Zetay * 1.0, 1e-9);
    wind.XiComputed = 1;
    // With XiComputed set, the height 20 - 7.5 = 12.5 gives Xi = 1.24, as in the Kx2 list above.
    // The lengths 150 and 300 give 0.8 and 0.6, so Fx is about 353.28 * 0.8 * 1.24 = 350.5.
    wind.CalFHZ(150, 300, 20, 7.5, 1200, 400, Fx, Fy);
    EXPECT_NEAR(wind.Xi, 1.24, 1e-6);
    EXPECT_NEAR(Fx, 73.6e-5 * 1200 * 400 * 0.8 * wind.Xi, 1e-4);
    EXPECT_NEAR(Fy, 49e-5 * 400 * 225 * 0.6 * wind.Xi, 1e-4);
}

TEST(PmShipLoad, CurrentCoefficientTables) {
    EXPECT_EQ(CPDQW_CBHZ_SLL::GetCxsc_Hai(90, 15, 10), 0);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxsc_Hai(10, 12, 10), 0.12, 1e-6);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxsc_Hai(170, 20, 10), 0.06, 1e-6);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxmc_Hai(165, 11, 10), 0.08, 1e-6);
    const double a1 = CPDQW_CBHZ_SLL::Geta1(13, 10), b1 = CPDQW_CBHZ_SLL::Getb1(13, 10);
    EXPECT_NEAR(a1, 1.425, 1e-6);
    EXPECT_NEAR(b1, 0.18, 1e-6);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxc_Hai(90, 13, 10), b1 + a1 * kPi / 2, 1e-12);
    // An angle above 90 degrees enters by its supplement: 120 becomes 60, hence kPi / 3. At 10
    // degrees the same function gives 0.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxc_Hai(120, 13, 10), b1 + a1 * kPi / 3, 1e-12);
    EXPECT_EQ(CPDQW_CBHZ_SLL::GetCxc_Hai(10, 13, 10), 0);
    // 5.05 lies halfway between two table entries, so the expected value is their mean, 0.125. The
    // next line does the same with 0.009 and 0.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCxsc_He(1, 12, 10, 5.05), (0.08 + 0.17) / 2, 1e-6);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb_Hai(0, 10, 22, 0.725), (0.009 + 0.0) / 2, 1e-6);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb_He(40, 10, 0, 5), 0.003, 1e-9);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::Getb_He(16, 10, 1, 6.1), 0.012, 1e-6);
    const double Re = 280 * 1.0 / 1.31e-6;
    // At 5 degrees the coefficient is a friction term in Re plus a table value. At 60 degrees it
    // switches to the linear form b2 + a2 * angle, in radians.
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(5, 12, 10, 1, 0, 280, 1.0, 1.31e-6, 39.8, 0.825),
                0.046 * std::pow(Re, -0.134) + CPDQW_CBHZ_SLL::Getb_Hai(5, 10, 39.8, 0.825), 1e-9);
    EXPECT_NEAR(CPDQW_CBHZ_SLL::GetCyc(60, 12, 10, 1, 0, 280, 1.0, 1.31e-6, 39.8, 0.825),
                CPDQW_CBHZ_SLL::Getb2(12, 10) + CPDQW_CBHZ_SLL::Geta2(12, 10) * kPi / 3, 1e-9);

    CPDQW_CBHZ_SLL current;
    current.Theta = 60;
    // The common part is 0.2 * 1.025 / 2 * 4 = 0.41, where 4 is the speed 2 squared. At 60 degrees
    // the result is 0.41 * 5000 * 0.5 = 1025.
    EXPECT_NEAR(current.CalFxc(0.2, 1.025, 2, 5000), 0.2 * 1.025 / 2 * 4 * 5000 * 0.5, 1e-9);
    EXPECT_NEAR(current.CalFyc(0.2, 1.025, 2, 3000, 5000), 0.2 * 1.025 / 2 * 4 * 3000 * std::sin(kPi / 3), 1e-9);
    current.Theta = 10;
    // At a small angle the last argument, 5000, replaces 3000 and no sine is applied: 0.41 * 5000
    // = 2050.
    EXPECT_NEAR(current.CalFyc(0.2, 1.025, 2, 3000, 5000), 0.2 * 1.025 / 2 * 4 * 5000, 1e-9);
    EXPECT_EQ(CPDQW_CBHZ_SLL::GetCxsc_Hai(10, 12, 0), CPDQW_CBHZ_SLL::GetCxsc_Hai(10, 0, 10));  // no division by 0
}

TEST(PmShipLoad, MooringSqueezeAndBerthingFormulas) {
    CPDQW_CBHZ_XLL m;
    m.n = 2;
    double N = 0, Nx = 0, Ny = 0, Nz = 0;
    ASSERT_EQ(m.CalXLL(300, 500, N, Nx, Ny, Nz), 1);
    const double sa = std::sin(kPi / 6), ca = std::cos(kPi / 6), cb = std::cos(kPi / 12);
    // The default angles are 30 and 15 degrees, and n = 2 selects the factor 1.2. The two terms
    // are about 621.2 and 597.7, so N is about 0.6 * 1218.9 = 731.3.
    EXPECT_NEAR(N, 1.2 / 2 * (300 / (sa * cb) + 500 / (ca * cb)), 1e-9);
    // The three components must recombine to N, which catches a wrong sine or cosine in the split
    // without repeating its formulas.
    EXPECT_NEAR(Nx * Nx + Ny * Ny + Nz * Nz, N * N, 1e-6);
    EXPECT_NEAR(Nz, N * std::sin(kPi / 12), 1e-9);
    m.n = 7;
    m.CalXLL(300, 500, N, Nx, Ny, Nz);
    EXPECT_NEAR(N, 1.3 / 7 * (300 / (sa * cb) + 500 / (ca * cb)), 1e-9);

    // Zero divisors write nothing.
    for (auto [n, alfa, beta] : {std::tuple{0, 30.0, 15.0}, std::tuple{2, 0.0, 15.0}, std::tuple{2, 30.0, 90.0}}) {
        CPDQW_CBHZ_XLL z;
        z.n = n;
        z.Alfa = alfa;
        z.Beta = beta;
        // The sevens are markers: a sum of 28 after the call shows that a refused call wrote to
        // none of the outputs. The cosine of 90 degrees is about 6e-17 in double arithmetic, so
        // comparing it with exact 0 would miss the third case.
        double a = 7, b = 7, c = 7, d = 7;
        EXPECT_EQ(z.CalXLL(300, 500, a, b, c, d), 0);
        EXPECT_EQ(a + b + c + d, 28);
    }

    CPDQW_CBHZ_JKL squeeze;
    double F = 0;
    ASSERT_EQ(squeeze.CalJKL(800, F), 1);
    // With the default BuZhi the force is shared by n = 16: 800 * 1.3 / 16 = 65.
    EXPECT_DOUBLE_EQ(F, 800 * 1.3 / 16);
    // BuZhi = 0 divides by Ln instead and uses the factor 1.1, giving 220. A zero Ln is then
    // refused and F keeps that 220; back at BuZhi = 1, it is n that must not be zero.
    squeeze.BuZhi = 0;
    squeeze.Ln = 4;
    squeeze.CalJKL(800, F);
    EXPECT_DOUBLE_EQ(F, 800 * 1.1 / 4);
    squeeze.Ln = 0;
    EXPECT_EQ(squeeze.CalJKL(800, F), 0);
    EXPECT_DOUBLE_EQ(F, 220);
    squeeze.BuZhi = 1;
    squeeze.n = 0;
    EXPECT_EQ(squeeze.CalJKL(800, F), 0);

    CPDQW_CBHZ_ZJL_KA simple;
    double E0 = 0;
    simple.CalE0(60000, E0);
    // The energy is 0.8 * mass * V * V / 2 with a default V of 0.1, which makes 240.
    EXPECT_DOUBLE_EQ(E0, 0.8 * 60000 * 0.01 / 2);

    CPDQW_CBHZ_ZJL_XB detailed;
    EXPECT_EQ(detailed.c, (std::array<double, 5>{1.0, 1.69, 0.35, 1.02, 0.8}));
    // 100 / 4 = 25 is compared with the constant 25, so K comes out at exactly 0.5.
    EXPECT_DOUBLE_EQ(detailed.CalK(100, 4), 1 / (1 + 25.0 / 25));
    EXPECT_DOUBLE_EQ(detailed.CalCm(12, 280, 40), 1.0 + 1.69 * 144 / (280 * 40));
    EXPECT_DOUBLE_EQ(detailed.CalVB(2, 4, 8, 2, 9, 3), std::pow(4, 1.02) * 2 * 0.35 / 4 * std::pow(3, 0.8));
    // Zero or negative inputs that would reach a division or a power give 0 instead of an infinity
    // or a NaN.
    for (double v : {detailed.CalK(100, 0), detailed.CalK(0, 4), detailed.CalK(-1, 4), detailed.CalCm(1, 0, 3),
                     detailed.CalVB(1, 0, 1, 1, 1, 1), detailed.CalVB(1, 1, 1, 0, 1, 1), detailed.CalVB(1, 1, 1, 1, 1, 0),
                     detailed.CalVB(1, 1, -1, 1, 1, 1)})
        EXPECT_EQ(v, 0);
    // Kind is assigned without a call to DealTypeXS. CalCm still uses 1.04 and 0.9, and c[4] reads
    // 1.0 afterwards, so the coefficients are brought in line with Kind inside the calculation.
    detailed.Kind = 1;
    EXPECT_DOUBLE_EQ(detailed.CalCm(12, 280, 40), 1.04 + 0.9 * 144 / (280 * 40));
    EXPECT_EQ(detailed.c[4], 1.0);
    detailed.Cm = 1.8;
    detailed.V = 0.15;
    detailed.n = 6;
    double E = 0, E2 = 0, E3 = -1;
    ASSERT_EQ(detailed.CalEw(60000, E, E2, E3), 1);
    // 0.0225 is V = 0.15 squared, so E is 1093.5 and E2 is 437.4. Kind 1 fills E2 and leaves E3
    // alone, which the marker -1 proves.
    EXPECT_DOUBLE_EQ(E, 0.9 * 1.8 * 60000 * 0.0225 / 2);
    EXPECT_DOUBLE_EQ(E2, E * 1.6 / 4);
    EXPECT_EQ(E3, -1);
    detailed.n = 0;
    EXPECT_EQ(detailed.CalEw(60000, E, E2, E3), 0);
    // n is still 0 here: Kind 0 does not depend on it and fills E3 with 0.36 of E.
    detailed.Kind = 0;
    detailed.CalEw(60000, E, E2, E3);
    EXPECT_DOUBLE_EQ(E3, E * 0.36);

    EXPECT_EQ(CPDQW_CBHZ_ZJL_XB::CalKCB(0, PDQW_SHIP_BANZAI), 0.92);
    EXPECT_EQ(CPDQW_CBHZ_ZJL_XB::CalKCB(1, PDQW_SHIP_YAZAI), 0.97);
    EXPECT_EQ(CPDQW_CBHZ_ZJL_XB::CalKCB(1, PDQW_SHIP_MANZAI), 0.9);
    EXPECT_EQ(CPDQW_CBHZ_ZJL_XB::CalKCB(0, PDQW_SHIP_KONGZAI), 1.0);
    // Pairs without a coefficient of their own, such as the unknown first argument 2, fall back to
    // the neutral 1.0.
    EXPECT_EQ(CPDQW_CBHZ_ZJL_XB::CalKCB(2, PDQW_SHIP_MANZAI), 1.0);
}

// Builds the record shared by the two file tests. The values differ from the defaults and from one
// another where order matters, so a swapped or skipped field shows in the text.
CPDQW_CBHZ Loaded() {
    CPDQW_CBHZ r;
    r.Ship1.BianHao = "设计船型";
    r.Ship2.DW = 10000;
    r.Feng.XiComputed = 1;
    r.SLL.Theta = 30;
    r.SLL.Values4[3] = 0.25;
    r.XLL.LSType = PDQW_LS_NILONG;
    r.ZJL_XB.Kind = 1;
    r.ZJL_XB.DealTypeXS();
    // Row i holds i + 1 throughout, so the first digit of a written line tells which row it came
    // from.
    for (int i = 0; i < 6; ++i) r.SixResults[static_cast<std::size_t>(i)].fill(i + 1);
    r.StateResults[2][1] = 9.5;
    // This is the last value of the last table row, so it ends the record and proves that the
    // whole table was written.
    r.TableResults[11][5][3] = 7.25;
    return r;
}

TEST(PmShipLoad, SideFileRecordRoundTripInItsOrder) {
    const CPDQW_CBHZ r = Loaded();
    const std::string text = Written(r);
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = text.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(text.substr(at, next - at));
    // Each ship takes nine lines: its own, then two for each of four states. With 1 wind line, 5
    // current, 4 for mooring, squeeze and the two berthing forms, 3 + 6 result lines and 12 * 6
    // table lines, the total is 109.
    ASSERT_EQ(lines.size(), 9u * 2 + 1 + 5 + 4 + 3 + 6 + 72);
    EXPECT_EQ(lines[18], "22.700000,22.700000,0.600000,1.000000,1.000000,1");
    EXPECT_EQ(lines[19], "0,30.000000,0,0");
    EXPECT_EQ(lines[23], "0.140000,0.080000,0.000000,0.250000,0.000000");
    EXPECT_EQ(lines[24], "1,7,30.000000,15.000000,1000.000000,200.000000,3,48.000000,1");
    EXPECT_EQ(lines[25], "1,1.000000,16,1.100000,1.300000,0");
    EXPECT_EQ(lines[26], "0.800000,0.100000");
    EXPECT_EQ(lines[27], "1,0.900000,0.000000,0.000000,5.000000,1.600000,1,0.360000");
    EXPECT_EQ(lines[30], "0.000000,9.500000,0.000000,0.000000");
    const char* six[] = {"1", "2", "4", "3", "5", "6"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[31 + static_cast<std::size_t>(i)].substr(0, 1), six[i]);
    EXPECT_EQ(lines.back(), "0.000000,0.000000,0.000000,7.250000");

    CPDQW_CBHZ back;
    EXPECT_EQ(Read(back, text), 1);
    EXPECT_EQ(back.SixResults[3][0], 4);
    EXPECT_EQ(back.TableResults[11][5][3], 7.25);
    // The coefficients are not on the berthing line. Reading restores them from Kind, or later
    // results would use the wrong set.
    EXPECT_EQ(back.ZJL_XB.c[0], 1.04);
    EXPECT_EQ(Written(back), text);
    EXPECT_EQ(r.SaveData(nullptr), 0);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

TEST(PmShipLoad, DamagedRecordsRefusedUnchanged) {
    const std::string text = Written(Loaded());
    // The search starts at size - 2 to step over the final newline; otherwise it would find that
    // one and cut nothing.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    std::string badMaterial = text;
    // Both strings are 13 characters long. Material 6 is one past the valid codes, as the lookup
    // test shows with its 0.
    badMaterial.replace(badMaterial.find(",3,48.000000,"), 13, ",6,48.000000,");
    std::string shortList = text;
    shortList.replace(shortList.find("0.000000,9.500000,0.000000,0.000000"), 35, "0.000000,9.500000,0.000000");
    std::string notFinite = text;
    notFinite.replace(notFinite.find("0.800000,0.100000"), 17, "0.800000,inf");
    for (const std::string& bad : {text.substr(0, lastLine), text.substr(0, text.size() / 2), badMaterial, shortList,
                                   notFinite}) {
        // The check is not passed to the read, so it must exist before the read starts in order to
        // collect what is reported. A new one per case keeps the reports apart.
        pier::ReadCheck check;
        CPDQW_CBHZ kept;
        EXPECT_EQ(Read(kept, bad), 0);
        EXPECT_EQ(Written(kept), Written(CPDQW_CBHZ()));
        EXPECT_FALSE(check.Clean());
    }
    pier::ReadCheck check;
    CPDQW_CBHZ kept;
    Read(kept, text.substr(0, lastLine));
    EXPECT_EQ(check.First(), "船舶荷载记录不完整：缺少第109行");
}

}  // namespace pdqw_cbhz_test
