// The appendix-E tables: the code's groups, the strict reader of the text
// form and the tables shipped in the library's resources.

#include "sectiondesign/column_xi_table.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <calcframe/line_reader.h>
#include <calcframe/resources.h>
#include <calcframe/text_file.h>

#include "sectiondesign/pj_column_98.h"

namespace sectiondesign {
namespace {

// ν1 of the code's groups matches within it.
constexpr double kNu1Match = 0.0001;
// The ξ rows' steps match within it.
constexpr double kKsiPatternTolerance = 1e-6;

// Every data line of a table, at most this long (GBK bytes).
constexpr int kTableLineBytes = 1000;

// The values of a data line, separated by blanks, tabs or commas; false
// when any of them is not a whole finite number.
bool SplitNumbers(std::string_view line, std::vector<double>& values) {
    values.clear();
    std::size_t pos = 0;
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; };
    while (pos < line.size()) {
        while (pos < line.size() && separator(line[pos])) ++pos;
        if (pos == line.size()) break;
        std::size_t end = pos;
        while (end < line.size() && !separator(line[end])) ++end;
        double value = 0;
        const auto [last, ec] = std::from_chars(line.data() + pos, line.data() + end, value);
        if (ec != std::errc() || last != line.data() + end || !std::isfinite(value)) return false;
        values.push_back(value);
        pos = end;
    }
    return true;
}

enum class TableLine { kData, kEnd, kBroken };

// The next line that holds data (comments "//" and "##" and blank lines
// skipped): its numbers, the end of the text, or a line that is over-long
// or not all numbers.
TableLine NextNumbers(calcframe::TextFile* f, std::vector<double>& values) {
    std::string line;
    while (true) {
        const int got = fgets_skip_comment(line, kTableLineBytes, f, "//");
        if (got == 0) return TableLine::kEnd;
        if (got != 1 || !SplitNumbers(line, values)) return TableLine::kBroken;
        if (!values.empty()) return TableLine::kData;
    }
}

// The next data line with exactly n numbers.
bool NextRow(calcframe::TextFile* f, std::vector<double>& values, std::size_t n) {
    return NextNumbers(f, values) == TableLine::kData && values.size() == n;
}

bool IsCount(double value, int& count) {
    if (value != std::floor(value) || value < 1 || value > 1000) return false;
    count = static_cast<int>(value);
    return true;
}

// The ξ of entry j of a group by the table's pattern.
double PatternKsi(XiTableKind kind, int j) {
    if (kind == XiTableKind::kGrade1) return j == 0 ? 0.0 : 0.65 + 0.05 * (j - 1);
    return 0.55 + 0.05 * j;
}

bool ReadTable(calcframe::TextFile* f, XiTableKind kind, XiTable& table) {
    const std::vector<XiCodeGroup> code = XiCodeGroups(kind);
    std::vector<double> values;
    int groupCount = 0;
    if (!NextRow(f, values, 1) || !IsCount(values[0], groupCount)) return false;
    if (groupCount < 1 || groupCount > static_cast<int>(code.size())) return false;

    std::size_t nextCode = 0;  // groups ascend through the code's list
    for (int g = 0; g < groupCount; ++g) {
        int count = 0;
        if (!NextRow(f, values, 2) || !IsCount(values[1], count)) return false;
        const double nu1 = values[0];
        while (nextCode < code.size() && std::fabs(code[nextCode].nu1 - nu1) >= kNu1Match) ++nextCode;
        if (nextCode == code.size() || code[nextCode].count != count) return false;
        ++nextCode;

        XiTableGroup group;
        group.nu1 = nu1;
        if (!NextRow(f, group.nu2, count)) return false;
        for (int j = 1; j < count; ++j)
            if (!(group.nu2[j] > group.nu2[j - 1])) return false;
        if (!NextRow(f, group.ksi, count)) return false;
        for (int j = 0; j < count; ++j)
            if (std::fabs(group.ksi[j] - PatternKsi(kind, j)) > kKsiPatternTolerance) return false;
        table.groups.push_back(std::move(group));
    }
    // Nothing may follow the last group.
    return NextNumbers(f, values) == TableLine::kEnd;
}

XiTable LoadShipped(const char* name, XiTableKind kind) {
    XiTable table;
    table.kind = kind;
    std::optional<std::string> bytes;
    {
        calcframe::ResourceScope scope("SectionDesign");
        bytes = calcframe::FindResourceData("GRID", name);
    }
    if (bytes) PJ_COLUMN_GangGong98::Init_Data_XPY_csi(*bytes, kind, table);
    return table;
}

}  // namespace

std::vector<XiCodeGroup> XiCodeGroups(XiTableKind kind) {
    if (kind == XiTableKind::kGrade1)
        return {{0.4, 11}, {0.5, 11},   {0.6, 11}, {0.7, 11},   {0.8, 11}, {0.833, 11},
                {0.872, 10}, {0.9, 9},  {0.937, 9}, {1.0, 8},   {1.003, 8}, {1.1, 7},
                {1.2, 6},  {1.213, 6},  {1.3, 5},  {1.4, 5}};
    return {{0.4, 12},   {0.5, 12}, {0.6, 12},   {0.7, 12}, {0.8, 12},   {0.9, 12},
            {0.951, 11}, {1.0, 10}, {1.02, 10},  {1.086, 9}, {1.1, 8},   {1.171, 8},
            {1.2, 7},    {1.267, 7}, {1.3, 6},   {1.4, 6}};
}

const XiTable& ShippedXiTable(XiTableKind kind) {
    static const XiTable grade1 = LoadShipped("E.2.a", XiTableKind::kGrade1);
    static const XiTable otherGrades = LoadShipped("E.2.b", XiTableKind::kOtherGrades);
    return kind == XiTableKind::kGrade1 ? grade1 : otherGrades;
}

}  // namespace sectiondesign

int PJ_COLUMN_GangGong98::Init_Data_XPY_csi(std::string_view bytes, sectiondesign::XiTableKind kind,
                                           sectiondesign::XiTable& table) {
    table.kind = kind;
    table.groups.clear();
    const auto f = calcframe::TextFile::FromBytes(std::string(bytes));
    if (sectiondesign::ReadTable(f.get(), kind, table)) return 1;
    table.groups.clear();
    return 0;
}
