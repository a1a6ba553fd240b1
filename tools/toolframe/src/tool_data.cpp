// Loading and saving a tool's data object by path.

#include "toolframe/tool_data.h"

int CToolData::SaveDataToPath(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    WriteData(*file);
    return file->Close() ? 1 : 0;
}

int CToolData::ReadPath(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return -1;
    const int read = ReadData(*file);
    file->Close();
    return read;
}

int CToolData::LoadDataFromPath(const std::string& path) { return ReadPath(path) == -1 ? 0 : 1; }

int CToolData::LoadDataCheckedFromPath(const std::string& path) { return ReadPath(path) == 1 ? 1 : 0; }
