/*
 * Gives each test its own temporary folder and records message boxes instead of showing them.
 * Databases are created and inspected with plain SQLite calls, so expectations do not depend on
 * the database code under test. Derived fixtures that override SetUp must call this one first,
 * because PathOf and MakeDatabase need the folder.
 */
#pragma once
// A private folder for database files made by raw SQLite, and a recorder
// of the message boxes shown.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <winport/message_box.h>

class PdbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string;
        // afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "piledb-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::string MakeDatabase(const std::string& name, const std::string& script) {
        const std::string path = PathOf(name);
        Run(path, script);
        return path;
    }
    // Returns void because ASSERT_EQ can only be used in such a function. A failed assertion
    // leaves Run but does not stop the calling test.
    static void Run(const std::string& path, const std::string& script) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The rows of a query as "a|b;c|d" (NULL as "~", blobs as "<n bytes>").
    static std::string Dump(const std::string& path, const std::string& query) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "<no db>";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            out = std::string("<") + sqlite3_errmsg(db) + ">";
        } else {
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The separator goes before each row but the first, so no rows give an empty
                // string.
                if (!out.empty()) out += ";";
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    if (c) out += "|";
                    switch (sqlite3_column_type(st, c)) {
                        case SQLITE_NULL: out += "~"; break;
                        // The prefix shows the storage class: integer 22 becomes "i22" and real
                        // 900 becomes "r900.000000", so a value stored with the wrong type fails
                        // the comparison.
                        case SQLITE_INTEGER: out += "i" + std::to_string(sqlite3_column_int64(st, c)); break;
                        case SQLITE_FLOAT: out += "r" + std::to_string(sqlite3_column_double(st, c)); break;
                        case SQLITE_BLOB: out += "<" + std::to_string(sqlite3_column_bytes(st, c)) + " bytes>"; break;
                        default: out += reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    }
                }
            }
        }
        // After a failed prepare the statement is null, which sqlite3_finalize accepts as a no-op.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    static std::string BytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes_.Shown()) texts.push_back(box.text);
        return texts;
    }

    std::filesystem::path folder_;
    // Declared before the guard that points to it, so it is built first and destroyed last.
    winport::RecordingMessageBoxBackend boxes_;
    winport::ScopedMessageBoxBackend boxGuard_{&boxes_};
};
