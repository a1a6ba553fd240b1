// Equivalent nodal loads of member loads, member clamped at both ends.

#include <algorithm>
#include <cmath>

#include "beam_checks.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/fem_messages.h"

namespace elemsolver::beams {

void CheckPointPosition(double L, double a) {
    if (OutsideMember(L, a)) tell_js_msg(0, "警告：梁上集中荷载的定位参数错误 !");
}

void CheckSpanPosition(double L, double x1, double x2) {
    if (OutsideMember(L, x1) || OutsideMember(L, x2) || x2 - x1 < 1e-10)
        tell_js_msg(0, "警告：梁上分布荷载的定位参数错误 !");
}

void CheckDislocationPosition(double L, double c) {
    if (OutsideMember(L, c)) tell_js_msg(0, "警告：梁上相对单位位移定位参数错误 !");
}

LinearProfile Linear(double q1, double q2, double x1, double x2) {
    LinearProfile p;
    // A uniform load over a forward span (the usual one) has the slope +0
    // the division would give; it is spared, the division being the
    // slowest step of a load's shares.
    const bool uniform = q2 == q1 && std::isfinite(q1) && x2 > x1;
    if (x2 - x1 != 0.0 && !uniform) p.e = (q2 - q1) / (x2 - x1);
    p.f = q1 - p.e * x1;
    return p;
}

}  // namespace elemsolver::beams

using namespace elemsolver::beams;

namespace {

// Moments m[j] = integral over [x1, x2] of s^j (f + e s), j = 0..3.
void LoadMoments(LinearProfile q, double x1, double x2, double m[4]) {
    static constexpr double kInverse[6] = {0.0, 1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5};
    double p1 = x1, p2 = x2;  // s^(j+1)
    for (int j = 0; j < 4; ++j) {
        const double d1 = p2 - p1, d2 = p2 * x2 - p1 * x1;
        m[j] = q.f * d1 * kInverse[j + 1] + q.e * d2 * kInverse[j + 2];
        p1 *= x1;
        p2 *= x2;
    }
}

// A finite uniform intensity over the whole of a member of finite length
// (a self-weight, the commonest load). Its shares take their closed forms,
// q L / 2 and q L² / 12, within 2 ulps of the exact values; the general
// sums of moments below cancel down to about 30 ulps there.
bool WholeSpanUniform(double L, double q1, double q2, double x1, double x2) {
    return x1 == 0.0 && x2 == L && L > 0.0 && std::isfinite(L) && q1 == q2 && std::isfinite(q1);
}

// Transverse entries (w1, θb1, w2, θb2) of a uniform q over the whole member.
void WholeSpanTransverse(double L, double q, double out[4]) {
    const double force = q * L / 2.0, moment = q * L * L / 12.0;
    out[0] = force, out[1] = -moment, out[2] = force, out[3] = moment;
}

// Transverse entries (w1, θb1, w2, θb2) of a linear load: the work of the
// load on the Hermite functions, rotations with θb = -dw/dx.
void TransverseShares(double L, double q1, double q2, double x1, double x2, double out[4]) {
    if (WholeSpanUniform(L, q1, q2, x1, x2)) {
        WholeSpanTransverse(L, q1, out);
        return;
    }
    double m[4];
    LoadMoments(Linear(q1, q2, x1, x2), x1, x2, m);
    const double L2 = L * L, L3 = L2 * L;
    out[0] = m[0] - 3.0 * m[2] / L2 + 2.0 * m[3] / L3;
    out[1] = -(m[1] - 2.0 * m[2] / L + m[3] / L2);
    out[2] = 3.0 * m[2] / L2 - 2.0 * m[3] / L3;
    out[3] = -(-m[2] / L + m[3] / L2);
}

// Transverse entries of a point force P and moment M (sense of θb) at a.
void PointShares(double L, double P, double M, double a, double out[4]) {
    const double b = L - a, L2 = L * L, L3 = L2 * L;
    out[0] = P * b * b * (L + 2.0 * a) / L3 + 6.0 * a * b * M / L3;
    out[1] = -P * a * b * b / L2 - (3.0 * a - L) * b * M / L2;
    out[2] = P * a * a * (L + 2.0 * b) / L3 - 6.0 * a * b * M / L3;
    out[3] = P * a * a * b / L2 - (3.0 * b - L) * a * M / L2;
}

// Transverse entries of a unit relative rotation (kind 0) or deflection
// (kind 1) at c.
void DislocationShares(double EI, double L, double c, int kind, double out[4]) {
    const double L2 = L * L, L3 = L2 * L;
    if (kind == 0) {
        out[0] = -6.0 * EI * (2.0 * c - L) / L3;
        out[1] = 2.0 * EI * (3.0 * c - 2.0 * L) / L2;
        out[2] = 6.0 * EI * (2.0 * c - L) / L3;
        out[3] = 2.0 * EI * (3.0 * c - L) / L2;
    } else {
        out[0] = -12.0 * EI / L3;
        out[1] = 6.0 * EI / L2;
        out[2] = 12.0 * EI / L3;
        out[3] = 6.0 * EI / L2;
    }
}

// Places the plane results of a space-beam load: the frame part (u, w, θy)
// and the grillage part (v, θx, -θz).
void ComposeSpace(const double frame[6], const double grillage[6], double* F) {
    for (int node = 0; node < 2; ++node) {
        double* f = F + 6 * node;
        const double* v = frame + 3 * node;
        const double* h = grillage + 3 * node;
        f[0] = v[0];
        f[2] = v[1];
        f[4] = v[2];
        f[1] = h[0];
        f[3] = h[1];
        f[5] = -h[2];
    }
}

// c0 m[0] + c1 m[1] + c2 m[2] + c3 m[3] of a profile's moments.
double CrossWithMoments(double c0, double c1, double c2, double c3, const double m[4]) {
    return c0 * m[0] + c1 * m[1] + c2 * m[2] + c3 * m[3];
}

}  // namespace

double CBeamPuTong::integeration_poli_cross(double c0, double c1, double c2, double c3, double e, double f,
                                            double s1, double s2) {
    double m[4];
    LoadMoments(LinearProfile{e, f}, s1, s2, m);
    return CrossWithMoments(c0, c1, c2, c3, m);
}

void CBeamPuTong::eload_hbeam_2d_fenbu(double* F, double L, double q1, double q2, double x1, double x2) {
    CheckSpanPosition(L, x1, x2);
    double t[4];
    TransverseShares(L, q1, q2, x1, x2, t);
    const double out[6] = {t[0], 0.0, t[1], t[2], 0.0, t[3]};
    std::copy(out, out + 6, F);
}

void CBeamPuTong::eload_hbeam_2d_jizhong(double* F, double L, double P, double T, double M, double a) {
    CheckPointPosition(L, a);
    double t[4];
    PointShares(L, P, M, a, t);
    const double b = L - a, L3 = L * L * L;
    const double out[6] = {t[0], T * b * b * (L + 2.0 * a) / L3, t[1], t[2], T * a * a * (L + 2.0 * b) / L3, t[3]};
    std::copy(out, out + 6, F);
}

void CBeamPuTong::eload_hbeam_2d_unityrelativedisp(double* F, double E, double G, double I, double J, double L,
                                                   double c, int kind) {
    CheckDislocationPosition(L, c);
    if (kind == 0 || kind == 1) {
        double t[4];
        DislocationShares(E * I, L, c, kind, t);
        const double out[6] = {t[0], 0.0, t[1], t[2], 0.0, t[3]};
        std::copy(out, out + 6, F);
    } else if (kind == 2) {
        const double out[6] = {0.0, G * J / L, 0.0, 0.0, -G * J / L, 0.0};
        std::copy(out, out + 6, F);
    }
}

void CBeamPuTong::eload_vbeam_2d_fenbu(double* F, double L, double q1, double q2, double p1, double p2, double x1,
                                       double x2) {
    if (WholeSpanUniform(L, q1, q2, x1, x2) && WholeSpanUniform(L, p1, p2, x1, x2)) {
        // Formed before the position check, which a whole span passes on
        // any member but one shorter than its own tolerance: no value
        // waits across the check's call.
        double t[4];
        WholeSpanTransverse(L, q1, t);
        const double axial = p1 * L / 2.0;
        F[0] = axial, F[1] = t[0], F[2] = t[1], F[3] = axial, F[4] = t[2], F[5] = t[3];
        CheckSpanPosition(L, x1, x2);
        return;
    }
    CheckSpanPosition(L, x1, x2);
    double t[4];
    TransverseShares(L, q1, q2, x1, x2, t);
    // Both axial shares weigh the one axial profile: its moments once.
    double m[4];
    LoadMoments(Linear(p1, p2, x1, x2), x1, x2, m);
    const double u1 = CrossWithMoments(1.0, -1.0 / L, 0.0, 0.0, m);
    const double u2 = CrossWithMoments(0.0, 1.0 / L, 0.0, 0.0, m);
    const double out[6] = {u1, t[0], t[1], u2, t[2], t[3]};
    std::copy(out, out + 6, F);
}

void CBeamPuTong::eload_vbeam_2d_jizhong(double* F, double L, double N, double P, double M, double a) {
    CheckPointPosition(L, a);
    double t[4];
    PointShares(L, P, M, a, t);
    const double out[6] = {(1.0 - a / L) * N, t[0], t[1], (a / L) * N, t[2], t[3]};
    std::copy(out, out + 6, F);
}

void CBeamPuTong::eload_vbeam_2d_unityrelativedisp(double* F, double E, double A, double I, double L, double c,
                                                   int kind) {
    CheckDislocationPosition(L, c);
    if (kind == 0 || kind == 1) {
        double t[4];
        DislocationShares(E * I, L, c, kind, t);
        const double out[6] = {0.0, t[0], t[1], 0.0, t[2], t[3]};
        std::copy(out, out + 6, F);
    } else if (kind == 2) {
        const double out[6] = {E * A / L, 0.0, 0.0, -E * A / L, 0.0, 0.0};
        std::copy(out, out + 6, F);
    }
}

void CBeamPuTong::eload_vbeam_2d_wendu(double* F, double, double E, double I, double A, double g, double t,
                                       double f) {
    const double alpha = f * 1e-5;
    const double out[6] = {-E * A * alpha * t, 0.0, -E * I * alpha * g, E * A * alpha * t, 0.0, E * I * alpha * g};
    std::copy(out, out + 6, F);
}

void CBeamPuTong::eload_beam_3d_fenbu(double* F, double L, double* q1, double* q2, double x1, double x2) {
    CheckSpanPosition(L, x1, x2);
    double frame[6], grillage[6];
    eload_vbeam_2d_fenbu(frame, L, q1[2], q2[2], q1[0], q2[0], x1, x2);
    eload_hbeam_2d_fenbu(grillage, L, q1[1], q2[1], x1, x2);
    ComposeSpace(frame, grillage, F);
}

void CBeamPuTong::eload_beam_3d_jizhong(double* F, double L, double* P, double a) {
    CheckPointPosition(L, a);
    double frame[6], grillage[6];
    eload_vbeam_2d_jizhong(frame, L, P[0], P[2], P[4], a);
    eload_hbeam_2d_jizhong(grillage, L, P[1], P[3], P[5], a);
    ComposeSpace(frame, grillage, F);
}

void CBeamPuTong::eload_beam_3d_wendu(double* F, double, double E, double, double Iy, double Iz, double A,
                                      double gz, double gy, double t, double f) {
    const double alpha = f * 1e-5;
    std::fill(F, F + 12, 0.0);
    F[0] = -1000.0 * E * A * alpha * t;
    F[6] = -F[0];
    F[4] = -1000.0 * E * Iy * alpha * gz;
    F[10] = -F[4];
    F[5] = -1000.0 * E * Iz * alpha * gy;
    F[11] = -F[5];
}
