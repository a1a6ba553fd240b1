#include "quaytables/polyline_domain.h"

#include <gtest/gtest.h>

#include "quaytables/point_sort.h"
#include "test_points.h"

TEST(PolylineDomain, StripsBetweenOutlines) {
    // A fill: its top rises from 0 to 2 over x 0 … 4, its bottom is level at 0.
    const std::vector<Poly> outlines = {{{0, 0}, {4, 2}}, {{0, 0}, {4, 0}}};
    const Poly keys = {{4, 0}, {-1, 0}, {2, 0}, {0, 0}, {2.0005, 9}, {6, 0}};
    std::vector<Poly> strips = {{{9, 9}}};
    ASSERT_EQ(FormDomain(outlines, keys, strips, 0), 2);
    ASSERT_EQ(strips.size(), 2u);
    const Poly& first = strips[0];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_DOUBLE_EQ(first[0].x, 0.0);
    EXPECT_DOUBLE_EQ(first[0].y, 0.0);
    EXPECT_DOUBLE_EQ(first[1].x, 2.0);
    EXPECT_DOUBLE_EQ(first[1].y, 1.0);
    EXPECT_DOUBLE_EQ(first[2].y, 0.0);
    EXPECT_DOUBLE_EQ(strips[1][1].y, 2.0);
    // Where the outlines have no height there is no strip.
    const std::vector<Poly> flat = {{{0, 1}, {4, 1}}};
    EXPECT_EQ(FormDomain(flat, keys, strips, 1), 0);
    EXPECT_TRUE(strips.empty());
}

TEST(PolylineSort, StableByXAndByY) {
    Poly p = {{2, 1, 0}, {1, 5, 0}, {2, 0, 1}, {0, 3, 0}};
    SortPointArray(p);
    EXPECT_DOUBLE_EQ(p[0].x, 0.0);
    EXPECT_DOUBLE_EQ(p[2].y, 1.0);  // equal x keep their order
    EXPECT_DOUBLE_EQ(p[3].z, 1.0);
    SortPointVectorBaseY(p);
    EXPECT_DOUBLE_EQ(p[0].y, 0.0);
    EXPECT_DOUBLE_EQ(p[3].y, 5.0);
    SortPointVectorBaseX(p);
    EXPECT_DOUBLE_EQ(p[2].y, 0.0);  // (2, 0) now precedes (2, 1)
    std::vector<int> ids = {3, 1, 2};
    SortIntAry(ids, 0);
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1}));
    SortIntAry(ids, 1);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}
