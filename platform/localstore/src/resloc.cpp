// RESLOC: reading cells by row and column or field name.

#include "localstore/resloc.h"

#include <climits>
#include <cmath>

#include <winport/format.h>

namespace {

// Reads query results by position or field name and converts each cell to the type asked for. The
// cell readers all go through GetCell, which hands out the shared kNull for a position outside the
// result, so missing data reads like NULL. The overloads taking a name look up the column first;
// an unknown name becomes -1, which GetCell treats as out of range. SetFieldNames and AddRow fill
// the object, and Clear empties names and rows together.
const RESLOC::Cell kNull;

bool SameAsciiName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, so the result does not depend on the locale and the bytes of UTF-8
        // names must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int ClampToInt(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for values an
    // int cannot hold.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

std::string RESLOC::GetFieldName(int column) const {
    return column >= 0 && column < GetFieldCount() ? names_[static_cast<std::size_t>(column)] : std::string();
}

// When a query returns two columns of the same name, the first one wins; the later one can be
// reached only by its number.
int RESLOC::GetFieldIndex(std::string_view field) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (SameAsciiName(names_[i], field)) return static_cast<int>(i);
    return -1;
}

const RESLOC::Cell& RESLOC::GetCell(int row, int column) const {
    if (row < 0 || row >= GetRecordCount() || column < 0 || column >= GetFieldCount()) return kNull;
    const std::vector<Cell>& cells = rows_[static_cast<std::size_t>(row)];
    // A row may hold fewer cells than there are names; its missing tail reads as NULL. The
    // reference points into the stored rows, so it must not be kept across AddRow or Clear.
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kNull;
}

int RESLOC::_int(int row, int column) const {
    const Cell& cell = GetCell(row, column);
    // Clamps instead of wrapping: 9000000000 reads as INT_MAX.
    if (const auto* i = std::get_if<std::int64_t>(&cell))
        return *i > INT_MAX ? INT_MAX : *i < INT_MIN ? INT_MIN : static_cast<int>(*i);
    if (const auto* d = std::get_if<double>(&cell)) return ClampToInt(*d);
    // Text goes through double, so "1.75" becomes 1.75 and then 1. A blob matches none of these
    // cases and gives 0.
    if (const auto* s = std::get_if<std::string>(&cell)) return ClampToInt(winport::Atof(*s));
    return 0;
}

double RESLOC::_dabl(int row, int column) const {
    const Cell& cell = GetCell(row, column);
    if (const auto* i = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&cell)) return *d;
    if (const auto* s = std::get_if<std::string>(&cell)) return winport::Atof(*s);
    return 0.0;
}

std::string RESLOC::_str(int row, int column) const {
    const Cell& cell = GetCell(row, column);
    if (const auto* i = std::get_if<std::int64_t>(&cell)) return winport::Format("%lld", static_cast<long long>(*i));
    // Fifteen digits hide binary rounding: the sum of 0.1 and 0.2 prints as 0.3.
    if (const auto* d = std::get_if<double>(&cell)) return winport::Format("%.15g", *d);
    if (const auto* s = std::get_if<std::string>(&cell)) return *s;
    if (const auto* b = std::get_if<localstore::Blob>(&cell)) return b->bytes;
    return {};
}

bool RESLOC::FieldIsNull(int row, int column) const {
    return std::holds_alternative<std::monostate>(GetCell(row, column));
}

int RESLOC::_int(int row, std::string_view field) const { return _int(row, GetFieldIndex(field)); }
double RESLOC::_dabl(int row, std::string_view field) const { return _dabl(row, GetFieldIndex(field)); }
std::string RESLOC::_str(int row, std::string_view field) const { return _str(row, GetFieldIndex(field)); }
bool RESLOC::FieldIsNull(int row, std::string_view field) const { return FieldIsNull(row, GetFieldIndex(field)); }

void RESLOC::Clear() {
    names_.clear();
    rows_.clear();
}

void RESLOC::SetFieldNames(std::vector<std::string> names) { names_ = std::move(names); }

void RESLOC::AddRow(std::vector<Cell> cells) { rows_.push_back(std::move(cells)); }
