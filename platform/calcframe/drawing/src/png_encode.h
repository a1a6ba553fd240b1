#pragma once
// The PNG file of a rendered picture, compressed for speed: the documents
// embed many figures, and at zlib's default level encoding them took more
// time than drawing them.

#include <string>

namespace calcframe {

// An 8-bit RGB PNG of a width x height image whose rows lie `stride` bytes
// apart, one native-endian 0x00RRGGBB word per pixel (cairo's RGB24);
// empty when compression fails.
std::string EncodeRgb24Png(const unsigned char* pixels, int width, int height, int stride);

}  // namespace calcframe
