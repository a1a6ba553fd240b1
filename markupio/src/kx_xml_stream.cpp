/*
 * Converts text to and from its XML or HTML escaped form, and bytes to and from hex digits. The
 * escaping functions test each byte against a small class table, build their output in a local
 * string and pass it on in one Add call. The unescaping functions share Decode, which hands each
 * character to a callback that counts it, stores it in a buffer or appends it to a string. No
 * state is kept between calls.
 */
#include "markupio/kx_xml_stream.h"

#include <array>
#include <cstring>
#include <string>

namespace kx_xml_stream {

namespace {

// The classes are bits, tested with &.
constexpr unsigned char kMarkup = 1;
constexpr unsigned char kLinkStart = 2;

// Character classes of the first 120 codes; higher bytes have none.
constexpr std::array<unsigned char, 120> kClasses = [] {
    // The last index, 119, is 'w', the highest character that has a class.
    std::array<unsigned char, 120> table{};
    for (char c : {'"', '&', '<', '>'}) table[static_cast<unsigned char>(c)] = kMarkup;
    for (char c : {'H', 'W', 'h', 'w'}) table[static_cast<unsigned char>(c)] = kLinkStart;
    return table;
}();

unsigned char ClassOf(char c) {
    // Plain char may be signed; without the cast a byte above 127 would become a huge index or a
    // negative one.
    const auto code = static_cast<unsigned char>(c);
    return code < kClasses.size() ? kClasses[code] : 0;
}

const char* EntityOf(char c) {
    switch (c) {
        case '"': return "&quot;";
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return nullptr;
    }
}

// At an ampersand: the decoded character and the entity's length (with the
// ampersand), or 0 when no known entity follows.
struct Entity {
    char character;
    int length;
};
Entity MatchEntity(const char* at) {
    static constexpr struct {
        const char* name;
        char character;
    } kNames[] = {{"gt;", '>'}, {"lt;", '<'}, {"amp;", '&'}, {"quot;", '"'}};
    // The names include the semicolon, so "&amp" without one is not an entity. For "amp;" the
    // length is 4 + 1 = 5. The comparison ends at a NUL, so a cut-off entity at the end of the
    // text is not read past.
    for (const auto& entry : kNames) {
        const std::size_t n = std::strlen(entry.name);
        if (std::strncmp(at + 1, entry.name, n) == 0) return {entry.character, static_cast<int>(n) + 1};
    }
    return {0, 0};
}

// Walks src up to `end` or its NUL, calling emit for each decoded
// character; stops early when emit returns false.
template <class Emit>
void Decode(const char* src, char end, Emit emit) {
    if (!src) return;
    // The end character is looked for in the raw source only: with end '<', a "&lt;" is decoded
    // and the walk goes on. Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;".
    for (const char* p = src; *p != '\0' && *p != end;) {
        char c = *p;
        int step = 1;
        if (c == '&') {
            const Entity entity = MatchEntity(p);
            if (entity.length > 0) {
                c = entity.character;
                step = entity.length;
            }
        }
        if (!emit(c)) return;
        p += step;
    }
}

// Only the text is folded to lower case, so the prefix must already be lower case.
bool StartsNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (*text == '\0') return false;
        const char a = (*text >= 'A' && *text <= 'Z') ? static_cast<char>(*text - 'A' + 'a') : *text;
        if (a != *prefix) return false;
    }
    return true;
}

bool AboveSpace(char c) { return static_cast<unsigned char>(c) > 0x20; }

// Length of the link starting at text, or 0 when none starts there.
std::size_t LinkLength(const char* text) {
    std::size_t prefix = 0;
    if (StartsNoCase(text, "www."))
        prefix = 4;
    else if (StartsNoCase(text, "http://"))
        prefix = 7;
    if (prefix == 0 || !AboveSpace(text[prefix])) return 0;
    std::size_t n = prefix;
    while (AboveSpace(text[n])) ++n;
    return n;
}

// Expects a hex digit. The tests run from the highest ASCII range down: lower case, upper case,
// then digits.
int HexDigit(char c) {
    if (c >= 'a') return c - 'a' + 10;
    if (c >= 'A') return c - 'A' + 10;
    return c - '0';
}

}  // namespace

void TextToXML(const char* text, kx::CString* out) {
    if (!text || !out) return;
    std::string escaped;
    for (const char* p = text; *p != '\0'; ++p) {
        if (const char* entity = (ClassOf(*p) & kMarkup) ? EntityOf(*p) : nullptr)
            escaped += entity;
        else
            escaped += *p;
    }
    out->Add(escaped.c_str(), static_cast<int>(escaped.size()));
}

kx::CString TextToXML(const char* text) {
    kx::CString out;
    TextToXML(text, &out);
    return out;
}

// Leaves out the terminator; "a<b" gives 1 + 4 + 1 = 6.
int TextToXMLLength(const char* text) {
    int length = 0;
    for (const char* p = text; p && *p != '\0'; ++p) {
        const char* entity = EntityOf(*p);
        length += entity ? static_cast<int>(std::strlen(entity)) : 1;
    }
    return length;
}

bool HasXML(const char* text) {
    for (const char* p = text; p && *p != '\0'; ++p)
        if (ClassOf(*p) & kMarkup) return true;
    return false;
}

// Besides markup, a byte above 'z' counts, which covers '{' as well as all bytes outside ASCII.
bool HasHTML(const char* text) {
    for (const char* p = text; p && *p != '\0'; ++p)
        if ((ClassOf(*p) & kMarkup) || static_cast<unsigned char>(*p) > 'z') return true;
    return false;
}

void ReplaceXML(char* text, char c) {
    for (char* p = text; p && *p != '\0'; ++p)
        if (ClassOf(*p) & kMarkup) *p = c;
}

void TextToHTML(const char* text, kx::CString* out) {
    if (!text || !out) return;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string html;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto code = static_cast<unsigned char>(*p);
        if (ClassOf(*p) & kMarkup) {
            html += EntityOf(*p);
        } else if (code <= 0x20 || code > 'z') {
            html += "&#x";
            html += kHex[code >> 4];
            html += kHex[code & 0x0F];
            html += ';';
        } else {
            html += *p;
        }
    }
    out->Add(html.c_str(), static_cast<int>(html.size()));
}

// At each position the order is blank runs, links, table pairs, then markup, and the first that
// applies consumes its input. Replacements are not scanned again. With no flags and no table the
// text passes through unchanged.
void TextToXMLEx(const char* text, Texts* table, kx::CString* out, unsigned flags) {
    if (!text || !out) return;
    std::string result;
    const char* p = text;
    while (*p != '\0') {
        if ((flags & XML_ESCAPE_BLANKS) && p[0] == ' ' && p[1] == ' ') {
            for (; *p == ' '; ++p) result += "&nbsp";
            continue;
        }
        if ((flags & XML_ESCAPE_LINKS) && (ClassOf(*p) & kLinkStart)) {
            if (const std::size_t n = LinkLength(p)) {
                const std::string link(p, n);
                result += "<A HREF=\"";
                // An address starting with www gets a scheme in the target, while the visible text
                // stays as written.
                if (*p == 'w' || *p == 'W') result += "http://";
                result += link + "\">" + link + "</A>";
                p += n;
                continue;
            }
        }
        // Bytes above highest skip the scan, so highest must not be below the first byte of any
        // source in the table.
        if (table && table->pairs && static_cast<unsigned char>(*p) <= table->highest) {
            const char* start = p;
            for (unsigned i = 0; i < table->count; ++i) {
                const TextPair& pair = table->pairs[i];
                // An empty source would match everywhere and insert its replacement without
                // consuming anything.
                if (!pair.source || *pair.source == '\0') continue;
                const std::size_t n = std::strlen(pair.source);
                if (std::strncmp(p, pair.source, n) == 0) {
                    // The scan goes on with the next pair from the new position, so one pass can
                    // replace several sources in a row. Where two sources fit, the earlier pair
                    // wins; a null replacement deletes the source.
                    p += n;
                    if (pair.replacement) result += pair.replacement;
                }
            }
            // After a match p may stand on the terminator, which the ++p below would step over.
            if (p != start) continue;
        }
        if ((flags & XML_ESCAPE_MARKUP) && (ClassOf(*p) & kMarkup))
            result += EntityOf(*p);
        else
            result += *p;
        ++p;
    }
    out->Add(result.c_str(), static_cast<int>(result.size()));
}

kx::CString XMLToText(const char* text) {
    kx::CString out;
    XMLToText(text, &out);
    return out;
}

void XMLToText(const char* text, kx::CString* out) { CopyXMLText(text, out, '\0'); }

// Leaves out the terminator, so a buffer for CopyXMLText needs one more byte.
int XMLToTextLength(const char* text, char end) {
    int length = 0;
    Decode(text, end, [&](char) {
        ++length;
        return true;
    });
    return length;
}

unsigned CopyXMLText(const char* src, char* dst, unsigned size, char end) {
    if (!dst || size == 0) return 0;
    unsigned written = 0;
    Decode(src, end, [&](char c) {
        // One byte is held back for the NUL: a size of 5 takes at most 4 characters, and the rest
        // is cut off.
        if (written + 1 >= size) return false;
        dst[written++] = c;
        return true;
    });
    dst[written] = '\0';
    return written;
}

void CopyXMLText(const char* src, kx::CString* out, char end) {
    if (!out) return;
    std::string decoded;
    Decode(src, end, [&](char c) {
        decoded += c;
        return true;
    });
    out->Add(decoded.c_str(), static_cast<int>(decoded.size()));
}

// Writes exactly 2 * n characters and no terminator.
void BinToHex(const unsigned char* data, char* out, unsigned n) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned i = 0; i < n; ++i) {
        out[2 * i] = kHex[data[i] >> 4];
        out[2 * i + 1] = kHex[data[i] & 0x0F];
    }
}

unsigned HexToBin(const char* hex, unsigned char* out, unsigned n, char end) {
    unsigned written = 0;
    for (const char* p = hex; p && written < n; p += 2) {
        // The first digit is tested before the second is read, so the read stops at the NUL. A
        // single digit left over is ignored.
        if (p[0] == '\0' || p[0] == end || p[1] == '\0' || p[1] == end) break;
        out[written++] = static_cast<unsigned char>(HexDigit(p[0]) * 16 + HexDigit(p[1]));
    }
    return written;
}

unsigned HexToBinLength(const char* hex, char end) {
    unsigned digits = 0;
    for (const char* p = hex; p && *p != '\0' && *p != end; ++p) ++digits;
    // An odd count rounds up: "ABC" gives 2, though HexToBin writes one byte for it. Use this as a
    // buffer size and HexToBin's return value as the byte count.
    return (digits + 1) / 2;
}

}  // namespace kx_xml_stream
