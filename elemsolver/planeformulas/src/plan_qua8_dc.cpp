/*
 * Forms the stiffness, stress matrices and side loads of a plane or axisymmetric quadrilateral
 * with four corners and up to five optional nodes, switched on by flags. Evaluation starts in
 * shapes, which fills the shared tables of N and its natural derivatives; globalPoint and jacobian
 * turn them into the point's position, J, its inverse and det J, which StrainMatrix then reads.
 * These members describe one point at a time, so B must be formed before the next point is
 * evaluated. The load methods use the same shapes on a side of the element.
 */
#include "elemsolver/plan_qua8_dc.h"

#include <cmath>
#include <cstring>

#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/quad_natural.h"

namespace {

constexpr double kRing = 6.28;  // circumference factor of the axisymmetric kind
constexpr double kXiCorner[4] = {-1.0, 1.0, 1.0, -1.0};
constexpr double kEtaCorner[4] = {-1.0, -1.0, 1.0, 1.0};
// Midpoint nodes (5-8, counted from 0 as 4-7) next to each corner.
constexpr int kCornerMids[4][2] = {{4, 7}, {4, 5}, {5, 6}, {6, 7}};

bool Axisymmetric(int kind) { return kind == 2; }

}  // namespace

// Works hierarchically: centre first, then midpoints, then corners, because each stage subtracts
// values the stage before has stored. For any combination of flags the functions add up to 1,
// since whatever a midpoint or the centre gains is taken from its neighbours.
void CPlanQua8DC::shapes(double xi, double eta, const int flags[5]) {
    double* N = m_fN;
    double* dX = m_fDNdXi;
    double* dE = m_fDNdEta;
    // A node that is switched off keeps zeros here, so its coordinates drop out of the later sums;
    // they must still be finite numbers.
    for (int k = 0; k < 9; ++k) N[k] = dX[k] = dE[k] = 0.0;
    if (flags[4]) {
        N[8] = (1 - xi * xi) * (1 - eta * eta);
        dX[8] = -2 * xi * (1 - eta * eta);
        dE[8] = -2 * eta * (1 - xi * xi);
    }
    // Edge midpoints: value and derivatives before the centre correction.
    const double mid[4][3] = {{(1 - xi * xi) * (1 - eta) / 2, -xi * (1 - eta), -(1 - xi * xi) / 2},
                              {(1 - eta * eta) * (1 + xi) / 2, (1 - eta * eta) / 2, -eta * (1 + xi)},
                              {(1 - xi * xi) * (1 + eta) / 2, -xi * (1 + eta), (1 - xi * xi) / 2},
                              {(1 - eta * eta) * (1 - xi) / 2, -(1 - eta * eta) / 2, -eta * (1 - xi)}};
    for (int m = 0; m < 4; ++m) {
        if (!flags[m]) continue;
        // At the element centre the plain midpoint value is 1/2 and N[8] is 1, so the correction
        // leaves 0 there. Without a centre node N[8] is 0 and nothing changes.
        N[4 + m] = mid[m][0] - N[8] / 2;
        dX[4 + m] = mid[m][1] - dX[8] / 2;
        dE[4 + m] = mid[m][2] - dE[8] / 2;
    }
    for (int c = 0; c < 4; ++c) {
        const int a = kCornerMids[c][0];
        const int b = kCornerMids[c][1];
        // Example at (0, -1) with midpoint 4 on: corner 0 gets 2/4 - 1/2 = 0. With that midpoint
        // off it keeps 1/2, and the side stays linear.
        N[c] = (1 + xi * kXiCorner[c]) * (1 + eta * kEtaCorner[c]) / 4 - N[a] / 2 - N[b] / 2 -
               N[8] / 4;
        dX[c] = kXiCorner[c] * (1 + eta * kEtaCorner[c]) / 4 - dX[a] / 2 - dX[b] / 2 - dX[8] / 4;
        dE[c] = kEtaCorner[c] * (1 + xi * kXiCorner[c]) / 4 - dE[a] / 2 - dE[b] / 2 - dE[8] / 4;
    }
}

void CPlanQua8DC::globalPoint(const double x[9], const double y[9]) {
    m_fPointX = 0.0;
    m_fPointY = 0.0;
    for (int k = 0; k < 9; ++k) {
        m_fPointX += m_fN[k] * x[k];
        m_fPointY += m_fN[k] * y[k];
    }
}

void CPlanQua8DC::Get_N(const double x[9], const double y[9], int i, int j, const int flags[5],
                        double v) {
    // Indices 0-1 pick the Gauss abscissas, 2 the centre line, 3-6 the sides at -1 or 1, and 7-10
    // the caller's own coordinate v.
    const double table[11] = {-kGaussTwoPoint, kGaussTwoPoint, 0.0, -1.0, 1.0, 1.0, -1.0, v, v, v, v};
    shapes(table[i], table[j], flags);
    globalPoint(x, y);
}

void CPlanQua8DC::jacobian(const double x[9], const double y[9]) {
    for (double& v : m_fJ) v = 0.0;
    for (int k = 0; k < 9; ++k) {
        m_fJ[0] += m_fDNdXi[k] * x[k];
        m_fJ[1] += m_fDNdXi[k] * y[k];
        m_fJ[2] += m_fDNdEta[k] * x[k];
        m_fJ[3] += m_fDNdEta[k] * y[k];
    }
    // The sign follows the node order, positive for counterclockwise. A zero determinant would
    // make the inverse infinite, so the element must not be collapsed at the point evaluated.
    m_fDetJ = m_fJ[0] * m_fJ[3] - m_fJ[1] * m_fJ[2];
    m_fJInv[0] = m_fJ[3] / m_fDetJ;
    m_fJInv[1] = -m_fJ[1] / m_fDetJ;
    m_fJInv[2] = -m_fJ[2] / m_fDetJ;
    m_fJInv[3] = m_fJ[0] / m_fDetJ;
}

void CPlanQua8DC::Jacboi(const double x[9], const double y[9], int i, int j,
                         const int flags[5]) {
    Get_N(x, y, i, j, flags, 0.0);
    jacobian(x, y);
}

// Strain order is x, y, shear, hoop. Both branches give the same shear term E / (2(1 + nu)): for E
// = 1, nu = 0.25 it is 1.2 * 1/3 = 0.4 in the first and 1.0667 * 0.375 = 0.4 in the second.
void CPlanQua8DC::Get_D(double D[4][4], double E, double nu, int kind) {
    std::memset(D, 0, sizeof(double) * 16);
    if (Axisymmetric(kind)) {
        // The factor 1 - 2 nu in the divisor rules out nu = 0.5 for the axisymmetric kind.
        const double g = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
        const double k = nu / (1 - nu);
        const double rows[4][4] = {{1, k, 0, k},
                                   {k, 1, 0, k},
                                   {0, 0, (1 - 2 * nu) / (2 * (1 - nu)), 0},
                                   {k, k, 0, 1}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) D[r][c] = g * rows[r][c];
        return;
    }
    // Every kind but 2 is treated as plane stress; the fourth row and column stay zero, so the
    // hoop row of B has no effect.
    const double f = E / (1 - nu * nu);
    D[0][0] = D[1][1] = f;
    D[0][1] = D[1][0] = f * nu;
    D[2][2] = f * (1 - nu) / 2;
}

// Needs a preceding Jacboi at the same point, for the inverse, the derivatives and, in the
// axisymmetric kind, N and the radius.
void CPlanQua8DC::StrainMatrix(double B[4][18], int kind) const {
    std::memset(B, 0, sizeof(double) * 72);
    for (int k = 0; k < 9; ++k) {
        const double nx = m_fJInv[0] * m_fDNdXi[k] + m_fJInv[1] * m_fDNdEta[k];
        const double ny = m_fJInv[2] * m_fDNdXi[k] + m_fJInv[3] * m_fDNdEta[k];
        B[0][2 * k] = nx;
        B[1][2 * k + 1] = ny;
        B[2][2 * k] = ny;
        B[2][2 * k + 1] = nx;
        // Hoop strain is u / r with r the x coordinate of the point, so the point must not lie on
        // the axis x = 0.
        if (Axisymmetric(kind)) B[3][2 * k] = m_fN[k] / m_fPointX;
    }
}

void CPlanQua8DC::Get_Stiff(double K[324], const double x[9], const double y[9], double E,
                            double nu, double t, int kind, const int flags[5]) {
    std::memset(K, 0, sizeof(double) * 324);
    double D[4][4];
    Get_D(D, E, nu, kind);
    double B[4][18];
    double part[324];
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q) {
            Jacboi(x, y, p, q, flags);
            StrainMatrix(B, kind);
            const double factor = Axisymmetric(kind) ? kRing * m_fPointX * t : t;
            mut_matrix_lr_1(part, &B[0][0], &D[0][0], &B[0][0], 18, 4, 4, 18);
            // The Gauss weights are 1 and do not appear. The absolute value keeps the contribution
            // positive for clockwise nodes too. Rows and columns of switched-off nodes come out
            // zero.
            const double f = std::abs(m_fDetJ) * factor;
            for (int n = 0; n < 324; ++n) K[n] += f * part[n];
        }
}

void CPlanQua8DC::Get_DB(double DB[4][18], const double x[9], const double y[9], double E,
                         double nu, int kind, const int flags[5]) {
    sumDB(DB, x, y, E, nu, kind, flags, false);
}

void CPlanQua8DC::Get_DB_Mean(double DB[4][18], const double x[9], const double y[9], double E,
                              double nu, int kind, const int flags[5]) {
    sumDB(DB, x, y, E, nu, kind, flags, true);
}

void CPlanQua8DC::sumDB(double DB[4][18], const double x[9], const double y[9], double E,
                        double nu, int kind, const int flags[5], bool areaMean) {
    std::memset(DB, 0, sizeof(double) * 72);
    double D[4][4];
    Get_D(D, E, nu, kind);
    double B[4][18];
    double part[72];
    double area = 0.0;
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q) {
            Jacboi(x, y, p, q, flags);
            StrainMatrix(B, kind);
            mut_matrix(part, &D[0][0], &B[0][0], 4, 4, 18);
            // Without areaMean the four products D B are simply added, so a constant stress comes
            // out four times its value. With it they are weighted by |det J| and divided by the
            // sum of the weights; the radius does not enter, even for the axisymmetric kind.
            const double w = areaMean ? std::abs(m_fDetJ) : 1.0;
            area += w;
            for (int n = 0; n < 72; ++n) (&DB[0][0])[n] += w * part[n];
        }
    if (areaMean)
        for (int n = 0; n < 72; ++n) (&DB[0][0])[n] /= area;
}

void CPlanQua8DC::Get_DianN(const double x[9], const double y[9], double xp, double yp,
                            const int flags[5]) {
    for (double& v : m_fN) v = 0.0;
    double xi = 0.0, eta = 0.0;
    // Each side is recognised by the box its two end nodes span, and the first match wins. The
    // comparisons assume sides 0-1 and 3-2 run towards larger x and sides 1-2 and 0-3 towards
    // larger y.
    if (x[0] <= xp && xp <= x[1] && y[0] <= yp && yp <= y[1]) {
        // Maps the side to -1..1: with x from 0 to 2 and xp = 1.5, xi = (3 - 0 - 2) / 2 = 0.5,
        // which gives corner 1 three quarters of the load and corner 0 one quarter if the midpoint
        // is off.
        xi = (2 * xp - x[0] - x[1]) / (x[1] - x[0]);
        eta = -1.0;
    } else if (x[1] <= xp && xp <= x[2] && y[1] <= yp && yp <= y[2]) {
        xi = 1.0;
        eta = (2 * yp - y[1] - y[2]) / (y[2] - y[1]);
    } else if (x[3] <= xp && xp <= x[2] && y[3] <= yp && yp <= y[2]) {
        xi = (2 * xp - x[2] - x[3]) / (x[2] - x[3]);
        eta = 1.0;
    } else if (x[3] <= xp && xp <= x[0] && y[0] <= yp && yp <= y[3]) {
        xi = -1.0;
        eta = (2 * yp - y[0] - y[3]) / (y[3] - y[0]);
    } else {
        // N is already cleared, so a point that matches no side yields a zero load vector.
        return;
    }
    shapes(xi, eta, flags);
    globalPoint(x, y);
}

void CPlanQua8DC::eload_bianmem_dian(double F[18], const double x[9], const double y[9],
                                     double P, double xp, double yp, double alpha, int kind,
                                     const int flags[5]) {
    std::memset(F, 0, sizeof(double) * 18);
    // The angle arrives in degrees, measured from the x axis.
    const double a = alpha * 3.141592653589793 / 180;
    Get_DianN(x, y, xp, yp, flags);
    // In the axisymmetric kind P counts per unit of circumference and is multiplied by the ring
    // length at xp.
    const double ring = Axisymmetric(kind) ? kRing * xp : 1.0;
    for (int k = 0; k < 9; ++k) {
        F[2 * k] += P * std::cos(a) * m_fN[k] * ring;
        F[2 * k + 1] += P * std::sin(a) * m_fN[k] * ring;
    }
}

void CPlanQua8DC::Get_MianN(const double x[9], const double y[9], const double X[2],
                            const double Y[2], int i, const int flags[5]) {
    const double table[2] = {-kGaussTwoPoint, kGaussTwoPoint};
    const double s = table[i];
    // Index 0 of the table is the first Gauss abscissa.
    Jacboi(x, y, i, 0, flags);
    // Copied from J before shapes runs again below, where N is replaced by its values on the side;
    // Jacboi has to come first because it refills N itself.
    const double dxi[2] = {-m_fJ[0], -m_fJ[1]};
    const double deta[2] = {m_fJ[2], m_fJ[3]};
    // The coordinate that fixes the side is compared exactly, so the load's end points must carry
    // the same doubles as the nodes.
    if (X[0] >= x[0] && X[1] <= x[1] && Y[0] == y[0] && Y[1] == y[1]) {
        shapes(s, -1.0, flags);
        m_fTangent[0] = dxi[0];
        m_fTangent[1] = dxi[1];
    } else if (X[1] == x[1] && X[0] == x[2] && Y[0] >= y[1] && Y[1] <= y[2]) {
        shapes(1.0, s, flags);
        m_fTangent[0] = deta[0];
        m_fTangent[1] = deta[1];
    } else if (X[1] <= x[2] && X[0] >= x[3] && Y[1] == y[2] && Y[0] == y[3]) {
        shapes(s, 1.0, flags);
        m_fTangent[0] = dxi[0];
        m_fTangent[1] = dxi[1];
    } else if (X[1] == x[3] && X[0] == x[0] && Y[1] <= y[3] && Y[0] >= y[0]) {
        shapes(-1.0, s, flags);
        m_fTangent[0] = deta[0];
        m_fTangent[1] = deta[1];
    } else {
        // With N zero the radius becomes 0 as well and the point adds nothing, whatever tangent is
        // still stored.
        for (double& v : m_fN) v = 0.0;
    }
    globalPoint(x, y);
}

void CPlanQua8DC::eload_bianmem_mian(double F[18], const double x[9], const double y[9],
                                     double pn, double pt, const double X[2], const double Y[2],
                                     double t, int kind, const int flags[5]) {
    std::memset(F, 0, sizeof(double) * 18);
    for (int i = 0; i < 2; ++i) {
        Get_MianN(x, y, X, Y, i, flags);
        const double tx = m_fTangent[0];
        const double ty = m_fTangent[1];
        const double ring = Axisymmetric(kind) ? kRing * m_fPointX : 1.0;
        for (int k = 0; k < 9; ++k) {
            // The tangent is half a side long and so carries the length factor. On a level bottom
            // side of length 2 with corners only, t = 1 and pn = 1, it is (-1, 0) and each end
            // node gets +1 in y, 2 in total. On an upright rectangle positive pn acts along +y on
            // level sides and +x on vertical ones.
            F[2 * k] += t * m_fN[k] * (pn * ty + pt * tx) * ring;
            F[2 * k + 1] += t * m_fN[k] * (-pn * tx + pt * ty) * ring;
        }
    }
}
