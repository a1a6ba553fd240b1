// The twelve-dof thin plate quadrilateral.
#include "elemsolver/plate_qua4.h"

#include <algorithm>
#include <cmath>

#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/quad_natural.h"

namespace {

// The cubic part α g(ξ)(1 + η_k η) + β g(η)(1 + ξ_k ξ) + γ f(ξ) + δ f(η)
// + ε η f(ξ) + ζ ξ f(η), g(s) = s² - 1, f(s) = s³ - s, and its value
// followed by the rows of Q (,ξξ ,ηη ,ξη ,ξ ,η).
struct Cubic {
    // One Cubic describes one shape function of one node. NodeShapes fills three of them by
    // position, so the order of these members must not change.
    double alpha, beta, gamma, delta, eps, zeta;
};

// (xk, ek) are the natural coordinates of the node, ±1 each. Since g and f vanish at ±1, value is
// 0 at all four corners, and the cubic part never disturbs nodal deflections.
void Evaluate(const Cubic& c, double xk, double ek, double xi, double eta, double& value, double d[5]) {
    const double gx = xi * xi - 1, ge = eta * eta - 1, fx = xi * xi * xi - xi, fe = eta * eta * eta - eta;
    const double gx1 = 2 * xi, ge1 = 2 * eta, fx1 = 3 * xi * xi - 1, fe1 = 3 * eta * eta - 1;
    value = c.alpha * gx * (1 + ek * eta) + c.beta * ge * (1 + xk * xi) + c.gamma * fx + c.delta * fe +
            c.eps * eta * fx + c.zeta * xi * fe;
    // From g'' = 2 and f''(s) = 6s; the terms linear in ξ drop out of the ξξ row, and those linear
    // in η out of the ηη row.
    d[0] = 2 * c.alpha * (1 + ek * eta) + 6 * c.gamma * xi + 6 * c.eps * eta * xi;
    d[1] = 2 * c.beta * (1 + xk * xi) + 6 * c.delta * eta + 6 * c.zeta * xi * eta;
    d[2] = c.alpha * gx1 * ek + c.beta * ge1 * xk + c.eps * fx1 + c.zeta * fe1;
    d[3] = c.alpha * gx1 * (1 + ek * eta) + c.beta * ge * xk + c.gamma * fx1 + c.eps * eta * fx1 + c.zeta * fe;
    d[4] = c.alpha * gx * ek + c.beta * ge1 * (1 + xk * xi) + c.delta * fe1 + c.eps * fx + c.zeta * xi * fe1;
}

}  // namespace

// Uses the derivatives stored in m_dNdXi and m_dNdEta, so PointMap must fill them first; the three
// integers are ignored. Row 1 of J is (x,ξ y,ξ), row 2 (x,η y,η). A 4 x 2 rectangle along the
// axes, nodes counterclockwise from the lower left, gives J11 = 2, J22 = 1 and det J = 2, a
// quarter of the area.
void CPlateQua4::Jacboi(const double x[4], const double y[4], int, int, int) {
    m_J11 = m_J12 = m_J21 = m_J22 = 0.0;
    for (int k = 0; k < 4; ++k) {
        m_J11 += m_dNdXi[k] * x[k], m_J12 += m_dNdXi[k] * y[k];
        m_J21 += m_dNdEta[k] * x[k], m_J22 += m_dNdEta[k] * y[k];
    }
    m_detJ = m_J11 * m_J22 - m_J12 * m_J21;
}

void CPlateQua4::Get_N(const double x[4], const double y[4], int i, int j, int node) {
    EvaluateAt(x, y, kGauss[i], kGauss[j], node);
}

void CPlateQua4::EvaluateAt(const double x[4], const double y[4], double xi, double eta, int node) {
    // PointMap must come first: NodeShapes adds the bilinear derivatives it leaves behind.
    PointMap(x, y, xi, eta);
    NodeShapes(x, y, xi, eta, node);
}

void CPlateQua4::PointMap(const double x[4], const double y[4], double xi, double eta) {
    for (int k = 0; k < 4; ++k) {
        m_dNdXi[k] = 0.25 * kXiNode[k] * (1 + kEtaNode[k] * eta);
        m_dNdEta[k] = 0.25 * kEtaNode[k] * (1 + kXiNode[k] * xi);
    }
    Jacboi(x, y, 0, 0, 0);

    // R: (w,xx, w,yy, w,xy) = T^-1 [(w,ξξ, w,ηη, w,ξη) - (0, 0, x,ξη w,x + y,ξη w,y)].
    double T[9] = {m_J11 * m_J11, m_J12 * m_J12, 2 * m_J11 * m_J12,
                   m_J21 * m_J21, m_J22 * m_J22, 2 * m_J21 * m_J22,
                   m_J11 * m_J21, m_J12 * m_J22, m_J11 * m_J22 + m_J12 * m_J21};
    // Replaces T by its inverse. The determinant of T is (det J)³, so the step needs a point where
    // det J is not 0.
    gaussj(T, 3, nullptr, 0);
    // The mixed second derivatives of the bilinear map, constant over the element and 0 for a
    // parallelogram. The x values 0, 4, 3, 1 of a trapezoid give (0 - 4 + 3 - 1) / 4 = -0.5.
    const double xXiEta = (x[0] - x[1] + x[2] - x[3]) / 4, yXiEta = (y[0] - y[1] + y[2] - y[3]) / 4;
    // x,ξη w,x + y,ξη w,y in terms of w,ξ and w,η.
    const double byXi = (xXiEta * m_J22 - yXiEta * m_J21) / m_detJ;
    const double byEta = (-xXiEta * m_J12 + yXiEta * m_J11) / m_detJ;
    // Makes the rows -w,xx, -w,yy and 2 w,xy. D does not couple the twist to the other two, so the
    // sign of the third row cancels in Bᵀ D B, but it decides the sign of the Mxy obtained from D
    // B.
    const double rowSign[3] = {-1.0, -1.0, 2.0};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m_R[r][c] = rowSign[r] * T[3 * r + c];
        // Columns 3 and 4 multiply w,ξ and w,η. Just the third column of the inverse enters,
        // because the correction for the curved map applies to w,ξη alone.
        m_R[r][3] = -rowSign[r] * T[3 * r + 2] * byXi;
        m_R[r][4] = -rowSign[r] * T[3 * r + 2] * byEta;
    }
}

// Writes the three shape functions of one node and overwrites m_Q with their derivatives, so m_Q
// must be used before the next node is evaluated. PointMap must have run at the same point.
void CPlateQua4::NodeShapes(const double x[4], const double y[4], double xi, double eta, int node) {
    // Node k's side vectors and coefficients.
    const int k = node;
    const double xk = kXiNode[k], ek = kEtaNode[k];
    auto side = [&](int s, double& X, double& Y) {  // s = 1..4, node s to node s + 1
        // The remainder closes the ring: side 4 has a = 3 and b = 0, from node 4 back to node 1.
        const int a = s - 1, b = s % 4;
        X = x[b] - x[a], Y = y[b] - y[a];
    };
    double Xx, Yx, Xe, Ye;
    // Picks the two sides that meet at the node. For ξ_k = η_k = -1 they are sides 1 and 4, for
    // ξ_k = η_k = 1 sides 3 and 2; sides 3 and 4 run against ξ and η, which the signs below take
    // into account.
    side(ek < 0 ? 1 : 3, Xx, Yx);
    side(xk < 0 ? 4 : 2, Xe, Ye);
    const double Ax = Xx / 16, Bx = Yx / 16, Ae = Xe / 16, Be = Ye / 16;
    const double C1 = (3 * Xx - Xe) / 48, D1 = (3 * Yx - Ye) / 48, C2 = (3 * Xe - Xx) / 48, D2 = (3 * Ye - Yx) / 48;
    const double C3 = 5 * (5 * Xx - Xe) / 384, D3 = 5 * (5 * Yx - Ye) / 384;
    const double C4 = 5 * (5 * Xe - Xx) / 384, D4 = 5 * (5 * Ye - Yx) / 384;
    const double xe = xk * ek;
    // The deflection function has pure numbers as coefficients, while those of the rotations are
    // linear in the side vectors, since a rotation times a length gives a deflection.
    const Cubic w{0, 0, -xk / 8, -ek / 8, -5.0 / 32 * xe, -5.0 / 32 * xe};
    const Cubic tx{-xe * Bx, xe * Be, -ek * D1, xk * D2, -D3, D4};
    // The same as tx with the Y components replaced by X and the signs reversed; a change in one
    // needs its counterpart in the other.
    const Cubic ty{xe * Ax, -xe * Ae, ek * C1, -xk * C2, C3, -C4};
    double d[5];
    Evaluate(w, xk, ek, xi, eta, m_Nw[k], d);
    // The bilinear part of Nw.
    m_Nw[k] += 0.25 * (1 + xk * xi) * (1 + ek * eta);
    // The bilinear part has no ξξ or ηη derivative, so d[0] and d[1] stay as Evaluate left them.
    d[2] += 0.25 * xe;
    d[3] += m_dNdXi[k];
    d[4] += m_dNdEta[k];
    for (int r = 0; r < 5; ++r) m_Q[r][0] = d[r];
    Evaluate(tx, xk, ek, xi, eta, m_Nthx[k], d);
    for (int r = 0; r < 5; ++r) m_Q[r][1] = d[r];
    Evaluate(ty, xk, ek, xi, eta, m_Nthy[k], d);
    for (int r = 0; r < 5; ++r) m_Q[r][2] = d[r];
}

void CPlateQua4::FormD(double D[9], double E, double mu, double t) const {
    // The third diagonal entry equals D11 (1 - ν) / 2 and goes with a twist of 2 w,xy. For E = 12,
    // t = 1, ν = 0 the diagonal is 1, 1, 0.5. ν = ±1 would divide by zero.
    const double D11 = E * t * t * t / (12 * (1 - mu * mu));
    const double values[9] = {D11, mu * D11, 0, mu * D11, D11, 0, 0, 0, E * t * t * t / (24 * (1 + mu))};
    std::copy(values, values + 9, D);
}

void CPlateQua4::FormB(double B[36], const double x[4], const double y[4], int i, int j) {
    // One call serves the four nodes, as m_R does not depend on the node. It also leaves det J of
    // this point in m_detJ, which Get_Stiff and Get_DBMean read after FormB.
    PointMap(x, y, kGauss[i], kGauss[j]);
    for (int k = 0; k < 4; ++k) {
        NodeShapes(x, y, kGauss[i], kGauss[j], k);
        double Bk[9];
        mut_matrix(Bk, &m_R[0][0], &m_Q[0][0], 3, 5, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) B[12 * r + 3 * k + c] = Bk[3 * r + c];
    }
}

void CPlateQua4::Get_Stiff(double K[144], const double x[4], const double y[4], double E, double mu, double t) {
    double D[9], B[36], BDB[144];
    FormD(D, E, mu, t);
    std::fill(K, K + 144, 0.0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            FormB(B, x, y, i, j);
            mut_matrix_lr_1(BDB, B, D, B, 12, 3, 3, 12);
            // The weights of the two-point Gauss rule are 1, so none appears. The absolute value
            // keeps the sum from changing sign when the nodes run clockwise.
            for (int n = 0; n < 144; ++n) K[n] += std::fabs(m_detJ) * BDB[n];
        }
}

void CPlateQua4::Get_DB(double DB[36], const double x[4], const double y[4], double E, double mu, double t) {
    double D[9], B[36], DBp[36];
    FormD(D, E, mu, t);
    std::fill(DB, DB + 36, 0.0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            FormB(B, x, y, i, j);
            mut_matrix(DBp, D, B, 3, 3, 12);
            // A plain sum over the four points, neither weighted nor divided; Get_DBMean forms the
            // area-weighted mean.
            for (int n = 0; n < 36; ++n) DB[n] += DBp[n];
        }
}

void CPlateQua4::eload_mian(double p[12], const double x[4], const double y[4], double q) {
    std::fill(p, p + 12, 0.0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            PointMap(x, y, kGauss[i], kGauss[j]);
            for (int k = 0; k < 4; ++k) {
                NodeShapes(x, y, kGauss[i], kGauss[j], k);
                // The four Nw add up to 1 at each point, so the deflection entries total q times
                // the summed det J. A 2 x 2 square with q = 3 has det J = 1 and receives 3 at each
                // node, 12 in all.
                p[3 * k] += m_Nw[k] * m_detJ * q;
                p[3 * k + 1] += m_Nthx[k] * m_detJ * q;
                p[3 * k + 2] += m_Nthy[k] * m_detJ * q;
            }
        }
}

namespace {
// Lets a point on an edge pass when rounding puts it slightly outside, as with ξ = 1.000004.
constexpr double kInside = 1.0 + 1e-5;

// Natural coordinates of (px, py) when it lies inside or on the element.
bool Inside(const double x[4], const double y[4], double px, double py, double& xi, double& eta) {
    return CPlanQua4Rot::NaturalCoordinates(x, y, px, py, xi, eta) && std::fabs(xi) <= kInside &&
           std::fabs(eta) <= kInside;
}
}  // namespace

void CPlateQua4::Get_DianN(const double x[4], const double y[4], double px, double py) {
    // Cleared first, so a point outside the element leaves zero weights and eload_dian returns a
    // zero vector.
    std::fill(m_edge, m_edge + 4, 0.0);
    double xi, eta;
    if (!Inside(x, y, px, py, xi, eta)) return;
    for (int k = 0; k < 4; ++k) m_edge[k] = 0.25 * (1 + kXiNode[k] * xi) * (1 + kEtaNode[k] * eta);
}

void CPlateQua4::eload_dian(double p[12], const double x[4], const double y[4], double P, double px, double py,
                            double /*angle*/) {
    Get_DianN(x, y, px, py);
    std::fill(p, p + 12, 0.0);
    // Bilinear weights act on the deflection entries and the rotation entries stay 0: P = 8 at ξ =
    // η = 0 gives 2 at each node.
    for (int k = 0; k < 4; ++k) p[3 * k] = P * m_edge[k];
}

// Evaluates the shape functions at Gauss point i of the segment. On false the three arrays are
// zero, but the half projections m_t1 and m_t2 are set in either case.
bool CPlateQua4::Get_XianN(const double x[4], const double y[4], const double xs[2], const double ys[2], int i) {
    std::fill(m_Nw, m_Nw + 4, 0.0);
    std::fill(m_Nthx, m_Nthx + 4, 0.0);
    std::fill(m_Nthy, m_Nthy + 4, 0.0);
    m_t1 = (xs[1] - xs[0]) / 2, m_t2 = (ys[1] - ys[0]) / 2;
    // Moves the abscissa from [-1, 1] to [0, 1]. For x from 1 to 3, abscissa 0 gives s = 0.5 and
    // m_t1 = 1, hence x = 1 + 2 · 1 · 0.5 = 2.
    const double s = (1 + m_fGauss[m_nGaussRow][i][0]) / 2;
    double xi, eta;
    if (!Inside(x, y, xs[0] + 2 * m_t1 * s, ys[0] + 2 * m_t2 * s, xi, eta)) return false;
    PointMap(x, y, xi, eta);
    for (int k = 0; k < 4; ++k) NodeShapes(x, y, xi, eta, k);
    return true;
}

void CPlateQua4::eload_xian(double p[12], const double x[4], const double y[4], double a, double /*b*/,
                            const double xs[2], const double ys[2], double c) {
    std::fill(p, p + 12, 0.0);
    // Row r of the Gauss table holds r + 1 points, hence <=. Points off the element are skipped
    // one by one; the segment itself is not cut at the edge.
    for (int i = 0; i <= m_nGaussRow; ++i) {
        if (!Get_XianN(x, y, xs, ys, i)) continue;
        // Half the segment length converts the weights, which add up to 2, into lengths. From (0,
        // 0) to (3, 4) it is 2.5, so the load totals 5 a c when every point lies inside.
        const double f = std::hypot(m_t1, m_t2) * m_fGauss[m_nGaussRow][i][1] * a * c;
        for (int k = 0; k < 4; ++k) {
            p[3 * k] += f * m_Nw[k];
            p[3 * k + 1] += f * m_Nthx[k];
            p[3 * k + 2] += f * m_Nthy[k];
        }
    }
}

void CPlateQua4::Get_DBMean(double DB[36], const double x[4], const double y[4], double E, double mu, double t) {
    double D[9], B[36], DBp[36];
    FormD(D, E, mu, t);
    std::fill(DB, DB + 36, 0.0);
    double area = 0.0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            FormB(B, x, y, i, j);
            mut_matrix(DBp, D, B, 3, 3, 12);
            const double w = std::fabs(m_detJ);
            area += w;
            for (int n = 0; n < 36; ++n) DB[n] += w * DBp[n];
        }
    // The summed |det J| is the area of the element; it must not be 0.
    for (int n = 0; n < 36; ++n) DB[n] /= area;
}
