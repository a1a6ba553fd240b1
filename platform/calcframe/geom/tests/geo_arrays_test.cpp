/*
 * Exercises the sorted insert helpers, the seeded shuffle and the ring list. The insert helpers
 * return 1 when a value is added and 0 when it is taken as a duplicate, and the shuffle tests set
 * the seed first so their results repeat.
 */
#include "calcframe/geo_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "calcframe/random_order.h"
#include "calcframe/ring_node.h"

TEST(GeomArrays, AddOneX2ArrayKeepsSortedDistinctValues) {
    std::vector<float> v;
    EXPECT_EQ(AddOneX2Array(v, 1.0f), 1);
    EXPECT_EQ(AddOneX2Array(v, 0.5f), 1);
    // Only 0.000005 from the stored 1.0, so it is within the default tolerance and not added.
    EXPECT_EQ(AddOneX2Array(v, 1.000005f), 0);
    EXPECT_EQ(AddOneX2Array(v, 2.0f), 1);
    EXPECT_EQ(v, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(AddOneX2Array(v, 0.999995f, 1), 0);  // below a value, mode ignored
    // 1.5 is exactly 0.5 from both neighbours, which shows that the tolerance is inclusive.
    EXPECT_EQ(AddOneX2Array(v, 1.5f, 0, 0.5f), 0);
}

TEST(GeomArrays, AddOneCFPointKeepsDistanceOrderFromTheFirst) {
    std::vector<CFPoint> pts;
    EXPECT_EQ(AddOneCFPoint2Array(pts, {0, 0}, 0, 1e-4f), 1);
    EXPECT_EQ(AddOneCFPoint2Array(pts, {3, 0}, 0, 1e-4f), 1);
    EXPECT_EQ(AddOneCFPoint2Array(pts, {1, 0}, 0, 1e-4f), 1);
    EXPECT_EQ(AddOneCFPoint2Array(pts, {0, 2}, 0, 1e-4f), 1);
    // Off by 0.00005 on each axis, about 0.00007 in distance, which is below 1e-4.
    EXPECT_EQ(AddOneCFPoint2Array(pts, {1.00005f, 0.00005f}, 0, 1e-4f), 0);
    ASSERT_EQ(pts.size(), 4u);
    // The first point stays in front; the others follow at distances 1, 2 and 3 from it, whatever
    // the order of insertion.
    EXPECT_FLOAT_EQ(pts[1].x, 1.0f);
    EXPECT_FLOAT_EQ(pts[2].y, 2.0f);
    EXPECT_FLOAT_EQ(pts[3].x, 3.0f);
}

TEST(GeomRandom, RandomArrayIsARepeatablePermutation) {
    // 50000 needs more than the 32768 values of a single draw, so it also covers the multi-draw
    // path.
    for (int n : {1, 2, 50000}) {
        calcframe::SeedRandom(7);
        std::vector<int> first(static_cast<std::size_t>(n));
        RandomArray(n, first.data());
        std::vector<int> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected) << n;
        calcframe::SeedRandom(7);
        std::vector<int> again(static_cast<std::size_t>(n));
        RandomArray(n, again.data());
        EXPECT_EQ(again, first) << n;
        // A restart after further draws begins again from the seed given.
        RandomArray(n, again.data());
        calcframe::RestartRandom();
        RandomArray(n, again.data());
        EXPECT_EQ(again, first) << n;
    }
    // A large order is shuffled across its whole range, not only the first 32768.
    calcframe::SeedRandom(1);
    std::vector<int> big(50000);
    RandomArray(50000, big.data());
    // About a fifth of the values exceed 40000, so a fair shuffle almost surely puts one among the
    // first 100, while an unshuffled array has none there.
    EXPECT_TRUE(std::any_of(big.begin(), big.begin() + 100, [](int v) { return v > 40000; }));
}

TEST(GeomRandom, BothOrdersOfTwoOccur) {
    calcframe::SeedRandom(1);
    int swapped = 0;
    for (int i = 0; i < 200; ++i) {
        int out[2];
        RandomArray(2, out);
        // out[0] is 1 exactly when the pair was swapped, so the sum counts swaps; about 100 of 200
        // are expected.
        swapped += out[0];
    }
    EXPECT_GT(swapped, 60);
    EXPECT_LT(swapped, 140);
}

TEST(GeomRing, InsertAndRemove) {
    Node a, b, c;
    EXPECT_EQ(a.next, &a);
    EXPECT_EQ(a.insert(&b), &b);
    // Insertion is directly after a, so c lands ahead of the earlier b.
    a.insert(&c);  // a, c, b
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.next, &b);
    EXPECT_EQ(b.next, &a);
    EXPECT_EQ(a.prev, &b);
    c.remove();
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.prev, &a);
    EXPECT_EQ(c.next, &c);
    EXPECT_EQ(c.prev, &c);
}
