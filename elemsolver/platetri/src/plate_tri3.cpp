// The TGC-9 thin plate triangle.
#include "elemsolver/plate_tri3.h"

#include <algorithm>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/fixed_products.h"
#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"
#include "plate_tri_curvature.h"

using elemsolver::platetri::AreaCoordinates;
using elemsolver::platetri::CurvatureFromHessian;

namespace {

// Rows 1 to 6 of C: pure numbers.
constexpr double kCFixed[6][9] = {
    {0, -1, 1, 0, 0, 0, 0, 0, 0},  {1, 0, -1, 0, 0, 0, 0, 0, 0},  {0, 0, 0, -1, -1, -1, 1, 1, 1},
    {0, 6, 6, 0, 1, 0, 0, 0, 1},   {6, 0, 6, 0, 0, 1, 1, 0, 0},   {6, 6, 0, 1, 0, 0, 0, 1, 0},
};
// Rows 7 to 9 of C, columns 4 to 9: multiples of s_i.
constexpr double kCSlope[3][6] = {{1, -3, 5, 1, 5, -3}, {5, 1, -3, -3, 1, 5}, {-3, 5, 1, 5, -3, 1}};

// An entry of G: coefficient times a geometric symbol (0 the number 1,
// 1..3 b1..b3, 4..6 c1..c3); rows and columns 1-based.
struct GEntry {
    int row, col;
    double coef;
    // Index into the symbol array that form_G_TGC_9 builds from the current b and c, which lets
    // the table itself stay constant.
    int symbol;
};
// Columns run in threes per node: w, θx, θy. No row and column pair occurs twice, which matters
// because form_G_TGC_9 assigns rather than adds; a second entry for one place would replace the
// first.
constexpr GEntry kG[] = {
    {1, 4, -1, 0}, {1, 7, 1, 0},  {2, 1, 1, 0},  {2, 7, -1, 0},                                  //
    {3, 2, -1, 1}, {3, 3, -1, 4}, {3, 5, -1, 2}, {3, 6, -1, 5}, {3, 8, -1, 3}, {3, 9, -1, 6},    //
    {4, 4, 6, 0},  {4, 5, -1, 1}, {4, 6, -1, 4}, {4, 7, 6, 0},  {4, 8, 1, 1},  {4, 9, 1, 4},     //
    {5, 1, 6, 0},  {5, 2, 1, 2},  {5, 3, 1, 5},  {5, 7, 6, 0},  {5, 8, -1, 2}, {5, 9, -1, 5},    //
    {6, 1, 6, 0},  {6, 2, -1, 3}, {6, 3, -1, 6}, {6, 4, 6, 0},  {6, 5, 1, 3},  {6, 6, 1, 6},     //
    {7, 5, 1, 4},  {7, 6, -1, 1}, {7, 8, 1, 4},  {7, 9, -1, 1},                                  //
    {8, 2, 1, 5},  {8, 3, -1, 2}, {8, 8, 1, 5},  {8, 9, -1, 2},                                  //
    {9, 2, 1, 6},  {9, 3, -1, 3}, {9, 5, 1, 6},  {9, 6, -1, 3},
};

// The cubic columns 4..9 of F: L_a^2 L_b + L1 L2 L3 / 2.
constexpr int kCubic[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 2}, {1, 0}, {2, 1}};

}  // namespace

namespace elemsolver::platetri {
// A point outside the triangle gives a negative coordinate and nothing is clamped. For the
// triangle (0,0), (1,0), (0,1) the point (0.25, 0.25) gives L = (0.5, 0.25, 0.25). The triangle's
// area must not be zero.
void AreaCoordinates(const double x[3], const double y[3], double px, double py, double L[3]) {
    const double A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
    L[0] = area_tri(px, py, x[1], y[1], x[2], y[2]) / A;
    L[1] = area_tri(x[0], y[0], px, py, x[2], y[2]) / A;
    L[2] = area_tri(x[0], y[0], x[1], y[1], px, py) / A;
}
}  // namespace elemsolver::platetri

// The arguments come as E, mu, t, while the methods that call it take t, E, mu. The last diagonal
// term carries the factor 1/2 because the third curvature in B is already the doubled 2 w,xy. With
// E = 12, t = 1, mu = 0 the diagonal is 1, 1, 0.5.
void CPlateTri3::form_D(double D[9], double E, double mu, double t) const {
    const double D0 = E * t * t * t / (12.0 * (1.0 - mu * mu));
    const double values[9] = {D0, mu * D0, 0.0, mu * D0, D0, 0.0, 0.0, 0.0, D0 * (1.0 - mu) / 2.0};
    std::copy(values, values + 9, D);
}

void CPlateTri3::cal_bcfa(const double x[3], const double y[3]) {
    b1 = y[1] - y[2], b2 = y[2] - y[0], b3 = y[0] - y[1];
    c1 = x[2] - x[1], c2 = x[0] - x[2], c3 = x[1] - x[0];
    // Negated dot products of edge vectors. As the three edges sum to zero, r31 + r12 equals the
    // squared length of the edge opposite node 1: for (0,0), (1,0), (0,1) both are 1 and the sum
    // is 2.
    r23 = -(b2 * b3 + c2 * c3), r31 = -(b3 * b1 + c3 * c1), r12 = -(b1 * b2 + c1 * c2);
    A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
}

void CPlateTri3::form_C_TGC_9(double C[81]) const {
    for (int r = 0; r < 6; ++r) std::copy(kCFixed[r], kCFixed[r] + 9, C + 9 * r);
    // Normal-slope rows: a Laplacian-like block in r over the linear
    // columns, multiples of its diagonal / 12 over the cubic ones.
    const double R[3][3] = {{r31 + r12, -r12, -r31}, {-r12, r12 + r23, -r23}, {-r31, -r23, r23 + r31}};
    for (int i = 0; i < 3; ++i) {
        double* row = C + 9 * (6 + i);
        // The rows of R sum to zero, so equal values in the three linear columns, a constant
        // deflection, give no normal slope.
        for (int j = 0; j < 3; ++j) row[j] = R[i][j] / A;
        const double s = R[i][i] / (12.0 * A);
        for (int j = 0; j < 6; ++j) row[3 + j] = kCSlope[i][j] * s;
    }
}

void CPlateTri3::form_G_TGC_9(double G[81]) const {
    const double symbol[7] = {1.0, b1, b2, b3, c1, c2, c3};
    std::fill(G, G + 81, 0.0);
    // The table counts from 1: {4, 5, -1, 1} puts -b1 at G[9 x 3 + 4] = G[31].
    for (const GEntry& e : kG) G[9 * (e.row - 1) + e.col - 1] = e.coef * symbol[e.symbol];
}

void CPlateTri3::form_G_TGC_9_OLD(double G[81]) const {
    double rotations[81];
    form_G_TGC_9(rotations);
    // θx = ∂w/∂y and θy = -∂w/∂x: the slope columns are (-G_θy, G_θx).
    for (int r = 0; r < 9; ++r)
        for (int n = 0; n < 3; ++n) {
            G[9 * r + 3 * n] = rotations[9 * r + 3 * n];
            G[9 * r + 3 * n + 1] = -rotations[9 * r + 3 * n + 2];
            G[9 * r + 3 * n + 2] = rotations[9 * r + 3 * n + 1];
        }
}

void CPlateTri3::form_CG_TGC_9() {
    double C[81];
    form_C_TGC_9(C);
    form_G_TGC_9(H);
    // H goes in as G and comes out as the inverse of C times G, the map from nodal values to the
    // coefficients of F. It depends on the coordinates alone, which lets Prepare reuse it for
    // another thickness or material.
    gaussj(C, 9, H, 9);
}

void CPlateTri3::form_F_TGC_9(double F[9]) const {
    const double L[3] = {L1, L2, L3};
    const double h = 0.5 * L1 * L2 * L3;
    for (int i = 0; i < 3; ++i) F[i] = L[i];
    // These six terms vanish at the corners, where two of the L are zero. At the centroid they are
    // 1/27 + 1/54 = 1/18.
    for (int k = 0; k < 6; ++k) F[3 + k] = L[kCubic[k][0]] * L[kCubic[k][0]] * L[kCubic[k][1]] + h;
}

void CPlateTri3::form_LF_TGC_9(double LF[27]) const {
    const double L[3] = {L1, L2, L3};
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    // The first three columns stay zero, since the linear terms of F have no curvature.
    std::fill(LF, LF + 27, 0.0);
    for (int k = 0; k < 6; ++k) {
        const int a = kCubic[k][0], m = kCubic[k][1];
        double hess[3][3] = {};
        // Second derivatives of L1 L2 L3 / 2: 3 - p - q is the index left over, so p = 0, q = 2
        // takes L2. The square term is added on top afterwards, hence the += below.
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                if (p != q) hess[p][q] = 0.5 * L[3 - p - q];
        hess[a][a] += 2.0 * L[m];
        hess[a][m] += 2.0 * L[a];
        hess[m][a] += 2.0 * L[a];
        double curvature[3];
        CurvatureFromHessian(hess, b, c, A, curvature);
        // The minus makes B deliver -(w,xx, w,yy, 2 w,xy), so the moments D B u carry that sign
        // too.
        for (int r = 0; r < 3; ++r) LF[9 * r + 3 + k] = -curvature[r];
    }
}

// Needs H from Prepare and the point from SetL; neither is checked here. The same holds for
// form_B_TGC_9.
void CPlateTri3::form_N_TGC_9(double N[9]) const {
    double F[9];
    form_F_TGC_9(F);
    fixedsize::Product<1, 9, 9>(N, F, H);
}

void CPlateTri3::form_B_TGC_9(double B[27]) const {
    double LF[27];
    form_LF_TGC_9(LF);
    fixedsize::Product<3, 9, 9>(B, LF, H);
}

// Curvatures of one extra internal mode, for stiff_plate_local_TGC_9_1. The off-diagonal terms are
// zero at the centroid (18/3 - 6) and reach 12 or -6 at a corner. As L averages 1/3 over the
// triangle, the curvatures average to zero, so a constant moment does no work on this mode.
void CPlateTri3::form_Ba_TGC_9_1(double Ba[3]) const {
    const double L[3] = {L1, L2, L3};
    const double b[3] = {b1, b2, b3}, c[3] = {c1, c2, c3};
    double hess[3][3] = {};
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q)
            if (p != q) hess[p][q] = 18.0 * L[3 - p - q] - 6.0;
    double curvature[3];
    CurvatureFromHessian(hess, b, c, A, curvature);
    for (int r = 0; r < 3; ++r) Ba[r] = -curvature[r];
}

void CPlateTri3::Prepare(const double x[3], const double y[3]) {
    PlateTri3Geometry* g = m_store;
    // The stored geometry is taken when the coordinates match exactly, without a tolerance, so a
    // moved node leads to a fresh H. Thickness and material are not part of the key because
    // nothing stored depends on them.
    if (g && g->made && std::equal(x, x + 3, g->x) && std::equal(y, y + 3, g->y)) {
        b1 = g->b[0], b2 = g->b[1], b3 = g->b[2], c1 = g->c[0], c2 = g->c[1], c3 = g->c[2];
        r23 = g->r23, r31 = g->r31, r12 = g->r12, A = g->A;
        std::copy(g->H, g->H + 81, H);
        return;
    }
    cal_bcfa(x, y);
    form_CG_TGC_9();
    // Without a store the members are still complete; they are then built anew on each call.
    if (!g) return;
    std::copy(x, x + 3, g->x), std::copy(y, y + 3, g->y);
    g->b[0] = b1, g->b[1] = b2, g->b[2] = b3, g->c[0] = c1, g->c[1] = c2, g->c[2] = c3;
    g->r23 = r23, g->r31 = r31, g->r12 = r12, g->A = A;
    std::copy(H, H + 81, g->H);
    // Set after the copies, so the flag stands for a filled store.
    g->made = true;
}

void CPlateTri3::stiff_plate_local_TGC_9(double K[81], const double x[3], const double y[3], double t, double E,
                                         double mu) {
    Prepare(x, y);
    double D[9], B[27], BtD[27], BDB[81];
    form_D(D, E, mu, t);
    std::fill(K, K + 81, 0.0);
    for (int p = 0; p < m_nPoint; ++p) {
        const double* point = m_fTri[m_nTriRule][p];
        SetL(point[0], point[1], point[2]);
        // B changes with L, so SetL has to come first in each pass; H stays fixed over the loop.
        form_B_TGC_9(B);
        fixedsize::TransposedProduct<9, 3, 3>(BtD, B, D);
        fixedsize::Product<9, 3, 9>(BDB, BtD, B);
        const double w = point[3] * A;
        for (int i = 0; i < 81; ++i) K[i] += w * BDB[i];
    }
}

// Adds the internal mode of form_Ba_TGC_9_1 to the nine nodal values and eliminates it again, so K
// keeps its 9 x 9 size. kaq couples the mode with the nodal values and kaa is its own stiffness.
// The integration rule needs points away from the centroid, where Ba is zero, or kaa would stay 0.
void CPlateTri3::stiff_plate_local_TGC_9_1(double K[81], const double x[3], const double y[3], double t,
                                           double E, double mu) {
    Prepare(x, y);
    double D[9], B[27], BDB[81], Ba[3], BaDB[9], BaD[3];
    form_D(D, E, mu, t);
    std::fill(K, K + 81, 0.0);
    double kaq[9] = {}, kaa = 0.0;
    for (int p = 0; p < m_nPoint; ++p) {
        const double* point = m_fTri[m_nTriRule][p];
        SetL(point[0], point[1], point[2]);
        form_B_TGC_9(B);
        form_Ba_TGC_9_1(Ba);
        const double w = point[3] * A;
        mut_matrix_lr_1(BDB, B, D, B, 9, 3, 3, 9);
        for (int i = 0; i < 81; ++i) K[i] += w * BDB[i];
        mut_matrix_lr_1(BaDB, Ba, D, B, 1, 3, 3, 9);
        mut_matrix(BaD, Ba, D, 1, 3, 3);
        for (int i = 0; i < 9; ++i) kaq[i] += w * BaDB[i];
        kaa += w * (BaD[0] * Ba[0] + BaD[1] * Ba[1] + BaD[2] * Ba[2]);
    }
    // With no load on the internal mode its amplitude is -kaq u / kaa; putting that back subtracts
    // this product. It must wait for the full sums of the loop. For kaq[0] = 2 and kaa = 4, K[0]
    // falls by 1.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) K[9 * i + j] -= kaq[i] * kaq[j] / kaa;
}

void CPlateTri3::eload_plate_Q_TGC_9(double p[9], const double x[3], const double y[3], double q) {
    Prepare(x, y);
    std::fill(p, p + 9, 0.0);
    double N[9];
    for (int k = 0; k < m_nPoint; ++k) {
        const double* point = m_fTri[m_nTriRule][k];
        SetL(point[0], point[1], point[2]);
        form_N_TGC_9(N);
        for (int i = 0; i < 9; ++i) p[i] += point[3] * N[i] * q * A;
    }
}

void CPlateTri3::eload_plate_P_TGC_9(double p[9], const double x[3], const double y[3], double P, double xp,
                                     double yp) {
    Prepare(x, y);
    double L[3], N[9];
    AreaCoordinates(x, y, xp, yp, L);
    SetL(L[0], L[1], L[2]);
    form_N_TGC_9(N);
    // The shape functions at the load point spread P over the nine entries; no integration is
    // needed.
    for (int i = 0; i < 9; ++i) p[i] = P * N[i];
}

void CPlateTri3::eload_plate_L_TGC_9(double p[9], const double x[3], const double y[3], const double q[2],
                                     const double xs[2], const double ys[2]) {
    Prepare(x, y);
    std::fill(p, p + 9, 0.0);
    const double len = get_dist(xs[0], ys[0], xs[1], ys[1]);
    // p is already zero here, so a line this short returns a zero vector instead of old contents.
    if (len <= 1e-6) return;  // a point carries no line load
    double L[3], N[9];
    // The bound is inclusive: row m_nGaussRow of the table is read for m_nGaussRow + 1 points.
    for (int g = 0; g <= m_nGaussRow; ++g) {
        // Abscissa -1 maps to s = len and +1 to s = 0. With len = 4, q = {2, 6} and abscissa 0.5,
        // s is 1 and the load there is 2 + 4 x 1/4 = 3. The factor len / 2 below is the scale of
        // that mapping.
        const double s = len / 2.0 - (len / 2.0) * m_fGauss[m_nGaussRow][g][0];
        AreaCoordinates(x, y, xs[0] + (xs[1] - xs[0]) * s / len, ys[0] + (ys[1] - ys[0]) * s / len, L);
        SetL(L[0], L[1], L[2]);
        form_N_TGC_9(N);
        const double factor = (len / 2.0) * m_fGauss[m_nGaussRow][g][1] * (q[0] + (q[1] - q[0]) * s / len);
        for (int i = 0; i < 9; ++i) p[i] += factor * N[i];
    }
}

void CPlateTri3::extern_force_plate_TGC_9(double f[9], const double x[3], const double y[3], const double u[9],
                                          double t, double E, double mu) {
    double K[81];
    // Uses the stiffness without the internal mode, so these forces balance a system assembled
    // from that matrix, not from the _1 form.
    stiff_plate_local_TGC_9(K, x, y, t, E, mu);
    mut_matrix(f, K, u, 9, 9, 1);
}

// Multiplies D B u at the point last given to SetL. Prepare must have run for the same triangle,
// as B reads H, b, c and A.
void CPlateTri3::MomentsAt(double M[3], const double D[9], const double u[9]) {
    double B[27], DB[27];
    form_B_TGC_9(B);
    mut_matrix(DB, D, B, 3, 3, 9);
    mut_matrix(M, DB, u, 3, 9, 1);
}

void CPlateTri3::stress_plate_TGC_9(double M[9], const double x[3], const double y[3], const double u[9], double t,
                                    double E, double mu) {
    Prepare(x, y);
    double D[9];
    form_D(D, E, mu, t);
    for (int n = 0; n < 3; ++n) {
        // The comparisons turn into 1 or 0, which places the point at corner n.
        SetL(n == 0, n == 1, n == 2);
        MomentsAt(M + 3 * n, D, u);
    }
}

void CPlateTri3::stress_plate_TGC_9_hammer(double M[9], const double x[3], const double y[3], const double u[9],
                                           double t, double E, double mu) {
    Prepare(x, y);
    double D[9], mid[3][3];
    form_D(D, E, mu, t);
    const double points[3][3] = {{0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}};
    for (int k = 0; k < 3; ++k) {
        SetL(points[k][0], points[k][1], points[k][2]);
        MomentsAt(mid[k], D, u);
    }
    // The midpoints beside node 1: 1-2 and 3-1; node 2: 1-2 and 2-3; node 3: 2-3 and 3-1.
    const int beside[3][2] = {{0, 2}, {0, 1}, {1, 2}};
    // A plain mean of two midpoints, not an extrapolation to the corner. Midpoint values 4, 6, 8
    // on edges 1-2, 2-3, 3-1 give 6, 5 and 7 at nodes 1, 2, 3.
    for (int n = 0; n < 3; ++n)
        for (int c = 0; c < 3; ++c) M[3 * n + c] = 0.5 * (mid[beside[n][0]][c] + mid[beside[n][1]][c]);
}
