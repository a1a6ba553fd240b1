// The TACQ quadrilateral: consistent loads, nodal forces, stress recovery
// and the hybrid-stress field.
#include <algorithm>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plate_qua4_thick.h"

// Turns a uniform load into nodal forces by integrating q times the deflection shape functions
// over 3×3 Gauss points. The distributed loads share one pattern: geometry, δ = 0 and M once, then
// a point and DeflectionAt. The stress methods put FixedFields in place of M and Values in place
// of DeflectionAt. The point travels through row 0 of m_L, so it has to be set before each
// evaluation.
void CPlateQua4thick::eload_plate_Q_TACQ(double F[12], const double x[4], const double y[4], double q) {
    std::fill(F, F + 12, 0.0);
    cal_abc(x, y);
    // The thin-limit shape functions: δ = 0.
    SetDelta(0.0, 0.0);
    double M[96];
    form_M_TACQ(M);
    const auto& rule = m_fGauss[2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SetL(rule[i][0], rule[j][0]);
            double N[12];
            DeflectionAt(N, M);
            const double detJ = JacobianDeterminant(rule[i][0], rule[j][0], x, y);
            const double w = rule[i][1] * rule[j][1] * q * detJ;
            for (int n = 0; n < 12; ++n) F[n] += w * N[n];
        }
}

void CPlateQua4thick::eload_plate_P_TACQ(double F[12], const double x[4], const double y[4], double P, double px,
                                         double py) {
    // SetLAt divides by A, so the geometry comes first. form_N_TACQ computes it again but keeps
    // the point, and its zero thickness gives δ = 0.
    cal_abc(x, y);
    SetLAt(x, y, px, py);
    form_N_TACQ(F, x, y, 0.0, 0.0);
    for (int n = 0; n < 12; ++n) F[n] *= P;
}

void CPlateQua4thick::eload_plate_L_TACQ(double F[12], const double x[4], const double y[4], const double q[2],
                                         const double lx[2], const double ly[2]) {
    std::fill(F, F + 12, 0.0);
    const double sL = get_dist(lx[0], ly[0], lx[1], ly[1]);
    // A line this short leaves F at zero, and the divisions by sL below are never reached.
    if (sL <= 1e-6) return;
    cal_abc(x, y);
    // The thin-limit shape functions: δ = 0.
    SetDelta(0.0, 0.0);
    double M[96];
    form_M_TACQ(M);
    const auto& rule = m_fGauss[m_nGaussRow];
    // Row m_nGaussRow of the table is read for m_nGaussRow + 1 points.
    for (int k = 0; k <= m_nGaussRow; ++k) {
        // Runs from the start of the line at abscissa 1 to its end at -1. For sL = 2 and abscissa
        // 0, s is 1 and the load below is the mean of q[0] and q[1].
        const double s = sL * (1 - rule[k][0]) / 2;
        const double px = lx[0] + (lx[1] - lx[0]) * s / sL, py = ly[0] + (ly[1] - ly[0]) * s / sL;
        SetLAt(x, y, px, py);
        double N[12];
        DeflectionAt(N, M);
        const double w = sL / 2 * rule[k][1] * (q[0] + (q[1] - q[0]) * s / sL);
        for (int n = 0; n < 12; ++n) F[n] += w * N[n];
    }
}

// Nodal forces as K times q. The stiffness is integrated anew on every call.
void CPlateQua4thick::extern_force_plate_TACQ(double F[12], const double x[4], const double y[4],
                                              const double q[12], double t, double E, double nu) {
    double K[144];
    stiff_plate_local_TACQ(K, x, y, t, E, nu);
    mut_matrix(F, K, q, 12, 12, 1);
}

// Evaluates at the point in row 0 of m_L: three moments in out[0..2], then two shear forces in
// out[3..4]. q runs (w, θx, θy) by node, as the strain rows do.
void CPlateQua4thick::Values(double out[5], const double Db[9], const double Ds[4], const double q[12],
                             const ElementFields& fields) const {
    double BB[36], BS[24], kappa[3], gamma[2];
    BendingRows(BB, fields);
    ShearRowsOut(BS, fields);
    mut_matrix(kappa, BB, q, 3, 12, 1);
    mut_matrix(gamma, BS, q, 2, 12, 1);
    mut_matrix(out, Db, kappa, 3, 3, 1);
    mut_matrix(out + 3, Ds, gamma, 2, 2, 1);
}

void CPlateQua4thick::stress_plate_TACQ(double S[20], const double x[4], const double y[4], const double q[12],
                                        double t, double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, t);
    form_Ds(Ds, E, nu, t);
    ElementFields fields;
    FixedFields(fields, t, nu);
    for (int n = 0; n < 4; ++n) {
        SetLAtNode(n);
        Values(S + 5 * n, Db, Ds, q, fields);
    }
}

void CPlateQua4thick::stress_plate_TACQ_gauss(double S[20], const double x[4], const double y[4],
                                              const double q[12], double t, double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, t);
    form_Ds(Ds, E, nu, t);
    constexpr double a = 0.57735;
    const double points[4][2] = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
    double sigma[4][5];
    ElementFields fields;
    FixedFields(fields, t, nu);
    for (int k = 0; k < 4; ++k) {
        SetL(points[k][0], points[k][1]);
        Values(sigma[k], Db, Ds, q, fields);
    }
    // Corner values of the bilinear surface through the four Gauss points. p is 1 + √3/2 for the
    // nearest point, m applies to its two neighbours and f = 1 - √3/2 to the opposite one. They
    // sum to 1, so a constant stress is reproduced. The order of points must match the nodes.
    constexpr double p = 1.866025, m = -0.5, f = 0.133975;
    const double weights[4][4] = {{p, m, f, m}, {m, p, m, f}, {f, m, p, m}, {m, f, m, p}};
    std::fill(S, S + 20, 0.0);
    for (int n = 0; n < 4; ++n)
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 5; ++v) S[5 * n + v] += weights[n][k] * sigma[k][v];
}

void CPlateQua4thick::form_PM_Q(double PM[36], double xi, double eta) const {
    std::fill(PM, PM + 36, 0.0);
    for (int r = 0; r < 3; ++r) {
        // Each moment has its own block of four coefficients; row 1 starts at index 16, which is
        // column 4.
        double* row = PM + 12 * r + 4 * r;
        row[0] = 1, row[1] = xi, row[2] = eta, row[3] = xi * eta;
    }
}

void CPlateQua4thick::form_PT_Q(double PT[24], double xi, double eta, const double x[4], const double y[4]) const {
    double J[4], detJ;
    Form_Jacobi(xi, eta, x, y, J, detJ);
    const double xiX = J[0], etaX = J[1], xiY = J[2], etaY = J[3];
    // ∂/∂x and ∂/∂y of (ξ, η, ξη).
    const double dx[3] = {xiX, etaX, xiX * eta + etaX * xi};
    const double dy[3] = {xiY, etaY, xiY * eta + etaY * xi};
    std::fill(PT, PT + 24, 0.0);
    // Columns 0, 4 and 8 stay zero because they belong to the constant terms, whose derivatives
    // vanish.
    for (int k = 0; k < 3; ++k) {
        PT[1 + k] = dx[k];        // ∂Mx/∂x
        PT[9 + k] = dy[k];        // ∂Mxy/∂y
        PT[12 + 5 + k] = dy[k];   // ∂My/∂y
        PT[12 + 9 + k] = dx[k];   // ∂Mxy/∂x
    }
}

// Fits the twelve moment coefficients to the nodal values: alpha is the inverse of Hh times Gh,
// where Hh weighs the assumed moments and their shears by the compliances and Gh couples them to
// the strain rows.
void CPlateQua4thick::form_alphaM_Q(double alpha[144], const double x[4], const double y[4], double t, double E,
                                    double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4], ones[3] = {1, 1, 1};
    form_Db(Db, E, nu, t);
    form_Ds(Ds, E, nu, t);
    // Leaves the inverse in Db, and the next call does the same for Ds. The right side is a dummy,
    // so reusing it after it has been overwritten does no harm.
    gaussj(Db, 3, ones, 1);
    gaussj(Ds, 2, ones, 1);
    double Hh[144] = {}, Gh[144] = {};
    ElementFields fields;
    FixedFields(fields, t, nu);
    const auto& rule = m_fGauss[2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double xi = rule[i][0], eta = rule[j][0];
            SetL(xi, eta);
            double BB[36], BS[24], PM[36], PT[24];
            BendingRows(BB, fields);
            ShearRowsOut(BS, fields);
            form_PM_Q(PM, xi, eta);
            form_PT_Q(PT, xi, eta, x, y);
            double HM[144], HT[144], GM[144], GT[144];
            mut_matrix_lr_1(HM, PM, Db, PM, 12, 3, 3, 12);
            mut_matrix_lr_1(HT, PT, Ds, PT, 12, 2, 2, 12);
            mut_matrix_1(GM, PM, BB, 12, 3, 12);
            mut_matrix_1(GT, PT, BS, 12, 2, 12);
            const double w = rule[i][1] * rule[j][1] * A;
            for (int n = 0; n < 144; ++n) {
                Hh[n] += (HM[n] + HT[n]) * w;
                Gh[n] += (GM[n] + GT[n]) * w;
            }
        }
    double inverse[144] = {};
    // Index 13 n is the diagonal of a 12×12 matrix, so this starts from the identity.
    for (int n = 0; n < 12; ++n) inverse[13 * n] = 1;
    GetInverse(Hh, inverse, 12, 12, 1e-15);
    mut_matrix(alpha, inverse, Gh, 12, 12, 12);
}
