// The member loads' own share of section forces (member simply supported)
// and displacements (member clamped at both ends), and the interpolation of
// end displacements.

#include <algorithm>

#include "beam_checks.h"
#include "elemsolver/beam_putong.h"

using namespace elemsolver::beams;

namespace {

// Clamped-beam deflection at x of the linear load f + e s on [x1, x2]: the
// load integrated exactly against the point-force deflection, which is a
// cubic in the load position on each side of x.
double ClampedDeflection(double L, double x, double EI, LinearProfile q, double x1,
                         double x2) {
    // The common divisor 6 EI L^3 is left to the end. Check with L = 2, x = 1, q = 1 over the
    // whole span and EI = 1: the left part gives 1, the right part gives 1, and 2 / 48 = 1/24
    // equals q L^4 / 384.
    const double L3 = L * L * L;
    double sum = 0.0;
    // Load left of x: (L - x)^2 s^2 (3 L x - (L + 2x) s).
    const double leftEnd = std::min(x, x2);
    // Without this test a station before the load would integrate backwards from x1 to x and add a
    // false share. The test for the right part does the same for stations beyond the load.
    if (leftEnd > x1) {
        const double m2 = (L - x) * (L - x);
        sum += CBeamPuTong::integeration_poli_cross(0.0, 0.0, 3.0 * L * x * m2, -(L + 2.0 * x) * m2, q.e, q.f, x1,
                                                leftEnd);
    }
    // Load right of x: x^2 (L - s)^2 (A s + B), A = 3L - 2x, B = -L x.
    const double rightStart = std::max(x, x1);
    if (x2 > rightStart) {
        // The four coefficients below are x^2 (L - s)^2 (A s + B) multiplied out in rising powers
        // of s, the order integeration_poli_cross expects.
        const double A = 3.0 * L - 2.0 * x, B = -L * x, x2sq = x * x;
        sum += CBeamPuTong::integeration_poli_cross(x2sq * L * L * B, x2sq * (L * L * A - 2.0 * L * B),
                                                x2sq * (B - 2.0 * L * A), x2sq * A, q.e, q.f, rightStart, x2);
    }
    return sum / (6.0 * EI * L3);
}

// Axial displacement of the bar clamped at both ends under the linear axial
// load f + e s on [x1, x2].
double ClampedAxial(double L, double x, double EA, LinearProfile p, double x1, double x2) {
    const double total = CBeamPuTong::integeration_poli_cross(1.0, 0.0, 0.0, 0.0, p.e, p.f, x1, x2);
    const double moment = CBeamPuTong::integeration_poli_cross(0.0, 1.0, 0.0, 0.0, p.e, p.f, x1, x2);
    // RA is the integral of p (1 - s / L), the reaction at end 1. It makes the displacement vanish
    // at x = L, where loaded equals total * L - moment. For L = 2 and p = 1, RA = 1 and the middle
    // moves (1 - 0.5) / EA, which is p L^2 / (8 EA).
    const double RA = total - moment / L;
    double loaded = 0.0;
    const double end = std::min(x, x2);
    if (end > x1) loaded = CBeamPuTong::integeration_poli_cross(x, -1.0, 0.0, 0.0, p.e, p.f, x1, end);
    return (RA * x - loaded) / EA;
}

// Shear, moment and axial shares of a linear load on a simply supported
// member: shear = ∫q, Ms = -R1 x + ∫(x - s) q over [x1, min(x, x2)].
struct SpanShares {
    // The zero defaults are the result for shear and axial force at stations before the load
    // begins.
    double shear = 0.0, moment = 0.0, axial = 0.0;
};

SpanShares SimpleSpan(double L, double x, double q1, double q2, double p1, double p2,
                      double x1, double x2) {
    const LinearProfile q = Linear(q1, q2, x1, x2);
    // R1 is the support reaction at end 1. With q = 10 over L = 6 it is 30; at x = 3 the moment is
    // -90 + 45 = -45, so sagging counts as negative. The shear there is 30, the load left of x
    // alone, without the reaction.
    const double R1 = CBeamPuTong::integeration_poli_cross(L, -1.0, 0.0, 0.0, q.e, q.f, x1, x2) / L;
    SpanShares r;
    r.moment = -R1 * x;
    // Only the part of the load left of x counts; for x at or before x1 the moment stays at -R1 x.
    const double end = std::min(x, x2);
    if (end > x1) {
        const LinearProfile p = Linear(p1, p2, x1, x2);
        r.shear = CBeamPuTong::integeration_poli_cross(1.0, 0.0, 0.0, 0.0, q.e, q.f, x1, end);
        r.moment += CBeamPuTong::integeration_poli_cross(x, -1.0, 0.0, 0.0, q.e, q.f, x1, end);
        r.axial = -CBeamPuTong::integeration_poli_cross(1.0, 0.0, 0.0, 0.0, p.e, p.f, x1, end);
    }
    return r;
}

// Unit relative displacement shapes at x (0 outside the member).
void DislocationShape(double L, double x, int kind, double c, double& first, double& second) {
    first = second = 0.0;
    if (x < 0.0 || x > L) return;
    const double xi = x / L, g = c / L;
    // A station exactly at c belongs to the left branch.
    const bool after = x > c;
    switch (kind) {
        case 0:
            // The deflection is continuous at c and its slope drops by 1. For c = L / 2 both
            // branches give L / 8 there, while the slope goes from 1/2 to -1/2.
            second = after ? L * (1 - xi) * (1 - xi) * (g - xi * (1 - 2 * g)) : L * xi * xi * (2 - 3 * g - xi * (1 - 2 * g));
            break;
        // The deflection itself jumps by +1 at c, from -0.5 to 0.5 when c is the middle, and both
        // ends stay at rest.
        case 1: second = after ? 1 - xi * xi * (3 - 2 * xi) : -xi * xi * (3 - 2 * xi); break;
        // This kind answers through first, not second: xi rises to c / L and then drops by 1, so
        // that it reaches 0 at the far end.
        case 2: first = after ? -(1 - xi) : xi; break;
        default: break;
    }
}

}  // namespace

// ---- section forces ---------------------------------------------------------

void CBeamPuTong::mid_neili_hbeam_2d_fenbu(double L, double x, double q1, double q2, double x1, double x2,
                                           double* R) {
    // The grillage order is shear, torsion, moment. A distributed load brings no torsion.
    const SpanShares s = SimpleSpan(L, x, q1, q2, 0.0, 0.0, x1, x2);
    R[0] = s.shear;
    R[1] = 0.0;
    R[2] = s.moment;
}

void CBeamPuTong::mid_neili_hbeam_2d_jizhong(double L, double x, double P, double T, double M, double a,
                                             double* R) {
    // R1 and R2 are the support reactions including the couple from M. The two moment branches
    // differ by exactly M at x = a. With P = 10, M = 0, L = 6 and a = 2 both give -13.33.
    const double R1 = (P * (L - a) + M) / L, R2 = (P * a - M) / L;
    // At x = a the values before the load apply, which is why section curves sample slightly to
    // either side of a station.
    if (x <= a) {
        R[0] = 0.0;
        R[1] = 0.0;
        R[2] = -R1 * x;
    } else {
        R[0] = P;
        R[1] = -T;
        R[2] = -R2 * (L - x);
    }
}

void CBeamPuTong::mid_neili_vbeam_2d_fenbu(double L, double x, double q1, double q2, double p1, double p2,
                                           double x1, double x2, double* R) {
    const SpanShares s = SimpleSpan(L, x, q1, q2, p1, p2, x1, x2);
    // The frame order is moment, shear, axial force, unlike the grillage order above; the space
    // beam relies on both.
    R[0] = s.moment;
    R[1] = s.shear;
    R[2] = s.axial;
}

void CBeamPuTong::mid_neili_vbeam_2d_jizhong(double L, double x, double N, double P, double M, double a,
                                             double* R) {
    const double R1 = (P * (L - a) + M) / L, R2 = (P * a - M) / L;
    if (x <= a) {
        R[0] = -R1 * x;
        R[1] = 0.0;
        R[2] = 0.0;
    } else {
        R[0] = -R2 * (L - x);
        R[1] = P;
        // The sign agrees with the distributed load's axial share, which is minus the load left of
        // x.
        R[2] = -N;
    }
}

void CBeamPuTong::mid_neili_beam_3d_fenbu(double L, double x, double* q1, double* q2, double x1, double x2,
                                          double* R) {
    double frame[3], grillage[3];
    // Component 2 acts in the frame plane, component 0 along the axis and component 1 in the
    // grillage plane.
    mid_neili_vbeam_2d_fenbu(L, x, q1[2], q2[2], q1[0], q2[0], x1, x2, frame);
    mid_neili_hbeam_2d_fenbu(L, x, q1[1], q2[1], x1, x2, grillage);
    // The result is sorted as axial force, two shears, torsion, two moments. The grillage moment
    // changes sign, as ComposeSpace does for the nodal loads.
    const double out[6] = {frame[2], grillage[0], frame[1], grillage[1], frame[0], -grillage[2]};
    std::copy(out, out + 6, R);
}

void CBeamPuTong::mid_neili_beam_3d_jizhong(double L, double x, double* P, double a, double* R) {
    double frame[3], grillage[3];
    mid_neili_vbeam_2d_jizhong(L, x, P[0], P[2], P[4], a, frame);
    mid_neili_hbeam_2d_jizhong(L, x, P[1], P[3], P[5], a, grillage);
    const double out[6] = {frame[2], grillage[0], frame[1], grillage[1], frame[0], -grillage[2]};
    std::copy(out, out + 6, R);
}

// ---- displacements ------------------------------------------------------------

double CBeamPuTong::disp_hbeam_2d_shape(double L, double x, double* d) {
    const double xi = x / L;
    // These are the cubic Hermite functions with the rotation taken as -dw/dx, so d[2] = 1 alone
    // gives -0.25 at x = 1 for L = 2. The twists d[1] and d[4] have no part in the deflection.
    return (1 - 3 * xi * xi + 2 * xi * xi * xi) * d[0] + (2 * x * x / L - x - x * x * x / (L * L)) * d[2] +
           (3 * xi * xi - 2 * xi * xi * xi) * d[3] + (x * x / L - x * x * x / (L * L)) * d[5];
}

void CBeamPuTong::disp_vbeam_2d_shape(double L, double x, double* d, double& u, double& v) {
    u = (1 - x / L) * d[0] + (x / L) * d[3];
    // The frame freedoms are moved into the grillage layout, with zeros in the twist places, so
    // that one cubic serves both planes.
    double w[6] = {d[1], 0.0, d[2], d[4], 0.0, d[5]};
    v = disp_hbeam_2d_shape(L, x, w);
}

void CBeamPuTong::disp_beam_3d_shape(double L, double x, double* d, double& u, double& v, double& w) {
    double frame[6] = {d[0], d[2], d[4], d[6], d[8], d[10]};
    // The rotations d[5] and d[11] are negated to fit the -dw/dx sense of the shape function.
    double grillage[6] = {d[1], d[3], -d[5], d[7], d[9], -d[11]};
    disp_vbeam_2d_shape(L, x, frame, u, w);
    v = disp_hbeam_2d_shape(L, x, grillage);
}

double CBeamPuTong::GetDefo_JiZhongLi(double L, double x, double EI, double P, double M, double a) {
    // Point-force deflection f(a) and its derivative; a point moment M in
    // the sense of the rotation gives -M df/da (reciprocity).
    double f, df;
    // Check with L = 2, a = x = 1, P = 1 and EI = 1: k = 2 and f = 2, so the result is 2 / 48 =
    // 1/24, or P L^3 / 192.
    if (x <= a) {
        const double b = L - a, k = 3 * a * L - (L + 2 * a) * x;
        f = b * b * x * x * k;
        df = -2 * b * x * x * k + b * b * x * x * (3 * L - 2 * x);
    } else {
        // This is the same cubic seen from the far end, with r in place of x and L - a in place of
        // a. That reversal also changes the sign of the derivative by a.
        const double r = L - x, k = 3 * (L - a) * L - (3 * L - 2 * a) * r;
        f = a * a * r * r * k;
        df = 2 * a * r * r * k + a * a * r * r * (-3 * L + 2 * r);
    }
    return (P * f - M * df) / (6 * EI * L * L * L);
}

double CBeamPuTong::GetDefo_JvBuJunBu(double L, double x, double EI, double q, double x1, double x2) {
    return ClampedDeflection(L, x, EI, LinearProfile{0.0, q}, x1, x2);
}

double CBeamPuTong::GetDefo_JvBuSanJiao(double L, double x, double EI, double q, double x1, double x2) {
    // The profile rises from 0 at x1 to q at x2.
    return ClampedDeflection(L, x, EI, Linear(0.0, q, x1, x2), x1, x2);
}

double CBeamPuTong::disp_hbeam_2d_fenbu(double L, double x, double E, double I, double q1, double q2, double x1,
                                        double x2) {
    // A trapezoid is split into a uniform part q1 and a triangle up to q2 - q1: intensities 4 and
    // 10 become a uniform 4 plus a triangle ending at 6. Equal intensities need no second
    // integration.
    double w = GetDefo_JvBuJunBu(L, x, E * I, q1, x1, x2);
    if (q2 != q1) w += GetDefo_JvBuSanJiao(L, x, E * I, q2 - q1, x1, x2);
    return w;
}

// The unnamed argument is the torque, which does not bend the beam.
double CBeamPuTong::disp_hbeam_2d_jizhong(double L, double x, double E, double I, double P, double, double M,
                                          double a) {
    return GetDefo_JiZhongLi(L, x, E * I, P, M, a);
}

void CBeamPuTong::disp_vbeam_2d_fenbu(double L, double x, double E, double I, double A, double q1, double q2,
                                      double p1, double p2, double x1, double x2, double& u, double& v) {
    v = disp_hbeam_2d_fenbu(L, x, E, I, q1, q2, x1, x2);
    // Without an axial load the displacement is exactly 0 and its integrals are spared.
    u = (p1 != 0.0 || p2 != 0.0) ? ClampedAxial(L, x, E * A, Linear(p1, p2, x1, x2), x1, x2) : 0.0;
}

void CBeamPuTong::disp_vbeam_2d_jizhong(double L, double x, double E, double I, double A, double N, double P,
                                        double M, double a, double& u, double& v) {
    v = GetDefo_JiZhongLi(L, x, E * I, P, M, a);
    u = 0.0;
    // Each side varies linearly from a fixed end, and both reach a N (L - a) / (L E A) at the
    // load.
    if (N != 0.0) u = x <= a ? x * N * (L - a) / (L * E * A) : a * N * (L - x) / (L * E * A);
}

void CBeamPuTong::disp_beam_3d_fenbu(double L, double x, double E, double, double Iy, double Iz, double A,
                                     double* q1, double* q2, double x1, double x2, double& u, double& v, double& w) {
    // Bending in the frame plane goes with Iy and yields w; the grillage plane below goes with Iz
    // and yields v.
    disp_vbeam_2d_fenbu(L, x, E, Iy, A, q1[2], q2[2], q1[0], q2[0], x1, x2, u, w);
    v = disp_hbeam_2d_fenbu(L, x, E, Iz, q1[1], q2[1], x1, x2);
}

void CBeamPuTong::disp_beam_3d_jizhong(double L, double x, double E, double, double Iy, double Iz, double A,
                                       double* P, double a, double& u, double& v, double& w) {
    disp_vbeam_2d_jizhong(L, x, E, Iy, A, P[0], P[2], P[4], a, u, w);
    v = disp_hbeam_2d_jizhong(L, x, E, Iz, P[1], P[3], P[5], a);
}

void CBeamPuTong::disp_hbeam_2d_unityrelativedisp(double L, double x, double*, int kind, double c, double& first,
                                                  double& second) {
    // The check only reports a bad position; the shape is computed in either case. The unnamed end
    // displacements do not enter, so the result is the load's own share.
    CheckDislocationPosition(L, c);
    DislocationShape(L, x, kind, c, first, second);
}

void CBeamPuTong::disp_vbeam_2d_unityrelativedisp(double L, double x, double*, int kind, double c, double& first,
                                                  double& second) {
    CheckDislocationPosition(L, c);
    DislocationShape(L, x, kind, c, first, second);
}
