// Loading and metrics of the shape-font holder.
#include <winport/paths.h>
#include <winport/text_file.h>

#include "calcframe/shape_font.h"
#include "calcframe/shx.h"

int CShx::SetTxtFont(const std::string& folder, const std::string& file) {
    m_strTxtFile = winport::JoinPath(folder, file);
    std::string bytes;
    if (winport::ReadFileBytes(m_strTxtFile, bytes) && calcframe::LoadShapeFontBytes(bytes, *this, false))
        return 1;
    // Missing or unreadable: the built-in Western font keeps texts legible.
    const CShx& builtin = calcframe::BuiltinWesternFont();
    m_fTxtHeight = builtin.m_fTxtHeight;
    m_nTxtOffset = builtin.m_nTxtOffset;
    m_cTxtShapes = builtin.m_cTxtShapes;
    m_nTxtDefault = builtin.m_nTxtDefault;
    m_fTxtLow = builtin.m_fTxtLow;
    m_fTxtHigh = builtin.m_fTxtHigh;
    return 0;
}

int CShx::SetHzFont(const std::string& folder, const std::string& file) {
    m_strHzFile = winport::JoinPath(folder, file);
    std::string bytes;
    if (winport::ReadFileBytes(m_strHzFile, bytes) && calcframe::LoadShapeFontBytes(bytes, *this, true))
        return 1;
    // Missing: double-byte characters are drawn as boxes.
    m_fHzHeight = 0;
    m_nHzOffset.clear();
    m_cHzShapes.clear();
    m_fHzLow = m_fHzHigh = 0;
    return 0;
}

void CShx::GetXY(unsigned char code, float& dx, float& dy) {
    // High nibble: length; low nibble: one of 16 directions, counter-clockwise
    // from east in steps of half a unit square.
    static constexpr float kDir[16][2] = {{1, 0},    {1, 0.5f},  {1, 1},     {0.5f, 1},
                                          {0, 1},    {-0.5f, 1}, {-1, 1},    {-1, 0.5f},
                                          {-1, 0},   {-1, -0.5f}, {-1, -1},  {-0.5f, -1},
                                          {0, -1},   {0.5f, -1}, {1, -1},    {1, -0.5f}};
    const float length = static_cast<float>(code >> 4);
    dx = kDir[code & 15][0] * length;
    dy = kDir[code & 15][1] * length;
}

float CShx::GetHzWidth(std::string_view text, float h, float wf) const {
    const CShx& font = m_cTxtShapes.empty() ? calcframe::BuiltinWesternFont() : *this;
    return calcframe::ShapeTextWidth(font, text, h, wf);
}
