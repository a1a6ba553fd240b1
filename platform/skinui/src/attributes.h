#pragma once
// Small parsers shared by the controls' SetAttribute.

#include <string_view>

namespace skinui {

inline bool ParseBool(std::string_view value) { return value == "true" || value == "1"; }

}  // namespace skinui
