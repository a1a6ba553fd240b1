/*
 * Maps a two-byte character, both bytes 0xA1 to 0xFE, to its table offset, or -1 without one.
 */
#include "calcframe/shx.h"

CShx G_ShapeFont;

int CShx::HzOffset(unsigned char first, unsigned char second) const {
    if (first < 0xA1 || second < 0xA1 || first > 0xFE || second > 0xFE) return -1;
    const std::size_t index = static_cast<std::size_t>(second - 0xA1) * kBigFontRows + (first - 0xA1);
    return index < m_nHzOffset.size() ? m_nHzOffset[index] : -1;
}
