// Glyph outlines from FreeType as display lists.

#include "spacekernel/gl_font.h"

#include <cstring>
#include <mutex>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <glport/immediate.h>
#include <glport/lists.h>
#include <glport/matrix.h>
#include <glport/state.h>
#include <glport/tess.h>
#include <winport/encoding.h>

#include "font_faces.h"

CYqGLFont G_cGLFont;

namespace {

using GlyphContours = std::vector<std::vector<glport::TessPoint>>;

// Outline contours in em units, curves flattened into 8 steps.
struct OutlineWalk {
    GlyphContours contours;
    double em = 1;
    // The last point stays in font units, unlike the stored contour points, because the curve
    // steps combine it with control points in font units.
    double lastX = 0, lastY = 0;

    void Add(double x, double y) {
        // Needs an open contour. FreeType starts each one with the move callback, which adds it.
        contours.back().push_back({{x / em, y / em, 0}});
        lastX = x;
        lastY = y;
    }
    static int Move(const FT_Vector* to, void* user) {
        auto* w = static_cast<OutlineWalk*>(user);
        w->contours.emplace_back();
        w->Add(to->x, to->y);
        // Zero tells FreeType to go on; any other value would stop the walk.
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        static_cast<OutlineWalk*>(user)->Add(to->x, to->y);
        return 0;
    }
    static int Conic(const FT_Vector* c, const FT_Vector* to, void* user) {
        auto* w = static_cast<OutlineWalk*>(user);
        // The start is copied first, because each Add below overwrites lastX and lastY.
        const double x0 = w->lastX, y0 = w->lastY;
        for (int k = 1; k <= 8; ++k) {
            const double t = k / 8.0, u = 1 - t;
            // From (0, 0) with control point (100, 200) to (200, 0), step 4 has t = 0.5 and gives
            // (100, 100). The last step has u = 0 and lands exactly on the end point.
            w->Add(u * u * x0 + 2 * u * t * c->x + t * t * to->x, u * u * y0 + 2 * u * t * c->y + t * t * to->y);
        }
        return 0;
    }
    static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto* w = static_cast<OutlineWalk*>(user);
        // As in Conic, the start must be saved before the loop; the four weights are those of a
        // cubic Bézier curve and add up to 1.
        const double x0 = w->lastX, y0 = w->lastY;
        for (int k = 1; k <= 8; ++k) {
            const double t = k / 8.0, u = 1 - t;
            w->Add(u * u * u * x0 + 3 * u * u * t * c1->x + 3 * u * t * t * c2->x + t * t * t * to->x,
                   u * u * u * y0 + 3 * u * u * t * c1->y + 3 * u * t * t * c2->y + t * t * t * to->y);
        }
        return 0;
    }
};

// One glyph's list: its outline, then the move by its advance. false when
// the face has no such glyph outline to load.
bool MakeGlyphList(FT_Face face, char32_t code, GLuint list, int lineOutlines, GLYPHMETRICSFLOAT& metrics) {
    // Cleared first, so a missing glyph has zero width and adds nothing to a measured text.
    metrics = {};
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
        // No glyph (control codes among them): an empty list that does not move.
        glport::NewList(list, GL_COMPILE);
        glport::EndList();
        return false;
    }
    // FT_LOAD_NO_SCALE leaves coordinates in font units, and dividing by the em size makes lists
    // and metrics independent of text height. An advance of 1024 in a 2048 em is 0.5, which at
    // height 3 and width factor 1 moves the pen by 1.5.
    const double em = face->units_per_EM > 0 ? face->units_per_EM : 1;
    OutlineWalk walk;
    walk.em = em;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Funcs funcs{};
        funcs.move_to = &OutlineWalk::Move;
        funcs.line_to = &OutlineWalk::Line;
        funcs.conic_to = &OutlineWalk::Conic;
        funcs.cubic_to = &OutlineWalk::Cubic;
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk);
        FT_BBox box;
        // This is the box of the control points, which can be larger than the curve itself.
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        metrics.gmfBlackBoxX = static_cast<float>((box.xMax - box.xMin) / em);
        metrics.gmfBlackBoxY = static_cast<float>((box.yMax - box.yMin) / em);
        metrics.gmfptGlyphOriginX = static_cast<float>(box.xMin / em);
        metrics.gmfptGlyphOriginY = static_cast<float>(box.yMax / em);
    }
    metrics.gmfCellIncX = static_cast<float>(face->glyph->advance.x / em);
    metrics.gmfCellIncY = 0.0f;

    glport::NewList(list, GL_COMPILE);
    if (lineOutlines) {
        for (const auto& contour : walk.contours) {
            glport::Begin(GL_LINE_LOOP);
            for (const glport::TessPoint& p : contour) glport::Vertex3dv(p.xyz);
            glport::End();
        }
    } else if (!walk.contours.empty()) {
        // Font outlines alternate filled and hollow rings: odd winding.
        glport::TessellateContours(walk.contours);
    }
    // The move is compiled into the list, so calling lists one after another sets the glyphs side
    // by side. A space has no contours but still moves by its advance.
    glport::Translated(metrics.gmfCellIncX, metrics.gmfCellIncY, 0);
    glport::EndList();
    return true;
}

// The caller has to hold FaceLock, both for this lookup and while it uses the face.
FT_Face FaceFor(const ViewFont& font) {
    return spacekernel::view3d::FaceOf(MatchFontFile(font));
}

}  // namespace

// The lists stay with their owner, since two objects would otherwise delete the same ones. The
// copy makes its own in EnsureLists when it first draws.
CYqGLFont::CYqGLFont(const CYqGLFont& other)
    : m_bLineOutlines(other.m_bLineOutlines), m_Font(other.m_Font) {}

CYqGLFont& CYqGLFont::operator=(const CYqGLFont& other) {
    if (this == &other) return *this;
    DeleteLists();
    m_bLineOutlines = other.m_bLineOutlines;
    m_Font = other.m_Font;
    return *this;
}

CYqGLFont::~CYqGLFont() { DeleteLists(); }

void CYqGLFont::DeleteLists() {
    if (m_bListsMade) glport::DeleteLists(m_nListBase, 256);
    m_bListsMade = 0;
    m_nListBase = 0;
}

void CYqGLFont::FormTxtList(const ViewFont& font, int lineOutlines) {
    DeleteLists();
    m_nListBase = glport::GenLists(256);
    // Set before the face is looked up, so a font without a face is not tried again by EnsureLists
    // on every draw.
    m_bListsMade = 1;
    m_fReserved = 0;
    m_Font = font;
    m_bLineOutlines = lineOutlines;
    std::lock_guard<std::mutex> guard(spacekernel::view3d::FaceLock());
    FT_Face face = FaceFor(font);
    if (!face) return;
    for (int code = 0; code < 255; ++code)
        MakeGlyphList(face, static_cast<char32_t>(code), m_nListBase + static_cast<GLuint>(code), lineOutlines,
                      m_Metrics[code]);
}

void CYqGLFont::EnsureLists() {
    if (!m_bListsMade && m_Font) FormTxtList(*m_Font, m_bLineOutlines);
}

void CYqGLFont::DrawTextA(float x, float y, float z, const char* text, float height, float angleZ,
                          float widthFactor, float angleX, float angleY, int hAlign, int vAlign) {
    if (!text) return;
    // Has to come before the width is summed, because making the lists also fills m_Metrics.
    EnsureLists();
    const std::size_t n = std::strlen(text);
    float w = 0;
    for (std::size_t i = 0; i < n; ++i)
        w += height * m_Metrics[static_cast<unsigned char>(text[i])].gmfCellIncX * widthFactor;
    const float dx = hAlign == 0 ? w / 2 : hAlign == 1 ? w : 0;
    const float dy = vAlign == 0 ? height / 2 : vAlign == 1 ? height : 0;
    glport::PushMatrix();
    glport::Translated(x + dx, y + dy, z);
    // Transforms act on a glyph in reverse order of the calls: it is scaled from em units to the
    // text size, turned about Y, then X, then Z, and finally moved into place.
    glport::Rotated(angleZ, 0, 0, 1);
    glport::Rotated(angleX, 1, 0, 0);
    glport::Rotated(angleY, 0, 1, 0);
    glport::Scaled(height * widthFactor, height, 1);
    glport::PushAttrib(GL_LIST_BIT);
    // Each byte is added to this base to pick its list. The lists also shift the matrix as they
    // run; PopAttrib and PopMatrix undo both.
    glport::ListBase(m_nListBase);
    glport::CallLists(static_cast<GLsizei>(n), GL_UNSIGNED_BYTE, text);
    glport::PopAttrib();
    glport::PopMatrix();
}

// Compiles one list per character of the text, numbered by position rather than by code, and calls
// none of them itself. Returns 0 without text, font or face, otherwise the outcome of the last
// character, or 1 for an empty text.
int CYqGLFont::GLDrawDBText(const char* text) {
    if (!text || !m_Font) return 0;
    // Must run before the lock is taken: it may call FormTxtList, which locks the same mutex, and
    // a std::mutex cannot be locked twice by one thread.
    EnsureLists();
    std::lock_guard<std::mutex> guard(spacekernel::view3d::FaceLock());
    FT_Face face = FaceFor(*m_Font);
    if (!face) return 0;
    int result = 1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    // The limit of 256 matches the number of lists reserved by FormTxtList; characters beyond it
    // are ignored.
    for (int j = 0; *p && j < 256; ++j) {
        // A GBK lead byte and its trail byte are one character.
        const std::size_t length = (p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x40) ? 2 : 1;
        const std::string_view bytes(reinterpret_cast<const char*>(p), length);
        const std::u16string unit = winport::Utf8ToUtf16(winport::GbkToUtf8(bytes).text).text;
        // The bytes B0 A1 41 give U+554A in list 0 and the letter A in list 1. A character that
        // converts to nothing falls back to its first byte as the code.
        const char32_t code = unit.empty() ? p[0] : unit[0];
        result = MakeGlyphList(face, code, m_nListBase + static_cast<GLuint>(j), m_bLineOutlines, m_Metrics[j]) ? 1 : 0;
        m_ListIndex[j] = static_cast<unsigned char>(j);
        p += length;
    }
    return result;
}
