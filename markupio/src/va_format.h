#pragma once
// printf formatting of a C argument list in the C locale, into a string of
// any length.

#include <cstdarg>
#include <string>

namespace markupio {

std::string FormatVa(const char* format, va_list args);

}  // namespace markupio
