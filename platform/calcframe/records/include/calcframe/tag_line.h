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

}  // namespace calcframe
