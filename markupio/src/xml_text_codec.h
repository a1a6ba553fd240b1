#pragma once
// The XML file's text at its boundary: UTF-8 in memory, GBK on disk under
// a "GB2312" declaration.

#include <string>
#include <string_view>

namespace markupio {

// UTF-8 to GBK bytes in which every character outside GB2312 (GBK-only
// characters, characters outside GBK, the private-use symbol codes) is a
// character reference "&#xHHHH;", so the declaration stays true. A byte
// that is not valid UTF-8 becomes '?'.
std::string Utf8ToGb2312Markup(std::string_view utf8);

// Decodes the four markup entities and character references ("&#N;",
// "&#xH;") of UTF-8 text in one pass; anything else stays as it is.
std::string DecodeMarkup(std::string_view text);

}  // namespace markupio
