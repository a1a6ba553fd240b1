// Builds a database file from an SQL source: runs it into "<target>.tmp",
// checks the result's integrity and renames it over the target.
//   piledb_make_db <source.sql> <target.db>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <sqlite3.h>

// Reads the whole SQL source, runs it in one transaction on a temporary file beside the target,
// and renames that file over the target only once SQLite's integrity check answers "ok". On a
// failure in these steps the temporary file is removed and the former target stays. The exit code
// is 2 for wrong usage, 1 for failure and 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: piledb_make_db <source.sql> <target.db>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string sql{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    // A file left by an interrupted run would already hold the tables, and the source's CREATE
    // TABLE statements would fail on it.
    std::filesystem::remove(temporary, ec);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    char* error = nullptr;
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, &error) == SQLITE_OK &&
         sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK &&
         sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) == SQLITE_OK;
    std::string integrity;
    if (ok) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &integrity, &error);
        ok = integrity == "ok";
    }
    if (!ok) std::cerr << argv[1] << ": " << (error ? error : db ? sqlite3_errmsg(db) : "cannot open") << " " << integrity << "\n";
    sqlite3_free(error);
    sqlite3_close(db);
    // The rename comes after the close, when SQLite has finished with the file.
    if (ok) std::filesystem::rename(temporary, target, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    return 0;
}
