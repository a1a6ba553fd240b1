// The renderer's PNG files, read back by an independent decoder.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_render.h"

namespace {

TEST(PngEncoding, DecodesToTheColoursDrawn) {
    // Solids of three colours on a background whose bytes differ from
    // theirs both ways, so the row filter's differences wrap; read back
    // through libpng (cairo's reader), which checks every chunk's CRC and
    // the compressed stream.
    CBase_SGT c;
    const int colours[] = {1, 3, 5};
    for (int k = 0; k < 3; ++k) {
        c.SetCurColor(colours[k]);
        const float x = 10.0f + 30.0f * static_cast<float>(k);
        c.Draw_Solid(x, 10, x + 20, 10, x, 30, x + 20, 30);
    }
    const CFRect window{0, 0, 100, 40};
    calcframe::RenderOptions o;
    o.window = &window;
    o.background = 0x10A0F0;
    const std::string png = calcframe::RenderPng(c, 200, 80, o);
    ASSERT_FALSE(png.empty());
    struct Reader {
        std::string_view rest;
    } reader{png};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        if (r.rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r.rest.data(), length);
        r.rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(surface), 200);
    EXPECT_EQ(cairo_image_surface_get_height(surface), 80);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto pixel = [&](int x, int y) {
        std::uint32_t px;
        std::memcpy(&px, data + y * stride + x * 4, sizeof px);
        return px & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(2, 2), 0x10A0F0u);
    EXPECT_EQ(pixel(199, 79), 0x10A0F0u);
    const std::uint32_t expected[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int k = 0; k < 3; ++k) {
        const int x = 40 + 60 * k;  // the middle of solid k, 2 pixels a unit
        for (int y = 25; y <= 55; y += 10) EXPECT_EQ(pixel(x, y), expected[k]) << k << " at row " << y;
    }
    cairo_surface_destroy(surface);
}

}  // namespace
