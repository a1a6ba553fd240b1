/*
 * Renders small drawings to PNG, SVG, WMF and a recording sink, then checks what came out. The
 * file formats are judged by their pixels, tags or bytes, not by the writer's return value alone.
 * The sink gets device points and resolved colours straight from RenderDxf, so the colour, dash
 * and fill rules are tested with no file format in between.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/chang.h"
#include "calcframe/dxf_render.h"
#include "drawing_test_support.h"
#include "png_probe.h"

namespace {

// Keeps lines in call order, so a test can pick out the first one drawn; fills are only counted.
struct Recorder : calcframe::RenderSink {
    std::vector<std::pair<std::vector<calcframe::DevicePoint>, int>> lines;
    int fills = 0;
    void Line(const std::vector<calcframe::DevicePoint>& pts, int rgb, double) override { lines.push_back({pts, rgb}); }
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override { ++fills; }
};

TEST(DrawingRender, PngUnitLineCoversItsRow) {
    CBase_SGT c;
    c.SetCurColor(1);
    c.Draw_Line(0, 0, 1, 0);
    drawing_test::TempFolder dir;
    const CFRect window{0, -0.5f, 1, 0.5f};  // scale 100 on 100 × 100 pixels
    calcframe::RenderOptions o;
    o.window = &window;
    ASSERT_EQ(calcframe::WritePng(c, dir / "a.png", 100, 100, o), 1);
    const drawing_test::PngProbe png(dir / "a.png");
    ASSERT_TRUE(png.Ok());
    // y = 0 falls on the edge between rows 49 and 50, so either may hold the red. Rows 45 and 55
    // must stay clear, which bounds the stroke's thickness.
    for (int x = 5; x < 95; ++x) EXPECT_TRUE(png.Red(x, 50) || png.Red(x, 49)) << x;
    for (int x = 5; x < 95; x += 10) {
        EXPECT_FALSE(png.Red(x, 45));
        EXPECT_FALSE(png.Red(x, 55));
    }
}

TEST(DrawingRender, SvgIsBalanced) {
    drawing_test::LoadInstalledFonts();
    auto c = drawing_test::AllEntitiesDrawing();
    const std::string svg = calcframe::RenderSvg(*c, 200, 150);
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
    std::size_t opens = 0, closes = 0;
    // A slash right after the opening bracket counts as a close; one just before the ending
    // bracket marks an element that counts on neither side. Raw angle brackets in label text would
    // upset the count.
    for (std::size_t p = 0; (p = svg.find('<', p)) != std::string::npos; ++p) {
        if (svg.compare(p, 2, "<?") == 0) continue;
        if (svg.compare(p, 2, "</") == 0) {
            ++closes;
        } else if (svg[svg.find('>', p) - 1] != '/') {
            ++opens;
        }
    }
    EXPECT_EQ(opens, closes);
    EXPECT_NE(svg.find("fill-rule=\"evenodd\""), std::string::npos);  // filled Chinese and hatches
}

TEST(DrawingRender, WmfHeaderChecksumAndRecordSizes) {
    auto c = drawing_test::AllEntitiesDrawing();
    const std::string wmf = calcframe::RenderWmf(*c, 100, 80);
    auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(wmf[at]) | static_cast<unsigned char>(wmf[at + 1]) << 8);
    };
    ASSERT_GT(wmf.size(), 40u);
    EXPECT_EQ(word(0), 0xCDD7);
    EXPECT_EQ(word(2), 0x9AC6);
    std::uint16_t sum = 0;
    for (int k = 0; k < 10; ++k) sum ^= word(2 * k);
    EXPECT_EQ(word(20), sum);
    EXPECT_EQ(word(14), 1440);
    // Header (9 words) and records: their sizes add up to the file.
    const std::size_t base = 22;
    const std::uint32_t total = word(base + 6) | static_cast<std::uint32_t>(word(base + 8)) << 16;
    EXPECT_EQ(base + total * 2, wmf.size());
    std::size_t at = base + 18;
    std::uint16_t last = 0xFFFF;
    bool anisotropic = false;
    while (at < wmf.size()) {
        const std::uint32_t size = word(at) | static_cast<std::uint32_t>(word(at + 2)) << 16;
        // Sizes are in 16-bit words and include the size and function fields, hence three at
        // least. The assertion also keeps a zero size from looping forever.
        ASSERT_GE(size, 3u);
        last = word(at + 4);
        if (last == 0x0103) anisotropic = word(at + 6) == 8;
        at += size * 2;
    }
    EXPECT_EQ(at, wmf.size());
    EXPECT_EQ(last, 0);  // the end record
    EXPECT_TRUE(anisotropic);
}

TEST(DrawingRender, ColourSevenContrastsAndDashesBreakLines) {
    CBase_SGT c;
    c.SetCurColor(7);
    c.Draw_Line(0, 0, 100, 0);
    c.Add_Default_LineType();
    c.SetCurColor(1);
    c.SetCurLType("DASHED");
    c.Draw_Line(0, 10, 100, 10);
    const CFRect window{0, -45, 100, 55};
    calcframe::RenderOptions o;
    o.window = &window;
    o.width = o.height = 1000;
    Recorder light;
    calcframe::RenderDxf(c, o, light);
    ASSERT_FALSE(light.lines.empty());
    EXPECT_EQ(light.lines[0].second, 0x000000);
    EXPECT_GT(light.lines.size(), 5u);  // the dashed line in pieces
    // The same canvas is rendered again: colour 7 is resolved against the background at render
    // time, not when the line is drawn.
    o.background = 0x000000;
    Recorder dark;
    calcframe::RenderDxf(c, o, dark);
    EXPECT_EQ(dark.lines[0].second, 0xFFFFFF);
}

TEST(DrawingRender, FieldUnderlayIsFilled) {
    CChang field;
    field.m_aNode = {CChangNode(0, 0, 0), CChangNode(1, 0, 1), CChangNode(0, 1, 2)};
    // Triangles number their nodes from 1, so 1, 2, 3 are entries 0, 1, 2 of m_aNode.
    field.m_aTri.emplace_back(1, 2, 3);
    float lo, hi;
    field.GetMinMaxZ(lo, hi);
    DXF empty;
    calcframe::RenderOptions o;
    // With no window and no entities the extents come from the field alone: one unit times
    // underlayScale is 1000 drawing units.
    o.underlay = &field;
    o.underlayScale = 1000;
    Recorder r;
    const calcframe::RenderView view = calcframe::RenderDxf(empty, o, r);
    EXPECT_GE(r.fills, 13);
    EXPECT_NEAR(view.scale, 0.6, 1e-6);  // 600 device units over 1000 drawing units
}

}  // namespace
