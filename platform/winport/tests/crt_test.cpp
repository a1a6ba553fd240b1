/*
 * Checks replacements for C runtime functions against known results: the Windows random sequence,
 * number to text in a given radix, and date formatting with Chinese text.
 */
#include "winport/crt.h"

#include <gtest/gtest.h>

namespace {

// Windows computes state * 214013 + 2531011 and returns bits 16 to 30. From seed 1 the state
// becomes 2745024, and shifted right by 16 that is 41.
TEST(WinRandomTest, FollowsTheWindowsRecurrence) {
    // First values of the Windows rand() after srand(1) and srand(42).
    winport::WinRandom one(1);
    EXPECT_EQ(one.Next(), 41);
    EXPECT_EQ(one.Next(), 18467);
    EXPECT_EQ(one.Next(), 6334);
    winport::WinRandom seeded(42);
    EXPECT_EQ(seeded.Next(), 175);
    EXPECT_EQ(seeded.Next(), 400);
}

TEST(WinRandomTest, ProcessGeneratorIsSeedable) {
    winport::srand(7);
    const int a = winport::rand();
    const int b = winport::rand();
    // Seeding again with the same value must restart the shared sequence.
    winport::srand(7);
    EXPECT_EQ(winport::rand(), a);
    EXPECT_EQ(winport::rand(), b);
    for (int i = 0; i < 1000; ++i) {
        const int v = winport::rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, winport::RAND_MAX_WIN);
    }
}

TEST(UltoaTest, LowerCaseDigitsInAnyRadix) {
    EXPECT_EQ(winport::ultoa(0, 16), "0");
    EXPECT_EQ(winport::ultoa(255, 16), "ff");
    EXPECT_EQ(winport::ultoa(0xDEADBEEFul, 16), "deadbeef");
    EXPECT_EQ(winport::ultoa(5, 2), "101");
    EXPECT_EQ(winport::ultoa(35, 36), "z");
    // A radix of 1 has no digits to write with and gives an empty string.
    EXPECT_EQ(winport::ultoa(10, 1), "");
}

TEST(StrftimeTest, ChineseFormatPassesThrough) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 11 prints as 12.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 16;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(winport::Strftime("计算时间：%Y年%m月%d日 %H:%M:%S", t),
              "计算时间：2026年12月16日 09:05:07");
    EXPECT_EQ(winport::Strftime("", t), "");
}

}  // namespace
