/*
 * Converts between UTF-8 bytes and code points, and repairs text holding invalid bytes.
 * SanitizeUtf8 walks the text with DecodeUtf8, copying valid sequences as they are and writing the
 * replacement character through AppendUtf8 for the rest. The walk ends because a step consumes at
 * least one byte.
 */
#include "utf8.h"

namespace winport::detail {

Utf8Step DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};

    // The length of the sequence and the range of its second byte, which
    // excludes overlong forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would encode a value under U+0800, which has a shorter
        // form; after ED, one above 9F would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and everything from F5 up cannot start a sequence.
        return {kReplacementCharacter, 1, false};
    }

    // Keeps the payload bits of the lead byte: 5, 4 or 3 for lengths 2, 3 or 4. For E2 82 AC the
    // value grows from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return {kReplacementCharacter, i, false};
        const unsigned char next = byte(pos + i);
        const bool inRange = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        // The offending byte is not consumed, as it may start a character: E2 82 41 yields one
        // replacement of length 2, then 'A'.
        if (!inRange) return {kReplacementCharacter, i, false};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, length, true};
}

// Picks the shortest form by value but does not check for surrogates or values above U+10FFFF;
// callers must pass a valid code point.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string SanitizeUtf8(std::string_view text, bool& lossless) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = DecodeUtf8(text, pos);
        if (step.valid) {
            out.append(text.substr(pos, step.length));
        } else {
            AppendUtf8(out, kReplacementCharacter);
            // The flag is never set to true here, so callers must initialise it and can gather the
            // result over several calls.
            lossless = false;
        }
        pos += step.length;
    }
    return out;
}

}  // namespace winport::detail
