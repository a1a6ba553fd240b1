// The version table: one row per update, the newest (largest id) current.

#include <localstore/identifiers.h>
#include <winport/paths.h>

#include "recordstore/record_store.h"
#include "show.h"

namespace {

// Reads the newest entry of the version table, appends new entries and counts the rows of a given
// table, with a separate connection for each call. Both getters go through ReadNewest and differ
// only in the column and the error text. UpdateDateBaseVersion first asks GetDataBaseVersion, on a
// connection closed again before its own opens, whether there is anything to write.
constexpr const char* kVersionTable = "version";

// The first cell of the newest row of `column`, or 0.
int ReadNewest(const std::string& path, const char* column, const std::string& errorText, std::string& out) {
    if (!winport::FileExists(path)) {
        recordstore::Show("未找到数据库文件!");
        return 0;
    }
    CLocalData db;
    if (!ConnectToDataBase(path, db)) return 0;
    RESLOC rows;
    // The column name goes into the SQL unquoted, so it has to be a fixed name from this code.
    // Descending id puts the newest row first, which is why cell (0, 0) is the answer.
    const std::string query =
        std::string("SELECT ") + column + " FROM " + localstore::QuoteIdentifier(kVersionTable) + " ORDER BY id DESC";
    int result = 0;
    if (SelectSQL(db, query, &rows, path, errorText) && rows.GetRecordCount() > 0 && rows.GetFieldCount() > 0) {
        out = rows._str(0, 0);
        result = 1;
    }
    db.CloseDB(path);
    return result;
}

}  // namespace

int GetDataBaseVersion(const std::string& path, std::string& out) {
    return ReadNewest(path, "version", "查询版本号失败!", out);
}

int GetDBexeVersion(const std::string& path, std::string& out) { return ReadNewest(path, "exeversion", "", out); }

int UpdateDateBaseVersion(const std::string& path, const std::string& version, const std::string& exeVersion,
                          int force) {
    // Without force, an unreadable version, an empty table or an equal version ends the call with
    // 0 and no write; a different exeVersion alone does not add a row.
    if (force == 0) {
        std::string current;
        if (!GetDataBaseVersion(path, current) || current == version) return 0;
    }
    CLocalData db;
    if (!ConnectToDataBase(path, db)) return 0;
    const int id = GetNextID(db, kVersionTable, path);
    int result = 0;
    // An id below 1 means that no id could be obtained, and the result stays 0.
    if (id > 0)
        result = execDML(db,
                         "INSERT INTO " + localstore::QuoteIdentifier(kVersionTable) +
                             " (id, version, exeversion) VALUES (?, ?, ?)",
                         path, "更新版本号失败!", {id, version, exeVersion});
    db.CloseDB(path);
    return result;
}

int GetGCNum(const std::string& path, const std::string& table) {
    CLocalData db;
    if (!ConnectToDataBase(path, db)) return 0;
    RESLOC rows;
    int count = 0;
    // A table name cannot be bound as a parameter, so it is checked and quoted before it enters
    // the SQL. A count of 0 stands for an empty table and for a failure alike.
    if (!localstore::IsSafeIdentifier(table))
        recordstore::Show("打开数据库失败！");
    else if (SelectSQL(db, "SELECT COUNT(*) FROM " + localstore::QuoteIdentifier(table), &rows, path, "打开数据库失败！"))
        count = rows._int(0, 0);
    db.CloseDB(path);
    return count;
}
