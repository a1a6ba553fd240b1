// The raw connection of the second ConnectToDataBase.

#include "recordstore/cpp_sqlite3_db.h"

#include <sqlite3.h>

CppSQLite3DB::~CppSQLite3DB() { close(); }

bool CppSQLite3DB::open(const std::string& utf8Path) {
    close();
    error_.clear();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(utf8Path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error_ = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    // SQLite reads lazily: a file that is no database fails here.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

void CppSQLite3DB::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}
