// Tag lines of a newer program of the same family are told apart from
// lines that are no tag of this family.

#include <string>

#include <gtest/gtest.h>

#include "calcframe/tag_line.h"

namespace {

// `newer` is the line's number only when it is above the tag's own: V11 gives 11, V9 gives 0. A
// leading zero or trailing letter spoils the match, and so does the 19-digit number, although it
// would fit a long long. The final line break may be missing, as V100 shows.
TEST(CfTagFamily, NewerTagsOfTheFamilyCarryTheirNumber) {
    const struct {
        const char* line;
        int taken;
        long long newer;
    } cases[] = {
        {"MT6DD_V10\n", 1, 0},          {"MT6DD_V10\r\n", 1, 0},      {"MT6DD_V11\n", 0, 11},
        {"MT6DD_V100", 0, 100},         {"MT6DD_V9\n", 0, 0},         {"MT6DD_V010\n", 0, 0},
        {"MT6DD_W11\n", 0, 0},          {"MT6DD_V\n", 0, 0},          {"MT6DD_V11x\n", 0, 0},
        {"XMT6DD_V11\n", 0, 0},         {"\n", 0, 0},                 {"MT6DD_V1234567890123456789\n", 0, 0},
    };
    for (const auto& c : cases) {
        auto f = calcframe::TextFile::FromBytes(c.line);
        // Starting at -1 proves that the call writes `newer` even when its answer is 0.
        long long newer = -1;
        EXPECT_EQ(calcframe::CheckTagLine(f.get(), "MT6DD_V10", newer), c.taken) << c.line;
        EXPECT_EQ(newer, c.newer) << c.line;
    }
    long long newer = -1;
    auto other = calcframe::TextFile::FromBytes("Tag2\n");
    EXPECT_EQ(calcframe::CheckTagLine(other.get(), "Tag", newer), 0);
    EXPECT_EQ(newer, 0) << "a tag without a number has no family";
    EXPECT_EQ(calcframe::TagVersion("CylinderPile20"), 20);
    EXPECT_EQ(calcframe::TagVersion("Tag"), 0);
}

}  // namespace
