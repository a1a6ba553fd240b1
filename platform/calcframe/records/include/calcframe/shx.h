#pragma once
// Shape fonts of the sketches: a Western font and a Chinese big font.
// This holder records where the fonts are; loading and metrics live with
// the drawing model.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe_export.h"

class CALCFRAME_EXPORT CShx {
public:
    static constexpr int kBigFontRows = 94;  // lead and trail bytes 0xA1..0xFE

    // The font file folder + file: 1 when it exists, else 0.
    int SetTxtFont(const std::string& folder, const std::string& file);
    int SetHzFont(const std::string& folder, const std::string& file);

    // Offset into m_cHzShapes of the double-byte character (first, second),
    // -1 when missing or not loaded.
    int HzOffset(unsigned char first, unsigned char second) const;

    // A vector byte as its move (dx, dy).
    static void GetXY(unsigned char code, float& dx, float& dy);
    // Width of the text at height h and width factor wf.
    float GetHzWidth(std::string_view text, float h, float wf) const;

    std::string m_strTxtFile;  // path of the Western font
    std::string m_strHzFile;   // path of the big font

    // Western font: character height, offsets of the 256 glyphs into the
    // shape data (-1 missing), the shape data (each shape: its name,
    // zero-terminated, then command bytes ending with 0) and the offset of
    // the default glyph.
    float m_fTxtHeight = 0;
    std::array<int, 256> m_nTxtOffset = MissingGlyphs();
    std::vector<unsigned char> m_cTxtShapes;
    int m_nTxtDefault = -1;
    // How far the Western glyphs reach below and above the base line, in
    // shape units (set where the table is loaded or compiled; both 0 when
    // not measured).
    float m_fTxtLow = 0;
    float m_fTxtHigh = 0;

    // Big font: character height, offsets indexed
    // [(second - 0xA1) * kBigFontRows + (first - 0xA1)] (-1 missing; empty
    // when not loaded) and the shape data.
    float m_fHzHeight = 0;
    std::vector<int> m_nHzOffset;
    std::vector<unsigned char> m_cHzShapes;
    // The same reach for the big font's glyphs.
    float m_fHzLow = 0;
    float m_fHzHigh = 0;

private:
    static std::array<int, 256> MissingGlyphs() {
        std::array<int, 256> offsets;
        offsets.fill(-1);
        return offsets;
    }
};

CALCFRAME_EXPORT extern CShx G_ShapeFont;
