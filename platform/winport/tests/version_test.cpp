/*
 * Checks that dotted versions compare as numbers, field by field, and that a module lookup returns
 * versions for a project library and nothing for the C library.
 */
#include "winport/version.h"

#include <gtest/gtest.h>

namespace {

TEST(CompareVersionsTest, FieldByFieldWithMissingFieldsAsMinusOne) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // 1.2 sorts below 1.10 because 2 < 10, and 1.2 below 1.2.0 because -1 < 0; the letter field in
    // 3.a compares equal to 0.
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},   {"1.2", "1.10", -1},     {"2.0", "1.9.9", 1},
        {"1.2", "1.2.0", -1},    {"1.2.0", "1.2", 1},     {"", "0", -1},
        {"", "", 0},             {"1.0.0.1", "1.0.0.0", 1}, {"3.a", "3.0", 0},
        {"10.0", "9.99", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winport::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign.
        EXPECT_EQ(winport::CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(ModuleVersionTest, OurModulesHaveTheProjectVersion) {
    const auto info = winport::GetModuleVersion("/opt/quay/libWinPort.so");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersion, "1.0.0.0");
    EXPECT_EQ(info->productVersion, "1.0.0.0");
    EXPECT_FALSE(winport::GetModuleVersion("libc.so.6").has_value());
}

}  // namespace
