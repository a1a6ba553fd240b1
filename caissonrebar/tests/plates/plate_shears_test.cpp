// Edge shears of plates under a linearly varying pressure.

#include <gtest/gtest.h>

#include "caissonrebar/plate_tables.h"

namespace plate_shears_test {

void ExpectShears(const double (&out)[4], double a, double b, double c, double d) {
    EXPECT_NEAR(out[0], a, 1e-3);
    EXPECT_NEAR(out[1], b, 1e-3);
    EXPECT_NEAR(out[2], c, 1e-3);
    EXPECT_NEAR(out[3], d, 1e-3);
}

TEST(CrShear, FourFixedEdges) {
    double out[4];
    EXPECT_EQ(CMTJGJSFunction::Cal_V_4G_Ban(4, 3, 10, 20, out), 1);
    ExpectShears(out, 30, 30, 35, 25);
    // lx < ly: the pressures at lx/2 from each edge.
    EXPECT_EQ(CMTJGJSFunction::Cal_V_4G_Ban(2, 4, 10, 20, out), 1);
    ExpectShears(out, 15, 15, 2 * (20 + 17.5) / 4, 2 * (10 + 12.5) / 4);
    // A square from both branches.
    double square[4], nearly[4];
    CMTJGJSFunction::Cal_V_4G_Ban(3, 3, 10, 20, square);
    CMTJGJSFunction::Cal_V_4G_Ban(3 - 1e-9, 3, 10, 20, nearly);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(square[i], nearly[i], 1e-6);
}

TEST(CrShear, ThreeFixedOneSimplySupported) {
    double out[4];
    EXPECT_EQ(CMTJGJSFunction::Cal_V_3G1J_Ban(4, 3, 10, 20, out), 1);
    ExpectShears(out, 30, 30, 4 * (20 + 40.0 / 3) / 4, 4 * (10 + 40.0 / 3) / 4);
    EXPECT_NEAR(out[2], 33.333, 1e-3);
    EXPECT_NEAR(out[3], 23.333, 1e-3);
    // lx/2 beyond ly: the pressure is taken at the q1 edge.
    EXPECT_EQ(CMTJGJSFunction::Cal_V_3G1J_Ban(10, 3, 10, 20, out), 1);
    EXPECT_NEAR(out[3], 10 * 10 / 2.0, 1e-9);
    EXPECT_NEAR(out[2], 10 * 30 / 4.0, 1e-9);
    // No height: finite, the pressures at the edges.
    EXPECT_EQ(CMTJGJSFunction::Cal_V_3G1J_Ban(4, 0, 10, 20, out), 1);
    ExpectShears(out, 30, 30, 30, 20);
}

}  // namespace plate_shears_test
