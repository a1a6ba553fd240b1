#pragma once
// One SQLite connection with its cache of prepared statements.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localstore {

class Connection {
public:
    // Opens an existing database file read-write or read-only (never
    // creates one) and checks that it is a database; null with the reason
    // otherwise.
    static std::unique_ptr<Connection> Open(const std::string& path, bool readOnly, int busyTimeoutMs,
                                            std::string& error);
    // Takes over an open handle.
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The prepared form of exactly one statement, from the cache or newly
    // prepared; null with the reason for an error, an empty text or text
    // after the statement. The caller resets it after use.
    sqlite3_stmt* Prepare(std::string_view sql, std::string& error);
    bool InTransaction() const;
    // Rolls back an open transaction.
    void Rollback();
    std::string ErrorText() const;

private:
    static constexpr std::size_t kCacheSize = 16;
    struct Cached {
        std::string sql;
        sqlite3_stmt* statement;
    };

    sqlite3* db_;
    std::vector<Cached> cache_;  // most recently used first
};

}  // namespace localstore
