// The shipped coefficient tables against independent forms: the Navier
// series of the simply supported plate, the classical values of clamped and
// simply supported plates with Poisson terms, the one-way limits, the
// corner plate's strip shares; and the strict reader. The handbook rows at
// ratio 1.0 are checked beside the independent plate solution
// (plate_ritz_test.cpp).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "caissonrebar/plate_tables.h"

namespace plate_tables_test {

using caissonrebar::PlateLoad;
using caissonrebar::PlateTable;

// Centre moments of a simply supported a × b plate under q = 1, ν = 0, by
// the Navier double series.
void NavierCentre(double a, double b, double& mx, double& my) {
    mx = my = 0.0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double am = m * std::numbers::pi / a, bn = n * std::numbers::pi / b;
            const double s = ((m / 2 + n / 2) % 2 == 0) ? 1.0 : -1.0;  // sin(mπ/2)·sin(nπ/2)
            const double w = 16.0 / (std::pow(std::numbers::pi, 2) * m * n * std::pow(am * am + bn * bn, 2));
            mx += s * w * am * am;
            my += s * w * bn * bn;
        }
}

const PlateTable& Shipped(PlateLoad load, const char* name) {
    const PlateTable* t = caissonrebar::ShippedPlateTable(load, name);
    EXPECT_NE(t, nullptr) << name;
    static const PlateTable empty;
    return t ? *t : empty;
}

TEST(CrPlateTables, J4AgainstTheNavierSeries) {
    const PlateTable& j4 = Shipped(PlateLoad::kUniform, "J4");
    ASSERT_EQ(j4.x.size(), 21u);
    for (std::size_t p = 0; p < j4.x.size(); ++p) {
        const double r = j4.x[p], a = r, b = 1.0, l = std::min(a, b);
        double mx = 0, my = 0;
        NavierCentre(a, b, mx, my);
        EXPECT_NEAR(j4.columns[0][p], mx / (l * l), 1e-4) << r;
        EXPECT_NEAR(j4.columns[1][p], my / (l * l), 1e-4) << r;
    }
    EXPECT_NEAR(j4.columns[0].front(), 0.0965, 1e-4);
    EXPECT_NEAR(j4.columns[0].back(), 0.0174, 1e-4);
}

TEST(CrPlateTables, ClassicalValuesWithPoissonTerms) {
    const BEM_PLT t;
    float mx = 0, my = 0, m0b = 0, m0a = 0;
    t.J4(1, 1, 1, 0.3f, mx, my);
    EXPECT_NEAR(mx, 0.0479, 1e-4);  // 0.0368·1.3
    t.J4(1, 2, 1, 0.3f, mx, my);    // b/a = 2 of the classical table
    EXPECT_NEAR(mx, 0.1017, 1e-4);
    EXPECT_NEAR(my, 0.0464, 1e-4);
    t.G4(1, 1, 1, 0.3f, mx, my, m0b, m0a);
    EXPECT_NEAR(mx, 0.0229, 1e-4);  // 0.0176·1.3; the classical table gives 0.0231
    EXPECT_NEAR(m0b, -0.0513, 1e-4);
    EXPECT_NEAR(m0a, -0.0513, 1e-4);
}

TEST(CrPlateTables, TriangularFixedEdgesApproachTheFixedBeam) {
    // At ratio 0.5 the plate carries the load mostly across ly: the fixed
    // edges tend to a fixed beam's end moments, -1/20 at the loaded end and
    // -1/30 at the other, for both cases with edges 0 and 2 fixed.
    for (const char* name : {"G4", "J2_G2_D_SX"}) {
        const PlateTable& table = Shipped(PlateLoad::kTriangular, name);
        const std::size_t loaded = std::string(name) == "G4" ? 3 : 2;
        // Coefficients of q·min(lx, ly)² = q·ly² at ly / lx = 0.5.
        EXPECT_NEAR(caissonrebar::Coefficient(table, loaded, 0.5f), -1.0 / 20.0, 2e-3) << name;
        EXPECT_NEAR(caissonrebar::Coefficient(table, loaded + 1, 0.5f), -1.0 / 30.0, 2e-3) << name;
    }
}

TEST(CrPlateTables, CornerPlateTakesTheCantileverStripShares) {
    // Two adjacent fixed edges, two free: crossing cantilever strips share q
    // so that their ends deflect alike, q·ρ⁴/(1 + ρ⁴) spanning off the
    // longer edge; as coefficients of -q·a·b the longer edge takes
    // ρ³/(2(1 + ρ⁴)) and the shorter ρ/(2(1 + ρ⁴)).
    const PlateTable& t = Shipped(PlateLoad::kUniform, "Z2_G2_L");
    ASSERT_EQ(t.columns.size(), 2u);
    for (std::size_t p = 0; p < t.x.size(); ++p) {
        const double rho = t.x[p], rho4 = std::pow(rho, 4);
        EXPECT_NEAR(t.columns[0][p], rho * rho * rho / (2 * (1 + rho4)), 5e-5 + 1e-7) << rho;
        EXPECT_NEAR(t.columns[1][p], rho / (2 * (1 + rho4)), 5e-5 + 1e-7) << rho;
    }
    // The handbook's figures: 0.25 each at 1.0; 0.235 and 0.06 at 2.0; the
    // longer edge's share at its largest near 1.3 (3^(3/4)/8 = 0.2849 at
    // ρ = 3^(1/4)).
    EXPECT_NEAR(caissonrebar::Coefficient(t, 0, 1.0f), 0.25, 1e-6);
    EXPECT_NEAR(caissonrebar::Coefficient(t, 1, 1.0f), 0.25, 1e-6);
    EXPECT_NEAR(caissonrebar::Coefficient(t, 0, 2.0f), 0.235, 5e-4);
    EXPECT_NEAR(caissonrebar::Coefficient(t, 1, 2.0f), 0.06, 5e-3);
    const auto peak = std::max_element(t.columns[0].begin(), t.columns[0].end()) - t.columns[0].begin();
    EXPECT_FLOAT_EQ(t.x[static_cast<std::size_t>(peak)], 1.3f);
    EXPECT_NEAR(t.columns[0][static_cast<std::size_t>(peak)], 0.2849, 1e-4);
}

TEST(CrPlateTables, OutsideTheAbscissaExtrapolates) {
    const PlateTable& j4 = Shipped(PlateLoad::kUniform, "J4");
    const float last = j4.columns[0][20], before = j4.columns[0][19];
    const float slope = (last - before) / (2.0f - 1.8182f);
    EXPECT_NEAR(caissonrebar::Coefficient(j4, 0, 2.2f), last + slope * 0.2f, 1e-6);
}

TEST(CrPlateTables, StrictReaderRefusesAnyFlawWhole) {
    std::vector<PlateTable> tables;
    // A table of every case with its points and some value.
    std::string good = "// comment\n## comment\n";
    for (const auto& layout : caissonrebar::PlateLayout(PlateLoad::kTriangular)) {
        good += "table " + std::string(layout.name) + " " + std::string(layout.abscissa) + " " +
                std::to_string(layout.columns) + "\r\n";
        for (float x : caissonrebar::PlateAbscissa(layout.abscissa)) {
            good += std::to_string(x);
            for (std::size_t k = 0; k < layout.columns; ++k) good += " 0.0" + std::to_string(k + 1);
            good += "\n\n";
        }
    }
    ASSERT_TRUE(caissonrebar::ReadPlateTables(good, PlateLoad::kTriangular, tables));
    ASSERT_EQ(tables.size(), 12u);
    EXPECT_EQ(tables[7].name, "G4");
    EXPECT_FLOAT_EQ(tables[7].columns[4][3], 0.05f);
    EXPECT_FALSE(caissonrebar::ReadPlateTables(good, PlateLoad::kUniform, tables));
    EXPECT_TRUE(tables.empty());

    const auto spoiled = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    for (const std::string& bad : {spoiled("table J4 A21 2", "table J4 A22 2"), spoiled(" 0.01", " nan"),
                                   spoiled(" 0.01", " 0.01x"), spoiled(" 0.01", ""), spoiled("0.550000", "0.560000"),
                                   spoiled("table J3_G1_S", "table J3_G1_X"), good + "1 2 3\n",
                                   good.substr(0, good.size() - 40)}) {
        EXPECT_FALSE(caissonrebar::ReadPlateTables(bad, PlateLoad::kTriangular, tables));
        EXPECT_TRUE(tables.empty());
    }
}

}  // namespace plate_tables_test
