// The result file: its tag line, written and checked.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace zt_res_file_test {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ZtReportResultFile : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // TearDown removes it even after a failed ASSERT.
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("zt_res_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ZtReportResultFile, HoldsOnlyItsTagAndReadsItBack) {
    CZhengTiWenDingRes res;
    res.m_dK = {0.855, 1.2};  // results are not stored
    const fs::path path = folder / "ZadeZuz_ZTWD.res";
    ASSERT_EQ(res.SaveData(path.string()), 1);
    EXPECT_EQ(FileBytes(path), "ZTWDRes10\n");
    // A fresh object does the loading, so nothing left in res can help it; bModified is then asked
    // of res, the one that saved.
    EXPECT_EQ(CZhengTiWenDingRes().LoadData(path.string()), 1);
    EXPECT_EQ(res.bModified(), 0);
}

TEST_F(ZtReportResultFile, RefusesAForeignTagAndAMissingFile) {
    const fs::path foreign = folder / "other.res";
    // The temporary stream is closed at the end of this statement, so the tag is on disk before
    // LoadData reads it.
    std::ofstream(foreign) << "BLLRes10\n";
    CZhengTiWenDingRes res;
    EXPECT_EQ(res.LoadData(foreign.string()), 0);
    EXPECT_EQ(res.LoadData((folder / "none.res").string()), 0);
    // SaveData doesn't create a missing folder; it returns 0.
    EXPECT_EQ(res.SaveData((folder / "no-folder" / "x.res").string()), 0);
}

}  // namespace zt_res_file_test
