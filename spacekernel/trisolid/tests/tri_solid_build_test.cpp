/*
 * Checks how triangles are joined into a solid through shared vertices and edges, before a plane
 * is involved. The parameterized tests run with and without a bound box and expect the same result
 * from both. They add triangles around the common edge P1-P2 and then look at the edge's two slots
 * and its cap link, which the cutting code later follows from triangle to triangle. The last test
 * covers a point outside the box, where the lookup behaves differently.
 */
#include <gtest/gtest.h>

#include "calcframe/geo_types.h"
#include "spacekernel/tri_solid.h"

namespace {

using YqTriSolidOP::CYqTriSolid;

// The using-declarations make these members public here, so the tests can call the building steps
// directly.
class BuildProbe : public CYqTriSolid {
public:
    using CYqTriSolid::Add;
    using CYqTriSolid::AddVertex;
    using CYqTriSolid::FindEdge;
    using CYqTriSolid::FindVertex;
};

// P3 and P4 lie on opposite sides of the edge P1-P2, so two triangles can share it without
// overlapping.
const CGeoVertex P1(0, 0, 0), P2(1, 0, 0), P3(0, 1, 0), P4(0, -1, 0);

class TriSolidBuild : public ::testing::TestWithParam<bool> {
protected:
    // The box is set before the first vertex is added and has room for the points used with this
    // fixture.
    void SetUp() override {
        if (GetParam()) solid.SetBoundBox(-5, -5, -5, 5, 5, 5);
    }
    BuildProbe solid;
};

TEST_P(TriSolidBuild, SameTriangleTwiceFillsBothSlots) {
    solid.Add(P1, P2, P3);
    solid.Add(P1, P2, P3);
    ASSERT_EQ(solid.m_aVertex.size(), 3u);
    ASSERT_EQ(solid.m_aEdge.size(), 3u);
    ASSERT_EQ(solid.m_aTri.size(), 2u);
    // The repeat is not refused: it finds the same three edges and takes the second slot of each.
    for (const auto& e : solid.m_aEdge) {
        EXPECT_EQ(e->pTri1, solid.m_aTri[0].get());
        EXPECT_EQ(e->pTri2, solid.m_aTri[1].get());
    }
}

TEST_P(TriSolidBuild, SharedEdgeInOppositeOrder) {
    solid.Add(P1, P2, P3);
    solid.Add(P2, P1, P4);
    ASSERT_EQ(solid.m_aVertex.size(), 4u);
    // Two triangles have six edges between them, and the shared one is stored once.
    ASSERT_EQ(solid.m_aEdge.size(), 5u);
    CYqTriSolid::tagEdge* shared = solid.FindEdge(solid.FindVertex(P2), solid.FindVertex(P1));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, solid.m_aTri[1]->E[0]);
    EXPECT_EQ(shared->V[0], solid.FindVertex(P1));  // the order of the first triangle
    EXPECT_EQ(shared->pTri1, solid.m_aTri[0].get());
    EXPECT_EQ(shared->pTri2, solid.m_aTri[1].get());
    // The corners and edges of a triangle follow its corner order.
    const CYqTriSolid::tagTri& t = *solid.m_aTri[1];
    EXPECT_EQ(*t.V[2], P4);
    EXPECT_EQ(t.E[1], solid.FindEdge(solid.FindVertex(P1), solid.FindVertex(P4)));
    EXPECT_EQ(t.E[2], solid.FindEdge(solid.FindVertex(P4), solid.FindVertex(P2)));
}

TEST_P(TriSolidBuild, ThirdTriangleOnFullEdgeLinksOnlyBetweenSides) {
    struct Case {
        int s1, s2;
        bool linked;
    };
    // Only the states 2 and 3, in either order, give a link; equal states or one outside that pair
    // do not.
    for (const Case c : {Case{2, 3, true}, Case{3, 2, true}, Case{2, 2, false}, Case{0, 3, false},
                         Case{4, 3, false}}) {
        BuildProbe s;
        if (GetParam()) s.SetBoundBox(-5, -5, -5, 5, 5, 5);
        s.Add(P1, P2, P3);
        s.Add(P2, P1, P4);
        // The states are set before the third Add because that call reads them to decide on the
        // link.
        s.m_aTri[0]->nState = c.s1;
        s.m_aTri[1]->nState = c.s2;
        s.Add(P1, P2, CGeoVertex(0, 0, 1));
        CYqTriSolid::tagEdge* shared = s.FindEdge(s.FindVertex(P1), s.FindVertex(P2));
        EXPECT_EQ(shared->pTri1, s.m_aTri[0].get());
        EXPECT_EQ(shared->pTri2, s.m_aTri[1].get());
        EXPECT_EQ(shared->pCapLink, c.linked ? s.m_aTri[2].get() : nullptr)
            << c.s1 << " " << c.s2;
        // Another triangle on the edge clears the link before deciding anew.
        s.m_aTri[0]->nState = 0;
        s.Add(P2, P1, CGeoVertex(0, 0, -1));
        EXPECT_EQ(shared->pCapLink, nullptr);
    }
}

TEST_P(TriSolidBuild, CornersCloserThanPointEqualityAreRefused) {
    solid.Add(P1, CGeoVertex(0.5e-5, 0, 0), P3);
    EXPECT_TRUE(solid.m_aTri.empty());
    EXPECT_TRUE(solid.m_aEdge.empty());
    // The second corner is taken for P1, so P1 and P3 are what remains stored although the
    // triangle is refused.
    EXPECT_EQ(solid.m_aVertex.size(), 2u);
    solid.Add(P1, CGeoVertex(2e-5, 0, 0), P3);
    EXPECT_EQ(solid.m_aTri.size(), 1u);
}

TEST_P(TriSolidBuild, IniMeKeepsWholeSolidAndResetsStates) {
    solid.Add(P1, P2, P3);
    solid.Add(P2, P1, P4);
    solid.FormSolidMe();
    for (const auto& t : solid.m_aTri) t->nState = 3;
    // Placeholder entries give IniMe something to clear in each list, while the group made by
    // FormSolidMe must survive.
    solid.m_aPositiveSolid.emplace_back();
    solid.m_aNegativeSolid.emplace_back();
    solid.m_aCap.emplace_back();
    solid.m_aCoplanarTri.push_back(solid.m_aTri[0].get());
    solid.IniMe();
    ASSERT_EQ(solid.m_aSolid.size(), 1u);
    EXPECT_EQ(solid.m_aSolid[0].aTri,
              (std::vector<CYqTriSolid::tagTri*>{solid.m_aTri[0].get(), solid.m_aTri[1].get()}));
    EXPECT_TRUE(solid.m_aPositiveSolid.empty());
    EXPECT_TRUE(solid.m_aNegativeSolid.empty());
    EXPECT_TRUE(solid.m_aCap.empty());
    EXPECT_TRUE(solid.m_aCoplanarTri.empty());
    for (const auto& t : solid.m_aTri) EXPECT_EQ(t->nState, 0);
}

INSTANTIATE_TEST_SUITE_P(ListsAndOctrees, TriSolidBuild, ::testing::Bool());

TEST(TriSolidBuild, VertexOutsideTheBoundBoxIsNotFoundAgain) {
    BuildProbe solid;
    solid.SetBoundBox(0, 0, 0, 1, 1, 1);
    const CGeoVertex inside(0.5, 0.5, 0.5), outside(5, 5, 5);
    EXPECT_EQ(solid.AddVertex(inside), solid.AddVertex(inside));
    CGeoVertex* first = solid.AddVertex(outside);
    EXPECT_NE(solid.AddVertex(outside), first);
    // The inside point is stored once and the outside point twice, once per call.
    EXPECT_EQ(solid.m_aVertex.size(), 3u);
}

}  // namespace
