/*
 * Exercises the text file class as a disk writer, an appender, a memory buffer and a reader. A
 * disk writer holds its output back until Close or destruction, so the tests look at the folder on
 * both sides of that moment. Readers share one position between line and byte reads, and calls
 * that do not fit the mode or come after Close answer 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include <winport/text_file.h>

#include "calcframe/text_file.h"
#include "test_support.h"

using calcframe::TextFile;

namespace {

std::string FileBytes(const std::string& path) {
    std::string bytes;
    winport::ReadFileBytes(path, bytes);
    return bytes;
}

}  // namespace

TEST(CfRecTextFile, WritesGbkWithLfAndCommitsOnClose) {
    cfrec_test::TempFolder dir;
    const std::string path = dir / "a.dat";
    auto f = TextFile::Open(path, "wt");
    ASSERT_TRUE(f);
    // The count is of stored bytes: two GBK characters make 4, then the comma, the digit and the
    // line break make 7.
    EXPECT_EQ(f->Printf("%s,%d\n", "名称", 3), 7);
    f->Puts("x\n");
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing on disk before the commit
    EXPECT_TRUE(f->Close());
    EXPECT_EQ(FileBytes(path), "\xC3\xFB\xB3\xC6,3\nx\n");
    EXPECT_EQ(f->Puts("late"), 0);
}

TEST(CfRecTextFile, DestructorCommitsAndAppendKeepsTheOldBytes) {
    cfrec_test::TempFolder dir;
    const std::string path = dir / "a.txt";
    // The temporary returned by Open dies at the end of the statement, so the file is committed
    // before the next line reads it.
    TextFile::Open(path, "wt")->Puts("one\n");
    EXPECT_EQ(FileBytes(path), "one\n");
    TextFile::Open(path, "at")->Puts("two\n");
    EXPECT_EQ(FileBytes(path), "one\ntwo\n");
    TextFile::Open(dir / "new.txt", "at")->Puts("x");
    EXPECT_EQ(FileBytes(dir / "new.txt"), "x");
}

TEST(CfRecTextFile, OpenRefusals) {
    cfrec_test::TempFolder dir;
    EXPECT_FALSE(TextFile::Open(dir / "missing.dat", "rt"));
    // A missing parent folder is refused at Open already, not first at the commit.
    EXPECT_FALSE(TextFile::Open(dir / "no/such/folder.dat", "wt"));
    EXPECT_FALSE(TextFile::Open(dir.path(), "wt"));
    EXPECT_FALSE(TextFile::Open(dir / "a.dat", "rb+"));
}

TEST(CfRecTextFile, CloseReportsAFailedWrite) {
    cfrec_test::TempFolder dir;
    std::filesystem::create_directory(dir / "sub");
    auto f = TextFile::Open(dir / "sub/a.dat", "wt");
    ASSERT_TRUE(f);
    f->Puts("data\n");
    // This remove works only on an empty folder, so it also relies on the writer having left
    // nothing there before the commit.
    std::filesystem::remove(dir / "sub");
    EXPECT_FALSE(f->Close());
    // A second Close keeps reporting the failure, so it cannot be mistaken for success.
    EXPECT_FALSE(f->Close());
}

TEST(CfRecTextFile, ReadsPhysicalLinesAndBytes) {
    auto f = TextFile::FromBytes("a\r\nbb\n\nlast");
    std::string line;
    ASSERT_TRUE(f->ReadPhysicalLine(line));
    EXPECT_EQ(line, "a\r\n");
    // The text has 11 bytes and the first line took 3 of them, "\r\n" included.
    EXPECT_EQ(f->BytesLeft(), 8u);
    // Stopping in the middle of a line leaves just its "\n" for the next line read.
    EXPECT_EQ(f->ReadBytes(2), "bb");
    ASSERT_TRUE(f->ReadPhysicalLine(line));
    EXPECT_EQ(line, "\n");
    ASSERT_TRUE(f->ReadPhysicalLine(line));
    EXPECT_EQ(line, "\n");
    ASSERT_TRUE(f->ReadPhysicalLine(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(f->ReadPhysicalLine(line));
    EXPECT_EQ(f->ReadBytes(5), "");

    // The same lines as views into the file's bytes.
    auto g = TextFile::FromBytes("a\r\nbb\n\nlast");
    std::vector<std::string> views;
    std::string_view view;
    while (g->ReadPhysicalLine(view)) views.emplace_back(view);
    EXPECT_EQ(views, (std::vector<std::string>{"a\r\n", "bb\n", "\n", "last"}));
    // The read that fails at the end also empties the view.
    EXPECT_TRUE(view.empty());
}

// Printf formats into the file's own buffer line after line; plain ASCII
// is stored as it is, other text as GBK.
TEST(CfRecTextFile, PrintfLinesOneAfterAnother) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(f->Printf("%d,%.3f\n", 12, 2.5), 9);
    EXPECT_EQ(f->Printf("%s\n", "墙高"), 5);
    EXPECT_EQ(f->Printf("%d\n", 7), 2);
    EXPECT_EQ(f->Bytes(), "12,2.500\n\xC7\xBD\xB8\xDF\n7\n");
}

TEST(CfRecTextFile, ReadsAFileFromDisk) {
    cfrec_test::TempFolder dir;
    winport::WriteFileAtomic(dir / "r.txt", "x,1\n");
    auto f = TextFile::Open(dir / "r.txt", "rt");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsReader());
    EXPECT_EQ(f->ReadBytes(100), "x,1\n");
    EXPECT_EQ(f->Puts("no"), 0);
}
