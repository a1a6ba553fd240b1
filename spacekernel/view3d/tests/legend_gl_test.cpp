// The legend's GL form: cells blended over the scene, values in the text
// colour beside them.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <GL/gl.h>

#include "offscreen_or_skip.h"
#include "spacekernel/legend.h"

namespace {

TEST(LegendGLTest, CellsAreNineTenthsCellOverTheSceneWithValuesBeside) {
    constexpr int kW = 120, kH = 450;
    QB_OFFSCREEN_CONTEXT_OR_SKIP(context, kW, kH);
    glViewport(0, 0, kW, kH);
    // The tenth of the scene that shows through adds 0, 10.2 and 25.5 to red, green and blue.
    const float background[3] = {0.0f, 0.4f, 1.0f};
    glClearColor(background[0], background[1], background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CYqYuTuTuLi legend;
    legend.SetGLFont("Arial", 400, 0, 0);
    legend.m_strTitle = "m";
    legend.DrawMe(0, 0, kW, kH);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    std::vector<unsigned char> rgb(std::size_t(kW) * kH * 3);
    // Alignment 1 keeps the rows packed at kW * 3 bytes, as the index in at() assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // glReadPixels returns the bottom row first, so y counts upwards and the top of the legend
    // lies near kH.
    auto at = [&](int x, int y) { return &rgb[std::size_t(y * kW + x) * 3]; };
    for (int k : {0, 7, 19}) {
        // The middle row of cell k, counted down from 2 pixels under the top edge: with cells 20
        // high, k = 0 gives 438 and k = 19 gives 58.
        const int middle = kH - 2 - k * legend.m_nCellHeight - legend.m_nCellHeight / 2;
        const ui::Colour c = CYqYuTuTuLi::CellColour(k);
        const unsigned channels[3] = {ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c)};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(at(12, middle)[i], 0.9 * channels[i] + 0.1 * 255 * background[i], 2) << k << " " << i;
    }
    // The first value in white text right of its cell.
    int white = 0;
    // The background has no red, so it cannot be counted as white.
    for (int y = kH - 22; y < kH - 2; ++y)
        for (int x = 27; x < kW; ++x) white += at(x, y)[0] == 255 && at(x, y)[1] == 255 && at(x, y)[2] == 255;
    EXPECT_GT(white, 10);
}

}  // namespace
