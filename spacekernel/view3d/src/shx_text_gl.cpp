// Shape-font strokes of painter texts and flat bitmap text.

#include "spacekernel/shx_text_gl.h"

#include <cmath>

#include <calcframe/globals.h>
#include <calcframe/shape_font.h>
#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/raster.h>
#include <glport/state.h>
#include <winport/encoding.h>

#include "spacekernel/gl_font.h"

namespace {

// The pen-move transform of one font table.
struct StepTransform {
    // Applied as x = m11 * sx + m12 * sy and y = m21 * sx + m22 * sy to a pen position in font
    // units.
    float m11, m12, m21, m22;
};

StepTransform MakeTransform(float height, float charHeight, float angle, float width, int upright) {
    const float a = angle * 0.017453292f;
    const float k = height / charHeight;
    const float kx = k * width;
    const float ky = upright == 1 ? -k : k;
    return {kx * std::cos(a), ky * std::sin(a), kx * std::sin(a), k * std::cos(a)};
}

// The height test also protects the division in MakeTransform.
bool WesternLoaded(const CShx* font) {
    return font && font->m_fTxtHeight > 0 && !font->m_cTxtShapes.empty();
}

// A negative table entry marks a character without a shape, which is drawn with the default one.
int WesternGlyph(const CShx& font, unsigned char c) {
    const int offset = font.m_nTxtOffset[c];
    return offset >= 0 ? offset : font.m_nTxtDefault;
}

// The text as the byte codes of the GL font's lists (Latin-1); characters
// beyond them become '?'.
std::string Latin1Bytes(const std::string& utf8) {
    std::string out;
    // A zero unit is replaced too, as it would end the C string handed to the GL font. A character
    // outside the basic plane arrives as two units and so gives two question marks.
    for (char16_t unit : winport::Utf8ToUtf16(utf8).text)
        out.push_back(unit != 0 && unit <= 0xFE ? static_cast<char>(unit) : '?');
    return out;
}

}  // namespace

// Appends one glyph as separate line segments, two vertices each, and moves x and y to where the
// glyph's walk ends, so the next glyph can start there. Pen positions from the walk are taken from
// the glyph's start point, not from the previous position, which is why x0 and y0 stay fixed.
int DrawShxTextOne(const std::vector<unsigned char>& shapes, int offset, float& x, float& y, float z, float m11,
                   float m12, float m21, float m22, const float* colour, GLVertexC3V3Array& out) {
    const float x0 = x, y0 = y;
    float lastX = x0, lastY = y0;
    const calcframe::FontPoint end = calcframe::WalkShape(shapes, offset, [&](float sx, float sy, bool down) {
        const float nx = x0 + m11 * sx + m12 * sy;
        const float ny = y0 + m21 * sx + m22 * sy;
        if (down) {
            out.push_back({colour[0], colour[1], colour[2], lastX, lastY, z});
            out.push_back({colour[0], colour[1], colour[2], nx, ny, z});
        }
        // Pen-up moves are remembered as well, so the next stroke starts from the right place
        // without a line being drawn to it.
        lastX = nx;
        lastY = ny;
    });
    x = x0 + m11 * end.x + m12 * end.y;
    y = y0 + m21 * end.x + m22 * end.y;
    return 1;
}

// The position is passed by value, so the advance from glyph to glyph stays inside this call.
// Returns 0 with nothing added if the font or the string is missing.
int DrawShxText(const CShx* font, float x, float y, float z, const char* s, float height, float angle, float width,
                int upright, const float* colour, GLVertexC3V3Array& out) {
    if (!WesternLoaded(font) || !s) return 0;
    const StepTransform t = MakeTransform(height, font->m_fTxtHeight, angle, width, upright);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p)
        DrawShxTextOne(font->m_cTxtShapes, WesternGlyph(*font, *p), x, y, z, t.m11, t.m12, t.m21, t.m22, colour,
                       out);
    return 1;
}

int DrawShxTextHZ(const CShx* font, float x, float y, float z, const char* s, float height, float angle,
                  float width, int upright, const float* colour, GLVertexC3V3Array& out) {
    if (!WesternLoaded(font) || font->m_fHzHeight <= 0 || font->m_nHzOffset.empty() || !s) return 0;
    // The two shape tables have their own design heights, so each needs its own scale to come out
    // at the same text height.
    const StepTransform w = MakeTransform(height, font->m_fTxtHeight, angle, width, upright);
    const StepTransform h = MakeTransform(height, font->m_fHzHeight, angle, width, upright);
    auto western = [&](int offset) {
        DrawShxTextOne(font->m_cTxtShapes, offset, x, y, z, w.m11, w.m12, w.m21, w.m22, colour, out);
    };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        const unsigned char b = p[0];
        // Bytes below 0xA1 stand alone, and higher ones lead a pair: 0x41 takes one step, while
        // 0xB0 0xA1 is looked up as one double-byte character.
        if (b < 0xA1) {
            western(WesternGlyph(*font, b));
            p += 1;
            continue;
        }
        const unsigned char b2 = p[1];
        if (b2 == 0) {  // a lone lead byte ends the text
            western(WesternGlyph(*font, b));
            break;
        }
        // A pair with a second byte out of range draws one default shape, while a well-formed pair
        // the font lacks draws two, one for each byte. Both bytes are consumed in either case.
        if (b2 < 0xA1) {
            western(font->m_nTxtDefault);
        } else {
            const int offset = font->HzOffset(b, b2);
            if (offset < 0) {
                western(font->m_nTxtDefault);
                western(font->m_nTxtDefault);
            } else {
                DrawShxTextOne(font->m_cHzShapes, offset, x, y, z, h.m11, h.m12, h.m21, h.m22, colour, out);
            }
        }
        p += 2;
    }
    return 1;
}

// Adds the text's strokes to the vertex array when the text style is 0; for other styles it
// returns 1 with nothing added, and DrawTextA does the drawing. Returns 0 if the text's style is
// not found.
int CDxfPainterGL::FormTextAry(ACAD_TEXT* t, GLVertexC3V3Array& out) {
    float rgb[3];
    EntityColour(*t, rgb);
    const DXF_STYLE* style = m_pOwner ? m_pOwner->GetStyle(t->style) : nullptr;
    if (!style) return 0;
    const float h = G_RatioText * t->height * 0.8f;
    if (G_cPainterGLOption.m_nTextStyle != 0) return 1;
    const std::string bytes = calcframe::TextToFontBytes(t->text);
    float p[3];
    Place(t->pt.x, t->pt.y, t->pt.z, p);
    const CShx& font = calcframe::ActiveShapeFont();
    // Inside an insert the strokes are placed by the insert too: the text
    // is drawn in its own frame at the placed point, turned and scaled
    // with the insert's transform.
    const std::size_t first = out.size();
    if (style->bigFont.empty())
        DrawShxText(&font, 0, 0, 0, bytes.c_str(), h, t->angle, t->widthFactor, 1, rgb, out);
    else
        DrawShxTextHZ(&font, 0, 0, 0, bytes.c_str(), h, t->angle, t->widthFactor, 1, rgb, out);
    // Starts at first, because earlier vertices in the array belong to other entities and are
    // already placed. For text at (100, 50), a stroke vertex (3, 4) goes through Place as (103,
    // 54).
    for (std::size_t i = first; i < out.size(); ++i) {
        GLVertexC3V3& v = out[i];
        Place(t->pt.x + v.x, t->pt.y + v.y, t->pt.z, p);
        v.x = p[0];
        v.y = p[1];
        v.z = p[2];
    }
    return 1;
}

// The counterpart of FormTextAry for text styles other than 0, active only in render mode. Each
// way out after PushAttrib has to pop it again, or the attribute stack would grow with each text.
int CDxfPainterGL::DrawTextA(GLenum mode, ACAD_TEXT* t) {
    const int style = G_cPainterGLOption.m_nTextStyle;
    if (mode != GL_RENDER || style == 0) return 1;
    glport::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    const DXF_STYLE* textStyle = m_pOwner ? m_pOwner->GetStyle(t->style) : nullptr;
    if (!textStyle) {
        glport::PopAttrib();
        return 0;
    }
    const float h = G_RatioText * t->height;
    float rgb[3];
    EntityColour(*t, rgb);
    glport::Color3fv(rgb);
    glport::PushMatrix();
    if (style == 2) {
        // GL applies these to a point in reverse order: scaled, then turned, then moved to the
        // insertion point. Another order would turn or scale the position too.
        glport::Translated(t->pt.x, t->pt.y, t->pt.z);
        glport::Rotated(t->angle, 0, 0, 1);
        glport::Scaled(h * t->widthFactor, h, 1);
        DrawTextDCToBMP(0, 0, t->text.c_str(), nullptr, 1);
    } else {
        const std::string bytes = Latin1Bytes(t->text);
        G_cGLFont.DrawTextA(t->pt.x, t->pt.y, t->pt.z, bytes.c_str(), h, t->angle, t->widthFactor, 0, 0, -1, -1);
    }
    glport::PopMatrix();
    glport::PopAttrib();
    return 1;
}

// Draws nothing for null text or when no bitmap could be rendered. A null font means a default
// ViewFont.
void DrawTextDCToBMP(int x, int y, const char* text, const ViewFont* font, int) {
    if (!text) return;
    const TextBitmap bitmap = RenderTextBitmap(text, font ? *font : ViewFont{});
    if (bitmap.bits.empty()) return;
    // The bitmap rows follow each other without gaps, so the unpack alignment must not add any.
    glport::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The position goes through the current matrices, but the bits are then copied pixel for
    // pixel, so the text size comes from the font alone. If the point is clipped, GL draws no
    // bitmap.
    glport::RasterPos2i(x, y);
    glport::Bitmap(bitmap.paddedWidth, bitmap.height, 0, 0, 0, 0, bitmap.bits.data());
}
