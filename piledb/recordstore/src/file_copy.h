#pragma once
// Copying a database file over another.

#include <filesystem>
#include <string>

namespace recordstore {

inline bool CopyOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
}

}  // namespace recordstore
