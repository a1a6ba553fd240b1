// Elevation mark, water-level mark and water sign.

#include <winport/encoding.h>
#include <winport/format.h>

#include "canvas_float.h"
#include "quaydraw/marks.h"

namespace quaydraw {

namespace {

using detail::Line;
using detail::Text;

constexpr double kSignHalfWidth = 0.218;
// The sign's height 0.249 is a single-precision ratio applied to the half
// width, as the symbol has always been drawn.
const double kSignHeight = kSignHalfWidth * static_cast<double>(0.249f / 0.218f);

constexpr const char* kMarkStyle = "HZ";
constexpr float kWaterWidthFactor = 0.85f;

struct WaterLine {
    double below;  // distance under the level, × s
    double half;   // half width, × s
};
constexpr WaterLine kWaterLines[] = {{0.065, 0.3}, {0.12, 0.23}, {0.185, 0.16}, {0.25, 0.09}};

// At s = 2 the first line lies 0.13 under the level and is 1.2 wide.
void DrawWaterLines(CBase_SGT& c, double x, double y, double s) {
    for (const WaterLine& w : kWaterLines)
        Line(c, x - w.half * s, y - w.below * s, x + w.half * s, y - w.below * s);
}

}  // namespace

namespace detail {

// -0.0 also equals 0.0 and gets the symbol, while 0.0004 only rounds to a plain "0.000" without
// it.
std::string ElevationLabel(double value) {
    if (value == 0.0) return winport::SymbolText(0x80) + "0.000";
    return winport::CutToGbkBytes(winport::Format("%.3f", value), 99);
}

}  // namespace detail

void DrawElevSign(CBase_SGT* canvas, double x, double y, double scale) {
    if (!canvas) return;
    // At scale 2 the upper corners lie 0.436 to either side of the apex and 0.498 above it.
    const double hw = kSignHalfWidth * scale, h = kSignHeight * scale;
    Line(*canvas, x, y, x - hw, y + h);
    Line(*canvas, x, y, x + hw, y + h);
    Line(*canvas, x - hw, y + h, x + hw, y + h);
}

int Draw_BiaoGao(CBase_SGT* canvas, double x, double y, double elevation, double scale) {
    if (!canvas) return 0;
    const std::string label = detail::ElevationLabel(elevation);
    // The push and pop bracket the style change, so the caller gets its own style back.
    canvas->Push_ENV();
    canvas->SetCurStyle(kMarkStyle);
    DrawElevSign(canvas, x, y, scale);
    const double g = canvas->m_fTextGap, h = canvas->m_fTextH;
    // One gap to the right of the triangle's corner: with a gap of 0.1 at scale 2 the label starts
    // 0.636 right of x.
    Text(*canvas, x + (kSignHalfWidth + g) * scale, y + g * scale, h * scale, label);
    canvas->Pop_ENV();
    return 1;
}

int Draw_ShuiWei(CBase_SGT* canvas, double x, double y, double level, double scale, std::string name) {
    if (!canvas) return 0;
    canvas->Push_ENV();
    canvas->SetCurStyle(kMarkStyle);
    canvas->m_fTextWF = kWaterWidthFactor;
    const double g = canvas->m_fTextGap, h = canvas->m_fTextH;

    // Cut before measuring, so the line length and the text position fit the name that is really
    // drawn.
    name = winport::CutToGbkBytes(name, 49);
    // Both widths are measured at the unscaled text height; the scale is applied once, to width
    // plus gap, when the line and the name are placed.
    const double wn = canvas->GetTextWidth(name, canvas->m_fTextH, kWaterWidthFactor, kMarkStyle);
    const std::string label = detail::ElevationLabel(level);
    const double wv = canvas->GetTextWidth(label, canvas->m_fTextH, kWaterWidthFactor, kMarkStyle);

    Line(*canvas, x + (wv + g) * scale, y, x - (wn + g) * scale, y);
    DrawWaterLines(*canvas, x, y, scale);
    Text(*canvas, x - (wn + g) * scale, y + g * scale, h * scale, name);
    // Adds the triangle and the value label. It pushes and pops a state of its own, so the Pop_ENV
    // below still matches the Push_ENV above.
    Draw_BiaoGao(canvas, x, y, level, scale);
    canvas->Pop_ENV();
    return 1;
}

void DrawWarterSign(CBase_SGT* canvas, double x, double y, double scale) {
    if (!canvas) return;
    DrawWaterLines(*canvas, x, y, scale);
    DrawElevSign(canvas, x, y, scale);
}

}  // namespace quaydraw
