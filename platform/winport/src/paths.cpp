/*
 * Path handling on '/'-separated strings, plus queries to the file system, the process and the
 * dynamic loader. Folder strings produced here end in '/', so a file name can be appended
 * directly, and an empty string stands for failure or no folder. The string helpers never touch
 * the disk. The working folder belongs to the whole process, so changing it affects every thread
 * that uses relative paths.
 */
#include "winport/paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace winport {

namespace {

bool EndsWithSlash(std::string_view path) { return !path.empty() && path.back() == '/'; }

bool HasDllExtension(std::string_view path) {
    constexpr std::string_view dll = ".dll";
    if (path.size() < dll.size()) return false;
    const std::string_view tail = path.substr(path.size() - dll.size());
    return std::equal(tail.begin(), tail.end(), dll.begin(), [](char a, char b) {
        // Only ASCII letters of the path are folded, independent of the locale; the pattern is
        // already lower case.
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

bool StatIs(const std::string& path, mode_t type) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as a file and a dangling
    // link as nothing.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

std::string ExecutablePath() {
    // readlink does not terminate the text; grow until the whole link fits.
    for (std::size_t size = PATH_MAX;; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // A completely filled buffer may hold a truncated path, so only a shorter result is
        // accepted; otherwise the size doubles, for example from 4096 to 8192.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
    }
}

}  // namespace

std::string InstallFolder() { return FolderOf(ExecutablePath()); }

std::string AsFolder(std::string_view path) {
    std::string folder(path);
    if (!folder.empty() && !EndsWithSlash(folder)) folder.push_back('/');
    return folder;
}

// Leaves exactly one '/' at the seam: "a/" and "/b" give "a/b". The root works too, since "/" is
// stripped to nothing and the separator restores it. With one side empty, the other is returned
// unchanged.
std::string JoinPath(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    while (EndsWithSlash(a)) a.remove_suffix(1);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string joined(a);
    joined.push_back('/');
    joined.append(b);
    return joined;
}

std::string FromWindowsPath(std::string_view path) {
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

std::string PluginFilePath(std::string_view tablePath) {
    std::string path = FromWindowsPath(tablePath);
    // The 4 is the length of ".dll", so "plugins\Foo.DLL" becomes "plugins/Foo.so"; other names
    // keep their ending.
    if (HasDllExtension(path)) path.replace(path.size() - 4, 4, ".so");
    return path;
}

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // The slash stays with the folder, so FolderOf and FileNameOf together rebuild the path:
    // "/a/b" splits into "/a/" and "b".
    return std::string(path.substr(0, slash + 1));
}

std::string FileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool FileExists(const std::string& path) { return StatIs(path, S_IFREG); }

bool FolderExists(const std::string& path) { return StatIs(path, S_IFDIR); }

bool CreateFolders(const std::string& path) {
    if (path.empty()) return false;
    // Create each prefix ending at a '/', then the whole path.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        // The search starts at index 1, so the root is never created: "/a/b/c" makes "/a", then
        // "/a/b". EEXIST is accepted because parents usually exist already.
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
    // EEXIST is also reported for a regular file of that name, so the final check confirms a
    // folder.
    return FolderExists(path);
}

std::optional<std::uint64_t> FreeDiskSpace(const std::string& path) {
    struct statvfs info {};
    if (path.empty() || ::statvfs(path.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts blocks available to unprivileged users, in units of f_frsize. Widening
    // before the multiplication keeps large disks from overflowing a narrower type.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::string ModulePathOf(const void* address) {
    Dl_info info{};
    link_map* map = nullptr;
    if (address == nullptr ||
        ::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
        map == nullptr) {
        return {};
    }
    // The main program has no name of its own in the link map (dladdr would
    // report argv[0], relative to a folder that may have changed since).
    if (map->l_name == nullptr || map->l_name[0] == '\0') return ExecutablePath();
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(map->l_name, nullptr), &std::free);
    // If the path cannot be resolved, for example because the file was removed, the loader's own
    // name for it is returned.
    return resolved ? std::string(resolved.get()) : std::string(map->l_name);
}

std::string CurrentFolder() {
    // With a null buffer and size 0, getcwd allocates a block of the needed size, which must be
    // released with free.
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? AsFolder(cwd.get()) : std::string();
}

bool SetCurrentFolder(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

CurrentFolderGuard::CurrentFolderGuard() : saved_(CurrentFolder()) {}

CurrentFolderGuard::~CurrentFolderGuard() {
    // When the folder could not be read at construction there is nothing to return to, and the
    // current one stays. Nested guards must end in reverse order to restore the outermost folder.
    if (!saved_.empty()) SetCurrentFolder(saved_);
}

}  // namespace winport
