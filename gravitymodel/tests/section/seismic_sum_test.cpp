// Summing the seismic inertia forces of a section's parts.

#include <gtest/gtest.h>

#include <cmath>

#include "gravitymodel/seismic_sum.h"

using gravitymodel::CMTDiZhenGXL;
using gravitymodel::SeismicSum;

namespace {
CMTDiZhenGXL Force(double p1, double p2, double h, double v) {
    CMTDiZhenGXL f;
    f.P1 = p1;
    f.P2 = p2;
    f.H = h;
    f.V = v;
    return f;
}
}  // namespace

TEST(GmSeismicSum, PositionsWeightedByTheirOwnForce) {
    SeismicSum s;
    // Wall: H 10 at level 4, V 2 at x 1. Structure: H 30 at level 0, V 6 at x 5.
    s.Start(Force(4, 1, 10, 2));
    s.Add(Force(0, 5, 30, 6));
    EXPECT_DOUBLE_EQ(s.Fh, 40);
    EXPECT_DOUBLE_EQ(s.Fv, 8);
    EXPECT_DOUBLE_EQ(s.zh, 40.0 / 40);      // (10·4 + 30·0)/40
    EXPECT_DOUBLE_EQ(s.xv, 32.0 / 8);       // (2·1 + 6·5)/8
    // Moments: the horizontal force about level −2 uses its level, the
    // vertical force about x 0 its x: (1 + 2)·40 and (4 − 0)·8.
    EXPECT_DOUBLE_EQ(s.Moment(1, -2, 0), 120);
    EXPECT_DOUBLE_EQ(s.Moment(0, -2, 0), 32);
}

TEST(GmSeismicSum, ZeroSumKeepsThePreviousPosition) {
    SeismicSum s;
    s.Start(Force(3, 2, 5, 4));
    s.Add(Force(7, 9, 1, -4));  // equal and opposite vertical forces
    EXPECT_DOUBLE_EQ(s.Fv, 0);
    EXPECT_TRUE(std::isfinite(s.xv));
    EXPECT_DOUBLE_EQ(s.xv, 2);
    EXPECT_DOUBLE_EQ(s.zh, (5 * 3 + 7.0) / 6);
    SeismicSum none;
    none.Add(Force(1, 1, 0, 0));
    EXPECT_EQ(none.zh, 0.0);
    EXPECT_EQ(none.xv, 0.0);
}
