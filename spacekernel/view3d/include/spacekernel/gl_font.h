#pragma once
// CYqGLFont: a font's glyph outlines as GL display lists (one list per byte
// value 0..254, the 256th empty), and strings drawn with them in the scene.
// A glyph list draws the glyph in em units (filled polygons through the
// tessellator, or line loops) and moves on by its advance. Byte values
// 128..254 are the Latin-1 characters of that number.
//
// A copy owns no lists: it keeps the font and makes its own lists on first
// use, so no list base is freed twice.

#include <optional>
#include <string>

#include <GL/gl.h>

#include "spacekernel/view_font.h"

#include "spacekernel_export.h"

struct GLYPHMETRICSFLOAT {
    float gmfBlackBoxX = 0, gmfBlackBoxY = 0;
    float gmfptGlyphOriginX = 0, gmfptGlyphOriginY = 0;
    float gmfCellIncX = 0, gmfCellIncY = 0;
};

class SPACEKERNEL_EXPORT CYqGLFont {
public:
    CYqGLFont() = default;
    CYqGLFont(const CYqGLFont& other);
    CYqGLFont& operator=(const CYqGLFont& other);
    virtual ~CYqGLFont();

    // Deletes the lists when made, makes 256 new ones and fills 0..254 from
    // the font's outlines; lineOutlines != 0 gives line loops.
    void FormTxtList(const ViewFont& font, int lineOutlines);
    // The text at (x, y, z): width w = Σ height × cell increment × width
    // factor; hAlign 0 moves it by +w/2, 1 by +w; vAlign 0 by +height/2, 1
    // by +height; then turned by angleZ, angleX, angleY (degrees) and
    // scaled (height × widthFactor, height, 1).
    void DrawTextA(float x, float y, float z, const char* text, float height, float angleZ, float widthFactor,
                   float angleX, float angleY, int hAlign, int vAlign);

    GLuint m_nListBase = 0;
    int m_bListsMade = 0;
    GLYPHMETRICSFLOAT m_Metrics[256];
    float m_fReserved = 0;
    int m_bLineOutlines = 0;
    unsigned char m_ListIndex[256] = {};
    std::optional<ViewFont> m_Font;

protected:
    // The glyphs of the text's characters (GBK double bytes decoded) into
    // lists base + j, j the character's place, and m_ListIndex[j] = j; the
    // metrics of character j into m_Metrics[j]. 1 when every glyph was
    // made, 0 otherwise (no lists or no face).
    int GLDrawDBText(const char* text);

private:
    void DeleteLists();
    void EnsureLists();
};

SPACEKERNEL_EXPORT extern CYqGLFont G_cGLFont;
