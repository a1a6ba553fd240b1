#pragma once
// CppSQLite3DB: one raw SQLite connection, opened by UTF-8 path. Opening
// never creates a missing file.

#include <string>

#include "recordstore_export.h"

struct sqlite3;

class RECORDSTORE_EXPORT CppSQLite3DB {
public:
    CppSQLite3DB() = default;
    ~CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;

    // Closes a connection already open first; false with the reason in
    // ErrorText() when the file cannot be opened as a database.
    bool open(const std::string& utf8Path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& ErrorText() const { return error_; }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};
