// The TACQ thick/thin plate quadrilateral: geometry, parameter matrix,
// shape functions, strain matrices and stiffness.
#include "elemsolver/plate_qua4_thick.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/fixed_products.h"
#include "calcframe/numerics/linear_solvers.h"
#include "elemsolver/quad_natural.h"

// Turns the corner coordinates into the edge projections, lengths, area and shape parameters that
// the other methods read from members, so it must run before SetDelta, SetL or FixedFields. A
// stiffness then takes one path: FixedFields prepares what is constant over the element, SetL
// places the point in row 0 of m_L, and BendingRows and ShearRowsOut read that row to give the
// strain rows. Internally a node carries w, ψx, ψy; ToOutputOrder changes the columns as the last
// step. The shape parameters are divisors later, so none may be zero.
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
    // g[0] and g[1] are the area shares of triangles 1-2-4 and 1-2-3; the other two follow from g1
    // + g3 = 1 and g2 + g4 = 1. A unit square gives 0.5 four times and G = 0.0625.
    g[0] = area_tri(x[0], y[0], x[1], y[1], x[3], y[3]) / A;
    g[1] = a123 / A;
    g[2] = 1 - g[0];
    g[3] = 1 - g[1];
    G = g[0] * g[1] * g[2] * g[3];
}

void CPlateQua4thick::form_Db(double Db[9], double E, double nu, double t) const {
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    // The last entry carries the factor 1/2 because the third curvature is twice the mixed
    // derivative. E = 12, ν = 0, t = 1 gives D = 1 and 0.5 there.
    const double values[9] = {D, nu * D, 0, nu * D, D, 0, 0, 0, D * (1 - nu) / 2};
    std::copy(values, values + 9, Db);
}

void CPlateQua4thick::form_Ds(double Ds[4], double E, double nu, double t) const {
    // 5/6 of the shear modulus E / (2 (1 + ν)) times t: for E = 12, ν = 0, t = 1 the modulus is 6
    // and C is 5.
    const double C = 5 * E * t / (12 * (1 + nu));
    Ds[0] = C, Ds[1] = 0, Ds[2] = 0, Ds[3] = C;
}

void CPlateQua4thick::SetDelta(double t, double nu) {
    for (int e = 0; e < 4; ++e) {
        const double r = t * t / (l[e] * l[e]);
        delta[e] = r / ((1 - nu) * 5.0 / 6.0 + 2 * r);
    }
}

// Maps natural to area coordinates. At ξ = η = -1 the four lines give g2, g4, 0, 0, the first row
// of the table in SetLAtNode.
void CPlateQua4thick::SetL(double xi, double eta) {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    m_L[0][0] = (1 - xi) * (g2 * (1 - eta) + g3 * (1 + eta)) / 4;
    m_L[0][1] = (1 - eta) * (g4 * (1 - xi) + g3 * (1 + xi)) / 4;
    m_L[0][2] = (1 + xi) * (g1 * (1 - eta) + g4 * (1 + eta)) / 4;
    m_L[0][3] = (1 + eta) * (g1 * (1 - xi) + g2 * (1 + xi)) / 4;
}

// Takes the point in x and y instead, as triangle areas over A, which spares inverting the
// bilinear map. A must already belong to the same corners.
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

// Each function is 1 at its own node and 0 at the other three. At node 1, L is g2, g4, 0, 0: N0[0]
// is g2 / (2 g2) + g4 / (2 g4) = 1, while N0[1] loses one term through 1 - g2 / g2 and the other
// through L3 = 0.
void CPlateQua4thick::NodeFunctions(double N0[4]) const {
    const double* L = m_L[0];
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4, k2 = (k + 2) % 4, k3 = (k + 3) % 4;
        N0[k] = L[k] * (1 - L[k3] / g[k]) / (2 * g[k1]) + L[k1] * (1 - L[k2] / g[k]) / (2 * g[k3]);
    }
}

// Row e is 2δ times the deflection difference along the edge, less the part explained by the mean
// end rotation; c and -b are the edge's steps in x and y. A rigid tilt with ψ = ∇w therefore
// yields zero.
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

// Finds the coefficients of the eight polynomials P1..P8 of DeflectionAt for each nodal value.
// Four conditions set the mean deflection of an edge to that of a cubic Hermite curve (H, Γ); four
// more set its mean normal slope from the end rotations and the edge shears (S, T, R, K).
// Eliminating the first four leaves a 4×4 system instead of 8×8. Reads δ, so SetDelta comes first.
void CPlateQua4thick::form_M_TACQ(double M[96]) const {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    auto q = [this](int i, int j) { return b[i - 1] * b[j - 1] + c[i - 1] * c[j - 1]; };
    const double q11 = q(1, 1), q22 = q(2, 2), q33 = q(3, 3), q44 = q(4, 4);
    const double q12 = q(1, 2), q13 = q(1, 3), q14 = q(1, 4), q23 = q(2, 3), q24 = q(2, 4), q34 = q(3, 4);

    // Each row cancels the mean deflection that P5..P8 add on one edge. Where L4 = 0, L1 L2 L3 has
    // the mean g1 g2 (g3 + g4) / 12 and L1² L3² has g1² g2² / 30; their negative ratio is the
    // second entry. The zeros stand where a polynomial vanishes on that edge.
    const double Gamma[16] = {
        (g2 - g1) / (g3 + g4), -2 * g1 * g2 / (5 * (g3 + g4)), 0, 0,
        (g3 - g4) / (g1 + g2), -2 * g3 * g4 / (5 * (g1 + g2)), 0, 0,
        0, 0, (g4 - g1) / (g2 + g3), -2 * g4 * g1 / (5 * (g2 + g3)),
        0, 0, (g3 - g2) / (g4 + g1), -2 * g2 * g3 / (5 * (g4 + g1)),
    };
    // Edge length times mean normal slope of P1..P4, before the factor -1 / (12 A). First entry:
    // on L1 = 0 only the derivative L2 L3 of P1 survives, with mean g3 (2 g1 + g4) / 6, and the
    // gradients contribute -q11 / (2 A).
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
    // The same slopes for P5..P8. Zeros come from the squares: L1² L3² has no slope across the
    // edges L1 = 0 and L3 = 0.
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
    // Rows follow P1..P4, not the edges: L1 L2 L3 is nonzero only on edge 3, L1 L3 L4 on edge 1,
    // L1 L2 L4 on edge 2, L2 L3 L4 on edge 0. Γ uses the same row order, so the two must change
    // together.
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
        // The Hermite mean less the mean of N0, over the mean of the row's polynomial. For node 1
        // on edge 3 this is (g4 - g3) / (12 g4) divided by g1 g2 (g3 + g4) / 12, which equals (g4
        // - g3) g3 / ((g3 + g4) G).
        for (int n = 0; n < 4; ++n) row[3 * n] = h.d * kappa[n] / h.s / G;
        const int e = h.edge, a = EdgeStart(e), z = EdgeEnd(e);
        row[3 * a + 1] = c[e] * h.k / h.s / G, row[3 * a + 2] = -b[e] * h.k / h.s / G;
        row[3 * z + 1] = -c[e] * h.k / h.s / G, row[3 * z + 2] = b[e] * h.k / h.s / G;

        double* rrow = R + 12 * r;
        for (int n = 0; n < 4; ++n) rrow[3 * n] = R0w[4 * r + n] / (4 * A);
        // R is in edge order, unlike H. Each end supplies half of the normal rotation times the
        // edge length, so the columns reduce to -b / 2 and -c / 2.
        for (int n : {EdgeStart(r), EdgeEnd(r)}) {
            rrow[3 * n + 1] = -2 * A * b[r] / (4 * A);
            rrow[3 * n + 2] = -2 * A * c[r] / (4 * A);
        }
    }
    EdgeShear(C);

    // X = (T + S Γ)^-1 (R + K C - S H).
    double TS[16], KC[48], SH[48], X[48];
    fixedsize::Product<4, 4, 4>(TS, S, Gamma);
    for (int n = 0; n < 16; ++n) TS[n] += T[n];
    fixedsize::Product<4, 4, 12>(KC, K, C);
    fixedsize::Product<4, 4, 12>(SH, S, H);
    for (int n = 0; n < 48; ++n) X[n] = R[n] + KC[n] - SH[n];
    gaussj(TS, 4, X, 12);
    double GX[48];
    fixedsize::Product<4, 4, 12>(GX, Gamma, X);
    // Rows 0..3 of M recover the eliminated coefficients of P1..P4, rows 4..7 are those of P5..P8.
    // DeflectionAt and BendingRows index M in this order.
    for (int n = 0; n < 48; ++n) {
        M[n] = H[n] + GX[n];
        M[48 + n] = X[n];
    }
}

// Goes from (w, ψx, ψy) to (w, θx, θy) with ψx = -θy and ψy = θx, in place. Apply it once per row:
// a pair (a, b) becomes (b, -a), and a second pass would make it (-a, -b).
void CPlateQua4thick::ToOutputOrder(double* rows, int count) const {
    for (int r = 0; r < count; ++r)
        for (int n = 0; n < 4; ++n) {
            double* node = rows + 12 * r + 3 * n;
            const double psiX = node[1], psiY = node[2];
            node[1] = psiY;
            node[2] = -psiX;
        }
}

// The point must already be in row 0 of m_L; cal_abc rewrites only rows 1 and 2, so it survives
// the call below.
void CPlateQua4thick::form_N_TACQ(double N[12], const double x[4], const double y[4], double t, double nu) {
    cal_abc(x, y);
    SetDelta(t, nu);
    double M[96];
    form_M_TACQ(M);
    DeflectionAt(N, M);
}

void CPlateQua4thick::DeflectionAt(double N[12], const double M[96]) const {
    const double* L = m_L[0];
    // Every product contains L1 L3 or L2 L4 and so vanishes at the nodes, which leaves the nodal
    // deflections to N0 alone.
    const double P[8] = {L[0] * L[1] * L[2],          L[0] * L[2] * L[3],
                         L[0] * L[1] * L[3],          L[1] * L[2] * L[3],
                         L[0] * L[2] * (L[2] - L[0]), L[0] * L[0] * L[2] * L[2],
                         L[1] * L[3] * (L[3] - L[1]), L[1] * L[1] * L[3] * L[3]};
    fixedsize::Product<1, 8, 12>(N, P, M);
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
    // Solves the shears along the two edges meeting at a node for the shear vector there. Node 1
    // joins edges 2 and 3, whose determinant b3 c4 - b4 c3 equals 2 A g1, hence the divisor h
    // g[0].
    B[0 * 4 + 2] = -b4 / (h * g[0]), B[0 * 4 + 3] = b3 / (h * g[0]);
    B[1 * 4 + 0] = b4 / (h * g[1]), B[1 * 4 + 3] = -b1 / (h * g[1]);
    B[2 * 4 + 0] = -b2 / (h * g[2]), B[2 * 4 + 1] = b1 / (h * g[2]);
    B[3 * 4 + 1] = -b3 / (h * g[3]), B[3 * 4 + 2] = b2 / (h * g[3]);
}
}  // namespace

// Interpolates the nodal shear vectors with N0, x row first. The closing sign change makes the
// rows the negative of the ∇w - ψ measure in EdgeShear.
void CPlateQua4thick::ShearRows(double out[24], const ElementFields& f) const {
    double N0[4], NBx[4], NBy[4];
    NodeFunctions(N0);
    fixedsize::Product<1, 4, 4>(NBx, N0, f.Bx);
    fixedsize::Product<1, 4, 4>(NBy, N0, f.By);
    fixedsize::Product<1, 4, 12>(out, NBx, f.C);
    fixedsize::Product<1, 4, 12>(out + 12, NBy, f.C);
    for (int n = 0; n < 24; ++n) out[n] = -out[n];
}

void CPlateQua4thick::form_BS_TACQ(double BS[24], double t, double /*E*/, double nu) {
    ElementFields fields;
    FixedFields(fields, t, nu);
    ShearRowsOut(BS, fields);
}

void CPlateQua4thick::ShearRowsOut(double BS[24], const ElementFields& fields) const {
    ShearRows(BS, fields);
    ToOutputOrder(BS, 2);
}

namespace {
// The ten index pairs of the second derivatives in L.
constexpr int kTacqSecondPairs[10][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 1},
                                         {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
}  // namespace

// Gathers what does not vary from point to point, so a Gauss loop pays for the 4×4 solve once.
// SetDelta has to come first because both form_M_TACQ and EdgeShear read δ.
void CPlateQua4thick::FixedFields(ElementFields& f, double t, double nu) {
    SetDelta(t, nu);
    form_M_TACQ(f.M);
    EdgeShear(f.C);
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    const double a4 = 4 * A * A;
    for (int p = 0; p < 10; ++p) {
        const int i = kTacqSecondPairs[p][0], j = kTacqSecondPairs[p][1];
        // A mixed pair is listed once but occurs twice in the double sum, hence the 2. The
        // gradient of an area coordinate is (b, c) / (2 A), which gives the divisor 4 A².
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
    ShearPattern(f.Bx, b, g, 2 * A);
    ShearPattern(f.By, c, g, 2 * A);
    fixedsize::Product<4, 4, 12>(f.Gx, f.Bx, f.C);
    fixedsize::Product<4, 4, 12>(f.Gy, f.By, f.C);
}

void CPlateQua4thick::form_BB_TACQ(double BB[36], double t, double /*E*/, double nu) {
    ElementFields fields;
    FixedFields(fields, t, nu);
    BendingRows(BB, fields);
}

// Rotation gradients at the current point: second derivatives of the deflection less the first
// derivatives of the interpolated shear.
void CPlateQua4thick::BendingRows(double BB[36], const ElementFields& f) const {
    const double* L = m_L[0];
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];

    // Row p of W: the second derivative of N over the pair p, from the
    // Hessians of P1..P8 in L (L1..L4 taken as independent). Only the
    // nonzero entries are listed, in the order of P, each with its P.
    struct Entry {
        int k;
        double v;
    };
    struct PairRow {
        int count;
        Entry entries[4];
    };
    const PairRow rows[10] = {
        {2, {{4, -2 * L[2]}, {5, 2 * L[2] * L[2]}}},                                   // (1, 1)
        {2, {{6, -2 * L[3]}, {7, 2 * L[3] * L[3]}}},                                   // (2, 2)
        {2, {{4, 2 * L[0]}, {5, 2 * L[0] * L[0]}}},                                    // (3, 3)
        {2, {{6, 2 * L[1]}, {7, 2 * L[1] * L[1]}}},                                    // (4, 4)
        {2, {{0, L[2]}, {2, L[3]}}},                                                   // (1, 2)
        {2, {{0, L[0]}, {3, L[3]}}},                                                   // (2, 3)
        {2, {{1, L[0]}, {3, L[1]}}},                                                   // (3, 4)
        {2, {{1, L[2]}, {2, L[1]}}},                                                   // (4, 1)
        {4, {{0, L[1]}, {1, L[3]}, {4, 2 * (L[2] - L[0])}, {5, 4 * L[0] * L[2]}}},     // (1, 3)
        {4, {{2, L[0]}, {3, L[2]}, {6, 2 * (L[3] - L[1])}, {7, 4 * L[1] * L[3]}}},     // (2, 4)
    };
    double W[120];
    for (int p = 0; p < 10; ++p) {
        double w[12] = {};
        for (int t = 0; t < rows[p].count; ++t) {
            const double v = rows[p].entries[t].v;
            const double* m = f.M + 12 * rows[p].entries[t].k;
            for (int n = 0; n < 12; ++n) w[n] += v * m[n];
        }
        std::copy(w, w + 12, W + 12 * p);
    }
    // N0 is quadratic in L, so it adds constants, here to the four neighbouring pairs in rows
    // 4..7. It depends on w alone, hence the column step of 3.
    for (int r = 0; r < 4; ++r)
        for (int n = 0; n < 4; ++n) W[12 * (4 + r) + 3 * n] += f.W0[4 * r + n];

    const double X[4] = {g1 * L[1] - g4 * L[3], g1 * L[0] - g2 * L[2], g3 * L[3] - g2 * L[1],
                         g3 * L[2] - g4 * L[0]};
    const double s[4] = {g3, -g4, g1, -g2};
    double Dd[16];
    // Dd[4 i + j] is the derivative of N0[j] in Li, in the form that W0 differentiates again: the
    // L2 slope of entry 0 is g1 g3 / (4 G), the first entry of W0.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) Dd[4 * i + j] = (f.kTable[4 * i + j] + X[i] * s[j] / G) / 4;

    double bD[4], cD[4], bDGx[12], cDGy[12], cDGx[12], bDGy[12];
    fixedsize::Product<1, 4, 4>(bD, b, Dd);
    fixedsize::Product<1, 4, 4>(cD, c, Dd);
    fixedsize::Product<1, 4, 12>(bDGx, bD, f.Gx);
    fixedsize::Product<1, 4, 12>(cDGy, cD, f.Gy);
    fixedsize::Product<1, 4, 12>(cDGx, cD, f.Gx);
    fixedsize::Product<1, 4, 12>(bDGy, bD, f.Gy);

    fixedsize::Product<3, 10, 12>(BB, f.Hs, W);
    for (int n = 0; n < 12; ++n) {
        BB[n] -= bDGx[n] / (2 * A);
        BB[12 + n] -= cDGy[n] / (2 * A);
        BB[24 + n] -= (cDGx[n] + bDGy[n]) / (2 * A);
    }
    ToOutputOrder(BB, 3);
}

void CPlateQua4thick::MapDerivatives(double xi, double eta, const double x[4], const double y[4], double d[4]) {
    const double dXi[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
    const double dEta[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
    double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
    for (int n = 0; n < 4; ++n) {
        J11 += dXi[n] * x[n], J12 += dXi[n] * y[n];
        J21 += dEta[n] * x[n], J22 += dEta[n] * y[n];
    }
    d[0] = J11, d[1] = J12, d[2] = J21, d[3] = J22;
}

double CPlateQua4thick::JacobianDeterminant(double xi, double eta, const double x[4], const double y[4]) {
    double d[4];
    MapDerivatives(xi, eta, x, y, d);
    return d[0] * d[3] - d[1] * d[2];
}

void CPlateQua4thick::Form_Jacobi(double xi, double eta, const double x[4], const double y[4], double J[4],
                                  double& detJ) const {
    double d[4];
    MapDerivatives(xi, eta, x, y, d);
    const double J11 = d[0], J12 = d[1], J21 = d[2], J22 = d[3];
    detJ = J11 * J22 - J12 * J21;
    // Stored as ξ,x  η,x  ξ,y  η,y, the order in which form_PT_Q unpacks it. A zero determinant
    // would divide by zero.
    J[0] = J22 / detJ, J[1] = -J12 / detJ, J[2] = -J21 / detJ, J[3] = J11 / detJ;
}

namespace {
// K += (BBᵀ Db BB + BSᵀ Ds BS) w, each product formed as mut_matrix_lr_1
// forms it (Bᵀ D first, then times B) and summed into K in the same order.
void AddPointStiffness(double* __restrict K, const double* __restrict BB, const double* __restrict BS,
                       const double* __restrict Db, const double* __restrict Ds, double w) {
    double BtDb[36], BtDs[24];
    fixedsize::TransposedProduct<12, 3, 3>(BtDb, BB, Db);
    fixedsize::TransposedProduct<12, 2, 2>(BtDs, BS, Ds);
    for (int i = 0; i < 12; ++i) {
        const double b0 = BtDb[3 * i], b1 = BtDb[3 * i + 1], b2 = BtDb[3 * i + 2];
        const double s0 = BtDs[2 * i], s1 = BtDs[2 * i + 1];
        double* row = K + 12 * i;
        for (int j = 0; j < 12; ++j) {
            // The leading 0.0 repeats the start of an accumulating sum, so a first term of -0.0
            // turns into +0.0.
            const double bending = 0.0 + b0 * BB[j] + b1 * BB[12 + j] + b2 * BB[24 + j];
            const double shear = 0.0 + s0 * BS[j] + s1 * BS[12 + j];
            row[j] += (bending + shear) * w;
        }
    }
}
}  // namespace

// Integrates over 3×3 Gauss points and overwrites K, whose rows and columns run (w, θx, θy) by
// node. Row 0 of m_L is left at the last Gauss point, so a point set before the call is lost.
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
            const double detJ = JacobianDeterminant(rule[i][0], rule[j][0], x, y);
            double BB[36], BS[24];
            BendingRows(BB, fields);
            ShearRowsOut(BS, fields);
            AddPointStiffness(K, BB, BS, Db, Ds, detJ * rule[i][1] * rule[j][1]);
        }
}
