#pragma once
// Reads back a PNG the renderer wrote, pixel by pixel.

#include <cairo.h>

#include <cstdint>
#include <string>

namespace drawing_test {

class PngProbe {
public:
    explicit PngProbe(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngProbe() { cairo_surface_destroy(surface_); }
    PngProbe(const PngProbe&) = delete;
    PngProbe& operator=(const PngProbe&) = delete;

    bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    // Whether the pixel is (nearly) pure red.
    bool Red(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
        return ((px >> 16) & 255) > 200 && ((px >> 8) & 255) < 100;
    }

private:
    cairo_surface_t* surface_;
};

}  // namespace drawing_test
