/*
 * Formats a printf-style string by first collecting its C arguments into a typed list and then
 * passing format and list to winport. FormatVa walks the format only to learn the type of each
 * argument; it produces no text itself. ReadLength reads the size modifier, and SignedArg or
 * UnsignedArg takes an integer of that size off the argument list. Each argument must be taken
 * with its right type and in order, since a wrong step would misread those after it.
 */
#include "va_format.h"

#include "winport/format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace markupio {

namespace {

enum class Length { None, Char, Short, Long, LongLong, Max, Size, Diff, LongDouble };

// Moves p past the modifier and leaves it on the conversion letter; for "lld" it ends on 'd'.
// Without a modifier p stays put.
Length ReadLength(const char*& p) {
    switch (*p) {
        case 'h':
            if (*++p == 'h') return ++p, Length::Char;
            return Length::Short;
        case 'l':
            if (*++p == 'l') return ++p, Length::LongLong;
            return Length::Long;
        case 'q': return ++p, Length::LongLong;
        case 'j': return ++p, Length::Max;
        case 'z': return ++p, Length::Size;
        case 't': return ++p, Length::Diff;
        case 'L': return ++p, Length::LongDouble;
        default: return Length::None;
    }
}

// The list is passed by reference so that the caller sees it advance. char and short arrive
// promoted to int, so they share the default case.
winport::FormatArg SignedArg(Length length, va_list& args) {
    switch (length) {
        case Length::Long: return static_cast<long long>(va_arg(args, long));
        case Length::LongLong: return va_arg(args, long long);
        case Length::Max: return static_cast<long long>(va_arg(args, std::intmax_t));
        case Length::Size: return static_cast<long long>(va_arg(args, std::ptrdiff_t));
        case Length::Diff: return static_cast<long long>(va_arg(args, std::ptrdiff_t));
        default: return va_arg(args, int);
    }
}

winport::FormatArg UnsignedArg(Length length, va_list& args) {
    switch (length) {
        case Length::Long: return static_cast<unsigned long long>(va_arg(args, unsigned long));
        case Length::LongLong: return va_arg(args, unsigned long long);
        case Length::Max: return static_cast<unsigned long long>(va_arg(args, std::uintmax_t));
        case Length::Size: return static_cast<unsigned long long>(va_arg(args, std::size_t));
        case Length::Diff: return static_cast<unsigned long long>(va_arg(args, std::ptrdiff_t));
        default: return va_arg(args, unsigned);
    }
}

}  // namespace

// Takes the arguments off the list in the order the conversions ask for
// them (the compiler has checked their types against the format), then
// formats with winport's C-locale formatter.
std::string FormatVa(const char* format, va_list source) {
    va_list args;
    // Working on a copy leaves the caller's list where it was; the copy needs its own va_end.
    va_copy(args, source);
    std::vector<winport::FormatArg> list;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        // "%%" takes no argument.
        if (*p == '%') continue;
        while (*p != '\0' && std::strchr("-+ #0'", *p)) ++p;
        // A star takes an int of its own before the value, so "%*.*f" adds three items: width,
        // precision and number.
        if (*p == '*') {
            list.emplace_back(va_arg(args, int));
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                list.emplace_back(va_arg(args, int));
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') ++p;
            }
        }
        const Length length = ReadLength(p);
        switch (*p) {
            case 'd': case 'i': case 'c':
                list.push_back(SignedArg(length, args));
                break;
            case 'o': case 'u': case 'x': case 'X':
                list.push_back(UnsignedArg(length, args));
                break;
            case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
                // A long double must be read as such to keep the list in step, but goes on as a
                // double and loses any extra precision.
                if (length == Length::LongDouble)
                    list.emplace_back(static_cast<double>(va_arg(args, long double)));
                else
                    list.emplace_back(va_arg(args, double));
                break;
            case 's':
                list.emplace_back(va_arg(args, const char*));
                break;
            case 'p': case 'n':
                list.emplace_back(static_cast<const void*>(va_arg(args, void*)));
                break;
            case '\0':
                // Stepping back lets the loop's ++p land on the terminator again and end the walk.
                --p;  // a lone '%' at the end
                break;
            default:
                // An unknown letter takes no argument.
                break;
        }
    }
    va_end(args);
    return winport::FormatArgs(format, list);
}

}  // namespace markupio
