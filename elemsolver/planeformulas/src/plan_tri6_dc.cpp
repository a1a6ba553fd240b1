/*
 * Computes stiffness, stress matrices and loads of a six-node plane stress triangle, corners first
 * and then the midpoints of sides 0-1, 1-2 and 2-0. For stiffness and stress, Jacboi fills the
 * derivative tables and the inverse Jacobian at one of three integration points, and strainMatrix
 * turns these members into B, so the two must be called in that order for each point. Point and
 * line loads use the shape values from cal_N at the place where the load acts.
 */
#include "elemsolver/plan_tri6_dc.h"

#include <cmath>
#include <cstring>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plane_stress.h"

namespace {

// Integration points at the side midpoints (L1, L2, L3), each weighing a
// third of the reference triangle's area 1/2.
constexpr double kPoints[3][3] = {{0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}};
constexpr double kWeight = 0.1666667;

}  // namespace

// Natural coordinates are xi = L1 and eta = L2 with L3 = 1 - L1 - L2, which is why terms in l3
// enter with a minus sign. Each table sums to zero, so a rigid shift causes no strain.
void CPlanTri6DC::tablesAt(int ip) {
    const double l1 = kPoints[ip][0];
    const double l2 = kPoints[ip][1];
    const double l3 = kPoints[ip][2];
    const double dxi[6] = {4 * l1 - 1, 0, 1 - 4 * l3, 4 * l2, -4 * l2, 4 * l3 - 4 * l1};
    const double deta[6] = {0, 4 * l2 - 1, 1 - 4 * l3, 4 * l1, 4 * l3 - 4 * l2, -4 * l1};
    std::memcpy(m_fDNdXi, dxi, sizeof dxi);
    std::memcpy(m_fDNdEta, deta, sizeof deta);
}

// The values N belong to (xp, yp), but the derivative tables are filled for integration point ip,
// not for that position. Area coordinates come from the corners only, as for straight sides.
void CPlanTri6DC::cal_N(double N[6], const double* x, const double* y, double xp, double yp,
                        int ip) {
    m_fArea = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    const double l1 = area_tri(xp, yp, x[1], y[1], x[2], y[2]) / m_fArea;
    const double l2 = area_tri(x[0], y[0], xp, yp, x[2], y[2]) / m_fArea;
    const double l3 = area_tri(x[0], y[0], x[1], y[1], xp, yp) / m_fArea;
    N[0] = l1 * (2 * l1 - 1);
    N[1] = l2 * (2 * l2 - 1);
    N[2] = l3 * (2 * l3 - 1);
    // At the middle of side 0-1, l1 = l2 = 1/2 gives N[3] = 1 while N[0] = N[1] = 0.
    N[3] = 4 * l1 * l2;
    N[4] = 4 * l2 * l3;
    N[5] = 4 * l3 * l1;
    tablesAt(ip);
}

void CPlanTri6DC::Jacboi(const double x[6], const double y[6], int ip) {
    tablesAt(ip);
    double J[4] = {};
    for (int k = 0; k < 6; ++k) {
        J[0] += m_fDNdXi[k] * x[k];
        J[1] += m_fDNdXi[k] * y[k];
        J[2] += m_fDNdEta[k] * x[k];
        J[3] += m_fDNdEta[k] * y[k];
    }
    // For straight sides with central midpoints this is twice the signed area: corners (0,0),
    // (1,0), (0,1) give 0 * (-1) - (-1) * 1 = 1. A zero value would make the inverse infinite.
    m_fDetJ = J[0] * J[3] - J[1] * J[2];
    m_fJInv[0] = J[3] / m_fDetJ;
    m_fJInv[1] = -J[1] / m_fDetJ;
    m_fJInv[2] = -J[2] / m_fDetJ;
    m_fJInv[3] = J[0] / m_fDetJ;
}

void CPlanTri6DC::strainMatrix(double B[3][12]) const {
    for (int k = 0; k < 6; ++k) {
        const double nx = m_fJInv[0] * m_fDNdXi[k] + m_fJInv[1] * m_fDNdEta[k];
        const double ny = m_fJInv[2] * m_fDNdXi[k] + m_fJInv[3] * m_fDNdEta[k];
        B[0][2 * k] = nx;
        // The zeros are written out because callers pass B uninitialised.
        B[0][2 * k + 1] = 0.0;
        B[1][2 * k] = 0.0;
        B[1][2 * k + 1] = ny;
        B[2][2 * k] = ny;
        B[2][2 * k + 1] = nx;
    }
}

void CPlanTri6DC::stiff_plan_tri(double K[144], const double x[6], const double y[6], double t,
                                 double E, double nu) {
    std::memset(K, 0, sizeof(double) * 144);
    double D[9];
    PlaneStressD(D, E, nu);
    double B[3][12];
    double part[144];
    for (int ip = 0; ip < 3; ++ip) {
        Jacboi(x, y, ip);
        strainMatrix(B);
        mut_matrix_lr_1(part, &B[0][0], D, &B[0][0], 12, 3, 3, 12);
        // The determinant keeps its sign, so the corners must run counterclockwise for a positive
        // stiffness. In the unit triangle above the weights add up to 3 * 1/6 = 1/2, its area.
        const double f = kWeight * m_fDetJ * t;
        for (int n = 0; n < 144; ++n) K[n] += f * part[n];
    }
}

void CPlanTri6DC::Get_DB(double DB[3][12], const double x[6], const double y[6], double E,
                         double nu) {
    sumDB(DB, x, y, E, nu, false);
}

void CPlanTri6DC::Get_DB_Mean(double DB[3][12], const double x[6], const double y[6], double E,
                              double nu) {
    sumDB(DB, x, y, E, nu, true);
}

void CPlanTri6DC::sumDB(double DB[3][12], const double x[6], const double y[6], double E,
                        double nu, bool areaMean) {
    std::memset(DB, 0, sizeof(double) * 36);
    double D[9];
    PlaneStressD(D, E, nu);
    double B[3][12];
    double part[36];
    double area = 0.0;
    for (int ip = 0; ip < 3; ++ip) {
        Jacboi(x, y, ip);
        strainMatrix(B);
        mut_matrix(part, D, &B[0][0], 3, 3, 12);
        // Get_DB adds the three products with weight 1 and does not divide, so a constant stress
        // comes out threefold. The mean weights by the area each point stands for and divides by
        // their sum, in which kWeight cancels.
        const double w = areaMean ? kWeight * std::abs(m_fDetJ) : 1.0;
        area += w;
        for (int n = 0; n < 36; ++n) (&DB[0][0])[n] += w * part[n];
    }
    if (areaMean)
        for (int n = 0; n < 36; ++n) (&DB[0][0])[n] /= area;
}

void CPlanTri6DC::eload_plan_tri_mian(double F[12], const double x[6], const double y[6],
                                      double q, double alpha) {
    // The consistent load of a constant q: nothing at the corners, a third
    // of the total at each midpoint.
    const double share = q * area_tri(x[0], y[0], x[1], y[1], x[2], y[2]) / 3.0;
    // Corner functions integrate to zero over a straight-sided triangle and midpoint functions to
    // a third of its area. The angle alpha is in radians.
    for (int k = 0; k < 6; ++k) {
        F[2 * k] = k < 3 ? 0.0 : share * std::cos(alpha);
        F[2 * k + 1] = k < 3 ? 0.0 : share * std::sin(alpha);
    }
}

void CPlanTri6DC::eload_plan_tri_dian(double F[12], const double x[6], const double y[6],
                                      double P, double xp, double yp, double alpha) {
    double N[6];
    // Index 0 only satisfies the signature; the derivative tables it fills are not used for loads.
    cal_N(N, x, y, xp, yp, 0);
    for (int k = 0; k < 6; ++k) {
        F[2 * k] = P * std::cos(alpha) * N[k];
        F[2 * k + 1] = P * std::sin(alpha) * N[k];
    }
}

void CPlanTri6DC::eload_plan_tri_xian(double F[12], const double x[6], const double y[6],
                                      double q1, double q2, const double X[2], const double Y[2],
                                      double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    const double len = get_dist(X[0], Y[0], X[1], Y[1]);
    // Leaves F zero for a segment without length, or with a NaN length, before anything is divided
    // by len.
    if (!(len > 1e-7)) return;
    double N[6];
    for (int g = 0; g <= m_nGaussRow; ++g) {
        const LineLoadPoint p = LineLoadGaussPoint(*this, g, X, Y, q1, q2, len);
        const double xg = p.x, yg = p.y, qg = p.q, w = p.weight;
        cal_N(N, x, y, xg, yg, 0);
        for (int k = 0; k < 6; ++k) {
            // The weight already contains half the segment length, and qg is the intensity
            // interpolated between q1 and q2 at this point.
            F[2 * k] += std::cos(alpha) * w * N[k] * qg;
            F[2 * k + 1] += std::sin(alpha) * w * N[k] * qg;
        }
    }
}
