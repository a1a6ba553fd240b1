// The pick of a boundary edge in the figure page's sketch.

#include <gtest/gtest.h>

#include "irregularslab/yxb_edge_pick.h"
#include "yxb_test_support.h"

namespace yxb_edge_pick_test {

// A 10 m square; edge 1 (the right one) optionally an arc bulging outwards.
CYxbData Square(bool arc) {
    CYxbData d;
    yxbtest::SetPolygon(d.m_QuYu[0], 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    if (!arc) return d;
    // The entered kind reads by the chord direction: take the one that
    // bulges out of the square.
    for (int kind : {1, 3}) {
        CYxbBian& e = d.m_QuYu[0].m_aBian[1];
        e.m_nKind = kind;
        e.m_fRadius = 6;
        d.m_QuYu[0].Relink();
        CFPoint apex;
        e.GetPoint(0.5f, &apex);
        if (apex.x > 12) return d;
    }
    ADD_FAILURE() << "no kind bulges outwards";
    return d;
}

CFPoint Mm(float x, float y) { return CFPoint(1000 * x, 1000 * y); }

TEST(YxbGridPick, NearestEdgeWithinAFifthOfTheMeanLength) {
    const CYxbData d = Square(false);
    EXPECT_EQ(PickBoundaryEdge(d, Mm(5, 11)), 2);        // 0.1 × mean from edge 3
    EXPECT_EQ(PickBoundaryEdge(d, Mm(5, 0.5f)), 0);
    EXPECT_EQ(PickBoundaryEdge(d, Mm(5, 2.5f)), -1);     // beyond 0.2 × mean
    // Beyond corner 1, as near to edge 1's start as to edge 4's end: the first.
    EXPECT_EQ(PickBoundaryEdge(d, Mm(-1, -1)), 0);
    EXPECT_EQ(PickBoundaryEdge(CYxbData{}, Mm(3.4f, 0)), 0);
    CYxbData empty;
    empty.m_QuYu[0].m_aBian.clear();
    EXPECT_EQ(PickBoundaryEdge(empty, Mm(0, 0)), -1);
}

TEST(YxbGridPick, ArcEdgeThroughItsSweep) {
    const CYxbData d = Square(true);
    CFPoint apex;
    d.m_QuYu[0].m_aBian[1].GetPoint(0.5f, &apex);
    // Near the arc's apex, far from its chord.
    EXPECT_EQ(PickBoundaryEdge(d, Mm(apex.x - 0.3f, 5)), 1);
    EXPECT_EQ(PickBoundaryEdge(d, Mm(apex.x + 0.5f, 5)), 1);
    EXPECT_EQ(PickBoundaryEdge(d, Mm(10.2f, 5)), -1);  // on the chord, inside the arc: too far from both
}

}  // namespace yxb_edge_pick_test
