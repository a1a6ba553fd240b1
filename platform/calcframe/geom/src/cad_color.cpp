/*
 * Maps colour indices 1 to 255 to RGB through one constant table, and maps an RGB triple back to
 * the index of its nearest entry.
 */
#include "calcframe/cad_color.h"

#include <array>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr std::array<Rgb, 256> kAcadColors = {{
#include "cad_color_table.inc"
}};

}  // namespace

int Get_AcadRGB(int i, int& r, int& g, int& b) {
    if (i < 1 || i > 255) {
        r = g = b = 0;
        return 0;
    }
    const Rgb& c = kAcadColors[static_cast<std::size_t>(i)];
    r = c.r;
    g = c.g;
    b = c.b;
    return 1;
}

int RGB2AcadIndex(int r, int g, int b) {
    int best = 1;
    long bestDist = -1;
    for (int i = 1; i <= 255; ++i) {
        const Rgb& c = kAcadColors[static_cast<std::size_t>(i)];
        const long dr = c.r - r, dg = c.g - g, db = c.b - b;
        const long dist = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie; the starting -1 means no entry
        // has been measured yet.
        if (bestDist < 0 || dist < bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    return best;
}
