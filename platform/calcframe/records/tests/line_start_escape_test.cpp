// User texts that would read as comment lines: stored escaped, read back
// unchanged; every other text and line keeps its bytes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calcframe/line_reader.h"

using calcframe::EscapeLineStart;
using calcframe::TextFile;

namespace {

TEST(CfLineStartEscape, TextsRoundTripThroughTheLineReader) {
    // Some texts already begin with backslashes before ##, and reading must not take away one that
    // belongs to the text.
    const std::vector<std::string> texts = {"##yard", "##", "\\##x", "\\\\\\##", "#x", "\\#x", "\\", "a##", ""};
    std::string bytes = "## a real comment\n";
    // The 7 after each text shows a lost line at once: a text skipped as a comment would put the 7
    // in its place.
    for (const std::string& text : texts) bytes += EscapeLineStart(text) + "\n7\n";
    auto f = TextFile::FromBytes(bytes);
    std::string line;
    for (const std::string& text : texts) {
        ASSERT_EQ(fgets_skip_comment(line, 290, f.get()), 1) << text;
        EXPECT_EQ(line, text + "\n");
        ASSERT_EQ(fgets_skip_comment(line, 290, f.get()), 1) << text;
        EXPECT_EQ(line, "7\n") << "the line after " << text;
    }
    EXPECT_EQ(fgets_skip_comment(line, 290, f.get()), 0);
}

TEST(CfLineStartEscape, OnlyCommentLikeTextsChange) {
    EXPECT_EQ(EscapeLineStart("##x"), "\\##x");
    // A text that already looks escaped gets one more backslash, so removing a single one on
    // reading restores it.
    EXPECT_EQ(EscapeLineStart("\\##x"), "\\\\##x");
    for (const char* text : {"x", "#x", "\\#x", "\\x", " ##x", "a##", ""}) EXPECT_EQ(EscapeLineStart(text), text);
}

}  // namespace
