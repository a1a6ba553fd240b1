#pragma once
// The background picture's reader: uncompressed 4-, 8- and 24-bit BMP files
// to RGB bytes, width × height × 3, top row first.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace view3d {

// Largest width or height accepted.
inline constexpr int kMaxBmpSide = 16384;

// The pixels, or null with the reason in error when the bytes are not a
// picture this reader handles whole: sides 1 … 16384, 4, 8 or 24 bits, a
// palette of at most 2^bits entries, palette and rows inside the bytes.
std::unique_ptr<unsigned char[]> DecodeBmp(std::span<const unsigned char> bytes, int& width, int& height,
                                           std::string& error);

// The file's pixels, or null after a message box (caption "Error"): "Can't
// open bmp file <path>" when it cannot be opened, "Read texture file" when
// nothing can be read or the contents are not a picture.
std::unique_ptr<unsigned char[]> LoadFromBmp(const char* path, int* width, int* height);

}  // namespace view3d
