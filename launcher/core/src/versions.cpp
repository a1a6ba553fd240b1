/*
 * Builds the software version text and compares data versions, leaving the parsing to winport. The
 * program data version stands in wherever no software version text can be made.
 */
#include "launcher/versions.h"

#include <winport/version.h>

namespace {

// The fields strtok finds between dots, joined again: empty fields vanish.
std::string WithoutEmptyFields(std::string_view version) {
    // ".1..20." becomes "1.20": a field is added only when its dot lies beyond its start, so
    // leading, doubled and final dots add nothing.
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

}  // namespace

std::string GetSoftwareVersion(std::string_view fileVersion, std::string_view productVersion) {
    std::string text = winport::SoftwareVersionText(fileVersion, productVersion);
    return text.empty() ? kProgramDataVersion : text;
}

std::string GetSoftwareVersion() {
    const auto info = winport::GetModuleVersion("QuayBench");
    if (!info) return kProgramDataVersion;
    return GetSoftwareVersion(info->fileVersion, info->productVersion);
}

int CompareDataVersion(const CQuayBenchData& data) {
    // The program's version goes first, which gives the result its sign: positive means the
    // program is newer.
    return winport::CompareVersions(WithoutEmptyFields(data.programDataVersion),
                                    WithoutEmptyFields(data.storedDataVersion));
}
