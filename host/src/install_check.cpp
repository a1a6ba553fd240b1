#include "quayhost/install_check.h"

#include <cstdlib>
#include <memory>

namespace quayhost {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

}  // namespace

std::optional<std::string> ResolveInsideInstallFolder(const std::string& path, const std::string& installFolder) {
    if (path.empty() || path.front() != '/' || installFolder.empty()) return std::nullopt;
    const auto folder = RealPath(installFolder);
    const auto resolved = RealPath(path);
    if (!folder || !resolved) return std::nullopt;
    // A whole-component prefix: "/opt/q" holds "/opt/q/x", not "/opt/qx".
    const std::string prefix = *folder == "/" ? *folder : *folder + "/";
    if (resolved->size() <= prefix.size() || resolved->compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return resolved;
}

}  // namespace quayhost
