// The rig of one lifting position: where the four pulleys settle and the
// rope, sling and reaction forces.

#include "piercalc/six_point_hoist.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace {

constexpr double kHeightTolerance = 0.00001;
constexpr double kRootTolerance = 1e-12;
constexpr double kSlopeStep = 1e-7;

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// A root of f by Newton's method with a central-difference slope, from x;
// empty when it does not settle within maxSteps or meets a value that is
// not finite or a flat slope.
template <class F>
std::optional<double> NewtonRoot(const F& f, double x, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        const double r = f(x);
        if (!std::isfinite(r)) return std::nullopt;
        if (std::fabs(r) < kRootTolerance) return x;
        const double slope = (f(x + kSlopeStep) - f(x - kSlopeStep)) / (2 * kSlopeStep);
        if (!std::isfinite(slope) || slope == 0) return std::nullopt;
        const double dx = r / slope;
        x -= dx;
        if (std::fabs(dx) <= kRootTolerance * (1 + std::fabs(x))) return std::isfinite(f(x)) ? std::optional(x) : std::nullopt;
    }
    return std::nullopt;
}

// The half-angles of slings 1-2 and 3-4 and the terms built on them for
// one pair (φ, ψ).
struct UpperSlings {
    double c1, a1, c2, a2, k1, k2, t1, t2;
};

struct Rig {
    double P[7];  // P[1..6]
    double S1, S2, S3, S4, H, xc, theta;
    double d12, d23, d34, d56;

    // Empty when a sling is too short for its points (no real half-angle)
    // or a term is not finite.
    std::optional<UpperSlings> Upper(double phi, double psi) const {
        UpperSlings u{};
        const double tp = theta + phi;
        u.c1 = std::cos(tp + psi);
        const double s1 = u.c1 * d12 / S1;
        u.c2 = std::cos(tp - psi);
        const double s2 = u.c2 * d34 / S2;
        if (!(std::fabs(s1) <= 1) || !(std::fabs(s2) <= 1)) return std::nullopt;
        u.a1 = std::asin(s1);
        u.a2 = std::asin(s2);
        u.k2 = std::cos(tp + psi + u.a1);
        u.k1 = std::cos(tp - psi - u.a2);
        u.t1 = d12 * u.k2 / (2 * std::cos(u.a1) * u.c1);
        u.t2 = d34 * u.k1 / (2 * std::cos(u.a2) * u.c2);
        if (!Finite({u.t1, u.t2})) return std::nullopt;
        return u;
    }

    // The length of sling 12-34 that φ and ψ imply, less S3 (NaN where
    // the slings have no geometry).
    double Residual(double phi, double psi) const {
        const auto u = Upper(phi, psi);
        if (!u) return NAN;
        const double tp = theta + phi;
        return (u->t1 + u->t2 + d23) * std::cos(tp) / std::sin(psi) -
               d12 * u->k2 * std::cos(tp + psi - u->a1) / (u->c1 * std::sin(2 * u->a1)) -
               d34 * u->k1 * std::cos(tp - psi + u->a2) / (u->c2 * std::sin(2 * u->a2)) - S3;
    }

    // Height of the rope's meeting point above the centre of gravity.
    double Height(double phi, double psi, const UpperSlings& u) const {
        const double tp = theta + phi;
        const double sinPhi = std::sin(phi);
        return (u.t1 + u.t2 + d23) * u.c1 / (2 * std::cos(psi) * sinPhi) +
               d34 * std::cos(tp) * std::cos(tp - psi + u.a2) / (2 * sinPhi * u.c2 * std::cos(u.a2)) +
               (xc - P[4]) * std::cos(tp) / sinPhi;
    }

    double LowerHalfAngle(double omega) const { return std::cos(omega - theta) * d56 / S4; }
};

// Direction from the vertical to the rope towards lifting point i.
double StartAngle(double theta, double H, double offset) {
    return std::atan(std::cos(theta) * offset / (std::sin(theta) * offset + H));
}

}  // namespace

int CDiaoZhuangJS6::CalDDZBAFGV(double xc, double theta, double* along, double* across) {
    return CalDDZBAFGV_New(xc, theta, along, across);
}

int CDiaoZhuangJS6::CalDDZBAFGV_New(double xc, double theta, double* along, double* across) {
    const double* v = m_Param.m_dValue;
    Rig rig{};
    for (int i = 1; i <= 6; ++i) rig.P[i] = m_Param.P(i);
    rig.S1 = v[CDiaoZhuangJS6_Param::kS1];
    rig.S2 = v[CDiaoZhuangJS6_Param::kS1 + 1];
    rig.S3 = v[CDiaoZhuangJS6_Param::kS1 + 2];
    rig.S4 = v[CDiaoZhuangJS6_Param::kS1 + 3];
    rig.H = v[CDiaoZhuangJS6_Param::kH];
    rig.xc = xc;
    rig.theta = theta;
    const double* P = rig.P;
    rig.d12 = P[2] - P[1];
    rig.d23 = P[3] - P[2];
    rig.d34 = P[4] - P[3];
    rig.d56 = std::fabs(P[6] - P[5]);
    const double H = rig.H;
    const double beta = std::numbers::pi / 2 - theta;
    if (!Finite({P[1], P[2], P[3], P[4], P[5], P[6], rig.S1, rig.S2, rig.S3, rig.S4, H, xc, theta, m_dW}))
        return -1;

    // Rope to pulley 12-34: φ from the vertical, ψ the half-angle of sling
    // 12-34 for that φ, until the rope meets at the hoisting height.
    double phi = (StartAngle(theta, H, xc - P[1]) + StartAngle(theta, H, xc - P[4])) / 2;
    double psi = 0.01 * phi;
    std::optional<UpperSlings> upper;
    for (int round = 0;; ++round) {
        const double currentPhi = phi;
        const auto root = NewtonRoot([&](double p) { return rig.Residual(currentPhi, p); }, psi, kMaxNewtonSteps);
        if (!root) return -1;
        psi = *root;
        upper = rig.Upper(phi, psi);
        if (!upper || std::sin(phi) == 0) return -1;
        const double h = rig.Height(phi, psi, *upper);
        if (!std::isfinite(h)) return -1;
        if (std::fabs(h - H) <= kHeightTolerance) break;
        if (round == kMaxHeightRounds) return -1;
        phi = std::atan(std::tan(phi) * h / H);
        if (!std::isfinite(phi)) return -1;
    }
    const UpperSlings& u = *upper;

    // Pulleys 1-2, 3-4 and 12-34.
    const double g1 = beta - phi - psi;
    const double g2 = beta - phi + psi;
    const double de1 = g1 - u.a1;
    const double de2 = g2 - u.a2;
    const double l1 = rig.S1 * std::sin(de1 + 2 * u.a1) / (std::sin(de1) + std::sin(de1 + 2 * u.a1));
    const double x12 = P[1] + l1 * std::cos(de1), y12 = l1 * std::sin(de1);
    const double l3 = rig.S2 * std::sin(de2 + 2 * u.a2) / (std::sin(de2) + std::sin(de2 + 2 * u.a2));
    const double x34 = P[3] + l3 * std::cos(de2), y34 = l3 * std::sin(de2);
    const double tan1 = std::tan(g1), tan2 = std::tan(g2);
    if (tan1 == tan2) return -1;
    const double x1234 = (tan1 * x12 - tan2 * x34 + y34 - y12) / (tan1 - tan2);
    const double y1234 = y12 + (x1234 - x12) * tan1;

    // Rope to pulley 5-6, on the other side of the vertical.
    double omega = (StartAngle(theta, H, P[5] - xc) + StartAngle(theta, H, P[6] - xc)) / 2;
    double a5 = 0;
    for (int round = 0;; ++round) {
        const double s5 = rig.LowerHalfAngle(omega);
        if (!(std::fabs(s5) <= 1) || std::sin(omega) == 0) return -1;
        a5 = std::asin(s5);
        const double h = rig.d56 * std::cos(omega + a5 - theta) / (2 * std::sin(omega) * std::cos(a5)) +
                         std::cos(omega - theta) * (P[5] - xc) / std::sin(omega);
        if (!std::isfinite(h)) return -1;
        if (std::fabs(h - H) <= kHeightTolerance) break;
        if (round == kMaxHeightRounds) return -1;
        omega = std::atan(std::tan(omega) * h / H);
        if (!std::isfinite(omega)) return -1;
    }
    const double de5 = beta + omega - a5;
    const double l5 = rig.S4 * std::sin(de5 + 2 * a5) / (std::sin(de5) + std::sin(de5 + 2 * a5));
    const double x56 = P[5] + l5 * std::cos(de5), y56 = l5 * std::sin(de5);

    // Forces: the two ropes balance across and carry W up.
    const double FB = m_dW / (std::sin(omega) / std::tan(phi) + std::cos(omega));
    const double FA = FB * std::sin(omega) / std::sin(phi);
    const double T56 = FB / (2 * std::cos(a5));
    const double T1234 = FA / (2 * std::cos(psi));
    const double T34 = T1234 / (2 * std::cos(u.a2));
    const double T12 = T1234 / (2 * std::cos(u.a1));
    const double R[6] = {T12 * std::sin(de1), T12 * std::sin(de1 + 2 * u.a1), T34 * std::sin(de2),
                         T34 * std::sin(de2 + 2 * u.a2), T56 * std::sin(de5), T56 * std::sin(de5 + 2 * a5)};
    if (!Finite({x12, y12, x34, y34, x1234, y1234, x56, y56, FA, FB, T56, T1234, T34, T12, R[0], R[1], R[2], R[3],
                 R[4], R[5]}))
        return -1;

    const double xs[4] = {x12, x34, x1234, x56};
    const double ys[4] = {y12, y34, y1234, y56};
    for (int i = 0; i < 4; ++i) {
        along[i] = xs[i];
        across[i] = ys[i];
    }
    m_dFA = FA;
    m_dFB = FB;
    m_dT56 = T56;
    m_dT1234 = T1234;
    m_dT34 = T34;
    m_dT12 = T12;
    for (int i = 0; i < 6; ++i) m_dR[i] = R[i];
    m_dPhi = phi;
    m_dPsi = psi;
    m_dOmega = omega;
    return 1;
}

void CDiaoZhuangJS6::CalDDZB(double* along, double* across) const {
    for (int i = 0; i < 6; ++i) {
        along[i] = m_Param.P(i + 1);
        across[i] = 0;
    }
}

int CDiaoZhuangJS6::CalDDFL(double W, double xc, double theta, double* r) {
    m_dW = W;
    if (CalDDZBAFGV(xc, theta, m_dDDX, m_dDDY) != 1) return -1;
    for (int i = 0; i < 6; ++i) r[i] = m_dR[i];
    return 1;
}
