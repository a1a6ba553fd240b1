/*
 * Gives a calculation's data object its file handling. File names are built from m_strFileStem,
 * and the remove and copy calls check that stem before they touch a folder. Loading helpers return
 * 0 on failure and, where they know the cause, leave it in m_strLoadFault, with m_bLoadNewer
 * telling whether a newer program wrote the file. SaveBaseData and LoadBaseData share one line
 * layout and have to change together.
 */
#include "calcframe/js_data_base.h"

#include <filesystem>
#include <string>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"
#include "calcframe/load_fault.h"
#include "calcframe/tag_line.h"

namespace {

constexpr int kBaseDataVersion = 1;

}  // namespace

CJsDataBase::~CJsDataBase() = default;

int CJsDataBase::bHaveCanShu() { return m_nCanShu == 0 ? 1 : 0; }

int CJsDataBase::SetBiaoShi(calcframe::TextFile* f, std::string_view tag, int) {
    return calcframe::WriteTagLine(f, tag);
}

int CJsDataBase::CheckBiaoShi(calcframe::TextFile* f, std::string_view tag, int) {
    return calcframe::CheckTagLine(f, tag);
}

// symlink_status does not follow links, so a link counts as not regular and is neither deleted nor
// copied. A missing file or an error gives false without an exception.
bool CJsDataBase::IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// The stem becomes part of paths that are deleted or overwritten, so it must not lead out of the
// folder. The ".." test is broad: "a..b" is refused too.
bool CJsDataBase::StemIsSafe() const {
    return !m_strFileStem.empty() && m_strFileStem.find_first_of("/\\") == std::string::npos &&
           m_strFileStem.find("..") == std::string::npos;
}

// 0 means the stem was refused and nothing was touched. 1 does not promise that each file is gone,
// because single failures are ignored.
int CJsDataBase::Remove_Result_Files(const std::string& folder) {
    if (!StemIsSafe()) return 0;
    RemoveRegularFiles(folder, GetOutputFileNames(true));
    return 1;
}

int CJsDataBase::RemoveOutputFiles(const std::string& folder) {
    if (!StemIsSafe()) return 0;
    RemoveRegularFiles(folder, GetOutputFileNames(false));
    return 1;
}

void CJsDataBase::RemoveRegularFiles(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = winport::JoinPath(folder, name);
        std::error_code error;
        // The error_code form does not throw, so one file that cannot be deleted does not keep the
        // rest from being tried.
        if (IsRegularFile(path)) std::filesystem::remove(path, error);
    }
}

std::vector<std::string> CJsDataBase::GetOutputFileNames(bool withResult) {
    std::vector<std::string> names;
    if (withResult) names.push_back(GetResFileName());
    // Lists every index below kMaxTabs rather than the current title counts, so files left from a
    // run with more tabs are covered. The data file is not in the list.
    for (int i = 0; i < kMaxTabs; ++i) {
        names.push_back(GetJtFileName(i));
        names.push_back(GetYunTuFileName(i));
        names.push_back(GetJssFileName(i));
    }
    names.emplace_back(kPromptFileName);
    return names;
}

int CJsDataBase::CopyRegularFile(const std::string& fromFolder, const std::string& toFolder, const std::string& name) {
    const std::string from = winport::JoinPath(fromFolder, name);
    // A source that is missing or not a regular file is no failure: a model without results yet
    // still copies with 1.
    if (!IsRegularFile(from)) return 1;
    std::string bytes;
    return winport::ReadFileBytes(from, bytes) && winport::WriteFileAtomic(winport::JoinPath(toFolder, name), bytes)
               ? 1
               : 0;
}

int CJsDataBase::CopyModelFiles(const std::string& fromFolder, const std::string& toFolder) {
    if (!StemIsSafe()) return 0;
    int result = 1;
    // A failed copy does not stop the loop; the other file is still tried and the result is 0.
    for (const std::string& name : {GetDataFileName(0), GetResFileName()})
        if (!CopyRegularFile(fromFolder, toFolder, name)) result = 0;
    return result;
}

std::string CJsDataBase::GetDataFileName(int) { return m_strFileStem + ".dat"; }
std::string CJsDataBase::GetResFileName() { return m_strFileStem + ".res"; }
// With the stem "beam" and index 2 this gives "beam_jt2.dxf".
std::string CJsDataBase::GetJtFileName(int index) {
    return m_strFileStem + "_jt" + std::to_string(index) + ".dxf";
}
std::string CJsDataBase::GetYunTuFileName(int index) {
    return m_strFileStem + "_yt" + std::to_string(index) + ".dxf";
}
std::string CJsDataBase::GetJssFileName(int index) {
    return m_strFileStem + "_jss" + std::to_string(index) + ".rtf";
}

int CJsDataBase::LoadData(const std::string&) { return 0; }

// Clears the newer flag as well, so the flag and the text describe the same failure.
void CJsDataBase::NoteReadStop(const calcframe::TextFile& file) {
    m_bLoadNewer = false;
    m_strLoadFault = calcframe::ReadStopText(file);
}

void CJsDataBase::NoteNewerVersion(long long version, int newest) {
    m_bLoadNewer = true;
    m_strLoadFault = calcframe::NewerVersionText(version, newest);
}

// Leaves both load members alone when the tag is not a newer one, so an earlier note survives.
bool CJsDataBase::NoteNewerTag(const calcframe::TextFile& file, std::string_view tag) {
    std::string newer = calcframe::NewerTagText(file, tag);
    if (newer.empty()) return false;
    m_bLoadNewer = true;
    m_strLoadFault = std::move(newer);
    return true;
}

// Returns a version from 1 to `newest`, else 0. Only a version above `newest` leaves a note here;
// for an unreadable line, 0 or a negative number, the caller gets just the 0.
int CJsDataBase::ReadVersionLine(calcframe::TextFile* f, int newest) {
    constexpr int kVersionLineBytes = 64;
    std::string line;
    if (fgets_skip_comment(line, kVersionLineBytes, f) != 1) return 0;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // One whole number of at most 18 digits (it fits a long long).
    const std::size_t digitsFrom = !line.empty() && line[0] == '-' ? 1 : 0;
    if (line.size() == digitsFrom || line.size() > digitsFrom + 18 ||
        line.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
        return 0;
    // The checks above leave only digits after an optional minus, so stoll cannot throw.
    const long long version = std::stoll(line);
    if (version > newest) {
        NoteNewerVersion(version, newest);
        return 0;
    }
    return version >= 1 ? static_cast<int>(version) : 0;
}

int CJsDataBase::SaveData(const std::string&) { return 0; }
int CJsDataBase::DrawJianTu(CBase_SGT*) { return 0; }
int CJsDataBase::LoadData_Ex(const std::string& path) { return LoadData(path); }

// Writes a single line: the version, the flags, then three settings. LoadBaseData's format lists
// 14 numbers in this order.
int CJsDataBase::SaveBaseData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d", kBaseDataVersion);
    for (int flag : m_nFlag) f->Printf(",%d", flag);
    f->Printf(",%d,%d,%d\n", m_nInputLocked, m_nShowDims, m_nFirstBarMark);
    return 1;
}

int CJsDataBase::LoadBaseData(calcframe::TextFile* f) {
    std::string line;
    if (fgets_skip_comment(line, 1000, f) == 0) return 0;
    int version = 0;
    auto& g = m_nFlag;
    const int read = calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &version, &g[0],
                                        &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9],
                                        &m_nInputLocked, &m_nShowDims, &m_nFirstBarMark);
    // At least one number must have been stored. A version that stays 0 is turned down further on.
    if (read < 1) return 0;
    // The block has the one layout its writer writes: another version's is
    // not read as this one.
    const std::string where = "第" + std::to_string(f->LinesRead()) + "行";
    if (version > kBaseDataVersion) {
        NoteNewerVersion(version, kBaseDataVersion);
        // The line number is put in front afterwards because NoteNewerVersion replaces the whole
        // text.
        m_strLoadFault = where + "：" + m_strLoadFault;
        return 0;
    }
    if (version < kBaseDataVersion) {
        m_bLoadNewer = false;
        m_strLoadFault = where + "第1项（版本）为" + std::to_string(version) + "，应为" +
                         std::to_string(kBaseDataVersion);
        return 0;
    }
    return 1;
}

// The count is also the next free index. When the table is full the title is dropped and 0
// returned.
int CJsDataBase::AddJtTitle(std::string_view title) {
    if (m_nNumJt < 0 || m_nNumJt >= kMaxTabs) return 0;
    m_strJtTitle[m_nNumJt++] = std::string(title);
    return 1;
}

int CJsDataBase::AddJssTitle(std::string_view title) {
    if (m_nNumJss < 0 || m_nNumJss >= kMaxTabs) return 0;
    m_strJssTitle[m_nNumJss++] = std::string(title);
    return 1;
}
