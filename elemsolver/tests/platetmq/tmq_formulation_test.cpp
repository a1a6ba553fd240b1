// The TMQ plate quadrilateral's formulas: constant-curvature and rigid
// states, the stiffness's null space, loads and corner results.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>
#include <vector>

#include "elemsolver/plate_qua4_thick_iso.h"
#include "platetri/plate_builders.h"

namespace tmq_formulation_test {

namespace {

using namespace femtest;

struct Quad {
    double x[4], y[4];
};

// Seeded convex quadrilaterals: a 2 x 1.5 rectangle with each corner moved
// by up to a quarter of the shorter side.
std::vector<Quad> RandomQuads(int count) {
    std::mt19937 random(1401);
    std::uniform_real_distribution<double> shift(-0.35, 0.35);
    std::vector<Quad> quads;
    const double cx[4] = {0, 2, 2, 0}, cy[4] = {0, 0, 1.5, 1.5};
    for (int n = 0; n < count; ++n) {
        Quad q;
        for (int i = 0; i < 4; ++i) q.x[i] = cx[i] + shift(random) + 3.0, q.y[i] = cy[i] + shift(random) - 1.0;
        quads.push_back(q);
    }
    return quads;
}

// BB u and BS u at (ξ, η).
void Strains(CPlateQua4thickIso& f, const Quad& q, const double u[12], double xi, double eta, double h,
             double kappa[3], double gamma[2]) {
    f.cal_abc(q.x, q.y);
    f.SetPoint(xi, eta);
    f.form_djacb(q.x, q.y);
    f.form_Nxy();
    double BB[36], BS[24];
    f.form_BB_TMQ(BB, h, 1e4, 0.3);
    f.form_BS_TMQ(BS, h, 1e4, 0.3);
    for (int r = 0; r < 3; ++r) {
        kappa[r] = 0;
        for (int c = 0; c < 12; ++c) kappa[r] += BB[12 * r + c] * u[c];
    }
    for (int r = 0; r < 2; ++r) {
        gamma[r] = 0;
        for (int c = 0; c < 12; ++c) gamma[r] += BS[12 * r + c] * u[c];
    }
}

TEST(FemPlateTmqFormulation, ConstantCurvaturesAreExactWithoutShear) {
    // w = x²/2, y²/2, xy give BB u = -(1, 0, 0), -(0, 1, 0), -(0, 0, 2) on
    // any convex quadrilateral and for any thickness, with no shear strain.
    const double expected[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -2}};
    const double points[3] = {-0.7745966692414834, 0.2, 1.0};
    for (const Quad& q : RandomQuads(6))
        for (int field = 0; field < 3; ++field)
            for (double h : {0.001, 0.3, 2.0}) {
                double u[12];
                NodalPlateVector(kCurvaturePlateFields[field], q.x, q.y, 4, u);
                CPlateQua4thickIso f;
                for (double xi : points)
                    for (double eta : points) {
                        double kappa[3], gamma[2];
                        Strains(f, q, u, xi, eta, h, kappa, gamma);
                        for (int r = 0; r < 3; ++r) EXPECT_NEAR(kappa[r], expected[field][r], 1e-10);
                        EXPECT_NEAR(gamma[0], 0.0, 1e-10);
                        EXPECT_NEAR(gamma[1], 0.0, 1e-10);
                    }
            }
}

TEST(FemPlateTmqFormulation, StiffnessIsSymmetricWithRigidNullSpace) {
    for (const Quad& q : RandomQuads(4))
        for (double h : {0.01, 0.5}) {
            CPlateQua4thickIso f;
            double K[144];
            f.stiff_plate_local_TMQ(K, q.x, q.y, h, 3e4, 0.2);
            Eigen::Map<Eigen::Matrix<double, 12, 12, Eigen::RowMajor>> M(K);
            EXPECT_LT((M - M.transpose()).cwiseAbs().maxCoeff(), 1e-9 * M.cwiseAbs().maxCoeff());
            for (const PlateField& field : kRigidPlateFields) {
                double u[12];
                NodalPlateVector(field, q.x, q.y, 4, u);
                Eigen::Map<Eigen::Matrix<double, 12, 1>> v(u);
                EXPECT_LT((M * v).cwiseAbs().maxCoeff(), 1e-9 * M.cwiseAbs().maxCoeff());
            }
            Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 12, 12>> solver(M.transpose() + M);
            const double largest = solver.eigenvalues().cwiseAbs().maxCoeff();
            int zeros = 0, negative = 0;
            for (int i = 0; i < 12; ++i) {
                zeros += std::fabs(solver.eigenvalues()[i]) < 1e-10 * largest;
                negative += solver.eigenvalues()[i] < -1e-10 * largest;
            }
            EXPECT_EQ(zeros, 3);
            EXPECT_EQ(negative, 0);
            // K u is the element's end forces.
            double u[12], F[12];
            for (int i = 0; i < 12; ++i) u[i] = std::sin(1.0 + i);
            f.extern_force_plate_TMQ(F, q.x, q.y, u, h, 3e4, 0.2);
            Eigen::Map<Eigen::Matrix<double, 12, 1>> v(u), Fv(F);
            EXPECT_LT((M * v - Fv).cwiseAbs().maxCoeff(), 1e-9 * M.cwiseAbs().maxCoeff());
        }
}

TEST(FemPlateTmqFormulation, RectangleMidSideRowsHaveNoCrossTerms) {
    // On an axis-parallel rectangle one of B_k, C_k vanishes on every edge,
    // so the tangential and normal rotations of an edge do not mix.
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    CPlateQua4thickIso f;
    f.cal_abc(x, y);
    double alpha[48], beta[48];
    f.form_alpha(alpha, 0.2, 1.0, 0.3);
    f.form_beta(beta, 0.2, 1.0, 0.3);
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(alpha[12 * k + 3 * n + 2], 0.0);
            EXPECT_EQ(beta[12 * k + 3 * n + 1], 0.0);
        }
    // Edge 3 (node 1 -> 2, along +x, l = 2): the normal slope ψy at the
    // middle is the mean of the ends, the tangential one the Timoshenko
    // beam's: 3 t (w2 - w1) / (2 l) - (1 - 6δ) (ψ1 + ψ2) / 4.
    const double r = 0.04 / 4, d = r / (5 * 0.7 / 6 + 2 * r);
    EXPECT_NEAR(f.delta[3], d, 1e-15);
    EXPECT_NEAR(beta[36 + 2], 0.5, 1e-15);
    EXPECT_NEAR(alpha[36 + 0], -3 * (1 - 2 * d) / 4, 1e-15);
    EXPECT_NEAR(alpha[36 + 3], 3 * (1 - 2 * d) / 4, 1e-15);
    EXPECT_NEAR(alpha[36 + 1], -(1 - 6 * d) / 4, 1e-15);
}

TEST(FemPlateTmqFormulation, LoadsOnTheDeflections) {
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    CPlateQua4thickIso f;
    double F[12];
    f.eload_plate_Q_TMQ(F, x, y, -10);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], i % 3 == 0 ? -5.0 : 0.0, 1e-12) << i;
    // The area-load entries add up to q A on a general quadrilateral.
    for (const Quad& q : RandomQuads(3)) {
        f.eload_plate_Q_TMQ(F, q.x, q.y, 2.5);
        f.cal_abc(q.x, q.y);
        EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 2.5 * f.A, 1e-12);
    }

    // A point load through the bilinear weights; on an edge; outside none.
    struct PointCase {
        double px, py;
        double w[4];
    } points[] = {
        {1.0, 0.5, {2.5, 2.5, 2.5, 2.5}},
        {0.5, 0.0, {7.5, 2.5, 0, 0}},
        {2.0, 1.0, {0, 0, 10, 0}},
        {2.5, 0.5, {0, 0, 0, 0}},
    };
    for (const PointCase& c : points) {
        f.eload_plate_P_TMQ(F, x, y, 10, c.px, c.py);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(F[3 * i], c.w[i], 1e-9) << c.px << "," << c.py;
            EXPECT_EQ(F[3 * i + 1], 0.0);
            EXPECT_EQ(F[3 * i + 2], 0.0);
        }
    }

    // A line load 2 -> 4 along the edge y = 0: ∫ q N ds with q linear,
    // N1 = 1 - x/2: (2·2 + 4)/6 · 2 ... = node 1 gets 8/3, node 2 gets 10/3.
    const double q[2] = {2, 4}, lx[2] = {0, 2}, ly[2] = {0, 0};
    f.eload_plate_L_TMQ(F, x, y, q, lx, ly);
    const double line[4] = {8.0 / 3, 10.0 / 3, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(F[3 * i], line[i], 1e-12);
    // Across the middle at x = 1: half to each side, total (q1 + q2) L / 2.
    const double lx2[2] = {1, 1}, ly2[2] = {0, 1};
    f.eload_plate_L_TMQ(F, x, y, q, lx2, ly2);
    EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 3.0, 1e-12);
    EXPECT_NEAR(F[0], F[3], 1e-12);
    EXPECT_NEAR(F[9], F[6], 1e-12);
    EXPECT_NEAR(F[0], (2.0 / 3 + 4.0 / 6) / 2, 1e-12);
    const double lx0[2] = {1, 1}, ly0[2] = {0.5, 0.5};
    f.eload_plate_L_TMQ(F, x, y, q, lx0, ly0);
    for (double v : F) EXPECT_EQ(v, 0.0);
}

TEST(FemPlateTmqFormulation, CornerResultsAndTheirGaussVariant) {
    // w = x²/2: Mx = -D, My = -ν D, Mxy = 0, no shear, at every corner; the
    // Gauss-point extrapolation gives the same for a constant field.
    const double E = 2e4, nu = 0.25, h = 0.2, D = E * h * h * h / (12 * (1 - nu * nu));
    const double expected[3][3] = {{-D, -nu * D, 0}, {-nu * D, -D, 0}, {0, 0, -2 * D * (1 - nu) / 2}};
    for (const Quad& q : RandomQuads(3))
        for (int field = 0; field < 3; ++field) {
            double u[12], S[20], G[20];
            NodalPlateVector(kCurvaturePlateFields[field], q.x, q.y, 4, u);
            CPlateQua4thickIso f;
            f.stress_plate_TMQ(S, q.x, q.y, u, h, E, nu);
            f.stress_plate_TMQ_gauss(G, q.x, q.y, u, h, E, nu);
            for (int n = 0; n < 4; ++n) {
                for (int r = 0; r < 3; ++r) {
                    EXPECT_NEAR(S[5 * n + r], expected[field][r], 1e-9 * D);
                    EXPECT_NEAR(G[5 * n + r], expected[field][r], 1e-9 * D);
                }
                for (int r = 3; r < 5; ++r) {
                    EXPECT_NEAR(S[5 * n + r], 0.0, 1e-9 * D);
                    EXPECT_NEAR(G[5 * n + r], 0.0, 1e-9 * D);
                }
            }
        }
    // A field linear in x over the element: the extrapolation reproduces
    // the corner values exactly (w = x³/6 has κx = -x, bilinear in ξ, η on a
    // rectangle).
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    double u[12], S[20], G[20];
    const PlateField cubic = [](double px, double, double& w, double& wx, double& wy) {
        w = px * px * px / 6, wx = px * px / 2, wy = 0;
    };
    NodalPlateVector(cubic, x, y, 4, u);
    CPlateQua4thickIso f;
    f.stress_plate_TMQ(S, x, y, u, 1e-3, E, nu);
    f.stress_plate_TMQ_gauss(G, x, y, u, 1e-3, E, nu);
    const double Dt = E * 1e-9 / (12 * (1 - nu * nu));
    for (int n = 0; n < 4; ++n) EXPECT_NEAR(G[5 * n], S[5 * n], 1e-6 * Dt) << n;
    EXPECT_NEAR(S[5 * 1], -2 * Dt, 1e-6 * Dt);
}

}  // namespace

}  // namespace tmq_formulation_test
