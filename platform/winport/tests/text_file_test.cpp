/*
 * Checks reading lines from GBK or UTF-8 bytes and writing whole files that replace the old one in
 * a single step. The reader turns bytes into UTF-8 lines and remembers whether anything could not
 * be decoded. The writer collects UTF-8 text and encodes it on Commit, which tells separately
 * whether the file was written and whether every character survived. The last test reads a written
 * file back to join both halves.
 */
#include "winport/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "scratch_folder.h"
#include "winport/encoding.h"

namespace {

using winport::TextEncoding;
using winport::TextLineReader;

std::vector<std::string> ReadAll(TextLineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

TEST(TextLineReaderTest, SplitsCrLfAndLfLines) {
    using Lines = std::vector<std::string>;
    // A line end closes a line and does not open another: "\n" holds one empty line and "" holds
    // none. The byte order mark is not part of the first line. Some literals are split because a
    // hex escape takes every hex digit after it, so "\x80" followed directly by 0 would be read as
    // one number.
    const struct {
        std::string bytes;
        TextEncoding encoding;
        Lines lines;
    } cases[] = {
        {"a\r\nb\nc", TextEncoding::Gbk, {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", TextEncoding::Gbk, {"a", "", "b"}},
        {"\n", TextEncoding::Gbk, {""}},
        {"", TextEncoding::Gbk, {}},
        {"\xC2\xEB\xCD\xB7,1.5\r\n\x80"
         "0\r\n",
         TextEncoding::Gbk,
         {"码头,1.5", winport::SymbolText(0x80) + "0"}},
        {"码头\r\nx", TextEncoding::Utf8, {"码头", "x"}},
        {"\xEF\xBB\xBF"
         "first\nsecond",
         TextEncoding::Utf8,
         {"first", "second"}},
        {"a\rb\n", TextEncoding::Utf8, {"a\rb"}},  // only a CR before the LF is a line end
    };
    for (const auto& c : cases) {
        TextLineReader reader(c.bytes, c.encoding);
        EXPECT_EQ(ReadAll(reader), c.lines) << c.bytes;
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_TRUE(reader.Lossless());
    }
}

TEST(TextLineReaderTest, ReportsUndecodableBytes) {
    // 0xFF starts no GBK character. It becomes U+FFFD and the line is still delivered, so only
    // Lossless() tells of the damage.
    TextLineReader gbk("ok\n\xFF\n", TextEncoding::Gbk);
    EXPECT_EQ(ReadAll(gbk), (std::vector<std::string>{"ok", "\uFFFD"}));
    EXPECT_FALSE(gbk.Lossless());

    // 0xC3 opens a two-byte sequence, but '(' cannot continue it. Only the first byte is replaced
    // and the '(' is kept.
    TextLineReader utf8("ok\n\xC3(\n", TextEncoding::Utf8);
    EXPECT_EQ(ReadAll(utf8), (std::vector<std::string>{"ok", "\uFFFD("}));
    EXPECT_FALSE(utf8.Lossless());
}

TEST(TextFileTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    winport_test::ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = folder.File("result.txt");

    // The longer text comes first, so a write over it without shortening the file would leave a
    // tail after "new".
    ASSERT_TRUE(winport::WriteFileAtomic(path, "old contents, longer than the new\n"));
    ASSERT_TRUE(winport::WriteFileAtomic(path, "new\n"));
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "new\n");

    // The replaced file keeps its permissions.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    // A new file renamed over the old one brings its own permissions along, so the old ones have
    // to be carried over.
    ASSERT_TRUE(winport::WriteFileAtomic(path, "new\n"));
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"result.txt"});
}

TEST(TextFileTest, FailedWritesAndReadsReportFailure) {
    winport_test::ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    EXPECT_FALSE(winport::WriteFileAtomic(folder.File("missing/result.txt"), "x"));

    // Renaming over a folder fails after the temporary was written: it must go.
    std::filesystem::create_directory(folder.File("taken"));
    std::filesystem::create_directory(folder.File("taken/inside"));
    EXPECT_FALSE(winport::WriteFileAtomic(folder.File("taken"), "x"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    // Only "taken" is counted, as the iterator does not go into subfolders. This also shows that
    // the failed write above did not create the folder "missing".
    EXPECT_EQ(entries, 1u);

    // Filled beforehand to show that a failed read empties the string, so a caller cannot take old
    // contents for the file's.
    std::string bytes = "stale";
    EXPECT_FALSE(winport::ReadFileBytes(folder.File("none.txt"), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(winport::ReadFileBytes(folder.File("taken"), bytes));
    TextLineReader reader("", TextEncoding::Gbk);
    EXPECT_FALSE(TextLineReader::Open(folder.File("none.txt"), TextEncoding::Gbk, reader));
}

TEST(TextFileWriterTest, WritesGbkOrUtf8WithLfLineEnds) {
    winport_test::ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());

    // The writer uses GBK unless told otherwise. WriteLine adds the line end and Write does not,
    // so the file ends right after "20".
    winport::TextFileWriter gbk;
    gbk.WriteLine("码头");
    gbk.Write(winport::SymbolText(0x82) + "20");
    bool lossless = false;
    ASSERT_TRUE(gbk.Commit(folder.File("gbk.txt"), &lossless));
    EXPECT_TRUE(lossless);
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(folder.File("gbk.txt"), bytes));
    EXPECT_EQ(bytes,
              "\xC2\xEB\xCD\xB7\n\x82"
              "20");

    winport::TextFileWriter utf8(TextEncoding::Utf8);
    utf8.WriteLine("码头");
    ASSERT_TRUE(utf8.Commit(folder.File("utf8.txt"), &lossless));
    EXPECT_TRUE(lossless);
    ASSERT_TRUE(winport::ReadFileBytes(folder.File("utf8.txt"), bytes));
    EXPECT_EQ(bytes, "码头\n");

    // GBK has no code for this character, so '?' is written in its place. Commit still succeeds,
    // and a caller who cares about the loss has to look at the flag.
    winport::TextFileWriter emoji;
    emoji.WriteLine("\U0001F600");
    ASSERT_TRUE(emoji.Commit(folder.File("emoji.txt"), &lossless));
    EXPECT_FALSE(lossless);
    ASSERT_TRUE(winport::ReadFileBytes(folder.File("emoji.txt"), bytes));
    EXPECT_EQ(bytes, "?\n");

    // Open fills a reader that already exists, so an empty one is made first.
    TextLineReader reader("", TextEncoding::Gbk);
    ASSERT_TRUE(TextLineReader::Open(folder.File("gbk.txt"), TextEncoding::Gbk, reader));
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"码头", winport::SymbolText(0x82) + "20"}));
}

}  // namespace
