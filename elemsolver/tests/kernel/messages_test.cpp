/*
 * Checks how solver messages are formatted, cut and recorded, and how yqfemset copies its
 * arguments into the global g_yqFemSettings. The message tests share one global list: they reset
 * it, send text through tell_js_msg and read it back through InfoLines, so the reset has to come
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include <winport/encoding.h>

#include "calcframe/messages.h"
#include "elemsolver/fem_messages.h"

namespace messages_test {
namespace {

// Keeps the order of the list and skips messages with other codes.
std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const auto& message : calcframe::Messages())
        if (message.code == calcframe::kInfoCode) lines.push_back(message.text);
    return lines;
}

TEST(FemMessagesTest, LevelDoesNotChangeTheText) {
    calcframe::ResetMessageState();
    tell_js_msg(201, "第%d号节点 %s", 12, "Uz");
    tell_js_msg(0, "第%d号节点 %s", 12, "Uz");
    const auto lines = InfoLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "第12号节点 Uz");
    EXPECT_EQ(lines[1], lines[0]);
}

TEST(FemMessagesTest, LongTextIsCutAtACharacterBoundary) {
    calcframe::ResetMessageState();
    std::string longText;  // two GBK bytes a character: byte 2999 is half of one
    for (int i = 0; i < 5000; ++i) longText += "节";
    // The source text is UTF-8 with three bytes a character, while the limit counts GBK bytes.
    // 1499 characters take 2998 bytes, one below the limit, and the next would straddle it, hence
    // the 1499 * 3 source bytes kept.
    tell_js_msg(201, "%s", longText.c_str());
    const auto lines = InfoLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(winport::GbkLength(lines[0]), kFemMessageBytes);
    EXPECT_EQ(winport::GbkLength(lines[0]), kFemMessageBytes - 1);
    EXPECT_EQ(lines[0], longText.substr(0, 1499 * 3));
}

TEST(FemMessagesTest, YqfemsetStoresItsCopies) {
    unsigned char first[512], second[512];
    unsigned long words[64];
    for (int i = 0; i < 512; ++i) {
        first[i] = static_cast<unsigned char>(i);
        // The second array runs downwards, so swapped copies would show: second[0] is 255 where
        // first[0] is 0.
        second[i] = static_cast<unsigned char>(255 - i % 256);
    }
    for (int i = 0; i < 64; ++i) words[i] = 1000u + i;
    yqfemset(first, second, words, 3, 4);
    EXPECT_EQ(g_yqFemSettings.first[511], 255);
    EXPECT_EQ(g_yqFemSettings.second[0], 255);
    EXPECT_EQ(g_yqFemSettings.words[63], 1063u);
    yqfemset(nullptr, nullptr, nullptr, 5, 6);  // null parts are left alone
    EXPECT_EQ(g_yqFemSettings.words[0], 1000u);
    EXPECT_EQ(g_yqFemSettings.a, 5);
    EXPECT_EQ(g_yqFemSettings.b, 6);
}

}  // namespace
}  // namespace messages_test
