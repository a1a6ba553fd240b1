/*
 * Checks the helpers for file names, folders and open files, and the writer of a single drawing
 * text. open_file and close_file belong together: they keep a global count of open files, and a
 * failed open sets a global error code. Whatever is created on disk lives in a TempFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "calcframe/file_utils.h"
#include "calcframe/globals.h"
#include "test_support.h"

TEST(CfRecFileUtils, ConfirmFileExtReplacesOrAppends) {
    EXPECT_EQ(ConfirmFileExt("/tmp/FYWDJS123", "rtf"), "/tmp/FYWDJS123.rtf");
    EXPECT_EQ(ConfirmFileExt("/tmp/a.tmp", "rtf"), "/tmp/a.rtf");
    EXPECT_EQ(ConfirmFileExt("/tmp/a.b.tmp", ".rtf"), "/tmp/a.b.rtf");
    // A dot in a folder name is no extension, and neither is the dot that starts a hidden name, so
    // in both cases the new extension is appended.
    EXPECT_EQ(ConfirmFileExt("/tmp.d/name", "dat"), "/tmp.d/name.dat");
    EXPECT_EQ(ConfirmFileExt(".hidden", "dat"), ".hidden.dat");
}

TEST(CfRecFileUtils, FoldersAndFiles) {
    cfrec_test::TempFolder dir;
    EXPECT_EQ(MakeDirectory(""), 0);
    // One call creates all three levels.
    EXPECT_EQ(MakeDirectory(dir / "a/b/temp/"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/temp"));
    EXPECT_EQ(MakeDirectory(dir / "a/b/temp/"), 1);  // already there
    EXPECT_EQ(if_file_exist(dir / "a"), 0);          // a folder is not a file
    calcframe::TextFile::Open(dir / "f.txt", "wt")->Puts("x");
    EXPECT_EQ(if_file_exist(dir / "f.txt"), 1);
}

TEST(CfRecFileUtils, OpenFileCountsAndReportsFailure) {
    cfrec_test::TempFolder dir;
    // Both globals start from 0 here and get their earlier values back when the test ends.
    calcframe::Scoped<int> count(JS_OpenFileNum, 0);
    calcframe::Scoped<int> error(JS_ERROR_CODE, 0);
    std::FILE* f = open_file(dir / "DIAG_STF.FB", "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(JS_OpenFileNum, 1);
    EXPECT_EQ(close_file(f), 0);
    EXPECT_EQ(JS_OpenFileNum, 0);
    EXPECT_EQ(JS_ERROR_CODE, 0);
    // The failed open sets the error code but leaves the count at 0, so no close_file is owed for
    // it.
    EXPECT_EQ(open_file(dir / "missing/x.bin", "rb"), nullptr);
    EXPECT_EQ(JS_ERROR_CODE, 1);
    EXPECT_EQ(JS_OpenFileNum, 0);
}

TEST(CfRecFileUtils, AcadTextWritesOneTextEntity) {
    auto f = calcframe::TextFile::ToMemory();
    // DXF alternates a code line with a value line, so a newline inside the text would break the
    // pairs; it is written as a blank. The position goes to codes 10 and 20, the height 0.1 to
    // code 40.
    EXPECT_EQ(acad_text(f.get(), 2, -3, "  12.5\nX", 0.1), 1);
    EXPECT_EQ(f->Bytes(),
              "  0\nTEXT\n  8\n0\n 10\n2\n 20\n-3\n 30\n0\n 40\n0.1\n  1\n  12.5 X\n 50\n0\n 41\n1\n"
              "  7\nSTANDARD\n");
    EXPECT_EQ(acad_text(nullptr, 0, 0, "x", 1), 0);
}
