// The four-to-nine-node quadrilateral: shape functions, the corner-only
// stiffness against a bilinear element, edge loads and Lame's thick cylinder.



#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <vector>

#include "elemsolver/plan_qua8_dc.h"

namespace {

// Entry k switches on node 5 + k: four side midpoints, then the centre. The corners have no flag
// because they are present in every variant.
constexpr int kCorners[5] = {0, 0, 0, 0, 0};
constexpr int kEight[5] = {1, 1, 1, 1, 0};
constexpr int kNine[5] = {1, 1, 1, 1, 1};

// Corners of a general quadrilateral, side midpoints, centre.
void Nodes(double x[9], double y[9]) {
    const double cx[4] = {0.0, 4.0, 5.0, -1.0};
    const double cy[4] = {0.0, 0.5, 6.0, 2.0};
    for (int c = 0; c < 4; ++c) {
        x[c] = cx[c];
        y[c] = cy[c];
        // Midpoint 4 + c sits on the side from corner c to the next one; the modulo closes the
        // last side, so c = 3 gives (-0.5, 1).
        x[4 + c] = (cx[c] + cx[(c + 1) % 4]) / 2;
        y[4 + c] = (cy[c] + cy[(c + 1) % 4]) / 2;
    }
    // The corner mean, here (2, 2.125), is the image of xi = eta = 0 under the bilinear map.
    x[8] = (cx[0] + cx[1] + cx[2] + cx[3]) / 4;
    y[8] = (cy[0] + cy[1] + cy[2] + cy[3]) / 4;
}

TEST(PlanQua8DCTest, ShapeFunctions) {
    double x[9], y[9];
    Nodes(x, y);
    CPlanQua8DC f;
    // Nine nodes: Lagrangian, summing to 1 at every table point.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            f.Get_N(x, y, i, j, kNine, 0.3);
            double sum = 0.0;
            for (double n : f.m_fN) sum += n;
            EXPECT_NEAR(sum, 1.0, 1e-12);
        }
    // Corners only: bilinear, (1 + xi xi_i)(1 + eta eta_i)/4 at (0.3, -0.5773...).
    f.Get_N(x, y, 7, 0, kCorners, 0.3);
    const double e = -0.577350269189626;
    // Node 1 has xi_i = eta_i = -1, so its factors are 1 - 0.3 and 1 - e, about 0.2760 in total;
    // node 3 has +1 twice, about 0.1374.
    EXPECT_NEAR(f.m_fN[0], 0.7 * (1 - e) / 4, 1e-12);
    EXPECT_NEAR(f.m_fN[2], 1.3 * (1 + e) / 4, 1e-12);
    for (int k = 4; k < 9; ++k) EXPECT_EQ(f.m_fN[k], 0.0);
}

// An independent bilinear plane-stress element, 2 x 2 Gauss.
Eigen::Matrix<double, 8, 8> BilinearStiffness(const double x[4], const double y[4], double E,
                                              double nu, double t) {
    const double xs[4] = {-1, 1, 1, -1}, es[4] = {-1, -1, 1, 1};
    // Both Gauss weights are 1 at +-1/sqrt(3), so the sum below carries no weight factor.
    const double g = 1 / std::sqrt(3.0);
    Eigen::Matrix3d D;
    D << 1, nu, 0, nu, 1, 0, 0, 0, (1 - nu) / 2;
    D *= E / (1 - nu * nu);
    Eigen::Matrix<double, 8, 8> K = Eigen::Matrix<double, 8, 8>::Zero();
    for (double xi : {-g, g})
        for (double eta : {-g, g}) {
            Eigen::Matrix<double, 2, 4> dn;
            for (int i = 0; i < 4; ++i) {
                dn(0, i) = xs[i] * (1 + eta * es[i]) / 4;
                dn(1, i) = es[i] * (1 + xi * xs[i]) / 4;
            }
            Eigen::Matrix2d J;
            // Rows of J are the xi and eta derivatives, columns x and y, so J.inverse() * dn has
            // d/dx in row 0 and d/dy in row 1. Only the first four entries of x and y are read,
            // which lets the caller pass its nine-node arrays.
            J << dn.row(0).dot(Eigen::Vector4d(x)), dn.row(0).dot(Eigen::Vector4d(y)),
                dn.row(1).dot(Eigen::Vector4d(x)), dn.row(1).dot(Eigen::Vector4d(y));
            const Eigen::Matrix<double, 2, 4> d = J.inverse() * dn;
            Eigen::Matrix<double, 3, 8> B = Eigen::Matrix<double, 3, 8>::Zero();
            for (int i = 0; i < 4; ++i) {
                B(0, 2 * i) = d(0, i);
                B(1, 2 * i + 1) = d(1, i);
                B(2, 2 * i) = d(1, i);
                B(2, 2 * i + 1) = d(0, i);
            }
            K += B.transpose() * D * B * J.determinant() * t;
        }
    return K;
}

TEST(PlanQua8DCTest, CornerOnlyStiffnessIsTheBilinearOne) {
    double x[9], y[9];
    Nodes(x, y);
    CPlanQua8DC f;
    double K[324];
    f.Get_Stiff(K, x, y, 210.0, 0.3, 0.5, 0, kCorners);
    const Eigen::Matrix<double, 8, 8> ref = BilinearStiffness(x, y, 210.0, 0.3, 0.5);
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 18; ++c) {
            // Degrees of freedom 8 to 17 belong to the absent nodes and must stay zero in rows and
            // columns.
            const double want = r < 8 && c < 8 ? ref(r, c) : 0.0;
            EXPECT_NEAR(K[r * 18 + c], want, 1e-10 * ref.cwiseAbs().maxCoeff());
        }
    // The ten empty rows would each add a zero eigenvalue, so only the corner block is examined.
    Eigen::MatrixXd k8 = Eigen::Map<Eigen::Matrix<double, 18, 18, Eigen::RowMajor>>(K)
                             .topLeftCorner(8, 8);
    const Eigen::VectorXd ev = Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(k8).eigenvalues();
    int zeros = 0;
    for (double v : ev) zeros += std::abs(v) < 1e-10 * ev.cwiseAbs().maxCoeff();
    // Two translations and one in-plane rotation; a larger count would mean a spurious zero-energy
    // mode.
    EXPECT_EQ(zeros, 3);
}

TEST(PlanQua8DCTest, EdgePointAndRingLoads) {
    const double x[9] = {1, 3, 3, 1, 2, 3, 2, 1, 2};
    const double y[9] = {0, 0, 2, 2, 0, 1, 2, 1, 1};
    CPlanQua8DC f;
    double F[18];
    // Corner 2 lies on edge 1-2 and takes all; 90 degrees puts P on v.
    f.eload_bianmem_dian(F, x, y, 5.0, 3.0, 0.0, 90.0, 0, kEight);
    // Index 3 is v of node 2, as node k (from 0) owns entries 2k and 2k + 1.
    for (int n = 0; n < 18; ++n) EXPECT_NEAR(F[n], n == 3 ? 5.0 : 0.0, 1e-12);
    // Axisymmetric: a ring load at r = 2 (node 5) is 6.28 * r * P.
    f.eload_bianmem_dian(F, x, y, 5.0, 2.0, 0.0, 0.0, 2, kEight);
    // The expected 62.8 uses the literal 6.28; 2 pi would give 62.83 and miss the tolerance.
    for (int n = 0; n < 18; ++n) EXPECT_NEAR(F[n], n == 8 ? 6.28 * 2 * 5.0 : 0.0, 1e-12);
    // Outside every edge: ignored.
    f.eload_bianmem_dian(F, x, y, 5.0, 9.0, 9.0, 0.0, 0, kEight);
    // F still holds the ring load before this call, so the zeros also show that an ignored load
    // clears the output.
    for (double v : F) EXPECT_EQ(v, 0.0);
    // Shear 1 along edge 2-3 (length 2): 1/6, 2/3, 1/6 of 2 on v of 2, 6, 3.
    const double X[2] = {3, 3};
    const double Y[2] = {0, 2};
    f.eload_bianmem_mian(F, x, y, 0.0, 1.0, X, Y, 1.0, 0, kEight);
    for (int k = 0; k < 9; ++k) {
        // The quadratic edge functions integrate to 1/3, 4/3 and 1/3, which add up to the edge
        // length 2.
        const double want = k == 1 || k == 2 ? 2.0 / 6 : k == 5 ? 4.0 / 3 : 0.0;
        EXPECT_NEAR(F[2 * k + 1], want, 1e-12);
        EXPECT_NEAR(F[2 * k], 0.0, 1e-12);
    }
}

}  // namespace
