// Results of line members read through their beam elements.

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include <cmath>
#include <numbers>

#include "drive2d/h2d_models.h"
#include "elemsolver/fem_node.h"

namespace line_results_test {

namespace {

using namespace drivetest;

TEST(Results2DLine, MemberWithoutElementsGivesZeros) {
    CJsLineGouJian member;
    double out[3] = {1, 1, 1};
    EXPECT_EQ(member.GetMidNeiLi(out, 0.5), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(member.GetMaxDisp(), -1e-300);
    std::vector<float> pos, left, right;
    EXPECT_EQ(member.GetCurveNeiLi(7, 1, pos, left, right), 0);
}

TEST(Results2DLine, CurvedCantileverUnderATipLoad) {
    // A quarter circle of radius R clamped at (R, 0), loaded by P at its
    // free end (0, R). At the angle φ from the tip, statics gives the
    // bending moment P R sin φ and the torque P R (1 - cos φ).
    calcframe::ResetMessageState();
    const double R = 4, P = -10;
    ModelBuilder b;
    const int fixed = b.Point(R, 0), tip = b.Point(0, R);
    CJsLineGouJian& m = b.Beam(b.Arc(fixed, tip, 0, 0, R * std::numbers::pi / 2 / 40), 3e7, 0.01, 1.2e7, 0.02);
    for (int dof = 0; dof < 3; ++dof) b.PointById(fixed).m_eYS[dof] = 2;
    auto load = std::make_unique<CJsNodeLoad>();
    load->m_nGongKuangHao = 1, load->m_fP[0] = P;
    b.PointById(tip).m_cLoad.push_back(std::move(load));
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_TRUE(Solve(driver));
    for (double t : {0.1, 0.35, 0.6, 0.85}) {
        const double phi = (1 - t) * std::numbers::pi / 2;
        double out[3] = {};
        ASSERT_EQ(m.GetMidNeiLi(out, t), 1) << t;
        EXPECT_NEAR(std::fabs(out[0]), std::fabs(P), 1e-6) << t;
        EXPECT_NEAR(std::fabs(out[2]), std::fabs(P) * R * std::sin(phi), 0.01 * std::fabs(P) * R) << t;
        EXPECT_NEAR(std::fabs(out[1]), std::fabs(P) * R * (1 - std::cos(phi)), 0.01 * std::fabs(P) * R) << t;
    }
}

TEST(Results2DLine, CurvesSampleBothSidesOfEachPoint) {
    // A beam of two spans with a point load at mid-span of the first: the
    // shear jumps there. Kind 5 keeps the jump, kind 8 shows the mean.
    ModelBuilder b;
    const int a = b.Point(0, 0), c = b.Point(4, 0);
    CJsLineGouJian& m = b.Beam(b.Line(a, c, 0.5), 3e7, 0.01, 1.2e7, 0.02);
    for (int id : {a, c}) b.PointById(id).m_eYS[0] = b.PointById(id).m_eYS[1] = 2;
    b.LineLoad(m, 1, -8, 0, 0, 2.0);
    CFemEasyH2D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    ASSERT_TRUE(Solve(driver));
    std::vector<float> pos, left, right;
    ASSERT_EQ(m.GetCurveNeiLi(5, 4, pos, left, right), 1);
    ASSERT_EQ(pos.size(), 5u);
    EXPECT_NEAR(std::fabs(left[2] - right[2]), 8.0, 1e-3);
    pos.clear(), left.clear(), right.clear();
    ASSERT_EQ(m.GetCurveNeiLi(8, 1, pos, left, right), 1);
    ASSERT_EQ(pos.size(), 3u);  // n raised to 2
    EXPECT_NEAR(left[1], right[1], 1e-6);
    double t[3] = {0, 0.5, 1}, w[3], r[3];
    ASSERT_EQ(m.GetCurveWeiYi(3, t, w, r), 1);
    EXPECT_NEAR(w[0], 0.0, 1e-12);
    EXPECT_NEAR(w[1], -8 * 64 / (48 * 3e7 * 0.01), 1e-9);  // P L³ / 48 E I
    EXPECT_NEAR(m.GetMaxDisp(), 8 * 64 / (48 * 3e7 * 0.01), 1e-9);
}

}  // namespace

}  // namespace line_results_test
