// The demo document checked by a tokenizer of its own: the RTF that Word
// and LibreOffice open must be well formed in every detail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <calcframe/doc_layout.h>
#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>

#include "demo_document.h"

namespace {

namespace doc = calcframe::doc;

// Only Word and Symbol fill word; plain text travels in arg, and the braces leave both empty.
struct Token {
    enum Kind { Open, Close, Word, Symbol, Text } kind;
    std::string word;  // control word or symbol
    std::string arg;   // its parameter (\'hh: the two characters)
};

// Tokenizes, failing on anything malformed: \' without two hex digits, \u
// without a number and its one fallback character.
::testing::AssertionResult Tokenize(const std::string& rtf, std::vector<Token>& out) {
    // The loop header has no step: each branch moves i past what it consumed.
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        // Apart from line breaks, only bytes from 0x20 to 0x7F may appear raw, so Chinese text
        // must arrive as escapes.
        if (static_cast<unsigned char>(c) >= 0x80 || (static_cast<unsigned char>(c) < 0x20 && c != '\n'))
            return ::testing::AssertionFailure() << "byte " << static_cast<int>(static_cast<unsigned char>(c)) << " at " << i;
        if (c == '{' || c == '}') {
            out.push_back({c == '{' ? Token::Open : Token::Close, {}, {}});
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= rtf.size()) return ::testing::AssertionFailure() << "backslash at the end";
            const char n = rtf[i + 1];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                std::size_t k = j;
                if (k < rtf.size() && rtf[k] == '-') ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
                Token t{Token::Word, rtf.substr(i + 1, j - i - 1), rtf.substr(j, k - j)};
                // One space after a control word is its delimiter and not text; a second space
                // would start a Text token.
                if (k < rtf.size() && rtf[k] == ' ') ++k;
                if (t.word == "u") {
                    if (t.arg.empty() || k >= rtf.size() || rtf[k] != '?')
                        return ::testing::AssertionFailure() << "\\u without its fallback at " << i;
                    // The number is a signed 16-bit value, so units above 32767 are written
                    // negative: 计 is 0x8BA1 = 35745, written as 35745 - 65536 = -29791.
                    const long v = std::strtol(t.arg.c_str(), nullptr, 10);
                    if (v < -32768 || v > 32767) return ::testing::AssertionFailure() << "\\u out of range at " << i;
                    // Skips the fallback '?', which would otherwise be read as text.
                    ++k;
                }
                out.push_back(t);
                i = k;
            } else if (n == '\'') {
                if (i + 3 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(rtf[i + 3])))
                    return ::testing::AssertionFailure() << "bad \\' at " << i;
                out.push_back({Token::Symbol, "'", rtf.substr(i + 2, 2)});
                i += 4;
            } else {
                out.push_back({Token::Symbol, std::string(1, n), {}});
                i += 2;
            }
        } else if (c == '\n') {
            // A raw line break carries no meaning in RTF, so a wrapped run of text becomes several
            // Text tokens.
            ++i;
        } else {
            std::size_t j = i;
            while (j < rtf.size() && rtf[j] != '\\' && rtf[j] != '{' && rtf[j] != '}' && rtf[j] != '\n') ++j;
            out.push_back({Token::Text, {}, rtf.substr(i, j - i)});
            i = j;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(QtbRtfDemo, WellFormedRtf) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qbrtf-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the folder name may be built only after it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern + "/";
    CRTF rtf;
    WriteDemoDocument(rtf, folder);
    // The folder goes before the bytes are made, so the pictures must already be held in the
    // document.
    std::filesystem::remove_all(folder);
    const std::string bytes = rtf.RtfBytes();

    std::vector<Token> tokens;
    ASSERT_TRUE(Tokenize(bytes, tokens));
    int depth = 0, cellx = 0, cells = 0, rows = 0;
    std::vector<std::string> pictureHex;
    int pictureDepth = -1;
    for (const Token& t : tokens) {
        if (t.kind == Token::Open) ++depth;
        if (t.kind == Token::Close) {
            // Compared before the decrement, because \pict was seen inside its group. With \pict
            // at depth 2, the closing brace arrives at depth 2, resets the mark and only then
            // returns to depth 1.
            if (depth == pictureDepth) pictureDepth = -1;
            --depth;
            // Stops at the first brace that closes more than was opened; the check after the loop
            // catches groups left open.
            ASSERT_GE(depth, 0);
        }
        if (t.kind == Token::Word && t.word == "pict") {
            pictureDepth = depth;
            pictureHex.emplace_back();
        }
        // Joins the pieces of hex data that line breaks split into separate tokens. Picture
        // properties are Word tokens and do not get in.
        if (t.kind == Token::Text && pictureDepth >= 0) pictureHex.back() += t.arg;
        // A row definition starts here, so both counts restart; by \row there must be one \cell
        // for each \cellx.
        if (t.kind == Token::Word && t.word == "trowd") cellx = cells = 0;
        if (t.kind == Token::Word && t.word == "cellx") ++cellx;
        if (t.kind == Token::Word && t.word == "cell") ++cells;
        if (t.kind == Token::Word && t.word == "row") {
            EXPECT_EQ(cells, cellx) << "row " << rows;
            ++rows;
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n", 0), 0u);
    EXPECT_EQ(rows, 4 + 4);  // the grid (title and three rows) and the merged table

    // Picture data: even hex, equal to the embedded bytes, in order.
    std::vector<std::string> embedded;
    // Tables are not searched, so a picture placed in a table cell of the demo would be missing
    // from this list.
    for (const auto& block : rtf.GetDocument().blocks)
        if (const auto* p = std::get_if<doc::Paragraph>(&block))
            for (const auto& run : p->runs)
                if (run.IsPicture()) embedded.push_back(run.picture->bytes);
    ASSERT_EQ(pictureHex.size(), embedded.size());
    EXPECT_GE(embedded.size(), 8u);  // formulas, a symbol, two drawings, a metafile, a bitmap
    for (std::size_t i = 0; i < embedded.size(); ++i) {
        ASSERT_EQ(pictureHex[i].size() % 2, 0u);
        std::string decoded;
        for (std::size_t k = 0; k < pictureHex[i].size(); k += 2)
            decoded.push_back(static_cast<char>(std::stoi(pictureHex[i].substr(k, 2), nullptr, 16)));
        EXPECT_EQ(decoded, embedded[i]) << "picture " << i;
    }

    // The bytes are the document laid out for the page.
    doc::Document back;
    ASSERT_EQ(doc::ReadRtf(bytes, back), 1);
    // The layout is applied to a copy, so the writer's own document stays as it was.
    doc::Document laidOut = rtf.GetDocument();
    doc::LayOutForPaper(laidOut);
    EXPECT_EQ(back, laidOut);
}

}  // namespace
