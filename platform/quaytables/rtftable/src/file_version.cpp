/*
 * Looks up a module's version once in Open and answers queries from the stored copy.
 */
#include "quaytables/file_version.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    // Giving both ends compares the lengths too, so a mere prefix of a key does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int CFileVersion::Open(std::string_view module) {
    // A failed Open also drops the values of the previous module.
    info_ = winport::GetModuleVersion(module);
    return info_ ? 1 : 0;
}

std::string CFileVersion::QueryValue(std::string_view key, int) const {
    if (!info_) return {};
    if (SameText(key, "FileVersion")) return info_->fileVersion;
    if (SameText(key, "ProductVersion")) return info_->productVersion;
    return {};
}
