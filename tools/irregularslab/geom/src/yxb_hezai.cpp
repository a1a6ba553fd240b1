/*
 * Copies, resizes, checks, saves and loads one set of slab loads: overall values with their
 * factors, and three lists for loads over a region, at a point and along a segment. Each load
 * writes a header line followed by its geometry, and loading takes the same lines in the same
 * order, so both sides must change together. A list is preceded by its count, which is tested
 * against the bytes left before the list is resized. The count members and the lists describe the
 * same thing: the resize methods make the list follow the count, the renumber methods the count
 * follow the list.
 */
#include "yxbgeom/yxb_hezai.h"

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>

#include "yxbgeom/yxb_points.h"
#include "yxbgeom/yxb_record_lines.h"

namespace {

// The fewest bytes one element of a list takes in the file (its lines of
// at least two bytes), so that a count the bytes left cannot hold is
// refused before the list grows.
constexpr std::size_t kJunZaiMinBytes = 8;
// A point load takes two lines, its header and its point: 2 * 2 = 4.
constexpr std::size_t kJiZhongMinBytes = 4;
// A segment load takes three lines, its header, start and end: 3 * 2 = 6.
constexpr std::size_t kXianZaiMinBytes = 6;

// The count line of a list: the count, or −1 when the line is missing, the
// count is negative or the bytes left cannot hold it (`fault`, when given,
// then names the line).
int ReadLoadCount(calcframe::TextFile* file, std::size_t minBytes, std::string* fault) {
    std::string line;
    if (!ReadRecordLine(file, line)) return -1;
    // The start value lies in the refused range, so a line that sets no count is refused like a
    // negative one.
    int count = -1;
    calcframe::vsscanf(line, "%d", &count);
    // Taken after the count line is read, so only the bytes of the elements and what follows them
    // count. The division rounds down: 20 bytes left at 8 per element allow 2, and a count of 3 is
    // refused.
    const std::size_t most = file->BytesLeft() / minBytes;
    if (count < 0 || static_cast<std::size_t>(count) > most) {
        if (fault) *fault = calcframe::CountOutOfRangeText(*file, count, 0, static_cast<long long>(most));
        return -1;
    }
    return count;
}

// Resizes to `count`, default loads appended, surplus dropped.
template <class T>
void ResizeLoadList(std::vector<T>& list, int count) {
    // A negative count gives an empty list, because the cast alone would turn it into a huge size.
    list.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

}  // namespace

int CYxbJuBuJunZai::Check(const std::string& name) const { return m_QuYu.Check(name); }

int CYxbJuBuJunZai::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d,%2d,%f\n", m_nNo, m_nKind, m_fValue);
    return m_QuYu.SaveData(file);
}

// The region reads into a copy of itself and keeps its old shape on failure, but the header fields
// of this load are overwritten by then. `fault` is filled by the region alone; a missing header
// line returns 0 without a text.
int CYxbJuBuJunZai::LoadData(calcframe::TextFile* file, std::string* fault) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%2d,%f", &m_nNo, &m_nKind, &m_fValue);
    if (!m_QuYu.LoadData(file, fault)) return 0;
    m_QuYu.Relink();
    return 1;
}

int CYxbJuBuJiZhong::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d,%2d,%f\n", m_nNo, m_nKind, m_fValue);
    return SavePoint(file, m_Point);
}

int CYxbJuBuJiZhong::LoadData(calcframe::TextFile* file) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%2d,%f", &m_nNo, &m_nKind, &m_fValue);
    return LoadPoint(file, m_Point);
}

// Accepts every segment. The distance between the two ends is tested in CYxbHeZai::Check.
int CYxbJuBuXianZai::Check(const std::string& /*name*/) const { return 1; }

int CYxbJuBuXianZai::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d,%d,%f,%f\n", m_nNo, m_nKind, m_fQ1, m_fQ2);
    SavePoint(file, m_ptStart);
    return SavePoint(file, m_ptEnd);
}

int CYxbJuBuXianZai::LoadData(calcframe::TextFile* file) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f", &m_nNo, &m_nKind, &m_fQ1, &m_fQ2);
    // The end is read only if the start was, so a failure stops at the first missing line.
    return LoadPoint(file, m_ptStart) && LoadPoint(file, m_ptEnd) ? 1 : 0;
}

CYxbHeZai& CYxbHeZai::operator=(const CYxbHeZai& other) {
    if (this == &other) return *this;
    m_fDead = other.m_fDead;
    m_fLive = other.m_fLive;
    m_fUnitWeight = other.m_fUnitWeight;
    m_fDeadFactor = other.m_fDeadFactor;
    m_fLiveFactor = other.m_fLiveFactor;
    m_fQuasiFactor = other.m_fQuasiFactor;
    m_fReserved1 = other.m_fReserved1;
    m_fReserved2 = other.m_fReserved2;
    m_nReserved = other.m_nReserved;
    m_aJunZai = other.m_aJunZai;
    m_aJiZhong = other.m_aJiZhong;
    m_aXianZai = other.m_aXianZai;
    // The counts are taken from the copied lists and not from the other object, so they agree with
    // the lists here even if the source had changed a count without resizing.
    m_nJunZaiCount = static_cast<int>(m_aJunZai.size());
    m_nJiZhongCount = static_cast<int>(m_aJiZhong.size());
    m_nXianZaiCount = static_cast<int>(m_aXianZai.size());
    m_nCurJunZai = other.m_nCurJunZai;
    return *this;
}

// Assigns a freshly constructed object, so the defaults are stated in one place and the counts
// pass through operator= like those of any copy.
void CYxbHeZai::SetDefault() { *this = CYxbHeZai(); }

// Set m_nJunZaiCount first; the list follows it. A current index past the new end returns to the
// first load: index 4 with a count of 3 becomes 0. It is 0 for an empty list too, so test the
// count before using it.
void CYxbHeZai::ResizeJunZai() {
    ResizeLoadList(m_aJunZai, m_nJunZaiCount);
    if (m_nCurJunZai >= m_nJunZaiCount) m_nCurJunZai = 0;
}

void CYxbHeZai::ResizeJiZhong() { ResizeLoadList(m_aJiZhong, m_nJiZhongCount); }

void CYxbHeZai::ResizeXianZai() { ResizeLoadList(m_aXianZai, m_nXianZaiCount); }

// Works the other way round from ResizeJiZhong: the list decides the count, and each load gets its
// zero-based position as number. The texts in Check count from 1 instead.
void CYxbHeZai::RenumberJiZhong() {
    m_nJiZhongCount = static_cast<int>(m_aJiZhong.size());
    for (std::size_t i = 0; i < m_aJiZhong.size(); ++i) m_aJiZhong[i].m_nNo = static_cast<int>(i);
}

void CYxbHeZai::RenumberXianZai() {
    m_nXianZaiCount = static_cast<int>(m_aXianZai.size());
    for (std::size_t i = 0; i < m_aXianZai.size(); ++i) m_aXianZai[i].m_nNo = static_cast<int>(i);
}

// On failure `name` is left holding the load that failed, so the caller can show it; otherwise it
// holds the last load visited, or its old text when all lists are empty. Only a region load can
// make the result 0.
int CYxbHeZai::Check(std::string& name) const {
    for (std::size_t i = 0; i < m_aJunZai.size(); ++i) {
        name = calcframe::FormatTyped("局部均布荷载%d", static_cast<int>(i + 1));
        if (!m_aJunZai[i].Check(name)) return 0;
    }
    for (std::size_t i = 0; i < m_aJiZhong.size(); ++i)
        name = calcframe::FormatTyped("局部集中荷载%d", static_cast<int>(i + 1));
    for (std::size_t i = 0; i < m_aXianZai.size(); ++i) {
        const CYxbJuBuXianZai& load = m_aXianZai[i];
        name = calcframe::FormatTyped("局部线性荷载%d", static_cast<int>(i + 1));
        float length = 0;
        GetLengthAndAngle(load.m_ptStart, load.m_ptEnd, &length, nullptr);
        // Ends closer than 0.01 are reported, but the loop goes on and the result stays 1, unlike
        // a bad region, which stops the check.
        if (length < 0.01f) tell_error1(0, "%s", calcframe::FormatTyped("%s中两作用点的距离太近小于0.01m!", name));
        load.Check(name);
    }
    return 1;
}

int CYxbHeZai::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%f,%f,%f\n", m_fDead, m_fLive, m_fUnitWeight);
    // Three decimals are kept, so a factor of 1.23456 is stored as 1.235.
    file->Printf("%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%2d\n", m_fDeadFactor, m_fLiveFactor, m_fQuasiFactor, m_fReserved1,
                 m_fReserved2, m_nReserved);
    // Each count is written from the list itself, so it matches the number of elements that follow
    // even if the count member is out of step.
    file->Printf("%d\n", static_cast<int>(m_aJunZai.size()));
    for (const CYxbJuBuJunZai& load : m_aJunZai) load.SaveData(file);
    file->Printf("%d\n", static_cast<int>(m_aJiZhong.size()));
    for (const CYxbJuBuJiZhong& load : m_aJiZhong) load.SaveData(file);
    file->Printf("%d\n", static_cast<int>(m_aXianZai.size()));
    for (const CYxbJuBuXianZai& load : m_aXianZai) load.SaveData(file);
    return 1;
}

// Reads straight into this object, so after a 0 it may hold a mix of new and old values and should
// be discarded or reset. `fault` gets a text for a refused count or region, not for a line that is
// simply missing.
int CYxbHeZai::LoadData(calcframe::TextFile* file, std::string* fault) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f", &m_fDead, &m_fLive, &m_fUnitWeight);
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%2d", &m_fDeadFactor, &m_fLiveFactor, &m_fQuasiFactor,
                       &m_fReserved1, &m_fReserved2, &m_nReserved);

    int count = ReadLoadCount(file, kJunZaiMinBytes, fault);
    if (count < 0) return 0;
    // Stored only once accepted, so a refused count leaves the member and the list in agreement.
    m_nJunZaiCount = count;
    ResizeJunZai();
    for (CYxbJuBuJunZai& load : m_aJunZai)
        if (!load.LoadData(file, fault)) return 0;

    // The bytes left are measured anew here, after the region loads have used up theirs.
    count = ReadLoadCount(file, kJiZhongMinBytes, fault);
    if (count < 0) return 0;
    m_nJiZhongCount = count;
    ResizeJiZhong();
    for (CYxbJuBuJiZhong& load : m_aJiZhong)
        if (!load.LoadData(file)) return 0;

    count = ReadLoadCount(file, kXianZaiMinBytes, fault);
    if (count < 0) return 0;
    m_nXianZaiCount = count;
    ResizeXianZai();
    for (CYxbJuBuXianZai& load : m_aXianZai)
        if (!load.LoadData(file)) return 0;
    return 1;
}
