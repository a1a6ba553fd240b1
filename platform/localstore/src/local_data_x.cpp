// CLocalDataX: the table catalogue, with identifiers checked before use.

#include "localstore/local_data_x.h"

#include "localstore/identifiers.h"

using localstore::IsSafeTypeName;
using localstore::QuoteIdentifier;

// Lists, describes, creates, extends and renames SQLite tables. Names that must stand in the SQL
// text pass through QuoteIdentifier and column types through IsSafeTypeName, because SQLite cannot
// bind either as a parameter; a refused one ends the call before its first statement runs. Query
// results arrive in a RESLOC and are copied into plain name lists or a RESLOCX. GetFieldNames
// builds on GetTableInfo, while the table count and the lookup by index build on TableNames.
std::string RESLOCX::GetFieldName(int index) const {
    return index >= 0 && index < GetFieldCount() ? fields[static_cast<std::size_t>(index)].name : std::string();
}

std::string RESLOCX::GetFieldType(int index) const {
    return index >= 0 && index < GetFieldCount() ? fields[static_cast<std::size_t>(index)].type : std::string();
}

int CLocalDataX::TableNames(std::vector<std::string>& names, const std::string& path) {
    // Cleared before the query, so a failed call leaves an empty list and not the names of an
    // earlier one.
    names.clear();
    RESLOC rows;
    // In LIKE a bare underscore matches one character of any kind, so it is escaped:
    // sqlite_sequence is left out, but a user table called sqliteX is still listed.
    const int status = SelectSQL(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY rowid",
        &rows, path);
    if (status != kOk) return status;
    for (int i = 0; i < rows.GetRecordCount(); ++i) names.push_back(rows._str(i, 0));
    return kOk;
}

int CLocalDataX::GetTableCount(const std::string& path) {
    std::vector<std::string> names;
    // An empty database gives 0, so -1 is left to mean that the query failed.
    return TableNames(names, path) == kOk ? static_cast<int>(names.size()) : -1;
}

// Runs the whole listing again on each call, so an index holds only while no table is created or
// dropped in between. A failed query and an index out of range both give an empty string.
std::string CLocalDataX::GetTableName(int index, const std::string& path) {
    std::vector<std::string> names;
    if (TableNames(names, path) != kOk) return {};
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                 : std::string();
}

int CLocalDataX::GetTableInfo(std::string_view table, RESLOCX& out, const std::string& path) {
    if (QuoteIdentifier(table).empty()) return Fail(kFailed, "unsafe table name: " + std::string(table));
    RESLOC rows;
    const int status =
        SelectSQL("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", &rows, path, 0, {std::string(table)});
    if (status != kOk) return status;
    // SQLite returns no rows for an unknown table and reports no error, so the empty result is
    // turned into a failure here. Up to this point out is untouched.
    if (rows.GetRecordCount() == 0) return Fail(kFailed, "no such table: " + std::string(table));
    out.tableName = std::string(table);
    out.fields.clear();
    for (int i = 0; i < rows.GetRecordCount(); ++i) out.fields.push_back({rows._str(i, 0), rows._str(i, 1)});
    return kOk;
}

int CLocalDataX::GetFieldNames(std::string_view table, std::vector<std::string>& names, const std::string& path) {
    RESLOCX info;
    const int status = GetTableInfo(table, info, path);
    if (status != kOk) return status;
    names.clear();
    for (const RESLOCX::Field& f : info.fields) names.push_back(f.name);
    return kOk;
}

int CLocalDataX::CreateTable(const RESLOCX& columns, const std::string& path) {
    const std::string table = QuoteIdentifier(columns.tableName);
    if (table.empty()) return Fail(kFailed, "unsafe table name: " + columns.tableName);
    if (columns.fields.empty()) return Fail(kFailed, "a table needs a column: " + columns.tableName);
    // For table third with ID INTEGER and Name VARCHAR(50) the text grows to CREATE TABLE [third]
    // ([ID] INTEGER, [Name] VARCHAR(50)).
    std::string sql = "CREATE TABLE " + table + " (";
    for (std::size_t i = 0; i < columns.fields.size(); ++i) {
        const RESLOCX::Field& f = columns.fields[i];
        const std::string name = QuoteIdentifier(f.name);
        if (name.empty()) return Fail(kFailed, "unsafe column name: " + f.name);
        if (!IsSafeTypeName(f.type)) return Fail(kFailed, "unsafe column type: " + f.type);
        // An empty type adds nothing after the name, as SQLite accepts columns without a type.
        sql += (i ? ", " : "") + name + (f.type.empty() ? "" : " " + f.type);
    }
    return ExecuteSQL(sql + ")", path);
}

int CLocalDataX::AddField(std::string_view table, const std::vector<std::string>& names,
                          const std::vector<std::string>& types, int, int, const std::string& path) {
    const std::string quotedTable = QuoteIdentifier(table);
    if (quotedTable.empty()) return Fail(kFailed, "unsafe table name: " + std::string(table));
    if (names.size() != types.size()) return Fail(kFailed, "each new column needs its type");
    // All statements are built and checked before the savepoint opens, so a bad last name cannot
    // leave the earlier columns added. The two unnamed int parameters have no effect.
    std::vector<std::string> statements;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = QuoteIdentifier(names[i]);
        if (name.empty()) return Fail(kFailed, "unsafe column name: " + names[i]);
        if (!IsSafeTypeName(types[i])) return Fail(kFailed, "unsafe column type: " + types[i]);
        statements.push_back("ALTER TABLE " + quotedTable + " ADD COLUMN " + name +
                             (types[i].empty() ? "" : " " + types[i]));
    }
    // A savepoint makes the columns one change, inside a transaction or not.
    int status = ExecuteSQL("SAVEPOINT add_fields", path);
    if (status != kOk) return status;
    for (const std::string& sql : statements) {
        status = ExecuteSQL(sql, path);
        if (status != kOk) {
            // Copied before the cleanup, because those statements go through ExecuteSQL too and
            // can replace the error text.
            const std::string reason = GetLastErrorText();
            // ROLLBACK TO undoes the columns but leaves the savepoint open; the RELEASE after it
            // is what removes it.
            ExecuteSQL("ROLLBACK TO add_fields", path);
            ExecuteSQL("RELEASE add_fields", path);
            return Fail(status, reason);
        }
    }
    // Inside a caller's transaction this only merges the columns into it, and they still depend on
    // its commit. Outside one, releasing the outermost savepoint commits.
    return ExecuteSQL("RELEASE add_fields", path);
}

int CLocalDataX::UpdateTableName(std::string_view oldName, std::string_view newName, const std::string& path) {
    const std::string from = QuoteIdentifier(oldName);
    const std::string to = QuoteIdentifier(newName);
    // When both names are refused, the message shows the old one.
    if (from.empty() || to.empty())
        return Fail(kFailed, "unsafe table name: " + std::string(from.empty() ? oldName : newName));
    return ExecuteSQL("ALTER TABLE " + from + " RENAME TO " + to, path);
}
