/*
 * Strips a trailing run of one character, in place or into a caller's string.
 */
#include "quaytables/trim.h"

void TrimRight(std::string& text, char c) {
    const std::size_t keep = text.find_last_not_of(c);
    text.erase(keep == std::string::npos ? 0 : keep + 1);
}

void TrimRight(std::string_view text, char c, std::string& out) {
    out.assign(text);
    TrimRight(out, c);
}
