/*
 * Moves existing output files from disk into memory with Hold and writes them back with Restore.
 */
#include "dialogshell/earlier_outputs.h"

#include <filesystem>

#include <calcframe/js_data_base.h>
#include <winport/paths.h>
#include <winport/text_file.h>

namespace dialogshell {

int EarlierOutputs::Hold(CJsDataBase& data, const std::string& folder, bool withResult) {
    m_files.clear();
    if (!data.StemIsSafe()) return 0;
    for (const std::string& name : data.GetOutputFileNames(withResult)) {
        const std::string path = winport::JoinPath(folder, name);
        if (!CJsDataBase::IsRegularFile(path)) continue;
        std::string bytes;
        if (!winport::ReadFileBytes(path, bytes)) return 0;
        std::error_code error;
        if (!std::filesystem::remove(path, error)) return 0;
        // Recorded only once the file is gone, so after a return of 0 the list names just the
        // files already removed, and Restore can bring them back.
        m_files.emplace_back(path, std::move(bytes));
    }
    return 1;
}

int EarlierOutputs::Restore() {
    int restored = 1;
    // One failed write does not stop the others.
    for (const auto& [path, bytes] : m_files)
        if (!winport::WriteFileAtomic(path, bytes)) restored = 0;
    m_files.clear();
    return restored;
}

}  // namespace dialogshell
