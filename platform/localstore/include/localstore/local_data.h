#pragma once
// CLocalData: SQLite databases by path, one connection per path.
//
// Status: 0 success; 8 the file cannot be opened (missing files are never
// created) or the path is not open; 1 any other failure, with the reason in
// GetLastErrorText(). No exception leaves the class.
//
// Every call runs exactly one statement: it is prepared (and kept in a small
// per-connection cache), any text after it is refused, and the values of
// its "?" parameters are bound, never written into the SQL text. A locked
// database is waited for up to 2 s. Paths and text are UTF-8.
//
// An object belongs to one thread; other threads use their own objects
// (their own connections to the same file).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <localstore/resloc.h>

#include "localstore_export.h"

namespace localstore {

class Connection;

// A bound parameter value: NULL, an integer, a real, a text or a blob.
class SqlValue {
public:
    using Data = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : data_(std::int64_t{v}) {}
    SqlValue(long v) : data_(std::int64_t{v}) {}
    SqlValue(long long v) : data_(static_cast<std::int64_t>(v)) {}
    SqlValue(double v) : data_(v) {}
    SqlValue(const char* text) : data_(std::string(text ? text : "")) {}
    SqlValue(std::string text) : data_(std::move(text)) {}
    SqlValue(std::string_view text) : data_(std::string(text)) {}
    SqlValue(Blob blob) : data_(std::move(blob)) {}

    const Data& Get() const { return data_; }

private:
    Data data_;
};

}  // namespace localstore

class LOCALSTORE_EXPORT CLocalData {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kNotOpen = 8;
    static constexpr int kBusyTimeoutMs = 2000;

    // kReadOnly: every write on the connection fails (status 1).
    enum OpenMode { kReadWrite, kReadOnly };

    CLocalData();
    virtual ~CLocalData();
    CLocalData(const CLocalData&) = delete;
    CLocalData& operator=(const CLocalData&) = delete;

    // Opens an existing database file for reading and writing; a path that
    // is already open keeps its connection.
    int OpenDB(const std::string& path);
    // The same in the given mode; a path that is already open keeps its
    // connection and mode.
    int OpenDB(const std::string& path, OpenMode mode);
    // Closes the connection; an open transaction is rolled back.
    int CloseDB(const std::string& path);
    bool IsOpen(const std::string& path) const;

    // Runs a query and puts its rows into `out` (cleared first). The flag
    // has no effect.
    int SelectSQL(std::string_view query, RESLOC* out, const std::string& path, int flag = 0,
                  const std::vector<localstore::SqlValue>& values = {});
    // Runs a statement that returns no rows (rows it returns are dropped).
    int ExecuteSQL(std::string_view statement, const std::string& path,
                   const std::vector<localstore::SqlValue>& values = {});
    // BEGIN IMMEDIATE: other writers wait until the commit.
    int BeginTransaction(const std::string& path);
    int CommitTransaction(const std::string& path);
    // Undoes everything since BeginTransaction.
    int RollbackTransaction(const std::string& path);

    // The reason of the last failure ("" after a success).
    const std::string& GetLastErrorText() const { return lastError_; }

protected:
    // The connection of an open path, or null (with the error set).
    localstore::Connection* Find(const std::string& path);
    // Runs one statement on an open path (see SelectSQL).
    int Run(std::string_view sql, const std::string& path, const std::vector<localstore::SqlValue>& values,
            RESLOC* out);
    int Fail(int status, std::string text);
    int Succeed();

private:
    // The connection's key of a path: the key it was opened under when the
    // path is spelled as it was then, so statements resolve no links.
    std::string KeyOf(const std::string& path) const;

    std::map<std::string, std::unique_ptr<localstore::Connection>> connections_;
    // Each spelling of a path an open connection was opened from, to its key.
    std::map<std::string, std::string> openedAs_;
    std::string lastError_;
};
