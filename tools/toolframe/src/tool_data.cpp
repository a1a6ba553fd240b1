// Loading and saving a tool's data object by path.

#include "toolframe/tool_data.h"

int CToolData::SaveDataToPath(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    WriteData(*file);
    return file->Close() ? 1 : 0;
}

int CToolData::LoadDataFromPath(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    m_strLoadFault.clear();
    m_bLoadNewer = false;
    // Readers may fill the object as they go: what it held before is kept in
    // its own format and read back when the file is refused.
    auto before = calcframe::TextFile::ToMemory();
    WriteData(*before);
    if (ReadData(*file) == 1) return 1;
    if (m_strLoadFault.empty()) NoteReadStop(*file);
    const std::string fault = m_strLoadFault;
    const bool newer = m_bLoadNewer;
    auto back = calcframe::TextFile::FromBytes(before->Bytes());
    ReadData(*back);
    m_strLoadFault = fault;
    m_bLoadNewer = newer;
    return -1;
}
