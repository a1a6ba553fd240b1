// The shipped coefficient tables against independent forms: the Navier
// series of the simply supported plate, the classical values of clamped and
// simply supported plates with Poisson terms, the handbook rows at ratio
// 1.0, the one-way limits; and the strict reader.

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

struct TellingRow {
    PlateLoad load;
    const char* name;
    std::vector<double> values;
    double tolerance;
};

// The handbook rows at ratio 1.0. Within one in the fourth decimal, except
// the rows whose case is named with a wider tolerance: there the generated
// plate differs from the handbook row (free edges, corner points, the
// triangular span maxima), and the generated values ship.
TEST(CrPlateTables, HandbookRowsAtRatioOne) {
    const PlateLoad u = PlateLoad::kUniform, t = PlateLoad::kTriangular;
    const std::vector<TellingRow> rows = {
        {u, "J4", {0.0368, 0.0368}, 1e-4},
        {u, "J3_G1", {0.0318, 0.0243, -0.0839}, 1e-4},
        {u, "J2_G2_D", {0.0285, 0.0158, -0.0698}, 1e-4},
        {u, "J2_G2_L", {0.0234, 0.0234, -0.0677, -0.0677}, 1e-4},
        {u, "J1_G3", {0.0231, 0.0180, -0.0600, -0.0550}, 1e-4},
        {u, "G4", {0.0176, 0.0176, -0.0513, -0.0513}, 1e-4},  // the classical support value, not -0.0511
        {u, "Z1_J3", {0.0216, 0.0733, 0.1026}, 5e-4},
        {u, "Z1_J2D_G1", {0.0169, 0.0510, 0.0881, -0.1177}, 5e-4},
        {u, "Z2_J2_L", {0.0607, 0.0607, 0.1128, 0.1128}, 1.5e-3},
        {u, "Z4", {0.1055, 0.1055, 0.1604, 0.1604}, 2e-3},
        {u, "Z3_J1", {0.0425, 0.1172, 0.1280, 0.1394}, 5e-3},
        {u, "Z1_J1_G2D", {0.0085, 0.0351, 0.0419, -0.0767, -0.0843}, 2.5e-3},
        {u, "Z1_G3", {0.0090, 0.0283, 0.0413, -0.0560, -0.0675, -0.0866}, 1.5e-3},
        {t, "J4", {0.0184, 0.0216}, 5e-4},
        {t, "J3_G1_S", {0.0138, 0.0215, -0.0352}, 5e-4},
        {t, "J3_G1_X", {0.0111, 0.0155, -0.0487}, 5e-4},
        {t, "J2_G2_D_SX", {0.0079, 0.0148, -0.0431, -0.0267}, 5e-4},
        {t, "J1_G3_S", {0.0105, 0.0095, -0.0286, -0.0347}, 1e-4},
        {t, "J2_G2_D_ZY", {0.0142, 0.0130, -0.0375}, 5e-4},
        {t, "J1_G3_X", {0.0129, 0.0136, -0.0361, -0.0207}, 5e-4},
        {t, "G4", {0.0088, 0.0100, -0.0257, -0.0334, -0.0179}, 1e-4},
        {t, "Z1_J3_S", {0.0292, 0.0139, 0.0310}, 1e-4},
        {t, "Z1_G3_S", {0.0118, 0.0070, -0.0297, -0.0349, 0.0091, -0.0120}, 1e-3},
        {t, "Z1_J2_G1", {0.0182, 0.0116, 0.0236, -0.0573}, 1e-4},
        {t, "Z1_G2_J1", {0.0145, 0.0063, -0.0368, 0.0096, -0.0122}, 2.5e-3},
    };
    for (const TellingRow& row : rows) {
        const PlateTable& table = Shipped(row.load, row.name);
        ASSERT_EQ(table.columns.size(), row.values.size()) << row.name;
        for (std::size_t k = 0; k < row.values.size(); ++k)
            EXPECT_NEAR(caissonrebar::Coefficient(table, k, 1.0f), row.values[k], row.tolerance + 1e-6)
                << row.name << " column " << k + 1;
    }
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
