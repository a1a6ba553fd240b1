// The pick-box cursor image.

#include "spacekernel/cursorer.h"

#include <cmath>

#include <calcframe/cad_color.h>

// Builds the cursor image in memory from a CURSOR_STRUCTURE. SetCursorStructure checks the size
// and colour indices, and DrawCursor then paints two nested outlines around the hot spot and
// splits the result into pixels and a mask. A colour of 0 means transparent throughout, so index
// 0, which yields 1, 1, 1 here, remains visible. Copies redraw their own image from the structure
// instead of sharing one.
bool GetColorByIndex(unsigned int index, float* rgb) {
    if (index > 239) return false;
    int r = 1, g = 1, b = 1;
    if (index > 0) Get_AcadRGB(static_cast<int>(index), r, g, b);
    rgb[0] = r / 255.0f;
    rgb[1] = g / 255.0f;
    rgb[2] = b / 255.0f;
    return true;
}

namespace {

constexpr int kSize = CursorImage::kSize;

std::uint32_t ColourOf(unsigned index) {
    float rgb[3] = {0, 0, 0};
    GetColorByIndex(index, rgb);
    // Rounding undoes the division by 255; plain truncation could lose a level.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    return (byte(rgb[0]) << 16) | (byte(rgb[1]) << 8) | byte(rgb[2]);
}

// The outline of a box or ellipse over the pixels [x0, x1) × [y0, y1), as
// a GDI shape with a one-pixel pen and a black brush draws it.
void DrawCursorOutline(std::vector<std::uint32_t>& rgb, bool round, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    // Centre and radii are in pixel positions: x0 = 0 and x1 = 5 give cx = 2 and rx = 2.
    const double cx = (x0 + x1 - 1) / 2.0, cy = (y0 + y1 - 1) / 2.0;
    const double rx = (x1 - x0 - 1) / 2.0, ry = (y1 - y0 - 1) / 2.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            bool edge = false;
            if (!round) {
                edge = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
            } else if (rx > 0 && ry > 0) {
                // On the ring when the pixel is inside the ellipse and a
                // neighbour is outside it.
                auto inside = [&](double px, double py) {
                    // The extra half pixel takes in the outermost pixels. With rx = 2, x = 0 gives
                    // u = -0.8, inside, and its neighbour -1 gives -1.2, outside, so pixel 0 is on
                    // the ring.
                    const double u = (px - cx) / (rx + 0.5), v = (py - cy) / (ry + 0.5);
                    return u * u + v * v <= 1.0;
                };
                edge = inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                        !inside(x, y + 1));
            } else {
                edge = true;
            }
            std::uint32_t& p = rgb[static_cast<std::size_t>(y * kSize + x)];
            p = edge ? colour : 0;  // the brush fills the inside black
        }
}

std::unique_ptr<CursorImage> DrawCursor(const CURSOR_STRUCTURE& s) {
    std::vector<std::uint32_t> rgb(kSize * kSize, 0);
    const bool round = s.shape != 0;
    const int n = s.size;
    const std::uint32_t ring = ColourOf(s.ringColourIndex), outer = ColourOf(s.outerColourIndex);
    // The outer outline must come first, since each call also blackens its interior. For n = 2 it
    // covers 5 by 5 pixels, the ring the 3 by 3 within, and the centre dot is set last at (2, 2).
    DrawCursorOutline(rgb, round, 0, 0, 2 * n + 1, 2 * n + 1, outer);
    if (n >= 1) DrawCursorOutline(rgb, round, 1, 1, 2 * n, 2 * n, ring);
    rgb[static_cast<std::size_t>(n * kSize + n)] = outer;

    auto image = std::make_unique<CursorImage>();
    image->pixels.resize(rgb.size());
    image->mask.resize(rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const bool transparent = rgb[i] == 0;
        image->mask[i] = transparent ? 1 : 0;
        image->pixels[i] = transparent ? 0 : (0xFF000000u | rgb[i]);
    }
    image->hotX = n;
    image->hotY = n;
    return image;
}

}  // namespace

CYqCursorer::CYqCursorer() { SetCursorStructure(CURSOR_STRUCTURE{}); }

CYqCursorer::CYqCursorer(const CYqCursorer& other) { SetCursorStructure(other.m_Structure); }

CYqCursorer& CYqCursorer::operator=(const CYqCursorer& other) {
    if (this != &other) SetCursorStructure(other.m_Structure);
    return *this;
}

CYqCursorer::~CYqCursorer() = default;

bool CYqCursorer::SetCursorStructure(const CURSOR_STRUCTURE& s) {
    // Size 15 gives a box 31 pixels wide; DrawCursorOutline does no bounds check of its own. A
    // refused structure leaves the previous one and its image in place.
    if (s.size > 15 || s.ringColourIndex > 239 || s.outerColourIndex > 239) return false;
    m_Structure = s;
    m_Cursor = DrawCursor(s);
    return m_Cursor != nullptr;
}
