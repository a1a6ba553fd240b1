/*
 * Computes stiffness, loads and stresses of a three-node plane stress triangle whose nodes carry
 * two displacements and a rotation. The geometry from abc (coefficients a, b, c and the area) and
 * the area coordinates L are members shared by the methods: abc comes first, then L is set for a
 * point, and only then may the strain matrices be formed. Both stiffness variants finish by
 * condensing eight internal parameters out of the 9 x 9 matrix. Loads and stresses work on the
 * nodal freedoms alone.
 */
#include "elemsolver/plan_tri3_rot.h"

#include <cmath>
#include <cstring>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/plane_stress.h"

namespace {

constexpr int kTriRuleSeven = 3;  // triangle rule of the coupling and internal parts

}  // namespace

// Indices run cyclically, so b[i] / (2 area) and c[i] / (2 area) are the x and y derivatives of
// L[i]. The area is signed and positive for counterclockwise nodes.
void CPlanTri3Rot::abc(const double x[3], const double y[3]) {
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        a[i] = x[j] * y[k] - x[k] * y[j];
        b[i] = y[j] - y[k];
        c[i] = x[k] - x[j];
    }
    area = (a[0] + a[1] + a[2]) / 2.0;
}

void CPlanTri3Rot::areaCoordinates(const double x[3], const double y[3], double xp, double yp) {
    L[0] = area_tri(xp, yp, x[1], y[1], x[2], y[2]) / area;
    L[1] = area_tri(x[0], y[0], xp, yp, x[2], y[2]) / area;
    L[2] = area_tri(x[0], y[0], x[1], y[1], xp, yp) / area;
}

// Refreshes the geometry and L as side effects, which the line load relies on.
void CPlanTri3Rot::cal_N(double N[2][9], const double x[3], const double y[3], double xp,
                         double yp) {
    abc(x, y);
    areaCoordinates(x, y, xp, yp);
    std::memset(N, 0, sizeof(double) * 18);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        N[0][3 * i] = L[i];
        N[1][3 * i + 1] = L[i];
        // The rotation functions vanish at all three nodes, where at most one L differs from zero,
        // so the translations remain the true nodal displacements. They also vanish on the side
        // opposite node i.
        N[0][3 * i + 2] = L[i] / 2.0 * (b[k] * L[j] - b[j] * L[k]);
        N[1][3 * i + 2] = L[i] / 2.0 * (c[k] * L[j] - c[j] * L[k]);
    }
}

// Ignores its coordinate arguments and reads the stored b, c, area and L, so abc and L must be up
// to date.
void CPlanTri3Rot::BMATX(double B[3][9], const double*, const double*) {
    std::memset(B, 0, sizeof(double) * 27);
    const double a2 = 2.0 * area;
    const double a4 = 4.0 * area;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        B[0][3 * i] = b[i] / a2;
        // Derivative of the rotation function by the product rule; the part from differentiating
        // L[j] and L[k] is L[i] (b[k] b[j] - b[j] b[k]) = 0 and drops out. The same happens in the
        // y and shear rows.
        B[0][3 * i + 2] = b[i] * (b[k] * L[j] - b[j] * L[k]) / a4;
        B[1][3 * i + 1] = c[i] / a2;
        B[1][3 * i + 2] = c[i] * (c[k] * L[j] - c[j] * L[k]) / a4;
        B[2][3 * i] = c[i] / a2;
        B[2][3 * i + 1] = b[i] / a2;
        B[2][3 * i + 2] =
            ((c[i] * b[k] + b[i] * c[k]) * L[j] - (c[i] * b[j] + b[i] * c[j]) * L[k]) / a4;
    }
}

// Strains of four internal functions, each used for both displacement directions. The first three
// are f_m = L_j L_k (L_j - 1/2), which is zero at the corners, on the two sides meeting at node m,
// and at the middle of the side opposite it.
void CPlanTri3Rot::BLAMBDAMATX(double BL[3][8], const double*, const double*) {
    std::memset(BL, 0, sizeof(double) * 24);
    const double a2 = 2.0 * area;
    double dx[4];
    double dy[4];
    for (int m = 0; m < 3; ++m) {
        const int j = (m + 1) % 3;
        const int k = (m + 2) % 3;
        const double dLj = L[k] * (2.0 * L[j] - 0.5);  // d f_m / d L_j
        const double dLk = L[j] * (L[j] - 0.5);        // d f_m / d L_k
        dx[m] = (b[j] * dLj + b[k] * dLk) / a2;
        dy[m] = (c[j] * dLj + c[k] * dLk) / a2;
    }
    // The fourth function is the bubble L0 L1 L2, which is zero on the whole boundary.
    dx[3] = (b[0] * L[1] * L[2] + b[1] * L[2] * L[0] + b[2] * L[0] * L[1]) / a2;
    dy[3] = (c[0] * L[1] * L[2] + c[1] * L[2] * L[0] + c[2] * L[0] * L[1]) / a2;
    for (int m = 0; m < 4; ++m) {
        BL[0][2 * m] = dx[m];
        BL[1][2 * m + 1] = dy[m];
        BL[2][2 * m] = dy[m];
        BL[2][2 * m + 1] = dx[m];
    }
}

// Eliminates the internal parameters statically: no load acts on them, so they equal -H⁻¹ G u and
// the stiffness left for the nodes is K - Gᵀ H⁻¹ G. Needs abc beforehand and leaves L at the last
// integration point.
void CPlanTri3Rot::condenseModes(double K[81], const double x[3], const double y[3],
                                 const double D[9], double t) {
    double G[72] = {};
    double H[64] = {};
    double B[3][9];
    double BL[3][8];
    double part[72];
    for (int g = 0; g < 7; ++g) {
        const double* p = m_fTri[kTriRuleSeven][g];
        L[0] = p[0];
        L[1] = p[1];
        L[2] = p[2];
        const double f = t * area * p[3];
        BMATX(B, x, y);
        BLAMBDAMATX(BL, x, y);
        // G couples internal and nodal strains (8 x 9); H below is the stiffness of the internal
        // parameters alone (8 x 8) and uses only the first 64 entries of part.
        mut_matrix_lr_1(part, &BL[0][0], D, &B[0][0], 8, 3, 3, 9);
        for (int n = 0; n < 72; ++n) G[n] += f * part[n];
        mut_matrix_lr_1(part, &BL[0][0], D, &BL[0][0], 8, 3, 3, 8);
        for (int n = 0; n < 64; ++n) H[n] += f * part[n];
    }
    double Hinv[64] = {};
    // GetInverse takes the identity as right-hand side; 9 * n steps along the diagonal of an 8 x 8
    // matrix.
    for (int n = 0; n < 8; ++n) Hinv[9 * n] = 1.0;
    GetInverse(H, Hinv, 8, 8, 1e-15);
    double condensed[81];
    mut_matrix_lr_1(condensed, G, Hinv, G, 9, 8, 8, 9);
    for (int n = 0; n < 81; ++n) K[n] -= condensed[n];
}

void CPlanTri3Rot::stiff_plan_trirot(double K[81], const double x[3], const double y[3],
                                     double t, double E, double nu) {
    abc(x, y);
    double D[9];
    PlaneStressD(D, E, nu);
    std::memset(K, 0, sizeof(double) * 81);
    double B[3][9];
    double part[81];
    // The nodal part follows the rule chosen by m_nTriRule and m_nPoint, while condenseModes keeps
    // its own fixed rule. The two counts must belong together.
    for (int g = 0; g < m_nPoint; ++g) {
        const double* p = m_fTri[m_nTriRule][g];
        L[0] = p[0];
        L[1] = p[1];
        L[2] = p[2];
        BMATX(B, x, y);
        mut_matrix_lr_1(part, &B[0][0], D, &B[0][0], 9, 3, 3, 9);
        const double f = t * area * p[3];
        for (int n = 0; n < 81; ++n) K[n] += f * part[n];
    }
    condenseModes(K, x, y, D, t);
}

// Differs from stiff_plan_trirot in the nodal part, which is taken at the centroid alone and then
// gets a small extra term on the rotations.
void CPlanTri3Rot::stiff_plan_trirot_forshell(double K[81], const double x[3], const double y[3],
                                              double t, double E, double nu) {
    abc(x, y);
    double D[9];
    PlaneStressD(D, E, nu);
    double B[3][9];
    L[0] = L[1] = L[2] = 1.0 / 3.0;
    BMATX(B, x, y);
    mut_matrix_lr_1(K, &B[0][0], D, &B[0][0], 9, 3, 3, 9);
    for (int n = 0; n < 81; ++n) K[n] *= t * area;
    // One millionth of the mean drilling diagonal resists equal rotations.
    const double l = (K[2 * 9 + 2] + K[5 * 9 + 5] + K[8 * 9 + 8]) * 3.333333333333333e-7;
    // Rows of the added 3 x 3 block sum to 2l - l - l = 0, so it acts on differences between the
    // rotations. If the three diagonals sum to 3e6, l is 1: 2 is added on the diagonal and 1
    // subtracted beside it. The mean has to be taken before this changes K.
    const int rot[3] = {2, 5, 8};
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s) K[rot[r] * 9 + rot[s]] += l * (r == s ? 2.0 : -1.0);
    condenseModes(K, x, y, D, t);
}

void CPlanTri3Rot::eload_plan_trirot_mian(double F[9], const double x[3], const double y[3],
                                          double q, double alpha) {
    // Each L integrates to a third of the area, hence equal shares; no moments are passed to the
    // rotations. The angle alpha is in radians.
    const double share = q * area_tri(x[0], y[0], x[1], y[1], x[2], y[2]) / 3.0;
    for (int i = 0; i < 3; ++i) {
        F[3 * i] = share * std::cos(alpha);
        F[3 * i + 1] = share * std::sin(alpha);
        F[3 * i + 2] = 0.0;
    }
}

// Distributes force and moment alike by the area coordinates of the load point; the rotation
// functions of cal_N are not used here.
void CPlanTri3Rot::eload_plan_trirot_dian(double F[9], const double x[3], const double y[3],
                                          double P, double xp, double yp, double alpha,
                                          double M) {
    abc(x, y);
    areaCoordinates(x, y, xp, yp);
    for (int i = 0; i < 3; ++i) {
        F[3 * i] = P * std::cos(alpha) * L[i];
        F[3 * i + 1] = P * std::sin(alpha) * L[i];
        F[3 * i + 2] = M * L[i];
    }
}

void CPlanTri3Rot::eload_plan_trirot_xian(double F[9], const double x[3], const double y[3],
                                          double q1, double q2, const double X[2],
                                          const double Y[2], double alpha) {
    std::memset(F, 0, sizeof(double) * 9);
    abc(x, y);
    const double len = get_dist(X[0], Y[0], X[1], Y[1]);
    // Written as a negation so that a NaN length also returns, with F zero. It also protects the
    // division by len in LineLoadGaussPoint.
    if (!(len > 1e-7)) return;
    const double ca = std::cos(alpha);
    const double sa = std::sin(alpha);
    double N[2][9];
    // Row m_nGaussRow holds m_nGaussRow + 1 points, hence the inclusive bound.
    for (int g = 0; g <= m_nGaussRow; ++g) {
        const LineLoadPoint p = LineLoadGaussPoint(*this, g, X, Y, q1, q2, len);
        const double xg = p.x, yg = p.y, qg = p.q, w = p.weight;
        cal_N(N, x, y, xg, yg);
        for (int i = 0; i < 3; ++i) {
            F[3 * i] += ca * w * L[i] * qg;
            F[3 * i + 1] += sa * w * L[i] * qg;
            // Here the load does reach the rotations, through the displacements that a unit
            // rotation causes at the point.
            F[3 * i + 2] += (ca * qg * N[0][3 * i + 2] + sa * qg * N[1][3 * i + 2]) * w;
        }
    }
}

// The caller must have run abc and set L. Only the nodal freedoms enter the strain; the condensed
// parameters contribute nothing.
void CPlanTri3Rot::stressAtStoredL(double sigma[3], const double x[3], const double y[3],
                                   const double ue[9], double E, double nu) {
    double D[9];
    PlaneStressD(D, E, nu);
    double B[3][9];
    BMATX(B, x, y);
    double strain[3];
    mut_matrix(strain, &B[0][0], ue, 3, 9, 1);
    mut_matrix(sigma, D, strain, 3, 3, 1);
}

void CPlanTri3Rot::stress_plan_tri3_rot(double S[9], const double x[3], const double y[3],
                                        const double ue[9], double, double E, double nu) {
    abc(x, y);
    for (int i = 0; i < 3; ++i) {
        // Node i is the point where L[i] = 1 and the others are 0. The result is stored as three
        // stresses per node.
        L[0] = L[1] = L[2] = 0.0;
        L[i] = 1.0;
        stressAtStoredL(S + 3 * i, x, y, ue, E, nu);
    }
}

void CPlanTri3Rot::stress_plan_tri3_rot_hammer(double S[9], const double x[3], const double y[3],
                                               const double ue[9], double, double E,
                                               double nu) {
    abc(x, y);
    std::memset(S, 0, sizeof(double) * 9);
    // Midpoint of the edge opposite node `skip`, shared by the other two nodes.
    for (int skip = 0; skip < 3; ++skip) {
        for (int i = 0; i < 3; ++i) L[i] = i == skip ? 0.0 : 0.5;
        double sigma[3];
        stressAtStoredL(sigma, x, y, ue, E, nu);
        for (int i = 0; i < 3; ++i)
            if (i != skip)
                for (int r = 0; r < 3; ++r) S[3 * i + r] += sigma[r];
    }
    // Each node collected the two sides that meet at it. With values 10, 20, 30 at the midpoints
    // opposite nodes 0, 1, 2, node 0 gets (20 + 30) / 2 = 25.
    for (int n = 0; n < 9; ++n) S[n] /= 2.0;
}
