// Closed-form beam formulas against textbook values and brute-force
// integration.

#include <gtest/gtest.h>

#include <cmath>

#include "beams/beam_test_support.h"
#include "elemsolver/beam_putong.h"

namespace {

using namespace femtest;

constexpr const char* kPointWarning = "警告：梁上集中荷载的定位参数错误 !";
constexpr const char* kSpanWarning = "警告：梁上分布荷载的定位参数错误 !";
constexpr const char* kDislocationWarning = "警告：梁上相对单位位移定位参数错误 !";

class FemBeamFormulasTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    CBeamPuTong f_;
};

void ExpectVector(const double* actual, const std::vector<double>& expected, double tol) {
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "entry " << i;
}

TEST_F(FemBeamFormulasTest, EquivalentLoadsMatchFixedEndForces) {
    const double L = 6.0, q = 3.0, P = 10.0, a = 2.0, b = L - a;
    double F[6];
    // Full-span uniform load: qL/2 and qL^2/12 with θb = -dw/dx.
    f_.eload_hbeam_2d_fenbu(F, L, q, q, 0.0, L);
    ExpectVector(F, {q * L / 2, 0, -q * L * L / 12, q * L / 2, 0, q * L * L / 12}, 1e-12);
    f_.eload_vbeam_2d_fenbu(F, L, q, q, 0.0, 0.0, 0.0, L);
    ExpectVector(F, {0, q * L / 2, -q * L * L / 12, 0, q * L / 2, q * L * L / 12}, 1e-12);
    // Point force (Roark, Table 8.1, fixed-fixed): moments P a b^2 / L^2 and
    // P a^2 b / L^2, reactions P b^2 (L + 2a) / L^3 and P a^2 (L + 2b) / L^3.
    f_.eload_hbeam_2d_jizhong(F, L, P, 0.0, 0.0, a);
    ExpectVector(F, {P * b * b * (L + 2 * a) / (L * L * L), 0, -P * a * b * b / (L * L),
                     P * a * a * (L + 2 * b) / (L * L * L), 0, P * a * a * b / (L * L)},
                 1e-12);
    // Axial force shared linearly on the frame beam.
    f_.eload_vbeam_2d_jizhong(F, L, 6.0, 0.0, 0.0, a);
    ExpectVector(F, {4.0, 0, 0, 2.0, 0, 0}, 1e-12);
    // A torque at L/4 is shared in Hermite proportions 27/32 and 5/32.
    f_.eload_hbeam_2d_jizhong(F, L, 0.0, 32.0, 0.0, L / 4);
    ExpectVector(F, {0, 27.0, 0, 0, 5.0, 0}, 1e-12);
    // At a = 0 everything goes to node 1.
    f_.eload_hbeam_2d_jizhong(F, L, P, 0.0, 0.0, 0.0);
    ExpectVector(F, {P, 0, 0, 0, 0, 0}, 1e-12);
    // Temperature: axial pair from t2, end moments from t1.
    f_.eload_vbeam_2d_wendu(F, L, 2e5, 3.0, 0.5, 4.0, 10.0, 1.2);
    const double alpha = 1.2e-5;
    ExpectVector(F, {-2e5 * 0.5 * alpha * 10, 0, -2e5 * 3 * alpha * 4, 2e5 * 0.5 * alpha * 10, 0, 2e5 * 3 * alpha * 4},
                 1e-9);
    EXPECT_EQ(calcframe::Messages().size(), 0u);
}

TEST_F(FemBeamFormulasTest, WholeSpanUniformLoadsEqualTheirHalvesAndFixedEndForces) {
    // A uniform load over the whole member takes closed forms; its two
    // halves go through the general partial-span shares.
    for (const double L : {0.37, 6.0, 41.3}) {
        const double q = -7.3, p = 2.9;
        double whole[6], first[6], second[6];
        f_.eload_vbeam_2d_fenbu(whole, L, q, q, p, p, 0.0, L);
        f_.eload_vbeam_2d_fenbu(first, L, q, q, p, p, 0.0, L / 2);
        f_.eload_vbeam_2d_fenbu(second, L, q, q, p, p, L / 2, L);
        const double scale = std::fabs(q) * L * L;
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(whole[i], first[i] + second[i], 1e-13 * scale) << L << " " << i;
        ExpectVector(whole, {p * L / 2, q * L / 2, -q * L * L / 12, p * L / 2, q * L / 2, q * L * L / 12},
                     1e-14 * scale);
        f_.eload_hbeam_2d_fenbu(whole, L, q, q, 0.0, L);
        f_.eload_hbeam_2d_fenbu(first, L, q, q, 0.0, L / 2);
        f_.eload_hbeam_2d_fenbu(second, L, q, q, L / 2, L);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(whole[i], first[i] + second[i], 1e-13 * scale) << L << " " << i;
    }
    EXPECT_EQ(calcframe::Messages().size(), 0u);
}

TEST_F(FemBeamFormulasTest, DislocationVectorsAreSelfEquilibrated) {
    // Orthogonal to the rigid modes: translation (1, 0, 0, 1, 0, 0) and the
    // rotation w = x, θb = -1: (0, 0, -1, L, 0, -1).
    const double E = 3.0, I = 2.0, G = 1.5, J = 0.7, L = 5.0;
    for (int kind : {0, 1})
        for (double c : {0.0, 1.0, 2.5, 4.2, 5.0}) {
            double F[6];
            f_.eload_hbeam_2d_unityrelativedisp(F, E, G, I, J, L, c, kind);
            EXPECT_NEAR(F[0] + F[3], 0.0, 1e-12) << kind << " " << c;
            EXPECT_NEAR(-F[2] + L * F[3] - F[5], 0.0, 1e-12) << kind << " " << c;
        }
    double F[6] = {9, 9, 9, 9, 9, 9};
    f_.eload_vbeam_2d_unityrelativedisp(F, E, 4.0, I, L, 1.0, 2);
    ExpectVector(F, {E * 4 / L, 0, 0, -E * 4 / L, 0, 0}, 1e-12);
    f_.eload_vbeam_2d_unityrelativedisp(F, E, 4.0, I, L, 1.0, 7);  // unknown kind: unchanged
    EXPECT_EQ(F[1], 0.0);
    EXPECT_NEAR(F[0], E * 4 / L, 1e-12);
}

TEST_F(FemBeamFormulasTest, ClampedSpanDeflectionsMatchClosedFormsAndIntegration) {
    const double L = 4.0, EI = 7.0, q = 2.5;
    // Full-span uniform load: q L^4 / (384 EI) at midspan.
    EXPECT_NEAR(f_.GetDefo_JvBuJunBu(L, L / 2, EI, q, 0.0, L), q * std::pow(L, 4) / (384 * EI), 1e-12);
    // Loads spread over a stretch equal the point-force deflection
    // integrated over it.
    for (double x : {0.3, 1.7, 2.9, 3.8}) {
        const double x1 = 0.8, x2 = 3.1;
        const double uniform = Simpson([&](double s) { return f_.GetDefo_JiZhongLi(L, x, EI, q, 0.0, s); }, x1, x2);
        EXPECT_NEAR(f_.GetDefo_JvBuJunBu(L, x, EI, q, x1, x2), uniform, 1e-9 * std::fabs(uniform) + 1e-12);
        const double rising = Simpson(
            [&](double s) { return f_.GetDefo_JiZhongLi(L, x, EI, q * (s - x1) / (x2 - x1), 0.0, s); }, x1, x2);
        EXPECT_NEAR(f_.GetDefo_JvBuSanJiao(L, x, EI, q, x1, x2), rising, 1e-9 * std::fabs(rising) + 1e-12);
        // A point moment is -M times the derivative with respect to its place.
        const double a = 1.3, h = 1e-5, M = 2.0;
        const double slope = (f_.GetDefo_JiZhongLi(L, x, EI, 1.0, 0.0, a + h) -
                              f_.GetDefo_JiZhongLi(L, x, EI, 1.0, 0.0, a - h)) / (2 * h);
        EXPECT_NEAR(f_.GetDefo_JiZhongLi(L, x, EI, 0.0, M, a), -M * slope, 1e-7);
    }
    // Reciprocity of the point-force deflection.
    EXPECT_NEAR(f_.GetDefo_JiZhongLi(L, 1.0, EI, 1.0, 0.0, 3.0), f_.GetDefo_JiZhongLi(L, 3.0, EI, 1.0, 0.0, 1.0), 1e-14);
}

TEST_F(FemBeamFormulasTest, DistributedSharesEqualIntegratedPointShares) {
    const double L = 5.0, q1 = 2.0, q2 = -3.0, p1 = 1.5, p2 = 0.5, x1 = 0.7, x2 = 4.1;
    auto q = [&](double s) { return q1 + (q2 - q1) * (s - x1) / (x2 - x1); };
    auto p = [&](double s) { return p1 + (p2 - p1) * (s - x1) / (x2 - x1); };
    double F[6];
    f_.eload_vbeam_2d_fenbu(F, L, q1, q2, p1, p2, x1, x2);
    for (int i = 0; i < 6; ++i) {
        const double integrated = Simpson(
            [&](double s) {
                double unit[6];
                f_.eload_vbeam_2d_jizhong(unit, L, p(s), q(s), 0.0, s);
                return unit[i];
            },
            x1, x2);
        EXPECT_NEAR(F[i], integrated, 1e-9) << i;
    }
    for (double x : {0.2, 1.0, 2.6, 4.5}) {
        double r[3];
        f_.mid_neili_vbeam_2d_fenbu(L, x, q1, q2, p1, p2, x1, x2, r);
        for (int i = 0; i < 3; ++i) {
            // The share jumps at the load point: integrate each side apart.
            auto share = [&](double s) {
                double unit[3];
                f_.mid_neili_vbeam_2d_jizhong(L, x, p(s), q(s), 0.0, s, unit);
                return unit[i];
            };
            // The share jumps at s = x: keep the rule off that point.
            const double lo = std::min(std::max(x, x1), x2);
            const double integrated = Simpson(share, x1, lo - 1e-10) + Simpson(share, lo + 1e-10, x2);
            EXPECT_NEAR(r[i], integrated, 1e-8) << x << " " << i;
        }
        double u, v;
        f_.disp_vbeam_2d_fenbu(L, x, 3.0, 2.0, 0.5, q1, q2, p1, p2, x1, x2, u, v);
        const double axial = Simpson(
            [&](double s) {
                double du, dv;
                f_.disp_vbeam_2d_jizhong(L, x, 3.0, 2.0, 0.5, p(s), 0.0, 0.0, s, du, dv);
                return du;
            },
            x1, std::min(std::max(x, x1), x2)) +
                             Simpson(
                                 [&](double s) {
                                     double du, dv;
                                     f_.disp_vbeam_2d_jizhong(L, x, 3.0, 2.0, 0.5, p(s), 0.0, 0.0, s, du, dv);
                                     return du;
                                 },
                                 std::min(std::max(x, x1), x2), x2);
        EXPECT_NEAR(u, axial, 1e-8) << x;
    }
}

TEST_F(FemBeamFormulasTest, DislocationShapesJumpByOneAndVanishOffTheMember) {
    const double L = 4.0, c = 1.5;
    double s, v1, v2, dummy;
    f_.disp_vbeam_2d_unityrelativedisp(L, c + 1e-9, nullptr, 1, c, s, v2);
    f_.disp_vbeam_2d_unityrelativedisp(L, c - 1e-9, nullptr, 1, c, s, v1);
    EXPECT_NEAR(v2 - v1, 1.0, 1e-8);
    f_.disp_vbeam_2d_unityrelativedisp(L, c + 1e-9, nullptr, 2, c, v2, dummy);
    f_.disp_vbeam_2d_unityrelativedisp(L, c - 1e-9, nullptr, 2, c, v1, dummy);
    EXPECT_NEAR(v2 - v1, -1.0, 1e-8);
    // The rotation kind turns θ = -dv/dx by +1 at c.
    auto v = [&](double x) {
        double first, second;
        f_.disp_hbeam_2d_unityrelativedisp(L, x, nullptr, 0, c, first, second);
        return second;
    };
    const double h = 1e-6;
    const double after = -(v(c + 2 * h) - v(c + h)) / h, before = -(v(c - h) - v(c - 2 * h)) / h;
    EXPECT_NEAR(after - before, 1.0, 1e-5);
    f_.disp_hbeam_2d_unityrelativedisp(L, L + 0.1, nullptr, 1, c, s, v1);
    EXPECT_EQ(v1, 0.0);
    EXPECT_EQ(s, 0.0);
}

TEST_F(FemBeamFormulasTest, MisplacedLoadsWarnAndStillCompute) {
    const double L = 3.0;
    double F[6];
    f_.eload_hbeam_2d_jizhong(F, L, 1.0, 0.0, 0.0, L + 0.0009);  // within the tolerance: silent
    f_.eload_vbeam_2d_fenbu(F, L, 1.0, 1.0, 0.0, 0.0, -0.0005, L);
    EXPECT_EQ(calcframe::Messages().size(), 0u);
    f_.eload_vbeam_2d_jizhong(F, L, 0.0, 1.0, 0.0, L + 0.5);
    EXPECT_EQ(CountMessages(kPointWarning), 1);
    EXPECT_TRUE(std::isfinite(F[1]));
    f_.eload_hbeam_2d_fenbu(F, L, 1.0, 1.0, 2.0, 2.0);  // empty stretch
    f_.eload_hbeam_2d_fenbu(F, L, 1.0, 1.0, 0.0, L + 1.0);
    EXPECT_EQ(CountMessages(kSpanWarning), 2);
    EXPECT_NEAR(F[0] + F[3], L + 1.0, 1e-12);  // computed with the values given
    f_.eload_vbeam_2d_unityrelativedisp(F, 1.0, 1.0, 1.0, L, -0.1, 0);
    EXPECT_EQ(CountMessages(kDislocationWarning), 1);
}

TEST_F(FemBeamFormulasTest, SpaceBeamRigidZonesCarryAFlexibleMemberOnRigidArms) {
    const double L = 5.0, A = 0.3, J = 0.02, Iy = 0.004, Iz = 0.009, E = 2e7, G = 8e6;
    double K[144];
    // With zones a = 0.1, b = 0.2 of L the flexible part is l = 0.7 L. In
    // fractions of l (p = a / c, q = b / c), carrying the member's end forces
    // to the nodes over the arms pL and qL gives by hand
    // K(v1, θz1) = 6 cI (1 + 2p) / l^2,
    // K(θz1, θz1) = cI ((4 + phi) + 12 p + 12 p^2) / l,
    // K(θz1, θz2) = cI ((2 - phi) + 6 (p + q) + 12 p q) / l.
    double ends[3] = {0.1, 0.7, 0.2};
    f_.stiff_beam_3d(K, L, A, J, Iy, Iz, E, G, 0.0, ends);
    const double l = 0.7 * L, p = 0.1 / 0.7, q = 0.2 / 0.7;
    const double phi = 28.8 * Iz / (A * l * l), cI = E * Iz / (1 + phi);
    EXPECT_NEAR(K[1 * 12 + 1], 12 * cI / (l * l * l), 1e-6);
    EXPECT_NEAR(K[1 * 12 + 5], 6 * cI * (1 + 2 * p) / (l * l), 1e-6);
    EXPECT_NEAR(K[1 * 12 + 11], 6 * cI * (1 + 2 * q) / (l * l), 1e-6);
    EXPECT_NEAR(K[5 * 12 + 5], cI * ((4 + phi) + 12 * p + 12 * p * p) / l, 1e-5);
    EXPECT_NEAR(K[5 * 12 + 11], cI * ((2 - phi) + 6 * (p + q) + 12 * p * q) / l, 1e-5);
    const double phiY = 28.8 * Iy / (A * l * l), cIy = E * Iy / (1 + phiY);
    EXPECT_NEAR(K[2 * 12 + 4], -6 * cIy * (1 + 2 * p) / (l * l), 1e-6);
    // Axial and torsion over the flexible length only (the arms are rigid).
    EXPECT_NEAR(K[0], E * A / l, 1e-6);
    EXPECT_NEAR(K[3 * 12 + 9], -G * J / l, 1e-9);
    EXPECT_NEAR(K[3 * 12 + 3], G * J / l * (1 + 1e-7), 1e-9);
    // Rigid rotation about z: v = x, θz = 1 gives no forces.
    double mode[12] = {}, force[12] = {};
    mode[1] = 0.0, mode[5] = 1.0, mode[7] = L, mode[11] = 1.0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) force[i] += K[i * 12 + j] * mode[j];
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(force[i], 0.0, 1e-6) << i;
    // Without zones: the plain Timoshenko member.
    double plain[3] = {0.0, 1.0, 0.0};
    f_.stiff_beam_3d(K, L, A, J, Iy, Iz, E, G, 0.0, plain);
    const double phiL = 28.8 * Iz / (A * L * L);
    EXPECT_NEAR(K[5 * 12 + 5], (4 + phiL) * E * Iz / ((1 + phiL) * L), 1e-6);
    EXPECT_NEAR(K[1 * 12 + 5], 6 * E * Iz / ((1 + phiL) * L * L), 1e-6);
}

TEST_F(FemBeamFormulasTest, SpaceBeamLoadsComposeThePlaneFormulas) {
    const double L = 4.0, a = 1.0;
    double P[6] = {2.0, 3.0, 5.0, 7.0, 11.0, 13.0}, F[12], frame[6], grillage[6];
    f_.eload_beam_3d_jizhong(F, L, P, a);
    f_.eload_vbeam_2d_jizhong(frame, L, P[0], P[2], P[4], a);
    f_.eload_hbeam_2d_jizhong(grillage, L, P[1], P[3], P[5], a);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(F[6 * n + 0], frame[3 * n + 0]);
        EXPECT_EQ(F[6 * n + 2], frame[3 * n + 1]);
        EXPECT_EQ(F[6 * n + 4], frame[3 * n + 2]);
        EXPECT_EQ(F[6 * n + 1], grillage[3 * n + 0]);
        EXPECT_EQ(F[6 * n + 3], grillage[3 * n + 1]);
        EXPECT_EQ(F[6 * n + 5], -grillage[3 * n + 2]);
    }
    f_.eload_beam_3d_wendu(F, L, 2.0, 0.0, 3.0, 5.0, 7.0, 1.0, 2.0, 4.0, 1.0);
    EXPECT_NEAR(F[0], -1000 * 2.0 * 7.0 * 1e-5 * 4.0, 1e-12);
    EXPECT_NEAR(F[10], 1000 * 2.0 * 3.0 * 1e-5 * 1.0, 1e-12);
    EXPECT_NEAR(F[5], -1000 * 2.0 * 5.0 * 1e-5 * 2.0, 1e-12);
    double R[6];
    f_.mid_neili_beam_3d_jizhong(L, 3.0, P, a, R);
    EXPECT_NEAR(R[0], -P[0], 1e-12);  // axial share beyond the load
    EXPECT_NEAR(R[1], P[1], 1e-12);
    EXPECT_NEAR(R[2], P[2], 1e-12);
}

}  // namespace
