// Results of area members read through their plate triangles: the plate
// tables through the driver, points and segments outside the member.

#include <gtest/gtest.h>

#include <cmath>

#include "drive2d/h2d_models.h"

namespace area_results_test {

namespace {

using namespace drivetest;

struct Plate {
    double w, m, edge;  // centre deflection and Mx, My at the middle of y = 0
};

Plate SolveSquare(int tag, bool clamped) {
    const double a = 2.0;
    ModelBuilder b;
    int first = 0;
    const int d = b.Rect(0, 0, a, a, a / 16, &first);
    for (int k = 0; k < 4; ++k) b.Support(first + k, 2, clamped ? 2 : 0, clamped ? 2 : 0);
    CJsMianGouJian& slab = b.Slab(d, 3e7, 0.3, 0.02);
    b.AreaLoad(slab, 0, -1.0);
    b.model.m_eEleType3 = tag;
    CFemEasyH2D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_TRUE(Solve(driver));
    Plate p{};
    double out[3] = {};
    EXPECT_EQ(slab.GetMidWeiYi(out, a / 2, a / 2, 0), 1);
    p.w = out[0];
    EXPECT_EQ(slab.GetMidNeiLi(out, a / 2, a / 2), 1);
    p.m = out[0];
    slab.GetMidNeiLi(out, a / 2, 0.0);
    p.edge = out[1];
    return p;
}

TEST(Results2DArea, PlateTablesThroughTheMember) {
    // Timoshenko & Woinowsky-Krieger, Tables 8 and 35 (ν = 0.3), q = -1:
    // simply supported w 0.00406 q a^4 / D, M 0.0479 q a²; clamped w
    // 0.00126 q a^4 / D, mid-edge M -0.0513 q a².
    const double a = 2.0, D = 3e7 * 0.02 * 0.02 * 0.02 / (12 * (1 - 0.09));
    for (int tag : {60, 64}) {
        // Thin moments are negative under a downward load, thick positive.
        const double sign = tag == 60 ? -1.0 : 1.0;
        const Plate ss = SolveSquare(tag, false);
        EXPECT_NEAR(ss.w * D / -std::pow(a, 4), 0.00406, 0.03 * 0.00406) << tag;
        EXPECT_NEAR(sign * ss.m / (a * a), 0.0479, 0.03 * 0.0479) << tag;
        const Plate cl = SolveSquare(tag, true);
        EXPECT_NEAR(cl.w * D / -std::pow(a, 4), 0.00126, 0.03 * 0.00126) << tag;
        EXPECT_NEAR(std::fabs(cl.edge) / (a * a), 0.0513, 0.10 * 0.0513) << tag;
    }
}

TEST(Results2DArea, OutsideTheMember) {
    ModelBuilder b;
    const int d = b.Rect(0, 0, 1, 1, 0.25);
    CJsMianGouJian& slab = b.Slab(d, 3e7, 0.3, 0.02);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    double out[3] = {1, 1, 1};
    EXPECT_EQ(slab.GetMidNeiLi(out, 3, 3), 1);
    EXPECT_EQ(out[0] + out[1] + out[2], 0.0);
    std::vector<float> pos, value;
    EXPECT_EQ(slab.GetCurveNeiLi(7, 10, 2, 2, 3, 3, pos, value), 0);
    EXPECT_TRUE(pos.empty());
    // Across the member: the 11 steps and where the segment crosses the
    // grid's edges and diagonals, ordered along it.
    ASSERT_EQ(slab.GetCurveWeiYi(10, -0.5, 0.3, 1.5, 0.3, pos, value), 1);
    EXPECT_GE(pos.size(), 11u);
    EXPECT_TRUE(std::is_sorted(pos.begin(), pos.end()));
}

}  // namespace

}  // namespace area_results_test
