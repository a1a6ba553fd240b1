// The drilling membrane triangle: stiffness modes, loads and stresses.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

#include "elemsolver/plan_tri3_rot.h"

namespace {

const double kX[3] = {0.3, 4.1, 1.2};
const double kY[3] = {-0.2, 0.9, 3.4};
constexpr double kE = 210.0;
constexpr double kNu = 0.3;
constexpr double kT = 0.4;

Eigen::MatrixXd AsMatrix(const double* K, int n) {
    Eigen::MatrixXd m(n, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) m(r, c) = K[r * n + c];
    return m;
}

int ZeroEigenvalues(const Eigen::MatrixXd& K) {
    const Eigen::VectorXd ev = Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(K).eigenvalues();
    const double top = ev.cwiseAbs().maxCoeff();
    int zeros = 0;
    for (double v : ev) zeros += std::abs(v) < 1e-10 * top;
    return zeros;
}

// u = a0 + a1 x + a2 y, v = b0 + b1 x + b2 y with theta the continuum rotation.
void LinearField(double ue[9], const double x[3], const double y[3], const double a[3],
                 const double b[3]) {
    for (int i = 0; i < 3; ++i) {
        ue[3 * i] = a[0] + a[1] * x[i] + a[2] * y[i];
        ue[3 * i + 1] = b[0] + b[1] * x[i] + b[2] * y[i];
        ue[3 * i + 2] = (b[1] - a[2]) / 2.0;
    }
}

TEST(PlanTri3RotTest, StiffnessModesOfBothVariants) {
    double K[81];
    double Ks[81];
    CPlanTri3Rot f;
    f.stiff_plan_trirot(K, kX, kY, kT, kE, kNu);
    f.stiff_plan_trirot_forshell(Ks, kX, kY, kT, kE, kNu);
    for (const double* k : {K, Ks}) {
        const Eigen::MatrixXd m = AsMatrix(k, 9);
        EXPECT_LT((m - m.transpose()).cwiseAbs().maxCoeff(), 1e-10 * m.cwiseAbs().maxCoeff());
        // Rigid translations and the rigid rotation about the origin carry no force.
        const double none[3] = {0, 0, 0};
        const double unit[3] = {1, 0, 0};
        const double ra[3] = {0, 0, -1};
        const double rb[3] = {0, 1, 0};
        double ux[9], uy[9], ur[9];
        LinearField(ux, kX, kY, unit, none);
        LinearField(uy, kX, kY, none, unit);
        LinearField(ur, kX, kY, ra, rb);
        for (const double* u : {ux, uy, ur}) {
            const Eigen::VectorXd f9 = m * Eigen::Map<const Eigen::VectorXd>(u, 9);
            EXPECT_LT(f9.cwiseAbs().maxCoeff(), 1e-9 * m.cwiseAbs().maxCoeff());
        }
    }
    // Equal nodal rotations strain nothing. The shell variant's penalty
    // l [[2, -1, -1], ...] acts on rotation differences only, so equal
    // rotations keep zero energy there too.
    const Eigen::MatrixXd plain = AsMatrix(K, 9);
    Eigen::VectorXd spin = Eigen::VectorXd::Zero(9);
    spin(2) = spin(5) = spin(8) = 1.0;
    EXPECT_LT((plain * spin).cwiseAbs().maxCoeff(), 1e-9 * plain.cwiseAbs().maxCoeff());
    EXPECT_EQ(ZeroEigenvalues(plain), 4);
    EXPECT_EQ(ZeroEigenvalues(AsMatrix(Ks, 9)), 4);
    EXPECT_GT((AsMatrix(Ks, 9) - plain).cwiseAbs().maxCoeff(), 0.0);
}

TEST(PlanTri3RotTest, ShapeFunctionsInterpolateNodes) {
    CPlanTri3Rot f;
    double N[2][9];
    for (int n = 0; n < 3; ++n) {
        f.cal_N(N, kX, kY, kX[n], kY[n]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(N[0][3 * i], n == i ? 1.0 : 0.0, 1e-12);
            EXPECT_NEAR(N[1][3 * i + 1], n == i ? 1.0 : 0.0, 1e-12);
            EXPECT_NEAR(N[0][3 * i + 2], 0.0, 1e-12);  // rotations move no node
            EXPECT_NEAR(N[1][3 * i + 2], 0.0, 1e-12);
        }
    }
    // Signed area: ((4.1 - 0.3)(3.4 + 0.2) - (1.2 - 0.3)(0.9 + 0.2)) / 2.
    EXPECT_NEAR(f.area, 6.345, 1e-12);
}

TEST(PlanTri3RotTest, StressesOfLinearFields) {
    CPlanTri3Rot f;
    double S[9], H[9], ue[9];
    // Rigid rotation 0.01 about the origin: no stress anywhere.
    const double ra[3] = {0, 0, -0.01};
    const double rb[3] = {0, 0.01, 0};
    LinearField(ue, kX, kY, ra, rb);
    f.stress_plan_tri3_rot(S, kX, kY, ue, kT, kE, kNu);
    f.stress_plan_tri3_rot_hammer(H, kX, kY, ue, kT, kE, kNu);
    for (int n = 0; n < 9; ++n) {
        EXPECT_NEAR(S[n], 0.0, 1e-12);
        EXPECT_NEAR(H[n], 0.0, 1e-12);
    }
    // Strains (2e-3, -1e-3, 3e-3): sx = E/(1-nu^2)(ex + nu ey), sy alike,
    // txy = E/(2(1+nu)) gxy; both routines return it at every node.
    const double a[3] = {0.1, 2e-3, 1e-3};
    const double b[3] = {-0.2, 2e-3, -1e-3};
    LinearField(ue, kX, kY, a, b);
    f.stress_plan_tri3_rot(S, kX, kY, ue, kT, kE, kNu);
    f.stress_plan_tri3_rot_hammer(H, kX, kY, ue, kT, kE, kNu);
    const double g = kE / (1 - kNu * kNu);
    const double expect[3] = {g * (2e-3 - kNu * 1e-3), g * (-1e-3 + kNu * 2e-3),
                              kE / (2 * (1 + kNu)) * 3e-3};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(S[3 * i + r], expect[r], 1e-12);
            EXPECT_NEAR(H[3 * i + r], expect[r], 1e-12);
        }
}

TEST(PlanTri3RotTest, EquivalentLoads) {
    CPlanTri3Rot f;
    double F[9];
    // Area load: a third of q*A on each node along the angle, no moments.
    f.eload_plan_trirot_mian(F, kX, kY, 2.0, std::numbers::pi / 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(F[3 * i], 0.0, 1e-12);
        EXPECT_NEAR(F[3 * i + 1], 2.0 * 6.345 / 3.0, 1e-12);
        EXPECT_EQ(F[3 * i + 2], 0.0);
    }
    // Point force at node 2 stays there; a moment at the centroid splits in thirds.
    f.eload_plan_trirot_dian(F, kX, kY, 5.0, kX[1], kY[1], 0.0, 0.0);
    for (int n = 0; n < 9; ++n) EXPECT_NEAR(F[n], n == 3 ? 5.0 : 0.0, 1e-12);
    f.eload_plan_trirot_dian(F, kX, kY, 0.0, (kX[0] + kX[1] + kX[2]) / 3,
                             (kY[0] + kY[1] + kY[2]) / 3, 0.0, 6.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[3 * i + 2], 2.0, 1e-12);
    // Uniform q along edge 1-2 at alpha = 0: q*l/2 on each end; the rotation
    // shape functions give +-q*b3*l/12 (the integral of L1*L2 over the edge
    // is l/6, b3 = y1 - y2); node 3 gets nothing.
    const double X[2] = {kX[0], kX[1]};
    const double Y[2] = {kY[0], kY[1]};
    const double len = std::hypot(kX[1] - kX[0], kY[1] - kY[0]);
    f.eload_plan_trirot_xian(F, kX, kY, 3.0, 3.0, X, Y, 0.0);
    const double moment = 3.0 * (kY[0] - kY[1]) * len / 12.0;
    const double expect[9] = {3.0 * len / 2, 0, moment, 3.0 * len / 2, 0, -moment, 0, 0, 0};
    for (int n = 0; n < 9; ++n) EXPECT_NEAR(F[n], expect[n], 1e-9);
    // A segment not longer than 1e-7 gives nothing.
    const double Xs[2] = {1.0, 1.0 + 5e-8};
    const double Ys[2] = {1.0, 1.0};
    f.eload_plan_trirot_xian(F, kX, kY, 3.0, 3.0, Xs, Ys, 0.0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

}  // namespace
