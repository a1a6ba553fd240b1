/*
 * Creates a uniquely named folder, points the work path at it and records the current folder's
 * entries, which later listings are compared with.
 */
#include "support/scratch_work.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace femtest {
namespace {

std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "elemsolver-test-XXXXXX").string();
    // mkdtemp fills in the X's within the string itself; on failure the path stays empty and the
    // destructor removes nothing.
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

}  // namespace

std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    // With an error code, a missing folder gives an empty set instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

ScratchWork::ScratchWork()
    : path_(MakeFolder()), currentBefore_(FolderEntries(".")), workPath_(G_strWorkPath, path_) {}

ScratchWork::~ScratchWork() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> ScratchWork::TempEntries() const { return FolderEntries(path_ + "temp/"); }

bool ScratchWork::CurrentFolderUnchanged() const { return FolderEntries(".") == currentBefore_; }

}  // namespace femtest
