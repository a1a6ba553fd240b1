// The pick-box cursor: limits, shape extent, hot spot, colours and mask.

#include <gtest/gtest.h>

#include <calcframe/cad_color.h>

#include "spacekernel/cursorer.h"

namespace {

TEST(CursorerTest, LimitsExtentHotSpotAndColours) {
    CYqCursorer cursor;
    CURSOR_STRUCTURE s;
    s.shape = 0;
    s.size = 16;
    EXPECT_FALSE(cursor.SetCursorStructure(s));
    EXPECT_EQ(cursor.GetCursorStructure()->size, 4);  // unchanged
    s.size = 15;
    EXPECT_TRUE(cursor.SetCursorStructure(s));
    s.ringColourIndex = 240;
    EXPECT_FALSE(cursor.SetCursorStructure(s));
    s.ringColourIndex = 239;
    EXPECT_TRUE(cursor.SetCursorStructure(s));

    // Size 4, square: the outer box covers pixels 0..8 (GDI's 0..9 with the
    // right and bottom edges excluded), the ring 1..7, the hot spot is the
    // centre (4, 4) and carries the outer colour.
    s = {0, 4, 1, 0};
    ASSERT_TRUE(cursor.SetCursorStructure(s));
    const CursorImage& image = *cursor.GetCursor();
    EXPECT_EQ(image.hotX, 4);
    EXPECT_EQ(image.hotY, 4);
    int r, g, b;
    Get_AcadRGB(1, r, g, b);
    const std::uint32_t red = 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    const std::uint32_t nearBlack = 0xFF010101u;  // index 0: RGB(1, 1, 1), never transparent
    EXPECT_EQ(image.At(0, 0), nearBlack);
    EXPECT_EQ(image.At(8, 8), nearBlack);
    EXPECT_EQ(image.At(1, 1), red);
    EXPECT_EQ(image.At(7, 3), red);
    EXPECT_EQ(image.At(4, 4), nearBlack);
    EXPECT_TRUE(image.Transparent(2, 2));
    EXPECT_TRUE(image.Transparent(9, 9));
    EXPECT_FALSE(image.Transparent(8, 0));
    EXPECT_TRUE(image.Transparent(9, 0));

    // Round: the corners stay transparent, the extremes of the ring do not.
    s.shape = 1;
    ASSERT_TRUE(cursor.SetCursorStructure(s));
    EXPECT_TRUE(cursor.GetCursor()->Transparent(0, 0));
    EXPECT_FALSE(cursor.GetCursor()->Transparent(4, 0));
    EXPECT_FALSE(cursor.GetCursor()->Transparent(8, 4));

    // A copy has its own cursor of the same structure.
    const CYqCursorer copy(cursor);
    EXPECT_EQ(copy.GetCursor()->pixels, cursor.GetCursor()->pixels);

    float rgb[3] = {-1, -1, -1};
    EXPECT_FALSE(GetColorByIndex(240, rgb));
    EXPECT_EQ(rgb[0], -1);
    ASSERT_TRUE(GetColorByIndex(0, rgb));
    EXPECT_FLOAT_EQ(rgb[0], 1 / 255.0f);
}

}  // namespace
