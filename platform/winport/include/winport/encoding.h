#pragma once
// Text encodings. Text is UTF-8 in memory; files keep GBK (code page 936)
// where their format says so. Conversion never fails hard: bytes that do not
// decode become U+FFFD, characters GBK cannot hold become '?', and the
// result says whether anything was replaced.

#include <cstddef>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

struct Converted {
    std::string text;
    bool lossless = true;  // false when a byte or character was replaced
};

struct ConvertedUtf16 {
    std::u16string text;
    bool lossless = true;
};

// Single bytes used as drawing symbols inside texts (the zero label 0x80 and
// the rebar-grade bytes 0x82, 0x83, 0x84, 0x8B) are not GBK characters. When
// such a byte does not start a valid double-byte character it is kept as the
// private-use code point kSymbolCodePointBase + byte, and written back as the
// same byte.
inline constexpr char32_t kSymbolCodePointBase = 0xF700;
WINPORT_EXPORT bool IsSymbolByte(unsigned char byte);
WINPORT_EXPORT char32_t SymbolCodePoint(unsigned char byte);  // requires IsSymbolByte(byte)
// The UTF-8 form of a symbol byte's code point, for building texts in code.
WINPORT_EXPORT std::string SymbolText(unsigned char byte);

// True when every byte is ASCII: the text is then the same in UTF-8 and
// GBK, and needs no conversion.
WINPORT_EXPORT bool IsAscii(std::string_view text);

WINPORT_EXPORT Converted GbkToUtf8(std::string_view gbk);
WINPORT_EXPORT Converted Utf8ToGbk(std::string_view utf8);
WINPORT_EXPORT ConvertedUtf16 Utf8ToUtf16(std::string_view utf8);
WINPORT_EXPORT Converted Utf16ToUtf8(std::u16string_view utf16);

// Number of bytes the UTF-8 text takes in GBK (symbol code points count one).
WINPORT_EXPORT std::size_t GbkLength(std::string_view utf8);

// The longest prefix of the UTF-8 text whose GBK form has at most maxBytes
// bytes; never splits a character.
WINPORT_EXPORT std::string CutToGbkBytes(std::string_view utf8, std::size_t maxBytes);

// Whether the text holds a control character (a byte below 0x20, 0x7F, a
// C1 control U+0080..U+009F) or bytes that are not valid UTF-8: text a
// terminal could act on.
WINPORT_EXPORT bool HasControlCharacter(std::string_view text);

// The text with every byte of a control character and of invalid UTF-8
// written as \xHH, for a line on a terminal that must not act on the bytes
// of an outside text.
WINPORT_EXPORT std::string EscapeControlCharacters(std::string_view text);

}  // namespace winport
