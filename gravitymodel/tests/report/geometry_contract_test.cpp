// What the data model relies on of the geometry kernel's points and point
// arrays.

#include <gtest/gtest.h>

#include <spacekernel/dpt_array.h>

namespace {

// Pins the tolerances of CDPoint and the resizing and copying of CDPtArray: == accepts a
// coordinate off by 0.0009 but not by 0.0011, while Similar uses the tolerance it is given.
TEST(GmGeometryContract, PointEqualityAndSimilarity) {
    const CDPoint p(1, 2, 3);
    EXPECT_TRUE(p == CDPoint(1.0009, 2 - 0.0009, 3.0009));
    EXPECT_FALSE(p == CDPoint(1.0011, 2, 3));
    EXPECT_FALSE(p == CDPoint(1, 2, 3 - 0.0011));
    EXPECT_EQ(p.Similar(CDPoint(1 + 9e-6, 2 - 9e-6, 3), 1e-5), 1);
    EXPECT_EQ(p.Similar(CDPoint(1 + 1.1e-5, 2, 3), 1e-5), 0);
    EXPECT_DOUBLE_EQ(p.Distance(CDPoint(4, 6, 3)), 5.0);
}

TEST(GmGeometryContract, OffsetsAndArrays) {
    CDPoint p(1, 2, 3);
    p.Offset(CDPoint(1, 1, 1));
    EXPECT_EQ(p.GetX(), 2);
    EXPECT_EQ(p.GetZ(), 4);

    CDPtArray a;
    for (int i = 0; i < 4; ++i) a.Add(CDPoint(i, 10 * i, 0));
    CDPtArray copy = a;
    a.SetSize(2);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1].GetY(), 10);
    // Growing again gives a fresh point with X 0, not the dropped one with X 2.
    a.SetSize(3);
    EXPECT_EQ(a[2].GetX(), 0);
    EXPECT_EQ(copy.GetSize(), 4);  // copies are deep
    copy.Offset(CDPoint(0.5, -1, 0));
    EXPECT_EQ(copy[3].GetX(), 3.5);
    // 30 - 1 = 29; the source array stays unshifted.
    EXPECT_EQ(copy[3].GetY(), 29);
    EXPECT_EQ(a[1].GetX(), 1);
}

}  // namespace
