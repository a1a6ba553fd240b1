/*
 * Checks the colour table in both directions: index to RGB, and RGB back to the nearest index.
 */
#include "calcframe/cad_color.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

TEST(GeomColor, BasicColours) {
    // Row 0 is a filler, so that the row number equals the colour index.
    const int expected[8][3] = {{0, 0, 0},     {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 255, 255}};
    for (int i = 1; i <= 7; ++i) {
        int r = -1, g = -1, b = -1;
        EXPECT_EQ(Get_AcadRGB(i, r, g, b), 1);
        EXPECT_EQ(r, expected[i][0]) << i;
        EXPECT_EQ(g, expected[i][1]) << i;
        EXPECT_EQ(b, expected[i][2]) << i;
    }
    int r, g, b;
    // Indices 0 and 256 lie just outside the valid range 1 to 255.
    EXPECT_EQ(Get_AcadRGB(0, r, g, b), 0);
    EXPECT_EQ(Get_AcadRGB(256, r, g, b), 0);
    Get_AcadRGB(250, r, g, b);
    EXPECT_TRUE(r == g && g == b && r < 128);
}

TEST(GeomColor, NearestIndexRoundTripsUniqueColours) {
    // Colours are counted first because one shared by several indices cannot map back to each of
    // them.
    std::map<std::tuple<int, int, int>, int> uses;
    for (int i = 1; i <= 255; ++i) {
        int r, g, b;
        Get_AcadRGB(i, r, g, b);
        ++uses[{r, g, b}];
    }
    int unique = 0;
    for (int i = 1; i <= 255; ++i) {
        int r, g, b;
        Get_AcadRGB(i, r, g, b);
        if (uses[{r, g, b}] != 1) continue;
        ++unique;
        EXPECT_EQ(RGB2AcadIndex(r, g, b), i);
    }
    EXPECT_GT(unique, 240);
    // Ties go to the lowest index: white is 7 and 255.
    EXPECT_EQ(RGB2AcadIndex(255, 255, 255), 7);
    // Not a table match by value: each channel is 5 away from pure red, index 1.
    EXPECT_EQ(RGB2AcadIndex(250, 5, 5), 1);
}
