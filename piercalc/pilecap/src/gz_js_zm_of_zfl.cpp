// The pile-cap reaction record: the numbered value list and the table.

#include "piercalc/js_base_zhuangmao.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/typed_format.h>
#include <piermodel/read_check.h>

namespace {

// Writes and reads two comma-separated text records, a value list of up to twenty entries and a
// table stored row by row. Both loaders fill a copy of the object and assign it back only after
// the last check, so a refused record leaves the object unchanged. The save and load sides share
// the split of fifteen entries to a line and must change together. Missing lines are noted as read
// faults by ReadReactionLine, through which both loaders read.
constexpr int kReactionLineBytes = 490;
constexpr const char* kReactionRecord = "桩帽反力记录";

bool ReadReactionLine(calcframe::TextFile* f, std::string& line) {
    if (fgets_skip_comment(line, kReactionLineBytes, f)) return true;
    pier::NoteReadFault(
        calcframe::FormatTyped("%s不完整：缺少第%d行", kReactionRecord, static_cast<int>(f->LinesRead()) + 1));
    return false;
}

// The values a list line holds: each value is followed by its comma, and a
// line with fewer commas ends early (text after the last comma is the last
// value).
std::vector<std::string_view> ListFields(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields = calcframe::SplitFields(line);
    // The comma after the last value leaves a blank field behind it, which must not count as a
    // value.
    if (!fields.empty() && fields.back().find_first_not_of(" \t") == std::string_view::npos) fields.pop_back();
    return fields;
}

// Reads `count` entries fifteen to a line; each field is scanned into T.
template <class T, class Out>
bool ReadList(calcframe::TextFile* f, int count, Out* out) {
    std::string line;
    // Twenty entries take two lines, 15 and 5; a count of 0 reads no line, just as WriteList
    // writes none.
    for (int first = 0; first < count; first += CGzJs_ZM_of_ZFL::kPerLine) {
        if (!ReadReactionLine(f, line)) return false;
        const std::vector<std::string_view> fields = ListFields(line);
        // A line with fewer fields leaves its remaining entries at their present values, and the
        // next line still starts at the next multiple of fifteen.
        const int n = std::min({CGzJs_ZM_of_ZFL::kPerLine, count - first, static_cast<int>(fields.size())});
        for (int k = 0; k < n; ++k) {
            // Starts from the present value, so a field that stores nothing does not leave an
            // uninitialised one.
            T value = static_cast<T>(out[first + k]);
            calcframe::ScanField(fields[static_cast<std::size_t>(k)], &value);
            out[first + k] = static_cast<Out>(value);
        }
    }
    return true;
}

template <class T>
void WriteList(calcframe::TextFile* f, int count, const T* values, const char* format) {
    for (int first = 0; first < count; first += CGzJs_ZM_of_ZFL::kPerLine) {
        const int last = std::min(count, first + CGzJs_ZM_of_ZFL::kPerLine);
        for (int k = first; k < last; ++k) f->Printf(format, values[k]);
        f->Puts("\n");
    }
}

}  // namespace

int CGzJs_ZM_of_ZFL::SaveDataF_HL(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The head holds the count the lists are written with.
    const int count = std::clamp(m_nCount, 0, kMaxCount);
    f->Printf("%d,%d,%d,%d\n", m_nIdC, count, m_nIdA, m_nIdB);
    WriteList(f, count, m_nNumbers, "%d,");
    WriteList(f, count, m_dValues, "%.4f,");
    return 1;
}

int CGzJs_ZM_of_ZFL::LoadDataF_HL(calcframe::TextFile* f) {
    if (!f) return 0;
    CGzJs_ZM_of_ZFL r(*this);
    // Set up before the first scan and asked after the last one, so that it covers the whole
    // record.
    calcframe::NonFiniteWatch nonFinite;
    std::string line;
    if (!ReadReactionLine(f, line)) return 0;
    int droppedA = 0, droppedB = 0;
    // The last two numbers are read but not taken over: m_nIdA and m_nIdB keep the object's own
    // values.
    calcframe::vsscanf(line, "%d,%d,%d,%d", &r.m_nIdC, &r.m_nCount, &droppedA, &droppedB);
    if (r.m_nCount < 0) r.m_nCount = 0;
    // Must come before the lists are read, because the count bounds the writes into arrays of
    // kMaxCount entries.
    if (!pier::CheckCount(calcframe::FormatTyped("%s个数", kReactionRecord), r.m_nCount, 0, kMaxCount)) return 0;
    // The values are stored as floats and widened.
    if (!ReadList<int>(f, r.m_nCount, r.m_nNumbers) || !ReadList<float>(f, r.m_nCount, r.m_dValues)) return 0;
    if (!nonFinite.First().empty()) return 0;
    *this = r;
    return 1;
}

int CGzJs_ZM_of_ZFL::SaveDataF_ZM(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%d,%d\n", m_nIdC, m_nOption1, m_nOption2, kTableVersion);
    for (int row = 0; row < kRows; ++row) {
        const auto& t = m_dTable;
        // The array is indexed by column first, while a text line holds one row across the eight
        // columns.
        f->Printf("%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f\n", t[0][row], t[1][row], t[2][row], t[3][row], t[4][row],
                  t[5][row], t[6][row], t[7][row]);
    }
    return 1;
}

int CGzJs_ZM_of_ZFL::LoadDataF_ZM(calcframe::TextFile* f) {
    if (!f) return 0;
    CGzJs_ZM_of_ZFL r(*this);
    calcframe::NonFiniteWatch nonFinite;
    std::string line;
    if (!ReadReactionLine(f, line)) return 0;
    // Stays 0 for a head that ends before the fourth number, which then counts as the one-row
    // form.
    int version = 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d", &r.m_nIdC, &r.m_nOption1, &r.m_nOption2, &version);
    // In the one-row form the other three rows keep the values the object had before.
    const int rows = version > 0 ? kRows : 1;
    for (int row = 0; row < rows; ++row) {
        if (!ReadReactionLine(f, line)) return 0;
        auto& t = r.m_dTable;
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g", &t[0][row], &t[1][row], &t[2][row], &t[3][row],
                           &t[4][row], &t[5][row], &t[6][row], &t[7][row]);
    }
    if (!nonFinite.First().empty()) return 0;
    *this = r;
    return 1;
}
