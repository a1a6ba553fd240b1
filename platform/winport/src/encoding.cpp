/*
 * Converts text between GBK, UTF-8 and UTF-16, measures and cuts UTF-8 text by its size in GBK,
 * and escapes control characters for terminals. The conversions do not stop at bad input: they
 * write a replacement, clear `lossless` and go on. Both GBK directions use one pair of tables
 * built on first use, with ASCII and five symbol bytes handled in code. Loops over UTF-8 advance
 * by the length DecodeUtf8 reports, so measuring, cutting and converting split a text at the same
 * places.
 */
#include "winport/encoding.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <vector>

#include "utf8.h"

namespace winport {

using detail::AppendUtf8;
using detail::DecodeUtf8;
using detail::kReplacementCharacter;

namespace {

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// 191 columns, including the unused one for 0x7F, so that an index needs no adjustment for the
// gap.
constexpr std::size_t kTrailSpan = 0xFE - 0x40 + 1;
constexpr std::size_t kLeadCount = 0xFE - 0x81 + 1;

// Both bytes must have passed IsLeadByte and IsTrailByte, or the index leaves the table. 81 40
// gives 0 and 82 41 gives 192.
std::size_t PairIndex(unsigned char lead, unsigned char trail) { return (lead - 0x81u) * kTrailSpan + (trail - 0x40u); }

// The double-byte part of code page 936 in both directions, read once from
// iconv. Single bytes are handled in code: ASCII as is, the symbol bytes as
// private-use code points. (iconv maps the single byte 0x80 to the euro
// sign; here 0x80 is always the zero label, so the euro sign has no GBK form.)
struct GbkTables {
    std::vector<char32_t> decode;       // by PairIndex; 0 when undefined
    std::vector<std::uint16_t> encode;  // by BMP code point: lead << 8 | trail; 0 when none
};

GbkTables BuildTables() {
    GbkTables tables;
    tables.decode.assign(kLeadCount * kTrailSpan, 0);
    tables.encode.assign(0x10000, 0);

    iconv_t cd = iconv_open("UTF-32LE", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-32LE", "GBK");
    // Without a converter the tables stay all zero: no pair decodes to a character, and beyond
    // ASCII and the symbols everything encodes as '?'.
    if (cd == reinterpret_cast<iconv_t>(-1)) return tables;

    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            std::array<unsigned char, 4> out{};
            char* inPtr = in;
            char* outPtr = reinterpret_cast<char*>(out.data());
            std::size_t inLeft = sizeof in;
            std::size_t outLeft = out.size();
            // Puts the converter back in its initial state, so a pair that failed cannot affect
            // the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A pair counts only when both bytes were consumed and exactly one four-byte code
            // point came out.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
                outLeft != 0) {
                continue;
            }
            const char32_t codePoint = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
            tables.decode[PairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))] = codePoint;
            // When several pairs decode to one code point the first, with the lowest bytes, is
            // kept. The others still decode, but are written back as that first pair.
            if (codePoint < 0x10000 && tables.encode[codePoint] == 0) {
                tables.encode[codePoint] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
    }
    iconv_close(cd);
    return tables;
}

const GbkTables& Tables() {
    // A function-local static is initialised once even when several threads arrive together;
    // afterwards the tables are only read.
    static const GbkTables tables = BuildTables();
    return tables;
}

// The GBK form of one code point: one or two bytes, or '?' when it has none.
struct GbkChar {
    char bytes[2];
    std::size_t size;
    bool mapped;
};

GbkChar ToGbk(char32_t codePoint) {
    if (codePoint < 0x80) return {{static_cast<char>(codePoint), 0}, 1, true};
    // Tested before the table, so a symbol code point returns to its single byte whatever the
    // table holds for it.
    if (codePoint >= kSymbolCodePointBase && codePoint < kSymbolCodePointBase + 0x100 &&
        IsSymbolByte(static_cast<unsigned char>(codePoint - kSymbolCodePointBase))) {
        return {{static_cast<char>(codePoint - kSymbolCodePointBase), 0}, 1, true};
    }
    if (codePoint < 0x10000) {
        if (const std::uint16_t pair = Tables().encode[codePoint]; pair != 0) {
            return {{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)}, 2, true};
        }
    }
    return {{'?', 0}, 1, false};
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsSymbolByte(unsigned char byte) {
    // All of these except 0x80 are also lead bytes, so a decoder has to try a double-byte pair
    // before it takes one as a symbol.
    return byte == 0x80 || byte == 0x82 || byte == 0x83 || byte == 0x84 || byte == 0x8B;
}

char32_t SymbolCodePoint(unsigned char byte) { return kSymbolCodePointBase + byte; }

std::string SymbolText(unsigned char byte) {
    std::string text;
    AppendUtf8(text, SymbolCodePoint(byte));
    return text;
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

Converted GbkToUtf8(std::string_view gbk) {
    Converted result;
    std::string& out = result.text;
    // Room for the usual case, in which two GBK bytes become three UTF-8 bytes.
    out.reserve(gbk.size() + gbk.size() / 2);
    const GbkTables& tables = Tables();
    for (std::size_t i = 0; i < gbk.size();) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            ++i;
            continue;
        }
        // A lead byte at the very end of the text has no partner and is handled below as a single
        // byte.
        if (IsLeadByte(byte) && i + 1 < gbk.size()) {
            const auto trail = static_cast<unsigned char>(gbk[i + 1]);
            if (IsTrailByte(trail)) {
                if (const char32_t codePoint = tables.decode[PairIndex(byte, trail)]; codePoint != 0) {
                    AppendUtf8(out, codePoint);
                    i += 2;
                    continue;
                }
                // An undefined pair that starts with a symbol byte falls through: the symbol is
                // written alone, and the second byte is then read in its own right.
                if (!IsSymbolByte(byte)) {
                    // A well-formed pair the code page leaves undefined.
                    AppendUtf8(out, kReplacementCharacter);
                    result.lossless = false;
                    i += 2;
                    continue;
                }
            }
        }
        if (IsSymbolByte(byte)) {
            AppendUtf8(out, SymbolCodePoint(byte));
        } else {
            AppendUtf8(out, kReplacementCharacter);
            result.lossless = false;
        }
        // Only one byte is skipped, so what follows a bad byte is not lost: 81 20 gives a
        // replacement character and then a space.
        ++i;
    }
    return result;
}

// A symbol code point followed by a character whose first GBK byte is a
// trail byte is written as bytes that read back as one GBK character; the
// stored files have the same ambiguity, so the bytes are kept as they are.
Converted Utf8ToGbk(std::string_view utf8) {
    Converted result;
    result.text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto step = DecodeUtf8(utf8, pos);
        const GbkChar gbk = ToGbk(step.codePoint);
        result.text.append(gbk.bytes, gbk.size);
        // Malformed UTF-8 counts as a loss on its own, apart from whether the decoded code point
        // has a GBK form.
        if (!gbk.mapped || !step.valid) result.lossless = false;
        pos += step.length;
    }
    return result;
}

ConvertedUtf16 Utf8ToUtf16(std::string_view utf8) {
    ConvertedUtf16 result;
    result.text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto step = DecodeUtf8(utf8, pos);
        if (!step.valid) result.lossless = false;
        if (step.codePoint >= 0x10000) {
            // Code points above the BMP are split into two 10-bit halves: U+1F600 leaves 0xF600,
            // which gives D83D DE00.
            const char32_t v = step.codePoint - 0x10000;
            result.text.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            result.text.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            result.text.push_back(static_cast<char16_t>(step.codePoint));
        }
        pos += step.length;
    }
    return result;
}

Converted Utf16ToUtf8(std::u16string_view utf16) {
    Converted result;
    // Three bytes per unit is the upper bound, since a surrogate pair spends two units on four
    // bytes.
    result.text.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(result.text, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u));
            // Steps over the low half; the loop's own increment steps over the high one.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(result.text, kReplacementCharacter);
            result.lossless = false;
        } else {
            AppendUtf8(result.text, unit);
        }
    }
    return result;
}

std::size_t GbkLength(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto step = DecodeUtf8(utf8, pos);
        // Uses the same mapping as Utf8ToGbk, so the sum equals the size it would write, with one
        // byte for each '?'.
        length += ToGbk(step.codePoint).size;
        pos += step.length;
    }
    return length;
}

std::string CutToGbkBytes(std::string_view utf8, std::size_t maxBytes) {
    std::size_t length = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto step = DecodeUtf8(utf8, pos);
        length += ToGbk(step.codePoint).size;
        // Tested before `pos` moves, so a character that does not fit is left out whole: two
        // double-byte characters cut to 3 bytes leave just the first.
        if (length > maxBytes) break;
        pos += step.length;
    }
    // The result is a prefix of the input itself, so characters without a GBK form stay as they
    // are and are not turned into '?'.
    return std::string(utf8.substr(0, pos));
}

namespace {

// One step through a text for a terminal: a character, or a byte that
// starts no valid UTF-8 sequence. Control when a C0 or C1 control, DEL, or
// not valid UTF-8.
struct TerminalStep {
    std::size_t length;
    bool control;
};

TerminalStep TerminalStepAt(std::string_view text, std::size_t pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) return {1, byte < 0x20 || byte == 0x7F};
    const auto step = DecodeUtf8(text, pos);
    // Advancing a single byte lets the next one be judged afresh, so a valid character after a
    // stray byte is still found.
    if (!step.valid) return {1, true};
    // In UTF-8 the C1 controls take two bytes and show up only after decoding.
    return {step.length, step.codePoint >= 0x80 && step.codePoint <= 0x9F};
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const TerminalStep step = TerminalStepAt(text, pos);
        // Tab and line feed count as controls here too, so text of several lines gives true.
        if (step.control) return true;
        pos += step.length;
    }
    return false;
}

std::string EscapeControlCharacters(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const TerminalStep step = TerminalStepAt(text, pos);
        // Every byte of a control is escaped by itself: a line feed becomes \x0A and U+0085
        // becomes \xC2\x85.
        for (std::size_t i = pos; i < pos + step.length; ++i) {
            if (!step.control) {
                out.push_back(text[i]);
                continue;
            }
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
        pos += step.length;
    }
    return out;
}

}  // namespace winport
