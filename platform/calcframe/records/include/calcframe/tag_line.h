#pragma once
// The tag line that opens tagged data and result files: the tag's bytes and
// "\n".

#include <string_view>

#include "calcframe/text_file.h"

#include "calcframe_export.h"

namespace calcframe {

// 1, or 0 for a null file.
CALCFRAME_EXPORT int WriteTagLine(TextFile* f, std::string_view tag);
// Reads one line at the position (the position moves after it) and compares
// it, without "\r\n", byte for byte with the tag: 1 when equal, else 0.
CALCFRAME_EXPORT int CheckTagLine(TextFile* f, std::string_view tag);
// The same; a line of the tag's family with a higher number (the tag's text
// before its trailing digits, then a larger whole number: "MT6DD_V11" for
// "MT6DD_V10") sets `newer` to that number, else `newer` is 0. A newer
// program saved such a file.
CALCFRAME_EXPORT int CheckTagLine(TextFile* f, std::string_view tag, long long& newer);
// The number that ends the tag ("MT6DD_V10": 10), 0 when it ends otherwise.
CALCFRAME_EXPORT long long TagVersion(std::string_view tag);

}  // namespace calcframe
