#pragma once
// Version strings and the version information of our own modules.

#include <optional>
#include <string>
#include <string_view>

namespace winport {

// Compares dotted decimal versions field by field, a missing field counting
// as -1 ("1.2" < "1.2.0"); non-numeric fields read as atoi does. Returns
// -1, 0 or 1.
int CompareVersions(std::string_view a, std::string_view b);

struct VersionInfo {
    std::string fileVersion;     // "1.0.0.0"
    std::string productVersion;  // "1.0.0.0"
};

// Version information of one of the project's programs, libraries or
// plug-ins, found by its file name ("QuayHost", "libSpaceKernel.so",
// "EarthThrust.so"; a path is reduced to its file name). Empty for a file
// that is not ours.
std::optional<VersionInfo> GetModuleVersion(std::string_view moduleFile);

}  // namespace winport
