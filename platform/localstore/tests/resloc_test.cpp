// Reading cells: conversions, NULL, names, text written in GBK, out of range.

#include <climits>

#include <localstore/local_data.h>

#include "store_fixture.h"

namespace {

// Checks how RESLOC presents values that really came out of SQLite. The first test reads two rows
// through each conversion, then through bad positions, an unknown name and an empty result. The
// second stores the same word in two encodings and expects the same text from both.
class LocalStoreRows : public StoreFixture {};

TEST_F(LocalStoreRows, CellsConvertInTheCLocale) {
    // The second row carries the awkward values: an integer beyond int, a negative fraction and
    // text that is no number. Column n has no type and holds NULL.
    const std::string path = MakeDatabase(
        "c.db",
        "CREATE TABLE c (i INTEGER, r REAL, t TEXT, n);"
        "INSERT INTO c VALUES (42, 2.5, '1.75', NULL);"
        "INSERT INTO c VALUES (9000000000, -0.125, 'abc', NULL);");
    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    RESLOC rows;
    ASSERT_EQ(db.SelectSQL("SELECT i, r, t, n FROM c ORDER BY rowid", &rows, path), 0);
    ASSERT_EQ(rows.GetRecordCount(), 2);
    ASSERT_EQ(rows.GetFieldCount(), 4);
    EXPECT_EQ(rows.GetFieldName(2), "t");
    EXPECT_EQ(rows.GetFieldIndex("R"), 1);

    EXPECT_EQ(rows._int(0, "I"), 42);
    EXPECT_EQ(rows._str(0, "i"), "42");
    EXPECT_EQ(rows._dabl(0, "i"), 42.0);
    EXPECT_EQ(rows._str(0, "r"), "2.5");
    // The fraction is cut off, not rounded: 2.5 gives 2, and the text '1.75' gives 1 below.
    EXPECT_EQ(rows._int(0, "r"), 2);
    EXPECT_EQ(rows._dabl(0, "t"), 1.75);
    EXPECT_EQ(rows._int(0, "t"), 1);
    EXPECT_EQ(rows._int(1, "i"), INT_MAX);  // too large for int
    // The same cell that is clamped as an int keeps its full value as a double.
    EXPECT_EQ(rows._dabl(1, "i"), 9e9);
    // 'abc' does not start with a number, so it reads as 0.
    EXPECT_EQ(rows._dabl(1, "t"), 0.0);

    EXPECT_TRUE(rows.FieldIsNull(0, "n"));
    EXPECT_EQ(rows._int(0, "n"), 0);
    EXPECT_EQ(rows._dabl(0, "n"), 0.0);
    EXPECT_EQ(rows._str(0, "n"), "");
    EXPECT_FALSE(rows.FieldIsNull(0, "i"));

    // Out of range and unknown names read like NULL.
    for (auto [row, column] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{0, -1}}) {
        // With two rows and four columns, row 2 and column 4 are the first positions past the end;
        // -1 is the one before the start.
        EXPECT_TRUE(rows.FieldIsNull(row, column));
        EXPECT_EQ(rows._int(row, column), 0);
        EXPECT_EQ(rows._str(row, column), "");
    }
    // An unknown name is looked up as column -1 and so takes the same path as the cases above.
    EXPECT_TRUE(rows.FieldIsNull(0, "missing"));
    EXPECT_EQ(rows._dabl(0, "missing"), 0.0);
    EXPECT_EQ(rows.GetFieldName(9), "");

    // An empty result still names its columns.
    ASSERT_EQ(db.SelectSQL("SELECT i AS first, t FROM c WHERE 0", &rows, path), 0);
    EXPECT_EQ(rows.GetRecordCount(), 0);
    EXPECT_EQ(rows.GetFieldName(0), "first");
}

TEST_F(LocalStoreRows, TextWrittenInGbkReadsAsUtf8) {
    const std::string path = MakeDatabase("g.db", "CREATE TABLE g (Name TEXT);");
    // Written with raw SQLite so that the bytes land in the file exactly as given.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "INSERT INTO g VALUES (?)", -1, &insert, nullptr), SQLITE_OK);
    const char gbk[] = "\xB2\xC4\xC1\xCF";  // 材料 in GBK
    // SQLITE_STATIC means SQLite makes no copy, so gbk has to stay alive until the step is done.
    sqlite3_bind_text(insert, 1, gbk, 4, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(raw);

    CLocalData db;
    ASSERT_EQ(db.OpenDB(path), 0);
    // The second row goes in as UTF-8, so one column holds both encodings and the reader must
    // decide for each value.
    ASSERT_EQ(db.ExecuteSQL("INSERT INTO g VALUES (?)", path, {"材料"}), 0);
    RESLOC rows;
    ASSERT_EQ(db.SelectSQL("SELECT Name FROM g ORDER BY rowid", &rows, path), 0);
    ASSERT_EQ(rows.GetRecordCount(), 2);
    EXPECT_EQ(rows._str(0, 0), "材料");
    EXPECT_EQ(rows._str(1, 0), "材料");
}

}  // namespace
