/*
 * Converts markup between UTF-8 in memory and the GB2312 bytes of the document, keeping no state
 * between calls. On the way out each character is decoded, looked up in GBK and, if GB2312 lacks
 * it, written as a hexadecimal reference. On the way in DecodeMarkup resolves references and
 * entities in text already turned into UTF-8, so a character written as a reference comes back as
 * itself.
 */
#include "xml_text_codec.h"

#include "winport/encoding.h"
#include "winport/format.h"

#include <cstring>

namespace markupio {

namespace {

// Length of the valid UTF-8 sequence at text[i] and its code point; 0 when
// the bytes there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n;
    char32_t min;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
    // and 0xF5 upward would pass 0x10FFFF, so none of them can lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80) return 0;
        // Each byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as 0x4E2D.
        code = (code << 6) | (byte & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 AF yields 0x2F, below 0x800. Surrogates are not
    // characters and are refused as well.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool InRange(unsigned char value, unsigned char low, unsigned char high) {
    return value >= low && value <= high;
}

// Whether the GBK double byte is an assigned GB2312 cell.
bool IsGb2312(unsigned char lead, unsigned char trail) {
    // Trail bytes below 0xA1 belong to GBK's extensions. The cases list rows that are only partly
    // filled; the default takes the full rows 0xB0 to 0xF7 and turns away every other lead byte.
    if (!InRange(trail, 0xA1, 0xFE)) return false;
    switch (lead) {
        case 0xA1: case 0xA3: return true;
        case 0xA2: return InRange(trail, 0xB1, 0xE2) || InRange(trail, 0xE5, 0xEE) || InRange(trail, 0xF1, 0xFC);
        case 0xA4: return trail <= 0xF3;
        case 0xA5: return trail <= 0xF6;
        case 0xA6: return trail <= 0xB8 || InRange(trail, 0xC1, 0xD8);
        case 0xA7: return trail <= 0xC1 || InRange(trail, 0xD1, 0xF1);
        case 0xA8: return trail <= 0xBA || InRange(trail, 0xC5, 0xE9);
        case 0xA9: return InRange(trail, 0xA4, 0xEF);
        case 0xD7: return trail <= 0xF9;
        default: return InRange(lead, 0xB0, 0xF7);
    }
}

// The GBK form of one character when GB2312 holds it; empty otherwise.
std::string Gb2312Of(std::string_view utf8Character) {
    const winport::Converted gbk = winport::Utf8ToGbk(utf8Character);
    // The size test also guards the two index reads after it.
    if (!gbk.lossless || gbk.text.size() != 2 ||
        !IsGb2312(static_cast<unsigned char>(gbk.text[0]), static_cast<unsigned char>(gbk.text[1])))
        return {};
    return gbk.text;
}

}  // namespace

std::string Utf8ToGb2312Markup(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // DecodeUtf8 may leave this unset when it returns 0, so n has to be checked before the
        // code is used.
        char32_t code;
        const std::size_t n = DecodeUtf8(utf8, i, code);
        if (n == 0) {
            // Only one byte is dropped, so good text right after a broken sequence survives: E4 41
            // gives "?A".
            out += '?';
            ++i;
            continue;
        }
        const std::string gbk = Gb2312Of(utf8.substr(i, n));
        // Four digits are a minimum, not a limit: U+20AC gives "&#x20AC;" and U+1F600 gives
        // "&#x1F600;".
        if (gbk.empty())
            out += winport::Format("&#x%04X;", static_cast<unsigned>(code));
        else
            out += gbk;
        i += n;
    }
    return out;
}

namespace {

// At an ampersand: the decoded text and the length of the reference, or
// 0 when none starts there.
std::size_t MatchReference(std::string_view text, std::size_t at, std::string& decoded) {
    static constexpr struct {
        const char* name;
        char character;
    } kEntities[] = {{"gt;", '>'}, {"lt;", '<'}, {"amp;", '&'}, {"quot;", '"'}};
    const std::string_view rest = text.substr(at + 1);
    for (const auto& entity : kEntities) {
        if (rest.starts_with(entity.name)) {
            decoded = std::string(1, entity.character);
            return std::strlen(entity.name) + 1;
        }
    }
    if (!rest.starts_with('#')) return 0;
    const bool hex = rest.size() > 1 && rest[1] == 'x';
    std::size_t k = hex ? 2 : 1;
    const std::size_t digitsStart = k;
    unsigned long code = 0;
    // Eight digits at most keep the code within 32 bits, even in hexadecimal. A ninth digit then
    // stands where ';' is required, so the reference is refused.
    for (; k < rest.size() && k < digitsStart + 8; ++k) {
        const char c = rest[k];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (k == digitsStart || k >= rest.size() || rest[k] != ';') return 0;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    decoded.clear();
    AppendUtf8(decoded, static_cast<char32_t>(code));
    // For "&#x41;" k stops at 4 in "#x41;", which makes the length 6.
    return k + 2;  // '&' ... ';'
}

}  // namespace

std::string DecodeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string decoded;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            // Decoded text goes straight to the output and is not scanned again, so "&amp;lt;"
            // becomes "&lt;" and not "<".
            if (const std::size_t n = MatchReference(text, i, decoded)) {
                out += decoded;
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace markupio
