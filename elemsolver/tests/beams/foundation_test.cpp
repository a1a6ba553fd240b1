// The Winkler-foundation beam formulas: limits, Hetényi's values and the
// reciprocity of its load vectors.

#include <gtest/gtest.h>

#include <cmath>

#include "beams/beam_test_support.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/dijiliang.h"

namespace {

using namespace femtest;

class FemBeamFoundationTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    CDiJiLiang f_;
};

// Indices of the bending freedoms (w1, θb1, w2, θb2) in the 6-vector.
constexpr int kBend[4] = {0, 2, 3, 5};

TEST_F(FemBeamFoundationTest, SoftFoundationAddsTheConsistentSoilMatrix) {
    // E 3e7, I 0.1, L 6, kB 1e-3: lambda = 0.018. The foundation adds
    // kB * integral of N^T N to the Euler matrix (first order in kB):
    // K(w1, w1) = 12 EI / L^3 + 13 kB L / 35 = 166666.6667 + 0.0022.
    double x[2] = {0.0, 6.0}, y[2] = {0.0, 0.0}, K[36], Euler[36];
    const double E = 3e7, I = 0.1, L = 6.0, kB = 1e-3;
    f_.stiff_dijiliang(K, x, y, E, I, 0.0, 1e-3, 1.0, 1.2e7, 0.2);
    CBeamPuTong().stiff_hbeam_2d(Euler, x, y, 0.0, I, E, 1.2e7, 0.0, 0.0);
    EXPECT_NEAR(K[0], 166666.6689, 5e-5);
    EXPECT_NEAR(Euler[0], 166666.6667, 5e-5);
    // N = (N1, -N2, N3, -N4): Hermite functions in the θb sense.
    auto N = [L](int i, double s) {
        const double t = s / L;
        switch (i) {
            case 0: return 1 - 3 * t * t + 2 * t * t * t;
            case 1: return -(s - 2 * s * t + s * t * t);
            case 2: return 3 * t * t - 2 * t * t * t;
            default: return -(s * t * t - s * t);
        }
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double soil = kB * Simpson([&](double s) { return N(i, s) * N(j, s); }, 0.0, L, 200);
            const double added = K[kBend[i] * 6 + kBend[j]] - Euler[kBend[i] * 6 + kBend[j]];
            EXPECT_NEAR(added, soil, 1e-3 * std::fabs(soil)) << i << "," << j;
        }
    // 13 L / 35 and 11 L^2 / 210 of the consistent matrix, by name.
    EXPECT_NEAR(K[0] - Euler[0], kB * 13 * L / 35, 1e-3 * kB * 13 * L / 35);
    EXPECT_NEAR(K[2] - Euler[2], -kB * 11 * L * L / 210, 1e-3 * kB * 11 * L * L / 210);
}

TEST_F(FemBeamFoundationTest, StiffFoundationLoadsTendToHetenyiLimits) {
    // A long member: the ends decouple, F(w) = q / beta, F(θb) = q / (2 beta^2).
    const double E = 3e7, I = 0.1, k = 1e5, B = 2.0, L = 80.0, q = 10.0;
    const double beta = std::pow(k * B / (4 * E * I), 0.25);
    ASSERT_GT(beta * L, 28.0);
    double F[6];
    f_.eload_dijiliang_fenbu(F, L, q, q, E, I, k, B);
    EXPECT_NEAR(F[0], q / beta, 1e-9 * q / beta);
    EXPECT_NEAR(F[3], q / beta, 1e-9 * q / beta);
    EXPECT_NEAR(F[2], -q / (2 * beta * beta), 1e-9 * q / (beta * beta));
    EXPECT_NEAR(F[5], q / (2 * beta * beta), 1e-9 * q / (beta * beta));
    // No overflow however long the member is.
    f_.eload_dijiliang_fenbu(F, 1e5, q, 2 * q, E, I, k, B);
    for (double v : F) EXPECT_TRUE(std::isfinite(v));
    double K[36], xs[2] = {0.0, 1e5}, ys[2] = {0.0, 0.0};
    f_.stiff_dijiliang(K, xs, ys, E, I, 0.01, k, B, 1.2e7, 0.2);
    for (double v : K) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(K[0], 4 * E * I * beta * beta * beta, 1e-9 * K[0]);  // semi-infinite: 4 EI beta^3
}

TEST_F(FemBeamFoundationTest, TorsionTermsStayFiniteInTheirLimits) {
    double x[2] = {0.0, 5.0}, y[2] = {0.0, 0.0}, K[36];
    const double E = 3e7, I = 0.1, k = 5e3, B = 1.5;
    for (double J : {0.0, 1e-12, 0.02})
        for (double G : {0.0, 1.2e7}) {
            f_.stiff_dijiliang(K, x, y, E, I, J, k, B, G, 0.2);
            for (double v : K) EXPECT_TRUE(std::isfinite(v)) << J << " " << G;
            if (J == 0.0 || G == 0.0) {
                EXPECT_EQ(K[1 * 6 + 1], 0.0);
            }
        }
    // psi -> 0: the plain torsion bar E J / (2 (1 + mu) L) on both diagonals.
    f_.stiff_dijiliang(K, x, y, E, I, 0.02, 1e-9, 1e-3, 1.2e7, 0.25);
    const double bar = E * 0.02 / (2 * 1.25 * 5.0);
    EXPECT_NEAR(K[4 * 6 + 4], bar, 1e-9 * bar);
    EXPECT_NEAR(K[1 * 6 + 4], -bar, 1e-9 * bar);
    EXPECT_NEAR(K[1 * 6 + 1], bar * (1 + 1e-5), 1e-9 * bar);
    double F[6];
    f_.eload_dijiLiang_jizhong(F, 5.0, 0.0, 4.0, 2.0, E, I, 0.0, k, B, 1.2e7);
    for (double v : F) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(FemBeamFoundationTest, DistributedLoadsIntegrateThePointLoadVector) {
    // By superposition the full-span vector is the point-force vector
    // integrated over the member with the load's intensity.
    const double E = 3e7, I = 0.1, k = 2e4, B = 1.0, q1 = 4.0, q2 = -7.0;
    for (double L : {0.5, 3.0, 9.0}) {
        double F[6];
        f_.eload_dijiliang_fenbu(F, L, q1, q2, E, I, k, B);
        for (int i : kBend) {
            const double integrated = Simpson(
                [&](double s) {
                    double unit[6];
                    f_.eload_dijiLiang_jizhong(unit, L, q1 + (q2 - q1) * s / L, 0.0, s, E, I, 0.0, k, B, 1.0);
                    return unit[i];
                },
                0.0, L, 400);
            EXPECT_NEAR(F[i], integrated, 1e-8 * (std::fabs(integrated) + std::fabs(q1) * L * L)) << L << " " << i;
        }
    }
}

TEST_F(FemBeamFoundationTest, PointLoadsOnTheFoundation) {
    const double E = 3e7, I = 0.1, k = 2e4, B = 1.0, L = 8.0, P = 100.0;
    double F[6];
    f_.eload_dijiLiang_jizhong(F, L, P, 0.0, L / 2, E, I, 0.0, k, B, 1.0);
    EXPECT_NEAR(F[0], F[3], 1e-9 * P);
    EXPECT_NEAR(F[2], -F[5], 1e-9 * P);
    f_.eload_dijiLiang_jizhong(F, L, P, 0.0, 0.0, E, I, 0.0, k, B, 1.0);
    EXPECT_NEAR(F[0], P, 1e-9 * P);
    for (int i : {2, 3, 5}) EXPECT_NEAR(F[i], 0.0, 1e-9 * P);
    // The point moment is -M dF/da of the unit force vector.
    const double a = 3.0, M = 20.0, h = 1e-5;
    double moment[6], ahead[6], behind[6];
    f_.eload_dijiliang_moment(moment, L, M, a, E, I, k, B);
    f_.eload_dijiLiang_jizhong(ahead, L, 1.0, 0.0, a + h, E, I, 0.0, k, B, 1.0);
    f_.eload_dijiLiang_jizhong(behind, L, 1.0, 0.0, a - h, E, I, 0.0, k, B, 1.0);
    for (int i : kBend) EXPECT_NEAR(moment[i], -M * (ahead[i] - behind[i]) / (2 * h), 1e-5) << i;
    // On a very soft foundation it tends to the plain (6 M a b / L^3, ...).
    double plain[6];
    CBeamPuTong().eload_hbeam_2d_jizhong(plain, L, 0.0, 0.0, M, a);
    f_.eload_dijiliang_moment(moment, L, M, a, E, I, 2e-3, 1.0);  // lambda = 0.04
    EXPECT_NEAR(plain[0], 6 * M * a * (L - a) / (L * L * L), 1e-12);
    for (int i : kBend) EXPECT_NEAR(moment[i], plain[i], 1e-5 * std::fabs(M)) << i;
    // A torque on the torsional foundation: the twist shares sinh(omega b)
    // and sinh(omega a) over sinh(omega L).
    const double G = 1.2e7, J = 0.02, T = 6.0;
    f_.eload_dijiLiang_jizhong(F, L, 0.0, T, a, E, I, J, k, B, G);
    const double omega = std::sqrt(k * B * B * B / (12 * G * J));
    EXPECT_NEAR(F[1], T * std::sinh(omega * (L - a)) / std::sinh(omega * L), 1e-12);
    EXPECT_NEAR(F[4], T * std::sinh(omega * a) / std::sinh(omega * L), 1e-12);
}

}  // namespace
