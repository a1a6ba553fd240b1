// The area-coordinate drilling quadrilateral: its coordinates, stiffness
// modes, loads and stresses.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

#include "elemsolver/plan_qua4_rot_area.h"

namespace plan_qua4_rot_area_test {

namespace {

const double kX[4] = {0.0, 4.0, 5.0, -1.0};
const double kY[4] = {0.0, 0.5, 6.0, 2.0};
constexpr double kE = 210.0;
constexpr double kNu = 0.3;

TEST(PlanQua4RotAreaTest, AreaCoordinates) {
    CPlanQua4RotArea f;
    // Parallelogram: every g is 1/2; area 4 * 2.
    const double px[4] = {0, 4, 5, 1};
    const double py[4] = {0, 0, 2, 2};
    f.abc(px, py);
    for (double v : f.g) EXPECT_NEAR(v, 0.5, 1e-12);
    EXPECT_NEAR(f.area, 8.0, 1e-12);
    // Node 1 of a general quadrilateral: (g2, g4, 0, 0) from (xi, eta) = (-1, -1)
    // and from the global formula.
    f.abc(kX, kY);
    const double want[4] = {f.g[1], f.g[3], 0.0, 0.0};
    f.SetNaturalPoint(-1, -1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.L[i], want[i], 1e-12);
    double N[2][12];
    f.cal_N(N, kX, kY, kX[0], kY[0]);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.L[i], want[i], 1e-12);
    // The field reproduces constants: the translation functions sum to 1.
    EXPECT_NEAR(N[0][0] + N[0][3] + N[0][6] + N[0][9], 1.0, 1e-12);
}

TEST(PlanQua4RotAreaTest, StiffnessModesAndStresses) {
    CPlanQua4RotArea f;
    double K[144];
    f.stiff_plan_quarot_area(K, kX, kY, kNu, kE, 0.5);
    Eigen::Map<const Eigen::Matrix<double, 12, 12, Eigen::RowMajor>> m(K);
    const double top = m.cwiseAbs().maxCoeff();
    EXPECT_LT((m - m.transpose()).cwiseAbs().maxCoeff(), 1e-10 * top);
    Eigen::Matrix<double, 12, 4> modes = Eigen::Matrix<double, 12, 4>::Zero();
    for (int i = 0; i < 4; ++i) {
        modes(3 * i, 0) = 1.0;
        modes(3 * i + 1, 1) = 1.0;
        modes(3 * i, 2) = -kY[i];
        modes(3 * i + 1, 2) = kX[i];
        modes(3 * i + 2, 2) = 1.0;
        modes(3 * i + 2, 3) = 1.0;
    }
    EXPECT_LT((m * modes).cwiseAbs().maxCoeff(), 1e-9 * top);
    // A linear field with strains (2e-3, -1e-3, 3e-3) and its rotation at
    // the nodes: both stress routines return D * strain at every node.
    double ue[12];
    for (int i = 0; i < 4; ++i) {
        ue[3 * i] = 1e-3 + 2e-3 * kX[i] + 1e-3 * kY[i];
        ue[3 * i + 1] = 2e-3 * kX[i] - 1e-3 * kY[i];
        ue[3 * i + 2] = 5e-4;
    }
    const double g = kE / (1 - kNu * kNu);
    const double expect[3] = {g * (2e-3 - kNu * 1e-3), g * (-1e-3 + kNu * 2e-3),
                              kE / (2 * (1 + kNu)) * 3e-3};
    double S[4][3], G[4][3];
    f.stress_plan_qua4_area_rot(S, kX, kY, ue, 1.0, kE, kNu);
    f.stress_PlanQua4Rotarea_gauss(G, kX, kY, ue, 1.0, kE, kNu);
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(S[i][r], expect[r], 1e-10);
            EXPECT_NEAR(G[i][r], expect[r], 1e-6 * std::abs(expect[r]) + 1e-10);
        }
}

TEST(PlanQua4RotAreaTest, EquivalentLoads) {
    CPlanQua4RotArea f;
    double F[12];
    // Unit load along x on a parallelogram: the u entries total the area 8.
    const double px[4] = {0, 4, 5, 1};
    const double py[4] = {0, 0, 2, 2};
    f.eload_plan_quarot_area_mian(F, px, py, 1.0, 0.0);
    EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 8.0, 1e-5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(F[3 * i + 1], 0.0, 1e-12);
    // A point force anywhere: its v entries total P, no moments, no u.
    f.eload_plan_quarot_area_dian(F, kX, kY, 2.0, 1.3, 2.1, std::numbers::pi / 2);
    EXPECT_NEAR(F[1] + F[4] + F[7] + F[10], 2.0, 1e-12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(F[3 * i], 0.0, 1e-12);
        EXPECT_EQ(F[3 * i + 2], 0.0);
    }
    // Uniform q along side 1-2: the field's mean along a side is the mean of
    // its end values, so q L / 2 goes to each end and nothing elsewhere.
    const double X[2] = {kX[0], kX[1]};
    const double Y[2] = {kY[0], kY[1]};
    const double len = std::hypot(4.0, 0.5);
    f.eload_plan_quarot_area_xian(F, kX, kY, 3.0, 3.0, X, Y, 0.0);
    const double ends[4] = {1.5 * len, 1.5 * len, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(F[3 * i], ends[i], 1e-9);
    const double Xs[2] = {1.0, 1.0};
    const double Ys[2] = {1.0, 1.0};
    f.eload_plan_quarot_area_xian(F, kX, kY, 3.0, 3.0, Xs, Ys, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

}  // namespace

}  // namespace plan_qua4_rot_area_test
