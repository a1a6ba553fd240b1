/*
 * Checks conversions between UTF-8, GBK and UTF-16, each giving the text together with a lossless
 * flag. Valid text has to survive a round trip, while bad input is replaced by a mark and clears
 * the flag. Some single bytes that are not GBK characters stand for symbols and travel through
 * UTF-8 as private-use characters. GbkLength and CutToGbkBytes measure UTF-8 text by the bytes it
 * would take in GBK.
 */
#include "winport/encoding.h"

#include <gtest/gtest.h>

namespace {

using winport::CutToGbkBytes;
using winport::GbkLength;
using winport::GbkToUtf8;
using winport::SymbolText;
using winport::Utf8ToGbk;

// "码头" (wharf) and "沉箱" (caisson) in GBK.
constexpr const char* kWharfGbk = "\xC2\xEB\xCD\xB7";
constexpr const char* kCaissonGbk = "\xB3\xC1\xCF\xE4";

TEST(GbkTest, ChineseTextRoundTrips) {
    const std::string gbk = std::string("Quay ") + kWharfGbk + " " + kCaissonGbk + " 1.5m";
    const auto utf8 = GbkToUtf8(gbk);
    EXPECT_TRUE(utf8.lossless);
    EXPECT_EQ(utf8.text, "Quay 码头 沉箱 1.5m");
    const auto back = Utf8ToGbk(utf8.text);
    EXPECT_TRUE(back.lossless);
    EXPECT_EQ(back.text, gbk);
}

TEST(GbkTest, SymbolBytesSurviveTheRoundTripByteExact) {
    struct Case {
        std::string gbk;
        std::string utf8;
    };
    // Literals are split after a hex escape because a following digit would be read as part of it.
    // A symbol byte stands alone only when the next byte cannot complete a pair: 0x82 before "2"
    // is a symbol, but 0x82 0x40 is one character.
    const Case cases[] = {
        {"\x80", SymbolText(0x80)},
        {"\x80"
         "0.00",
         SymbolText(0x80) + "0.00"},
        {"\x82"
         "20",
         SymbolText(0x82) + "20"},
        {"12\x83"
         "25@200",
         "12" + SymbolText(0x83) + "25@200"},
        {"\x84", SymbolText(0x84)},
        {"\x8B"
         "16",
         SymbolText(0x8B) + "16"},
        {std::string("\x82"
                     " ") +
             kWharfGbk,
         SymbolText(0x82) + " 码头"},
        // A symbol byte that starts a valid pair is that character.
        {"\x82\x40", "\xE4\xBE\xA4"},
    };
    for (const Case& c : cases) {
        const auto utf8 = GbkToUtf8(c.gbk);
        EXPECT_TRUE(utf8.lossless);
        EXPECT_EQ(utf8.text, c.utf8);
        // Converting back must give the very same bytes, so a file that is read and saved does not
        // change.
        const auto gbk = Utf8ToGbk(utf8.text);
        EXPECT_TRUE(gbk.lossless);
        EXPECT_EQ(gbk.text, c.gbk);
    }
    EXPECT_EQ(SymbolText(0x80), "\xEF\x9E\x80");  // U+F780
}

// Decoding goes on after damage. A lead byte with a bad trail gives one U+FFFD and the trail is
// read again by itself, so C2 "1" keeps its digit; a well-formed pair without a character is
// replaced as a whole.
TEST(GbkTest, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        std::string gbk;
        std::string utf8;
    };
    const Case cases[] = {
        {"ab\xC2", "ab\uFFFD"},  // lone lead byte at the end
        {"\xC2"
         "1"
         "\xEB",
         "\uFFFD"
         "1"
         "\uFFFD"},  // bad trail byte: the digit after it stays
        {"\xFF"
         "x",
         "\uFFFD"
         "x"},  // never a lead byte
        {"\xAA\xA1"
         "z",
         "\uFFFD"
         "z"},  // a well-formed but undefined pair
        {std::string("\xC2\0", 2), std::string("\uFFFD") + '\0'},
    };
    for (const Case& c : cases) {
        const auto utf8 = GbkToUtf8(c.gbk);
        EXPECT_FALSE(utf8.lossless);
        EXPECT_EQ(utf8.text, c.utf8);
    }
}

// One question mark stands for one lost character, whatever its length in UTF-8: the four-byte
// emoji between two Chinese characters gives 2 + 1 + 2 = 5 bytes.
TEST(GbkTest, UnmappableCharactersBecomeQuestionMarks) {
    const struct {
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"桩\U0001F600基", "\xD7\xAE?\xBB\xF9"},  // emoji
        {"\u20AC", "?"},                          // euro sign: 0x80 is the zero label
        {"\uF781", "?"},                          // private use but no symbol byte
        {"a\xC3(b", "a?(b"},                      // invalid UTF-8
    };
    for (const auto& c : cases) {
        const auto gbk = Utf8ToGbk(c.utf8);
        EXPECT_FALSE(gbk.lossless) << c.utf8;
        EXPECT_EQ(gbk.text, c.gbk) << c.utf8;
        // GbkLength has to count replacements too, or it would disagree with what Utf8ToGbk really
        // produces.
        EXPECT_EQ(GbkLength(c.utf8), c.gbk.size()) << c.utf8;
    }
}

TEST(Utf16Test, ConvertsAndReportsLoneSurrogates) {
    const auto utf16 = winport::Utf8ToUtf16("码头 \U0001F600");
    EXPECT_TRUE(utf16.lossless);
    EXPECT_EQ(utf16.text, u"码头 \U0001F600");
    const auto back = winport::Utf16ToUtf8(utf16.text);
    EXPECT_TRUE(back.lossless);
    EXPECT_EQ(back.text, "码头 \U0001F600");

    const std::u16string lone[] = {std::u16string(u"a") + char16_t(0xD800) + u"b",
                                   std::u16string(u"a") + char16_t(0xDC00), std::u16string(1, char16_t(0xD83D))};
    const std::string expected[] = {"a\uFFFDb", "a\uFFFD", "\uFFFD"};
    for (int i = 0; i < 3; ++i) {
        const auto utf8 = winport::Utf16ToUtf8(lone[i]);
        EXPECT_FALSE(utf8.lossless);
        EXPECT_EQ(utf8.text, expected[i]);
    }
    // Each of the three bytes ED A0 80 is replaced separately, hence three marks between x and y.
    const auto bad = winport::Utf8ToUtf16("x\xED\xA0\x80y");  // an encoded surrogate is invalid UTF-8
    EXPECT_FALSE(bad.lossless);
    EXPECT_EQ(bad.text, u"x\uFFFD\uFFFD\uFFFDy");
}

TEST(GbkCutTest, NeverSplitsACharacter) {
    const std::string text = "C30混凝土" + SymbolText(0x82) + "20";  // GBK: 3 + 6 + 1 + 2 bytes
    EXPECT_EQ(GbkLength(text), 12u);
    // The cut goes back to the last whole character: with 4 bytes, "C30" is followed by only half
    // of the next one, so 3 are used. The symbol takes three bytes in UTF-8 but one in GBK, so it
    // fits at 10. A limit beyond the length returns the whole text.
    const struct {
        std::size_t max;
        std::string cut;
    } cases[] = {
        {0, ""},
        {3, "C30"},
        {4, "C30"},
        {5, "C30混"},
        {8, "C30混凝"},
        {9, "C30混凝土"},
        {10, "C30混凝土" + SymbolText(0x82)},
        {11, "C30混凝土" + SymbolText(0x82) + "2"},
        {12, text},
        {100, text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToGbkBytes(text, c.max), c.cut) << c.max;
        EXPECT_LE(GbkLength(CutToGbkBytes(text, c.max)), c.max);
    }
}

}  // namespace
