// CLocalData: connections by path and the one way statements run.

#include "localstore/local_data.h"

#include <filesystem>

#include <sqlite3.h>
#include <winport/encoding.h>

#include "connection.h"

namespace fs = std::filesystem;
using localstore::SqlValue;

namespace {

// One key per file: the absolute path without "." and "..", links resolved.
std::string PathKey(const std::string& path) {
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist, so a missing file still
    // gets a key. If resolving fails, the path as spelled is the key.
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path : canonical.string();
}

// Resets and unbinds a cached statement when the call ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // The statement stays in the connection's cache, so it must not be left mid-run, where it
        // could hold a lock. Resetting keeps the bound values, hence the separate clearing.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    return std::visit(
        [&](const auto& v) -> int {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return sqlite3_bind_int64(statement, index, v);
            } else if constexpr (std::is_same_v<T, double>) {
                return sqlite3_bind_double(statement, index, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value need not outlive the
                // binding. An empty string is bound as empty text, not as NULL.
                return sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            } else {
                return sqlite3_bind_blob64(statement, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
            }
        },
        value.Get());
}

// Text is UTF-8; a cell that is not (written by the Windows programs in
// the GBK code page) is read as GBK.
std::string TextOf(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, because the fetch may convert the cell and the length
    // must be that of the UTF-8 form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    std::string text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    if (!winport::Utf8ToUtf16(text).lossless) text = winport::GbkToUtf8(text).text;
    return text;
}

RESLOC::Cell CellOf(sqlite3_stmt* statement, int column) {
    // The type is asked before any value is read, since reading may convert the cell.
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return TextOf(statement, column);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // SQLite returns null for a blob of length zero, which becomes an empty Blob rather
            // than NULL.
            return localstore::Blob{
                std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))};
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

CLocalData::CLocalData() = default;
// Defined here because destroying the map's unique_ptrs needs the complete Connection type.
CLocalData::~CLocalData() = default;

// Returns the status it was given, so a caller can set the error and leave in one statement.
int CLocalData::Fail(int status, std::string text) {
    lastError_ = std::move(text);
    return status;
}

int CLocalData::Succeed() {
    lastError_.clear();
    return kOk;
}

int CLocalData::OpenDB(const std::string& path) { return OpenDB(path, kReadWrite); }

std::string CLocalData::KeyOf(const std::string& path) const {
    // A spelling seen at opening keeps its key even if a link or the working directory changes
    // later; other spellings are resolved now.
    const auto it = openedAs_.find(path);
    return it != openedAs_.end() ? it->second : PathKey(path);
}

int CLocalData::OpenDB(const std::string& path, OpenMode mode) {
    // Opening resolves the path afresh instead of asking KeyOf, so a spelling whose link now leads
    // elsewhere gets that other file.
    const std::string key = PathKey(path);
    if (connections_.count(key)) {
        // Opening "a.db" and then "./a.db" gives one connection with two spellings in openedAs_.
        openedAs_[path] = key;
        return Succeed();
    }
    std::error_code ec;
    if (!fs::is_regular_file(key, ec)) return Fail(kNotOpen, "no database file: " + path);
    std::string error;
    std::unique_ptr<localstore::Connection> connection = localstore::Connection::Open(key, mode == kReadOnly, kBusyTimeoutMs, error);
    if (!connection) return Fail(kNotOpen, "cannot open " + path + ": " + error);
    connections_.emplace(key, std::move(connection));
    openedAs_[path] = key;
    return Succeed();
}

int CLocalData::CloseDB(const std::string& path) {
    const auto it = connections_.find(KeyOf(path));
    if (it == connections_.end()) return Fail(kNotOpen, "not open: " + path);
    // The spellings go first: the comparison reads the key through `it`, which the next erase
    // invalidates.
    std::erase_if(openedAs_, [&](const auto& alias) { return alias.second == it->first; });
    connections_.erase(it);  // rolls back an open transaction
    return Succeed();
}

bool CLocalData::IsOpen(const std::string& path) const { return connections_.count(KeyOf(path)) != 0; }

localstore::Connection* CLocalData::Find(const std::string& path) {
    const auto it = connections_.find(KeyOf(path));
    if (it == connections_.end()) {
        Fail(kNotOpen, "not open: " + path);
        return nullptr;
    }
    return it->second.get();
}

int CLocalData::Run(std::string_view sql, const std::string& path, const std::vector<SqlValue>& values,
                    RESLOC* out) {
    // Cleared before anything can fail, so a failed call never leaves rows of an earlier query.
    if (out) out->Clear();
    localstore::Connection* connection = Find(path);
    if (!connection) return kNotOpen;
    std::string error;
    sqlite3_stmt* statement = connection->Prepare(sql, error);
    if (!statement) return Fail(kFailed, error);
    // Stands ahead of the checks below so that each early return also resets the statement.
    StatementUse use(statement);
    // SQLite would read an unbound parameter as NULL, so a wrong number of values is refused
    // instead of run.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(values.size()))
        return Fail(kFailed, "the statement takes " + std::to_string(sqlite3_bind_parameter_count(statement)) +
                                 " values, " + std::to_string(values.size()) + " given");
    // SQLite counts parameters from 1: values[0] goes to the first "?".
    for (std::size_t i = 0; i < values.size(); ++i)
        if (Bind(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK)
            return Fail(kFailed, connection->ErrorText());

    const int columns = sqlite3_column_count(statement);
    if (out) {
        std::vector<std::string> names;
        for (int c = 0; c < columns; ++c) {
            const char* name = sqlite3_column_name(statement, c);
            names.emplace_back(name ? name : "");
        }
        // Names are set before the first step, so a query without rows still reports its fields.
        out->SetFieldNames(std::move(names));
    }
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        // A lock that outlasts the busy timeout also ends here. Rows already read are dropped, so
        // the caller gets the full result or none.
        if (rc != SQLITE_ROW) {
            if (out) out->Clear();
            return Fail(kFailed, connection->ErrorText());
        }
        // Stepping goes on without a result to fill, so the statement still runs to its end.
        if (!out) continue;
        std::vector<RESLOC::Cell> cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) cells.push_back(CellOf(statement, c));
        out->AddRow(std::move(cells));
    }
    return Succeed();
}

int CLocalData::SelectSQL(std::string_view query, RESLOC* out, const std::string& path, int,
                          const std::vector<SqlValue>& values) {
    // Run takes a null result to mean that rows are dropped, so a query without one is refused
    // here.
    if (!out) return Fail(kFailed, "no result to fill");
    return Run(query, path, values, out);
}

int CLocalData::ExecuteSQL(std::string_view statement, const std::string& path, const std::vector<SqlValue>& values) {
    return Run(statement, path, values, nullptr);
}

// The write lock is taken at once, so a conflict with another writer shows here rather than at a
// later statement. SQLite does not nest transactions: a second BEGIN fails with kFailed.
int CLocalData::BeginTransaction(const std::string& path) { return Run("BEGIN IMMEDIATE", path, {}, nullptr); }

// Fails with kFailed when no transaction is open.
int CLocalData::CommitTransaction(const std::string& path) { return Run("COMMIT", path, {}, nullptr); }

int CLocalData::RollbackTransaction(const std::string& path) { return Run("ROLLBACK", path, {}, nullptr); }
