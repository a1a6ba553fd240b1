// Mooring-line force, squeeze force, berthing and wave-impact energies.

#include <algorithm>
#include <array>
#include <cmath>

#include "degrees.h"
#include "vesselloads/cbhz_records.h"

namespace vesselloads {

using detail::kDegree;

namespace {

// Below this a direction factor of the line counts as zero (cos 90° is not
// exactly 0 in doubles).
constexpr double kZeroDirection = 1e-12;

// The energy factor k by water-level row and state (full, half, ballast).
constexpr std::array<std::array<double, 3>, 2> kEnergyFactors = {{{0.94, 0.92, 0.90}, {0.90, 0.96, 0.97}}};

// Catches the infinities and NaNs that the zero tests of the callers let through, such as std::pow
// of a negative ratio with a fractional exponent.
double ZeroUnlessFinite(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

// Gives the force of one line: each force sum is divided by the line's share in its direction,
// then the total is spread by K/n. With Alpha 30, Beta 0, sumFx 100 and sumFy 0 the lateral factor
// is 0.5, so N is K/n * 200.
void CPDQW_CBHZ_XLL::CalXLL(double sumFx, double sumFy, double& N, double& Nx, double& Ny, double& Nz) const {
    const double cosB = std::cos(Beta * kDegree);
    const double lateral = std::sin(Alpha * kDegree) * cosB;
    const double longitudinal = std::cos(Alpha * kDegree) * cosB;
    // Both factors are divisors, so a line at Alpha 0 or 90 or at Beta 90 gives zero for all four
    // outputs, even when the force in the other direction is not zero.
    if (n < 1 || std::fabs(lateral) < kZeroDirection || std::fabs(longitudinal) < kZeroDirection) {
        N = Nx = Ny = Nz = 0.0;
        return;
    }
    N = GetK(n) / n * (sumFx / lateral + sumFy / longitudinal);
    CalComponents(N, Nx, Ny, Nz);
}

// Splits any N along the line's direction, so it also serves an N that did not come from CalXLL.
// The squares of the three parts add up to N squared.
void CPDQW_CBHZ_XLL::CalComponents(double N, double& Nx, double& Ny, double& Nz) const {
    const double cosB = std::cos(Beta * kDegree);
    Nx = N * std::sin(Alpha * kDegree) * cosB;
    Ny = N * std::cos(Alpha * kDegree) * cosB;
    Nz = N * std::sin(Beta * kDegree);
}

// Mode 1 shares the force among n fenders, other modes spread it over the contact length, each
// with its own factor. With sumFx 600, Kj2 1.5 and n 3, F is 300 per fender. A zero divisor gives
// 0.
void CPDQW_CBHZ_JKL::CalJKL(double sumFx, double& F) const {
    if (Mode == 1)
        F = n != 0 ? Kj2 * sumFx / n : 0.0;
    else
        F = ContactLength != 0.0 ? Kj * sumFx / ContactLength : 0.0;
}

void CPDQW_CBHZ_ZJL_KA::CalE0(double m, double& E0) const { E0 = 0.5 * Rho * m * Vn * Vn; }

// Refills all five coefficients from the pier switch. CalCm and CalVB call it first, so values set
// by hand do not last.
void CPDQW_CBHZ_ZJL_XB::DealTypeXS(int pier) {
    if (pier == 1) {
        Alpham = 1.04;
        Betam = 0.9;
        Alpha = 0.3;
        Beta = 1.32;
        Gamma = 1.0;
    } else {
        Alpham = 1.0;
        Betam = 1.69;
        Alpha = 0.35;
        Beta = 1.02;
        Gamma = 0.8;
    }
}

// Levels 0 and 1 use the first row, 2 and 3 the second, and level 4 the larger of both, which
// gives 0.94, 0.96 and 0.97 for states 0 to 2. Indices out of range give 1.0. The result stays in
// k for CalEw.
double CPDQW_CBHZ_ZJL_XB::CalKCB(int level, int state) {
    double factor = 1.0;
    if (state >= 0 && state <= 2 && level >= 0 && level <= 4) {
        const auto column = static_cast<std::size_t>(state);
        if (level == 4)
            factor = std::max(kEnergyFactors[0][column], kEnergyFactors[1][column]);
        else
            factor = kEnergyFactors[level < 2 ? 0 : 1][column];
    }
    k = factor;
    return k;
}

// With Pier 1, D 10, B 20 and d 12.5 this is 1.04 + 0.9 * 100 / 250 = 1.40.
double CPDQW_CBHZ_ZJL_XB::CalCm(double D, double B, double d) {
    DealTypeXS(Pier);
    Cm = (B != 0.0 && d != 0.0) ? ZeroUnlessFinite(Alpham + Betam * D * D / (B * d)) : 0.0;
    return Cm;
}

double CPDQW_CBHZ_ZJL_XB::CalVB(double H, double T, double L, double B, double D0, double D) {
    DealTypeXS(Pier);
    VB = (T != 0.0 && B != 0.0 && D != 0.0)
             ? ZeroUnlessFinite(Alpha * (H / T) * std::pow(L / B, Beta) * std::pow(D0 / D, Gamma))
             : 0.0;
    return VB;
}

// Works from the members k, Cm and VB, so CalKCB, CalCm and CalVB must have run for the same
// state. Only one of Ew1 and Ew2 is written; the other keeps the caller's value.
void CPDQW_CBHZ_ZJL_XB::CalEw(double m, double& Ew0, double& Ew1, double& Ew2) const {
    Ew0 = 0.5 * k * Cm * m * VB * VB;
    if (Pier == 1) {
        // At most four piers share the energy: n = 6 still divides by 4.
        const int piers = std::min(n, 4);
        Ew1 = piers >= 1 ? K1 * Ew0 / piers : 0.0;
    } else {
        Ew2 = K2 * Ew0;
    }
}

}  // namespace vesselloads
