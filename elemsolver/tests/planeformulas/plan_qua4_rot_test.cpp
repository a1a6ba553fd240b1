// The drilling membrane quadrilateral: stiffness modes, loads (with the
// point located by its natural coordinates) and stresses.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/plan_qua4_rot.h"

namespace plan_qua4_rot_test {

namespace {

const double kX[4] = {0.0, 4.0, 5.0, -1.0};  // strongly distorted, convex
const double kY[4] = {0.0, 0.0, 6.0, 2.0};
constexpr double kE = 210.0;
constexpr double kNu = 0.3;

class PlanQua4RotTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
};

TEST_F(PlanQua4RotTest, StiffnessModes) {
    double K[144];
    CPlanQua4Rot f;
    f.Get_Stiff(K, kX, kY, kE, kNu, 0.5);
    Eigen::Map<const Eigen::Matrix<double, 12, 12, Eigen::RowMajor>> m(K);
    const double top = m.cwiseAbs().maxCoeff();
    EXPECT_LT((m - m.transpose()).cwiseAbs().maxCoeff(), 1e-10 * top);
    // Rigid translations, the rigid rotation about the origin and equal
    // nodal rotations alone carry no force.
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
    const Eigen::VectorXd ev =
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(Eigen::MatrixXd(m)).eigenvalues();
    int zeros = 0;
    for (double v : ev) zeros += std::abs(v) < 1e-10 * ev.cwiseAbs().maxCoeff();
    EXPECT_EQ(zeros, 4);
}

TEST_F(PlanQua4RotTest, StressesOfALinearField) {
    // u = 1e-3 + 2e-3 x + 1e-3 y, v = 2e-3 x - 1e-3 y: strains
    // (2e-3, -1e-3, 3e-3), continuum rotation 5e-4 at every node.
    double ue[12];
    for (int i = 0; i < 4; ++i) {
        ue[3 * i] = 1e-3 + 2e-3 * kX[i] + 1e-3 * kY[i];
        ue[3 * i + 1] = 2e-3 * kX[i] - 1e-3 * kY[i];
        ue[3 * i + 2] = 5e-4;
    }
    const double g = kE / (1 - kNu * kNu);
    const double expect[3] = {g * (2e-3 - kNu * 1e-3), g * (-1e-3 + kNu * 2e-3),
                              kE / (2 * (1 + kNu)) * 3e-3};
    CPlanQua4Rot f;
    double S[4][3], G[4][3];
    f.stress_PlanQua4Rot(S, kX, kY, ue, 1.0, kE, kNu);
    f.stress_PlanQua4Rot_gauss(G, kX, kY, ue, 1.0, kE, kNu);
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(S[i][r], expect[r], 1e-12);
            // The extrapolation rows sum to 1 only to six digits.
            EXPECT_NEAR(G[i][r], expect[r], 1e-6 * std::abs(expect[r]) + 1e-12);
        }
    // Unweighted sum over nine points: nine times D * B of a constant field.
    double DB[3][12];
    f.Get_DB(DB, kX, kY, kE, kNu);
    for (int r = 0; r < 3; ++r) {
        double s = 0.0;
        for (int c = 0; c < 12; ++c) s += DB[r][c] * ue[c];
        EXPECT_NEAR(s, 9.0 * expect[r], 1e-10);
    }
}

TEST_F(PlanQua4RotTest, AreaAndPointLoads) {
    const double sx[4] = {-1, 1, 1, -1};
    const double sy[4] = {-1, -1, 1, 1};
    CPlanQua4Rot f;
    double F[12];
    // Unit load on the square of side 2: 1.0 on every u; the rotation terms
    // give -(2/3)/8 * sum(1 - xi) = -1/3 at nodes 1, 2 and +1/3 at 3, 4.
    f.eload_PlanQua4Rot_mian(F, sx, sy, 1.0, 0.0);
    const double third = 1.0 / 3.0;
    const double area[12] = {1, 0, -third, 1, 0, -third, 1, 0, third, 1, 0, third};
    for (int n = 0; n < 12; ++n) EXPECT_NEAR(F[n], area[n], 1e-5) << n;

    const double rx[4] = {0, 4, 4, 0};
    const double ry[4] = {0, 0, 2, 2};
    struct Case {
        double xp, yp, N[4];
    };
    const Case cases[] = {
        {4.0, 1.0, {0, 0.5, 0.5, 0}},                  // midpoint of edge 2-3
        {1.0, 0.5, {0.5625, 0.1875, 0.0625, 0.1875}},  // inside: xi = eta = -1/2
        {5.0, 1.0, {0, 0, 0, 0}},                      // outside: ignored
    };
    for (const Case& c : cases) {
        f.eload_PlanQua4Rot_dian(F, rx, ry, 2.0, c.xp, c.yp, std::numbers::pi / 2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(F[3 * i], 0.0, 1e-12);
            EXPECT_NEAR(F[3 * i + 1], 2.0 * c.N[i], 1e-9);
            EXPECT_EQ(F[3 * i + 2], 0.0);
        }
    }
}

TEST_F(PlanQua4RotTest, LineLoads) {
    CPlanQua4Rot f;
    double F[12];
    // Uniform q on edge 1-2 (length 4): q L / 2 on each end.
    const double X[2] = {kX[0], kX[1]};
    const double Y[2] = {kY[0], kY[1]};
    f.eload_PlanQua4Rot_xian(F, kX, kY, 1.5, 1.5, X, Y, 0.0);
    const double ends[4] = {3.0, 3.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(F[3 * i], ends[i], 1e-9);
        EXPECT_NEAR(F[3 * i + 1], 0.0, 1e-12);
    }
    // A linear load across the distorted interior: the bilinear functions at
    // well-located points reproduce the total and its first moments,
    // sum F_i = q_mean L and sum F_i x_i = integral of q x.
    const double Xi[2] = {0.5, 3.5};
    const double Yi[2] = {0.8, 4.6};
    f.eload_PlanQua4Rot_xian(F, kX, kY, 1.0, 3.0, Xi, Yi, 0.0);
    const double len = std::hypot(3.0, 3.8);
    // q = 1 + 2s, x = 0.5 + 3s, y = 0.8 + 3.8s over s in [0, 1]:
    // integral q = 2, q x = 0.5*2 + 3*(1/2 + 2/3) = 4.5, q y = 1.6 + 3.8*7/6.
    double total = 0, mx = 0, my = 0;
    for (int i = 0; i < 4; ++i) {
        total += F[3 * i];
        mx += F[3 * i] * kX[i];
        my += F[3 * i] * kY[i];
    }
    EXPECT_NEAR(total, 2.0 * len, 1e-9);
    EXPECT_NEAR(mx, 4.5 * len, 1e-6);
    EXPECT_NEAR(my, (1.6 + 3.8 * 7.0 / 6.0) * len, 1e-6);
    EXPECT_TRUE(calcframe::Messages().empty());

    // Zero length: nothing.
    const double Xs[2] = {1.0, 1.0};
    const double Ys[2] = {1.0, 1.0 + 1e-8};
    f.eload_PlanQua4Rot_xian(F, kX, kY, 1.0, 1.0, Xs, Ys, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

TEST_F(PlanQua4RotTest, UnlocatedPointsAreDroppedWithOneWarning) {
    // A dart: far points have no preimage under its bilinear map, so the
    // iteration runs out of its 50 steps for every point of the segment.
    const double x[4] = {0, 4, 1, 0};
    const double y[4] = {0, 0, 1, 4};
    double xi = 0, eta = 0;
    EXPECT_FALSE(CPlanQua4Rot::NaturalCoordinates(x, y, 100.0, 100.0, xi, eta));
    EXPECT_TRUE(CPlanQua4Rot::NaturalCoordinates(x, y, 1.5, 0.5, xi, eta));
    const double X[2] = {10.0, 100.0};
    const double Y[2] = {10.0, 100.0};
    CPlanQua4Rot f;
    double F[12];
    f.eload_PlanQua4Rot_xian(F, x, y, 1.0, 1.0, X, Y, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(calcframe::Messages().size(), 1u);
}

}  // namespace

}  // namespace plan_qua4_rot_test
