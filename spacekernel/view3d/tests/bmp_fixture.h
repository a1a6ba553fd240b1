#pragma once
// BMP files built in memory: headers, palette and bottom-up padded rows.

#include <cstdint>
#include <vector>

namespace bmp_fixture {

inline void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = (unsigned char)(v >> (8 * i));
}

// rows: the stored rows as given (bottom row first), each already padded.
inline std::vector<unsigned char> Make(int width, int height, int bits, std::uint32_t coloursUsed,
                                       const std::vector<unsigned char>& palette,
                                       const std::vector<unsigned char>& rows) {
    std::vector<unsigned char> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    b[26] = 1;
    b[28] = (unsigned char)bits;
    Put32(b, 46, coloursUsed);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), rows.begin(), rows.end());
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(54 + palette.size()));
    return b;
}

}  // namespace bmp_fixture
