/*
 * Checks the path helpers, first the ones that only rework strings and then those that ask the
 * file system or the loader. Folder strings end in '/', so a folder and a file name can simply be
 * put together. Tests that touch the disk work in a scratch folder, and those that change the
 * current folder hold a guard that puts it back, since that folder belongs to the whole process.
 */
#include "winport/paths.h"

#include "scratch_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PathCase {
    const char* in;
    const char* expected;
};

TEST(PathsTest, PluginFilePathMapsTableEntriesToOurLayout) {
    // Backslashes become '/', and a final .dll in any letter case becomes .so. The ending counts
    // only at the very end, so notes.dll.txt stays as it is.
    const PathCase cases[] = {
        {"GRQW\\EarthThrust.dll", "GRQW/EarthThrust.so"},
        {"PDQW\\PileCap.DLL", "PDQW/PileCap.so"},
        {"GRQW\\Sub\\Tool.Dll", "GRQW/Sub/Tool.so"},
        {"GRQW/Already.so", "GRQW/Already.so"},
        {"Tool.dll", "Tool.so"},
        {"notes.dll.txt", "notes.dll.txt"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(winport::PluginFilePath(c.in), c.expected) << c.in;
}

TEST(PathsTest, FolderStringsAndComponents) {
    const PathCase asFolder[] = {{"", ""}, {"a", "a/"}, {"a/", "a/"}, {"/", "/"}, {"/x/y", "/x/y/"}};
    for (const auto& c : asFolder) EXPECT_EQ(winport::AsFolder(c.in), c.expected) << c.in;

    // FolderOf keeps the final '/', so its result followed by FileNameOf gives the input again:
    // "a/b/c.txt" splits into "a/b/" and "c.txt", and "a/b/" into itself and an empty name.
    const PathCase folderOf[] = {{"a/b/c.txt", "a/b/"}, {"c.txt", ""}, {"/c", "/"}, {"a/b/", "a/b/"}};
    for (const auto& c : folderOf) EXPECT_EQ(winport::FolderOf(c.in), c.expected) << c.in;

    const PathCase fileNameOf[] = {{"a/b/c.txt", "c.txt"}, {"c.txt", "c.txt"}, {"a/b/", ""}};
    for (const auto& c : fileNameOf) EXPECT_EQ(winport::FileNameOf(c.in), c.expected) << c.in;

    EXPECT_EQ(winport::FromWindowsPath("D:\\Work\\Quay 1\\a.dat"), "D:/Work/Quay 1/a.dat");
}

TEST(PathsTest, JoinPathPutsExactlyOneSeparatorBetween) {
    struct JoinCase {
        const char* a;
        const char* b;
        const char* expected;
    };
    // All separators at the joint shrink to one, while one at the end of the second part stays:
    // "a//" and "b/" give "a/b/". An empty part adds no separator, so "" and "b" do not turn into
    // the absolute "/b".
    const JoinCase cases[] = {
        {"a", "b", "a/b"},   {"a/", "b", "a/b"}, {"a/", "/b", "a/b"}, {"a//", "b/", "a/b/"},
        {"", "b", "b"},      {"a", "", "a"},     {"/", "b", "/b"},    {"/w/", "x/y.dat", "/w/x/y.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(winport::JoinPath(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(PathsTest, CurrentFolderGuardRestoresTheFolder) {
    winport_test::ScratchFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const std::string before = winport::CurrentFolder();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), '/');
    {
        // The guard remembers the folder when it is made and goes back to it at the end of the
        // block.
        winport::CurrentFolderGuard guard;
        EXPECT_EQ(guard.Saved(), before);
        ASSERT_TRUE(winport::SetCurrentFolder(temp.path()));
        EXPECT_NE(winport::CurrentFolder(), before);
    }
    EXPECT_EQ(winport::CurrentFolder(), before);
    EXPECT_FALSE(winport::SetCurrentFolder(temp.path() + "missing/"));
    EXPECT_FALSE(winport::SetCurrentFolder(""));
}

TEST(PathsTest, CreateFoldersMakesMissingParents) {
    winport_test::ScratchFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const std::string nested = temp.path() + "a/b c/d";
    EXPECT_FALSE(winport::FolderExists(nested));
    EXPECT_TRUE(winport::CreateFolders(nested));
    EXPECT_TRUE(winport::FolderExists(nested));
    EXPECT_TRUE(winport::CreateFolders(nested + "/"));  // already there
    EXPECT_TRUE(winport::CreateFolders(temp.path() + "e/f/"));
    EXPECT_TRUE(winport::FolderExists(temp.path() + "e/f"));

    // A file in the way.
    std::ofstream(temp.path() + "file").put('x');
    EXPECT_TRUE(winport::FileExists(temp.path() + "file"));
    EXPECT_FALSE(winport::FolderExists(temp.path() + "file"));
    EXPECT_FALSE(winport::FileExists(temp.path() + "a"));
    // A plain file cannot be a parent folder, so nothing can be made below it.
    EXPECT_FALSE(winport::CreateFolders(temp.path() + "file/sub"));
    EXPECT_FALSE(winport::CreateFolders(""));
}

TEST(PathsTest, FreeDiskSpace) {
    winport_test::ScratchFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const auto free = winport::FreeDiskSpace(temp.path());
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
    // A failed query gives no value, which keeps it apart from a full disk with 0 bytes free.
    EXPECT_FALSE(winport::FreeDiskSpace(temp.path() + "missing/").has_value());
}

// Gives an address inside the test program itself, where AsFolder lies in the shared library.
void FunctionOfTheTestProgram() {}

TEST(PathsTest, ModulePathOfAnAddress) {
    const std::string library = winport::ModulePathOf(reinterpret_cast<const void*>(&winport::AsFolder));
    // The ending compared below has 14 characters; a shorter path would make size() - 14 wrap
    // around and substr throw.
    ASSERT_GE(library.size(), 15u);
    EXPECT_EQ(library.front(), '/');
    EXPECT_EQ(library.substr(library.size() - 14), "/libWinPort.so");

    // The program itself: its own path, even after the current folder moved.
    winport_test::ScratchFolder temp;
    // Declared after temp and so destroyed first: the process leaves the scratch folder before
    // that is removed.
    winport::CurrentFolderGuard guard;
    ASSERT_TRUE(winport::SetCurrentFolder(temp.path()));
    const std::string program = winport::ModulePathOf(reinterpret_cast<const void*>(&FunctionOfTheTestProgram));
    EXPECT_EQ(program, winport::InstallFolder() + "WinPortTests");
    EXPECT_TRUE(winport::FileExists(program));
    EXPECT_EQ(winport::ModulePathOf(nullptr), "");
}

}  // namespace
