// Beam on a Winkler foundation: stiffness and loads.

#include "elemsolver/dijiliang.h"

#include <algorithm>
#include <cmath>

#include "beam_checks.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/beam_putong.h"

using namespace elemsolver::beams;

namespace {

// Below this lambda the bending functions are summed as series.
constexpr double kSeriesLambda = 1.0;
// Below this lambda the foundation changes the clamped-member loads by less
// than the rounding of the closed forms: the plain formulas are used.
constexpr double kPlainLoadLambda = 0.01;

// 2 * sum over k of x^(4k + start) / (4k + start)!: start 0, 1, 2, 3 give
// cosh + cos, sinh + sin, cosh - cos and sinh - sin.
double Series(double x, int start) {
    // The first term is x^start / start!. Each pass then multiplies in four more factors, so the
    // sum picks up every fourth power. For x = 1, start = 3: 1/6 + 1/5040 = 0.166865, doubled
    // 0.33373, which is sinh 1 - sin 1. Subtracting directly would lose digits for small x, where
    // both functions are nearly x and differ by about x^3 / 3.
    double term = 1.0;
    for (int i = 1; i <= start; ++i) term *= x / i;
    double sum = term;
    // The test is relative to the sum and strict, so x = 0 also ends the loop: once the term is
    // zero, the comparison fails.
    for (int n = start; std::fabs(term) > 1e-18 * std::fabs(sum);) {
        for (int j = 0; j < 4; ++j) term *= x / ++n;
        sum += term;
    }
    return 2.0 * sum;
}

// The functions of lambda every formula needs, scaled by sinh(lambda).
struct Bending {
    double beta = 0.0, lambda = 0.0;
    double r = 0.0;    // 1 / sinh(lambda), 0 beyond overflow
    double cth = 1.0;  // coth(lambda)
    double sn = 0.0, cs = 1.0;
    double Dn = 0.0;   // (sinh^2 - sin^2) / sinh^2

    Bending(double L, double E, double I, double k, double B) {
        // beta is the inverse of a length and lambda the member length measured in it. With k B =
        // 20000 and E I = 50000, beta = 0.1^0.25 = 0.562, and L = 4 gives lambda = 2.25.
        beta = std::pow(k * B / (4.0 * E * I), 0.25);
        lambda = beta * L;
        // For very large lambda sinh overflows to infinity, r becomes 0 and coth 1, and the
        // formulas pass into their long-member limits. At lambda = 0 r is infinite, so the load
        // functions test for small lambda before they use r or Dn.
        r = 1.0 / std::sinh(lambda);
        cth = 1.0 / std::tanh(lambda);
        sn = std::sin(lambda);
        cs = std::cos(lambda);
        // For small lambda sinh^2 - sin^2 is written as (sinh - sin)(sinh + sin), each factor a
        // series. Dn tends to 2 lambda^2 / 3, about 6.7e-5 at lambda = 0.01, which 1 minus a
        // number close to 1 would give with few correct digits.
        Dn = lambda < kSeriesLambda ? Series(lambda, 3) * Series(lambda, 1) * r * r : 1.0 - sn * sn * r * r;
    }
    // sinh(z) / sinh(lambda) and cosh(z) / sinh(lambda) for 0 <= z <= lambda.
    double hs(double z) const {
        // From 20 on, the common growth is divided out and only exp(z - lambda), at most 1, is
        // evaluated. For z = 995 and lambda = 1000 the result is exp(-5) = 0.0067, although both
        // sinh values overflow.
        if (lambda < 20.0) return std::sinh(z) * r;
        return std::exp(z - lambda) * (1.0 - std::exp(-2.0 * z)) / (1.0 - std::exp(-2.0 * lambda));
    }
    double hc(double z) const {
        if (lambda < 20.0) return std::cosh(z) * r;
        return std::exp(z - lambda) * (1.0 + std::exp(-2.0 * z)) / (1.0 - std::exp(-2.0 * lambda));
    }
};

// sinh(z) / sinh(Z), 0 <= z <= Z, without overflow; Z infinite gives the
// limit (1 at z = Z, else 0).
double SinhRatio(double z, double Z) {
    if (!std::isfinite(Z)) return z >= Z ? 1.0 : 0.0;
    // For tiny Z the ratio is z / Z to rounding, the straight-line sharing of a bar without
    // foundation.
    if (Z < 1e-8) return Z > 0.0 ? z / Z : 0.0;
    if (Z < 20.0) return std::sinh(z) / std::sinh(Z);
    return std::exp(z - Z) * (1.0 - std::exp(-2.0 * z)) / (1.0 - std::exp(-2.0 * Z));
}

// omega of the torsional foundation; infinite when G J is not positive.
double TorsionOmega(double k, double B, double G, double J) {
    // Written as a negated comparison so that a NaN product also counts as not positive.
    if (!(G * J > 0.0)) return INFINITY;
    // k B^3 / 12 is the foundation's resistance to twist per unit length. With k = 12000, B = 1
    // and G J = 4000, omega = sqrt(12000 / 48000) = 0.5.
    return std::sqrt(k * B * B * B / (12.0 * G * J));
}

void SetSymmetric(double* K, int i, int j, double value) {
    K[i * 6 + j] = value;
    K[j * 6 + i] = value;
}

}  // namespace

void CDiJiLiang::stiff_dijiliang(double* K, double* xs, double* ys, double E, double I, double J, double k,
                                 double B, double G, double poisson) {
    const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
    const Bending h(L, E, I, k, B);
    const double lam = h.lambda;
    // The four factors carry the whole effect of the foundation on bending. As lambda goes to 0
    // they tend to 2, 3, 3 and 1, and the entries below become those of the plain beam: 2 c0 (2 *
    // 3 - 3 * 1) = 12 E I / L^3 and c0 L^2 * 2 = 4 E I / L.
    double phi1, phi2, phi3, phi4;
    if (lam < kSeriesLambda) {
        const double S1 = Series(lam, 3), S2 = Series(lam, 1), C1 = Series(lam, 2), C2 = Series(lam, 0);
        const double D = S1 * S2;
        phi1 = lam * Series(2.0 * lam, 3) / 2.0 / D;
        phi2 = lam * lam * Series(2.0 * lam, 2) / 2.0 / D;
        phi3 = 2.0 * lam * lam * std::sin(lam) * std::sinh(lam) / D;
        phi4 = lam * (S2 * C1 - S1 * C2) / 2.0 / D;
    } else {
        // The same factors with numerator and denominator divided by sinh^2, so nothing overflows.
        // For large lambda phi1 tends to lambda, phi2 to lambda^2, and phi3 and phi4 to 0: the two
        // ends no longer feel each other.
        const double r2 = h.r * h.r;
        phi1 = lam * (h.cth - h.sn * h.cs * r2) / h.Dn;
        phi2 = lam * lam * (h.cth * h.cth - h.cs * h.cs * r2) / h.Dn;
        phi3 = 2.0 * lam * lam * h.sn * h.r / h.Dn;
        phi4 = lam * (h.sn * h.cth * h.r - h.cs * h.r) / h.Dn;
    }
    const double c0 = 2.0 * E * I / (L * L * L);
    std::fill(K, K + 36, 0.0);
    SetSymmetric(K, 0, 0, 2.0 * c0 * (phi1 * phi2 - phi3 * phi4));
    SetSymmetric(K, 3, 3, 2.0 * c0 * (phi1 * phi2 - phi3 * phi4));
    SetSymmetric(K, 0, 3, -2.0 * c0 * (phi1 * phi3 - phi2 * phi4));
    SetSymmetric(K, 0, 2, -c0 * L * phi2);
    SetSymmetric(K, 3, 5, c0 * L * phi2);
    SetSymmetric(K, 0, 5, -c0 * L * phi3);
    SetSymmetric(K, 2, 3, c0 * L * phi3);
    SetSymmetric(K, 2, 2, c0 * L * L * phi1);
    SetSymmetric(K, 5, 5, c0 * L * L * phi1);
    SetSymmetric(K, 2, 5, c0 * L * L * phi4);

    // Twist on the torsional foundation: front factor with E / (2 (1 + mu)),
    // psi with the member's G. J = 0 or G = 0 gives the limit 0.
    const double omega = TorsionOmega(k, B, G, J);
    if (std::isfinite(omega)) {
        const double front = E * J / (2.0 * (1.0 + poisson) * L);
        const double psi = omega * L;
        // psi = 0 would give 0 / 0, so small values use the first terms of the expansion. Both
        // twist factors then tend to 1 and the block to the plain torsion bar's.
        const double psiCoth = psi < 1e-4 ? 1.0 + psi * psi / 3.0 : psi / std::tanh(psi);
        double psiOverSinh;
        if (psi < 1e-4)
            psiOverSinh = 1.0 - psi * psi / 6.0;
        else if (psi < 20.0)
            psiOverSinh = psi / std::sinh(psi);
        else
            psiOverSinh = 2.0 * psi * std::exp(-psi) / (1.0 - std::exp(-2.0 * psi));
        // Without foundation resistance the twist block has equal entries of opposite sign and is
        // singular. The slight increase of one diagonal entry keeps it solvable.
        SetSymmetric(K, 1, 1, front * psiCoth * (1.0 + 1e-5));
        SetSymmetric(K, 4, 4, front * psiCoth);
        SetSymmetric(K, 1, 4, -front * psiOverSinh);
    }
}

void CDiJiLiang::eload_dijiliang_fenbu(double* F, double L, double q1, double q2, double E, double I, double k,
                                       double B) {
    const Bending h(L, E, I, k, B);
    if (h.lambda < kPlainLoadLambda) {
        // The load covers the whole span, from q1 at the start to q2 at the end, hence the limits
        // 0 and L.
        CBeamPuTong::eload_hbeam_2d_fenbu(F, L, q1, q2, 0.0, L);
        return;
    }
    const double beta = h.beta, lam = h.lambda;
    double U1, U2;  // (cosh - cos) / (sinh + sin), (sinh - sin) / (sinh + sin)
    if (lam < kSeriesLambda) {
        U1 = Series(lam, 2) / Series(lam, 1);
        U2 = Series(lam, 3) / Series(lam, 1);
    } else {
        U1 = (h.cth - h.cs * h.r) / (1.0 + h.sn * h.r);
        U2 = (1.0 - h.sn * h.r) / (1.0 + h.sn * h.r);
    }
    // First the uniform part q1. For small lambda U1 tends to lambda / 2 and U2 to lambda^2 / 6,
    // giving the familiar q1 L / 2 and q1 L^2 / 12.
    double out[6] = {q1 / beta * U1, 0.0, -q1 / (2.0 * beta * beta) * U2, q1 / beta * U1, 0.0,
                     q1 / (2.0 * beta * beta) * U2};
    const double dq = q2 - q1;
    // Then the triangle from 0 to q2 - q1: loads of 10 and 16 are a uniform 10 plus a triangle
    // rising to 6. A practically uniform load skips it.
    if (std::fabs(dq) > 1e-5) {
        const double sr = h.sn * h.r + 1.0, cm = h.cth - h.cs * h.r;
        const double n1 = sr * sr - 2.0 * lam * (h.cs * h.r + h.sn * h.cth * h.r);
        const double n2 = 2.0 * lam * (h.cth + h.sn * h.cs * h.r * h.r) - sr * sr;
        const double n3 = sr * cm - 2.0 * lam * h.sn * h.r;
        const double n4 = lam * (h.sn * h.sn * h.r * h.r + 1.0) - sr * cm;
        const double t = dq / (beta * beta * h.Dn * 2.0 * L);
        out[0] += t * n1;
        out[3] += t * n2;
        out[2] -= t / beta * n3;
        out[5] += t / beta * n4;
    }
    std::copy(out, out + 6, F);
}

void CDiJiLiang::eload_dijiLiang_jizhong(double* F, double L, double P, double T, double a, double E, double I,
                                         double J, double k, double B, double G) {
    CheckPointPosition(L, a);
    const Bending h(L, E, I, k, B);
    const double b = L - a;
    double out[6] = {};
    if (h.lambda < kPlainLoadLambda) {
        // The plain formula gets only P and writes to out, because the torque entries 1 and 4 are
        // set for both branches further down.
        CBeamPuTong::eload_hbeam_2d_jizhong(out, L, P, 0.0, 0.0, a);
    } else {
        const double A = h.beta * a, Bb = h.beta * b;
        // X and Y change places when a and b do, so the two end forces mirror each other. Check at
        // a = 0: X = 1 and Y = snr, so out[0] = P (1 - snr^2) / Dn = P and out[3] = 0.
        const double X = std::cos(A) * h.hs(Bb) + std::sin(A) * h.hc(Bb);
        const double Y = h.hc(A) * std::sin(Bb) + h.hs(A) * std::cos(Bb);
        const double snr = h.sn * h.r;
        out[0] = P * (X - snr * Y) / h.Dn;
        out[3] = P * (Y - snr * X) / h.Dn;
        out[2] = P * (snr * h.hs(A) * std::sin(Bb) - std::sin(A) * h.hs(Bb)) / (h.beta * h.Dn);
        out[5] = P * (h.hs(A) * std::sin(Bb) - snr * std::sin(A) * h.hs(Bb)) / (h.beta * h.Dn);
    }
    const double omega = TorsionOmega(k, B, G, J);
    // Each end's share depends on the distance to the opposite end. With a weak torsional
    // foundation, a = 1 and L = 4 give 3/4 T at the start and 1/4 T at the end; a stiffer one
    // lowers both, the soil taking the rest.
    out[1] = T * SinhRatio(omega * b, omega * L);
    out[4] = T * SinhRatio(omega * a, omega * L);
    std::copy(out, out + 6, F);
}

void CDiJiLiang::eload_dijiliang_moment(double* F, double L, double M, double a, double E, double I, double k,
                                        double B) {
    CheckPointPosition(L, a);
    const Bending h(L, E, I, k, B);
    if (h.lambda < kPlainLoadLambda) {
        CBeamPuTong::eload_hbeam_2d_jizhong(F, L, 0.0, 0.0, M, a);
        return;
    }
    const double A = h.beta * a, Bb = h.beta * (L - a);
    const double sA = std::sin(A), cA = std::cos(A), sB = std::sin(Bb), cB = std::cos(Bb);
    const double snr = h.sn * h.r;
    // A moment is a pair of close, opposite forces, so these four values are the derivatives with
    // respect to a of the end values for P = 1 in eload_dijiLiang_jizhong. A change to the
    // formulas or signs there has to be repeated here. At a = 0, dT1 = -1 and the others are 0, so
    // the start takes the whole M.
    const double dW1 = -2.0 * h.beta / h.Dn * (sA * h.hs(Bb) + snr * h.hs(A) * sB);
    const double dW2 = 2.0 * h.beta / h.Dn * (h.hs(A) * sB + snr * sA * h.hs(Bb));
    const double p = h.hc(A) * sB - h.hs(A) * cB, q = cA * h.hs(Bb) - sA * h.hc(Bb);
    const double dT1 = (snr * p - q) / h.Dn;
    const double dT2 = (p - snr * q) / h.Dn;
    const double out[6] = {-M * dW1, 0.0, -M * dT1, -M * dW2, 0.0, -M * dT2};
    std::copy(out, out + 6, F);
}
