// Build-time generator of the shape fonts TXT.SHX and HZTXT.SHX.
//   shxgen western <txt.strokes> <out>
//   shxgen big <txt.strokes> <out> [font family]
// The big font takes the Greek letters from the strokes and every other
// GB2312 character from the outlines of a CJK font found by fontconfig
// (WenQuanYi Micro Hei), flattened and quantised into the font's cell. The
// ideographs' usual ink box spans the cell's height from the base line, as
// the digits of the Western font span theirs: a Chinese label stands as
// tall as the numbers beside it.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/shape_font.h"

namespace {

constexpr float kBigCell = 96.0f;

using calcframe::FontPoint;
using Ring = std::vector<FontPoint>;

struct Outline {
    std::vector<Ring> rings;
    double scaleX = 1, scaleY = 1, shiftY = 0;  // font units → cell: x × scaleX, (y + shiftY) × scaleY
    FontPoint pen;
    void Add(double x, double y) {
        rings.back().push_back({static_cast<float>(x * scaleX), static_cast<float>((y + shiftY) * scaleY)});
    }
};

FontPoint Raw(const FT_Vector* v) { return {static_cast<float>(v->x), static_cast<float>(v->y)}; }

int MoveTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    o->rings.emplace_back();
    o->pen = Raw(to);
    o->Add(o->pen.x, o->pen.y);
    return 0;
}
int LineTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    o->pen = Raw(to);
    o->Add(o->pen.x, o->pen.y);
    return 0;
}
int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    const FontPoint p0 = o->pen, p1 = Raw(c), p2 = Raw(to);
    for (int k = 1; k <= 4; ++k) {
        const double t = k / 4.0, u = 1 - t;
        o->Add(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y);
    }
    o->pen = p2;
    return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    const FontPoint p0 = o->pen, p1 = Raw(c1), p2 = Raw(c2), p3 = Raw(to);
    for (int k = 1; k <= 6; ++k) {
        const double t = k / 6.0, u = 1 - t;
        o->Add(u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
               u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y);
    }
    o->pen = p3;
    return 0;
}

std::string FindFont(const std::string& family) {
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// Loads the unscaled outline of the GB2312 character first, second; false
// when the font has none.
bool LoadGbkGlyph(FT_Face face, int first, int second) {
    const char gbk[2] = {static_cast<char>(first), static_cast<char>(second)};
    const winport::Converted utf8 = winport::GbkToUtf8(std::string_view(gbk, 2));
    if (!utf8.lossless || utf8.text.empty()) return false;
    const std::u16string u16 = winport::Utf8ToUtf16(utf8.text).text;
    if (u16.size() != 1) return false;
    const FT_UInt glyph = FT_Get_Char_Index(face, u16[0]);
    return glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0 &&
           face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// The vertical reach (font units) of a usual ideograph: the medians of the
// ink bottoms and tops over the GB2312 ideographs (rows B0 on), so that a
// few tall or low characters do not shrink the rest. Falls back to the
// font's descender and ascender.
struct InkBand {
    double bottom = 0, top = 1;
};

InkBand IdeographBand(FT_Face face) {
    std::vector<double> bottoms, tops;
    for (int first = 0xB0; first <= 0xF7; ++first)
        for (int second = 0xA1; second <= 0xFE; ++second) {
            if (!LoadGbkGlyph(face, first, second)) continue;
            FT_BBox box;
            FT_Outline_Get_CBox(&face->glyph->outline, &box);
            if (box.yMax <= box.yMin) continue;
            bottoms.push_back(static_cast<double>(box.yMin));
            tops.push_back(static_cast<double>(box.yMax));
        }
    InkBand band{static_cast<double>(face->descender), static_cast<double>(face->ascender)};
    if (!bottoms.empty()) {
        const auto middle = [](std::vector<double>& v) {
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        band = {middle(bottoms), middle(tops)};
    }
    if (!(band.top > band.bottom)) band = {0, face->units_per_EM > 0 ? double(face->units_per_EM) : 1000.0};
    return band;
}

bool ReadText(const char* path, std::string& text) { return winport::ReadFileBytes(path, text); }

int Western(const char* strokes, const char* out) {
    std::string source;
    if (!ReadText(strokes, source)) return 1;
    CShx font;
    if (calcframe::CompileStrokeFont(source, font, false) == 0) return 1;
    return winport::WriteFileAtomic(out, calcframe::SaveShapeFontBytes(font, false)) ? 0 : 1;
}

int Big(const char* strokes, const char* out, const std::string& family) {
    std::string source;
    if (!ReadText(strokes, source)) return 1;
    CShx font;
    font.m_fHzHeight = kBigCell;
    font.m_nHzOffset.assign(static_cast<std::size_t>(CShx::kBigFontRows) * CShx::kBigFontRows, -1);
    calcframe::CompileStrokeFont(source, font, true);
    const std::string file = FindFont(family);
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (file.empty() || FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "shxgen: no font for \"%s\"; Chinese characters will be boxes\n", family.c_str());
    } else {
        FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        const InkBand band = IdeographBand(face);
        const double em = face->units_per_EM > 0 ? face->units_per_EM : 1000;
        for (int first = 0xA1; first <= 0xFE; ++first) {
            for (int second = 0xA1; second <= 0xFE; ++second) {
                const std::size_t index = static_cast<std::size_t>(second - 0xA1) * CShx::kBigFontRows + (first - 0xA1);
                if (font.m_nHzOffset[index] >= 0 || !LoadGbkGlyph(face, first, second)) continue;
                Outline o;
                // Across, the em fills the cell (the glyph's side bearings
                // keep neighbours apart); upright, the usual ink box does,
                // its bottom on the base line.
                o.scaleX = kBigCell / em;
                o.scaleY = kBigCell / (band.top - band.bottom);
                o.shiftY = -band.bottom;
                FT_Outline_Decompose(&face->glyph->outline, &funcs, &o);
                for (auto& ring : o.rings)
                    if (!ring.empty()) ring.push_back(ring.front());
                char name[8];
                std::snprintf(name, sizeof name, "F%02X%02X", first, second);
                font.m_nHzOffset[index] = calcframe::AppendShape(font.m_cHzShapes, name, o.rings, kBigCell);
            }
        }
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
    FcFini();
    return winport::WriteFileAtomic(out, calcframe::SaveShapeFontBytes(font, true)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "western" && argc == 4) return Western(argv[2], argv[3]);
    if (mode == "big" && (argc == 4 || argc == 5)) return Big(argv[2], argv[3], argc == 5 ? argv[4] : "WenQuanYi Micro Hei");
    std::fprintf(stderr, "usage: shxgen western|big <txt.strokes> <out> [font family]\n");
    return 2;
}
