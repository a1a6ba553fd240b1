// Triangular load: the case operations (coefficients at ly / lx times
// q·l²) and the chooser by the twelve patterns and the one-way forms.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "caissonrebar/plate_tables.h"
#include "plate_choice.h"

namespace {

using caissonrebar::CaseCoefficients;
using caissonrebar::kTriangularFailure;
using caissonrebar::PlacedMoments;
using caissonrebar::PlateLoad;

// Looks up the N coefficients of one case at the ratio b / a. The chooser passes a = lx and b =
// ly, so a plate of 4 by 6 is read at 1.5. N has to agree with the order in which the calling
// operation unpacks k.
template <std::size_t N>
std::array<float, N> TriangularAt(const char* name, float a, float b) {
    // Zeroed first, so a coefficient that CaseCoefficients does not write gives a zero moment, not
    // an undefined one.
    std::array<float, N> k{};
    CaseCoefficients(PlateLoad::kTriangular, name, b / a, k, kTriangularFailure);
    return k;
}

// The l² of the cases without a free edge. It ignores which side is which: 4 by 6 and 6 by 4 both
// give 16, and only the ratio tells the two apart.
float ShorterSquared(float a, float b) {
    const float l = std::min(a, b);
    return l * l;
}

}  // namespace

// Returns the span moments without Poisson terms. The chooser adds them afterwards when all edges
// are supported, so a direct caller has to do the same.
void TAB_PLT3::J4(float a, float b, float q, float& mx, float& my) const {
    const auto k = TriangularAt<2>("J4", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2;
}

// One fixed edge; the chooser places m0 on edge 2, where the load has run out to zero.
void TAB_PLT3::J3_G1_S(float a, float b, float q, float& mx, float& my, float& m0) const {
    const auto k = TriangularAt<3>("J3_G1_S", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0 = k[2] * ql2;
}

// The counterpart of J3_G1_S with the fixed edge under the full pressure: the chooser places m0 on
// edge 0. Under a triangular load the two differ, so each has its own table.
void TAB_PLT3::J3_G1_X(float a, float b, float q, float& mx, float& my, float& m0) const {
    const auto k = TriangularAt<3>("J3_G1_X", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0 = k[2] * ql2;
}

// Two opposite fixed edges with unequal moments, hence two results: k[2] for edge 0 and k[3] for
// edge 2.
void TAB_PLT3::J2_G2_D_SX(float a, float b, float q, float& mx, float& my, float& m0Edge0, float& m0Edge2) const {
    const auto k = TriangularAt<4>("J2_G2_D_SX", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0Edge0 = k[2] * ql2, m0Edge2 = k[3] * ql2;
}

// The side moment comes before the edge moment in both the table and the parameter list. All
// results are float references, so swapped arguments would compile unnoticed.
void TAB_PLT3::J1_G3_S(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0) const {
    const auto k = TriangularAt<4>("J1_G3_S", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2, m0Edge0 = k[3] * ql2;
}

void TAB_PLT3::J2_G2_D_ZY(float a, float b, float q, float& mx, float& my, float& m0Sides) const {
    const auto k = TriangularAt<3>("J2_G2_D_ZY", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2;
}

void TAB_PLT3::J1_G3_X(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge2) const {
    const auto k = TriangularAt<4>("J1_G3_X", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2, m0Edge2 = k[3] * ql2;
}

// Result order is sides, edge 0, edge 2; the chooser has to pass c[1], c[0], c[2] to match it.
void TAB_PLT3::G4(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0,
                  float& m0Edge2) const {
    const auto k = TriangularAt<5>("G4", a, b);
    const float ql2 = q * ShorterSquared(a, b);
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2, m0Edge0 = k[3] * ql2, m0Edge2 = k[4] * ql2;
}

// With edge 2 free the plate always carries between edges 1 and 3, so l is a even where b is
// shorter: a = 6, b = 4 gives l² = 36, not 16. The other Z1 operations here do the same.
void TAB_PLT3::Z1_J3_S(float a, float b, float q, float& mx, float& my, float& mf) const {
    const auto k = TriangularAt<3>("Z1_J3_S", a, b);
    const float ql2 = q * a * a;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2;
}

// mf and mEnd both belong to the free edge; the chooser stores them apart, in d[2] and e[2].
void TAB_PLT3::Z1_G3_S(float a, float b, float q, float& mx, float& my, float& m0Sides, float& m0Edge0, float& mf,
                       float& mEnd) const {
    const auto k = TriangularAt<6>("Z1_G3_S", a, b);
    const float ql2 = q * a * a;
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2, m0Edge0 = k[3] * ql2, mf = k[4] * ql2,
    mEnd = k[5] * ql2;
}

// Here mf precedes the support moment, while Z1_G2_J1 has the support moment first. The order
// follows each table's columns.
void TAB_PLT3::Z1_J2_G1(float a, float b, float q, float& mx, float& my, float& mf, float& m0Edge0) const {
    const auto k = TriangularAt<4>("Z1_J2_G1", a, b);
    const float ql2 = q * a * a;
    mx = k[0] * ql2, my = k[1] * ql2, mf = k[2] * ql2, m0Edge0 = k[3] * ql2;
}

void TAB_PLT3::Z1_G2_J1(float a, float b, float q, float& mx, float& my, float& m0Sides, float& mf,
                        float& mEnd) const {
    const auto k = TriangularAt<5>("Z1_G2_J1", a, b);
    const float ql2 = q * a * a;
    mx = k[0] * ql2, my = k[1] * ql2, m0Sides = k[2] * ql2, mf = k[3] * ql2, mEnd = k[4] * ql2;
}

namespace {

using Pattern = std::array<int, 4>;
using TriangularRun = std::function<PlacedMoments(const TAB_PLT3&, float lx, float ly, float q)>;

// One row of the chooser: the edge codes it answers to, the table it needs and the call that
// places its results. In the codes 0 is a free edge, 1 a simply supported and 2 a fixed one, as
// the one-way formulas show.
struct TriangularCase {
    // Codes in the order of edges 0 to 3. Edge 0 carries the full q and edge 2 none; ly runs
    // between them, and lx between edges 1 and 3.
    Pattern edges;
    const char* table;  // null for a one-way form
    TriangularRun run;
};

// Patterns are compared as they stand, without turning, because the load gives the plate a
// direction: {2, 1, 1, 1} and {1, 1, 2, 1} are different cases. Each pattern occurs once, so the
// order of the rows does not matter.
const std::vector<TriangularCase>& Cases() {
    using P = PlacedMoments;
    // Built on the first call and shared by later ones; the rows hold no state of a particular
    // plate.
    static const std::vector<TriangularCase> cases = {
        {{1, 1, 1, 1}, "J4", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J4(a, b, q, p.mx, p.my);
             return p;
         }},
        {{1, 1, 2, 1}, "J3_G1_S", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J3_G1_S(a, b, q, p.mx, p.my, p.c[2]);
             return p;
         }},
        {{2, 1, 1, 1}, "J3_G1_X", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J3_G1_X(a, b, q, p.mx, p.my, p.c[0]);
             return p;
         }},
        {{2, 1, 2, 1}, "J2_G2_D_SX", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J2_G2_D_SX(a, b, q, p.mx, p.my, p.c[0], p.c[2]);
             return p;
         }},
        {{2, 2, 1, 2}, "J1_G3_S", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J1_G3_S(a, b, q, p.mx, p.my, p.c[1], p.c[0]);
             // The load varies only from edge 0 to edge 2, so edges 1 and 3 bend alike and the
             // table gives a single moment for both. Without the copy edge 3 would lose its
             // support moment.
             p.c[3] = p.c[1];
             return p;
         }},
        {{1, 2, 1, 2}, "J2_G2_D_ZY", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J2_G2_D_ZY(a, b, q, p.mx, p.my, p.c[1]);
             p.c[3] = p.c[1];
             return p;
         }},
        {{1, 2, 2, 2}, "J1_G3_X", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.J1_G3_X(a, b, q, p.mx, p.my, p.c[1], p.c[2]);
             p.c[3] = p.c[1];
             return p;
         }},
        // The loaded edge 0 takes the fourth result, the unloaded edge 2 the fifth.
        {{2, 2, 2, 2}, "G4", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.G4(a, b, q, p.mx, p.my, p.c[1], p.c[0], p.c[2]);
             p.c[3] = p.c[1];
             return p;
         }},
        {{1, 1, 0, 1}, "Z1_J3_S", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.Z1_J3_S(a, b, q, p.mx, p.my, p.d[2]);
             return p;
         }},
        {{2, 2, 0, 2}, "Z1_G3_S", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.Z1_G3_S(a, b, q, p.mx, p.my, p.c[1], p.c[0], p.d[2], p.e[2]);
             p.c[3] = p.c[1];
             return p;
         }},
        {{2, 1, 0, 1}, "Z1_J2_G1", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.Z1_J2_G1(a, b, q, p.mx, p.my, p.d[2], p.c[0]);
             return p;
         }},
        {{1, 2, 0, 2}, "Z1_G2_J1", [](const TAB_PLT3& t, float a, float b, float q) {
             P p;
             t.Z1_G2_J1(a, b, q, p.mx, p.my, p.c[1], p.d[2], p.e[2]);
             p.c[3] = p.c[1];
             return p;
         }},
        // One-way forms: spanning ly under the full triangle, or lx under
        // the mean pressure q/2.
        {{1, 0, 1, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             // Largest moment of a simple span under a triangle, at ly / √3 from the unloaded end.
             // With q = 10 and ly = 3 it is 90 / 15.59 = 5.77.
             p.my = q * ly * ly / (9.0f * std::sqrt(3.0f));
             return p;
         }},
        {{2, 0, 1, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             // Fixed at the loaded end, supported at the other: for q·ly² = 90 the span gets 2.68
             // and edge 0 gets -6.
             p.my = 0.0298f * q * ly * ly;
             p.c[0] = -q * ly * ly / 15.0f;
             return p;
         }},
        {{1, 0, 2, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             // Fixed at the unloaded end instead: for q·ly² = 90 the span gets 3.81 and edge 2
             // gets -5.25.
             p.my = 0.0423f * q * ly * ly;
             p.c[2] = -7.0f * q * ly * ly / 120.0f;
             return p;
         }},
        {{2, 0, 2, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             p.my = 0.0214f * q * ly * ly;
             // The loaded end takes the larger share, 1/20 against 1/30.
             p.c[0] = -q * ly * ly / 20.0f;
             p.c[2] = -q * ly * ly / 30.0f;
             return p;
         }},
        {{2, 0, 0, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             // Cantilever from the loaded edge: the resultant q·ly / 2 acts at ly / 3 from the
             // support, which gives q·ly² / 6.
             p.c[0] = -q * ly * ly / 6.0f;
             return p;
         }},
        {{0, 0, 2, 0}, nullptr, [](const TAB_PLT3&, float, float ly, float q) {
             P p;
             // Cantilever from the unloaded edge: the same resultant now has the arm 2·ly / 3, so
             // the moment is twice that of the form above.
             p.c[2] = -q * ly * ly / 3.0f;
             return p;
         }},
        {{0, 1, 0, 1}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             // Half the pressure in q·l² / 8 gives the 16; the remaining forms along lx halve
             // their uniform-load factors in the same way, such as 9/128 to 9/256.
             p.mx = q * lx * lx / 16.0f;
             return p;
         }},
        {{0, 2, 0, 1}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             p.mx = 9.0f * q * lx * lx / 256.0f;
             p.c[1] = -q * lx * lx / 16.0f;
             return p;
         }},
        {{0, 1, 0, 2}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             p.mx = 9.0f * q * lx * lx / 256.0f;
             p.c[3] = -q * lx * lx / 16.0f;
             return p;
         }},
        {{0, 2, 0, 2}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             p.mx = q * lx * lx / 48.0f;
             p.c[1] = p.c[3] = -q * lx * lx / 24.0f;
             return p;
         }},
        {{0, 2, 0, 0}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             p.c[1] = -q * lx * lx / 4.0f;
             return p;
         }},
        {{0, 0, 0, 2}, nullptr, [](const TAB_PLT3&, float lx, float, float q) {
             P p;
             p.c[3] = -q * lx * lx / 4.0f;
             return p;
         }},
    };
    return cases;
}

}  // namespace

// Finds the row for the edge codes, runs it, adds the Poisson terms where they apply and stores
// the placed results. The corner flags have no influence under this load.
void TAB_PLT3::Cal_Plate_Force_Use_Table(float lx, float ly, int edge[4], int* /*corner*/, float q, float mu,
                                         Plate_force* force, float values[4], float* extra) const {
    const bool allSupported = caissonrebar::ReleaseLongEdges(lx, ly, edge);
    // Copied only after ReleaseLongEdges has had the array, so that the search sees the codes it
    // leaves behind.
    const Pattern pattern = {edge[0], edge[1], edge[2], edge[3]};
    PlacedMoments placed;
    // 201 stands when no row has the pattern; 301 replaces it when a row matches but its table is
    // not loaded.
    int failure = 201;
    for (const TriangularCase& c : Cases()) {
        if (c.edges != pattern) continue;
        // The null test comes first, so HasTable is asked only about cases that have a name.
        if (!c.table || caissonrebar::HasTable(PlateLoad::kTriangular, c.table)) {
            placed = c.run(*this, lx, ly, q);
            failure = 0;
        } else {
            failure = 301;
        }
        break;
    }
    if (failure != 0) {
        caissonrebar::ReportChoiceFailure(failure, kTriangularFailure);
    } else if (allSupported) {
        // Both values are copied before either is overwritten. With 10, 6 and mu = 0.2 the results
        // are 11.2 and 8.0; reading the new mx in the second line would give 8.24.
        const float mx = placed.mx, my = placed.my;
        placed.mx = mx + mu * my;
        placed.my = my + mu * mx;
    }
    // Also reached after a reported failure if that call returns; then the default-constructed
    // results are stored.
    caissonrebar::StorePlaced(placed, force, values, extra);
}
