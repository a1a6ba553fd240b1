/*
 * Reads and writes the text lines that hold a member's base fields and its lists of integer pairs.
 * The base fields take two lines and pass through a BaseRecord on the way in, so a failed read
 * leaves the member alone; a pair list is a count line followed by one line per pair. The readers
 * fetch lines through ReadRecordLine and give up at the first one it cannot supply. Field order in
 * a writer must match its reader.
 */
#include "member_record.h"

#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <calcframe/field_scan.h>

namespace members {

namespace {
constexpr int kLineBuffer = 256;
constexpr std::size_t kMinPairLineBytes = 4;  // "0,0\n"
}  // namespace

bool ReadRecordLine(calcframe::TextFile* file, std::string& line) {
    return fgets_skip_comment(line, kLineBuffer, file) == 1;
}

// With 40 bytes left a count of 10 passes and 11 is refused, so a bad count cannot drive a huge
// resize.
bool CountFits(calcframe::TextFile* file, int n) {
    return n >= 0 && static_cast<std::size_t>(n) <= file->BytesLeft() / kMinPairLineBytes;
}

BaseRecord::BaseRecord(const CGouJian3D& m)
    : paramsCalculated(m.m_bParamsCalculated),
      userData1(m.m_nUserData1),
      id(static_cast<int>(m.m_dwGouJianID)),
      no(static_cast<int>(m.m_dwGouJianNO)),
      status(m.m_byteStatus),
      userData2(m.m_nUserData2),
      userData3(m.m_nUserData3),
      colour{m.m_fColor[0], m.m_fColor[1], m.m_fColor[2]},
      userValue(m.m_dUserValue) {}

void BaseRecord::ApplyTo(CGouJian3D& m) const {
    m.m_bParamsCalculated = paramsCalculated;
    m.m_nUserData1 = userData1;
    m.m_dwGouJianID = static_cast<std::uint32_t>(id);
    m.m_dwGouJianNO = static_cast<std::uint32_t>(no);
    // Only the low byte is kept: a status of 257 becomes 1.
    m.m_byteStatus = static_cast<std::uint8_t>(status & 0xFF);
    m.m_nUserData2 = userData2;
    m.m_nUserData3 = userData3;
    for (int i = 0; i < 3; ++i) m.m_fColor[i] = colour[i];
    m.m_dUserValue = userValue;
}

bool ReadBase(calcframe::TextFile* file, BaseRecord& b) {
    std::string line;
    if (!ReadRecordLine(file, line)) return false;
    // The record arrives holding the member's current values, so a field the scan does not store
    // keeps its value.
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%d\n", &b.paramsCalculated, &b.userData1, &b.id, &b.no,
                       &b.status, &b.userData2, &b.userData3);
    if (!ReadRecordLine(file, line)) return false;
    calcframe::vsscanf(line, "%f,%f,%f,%g\n", &b.colour[0], &b.colour[1], &b.colour[2], &b.userValue);
    return true;
}

void WriteBase(calcframe::TextFile* file, const CGouJian3D& m) {
    file->Printf("%d,%d,%d,%d,%d,%d,%d\n", m.m_bParamsCalculated, m.m_nUserData1,
                 static_cast<int>(m.m_dwGouJianID), static_cast<int>(m.m_dwGouJianNO), int{m.m_byteStatus},
                 m.m_nUserData2, m.m_nUserData3);
    file->Printf("%f,%f,%f,%lf\n", m.m_fColor[0], m.m_fColor[1], m.m_fColor[2], m.m_dUserValue);
}

// Entries past the end read as 0, which lets WriteSwappedPairs take a count longer than either
// list.
int RefAt(const std::vector<int>& entries, std::size_t i) { return i < entries.size() ? entries[i] : 0; }

// Reads a count line and that many pair lines into (second, first) order.
bool ReadSwappedPairs(calcframe::TextFile* file, std::vector<int>& ref1, std::vector<int>& ref2) {
    std::string line;
    if (!ReadRecordLine(file, line)) return false;
    int n = static_cast<int>(ref2.size());
    calcframe::vsscanf(line, "%d\n", &n);
    if (!CountFits(file, n)) return false;
    ref1.resize(static_cast<std::size_t>(n), 0);
    ref2.resize(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < ref2.size(); ++i) {
        if (!ReadRecordLine(file, line)) return false;
        // The second list comes first on the line: "7,3" puts 7 in ref2 and 3 in ref1.
        calcframe::vsscanf(line, "%d,%d\n", &ref2[i], &ref1[i]);
    }
    return true;
}

void WriteSwappedPairs(calcframe::TextFile* file, std::size_t count, const std::vector<int>& ref1,
                       const std::vector<int>& ref2) {
    file->Printf("%d\n", static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) file->Printf("%d,%d\n", RefAt(ref2, i), RefAt(ref1, i));
}

}  // namespace members
