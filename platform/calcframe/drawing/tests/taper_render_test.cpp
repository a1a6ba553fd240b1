// A polyline whose width changes along a segment is drawn as the trapezoid
// the widths give, not as a bar of their mean width.
#include <gtest/gtest.h>

#include <memory>

#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"
#include "drawing_test_support.h"
#include "png_probe.h"

namespace {

TEST(TaperRender, WidthsZeroToTwoDrawAWedge) {
    DXF dxf;
    auto pl = std::make_unique<ACAD_POLYLINE>();
    pl->m_nColor = 1;
    DxfVertex a, b;
    a.endWidth = 2.0f;
    b.x = 10.0f;
    pl->vertices = {a, b};
    dxf.Add(std::move(pl));
    drawing_test::TempFolder dir;
    // 100 × 100 pixels over x 0..10, y -5..5: ten pixels a unit, the axis on row 50.
    const CFRect window{0, -5, 10, 5};
    calcframe::RenderOptions o;
    o.window = &window;
    ASSERT_EQ(calcframe::WritePng(dxf, dir / "taper.png", 100, 100, o), 1);
    const drawing_test::PngProbe png(dir / "taper.png");
    ASSERT_TRUE(png.Ok());
    // Half the width is x / 10 units, x pixels / 10 at pixel column x: at
    // column 90 it is 9 pixels, at column 10 one. The mean width (1 unit)
    // would be 5 pixels either side everywhere.
    EXPECT_TRUE(png.Red(90, 50 + 7));
    EXPECT_TRUE(png.Red(90, 50 - 7));
    EXPECT_FALSE(png.Red(10, 50 + 4));
    EXPECT_FALSE(png.Red(10, 50 - 4));
    EXPECT_FALSE(png.Red(90, 50 + 12));
}

}  // namespace
