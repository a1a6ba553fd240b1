/*
 * Runs both forms of TrimRight over the same table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "quaytables/trim.h"

TEST(QtbRecTrim, RemovesTheTrailingCharacterOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.500000", "1.5"}, {"000", ""}, {"100", "1"}, {"0.0", "0."}, {"", ""}, {"a0b", "a0b"}};
    for (const auto& [in, out] : cases) {
        std::string text = in;
        TrimRight(text, '0');
        EXPECT_EQ(text, out) << in;
        // Starts non-empty to show that old content is replaced, not extended.
        std::string result = "old";
        TrimRight(in, '0', result);
        EXPECT_EQ(result, out) << in;
    }
}
