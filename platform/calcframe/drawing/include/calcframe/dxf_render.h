#pragma once
// Rendering drawings: one engine turns entities into device paths (lines
// with their dashes, filled areas, texts as font strokes and filled
// outlines) for the back ends: SVG, PNG (cairo), WMF (placeable,
// MM_ANISOTROPIC) and the preview's painter. Colour 7 contrasts the
// background; 3D drawings show their xy projection.

#include <string>
#include <vector>

#include "calcframe/dxf.h"

#include "calcframe_export.h"

class CChang;

namespace calcframe {

struct DevicePoint {
    double x = 0;
    double y = 0;  // device y grows downwards
};

// Receives the drawing in device coordinates, back to front.
class RenderSink {
public:
    virtual ~RenderSink() = default;
    // An open or closed line of the colour (0xRRGGBB) and device width
    // (0: the finest line of the device).
    virtual void Line(const std::vector<DevicePoint>& pts, int rgb, double width) = 0;
    // Rings filled together by the even-odd rule.
    virtual void Fill(const std::vector<std::vector<DevicePoint>>& rings, int rgb) = 0;
    // The filled outlines of a label's glyphs, filled as Fill; a back end
    // that draws fills aliased draws these smoothed, or strokes thinner
    // than its pixels drop out of small labels.
    virtual void Glyphs(const std::vector<std::vector<DevicePoint>>& rings, int rgb) { Fill(rings, rgb); }
    // A level text (UTF-8) from its base line's start, of that device
    // height, offered before its strokes and glyphs: true when the back end
    // kept it as text, and nothing more is drawn for it.
    virtual bool Text(const std::string& /*text*/, DevicePoint /*base*/, double /*height*/, int /*rgb*/) { return false; }
};

struct RenderView;

struct RenderOptions {
    double width = 800;   // device size (units of the back end)
    double height = 600;
    int background = 0xFFFFFF;
    // The world window shown; null: the drawing's extents (with the
    // underlay's), fitted keeping the aspect and centred.
    const CFRect* window = nullptr;
    double margin = 0.0;  // fraction of the device left free on each side when fitting
    // A fixed view (a zoomed preview); null: window or fit as above.
    const RenderView* view = nullptr;
    // Colour bands of a field drawn under the drawing, node positions ×
    // underlayScale.
    const CChang* underlay = nullptr;
    double underlayScale = 1.0;
    // Printed on white paper: colours too light to read there (yellow,
    // bright green, cyan …) are drawn darker, keeping their hue; so they
    // are on any light background.
    bool onPaper = false;
    // WMF only: level texts as font text records, which the previews' picture
    // reader draws again in the shape fonts as any label, instead of outlines.
    bool textRecords = false;
};

// World → device mapping of a render.
struct RenderView {
    double scale = 1;       // device units per drawing unit
    double originX = 0;     // world point at device (0, 0) ...
    double originY = 0;     // ... which is the top-left corner
    DevicePoint ToDevice(double x, double y) const { return {(x - originX) * scale, (originY - y) * scale}; }
    void ToWorld(double dx, double dy, double& x, double& y) const {
        x = originX + dx / scale;
        y = originY - dy / scale;
    }
};

// The view a render with these options uses.
RenderView ComputeRenderView(const DXF& dxf, const RenderOptions& options);
// Draws the drawing into the sink; the view used.
CALCFRAME_EXPORT RenderView RenderDxf(const DXF& dxf, const RenderOptions& options, RenderSink& sink);

// SVG of w × h mm (texts as paths). Bytes, or a file: 1 written, 0 failed.
CALCFRAME_EXPORT std::string RenderSvg(const DXF& dxf, double widthMm, double heightMm, const RenderOptions& base = {});
CALCFRAME_EXPORT int WriteSvg(const DXF& dxf, const std::string& path, double widthMm, double heightMm,
             const RenderOptions& base = {});
// PNG of w × h pixels: the file's bytes (empty on failure), or a file: 1
// written, 0 failed.
CALCFRAME_EXPORT std::string RenderPng(const DXF& dxf, int widthPx, int heightPx, const RenderOptions& base = {});
CALCFRAME_EXPORT int WritePng(const DXF& dxf, const std::string& path, int widthPx, int heightPx, const RenderOptions& base = {});
// Placeable WMF of w × h mm in MM_ANISOTROPIC (1440 units per inch).
CALCFRAME_EXPORT std::string RenderWmf(const DXF& dxf, double widthMm, double heightMm, const RenderOptions& base = {});
CALCFRAME_EXPORT int WriteWmf(const DXF& dxf, const std::string& path, double widthMm, double heightMm,
             const RenderOptions& base = {});

}  // namespace calcframe
