#pragma once
// A private work folder for one test, set as the framework's work path for
// the test's lifetime and removed afterwards with everything in it. The
// test can check that nothing appeared in the current folder meanwhile.

#include <set>
#include <string>

#include "calcframe/globals.h"

namespace femtest {

class ScratchWork {
public:
    ScratchWork();
    ~ScratchWork();
    ScratchWork(const ScratchWork&) = delete;
    ScratchWork& operator=(const ScratchWork&) = delete;

    // The work folder with a final '/'.
    const std::string& path() const { return path_; }
    // Entries of the work folder's "temp/" (names, not paths).
    std::set<std::string> TempEntries() const;
    // Whether the current folder holds the same entries as at construction.
    bool CurrentFolderUnchanged() const;

private:
    std::string path_;
    std::set<std::string> currentBefore_;
    calcframe::Scoped<std::string> workPath_;
};

// Names of the entries of a folder.
std::set<std::string> FolderEntries(const std::string& folder);

}  // namespace femtest
