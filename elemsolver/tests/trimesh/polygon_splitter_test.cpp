// The recursive polygon splitter: areas sum to the polygon's, convex
// polygons give n - 2 proper triangles, failures and improper triangles
// are reported.

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include <cmath>

#include "elemsolver/tri_polygon_splitter.h"

namespace elemsolver {
namespace {

double Area(const CTriPolygonSplitter& s, const CTriTri& t) {
    const CTriVertex a = s.m_cVertex[static_cast<std::size_t>(t.p1)], b = s.m_cVertex[static_cast<std::size_t>(t.p2)],
                     c = s.m_cVertex[static_cast<std::size_t>(t.p3)];
    return 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y));
}

double TotalArea(const CTriPolygonSplitter& s) {
    double total = 0;
    for (const CTriTri& t : s.m_cTri) total += Area(s, t);
    return total;
}

void SetPolygon(CTriPolygonSplitter& s, const std::vector<CTriVertex>& points) {
    s.Clear();
    s.m_cVertex = points;
    for (int k = 0; k < static_cast<int>(points.size()); ++k) s.m_cPolygon.push_back(k);
}

TEST(TriMeshSplitter, ConvexPolygonsGiveProperTrianglesCoveringTheArea) {
    CTriPolygonSplitter s;
    SetPolygon(s, {{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(s.Triangulate(), 1);
    ASSERT_EQ(s.m_cTri.size(), 1u);
    EXPECT_NEAR(TotalArea(s), 0.5, 1e-7);

    SetPolygon(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_EQ(s.Triangulate(), 1);
    EXPECT_EQ(s.m_cTri.size(), 2u);
    EXPECT_EQ(s.m_cVertex.size(), 4u);
    EXPECT_NEAR(TotalArea(s), 1.0, 1e-6);

    // A regular hexagon of radius 1: area 3√3/2, split without new points
    // (every split of it scores better than an interior point).
    std::vector<CTriVertex> hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.push_back({static_cast<float>(std::cos(k * M_PI / 3)), static_cast<float>(std::sin(k * M_PI / 3))});
    SetPolygon(s, hexagon);
    calcframe::ResetMessageState();
    ASSERT_EQ(s.Triangulate(), 1);
    double total = 0;
    for (const CTriTri& t : s.m_cTri) {
        EXPECT_GT(Area(s, t), 0);
        total += Area(s, t);
    }
    EXPECT_NEAR(total, 3 * std::sqrt(3.0) / 2, 1e-5);
    if (s.m_cVertex.size() == 6u) {
        EXPECT_EQ(s.m_cTri.size(), 4u);
    }
    EXPECT_TRUE(calcframe::Messages().empty());  // no improper triangle reported
}

TEST(TriMeshSplitter, RectanglesWithSidePoints) {
    // 8 x 1 splits into n - 2 triangles; 8 x 4 takes interior points, each
    // adding two triangles.
    CTriPolygonSplitter s;
    for (const float height : {1.0f, 4.0f}) {
        SetPolygon(s, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, height}, {6, height}, {4, height}, {2, height},
                       {0, height}});
        calcframe::ResetMessageState();
        ASSERT_EQ(s.Triangulate(), 1);
        const std::size_t added = s.m_cVertex.size() - 10;
        EXPECT_EQ(added > 0, height > 1);
        EXPECT_LE(added, 40u);
        EXPECT_EQ(s.m_cTri.size(), 8u + 2 * added);
        for (const CTriTri& t : s.m_cTri) EXPECT_GT(Area(s, t), 0);
        EXPECT_NEAR(TotalArea(s), 8.0 * height, 1e-4);
        EXPECT_TRUE(calcframe::Messages().empty());
        EXPECT_GE(s.m_nTime, 0);
    }
}

TEST(TriMeshSplitter, TooFewPointsFailAndImproperTrianglesAreReported) {
    calcframe::ResetMessageState();
    CTriPolygonSplitter s;
    EXPECT_EQ(s.SplitPolygon({0, 1}), 0);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].text, "剖分时发现小于三条边的情况 !");

    // A crossed quadrilateral: its triangles are kept, the clockwise one
    // reported with "!".
    calcframe::ResetMessageState();
    SetPolygon(s, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EQ(s.Triangulate(), 1);
    EXPECT_EQ(s.m_cTri.size(), 2u);
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages()[0].text, "!");
}

TEST(TriMeshSplitter, FailureBelowTheFirstLevelIsPassedUp) {
    // A slot reaches down from the top edge towards the corner at the
    // origin (11.4 degrees): there the ear's diagonal, every vertex split
    // and every new point on the bisector cross the slot's walls or its
    // bottom. The spike at (60, 5) (9.5 degrees) comes first and goes as an
    // ear, so the second level is the one that fails.
    calcframe::ResetMessageState();
    CTriPolygonSplitter s;
    SetPolygon(s, {{0, 0}, {60, 5}, {1, 10}, {0.2f, 10.5f}, {0.05f, 1}, {-0.05f, 1}, {-0.2f, 10.5f}, {-1, 10}});
    EXPECT_EQ(s.Triangulate(), 0);
    ASSERT_EQ(s.m_cTri.size(), 1u);  // the first level's ear stays
    EXPECT_EQ(s.m_cTri[0].p1, 0);
    EXPECT_EQ(s.m_cTri[0].p2, 1);
    EXPECT_EQ(s.m_cTri[0].p3, 2);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].text, "构造三角形时出现异常 !");
}

}  // namespace
}  // namespace elemsolver
