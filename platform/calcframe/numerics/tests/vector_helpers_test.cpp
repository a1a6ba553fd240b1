/*
 * Checks the small vector helpers on inputs whose results are exact in binary floating point, so
 * the comparisons use EXPECT_EQ with no tolerance.
 */
#include "calcframe/numerics/vector_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumericsVectors, SwapsExchangeValues) {
    double d1 = 1.5, d2 = -2.5;
    swap_double(d1, d2);
    EXPECT_EQ(d1, -2.5);
    EXPECT_EQ(d2, 1.5);
    float f1 = 1.0f, f2 = 2.0f;
    swap_float(f1, f2);
    EXPECT_EQ(f1, 2.0f);
    EXPECT_EQ(f2, 1.0f);
    int i1 = 3, i2 = 4;
    swap_int(i1, i2);
    EXPECT_EQ(i1, 4);
    EXPECT_EQ(i2, 3);
}

TEST(NumericsVectors, CrossProductIsRightHanded) {
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double c[3];
    vector_cross_vector(x, y, c);
    EXPECT_EQ(c[0], 0.0);
    EXPECT_EQ(c[1], 0.0);
    EXPECT_EQ(c[2], 1.0);

    // Output aliasing the first input.
    double a[3] = {1, 2, 3};
    const double b[3] = {4, 5, 6};
    // By hand: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3. Writing a[0] before reading the old
    // value would give a[1] = 3*4 - (-3)*6 = 30.
    vector_cross_vector(a, b, a);
    EXPECT_EQ(a[0], -3.0);
    EXPECT_EQ(a[1], 6.0);
    EXPECT_EQ(a[2], -3.0);
}

TEST(NumericsVectors, DotAndLength) {
    // The dot product is 3 - 4 + 24 = 23, the length the root of 9 + 16 + 144 = 169.
    const double a[3] = {3, 4, 12}, b[3] = {1, -1, 2};
    EXPECT_EQ(vector_dot_vector(a, b), 23.0);
    EXPECT_EQ(vector_len(a), 13.0);
}

TEST(NumericsVectors, ExtremesOfArrays) {
    const float f[4] = {1.5f, -7.25f, 3.0f, -1.0f};
    EXPECT_EQ(get_dim_absmax(f, 4), 7.25f);
    EXPECT_EQ(get_dim_max(f, 4), 3.0f);
    EXPECT_EQ(get_dim_min(f, 4), -7.25f);
    const double d[3] = {-1.0, 0.5, -9.5};
    EXPECT_EQ(get_dim_absmax(d, 3), 9.5);

    // A maximum that started from 0 would return 0 here.
    const float negatives[2] = {-4.0f, -2.0f};
    EXPECT_EQ(get_dim_max(negatives, 2), -2.0f);

    // A count of zero or below gives 0, whatever the array holds.
    EXPECT_EQ(get_dim_absmax(f, 0), 0.0f);
    EXPECT_EQ(get_dim_absmax(d, -1), 0.0);
    EXPECT_EQ(get_dim_max(f, 0), 0.0f);
    EXPECT_EQ(get_dim_min(f, 0), 0.0f);
}

}  // namespace
