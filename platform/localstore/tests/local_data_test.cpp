// Opening, bound statements, one statement per call, transactions and locks.

#include <chrono>
#include <future>
#include <thread>

#include <localstore/local_data.h>

#include "store_fixture.h"

namespace {

using localstore::Blob;

// Checks how CLocalData opens files, binds values, runs statements and handles transactions. Most
// tests prepare a file with raw SQLite, open it through CLocalData and then address the connection
// by its path in each call. Effects are judged by reading back with SelectSQL, in places after
// closing and reopening, so that the answer comes from the file. The last test runs two
// connections in two threads to check waiting on a lock.
class LocalStoreData : public StoreFixture {};

TEST_F(LocalStoreData, MissingFileIsNotCreated) {
    CLocalData db;
    const std::string path = PathOf("missing.db");
    EXPECT_EQ(db.OpenDB(path), CLocalData::kNotOpen);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(db.GetLastErrorText(), "");
    EXPECT_EQ(db.OpenDB(folder_.string()), CLocalData::kNotOpen);  // a folder

    // SQLite by itself opens such a file without complaint and reads the header only at first use,
    // so OpenDB must look into the file to refuse it here.
    const std::string text = PathOf("notes.db");
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("these are not the droids you are looking for, nor a database at all\n", f);
    std::fclose(f);
    EXPECT_EQ(db.OpenDB(text), CLocalData::kNotOpen);

    RESLOC rows;
    // A refused open leaves nothing behind under that path: later calls report kNotOpen, and so
    // does closing it.
    EXPECT_EQ(db.SelectSQL("SELECT 1", &rows, path), CLocalData::kNotOpen);
    EXPECT_EQ(db.ExecuteSQL("SELECT 1", path), CLocalData::kNotOpen);
    EXPECT_EQ(db.CloseDB(path), CLocalData::kNotOpen);
}

TEST_F(LocalStoreData, OnePathOneConnection) {
    const std::string path = MakeDatabase("a.db", "CREATE TABLE t (x INTEGER);");
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    // SQLite keeps a temporary table private to the connection that made it, so a second
    // connection to the same file would fail the query below.
    ASSERT_EQ(db.ExecuteSQL("CREATE TEMP TABLE scratch (y)", path), 0);
    // The same file by another spelling is the same connection: its
    // temporary table is visible.
    const std::string other = (folder_ / "." / "a.db").string();
    EXPECT_EQ(db.OpenDB(other), 0);
    RESLOC rows;
    EXPECT_EQ(db.SelectSQL("SELECT * FROM scratch", &rows, other), 0) << db.GetLastErrorText();
    // A spelling never opened reaches it too.
    std::filesystem::create_directory(folder_ / "sub");
    const std::string unopened = (folder_ / "sub" / ".." / "a.db").string();
    EXPECT_TRUE(db.IsOpen(unopened));
    // The file was opened twice under two spellings, yet one close ends it: opens are not counted.
    EXPECT_EQ(db.CloseDB(other), 0);
    EXPECT_FALSE(db.IsOpen(path));
    EXPECT_FALSE(db.IsOpen(other));
    EXPECT_FALSE(db.IsOpen(unopened));
}

TEST_F(LocalStoreData, ValuesAreBoundNeverSpliced) {
    const std::string path = MakeDatabase("m.db", "CREATE TABLE m (ID INTEGER PRIMARY KEY, Name TEXT, v REAL, b BLOB);");
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    // The single quote would end a string literal if the text were pasted into the SQL.
    const std::string tricky = "a'b\"; DROP TABLE m; --";
    // The blob is built with an explicit length of 2, since its first byte is zero and a plain C
    // string would end there.
    ASSERT_EQ(db.ExecuteSQL("INSERT INTO m (Name, v, b) VALUES (?, ?, ?)", path,
                            {tricky, 2.5, Blob{std::string("\0\1", 2)}}),
              0)
        << db.GetLastErrorText();
    // ID is the INTEGER PRIMARY KEY and is not given, so SQLite numbers the rows 1 and 2; the
    // query for ID 2 below finds this one.
    ASSERT_EQ(db.ExecuteSQL("INSERT INTO m (Name, v, b) VALUES (?, ?, ?)", path, {"材料", nullptr, nullptr}), 0);

    RESLOC rows;
    ASSERT_EQ(db.SelectSQL("SELECT ID, Name, v, b FROM m WHERE Name = ?", &rows, path, 0, {tricky}), 0);
    ASSERT_EQ(rows.GetRecordCount(), 1);
    // The column is called Name; the lookup ignores case.
    EXPECT_EQ(rows._str(0, "name"), tricky);
    EXPECT_EQ(rows._dabl(0, "V"), 2.5);
    EXPECT_EQ(rows._str(0, 3), std::string("\0\1", 2));

    ASSERT_EQ(db.SelectSQL("SELECT * FROM m WHERE ID = ?", &rows, path, 1, {2}), 0);
    EXPECT_EQ(rows._str(0, "Name"), "材料");
    // FieldIsNull is the way to tell NULL from a real 0 or empty text, as the two readers below
    // return just those.
    EXPECT_TRUE(rows.FieldIsNull(0, "v"));
    EXPECT_EQ(rows._int(0, "v"), 0);
    EXPECT_EQ(rows._str(0, "v"), "");

    // A count of values that does not fit the statement is refused.
    EXPECT_NE(db.ExecuteSQL("INSERT INTO m (Name) VALUES (?)", path), 0);
    // Here there is one value too many, and in the call before one too few. SQLite would quietly
    // store NULL for a placeholder without a value, so the count has to be compared before the
    // statement runs.
    EXPECT_NE(db.ExecuteSQL("INSERT INTO m (Name) VALUES (?)", path, {"x", "y"}), 0);
    ASSERT_EQ(db.SelectSQL("SELECT count(*) AS n FROM m", &rows, path), 0);
    // Still the two rows inserted above: neither refused INSERT wrote anything.
    EXPECT_EQ(rows._int(0, "N"), 2);
}

TEST_F(LocalStoreData, OneStatementPerCall) {
    const std::string path =
        MakeDatabase("s.db", "CREATE TABLE t (x); CREATE TABLE u (y); INSERT INTO t VALUES (1); INSERT INTO u VALUES (2);");
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    // SQLite compiles only the first statement of a text and hands back the rest. The call must
    // fail before the DELETE runs, not merely skip the DROP.
    EXPECT_NE(db.ExecuteSQL("DELETE FROM t; DROP TABLE u", path), 0);
    EXPECT_NE(db.GetLastErrorText(), "");
    RESLOC rows;
    EXPECT_NE(db.SelectSQL("SELECT * FROM t; DROP TABLE u", &rows, path), 0);
    // Blank text compiles to no statement at all and counts as a failure.
    EXPECT_NE(db.ExecuteSQL("   ", path), 0);
    // No row has x = 99, so the row counts below stay as the script left them.
    EXPECT_EQ(db.ExecuteSQL("DELETE FROM t WHERE x = 99;  ", path), 0);  // one statement and its ';'
    ASSERT_EQ(db.SelectSQL("SELECT (SELECT count(*) FROM t) AS t, (SELECT count(*) FROM u) AS u", &rows, path), 0);
    // One row in each table proves that neither the DELETE nor either DROP was carried out.
    EXPECT_EQ(rows._int(0, "t"), 1);
    EXPECT_EQ(rows._int(0, "u"), 1);
}

TEST_F(LocalStoreData, FailedStatementsReportStatusAndReason) {
    const std::string path = MakeDatabase("f.db", "CREATE TABLE t (x UNIQUE);");
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (?)", path, {1}), 0);
    // A success leaves the error text empty, so text found later belongs to a failure.
    EXPECT_EQ(db.GetLastErrorText(), "");
    // The same value again breaks the UNIQUE rule, and SQLite's own message must come through.
    EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (?)", path, {1}), CLocalData::kFailed);
    EXPECT_NE(db.GetLastErrorText().find("UNIQUE"), std::string::npos) << db.GetLastErrorText();
    RESLOC rows;
    EXPECT_EQ(db.SelectSQL("SELECT nothing FROM nowhere", &rows, path), CLocalData::kFailed);
    // A failed query leaves no rows that could be taken for its answer.
    EXPECT_EQ(rows.GetRecordCount(), 0);
    // The cached statement still works after a failure.
    EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (?)", path, {2}), 0);
}

TEST_F(LocalStoreData, CloseRollsBackCommitKeeps) {
    const std::string path = MakeDatabase("t.db", "CREATE TABLE t (x);");
    CLocalData db;
    RESLOC rows;
    ASSERT_EQ(db.OpenDB(path), 0);
    ASSERT_EQ(db.BeginTransaction(path), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (?)", path, {i}), 0);
    // Closed with the transaction still open, so the three inserts must be gone after reopening.
    ASSERT_EQ(db.CloseDB(path), 0);
    ASSERT_EQ(db.OpenDB(path), 0);
    ASSERT_EQ(db.SelectSQL("SELECT x FROM t", &rows, path), 0);
    EXPECT_EQ(rows.GetRecordCount(), 0);

    ASSERT_EQ(db.BeginTransaction(path), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (?)", path, {i}), 0);
    // SQLite does not allow BEGIN inside a transaction. The refusal must leave the first one
    // intact, as the commit that follows has to succeed.
    EXPECT_NE(db.BeginTransaction(path), 0);  // no nesting
    ASSERT_EQ(db.CommitTransaction(path), 0);
    EXPECT_NE(db.CommitTransaction(path), 0);  // nothing open
    ASSERT_EQ(db.CloseDB(path), 0);
    ASSERT_EQ(db.OpenDB(path), 0);
    ASSERT_EQ(db.SelectSQL("SELECT x FROM t ORDER BY x", &rows, path), 0);
    // Read after closing and reopening, so the three rows come from the file and not from the old
    // connection.
    EXPECT_EQ(rows.GetRecordCount(), 3);

    // A rollback undoes the transaction's writes and ends it.
    ASSERT_EQ(db.BeginTransaction(path), 0);
    // Empties the table inside the transaction; finding three rows after the rollback shows that
    // the delete was undone.
    ASSERT_EQ(db.ExecuteSQL("DELETE FROM t", path), 0);
    ASSERT_EQ(db.RollbackTransaction(path), 0);
    EXPECT_NE(db.RollbackTransaction(path), 0);  // nothing open
    ASSERT_EQ(db.SelectSQL("SELECT x FROM t", &rows, path), 0);
    EXPECT_EQ(rows.GetRecordCount(), 3);
}

TEST_F(LocalStoreData, SecondConnectionWaitsForTheWritersCommit) {
    const std::string path = MakeDatabase("w.db", "CREATE TABLE t (x);");
    // Signals that the writer has inserted and therefore holds the write lock; without it the
    // other connection might get in first.
    std::promise<void> written;
    std::thread writer([&] {
        CLocalData db;
        // EXPECT is used in the thread because a failing ASSERT would leave the lambda before
        // set_value.
        EXPECT_EQ(db.OpenDB(path), 0);
        EXPECT_EQ(db.BeginTransaction(path), 0);
        EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (1)", path), 0);
        written.set_value();
        // Keeps the lock long enough for the other connection to run into it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(db.CommitTransaction(path), 0) << db.GetLastErrorText();
    });
    written.get_future().wait();
    CLocalData other;
    ASSERT_EQ(other.OpenDB(path), 0);
    // Starts while the lock is held, so it succeeds only if the connection waits and tries again
    // instead of reporting busy at once.
    EXPECT_EQ(other.ExecuteSQL("INSERT INTO t VALUES (2)", path), 0) << other.GetLastErrorText();
    writer.join();
    RESLOC rows;
    ASSERT_EQ(other.SelectSQL("SELECT x FROM t ORDER BY x", &rows, path), 0);
    ASSERT_EQ(rows.GetRecordCount(), 2);
    EXPECT_EQ(rows._int(0, 0), 1);  // the writer's row came first
    EXPECT_EQ(rows._int(1, 0), 2);
}

}  // namespace
