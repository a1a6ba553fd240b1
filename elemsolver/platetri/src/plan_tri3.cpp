// The constant-strain plane triangle.
#include "elemsolver/plan_tri3.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/matrix_products.h"

// Area coordinates carry the loads of the constant-strain triangle: cal_N gives each node its
// share of a point load, and the line load sums such shares over its integration points. The
// uniform load needs only the area, and the stiffness forms its own gradients from the same cyclic
// node differences. Results depend on the arguments and the inherited quadrature table alone.
void CPlanTri3::cal_N(double N[3], const double x[3], const double y[3], double px, double py) const {
    double twiceArea = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double a = x[j] * y[k] - x[k] * y[j];
        N[i] = a + (y[j] - y[k]) * px + (x[k] - x[j]) * py;
        // The constant terms a_i add up to twice the signed area: corners (0,0), (1,0), (0,1) give
        // 1 + 0 + 0 = 1.
        twiceArea += a;
    }
    for (int i = 0; i < 3; ++i) N[i] /= twiceArea;
}

void CPlanTri3::stiff_plan_tri(double K[36], const double x[3], const double y[3], double t, double E,
                               double nu) const {
    const double A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    double B[18] = {};
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double b = (y[j] - y[k]) / (2.0 * A), c = (x[k] - x[j]) / (2.0 * A);
        B[0 * 6 + 2 * i] = b;
        B[1 * 6 + 2 * i + 1] = c;
        B[2 * 6 + 2 * i] = c;
        B[2 * 6 + 2 * i + 1] = b;
    }
    const double f = E / (1.0 - nu * nu);
    const double D[9] = {f, f * nu, 0.0, f * nu, f, 0.0, 0.0, 0.0, f * (1.0 - nu) / 2.0};
    mut_matrix_lr_1(K, B, D, B, 6, 3, 3, 6);
    // B holds 1/(2A) and enters twice, so the product keeps its sign when A is negative; this
    // factor alone brings the sign in.
    for (int i = 0; i < 36; ++i) K[i] *= A * t;
}

void CPlanTri3::eload_plan_tri_mian(double out[6], const double x[3], const double y[3], double q,
                                    double theta) const {
    const double share = q * area_tri(x[0], y[0], x[1], y[1], x[2], y[2]) / 3.0;
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = share * std::cos(theta);
        out[2 * i + 1] = share * std::sin(theta);
    }
}

void CPlanTri3::eload_plan_tri_dian(double out[6], const double x[3], const double y[3], double P, double px,
                                    double py, double theta) const {
    double N[3];
    cal_N(N, x, y, px, py);
    // The N_i sum to 1, so the entries add up to P even for a point outside, where some nodes get
    // opposite sign.
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = P * std::cos(theta) * N[i];
        out[2 * i + 1] = P * std::sin(theta) * N[i];
    }
}

void CPlanTri3::eload_plan_tri_xian(double out[6], const double x[3], const double y[3], double q1, double q2,
                                    const double xs[2], const double ys[2], double theta) const {
    // Cleared before the length test, so a short segment returns zeros and the divisions by L are
    // never reached.
    std::fill(out, out + 6, 0.0);
    const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
    if (L <= 1e-7) return;
    for (int g = 0; g <= m_nGaussRow; ++g) {
        // Maps the table's abscissa from [-1, 1] to a distance from the first end, 1 falling on s
        // = 0; with L = 4, abscissa 0.5 gives s = 1, and q1 = 0, q2 = 8 then give q = 2.
        const double s = L / 2.0 - (L / 2.0) * m_fGauss[m_nGaussRow][g][0];
        const double weight = (L / 2.0) * m_fGauss[m_nGaussRow][g][1];
        const double q = q1 + (q2 - q1) * s / L;
        double N[3];
        cal_N(N, x, y, xs[0] + (xs[1] - xs[0]) * s / L, ys[0] + (ys[1] - ys[0]) * s / L);
        for (int i = 0; i < 3; ++i) {
            out[2 * i] += weight * N[i] * q * std::cos(theta);
            out[2 * i + 1] += weight * N[i] * q * std::sin(theta);
        }
    }
}
