// The TCGC-T9 thick/thin plate triangle.
#include "elemsolver/plate_tri3_thick.h"

#include <algorithm>
#include <cmath>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "plate_tri_curvature.h"

using elemsolver::platetri::AreaCoordinates;
using elemsolver::platetri::CurvatureFromHessian;

namespace {

// P(L) = L (L - 1/2) (L - 1) and its second derivative.
double EdgeCubic(double L) { return L * (L - 0.5) * (L - 1.0); }
// EdgeCubic expands to L³ - 1.5 L² + 0.5 L, so this runs from -3 at L = 0 through 0 at 1/2 to 3 at
// L = 1.
double EdgeCubic2(double L) { return 6.0 * L - 3.0; }

}  // namespace

// r_p = 1 - 2 φ_p and m_p = (l_j² - l_k²) / l_p² of the stored edges.
CPlateTri3thick::NodeCoefficients CPlateTri3thick::Coefficients(int i) const {
    // Reads the edge data of cal_bcfa and the φ values current at the call. With φ = 0 the factors
    // r are 1, the thin-plate form; as φ nears 1/2 they go to 0 and the cubic terms fade out.
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    const double r[3] = {1.0 - 2.0 * fai1, 1.0 - 2.0 * fai2, 1.0 - 2.0 * fai3};
    const double l2s[3] = {l1 * l1, l2 * l2, l3 * l3};
    double m[3];
    // Squared lengths 2, 1, 1 give m = 0, -1, 1. An edge of zero length would divide by zero.
    for (int p = 0; p < 3; ++p) m[p] = (l2s[(p + 1) % 3] - l2s[(p + 2) % 3]) / l2s[p];
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    NodeCoefficients n{};
    // Summed over the three nodes i, the coefficients of one cubic cancel, so the three w
    // functions add up to L1 + L2 + L3 = 1 and a uniform shift is reproduced. For equal edges and
    // r = 1 they are -2, 1, 1. A change to one of these formulas must keep that balance.
    n.a[i] = -(r[j] + r[k]);
    n.a[j] = r[k] - m[j] * r[j];
    n.a[k] = r[j] + m[k] * r[k];
    n.s[i] = b[k] * r[k] - b[j] * r[j];
    n.s[j] = -(m[j] * b[j] * r[j] + b[k] * r[k]);
    n.s[k] = b[j] * r[j] - m[k] * b[k] * r[k];
    n.t[i] = c[j] * r[j] - c[k] * r[k];
    n.t[j] = m[j] * c[j] * r[j] + c[k] * r[k];
    n.t[k] = m[k] * c[k] * r[k] - c[j] * r[j];
    return n;
}

void CPlateTri3thick::cal_bcfa(const double x[3], const double y[3]) {
    b1 = y[1] - y[2], b2 = y[2] - y[0], b3 = y[0] - y[1];
    c1 = x[2] - x[1], c2 = x[0] - x[2], c3 = x[1] - x[0];
    A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    // Resets φ, so shape functions taken straight after this call are the thin-plate ones until
    // SetShearParameters runs. Edge i below lies opposite node i.
    fai1 = fai2 = fai3 = 0.0;
    l1 = std::sqrt(c1 * c1 + b1 * b1);
    l2 = std::sqrt(c2 * c2 + b2 * b2);
    l3 = std::sqrt(c3 * c3 + b3 * b3);
}

// Takes E, nu, h in that order, unlike the public methods with h, E, nu. The last term has the
// factor 1/2 because BB holds the doubled 2 w,xy.
void CPlateTri3thick::form_Db(double Db[9], double E, double nu, double h) const {
    const double D = E * h * h * h / (12.0 * (1.0 - nu * nu));
    const double values[9] = {D, nu * D, 0.0, nu * D, D, 0.0, 0.0, 0.0, D * (1.0 - nu) / 2.0};
    std::copy(values, values + 9, Db);
}

void CPlateTri3thick::form_Ds(double Ds[4], double E, double nu, double h) const {
    // This is 5/6 of G h with G = E / (2 (1 + nu)); E = 12, h = 1, nu = 0 gives 5.
    const double k = 5.0 * E * h / (12.0 * (1.0 + nu));
    Ds[0] = k, Ds[1] = 0.0, Ds[2] = 0.0, Ds[3] = k;
}

void CPlateTri3thick::SetShearParameters(double h, double nu) {
    const double l[3] = {l1, l2, l3};
    double fai[3];
    for (int i = 0; i < 3; ++i) {
        const double ratio = h * h / (l[i] * l[i]);
        fai[i] = ratio / (2.0 * ratio + 5.0 * (1.0 - nu) / 6.0);
    }
    fai1 = fai[0], fai2 = fai[1], fai3 = fai[2];
}

// Second derivatives of the functions in ShapeValues, stored in the order w, θx, θy per node. The
// two methods must change together, or the stiffness and the load vectors would describe different
// deflections. The linear term L_i of w leaves no trace here.
void CPlateTri3thick::ShapeHessians(double hess[9][3][3]) const {
    const double L[3] = {L1, L2, L3};
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const NodeCoefficients n = Coefficients(i);
        double(&w)[3][3] = hess[3 * i];
        double(&tx)[3][3] = hess[3 * i + 1];
        double(&ty)[3][3] = hess[3 * i + 2];
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) w[p][q] = tx[p][q] = ty[p][q] = 0.0;
        for (int p = 0; p < 3; ++p) {
            w[p][p] = n.a[p] * EdgeCubic2(L[p]);
            tx[p][p] = 0.5 * n.s[p] * EdgeCubic2(L[p]);
            ty[p][p] = -0.5 * n.t[p] * EdgeCubic2(L[p]);
        }
        // ½ L_i (b_j L_k - b_k L_j) and -½ L_i (c_k L_j - c_j L_k).
        tx[i][k] = tx[k][i] = 0.5 * b[j];
        tx[i][j] = tx[j][i] = -0.5 * b[k];
        ty[i][j] = ty[j][i] = -0.5 * c[k];
        ty[i][k] = ty[k][i] = 0.5 * c[j];
    }
}

// EdgeCubic is zero at L = 0 and L = 1, so at a corner that node's w function is 1 and the other
// eight values are 0.
void CPlateTri3thick::ShapeValues(double N[9]) const {
    const double L[3] = {L1, L2, L3};
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const NodeCoefficients n = Coefficients(i);
        double sw = 0.0, sx = 0.0, sy = 0.0;
        for (int p = 0; p < 3; ++p) {
            sw += n.a[p] * EdgeCubic(L[p]);
            sx += n.s[p] * EdgeCubic(L[p]);
            sy += n.t[p] * EdgeCubic(L[p]);
        }
        N[3 * i] = L[i] + sw;
        N[3 * i + 1] = 0.5 * (L[i] * (b[j] * L[k] - b[k] * L[j]) + sx);
        N[3 * i + 2] = -0.5 * (L[i] * (c[k] * L[j] - c[j] * L[k]) + sy);
    }
}

// Sets φ anew on each call because cal_bcfa clears it. E stays unnamed since φ depends on h and nu
// alone. The curvatures are not negated here, unlike in the thin triangle's form_LF_TGC_9, so
// moments have the opposite sign convention.
void CPlateTri3thick::form_BB_TCGC_T9(double BB[27], double h, double /*E*/, double nu) {
    SetShearParameters(h, nu);
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    double hess[9][3][3];
    ShapeHessians(hess);
    for (int col = 0; col < 9; ++col) {
        double curvature[3];
        CurvatureFromHessian(hess[col], b, c, A, curvature);
        for (int row = 0; row < 3; ++row) BB[9 * row + col] = curvature[row];
    }
}

void CPlateTri3thick::form_BS_TCGC_T9(double BS[18], double h, double /*E*/, double nu) {
    SetShearParameters(h, nu);
    const double L[3] = {L1, L2, L3};
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    const double fai[3] = {fai1, fai2, fai3};
    for (int row = 0; row < 2; ++row) {
        // Row 0 is the x strain with b, row 1 the y strain with c; the formulas are otherwise the
        // same.
        const double* d = row == 0 ? b : c;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            const double Tj = d[i] * L[k] - d[k] * L[i];
            const double Tk = d[j] * L[i] - d[i] * L[j];
            double* out = BS + 9 * row + 3 * i;
            // Every term carries a φ, so the shear strain dies out as the plate gets thin and the
            // shear stiffness does not lock it. Equal w at the three nodes cancels between
            // neighbouring nodes and gives no strain.
            out[0] = -(fai[j] * Tj - fai[k] * Tk) / A;
            out[1] = -(b[j] * fai[j] * Tj + b[k] * fai[k] * Tk) / (2.0 * A);
            out[2] = -(c[j] * fai[j] * Tj + c[k] * fai[k] * Tk) / (2.0 * A);
        }
    }
}

void CPlateTri3thick::form_N_TCGC_T9(double N[9], const double x[3], const double y[3]) {
    // Clears φ as a side effect, so loads are spread with the thin-plate functions whatever the
    // thickness. L1 to L3 are untouched, which lets callers use SetL beforehand.
    cal_bcfa(x, y);
    ShapeValues(N);
}

// Interpolates three moments linearly from nine corner parameters: row 0 uses columns 0 to 2, row
// 1 columns 3 to 5, row 2 columns 6 to 8.
void CPlateTri3thick::form_PM_Q(double PM[27]) const {
    std::fill(PM, PM + 27, 0.0);
    const double L[3] = {L1, L2, L3};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i) PM[9 * row + 3 * row + i] = L[i];
}

// Shears from equilibrium of the linear moments: Qx = Mx,x + Mxy,y and Qy = My,y + Mxy,x. The
// derivatives of L are constants b / 2A and c / 2A, so the result does not depend on the point,
// but cal_bcfa must have run.
void CPlateTri3thick::form_PT_Q(double PT[18]) const {
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    std::fill(PT, PT + 18, 0.0);
    for (int i = 0; i < 3; ++i) {
        PT[i] = b[i] / (2.0 * A);
        PT[6 + i] = c[i] / (2.0 * A);
        PT[9 + 3 + i] = c[i] / (2.0 * A);
        PT[9 + 6 + i] = b[i] / (2.0 * A);
    }
}

void CPlateTri3thick::stiff_plate_local_TCGC_T9(double K[81], const double x[3], const double y[3], double h,
                                                double E, double nu) {
    // The geometry is constant over the element, so once is enough; φ is set inside the BB and BS
    // calls of the loop.
    cal_bcfa(x, y);
    double Db[9], Ds[4], BB[27], BS[18], bend[81], shear[81];
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    std::fill(K, K + 81, 0.0);
    for (int p = 0; p < m_nPoint; ++p) {
        const double* point = m_fTri[m_nTriRule][p];
        SetL(point[0], point[1], point[2]);
        form_BB_TCGC_T9(BB, h, E, nu);
        form_BS_TCGC_T9(BS, h, E, nu);
        mut_matrix_lr_1(bend, BB, Db, BB, 9, 3, 3, 9);
        mut_matrix_lr_1(shear, BS, Ds, BS, 9, 2, 2, 9);
        for (int i = 0; i < 81; ++i) K[i] += point[3] * A * (bend[i] + shear[i]);
    }
}

void CPlateTri3thick::eload_plate_Q_TCGC_T9(double F[9], const double x[3], const double y[3], double q) {
    std::fill(F, F + 9, 0.0);
    double N[9];
    for (int p = 0; p < m_nPoint; ++p) {
        const double* point = m_fTri[m_nTriRule][p];
        SetL(point[0], point[1], point[2]);
        // Has to precede the sum below: it is this call that sets A for the current triangle.
        form_N_TCGC_T9(N, x, y);
        for (int i = 0; i < 9; ++i) F[i] += point[3] * A * q * N[i];
    }
}

// The three inputs scale separate parts of N. Passing P for both sThetaX and sThetaY gives the
// consistent vector P N; passing 0 for both leaves just the transverse nodal forces.
void CPlateTri3thick::eload_plate_P_TCGC_T9(double F[9], const double x[3], const double y[3], double P, double px,
                                            double py, double sThetaX, double sThetaY) {
    double L[3], N[9];
    AreaCoordinates(x, y, px, py, L);
    SetL(L[0], L[1], L[2]);
    form_N_TCGC_T9(N, x, y);
    for (int i = 0; i < 3; ++i) {
        F[3 * i] = P * N[3 * i];
        F[3 * i + 1] = sThetaX * N[3 * i + 1];
        F[3 * i + 2] = sThetaY * N[3 * i + 2];
    }
}

void CPlateTri3thick::eload_plate_L_TCGC_T9(double F[9], const double x[3], const double y[3], const double q[2],
                                            const double lx[2], const double ly[2]) {
    std::fill(F, F + 9, 0.0);
    const double len = get_dist(lx[0], ly[0], lx[1], ly[1]);
    // F is cleared before this return, so a degenerate line contributes zeros.
    if (len <= 1e-6) return;
    double L[3], N[9];
    for (int g = 0; g <= m_nGaussRow; ++g) {
        // t runs from len at abscissa -1 down to 0 at +1. With len = 2 and abscissa 0 the point is
        // the middle and the load is the mean of q[0] and q[1].
        const double t = len / 2.0 - (len / 2.0) * m_fGauss[m_nGaussRow][g][0];
        AreaCoordinates(x, y, lx[0] + (lx[1] - lx[0]) * t / len, ly[0] + (ly[1] - ly[0]) * t / len, L);
        SetL(L[0], L[1], L[2]);
        form_N_TCGC_T9(N, x, y);
        const double factor = (len / 2.0) * m_fGauss[m_nGaussRow][g][1] * (q[0] + (q[1] - q[0]) * t / len);
        for (int i = 0; i < 9; ++i) F[i] += factor * N[i];
    }
}

void CPlateTri3thick::extern_force_plate_TCGC_T9(double F[9], const double x[3], const double y[3],
                                                 const double u[9], double h, double E, double nu) {
    double K[81];
    stiff_plate_local_TCGC_T9(K, x, y, h, E, nu);
    mut_matrix(F, K, u, 9, 9, 1);
}

// Builds the matrix that turns nodal displacements into the nine moment parameters of form_PM_Q,
// as the inverse of Hm times Gm. Hm integrates the compliance of the assumed moments and shears,
// Gm their product with the element's strains.
void CPlateTri3thick::form_alphaM_Q(double G[81], const double x[3], const double y[3], double h, double E,
                                    double nu) {
    cal_bcfa(x, y);
    double Db[9], Ds[4], ones[3] = {1.0, 1.0, 1.0};
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    // Called for the inverse left in the first argument. The right side is a dummy whose solution
    // is not read, so the second call can take it over. From here on Db and Ds are compliances.
    gaussj(Db, 3, ones, 1);
    gaussj(Ds, 2, ones, 1);
    double Hm[81] = {}, Gm[81] = {};
    double BB[27], BS[18], PM[27], PT[18], t1[81], t2[81], shearH[81];
    // The shear field is constant over the element: its part of H once.
    form_PT_Q(PT);
    mut_matrix_lr_1(shearH, PT, Ds, PT, 9, 2, 2, 9);
    for (int p = 0; p < m_nPoint; ++p) {
        const double* point = m_fTri[m_nTriRule][p];
        SetL(point[0], point[1], point[2]);
        form_BB_TCGC_T9(BB, h, E, nu);
        form_BS_TCGC_T9(BS, h, E, nu);
        form_PM_Q(PM);
        const double w = point[3] * A;
        mut_matrix_lr_1(t1, PM, Db, PM, 9, 3, 3, 9);
        for (int i = 0; i < 81; ++i) Hm[i] += w * (t1[i] + shearH[i]);
        mut_matrix_1(t1, PM, BB, 9, 3, 9);
        mut_matrix_1(t2, PT, BS, 9, 2, 9);
        for (int i = 0; i < 81; ++i) Gm[i] += w * (t1[i] + t2[i]);
    }
    double inverse[81] = {};
    // The step of 10 in a 9 x 9 array walks the diagonal, which starts the matrix as the identity.
    for (int i = 0; i < 9; ++i) inverse[10 * i] = 1.0;
    GetInverse(Hm, inverse, 9, 9, 1e-15);
    mut_matrix(G, inverse, Gm, 9, 9, 9);
}

// Evaluates at the point last given to SetL. Without shearFromStrain, out[3] and out[4] are left
// untouched and the caller has to fill them.
void CPlateTri3thick::Values(double out[5], const double Db[9], const double Ds[4], const double u[9], double h,
                             double E, double nu, bool shearFromStrain) {
    double BB[27], strain[3];
    form_BB_TCGC_T9(BB, h, E, nu);
    mut_matrix(strain, BB, u, 3, 9, 1);
    mut_matrix(out, Db, strain, 3, 3, 1);
    if (!shearFromStrain) return;
    double BS[18], gamma[2];
    form_BS_TCGC_T9(BS, h, E, nu);
    mut_matrix(gamma, BS, u, 2, 9, 1);
    mut_matrix(out + 3, Ds, gamma, 2, 2, 1);
}

void CPlateTri3thick::stress_plate_TCGC_T9(double out[15], const double x[3], const double y[3], const double u[9],
                                           double h, double E, double nu) {
    double Db[9], Ds[4], PT[18], G[81], alpha[9], Q[2];
    // Comes first because it runs cal_bcfa, whose b, c and A form_PT_Q needs. It inverts its own
    // copies of Db and Ds, so both are formed again here. It also moves L, which SetL corrects
    // below.
    form_alphaM_Q(G, x, y, h, E, nu);
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    form_PT_Q(PT);
    mut_matrix(alpha, G, u, 9, 9, 1);
    mut_matrix(Q, PT, alpha, 2, 9, 1);
    for (int n = 0; n < 3; ++n) {
        SetL(n == 0, n == 1, n == 2);
        Values(out + 5 * n, Db, Ds, u, h, E, nu, false);
        // The shears come from the assumed moment field and are constant, so the three nodes get
        // the same pair; the moments come from the curvatures at each corner.
        out[5 * n + 3] = Q[0];
        out[5 * n + 4] = Q[1];
    }
}

void CPlateTri3thick::stress_plate_TCGC_T9_hammer(double out[15], const double x[3], const double y[3],
                                                  const double u[9], double h, double E, double nu) {
    cal_bcfa(x, y);
    double Db[9], Ds[4], v[5];
    form_Db(Db, E, nu, h);
    form_Ds(Ds, E, nu, h);
    std::fill(out, out + 15, 0.0);
    // Midpoints of edges 2-3, 3-1 and 1-2 and the nodes of each edge.
    const double points[3][3] = {{0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}, {0.5, 0.5, 0.0}};
    const int ends[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int e = 0; e < 3; ++e) {
        SetL(points[e][0], points[e][1], points[e][2]);
        Values(v, Db, Ds, u, h, E, nu, true);
        for (int end : ends[e])
            for (int c = 0; c < 5; ++c) out[5 * end + c] += v[c];
    }
    // Each node lies on two edges and has received two sums, so half is their mean. Values 4, 6, 8
    // on edges 2-3, 3-1, 1-2 give 7, 6 and 5. Shears here follow the strains at the midpoints,
    // unlike in stress_plate_TCGC_T9.
    for (int i = 0; i < 15; ++i) out[i] *= 0.5;
}
