#pragma once
// Version strings and the version information of our own modules.

#include <optional>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

// Compares dotted decimal versions field by field, a missing field counting
// as -1 ("1.2" < "1.2.0"); non-numeric fields read as atoi does. Returns
// -1, 0 or 1.
WINPORT_EXPORT int CompareVersions(std::string_view a, std::string_view b);

struct VersionInfo {
    std::string fileVersion;     // "1.0.0.0"
    std::string productVersion;  // "1.0.0.0"
};

// The software version text of a version block: major.minor, "PB" and the
// product version's third field when it is not "0", "_" and the file
// version's third field ("1.0.70320.3" with "1.0.2.0" gives
// "1.0PB2_70320"). Empty when the file version has no second dot or either
// version is empty.
WINPORT_EXPORT std::string SoftwareVersionText(std::string_view fileVersion, std::string_view productVersion);

// The suite's software version: that text of the launcher program's
// version information ("1.0_0"), the same in every program of one
// installation; empty when the table has none.
WINPORT_EXPORT std::string SuiteSoftwareVersion();

// Version information of one of the project's programs, libraries or
// plug-ins, found by its file name ("QuayHost", "libSpaceKernel.so",
// "EarthThrust.so"; a path is reduced to its file name). Empty for a file
// that is not ours.
WINPORT_EXPORT std::optional<VersionInfo> GetModuleVersion(std::string_view moduleFile);

}  // namespace winport
