#pragma once
// CTableTransfer: moves tables from a source database to a destination
// database, each operation on connections of its own that it closes again.

#include <string>
#include <vector>

#include "recordstore_export.h"

class CYqProgressWnd;

class RECORDSTORE_EXPORT CTableTransfer {
public:
    // Beyond these a table is refused (0).
    static constexpr int kMaxCopiedColumns = 100;
    static constexpr int kMaxSourceColumns = 1280;
    static constexpr int kMaxDestinationColumns = 200;

    struct SourceTable {
        bool done = false;
        std::string name;
    };

    CTableTransfer(std::string source, std::string destination);
    virtual ~CTableTransfer();

    // Replaces the destination table's rows by the source table's, cells
    // bound as stored, in one transaction: 0 and the destination unchanged
    // on any failure. `columns` > 0 copies only that many leading columns
    // of the source table (into the destination's leading columns).
    int CopyRows(const std::string& sourceTable, const std::string& destinationTable, int columns = 0);
    // Adds the source table's columns that the destination table lacks,
    // with their declared types.
    int AddMissingColumns(const std::string& table);
    // Creates `newName` in the destination with the source table's columns.
    int CreateTable(const std::string& table, const std::string& newName);

    CYqProgressWnd* progress = nullptr;  // shown when set; not owned
    std::vector<SourceTable> sourceTables;
    std::vector<std::string> destinationTables;
    std::string destinationPath;
    std::string sourcePath;
};
