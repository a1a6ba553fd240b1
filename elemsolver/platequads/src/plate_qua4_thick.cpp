// The TACQ thick/thin plate quadrilateral: geometry, parameter matrix,
// shape functions, strain matrices and stiffness.
#include "elemsolver/plate_qua4_thick.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "calcframe/numerics/vector_helpers.h"
#include "elemsolver/quad_natural.h"

void CPlateQua4thick::cal_abc(const double x[4], const double y[4]) {
    for (int e = 0; e < 4; ++e) {
        const int a = EdgeStart(e), z = EdgeEnd(e);
        b[e] = y[a] - y[z];
        c[e] = x[z] - x[a];
        l[e] = std::sqrt(c[e] * c[e] + b[e] * b[e]);
        m_L[1][e] = b[e];
        m_L[2][e] = c[e];
    }
    const double a123 = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    A = a123 + area_tri(x[0], y[0], x[2], y[2], x[3], y[3]);
    g[0] = area_tri(x[0], y[0], x[1], y[1], x[3], y[3]) / A;
    g[1] = a123 / A;
    g[2] = 1 - g[0];
    g[3] = 1 - g[1];
    G = g[0] * g[1] * g[2] * g[3];
}

void CPlateQua4thick::form_Db(double Db[9], double E, double nu, double t) const {
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double values[9] = {D, nu * D, 0, nu * D, D, 0, 0, 0, D * (1 - nu) / 2};
    std::copy(values, values + 9, Db);
}

void CPlateQua4thick::form_Ds(double Ds[4], double E, double nu, double t) const {
    const double C = 5 * E * t / (12 * (1 + nu));
    Ds[0] = C, Ds[1] = 0, Ds[2] = 0, Ds[3] = C;
}

void CPlateQua4thick::SetDelta(double t, double nu) {
    for (int e = 0; e < 4; ++e) {
        const double r = t * t / (l[e] * l[e]);
        delta[e] = r / ((1 - nu) * 5.0 / 6.0 + 2 * r);
    }
}

void CPlateQua4thick::SetL(double xi, double eta) {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    m_L[0][0] = (1 - xi) * (g2 * (1 - eta) + g3 * (1 + eta)) / 4;
    m_L[0][1] = (1 - eta) * (g4 * (1 - xi) + g3 * (1 + xi)) / 4;
    m_L[0][2] = (1 + xi) * (g1 * (1 - eta) + g4 * (1 + eta)) / 4;
    m_L[0][3] = (1 + eta) * (g1 * (1 - xi) + g2 * (1 + xi)) / 4;
}

void CPlateQua4thick::SetLAt(const double x[4], const double y[4], double px, double py) {
    for (int e = 0; e < 4; ++e) {
        const int a = EdgeStart(e), z = EdgeEnd(e);
        m_L[0][e] = area_tri(px, py, x[a], y[a], x[z], y[z]) / A;
    }
}

void CPlateQua4thick::SetLAtNode(int n) {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    const double nodes[4][4] = {{g2, g4, 0, 0}, {0, g3, g1, 0}, {0, 0, g4, g2}, {g3, 0, 0, g1}};
    std::copy(nodes[n], nodes[n] + 4, m_L[0]);
}

void CPlateQua4thick::NodeFunctions(double N0[4]) const {
    const double* L = m_L[0];
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4, k2 = (k + 2) % 4, k3 = (k + 3) % 4;
        N0[k] = L[k] * (1 - L[k3] / g[k]) / (2 * g[k1]) + L[k1] * (1 - L[k2] / g[k]) / (2 * g[k3]);
    }
}

void CPlateQua4thick::EdgeShear(double C[48]) const {
    std::fill(C, C + 48, 0.0);
    for (int e = 0; e < 4; ++e) {
        const int a = EdgeStart(e), z = EdgeEnd(e);
        double* row = C + 12 * e;
        row[3 * a] = -2 * delta[e];
        row[3 * z] = 2 * delta[e];
        for (int n : {a, z}) {
            row[3 * n + 1] = -c[e] * delta[e];
            row[3 * n + 2] = b[e] * delta[e];
        }
    }
}

void CPlateQua4thick::form_M_TACQ(double M[96]) const {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    auto q = [this](int i, int j) { return b[i - 1] * b[j - 1] + c[i - 1] * c[j - 1]; };
    const double q11 = q(1, 1), q22 = q(2, 2), q33 = q(3, 3), q44 = q(4, 4);
    const double q12 = q(1, 2), q13 = q(1, 3), q14 = q(1, 4), q23 = q(2, 3), q24 = q(2, 4), q34 = q(3, 4);

    const double Gamma[16] = {
        (g2 - g1) / (g3 + g4), -2 * g1 * g2 / (5 * (g3 + g4)), 0, 0,
        (g3 - g4) / (g1 + g2), -2 * g3 * g4 / (5 * (g1 + g2)), 0, 0,
        0, 0, (g4 - g1) / (g2 + g3), -2 * g4 * g1 / (5 * (g2 + g3)),
        0, 0, (g3 - g2) / (g4 + g1), -2 * g2 * g3 / (5 * (g4 + g1)),
    };
    const double S0[16] = {
        q11 * g3 * (2 * g1 + g4), q11 * g2 * (2 * g4 + g1), q11 * g2 * g3,
        q11 * (2 * (g4 - g3) * (g4 + g1) - g4 * g1),
        q22 * g3 * g4, q22 * (2 * (g1 - g4) * (g1 + g2) - g1 * g2), q22 * g3 * (2 * g1 + g2),
        q22 * g4 * (2 * g2 + g1),
        q33 * g4 * (2 * g2 + g3), q33 * g1 * (2 * g3 + g2), q33 * (2 * (g2 - g1) * (g2 + g3) - g2 * g3),
        q33 * g4 * g1,
        q44 * (2 * (g3 - g2) * (g3 + g4) - g3 * g4), q44 * g1 * g2, q44 * g2 * (2 * g4 + g3),
        q44 * g1 * (2 * g3 + g4),
    };
    const double T0[16] = {
        2 * q11 * (g1 * g1 + g4 * g4 + g1 * g4), 0, -2 * q11 * (g4 - g1) * (g1 - g2), q11 * g2 * g3 * (g1 - g2),
        2 * q22 * (g1 - g2) * (g2 - g3), q22 * g3 * g4 * (g2 - g3), 2 * q22 * (g1 * g1 + g2 * g2 + g1 * g2), 0,
        -2 * q33 * (g2 * g2 + g3 * g3 + g2 * g3), 0, 2 * q33 * (g2 - g3) * (g3 - g4), q33 * g4 * g1 * (g3 - g4),
        -2 * q44 * (g3 - g4) * (g4 - g1), q44 * g1 * g2 * (g4 - g1), -2 * q44 * (g3 * g3 + g4 * g4 + g3 * g4), 0,
    };
    const double a24 = 24 * A;
    const double K[16] = {
        (g1 * g2 * (5 * g4 + g1) * q12 - g3 * g4 * (5 * g1 + g4) * q14) / (a24 * G),
        -(g1 * g4 * (5 * g4 + g1) * q11 + g2 * g3 * (g1 - g4) * q13) / (a24 * g1 * g3 * g4 * g4),
        -(g4 - g1) * (g3 * g4 * q14 + g1 * g2 * q12) / (a24 * g1 * g1 * g4 * g4),
        (g2 * g3 * (g4 - g1) * q13 + g1 * g4 * (5 * g1 + g4) * q11) / (a24 * g1 * g1 * g2 * g4),

        (g1 * g2 * (5 * g2 + g1) * q22 - g3 * g4 * (g2 - g1) * q24) / (a24 * g1 * g2 * g2 * g3),
        (g2 * g3 * (5 * g1 + g2) * q23 - g1 * g4 * (5 * g2 + g1) * q12) / (a24 * G),
        -(g1 * g2 * (5 * g1 + g2) * q22 + g3 * g4 * (g2 - g1) * q24) / (a24 * g1 * g1 * g2 * g4),
        -(g1 - g2) * (g2 * g3 * q23 + g1 * g4 * q12) / (a24 * g1 * g1 * g2 * g2),

        -(g2 - g3) * (g3 * g4 * q34 + g1 * g2 * q23) / (a24 * g2 * g2 * g3 * g3),
        (g2 * g3 * (5 * g3 + g2) * q33 - g1 * g4 * (g3 - g2) * q13) / (a24 * g2 * g3 * g3 * g4),
        (g3 * g4 * (5 * g2 + g3) * q34 - g1 * g2 * (5 * g3 + g2) * q23) / (a24 * G),
        -(g1 * g4 * (g3 - g2) * q13 + g2 * g3 * (5 * g2 + g3) * q33) / (a24 * g1 * g2 * g2 * g3),

        -(g3 * g4 * (5 * g3 + g4) * q44 + g1 * g2 * (g4 - g3) * q24) / (a24 * g2 * g3 * g3 * g4),
        -(g3 - g4) * (g1 * g4 * q14 + g2 * g3 * q34) / (a24 * g3 * g3 * g4 * g4),
        (g3 * g4 * (5 * g4 + g3) * q44 - g1 * g2 * (g4 - g3) * q24) / (a24 * g1 * g3 * g4 * g4),
        (g1 * g4 * (5 * g3 + g4) * q14 - g2 * g3 * (5 * g4 + g3) * q34) / (a24 * G),
    };
    // R0's w columns per edge row; its rotation columns follow the rule.
    const double R0w[16] = {
        q11 / g2, -(q11 * g4 / g2 - 2 * q12) / g3, -(q11 * g1 / g3 - 2 * q14) / g2, q11 / g3,
        q22 / g4, q22 / g3, -(q22 * g1 / g3 - 2 * q23) / g4, -(q22 * g2 / g4 - 2 * q12) / g3,
        -(q33 * g3 / g1 - 2 * q23) / g4, q33 / g1, q33 / g4, -(q33 * g2 / g4 - 2 * q34) / g1,
        -(q44 * g3 / g1 - 2 * q14) / g2, -(q44 * g4 / g2 - 2 * q34) / g1, q44 / g2, q44 / g1,
    };
    // H0 rows: edge, product k, sum s, difference D.
    struct HRow {
        int edge;
        double k, s, d;
    };
    const HRow hRows[4] = {{3, g3 * g4, g3 + g4, g4 - g3},
                           {1, g1 * g2, g1 + g2, g2 - g1},
                           {2, g2 * g3, g2 + g3, g2 - g3},
                           {0, g4 * g1, g4 + g1, g4 - g1}};
    const double kappa[4] = {g3, -g4, g1, -g2};

    double S[16], T[16], H[48] = {}, R[48] = {}, C[48];
    for (int n = 0; n < 16; ++n) S[n] = -S0[n] / (12 * A), T[n] = -T0[n] / (12 * A);
    for (int r = 0; r < 4; ++r) {
        const HRow& h = hRows[r];
        double* row = H + 12 * r;
        for (int n = 0; n < 4; ++n) row[3 * n] = h.d * kappa[n] / h.s / G;
        const int e = h.edge, a = EdgeStart(e), z = EdgeEnd(e);
        row[3 * a + 1] = c[e] * h.k / h.s / G, row[3 * a + 2] = -b[e] * h.k / h.s / G;
        row[3 * z + 1] = -c[e] * h.k / h.s / G, row[3 * z + 2] = b[e] * h.k / h.s / G;

        double* rrow = R + 12 * r;
        for (int n = 0; n < 4; ++n) rrow[3 * n] = R0w[4 * r + n] / (4 * A);
        for (int n : {EdgeStart(r), EdgeEnd(r)}) {
            rrow[3 * n + 1] = -2 * A * b[r] / (4 * A);
            rrow[3 * n + 2] = -2 * A * c[r] / (4 * A);
        }
    }
    EdgeShear(C);

    // X = (T + S Γ)^-1 (R + K C - S H).
    double TS[16], KC[48], SH[48], X[48];
    mut_matrix(TS, S, Gamma, 4, 4, 4);
    for (int n = 0; n < 16; ++n) TS[n] += T[n];
    mut_matrix(KC, K, C, 4, 4, 12);
    mut_matrix(SH, S, H, 4, 4, 12);
    for (int n = 0; n < 48; ++n) X[n] = R[n] + KC[n] - SH[n];
    gaussj(TS, 4, X, 12);
    double GX[48];
    mut_matrix(GX, Gamma, X, 4, 4, 12);
    for (int n = 0; n < 48; ++n) {
        M[n] = H[n] + GX[n];
        M[48 + n] = X[n];
    }
}

void CPlateQua4thick::ToOutputOrder(double* rows, int count) const {
    for (int r = 0; r < count; ++r)
        for (int n = 0; n < 4; ++n) {
            double* node = rows + 12 * r + 3 * n;
            const double psiX = node[1], psiY = node[2];
            node[1] = psiY;
            node[2] = -psiX;
        }
}

void CPlateQua4thick::form_N_TACQ(double N[12], const double x[4], const double y[4], double t, double nu) {
    cal_abc(x, y);
    SetDelta(t, nu);
    double M[96];
    form_M_TACQ(M);
    DeflectionAt(N, M);
}

void CPlateQua4thick::DeflectionAt(double N[12], const double M[96]) const {
    const double* L = m_L[0];
    const double P[8] = {L[0] * L[1] * L[2],          L[0] * L[2] * L[3],
                         L[0] * L[1] * L[3],          L[1] * L[2] * L[3],
                         L[0] * L[2] * (L[2] - L[0]), L[0] * L[0] * L[2] * L[2],
                         L[1] * L[3] * (L[3] - L[1]), L[1] * L[1] * L[3] * L[3]};
    mut_matrix(N, P, M, 1, 8, 12);
    double N0[4];
    NodeFunctions(N0);
    for (int n = 0; n < 4; ++n) N[3 * n] += N0[n];
    ToOutputOrder(N, 1);
}

namespace {
// Bx (or By with c for b): row node, column edge; h = 2A.
void ShearPattern(double B[16], const double v[4], const double g[4], double h) {
    std::fill(B, B + 16, 0.0);
    const double b1 = v[0], b2 = v[1], b3 = v[2], b4 = v[3];
    B[0 * 4 + 2] = -b4 / (h * g[0]), B[0 * 4 + 3] = b3 / (h * g[0]);
    B[1 * 4 + 0] = b4 / (h * g[1]), B[1 * 4 + 3] = -b1 / (h * g[1]);
    B[2 * 4 + 0] = -b2 / (h * g[2]), B[2 * 4 + 1] = b1 / (h * g[2]);
    B[3 * 4 + 1] = -b3 / (h * g[3]), B[3 * 4 + 2] = b2 / (h * g[3]);
}
}  // namespace

void CPlateQua4thick::ShearRows(double out[24], const double C[48]) const {
    double N0[4], Bx[16], By[16];
    NodeFunctions(N0);
    ShearPattern(Bx, m_L[1], g, 2 * A);
    ShearPattern(By, m_L[2], g, 2 * A);
    mut_matrix_lr(out, N0, Bx, C, 1, 4, 4, 12);
    mut_matrix_lr(out + 12, N0, By, C, 1, 4, 4, 12);
    for (int n = 0; n < 24; ++n) out[n] = -out[n];
}

void CPlateQua4thick::form_BS_TACQ(double BS[24], double t, double /*E*/, double nu) {
    SetDelta(t, nu);
    double C[48];
    EdgeShear(C);
    ShearRowsOut(BS, C);
}

void CPlateQua4thick::ShearRowsOut(double BS[24], const double C[48]) const {
    ShearRows(BS, C);
    ToOutputOrder(BS, 2);
}

namespace {
// The ten index pairs of the second derivatives in L.
constexpr int kTacqSecondPairs[10][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 1},
                                         {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
}  // namespace

void CPlateQua4thick::FixedFields(ElementFields& f, double t, double nu) {
    SetDelta(t, nu);
    form_M_TACQ(f.M);
    EdgeShear(f.C);
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    const double a4 = 4 * A * A;
    for (int p = 0; p < 10; ++p) {
        const int i = kTacqSecondPairs[p][0], j = kTacqSecondPairs[p][1];
        const double m = i == j ? 1 : 2;
        f.Hs[p] = m * b[i] * b[j] / a4;
        f.Hs[10 + p] = m * c[i] * c[j] / a4;
        f.Hs[20 + p] = (i == j ? 2 * b[i] * c[i] : 2 * (b[i] * c[j] + b[j] * c[i])) / a4;
    }
    // W0: w columns of the pairs (1,2), (2,3), (3,4), (4,1) over 4G.
    const double W0rows[4][4] = {{g1 * g3, -g4 * g1, g1 * g1, -g1 * g2},
                                 {-g2 * g3, g2 * g4, -g1 * g2, g2 * g2},
                                 {g3 * g3, -g3 * g4, g1 * g3, -g2 * g3},
                                 {-g3 * g4, g4 * g4, -g4 * g1, g2 * g4}};
    for (int r = 0; r < 4; ++r)
        for (int n = 0; n < 4; ++n) f.W0[4 * r + n] = W0rows[r][n] / (4 * G);
    const double kTable[16] = {1 / g2,  -1 / g2, -1 / g3, 1 / g3,  1 / g4,  1 / g3, -1 / g3, -1 / g4,
                               -1 / g1, 1 / g1,  1 / g4,  -1 / g4, -1 / g1, -1 / g2, 1 / g2, 1 / g1};
    std::copy(kTable, kTable + 16, f.kTable);
    double Bx[16], By[16];
    ShearPattern(Bx, b, g, 2 * A);
    ShearPattern(By, c, g, 2 * A);
    mut_matrix(f.Gx, Bx, f.C, 4, 4, 12);
    mut_matrix(f.Gy, By, f.C, 4, 4, 12);
}

void CPlateQua4thick::form_BB_TACQ(double BB[36], double t, double /*E*/, double nu) {
    ElementFields fields;
    FixedFields(fields, t, nu);
    BendingRows(BB, fields);
}

void CPlateQua4thick::BendingRows(double BB[36], const ElementFields& f) const {
    const double* L = m_L[0];
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];

    // Hessians of P1..P8 in L, L1..L4 taken as independent.
    double hess[8][4][4] = {};
    auto set = [&hess](int k, int i, int j, double v) { hess[k][i][j] = hess[k][j][i] = v; };
    set(0, 0, 1, L[2]), set(0, 1, 2, L[0]), set(0, 0, 2, L[1]);
    set(1, 0, 2, L[3]), set(1, 2, 3, L[0]), set(1, 0, 3, L[2]);
    set(2, 0, 1, L[3]), set(2, 1, 3, L[0]), set(2, 0, 3, L[1]);
    set(3, 1, 2, L[3]), set(3, 2, 3, L[1]), set(3, 1, 3, L[2]);
    set(4, 0, 0, -2 * L[2]), set(4, 2, 2, 2 * L[0]), set(4, 0, 2, 2 * (L[2] - L[0]));
    set(5, 0, 0, 2 * L[2] * L[2]), set(5, 2, 2, 2 * L[0] * L[0]), set(5, 0, 2, 4 * L[0] * L[2]);
    set(6, 1, 1, -2 * L[3]), set(6, 3, 3, 2 * L[1]), set(6, 1, 3, 2 * (L[3] - L[1]));
    set(7, 1, 1, 2 * L[3] * L[3]), set(7, 3, 3, 2 * L[1] * L[1]), set(7, 1, 3, 4 * L[1] * L[3]);
    double Nd[80];
    for (int p = 0; p < 10; ++p)
        for (int k = 0; k < 8; ++k) Nd[8 * p + k] = hess[k][kTacqSecondPairs[p][0]][kTacqSecondPairs[p][1]];

    double W[120];
    mut_matrix(W, Nd, f.M, 10, 8, 12);
    for (int r = 0; r < 4; ++r)
        for (int n = 0; n < 4; ++n) W[12 * (4 + r) + 3 * n] += f.W0[4 * r + n];

    const double X[4] = {g1 * L[1] - g4 * L[3], g1 * L[0] - g2 * L[2], g3 * L[3] - g2 * L[1],
                         g3 * L[2] - g4 * L[0]};
    const double s[4] = {g3, -g4, g1, -g2};
    double Dd[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) Dd[4 * i + j] = (f.kTable[4 * i + j] + X[i] * s[j] / G) / 4;

    double bDGx[12], cDGy[12], cDGx[12], bDGy[12];
    mut_matrix_lr(bDGx, b, Dd, f.Gx, 1, 4, 4, 12);
    mut_matrix_lr(cDGy, c, Dd, f.Gy, 1, 4, 4, 12);
    mut_matrix_lr(cDGx, c, Dd, f.Gx, 1, 4, 4, 12);
    mut_matrix_lr(bDGy, b, Dd, f.Gy, 1, 4, 4, 12);

    mut_matrix(BB, f.Hs, W, 3, 10, 12);
    for (int n = 0; n < 12; ++n) {
        BB[n] -= bDGx[n] / (2 * A);
        BB[12 + n] -= cDGy[n] / (2 * A);
        BB[24 + n] -= (cDGx[n] + bDGy[n]) / (2 * A);
    }
    ToOutputOrder(BB, 3);
}

void CPlateQua4thick::Form_Jacobi(double xi, double eta, const double x[4], const double y[4], double J[4],
                                  double& detJ) const {
    const double dXi[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
    const double dEta[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
    double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
    for (int n = 0; n < 4; ++n) {
        J11 += dXi[n] * x[n], J12 += dXi[n] * y[n];
        J21 += dEta[n] * x[n], J22 += dEta[n] * y[n];
    }
    detJ = J11 * J22 - J12 * J21;
    swap_double(J11, J22);
    J[0] = J11 / detJ, J[1] = -J12 / detJ, J[2] = -J21 / detJ, J[3] = J22 / detJ;
}

void CPlateQua4thick::stiff_plate_local_TACQ(double K[144], const double x[4], const double y[4], double t,
                                             double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, t);
    form_Ds(Ds, E, nu, t);
    std::fill(K, K + 144, 0.0);
    ElementFields fields;
    FixedFields(fields, t, nu);
    const auto& rule = m_fGauss[2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SetL(rule[i][0], rule[j][0]);
            double J[4], detJ, BB[36], BS[24], KB[144], KS[144];
            Form_Jacobi(rule[i][0], rule[j][0], x, y, J, detJ);
            BendingRows(BB, fields);
            ShearRowsOut(BS, fields.C);
            mut_matrix_lr_1(KB, BB, Db, BB, 12, 3, 3, 12);
            mut_matrix_lr_1(KS, BS, Ds, BS, 12, 2, 2, 12);
            const double w = detJ * rule[i][1] * rule[j][1];
            for (int n = 0; n < 144; ++n) K[n] += (KB[n] + KS[n]) * w;
        }
}
