#include "calcframe/numerics/interpolation.h"

#include <gtest/gtest.h>

namespace {

// Slope coefficient K1 of the sea-bed slope i, and steepness coefficient K2
// of L/H (far-breaking wave pressure tables).
constexpr float kSlope[] = {0.01f, 0.0125f, 1.0f / 60.0f, 0.02f, 0.025f, 0.04f, 0.1f};
constexpr float kK1[] = {1.25f, 1.29f, 1.33f, 1.37f, 1.40f, 1.54f, 1.89f};
constexpr float kSteepness[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr float kK2[] = {1.01f, 1.06f, 1.12f, 1.17f, 1.21f, 1.26f, 1.30f, 1.34f, 1.37f,
                         1.41f, 1.44f, 1.46f, 1.49f, 1.50f, 1.52f, 1.54f, 1.55f};

struct Lookup {
    const float* xs;
    const float* ys;
    int n;
    float x;
    float expected;
};

TEST(NumericsInterp, CoefficientTables) {
    const Lookup cases[] = {
        {kSlope, kK1, 7, 0.03f, 1.446667f},   // inside
        {kSlope, kK1, 7, 0.005f, 1.17f},      // below the table: first segment extended
        {kSlope, kK1, 7, 0.12f, 2.006667f},   // above: last segment extended
        {kSlope, kK1, 7, 0.04f, 1.54f},       // on a point
        {kSteepness, kK2, 17, 14.5f, 1.035f},
        {kSteepness, kK2, 17, 30.0f, 1.55f},
        {kSteepness, kK2, 17, 31.0f, 1.56f},
    };
    for (const Lookup& c : cases) {
        EXPECT_NEAR(liner_inter(c.xs, c.ys, c.n, c.x), c.expected, 2e-6f) << "x = " << c.x;
    }
}

TEST(NumericsInterp, DescendingTableGivesTheSameValues) {
    float xs[7], ys[7];
    for (int i = 0; i < 7; ++i) {
        xs[i] = kSlope[6 - i];
        ys[i] = kK1[6 - i];
    }
    for (float x : {0.005f, 0.011f, 0.03f, 0.07f, 0.1f, 0.2f}) {
        EXPECT_FLOAT_EQ(liner_inter(xs, ys, 7, x), liner_inter(kSlope, kK1, 7, x)) << "x = " << x;
    }
}

TEST(NumericsInterp, ShortTablesAndEqualAbscissae) {
    const float one[] = {5.0f}, value[] = {2.5f};
    EXPECT_EQ(liner_inter(one, value, 1, -100.0f), 2.5f);
    EXPECT_EQ(liner_inter(one, value, 0, 5.0f), 0.0f);
    EXPECT_EQ(liner_inter(nullptr, nullptr, -1, 5.0f), 0.0f);

    // A step: two points at x = 1; the first of them wins there.
    const float xs[] = {0, 1, 1, 2}, ys[] = {0, 1, 5, 6};
    EXPECT_EQ(liner_inter(xs, ys, 4, 1.0f), 1.0f);
    EXPECT_EQ(liner_inter(xs, ys, 4, 0.5f), 0.5f);
    EXPECT_EQ(liner_inter(xs, ys, 4, 1.5f), 5.5f);

    const float flat[] = {3, 3}, ends[] = {7, 9};
    EXPECT_EQ(liner_inter(flat, ends, 2, 4.0f), 7.0f);
}

TEST(NumericsInterp, LinearInsertExtrapolates) {
    // Arrow length through (1, 0.4 h) and (500, 10 h), h = 1: past 10 at 1000.
    EXPECT_NEAR(LinearInsert(1, 0.4f, 500, 10, 1000, 1), 0.4f + 999 * 9.6f / 499, 1e-5f);
    EXPECT_GT(LinearInsert(1, 0.4f, 500, 10, 1000, 1), 10.0f);
    // Loading-time ramp from 0 at ts to 1 at te.
    EXPECT_FLOAT_EQ(LinearInsert(2, 0, 6, 1, 3, 1), 0.25f);
    EXPECT_FLOAT_EQ(LinearInsert(2, 0, 6, 1, 0, 0), -0.5f);
    EXPECT_EQ(LinearInsert(3, 4, 3, 8, 10, 1), 4.0f);
}

}  // namespace
