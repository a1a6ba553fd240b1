// The six-node triangle (corners, then the midpoints of 1-2, 2-3, 3-1):
// shape functions, stiffness modes and loads.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

#include "elemsolver/plan_tri6_dc.h"

namespace plan_tri6_dc_test {

namespace {

// Straight sides, midpoint nodes at the side midpoints; area 6.345.
const double kX[6] = {0.3, 4.1, 1.2, 2.2, 2.65, 0.75};
const double kY[6] = {-0.2, 0.9, 3.4, 0.35, 2.15, 1.6};

TEST(PlanTri6DCTest, ShapeFunctionsAreKroneckerAndSumToOne) {
    CPlanTri6DC f;
    double N[6];
    for (int n = 0; n < 6; ++n) {
        f.cal_N(N, kX, kY, kX[n], kY[n], 0);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(N[k], n == k ? 1.0 : 0.0, 1e-12);
    }
    const double points[3][2] = {{1.5, 1.0}, {2.0, 0.8}, {-3.0, 7.0}};
    for (const auto& p : points) {
        f.cal_N(N, kX, kY, p[0], p[1], 1);
        EXPECT_NEAR(N[0] + N[1] + N[2] + N[3] + N[4] + N[5], 1.0, 1e-12);
    }
}

TEST(PlanTri6DCTest, StiffnessModesAndStrainSums) {
    CPlanTri6DC f;
    double K[144];
    f.stiff_plan_tri(K, kX, kY, 0.5, 210.0, 0.3);
    Eigen::Map<const Eigen::Matrix<double, 12, 12, Eigen::RowMajor>> m(K);
    const double top = m.cwiseAbs().maxCoeff();
    EXPECT_LT((m - m.transpose()).cwiseAbs().maxCoeff(), 1e-10 * top);
    Eigen::Matrix<double, 12, 3> rigid = Eigen::Matrix<double, 12, 3>::Zero();
    for (int k = 0; k < 6; ++k) {
        rigid(2 * k, 0) = 1.0;
        rigid(2 * k + 1, 1) = 1.0;
        rigid(2 * k, 2) = -kY[k];
        rigid(2 * k + 1, 2) = kX[k];
    }
    EXPECT_LT((m * rigid).cwiseAbs().maxCoeff(), 1e-9 * top);
    const Eigen::VectorXd ev =
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(Eigen::MatrixXd(m)).eigenvalues();
    int zeros = 0;
    for (double v : ev) zeros += std::abs(v) < 1e-10 * ev.cwiseAbs().maxCoeff();
    EXPECT_EQ(zeros, 3);
    // A linear field with strains (2e-3, -1e-3, 3e-3): the unweighted sum
    // over three points is three times D * strain.
    double ue[12];
    for (int k = 0; k < 6; ++k) {
        ue[2 * k] = 2e-3 * kX[k] + 1e-3 * kY[k];
        ue[2 * k + 1] = 2e-3 * kX[k] - 1e-3 * kY[k];
    }
    double DB[3][12];
    f.Get_DB(DB, kX, kY, 210.0, 0.3);
    const double g = 210.0 / (1 - 0.09);
    const double stress[3] = {g * (2e-3 - 0.3e-3), g * (-1e-3 + 0.6e-3), 210.0 / 2.6 * 3e-3};
    for (int r = 0; r < 3; ++r) {
        double s = 0.0;
        for (int c = 0; c < 12; ++c) s += DB[r][c] * ue[c];
        EXPECT_NEAR(s, 3.0 * stress[r], 1e-10);
    }
}

TEST(PlanTri6DCTest, EquivalentLoads) {
    CPlanTri6DC f;
    double F[12];
    // Area load: q A / 3 on each midpoint node, the corners nothing; total q A.
    f.eload_plan_tri_mian(F, kX, kY, 2.0, 0.0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(F[2 * k], k < 3 ? 0.0 : 2.0 * 6.345 / 3, 1e-12);
        EXPECT_NEAR(F[2 * k + 1], 0.0, 1e-12);
    }
    // Uniform q along side 2-3: L/6, L/6 on its corners and 2L/3 on its
    // midpoint node (times q).
    const double X[2] = {kX[1], kX[2]};
    const double Y[2] = {kY[1], kY[2]};
    const double len = std::hypot(kX[2] - kX[1], kY[2] - kY[1]);
    f.eload_plan_tri_xian(F, kX, kY, 3.0, 3.0, X, Y, std::numbers::pi / 2);
    const double side[6] = {0, len / 6, len / 6, 0, 2 * len / 3, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(F[2 * k], 0.0, 1e-9);
        EXPECT_NEAR(F[2 * k + 1], 3.0 * side[k], 1e-9);
    }
    // Point force at the midpoint of side 3-1 stays on that node.
    f.eload_plan_tri_dian(F, kX, kY, 4.0, kX[5], kY[5], 0.0);
    for (int n = 0; n < 12; ++n) EXPECT_NEAR(F[n], n == 10 ? 4.0 : 0.0, 1e-12);
    // A segment not longer than 1e-7 gives nothing.
    const double Xs[2] = {1.0, 1.0};
    const double Ys[2] = {1.0, 1.0};
    f.eload_plan_tri_xian(F, kX, kY, 3.0, 3.0, Xs, Ys, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

}  // namespace

}  // namespace plan_tri6_dc_test
