#pragma once

#include <string>
#include <string_view>

// Removes every trailing `c` from the text.
void TrimRight(std::string& text, char c);
// `out` := the text without its trailing `c`.
void TrimRight(std::string_view text, char c, std::string& out);
