// Statements, keys, uniqueness, the version table, opening and file fields.

#include <recordstore/record_store.h>

#include "db_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class PdbRecordStore : public PdbFixture {};

TEST_F(PdbRecordStore, NextIdIsMaxPlusOne) {
    const std::string path = MakeDatabase("k.db", "CREATE TABLE e (ID INTEGER); CREATE TABLE s (ID INTEGER);"
                                                  "INSERT INTO s VALUES (3), (7), (-2);");
    CLocalData db;
    ASSERT_EQ(ConnectToDataBase(path, db), 1);
    // MAX over an empty table is NULL, which must lead to the first ID, 1.
    EXPECT_EQ(GetNextID(db, "e", path), 1);
    // The largest of 3, 7 and -2 gives 8; counting the rows would give 4.
    EXPECT_EQ(GetNextID(db, "s", path), 8);
    EXPECT_EQ(GetNextID(db, "missing", path), 0);
    // A table name cannot be bound as a parameter, so one that is not a plain identifier must be
    // refused; the count below shows that s still exists with its three rows.
    EXPECT_EQ(GetNextID(db, "s; DROP TABLE s", path), 0);
    EXPECT_EQ(Boxes(), (Strings{"打开数据库失败", "打开数据库失败"}));
    EXPECT_EQ(Dump(path, "SELECT COUNT(*) FROM s"), "i3");
}

TEST_F(PdbRecordStore, IsValidChecksUniqueness) {
    const std::string path = MakeDatabase("v.db", "CREATE TABLE p (Type TEXT); INSERT INTO p VALUES ('A''1');");
    CLocalData db;
    // The first text is for an empty value, the second for one already in the table.
    const std::string messages[2] = {"请输入型号", "型号已存在"};
    // Unopened: an unchanged value needs no query.
    EXPECT_EQ(IsValid(db, path, "p", "Type", "A'1", "A'1", messages), 0);
    EXPECT_EQ(IsValid(db, path, "p", "Type", "", "x", messages), 1);
    // The value differs from the old one, so the table has to be asked, and without an open
    // database that is -1, not "unique".
    EXPECT_EQ(IsValid(db, path, "p", "Type", "B", "x", messages), -1);  // not open
    ASSERT_EQ(ConnectToDataBase(path, db), 1);
    EXPECT_EQ(IsValid(db, path, "p", "Type", "A'1", "x", messages), 2);
    EXPECT_EQ(IsValid(db, path, "p", "Type", "A'2", "x", messages), 0);
    EXPECT_EQ(IsValid(db, path, "p", "Nope", "A'2", "x", messages), -1);
    // The bracket would end a quoted column name and let the rest run as SQL, so this has to fail
    // like the unknown column before it.
    EXPECT_EQ(IsValid(db, path, "p", "Type]='' OR 1=1 --", "A'2", "x", messages), -1);
    // Five boxes for seven calls: the two that returned 0 show nothing.
    EXPECT_EQ(Boxes(), (Strings{"请输入型号", "检查数据有效性失败!", "型号已存在", "检查数据有效性失败!",
                                "检查数据有效性失败!"}));
}

TEST_F(PdbRecordStore, StatementsShowTheirTextOnFailure) {
    const std::string path = MakeDatabase("s.db", "CREATE TABLE t (x);");
    CLocalData db;
    ASSERT_EQ(ConnectToDataBase(path, db), 1);
    // The apostrophe travels as a bound parameter, so the text needs no escaping, and the select
    // below finds it by the same value.
    EXPECT_EQ(execDML(db, "INSERT INTO t VALUES (?)", path, "写入失败", {std::string("a'b")}), 1);
    EXPECT_EQ(execDML(db, "INSERT INTO nowhere VALUES (1)", path, "写入失败"), 0);
    // An empty message silences the box but not the result, which is why only two boxes are
    // expected at the end.
    EXPECT_EQ(execDML(db, "INSERT INTO nowhere VALUES (1)", path, ""), 0);
    RESLOC rows;
    EXPECT_EQ(SelectSQL(db, "SELECT x FROM t WHERE x = ?", &rows, path, "查询失败", 0, {std::string("a'b")}), 1);
    EXPECT_EQ(GetStringField(&rows, 0, "x", "-"), "a'b");
    EXPECT_EQ(SelectSQL(db, "SELECT nothing FROM t", &rows, path, "查询失败"), 0);
    EXPECT_EQ(Boxes(), (Strings{"写入失败", "查询失败"}));
}

TEST_F(PdbRecordStore, FieldsFallBackOnNull) {
    RESLOC rows;
    rows.SetFieldNames({"d", "i", "s"});
    rows.AddRow({2.5, std::int64_t{4}, std::string("x")});
    // std::monostate is how a row holds NULL; the defaults -1 and "-" differ from the stored
    // values, so a fallback cannot be mistaken for a read.
    rows.AddRow({std::monostate{}, std::monostate{}, std::monostate{}});
    EXPECT_EQ(GetDoubleField(&rows, 0, "d", -1), 2.5);
    EXPECT_EQ(GetIntField(&rows, 0, "i", -1), 4);
    EXPECT_EQ(GetStringField(&rows, 0, "s", "-"), "x");
    EXPECT_EQ(GetDoubleField(&rows, 1, "d", -1), -1);
    EXPECT_EQ(GetIntField(&rows, 1, "i", -1), -1);
    EXPECT_EQ(GetStringField(&rows, 1, "s", "-"), "-");
}

TEST_F(PdbRecordStore, VersionRowsAppendAndNewestWins) {
    // The newest row is the one with the highest id, 5. It is neither the last inserted nor the
    // highest version number, so choosing by either of those would give 9.0.
    const std::string path = MakeDatabase(
        "ver.db", "CREATE TABLE version (id INTEGER, version TEXT, exeversion TEXT);"
                  "INSERT INTO version VALUES (5, '2.0', 'p1'), (2, '9.0', 'p0');");
    std::string version = "unset";
    ASSERT_EQ(GetDataBaseVersion(path, version), 1);
    EXPECT_EQ(version, "2.0");
    EXPECT_EQ(UpdateDateBaseVersion(path, "2.0", "p2", 0), 0);  // equal: nothing added
    EXPECT_EQ(Dump(path, "SELECT COUNT(*) FROM version"), "i2");
    // The last argument forces a row although the version is unchanged; its id is the highest plus
    // one, 6.
    EXPECT_EQ(UpdateDateBaseVersion(path, "2.0", "p'2", 1), 1);  // forced
    EXPECT_EQ(Dump(path, "SELECT id, version, exeversion FROM version ORDER BY id DESC LIMIT 1"), "i6|2.0|p'2");
    EXPECT_EQ(UpdateDateBaseVersion(path, "2.0 ", "p3", 0), 1);  // byte-wise: a blank differs
    std::string exe;
    ASSERT_EQ(GetDBexeVersion(path, exe), 1);
    EXPECT_EQ(exe, "p3");
    EXPECT_EQ(Dump(path, "SELECT MAX(id) FROM version"), "i7");

    const std::string empty = MakeDatabase("e.db", "CREATE TABLE version (id INTEGER, version TEXT, exeversion TEXT);");
    version = "kept";
    // An empty table returns 0 without a box and leaves the caller's string alone; only the
    // missing file in the next call is reported.
    EXPECT_EQ(GetDataBaseVersion(empty, version), 0);
    EXPECT_EQ(version, "kept");
    EXPECT_EQ(GetDataBaseVersion(PathOf("none.db"), version), 0);
    EXPECT_EQ(Boxes(), (Strings{"未找到数据库文件!"}));
}

TEST_F(PdbRecordStore, OpeningAndCountingRows) {
    const std::string main = MakeDatabase("main.db", "CREATE TABLE t (x); INSERT INTO t VALUES (1), (2);");
    const std::string member = MakeDatabase("member.db", "CREATE TABLE m (y);");
    CLocalData db;
    EXPECT_EQ(ConnectToDataBase("", db), 0);
    EXPECT_EQ(OpenMainDBFile(PathOf("nothing.db"), member, db), 0);
    // The second pass calls OpenMainDBFile with main already open in db. Deleting the backups
    // first proves that each call writes them anew.
    for (int call = 0; call < 2; ++call) {
        std::filesystem::remove(main + ".Startbak");
        std::filesystem::remove(member + ".Startbak");
        ASSERT_EQ(OpenMainDBFile(main, member, db), 1);
        EXPECT_EQ(BytesOf(main + ".Startbak"), BytesOf(main));
        EXPECT_EQ(BytesOf(member + ".Startbak"), BytesOf(member));
    }
    EXPECT_TRUE(db.IsOpen(main));
    EXPECT_EQ(GetGCNum(main, "t"), 2);
    EXPECT_EQ(GetGCNum(main, "t; DELETE FROM t"), 0);
    // Three calls above return 0 but only one box appears, so two of these failures are silent.
    EXPECT_EQ(Boxes(), (Strings{"打开数据库失败！"}));
    boxes_.Clear();
    // A backup that cannot be written goes on to the opening.
    ASSERT_EQ(OpenMainDBFile(main, PathOf("absent.db"), db), 1);
    EXPECT_EQ(Boxes(), (Strings{"备份构件库失败!"}));
    boxes_.Clear();
    EXPECT_EQ(ConnectToDataBase(PathOf("absent.db"), db), 0);
    EXPECT_EQ(Boxes(), (Strings{"连接数据库文件" + PathOf("absent.db") + "失败！"}));

    CppSQLite3DB raw;
    EXPECT_EQ(ConnectToDataBase(main, raw), 1);
    EXPECT_TRUE(raw.isOpen());
    // The failed call leaves raw closed although it was open on main a moment ago.
    EXPECT_EQ(ConnectToDataBase(PathOf("absent.db"), raw), 0);
    EXPECT_FALSE(raw.isOpen());
    // SQLite creates a missing file when opened with its default flags, so a failed connection
    // must be shown to leave none behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf("absent.db")));
}

TEST_F(PdbRecordStore, FilesTravelWholeThroughBlobs) {
    const std::string path = MakeDatabase("f.db", "CREATE TABLE doc (ID INTEGER, Body BLOB); INSERT INTO doc VALUES (1, NULL);");
    const std::string file = PathOf("in.bin");
    // The length is given because the literal contains a zero byte; without it the string would
    // end after the first character.
    const std::string bytes("a\0b\xff\n'c", 7);
    std::ofstream(file, std::ios::binary) << bytes;
    std::ofstream(PathOf("empty.bin"), std::ios::binary).close();
    CLocalData db;
    ASSERT_EQ(ConnectToDataBase(path, db), 1);
    EXPECT_EQ(UpLoadFileToDB(db, path, "doc", "Body", "ID", 1, PathOf("missing.bin")), 0);
    EXPECT_EQ(UpLoadFileToDB(db, path, "doc", "Body", "ID", 1, PathOf("empty.bin")), 0);
    // An UPDATE that matches no row is no SQL error, so the failure has to be told from the number
    // of rows changed.
    EXPECT_EQ(UpLoadFileToDB(db, path, "doc", "Body", "ID", 2, file), 0);  // no such row
    EXPECT_EQ(UpLoadFileToDB(db, path, "doc", "Body]=1--", "ID", 1, file), 0);
    // A name of 500 characters is beyond the usual file name limit, so the file system reports an
    // error rather than just "not found"; the result must still be a plain 0.
    EXPECT_EQ(UpLoadFileToDB(db, path, "doc", "Body", "ID", 1, PathOf(std::string(500, 'x'))), 0);
    // None of the refused uploads may have touched the field, which is still NULL.
    EXPECT_EQ(Dump(path, "SELECT Body FROM doc"), "~");
    ASSERT_EQ(UpLoadFileToDB(db, path, "doc", "Body", "ID", 1, file), 1);

    RESLOC rows;
    ASSERT_EQ(SelectSQL(db, "SELECT Body FROM doc", &rows, path, ""), 1);
    const std::string out = PathOf("out.bin");
    ASSERT_EQ(DownLoadFileFromDB(&rows, "Body", out), 1);
    EXPECT_EQ(BytesOf(out), bytes);
    EXPECT_EQ(DownLoadFileFromDB(&rows, "Other", PathOf("o2.bin")), 0);
    ASSERT_EQ(SelectSQL(db, "SELECT NULL AS Body", &rows, path, ""), 1);
    // A NULL field must fail before the target is opened, otherwise an empty o3.bin would remain.
    EXPECT_EQ(DownLoadFileFromDB(&rows, "Body", PathOf("o3.bin")), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("o3.bin")));
}

}  // namespace
