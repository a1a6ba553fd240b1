/*
 * Compares dotted version strings, looks up module versions in a table built at compile time, and
 * composes the software version text from a file version and a product version.
 * SuiteSoftwareVersion joins the last two: it fetches one table entry and passes both of its
 * strings to SoftwareVersionText. Unknown modules and unusable versions yield an empty result, not
 * an error.
 */
#include "winport/version.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace winport {

namespace {

std::vector<int> VersionFields(std::string_view text) {
    std::vector<int> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        // atoi reads leading digits and gives 0 for empty or non-numeric fields, so "1.2." becomes
        // 1, 2, 0.
        fields.push_back(std::atoi(std::string(text.substr(start, end - start)).c_str()));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // The loop adds one 0 field even for empty text; clearing it makes an empty version sort below
    // "0".
    if (text.empty()) fields.clear();
    return fields;
}

struct ModuleVersionEntry {
    const char* fileName;
    const char* fileVersion;
    const char* productVersion;
};

constexpr ModuleVersionEntry kModuleVersions[] = {
#include "module_versions.inc"
};

// The text from `from` up to the next dot (or the end).
std::string_view VersionFieldFrom(std::string_view text, std::size_t from) {
    // Returning early matters because substr throws when the start lies past the end.
    if (from >= text.size()) return {};
    const std::string_view rest = text.substr(from);
    return rest.substr(0, rest.find('.'));
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    const std::vector<int> left = VersionFields(a);
    const std::vector<int> right = VersionFields(b);
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A missing field counts as -1, below an explicit 0, so "1.2" is older than "1.2.0".
        const int l = i < left.size() ? left[i] : -1;
        const int r = i < right.size() ? right[i] : -1;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

// File version "4.1.207" with product version "4.1.3" gives "4.1PB3_207"; with product version
// "4.1.0" the patch part is dropped, giving "4.1_207". A file version with fewer than two dots
// gives an empty text.
std::string SoftwareVersionText(std::string_view fileVersion, std::string_view productVersion) {
    if (fileVersion.empty() || productVersion.empty()) return {};
    const std::size_t firstDot = fileVersion.find('.');
    const std::size_t secondDot =
        firstDot == std::string_view::npos ? std::string_view::npos : fileVersion.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos) return {};

    const std::string_view head = fileVersion.substr(0, secondDot);
    // The offset comes from the file version, so the first two fields of both strings must have
    // the same total width for the patch to be found.
    const std::string_view patch = VersionFieldFrom(productVersion, secondDot + 1);
    const std::string_view build = VersionFieldFrom(fileVersion, secondDot + 1);
    std::string result(head);
    if (!patch.empty() && patch != "0") result.append("PB").append(patch);
    result.append("_").append(build);
    return result;
}

std::string SuiteSoftwareVersion() {
    const auto info = GetModuleVersion("QuayBench");
    return info ? SoftwareVersionText(info->fileVersion, info->productVersion) : std::string();
}

std::optional<VersionInfo> GetModuleVersion(std::string_view moduleFile) {
    // Both separators are accepted, so Windows and POSIX paths reduce to the bare file name. The
    // comparison below is exact, including case and extension.
    const std::size_t slash = moduleFile.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? moduleFile : moduleFile.substr(slash + 1);
    for (const ModuleVersionEntry& entry : kModuleVersions) {
        if (name == entry.fileName) return VersionInfo{entry.fileVersion, entry.productVersion};
    }
    return std::nullopt;
}

}  // namespace winport
