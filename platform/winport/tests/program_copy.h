#pragma once
// A program of the build copied into a scratch install folder. Programs
// find their shared libraries beside themselves (RUNPATH $ORIGIN), as in an
// installed tree, so the build's libraries are linked in beside the copy.

#include <filesystem>
#include <string>
#include <system_error>

namespace winport_test {

// Copies `program` to the file `to`, and links every shared library
// (lib*.so) of the program's folder into the folder of `to` unless one of
// that name is there. False when the copy or a link fails.
inline bool CopyProgramWithLibraries(const std::string& program, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(to).parent_path();
    for (const auto& entry : fs::directory_iterator(fs::path(program).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("lib") || entry.path().extension() != ".so" || fs::exists(folder / name)) continue;
        fs::create_symlink(entry.path(), folder / name, error);
        if (error) return false;
    }
    return !error && fs::copy_file(program, to, fs::copy_options::overwrite_existing, error);
}

}  // namespace winport_test
