/*
 * Lays out text with shape fonts, whose glyphs are byte codes for pen moves, and loads, saves and
 * compiles such fonts. Text goes from UTF-8 through TextToFontBytes to one- and two-byte font
 * codes; WalkText then moves a pen along them and hands each glyph to a callback. Width, band and
 * outline each pass their own callback to that one walk, so measured and drawn positions agree. On
 * the font side, LoadShapeFontBytes and CompileStrokeFont both finish with MeasureGlyphReach,
 * because ShapeTextBand relies on the limits it stores.
 */
#include "calcframe/shape_font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include <winport/encoding.h>
#include <winport/format.h>
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe {

namespace {

constexpr char kMagic[8] = {'Q', 'B', 'S', 'H', 'A', 'P', 'E', '1'};
// The big-font table is square: one cell for each pair of a first and a second byte, counted from
// 0xA1.
constexpr std::size_t kBigCells = static_cast<std::size_t>(CShx::kBigFontRows) * CShx::kBigFontRows;

// 0x00..0x7F and the symbol and font-only code points map to one byte.
bool SingleFontByte(char32_t c, unsigned char& byte) {
    if (c < 0x80) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    if (c == 0x00B0) {  // degree
        byte = 127;
        return true;
    }
    if (c == 0x2300) {  // diameter
        byte = 129;
        return true;
    }
    // A code point in the symbol block maps to its low byte only if IsSymbolByte accepts that
    // byte; otherwise it stays in the run that goes through the GBK conversion.
    if (c >= winport::kSymbolCodePointBase && c < winport::kSymbolCodePointBase + 0x100 &&
        winport::IsSymbolByte(static_cast<unsigned char>(c - winport::kSymbolCodePointBase))) {
        byte = static_cast<unsigned char>(c - winport::kSymbolCodePointBase);
        return true;
    }
    return false;
}

// Decodes one UTF-8 character at i (invalid bytes: U+FFFD, one byte).
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length; 0 marks a byte that cannot start a
    // character. A sequence cut off by the end of the text is treated the same way, so i moves on
    // by at least one and callers' loops end.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte, then adds six bits per following byte: E4 B8 AD
    // gives 4, then 0x138, then 0x4E2D.
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return c;
}

// Writes the low byte first whatever the machine's byte order, so 0x01020304 is stored as 04 03 02
// 01. GetU32 reads the same order.
void PutU32(std::string& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

bool GetU32(std::string_view in, std::size_t& pos, std::uint32_t& v) {
    // The subtraction is unsigned and would wrap to a huge value if pos lay past the end; the
    // second test catches that case. On failure neither pos nor v changes.
    if (in.size() - pos < 4 || pos > in.size()) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + k])) << (8 * k);
    pos += 4;
    return true;
}

// An offset of -1 marks a character without a glyph; any other value must index a byte inside the
// shape data.
bool OffsetValid(std::int32_t offset, std::size_t size) {
    return offset == -1 || (offset >= 0 && static_cast<std::size_t>(offset) < size);
}

// One move of at most ±127 per component.
void AppendMove(std::vector<unsigned char>& data, int dx, int dy) {
    // Code 8 carries a single signed byte pair, so longer moves are split: (300, 10) becomes (127,
    // 10), (127, 0), (46, 0). A zero move writes nothing. Both callers lift the pen first, so the
    // detour leaves no mark.
    while (dx != 0 || dy != 0) {
        const int sx = std::max(-127, std::min(127, dx));
        const int sy = std::max(-127, std::min(127, dy));
        data.push_back(8);
        data.push_back(static_cast<unsigned char>(static_cast<signed char>(sx)));
        data.push_back(static_cast<unsigned char>(static_cast<signed char>(sy)));
        dx -= sx;
        dy -= sy;
    }
}

// Writes one polyline as pen up, move to its start, pen down, a code-9 run of steps, pen up. px
// and py carry the pen position in whole font units from one path to the next.
void AppendPolyline(std::vector<unsigned char>& data, const std::vector<FontPoint>& path, int& px,
                    int& py) {
    if (path.empty()) return;
    const int x0 = calcframe::RoundToInt(path[0].x);
    const int y0 = calcframe::RoundToInt(path[0].y);
    data.push_back(2);
    AppendMove(data, x0 - px, y0 - py);
    px = x0;
    py = y0;
    data.push_back(1);
    bool open = false;  // inside a code-9 run
    for (std::size_t k = 1; k < path.size(); ++k) {
        // Points are rounded as absolute positions and the step is taken from the last rounded
        // one, so rounding errors do not add up along the path.
        const int x = calcframe::RoundToInt(path[k].x);
        const int y = calcframe::RoundToInt(path[k].y);
        int dx = x - px, dy = y - py;
        // A (0, 0) pair ends a code-9 run, so a point that rounds onto the previous one must be
        // skipped or it would cut the path short.
        if (dx == 0 && dy == 0) continue;
        while (dx != 0 || dy != 0) {
            const int sx = std::max(-127, std::min(127, dx));
            const int sy = std::max(-127, std::min(127, dy));
            if (!open) {
                data.push_back(9);
                open = true;
            }
            data.push_back(static_cast<unsigned char>(static_cast<signed char>(sx)));
            data.push_back(static_cast<unsigned char>(static_cast<signed char>(sy)));
            dx -= sx;
            dy -= sy;
        }
        px = x;
        py = y;
    }
    if (open) {
        data.push_back(0);
        data.push_back(0);
    }
    data.push_back(2);
}

// Hands over a finished path and leaves current empty for the next. Fewer than two points make no
// line and are dropped.
void AddPath(std::vector<FontPath>& paths, FontPath& current) {
    if (current.size() >= 2) paths.push_back(std::move(current));
    current.clear();
}

// The strokes of one glyph, placed at pen x with the given scales.
void EmitGlyph(const std::vector<unsigned char>& data, int offset, float originX, float kx,
               float ky, bool filled, TextOutline& out) {
    FontPath current;
    FontPoint last;
    WalkShape(data, offset, [&](float x, float y, bool down) {
        if (down) {
            // The walk reports only where each step ends, so the first pen-down step of a path
            // must also add the point the pen came from.
            if (current.empty()) current.push_back({originX + last.x * kx, last.y * ky});
            current.push_back({originX + x * kx, y * ky});
        } else {
            AddPath(filled ? out.fills : out.strokes, current);
        }
        last = {x, y};
    });
    // No pen-up step may follow the last stroke, so what is still collected is stored here.
    AddPath(filled ? out.fills : out.strokes, current);
}

// A missing double-byte character: the outline of its cell, inset.
void EmitBox(float x, float h, float w, TextOutline& out) {
    // The margin is a tenth of the smaller side and applies to left and right only. For h = 10 and
    // w = 8 the box runs from x + 0.8 to x + 7.2, over the full height.
    const float m = 0.1f * std::min(h, w);
    out.strokes.push_back({{x + m, 0}, {x + w - m, 0}, {x + w - m, h}, {x + m, h}, {x + m, 0}});
}

// Calls glyph(big, offset, x, kx, ky) for each character and returns the final pen x. For
// single-byte glyphs kx and ky are scale factors; for double-byte ones they are the cell's width
// and height, and offset may be negative for a missing glyph.
template <class Glyph>
float WalkText(const CShx& font, std::string_view utf8, float h, float wf, Glyph&& glyph) {
    if (wf < 0) wf = -wf;
    const std::string bytes = TextToFontBytes(utf8);
    // The fallback of 1 avoids dividing by zero when the font has no height.
    const float western = font.m_fTxtHeight > 0 ? font.m_fTxtHeight : 1.0f;
    float x = 0.0f;
    auto single = [&](unsigned char b) {
        int offset = font.m_nTxtOffset[b];
        // A character without a glyph takes the default one; if that is missing too, it is neither
        // reported nor given any width.
        if (offset < 0) offset = font.m_nTxtDefault;
        if (offset < 0) return;
        // The glyph's advance is where its pen comes to rest, so it is walked once with an empty
        // callback. With a font height of 21, h = 10.5, wf = 1 and an advance of 14, x grows by 7.
        float advance = WalkShape(font.m_cTxtShapes, offset, [](float, float, bool) {}).x;
        glyph(false, offset, x, h / western * wf, h / western);
        x += advance * h / western * wf;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0xA1) {
            single(b);
            ++i;
            continue;
        }
        if (i + 1 >= bytes.size()) {  // a lone lead byte ends the text
            single(b);
            break;
        }
        const auto b2 = static_cast<unsigned char>(bytes[i + 1]);
        i += 2;
        if (b2 < 0xA1) {
            single(0);  // the default glyph stands for a broken pair
            continue;
        }
        glyph(true, font.HzOffset(b, b2), x, h * wf, h);
        // Double-byte characters advance by a full cell even when their glyph is missing, which
        // leaves room for the box drawn in its place.
        x += h * wf;
    }
    return x;
}

}  // namespace

namespace detail {
void ShapeStep(unsigned char code, float& dx, float& dy) { CShx::GetXY(code, dx, dy); }
}  // namespace detail

// Characters with a single font byte are written directly; the runs between them are converted to
// GBK in one piece. "A中B" becomes 41, D6 D0, 42.
std::string TextToFontBytes(std::string_view utf8) {
    std::string out;
    std::size_t runStart = 0;
    std::size_t i = 0;
    auto flush = [&](std::size_t end) {
        if (end > runStart) out += winport::Utf8ToGbk(utf8.substr(runStart, end - runStart)).text;
    };
    while (i < utf8.size()) {
        const std::size_t at = i;
        const char32_t c = NextCodePoint(utf8, i);
        unsigned char byte = 0;
        if (SingleFontByte(c, byte)) {
            // The pending run must go out before this byte, or the characters would change order.
            flush(at);
            out.push_back(static_cast<char>(byte));
            runStart = i;
        }
    }
    flush(utf8.size());
    return out;
}

float ShapeTextWidth(const CShx& font, std::string_view utf8, float h, float wf) {
    return WalkText(font, utf8, h, wf, [](bool, int, float, float, float) {});
}

// Gives the vertical range text of height h may cover, at least 0 to h. It uses the reach of the
// whole font, not of the characters present; the text only decides whether the Western part, the
// big part or both count.
void ShapeTextBand(const CShx& font, std::string_view utf8, float h, float& low, float& high) {
    bool western = false, big = false;
    WalkText(font, utf8, h, 1.0f, [&](bool isBig, int offset, float, float, float) {
        if (!isBig) western = true;
        else if (offset >= 0) big = true;  // a missing one is drawn as its cell
    });
    low = 0.0f;
    high = h;
    auto widen = [&](float glyphLow, float glyphHigh, float cell) {
        if (!(cell > 0)) return;
        // Scales font units to text height: a low of -7 in a cell of 21 gives -3.5 for h = 10.5.
        low = std::min(low, glyphLow / cell * h);
        high = std::max(high, glyphHigh / cell * h);
    };
    if (western) widen(font.m_fTxtLow, font.m_fTxtHigh, font.m_fTxtHeight);
    if (big) widen(font.m_fHzLow, font.m_fHzHigh, font.m_fHzHeight);
}

void MeasureGlyphReach(CShx& font, bool bigFont) {
    const std::vector<unsigned char>& data = bigFont ? font.m_cHzShapes : font.m_cTxtShapes;
    float low = 0.0f, high = 0.0f;
    auto measure = [&](int offset) {
        WalkShape(data, offset, [&](float, float y, bool down) {
            // Pen-up moves are left out, so travel to the next stroke or to the advance point does
            // not widen the band.
            if (!down) return;
            low = std::min(low, y);
            high = std::max(high, y);
        });
    };
    if (bigFont) {
        for (int offset : font.m_nHzOffset) measure(offset);
        font.m_fHzLow = low;
        font.m_fHzHigh = high;
    } else {
        for (int offset : font.m_nTxtOffset) measure(offset);
        measure(font.m_nTxtDefault);
        font.m_fTxtLow = low;
        font.m_fTxtHigh = high;
    }
}

TextOutline ShapeTextOutline(const CShx& font, std::string_view utf8, float h, float wf) {
    TextOutline out;
    out.width = WalkText(font, utf8, h, wf < 0 ? -wf : wf,
                         [&](bool big, int offset, float x, float kx, float ky) {
        if (!big) {
            EmitGlyph(font.m_cTxtShapes, offset, x, kx, ky, false, out);
            return;
        }
        // kx, ky here are the cell width and height.
        if (offset < 0 || font.m_fHzHeight <= 0) {
            EmitBox(x, ky, kx, out);
            return;
        }
        // The offset points at the shape's name, and a first letter F selects fills instead of
        // strokes.
        const bool filled = font.m_cHzShapes[static_cast<std::size_t>(offset)] == 'F';
        EmitGlyph(font.m_cHzShapes, offset, x, kx / font.m_fHzHeight, ky / font.m_fHzHeight,
                  filled, out);
    });
    return out;
}

// Reads the layout SaveShapeFontBytes writes: magic, kind (1 Western, 2 big), height bits, offset
// table, data size, data. Everything is checked before the first assignment to font, so a refused
// file leaves it as it was.
bool LoadShapeFontBytes(std::string_view bytes, CShx& font, bool bigFont) {
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, 8) != 0) return false;
    std::size_t pos = 8;
    std::uint32_t kind = 0, heightBits = 0;
    if (!GetU32(bytes, pos, kind) || kind != (bigFont ? 2u : 1u) || !GetU32(bytes, pos, heightBits))
        return false;
    float height = 0;
    std::memcpy(&height, &heightBits, 4);
    // Written as a negated test so that a NaN height is refused as well.
    if (!(height > 0 && height < 1e6f)) return false;
    const std::size_t count = bigFont ? kBigCells : 257;
    // One word more than the table, for the data size. Once this holds, the reads below cannot run
    // out of bytes, which is why their results are not tested.
    if ((bytes.size() - pos) / 4 < count + 1) return false;
    std::vector<std::int32_t> offsets(count);
    for (auto& o : offsets) {
        std::uint32_t v = 0;
        GetU32(bytes, pos, v);
        o = static_cast<std::int32_t>(v);
    }
    std::uint32_t size = 0;
    GetU32(bytes, pos, size);
    // The size must match the remaining bytes exactly; both a cut-off file and one with extra
    // bytes at the end are refused.
    if (size != bytes.size() - pos) return false;
    for (auto o : offsets)
        if (!OffsetValid(o, size)) return false;
    std::vector<unsigned char> data(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end());
    if (bigFont) {
        font.m_fHzHeight = height;
        font.m_nHzOffset.assign(offsets.begin(), offsets.end());
        font.m_cHzShapes = std::move(data);
    } else {
        font.m_fTxtHeight = height;
        // The Western table has 257 entries: the default glyph's offset first, then those of codes
        // 0 to 255, hence the shift by one.
        font.m_nTxtDefault = offsets[0];
        for (std::size_t k = 0; k < 256; ++k) font.m_nTxtOffset[k] = offsets[k + 1];
        font.m_cTxtShapes = std::move(data);
    }
    MeasureGlyphReach(font, bigFont);
    return true;
}

std::string SaveShapeFontBytes(const CShx& font, bool bigFont) {
    std::string out(kMagic, 8);
    PutU32(out, bigFont ? 2 : 1);
    const float height = bigFont ? font.m_fHzHeight : font.m_fTxtHeight;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &height, 4);
    PutU32(out, bits);
    const auto& data = bigFont ? font.m_cHzShapes : font.m_cTxtShapes;
    if (bigFont) {
        // The loader expects a full table, so a shorter or empty one is filled up with -1.
        for (std::size_t k = 0; k < kBigCells; ++k)
            PutU32(out, static_cast<std::uint32_t>(k < font.m_nHzOffset.size() ? font.m_nHzOffset[k] : -1));
    } else {
        PutU32(out, static_cast<std::uint32_t>(font.m_nTxtDefault));
        for (int o : font.m_nTxtOffset) PutU32(out, static_cast<std::uint32_t>(o));
    }
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
    return out;
}

// Appends one glyph as name, zero byte, pen codes and closing zero, and returns the offset of its
// name. Data is only added at the end, so offsets handed out earlier stay valid.
int AppendShape(std::vector<unsigned char>& data, std::string_view name,
                const std::vector<std::vector<FontPoint>>& paths, float advance) {
    const int offset = static_cast<int>(data.size());
    data.insert(data.end(), name.begin(), name.end());
    data.push_back(0);
    int px = 0, py = 0;
    for (const auto& path : paths) AppendPolyline(data, path, px, py);
    data.push_back(2);
    // Ends with the pen up at (advance, 0), the position WalkText reads as the glyph's width. From
    // (10, 5) with an advance of 14 this moves by (4, -5).
    AppendMove(data, calcframe::RoundToInt(advance) - px, -py);
    data.push_back(0);
    return offset;
}

// Compiles the source lines of one kind into font and returns the number of glyphs. Western lines
// start with C and a decimal code: "C65 14|0 0 7 21 14 0" is code 65, advance 14, one path of
// three points. Other lines have a hexadecimal code point after their first letter.
int CompileStrokeFont(std::string_view source, CShx& font, bool bigFont) {
    std::istringstream in{std::string(source)};
    std::string line;
    int compiled = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("height ", 0) == 0) {
            const float h = static_cast<float>(winport::Atof(line.substr(7)));
            if (!bigFont) font.m_fTxtHeight = h;
            continue;
        }
        const bool western = line[0] == 'C';
        if (western == bigFont) continue;
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            parts.push_back(line.substr(start, bar - start));
        parts.push_back(line.substr(start));
        std::istringstream head(parts[0]);
        std::string key;
        float advance = 0;
        head >> key >> advance;
        std::vector<std::vector<FontPoint>> paths;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            std::istringstream nums(parts[k]);
            std::vector<FontPoint> path;
            float x = 0, y = 0;
            while (nums >> x >> y) path.push_back({x, y});
            paths.push_back(std::move(path));
        }
        if (western) {
            const int code = winport::Atoi(key.substr(1));
            if (code < 0 || code > 255) continue;
            font.m_nTxtOffset[static_cast<std::size_t>(code)] = AppendShape(font.m_cTxtShapes, key, paths, advance);
            // The question mark also serves as the glyph for characters the font lacks.
            if (code == '?') font.m_nTxtDefault = font.m_nTxtOffset[static_cast<std::size_t>(code)];
        } else {
            // A Unicode letter scaled from the Western cell into the big-font cell.
            const auto cp = static_cast<char32_t>(std::strtoul(key.c_str() + 1, nullptr, 16));
            std::string utf8;
            if (cp < 0x800) {
                utf8 += static_cast<char>(0xC0 | (cp >> 6));
                utf8 += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | (cp >> 12));
                utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (cp & 0x3F));
            }
            const std::string gbk = winport::Utf8ToGbk(utf8).text;
            // The big font's height must be set before this call, since a height line only affects
            // the Western part. Letters without a two-byte GBK code are skipped.
            if (gbk.size() != 2 || font.m_fHzHeight <= 0) continue;
            const auto b1 = static_cast<unsigned char>(gbk[0]), b2 = static_cast<unsigned char>(gbk[1]);
            if (b1 < 0xA1 || b2 < 0xA1) continue;
            // For a cell of 126 the factor is 4.8, so a letter 21 high becomes 100.8. With an
            // advance of 15 it is 72 wide, and a shift of 27 centres it.
            const float k = font.m_fHzHeight / 21.0f * 0.8f;  // letters a little smaller than the cell
            const float shift = (font.m_fHzHeight - advance * k) / 2;
            for (auto& path : paths)
                for (auto& p : path) p = {p.x * k + shift, p.y * k + font.m_fHzHeight * 0.15f};
            // A table of any other size is replaced by an empty one of full size before it is
            // indexed.
            if (font.m_nHzOffset.size() != kBigCells) font.m_nHzOffset.assign(kBigCells, -1);
            // The second byte selects the row of the table and the first the column. The S put
            // before the name keeps these glyphs from being taken for filled ones.
            font.m_nHzOffset[static_cast<std::size_t>(b2 - 0xA1) * CShx::kBigFontRows + (b1 - 0xA1)] =
                AppendShape(font.m_cHzShapes, "S" + key, paths, font.m_fHzHeight);
        }
        ++compiled;
    }
    MeasureGlyphReach(font, bigFont);
    return compiled;
}

// Compiled on the first call and kept until the program ends, so the reference may be held; the
// language makes this first call safe across threads.
const CShx& BuiltinWesternFont() {
    static const CShx font = [] {
        CShx f;
        CompileStrokeFont(BuiltinStrokeSource(), f, false);
        return f;
    }();
    return font;
}

// Chosen anew on each call: the built-in font serves only while the global font has no Western
// shapes.
const CShx& ActiveShapeFont() {
    return G_ShapeFont.m_cTxtShapes.empty() ? BuiltinWesternFont() : G_ShapeFont;
}

}  // namespace calcframe
