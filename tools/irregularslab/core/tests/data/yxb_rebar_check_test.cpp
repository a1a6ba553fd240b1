// The reinforcement range check of a slab section, value by value.

#include <string>

#include <gtest/gtest.h>

#include "irregularslab/yxb_rebar_check.h"

namespace yxb_rebar_check_test {

// Feeds CheckSlabGangJinRange one table row at a time and compares both its return value and its
// message. A row's message also sets the expected return: 1 when it is empty, 0 otherwise. A
// second test passes null in place of each range.
struct RebarRow {
    const char* name;
    // Mode 1 wants the maximum diameter below the limit: 12 fails at limit 12 and passes at 13.
    // Mode 2 wants the minimum to reach the limit: 12 passes at 12 and fails at 14.
    int limit, mode;
    int diameters[3];  // minimum, optimum, maximum
    int spacings[3];   // minimum, optimum, maximum
    const char* message;
};

TEST(YxbRebar, RangesInOrder) {
    const RebarRow rows[] = {
        {"mode 1 at the limit", 12, 1, {8, 10, 12}, {100, 200, 150}, "根据总设置要求，纵筋直径最大值不能大于或等于12!"},
        {"mode 1 below the limit", 13, 1, {8, 10, 12}, {100, 200, 150}, ""},
        {"mode 2 at the limit", 12, 2, {12, 14, 16}, {100, 200, 150}, ""},
        {"mode 2 above the minimum", 14, 2, {12, 14, 16}, {100, 200, 150}, "根据总设置要求，纵筋直径最小值不能小于14!"},
        {"mode 3 as mode 2", 14, 3, {14, 12, 16}, {100, 200, 150}, "纵筋直径的最优值不能小于最小值!"},
        {"mode 0 ignores the limit", 6, 0, {8, 10, 12}, {100, 200, 150}, ""},
        {"optimum spacing not compared", 13, 1, {8, 10, 12}, {100, 200, 150}, ""},
        {"maximum spacing below the minimum", 13, 1, {8, 10, 12}, {150, 200, 100}, "纵筋间距的最大值不能小于最小值!"},
        {"maximum diameter below the optimum", 13, 1, {8, 10, 9}, {100, 200, 150}, "纵筋直径的最大值不能小于最优值!"},
    };
    for (const RebarRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts non-empty, so an accepted row also proves that the call clears the text.
        std::string message = "old";
        EXPECT_EQ(CheckSlabGangJinRange(message, row.limit, row.mode, row.diameters, row.spacings),
                  *row.message ? 0 : 1);
        EXPECT_EQ(message, row.message);
    }
}

TEST(YxbRebar, MissingRanges) {
    const int diameters[3] = {8, 10, 12};
    std::string message;
    EXPECT_EQ(CheckSlabGangJinRange(message, 12, 1, nullptr, diameters), 0);
    EXPECT_EQ(message, "必需传入纵筋直径选择范围!");
    // The limit is 13 here because mode 1 would refuse the maximum diameter 12 at limit 12; only
    // the spacings are left to complain about.
    EXPECT_EQ(CheckSlabGangJinRange(message, 13, 1, diameters, nullptr), 0);
    EXPECT_EQ(message, "必需传入纵筋间距选择范围!");
}

}  // namespace yxb_rebar_check_test
