#pragma once
// CLocalDataX: the table catalogue of an open database: its tables in
// creation order, their columns, and the changes the data tools make to
// them. Status as CLocalData (0 success). Table and column names must be
// safe identifiers and column types safe type names; anything else is
// refused before any SQL runs.

#include <string>
#include <string_view>
#include <vector>

#include <localstore/local_data.h>

#include "localstore_export.h"

// The columns of a table: name and declared type of each.
class LOCALSTORE_EXPORT RESLOCX {
public:
    struct Field {
        std::string name;
        std::string type;
    };

    std::string tableName;
    std::vector<Field> fields;

    int GetFieldCount() const { return static_cast<int>(fields.size()); }
    // "" out of range.
    std::string GetFieldName(int index) const;
    std::string GetFieldType(int index) const;
};

class LOCALSTORE_EXPORT CLocalDataX : public CLocalData {
public:
    // Number of tables (those named "sqlite_…" left out), -1 on failure.
    int GetTableCount(const std::string& path);
    // The index-th table in creation order; "" out of range or on failure.
    std::string GetTableName(int index, const std::string& path);
    // The table's columns in order, with their declared types.
    int GetTableInfo(std::string_view table, RESLOCX& out, const std::string& path);
    int GetFieldNames(std::string_view table, std::vector<std::string>& names, const std::string& path);
    // Creates the table `columns.tableName` with its fields.
    int CreateTable(const RESLOCX& columns, const std::string& path);
    // Adds the columns (names[i] of types[i]) in one transaction: all or
    // none. Length and attribute are accepted for the callers' sake; SQLite
    // neither bounds text lengths nor knows the attribute.
    int AddField(std::string_view table, const std::vector<std::string>& names,
                 const std::vector<std::string>& types, int length, int attribute, const std::string& path);
    int UpdateTableName(std::string_view oldName, std::string_view newName, const std::string& path);

private:
    int TableNames(std::vector<std::string>& names, const std::string& path);
};
