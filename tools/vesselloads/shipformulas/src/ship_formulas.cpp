// The shared ship formulas.

#include "shipformulas/ship_formulas.h"

#include <array>
#include <cmath>

namespace shipformulas {

namespace {

// Turns fixed coefficient tables into wind areas, line forces and factors. A wind area takes two
// steps: CalAxw or CalAyw fetches its pair through GetAxwXS or GetAywXS, which share PickWindPair,
// and CalV raises it to a value. GetXLLBZZ instead scans one of two stepped tables by deadweight.
// The tables are constants and results go to the caller, so calls share no changing state and may
// come in any order.
struct RegressionPair {
    double a;
    double b;
};

// [kind][0 full, 1 ballast]
constexpr std::array<std::array<RegressionPair, 2>, 3> kAxwPairs = {{
    {{{-0.036, 0.742}, {0.283, 0.727}}},
    {{{0.648, 0.550}, {0.733, 0.601}}},
    {{{0.485, 0.574}, {0.618, 0.620}}},
}};
constexpr std::array<std::array<RegressionPair, 2>, 3> kAywPairs = {{
    {{{-0.107, 0.621}, {0.019, 0.628}}},
    {{{0.427, 0.480}, {0.377, 0.533}}},
    {{{0.116, 0.539}, {0.164, 0.575}}},
}};

void PickWindPair(const std::array<std::array<RegressionPair, 2>, 3>& table, int kind, int state, double& a,
                  double& b) {
    // An unknown kind such as -1 or 7 falls back to row 0, which keeps the index inside the three
    // rows.
    const std::size_t row = (kind == 1 || kind == 2) ? static_cast<std::size_t>(kind) : 0;
    // The table has two columns for four states: 1, 2 and 3 read the same ballast pair.
    const RegressionPair& pair = table[row][state == 0 ? 0 : 1];
    a = pair.a;
    b = pair.b;
}

struct StandardForce {
    double upToDW;
    double force;
};

// Rows must stay in ascending upToDW, because the scan stops at the first match.
constexpr std::array<StandardForce, 12> kSeaPortForces = {{{1000, 150},
                                                           {2000, 200},
                                                           {5000, 300},
                                                           {10000, 400},
                                                           {20000, 500},
                                                           {30000, 550},
                                                           {50000, 650},
                                                           {80000, 750},
                                                           {100000, 1000},
                                                           {120000, 1100},
                                                           {150000, 1300},
                                                           {200000, 1500}}};
constexpr double kSeaPortForceAbove = 2000;
constexpr std::array<StandardForce, 5> kRiverPortForces = {{{100, 30}, {500, 50}, {1000, 100}, {2000, 150}, {3000, 200}}};
constexpr double kRiverPortForceAbove = 250;

template <std::size_t N>
double FirstRowNotBelow(const std::array<StandardForce, N>& rows, double above, double DW) {
    // The bound is inclusive: at a sea port 5000 t gives 300 kN, 5001 t gives 400 kN, and 200001 t
    // passes the last row and gives 2000 kN.
    for (const StandardForce& row : rows)
        if (DW <= row.upToDW) return row.force;
    return above;
}

}  // namespace

double CalV(double a, double b, double x) {
    // The negated test also sends NaN to 0. For a full cargo ship of 10000 t, CalAxw gives
    // 10^(-0.036 + 0.742·4) = 10^2.932, about 855 m².
    if (!(x > 0.0)) return 0.0;
    return std::pow(10.0, a + b * std::log10(x));
}

void GetAxwXS(int kind, int state, double& a, double& b) { PickWindPair(kAxwPairs, kind, state, a, b); }

void GetAywXS(int kind, int state, double& a, double& b) { PickWindPair(kAywPairs, kind, state, a, b); }

double CalAxw(int kind, int state, double DW) {
    double a = 0.0;
    double b = 0.0;
    GetAxwXS(kind, state, a, b);
    return CalV(a, b, DW);
}

double CalAyw(int kind, int state, double DW) {
    double a = 0.0;
    double b = 0.0;
    GetAywXS(kind, state, a, b);
    return CalV(a, b, DW);
}

void GetBBXS(int kind, double& a, double& b) {
    a = kind == 1 ? 0.508 : 0.484;
    b = 0.612;
}

double GetXLLBZZ(int river, double DW) {
    if (river == 0) return FirstRowNotBelow(kSeaPortForces, kSeaPortForceAbove, DW);
    return FirstRowNotBelow(kRiverPortForces, kRiverPortForceAbove, DW);
}

double GetK(int n) { return n < 3 ? 1.2 : 1.3; }

}  // namespace shipformulas
