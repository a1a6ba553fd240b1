#pragma once
// The few services of the calculation framework and of WinPort that the core
// calls, kept behind this one seam.

#include <string>

#include <winport/format.h>

namespace tricore::frame {

// The framework's message window.
void show_info(const std::string& text);

// printf-style formatting with numbers in the C locale.
template <class... Args>
std::string format(const char* format, const Args&... args) {
    return winport::Format(format, args...);
}

}  // namespace tricore::frame
