/*
 * Checks a merge sort driven by a caller's comparison and the insertion of values into an
 * ascending float list. The comparison looks only at the tens, so equal keys stay distinguishable
 * and their order can be tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "elemsolver/fem_sorts.h"

namespace {

// Compares by tens, so that 12 and 17 are equal keys.
int GreaterByTens(int a, int b) { return a / 10 > b / 10 ? 1 : 0; }

TEST(FemSortsTest, MergeSortIsStableAndTakesEmptyArrays) {
    // In the twenties and below, 17 stays before 12 and 5 before 1, as in the input; an unstable
    // sort could swap them.
    std::vector<int> items = {31, 17, 5, 12, 38, 1, 15, 30};
    MergeSortInts(items.data(), static_cast<int>(items.size()), GreaterByTens);
    EXPECT_EQ(items, (std::vector<int>{5, 1, 17, 12, 15, 31, 38, 30}));
    int one = 4;
    MergeSortInts(&one, 1, GreaterByTens);
    EXPECT_EQ(one, 4);
    // A count of 0 must keep the sort from touching the null pointer.
    MergeSortInts(nullptr, 0, GreaterByTens);
}

TEST(FemSortsTest, StationsInsertInOrderOnce) {
    struct Case {
        std::vector<float> list;
        float x;
        int result;
        std::vector<float> after;
    };
    const std::vector<float> many = {0, 1, 2, 3, 4, 5, 6, 7};
    const Case cases[] = {
        {{}, 2.0f, 1, {2.0f}},
        {{1, 2, 3}, 0.5f, 1, {0.5f, 1, 2, 3}},
        {{1, 2, 3}, 4.0f, 1, {1, 2, 3, 4.0f}},
        {{1, 2, 3}, 2.0f, 0, {1, 2, 3}},
        {many, 4.5f, 1, {0, 1, 2, 3, 4, 4.5f, 5, 6, 7}},
        {many, -1.0f, 1, {-1.0f, 0, 1, 2, 3, 4, 5, 6, 7}},
        {many, 9.0f, 1, {0, 1, 2, 3, 4, 5, 6, 7, 9.0f}},
        {many, 3.0f, 0, many},
        {many, 6.0f, 0, many},
    };
    // Copied by value because the insertion changes the list, while the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(InsertSortedStation(c.list, c.x), c.result);
        EXPECT_EQ(c.list, c.after);
    }
    std::vector<float> list = {1.0f};
    EXPECT_EQ(InsertSortedUnique(list, 1.0f), 0);
}

}  // namespace
