/*
 * Runs MT_liner_inter on tables in both orders, beyond their ends and with very few points. Table
 * keeps the points together: At passes them on with their count, and Reversed gives them
 * backwards, so the same lookup can be compared in both directions.
 */
#include "quaytables/mt_liner_inter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using quaytables::MT_liner_inter;

struct Table {
    std::vector<float> x, y;

    Table Reversed() const {
        return {std::vector<float>(x.rbegin(), x.rend()), std::vector<float>(y.rbegin(), y.rend())};
    }
    float At(float x0, int mode = 0) const {
        return MT_liner_inter(x.data(), y.data(), static_cast<int>(x.size()), x0, mode);
    }
};

const Table kK1{{0.01f, 0.0125f, 1.0f / 60.0f, 0.02f, 0.025f, 0.04f, 0.1f},
                {1.25f, 1.29f, 1.33f, 1.37f, 1.40f, 1.54f, 1.89f}};
const Table kK2{{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
                {1.01f, 1.06f, 1.12f, 1.17f, 1.21f, 1.26f, 1.30f, 1.34f, 1.37f, 1.41f, 1.44f,
                 1.46f, 1.49f, 1.50f, 1.52f, 1.54f, 1.55f}};
const Table kViscosity{{0, 5, 10, 15, 20, 25, 30, 40}, {1.79f, 1.52f, 1.31f, 1.14f, 1.00f, 0.89f, 0.80f, 0.66f}};

TEST(MtLinerInter, TablesInEitherOrder) {
    struct Case {
        const Table& table;
        float x;
        float expected;
    };
    // 0.03 lies a third of the way from 0.025 to 0.04, so 1.40 + 0.14 / 3 = 1.446667. 45 is past
    // the last point: 0.66 − 5 × 0.014 = 0.59.
    const Case cases[] = {
        {kK1, 0.03f, 1.446667f}, {kK1, 0.005f, 1.17f},   {kK2, 14.5f, 1.035f},
        {kK2, 31.0f, 1.56f},     {kViscosity, 12.5f, 1.225f}, {kViscosity, 45.0f, 0.59f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.table.At(c.x), c.expected, 2e-6f) << "x = " << c.x;
        EXPECT_FLOAT_EQ(c.table.Reversed().At(c.x), c.table.At(c.x)) << "reversed, x = " << c.x;
    }
}

TEST(MtLinerInter, ModesZeroAndTwoBothExtrapolate) {
    // Time factor from 0 at ts = 2 to 1 at te = 6: beyond te it passes 1, so
    // a caller that needs [0, 1] clamps.
    const Table ramp{{2, 6}, {0, 1}};
    for (int mode : {0, 2}) {
        EXPECT_FLOAT_EQ(ramp.At(3, mode), 0.25f);
        EXPECT_FLOAT_EQ(ramp.At(10, mode), 2.0f);
        // Before ts the first segment goes on downwards: (0 − 2) / 4 = −0.5.
        EXPECT_FLOAT_EQ(ramp.At(0, mode), -0.5f);
    }
}

TEST(MtLinerInter, ShortTablesAndEqualAbscissae) {
    const Table single{{4}, {0.7f}};
    EXPECT_EQ(single.At(100), 0.7f);
    EXPECT_EQ(MT_liner_inter(nullptr, nullptr, 0, 1.0f, 0), 0.0f);

    const Table descendingStep{{3, 2, 2, 1}, {30, 20, 25, 10}};
    // At the doubled abscissa the first of the two values counts. 1.5 lies past the step, halfway
    // from 25 to 10, which gives 17.5.
    EXPECT_EQ(descendingStep.At(2), 20.0f);
    EXPECT_EQ(descendingStep.At(1.5f), 17.5f);
}

}  // namespace
