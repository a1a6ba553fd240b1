// The bytes of a tool's data as its SaveData writes them.

#include "data_snapshot.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include <calcframe/js_data_base.h>
#include <winport/text_file.h>

namespace dialogshell::detail {

// Obtains a tool's data as bytes by letting its own SaveData write a temporary file and reading
// that back, so they can be compared with a data file on disk.
std::optional<std::string> FileBytes(const std::string& path) {
    std::string bytes;
    if (!winport::ReadFileBytes(path, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> SavedDataBytes(CJsDataBase& data) {
    if (!data.StemIsSafe()) return std::nullopt;
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string folder = (temp / "qb-data-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `folder` then holds the real name.
    if (!::mkdtemp(folder.data())) return std::nullopt;
    std::optional<std::string> bytes;
    const std::string path = folder + "/" + data.GetDataFileName(0);
    if (data.SaveData(path) == 1) bytes = FileBytes(path);
    // Runs after a failed save too; its own error does not affect the bytes already read.
    std::filesystem::remove_all(folder, error);
    return bytes;
}

}  // namespace dialogshell::detail
