#pragma once
// Checks and headers of the picture formats the documents embed.

#include <string>
#include <string_view>

namespace calcframe::doc {

// A PNG file: the signature and an IHDR chunk; its pixel size.
bool PngSize(std::string_view png, int& width, int& height);
// Whether the bytes start with a WMF placeable header (22 bytes).
bool HasPlaceableHeader(std::string_view wmf);
// The metafile without its placeable header.
std::string_view StripPlaceableHeader(std::string_view wmf);

}  // namespace calcframe::doc
