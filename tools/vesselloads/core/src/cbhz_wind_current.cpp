// Wind and current forces on a moored ship.

#include <array>
#include <cmath>

#include "degrees.h"
#include "table_inter.h"
#include "vesselloads/cbhz_records.h"

namespace vesselloads {

using detail::InterTable;
using detail::InterTwo;
using detail::TableRatio;

using detail::kDegree;

namespace {

// Coefficients below this, negative ones included, become exactly 0 in KeepAboveSmall, so an
// interpolation that runs below zero cannot turn a force around.
constexpr double kSmallCoefficient = 1e-5;

// Shares the limits 15 and 165 with ObliqueForCoefficients: at exactly these angles both tests
// hold, and an angle outside 0..180 meets neither.
bool AlongShip(double theta) { return (0.0 <= theta && theta <= 15.0) || (165.0 <= theta && theta <= 180.0); }
bool ObliqueForCoefficients(double theta) { return 15.0 <= theta && theta <= 165.0; }
// Leaves the limits out, unlike the coefficient test: at exactly 15 or 165 the forces use the
// undivided area or the wetted surface.
bool ObliqueForAreas(double theta) { return 15.0 < theta && theta < 165.0; }
// The angle folded to the bow side.
double FoldedAngle(double theta) { return theta > 90.0 ? 180.0 - theta : theta; }
double KeepAboveSmall(double value) { return value < kSmallCoefficient ? 0.0 : value; }

// Values of d/D at which the tables below are given. Each table passed along with an axis must
// have an entry for each of its points.
constexpr std::array<float, 3> kSeaDepthRatios = {1.1f, 1.3f, 1.5f};
constexpr std::array<float, 3> kRiverDepthRatios = {1.2f, 1.6f, 2.0f};
constexpr std::array<float, 3> kRiverFrictionRatios = {1.2f, 2.0f, 3.0f};

// River-port barge values interpolated in L/B between the two rows.
double BargeByLengthRatio(double y1, double y2, double lengthOverBreadth) {
    // y1 belongs to L/B 4.0 and y2 to 6.1, so callers pass the short barge's value first.
    return InterTwo(4.0, y1, 6.1, y2, lengthOverBreadth);
}

}  // namespace

// Wind across the ship takes its factor from the length, wind along it from the breadth, both
// through GetKx1. The factors are kept as members, which SaveData writes. With Axw 1000, Vx 20 and
// factors of 1, Fxw is 73.6e-5 * 1000 * 400 = 294.4 kN.
void CPDQW_CBHZ_Feng::CalFHZ(double L, double B, double top, double D, double Axw, double Ayw, double& Fxw,
                             double& Fyw) {
    Kx1 = GetKx1(L);
    Ky1 = GetKx1(B);
    K2 = GetKx2(top, D);
    Fxw = 73.6e-5 * Axw * Vx * Vx * Kx1 * K2;
    Fyw = 49.0e-5 * Ayw * Vy * Vy * Ky1 * K2;
}

// Constant outside 50..250 m, so the table is only asked within its own range. A size of 150 lies
// midway between 0.9 and 0.7 and gives 0.8.
double CPDQW_CBHZ_Feng::GetKx1(double size) {
    if (size <= 50.0) return 1.0;
    if (size >= 250.0) return 0.6;
    static constexpr std::array<float, 4> sizes = {50.0f, 100.0f, 200.0f, 250.0f};
    static constexpr std::array<float, 4> factors = {1.0f, 0.9f, 0.7f, 0.6f};
    return InterTable(sizes, factors, size);
}

// Works on the height above water. Up to 5 m, and for a top below the waterline, the factor is
// 1.0. With top 20 and D 8 the height is 12, giving 1.18 + 2/5 * 0.12 = 1.228.
double CPDQW_CBHZ_Feng::GetKx2(double top, double D) {
    const double h = top - D;
    if (h <= 5.0) return 1.0;
    static constexpr std::array<float, 5> heights = {5.0f, 10.0f, 15.0f, 20.0f, 30.0f};
    static constexpr std::array<float, 5> factors = {1.0f, 1.18f, 1.3f, 1.39f, 1.54f};
    return InterTable(heights, factors, h);
}

// The first two defaults equal the bow-side sea coefficients of GetCxsc_Hai and GetCxmc_Hai at the
// smallest depth ratio, 1.1.
CPDQW_CBHZ_SLL::CPDQW_CBHZ_SLL() {
    for (auto& row : Rows) row = {0.14, 0.08, 0.0, 0.0, 0.0};
}

// After the guard, theta <= 165 means 0..15 or exactly 165, and these take the bow-side row;
// larger angles take the other one. Angles between the two ranges give 0.
double CPDQW_CBHZ_SLL::GetCxsc_Hai(double theta, double d, double D) {
    if (!AlongShip(theta)) return 0.0;
    static constexpr std::array<float, 3> bowSide = {0.14f, 0.10f, 0.09f};
    static constexpr std::array<float, 3> sternSide = {0.08f, 0.07f, 0.06f};
    return InterTable(kSeaDepthRatios, theta <= 165.0 ? bowSide : sternSide, TableRatio(d, D));
}

double CPDQW_CBHZ_SLL::GetCxmc_Hai(double theta, double d, double D) {
    if (!AlongShip(theta)) return 0.0;
    static constexpr std::array<float, 3> bowSide = {0.08f, 0.05f, 0.04f};
    static constexpr std::array<float, 3> sternSide = {0.11f, 0.08f, 0.06f};
    return InterTable(kSeaDepthRatios, theta <= 165.0 ? bowSide : sternSide, TableRatio(d, D));
}

// Barges (kind 1) are interpolated twice, first in d/D for each barge length, then in L/B. Other
// kinds ignore LB.
double CPDQW_CBHZ_SLL::GetCxsc_He(int kind, double d, double D, double LB) {
    const double x = TableRatio(d, D);
    if (kind != 1) {
        static constexpr std::array<float, 3> passenger = {0.20f, 0.07f, 0.06f};
        return InterTable(kRiverDepthRatios, passenger, x);
    }
    static constexpr std::array<float, 3> shortBarge = {0.08f, 0.06f, 0.05f};
    static constexpr std::array<float, 3> longBarge = {0.17f, 0.06f, 0.04f};
    return BargeByLengthRatio(InterTable(kRiverDepthRatios, shortBarge, x), InterTable(kRiverDepthRatios, longBarge, x),
                              LB);
}

// The a values are slopes per radian and the b values intercepts of the oblique coefficients; 1
// serves Cxc and 2 Cyc. At d/D 1.3, midway, a1 is 1.425 and b1 is 0.18.
double CPDQW_CBHZ_SLL::Geta1(double d, double D) { return InterTwo(1.1, 1.70, 1.5, 1.15, TableRatio(d, D)); }
double CPDQW_CBHZ_SLL::Getb1(double d, double D) { return InterTwo(1.1, 0.31, 1.5, 0.05, TableRatio(d, D)); }
double CPDQW_CBHZ_SLL::Geta2(double d, double D) { return InterTwo(1.1, 1.68, 1.5, 1.15, TableRatio(d, D)); }
double CPDQW_CBHZ_SLL::Getb2(double d, double D) { return InterTwo(1.1, 0.47, 1.5, 0.10, TableRatio(d, D)); }

// The angle is folded about 90 and turned into radians. Theta 135 counts as 45, so at d/D 1.3 the
// result is 1.425 * 0.785 + 0.18, about 1.30.
double CPDQW_CBHZ_SLL::GetCxc_Hai(double theta, double d, double D) {
    if (!ObliqueForCoefficients(theta)) return 0.0;
    return KeepAboveSmall(Geta1(d, D) * FoldedAngle(theta) * kDegree + Getb1(d, D));
}

// Interpolates in B/D for block coefficients 0.825 and 0.625, then between these two by Cb. On the
// bow side with B/D 2.2 and Cb 0.725 that is midway between 0.009 and 0, so 0.0045.
double CPDQW_CBHZ_SLL::Getb_Hai(double theta, double D, double B, double Cb) {
    if (!AlongShip(theta)) return 0.0;
    const double x = TableRatio(B, D);
    const bool bowSide = theta <= 165.0;
    const double full = bowSide ? InterTwo(2.2, 0.009, 3.5, 0.006, x) : InterTwo(2.2, 0.015, 3.5, 0.008, x);
    const double fine = bowSide ? InterTwo(2.2, 0.0, 3.5, 0.004, x) : InterTwo(2.2, 0.002, 3.5, 0.009, x);
    return InterTwo(0.825, full, 0.625, fine, Cb);
}

double CPDQW_CBHZ_SLL::Getb_He(double d, double D, int kind, double LB) {
    const double x = TableRatio(d, D);
    if (kind != 1) {
        if (x >= 3.0) return 0.003;
        static constexpr std::array<float, 3> passenger = {0.008f, 0.004f, 0.003f};
        return InterTable(kRiverFrictionRatios, passenger, x);
    }
    // These are the last entries of the two barge tables, used unchanged from d/D 3.0 upwards.
    double y1 = 0.016;
    double y2 = 0.012;
    if (x < 3.0) {
        static constexpr std::array<float, 3> shortBarge = {0.033f, 0.031f, 0.016f};
        static constexpr std::array<float, 3> longBarge = {0.012f, 0.012f, 0.012f};
        y1 = InterTable(kRiverFrictionRatios, shortBarge, x);
        y2 = InterTable(kRiverFrictionRatios, longBarge, x);
    }
    return BargeByLengthRatio(y1, y2, LB);
}

// Along the ship the coefficient is a friction term plus b; from 15 to 165, limits included, it is
// the oblique line through Geta2 and Getb2. L 100, V 1 and nu 1e-6 give Re 1e8 and a friction term
// of about 0.0039.
double CPDQW_CBHZ_SLL::GetCyc(double theta, double d, double D, int sea, int kind, double L, double V, double nu,
                              double B, double Cb) {
    if (theta < 15.0 || theta > 165.0) {
        const double b = sea != 0 ? Getb_Hai(theta, D, B, Cb) : Getb_He(d, D, kind, TableRatio(L, B));
        // Without flow (or without a viscosity) there is no friction term.
        const double Re = nu > 0.0 ? L * V / nu : 0.0;
        const double friction = Re > 0.0 ? 0.046 * std::pow(Re, -0.134) : 0.0;
        return KeepAboveSmall(friction + b);
    }
    return KeepAboveSmall(Geta2(d, D) * FoldedAngle(theta) * kDegree + Getb2(d, D));
}

// The area is projected by the member Theta, while the coefficient functions take the angle as an
// argument, so C must come from the same angle. std::fabs keeps the force positive beyond 90°,
// where the cosine is negative.
double CPDQW_CBHZ_SLL::CalFxc(double C, double rho, double V, double A) const {
    const double area = ObliqueForAreas(Theta) ? std::fabs(A * std::cos(Theta * kDegree)) : A;
    return 0.5 * C * rho * V * V * area;
}

// Along the ship the force acts on the wetted surface S, otherwise on the projection of A. The
// sine is positive throughout 15..165, so no absolute value is needed here.
double CPDQW_CBHZ_SLL::CalFyc(double C, double rho, double V, double A, double S) const {
    const double area = ObliqueForAreas(Theta) ? A * std::sin(Theta * kDegree) : S;
    return 0.5 * C * rho * V * V * area;
}

}  // namespace vesselloads
