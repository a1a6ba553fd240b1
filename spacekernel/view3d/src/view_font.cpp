// Text of the 3D view rendered by FreeType into one-bit rows, faces found by
// fontconfig.

#include "spacekernel/view_font.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <winport/encoding.h>

#include "font_faces.h"

namespace {

constexpr const char* kCjkFace = "WenQuanYi Micro Hei";

// The match is exact and case-sensitive. MatchFontFile replaces each name accepted here with
// kCjkFace.
bool IsCjkFaceName(const std::string& face) {
    // Names in Chinese ("宋体", "黑体", …) and their romanised forms.
    if (!winport::IsAscii(face)) return true;
    static const char* const kNames[] = {"SimSun", "SimHei", "NSimSun", "KaiTi", "FangSong", "Microsoft YaHei"};
    for (const char* name : kNames)
        if (face == name) return true;
    return false;
}

// The face is stored with the glyph, because a glyph index means something only in the face it
// came from.
struct Placed {
    FT_Face face;
    FT_UInt glyph;
    int penX;
};

}  // namespace

// Tests one pixel, with rows counted from the bottom; positions outside the bitmap count as not
// covered. Bit 7 is the leftmost pixel of a byte, so column 10 is byte 1 shifted right by 5.
bool TextBitmap::Covered(int column, int rowFromBottom) const {
    if (column < 0 || column >= paddedWidth || rowFromBottom < 0 || rowFromBottom >= height) return false;
    const std::size_t stride = static_cast<std::size_t>(paddedWidth / 8);
    return (bits[static_cast<std::size_t>(rowFromBottom) * stride + static_cast<std::size_t>(column / 8)] >>
            (7 - column % 8)) & 1;
}

std::string MatchFontFile(const ViewFont& font) {
    return spacekernel::view3d::MatchFontFamily(IsCjkFaceName(font.face) ? kCjkFace : font.face, font.weight);
}

// Works in two passes: the first chooses glyphs and adds up their advances, the second renders
// them into a bitmap whose size is known only then. Returns an empty bitmap for empty text, a
// height of zero or less, or a face that cannot be had.
TextBitmap RenderTextBitmap(const std::string& text, const ViewFont& font) {
    TextBitmap out;
    if (text.empty() || font.pixelHeight <= 0) return out;
    // Held to the end, since the pixel size and the glyph slot are state of the face objects and
    // another thread would overwrite them.
    std::lock_guard<std::mutex> guard(spacekernel::view3d::FaceLock());
    FT_Face face = spacekernel::view3d::FaceOf(MatchFontFile(font));
    if (!face) return out;
    // Characters the face lacks (Chinese in a Western face) come from the
    // CJK face.
    FT_Face fallback = spacekernel::view3d::FaceOf(spacekernel::view3d::MatchFontFamily(kCjkFace, font.weight));
    for (FT_Face f : {face, fallback})
        if (f) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(font.pixelHeight));

    const std::u16string units = winport::Utf8ToUtf16(text).text;
    std::vector<Placed> glyphs;
    int pen = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
            // Joins a surrogate pair into one code point: 0xD83D 0xDE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        FT_Face use = face;
        FT_UInt glyph = FT_Get_Char_Index(face, c);
        if (glyph == 0 && fallback) {
            const FT_UInt other = FT_Get_Char_Index(fallback, c);
            // If the fallback lacks the character too, glyph 0 of the main face stays, which is
            // its missing-character shape.
            if (other != 0) {
                use = fallback;
                glyph = other;
            }
        }
        if (FT_Load_Glyph(use, glyph, FT_LOAD_DEFAULT) != 0) continue;
        glyphs.push_back({use, glyph, pen});
        // Advances come in 1/64 pixel; each is rounded so that glyphs start on whole pixels.
        pen += static_cast<int>(std::lround(use->glyph->advance.x / 64.0));
    }
    const int ascent = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    // FreeType gives the descender as a negative number. An ascender of 950 and a descender of
    // -250 round to 15 and 4, so the bitmap is 19 rows high with the baseline 4 rows up.
    const int descent = static_cast<int>(std::lround(-face->size->metrics.descender / 64.0));
    out.width = pen;
    // Rounded up to whole 32-pixel units: 33 becomes 64, and 0 stays 0 and returns without bits.
    out.paddedWidth = (pen + 31) / 32 * 32;
    out.height = std::max(1, ascent + descent);
    out.baseline = descent;
    if (out.paddedWidth == 0) return out;
    const std::size_t stride = static_cast<std::size_t>(out.paddedWidth / 8);
    out.bits.assign(stride * static_cast<std::size_t>(out.height), 0);

    for (const Placed& g : glyphs) {
        if (FT_Load_Glyph(g.face, g.glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot slot = g.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            // Row 0 of the glyph is its top, bitmap_top rows above the base line.
            const int fromBottom = out.baseline + slot->bitmap_top - 1 - static_cast<int>(row);
            // The height comes from the main face, so parts of a taller fallback glyph may fall
            // outside and are cut off.
            if (fromBottom < 0 || fromBottom >= out.height) continue;
            // The pitch can be negative in FreeType, so the row is made signed before multiplying.
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
            for (unsigned col = 0; col < bm.width; ++col) {
                const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[col / 8] >> (7 - col % 8)) & 1)
                                                                    : src[col] >= 128;
                const int x = g.penX + slot->bitmap_left + static_cast<int>(col);
                if (!on || x < 0 || x >= out.paddedWidth) continue;
                // Bits are combined with OR, so a glyph reaching over its neighbour does not erase
                // it.
                out.bits[static_cast<std::size_t>(fromBottom) * stride + static_cast<std::size_t>(x / 8)] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
            }
        }
    }
    return out;
}
