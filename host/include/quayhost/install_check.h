#pragma once
// The host loads and starts only files of its own installation.

#include <optional>
#include <string>

namespace quayhost {

// The real path of `path` (symbolic links and "..", resolved) when `path` is
// absolute, exists and lies inside the real path of `installFolder`,
// compared component by component; nullopt otherwise.
std::optional<std::string> ResolveInsideInstallFolder(const std::string& path, const std::string& installFolder);

// As ResolveInsideInstallFolder, and the file lies directly in one of the
// folders the tool table puts its plug-ins and programs in ("GRQW/",
// "PDQW/", "PDQW/DotNetTool/"): never one of the program's own libraries.
std::optional<std::string> ResolveInPluginFolder(const std::string& path, const std::string& installFolder);

}  // namespace quayhost
