/*
 * Checks the point array in its two roles: a list kept in ascending y by InsertPoint, and a
 * general growable array whose other members place points by index. The two mix freely, so the
 * order by y holds only while points enter through InsertPoint. The longer tests carry one array
 * through many calls, and each expected size or index follows from the steps above it.
 */
#include "spacekernel/dpt_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Ys(const CDPtArray& a) {
    std::vector<double> ys;
    for (const CDPoint& p : a) ys.push_back(p.y);
    return ys;
}

TEST(DPtArray, InsertPointKeepsYAscendingAndRefusesNearYs) {
    CDPtArray a;
    EXPECT_EQ(a.InsertPoint(0, 5, 0), 1);
    EXPECT_EQ(a.InsertPoint(CDPoint(9, 1, 0)), 1);
    EXPECT_EQ(a.InsertPoint(0, 3, 0), 1);
    EXPECT_EQ(Ys(a), (std::vector<double>{1, 3, 5}));

    // Only y decides a refusal: 3.00005 is too near 3 although x and z differ, while 3.0002 is far
    // enough away and goes in.
    EXPECT_EQ(a.InsertPoint(7, 3.00005, 7), 0);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.InsertPoint(0, 3.0002, 0), 1);
    EXPECT_EQ(Ys(a), (std::vector<double>{1, 3, 3.0002, 5}));
    EXPECT_EQ(a.InsertPoint(0, 8, 0), 1);
    EXPECT_EQ(a[4].y, 8);
}

TEST(DPtArray, InsertPointScansOnlyUpToTheInsertionPosition) {
    // An array not built through InsertPoint: the near y (5) lies beyond the
    // first greater y, so it is not seen.
    CDPtArray a;
    a.Add(CDPoint(0, 9, 0));
    a.Add(CDPoint(0, 5, 0));
    // The scan meets 9 first, which is already greater, and inserts there at index 0.
    EXPECT_EQ(a.InsertPoint(0, 5.00001, 0), 1);
    EXPECT_EQ(a[0].y, 5.00001);
}

TEST(DPtArray, GetXRangeAndOffset) {
    CDPtArray a;
    // The value -7 marks both outputs, which shows that an empty array returns 0 without writing
    // them.
    double lo = -7, hi = -7;
    EXPECT_EQ(a.GetXRange(lo, hi), 0);
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(hi, -7);

    a.Add(CDPoint(2, 0, 0));
    EXPECT_EQ(a.GetXRange(lo, hi), 1);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 2);
    a.Add(CDPoint(-1, 0, 0));
    a.Add(CDPoint(4, 0, 0));
    EXPECT_EQ(a.GetXRange(lo, hi), 1);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 4);

    a.Offset(CDPoint(1, 2, 3));
    EXPECT_EQ(a[1].x, 0);
    EXPECT_EQ(a[1].y, 2);
    EXPECT_EQ(a[1].z, 3);
}

TEST(DPtArray, ArrayMembersBehaveAsTheCallersExpect) {
    CDPtArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(CDPoint(1, 1, 1)), 0);
    EXPECT_EQ(a.Add(CDPoint(2, 2, 2)), 1);

    a.SetSize(4);  // keeps the first points, new ones at the origin
    ASSERT_EQ(a.GetCount(), 4);
    EXPECT_EQ(a.GetAt(1).x, 2);
    EXPECT_EQ(a.GetAt(3).x, 0);
    a.SetSize(1);
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0].x, 1);

    a.InsertAt(0, CDPoint(0, 0, 7));
    // The third argument is a repeat count, so the two points already there become four.
    a.InsertAt(2, CDPoint(5, 5, 5), 2);
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0].z, 7);
    EXPECT_EQ(a[1].x, 1);
    EXPECT_EQ(a[3].x, 5);
    a.InsertAt(6, CDPoint(6, 6, 6));  // past the end: grows first
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a[4].x, 0);
    EXPECT_EQ(a[6].x, 6);

    // Before this the x values are 0, 1, 5, 5, 0, 0, 6. Removing three from index 2 leaves 0, 1,
    // 0, 6.
    a.RemoveAt(2, 3);
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[2].x, 0);
    a.SetAtGrow(5, CDPoint(8, 8, 8));
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetData()[5].x, 8);
    a.SetAt(0, CDPoint(-1, -1, -1));
    a.ElementAt(1).x = 42;
    EXPECT_EQ(a[0].x, -1);
    EXPECT_EQ(a[1].x, 42);

    CDPtArray b;
    b.Add(CDPoint(9, 9, 9));
    // Append returns the index of the first point added, here 1 because b held one point. Copy,
    // further down, replaces the contents instead.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.GetSize(), 7);
    EXPECT_EQ(b[1].x, -1);
    b.Copy(a);
    EXPECT_EQ(b.GetSize(), 6);

    a.SetSize(0);
    EXPECT_TRUE(a.IsEmpty());
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(DPtArray, CopyAndAssignment) {
    CDPtArray a;
    a.Add(CDPoint(1, 2, 3));
    a.Add(CDPoint(4, 5, 6));
    const CDPtArray copy(a);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy[1].z, 6);

    CDPtArray empty;
    CDPtArray target = a;
    target = empty;
    EXPECT_TRUE(target.IsEmpty());

    // Assigning an array to itself must keep its points; clearing the target before copying would
    // lose them.
    CDPtArray& self = a;
    a = self;
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0].x, 1);
    EXPECT_EQ(a[1].y, 5);
}

}  // namespace
