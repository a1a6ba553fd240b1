// The apostrophe of the shape font is a prime: one straight upright tick
// above the x-height, so that "As'" and "bf'" in drawings read as A′s and
// b′f, not as a grave accent after the letters.
#include <gtest/gtest.h>

#include <cmath>

#include "calcframe/shape_font.h"
#include "drawing_test_support.h"

namespace {

TEST(PrimeGlyph, TheApostropheIsAnUprightTickAtCapitalHeight) {
    drawing_test::LoadInstalledFonts();
    constexpr float kHeight = 21.0f;  // the fonts' capital height: one unit a point
    const calcframe::TextOutline prime = calcframe::ShapeTextOutline(calcframe::ActiveShapeFont(), "'", kHeight, 1.0f);
    ASSERT_EQ(prime.strokes.size(), 1u);
    const calcframe::FontPath& tick = prime.strokes[0];
    ASSERT_GE(tick.size(), 2u);
    for (const calcframe::FontPoint& p : tick) {
        EXPECT_NEAR(p.x, tick[0].x, 1e-3f);
        EXPECT_GE(p.y, 0.6f * kHeight);
        EXPECT_LE(p.y, kHeight + 1e-3f);
    }
    EXPECT_GE(std::abs(tick.back().y - tick.front().y), 0.25f * kHeight);
}

}  // namespace
