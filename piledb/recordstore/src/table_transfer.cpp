// Table operations from a source database to a destination database.

#include "recordstore/table_transfer.h"

#include <algorithm>
#include <utility>

#include <localstore/identifiers.h>
#include <localstore/local_data_x.h>

using localstore::QuoteIdentifier;
using localstore::SqlValue;

namespace {

// The cell keeps its stored type on the way to the parameter: a number stays a number and the text
// "12" stays text. An empty cell becomes a default SqlValue.
SqlValue ValueOf(const RESLOC::Cell& cell) {
    return std::visit(
        [](const auto& v) -> SqlValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return SqlValue();
            else
                return SqlValue(v);
        },
        cell);
}

// ID and Name give "[ID],[Name]"; the comma is put before each name but the first. Names must have
// been checked by the caller.
std::string ColumnList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ",") + QuoteIdentifier(name);
    return list;
}

// The column names of a table; false when the database or table cannot be
// read or a name is no safe identifier.
bool ColumnsOf(const std::string& path, const std::string& table, std::vector<std::string>& names) {
    CLocalDataX db;
    if (db.OpenDB(path, CLocalData::kReadOnly) != CLocalData::kOk) return false;
    // Names are checked here because CopyRows joins them into its SQL text, where they cannot be
    // bound as parameters.
    const bool read = db.GetFieldNames(table, names, path) == CLocalData::kOk;
    return read && std::all_of(names.begin(), names.end(), localstore::IsSafeIdentifier);
}

}  // namespace

CTableTransfer::CTableTransfer(std::string source, std::string destination)
    : destinationPath(std::move(destination)), sourcePath(std::move(source)) {}

CTableTransfer::~CTableTransfer() = default;

int CTableTransfer::CopyRows(const std::string& sourceTable, const std::string& destinationTable, int columns) {
    if (!localstore::IsSafeIdentifier(sourceTable) || !localstore::IsSafeIdentifier(destinationTable)) return 0;
    std::vector<std::string> from;
    if (!ColumnsOf(sourcePath, sourceTable, from)) return 0;
    // By default the source's names are used on both sides, so the column order may differ but
    // each name must exist in the destination. With a column count, the two lists are read
    // separately and paired by position.
    std::vector<std::string> to = from;
    if (columns > 0) {
        if (!ColumnsOf(destinationPath, destinationTable, to)) return 0;
        const auto n = static_cast<std::size_t>(columns);
        // A count that either table cannot meet is refused instead of being reduced: 3 columns
        // asked and 2 present gives 0.
        if (from.size() < n || to.size() < n) return 0;
        from.resize(n);
        to.resize(n);
    }
    // Leaves before the DELETE, and ensures at least one column for the INSERT text, which starts
    // with one placeholder.
    if (from.empty()) return 1;
    // Tested after the cut, so a table of 150 columns passes when only 40 are asked for.
    if (static_cast<int>(from.size()) > kMaxCopiedColumns) return 0;

    CLocalData source;
    // All rows are held in memory, so the source can be closed before the destination is opened
    // for writing.
    RESLOC rows;
    if (source.OpenDB(sourcePath, CLocalData::kReadOnly) != CLocalData::kOk ||
        source.SelectSQL("SELECT " + ColumnList(from) + " FROM " + QuoteIdentifier(sourceTable), &rows, sourcePath,
                         1) != CLocalData::kOk)
        return 0;
    source.CloseDB(sourcePath);

    CLocalData destination;
    const std::string& path = destinationPath;
    if (destination.OpenDB(path) != CLocalData::kOk || destination.BeginTransaction(path) != CLocalData::kOk) return 0;
    // Closing without the commit rolls everything back.
    const std::string table = QuoteIdentifier(destinationTable);
    // Deleting inside the transaction means that an insert failing halfway brings the old rows
    // back. A source without rows simply leaves the destination table empty.
    if (destination.ExecuteSQL("DELETE FROM " + table, path) != CLocalData::kOk) return 0;
    // Two columns give "INSERT INTO [Pile] ([ID],[Name]) VALUES (?,?)". The first ? is in the text
    // already, so the loop starts at 1.
    std::string insert = "INSERT INTO " + table + " (" + ColumnList(to) + ") VALUES (?";
    for (std::size_t i = 1; i < to.size(); ++i) insert += ",?";
    insert += ")";
    // One buffer serves all rows. Each slot is overwritten for every row, in the order of the
    // SELECT list, which is also the order of the INSERT list.
    std::vector<SqlValue> values(to.size());
    for (int row = 0; row < rows.GetRecordCount(); ++row) {
        for (int column = 0; column < static_cast<int>(to.size()); ++column)
            values[column] = ValueOf(rows.GetCell(row, column));
        if (destination.ExecuteSQL(insert, path, values) != CLocalData::kOk) return 0;
    }
    // The commit must come before the close, which would otherwise roll back. Both must succeed
    // for a result of 1.
    return destination.CommitTransaction(path) == CLocalData::kOk && destination.CloseDB(path) == CLocalData::kOk;
}

int CTableTransfer::AddMissingColumns(const std::string& table) {
    RESLOCX source;
    {
        CLocalDataX db;
        if (db.OpenDB(sourcePath, CLocalData::kReadOnly) != CLocalData::kOk ||
            db.GetTableInfo(table, source, sourcePath) != CLocalData::kOk)
            return 0;
    }
    // Only names are compared, so a column present on both sides keeps the destination's type even
    // if the source declares another.
    std::vector<std::string> present;
    CLocalDataX db;
    if (db.OpenDB(destinationPath) != CLocalData::kOk ||
        db.GetFieldNames(table, present, destinationPath) != CLocalData::kOk)
        return 0;
    // Both limits are tested before anything is changed: 1280 source columns pass and 1281 are
    // refused. The destination's count is taken before the new columns are added.
    if (source.GetFieldCount() > kMaxSourceColumns || static_cast<int>(present.size()) > kMaxDestinationColumns)
        return 0;
    // Parallel lists: entry i of both describes the same column. Source (ID, Name, Depth) against
    // destination (ID, Name) leaves just Depth and its type.
    std::vector<std::string> names;
    std::vector<std::string> types;
    for (const auto& field : source.fields) {
        if (std::find(present.begin(), present.end(), field.name) != present.end()) continue;
        names.push_back(field.name);
        types.push_back(field.type);
    }
    // AddField is called only when something is missing; a table that is already complete still
    // counts as success.
    if (!names.empty() && db.AddField(table, names, types, 50, 0, destinationPath) != CLocalData::kOk) return 0;
    return db.CloseDB(destinationPath) == CLocalData::kOk;
}

int CTableTransfer::CreateTable(const std::string& table, const std::string& newName) {
    RESLOCX columns;
    {
        CLocalDataX db;
        if (db.OpenDB(sourcePath, CLocalData::kReadOnly) != CLocalData::kOk ||
            db.GetTableInfo(table, columns, sourcePath) != CLocalData::kOk)
            return 0;
    }
    // The structure read from the source carries the source's table name, so it must be replaced
    // before creation. TransMDBtoDB passes the same name, ReplaceTabStruct its working name.
    columns.tableName = newName;
    CLocalDataX db;
    // The chain stops at the first failure. Only the structure is made here; the rows are left to
    // a later CopyRows.
    return db.OpenDB(destinationPath) == CLocalData::kOk &&
           db.CreateTable(columns, destinationPath) == CLocalData::kOk &&
           db.CloseDB(destinationPath) == CLocalData::kOk;
}
