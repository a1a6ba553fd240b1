#pragma once
// printf-style formatting and number parsing that always use the C locale,
// whatever the process locale is. Formatting is type-safe: each argument is
// converted to what its conversion asks for (%d of a double truncates it,
// %f of an int widens it, %s of a number formats it with %g).
// Widths and precisions of %s and %c count GBK bytes, so columns line up in
// the GBK files the text is written to; a precision never cuts a character.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Text, Pointer };

    FormatArg(bool v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(char v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(signed char v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(short v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(int v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(long v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(unsigned char v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned short v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(float v) : kind_(Kind::Floating), d_(v) {}
    FormatArg(double v) : kind_(Kind::Floating), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "(null)") {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const void* v) : kind_(Kind::Pointer), p_(v) {}

    Kind kind() const { return kind_; }
    long long AsSigned() const;
    unsigned long long AsUnsigned() const;
    double AsDouble() const;
    std::string_view AsText() const { return s_; }
    const void* AsPointer() const { return p_; }

private:
    Kind kind_;
    long long i_ = 0;
    unsigned long long u_ = 0;
    double d_ = 0;
    std::string_view s_;
    const void* p_ = nullptr;
};

// Formats with printf conversions (flags, width, precision, '*' widths,
// length modifiers accepted and ignored, %%). Missing arguments format as
// empty; extra arguments are ignored.
WINPORT_EXPORT std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// The same, appended to `out` (no string of its own).
WINPORT_EXPORT void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

// strtod / strtol in the C locale: leading white space skipped, the longest
// valid prefix parsed, `end` (if given) set past it; 0 when nothing parses.
WINPORT_EXPORT double StrToDouble(const char* text, char** end = nullptr);
WINPORT_EXPORT long StrToLong(const char* text, char** end = nullptr, int base = 10);
// atof / atoi in the C locale.
WINPORT_EXPORT double Atof(std::string_view text);
WINPORT_EXPORT int Atoi(std::string_view text);
// Whole-text parse: true only when the entire text (spaces around allowed)
// is one number.
WINPORT_EXPORT bool ParseDouble(std::string_view text, double& value);
WINPORT_EXPORT bool ParseInt(std::string_view text, int& value);

}  // namespace winport
