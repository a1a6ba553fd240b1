#include "calcframe/numerics/bisection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double SquareMinusTwo(double x) { return x * x - 2.0; }

TEST(NumericsBisection, FindsRootAndClearsEarlierError) {
    JS_ERROR_CODE = 301;  // left by an earlier refused input
    EXPECT_NEAR(two_divide_equ(SquareMinusTwo, 0.0, 2.0), std::sqrt(2.0), 1e-9);
    EXPECT_EQ(JS_ERROR_CODE, 0);

    // Decreasing residual and swapped bounds.
    EXPECT_NEAR(two_divide_equ([](double x) { return 2.0 - x * x; }, 2.0, 0.0), std::sqrt(2.0), 1e-9);
    EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(NumericsBisection, RootAtAnEnd) {
    EXPECT_EQ(two_divide_equ([](double x) { return x - 1.0; }, 1.0, 3.0), 1.0);
    EXPECT_EQ(two_divide_equ([](double x) { return x - 3.0; }, 1.0, 3.0), 3.0);
    EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(NumericsBisection, NoSignChangeOrNaNSetsErrorAndReturnsLo) {
    EXPECT_EQ(two_divide_equ(SquareMinusTwo, 2.0, 3.0), 2.0);
    EXPECT_EQ(JS_ERROR_CODE, 1);

    // Same sign in values so small that their product underflows to 0.
    EXPECT_EQ(two_divide_equ([](double x) { return 1e-200 * (x * x + 1.0); }, 0.0, 2.0), 0.0);
    EXPECT_EQ(JS_ERROR_CODE, 1);

    EXPECT_EQ(two_divide_equ([](double) { return std::numeric_limits<double>::quiet_NaN(); }, 0.0, 1.0), 0.0);
    EXPECT_EQ(JS_ERROR_CODE, 1);

    // NaN met inside the interval.
    const auto nanNearHalf = [](double x) {
        return std::abs(x - 0.5) < 0.1 ? std::numeric_limits<double>::quiet_NaN() : x - 0.9;
    };
    EXPECT_EQ(two_divide_equ(nanNearHalf, 0.0, 1.0), 0.0);
    EXPECT_EQ(JS_ERROR_CODE, 1);
}

TEST(NumericsBisection, StopsAfterTwoHundredHalvings) {
    // From an interval this wide the tolerance near 1 is out of reach.
    const double x = two_divide_equ([](double v) { return v - 1.0; }, -1e300, 2e300);
    EXPECT_EQ(JS_ERROR_CODE, 1);
    EXPECT_TRUE(std::isfinite(x));
}

}  // namespace
