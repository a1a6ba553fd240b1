/*
 * Pins the integration tables that a default-constructed CBaseElement carries. Two helpers reduce
 * a table row to a number, a sum of triangle weights or a Gauss sum of a power of x, and the tests
 * compare it with the exact integral or with the stored precision. Other checks compare single
 * entries bit for bit, so rewriting a constant with more digits can fail here even if it is closer
 * to the true value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "elemsolver/base_element.h"

namespace {

// Slots 0 to 2 of a point are its coordinates and slot 3 its weight. Summing all seven points
// suits shorter rules too, since their unused points hold 0.
double TriangleWeightSum(const CBaseElement& e, int rule) {
    double sum = 0.0;
    for (int p = 0; p < 7; ++p) sum += e.m_fTri[rule][p][3];
    return sum;
}

// Slot 0 is the abscissa and slot 1 the weight. For power 0 the centre point still counts, as
// pow(0, 0) is 1.
double GaussIntegral(const CBaseElement& e, int row, int power) {
    double sum = 0.0;
    for (int p = 0; p <= row; ++p) sum += e.m_fGauss[row][p][1] * std::pow(e.m_fGauss[row][p][0], power);
    return sum;
}

TEST(FemIntegrationTest, TriangleRulesIntegrateOne) {
    const CBaseElement e;
    EXPECT_EQ(TriangleWeightSum(e, 0), 1.0);
    EXPECT_EQ(TriangleWeightSum(e, 1), 1.0);
    EXPECT_DOUBLE_EQ(TriangleWeightSum(e, 2), 1.0);
    // The float constants of this rule add up to slightly less than 1, and that sum is what is
    // expected.
    EXPECT_DOUBLE_EQ(TriangleWeightSum(e, 3), 0.9999999701976776);
    // With a centre weight of -0.5625 the other points must add up to 1.5625.
    EXPECT_EQ(e.m_fTri[2][0][3], -0.5625);
    EXPECT_EQ(e.m_fTri[1][1][0], 0.0);  // second point (0, 1/2, 1/2)
    EXPECT_EQ(e.m_fTri[1][1][2], 0.5);
    EXPECT_EQ(e.m_fTri[1][3][3], 0.0);  // unused points are 0
}

TEST(FemIntegrationTest, SinglePrecisionConstantsAreKept) {
    const CBaseElement e;
    // 0.6f widened to double is about 0.6000000238, so a plain 0.6 in the table would fail.
    EXPECT_EQ(e.m_fTri[2][1][0], double(0.6f));
    EXPECT_EQ(e.m_fTri[2][1][1], double(0.2f));
    EXPECT_EQ(e.m_fTri[3][0][3], double(0.225f));
    EXPECT_EQ(e.m_fTri[3][1][0], double(0.1012865f));
    EXPECT_EQ(e.m_fTri[3][1][2], double(0.797426985353087f));
    EXPECT_EQ(e.m_fTri[3][1][3], double(0.125939180544827f));
    EXPECT_EQ(e.m_fTri[3][4][0], double(0.470142064105115f));
    EXPECT_EQ(e.m_fTri[3][4][2], double(0.059715871789770f));
    EXPECT_EQ(e.m_fTri[3][6][3], double(0.132394152788506f));
}

// Row r (r + 1 points) is exact for x^k up to k = 2r + 1.
TEST(FemIntegrationTest, GaussRowsAreExactUpToTheirDegree) {
    const CBaseElement e;
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k <= 2 * row + 1; ++k) {
            // Over [-1, 1] odd powers cancel and even ones give 2 / (k + 1), for example 2/3 for
            // x^2.
            const double exact = k % 2 ? 0.0 : 2.0 / (k + 1);
            EXPECT_NEAR(GaussIntegral(e, row, k), exact, 1e-14) << "row " << row << " x^" << k;
        }
    // One point at 0 gives 0 for x^2 instead of 2/3, so the degree limit is tight.
    EXPECT_EQ(GaussIntegral(e, 0, 2), 0.0);
}

TEST(FemIntegrationTest, GaussPointOrderAndDefaults) {
    const CBaseElement e;
    const double row3[4] = {-0.861136311594053, -0.339981043584856, 0.339981043584856,
                            0.861136311594053};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(e.m_fGauss[3][p][0], row3[p]);
    EXPECT_EQ(e.m_fGauss[1][1][0], 0.577350269189626);
    EXPECT_EQ(e.m_fGauss[4][2][0], 0.0);
    EXPECT_EQ(e.m_fGauss[4][0][1], e.m_fGauss[4][4][1]);
    EXPECT_EQ(e.m_fGauss[3][4][0], 0.0);
    // The first and last weights differ in their final digits, so the comparison is exact for
    // each.
    const double five[5] = {0.2369268851, 0.4786286705, 0.5688888889, 0.4786286705,
                            0.23692688513};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e.m_fWeight5[i], five[i]);
    EXPECT_EQ(e.m_nPoint, 3);
    EXPECT_EQ(e.m_nTriRule, 1);
    EXPECT_EQ(e.m_nGaussRow, 4);
}

}  // namespace
