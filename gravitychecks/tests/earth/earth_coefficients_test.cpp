// Earth-pressure coefficients against closed forms and an independent
// trial-wedge search.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "gravitychecks/earth_angles.h"
#include "gravitychecks/earth_layers.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

CTuYaLiTuCeng OneLayer(double fai, double delta) {
    CTuYaLiTuCeng list;
    list.layers[0].thickness = 10.0;
    list.layers[0].FaiAbove = list.layers[0].FaiBelow = fai;
    list.layers[0].DeltaAbove = list.layers[0].DeltaBelow = delta;
    return list;
}

void ExpectRel(double actual, double expected, double rel) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

TEST(GcEarthCoefficients, LevelGroundVerticalWallClosedForms) {
    const CTuYaLiTuCeng list = OneLayer(30.0, 0.0);
    // tan²(45° − 15°) = 1/3; Kp = tan²(60°) = 3.
    ExpectRel(list.Get_Ka_KuLun(5.0, 0.0, 1, 0.0), 1.0 / 3.0, 1e-6);
    ExpectRel(list.Get_Kp_KuLun(5.0, 0.0, 1, 0.0), 3.0, 1e-6);
    ExpectRel(list.Get_Ka_LangKen(5.0, 1, 0.0), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(list.Get_Ka_KuLun(5.0, 0.0, 1, 0.0), 0.33333332, 5e-8);
    for (double fai : {20.0, 30.0, 38.0}) {
        const CTuYaLiTuCeng l = OneLayer(fai, 0.0);
        const double s = std::sin(fai * kRad);
        ExpectRel(l.Get_Ka_LangKen(1.0, 1, 0.0), (1 - s) / (1 + s), 1e-6);
        ExpectRel(l.Get_Kp_LangKen(1.0, 1, 0.0), (1 + s) / (1 - s), 1e-6);
    }
    ExpectRel(list.Get_Kq(1.0, 0.0, 1, 0.0), 1.0, 1e-12);
    // Kq = cos α / cos(α − β): α 10, β 20 → cos10/cos10 = 1; α 20, β 0 → 1.
    ExpectRel(list.Get_Kq(1.0, 20.0, 1, 5.0), std::cos(20 * kRad) / std::cos(15 * kRad), 1e-6);
}

TEST(GcEarthCoefficients, RankineSlopingGround) {
    const CTuYaLiTuCeng list = OneLayer(30.0, 0.0);
    // cos20·(cos20 ∓ R)/(cos20 ± R), R = sqrt(sin²30 − sin²20) = 0.36393.
    ExpectRel(list.Get_Ka_LangKen(1.0, 1, 20.0), 0.414205, 2e-6);
    ExpectRel(list.Get_Kp_LangKen(1.0, 1, 20.0), 2.131847, 2e-6);
}

// The thrust of a trial wedge behind a vertical wall under level ground,
// per ½γH², for a plane at rho (radians from the vertical): equilibrium of
// the weight tan ρ, the wall reaction at δ and the plane reaction at φ.
double WedgeThrust(double rho, double fai, double delta) {
    const double rx = -std::cos(rho) + std::tan(fai) * std::sin(rho);
    const double ry = std::sin(rho) + std::tan(fai) * std::cos(rho);
    return std::tan(rho) / (std::sin(delta) - std::cos(delta) * ry / rx);
}

TEST(GcEarthCoefficients, CoulombMatchesTheLargestTrialWedge) {
    struct Case {
        double fai, delta, ka, planeDeg;
    } cases[] = {{30, 0, 0.333333, 30.000}, {30, 10, 0.308466, 32.200}, {35, 20, 0.245031, 30.607}};
    for (const Case& c : cases) {
        double best = 0.0, bestRho = 0.0;
        for (double rho = 0.001; rho < std::numbers::pi / 2 - c.fai * kRad; rho += 1e-5) {
            const double e = WedgeThrust(rho, c.fai * kRad, c.delta * kRad);
            if (e > best) best = e, bestRho = rho;
        }
        const CTuYaLiTuCeng list = OneLayer(c.fai, c.delta);
        ExpectRel(best, c.ka, 2e-6);
        ExpectRel(list.Get_Ka_KuLun(3.0, 0.0, 1, 0.0), best, 1e-6);
        EXPECT_NEAR(list.Get_PoLieJiao(3.0, 0.0, 1, 0.0, 0) / kRad, bestRho / kRad, 0.002);
        EXPECT_NEAR(list.Get_PoLieJiao(3.0, 0.0, 1, 0.0, 0) / kRad, c.planeDeg, 0.0006);
    }
}

TEST(GcEarthCoefficients, SeismicReducesToStaticWithoutSeismicAngle) {
    const CTuYaLiTuCeng list = OneLayer(32.0, 32.0 / 3.0);
    for (double alpha : {-10.0, 0.0, 12.0})
        for (double beta : {0.0, 8.0}) {
            EXPECT_NEAR(list.Get_Ka_DiZhen(2.0, alpha, 1, beta), list.Get_Ka_KuLun(2.0, alpha, 1, beta), 1e-12);
            EXPECT_NEAR(list.Get_Kp_DiZhen(2.0, alpha, 1, beta), list.Get_Kp_KuLun(2.0, alpha, 1, beta), 1e-12);
        }
    for (double alpha : {0.0, 10.0})
        EXPECT_NEAR(list.Get_PoLieJiao_DiZhen(2.0, alpha, 1, 0.0, 0), list.Get_PoLieJiao(2.0, alpha, 1, 0.0, 0), 1e-7);

    // With θ the active coefficient grows and the passive one falls.
    CTuYaLiTuCeng shaking = list;
    shaking.SetDiZhenJiao(3.0, 3.0);
    EXPECT_GT(shaking.Get_Ka_DiZhen(2.0, 0.0, 1, 0.0), list.Get_Ka_KuLun(2.0, 0.0, 1, 0.0));
    EXPECT_LT(shaking.Get_Kp_DiZhen(2.0, 0.0, 1, 0.0), list.Get_Kp_KuLun(2.0, 0.0, 1, 0.0));
    // Cohesion terms: α = β = δ = θ = 0 → cos φ/(1 ± sin φ) = sqrt(Ka), sqrt(Kp).
    const CTuYaLiTuCeng plain = OneLayer(30.0, 0.0);
    ExpectRel(plain.Get_Kac_DiZhen(1.0, 0.0, 1, 0.0), std::sqrt(1.0 / 3.0), 1e-6);
    ExpectRel(plain.Get_Kpc_DiZhen(1.0, 0.0, 1, 0.0), std::sqrt(3.0), 1e-6);
}

TEST(GcEarthCoefficients, GuardAndStatics) {
    EXPECT_EQ(earth::Guard(0.00001), 0.001);
    EXPECT_EQ(earth::Guard(-2.0), 0.001);
    EXPECT_EQ(earth::Guard(0.000011), 0.000011);
    // A slope steeper than φ leaves the Coulomb root undefined; the guard
    // then takes 0.001 for the whole denominator: cos²20°/0.001.
    EXPECT_NEAR(OneLayer(20.0, 0.0).Get_Ka_KuLun(1.0, 0.0, 1, 25.0), std::pow(std::cos(20 * kRad), 2) / 0.001, 1e-4);

    EXPECT_NEAR(CTuYaLiJiSuan_JTS167_2_2009::GetKan2(30.0), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(CTuYaLiJiSuan_JTS167_2_2009::GetSita1(30.0, 0.0), 30.0, 1e-12);
    EXPECT_NEAR(CTuYaLiJiSuan_JTS167_2_2009::GetKq(10.0, 10.0), std::cos(10 * kRad), 1e-12);
    EXPECT_NEAR(CTuYaLiJiSuan_JTS167_2_2009::GetKan1(0.0, 0.0, 30.0, 10.0), 0.308466, 5e-7);
    // ε = asin(sin20/sin30) = 43.16°: (90 − 30)/2 − (43.16 − 20)/2.
    const double eps = std::asin(std::sin(20 * kRad) / std::sin(30 * kRad)) / kRad;
    EXPECT_NEAR(CTuYaLiJiSuan_JTS167_2_2009::GetSita1(30.0, 20.0), 30.0 - (eps - 20.0) / 2.0, 1e-12);
}

}  // namespace
