/*
 * Decides whether a path names something that exists inside the install folder and, more narrowly,
 * directly in one of the tool table's folders. Both the path and the install folder go through
 * realpath before they are compared, so links and ".." count by where they lead. A path that
 * passes comes back in its resolved form, and a path that fails gives nullopt.
 */
#include "quayhost/install_check.h"

#include <cstdlib>
#include <memory>

#include <launcher/tool_registry.h>
#include <winport/paths.h>

namespace quayhost {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

// The whole-component prefix of the real install folder, or nullopt.
std::optional<std::string> InstallPrefix(const std::string& installFolder) {
    if (installFolder.empty()) return std::nullopt;
    const auto folder = RealPath(installFolder);
    if (!folder) return std::nullopt;
    return *folder == "/" ? *folder : *folder + "/";
}

}  // namespace

std::optional<std::string> ResolveInsideInstallFolder(const std::string& path, const std::string& installFolder) {
    // realpath would resolve a relative path against the current folder, so only absolute ones are
    // taken.
    if (path.empty() || path.front() != '/') return std::nullopt;
    const auto prefix = InstallPrefix(installFolder);
    const auto resolved = RealPath(path);
    if (!prefix || !resolved) return std::nullopt;
    // A whole-component prefix: "/opt/q" holds "/opt/q/x", not "/opt/qx".
    if (resolved->size() <= prefix->size() || resolved->compare(0, prefix->size(), *prefix) != 0) return std::nullopt;
    return resolved;
}

std::optional<std::string> ResolveInPluginFolder(const std::string& path, const std::string& installFolder) {
    const auto resolved = ResolveInsideInstallFolder(path, installFolder);
    if (!resolved) return std::nullopt;
    const std::string folder = winport::FolderOf(resolved->substr(InstallPrefix(installFolder)->size()));
    // The folders must be equal: GRQW/sub/EarthThrust.so is refused although GRQW/EarthThrust.so
    // passes.
    for (const ToolTableRow& row : kToolTable)
        if (winport::FolderOf(winport::PluginFilePath(row.pluginPath)) == folder) return resolved;
    return std::nullopt;
}

}  // namespace quayhost
