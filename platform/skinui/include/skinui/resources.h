#pragma once
// Where skin files and images come from: the resource folder, else the
// resource archive (a zip file in the instance folder) when it exists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skinui_export.h"

namespace skinui {

// The bytes of a resource by its name relative to the resource folder
// ("Main.xml", "MTTYL.png"). Names that are absolute or climb with ".."
// are refused.
SKINUI_EXPORT std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view name);

}  // namespace skinui
