// The prestressed beam calculator's crack checks and tendon searches: the
// verdicts of the top zone, the minimum top steel and how each search ends.

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/beam_yyl_calc.h>

#include "tendon_test_support.h"

namespace beam_yyl_search_test {

using tendontest::ExampleInput;
using tendontest::Rectangle;

double Bars(int n, double d) { return n * std::numbers::pi * d * d / 4; }

struct TopRow {
    const char* name;
    double t, ct;
    int expected;
};

TEST(SdBeamYylCalcTopZone, VerdictsOfTheTransferStage) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    const double sigmal[2] = {200, 200};
    // At t 1.0 the fibres are 20.879 (bottom) and −8.597 (top), against
    // 0.85 fck 22.78 and 0.7·ct·ftk (2.39); at t 0.75 fck is 20.1.
    const TopRow rows[] = {
        {"passes", 1.0, 10, 1},
        {"tension", 1.0, 1, -2},
        {"compression", 0.75, 10, -1},
        {"both", 0.75, 1, 0},
    };
    for (const TopRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(c.CheckTopAnticrackSigmac(0, row.t, row.ct, sigmal, nullptr, nullptr), row.expected);
    }
    double sc = 0, st = 0;
    c.CheckTopAnticrackSigmac(0, 1.0, 1, sigmal, &sc, &st);
    EXPECT_NEAR(sc, 20.879, 1e-3);
    EXPECT_NEAR(st, 8.597, 1e-3);
    // A positive moment relieves the bottom and compresses the top.
    const double W0 = c.GetI0(0, 0, 1.0) / c.Gety0(0, 1, 0, 1.0);
    c.CheckTopAnticrackSigmac(100, 1.0, 1, sigmal, &sc, &st);
    EXPECT_NEAR(st, 8.597 - 100e6 / W0, 1e-3);
    // Cracks allowed double the tension limit: 1.4 × 2.39 × 3 = 10.04.
    in.m_bCrackAllowed = 1;
    EXPECT_EQ(c.CheckTopAnticrackSigmac(0, 1.0, 3, sigmal, nullptr, nullptr), 1);
    // A crack-control grade other than 一级, 二级: no stresses.
    in.m_nCrackGrade = 2;
    EXPECT_EQ(c.CheckTopAnticrackSigmac(0, 0.75, 1, sigmal, &sc, &st), 1);
    EXPECT_EQ(sc, 0);
    EXPECT_EQ(st, 0);
}

TEST(SdBeamYylCalcTopZone, MinimumTopSteel) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    c.CalSigmal();
    EXPECT_DOUBLE_EQ(c.GetTopmin(50, 1.0, 1.0), 0.0015 * 180000);

    in.m_bCrackAllowed = 1;
    // σc(M) = M·10⁶/W − σpc: the moment that gives a wanted σc.
    const double at0 = c.GetSigmac(0, 0.0);
    const double slope = c.GetSigmac(0, 1.0) - at0;
    auto momentFor = [&](double sigmac) { return (sigmac - at0) / slope; };
    const double ftk = 2.39;
    struct Row {
        double sigmac, rho;
    };
    const Row rows[] = {{0.7 * ftk, 0.0015}, {1.4 * ftk, 0.004}, {1.05 * ftk, 0.00275},
                        {0.2 * ftk, 0.0015}, {3 * ftk, 0.004}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sigmac);
        EXPECT_NEAR(c.GetTopmin(momentFor(row.sigmac), 1.0, 1.0), row.rho * 180000, 1e-3);
    }
}

TEST(SdBeamYylCalcSearch, BottomAreaSearchEnds) {
    CBeamYYLData in = ExampleInput();  // cold-drawn list 6 … 50, 2 tendons
    in.m_nSteelKind = CYYLDataBase::kColdDrawn;
    in.m_dMk = 10;
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    // Passing at once: the area stays.
    EXPECT_EQ(c.GetAnticrackBotAp(0, 1.0), 1);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], 1000);
    // None passing: the largest diameter's area.
    in.m_dMk = 1e6;
    EXPECT_EQ(c.GetAnticrackBotAp(0, 1.0), 0);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], Bars(2, 50));
    // The top in tension: nothing to search.
    c.m_dAp[0] = 1000;
    c.m_bBotTension[0] = 0;
    EXPECT_EQ(c.GetAnticrackBotAp(0, 1.0), 1);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], 1000);
    // A grade other than 一级, 二级 never passes.
    in.m_nCrackGrade = 5;
    EXPECT_EQ(c.CheckAnticrackBotAp(0, 1.0), 0);
}

TEST(SdBeamYylCalcSearch, BottomAreaRaisedToTheFirstPassingDiameter) {
    const double diameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
    for (int grade : {0, 1}) {
        SCOPED_TRACE(grade);
        CBeamYYLData in = ExampleInput();
        in.m_nSteelKind = CYYLDataBase::kColdDrawn;
        in.m_nCrackGrade = grade;
        in.m_dMk = 250;
        CBeamYYLCalc c = Rectangle(in);
        c.m_dMq = 150;
        c.m_dAp[0] = 100;
        ASSERT_EQ(c.GetAnticrackBotAp(0, 1.0), 1);
        const double found = c.m_dAp[0];
        std::size_t i = 0;
        while (i < std::size(diameters) && Bars(2, diameters[i]) < found - 1e-9) ++i;
        ASSERT_LT(i, std::size(diameters));
        EXPECT_DOUBLE_EQ(found, Bars(2, diameters[i]));
        ASSERT_GT(i, 1u);
        c.m_dAp[0] = Bars(2, diameters[i - 1]);
        EXPECT_EQ(c.CheckAnticrackBotAp(0, 1.0), 0);
    }
}

TEST(SdBeamYylCalcSearch, TransferSearchEnds) {
    CBeamYYLData in = ExampleInput();
    in.m_nSteelKind = CYYLDataBase::kColdDrawn;
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 100;
    c.CalSigmal();
    // Found at once: the bottom area of the first diameter that reaches
    // the current one (8 mm) and the top area raised to 0.15 % of the
    // precast area (270 mm²: 14 mm).
    EXPECT_EQ(c.GetAnticrackTopAp(0, -1e9, 100, nullptr), 1);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], Bars(2, 8));
    EXPECT_DOUBLE_EQ(c.m_dAp[1], Bars(2, 14));
    // Unreachable precompression: every list runs out.
    c.m_dAp[0] = 100;
    c.m_dAp[1] = 0;
    EXPECT_EQ(c.GetAnticrackTopAp(0, 1e9, 100, nullptr), 0);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], Bars(2, 50));
    // An empty list (an unknown steel kind): nothing to try.
    in.m_nSteelKind = 9;
    EXPECT_EQ(c.GetAnticrackTopAp(0, 0, 100, nullptr), 0);
    // No top group: its area stays 0.
    in.m_nSteelKind = CYYLDataBase::kColdDrawn;
    in.m_bCrackAllowed = 1;
    c.m_dAp[0] = 100;
    c.m_dAp[1] = 0;
    EXPECT_EQ(c.GetAnticrackTopAp(0, 0, 100, nullptr), 1);
    EXPECT_EQ(c.m_dAp[1], 0);
}

TEST(SdBeamYylCalcSearch, MinimumAreaForACrackingMoment) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    const double sigmal[2] = {200, 200};
    // At least one 6 mm tendon.
    EXPECT_DOUBLE_EQ(c.GetApmin(0, 1.0, sigmal, 0), 9 * std::numbers::pi);
    // Within 5 mm² of the smallest area that reaches |M|.
    const double area = c.GetApmin(0, 1.0, sigmal, -300);
    EXPECT_DOUBLE_EQ(c.m_dAp[0], area);
    EXPECT_GE(c.GetMcr(0, 1.0, sigmal), 300e6);
    c.m_dAp[0] = area - 5;
    EXPECT_LT(c.GetMcr(0, 1.0, sigmal), 300e6);
    // Out of reach: the concrete area.
    c.m_dAp[0] = 0;
    EXPECT_DOUBLE_EQ(c.GetApmin(0, 1.0, sigmal, 1e7), 180000);
    // No concrete: the current area.
    c.m_db = 0;
    c.m_dAp[0] = 123;
    EXPECT_DOUBLE_EQ(c.GetApmin(0, 1.0, sigmal, 300), 123);
}

}  // namespace beam_yyl_search_test
