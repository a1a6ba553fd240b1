#pragma once
// Line rules of the action and combination records.

#include <cstddef>
#include <string>
#include <string_view>

namespace gcactions {

// Line buffer of the records' reader; a name line holds two bytes less.
inline constexpr int kLineCap = 290;
inline constexpr std::size_t kNameBytes = kLineCap - 2;

// A name as a line of its own: line breaks become blanks, and a name that
// would read as a comment line is escaped (calcframe::EscapeLineStart).
std::string NameLine(std::string_view name);

}  // namespace gcactions
