/*
 * Tests CheckWorkPath on real folders below a scratch folder that each test gets anew, together
 * with one plain file, f.txt. The cases cover the three results, 1, 0 and -1, and also what is or
 * isn't left on disk afterwards.
 */
#include <gtest/gtest.h>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "launcher/runner.h"
#include "scratch_folder.h"

namespace {

using winport_test::ScratchFolder;

class CheckWorkPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        ASSERT_TRUE(winport::WriteFileAtomic(scratch.File("f.txt"), "x"));
    }
    ScratchFolder scratch;
};

TEST_F(CheckWorkPathTest, ExistingFolderWithOrWithoutFinalSlash) {
    EXPECT_EQ(CheckWorkPath(scratch.path()), 1);
    std::string bare = scratch.path();
    // Takes off the final slash, so both spellings of one folder are tried.
    bare.pop_back();
    EXPECT_EQ(CheckWorkPath(bare), 1);
    EXPECT_EQ(CheckWorkPath("/"), 1);
}

TEST_F(CheckWorkPathTest, FilesWildcardsAndRelativePathsAreNotUsable) {
    EXPECT_EQ(CheckWorkPath(scratch.File("f.txt")), 0);
    EXPECT_EQ(CheckWorkPath(scratch.File("f.txt/")), 0);
    // Refused whether or not something of that name exists.
    ASSERT_TRUE(winport::CreateFolders(scratch.File("*")));
    for (const char* name : {"*", "f?txt", "a\"b", "a<b", "a>b", "new*/"}) {
        EXPECT_EQ(CheckWorkPath(scratch.File(name)), 0) << name;
    }
    // Shows that the wildcard test comes before any mkdir.
    EXPECT_FALSE(winport::FolderExists(scratch.File("new*")));
    EXPECT_EQ(CheckWorkPath("relative/folder/"), 0);
    EXPECT_EQ(CheckWorkPath(""), 0);
    EXPECT_FALSE(winport::FolderExists("relative"));
}

TEST_F(CheckWorkPathTest, CreatesMissingFoldersOutermostFirst) {
    const std::string path = scratch.File("a/b/c/");
    EXPECT_EQ(CheckWorkPath(path), 1);
    EXPECT_TRUE(winport::FolderExists(scratch.File("a")));
    EXPECT_TRUE(winport::FolderExists(scratch.File("a/b")));
    EXPECT_TRUE(winport::FolderExists(path));
    // The second call finds the folder through stat and must not try to make it again.
    EXPECT_EQ(CheckWorkPath(path), 1);
}

TEST_F(CheckWorkPathTest, BelowAFileNothingIsCreated) {
    // The recursion climbs from y to x to f.txt, and the 0 found there is passed back down without
    // a mkdir.
    EXPECT_EQ(CheckWorkPath(scratch.File("f.txt/x/y/")), 0);
    EXPECT_EQ(CheckWorkPath(scratch.File("f.txt/x")), 0);
    EXPECT_TRUE(winport::FileExists(scratch.File("f.txt")));
}

TEST_F(CheckWorkPathTest, UncreatableFolderIsAnError) {
    // Nothing can be made below /proc, not even by root.
    EXPECT_EQ(CheckWorkPath("/proc/quaybench-none/work/"), -1);
    EXPECT_EQ(CheckWorkPath("/proc/quaybench-none"), -1);
}

}  // namespace
