// Loading and saving a tool's data object by path.

#include "toolframe/tool_data.h"

#include <string_view>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

namespace {

// Whether the file holds a data line after the read position: a line that is
// neither a comment nor blank.
bool DataLinesLeft(calcframe::TextFile& file) {
    std::string_view line;
    while (calcframe::ReadDataLineView(&file, line))
        if (line.find_first_not_of(" \t\r\n") != std::string_view::npos) return true;
    return false;
}

}  // namespace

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
    {
        // A number that is not finite makes no input, whatever the reader.
        calcframe::NonFiniteWatch nonFinite;
        const int read = ReadData(*file);
        if (read == 1 && nonFinite.First().empty()) {
            // A record read whole with lines to spare was not read as it was
            // written: a count or a layout that does not match the file.
            const std::string left = calcframe::LinesLeftText(*file);
            if (!DataLinesLeft(*file)) return 1;
            m_strLoadFault = left;
        }
        if (m_strLoadFault.empty())
            m_strLoadFault = nonFinite.First().empty() ? calcframe::ReadStopText(*file)
                                                       : calcframe::NonFiniteText(nonFinite.First());
    }
    const std::string fault = m_strLoadFault;
    const bool newer = m_bLoadNewer;
    auto back = calcframe::TextFile::FromBytes(before->Bytes());
    ReadData(*back);
    m_strLoadFault = fault;
    m_bLoadNewer = newer;
    return -1;
}
