#pragma once
// RecordStore: free functions over LocalStore with the messages of the
// database tools. Results: 1 done, 0 failed, unless a function says
// otherwise. Values always travel as bound parameters; every table, field
// or column name that reaches SQL must be a safe identifier (LocalStore's
// IsSafeIdentifier) and is written bracketed, or the function fails with
// its message. Messages are modal boxes (winport::MessageBox).

#include <string>
#include <vector>

#include <localstore/local_data.h>
#include <localstore/local_data_x.h>

#include "recordstore/cpp_sqlite3_db.h"
#include "recordstore_export.h"

namespace ui {
class Window;
}

// Runs a statement; on failure shows `errorText` (when not empty).
RECORDSTORE_EXPORT int execDML(CLocalData& db, const std::string& statement, const std::string& path,
                               const std::string& errorText, const std::vector<localstore::SqlValue>& values = {});
// Runs a query into `out`; on failure shows `errorText` (when not empty).
RECORDSTORE_EXPORT int SelectSQL(CLocalData& db, const std::string& query, RESLOC* out, const std::string& path,
                                 const std::string& errorText, int flag = 0,
                                 const std::vector<localstore::SqlValue>& values = {});

// Opens an existing database; shows "连接数据库文件%s失败！" when it cannot.
RECORDSTORE_EXPORT int ConnectToDataBase(const std::string& path, CLocalData& db);
RECORDSTORE_EXPORT int ConnectToDataBase(const std::string& path, CppSQLite3DB& db);
// Backs the main database and the member library up to "<path>.Startbak"
// (on every call; a failed backup is shown and does not stop), then opens
// the main database. 0 when it does not exist.
RECORDSTORE_EXPORT int OpenMainDBFile(const std::string& mainPath, const std::string& memberPath, CLocalData& db);

// The newest row (largest id) of the table [version]: its data version and
// the version of the program that wrote it. 0 and `out` unchanged when the
// file, the table or a row is missing.
RECORDSTORE_EXPORT int GetDataBaseVersion(const std::string& path, std::string& out);
RECORDSTORE_EXPORT int GetDBexeVersion(const std::string& path, std::string& out);
// Appends a version row with the next id. With force 0 nothing is added
// (0) when the current version cannot be read or equals `version`.
RECORDSTORE_EXPORT int UpdateDateBaseVersion(const std::string& path, const std::string& version,
                                             const std::string& exeVersion, int force);
// Number of rows of a table, 0 on failure.
RECORDSTORE_EXPORT int GetGCNum(const std::string& path, const std::string& table);

// MAX(ID) + 1 of the table (1 for an empty table), 0 on failure.
RECORDSTORE_EXPORT int GetNextID(CLocalData& db, const std::string& table, const std::string& path);
// Uniqueness of a new field value: 1 empty (shows messages[0]), 0 valid
// (also when equal to the previous value: no query runs), 2 already present
// (shows messages[1]), -1 the query failed.
RECORDSTORE_EXPORT int IsValid(CLocalData& db, const std::string& path, const std::string& table,
                               const std::string& field, const std::string& newValue, const std::string& previousValue,
                               const std::string* messages);

// A cell of the rows, or the default when it is NULL.
RECORDSTORE_EXPORT double GetDoubleField(const RESLOC* rows, int row, const std::string& field, double fallback);
RECORDSTORE_EXPORT int GetIntField(const RESLOC* rows, int row, const std::string& field, int fallback);
RECORDSTORE_EXPORT std::string GetStringField(const RESLOC* rows, int row, const std::string& field,
                                              const std::string& fallback);

// Replaces the rows of the tables in the destination by the source's. The
// copy is made on "<destination>bak.db" and moved over the destination only
// when every table copied; otherwise 0, the destination untouched and the
// backup left beside it.
RECORDSTORE_EXPORT int CopyTabData(const std::string& source, const std::string& destination,
                                   const std::vector<std::string>& tables);
// Brings the destination up to the source: creates the tables it lacks,
// adds the columns it lacks, copies the rows. Tables named "…MSys…" (and in
// the source "…TMP…") are left out.
RECORDSTORE_EXPORT int TransMDBtoDB(const std::string& source, const std::string& destination, int showProgress,
                                    ui::Window* parent);
// Gives `table` of the target the structure of the same table in the
// structure database, keeping its rows (as many leading columns as both
// have); the old table stays under `oldName`.
RECORDSTORE_EXPORT int ReplaceTabStruct(const std::string& structure, const std::string& target,
                                        const std::string& table, const std::string& oldName);

// Writes the blob (or text) of `field` in the first row to the file, whole.
// 0 for an empty or missing cell, a path of 500 bytes or more, or a failed
// write.
RECORDSTORE_EXPORT int DownLoadFileFromDB(const RESLOC* rows, const std::string& field, const std::string& file);
// Stores the whole file as one blob in `field` of the row whose `keyColumn`
// equals `key`. 0 for a file that cannot be read or is empty, a path of 500
// bytes or more, or no such row.
RECORDSTORE_EXPORT int UpLoadFileToDB(CLocalData& db, const std::string& path, const std::string& table,
                                      const std::string& field, const std::string& keyColumn,
                                      const localstore::SqlValue& key, const std::string& file);
