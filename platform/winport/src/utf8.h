#pragma once
// UTF-8 decoding and encoding of single code points, shared by the
// converters and the text files.

#include <cstddef>
#include <string>
#include <string_view>

namespace winport::detail {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Step {
    char32_t codePoint;  // kReplacementCharacter when !valid
    std::size_t length;  // bytes consumed, at least 1
    bool valid;
};

// Decodes the code point at `pos` (pos < text.size()). An invalid sequence
// consumes its longest well-formed prefix, or one byte, as one replacement.
Utf8Step DecodeUtf8(std::string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t codePoint);

// The text with every invalid sequence replaced by U+FFFD; `lossless` is
// cleared when anything was replaced.
std::string SanitizeUtf8(std::string_view text, bool& lossless);

}  // namespace winport::detail
