#pragma once
// One printf-formatted line of a command's report.

#include <cstdio>
#include <string>

namespace pierharness {

inline std::string Line(const char* fmt, auto... values) {
    char line[400];
    std::snprintf(line, sizeof line, fmt, values...);
    return line;
}

}  // namespace pierharness
