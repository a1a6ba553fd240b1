#pragma once
// Shape fonts: the files TXT.SHX (Western) and HZTXT.SHX (big font), their
// glyphs, the text metric and the text outlines the renderers draw.
//
// File layout (little-endian):
//   8 bytes  "QBSHAPE1"
//   u32      kind: 1 Western font, 2 big font
//   f32      character height in shape units
//   Western: i32 default glyph offset, 256 × i32 glyph offsets
//   big font: 94 × 94 × i32 offsets, index (second − 0xA1)·94 + (first − 0xA1)
//   u32      size of the shape data, then the shape data
// Offsets point into the shape data; −1 is a missing glyph. A shape is its
// name (zero-terminated) followed by command bytes ending with 0: 1 pen
// down, 2 pen up, 3 n / 4 n divide / multiply the length factor, 5 / 6 save /
// restore the pen, 8 dx dy one move, 9 (dx dy)… 0 0 several moves, 14 skip
// the next command, any other byte a vector (CShx::GetXY). The pen ends at
// the glyph's advance. Big-font shape names start with 'F' for an outline
// that is filled (even-odd) or 'S' for strokes.
//
// Metric: a single-byte character is its advance × h / character height ×
// wf; a double-byte character is h × wf.

#include <string>
#include <string_view>
#include <vector>

#include "calcframe/shx.h"

#include "calcframe_export.h"

namespace calcframe {

struct FontPoint {
    float x = 0.0f;
    float y = 0.0f;
};
using FontPath = std::vector<FontPoint>;

// Outlines of a text in its own frame: base line along +x from the origin,
// height h, width factor applied.
struct TextOutline {
    std::vector<FontPath> strokes;  // open pen strokes
    std::vector<FontPath> fills;    // closed rings, filled even-odd
    float width = 0.0f;
};

// G_ShapeFont when its Western table is loaded, otherwise the built-in
// Western font (compiled from the same strokes as TXT.SHX).
CALCFRAME_EXPORT const CShx& ActiveShapeFont();
const CShx& BuiltinWesternFont();

// The text as the byte string the fonts walk: GBK, with the symbol code
// points as their bytes, '°' as 127 and '⌀' as 129.
CALCFRAME_EXPORT std::string TextToFontBytes(std::string_view utf8);

CALCFRAME_EXPORT float ShapeTextWidth(const CShx& font, std::string_view utf8, float h, float wf);
// The band a text of height h occupies across its base line: from low (at
// most 0) to high (at least h), as far as any glyph of the fonts it uses
// reaches (their ascent and descent), so the text's box holds its glyphs
// whatever characters it has.
void ShapeTextBand(const CShx& font, std::string_view utf8, float h, float& low, float& high);
CALCFRAME_EXPORT TextOutline ShapeTextOutline(const CShx& font, std::string_view utf8, float h, float wf);

// Walks one shape (offset of its name in data); calls move(x, y, penDown)
// for every pen move in shape units and returns the final pen position.
// Stops at the data's end; never reads outside it.
template <class Move>
FontPoint WalkShape(const std::vector<unsigned char>& data, int offset, Move&& move);

// File I/O of the format above. Load returns false (font unchanged) for a
// malformed file.
CALCFRAME_EXPORT bool LoadShapeFontBytes(std::string_view bytes, CShx& font, bool bigFont);
// Measures how far the glyphs of one table reach (m_fTxtLow/High or
// m_fHzLow/High); the loaders and the compiler call it.
void MeasureGlyphReach(CShx& font, bool bigFont);
CALCFRAME_EXPORT std::string SaveShapeFontBytes(const CShx& font, bool bigFont);

// Compiles the stroke source (fonts/txt.strokes) into the Western tables of
// font; big-font entries (U+xxxx) go to its big-font table when bigFont.
// The number of glyphs compiled.
CALCFRAME_EXPORT int CompileStrokeFont(std::string_view source, CShx& font, bool bigFont);
// Appends one shape (name and commands) for the pen paths (each a
// pen-down polyline in shape units) ending at (advance, 0); its offset.
CALCFRAME_EXPORT int AppendShape(std::vector<unsigned char>& data, std::string_view name,
                const std::vector<std::vector<FontPoint>>& paths, float advance);

// The stroke source compiled into the library.
CALCFRAME_EXPORT std::string_view BuiltinStrokeSource();

// ---- implementation of the template ----
namespace detail {
CALCFRAME_EXPORT void ShapeStep(unsigned char code, float& dx, float& dy);
}

template <class Move>
FontPoint WalkShape(const std::vector<unsigned char>& data, int offset, Move&& move) {
    FontPoint pen;
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) return pen;
    std::size_t i = static_cast<std::size_t>(offset);
    while (i < data.size() && data[i] != 0) ++i;  // the name
    ++i;
    bool down = false;
    float factor = 1.0f;
    FontPoint saved;
    auto next = [&](int& value) {
        if (i >= data.size()) return false;
        value = static_cast<signed char>(data[i++]);
        return true;
    };
    auto go = [&](float dx, float dy) {
        pen.x += dx * factor;
        pen.y += dy * factor;
        move(pen.x, pen.y, down);
    };
    int code = 0;
    while (next(code) && code != 0) {
        int a = 0, b = 0;
        switch (code) {
        case 1: down = true; break;
        case 2: down = false; break;
        case 3: if (next(a) && a != 0) factor /= static_cast<float>(static_cast<unsigned char>(a)); break;
        case 4: if (next(a)) factor *= static_cast<float>(static_cast<unsigned char>(a)); break;
        case 5: saved = pen; break;
        case 6: pen = saved; move(pen.x, pen.y, false); break;
        case 8: if (next(a) && next(b)) go(static_cast<float>(a), static_cast<float>(b)); break;
        case 9:
            while (next(a) && next(b) && (a != 0 || b != 0)) go(static_cast<float>(a), static_cast<float>(b));
            break;
        case 14: {
            int skipped = 0;
            if (!next(skipped)) break;
            const int extra = skipped == 3 || skipped == 4 ? 1 : skipped == 8 ? 2 : 0;
            i += static_cast<std::size_t>(extra);
            break;
        }
        default: {
            float dx = 0.0f, dy = 0.0f;
            detail::ShapeStep(static_cast<unsigned char>(code), dx, dy);
            go(dx, dy);
        }
        }
    }
    return pen;
}

}  // namespace calcframe
