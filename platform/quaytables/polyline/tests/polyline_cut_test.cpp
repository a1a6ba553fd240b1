/*
 * Checks dividing polygons by a line, merging near-equal points and clipping to an x range.
 * DivideTwo is judged by its return code, by which output gets which side, and by signed areas,
 * which are positive only while the pieces keep the counter-clockwise order of the input.
 */
#include "quaytables/polyline_cut.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_points.h"

namespace {

const Poly kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

double MinY(const Poly& p) {
    return std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
double MaxX(const Poly& p) {
    return std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}

}  // namespace

TEST(PolylineDivide, HorizontalCutPutsTheUpperSideFirstEitherDirection) {
    for (const auto& [p1, p2] :
         {std::pair{Pt{0, 0.5}, Pt{10, 0.5}}, std::pair{Pt{10, 0.5}, Pt{0, 0.5}}}) {
        Poly up, down;
        ASSERT_EQ(DivideTwo(kUnitSquare, p1, p2, up, down), 2);
        EXPECT_DOUBLE_EQ(MinY(up), 0.5);
        EXPECT_NEAR(SignedArea(up), 0.5, 1e-12);
        EXPECT_NEAR(SignedArea(down), 0.5, 1e-12);
    }
}

TEST(PolylineDivide, VerticalCutPutsTheSmallerXFirstEitherDirection) {
    // Both points lie on or below the bottom edge, so the cut is found only if the line is
    // continued through the square.
    for (const auto& [p1, p2] :
         {std::pair{Pt{0.3, 0}, Pt{0.3, -20}}, std::pair{Pt{0.3, -20}, Pt{0.3, 0}}}) {
        Poly left, right;
        ASSERT_EQ(DivideTwo(kUnitSquare, p1, p2, left, right), 2);
        EXPECT_DOUBLE_EQ(MaxX(left), 0.3);
        EXPECT_NEAR(SignedArea(left), 0.3, 1e-12);
        EXPECT_NEAR(SignedArea(left) + SignedArea(right), 1.0, 1e-12);
    }
}

TEST(PolylineDivide, NonConvexPiecesKeepTheirAreas) {
    const Poly u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    Poly up, down;
    // The points span just the left leg, yet both legs are cut: the upper area is 1 + 1 = 2, the
    // lower one 3 + 1 + 1 = 5.
    ASSERT_EQ(DivideTwo(u, Pt{0, 2}, Pt{1, 2}, up, down), 2);
    EXPECT_NEAR(SignedArea(up), 2.0, 1e-12);
    EXPECT_NEAR(SignedArea(down), 5.0, 1e-12);
    EXPECT_NEAR(SignedArea(up) + SignedArea(down), 7.0, 1e-12);
}

TEST(PolylineDivide, LineMissingOrInvalid) {
    Poly a, b;
    // The square lies wholly above this line, so it goes to the first output uncut.
    EXPECT_EQ(DivideTwo(kUnitSquare, Pt{0, -1}, Pt{1, -1}, a, b), 0);
    EXPECT_EQ(a.size(), 4u);
    EXPECT_TRUE(b.empty());
    // Now the square lies below the line; the first output must also lose what the previous call
    // left in it.
    EXPECT_EQ(DivideTwo(kUnitSquare, Pt{0, 1}, Pt{1, 1}, a, b), 1);  // along the top edge
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b.size(), 4u);
    // Coinciding points give no direction, and two vertices give no polygon; both are reported as
    // -1.
    EXPECT_EQ(DivideTwo(kUnitSquare, Pt{1, 1}, Pt{1, 1}, a, b), -1);
    EXPECT_EQ(DivideTwo(Poly{{0, 0}, {1, 1}}, Pt{0, 0.5}, Pt{1, 0.5}, a, b), -1);
}

TEST(PolylineDivide, WorksOnOtherContainers) {
    // PtArray offers little beyond size, indexing, push_back and clear, so this stops compiling if
    // DivideTwo comes to need more.
    PtArray square, up, down;
    for (const Pt& p : kUnitSquare) square.push_back(p);
    ASSERT_EQ(DivideTwo(square, Pt{0, 0.25}, Pt{1, 0.25}, up, down), 2);
    EXPECT_NEAR(SignedArea(up), 0.75, 1e-12);
}

TEST(PolylineCut, DeleteSamePointMergesConsecutiveRuns) {
    Poly p = {{0, 0}, {0.0005, 0}, {0.0009, 0}, {1, 0}, {1, 1}, {0, 0}};
    DeleteSamePoint(p, 0.001);
    ASSERT_EQ(p.size(), 4u);  // the closing point is not a neighbour of the first
    EXPECT_DOUBLE_EQ(p[1].x, 1.0);
}

TEST(PolylineCut, CutByBothXInterpolatesTheEnds) {
    Poly p = {{0, 0}, {2, 2}, {4, 0}, {6, 2}};
    // The limits come larger first. The new ends lie on the first and last segments, both at y =
    // 1.
    CutIconByBothX(p, 5, 1);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_DOUBLE_EQ(p[0].x, 1.0);
    EXPECT_DOUBLE_EQ(p[0].y, 1.0);
    EXPECT_DOUBLE_EQ(p[1].x, 2.0);
    EXPECT_DOUBLE_EQ(p[2].x, 4.0);
    EXPECT_DOUBLE_EQ(p[3].x, 5.0);
    EXPECT_DOUBLE_EQ(p[3].y, 1.0);
    Poly outside = {{10, 0}, {12, 0}};
    CutIconByBothX(outside, 0, 5);
    EXPECT_TRUE(outside.empty());
}
