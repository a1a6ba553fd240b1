/*
 * Checks where the solver puts its working folder and how numbered stiffness blocks travel to disk
 * and back. The tests write a block before they look at WorkFolder(), so the path they inspect
 * belongs to a folder in use. HasInfo searches the shared message list, which is why its test
 * resets the messages before it starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_fun.h"
#include "support/scratch_work.h"

namespace {

using femtest::ScratchWork;

bool HasInfo(const std::string& text) {
    for (const auto& message : calcframe::Messages())
        if (message.code == calcframe::kInfoCode && message.text == text) return true;
    return false;
}

TEST(SolverWorkFolderTest, EmptyWorkPathTakesASystemTemporaryFolder) {
    calcframe::Scoped<std::string> workPath(G_strWorkPath, "");
    calcframe::ResetMessageState();
    CFemFun fun;
    const double block[4] = {1, 2, 3, 4};
    double read[4];
    // The write returns the number of doubles stored, the read returns 1 for success. The last
    // argument is the block number.
    EXPECT_EQ(fun.WriteStiffFile(block, 4, 1), 4);
    EXPECT_EQ(fun.ReadStiffFile(read, 4, 1), 1);
    EXPECT_EQ(read[3], 4);
    EXPECT_NE(fun.WorkFolder().Path().find("/quaybench-fem-"), std::string::npos);
    // Take the path before Remove(), so the check does not depend on what Path() gives afterwards.
    const std::string folder = fun.WorkFolder().Path();
    fun.WorkFolder().Remove();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(SolverWorkFolderTest, RecordedWorkPathComesFirst) {
    ScratchWork current, recorded;
    CFemFun fun;
    fun.WorkFolder().SetWorkPath(recorded.path());
    const double block[2] = {1, 2};
    ASSERT_EQ(fun.WriteStiffFile(block, 2, 1), 2);
    // rfind from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(fun.WorkFolder().Path().rfind(recorded.path() + "temp/", 0), 0u);
    EXPECT_TRUE(current.TempEntries().empty());
    // A copy keeps the recorded path but never shares the folder.
    CFemFun copy = fun;
    ASSERT_EQ(copy.WriteStiffFile(block, 2, 1), 2);
    EXPECT_NE(copy.WorkFolder().Path(), fun.WorkFolder().Path());
    EXPECT_EQ(recorded.TempEntries().size(), 2u);
}

TEST(SolverWorkFolderTest, BlockFileReadsAndWrites) {
    ScratchWork work;
    calcframe::ResetMessageState();
    CFemFun fun;
    const double block[3] = {1.5, -2.5, 3.5};
    double read[6] = {};
    ASSERT_EQ(fun.WriteStiffFile(block, 3, 2), 3);
    ASSERT_EQ(fun.ReadStiffFile(read, 3, 2), 1);
    EXPECT_EQ(read[1], -2.5);
    // The block holds 3 doubles and 6 are asked for; the buffer has room for 6, so the request
    // stays in bounds.
    EXPECT_EQ(fun.ReadStiffFile(read, 6, 2), 0);  // short read
    EXPECT_EQ(fun.ReadStiffFile(read, 3, 1), 0);  // never written
    // Block numbers start at 1, so 0 is refused with a count of 0 and a message.
    EXPECT_EQ(fun.WriteStiffFile(block, 3, 0), 0);
    EXPECT_TRUE(HasInfo("刚度阵文件序号错误!"));
    const std::string folder = fun.WorkFolder().Path();
    fun.WorkFolder().Remove();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

}  // namespace
