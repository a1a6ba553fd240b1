/*
 * Turns strings and numbers into the forms DXF text entities carry, and back. EncodeDxfText
 * replaces symbols with %% codes, and DecodeDxfText reads those codes plus a few that encoding
 * does not write. WriteDxfText builds one TEXT entity in a string, passing its numbers through
 * DxfReal and its text through EncodeDxfText, and hands it to the file in one call.
 */
#include "calcframe/dxf_text_codes.h"

#include <cmath>

#include <winport/encoding.h>
#include <winport/format.h>

namespace calcframe {

namespace {

constexpr std::string_view kDegree = "\u00B0";
constexpr std::string_view kDiameter = "\u2300";

bool StartsWith(std::string_view s, std::size_t at, std::string_view what) {
    return s.substr(at, what.size()) == what;
}

}  // namespace

std::string DxfReal(double value) {
    if (!std::isfinite(value)) value = 0;
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (value == 0) value = 0;  // no "-0"
    return winport::Format("%.12g", value);
}

std::string EncodeDxfText(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (StartsWith(s, i, kDegree)) {
            out += "%%d";
            i += kDegree.size();
            continue;
        }
        if (StartsWith(s, i, kDiameter)) {
            out += "%%c";
            i += kDiameter.size();
            continue;
        }
        // The symbol code points U+F780..U+F7FF are EF 9E 80..EF 9F BF.
        const auto b0 = static_cast<unsigned char>(s[i]);
        // Needs all three bytes of the sequence; a cut-off one is copied byte by byte below.
        if (b0 == 0xEF && i + 2 < s.size()) {
            const auto b1 = static_cast<unsigned char>(s[i + 1]), b2 = static_cast<unsigned char>(s[i + 2]);
            // EF 9E B0 gives 0x780 | 0x30, plus 0xF000 = 0xF7B0; less 0xF700 that is byte 176,
            // written as %%176.
            const unsigned code = ((b1 & 0x3Fu) << 6 | (b2 & 0x3Fu)) + 0xF000u;
            if ((b1 == 0x9E || b1 == 0x9F) && code >= 0xF780 && winport::IsSymbolByte(static_cast<unsigned char>(code - 0xF700))) {
                const unsigned byte = code - 0xF700;
                out += byte == 0x80 ? std::string("%%p") : "%%" + std::to_string(byte);
                i += 3;
                continue;
            }
        }
        // Only the first percent sign is consumed, so two in a row become %%% and %, which decode
        // to two again.
        if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') {
            out += "%%%";
            ++i;
            continue;
        }
        // A DXF value fills exactly one line; a raw line break would shift every code and value
        // after it.
        out += (s[i] == '\n' || s[i] == '\r') ? ' ' : s[i];
        ++i;
    }
    return out;
}

std::string DecodeDxfText(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        // A %% with nothing behind it is no code and stays as text.
        if (s[i] != '%' || !StartsWith(s, i, "%%") || i + 2 >= s.size()) {
            out += s[i++];
            continue;
        }
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
        if (c == 'd') {
            out += kDegree;
        } else if (c == 'p') {
            out += winport::SymbolText(0x80);
        } else if (c == 'c') {
            out += kDiameter;
        } else if (c == '%') {
            out += '%';
        } else if (c == 'u' || c == 'o') {
            // underline / overline toggles: not drawn
        } else if (c >= '0' && c <= '9') {
            // Takes at most three digits: %%1765 is code 176 followed by a plain 5.
            std::size_t k = i + 2;
            unsigned code = 0;
            while (k < s.size() && k < i + 5 && s[k] >= '0' && s[k] <= '9') code = code * 10 + static_cast<unsigned>(s[k++] - '0');
            if (code == 127) {
                out += kDegree;
            } else if (code == 129) {
                out += kDiameter;
            } else if (code < 256 && winport::IsSymbolByte(static_cast<unsigned char>(code))) {
                out += winport::SymbolText(static_cast<unsigned char>(code));
            } else if (code >= 32 && code < 127) {
                out += static_cast<char>(code);
            }
            i = k;
            continue;
        } else {
            // For an unknown code only the %% is consumed, so its letter is copied on the next
            // pass.
            out += "%%";
            i += 2;
            continue;
        }
        i += 3;
    }
    return out;
}

void WriteDxfText(TextFile& f, const DxfTextFields& t) {
    std::string s = "  0\nTEXT\n  8\n" + std::string(t.layer.empty() ? "0" : t.layer) + "\n";
    if (!t.ltype.empty() && t.ltype != "BYLAYER") s += "  6\n" + std::string(t.ltype) + "\n";
    // Colour 256 means BYLAYER, the default when the group is absent.
    if (t.color != 256) s += " 62\n" + std::to_string(t.color) + "\n";
    s += " 10\n" + DxfReal(t.x) + "\n 20\n" + DxfReal(t.y) + "\n 30\n" + DxfReal(t.z) + "\n";
    s += " 40\n" + DxfReal(t.height) + "\n  1\n" + EncodeDxfText(t.text) + "\n";
    s += " 50\n" + DxfReal(t.angle) + "\n 41\n" + DxfReal(t.widthFactor) + "\n";
    s += "  7\n" + std::string(t.style.empty() ? "STANDARD" : t.style) + "\n";
    f.Puts(s);
}

}  // namespace calcframe
