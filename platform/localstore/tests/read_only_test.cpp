// Opening a database for reading only.

#include <fstream>
#include <iterator>

#include <localstore/local_data.h>

#include "store_fixture.h"

namespace {

// Checks that a database opened with kReadOnly can be queried but not changed. The file's bytes
// are compared before and after, and a second open without the flag shows that writing then works.
class LocalStoreReadOnly : public StoreFixture {};

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads in binary mode and keeps every byte, so the comparison notices any change in the file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LocalStoreReadOnly, ReadsButNeverWrites) {
    const std::string path = MakeDatabase("r.db", "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (4);");
    const std::string before = BytesOf(path);
    CLocalData db;
    // Read-only mode must not create a missing file either.
    EXPECT_EQ(db.OpenDB(PathOf("missing.db"), CLocalData::kReadOnly), CLocalData::kNotOpen);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing.db")));

    ASSERT_EQ(db.OpenDB(path, CLocalData::kReadOnly), CLocalData::kOk);
    RESLOC rows;
    ASSERT_EQ(db.SelectSQL("SELECT x FROM t", &rows, path), CLocalData::kOk);
    EXPECT_EQ(rows._int(0, 0), 4);
    EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (5)", path), CLocalData::kFailed);
    EXPECT_NE(db.GetLastErrorText(), "");
    EXPECT_EQ(db.ExecuteSQL("CREATE TABLE u (y)", path), CLocalData::kFailed);
    EXPECT_EQ(db.CloseDB(path), CLocalData::kOk);
    // Compared after CloseDB, so a write made while closing would be noticed too.
    EXPECT_EQ(BytesOf(path), before);

    // Read-write is still the default.
    ASSERT_EQ(db.OpenDB(path), CLocalData::kOk);
    // The limit belonged to the connection that was closed, not to the file or the CLocalData
    // object.
    EXPECT_EQ(db.ExecuteSQL("INSERT INTO t VALUES (5)", path), CLocalData::kOk);
}

}  // namespace
