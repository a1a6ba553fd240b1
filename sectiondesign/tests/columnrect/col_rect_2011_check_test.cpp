// Capacity checks of 2011 rectangles: design → check round trips over the
// force cases, the interaction's monotonicity, the check dispatch and the
// capacity cases, and the axial check of a section without φ.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_2011.h>

#include "columnrect/col_rect_2011_support.h"

namespace col_rect_2011_check_test {

using colrect2011test::kHighPrestress;
using colrect2011test::kLowPrestress;
using colrect2011test::MakePrestressed;
using colrect2011test::Prepare;

// The designed area of one bending direction about x (tendons of a
// prestressed member).
double DesignedArea(PJ_COLUMN_GangGong2011& rules) {
    double A = 0;
    if (rules.IsPrestressed())
        rules.Dan_PianLaYa(rules.b, rules.h, rules.l0, rules.Mx, rules.N, nullptr, &A);
    else
        rules.Dan_PianLaYa(rules.b, rules.h, rules.l0, rules.Mx, rules.N, &A, nullptr);
    return A;
}

int Check(PJ_COLUMN_GangGong2011& rules, double A) {
    return rules.IsPrestressed() ? rules.CheckMCapacity(nullptr, &A) : rules.CheckMCapacity(&A, nullptr);
}

TEST(ColRect2011RoundTrip, DesignedAreaCarriesTheDesignForces) {
    const struct {
        const char* name;
        double nKN, mKNm;
        float fy;
        float sigmaCon;  // of the tendons; 0 for bars
        bool atLeast;    // the 2a′ rule or the fallback governs
        int capacityCase;
    } cases[] = {
        {"large", -800, 300, 360, 0, false, 1},
        {"small, h < Xu", -3500, 350, 360, 0, false, 2},
        {"small, h > Xu (fy 300)", -3500, 350, 300, 0, false, 2},
        {"small, regions beyond h", -5200, 60, 300, 0, true, 2},
        {"x < 2a′", -100, 200, 360, 0, true, 1},
        {"prestressed large", -300, 300, 360, kHighPrestress, false, 1},
        {"prestressed large, σ′p0 below f′py", -300, 300, 360, kLowPrestress, false, 1},
        {"prestressed small, σ′p0 below f′py", -3500, 350, 360, kLowPrestress, false, 2},
        {"large tension", 500, 300, 360, 0, false, 3},
        {"small tension", 500, 100, 360, 0, false, 4},
        {"pure bending", 0, 200, 360, 0, false, 0},
    };
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 rules;
        if (c.sigmaCon > 0) MakePrestressed(rules, c.sigmaCon);
        Prepare(rules, c.nKN, c.mKNm, 0, c.fy);
        const double A = DesignedArea(rules);
        ASSERT_GT(A, 0) << c.name;
        // An exact round trip lies on the limit, either side of it, and
        // passes.
        EXPECT_EQ(Check(rules, A), 1) << c.name;
        EXPECT_EQ(rules.capacityCase, c.capacityCase) << c.name;
        if (c.nKN == 0) {
            EXPECT_NEAR(rules.Mu / (c.mKNm * 1e6), 1, 1e-6) << c.name;
            continue;
        }
        const double ratio = rules.Nu / std::fabs(c.nKN * 1e3);
        if (c.atLeast)
            EXPECT_GE(ratio, 1 - 1e-6) << c.name;
        else
            EXPECT_NEAR(ratio, 1, 1e-6) << c.name;
    }
}

TEST(ColRect2011RoundTrip, LargeAndSmallCheckValues) {
    PJ_COLUMN_GangGong2011 large;
    Prepare(large, -800, 300);
    large.Get_e(600, 3e8, 8e5, 1, 1);
    const double As = 619.36;
    std::vector<double> roots;
    std::vector<double> seconds;
    large.LNEquationsSoveRaphsonAll(roots, seconds, LNEQ_JX_DA_CHECK, &As, nullptr);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(roots[0], -289.86, 0.01);
    EXPECT_NEAR(roots[1], 139.86, 0.01);
    EXPECT_EQ(large.CheckMCapacity(&As, nullptr), 1);
    EXPECT_NEAR(large.Nu, 8e5, 1);
    EXPECT_EQ(large.capacityCase, 1);
    EXPECT_NEAR(large.xi, 139.86 / 560, 1e-5);
    EXPECT_EQ(large.sigmaP, large.propP.fy);

    PJ_COLUMN_GangGong2011 small;
    Prepare(small, -3500, 350);
    const double As2 = 2073.9;
    small.CheckMCapacity(&As2, nullptr);
    EXPECT_NEAR(small.Nu, 3.5e6, 100);
    EXPECT_EQ(small.capacityCase, 2);
    EXPECT_DOUBLE_EQ(small.aitaRound, 1);
    EXPECT_DOUBLE_EQ(small.e0Round, 100);

    // Axial compression: the design's φ by l0/i, the check's by l0/b.
    PJ_COLUMN_GangGong2011 axial;
    col98test::Prepare(axial, colrect2011test::C30Bars());
    colrect2011test::Rect(axial, -4000, 0, 0, 400, 600, 6000);
    double AsAll = 0;
    axial.Dan_ZhouLaYa(400, 600, 6000, axial.N, &AsAll, nullptr);
    axial.CheckMCapacity(&AsAll, nullptr);
    EXPECT_EQ(axial.capacityCase, 6);
    EXPECT_NEAR(axial.Nu / 4e6, 1, 0.01);
    EXPECT_NEAR(axial.Nu, 0.9 * 0.895 * (14.3 * 240000 + 360 * AsAll), 1);
}

TEST(ColRect2011RoundTrip, InteractionIsMonotonic) {
    // Nu does not grow with the eccentricity at a fixed area.
    const double As = 1500;
    double previous = 1e300;
    for (double e0 = 20; e0 <= 1500; e0 += 20) {
        PJ_COLUMN_GangGong2011 rules;
        Prepare(rules, -1000, e0);  // M in kN·m for N 1000 kN: e0 in mm
        rules.CheckMCapacity(&As, nullptr);
        EXPECT_LE(rules.Nu, previous + 1e-6 * previous) << e0;
        previous = rules.Nu;
    }
    // Nu does not fall with the area.
    previous = 0;
    for (double area = 200; area <= 4000; area += 200) {
        PJ_COLUMN_GangGong2011 rules;
        Prepare(rules, -2000, 300);
        rules.CheckMCapacity(&area, nullptr);
        EXPECT_GE(rules.Nu, previous - 1e-6 * previous) << area;
        previous = rules.Nu;
    }
    // The designed area does not fall with the moment.
    previous = 0;
    for (double m = 20; m <= 800; m += 20) {
        PJ_COLUMN_GangGong2011 rules;
        Prepare(rules, -2000, m);
        const double A = DesignedArea(rules);
        EXPECT_GE(A, previous - 1e-6) << m;
        previous = A;
    }
}

TEST(ColRect2011Checks, DispatchAndCases) {
    // No axial force and no moment: nothing to check.
    PJ_COLUMN_GangGong2011 empty;
    Prepare(empty, 0, 0);
    const double As = 1000;
    empty.capacityCase = 77;
    EXPECT_EQ(empty.CheckMCapacity(&As, nullptr), 1);
    EXPECT_EQ(empty.capacityCase, 77);

    // Both moments: a failing x check stops before y.
    PJ_COLUMN_GangGong2011 both;
    Prepare(both, -800, 600, 1);
    const double tiny = 100;
    EXPECT_EQ(both.CheckMCapacity(&tiny, nullptr), 0);
    PJ_COLUMN_GangGong2011 onlyX;
    Prepare(onlyX, -800, 600);
    onlyX.CheckMCapacity(&tiny, nullptr);
    EXPECT_DOUBLE_EQ(both.Nu, onlyX.Nu);

    // Tension without moments: fpy·Ap + fy·As.
    PJ_COLUMN_GangGong2011 tension;
    Prepare(tension, 600, 0);
    const double AsAll = 1600;
    EXPECT_EQ(tension.CheckMCapacity(&AsAll, nullptr), 0);
    EXPECT_EQ(tension.capacityCase, 5);
    EXPECT_FLOAT_EQ(static_cast<float>(tension.Nu), 576000.0f);

    // Pure bending: x < 2a′ gives fy·As·(h − as − a′s), N·mm.
    PJ_COLUMN_GangGong2011 bending;
    Prepare(bending, 0, 250);
    const double As1500 = 1500;
    EXPECT_EQ(bending.CheckMCapacity(&As1500, nullptr), 1);
    EXPECT_NEAR(bending.Mu, 2.808e8, 1);
    EXPECT_EQ(bending.capacityCase, 0);
    const double AsOriginal = bending.As;
    EXPECT_EQ(bending.As, AsOriginal);

    // ξ = ξb computes Mu; just above fails without one.
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, 0, 100);
    const double C = 14.3 * 400;
    const double h0 = 540;
    const double atBalance = tendons.csi_b * h0 * C / (795 + 1320) * (1 - 1e-7);
    tendons.Mu = -1;
    tendons.CheckChunWan(1e8, nullptr, &atBalance);
    EXPECT_GT(tendons.Mu, 0);
    const double above = atBalance * 1.001;
    tendons.Mu = -1;
    EXPECT_EQ(tendons.CheckChunWan(1e8, nullptr, &above), 0);
    EXPECT_EQ(tendons.Mu, -1);
}

TEST(ColRect2011Checks, AxialCheckOfASectionWithoutStabilityFactorFails) {
    PJ_COLUMN_GangGong2011 ring;
    col98test::Prepare(ring, colrect2011test::C30Bars());
    ring.set_value(0, 0, 0, 0, -1e6f, 0, 0, 800, 3000, 0, 1, 2, 1, COLUMNJM_HX, 0);
    ASSERT_LT(ring.GetFai(), 0);
    const double As = 5000;
    EXPECT_EQ(ring.CheckZhouLaYa(ring.N, &As, nullptr), 0);
    EXPECT_EQ(ring.Nu, 0);
    EXPECT_EQ(ring.capacityCase, 6);
}

TEST(ColRect2011Checks, ChecksLeaveTheDocumentAndTheAreas) {
    PJ_COLUMN_GangGong2011 tendons;
    MakePrestressed(tendons);
    Prepare(tendons, -300, 300);
    tendons.PianLaYa();
    const std::size_t items = tendons.capacityDocs.size();
    ASSERT_GT(items, 0u);
    const double apx = tendons.Apx;
    const double apy = tendons.Apy;
    tendons.CheckMCapacity(nullptr, &apx);
    EXPECT_EQ(tendons.capacityDocs.size(), items);
    EXPECT_EQ(tendons.Apx, apx);
    EXPECT_EQ(tendons.Apy, apy);
    EXPECT_EQ(tendons.b, 400);
}

}  // namespace col_rect_2011_check_test
