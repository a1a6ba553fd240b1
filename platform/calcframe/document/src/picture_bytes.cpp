/*
 * Looks at the leading bytes of a picture to recognise a PNG and its pixel size, or to cut a
 * placeable header off a WMF, without decoding the image.
 */
#include "picture_bytes.h"

#include <cstdint>

namespace calcframe::doc {
namespace {

constexpr std::size_t kPlaceableSize = 22;

// The caller makes sure that four bytes exist from at onwards.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

bool PngSize(std::string_view png, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes are the signature (8) and the complete IHDR chunk (25), which covers the reads at
    // 16 and 20.
    if (png.size() < 33 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") return false;
    const std::uint32_t w = BigEndian32(png, 16), h = BigEndian32(png, 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool HasPlaceableHeader(std::string_view wmf) {
    return wmf.size() >= kPlaceableSize && wmf.substr(0, 4) == std::string_view("\xD7\xCD\xC6\x9A", 4);
}

// The result points into the caller's bytes and lives no longer than they do.
std::string_view StripPlaceableHeader(std::string_view wmf) {
    return HasPlaceableHeader(wmf) ? wmf.substr(kPlaceableSize) : wmf;
}

}  // namespace calcframe::doc
