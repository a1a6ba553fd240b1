// Counts computed from reals that are NaN, infinite or huge: the drawing
// calls bound them instead of converting them unchecked (undefined
// behaviour, which the sanitizers of the dev build stop at).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calcframe/base_sgt.h"
#include "calcframe/doc_model.h"
#include "calcframe/numerics/clamp_to_int.h"

namespace non_finite_sizes_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NonFiniteSizes, ClampToIntBoundsEveryReal) {
    const struct {
        double value;
        int expected;
    } cases[] = {{kNaN, -5}, {kInf, 100}, {-kInf, -5}, {1e308, 100}, {-1e308, -5},
                 {2.9, 2},   {-2.9, -2},  {100.0, 100}, {-5.0, -5}};
    for (const auto& c : cases) EXPECT_EQ(calcframe::ClampToInt(c.value, -5, 100), c.expected) << c.value;
    static_assert(calcframe::ClampToInt(7.5, 0, 10) == 7);

    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct {
        double value;
        int expected;
    } rounded[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {kNaN, 0}, {kInf, most}, {-1e308, least}};
    for (const auto& c : rounded) EXPECT_EQ(calcframe::RoundToInt(c.value), c.expected) << c.value;
    // Millimetres to twips of a damaged size.
    EXPECT_EQ(calcframe::doc::MmToTwips(kNaN), 0);
    EXPECT_EQ(calcframe::doc::MmToTwips(1e308), most);
    EXPECT_EQ(calcframe::doc::MmToTwips(10.0), 567);
}

// The ground-line ticks: one per size along the line, at most 10000, none
// for a size or length that is not finite.
TEST(NonFiniteSizes, GroundLineTicksAreBounded) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x2, size;
        std::size_t most;
    } cases[] = {
        {10.0f, 1.0f, 11},         // the line and ten ticks
        {1e38f, 1e-30f, 10001},    // a huge count: capped
        {inf, 1.0f, 10001},        // an infinite length
        {10.0f, nan, 1},           // no size: the line alone
        {nan, 1.0f, 10001},
        {10.0f, inf, 1},
    };
    for (const auto& c : cases) {
        CBase_SGT canvas;
        canvas.New_MemDxf();
        EXPECT_EQ(canvas.Draw_TuMianXian(0.0f, 0.0f, c.x2, 0.0f, c.size, 1), 1);
        EXPECT_GE(canvas.m_aEntity.size(), 1u) << c.x2 << " " << c.size;
        EXPECT_LE(canvas.m_aEntity.size(), c.most) << c.x2 << " " << c.size;
    }
}

// An arc whose sweep is not finite is walked in a bounded number of steps
// when the drawing's extents are taken; the circle beside it keeps them.
TEST(NonFiniteSizes, ArcsOfNonFiniteSweepAreBounded) {
    for (float angle : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f}) {
        CBase_SGT canvas;
        canvas.New_MemDxf();
        canvas.Draw_Circle(0.0f, 0.0f, 5.0f);
        canvas.Draw_Arc(0.0f, 0.0f, 5.0f, 0.0f, angle);
        ASSERT_EQ(canvas.m_aEntity.size(), 2u);
        const CFRect extents = canvas.GetFRect();
        EXPECT_LE(extents.x1, -5.0f + 1e-3f) << angle;
        EXPECT_GE(extents.x2, 5.0f - 1e-3f) << angle;
    }
}

}  // namespace non_finite_sizes_test
