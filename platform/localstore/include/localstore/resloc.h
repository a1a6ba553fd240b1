#pragma once
// RESLOC: the rows of a query, held in memory. Rows and columns count from
// 0; field names match ASCII case-insensitively. NULL reads as 0, 0.0 and
// ""; numbers and text convert in the C locale; a cell or name out of range
// reads like NULL.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "localstore_export.h"

namespace localstore {

// Bytes of a BLOB cell or parameter.
struct Blob {
    std::string bytes;
    friend bool operator==(const Blob&, const Blob&) = default;
};

}  // namespace localstore

class LOCALSTORE_EXPORT RESLOC {
public:
    // NULL, INTEGER, REAL, TEXT (UTF-8), BLOB.
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string, localstore::Blob>;

    int GetRecordCount() const { return static_cast<int>(rows_.size()); }
    int GetFieldCount() const { return static_cast<int>(names_.size()); }
    // "" out of range.
    std::string GetFieldName(int column) const;
    // The column of a field name, or -1.
    int GetFieldIndex(std::string_view field) const;

    int _int(int row, int column) const;
    int _int(int row, std::string_view field) const;
    double _dabl(int row, int column) const;
    double _dabl(int row, std::string_view field) const;
    std::string _str(int row, int column) const;
    std::string _str(int row, std::string_view field) const;
    bool FieldIsNull(int row, int column) const;
    bool FieldIsNull(int row, std::string_view field) const;

    // The cell as stored (NULL out of range).
    const Cell& GetCell(int row, int column) const;

    void Clear();
    // Filling (the database layer).
    void SetFieldNames(std::vector<std::string> names);
    void AddRow(std::vector<Cell> cells);

private:
    std::vector<std::string> names_;
    std::vector<std::vector<Cell>> rows_;
};
