#pragma once
// CFileVersion: the version information of one of our modules (the report
// header's version line).

#include <optional>
#include <string>
#include <string_view>

#include <winport/version.h>

#include "quaytables_export.h"

class QUAYTABLES_EXPORT CFileVersion {
public:
    // The module by file name (a path is reduced to its name): 1 when it is
    // one of ours, else 0 (values then read empty).
    int Open(std::string_view module);
    // "FileVersion" or "ProductVersion" (any case); empty for other keys or
    // when nothing is open. The int argument is accepted.
    std::string QueryValue(std::string_view key, int language = 0) const;

private:
    std::optional<winport::VersionInfo> info_;
};
