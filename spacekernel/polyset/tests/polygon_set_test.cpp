/*
 * Checks how a polygon set stores, reads and copies its entries: which paths keep z and which drop
 * it, and how bad indices are met. GetGeoPolygon refuses an index out of range, whereas the other
 * readers clamp it. Outputs are filled with marker values beforehand, so that an untouched output
 * can be told from a written one.
 */
#include <gtest/gtest.h>

#include "spacekernel/polygon_set.h"

namespace {

// Each vertex has its own nonzero z, so a dropped or mixed-up height shows.
CGeoPolygon Triangle3D() {
    CGeoPolygon p;
    p.AddVertex({0, 0, 5});
    p.AddVertex({4, 0, 6});
    p.AddVertex({0, 3, 7});
    return p;
}

TEST(PolygonSet, AddsByArraysWithZeroZAndByPolygonKeepingZ) {
    CYqPolygonSet set;
    const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    EXPECT_EQ(set.Add_Polygon(3, x, y, 0), 1);
    EXPECT_EQ(set.Add_Polygon(Triangle3D(), 1), 1);
    // Both refused calls must add nothing, which the count of 2 confirms.
    EXPECT_EQ(set.Add_Polygon(-1, x, y, 0), 0);
    EXPECT_EQ(set.Add_Polygon(2, nullptr, y, 0), 0);
    ASSERT_EQ(set.Get_PolygonCount(), 2);

    CGeoPolygon out;
    ASSERT_EQ(set.GetGeoPolygon(0, out), 1);
    EXPECT_EQ(out.GetVertex(2).z, 0.0);
    ASSERT_EQ(set.GetGeoPolygon(1, out), 1);
    EXPECT_EQ(out.GetVertex(2).z, 7.0);
    EXPECT_EQ(set.IsPolygoniHole(1), 1);

    EXPECT_EQ(set.GetGeoPolygon(2, out), 0);
    EXPECT_EQ(set.GetGeoPolygon(-1, out), 0);
    EXPECT_EQ(out.GetVertex(2).z, 7.0);  // untouched

    set.Clear_PolygonSet();
    EXPECT_EQ(set.Get_PolygonCount(), 0);
}

TEST(PolygonSet, ReadersClampTheirIndices) {
    CYqPolygonSet set;
    const double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    set.Add_Polygon(3, x, y, 7);
    set.Add_Polygon(Triangle3D(), 1);
    // Flags come back as stored: 7 is not reduced to 1.
    EXPECT_EQ(set.IsPolygoniHole(-5), 7);
    EXPECT_EQ(set.IsPolygoniHole(9), 1);
    EXPECT_EQ(set.Get_Polygoni_Vertex_Count(9), 3);

    double vx = -1, vy = -1;
    // Vertex 99 clamps to the last one, (0, 3).
    set.Get_Polygoni_Vertexj_XY(1, 99, vx, vy);
    EXPECT_EQ(vx, 0.0);
    EXPECT_EQ(vy, 3.0);
    // Both indices clamp to 0, giving (0, 0); vy held 3 before, so its change shows the write.
    set.Get_Polygoni_Vertexj_XY(-2, -4, vx, vy);
    EXPECT_EQ(vx, 0.0);
    EXPECT_EQ(vy, 0.0);
}

TEST(PolygonSet, EmptySetsAndVertexlessPolygonsLeaveOutputsAlone) {
    CYqPolygonSet set;
    double vx = 8, vy = 9;
    EXPECT_EQ(set.IsPolygoniHole(0), 0);
    EXPECT_EQ(set.Get_Polygoni_Vertex_Count(0), 0);
    set.Get_Polygoni_Vertexj_XY(0, 0, vx, vy);
    // A polygon without vertices is still stored as an entry, so the second read gets past the
    // empty-set check and stops at the vertex count.
    set.Add_Polygon(CGeoPolygon(), 0);
    set.Get_Polygoni_Vertexj_XY(0, 0, vx, vy);
    EXPECT_EQ(vx, 8.0);
    EXPECT_EQ(vy, 9.0);
}

TEST(PolygonSet, CopiesKeepXYAndFlagsAndDropZ) {
    CYqPolygonSet set;
    set.Add_Polygon(Triangle3D(), 1);
    set.Add_Polygon(Triangle3D(), 0);

    CYqPolygonSet copied(set);
    CYqPolygonSet assigned;
    assigned.Add_Polygon(Triangle3D(), 5);  // replaced
    assigned = set;
    // Self-assignment must keep both entries, but it rebuilds them like any other copy, so `set`
    // loses its own z values and passes the same checks as the other two.
    set = set;
    for (const CYqPolygonSet* s : {&copied, &assigned, &set}) {
        ASSERT_EQ(s->Get_PolygonCount(), 2);
        EXPECT_EQ(s->IsPolygoniHole(0), 1);
        EXPECT_EQ(s->IsPolygoniHole(1), 0);
        CGeoPolygon p;
        s->GetGeoPolygon(0, p);
        ASSERT_EQ(p.GetVertexCount(), 3);
        EXPECT_EQ(p.GetVertex(1).x, 4.0);
        EXPECT_EQ(p.GetVertex(1).z, 0.0);
        EXPECT_EQ(p.GetVertex(2).y, 3.0);
        EXPECT_EQ(p.GetVertex(2).z, 0.0);
    }
}

}  // namespace
