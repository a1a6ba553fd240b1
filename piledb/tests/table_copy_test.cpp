// Copies of whole tables, transfers between databases and restructuring.

#include <cstdlib>

#include <recordstore/record_store.h>
#include <recordstore/table_transfer.h>

#include "db_fixture.h"

namespace {

// The tests build small SQLite files through the fixture, run a copy, transfer or restructuring
// call on them and read the outcome back. Success is 1 and refusal or failure is 0. Dump gives
// rows as text for comparison: cells are split by "|", rows by ";", integers start with i, reals
// with r, and NULL shows as "~". Where a call has to fail, the destination's bytes are compared
// with those taken before it, so a partial write would show as well.
class PdbTableCopy : public PdbFixture {};

constexpr const char* kMixed =
    "CREATE TABLE a (ID INTEGER PRIMARY KEY, n INTEGER, r REAL, t TEXT, b BLOB, z REAL);"
    "CREATE TABLE b (ID INTEGER, v TEXT);";

TEST_F(PdbTableCopy, CellsKeepTheirTypes) {
    const std::string source = MakeDatabase(
        "src.db", std::string(kMixed) +
                      "INSERT INTO a VALUES (1, 42, 2.5, 'it''s', x'00ff10', NULL), (2, NULL, -1e-7, NULL, NULL, 3);"
                      "INSERT INTO b VALUES (9, 'B');");
    // The 'old' rows have IDs the source lacks (5 in a, 1 in b), so the dumps below also prove
    // that a copy replaces a table's rows and doesn't merge them.
    const std::string destination =
        MakeDatabase("dst.db", std::string(kMixed) + "INSERT INTO a (ID, t) VALUES (5, 'old'); INSERT INTO b VALUES (1, 'old');");
    ASSERT_EQ(CopyTabData(source, destination, {"a", "b"}), 1);
    EXPECT_EQ(Dump(destination, "SELECT * FROM a ORDER BY ID"),
              "i1|i42|r2.500000|it's|<3 bytes>|~;i2|~|r-0.000000|~|~|r3.000000");
    // Dump prints reals with six decimals, so -1e-7 appears above as r-0.000000. Comparing inside
    // SQL shows that the full value arrived.
    EXPECT_EQ(Dump(destination, "SELECT typeof(r), r = -1e-7 FROM a WHERE ID = 2"), "real|i1");
    // Dump shows a blob only by its length; the hex text also proves that the leading zero byte
    // did not cut it short.
    EXPECT_EQ(Dump(destination, "SELECT hex(b) FROM a WHERE ID = 1"), "00FF10");
    EXPECT_EQ(Dump(destination, "SELECT * FROM b"), "i9|B");
    EXPECT_FALSE(std::filesystem::exists(destination + "bak.db"));
}

TEST_F(PdbTableCopy, FailedCopyLeavesTheDestination) {
    const std::string source = MakeDatabase("src.db", std::string(kMixed) + "INSERT INTO a (ID, t) VALUES (1, 'new');"
                                                                            "CREATE TABLE c (q);");
    const std::string destination =
        MakeDatabase("dst.db", std::string(kMixed) + "INSERT INTO a (ID, t) VALUES (5, 'old');"
                                                      "CREATE TABLE c (q NOT NULL); INSERT INTO c VALUES (1);");
    Run(source, "INSERT INTO c VALUES (NULL);");  // breaks the destination's constraint
    const std::string before = BytesOf(destination);
    struct Case {
        std::vector<std::string> tables;
    };
    // In the first case a can be copied and only c fails, on NOT NULL, so unchanged bytes mean
    // that the rows already written to a were undone too. The second names a table neither file
    // has, the third a name with a closing bracket and further SQL.
    for (const Case& c : {Case{{"a", "c"}}, Case{{"a", "missing"}}, Case{{"a", "a];DROP TABLE a;--"}}}) {
        SCOPED_TRACE(c.tables.back());
        EXPECT_EQ(CopyTabData(source, destination, c.tables), 0);
        EXPECT_EQ(BytesOf(destination), before);
        EXPECT_TRUE(std::filesystem::exists(destination + "bak.db"));
        // The backup stays after a failure. It is removed here so that the next case's check can't
        // be met by this one's file.
        std::filesystem::remove(destination + "bak.db");
    }
    // A destination that cannot be copied.
    EXPECT_EQ(CopyTabData(source, PathOf("none.db"), {"a"}), 0);
    // The failed call must not leave an empty database behind, which SQLite would readily create
    // on opening a missing path.
    EXPECT_FALSE(std::filesystem::exists(PathOf("none.db")));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"备份目的表失败！"});
}

TEST_F(PdbTableCopy, TransferBringsTheDestinationUp) {
    const std::string source = MakeDatabase(
        "src.db", "CREATE TABLE keep (ID INTEGER, Name TEXT, Extra REAL); INSERT INTO keep VALUES (1, 'k', 0.5);"
                  "CREATE TABLE fresh (ID INTEGER, Note TEXT); INSERT INTO fresh VALUES (3, 'f''g');"
                  "CREATE TABLE MSysObjects (x); CREATE TABLE TMP_work (x); CREATE TABLE oldTMP (x);");
    const std::string destination =
        MakeDatabase("dst.db", "CREATE TABLE keep (ID INTEGER, Name TEXT); INSERT INTO keep VALUES (7, 'gone');");
    ASSERT_EQ(TransMDBtoDB(source, destination, 0, nullptr), 1);
    // keep stays and fresh is created, while MSysObjects and the two names containing TMP, at the
    // start or at the end, are not carried over.
    EXPECT_EQ(Dump(destination, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "fresh;keep");
    // The row with ID 7 is gone and Extra has its value: the column is added before the source's
    // rows replace the old ones.
    EXPECT_EQ(Dump(destination, "SELECT * FROM keep"), "i1|k|r0.500000");
    EXPECT_EQ(Dump(destination, "SELECT type FROM pragma_table_info('keep') WHERE name = 'Extra'"), "REAL");
    EXPECT_EQ(Dump(destination, "SELECT * FROM fresh"), "i3|f'g");

    const std::string hostile = MakeDatabase("bad.db", "CREATE TABLE fine (x); CREATE TABLE \"x];DROP\" (y);");
    const std::string before = BytesOf(destination);
    // One unacceptable table name refuses the whole transfer: the harmless table fine must not
    // arrive either, which the byte comparison covers.
    EXPECT_EQ(TransMDBtoDB(hostile, destination, 0, nullptr), 0);
    EXPECT_EQ(BytesOf(destination), before);
    EXPECT_EQ(TransMDBtoDB(PathOf("none.db"), destination, 0, nullptr), 0);
}

TEST_F(PdbTableCopy, ReplacedStructureKeepsTheRows) {
    const std::string tmp = PathOf("tmp");
    std::filesystem::create_directory(tmp);
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = previous ? previous : "";
    setenv("TMPDIR", tmp.c_str(), 1);

    const std::string structure = MakeDatabase("s.db", "CREATE TABLE t (ID INTEGER, Name TEXT, Added REAL);");
    const std::string target =
        MakeDatabase("t.db", "CREATE TABLE t (ID INTEGER, Name TEXT); INSERT INTO t VALUES (1, 'a'), (2, NULL);");
    // Results go into locals and are judged after TMPDIR is restored. An ASSERT placed here would
    // return early on failure and leave the changed variable to later tests.
    const int result = ReplaceTabStruct(structure, target, "t", "t_old");
    const bool tmpEmpty = std::filesystem::is_empty(tmp);
    EXPECT_EQ(ReplaceTabStruct(structure, target, "missing", "m_old"), 0);
    const bool tmpEmptyAfterFailure = std::filesystem::is_empty(tmp);
    if (previous)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");

    ASSERT_EQ(result, 1);
    EXPECT_TRUE(tmpEmpty);
    EXPECT_TRUE(tmpEmptyAfterFailure);
    EXPECT_EQ(Dump(target, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "t;t_old");
    // Rows are carried over by the columns both structures share, so Added is NULL in each, while
    // t_old keeps the former two-column table.
    EXPECT_EQ(Dump(target, "SELECT * FROM t ORDER BY ID"), "i1|a|~;i2|~|~");
    EXPECT_EQ(Dump(target, "SELECT * FROM t_old ORDER BY ID"), "i1|a;i2|~");
}

TEST_F(PdbTableCopy, WideTablesAreRefused) {
    std::string columns;
    // The bound is inclusive, so the table gets columns c0 to c<kMaxCopiedColumns>, one more than
    // the limit.
    for (int i = 0; i <= CTableTransfer::kMaxCopiedColumns; ++i) columns += (i ? ", c" : "c") + std::to_string(i);
    // The source needs a row: with an empty table, the count of 0 below would also hold after a
    // copy that went through.
    const std::string script = "CREATE TABLE w (" + columns + "); INSERT INTO w (c0) VALUES (1);";
    const std::string source = MakeDatabase("src.db", script);
    const std::string destination = MakeDatabase("dst.db", "CREATE TABLE w (" + columns + ");");
    EXPECT_EQ(CTableTransfer(source, destination).CopyRows("w", "w"), 0);
    EXPECT_EQ(Dump(destination, "SELECT COUNT(*) FROM w"), "i0");
}

}  // namespace
