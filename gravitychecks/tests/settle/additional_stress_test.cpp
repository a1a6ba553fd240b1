#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <gravitychecks/additional_stress.h>

#include "settle_test_support.h"

namespace additional_stress_test {

using Stress = CAdditionalStress;

// Boussinesq's solution integrated over a uniform strip, in its angle form:
// α the angle the strip subtends at the point, δ the angle from the
// vertical to the far edge.
double UniformStripAngleForm(double p, double b, double z, double x) {
    const double delta = std::atan((x - b) / z);
    const double alpha = std::atan(x / z) - delta;
    return p / std::numbers::pi * (alpha + std::sin(alpha) * std::cos(alpha + 2 * delta));
}

struct Oracle {
    std::string name;
    double value;
    double expected;
};

TEST(GcSettleStress, PublishedValues) {
    const Oracle cases[] = {
        {"uniform under the strip", Stress::Get_SigmaZ_JuXingTiao(100, 3, 1, 0.5), 76.3551},
        {"uniform beside the strip", Stress::Get_SigmaZ_JuXingTiao(100, 3, 1, 4), 8.7762},
        {"uniform centre z = B/2", Stress::Get_SigmaZ_JuXingTiao(100, 4, 2, 2), 81.83},
        {"uniform centre z = B", Stress::Get_SigmaZ_JuXingTiao(100, 4, 4, 2), 54.98},
        {"triangle under the middle", Stress::Get_SigmaZ_SanJiaoXingTiao(100, 3, 2, 1.5), 35.7622},
        {"line load below", Stress::Get_SigmaZ_JiZhongLi(100, 1, 0), 63.662},
        {"shear strip near origin", Stress::Get_SigmaZ_ShuiPingLi(100, 3, 1, 0.5), 21.0743},
        {"shear strip mid-width", Stress::Get_SigmaZ_ShuiPingLi(100, 3, 2, 1.5), 0.0},
        {"shear strip beyond", Stress::Get_SigmaZ_ShuiPingLi(100, 3, 1, 4), -14.0431},
    };
    for (const Oracle& c : cases) EXPECT_NEAR(c.value, c.expected, 6e-3) << c.name;
    // The four-decimal values to their last digit.
    EXPECT_NEAR(cases[0].value, 76.3551, 1e-4);
    EXPECT_NEAR(cases[4].value, 35.7622, 1e-4);
    EXPECT_NEAR(cases[6].value, 21.0743, 1e-4);
    EXPECT_NEAR(cases[8].value, -14.0431, 1e-4);
}

TEST(GcSettleStress, StripsAgreeWithIndependentSolutions) {
    for (double x : {-2.0, 0.0, 0.7, 1.5, 3.0, 5.5})
        for (double z : {0.3, 1.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "x " << x << " z " << z);
            EXPECT_NEAR(Stress::Get_SigmaZ_JuXingTiao(80, 3, z, x), UniformStripAngleForm(80, 3, z, x), 1e-9);
            // The triangle peaks at the origin edge and falls to 0 at b.
            const double triangle =
                settle_test_support::FlamantStrip([](double xi) { return 80 * (1 - xi / 3); }, 3, z, x);
            EXPECT_NEAR(Stress::Get_SigmaZ_SanJiaoXingTiao(80, 3, z, x), triangle, 1e-6);
            // Whichever end is heavier, the trapezoid has it at the origin.
            const double trapezoid =
                settle_test_support::FlamantStrip([](double xi) { return 100 - 50 * xi / 3; }, 3, z, x);
            EXPECT_NEAR(Stress::Get_SigmaZ_TiXingTiao(50, 100, 3, z, x), trapezoid, 1e-6);
            EXPECT_EQ(Stress::Get_SigmaZ_TiXingTiao(100, 50, 3, z, x), Stress::Get_SigmaZ_TiXingTiao(50, 100, 3, z, x));
        }
}

TEST(GcSettleStress, LineLoadUsesSinglePrecisionPi) {
    const double z = 1.3;
    const double x = 0.4;
    const double r2 = x * x + z * z;
    EXPECT_DOUBLE_EQ(Stress::Get_SigmaZ_JiZhongLi(100, z, x), 2 * 100 * z * z * z / (3.1415927410125732 * r2 * r2));
    EXPECT_NE(Stress::Get_SigmaZ_JiZhongLi(100, z, x), 2 * 100 * z * z * z / (std::numbers::pi * r2 * r2));
}

TEST(GcSettleStress, Guards) {
    // A point on the surface is evaluated just below it; above it nothing.
    EXPECT_EQ(Stress::Get_SigmaZ_JuXingTiao(100, 3, 0, 1), Stress::Get_SigmaZ_JuXingTiao(100, 3, 0.0001, 1));
    EXPECT_EQ(Stress::Get_SigmaZ_JiZhongLi(100, -0.00005, 0.5), Stress::Get_SigmaZ_JiZhongLi(100, 0.0001, 0.5));
    EXPECT_EQ(Stress::Get_SigmaZ_JuXingTiao(100, 3, -0.0002, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_SanJiaoXingTiao(100, 3, -0.0002, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_TiXingTiao(50, 100, 3, -0.0002, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_JiZhongLi(100, -0.0002, 0), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_ShuiPingLi(100, 3, -0.0002, 1), 0.0);
    // An intensity below 0.0001 in magnitude gives exactly 0.
    EXPECT_EQ(Stress::Get_SigmaZ_JuXingTiao(-0.00009, 3, 1, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_SanJiaoXingTiao(0.00009, 3, 1, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_TiXingTiao(0.00009, -0.00009, 3, 1, 1), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_JiZhongLi(0.00009, 1, 0), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_ShuiPingLi(-0.00009, 3, 1, 1), 0.0);
    // A strip narrower than 0.0001 gives 0, the horizontal one as well
    // (it divided by the width before).
    EXPECT_EQ(Stress::Get_SigmaZ_JuXingTiao(100, 0.00009, 1, 0), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_SanJiaoXingTiao(100, 0.00009, 1, 0), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_ShuiPingLi(100, 0.0, 1, 0.5), 0.0);
    EXPECT_EQ(Stress::Get_SigmaZ_ShuiPingLi(100, 0.00009, 1, 0.5), 0.0);
}

}  // namespace additional_stress_test
