// The shipped coefficient tables against the Ritz plate solution of
// plate_ritz.h (independent of the element meshes for every column but the
// moments at the ends of free edges, which the generator takes from it at
// a higher degree): every column but the corner plate's strip shares, at
// both ends of its abscissa, at 1.0 and between; the corner term of a
// fixed edge meeting a free one; and the handbook rows at ratio 1.0 beside
// both.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "caissonrebar/plate_tables.h"
#include "plate_ritz.h"

namespace plate_ritz_test {

using caissonrebar::PlateLoad;

// What divides a case's moments: min(lx, ly)², ly², max(lx, ly)², lx².
enum Divisor { kShorter, kLy, kLonger, kLx };

struct RitzCase {
    const char* name;
    bool triangular;  // then the plate is 1 × r, else r × 1
    std::array<int, 4> edges;
    std::array<bool, 4> cornerPoints;
    Divisor divisor;
    std::vector<crplate::RitzReading> readings;  // per column
};

#define C(where, axis) crplate::RitzReading{crplate::RitzWhere::where, axis}
const std::vector<RitzCase> kRitzCases = {
    {"J4", false, {1, 1, 1, 1}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1)}},
    {"J3_G1", false, {1, 1, 1, 2}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 3)}},
    {"J2_G2_D", false, {1, 2, 1, 2}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 1)}},
    {"J2_G2_L", false, {1, 2, 2, 1}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 2)}},
    {"J1_G3", false, {1, 2, 2, 2}, {}, kShorter, {C(kLargest, 0), C(kLargest, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 2)}},
    {"G4", false, {2, 2, 2, 2}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 0)}},
    {"Z4", false, {0, 0, 0, 0}, {true, true, true, true}, kLonger, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 0), C(kFreeMiddle, 1)}},
    {"Z3_J1", false, {1, 0, 0, 0}, {false, false, true, true}, kLonger, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 2), C(kFreeLargest, 1)}},
    {"Z2_J2_L", false, {1, 0, 0, 1}, {false, false, true, false}, kLonger, {C(kCentre, 0), C(kCentre, 1), C(kFreeLargest, 2), C(kFreeLargest, 1)}},
    {"Z1_J3", false, {1, 0, 1, 1}, {}, kLy, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 1)}},
    {"Z1_J2D_G1", false, {1, 0, 1, 2}, {}, kLy, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 1), C(kEdgeMiddle, 3)}},
    {"Z1_J1_G2D", false, {2, 0, 2, 1}, {}, kLy, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 1), C(kEdgeMiddle, 0), C(kFreeEnd, 1)}},
    {"Z1_G3", false, {2, 0, 2, 2}, {}, kLy,
     {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 1), C(kEdgeMiddle, 3), C(kEdgeMiddle, 0), C(kFreeEnd, 1)}},
    {"J4", true, {1, 1, 1, 1}, {}, kShorter, {C(kCentre, 0), C(kLargest, 1)}},
    {"J3_G1_S", true, {1, 1, 2, 1}, {}, kShorter, {C(kLargest, 0), C(kLargest, 1), C(kEdgeMiddle, 2)}},
    {"J3_G1_X", true, {2, 1, 1, 1}, {}, kShorter, {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 0)}},
    {"J2_G2_D_SX", true, {2, 1, 2, 1}, {}, kShorter, {C(kCentre, 0), C(kLargest, 1), C(kEdgeMiddle, 0), C(kEdgeMiddle, 2)}},
    {"J1_G3_S", true, {2, 2, 1, 2}, {}, kShorter, {C(kCentre, 0), C(kLargest, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 0)}},
    {"J2_G2_D_ZY", true, {1, 2, 1, 2}, {}, kShorter, {C(kCentre, 0), C(kLargest, 1), C(kEdgeLargest, 1)}},
    {"J1_G3_X", true, {1, 2, 2, 2}, {}, kShorter, {C(kLargest, 0), C(kLargest, 1), C(kEdgeLargest, 1), C(kEdgeMiddle, 2)}},
    {"G4", true, {2, 2, 2, 2}, {}, kShorter, {C(kCentre, 0), C(kLargest, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 0), C(kEdgeMiddle, 2)}},
    {"Z1_J3_S", true, {1, 1, 0, 1}, {}, kLx, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 2)}},
    {"Z1_G3_S", true, {2, 2, 0, 2}, {}, kLx,
     {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 1), C(kEdgeMiddle, 0), C(kFreeMiddle, 2), C(kFreeEnd, 2)}},
    {"Z1_J2_G1", true, {2, 1, 0, 1}, {}, kLx, {C(kCentre, 0), C(kCentre, 1), C(kFreeMiddle, 2), C(kEdgeMiddle, 0)}},
    {"Z1_G2_J1", true, {1, 2, 0, 2}, {}, kLx,
     {C(kCentre, 0), C(kCentre, 1), C(kEdgeMiddle, 1), C(kFreeMiddle, 2), C(kFreeEnd, 2)}},
};
#undef C

// A case's coefficients at a ratio from the Ritz solution. The moments at
// the ends of free edges need the degree in proportion to the sides on a
// long plate (`degree` along the shorter); the other cases converge with
// one degree both ways.
std::vector<double> RitzColumns(const RitzCase& c, double ratio, int degree = 16) {
    crplate::RitzPlate plate;
    plate.lx = c.triangular ? 1.0 : ratio;
    plate.ly = c.triangular ? ratio : 1.0;
    plate.edges = c.edges;
    plate.cornerPoints = c.cornerPoints;
    plate.triangular = c.triangular;
    const bool freeEnd = std::any_of(c.readings.begin(), c.readings.end(),
                                     [](const crplate::RitzReading& r) { return r.where == crplate::RitzWhere::kFreeEnd; });
    const crplate::RitzSolution solution =
        freeEnd ? crplate::ProportionalRitz(plate, degree) : crplate::RitzSolution(plate, degree);
    EXPECT_TRUE(solution.ok()) << c.name;
    const double shorter = std::min(plate.lx, plate.ly), longer = std::max(plate.lx, plate.ly);
    const double divisor = c.divisor == kShorter ? shorter * shorter
                           : c.divisor == kLy    ? plate.ly * plate.ly
                           : c.divisor == kLonger ? longer * longer
                                                  : plate.lx * plate.lx;
    std::vector<double> out;
    for (const auto& r : c.readings) out.push_back(crplate::RitzRead(solution, r) / divisor);
    return out;
}

const RitzCase& Case(bool triangular, const char* name) {
    for (const RitzCase& c : kRitzCases)
        if (c.triangular == triangular && std::string_view(c.name) == name) return c;
    ADD_FAILURE() << name;
    return kRitzCases.front();
}

TEST(CrPlateRitz, SolutionMeetsClosedForms) {
    // The Navier series of the simply supported square (0.03684) and the
    // classical clamped square (centre 0.0176, edge middle -0.0513), ν = 0.
    const auto j4 = RitzColumns(Case(false, "J4"), 1.0);
    EXPECT_NEAR(j4[0], 0.03684, 1e-5);
    const auto g4 = RitzColumns(Case(false, "G4"), 1.0);
    EXPECT_NEAR(g4[0], 0.0176, 5e-5);
    EXPECT_NEAR(g4[2], -0.0513, 5e-5);
    // With ν = 0 a plate on two opposite supports with free long edges is a
    // beam: q·l²/8 across the span, nothing across the free edges, and the
    // fixed-ended beam's q·l²/24 and -q·l²/12 with fixed supports.
    crplate::RitzPlate beam;
    beam.lx = 1.0, beam.ly = 1.6, beam.edges = {0, 1, 0, 1};
    const crplate::RitzSolution simple(beam, 12);
    EXPECT_NEAR(simple.Mx(0.5, 0.0), 0.125, 1e-6);
    EXPECT_NEAR(simple.Mx(0.25, 0.8), 0.09375, 1e-6);
    EXPECT_NEAR(simple.My(0.5, 0.0), 0.0, 1e-6);
    beam.edges = {0, 2, 0, 2};
    const crplate::RitzSolution fixed(beam, 12);
    EXPECT_NEAR(fixed.Mx(0.5, 1.6), 1.0 / 24, 1e-6);
    EXPECT_NEAR(fixed.Mx(1.0, 0.4), -1.0 / 12, 1e-6);
}

TEST(CrPlateRitz, CornerTermMeetsItsEdgeConditions) {
    // The smallest root above 1 of a fixed-free right-angle corner, ν = 0.
    EXPECT_NEAR(crplate::CornerTerm::Exponent(), 1.35232, 1e-5);
    // The corner (1, 0) of a plate on x ≤ 1, y ≥ 0: fixed edge y = 0
    // running along -x, free edge x = 1 along +y (a mirrored frame).
    const crplate::CornerTerm term(1.0, 0.0, {-1.0, 0.0}, {0.0, 1.0});
    const double h = 1e-4;
    for (const double s : {0.1, 0.3, 0.6}) {
        const crplate::Jet fixed = term.At(1.0 - s, 0.0);
        EXPECT_NEAR(fixed.f, 0.0, 1e-12) << s;
        EXPECT_NEAR(fixed.y, 0.0, 1e-12) << s;
        // No moment across the free edge (w_xx at ν = 0) and no edge shear
        // ∂x(w_xx + 2 w_yy).
        EXPECT_NEAR(term.At(1.0, s).xx, 0.0, 1e-12) << s;
        const crplate::Jet in = term.At(1.0 - h, s), out = term.At(1.0 + h, s);
        EXPECT_NEAR((out.xx + 2 * out.yy - in.xx - 2 * in.yy) / (2 * h), 0.0, 1e-5) << s;
        EXPECT_GT(std::fabs(term.At(1.0, s).yy), 0.1) << s;  // the term itself is not trivial
        // Biharmonic inside: Δ(Δw) by central differences.
        const double x = 1.0 - s / 2, y = s, d = 1e-4;
        const auto laplacian = [&](double px, double py) {
            const crplate::Jet j = term.At(px, py);
            return j.xx + j.yy;
        };
        const double bilaplacian = (laplacian(x + d, y) + laplacian(x - d, y) + laplacian(x, y + d) +
                                    laplacian(x, y - d) - 4 * laplacian(x, y)) / (d * d);
        EXPECT_NEAR(bilaplacian, 0.0, 1e-5) << s;
    }
}

TEST(CrPlateRitz, ShippedTablesAgree) {
    for (const RitzCase& c : kRitzCases) {
        const auto* table = caissonrebar::ShippedPlateTable(c.triangular ? PlateLoad::kTriangular : PlateLoad::kUniform, c.name);
        ASSERT_NE(table, nullptr) << c.name;
        const std::size_t n = table->x.size();
        for (const std::size_t p : {std::size_t{0}, n / 4, n / 2, n - 1}) {
            const double ratio = table->x[p];
            const auto expected = RitzColumns(c, ratio);
            for (std::size_t k = 0; k < expected.size(); ++k)
                EXPECT_NEAR(table->columns[k][p], expected[k], 1e-4)
                    << (c.triangular ? "triangular " : "uniform ") << c.name << " column " << k + 1 << " at " << ratio;
        }
    }
}

struct HandbookRow {
    PlateLoad load;
    const char* name;
    std::vector<double> values;  // per column, at ratio 1.0
};

// A handbook value at 1.0 that the generated table and the independent
// solution both leave by more than one in the fourth decimal: the
// generated value ships, and the independent value is pinned here.
struct Departure {
    PlateLoad load;
    const char* name;
    std::size_t column;
    double independent;
};

constexpr PlateLoad kU = PlateLoad::kUniform, kT = PlateLoad::kTriangular;

const std::vector<Departure> kDepartures = {
    {kU, "G4", 2, -0.05133}, {kU, "G4", 3, -0.05133},  // the classical clamped square: -0.0513
    {kU, "Z4", 0, 0.10581}, {kU, "Z4", 1, 0.10581}, {kU, "Z4", 2, 0.15943}, {kU, "Z4", 3, 0.15943},
    {kU, "Z3_J1", 0, 0.04196}, {kU, "Z3_J1", 1, 0.11745}, {kU, "Z3_J1", 2, 0.12491},
    {kU, "Z2_J2_L", 0, 0.06053}, {kU, "Z2_J2_L", 1, 0.06053}, {kU, "Z2_J2_L", 2, 0.11217}, {kU, "Z2_J2_L", 3, 0.11217},
    {kU, "Z1_J3", 2, 0.10235}, {kU, "Z1_J2D_G1", 2, 0.08795},
    {kU, "Z1_J1_G2D", 0, 0.00779}, {kU, "Z1_J1_G2D", 2, 0.04207},
    {kU, "Z1_G3", 1, 0.02915}, {kU, "Z1_G3", 3, -0.05678}, {kU, "Z1_G3", 4, -0.06651},
    {kT, "J4", 1, 0.02200}, {kT, "J3_G1_S", 1, 0.02178}, {kT, "J3_G1_S", 2, -0.03555}, {kT, "J3_G1_X", 2, -0.04832},
    {kT, "J2_G2_D_SX", 1, 0.01512}, {kT, "J2_G2_D_ZY", 2, -0.03774}, {kT, "J1_G3_X", 2, -0.03584},
    {kT, "J1_G3_X", 3, -0.02035}, {kT, "Z1_G3_S", 2, -0.02991},
    {kT, "Z1_G2_J1", 0, 0.01566}, {kT, "Z1_G2_J1", 2, -0.03639}, {kT, "Z1_G2_J1", 3, 0.00980},
    // The ends of free edges meeting fixed ones, resolved by the corner term.
    {kU, "Z1_J1_G2D", 4, -0.08756}, {kU, "Z1_G3", 5, -0.09052}, {kT, "Z1_G3_S", 5, -0.00756},
    {kT, "Z1_G2_J1", 4, -0.00567},
};

TEST(CrPlateRitz, HandbookRowsAtRatioOne) {
    const std::vector<HandbookRow> rows = {
        {kU, "J4", {0.0368, 0.0368}},
        {kU, "J3_G1", {0.0318, 0.0243, -0.0839}},
        {kU, "J2_G2_D", {0.0285, 0.0158, -0.0698}},
        {kU, "J2_G2_L", {0.0234, 0.0234, -0.0677, -0.0677}},
        {kU, "J1_G3", {0.0231, 0.0180, -0.0600, -0.0550}},
        {kU, "G4", {0.0176, 0.0176, -0.0511, -0.0511}},
        {kU, "Z4", {0.1055, 0.1055, 0.1604, 0.1604}},
        {kU, "Z3_J1", {0.0425, 0.1172, 0.1280, 0.1394}},
        {kU, "Z2_J2_L", {0.0607, 0.0607, 0.1128, 0.1128}},
        {kU, "Z1_J3", {0.0216, 0.0733, 0.1026}},
        {kU, "Z1_J2D_G1", {0.0169, 0.0510, 0.0881, -0.1177}},
        {kU, "Z1_J1_G2D", {0.0085, 0.0351, 0.0419, -0.0767, -0.0843}},
        {kU, "Z1_G3", {0.0090, 0.0283, 0.0413, -0.0560, -0.0675, -0.0866}},
        {kT, "J4", {0.0184, 0.0216}},
        {kT, "J3_G1_S", {0.0138, 0.0215, -0.0352}},
        {kT, "J3_G1_X", {0.0111, 0.0155, -0.0487}},
        {kT, "J2_G2_D_SX", {0.0079, 0.0148, -0.0431, -0.0267}},
        {kT, "J1_G3_S", {0.0105, 0.0095, -0.0286, -0.0347}},
        {kT, "J2_G2_D_ZY", {0.0142, 0.0130, -0.0375}},
        {kT, "J1_G3_X", {0.0129, 0.0136, -0.0361, -0.0207}},
        {kT, "G4", {0.0088, 0.0100, -0.0257, -0.0334, -0.0179}},
        {kT, "Z1_J3_S", {0.0292, 0.0139, 0.0310}},
        {kT, "Z1_G3_S", {0.0118, 0.0070, -0.0297, -0.0349, 0.0091, -0.0120}},
        {kT, "Z1_J2_G1", {0.0182, 0.0116, 0.0236, -0.0573}},
        {kT, "Z1_G2_J1", {0.0145, 0.0063, -0.0368, 0.0096, -0.0122}},
    };
    for (const HandbookRow& row : rows) {
        const auto* table = caissonrebar::ShippedPlateTable(row.load, row.name);
        ASSERT_NE(table, nullptr) << row.name;
        ASSERT_EQ(table->columns.size(), row.values.size()) << row.name;
        const bool triangular = row.load == kT;
        const RitzCase& c = Case(triangular, row.name);
        const auto independent = RitzColumns(c, 1.0);
        for (std::size_t k = 0; k < row.values.size(); ++k) {
            const double shipped = caissonrebar::Coefficient(*table, k, 1.0f);
            const auto same = [&](const auto& d) { return d.load == row.load && std::string_view(d.name) == row.name && d.column == k; };
            const auto departure = std::find_if(kDepartures.begin(), kDepartures.end(), same);
            const std::string where = std::string(triangular ? "triangular " : "uniform ") + row.name + " column " +
                                      std::to_string(k + 1);
            if (departure != kDepartures.end()) {
                EXPECT_GT(std::fabs(departure->independent - row.values[k]), 1e-4) << where;
                EXPECT_NEAR(independent[k], departure->independent, 5e-5) << where;
                EXPECT_NEAR(shipped, departure->independent, 1e-4) << where;
            } else {
                EXPECT_NEAR(shipped, row.values[k], 1e-4 + 1e-6) << where;
            }
        }
    }
}

}  // namespace plate_ritz_test
