/*
 * Formats text from printf-style patterns with typed arguments, and parses numbers, independently
 * of the thread's locale. AppendFormatArgs scans the pattern, collects each conversion in a Spec,
 * takes the next argument and passes both to Convert, which turns the argument into the type the
 * conversion letter needs. Because an argument knows its own kind, a mismatch with the pattern is
 * converted, and length modifiers can be skipped. Numbers end up in snprintf, while text is padded
 * and cut by its size in GBK bytes.
 */
#include "winport/format.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "c_locale.h"
#include "utf8.h"
#include "winport/encoding.h"

namespace winport {

namespace {

long long SaturatingTruncate(double v) {
    // Casting a NaN or an out-of-range double to an integer is undefined in C++, so these cases
    // are settled before the cast.
    if (std::isnan(v)) return 0;
    // As a double this literal is 2^63, the first value that does not fit; the next double below
    // it does.
    if (v >= 9223372036854775807.0) return LLONG_MAX;
    if (v <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(v);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One printf conversion, "%[flags][width][.precision][length]conv".
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

// printf of one value in the C locale, whatever this thread's locale is.
template <class T>
std::string CPrintf(const Spec& spec, const char* length, T value) {
    // Rebuilds a format for this one value: width 8, precision 2 and 'f' give "%8.2f". `length`
    // must match T, "ll" for the 64-bit integers and "" for a double or pointer.
    std::string format(1, '%');
    format += spec.flags;
    if (spec.width >= 0) format += std::to_string(spec.width);
    if (spec.precision >= 0) {
        format += '.';
        format += std::to_string(spec.precision);
    }
    format += length;
    format.push_back(spec.conversion);

    // snprintf takes its decimal separator from the thread's locale; the scope has to cover both
    // calls below.
    detail::CLocaleScope cLocale;
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    if (n < 0) return {};
    // `n` excludes the terminating null, so a result of exactly 128 characters does not fit. 1e300
    // with "%f" is such a long case and is printed again into a string of the right size.
    if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Text fields are measured in GBK bytes, as the stored files that hold them
// are: a width pads and a precision cuts (never inside a character) so that
// columns line up in the file the text ends up in.
std::string PadText(const Spec& spec, std::string_view text) {
    // The cut comes before the padding. With "%6.3s" and two double-byte characters, the first one
    // stays and four spaces are added.
    std::string out =
        spec.precision >= 0 ? CutToGbkBytes(text, static_cast<std::size_t>(spec.precision)) : std::string(text);
    const std::size_t length = GbkLength(out);
    if (spec.width > 0 && length < static_cast<std::size_t>(spec.width)) {
        const std::size_t padding = static_cast<std::size_t>(spec.width) - length;
        // Of the flags only '-' matters for text; with '0' the padding is still spaces.
        if (spec.flags.find('-') != std::string::npos) {
            out.append(padding, ' ');
        } else {
            out.insert(0, padding, ' ');
        }
    }
    return out;
}

// The unsigned value printf would see: a negative int is taken as its
// 32-bit two's complement, wider negatives as 64-bit.
unsigned long long UnsignedValue(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Signed) {
        const long long v = arg.AsSigned();
        // Keeps the result that 32-bit code expects: -1 with "%x" gives ffffffff, while
        // -2147483649 gives ffffffff7fffffff.
        if (v < 0 && v >= INT_MIN) return static_cast<std::uint32_t>(static_cast<int>(v));
    }
    return arg.AsUnsigned();
}

// Lets "%s" accept any kind of argument. A floating value gets the default "%g" with six
// significant digits, so 1234567.0 reads 1.23457e+06.
std::string TextOf(const FormatArg& arg) {
    switch (arg.kind()) {
    case FormatArg::Kind::Signed:
        return CPrintf(Spec{"", -1, -1, 'd'}, "ll", arg.AsSigned());
    case FormatArg::Kind::Unsigned:
        return CPrintf(Spec{"", -1, -1, 'u'}, "ll", arg.AsUnsigned());
    case FormatArg::Kind::Floating:
        return CPrintf(Spec{"", -1, -1, 'g'}, "", arg.AsDouble());
    case FormatArg::Kind::Pointer:
        return CPrintf(Spec{"", -1, -1, 'p'}, "", arg.AsPointer());
    case FormatArg::Kind::Text:
        break;
    }
    return std::string(arg.AsText());
}

std::string FirstCharacter(const FormatArg& arg) {
    // A number is taken as a character code and gives its low byte; a text gives its whole first
    // character, however many UTF-8 bytes that has.
    if (arg.kind() != FormatArg::Kind::Text) return std::string(1, static_cast<char>(arg.AsSigned()));
    const std::string_view text = arg.AsText();
    if (text.empty()) return {};
    return std::string(text.substr(0, detail::DecodeUtf8(text, 0).length));
}

std::string Convert(const Spec& spec, const FormatArg& arg) {
    switch (spec.conversion) {
    case 'd':
    case 'i':
        return CPrintf(spec, "ll", arg.AsSigned());
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        return CPrintf(spec, "ll", UnsignedValue(arg));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return CPrintf(spec, "", arg.AsDouble());
    case 'p':
        return CPrintf(spec, "",
                       arg.kind() == FormatArg::Kind::Pointer
                           ? arg.AsPointer()
                           : reinterpret_cast<const void*>(static_cast<std::uintptr_t>(arg.AsUnsigned())));
    case 'c': {
        Spec text = spec;
        // A precision has no meaning for "%c"; left in place, a precision of 0 or 1 could make
        // PadText drop the character.
        text.precision = -1;
        return PadText(text, FirstCharacter(arg));
    }
    case 's':
        return PadText(spec, TextOf(arg));
    // Not reached while IsConversion lists the same letters as the cases above, so a new
    // conversion has to be added in both places.
    default:
        return {};
    }
}

bool IsConversion(char c) {
    static constexpr std::string_view conversions = "diuoxXfFeEgGcsp";
    return conversions.find(c) != std::string_view::npos;
}

// Field sizes beyond this are taken as this, so a stray huge number cannot
// overflow the parser or ask for gigabytes.
constexpr int kMaxFieldSize = 1 << 20;

int ReadNumber(std::string_view format, std::size_t& i) {
    int value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Capping at each digit keeps the product within int, and the remaining digits are still
        // consumed. With no digits the result is 0, which gives "%.f" the precision 0.
        value = std::min(kMaxFieldSize, value * 10 + (format[i] - '0'));
        ++i;
    }
    return value;
}

void SkipLengthModifier(std::string_view format, std::size_t& i) {
    // These are matched whole and first: the loop below accepts the 'I' but no digits, so "%I64d"
    // would stop at the 6 and count as unknown.
    for (std::string_view windowsLength : {"I64", "I32"}) {
        if (format.substr(i).starts_with(windowsLength)) {
            i += windowsLength.size();
            return;
        }
    }
    while (i < format.size() && std::string_view("hlLqjztI").find(format[i]) != std::string_view::npos) ++i;
}

}  // namespace

long long FormatArg::AsSigned() const {
    switch (kind_) {
    case Kind::Signed:
        return i_;
    case Kind::Unsigned:
        return static_cast<long long>(u_);
    case Kind::Floating:
        return SaturatingTruncate(d_);
    case Kind::Text:
        // The copy supplies the terminating null that a view need not have. Only the leading
        // number counts: "12abc" gives 12, and text without a number gives 0.
        return strtoll_l(std::string(s_).c_str(), nullptr, 10, detail::CLocale());
    case Kind::Pointer:
        return static_cast<long long>(reinterpret_cast<std::intptr_t>(p_));
    }
    return 0;
}

unsigned long long FormatArg::AsUnsigned() const {
    switch (kind_) {
    case Kind::Unsigned:
        return u_;
    case Kind::Floating:
        if (d_ >= 18446744073709551615.0) return ULLONG_MAX;
        if (d_ >= 0) return static_cast<unsigned long long>(d_);
        // Negative values go through the signed type, so -1.0 gives 2^64 - 1, as an integer -1
        // would. NaN fails both comparisons above and becomes 0 here.
        return static_cast<unsigned long long>(SaturatingTruncate(d_));
    case Kind::Pointer:
        return reinterpret_cast<std::uintptr_t>(p_);
    case Kind::Signed:
    case Kind::Text:
        break;
    }
    return static_cast<unsigned long long>(AsSigned());
}

double FormatArg::AsDouble() const {
    switch (kind_) {
    case Kind::Signed:
        return static_cast<double>(i_);
    case Kind::Unsigned:
        return static_cast<double>(u_);
    case Kind::Floating:
        return d_;
    case Kind::Text:
        return Atof(s_);
    case Kind::Pointer:
        return static_cast<double>(reinterpret_cast<std::uintptr_t>(p_));
    }
    return 0;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    AppendFormatArgs(out, format, args);
    return out;
}

// Adds to what `out` already holds. Surplus arguments are ignored, and a conversion with no
// argument left produces nothing.
void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    std::size_t nextArg = 0;
    const auto takeArg = [&]() -> const FormatArg* { return nextArg < args.size() ? &args[nextArg++] : nullptr; };

    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out.push_back(format[i++]);
            continue;
        }
        // Remembers the '%' so that an unknown conversion can be copied from its beginning.
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }

        Spec spec;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            spec.flags.push_back(format[i++]);
        }
        if (i < format.size() && format[i] == '*') {
            ++i;
            // A '*' takes its argument before the value does, so the order is width, precision,
            // value.
            const FormatArg* arg = takeArg();
            const long long width = arg ? arg->AsSigned() : 0;
            if (width < 0) spec.flags.push_back('-');  // a negative '*' width left-justifies
            spec.width = static_cast<int>(std::min<long long>(kMaxFieldSize, width < 0 ? -width : width));
        } else if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            spec.width = ReadNumber(format, i);
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') {
                ++i;
                const FormatArg* arg = takeArg();
                // A missing or negative '*' precision counts as none given, unlike a missing
                // width, which becomes 0.
                const long long precision = arg ? arg->AsSigned() : -1;
                spec.precision = precision < 0 ? -1 : static_cast<int>(std::min<long long>(kMaxFieldSize, precision));
            } else {
                spec.precision = ReadNumber(format, i);
            }
        }
        SkipLengthModifier(format, i);

        if (i >= format.size() || !IsConversion(format[i])) {
            // Not a conversion we know: the text stays as written.
            const std::size_t end = std::min(format.size(), i + 1);
            // A '%' at the end of the pattern also lands here, so "50%" comes out unchanged. An
            // argument already taken by a '*' is not given back.
            out.append(format.substr(start, end - start));
            i = end;
            continue;
        }
        spec.conversion = format[i++];
        if (const FormatArg* arg = takeArg()) out += Convert(spec, *arg);
    }
}

double StrToDouble(const char* text, char** end) {
    // strtod itself does not accept null; here null reads as 0, and `end` is set to null as well.
    if (!text) {
        if (end) *end = nullptr;
        return 0;
    }
    return strtod_l(text, end, detail::CLocale());
}

long StrToLong(const char* text, char** end, int base) {
    if (!text) {
        if (end) *end = nullptr;
        return 0;
    }
    return strtol_l(text, end, base, detail::CLocale());
}

double Atof(std::string_view text) { return StrToDouble(std::string(text).c_str()); }

int Atoi(std::string_view text) {
    const long value = StrToLong(std::string(text).c_str());
    // Out-of-range text saturates: where long has 64 bits, "3000000000" is read in full and then
    // limited to 2147483647.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Accepts a number only when it fills the whole text apart from blanks around it; on failure
// `value` is left alone.
bool ParseDouble(std::string_view text, double& value) {
    const std::string number(Trim(text));
    if (number.empty()) return false;
    char* end = nullptr;
    const double parsed = StrToDouble(number.c_str(), &end);
    // strtod also reads "inf" and "nan" and turns "1e999" into infinity, so the result must be
    // finite as well as complete.
    if (end != number.c_str() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ParseInt(std::string_view text, int& value) {
    const std::string number(Trim(text));
    if (number.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long parsed = StrToLong(number.c_str(), &end);
    // ERANGE catches what exceeds long, where strtol returns its limit; the comparisons catch what
    // fits long but not int.
    if (end != number.c_str() + number.size() || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace winport
