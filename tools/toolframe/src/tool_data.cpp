// Loading and saving a tool's data object by path.

#include "toolframe/tool_data.h"

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>

namespace toolframe {

int SaveDataFile(const std::string& path, const DataFileStep& write) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    write(*file);
    return file->Close() ? 1 : 0;
}

int LoadDataFile(CJsDataBase& data, const std::string& path, const DataFileStep& read, const DataFileStep& write) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    data.m_strLoadFault.clear();
    data.m_bLoadNewer = false;
    // Readers may fill the object as they go: what it held before is kept in
    // its own format and read back when the file is refused.
    auto before = calcframe::TextFile::ToMemory();
    write(*before);
    {
        // A number that is not finite makes no input, whatever the reader;
        // a nested record that refused its lines says why.
        calcframe::NonFiniteWatch nonFinite(*file);
        calcframe::ReadFaultWatch recordFault;
        const int taken = read(*file);
        if (data.m_strLoadFault.empty() && nonFinite.First().empty() && !recordFault.First().empty()) {
            data.m_strLoadFault = recordFault.First();
            data.m_bLoadNewer = recordFault.Newer();
        } else if (taken == 1 && nonFinite.First().empty()) {
            // A record read whole with lines to spare was not read as it was
            // written: a count or a layout that does not match the file.
            data.m_strLoadFault = calcframe::LinesLeftFault(*file);
            if (data.m_strLoadFault.empty()) return 1;
        }
        if (data.m_strLoadFault.empty())
            data.m_strLoadFault = nonFinite.First().empty() ? calcframe::ReadStopText(*file)
                                                            : calcframe::NonFiniteText(nonFinite);
    }
    const std::string fault = data.m_strLoadFault;
    const bool newer = data.m_bLoadNewer;
    auto back = calcframe::TextFile::FromBytes(before->Bytes());
    read(*back);
    data.m_strLoadFault = fault;
    data.m_bLoadNewer = newer;
    return -1;
}

}  // namespace toolframe

int CToolData::SaveDataToPath(const std::string& path) {
    return toolframe::SaveDataFile(path, [this](calcframe::TextFile& f) { return WriteData(f); });
}

int CToolData::LoadDataFromPath(const std::string& path) {
    return toolframe::LoadDataFile(
        *this, path, [this](calcframe::TextFile& f) { return ReadData(f); },
        [this](calcframe::TextFile& f) { return WriteData(f); });
}
