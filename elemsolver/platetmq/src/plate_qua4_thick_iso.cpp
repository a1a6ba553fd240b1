// The TMQ plate quadrilateral: geometry, strain matrices, stiffness, loads
// and corner results.
#include "elemsolver/plate_qua4_thick_iso.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/quad_natural.h"

namespace {

// Nodes (0-based) of edge k.
constexpr int From(int k) { return (k + 1) % 4; }
constexpr int To(int k) { return (k + 2) % 4; }
// The edges that end and start at corner c (0-based).
constexpr int EdgeEndingAt(int c) { return (c + 2) % 4; }
// Inverse of From and To. At corner 0, edge 2 (3->0) ends and edge 3 (0->1) starts.
constexpr int EdgeStartingAt(int c) { return (c + 3) % 4; }

// Turns rows of 12 internal columns (w, ψx, ψy) into the dof order
// (w, θx = ψy, θy = -ψx).
void ToDofOrder(double* rows, int count) {
    // Follows from ψx = -θy and ψy = θx: a row's p ψx + q ψy equals q θx - p θy. Run it once,
    // after all internal columns are summed; a second pass would negate both rotation columns.
    for (int r = 0; r < count; ++r)
        for (int n = 0; n < 4; ++n) {
            double* node = rows + 12 * r + 3 * n;
            const double psiX = node[1], psiY = node[2];
            node[1] = psiY;
            node[2] = -psiX;
        }
}

// The bilinear weights at (ξ, η).
void Bilinear(double xi, double eta, double N[4]) {
    // The weights add up to 1 at any (ξ, η), also outside the square, where some turn negative.
    // The load resultants and the extrapolation from Gauss points rely on this.
    for (int i = 0; i < 4; ++i) N[i] = (1 + xi * kXiNode[i]) * (1 + eta * kEtaNode[i]) / 4;
}

}  // namespace

// Has to run before the edge factors and strain matrices, which read B, C and l. It depends on the
// nodes alone, so once per element is enough, not once per Gauss point.
void CPlateQua4thickIso::cal_abc(const double x[4], const double y[4]) {
    for (int k = 0; k < 4; ++k) {
        const int i = From(k), j = To(k);
        // The edge vector is (C, -B), not (C, B); every formula below uses this sign. For the edge
        // (1, 0) -> (1, 1), B = -1 and C = 0.
        B[k] = y[i] - y[j];
        C[k] = x[j] - x[i];
        l[k] = std::sqrt(C[k] * C[k] + B[k] * B[k]);
    }
    A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]) + area_tri(x[0], y[0], x[2], y[2], x[3], y[3]);
}

void CPlateQua4thickIso::form_Db(double Db[9], double E, double nu, double h) const {
    // Grows with h³: E = 3e7, h = 0.2, ν = 0.2 give D = 240000 / 11.52 = 20833. The last diagonal
    // term D (1 - ν) / 2 expects the doubled twist 2 w,xy as third curvature.
    const double D = E * h * h * h / (12 * (1 - nu * nu));
    const double values[9] = {D, nu * D, 0, nu * D, D, 0, 0, 0, D * (1 - nu) / 2};
    std::copy(values, values + 9, Db);
}

void CPlateQua4thickIso::form_Ds(double Ds[4], double E, double nu, double h) const {
    // This is G h with the shear factor 5/6, since G = E / (2 (1 + ν)). It is linear in h, so
    // shear stiffness outweighs bending as the plate gets thin.
    const double k = 5 * E * h / (12 * (1 + nu));
    Ds[0] = k, Ds[1] = 0, Ds[2] = 0, Ds[3] = k;
}

void CPlateQua4thickIso::form_delta(double h, double, double nu) {
    for (int k = 0; k < 4; ++k) {
        // δ runs from 0 for a thin plate (no edge shear) towards 1/2 for a very thick one. With h
        // = 0.2, l = 2, ν = 0.2: r = 0.01 and δ = 0.01 / 0.6867 = 0.0146. Each edge needs a
        // nonzero length.
        const double r = h * h / (l[k] * l[k]);
        delta[k] = r / (5 * (1 - nu) / 6 + 2 * r);
    }
}

// Uses the stored (ξ, η), so SetPoint comes first. The geometry is mapped by the four bilinear
// functions only, although the rotations use eight.
void CPlateQua4thickIso::form_djacb(const double x[4], const double y[4]) {
    const double dXi[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
    const double dEta[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
    double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
    for (int i = 0; i < 4; ++i) {
        J11 += x[i] * dXi[i], J12 += y[i] * dXi[i];
        J21 += x[i] * dEta[i], J22 += y[i] * dEta[i];
    }
    // A 2 x 4 rectangle has det J = 2 everywhere, a quarter of its area. Γ is the inverse Jacobian
    // and needs a nonzero determinant at the point.
    detJ = J11 * J22 - J21 * J12;
    Gamma[0] = J22 / detJ, Gamma[1] = -J12 / detJ;
    Gamma[2] = -J21 / detJ, Gamma[3] = J11 / detJ;
}

void CPlateQua4thickIso::form_Nxy() {
    double dXi[8], dEta[8];
    for (int i = 0; i < 4; ++i) {
        const double a = kXiNode[i], b = kEtaNode[i];
        // N = (1 + ξa)(1 + ηb)(ξa + ηb - 1) / 4
        dXi[i] = a * (1 + eta * b) * (2 * xi * a + eta * b) / 4;
        dEta[i] = b * (1 + xi * a) * (xi * a + 2 * eta * b) / 4;
    }
    // The order follows the edge numbers: entry 4 + k must belong to the side of edge k, because
    // form_H1 and form_H2 pair it with row k of α and β. Entry 4 is the function on ξ = 1, where
    // edge 0 lies.
    dXi[4] = (1 - eta * eta) / 2, dEta[4] = -(1 + xi) * eta;
    dXi[5] = -xi * (1 + eta), dEta[5] = (1 - xi * xi) / 2;
    dXi[6] = -(1 - eta * eta) / 2, dEta[6] = -(1 - xi) * eta;
    dXi[7] = -xi * (1 - eta), dEta[7] = -(1 - xi * xi) / 2;
    for (int m = 0; m < 8; ++m) {
        dN[m] = Gamma[0] * dXi[m] + Gamma[1] * dEta[m];
        dN[8 + m] = Gamma[2] * dXi[m] + Gamma[3] * dEta[m];
    }
}

// The rows are ψx,x, then ψy,y, then ψx,y + ψy,x. The w columns stay zero here; deflections enter
// the curvature only through the mid-side values.
void CPlateQua4thickIso::form_H0(double H0[36]) const {
    std::fill(H0, H0 + 36, 0.0);
    for (int i = 0; i < 4; ++i) {
        const double nx = dN[i], ny = dN[8 + i];
        H0[3 * i + 1] = nx;
        H0[12 + 3 * i + 2] = ny;
        H0[24 + 3 * i + 1] = ny;
        H0[24 + 3 * i + 2] = nx;
    }
}

void CPlateQua4thickIso::form_H1(double H1[12]) const {
    for (int k = 0; k < 4; ++k) {
        H1[k] = dN[4 + k];
        H1[4 + k] = 0.0;
        H1[8 + k] = dN[12 + k];
    }
}

void CPlateQua4thickIso::form_H2(double H2[12]) const {
    for (int k = 0; k < 4; ++k) {
        H2[k] = 0.0;
        H2[4 + k] = dN[12 + k];
        H2[8 + k] = dN[4 + k];
    }
}

namespace {

// Row k of α (the mid-side ψx, which = 0) or β (ψy, which = 1) over the
// element vector in the internal order: the Timoshenko beam of edge k gives
// the tangential slope at its middle, the normal slope is the mean of the
// ends. The entries per column of the edge's nodes i and j, as (α, β).
void MidSideRow(int which, int k, double b, double c, double l, double delta, double* row) {
    // For an edge along x (b = 0, c = l) with δ = 0, α gives ψx = 1.5 (wj - wi) / l - (ψi + ψj) /
    // 4, the mid slope of a cubic beam, and β gives the mean of ψy. At δ = 1/2 the deflections
    // drop out and ψx is the mean too.
    const double l2 = l * l, t = 1 - 2 * delta, s = 1 - 6 * delta;
    const double wi[2] = {-3 * c * t / (2 * l2), 3 * b * t / (2 * l2)};
    const double wj[2] = {3 * c * t / (2 * l2), -3 * b * t / (2 * l2)};
    const double psiX[2] = {(b * b - c * c * s / 2) / (2 * l2), 3 * b * c * t / (4 * l2)};
    const double psiY[2] = {3 * b * c * t / (4 * l2), (c * c - b * b * s / 2) / (2 * l2)};
    std::fill(row, row + 12, 0.0);
    row[3 * From(k)] = wi[which];
    row[3 * To(k)] = wj[which];
    // Equal rotation factors at both ends and opposite deflection factors let a rigid shift give 0
    // and a rigid tilt its own slope for any δ: along x, 1.5 t - s / 2 = 1.
    for (int node : {From(k), To(k)}) {
        row[3 * node + 1] = psiX[which];
        row[3 * node + 2] = psiY[which];
    }
}

}  // namespace

void CPlateQua4thickIso::form_alpha(double alpha[48], double h, double E, double nu) {
    // Repeated in form_beta and form_BS_TMQ with the same result, so each of them can be called
    // alone once cal_abc has run.
    form_delta(h, E, nu);
    for (int k = 0; k < 4; ++k) MidSideRow(0, k, B[k], C[k], l[k], delta[k], alpha + 12 * k);
}

void CPlateQua4thickIso::form_beta(double beta[48], double h, double E, double nu) {
    form_delta(h, E, nu);
    for (int k = 0; k < 4; ++k) MidSideRow(1, k, B[k], C[k], l[k], delta[k], beta + 12 * k);
}

void CPlateQua4thickIso::form_BB_TMQ(double BB[36], double h, double E, double nu) {
    double alpha[48], beta[48], H1[12], H2[12];
    form_alpha(alpha, h, E, nu);
    form_beta(beta, h, E, nu);
    form_H0(BB);
    form_H1(H1);
    form_H2(H2);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 12; ++col) {
            double v = BB[12 * r + col];
            // Replacing the mid-side rotations by their α and β rows removes them as unknowns,
            // which keeps the element at twelve dofs.
            for (int k = 0; k < 4; ++k) v += H1[4 * r + k] * alpha[12 * k + col] + H2[4 * r + k] * beta[12 * k + col];
            // The minus sets the sign of the moments. The stiffness would not notice its loss,
            // because BB enters there twice.
            BB[12 * r + col] = -v;
        }
    ToDofOrder(BB, 3);
}

void CPlateQua4thickIso::form_BS_TMQ(double BS[24], double h, double E, double nu) {
    form_delta(h, E, nu);
    // Edge rows: G_k u = l_k γ_k.
    double G[48] = {};
    // Each row is 2δ times the deflection difference minus the mean tangential slope times l. A
    // rigid tilt therefore gives no shear, and a thin plate's shear fades with δ.
    for (int k = 0; k < 4; ++k) {
        double* row = G + 12 * k;
        row[3 * From(k)] = -2 * delta[k];
        row[3 * To(k)] = 2 * delta[k];
        for (int node : {From(k), To(k)}) {
            row[3 * node + 1] = -delta[k] * C[k];
            row[3 * node + 2] = delta[k] * B[k];
        }
    }
    // Corner strains from the two edges meeting there, weighted bilinearly:
    // the coefficient of each edge row in γx and γy at this point.
    double N[4], wx[4] = {}, wy[4] = {};
    Bilinear(xi, eta, N);
    // Each edge states C γx - B γy = G u; the two edges at a corner form a 2 x 2 system with
    // determinant d, nonzero unless they lie in one line. At corner 0 of a unit square d = 1: γx
    // comes from edge 3 alone and γy from edge 2 with reversed sign.
    for (int c = 0; c < 4; ++c) {
        const int a = EdgeEndingAt(c), b = EdgeStartingAt(c);
        const double d = B[a] * C[b] - B[b] * C[a];
        wx[b] += N[c] * B[a] / d, wx[a] -= N[c] * B[b] / d;
        wy[b] += N[c] * C[a] / d, wy[a] -= N[c] * C[b] / d;
    }
    for (int col = 0; col < 12; ++col) {
        double gx = 0, gy = 0;
        for (int k = 0; k < 4; ++k) gx += wx[k] * G[12 * k + col], gy += wy[k] * G[12 * k + col];
        BS[col] = gx, BS[12 + col] = gy;
    }
    ToDofOrder(BS, 2);
}

void CPlateQua4thickIso::form_N_TMQ(double N[12], const double[4], const double[4]) const {
    double w[4];
    Bilinear(xi, eta, w);
    std::fill(N, N + 12, 0.0);
    for (int i = 0; i < 4; ++i) N[3 * i] = w[i];
}

void CPlateQua4thickIso::stiff_plate_local_TMQ(double K[144], const double x[4], const double y[4], double h,
                                               double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    std::fill(K, K + 144, 0.0);
    // Row r of the table is read as r + 1 points, hence the <= in the loops.
    const int row = m_nGaussRow - 2;
    for (int j = 0; j <= row; ++j)
        for (int s = 0; s <= row; ++s) {
            // The order within a point is fixed: SetPoint, form_djacb, form_Nxy, then the strain
            // matrices. Each step reads fields left by the one before, and a skipped step would
            // silently reuse the previous point's values.
            SetPoint(m_fGauss[row][j][0], m_fGauss[row][s][0]);
            const double w = m_fGauss[row][j][1] * m_fGauss[row][s][1];
            form_djacb(x, y);
            form_Nxy();
            double BB[36], BS[24];
            form_BB_TMQ(BB, h, E, nu);
            form_BS_TMQ(BS, h, E, nu);
            // D B once per point, then Bᵀ (D B).
            double DBB[36], DBS[24];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 12; ++c)
                    DBB[12 * r + c] = Db[3 * r] * BB[c] + Db[3 * r + 1] * BB[12 + c] + Db[3 * r + 2] * BB[24 + c];
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 12; ++c) DBS[12 * r + c] = Ds[2 * r] * BS[c] + Ds[2 * r + 1] * BS[12 + c];
            // Bending and shear are summed with the same points and weights; no reduced rule is
            // used for the shear.
            const double f = w * detJ;
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b) {
                    double v = 0;
                    for (int r = 0; r < 3; ++r) v += BB[12 * r + a] * DBB[12 * r + b];
                    for (int r = 0; r < 2; ++r) v += BS[12 * r + a] * DBS[12 * r + b];
                    K[12 * a + b] += f * v;
                }
        }
}

void CPlateQua4thickIso::eload_plate_Q_TMQ(double F[12], const double x[4], const double y[4], double q) {
    std::fill(F, F + 12, 0.0);
    const int row = m_nGaussRow - 2;
    for (int j = 0; j <= row; ++j)
        for (int s = 0; s <= row; ++s) {
            SetPoint(m_fGauss[row][j][0], m_fGauss[row][s][0]);
            // Only det J is needed here, so form_Nxy and cal_abc are not run.
            form_djacb(x, y);
            double N[12];
            form_N_TMQ(N, x, y);
            const double f = m_fGauss[row][j][1] * m_fGauss[row][s][1] * detJ * q;
            // The rotation entries stay zero. A 2 x 2 panel under q = 3 gets 3 at each w entry, 12
            // in total.
            for (int i = 0; i < 4; ++i) F[3 * i] += f * N[3 * i];
        }
}

void CPlateQua4thickIso::eload_plate_P_TMQ(double F[12], const double x[4], const double y[4], double P, double px,
                                           double py) {
    std::fill(F, F + 12, 0.0);
    double pxi = 0, peta = 0;
    if (!CPlanQua4Rot::NaturalCoordinates(x, y, px, py, pxi, peta)) return;
    constexpr double kLimit = 1.0 + 1e-5;
    // The small margin keeps a point on an edge despite rounding. Such a point passes in both
    // neighbouring elements, so the load should be attached to only one of them.
    if (std::fabs(pxi) > kLimit || std::fabs(peta) > kLimit) return;
    SetPoint(pxi, peta);
    double N[12];
    form_N_TMQ(N, x, y);
    for (int i = 0; i < 4; ++i) F[3 * i] = P * N[3 * i];
}

void CPlateQua4thickIso::eload_plate_L_TMQ(double F[12], const double x[4], const double y[4], const double q[2],
                                           const double lx[2], const double ly[2]) {
    std::fill(F, F + 12, 0.0);
    const double L = std::hypot(lx[1] - lx[0], ly[1] - ly[0]);
    if (L <= 1e-6) return;
    const int row = m_nGaussRow;
    for (int p = 0; p <= row; ++p) {
        // Maps the rule from [-1, 1] to s in [0, 1]; the weights are halved to match and then add
        // up to 1.
        const double s = (1 + m_fGauss[row][p][0]) / 2;
        const double w = m_fGauss[row][p][1] / 2;
        double pxi = 0, peta = 0;
        if (!CPlanQua4Rot::NaturalCoordinates(x, y, lx[0] + s * (lx[1] - lx[0]), ly[0] + s * (ly[1] - ly[0]), pxi,
                                              peta))
            continue;
        double N[4];
        Bilinear(pxi, peta, N);
        // The intensity is taken at the point itself: q from 0 to 6 over L = 2 gives 3 at the
        // middle and a total of 6. Unlike the point load there is no range test, so a point beyond
        // the element still adds its full share through extrapolated weights.
        const double f = w * L * (q[0] + s * (q[1] - q[0]));
        for (int i = 0; i < 4; ++i) F[3 * i] += f * N[i];
    }
}

// The caller must have run cal_abc; Db and Ds are passed in because they are the same at every
// point. The stored point is overwritten.
void CPlateQua4thickIso::ValuesAt(double out[5], double xi_, double eta_, const double x[4], const double y[4],
                                  const double u[12], const double Db[9], const double Ds[4], double h, double E,
                                  double nu) {
    SetPoint(xi_, eta_);
    form_djacb(x, y);
    form_Nxy();
    double BB[36], BS[24], kappa[3] = {}, gamma[2] = {};
    form_BB_TMQ(BB, h, E, nu);
    form_BS_TMQ(BS, h, E, nu);
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 3; ++r) kappa[r] += BB[12 * r + c] * u[c];
        for (int r = 0; r < 2; ++r) gamma[r] += BS[12 * r + c] * u[c];
    }
    for (int r = 0; r < 3; ++r) out[r] = Db[3 * r] * kappa[0] + Db[3 * r + 1] * kappa[1] + Db[3 * r + 2] * kappa[2];
    for (int r = 0; r < 2; ++r) out[3 + r] = Ds[2 * r] * gamma[0] + Ds[2 * r + 1] * gamma[1];
}

void CPlateQua4thickIso::stress_plate_TMQ(double out[20], const double x[4], const double y[4], const double u[12],
                                          double h, double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    // At a corner the bilinear weights single out that corner, so Qx and Qy rest on the strains of
    // its two edges alone.
    for (int n = 0; n < 4; ++n) ValuesAt(out + 5 * n, kXiNode[n], kEtaNode[n], x, y, u, Db, Ds, h, E, nu);
}

void CPlateQua4thickIso::extern_force_plate_TMQ(double F[12], const double x[4], const double y[4],
                                                const double u[12], double h, double E, double nu) {
    double K[144];
    stiff_plate_local_TMQ(K, x, y, h, E, nu);
    // Contains the forces from the displacements only; equivalent loads on the element are not
    // subtracted.
    for (int i = 0; i < 12; ++i) {
        F[i] = 0.0;
        for (int j = 0; j < 12; ++j) F[i] += K[12 * i + j] * u[j];
    }
}

void CPlateQua4thickIso::stress_plate_TMQ_gauss(double out[20], const double x[4], const double y[4],
                                                const double u[12], double h, double E, double nu) {
    cal_abc(x, y);
    double Db[9], Ds[4];
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    // Points are stored in corner order, so atPoint[k] belongs to weight N[k] below.
    double atPoint[4][5];
    for (int k = 0; k < 4; ++k)
        ValuesAt(atPoint[k], kGaussTwoPoint * kXiNode[k], kGaussTwoPoint * kEtaNode[k], x, y, u, Db, Ds, h, E, nu);
    // The bilinear field through the four points, at the corners: corner n
    // lies at (√3 ξ_n, √3 η_n) in the points' own square.
    constexpr double kR = 1.7320508075688772;
    std::fill(out, out + 20, 0.0);
    for (int n = 0; n < 4; ++n) {
        double N[4];
        // The weights are 1.866 for the nearest point, -0.5 for the two beside it and 0.134 for
        // the opposite one. Their sum is 1, so a constant field is kept, but a corner value can
        // exceed all four samples.
        Bilinear(kR * kXiNode[n], kR * kEtaNode[n], N);
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 5; ++v) out[5 * n + v] += N[k] * atPoint[k][v];
    }
}
