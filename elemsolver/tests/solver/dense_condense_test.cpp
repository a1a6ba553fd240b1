/*
 * Checks static condensation of single freedoms on a dense 6 x 6 plane beam stiffness held row by
 * row, and the recovery of a condensed displacement afterwards. Expected values come mostly from
 * the closed beam formulas, not from another solver run. The freedom list counts from 0, so entry
 * 5 is the end rotation theta2. Condensing rewrites K and F in place, while recovery works from
 * the uncondensed K.
 */
#include <gtest/gtest.h>

#include <vector>

#include "elemsolver/fem_fun.h"

namespace {

constexpr double kEA = 300.0, kEI = 20.0, kL = 2.5;

// Plane beam (u1, v1, theta1, u2, v2, theta2), row-major.
std::vector<double> PlaneBeam() {
    const double a = kEA / kL, b = 12 * kEI / (kL * kL * kL), c = 6 * kEI / (kL * kL),
                 d = 4 * kEI / kL, e = 2 * kEI / kL;
    return {a,  0,  0,  -a, 0,  0,   //
            0,  b,  c,  0,  -b, c,   //
            0,  c,  d,  0,  -c, e,   //
            -a, 0,  0,  a,  0,  0,   //
            0,  -b, -c, 0,  b,  -c,  //
            0,  c,  e,  0,  -c, d};
}

TEST(DenseCondenseTest, ReleasingTheEndRotationGivesAHingedBeam) {
    CFemFun fun;
    auto K = PlaneBeam();
    const auto original = K;
    std::vector<double> F = {1, 2, 3, 4, 5, 6};
    const int list[1] = {5};
    ASSERT_EQ(fun.stiff_load_condense_nxn(6, K.data(), 1, F.data(), 1, list), 1);
    auto at = [&](int i, int j) { return K[i * 6 + j]; };
    // With the constants above b = 15.36, c = 19.2 and d = 32, so eliminating freedom 5 leaves
    // 15.36 - 19.2 * 19.2 / 32 = 3.84, which is 3EI/L^3.
    EXPECT_NEAR(at(1, 1), 3 * kEI / (kL * kL * kL), 1e-12);
    EXPECT_NEAR(at(2, 4), -3 * kEI / (kL * kL), 1e-12);
    EXPECT_NEAR(at(2, 2), 3 * kEI / kL, 1e-12);
    EXPECT_EQ(at(0, 0), kEA / kL);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(at(i, 5), 0.0);
        EXPECT_EQ(at(5, i), 0.0);
    }
    const double pivot = original[35];
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(F[i], i + 1 - original[i * 6 + 5] * 6 / pivot, 1e-12);
    EXPECT_EQ(F[5], 0.0);
}

TEST(DenseCondenseTest, RecoveredRotationOfTheReleasedEnd) {
    CFemFun fun;
    const auto K = PlaneBeam();
    const std::vector<double> F(12, 0.0);
    const double v1 = 0.01, theta1 = -0.002, v2 = -0.005;
    std::vector<double> u = {0, v1, theta1, 0, v2, 99,  // two cases, the second scaled
                             0, 2 * v1, 2 * theta1, 0, 2 * v2, 99};
    const int list[1] = {5};
    ASSERT_EQ(fun.get_sub_struc_ui_nxn(6, K.data(), 2, F.data(), 1, list, u.data()), 1);
    // Row 5 of K u = 0 solved for theta2: -0.6 * 0.015 + 0.001 = -0.008, and -0.016 in the second
    // case. The 99 held in that slot must not enter the result.
    const double expected = -1.5 / kL * (v1 - v2) - theta1 / 2;
    EXPECT_NEAR(u[5], expected, 1e-15);
    EXPECT_NEAR(u[11], 2 * expected, 1e-15);
    EXPECT_EQ(u[1], v1);
    EXPECT_EQ(fun.get_sub_struc_ui_nxn(6, K.data(), 1, F.data(), 0, list, u.data()), 0);
}

TEST(DenseCondenseTest, BadListEntryStopsAfterTheEarlierFreedoms) {
    CFemFun fun;
    auto K = PlaneBeam();
    const auto original = K;
    const int list[3] = {5, 9, 2};
    // Nothing is rolled back: K(2, 2) is already 32 - 16 * 16 / 32 = 24 when entry 9 is refused.
    EXPECT_EQ(fun.stiff_load_condense_nxn(6, K.data(), 0, nullptr, 3, list), 0);
    EXPECT_EQ(K[5 * 6 + 5], 0.0);                      // freedom 5 done
    EXPECT_NE(K[2 * 6 + 2], 0.0);                      // freedom 2 not
    EXPECT_NE(K[2 * 6 + 2], original[2 * 6 + 2]);      // but changed by freedom 5
}

TEST(DenseCondenseTest, TinyPivotOnlyZeroesItsFreedom) {
    CFemFun fun;
    auto K = PlaneBeam();
    // Eliminating over this pivot would subtract 0.5 * 0.5 / 1e-10 = 2.5e9 from the other entries.
    for (int i = 0; i < 6; ++i) K[i * 6 + 3] = K[3 * 6 + i] = i == 3 ? 1e-10 : 0.5;
    auto expected = K;
    for (int i = 0; i < 6; ++i) expected[i * 6 + 3] = expected[3 * 6 + i] = 0.0;
    std::vector<double> F = {1, 2, 3, 4, 5, 6};
    const int list[1] = {3};
    ASSERT_EQ(fun.stiff_load_condense_nxn(6, K.data(), 1, F.data(), 1, list), 1);
    EXPECT_EQ(K, expected);
    EXPECT_EQ(F, (std::vector<double>{1, 2, 3, 0, 5, 6}));
}

}  // namespace
