#pragma once
// Paths and folders. Separators are '/'; a folder string ends with '/'.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

// Folder of the running program, with a final '/'.
WINPORT_EXPORT std::string InstallFolder();

// The text with one final '/' added when it has none; "" stays "".
WINPORT_EXPORT std::string AsFolder(std::string_view path);

// a/b with exactly one '/' between them; an empty part gives the other.
WINPORT_EXPORT std::string JoinPath(std::string_view a, std::string_view b);

// A Windows path read from a stored file: '\' becomes '/'.
WINPORT_EXPORT std::string FromWindowsPath(std::string_view path);

// A tool-table plug-in path ("GRQW\\EarthThrust.dll") as the file it names
// in our layout ("GRQW/EarthThrust.so"): separators converted and a ".dll"
// extension (any case) replaced by ".so".
WINPORT_EXPORT std::string PluginFilePath(std::string_view tablePath);

// The folder part of a path with its final '/' ("a/b/c.txt" -> "a/b/"); ""
// for a bare name.
WINPORT_EXPORT std::string FolderOf(std::string_view path);
// The last component ("a/b/c.txt" -> "c.txt").
WINPORT_EXPORT std::string FileNameOf(std::string_view path);

WINPORT_EXPORT bool FileExists(const std::string& path);    // a regular file
WINPORT_EXPORT bool FolderExists(const std::string& path);  // a directory

// Creates the folder and its missing parents; true when it exists after.
WINPORT_EXPORT bool CreateFolders(const std::string& path);

// Bytes free for an unprivileged user on the file system holding `path`.
WINPORT_EXPORT std::optional<std::uint64_t> FreeDiskSpace(const std::string& path);

// Path of the executable or shared library that holds `address` (dladdr).
WINPORT_EXPORT std::string ModulePathOf(const void* address);

// The current directory, with a final '/'.
WINPORT_EXPORT std::string CurrentFolder();
WINPORT_EXPORT bool SetCurrentFolder(const std::string& path);

// Saves the current directory and restores it when it goes out of scope.
class WINPORT_EXPORT CurrentFolderGuard {
public:
    CurrentFolderGuard();
    ~CurrentFolderGuard();
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;
    const std::string& Saved() const { return saved_; }

private:
    std::string saved_;
};

}  // namespace winport
