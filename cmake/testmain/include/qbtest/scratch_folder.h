#pragma once

// A folder of one test's own: made with a unique name under the system's
// temporary folder (TMPDIR) and removed, with everything in it, when the test
// is done. Tests that write files take one, so that two build trees testing at
// the same time never write into the same folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace qbtest {

class ScratchFolder {
public:
    // The prefix names the folder's owner in a listing of the temporary folder.
    explicit ScratchFolder(std::string_view prefix = "qbtest") {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) {
            dir_ = pattern;
            path_ = pattern + "/";
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a final '/'; empty when it could not be made.
    const std::string& path() const { return path_; }
    // The folder as a path; empty when it could not be made.
    const std::filesystem::path& dir() const { return dir_; }
    std::string File(std::string_view name) const { return path_ + std::string(name); }

private:
    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace qbtest
