#include "launcher/versions.h"

#include <winport/version.h>

namespace {

// The fields strtok finds between dots, joined again: empty fields vanish.
std::string WithoutEmptyFields(std::string_view version) {
    std::string joined;
    std::size_t start = 0;
    while (start <= version.size()) {
        std::size_t dot = version.find('.', start);
        if (dot == std::string_view::npos) dot = version.size();
        if (dot > start) {
            if (!joined.empty()) joined.push_back('.');
            joined.append(version.substr(start, dot - start));
        }
        start = dot + 1;
    }
    return joined;
}

// The text from `from` up to the next dot (or the end).
std::string_view FieldFrom(std::string_view text, std::size_t from) {
    if (from >= text.size()) return {};
    const std::string_view rest = text.substr(from);
    return rest.substr(0, rest.find('.'));
}

}  // namespace

std::string GetSoftwareVersion(std::string_view fileVersion, std::string_view productVersion) {
    if (fileVersion.empty() || productVersion.empty()) return kProgramDataVersion;
    const std::size_t firstDot = fileVersion.find('.');
    const std::size_t secondDot =
        firstDot == std::string_view::npos ? std::string_view::npos : fileVersion.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos) return kProgramDataVersion;

    const std::string_view head = fileVersion.substr(0, secondDot);
    const std::string_view patch = FieldFrom(productVersion, secondDot + 1);
    const std::string_view build = FieldFrom(fileVersion, secondDot + 1);
    std::string result(head);
    if (!patch.empty() && patch != "0") result.append("PB").append(patch);
    result.append("_").append(build);
    return result;
}

std::string GetSoftwareVersion() {
    const auto info = winport::GetModuleVersion("QuayBench");
    if (!info) return kProgramDataVersion;
    return GetSoftwareVersion(info->fileVersion, info->productVersion);
}

int CompareDataVersion(const CQuayBenchData& data) {
    return winport::CompareVersions(WithoutEmptyFields(data.programDataVersion),
                                    WithoutEmptyFields(data.storedDataVersion));
}
