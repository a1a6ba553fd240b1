#pragma once

#include <string>
#include <string_view>

#include "quaytables_export.h"

// Removes every trailing `c` from the text.
QUAYTABLES_EXPORT void TrimRight(std::string& text, char c);
// `out` := the text without its trailing `c`.
QUAYTABLES_EXPORT void TrimRight(std::string_view text, char c, std::string& out);
