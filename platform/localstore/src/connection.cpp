// Opening, statement preparation and the statement cache.

#include "connection.h"

#include <sqlite3.h>

namespace localstore {
namespace {

// Only blanks and semicolons may follow the one statement.
bool OnlySeparators(std::string_view tail) {
    return tail.find_first_not_of("; \t\r\n") == std::string_view::npos;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const std::string& path, bool readOnly, int busyTimeoutMs,
                                             std::string& error) {
    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE: a missing file stays missing. The path is
    // absolute, so it is never read as a URI.
    const int rc = sqlite3_open_v2(path.c_str(), &db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    auto connection = std::make_unique<Connection>(db);
    // SQLite reads the file lazily; a file that is no database fails here.
    sqlite3_stmt* probe = connection->Prepare("SELECT count(*) FROM sqlite_master", error);
    const bool isDatabase = probe && sqlite3_step(probe) == SQLITE_ROW;
    if (probe) sqlite3_reset(probe);
    if (!isDatabase) {
        if (error.empty()) error = connection->ErrorText();
        return nullptr;
    }
    return connection;
}

Connection::~Connection() {
    Rollback();
    for (const Cached& c : cache_) sqlite3_finalize(c.statement);
    sqlite3_close(db_);
}

sqlite3_stmt* Connection::Prepare(std::string_view sql, std::string& error) {
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        if (cache_[i].sql != sql) continue;
        Cached hit = cache_[i];
        cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(i));
        cache_.insert(cache_.begin(), hit);
        return hit.statement;
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, &tail);
    if (rc != SQLITE_OK) {
        error = ErrorText();
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!statement) {
        error = "empty statement";
        return nullptr;
    }
    const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (!OnlySeparators(rest)) {
        error = "only one statement per call: refused \"" + std::string(sql) + "\"";
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (cache_.size() == kCacheSize) {
        sqlite3_finalize(cache_.back().statement);
        cache_.pop_back();
    }
    cache_.insert(cache_.begin(), Cached{std::string(sql), statement});
    return statement;
}

bool Connection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void Connection::Rollback() {
    if (!InTransaction()) return;
    // Running statements would keep the rollback from finishing.
    for (const Cached& c : cache_) sqlite3_reset(c.statement);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::string Connection::ErrorText() const { return sqlite3_errmsg(db_); }

}  // namespace localstore
