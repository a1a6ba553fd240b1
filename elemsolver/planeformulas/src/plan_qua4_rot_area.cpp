/*
 * Computes stiffness, nodal loads and stresses of a four-node quadrilateral with u, v and a
 * rotation per node, using quadrilateral area coordinates instead of an inverted Jacobian. abc
 * derives the side coefficients, the area and the shape ratios g; two 6 x 6 systems then turn
 * nodal values into coefficients of a quadratic basis in L. The current point lives in the member
 * L, set from (xi, eta) by SetNaturalPoint or from global coordinates by cal_N, and the strain
 * matrices read it. SetNaturalPoint itself needs g, so abc has to run before it. Two internal
 * parameters are condensed out of the stiffness.
 */
#include "elemsolver/plan_qua4_rot_area.h"

#include <cmath>
#include <cstring>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plane_stress.h"
#include "elemsolver/quad_natural.h"

namespace {

// The quadratic basis: products L_p * L_q.
constexpr int kBasis[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};

}  // namespace

// Entry i describes the side between nodes i + 1 and i + 2, so L_i = (a + b x + c y) / (2 area)
// vanishes on that side. The ratios g compare corner triangles with the whole area; in a
// parallelogram all four are 0.5.
void CPlanQua4RotArea::abc(const double x[4], const double y[4]) {
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const int k = (i + 2) % 4;
        a[i] = x[j] * y[k] - x[k] * y[j];
        b[i] = y[j] - y[k];
        c[i] = x[k] - x[j];
    }
    const double a124 = area_tri(x[0], y[0], x[1], y[1], x[3], y[3]);
    const double a234 = area_tri(x[1], y[1], x[2], y[2], x[3], y[3]);
    const double a123 = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    area = a124 + a234;
    g[0] = a124 / area;
    g[1] = a123 / area;
    g[2] = 1 - g[0];
    g[3] = 1 - g[1];
}

// Gives the same L as the global formula in cal_N without computing the point first. L[0] is zero
// at xi = 1 and equals g[1] at node 0; at the centre of a parallelogram each L is 0.25.
void CPlanQua4RotArea::SetNaturalPoint(double xi, double eta) {
    L[0] = (1 - xi) / 4 * ((1 - eta) * g[1] + (1 + eta) * g[2]);
    L[1] = (1 - eta) / 4 * ((1 - xi) * g[3] + (1 + xi) * g[2]);
    L[2] = (1 + xi) / 4 * ((1 - eta) * g[0] + (1 + eta) * g[3]);
    L[3] = (1 + eta) / 4 * ((1 - xi) * g[0] + (1 + xi) * g[1]);
}

// Solves C * H = R for eight right-hand sides at once: columns 0-3 belong to the nodal
// translations, 4-7 to the rotations. Only the rotation columns depend on d, so b and c give the
// same translation columns.
void CPlanQua4RotArea::coefficients(double H[6][8], const double d[4]) {
    const double g1 = g[0], g2 = g[1], g3 = g[2], g4 = g[3];
    // Rows: the two sums of opposite nodes, then the means over sides
    // 2-3, 3-4, 4-1, 1-2.
    const double C[36] = {
        g2 * g4, g1 * g3, g2 * g4, g1 * g3, 0, 0,
        g2 * g4, -g1 * g3, g2 * g4, -g1 * g3, 0, 0,
        0, (2 * g1 + g4) * g3 / 6, (2 * g4 + g1) * g2 / 6, 0, 0, g2 * g3 / 6,
        0, 0, (2 * g2 + g1) * g4 / 6, (2 * g1 + g2) * g3 / 6, g3 * g4 / 6, 0,
        (2 * g2 + g3) * g4 / 6, 0, 0, (2 * g3 + g2) * g1 / 6, 0, g4 * g1 / 6,
        (2 * g4 + g3) * g2 / 6, (2 * g3 + g4) * g1 / 6, 0, 0, g2 * g1 / 6, 0,
    };
    // A side's mean displacement is the average of its end values plus d / 12 times the difference
    // of the end rotations: a parabola of height 1/8 has the mean 2/3 * 1/8 = 1/12.
    const double R[48] = {
        1, 1, 1, 1, 0, 0, 0, 0,
        1, -1, 1, -1, 0, 0, 0, 0,
        0, 0.5, 0.5, 0, 0, -d[0] / 12, d[0] / 12, 0,
        0, 0, 0.5, 0.5, 0, 0, -d[1] / 12, d[1] / 12,
        0.5, 0, 0, 0.5, d[2] / 12, 0, 0, -d[2] / 12,
        0.5, 0.5, 0, 0, -d[3] / 12, d[3] / 12, 0, 0,
    };
    // H goes in as the right-hand sides and comes back as the solution, so R has to be copied
    // before the call.
    std::memcpy(&H[0][0], R, sizeof R);
    GetInverse(C, &H[0][0], 6, 8, 1e-15);
}

// Uses the y differences b, which govern how rotations move u; cal_H2 takes the x differences c
// for v. Both refresh the geometry through abc and leave L untouched.
void CPlanQua4RotArea::cal_H1(double H1[6][8], const double x[4], const double y[4]) {
    abc(x, y);
    coefficients(H1, b);
}

void CPlanQua4RotArea::cal_H2(double H2[6][8], const double x[4], const double y[4]) {
    abc(x, y);
    coefficients(H2, c);
}

// Evaluates the basis at the stored L. H1 serves the translation columns of both rows because
// those columns are the same in H2.
void CPlanQua4RotArea::shapeRows(double N[2][12], const double H1[6][8],
                                 const double H2[6][8]) const {
    double m[6];
    for (int k = 0; k < 6; ++k) m[k] = L[kBasis[k][0]] * L[kBasis[k][1]];
    std::memset(N, 0, sizeof(double) * 24);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 6; ++k) {
            N[0][3 * i] += m[k] * H1[k][i];
            N[1][3 * i + 1] += m[k] * H1[k][i];
            N[0][3 * i + 2] += m[k] * H1[k][4 + i];
            N[1][3 * i + 2] += m[k] * H2[k][4 + i];
        }
}

// Overwrites L with the coordinates of (xp, yp), so a point set earlier by SetNaturalPoint is
// lost. The coefficients must come first, since they run abc, which supplies a, b, c and area.
void CPlanQua4RotArea::cal_N(double N[2][12], const double x[4], const double y[4], double xp,
                             double yp) {
    double H1[6][8], H2[6][8];
    cal_H1(H1, x, y);
    cal_H2(H2, x, y);
    for (int i = 0; i < 4; ++i) L[i] = (a[i] + b[i] * xp + c[i] * yp) / (2 * area);
    shapeRows(N, H1, H2);
}

// Differentiates at the stored L, so the point must be set before the call; the abc runs inside do
// not disturb it.
void CPlanQua4RotArea::BMATX(double B[3][12], const double x[4], const double y[4]) {
    double H1[6][8], H2[6][8];
    cal_H1(H1, x, y);
    cal_H2(H2, x, y);
    double mx[6], my[6];
    for (int k = 0; k < 6; ++k) {
        const int p = kBasis[k][0], q = kBasis[k][1];
        // Product rule with dL/dx = b / (2 area) and dL/dy = c / (2 area).
        mx[k] = (b[p] * L[q] + b[q] * L[p]) / (2 * area);
        my[k] = (c[p] * L[q] + c[q] * L[p]) / (2 * area);
    }
    std::memset(B, 0, sizeof(double) * 36);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 6; ++k) {
            B[0][3 * i] += mx[k] * H1[k][i];
            B[0][3 * i + 2] += mx[k] * H1[k][4 + i];
            B[1][3 * i + 1] += my[k] * H1[k][i];
            B[1][3 * i + 2] += my[k] * H2[k][4 + i];
            B[2][3 * i] += my[k] * H1[k][i];
            B[2][3 * i + 1] += mx[k] * H1[k][i];
            B[2][3 * i + 2] += my[k] * H1[k][4 + i] + mx[k] * H2[k][4 + i];
        }
}

// One internal shape function serves both parameters, the first moving u and the second v; X and Y
// are its global derivatives at the stored L.
void CPlanQua4RotArea::BLAMBDAMATX(double BL[3][2], const double x[4], const double y[4]) {
    abc(x, y);
    const double l = g[0] * g[3] + g[1] * g[2];
    const double h = 1 - g[0] * g[3] - g[1] * g[2];
    // t1 to t4 are the derivatives of that function with respect to L[0] to L[3]. In a
    // parallelogram l / h is 1 and the constants vanish, leaving L[2], L[3], L[0], L[1]: the
    // gradient of L[0] * L[2] + L[1] * L[3].
    const double t1 = (g[1] - g[0]) / 6 + l / h * L[2];
    const double t2 = (g[3] - g[0]) * l / (6 * h) + L[3];
    const double t3 = (g[0] - g[1]) / 6 + l / h * L[0];
    const double t4 = (g[0] - g[3]) * l / (6 * h) + L[1];
    const double X = (b[0] * t1 + b[1] * t2 + b[2] * t3 + b[3] * t4) / (2 * area);
    const double Y = (c[0] * t1 + c[1] * t2 + c[2] * t3 + c[3] * t4) / (2 * area);
    BL[0][0] = X;
    BL[0][1] = 0.0;
    BL[1][0] = 0.0;
    BL[1][1] = Y;
    BL[2][0] = Y;
    BL[2][1] = X;
}

// Signed determinant of the bilinear map. Its xi * eta terms cancel, so it is linear in xi and
// eta, and constant for a parallelogram: a 4 x 2 rectangle gives 2 * 1 = 2, a quarter of its area.
double CPlanQua4RotArea::call_jacobi(const double x[4], const double y[4], double xi,
                                     double eta) {
    const double e1 = (-x[0] + x[1] + x[2] - x[3]) / 4;
    const double e2 = (-x[0] - x[1] + x[2] + x[3]) / 4;
    const double e3 = (x[0] - x[1] + x[2] - x[3]) / 4;
    const double f1 = (-y[0] + y[1] + y[2] - y[3]) / 4;
    const double f2 = (-y[0] - y[1] + y[2] + y[3]) / 4;
    const double f3 = (y[0] - y[1] + y[2] - y[3]) / 4;
    return (e1 * f2 - e2 * f1) + (e1 * f3 - e3 * f1) * xi + (e3 * f2 - e2 * f3) * eta;
}

// nu comes before E here, the reverse of the stress methods; both are doubles, so a swapped call
// still compiles.
void CPlanQua4RotArea::stiff_plan_quarot_area(double K[144], const double x[4],
                                              const double y[4], double nu, double E,
                                              double t) {
    abc(x, y);
    double D[9];
    PlaneStressD(D, E, nu);
    std::memset(K, 0, sizeof(double) * 144);
    // G (2 x 12) couples the internal parameters to the nodal dofs and H (2 x 2) is their own
    // stiffness. Both must be summed over all four points before the condensation.
    double G[24] = {};
    double H[4] = {};
    double B[3][12], BL[3][2], part[144];
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q) {
            const double xi = m_fGauss[1][p][0];
            const double eta = m_fGauss[1][q][0];
            const double f = t * m_fGauss[1][p][1] * m_fGauss[1][q][1] * call_jacobi(x, y, xi, eta);
            SetNaturalPoint(xi, eta);
            BMATX(B, x, y);
            BLAMBDAMATX(BL, x, y);
            mut_matrix_lr_1(part, &B[0][0], D, &B[0][0], 12, 3, 3, 12);
            for (int n = 0; n < 144; ++n) K[n] += f * part[n];
            mut_matrix_lr_1(part, &BL[0][0], D, &B[0][0], 2, 3, 3, 12);
            for (int n = 0; n < 24; ++n) G[n] += f * part[n];
            mut_matrix_lr_1(part, &BL[0][0], D, &BL[0][0], 2, 3, 3, 2);
            for (int n = 0; n < 4; ++n) H[n] += f * part[n];
        }
    // Inverts H in place, so the product below forms G^T * H^-1 * G. Subtracting it removes the
    // internal parameters under the condition that no load acts on them.
    gaussj(H, 2, nullptr, 0);
    mut_matrix_lr_1(part, G, H, G, 12, 2, 2, 12);
    for (int n = 0; n < 144; ++n) K[n] -= part[n];
}

void CPlanQua4RotArea::eload_plan_quarot_area_mian(double F[12], const double x[4],
                                                   const double y[4], double q, double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    double H1[6][8], H2[6][8], N[2][12];
    // The coefficients depend on the geometry alone, so they are solved once and reused at the
    // four points; abc runs here too, ahead of SetNaturalPoint.
    cal_H1(H1, x, y);
    cal_H2(H2, x, y);
    const double qx = q * std::cos(alpha);
    const double qy = q * std::sin(alpha);
    for (int p = 0; p < 4; ++p) {
        const double xi = kXiNode[p] * kGaussTwoPoint;
        const double eta = kEtaNode[p] * kGaussTwoPoint;
        const double det = call_jacobi(x, y, xi, eta);
        SetNaturalPoint(xi, eta);
        shapeRows(N, H1, H2);
        for (int i = 0; i < 4; ++i) {
            F[3 * i] += N[0][3 * i] * qx * det;
            F[3 * i + 1] += N[0][3 * i] * qy * det;
            F[3 * i + 2] += (N[0][3 * i + 2] * qx + N[1][3 * i + 2] * qy) * det;
        }
    }
}

// Places the force on the translations only and sets the rotation entries to zero. The point is
// not tested against the element's outline.
void CPlanQua4RotArea::eload_plan_quarot_area_dian(double F[12], const double x[4],
                                                   const double y[4], double P, double xp,
                                                   double yp, double alpha) {
    double N[2][12];
    cal_N(N, x, y, xp, yp);
    for (int i = 0; i < 4; ++i) {
        F[3 * i] = P * std::cos(alpha) * N[0][3 * i];
        F[3 * i + 1] = P * std::sin(alpha) * N[0][3 * i];
        F[3 * i + 2] = 0.0;
    }
}

// No inverse mapping is needed, because cal_N obtains L linearly from the global point. Each call
// also renews the coefficients. A segment no longer than 1e-7 leaves F zero.
void CPlanQua4RotArea::eload_plan_quarot_area_xian(double F[12], const double x[4],
                                                   const double y[4], double q1, double q2,
                                                   const double X[2], const double Y[2],
                                                   double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    abc(x, y);
    const double len = get_dist(X[0], Y[0], X[1], Y[1]);
    if (!(len > 1e-7)) return;
    const double ca = std::cos(alpha);
    const double sa = std::sin(alpha);
    double N[2][12];
    for (int k = 0; k <= m_nGaussRow; ++k) {
        const LineLoadPoint p = LineLoadGaussPoint(*this, k, X, Y, q1, q2, len);
        const double xg = p.x, yg = p.y, qg = p.q, w = p.weight;
        cal_N(N, x, y, xg, yg);
        for (int i = 0; i < 4; ++i) {
            F[3 * i] += ca * w * N[0][3 * i] * qg;
            F[3 * i + 1] += sa * w * N[1][3 * i + 1] * qg;
            F[3 * i + 2] += (ca * qg * N[0][3 * i + 2] + sa * qg * N[1][3 * i + 2]) * w;
        }
    }
}

// Sets the geometry, then the point, then B, in that order. The strains come from the nodal dofs
// alone; the condensed internal parameters are not recovered.
void CPlanQua4RotArea::stressAt(double sigma[3], const double x[4], const double y[4],
                                const double ue[12], double xi, double eta, double E,
                                double nu) {
    double D[9];
    PlaneStressD(D, E, nu);
    abc(x, y);
    SetNaturalPoint(xi, eta);
    double B[3][12];
    BMATX(B, x, y);
    double strain[3];
    mut_matrix(strain, &B[0][0], ue, 3, 12, 1);
    mut_matrix(sigma, D, strain, 3, 3, 1);
}

void CPlanQua4RotArea::stress_plan_qua4_area_rot(double S[4][3], const double x[4],
                                                 const double y[4], const double ue[12], double,
                                                 double E, double nu) {
    for (int i = 0; i < 4; ++i) stressAt(S[i], x, y, ue, kXiNode[i], kEtaNode[i], E, nu);
}

// Samples at the 2 x 2 points, numbered like the nodes they lie next to, and extrapolates, whereas
// the method above evaluates at the corners themselves.
void CPlanQua4RotArea::stress_PlanQua4Rotarea_gauss(double S[4][3], const double x[4],
                                                    const double y[4], const double ue[12],
                                                    double, double E, double nu) {
    double sg[4][3];
    for (int p = 0; p < 4; ++p)
        stressAt(sg[p], x, y, ue, kXiNode[p] * kGaussTwoPoint, kEtaNode[p] * kGaussTwoPoint, E, nu);
    ExtrapolateGaussToNodes(S, sg);
}
