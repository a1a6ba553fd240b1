#include <gtest/gtest.h>

#include "calcframe/line_reader.h"

using calcframe::TextFile;

namespace {

struct Read {
    int result;
    std::string line;
};

std::vector<Read> ReadAll(const std::string& bytes, int size, const char* extra = nullptr) {
    auto f = TextFile::FromBytes(bytes);
    std::vector<Read> out;
    std::string line;
    for (int r; (r = fgets_skip_comment(line, size, f.get(), extra)) != 0;) out.push_back({r, line});
    out.push_back({0, line});
    return out;
}

// GBK fixture: a comment, a data line with Chinese text, an empty line, a
// "//" line, an over-long comment, a 600-byte line, a short line and a last
// line without a line end.
std::string Fixture(const char* eol) {
    std::string bytes;
    bytes += std::string("## header") + eol;
    bytes += std::string("\xC3\xFB\xB3\xC6,1.5") + eol;  // 名称,1.5
    bytes += eol;
    bytes += std::string("// note") + eol;
    bytes += "##" + std::string(700, 'c') + eol;
    std::string longLine(300, 'a');  // 300 + 150 * 2 = 600 GBK bytes
    for (int i = 0; i < 150; ++i) longLine += "\xC3\xFB";
    bytes += longLine + eol;
    bytes += std::string("next") + eol;
    bytes += "tail";
    return bytes;
}

}  // namespace

TEST(CfRecLineReader, ReadsTheGbkFixture) {
    const auto reads = ReadAll(Fixture("\n"), 490);
    ASSERT_EQ(reads.size(), 7u);
    EXPECT_EQ(reads[0].result, 1);
    EXPECT_EQ(reads[0].line, "名称,1.5\n");
    EXPECT_EQ(reads[1].result, 1);
    EXPECT_EQ(reads[1].line, "\n");  // an empty line is a line
    EXPECT_EQ(reads[2].line, "// note\n");  // "//" only with the option
    EXPECT_EQ(reads[3].result, 2);          // too long: whole, not split
    EXPECT_EQ(reads[3].line.size(), 300u + 150 * 3 + 1);  // UTF-8 and "\n"
    EXPECT_EQ(reads[4].result, 1);
    EXPECT_EQ(reads[4].line, "next\n");
    EXPECT_EQ(reads[5].result, 1);
    EXPECT_EQ(reads[5].line, "tail");  // no line end to keep
    EXPECT_EQ(reads[6].result, 0);
    EXPECT_EQ(reads[6].line, "");
}

TEST(CfRecLineReader, CrLfFileReadsLikeItsLfTwin) {
    const auto lf = ReadAll(Fixture("\n"), 490);
    const auto crlf = ReadAll(Fixture("\r\n"), 490);
    ASSERT_EQ(lf.size(), crlf.size());
    for (std::size_t i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(lf[i].result, crlf[i].result) << i;
        EXPECT_EQ(lf[i].line, crlf[i].line) << i;
    }
}

TEST(CfRecLineReader, ExtraCommentMarkSkipsSlashLines) {
    const auto reads = ReadAll(Fixture("\n"), 490, "//");
    ASSERT_EQ(reads.size(), 6u);
    EXPECT_EQ(reads[2].result, 2);
}

TEST(CfRecLineReader, SizeLimitCountsGbkBytesWithoutTheLineEnd) {
    // 4 GBK bytes fit a buffer of 6 (4 + "\n" + terminator), not of 5.
    EXPECT_EQ(ReadAll("\xC3\xFB\xB3\xC6\n", 6)[0].result, 1);
    EXPECT_EQ(ReadAll("\xC3\xFB\xB3\xC6\n", 5)[0].result, 2);
    EXPECT_EQ(ReadAll("\xC3\xFB\xB3\xC6\r\n", 6)[0].result, 1);
}

TEST(CfRecLineReader, CapsHugeLinesOnACharacterBoundary) {
    std::string bytes = "a";
    for (std::size_t i = 0; i < calcframe::kMaxLineBytes; i += 2) bytes += "\xC3\xFB";
    bytes += "\nnext\n";
    auto f = TextFile::FromBytes(bytes);
    std::string line;
    EXPECT_EQ(fgets_skip_comment(line, 490, f.get()), 2);
    // "a" + whole characters up to the cap, then the line end.
    EXPECT_EQ(line.size(), 1 + (calcframe::kMaxLineBytes - 1) / 2 * 3 + 1);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(fgets_skip_comment(line, 490, f.get()), 1);
    EXPECT_EQ(line, "next\n");
}

TEST(CfRecLineReader, NullFileAndEmptyFileGiveZero) {
    std::string line = "old";
    EXPECT_EQ(fgets_skip_comment(line, 490, nullptr), 0);
    EXPECT_EQ(line, "");
    EXPECT_EQ(ReadAll("", 490)[0].result, 0);
    EXPECT_EQ(ReadAll("##only\n##comments", 490)[0].result, 0);
}
