/*
 * Checks how the bending and axial result objects store their two values: a header line naming the
 * kind, then one line with both numbers. Saving and loading go through real files in a temporary
 * folder, and the exact bytes are compared. A wrong header or missing file makes LoadData return
 * 0, while an unusable value line still returns 1; in both cases the old values stay.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tendoncalc/wanqu_result.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a test loads it.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test's files in a folder of its own, removed after it.
class TcResultFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tc-result-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Path(const char* name) const { return folder_ + name; }

private:
    std::string folder_;
};

TEST_F(TcResultFiles, FreshSaveAndRoundTrip) {
    CWanQuResult wanqu;
    EXPECT_EQ(wanqu.bModified(), 0);
    ASSERT_EQ(wanqu.SaveData(Path("tc_wanqu.res")), 1);
    EXPECT_EQ(ReadFile(Path("tc_wanqu.res")), "WanQu20\n0.000000,0.000000\n");
    CZhouXinResult zhouxin;
    ASSERT_EQ(zhouxin.SaveData(Path("tc_zhouxin.res")), 1);
    EXPECT_EQ(ReadFile(Path("tc_zhouxin.res")), "ZhouXin20\n0.000000,0.000000\n");

    // Both numbers are exact in binary and in six decimals, so the round trip can be compared for
    // equality.
    wanqu.fValue1 = 1.5f;
    wanqu.fValue2 = -2.25f;
    ASSERT_EQ(wanqu.SaveData(Path("tc_wanqu.res")), 1);
    CWanQuResult back;
    ASSERT_EQ(back.LoadData(Path("tc_wanqu.res")), 1);
    EXPECT_EQ(back.fValue1, 1.5f);
    EXPECT_EQ(back.fValue2, -2.25f);
}

TEST_F(TcResultFiles, OtherKindOrMissingFileIsRefused) {
    CWanQuResult wanqu;
    wanqu.fValue1 = 3;
    ASSERT_EQ(wanqu.SaveData(Path("tc_kind.res")), 1);
    CZhouXinResult zhouxin;
    zhouxin.fValue1 = 7;
    zhouxin.fValue2 = 8;
    EXPECT_EQ(zhouxin.LoadData(Path("tc_kind.res")), 0);
    EXPECT_EQ(zhouxin.fValue1, 7);
    EXPECT_EQ(zhouxin.fValue2, 8);
    EXPECT_EQ(zhouxin.LoadData(Path("tc_missing.res")), 0);
    EXPECT_EQ(wanqu.SaveData(Path("no_such_folder/tc.res")), 0);
}

TEST_F(TcResultFiles, BadValueLineKeepsTheValues) {
    // A line is taken whole or not at all: in "nan,1" and "1e99,2" the second number is fine but
    // is not stored either. 1e99 does not fit a float.
    for (const char* line : {"abc,def\n", "nan,1\n", "1e99,2\n", "## only a comment\n", ""}) {
        WriteFile(Path("tc_bad.res"), std::string("ZhouXin20\r\n") + line);
        CZhouXinResult r;
        r.fValue1 = 4;
        r.fValue2 = 5;
        EXPECT_EQ(r.LoadData(Path("tc_bad.res")), 1) << line;
        EXPECT_EQ(r.fValue1, 4) << line;
        EXPECT_EQ(r.fValue2, 5) << line;
    }
}

}  // namespace
