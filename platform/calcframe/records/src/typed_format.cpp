/*
 * Expands a printf-style format against a list of typed arguments. AppendFormatTypedArgs copies
 * plain text, lets ParseConversion measure each conversion, and hands that piece with just the
 * arguments it needs to winport::AppendFormatArgs. A conversion that cannot be expanded is copied
 * as text.
 */
#include "calcframe/typed_format.h"

#include <cstring>

namespace calcframe {
namespace {

// Parses the conversion starting at format[start] == '%'. Returns its
// length (0 when it is not a complete conversion) and the number of
// arguments it takes ('*' widths and precisions take one each).
std::size_t ParseConversion(std::string_view format, std::size_t start, std::size_t& argCount) {
    std::size_t i = start + 1;
    argCount = 0;
    // Reading past the end yields '\0'. strchr also finds the '\0' that ends its set, so the scans
    // test for it separately; otherwise they would run on.
    auto at = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
    while (std::strchr("-+ #0'", at(i)) && at(i) != '\0') ++i;
    if (at(i) == '*') {
        ++argCount;
        ++i;
    } else {
        while (at(i) >= '0' && at(i) <= '9') ++i;
    }
    if (at(i) == '.') {
        ++i;
        if (at(i) == '*') {
            ++argCount;
            ++i;
        } else {
            while (at(i) >= '0' && at(i) <= '9') ++i;
        }
    }
    while (at(i) != '\0' && std::strchr("hlLqjzt", at(i))) ++i;
    const char conversion = at(i);
    // Letters outside this set, n among them, are refused, so "%n" ends up as plain text.
    if (conversion == '\0' || !std::strchr("diouxXeEfFgGaAcsp", conversion)) return 0;
    // Counts the value itself: "%*.2f" has length 5 and takes 2 arguments, the width and the
    // number.
    ++argCount;
    return i + 1 - start;
}

}  // namespace

std::string FormatTypedArgs(std::string_view format, std::span<const winport::FormatArg> args) {
    std::string out;
    AppendFormatTypedArgs(out, format, args);
    return out;
}

void AppendFormatTypedArgs(std::string& out, std::string_view format, std::span<const winport::FormatArg> args) {
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, percent - i));
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out.push_back('%');
            i = percent + 2;
            continue;
        }
        std::size_t needed = 0;
        const std::size_t length = ParseConversion(format, percent, needed);
        if (length == 0) {  // not a conversion: the '%' stands for itself
            out.push_back('%');
            i = percent + 1;
            continue;
        }
        const std::string_view spec = format.substr(percent, length);
        // With too few arguments left, the conversion is copied as text and next stays put, so a
        // later one may still use them: "%*d %d" with the single argument 5 gives "%*d 5".
        if (next + needed <= args.size()) {
            winport::AppendFormatArgs(out, spec, args.subspan(next, needed));
            next += needed;
        } else {
            out.append(spec);
        }
        i = percent + length;
    }
}

}  // namespace calcframe
