#include "calcframe/shx.h"

#include <winport/paths.h>

CShx G_ShapeFont;

int CShx::SetTxtFont(const std::string& folder, const std::string& file) {
    m_strTxtFile = winport::JoinPath(folder, file);
    return winport::FileExists(m_strTxtFile) ? 1 : 0;
}

int CShx::SetHzFont(const std::string& folder, const std::string& file) {
    m_strHzFile = winport::JoinPath(folder, file);
    return winport::FileExists(m_strHzFile) ? 1 : 0;
}

int CShx::HzOffset(unsigned char first, unsigned char second) const {
    if (first < 0xA1 || second < 0xA1 || first > 0xFE || second > 0xFE) return -1;
    const std::size_t index = static_cast<std::size_t>(second - 0xA1) * kBigFontRows + (first - 0xA1);
    return index < m_nHzOffset.size() ? m_nHzOffset[index] : -1;
}
