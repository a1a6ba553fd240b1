// The ship-load coefficient tables and formulas: wind, current, mooring,
// squeeze and berthing.

#include <cmath>

#include <shipformulas/ship_formulas.h>

#include "piermodel/model_functions.h"
#include "piermodel/pdqw_cbhz.h"

namespace pier {

namespace {

// Computes ship loads from coefficient tables and closed formulas: wind, current, mooring, fender
// squeeze and berthing energy. The static coefficient functions depend on their arguments alone,
// while the force functions read the record's fields, so angles, speeds and counts must be set
// before the call. The detailed berthing formulas reload c from Kind first. CalCm and CalVB return
// their values without storing them, whereas CalEw reads the fields Cm and V, so the caller has to
// fill those in before asking for the energy.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kSmallCoefficient = 0.00001;
// Needed because the cosine of 90° computed from kPi comes out near 6e-17 instead of 0.
constexpr double kZeroDivisor = 1e-12;

// The table read at x, clamped to its end values.
template <std::size_t N>
double Table(const float (&xs)[N], const float (&ys)[N], double x) {
    return MT_liner_inter(xs, ys, static_cast<int>(N), static_cast<float>(x), 0);
}

// Between a at xa and b at xb, clamped.
double Between(double xa, double a, double xb, double b, double x) {
    const float xs[] = {static_cast<float>(xa), static_cast<float>(xb)};
    const float ys[] = {static_cast<float>(a), static_cast<float>(b)};
    return Table(xs, ys, x);
}

// A zero divisor gives 0, which the tables then clamp to their first entry; a draught of 0
// therefore reads like the smallest depth ratio listed.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// Both bands include their limits. An angle outside 0 … 180 is in neither, and the coefficient
// functions that test this return 0 for it.
bool HeadOrStern(double theta) { return (theta >= 0 && theta <= 15) || (theta >= 165 && theta <= 180); }

// θ folded to 0 … 90.
double Folded(double theta) { return theta > 90 ? 180 - theta : theta; }

// Negative sums also become 0 here.
double AtLeastSmall(double v) { return v < kSmallCoefficient ? 0 : v; }

}  // namespace

// ---- wind ----

double CPDQW_CBHZ_Feng::GetKx1(double dimension) {
    static const float xs[] = {50, 100, 200, 250};
    static const float ys[] = {1.0f, 0.9f, 0.7f, 0.6f};
    return Table(xs, ys, dimension);
}

double CPDQW_CBHZ_Feng::GetKx2(double h1, double h2) {
    const double delta = h1 - h2;
    if (delta <= 5) return 1.0;
    static const float xs[] = {5, 10, 15, 20, 30};
    static const float ys[] = {1.0f, 1.18f, 1.3f, 1.39f, 1.54f};
    // Heights 22 and 10 differ by 12, which gives 1.18 + (1.30 − 1.18)·2/5 = 1.228.
    return Table(xs, ys, delta);
}

void CPDQW_CBHZ_Feng::CalFHZ(double across, double along, double h1, double h2, double Axw, double Ayw, double& Fx,
                             double& Fy) {
    Zetax = GetKx1(across);
    Zetay = GetKx1(along);
    // With XiComputed 0 the ξ already in the record stays in force, while ζx and ζy are
    // overwritten by each call.
    if (XiComputed) Xi = GetKx2(h1, h2);
    // Axw 1000, Vx 22.7, ζx 0.6 and ξ 1 give about 228 kN.
    Fx = 73.6e-5 * Axw * Vx * Vx * Zetax * Xi;
    Fy = 49e-5 * Ayw * Vy * Vy * Zetay * Xi;
}

// ---- current ----

CPDQW_CBHZ_SLL::CPDQW_CBHZ_SLL() {
    Cxsc.fill(0.14);
    Cxmc.fill(0.08);
}

double CPDQW_CBHZ_SLL::GetCxsc_Hai(double theta, double depth, double draught) {
    if (!HeadOrStern(theta)) return 0;
    static const float xs[] = {1.1f, 1.3f, 1.5f};
    static const float head[] = {0.14f, 0.1f, 0.09f}, stern[] = {0.08f, 0.07f, 0.06f};
    // For θ 10, depth 12 and draught 10 the ratio is 1.2, halfway between 1.1 and 1.3 in the head
    // list: 0.12.
    return Table(xs, theta <= 165 ? head : stern, Ratio(depth, draught));
}

double CPDQW_CBHZ_SLL::GetCxmc_Hai(double theta, double depth, double draught) {
    if (!HeadOrStern(theta)) return 0;
    static const float xs[] = {1.1f, 1.3f, 1.5f};
    static const float head[] = {0.08f, 0.05f, 0.04f}, stern[] = {0.11f, 0.08f, 0.06f};
    return Table(xs, theta <= 165 ? head : stern, Ratio(depth, draught));
}

double CPDQW_CBHZ_SLL::GetCxsc_He(int kind, double depth, double draught, double ratio) {
    static const float xs[] = {1.2f, 1.6f, 2.0f};
    static const float first[] = {0.2f, 0.07f, 0.06f}, a[] = {0.08f, 0.06f, 0.05f}, b[] = {0.17f, 0.06f, 0.04f};
    const double r = Ratio(depth, draught);
    if (kind == 0) return Table(xs, first, r);
    // Interpolates twice: each list by depth over draught, then between the two results by ratio.
    // At depth ratio 1.2 the lists give 0.08 and 0.17, so a ratio of 5.05, midway from 4.0 to 6.1,
    // gives 0.125. Kind 0 ignores the ratio.
    return Between(4.0, Table(xs, a, r), 6.1, Table(xs, b, r), ratio);
}

double CPDQW_CBHZ_SLL::GetCxmc_He(int, double, double, double) { return 0; }

// Takes draught before depth, unlike its neighbours. GetCyc passes the ship's breadth B as depth,
// so the table is then read at B over draught.
double CPDQW_CBHZ_SLL::Getb_Hai(double theta, double draught, double depth, double Cb) {
    if (!HeadOrStern(theta)) return 0;
    static const float xs[] = {2.2f, 3.5f};
    static const float aHead[] = {0.009f, 0.006f}, aStern[] = {0.015f, 0.008f};
    static const float bHead[] = {0.0f, 0.004f}, bStern[] = {0.002f, 0.009f};
    const bool head = theta <= 165;
    const double r = Ratio(depth, draught);
    // At θ 0 and ratio 2.2 the two lists give 0.009 and 0; Cb 0.725 lies midway, so the result is
    // 0.0045.
    return Between(0.825, Table(xs, head ? aHead : aStern, r), 0.625, Table(xs, head ? bHead : bStern, r), Cb);
}

double CPDQW_CBHZ_SLL::Getb_He(double depth, double draught, int kind, double ratio) {
    static const float xs[] = {1.2f, 2.0f, 3.0f};
    const double r = Ratio(depth, draught);
    if (kind == 0) {
        static const float ys[] = {0.008f, 0.004f, 0.003f};
        // The constants used from 3 on repeat the last table entries, here and in the lists below;
        // a change to one must be made in the other.
        return r >= 3 ? 0.003 : Table(xs, ys, r);
    }
    static const float as[] = {0.033f, 0.031f, 0.016f}, bs[] = {0.012f, 0.012f, 0.012f};
    const double a = r >= 3 ? 0.016 : Table(xs, as, r), b = r >= 3 ? 0.012 : Table(xs, bs, r);
    return Between(4.0, a, 6.1, b, ratio);
}

namespace {
// Shared by the four functions that follow, all read at l1/l2; below 1.1 and above 1.5 the end
// values hold.
const float kShapeRatios[] = {1.1f, 1.5f};
}  // namespace

double CPDQW_CBHZ_SLL::Geta1(double l1, double l2) {
    static const float ys[] = {1.7f, 1.15f};
    return Table(kShapeRatios, ys, Ratio(l1, l2));
}

double CPDQW_CBHZ_SLL::Getb1(double l1, double l2) {
    static const float ys[] = {0.31f, 0.05f};
    return Table(kShapeRatios, ys, Ratio(l1, l2));
}

double CPDQW_CBHZ_SLL::Geta2(double l1, double l2) {
    static const float ys[] = {1.68f, 1.15f};
    return Table(kShapeRatios, ys, Ratio(l1, l2));
}

double CPDQW_CBHZ_SLL::Getb2(double l1, double l2) {
    static const float ys[] = {0.47f, 0.1f};
    return Table(kShapeRatios, ys, Ratio(l1, l2));
}

double CPDQW_CBHZ_SLL::GetCxc_Hai(double theta, double l1, double l2) {
    if (theta < 15 || theta > 165) return 0;
    // The slope applies to the angle in radians: at θ 90 and ratio 1.5 this is 0.05 + 1.15·1.571 =
    // 1.856. Folding makes 120° count as 60°.
    return AtLeastSmall(Getb1(l1, l2) + Geta1(l1, l2) * Folded(theta) * kDegree);
}

double CPDQW_CBHZ_SLL::GetCyc(double theta, double depth, double draught, int sea, int kind, double L, double V,
                              double nu, double B, double Cb) {
    if (theta < 15 || theta > 165) {
        // A non-zero sea means the sea here, while the field HaiHe uses 0 for it, so HaiHe cannot
        // be passed on unchanged.
        const double b = sea ? Getb_Hai(theta, draught, B, Cb) : Getb_He(depth, draught, kind, Ratio(L, B));
        const double Re = Ratio(L * V, nu);
        // The test on Re avoids a negative power of 0, which would be infinite. With L 280, V 1
        // and ν 1.4e-6, Re is 2e8 and the friction term about 0.0036.
        return AtLeastSmall((Re > 0 ? 0.046 * std::pow(Re, -0.134) : 0) + b);
    }
    return AtLeastSmall(Getb2(depth, draught) + Geta2(depth, draught) * Folded(theta) * kDegree);
}

double CPDQW_CBHZ_SLL::CalFxc(double C, double rho, double V, double S) const {
    const double q = C * rho / 2 * V * V;
    if (Theta <= 15 || Theta >= 165) return q * S;
    // The cosine turns negative past 90°, so the absolute value keeps the force positive for a
    // positive C; at 60° half of S counts.
    return q * std::fabs(S * std::cos(Theta * kDegree));
}

double CPDQW_CBHZ_SLL::CalFyc(double C, double rho, double V, double BB, double S) const {
    const double q = C * rho / 2 * V * V;
    if (Theta <= 15 || Theta >= 165) return q * S;
    // No absolute value is needed, as the sine is positive between 15° and 165°. The area changes
    // from S to BB at these limits, so the force can jump there.
    return q * BB * std::sin(Theta * kDegree);
}

// ---- mooring ----

int CPDQW_CBHZ_XLL::CalXLL(double sumFx, double sumFy, double& N, double& Nx, double& Ny, double& Nz) const {
    const double across = std::sin(Alfa * kDegree) * std::cos(Beta * kDegree);
    const double along = std::cos(Alfa * kDegree) * std::cos(Beta * kDegree);
    // An α of 0° or 90°, or a β of 90°, makes a divisor vanish; this returns before any output is
    // touched.
    if (n <= 0 || std::fabs(across) < kZeroDivisor || std::fabs(along) < kZeroDivisor) return 0;
    // With the default α 30° and β 15° the divisors are 0.483 and 0.837, so 100 kN across the ship
    // enters the sum as 207 kN, before the factor K/n.
    N = GetK(n) / n * (sumFx / across + sumFy / along);
    CalXLLFL(N, Nx, Ny, Nz);
    return 1;
}

void CPDQW_CBHZ_XLL::CalXLLFL(double N, double& Nx, double& Ny, double& Nz) const {
    Nx = N * std::sin(Alfa * kDegree) * std::cos(Beta * kDegree);
    Ny = N * std::cos(Alfa * kDegree) * std::cos(Beta * kDegree);
    Nz = N * std::sin(Beta * kDegree);
}

double CPDQW_CBHZ_XLL::GetLSPDL(int material, double diameter) {
    static const float kDiameters[] = {24, 25, 28, 32, 36, 38, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100};
    static const float kForces[6][22] = {
        {350, 370, 460, 590, 730, 810, 890, 1070, 1260, 1470, 1690, 1930, 2180, 2450, 2730, 3040, 3350, 3680, 4030, 4400, 4780, 5170},
        {440, 470, 570, 730, 910, 1000, 1100, 1320, 1550, 1800, 2070, 2360, 2870, 3000, 3350, 3700, 4100, 4500, 4920, 5360, 5820, 6300},
        {280, 320, 370, 470, 590, 650, 720, 860, 1020, 1190, 1370, 1560, 1770, 1990, 2220, 2460, 2720, 2990, 3270, 3570, 3880, 4200},
        {80, 100, 120, 150, 190, 210, 240, 280, 340, 390, 450, 520, 580, 660, 740, 820, 900, 990, 1090, 1190, 1290, 1400},
        {80, 90, 110, 140, 170, 190, 210, 250, 300, 350, 400, 460, 520, 580, 650, 720, 800, 880, 960, 1050, 1140, 1240},
        {60, 60, 70, 90, 120, 130, 140, 170, 200, 230, 270, 310, 350, 390, 440, 490, 540, 590, 650, 710, 770, 830}};
    // The bound 5 matches the six rows of kForces; a new material needs both changed.
    if (material < 0 || material > 5) return 0;
    // Material 1 at 26 mm lies a third of the way from 470 to 570, and 503.3 is cut to 503.
    // Diameters outside 24 … 100 take the end values.
    return std::trunc(Table(kDiameters, kForces[material], diameter));
}

double CPDQW_CBHZ_XLL::GetPDL() const { return GetLSPDL(LSType, LSD); }

double CPDQW_CBHZ_XLL::GetXLLBZZ(int flag, double tonnage) { return shipformulas::GetXLLBZZ(flag, tonnage); }

double CPDQW_CBHZ_XLL::GetK(int n) { return shipformulas::GetK(n); }

// ---- squeeze ----

int CPDQW_CBHZ_JKL::CalJKL(double sumFx, double& result) const {
    // A BuZhi other than 0 counts as separate fenders. With the default 16 fenders and factor 1.3,
    // ΣFx 1600 gives 130 for each.
    if (BuZhi == 0) {
        if (Ln == 0) return 0;
        result = sumFx * ContinuousK / Ln;
    } else {
        if (n == 0) return 0;
        result = sumFx * SeparateK / n;
    }
    return 1;
}

// ---- berthing ----

void CPDQW_CBHZ_ZJL_KA::CalE0(double M, double& E0) const { E0 = Rho * M * V * V / 2; }

CPDQW_CBHZ_ZJL_XB::CPDQW_CBHZ_ZJL_XB() { DealTypeXS(); }

// Called at the start of the formulas below because Kind is a public field and may have changed
// since the last call; that is why they are not const.
void CPDQW_CBHZ_ZJL_XB::DealTypeXS() {
    if (Kind == 0) c = {1.0, 1.69, 0.35, 1.02, 0.8};
    if (Kind == 1) c = {1.04, 0.9, 0.3, 1.32, 1.0};
}

double CPDQW_CBHZ_ZJL_XB::CalK(double a, double b) {
    DealTypeXS();
    // Written as a negated comparison so that a NaN quotient is refused too. With l 5 and a/b 25,
    // r is 1 and the result 0.5.
    if (b == 0 || !(a / b > 0)) return 0;
    const double r = l / std::sqrt(a / b);
    return 1 / (1 + r * r);
}

double CPDQW_CBHZ_ZJL_XB::CalKCB(int kind, PDQW_SHIP_ZK state) {
    static const double kKinds[2][3] = {{0.94, 0.92, 0.9}, {0.9, 0.96, 0.97}};
    // The table has three columns, so PDQW_SHIP_KONGZAI falls outside it and gets 1.0, as does an
    // unknown kind.
    if (kind < 0 || kind > 1 || state < PDQW_SHIP_MANZAI || state > PDQW_SHIP_YAZAI) return 1.0;
    return kKinds[kind][state];
}

double CPDQW_CBHZ_ZJL_XB::CalCm(double a, double b, double cc) {
    DealTypeXS();
    if (b * cc == 0) return 0;
    // For Kind 0 with a 2, b 1 and cc 4 this is 1.0 + 1.69·4/4 = 2.69.
    return c[0] + c[1] * a * a / (b * cc);
}

double CPDQW_CBHZ_ZJL_XB::CalVB(double a, double b, double cc, double d, double e, double f) {
    DealTypeXS();
    if (b == 0 || d == 0 || f == 0) return 0;
    const double v = std::pow(cc / d, c[3]) * a * c[2] / b * std::pow(e / f, c[4]);
    // A negative quotient raised to a fractional power gives NaN, and extreme values can overflow;
    // both end as 0.
    return std::isfinite(v) ? v : 0;
}

int CPDQW_CBHZ_ZJL_XB::CalEw(double M, double& E, double& E2, double& E3) {
    DealTypeXS();
    const double energy = Rho * Cm * M * V * V / 2;
    if (Kind != 0) {
        // Six fenders count as 4: an energy of 100 with factor 1.6 gives E2 = 40, while two
        // fenders give 80.
        const int fenders = n >= 5 ? 4 : n;
        if (fenders <= 0) return 0;
        E = energy;
        E2 = energy * SeveralK / fenders;
    } else {
        // One of E2 and E3 is written per call, depending on Kind; the other keeps what the caller
        // had in it.
        E = energy;
        E3 = energy * OneK;
    }
    return 1;
}

}  // namespace pier
