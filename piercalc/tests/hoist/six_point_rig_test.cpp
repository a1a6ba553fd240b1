// The rig of one lifting position: the worked example to its printed
// digits, statics and sling lengths over a grid of positions, and the
// positions no rig fits.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "piercalc/six_point_hoist.h"

namespace six_point_rig_test {

constexpr double kDeg = 0.017453292519943295;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST(PcHoistRig, WorkedExampleWithDefaultParameters) {
    CDiaoZhuangJS6 calc;
    calc.m_dW = 1000;
    double x[4] = {}, y[4] = {};
    ASSERT_EQ(calc.CalDDZBAFGV(20, 20 * kDeg, x, y), 1);
    EXPECT_NEAR(calc.m_dPhi / kDeg, 14.672, 0.001);
    EXPECT_NEAR(calc.m_dPsi / kDeg, 9.520, 0.001);
    EXPECT_NEAR(calc.m_dOmega / kDeg, 3.855, 0.001);
    EXPECT_NEAR(x[2], 16.631, 0.001);
    EXPECT_NEAR(y[2], 12.939, 0.001);
    EXPECT_NEAR(x[3], 25.472, 0.001);
    EXPECT_NEAR(y[3], 9.232, 0.001);
    EXPECT_NEAR(calc.m_dT12, 54.30, 0.01);
    EXPECT_NEAR(calc.m_dT34, 55.00, 0.01);
    EXPECT_NEAR(calc.m_dT1234, 107.26, 0.01);
    EXPECT_NEAR(calc.m_dT56, 412.25, 0.01);
    const double R[6] = {32.52, 44.39, 43.36, 53.73, 353.55, 412.13};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(calc.m_dR[i], R[i], 0.01) << "R" << i + 1;

    // CalDDFL puts the same rig into the object and hands out the reactions.
    double r[6];
    CDiaoZhuangJS6 other;
    ASSERT_EQ(other.CalDDFL(1000, 20, 20 * kDeg, r), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(other.m_dDDX[i], x[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], calc.m_dR[i]);
    double px[6], py[6];
    other.CalDDZB(px, py);
    EXPECT_EQ(px[4], 19.936);
    EXPECT_EQ(py[4], 0.0);
}

// Properties every correct rig has: the reactions carry the weight's part
// across the pile and its moment about the tip, each sling's two legs add
// up to its length and the hook point lies on both rope lines. The height
// iterations stop within 0.00001 m of H, which bounds how exactly the two
// ropes meet above the centre of gravity: the moment balance holds to
// about 1e-8 of itself there, not to rounding.
TEST(PcHoistRig, StaticsAndSlingLengthsOverAGridOfPositions) {
    int converged = 0;
    for (double thetaDeg : {5.0, 20.0, 45.0, 70.0})
        for (double H : {30.0, 40.0, 60.0})
            for (double xc : {15.0, 20.0, 23.0}) {
                SCOPED_TRACE(testing::Message() << "theta " << thetaDeg << " H " << H << " xc " << xc);
                CDiaoZhuangJS6 calc;
                calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kH] = H;
                const double W = 1000, theta = thetaDeg * kDeg;
                double r[6];
                if (calc.CalDDFL(W, xc, theta, r) != 1) continue;
                ++converged;
                const double across = W * std::cos(theta);
                double sum = 0, moment = 0;
                for (int i = 0; i < 6; ++i) {
                    sum += r[i];
                    moment += r[i] * calc.m_Param.P(i + 1);
                }
                EXPECT_NEAR(sum, across, 1e-9 * across);
                EXPECT_NEAR(moment, across * xc, 1e-6 * across * xc);

                const double* X = calc.m_dDDX;
                const double* Y = calc.m_dDDY;
                auto legs = [&](int pulley, double a, double b) {
                    return Distance(X[pulley], Y[pulley], a, 0) + Distance(X[pulley], Y[pulley], b, 0);
                };
                const double* v = calc.m_Param.m_dValue;
                EXPECT_NEAR(legs(0, calc.m_Param.P(1), calc.m_Param.P(2)), v[CDiaoZhuangJS6_Param::kS1], 1e-9);
                EXPECT_NEAR(legs(1, calc.m_Param.P(3), calc.m_Param.P(4)), v[CDiaoZhuangJS6_Param::kS1 + 1], 1e-9);
                EXPECT_NEAR(Distance(X[2], Y[2], X[0], Y[0]) + Distance(X[2], Y[2], X[1], Y[1]),
                            v[CDiaoZhuangJS6_Param::kS1 + 2], 1e-9);
                EXPECT_NEAR(legs(3, calc.m_Param.P(5), calc.m_Param.P(6)), v[CDiaoZhuangJS6_Param::kS1 + 3], 1e-9);

                // O in the pile frame, and its distance from each rope line:
                // the rope to pulley 12-34 at φ from the vertical towards the
                // tip, the rope to pulley 5-6 at ω towards the head.
                const double ox = xc + H * std::sin(theta), oy = H * std::cos(theta);
                const double beta = std::numbers::pi / 2 - theta;
                auto offLine = [&](int pulley, double direction) {
                    return std::fabs(std::cos(direction) * (oy - Y[pulley]) - std::sin(direction) * (ox - X[pulley]));
                };
                EXPECT_LT(offLine(2, beta - calc.m_dPhi), 1e-4);
                EXPECT_LT(offLine(3, beta + calc.m_dOmega), 1e-4);
                EXPECT_GT(oy - Y[2], 0);  // O above the pulleys
                EXPECT_GT(oy - Y[3], 0);
            }
    EXPECT_GE(converged, 30);  // the default rig fits nearly every one of the 36 positions
}

TEST(PcHoistRig, PositionsNoRigFitsGiveNoNumbers) {
    // A sling shorter than the distance between its lifting points.
    CDiaoZhuangJS6 calc;
    calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kS1] = 1.0;
    calc.m_dW = 1000;
    double x[4] = {7, 7, 7, 7}, y[4] = {7, 7, 7, 7};
    EXPECT_EQ(calc.CalDDZBAFGV(20, 20 * kDeg, x, y), -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], 7.0);
        EXPECT_EQ(y[i], 7.0);
    }
    EXPECT_EQ(calc.m_dT12, 0.0);
    EXPECT_EQ(calc.m_dR[0], 0.0);

    // Degenerate positions: a failure or finite numbers, never NaN.
    struct Case {
        double H, thetaDeg, xc;
    };
    for (const Case& c : {Case{0, 20, 20}, Case{40, 90, 20}, Case{0, 90, 20}, Case{40, 0, 20}, Case{40, 20, 2.436},
                          Case{40, -30, 20}, Case{1e9, 20, 20}, Case{NAN, 20, 20}}) {
        SCOPED_TRACE(testing::Message() << "H " << c.H << " theta " << c.thetaDeg << " xc " << c.xc);
        CDiaoZhuangJS6 d;
        d.m_Param.m_dValue[CDiaoZhuangJS6_Param::kH] = c.H;
        double r[6] = {};
        const int result = d.CalDDFL(1000, c.xc, c.thetaDeg * kDeg, r);
        ASSERT_TRUE(result == 1 || result == -1);
        if (result != 1) continue;
        for (double value : r) EXPECT_TRUE(std::isfinite(value));
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(d.m_dDDX[i]) && std::isfinite(d.m_dDDY[i]));
    }
}

// With a low hook the rope angle creeps towards its fixed point: 4.5 m
// settles after more than a hundred rounds, 4.2 m not within the 200.
TEST(PcHoistRig, SlowHeightIterationStopsAtItsCap) {
    struct Case {
        double H;
        int result;
    };
    for (const Case& c : {Case{4.5, 1}, Case{4.2, -1}}) {
        CDiaoZhuangJS6 calc;
        calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kH] = c.H;
        double r[6] = {};
        EXPECT_EQ(calc.CalDDFL(1000, 20, 20 * kDeg, r), c.result) << c.H;
    }
}

}  // namespace six_point_rig_test
