// The table catalogue: listing, columns, creating, adding columns, renaming,
// and identifiers that are refused before any SQL runs.

#include <localstore/identifiers.h>
#include <localstore/local_data_x.h>

#include "store_fixture.h"

namespace {

// Exercises the table catalogue on small database files made with raw SQLite. The identifier and
// type rules are checked directly first. One test then creates, extends and renames a table, each
// step relying on the one before, and another passes unusable names, types and column lists and
// looks at the tables afterwards. A status of 0 means success.
class LocalStoreCatalogue : public StoreFixture {};

TEST_F(LocalStoreCatalogue, IdentifierAndTypeWhitelists) {
    for (const char* good : {"t", "_x", "BZ_PHC", "MEPROPERTY_LPILE", "a1"}) {
        EXPECT_TRUE(localstore::IsSafeIdentifier(good)) << good;
        EXPECT_EQ(localstore::QuoteIdentifier(good), std::string("[") + good + "]");
    }
    // A closing bracket matters most here, because it would end the [name] form and let the rest
    // be read as SQL. A leading digit, a space and non-ASCII letters are refused as well.
    for (const char* bad : {"", "1a", "a b", "a]b", "t; DROP TABLE u", "名称", "a-b", "a'b", "[t]"}) {
        EXPECT_FALSE(localstore::IsSafeIdentifier(bad)) << bad;
        EXPECT_EQ(localstore::QuoteIdentifier(bad), "") << bad;
    }
    for (const char* good : {"", "INTEGER", "VARCHAR(50)", "NUMERIC(10, 2)", "DOUBLE PRECISION", "varchar (20)"})
        EXPECT_TRUE(localstore::IsSafeTypeName(good)) << good;
    // A parenthesis or comma in the wrong place would end the column and start something else, so
    // only a plain type with an optional size passes.
    for (const char* bad : {"INT)", "TEXT DEFAULT 'x'", "REAL; DROP TABLE u", "INT  PRIMARY", "(5)", "TEXT,b INT"})
        EXPECT_FALSE(localstore::IsSafeTypeName(bad)) << bad;
}

TEST_F(LocalStoreCatalogue, CreateAddRenameAndReadBack) {
    const std::string path = MakeDatabase("k.db", "CREATE TABLE first (a INTEGER); CREATE TABLE second (b TEXT);");
    CLocalDataX db;
    ASSERT_EQ(db.OpenDB(path), 0);
    RESLOCX made;
    made.tableName = "third";
    made.fields = {{"ID", "INTEGER"}, {"Name", "VARCHAR(50)"}, {"Value", "REAL"}};
    ASSERT_EQ(db.CreateTable(made, path), 0) << db.GetLastErrorText();
    // Two tables come from the script and one from CreateTable, so the last index is 2 and index 3
    // must read as empty.
    ASSERT_EQ(db.GetTableCount(path), 3);
    EXPECT_EQ(db.GetTableName(0, path), "first");
    EXPECT_EQ(db.GetTableName(2, path), "third");
    EXPECT_EQ(db.GetTableName(3, path), "");

    ASSERT_EQ(db.AddField("third", {"Note", "Count"}, {"TEXT", "INTEGER"}, 50, 0, path), 0) << db.GetLastErrorText();
    RESLOCX info;
    ASSERT_EQ(db.GetTableInfo("third", info, path), 0);
    EXPECT_EQ(info.tableName, "third");
    // Three columns from CreateTable and two from AddField, which puts Count at index 4.
    ASSERT_EQ(info.GetFieldCount(), 5);
    EXPECT_EQ(info.GetFieldName(1), "Name");
    EXPECT_EQ(info.GetFieldType(1), "VARCHAR(50)");
    EXPECT_EQ(info.GetFieldName(4), "Count");
    EXPECT_EQ(info.GetFieldType(4), "INTEGER");

    ASSERT_EQ(db.UpdateTableName("third", "renamed", path), 0);
    std::vector<std::string> names;
    ASSERT_EQ(db.GetFieldNames("renamed", names, path), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "Name", "Value", "Note", "Count"}));
    EXPECT_EQ(db.GetTableName(2, path), "renamed");  // keeps its place
    // After the rename the old name has no columns, which GetTableInfo reports as a failure.
    EXPECT_NE(db.GetTableInfo("third", info, path), 0);

    // A column that already exists makes the whole addition fail: none added.
    EXPECT_NE(db.AddField("renamed", {"Extra", "Name"}, {"TEXT", "TEXT"}, 50, 0, path), 0);
    ASSERT_EQ(db.GetFieldNames("renamed", names, path), 0);
    // Extra is added before Name collides, so a count of five and not six shows that the savepoint
    // took it back.
    EXPECT_EQ(names.size(), 5u);
}

TEST_F(LocalStoreCatalogue, UnsafeNamesAreRefusedBeforeAnySql) {
    const std::string path = MakeDatabase("u.db", "CREATE TABLE t (a); CREATE TABLE u (b);");
    CLocalDataX db;
    ASSERT_EQ(db.OpenDB(path), 0);
    RESLOCX info;
    EXPECT_NE(db.GetTableInfo("t; DROP TABLE u", info, path), 0);
    EXPECT_NE(db.UpdateTableName("t", "x]; DROP TABLE u; --", path), 0);
    EXPECT_NE(db.UpdateTableName("u) ; DROP TABLE t", "v", path), 0);
    EXPECT_NE(db.AddField("t", {"c"}, {"TEXT); DROP TABLE u; --"}, 50, 0, path), 0);
    EXPECT_NE(db.AddField("t", {"c d"}, {"TEXT"}, 50, 0, path), 0);
    // One name with no type: the two lists must have the same length.
    EXPECT_NE(db.AddField("t", {"c"}, {}, 50, 0, path), 0);
    RESLOCX bad;
    bad.tableName = "v";
    // The comma would turn one declared field into two columns.
    bad.fields = {{"a", "INT, b TEXT"}};
    EXPECT_NE(db.CreateTable(bad, path), 0);
    bad.fields = {};
    EXPECT_NE(db.CreateTable(bad, path), 0);
    EXPECT_NE(db.GetLastErrorText(), "");
    // Two tables, with u still second, show that no DROP TABLE hidden in a name took effect.
    EXPECT_EQ(db.GetTableCount(path), 2);
    EXPECT_EQ(db.GetTableName(1, path), "u");
    // This path was never opened, so the count is -1, not the 0 of an empty database.
    EXPECT_EQ(db.GetTableCount(PathOf("closed.db")), -1);
}

}  // namespace
