// The prestressed member tools' data file: tag line, member body, own lines.

#include "prestresskit/prestress_tool_data.h"

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <toolframe/tool_data.h>
#include <winport/format.h>

namespace {

// Reads and writes a tool's data file as tag line, member body and own lines, and sets the
// starting values of a new data object. ReadData and WriteData must keep the same order, since
// each section is read from where the previous one ended. The derived tool supplies the tag and
// its own lines, and reads them through NextOwnLine and RefuseLine, which note where reading
// stopped.
constexpr int kOwnLineBuffer = 290;

struct ToolTag {
    std::string_view tag;
    std::string_view tool;
};
constexpr ToolTag kToolTags[] = {{"WharfKXB_V10", "先张法预应力空心板计算"}, {"WharfTXL_V10", "后张法预应力T形梁计算"}};

// Line ends are stripped so the tag compares exactly, with or without a carriage return; `read`
// tells a blank first line from a failed read.
std::string FirstLine(calcframe::TextFile& file, bool& read) {
    std::string line;
    read = file.ReadPhysicalLine(line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

namespace prestresskit {

std::string_view ToolOfTag(std::string_view tag) {
    for (const ToolTag& known : kToolTags)
        if (known.tag == tag) return known.tool;
    return {};
}

}  // namespace prestresskit

CPrestressToolData::CPrestressToolData(std::string_view fullName) {
    m_strFullName = fullName;
    m_nFlag[0] = 1;
    m_nFlag[2] = 0;
    m_nFlag[5] = 0;
    m_nFlag[7] = 0;
    m_nFlag[8] = 1;
    AddJtTitle("计算简图");
    AddJssTitle("计算书");
}

// Needs fPTDia and nSTDia set beforehand, as both enter the clamping of nCover.
void CPrestressToolData::WalkBarRows() {
    const CGJRow defaults;
    for (int i = 0; i < tendoncalc::kMaxSteelRows; ++i) {
        CGJRow& row = rows.at(static_cast<std::size_t>(i));
        row.fPTDist = defaults.fPTDist + 100.0f * static_cast<float>(i);
        row.fPCDist = defaults.fPCDist + 100.0f * static_cast<float>(i);
        row.fSTDist = defaults.fSTDist + 70.0f * static_cast<float>(i);
        row.fSCDist = defaults.fSCDist + 70.0f * static_cast<float>(i);
        if (i == 0) nCover = static_cast<int>(rows.front().fSTDist);
        // One branch runs per row. With nCover 60, a tendon row at 50 and fPTDia 15.2, nCover
        // becomes 50 - 8 = 42, the half diameter being truncated. A value that falls below 20 here
        // can be raised only on a later row.
        if (static_cast<float>(nCover) > row.fPTDist)
            nCover = static_cast<int>(row.fPTDist) - static_cast<int>((fPTDia + 1) * 0.5);
        else if (static_cast<float>(nCover) > row.fSTDist)
            nCover = static_cast<int>(row.fSTDist) - nSTDia / 2;
        else if (nCover < 20)
            nCover = 20;
    }
}

int CPrestressToolData::LoadData(const std::string& path) {
    return toolframe::LoadDataFile(
        *this, path, [this](calcframe::TextFile& f) { return ReadData(f); },
        [this](calcframe::TextFile& f) { return WriteData(f); });
}

int CPrestressToolData::SaveData(const std::string& path) {
    return toolframe::SaveDataFile(path, [this](calcframe::TextFile& f) { return WriteData(f); });
}

int CPrestressToolData::WriteData(calcframe::TextFile& file) {
    SetBiaoShi(&file, Tag(), 1);
    if (!CWanQuData::SaveData(&file)) return 0;
    WriteOwnLines(file);
    return 1;
}

int CPrestressToolData::ReadData(calcframe::TextFile& file) {
    bool read = false;
    const std::string tag = FirstLine(file, read);
    if (!read) {
        NoteReadStop(file);
        return 0;
    }
    if (tag != Tag()) {
        // A T-beam file opened in the slab tool is refused with both tools named; a tag outside
        // the table goes to NoteNewerTag first, and the general stop is noted only if that
        // declines it.
        const std::string_view other = prestresskit::ToolOfTag(tag);
        if (!other.empty()) {
            m_strLoadFault = winport::Format("这是%s的数据文件，不是%s的数据文件。", std::string(other).c_str(),
                                             std::string(prestresskit::ToolOfTag(Tag())).c_str());
        } else if (!NoteNewerTag(file, Tag())) {
            NoteReadStop(file);
        }
        return 0;
    }
    if (!CWanQuData::LoadData(&file)) return 0;
    // The own lines' numbers are taken whole or the file is refused.
    calcframe::PartialFieldWatch partial;
    if (!ReadOwnLines(file)) return 0;
    // ReadOwnLines can succeed although a number was taken only in part, such as 12 from "12x", so
    // the watch is asked afterwards. It is created after the member body is read and so covers the
    // own lines alone.
    if (partial.First().empty()) return 1;
    m_bLoadNewer = false;
    m_strLoadFault = calcframe::PartialFieldText(partial.First());
    return 0;
}

bool CPrestressToolData::NextOwnLine(calcframe::TextFile& file, std::string& line) {
    if (fgets_skip_comment(line, kOwnLineBuffer, &file) != 0) return true;
    NoteReadStop(file);
    return false;
}

// Returns 0 so that a reader can refuse and leave in one statement.
int CPrestressToolData::RefuseLine(const calcframe::TextFile& file) {
    NoteReadStop(file);
    return 0;
}
