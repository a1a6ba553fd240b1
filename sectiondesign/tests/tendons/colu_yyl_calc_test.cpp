// The prestressed column calculator: W0 against the tendons summed one by
// one, the degenerate sections, the checks with their messages and the
// diameter search.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/colu_yyl_calc.h>

#include "tendon_test_support.h"

namespace colu_yyl_calc_test {

// Checks the calculator of a square column with tendons along its four sides by working its
// results out a second time from plain formulas. A Column joins an input record to a calculator
// that points at it; a test changes fields of either one and then calls the calculator. Results
// stay in the calculator's own fields, so order matters: CalSigmal fills the losses that the
// stress and check calls are then given, and GetAnticrackAp replaces diameter and tendon area with
// those it accepts. Forces go in as kN and kN·m, stresses come out in N/mm².
constexpr double kPi = std::numbers::pi;

// calc holds the address of in, so a Column is used in place and handed on by reference; a copy's
// calculator would still point at the first record.
struct Column {
    CColuYYLData in;
    CColuYYLCalc calc;
    // 400 × 400, C40 at r0 1.0 (αEp 6), ap 50, d 10, n 4, grade 一级.
    Column() {
        in.m_nSteelKind = CYYLDataBase::kColdDrawn;
        in.m_dap = 50;
        in.m_dTransferRatio = 1.0;
        in.m_nNum = 4;
        // With fptk 500 below, the control stress is 0.7 × 500 = 350, the figure the loss test
        // starts from.
        in.m_dConCoef = 0.7;
        in.m_nCrackGrade = 0;
        calc.m_pYYLData = &in;
        calc.m_ConProp = tendontest::Concrete(40);
        calc.m_dEs = 2.0e5;
        calc.m_dEp = 1.95e5;
        calc.m_dfptk = 500;
        calc.m_dB = calc.m_dH = 400;
        calc.m_dd = 10;
    }
};

// Σ (αEp − 1)·c·y² over the 4n − 4 tendons placed one by one.
double TendonsOneByOne(double B, double ap, double d, int n, double alfaEp) {
    // The tendon area comes from the diameter, not from m_dAp, which the W0 tests leave unset.
    const double c = kPi * d * d / 4;
    // Spacing between tendon centres: (400 − 100) / 3 = 100 for n = 4. It needs n of at least 2,
    // or the division is by zero.
    const double s = (B - 2 * ap) / (n - 1);
    std::vector<std::pair<double, double>> at;  // (x, y) from the centre
    // The top and bottom rows take the corner tendons with them, 2n in all.
    for (int i = 0; i < n; ++i) {
        const double x = -B / 2 + ap + i * s;
        at.push_back({x, B / 2 - ap});
        at.push_back({x, -(B / 2 - ap)});
    }
    // The side tendons skip j = 0 and j = n − 1, which are the corners already placed; this adds
    // 2(n − 2) and makes 4n − 4. For n = 2 the loop does not run.
    for (int j = 1; j < n - 1; ++j) {
        const double y = B / 2 - ap - j * s;
        at.push_back({-(B / 2 - ap), y});
        at.push_back({B / 2 - ap, y});
    }
    EXPECT_EQ(at.size(), static_cast<std::size_t>(4 * n - 4));
    double sum = 0;
    for (auto [x, y] : at) sum += (alfaEp - 1) * c * y * y;
    return sum;
}

TEST(SdColuYylCalc, SectionModulusOfTheWorkedExample) {
    Column col;
    EXPECT_NEAR(col.calc.GetW0(), 11039878, 1);
    const double I = 400.0 * 400 * 400 * 400 / 12;
    // The tendons' own moments of inertia, πd⁴/64 with d = 10, weighted by αEp − 1 = 5 for 12
    // tendons: about 29452.
    const double own = 5 * (kPi * 1e4 / 64) * 12;
    // Multiplying W0 by the half height 200 gives back the moment of inertia. What is left after
    // concrete and own moments is 5 · 78.54 · (8 · 150² + 4 · 50²) = 74612825.5: eight tendons lie
    // at y = ±150 and four at ±50.
    EXPECT_NEAR(col.calc.GetW0() * 200 - I - own, 74612825.5, 0.5);
}

TEST(SdColuYylCalc, SectionModulusAgainstTheTendonsOneByOne) {
    // n = 2 has corners only, and odd n puts two side tendons on the axis, where y = 0 and they
    // add nothing.
    for (int n : {2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(n);
        Column col;
        col.in.m_nNum = n;
        col.calc.m_dd = 12;
        // The hole is round and central, so its πd⁴/64 is taken off the concrete's moment of
        // inertia.
        col.calc.m_dd0 = 150;
        const double I = 400.0 * 400 * 400 * 400 / 12 - kPi * std::pow(150.0, 4) / 64;
        const double own = 5 * (kPi * std::pow(12.0, 4) / 64) * (4 * n - 4);
        EXPECT_NEAR(col.calc.GetW0() * 200 - I - own, TendonsOneByOne(400, 50, 12, n, 6), 1e-3);
    }
}

TEST(SdColuYylCalc, AreasWithAndWithoutHole) {
    Column col;
    EXPECT_DOUBLE_EQ(col.calc.GetA(), 160000);
    col.calc.m_dd0 = 100;
    EXPECT_DOUBLE_EQ(col.calc.GetA(), 160000 - kPi * 2500);
    // This is the mild steel of the whole section. One side gets a quarter of it, 250, and 4 of
    // the 12 tendons, 166.7, so a corner tendon counts for both sides it lies on.
    col.calc.m_dAs = 1000;
    col.calc.m_dAp = 500;
    EXPECT_NEAR(col.calc.GetAlfaEs(), 2.0e5 / 3.25e4, 1e-9);
    // Steel enters with its modular ratio less one, because the gross concrete area already covers
    // the place it fills: 152146 + 5.154 · 1000 + 5 · 500 ≈ 159800.
    EXPECT_NEAR(col.calc.GetA0(), col.calc.GetA() + (2.0e5 / 3.25e4 - 1) * 1000 + 5 * 500, 1e-6);
    // ρ: the steel of one side.
    EXPECT_NEAR(col.calc.GetRoul(), (250 + 4 * 500 / 12.0) / col.calc.GetA0(), 1e-12);
}

struct BadSection {
    const char* name;
    double B, H, d0;
    int n;
};

// Each row leaves no usable section: no net concrete, or a side with fewer than two tendons, for
// which the spacing over n − 1 has no meaning.
TEST(SdColuYylCalc, DegenerateSectionsGiveZeros) {
    const BadSection rows[] = {
        {"no width", 0, 400, 0, 4}, {"no height", 400, 0, 0, 4}, {"hole as wide", 400, 400, 400, 4},
        {"one tendon per side", 400, 400, 0, 1}, {"none", 400, 400, 0, 0},
    };
    for (const BadSection& row : rows) {
        SCOPED_TRACE(row.name);
        Column col;
        col.calc.m_dB = row.B;
        col.calc.m_dH = row.H;
        col.calc.m_dd0 = row.d0;
        col.in.m_nNum = row.n;
        // Tendon area and loads are non-zero, so the zeros expected below must come from the
        // section being refused and not from a zero numerator.
        col.calc.m_dAp = 500;
        col.in.m_dNk = 100;
        col.in.m_dMk = 50;
        EXPECT_EQ(col.calc.GetA0(), 0);
        EXPECT_EQ(col.calc.GetW0(), 0);
        EXPECT_EQ(col.calc.GetRoul(), 0);
        col.calc.CalSigmal(1);
        // The losses divide by section values that are 0 here, so a missing guard would show up as
        // infinity or NaN.
        EXPECT_TRUE(std::isfinite(col.calc.m_dSigmal));
        EXPECT_EQ(col.calc.GetSigmapc(100, 1), 0);
        EXPECT_EQ(col.calc.GetSigmac(100, 50), 0);
        EXPECT_EQ(col.calc.GetSigmam(100), 0);
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
        // A refused search leaves the diameter as it was.
        EXPECT_EQ(col.calc.m_dd, 10);
    }
}

TEST(SdColuYylCalc, LossesAndStresses) {
    Column col;
    col.in.m_bTotalLossGiven = 0;
    col.in.m_dAnchorDeform = 5;
    col.in.m_dDeltaT = 10;
    col.in.m_dMinLoss = 50;
    // Twelve tendons of 10 mm. The area is set by hand because changing m_dd does not update it.
    col.calc.m_dAp = 12 * kPi * 25;
    col.calc.m_dAs = 800;
    col.calc.CalSigmal(1);
    EXPECT_NEAR(col.calc.m_dSigmal1, 97.5, 1e-9);
    EXPECT_DOUBLE_EQ(col.calc.m_dSigmal3, 20);
    EXPECT_NEAR(col.calc.m_dSigmal4, 0.05 * 350, 1e-9);  // cold-drawn bar
    const double first = 97.5 + 20 + 17.5;
    // The creep loss rests on the precompression left after the first losses: (350 − 135) · 942.5
    // / 168835 ≈ 1.20. That gives σl5 ≈ 49.3 and a total near 184.3, well above the minimum of 50.
    const double sigmapcFirst = (350 - first) * col.calc.m_dAp / col.calc.GetA0();
    const double rho = col.calc.GetRoul();
    EXPECT_NEAR(col.calc.m_dSigmal5, (45 + 220 * sigmapcFirst / 40) / (1 + 15 * rho), 1e-9);
    EXPECT_NEAR(col.calc.m_dSigmal, first + col.calc.m_dSigmal5, 1e-9);
    int ok = -1;
    col.calc.GetSigmal5(&ok);
    EXPECT_EQ(ok, 1);
    // Both stages are the one computation at r0.
    const double total = col.calc.m_dSigmal;
    col.calc.CalSigmal(0);
    EXPECT_DOUBLE_EQ(col.calc.m_dSigmal, total);

    // The ordinary steel takes up σl5 over its own area of 800, which reduces the force that
    // precompresses the concrete.
    const double np0 = (350 - total) * col.calc.m_dAp - col.calc.m_dSigmal5 * 800;
    EXPECT_NEAR(col.calc.GetNp0(total, 1), np0, 1e-6);
    EXPECT_NEAR(col.calc.GetSigmapc(total, 1), np0 / col.calc.GetA0(), 1e-12);
    // The moment counts by its size, so −30 gives +30e6 / W0. Tension is positive in the result,
    // and a positive axial force is compression and lowers it.
    EXPECT_NEAR(col.calc.GetSigmac(200, -30), 30e6 / col.calc.GetW0() - 200e3 / col.calc.GetA0(), 1e-9);
    EXPECT_NEAR(col.calc.GetSigmam(-100), (-100e3 - np0) / col.calc.GetA0(), 1e-9);

    // A minimum above the computed total replaces it, even where it exceeds the control stress of
    // 350.
    col.in.m_dMinLoss = 400;
    col.calc.CalSigmal(1);
    EXPECT_DOUBLE_EQ(col.calc.m_dSigmal, 400);
    // A given total is taken as it stands: the minimum of 400 is still set and does not raise it.
    col.in.m_bTotalLossGiven = 1;
    col.calc.CalSigmal(1);
    EXPECT_DOUBLE_EQ(col.calc.m_dSigmal, 100);
}

TEST(SdColuYylCalc, PlasticityFactor) {
    Column col;
    EXPECT_DOUBLE_EQ(col.calc.GetGamma(1.75), 1.75);
    // A factor below 1 is raised to 1.
    EXPECT_DOUBLE_EQ(col.calc.GetGamma(0.9), 1.0);
    col.in.m_dNk = -50;  // axial force alone
    EXPECT_DOUBLE_EQ(col.calc.GetGamma(1.75), 1.0);
    col.in.m_dMk = 20;
    EXPECT_DOUBLE_EQ(col.calc.GetGamma(1.75), 1.75);
}

// The column with one diameter left to try (50 mm of the threaded bars)
// and Mk set so that σck lies `above` over σpc.
void OneDiameterJustAbove(Column& col, double above) {
    col.in.m_nSteelKind = CYYLDataBase::kThreadedBar;
    col.in.m_nDMin = 50;
    col.in.m_nStressCheck = 3;
    col.calc.m_dfptk = 1080;
    col.calc.m_dd = 50;
    col.calc.m_dAp = 50.0 * 50 * 12 * kPi / 4;
    // The losses depend on the steel kind, fptk, diameter and area set above, so they are computed
    // after those and before σpc is read.
    col.calc.CalSigmal(1);
    const double sigmapc = col.calc.GetSigmapc(col.calc.m_dSigmal, 1);
    // Turns σck = Mk / W0 around, with 1e6 for N·mm to kN·m. It holds only while Nk is zero, since
    // an axial force would shift σck.
    col.in.m_dMk = (sigmapc + above) * col.calc.GetW0() / 1e6;
}

TEST(SdColuYylCalc, AnticrackVerdictsAndMessages) {
    {
        Column col;
        // With the −0.001 case below, this pins the limit of grade 一级 at σck = σpc from both
        // sides.
        OneDiameterJustAbove(col, 0.001);
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
        EXPECT_EQ(col.calc.m_strMessage, "\t6.3.1-1 不满足要求！\n");
    }
    {
        Column col;
        OneDiameterJustAbove(col, -0.001);
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 1);
        EXPECT_EQ(col.calc.m_strMessage, "");
        EXPECT_EQ(col.calc.m_dd, 50);
    }
    {
        // Grade 二级 fails on σck − σpc > γ·αct·ftk.
        Column col;
        col.in.m_nCrackGrade = 1;
        // With γ = 1.0 the allowance is 0.3 · 2.39 = 0.717, and the excess is set to 0.727.
        OneDiameterJustAbove(col, 0.3 * 2.39 + 0.01);
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
        EXPECT_EQ(col.calc.m_strMessage, "\t6.3.1-2、6.3.1-3 不满足要求！\n");
    }
    {
        // A large compression passes the anticrack rule and fails σcc,
        // unless the selector skips the stress checks.
        Column col;
        OneDiameterJustAbove(col, 0);
        col.in.m_dMk = 0;
        col.in.m_dNk = 5000;
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 1);
        // The helper had set 3, under which the same load passed; 2 brings the compression check
        // in.
        col.in.m_nStressCheck = 2;
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
        EXPECT_EQ(col.calc.m_strMessage, "\t6.1.7-3 不满足要求！\n");
        double sigmacc = 0;
        EXPECT_EQ(col.calc.CheckSigmacc(col.calc.m_dSigmal, 1.0, &sigmacc), 0);
        EXPECT_NEAR(sigmacc, 5000e3 / col.calc.GetA0() + col.calc.GetSigmapc(col.calc.m_dSigmal, 1), 1e-9);
        // A tension beyond the precompression: σct (and the anticrack rule).
        col.in.m_dNk = -20000;
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
        // Searched for, not compared whole, because the anticrack line stands in the same message.
        EXPECT_NE(col.calc.m_strMessage.find("\t6.1.7-2 不满足要求！\n"), std::string::npos);
    }
    {
        // Grades other than 一级, 二级 pass everything, the stress values 0.
        Column col;
        col.in.m_nCrackGrade = 2;
        OneDiameterJustAbove(col, 1000);
        col.in.m_nStressCheck = 0;
        EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 1);
        // Starts at 7 so that the 0 has to be written by the call.
        double v = 7;
        EXPECT_EQ(col.calc.CheckSigmact(col.calc.m_dSigmal, 1.0, 1.0, &v), 1);
        EXPECT_EQ(v, 0);
    }
}

TEST(SdColuYylCalc, DiameterSearch) {
    Column col;
    col.in.m_nDMin = 100;  // above every listed diameter
    // An area that does not match the 10 mm diameter, so any rewriting by a search without
    // candidates would show.
    col.calc.m_dAp = 77;
    EXPECT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 0);
    EXPECT_EQ(col.calc.m_dd, 10);
    EXPECT_EQ(col.calc.m_dAp, 77);

    // The first diameter at or above the minimum that passes.
    col.in.m_nDMin = 12;
    col.in.m_nStressCheck = 3;
    // About 40e6 / 11.04e6 ≈ 3.6 N/mm² of bending tension for the precompression to cover.
    col.in.m_dMk = 40;
    ASSERT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 1);
    const double d = col.calc.m_dd;
    EXPECT_GE(d, 12);
    // The search stores the area together with the diameter, for all 12 tendons.
    EXPECT_DOUBLE_EQ(col.calc.m_dAp, d * d * 12 * kPi / 4);
    EXPECT_GT(d, 12);  // 12 mm does not pass at Mk 40
    // Put back to 10, so the diameter found next must come from a new search that starts at d
    // itself.
    col.calc.m_dd = 10;
    col.in.m_nDMin = static_cast<int>(d);
    ASSERT_EQ(col.calc.GetAnticrackAp(1.0, 1.0), 1);
    EXPECT_EQ(col.calc.m_dd, d);
}

}  // namespace colu_yyl_calc_test
