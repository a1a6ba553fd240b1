/*
 * Computes stiffness, nodal loads and stresses of a four-node plane-stress quadrilateral whose
 * nodes carry u, v and a rotation. The geometry is bilinear; the rotations add quadratic edge
 * bubbles to the bilinear displacements. jacobianAt fills the derivative tables, the Jacobian and
 * its inverse in the members, and strainMatrix reads them, so it must follow the evaluation at the
 * same point. Stiffness and the D * B sums use a 3 x 3 rule, the surface load and the Gauss-based
 * stresses a 2 x 2 rule. Point and line loads are first mapped to natural coordinates by Newton
 * iteration.
 */
#include "elemsolver/plan_qua4_rot.h"

#include <cmath>
#include <cstring>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/plane_stress.h"
#include "elemsolver/quad_natural.h"

namespace {

// 1/sqrt(3) to five decimals, the abscissa of the two-point Gauss rule. Its weights are 1, which
// is why the 2 x 2 loops below carry no weight factor.
constexpr double kG2 = 0.57735;
// Measured in natural coordinates. It ends the Newton iteration and is also the margin by which
// Get_DianN accepts a point beyond an edge.
constexpr double kNewtonTolerance = 0.00001;
constexpr int kNewtonSteps = 50;

// Edge e joins node e and node e + 1: value and derivatives of its bubble.
void EdgeBubble(int e, double xi, double eta, double& m, double& dxi, double& deta) {
    // Each bubble is 2 at the middle of its own edge and zero on the other three edges, hence zero
    // at the four nodes. The rotations therefore never change a nodal translation, and
    // neighbouring elements see the same edge shape.
    switch (e) {
        case 0:
            m = (1 - xi * xi) * (1 - eta);
            dxi = -2 * xi * (1 - eta);
            deta = -(1 - xi * xi);
            break;
        case 1:
            m = (1 + xi) * (1 - eta * eta);
            dxi = 1 - eta * eta;
            deta = -2 * eta * (1 + xi);
            break;
        case 2:
            m = (1 - xi * xi) * (1 + eta);
            dxi = -2 * xi * (1 + eta);
            deta = 1 - xi * xi;
            break;
        default:
            m = (1 - xi) * (1 - eta * eta);
            dxi = -(1 - eta * eta);
            deta = -2 * eta * (1 - xi);
            break;
    }
}

// Rotation term of node i from its two edges: coef(edge before) * M_before -
// coef(edge after) * M_after, with the coordinate differences along each edge.
struct RotationTerms {
    double u[3][4];  // value, d/dxi, d/deta per node
    double v[3][4];
};

// An edge enters with opposite signs at its two end nodes, so only the difference of their
// rotations bends it. Equal rotations at all four nodes cancel edge by edge and give no
// displacement.
RotationTerms Rotations(const double x[4], const double y[4], double xi, double eta) {
    RotationTerms r{};
    for (int i = 0; i < 4; ++i) {
        const int prev = (i + 3) % 4;
        const int next = (i + 1) % 4;
        double mb[3], ma[3];
        EdgeBubble(prev, xi, eta, mb[0], mb[1], mb[2]);
        EdgeBubble(i, xi, eta, ma[0], ma[1], ma[2]);
        for (int d = 0; d < 3; ++d) {
            // The bubble's peak of 2 over 16 makes the mid-edge offset one eighth of the edge
            // length times the rotation. On the square with corners at +-1, node 0 at the middle
            // of edge 0 has ma = 2 and x[next] - x[i] = 2, so v = 2 * 2 / 16 = 0.25 per unit
            // rotation.
            r.u[d][i] = (mb[d] * (y[i] - y[prev]) - ma[d] * (y[next] - y[i])) / 16.0;
            r.v[d][i] = -(mb[d] * (x[i] - x[prev]) - ma[d] * (x[next] - x[i])) / 16.0;
        }
    }
    return r;
}

}  // namespace

// Row n of the Gauss table holds n + 1 points, so row 2 is the three-point rule; entry 0 is the
// abscissa and entry 1 the weight.
CPlanQua4Rot::CPlanQua4Rot() {
    for (int p = 0; p < 3; ++p) {
        m_fG3[p] = m_fGauss[2][p][0];
        m_fW3[p] = m_fGauss[2][p][1];
    }
}

// Works from its arguments alone and leaves the member tables as they are, so it can be called
// before or after jacobianAt.
void CPlanQua4Rot::values(double N[4], double Nu[4], double Nv[4], const double x[4],
                          const double y[4], double xi, double eta) {
    const RotationTerms r = Rotations(x, y, xi, eta);
    for (int i = 0; i < 4; ++i) {
        N[i] = (1 + xi * kXiNode[i]) * (1 + eta * kEtaNode[i]) / 4.0;
        Nu[i] = r.u[0][i];
        Nv[i] = r.v[0][i];
    }
}

// Row pairs of m_fDN are (d/dxi, d/deta): rows 0-1 for the bilinear functions, 2-3 for the
// rotation part of u, 4-5 for that of v. strainMatrix relies on this order.
void CPlanQua4Rot::tablesAt(const double x[4], const double y[4], double xi, double eta) {
    const RotationTerms r = Rotations(x, y, xi, eta);
    for (int i = 0; i < 4; ++i) {
        m_fDN[0][i] = kXiNode[i] * (1 + eta * kEtaNode[i]) / 4.0;
        m_fDN[1][i] = kEtaNode[i] * (1 + xi * kXiNode[i]) / 4.0;
        m_fDN[2][i] = r.u[1][i];
        m_fDN[3][i] = r.u[2][i];
        m_fDN[4][i] = r.v[1][i];
        m_fDN[5][i] = r.v[2][i];
    }
}

// The Jacobian is row-major with (dx/dxi, dy/dxi) first and (dx/deta, dy/deta) second. Only the
// bilinear rows enter it, since rotations do not shape the geometry. The determinant is a divisor,
// so it must not vanish at the point asked for.
void CPlanQua4Rot::jacobianAt(const double x[4], const double y[4], double xi, double eta) {
    tablesAt(x, y, xi, eta);
    for (int n = 0; n < 4; ++n) m_fJ[n] = 0.0;
    for (int k = 0; k < 4; ++k) {
        m_fJ[0] += m_fDN[0][k] * x[k];
        m_fJ[1] += m_fDN[0][k] * y[k];
        m_fJ[2] += m_fDN[1][k] * x[k];
        m_fJ[3] += m_fDN[1][k] * y[k];
    }
    m_fDetJ = m_fJ[0] * m_fJ[3] - m_fJ[1] * m_fJ[2];
    m_fJInv[0] = m_fJ[3] / m_fDetJ;
    m_fJInv[1] = -m_fJ[1] / m_fDetJ;
    m_fJInv[2] = -m_fJ[2] / m_fDetJ;
    m_fJInv[3] = m_fJ[0] / m_fDetJ;
}

// Fills the derivative tables at a point of the 3 x 3 rule; the Jacobian and its inverse keep the
// values of the previous evaluation.
void CPlanQua4Rot::Get_N(const double x[4], const double y[4], int i, int j) {
    tablesAt(x, y, m_fG3[i], m_fG3[j]);
}

void CPlanQua4Rot::Jacboi(const double x[4], const double y[4], int i, int j) {
    jacobianAt(x, y, m_fG3[i], m_fG3[j]);
}

// Turns natural into global derivatives with the stored inverse: its first row gives d/dx, its
// second d/dy. Columns run u, v, rotation per node, rows ex, ey, gxy.
void CPlanQua4Rot::strainMatrix(double B[3][12]) const {
    auto dx = [this](const double* dxi, const double* deta, int i) {
        return m_fJInv[0] * dxi[i] + m_fJInv[1] * deta[i];
    };
    auto dy = [this](const double* dxi, const double* deta, int i) {
        return m_fJInv[2] * dxi[i] + m_fJInv[3] * deta[i];
    };
    for (int i = 0; i < 4; ++i) {
        const double nx = dx(m_fDN[0], m_fDN[1], i);
        const double ny = dy(m_fDN[0], m_fDN[1], i);
        B[0][3 * i] = nx;
        B[0][3 * i + 1] = 0.0;
        B[0][3 * i + 2] = dx(m_fDN[2], m_fDN[3], i);
        B[1][3 * i] = 0.0;
        B[1][3 * i + 1] = ny;
        B[1][3 * i + 2] = dy(m_fDN[4], m_fDN[5], i);
        B[2][3 * i] = ny;
        B[2][3 * i + 1] = nx;
        // A rotation moves both u and v, so its shear strain needs du/dy from the u rows plus
        // dv/dx from the v rows.
        B[2][3 * i + 2] = dy(m_fDN[2], m_fDN[3], i) + dx(m_fDN[4], m_fDN[5], i);
    }
}

void CPlanQua4Rot::Get_Stiff(double K[144], const double x[4], const double y[4], double E,
                             double nu, double t) {
    double D[9];
    PlaneStressD(D, E, nu);
    std::memset(K, 0, sizeof(double) * 144);
    double B[3][12];
    double part[144];
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
            Jacboi(x, y, p, q);
            strainMatrix(B);
            mut_matrix_lr_1(part, &B[0][0], D, &B[0][0], 12, 3, 3, 12);
            // The absolute value keeps the integration weight positive when the nodes run
            // clockwise, where the determinant is negative.
            const double f = m_fW3[p] * m_fW3[q] * std::abs(m_fDetJ) * t;
            for (int n = 0; n < 144; ++n) K[n] += f * part[n];
        }
}

void CPlanQua4Rot::Get_DB(double DB[3][12], const double x[4], const double y[4], double E,
                          double nu) {
    sumDB(DB, x, y, E, nu, false);
}

void CPlanQua4Rot::Get_DB_Mean(double DB[3][12], const double x[4], const double y[4], double E,
                               double nu) {
    sumDB(DB, x, y, E, nu, true);
}

// Both variants share the nine points. The plain sum gives each point weight 1; the mean uses its
// share of the area and divides by the total at the end.
void CPlanQua4Rot::sumDB(double DB[3][12], const double x[4], const double y[4], double E,
                         double nu, bool areaMean) {
    double D[9];
    PlaneStressD(D, E, nu);
    std::memset(DB, 0, sizeof(double) * 36);
    double B[3][12];
    double part[36];
    double area = 0.0;
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) {
            Jacboi(x, y, p, q);
            strainMatrix(B);
            mut_matrix(part, D, &B[0][0], 3, 3, 12);
            // For a 2 x 2 square |det J| is 1 and the nine weight products add up to 4, the area
            // that the sum is later divided by.
            const double w = areaMean ? m_fW3[p] * m_fW3[q] * std::abs(m_fDetJ) : 1.0;
            area += w;
            for (int n = 0; n < 36; ++n) (&DB[0][0])[n] += w * part[n];
        }
    if (areaMean)
        for (int n = 0; n < 36; ++n) (&DB[0][0])[n] /= area;
}

// Inverts the bilinear map by Newton steps from the centre. The result may lie outside the
// element, so range checks are left to the caller. For the rectangle (0,0)-(4,2) and the point (3,
// 0.5), the first residual is (-1, 0.5) and det is 2, giving xi = 0.5, eta = -0.5; the second step
// is zero and confirms it.
bool CPlanQua4Rot::NaturalCoordinates(const double x[4], const double y[4], double xp, double yp,
                                      double& xi, double& eta) {
    const double a0 = (x[0] + x[1] + x[2] + x[3]) / 4;
    const double a1 = (-x[0] + x[1] + x[2] - x[3]) / 4;
    const double a2 = (-x[0] - x[1] + x[2] + x[3]) / 4;
    const double a3 = (x[0] - x[1] + x[2] - x[3]) / 4;
    const double b0 = (y[0] + y[1] + y[2] + y[3]) / 4;
    const double b1 = (-y[0] + y[1] + y[2] - y[3]) / 4;
    const double b2 = (-y[0] - y[1] + y[2] + y[3]) / 4;
    const double b3 = (y[0] - y[1] + y[2] - y[3]) / 4;
    xi = 0.0;
    eta = 0.0;
    for (int step = 0; step < kNewtonSteps; ++step) {
        const double rx = a0 + a1 * xi + a2 * eta + a3 * xi * eta - xp;
        const double ry = b0 + b1 * xi + b2 * eta + b3 * xi * eta - yp;
        const double j11 = a1 + a3 * eta, j12 = a2 + a3 * xi;
        const double j21 = b1 + b3 * eta, j22 = b2 + b3 * xi;
        const double det = j11 * j22 - j12 * j21;
        // A singular Jacobian has no Newton step. On this exit, as after running out of steps, xi
        // and eta hold the last iterate and must not be used.
        if (det == 0.0) return false;
        const double dxi = (j22 * rx - j12 * ry) / det;
        const double deta = (-j21 * rx + j11 * ry) / det;
        xi -= dxi;
        eta -= deta;
        // Tested after the update, so the accepted values already include the last small
        // correction.
        if (std::abs(dxi) <= kNewtonTolerance && std::abs(deta) <= kNewtonTolerance) return true;
    }
    return false;
}

// The values stay zero when the point cannot be located or lies outside the element, and the point
// load then yields a zero vector.
void CPlanQua4Rot::Get_DianN(const double x[4], const double y[4], double xp, double yp) {
    for (double& v : m_fDianN) v = 0.0;
    double xi = 0.0, eta = 0.0;
    if (!NaturalCoordinates(x, y, xp, yp, xi, eta)) return;
    const double limit = 1.0 + kNewtonTolerance;
    if (std::abs(xi) > limit || std::abs(eta) > limit) return;
    for (int i = 0; i < 4; ++i)
        m_fDianN[i] = (1 + xi * kXiNode[i]) * (1 + eta * kEtaNode[i]) / 4.0;
}

// Both ends of the segment are matched to an edge by exact comparison of one coordinate and by
// range in the other. Without a match the values stay zero and m_fTangent is not written.
void CPlanQua4Rot::Get_MianN(const double x[4], const double y[4], const double X[2],
                             const double Y[2], int i) {
    Jacboi(x, y, i, 0);
    for (double& v : m_fMianN) v = 0.0;
    const double g = m_fG3[i];
    // Linear interpolation along the edge: g = 0.6 gives 0.2 to the node at the -1 end and 0.8 to
    // the one at the +1 end.
    const double lo = (1 - g) / 2;
    const double hi = (1 + g) / 2;
    if (X[0] >= x[0] && X[1] <= x[1] && Y[0] == y[0] && Y[1] == y[1]) {
        m_fMianN[0] = lo;
        m_fMianN[1] = hi;
        m_fTangent[0] = -m_fJ[0];
        m_fTangent[1] = -m_fJ[1];
    } else if (X[0] >= x[3] && X[1] <= x[2] && Y[0] == y[2] && Y[1] == y[3]) {
        m_fMianN[2] = hi;
        m_fMianN[3] = lo;
        m_fTangent[0] = -m_fJ[0];
        m_fTangent[1] = -m_fJ[1];
    } else if (Y[0] >= y[1] && Y[1] <= y[2] && X[0] == x[1] && X[1] == x[2]) {
        m_fMianN[1] = lo;
        m_fMianN[2] = hi;
        m_fTangent[0] = m_fJ[2];
        m_fTangent[1] = m_fJ[3];
    } else if (Y[0] >= y[0] && Y[1] <= y[3] && X[0] == x[3] && X[1] == x[0]) {
        m_fMianN[3] = hi;
        m_fMianN[0] = lo;
        m_fTangent[0] = m_fJ[2];
        m_fTangent[1] = m_fJ[3];
    }
}

// alpha is in radians. The force is shared by the bilinear values alone, so the rotation entries
// remain zero.
void CPlanQua4Rot::eload_PlanQua4Rot_dian(double F[12], const double x[4], const double y[4],
                                          double P, double xp, double yp, double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    Get_DianN(x, y, xp, yp);
    for (int i = 0; i < 4; ++i) {
        F[3 * i] = P * std::cos(alpha) * m_fDianN[i];
        F[3 * i + 1] = P * std::sin(alpha) * m_fDianN[i];
    }
}

// q acts per unit area and no thickness enters. Point p lies next to node p; on a square with
// corners at +-1 the determinant is 1, so each node receives a quarter of the area of 4, that is 1
// * qx and 1 * qy.
void CPlanQua4Rot::eload_PlanQua4Rot_mian(double F[12], const double x[4], const double y[4],
                                          double q, double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    const double qx = q * std::cos(alpha);
    const double qy = q * std::sin(alpha);
    for (int p = 0; p < 4; ++p) {
        const double xi = kXiNode[p] * kG2;
        const double eta = kEtaNode[p] * kG2;
        jacobianAt(x, y, xi, eta);
        double N[4], Nu[4], Nv[4];
        values(N, Nu, Nv, x, y, xi, eta);
        for (int i = 0; i < 4; ++i) {
            F[3 * i] += N[i] * qx * m_fDetJ;
            F[3 * i + 1] += N[i] * qy * m_fDetJ;
            F[3 * i + 2] += (Nu[i] * qx + Nv[i] * qy) * m_fDetJ;
        }
    }
}

// Integrates along the segment itself, mapping each Gauss point back to (xi, eta). The intensity
// is linear from q1 to q2, and the rotation entries pick up the work done on the bubbles.
void CPlanQua4Rot::eload_PlanQua4Rot_xian(double F[12], const double x[4], const double y[4],
                                          double q1, double q2, const double X[2],
                                          const double Y[2], double alpha) {
    std::memset(F, 0, sizeof(double) * 12);
    const double len = get_dist(X[0], Y[0], X[1], Y[1]);
    // Written as a negation so that a NaN length also returns the zero vector.
    if (!(len > 1e-7)) return;
    const double ca = std::cos(alpha);
    const double sa = std::sin(alpha);
    bool lost = false;
    for (int g = 0; g <= m_nGaussRow; ++g) {
        const LineLoadPoint p = LineLoadGaussPoint(*this, g, X, Y, q1, q2, len);
        const double xg = p.x, yg = p.y, qg = p.q, w = p.weight;
        double xi = 0.0, eta = 0.0;
        // A point that cannot be located is left out while the others still count, and the flag
        // limits the report to one message per call.
        if (!NaturalCoordinates(x, y, xg, yg, xi, eta)) {
            lost = true;
            continue;
        }
        double N[4], Nu[4], Nv[4];
        values(N, Nu, Nv, x, y, xi, eta);
        for (int i = 0; i < 4; ++i) {
            F[3 * i] += ca * w * N[i] * qg;
            F[3 * i + 1] += sa * w * N[i] * qg;
            F[3 * i + 2] += (ca * qg * Nu[i] + sa * qg * Nv[i]) * w;
        }
    }
    if (lost) tell_js_msg(0, "四边形膜单元线荷载的作用点无法定位, 该点荷载未计入 !");
}

// jacobianAt must come before strainMatrix, which reads what it leaves in the members.
void CPlanQua4Rot::stressAt(double sigma[3], const double x[4], const double y[4],
                            const double ue[12], double xi, double eta, double E, double nu) {
    double D[9];
    PlaneStressD(D, E, nu);
    jacobianAt(x, y, xi, eta);
    double B[3][12];
    strainMatrix(B);
    double strain[3];
    mut_matrix(strain, &B[0][0], ue, 3, 12, 1);
    mut_matrix(sigma, D, strain, 3, 3, 1);
}

// Evaluates directly at the corners, so the Jacobian has to be regular there too.
void CPlanQua4Rot::stress_PlanQua4Rot(double S[4][3], const double x[4], const double y[4],
                                      const double ue[12], double, double E, double nu) {
    for (int i = 0; i < 4; ++i) stressAt(S[i], x, y, ue, kXiNode[i], kEtaNode[i], E, nu);
}

// sg[g] has to belong to the point next to node g, the pairing ExtrapolateGaussToNodes expects;
// taking the signs from the node tables ensures it.
void CPlanQua4Rot::stress_PlanQua4Rot_gauss(double S[4][3], const double x[4], const double y[4],
                                            const double ue[12], double, double E, double nu) {
    double sg[4][3];
    for (int g = 0; g < 4; ++g)
        stressAt(sg[g], x, y, ue, kXiNode[g] * kG2, kEtaNode[g] * kG2, E, nu);
    ExtrapolateGaussToNodes(S, sg);
}
