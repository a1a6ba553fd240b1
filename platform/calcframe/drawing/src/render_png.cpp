// PNG back end: drawn through cairo, encoded for speed.
#include <cairo.h>

#include <cmath>
#include <memory>

#include <winport/text_file.h>

#include "calcframe/dxf_render.h"
#include "png_encode.h"

namespace calcframe {

namespace {

// Cairo wants each channel from 0 to 1: 0xFF8000 gives 1.0, 128/255 = 0.502 and 0.
void SetColor(cairo_t* cr, int rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
}

// Draws each call as one path on a borrowed context, which must outlive the sink. Colour and line
// width are set anew each time; cap and join come from RenderPng.
class CairoSink : public RenderSink {
public:
    explicit CairoSink(cairo_t* cr) : cr_(cr) {}
    void Line(const std::vector<DevicePoint>& pts, int rgb, double width) override {
        if (pts.size() < 2) return;
        // Hairlines on pixel centres, so they cover whole pixels.
        const bool hair = width <= 1;
        // An x of 10.0 or 10.9 becomes 10.5, and a stroke one pixel wide then covers exactly 10 to
        // 11 instead of blurring over two columns.
        auto at = [&](double v) { return hair ? std::floor(v) + 0.5 : v; };
        cairo_new_path(cr_);
        cairo_move_to(cr_, at(pts[0].x), at(pts[0].y));
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, at(pts[i].x), at(pts[i].y));
        SetColor(cr_, rgb);
        cairo_set_line_width(cr_, width > 1 ? width : 1.0);
        cairo_stroke(cr_);
    }
    void Fill(const std::vector<std::vector<DevicePoint>>& rings, int rgb) override {
        cairo_new_path(cr_);
        // The rings go into one path, so under the even-odd rule a ring inside another cuts a
        // hole.
        for (const auto& ring : rings) {
            if (ring.empty()) continue;
            cairo_move_to(cr_, ring[0].x, ring[0].y);
            for (std::size_t i = 1; i < ring.size(); ++i) cairo_line_to(cr_, ring[i].x, ring[i].y);
            cairo_close_path(cr_);
        }
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr_, rgb);
        cairo_fill(cr_);
    }

private:
    cairo_t* cr_;
};

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::string RenderPng(const DXF& dxf, int widthPx, int heightPx, const RenderOptions& base) {
    if (widthPx <= 0 || heightPx <= 0 || widthPx > 20000 || heightPx > 20000) return {};
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, widthPx, heightPx));
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    // Declared after the surface, so the context is released first.
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    RenderOptions o = base;
    o.width = widthPx;
    o.height = heightPx;
    // The background must be painted before the drawing, which it would otherwise cover.
    SetColor(cr.get(), o.background);
    cairo_paint(cr.get());
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    CairoSink sink(cr.get());
    RenderDxf(dxf, o, sink);
    // Finishes pending drawing before the pixels are read directly. Rows may be padded, hence the
    // stride passed along.
    cairo_surface_flush(surface.get());
    return EncodeRgb24Png(cairo_image_surface_get_data(surface.get()), widthPx, heightPx,
                          cairo_image_surface_get_stride(surface.get()));
}

int WritePng(const DXF& dxf, const std::string& path, int widthPx, int heightPx, const RenderOptions& base) {
    if (path.empty()) return 0;
    // When rendering gives nothing, the write is skipped and an existing file stays as it was.
    const std::string bytes = RenderPng(dxf, widthPx, heightPx, base);
    // Written beside the target and renamed over it, as every file writer does.
    return !bytes.empty() && winport::WriteFileAtomic(path, bytes) ? 1 : 0;
}

}  // namespace calcframe
