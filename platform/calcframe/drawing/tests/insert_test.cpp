/*
 * Checks InsertDxf, which copies the entities of one drawing into another while moving, turning
 * and scaling them. The plane form takes a point, an angle and scales; the space form takes an
 * origin, a 3 x 3 matrix and three scales. Each test draws a small source, inserts it and reads
 * the results back through Only and ExpectPoint.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcframe/base_sgt.h"
#include "drawing_test_support.h"

namespace {

// Checks the kind of entity i before casting to it; the number of entities is not checked. The
// check is an EXPECT because the ASSERT macros need a function that returns void.
template <class T>
const T& Only(const DXF& dxf, int i = 0) {
    const ACAD_ENTITY* e = dxf.GetEntity(i);
    EXPECT_EQ(e->GetType(), T::kType);
    return static_cast<const T&>(*e);
}

void ExpectPoint(const CFPoint& p, double x, double y, double z = 0) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
    EXPECT_NEAR(p.z, z, 1e-4);
}

TEST(DrawingInsert, PlaneFormMatchesHandComputedMaps) {
    CBase_SGT src;
    src.Draw_Line(1, 0, 2, 1);
    struct Case {
        float x, y, angle, sx, sy;
        double p1x, p1y, p2x, p2y;
    };
    // The order is scale, turn, move. In the last case (2, 1) is scaled to (4, 1), turned by 90
    // degrees to (-1, 4) and moved by 3 to (2, 4).
    const Case cases[] = {
        {0, 0, 90, 1, 1, 0, 1, -1, 2},      // quarter turn
        {10, 5, 0, 2, 2, 12, 5, 14, 7},     // scale 2 then move
        {0, 0, 0, -1, 1, -1, 0, -2, 1},     // mirror in y
        {3, 0, 90, 2, 1, 3, 2, 2, 4},       // scale (2, 1), turn, move
    };
    for (const auto& c : cases) {
        DXF dst;
        ASSERT_EQ(dst.InsertDxf(&src, c.x, c.y, c.angle, c.sx, c.sy), 1);
        const auto& l = Only<ACAD_LINE>(dst);
        ExpectPoint(l.p1, c.p1x, c.p1y);
        ExpectPoint(l.p2, c.p2x, c.p2y);
    }
    DXF five;
    five.InsertDxf(&src, 0, 0, 0, 3.0f);  // the 5-argument form scales both axes
    ExpectPoint(Only<ACAD_LINE>(five).p2, 6, 3);
    EXPECT_EQ(five.InsertDxf(nullptr, 0, 0), 0);
}

TEST(DrawingInsert, SpaceFormUsesLambdaColumnsAsAxes) {
    CBase_SGT src;
    src.Draw_Line(1, 0, 0, 2);
    // Local x along global y, local y along global z, local z along global x.
    const float lambda[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    const float origin[3] = {10, 20, 30};
    const float scale[3] = {2, 3, 1};
    DXF dst;
    // The matrix is stored by rows. The point (1, 0) scales to 2 along column 0, which is (0, 1,
    // 0), and lands at (10, 22, 30); (0, 2) scales to 6 along column 1, which is (0, 0, 1), and
    // lands at (10, 20, 36).
    ASSERT_EQ(dst.InsertDxf(&src, origin, lambda, scale), 1);
    const auto& l = Only<ACAD_LINE>(dst);
    ExpectPoint(l.p1, 10, 22, 30);
    ExpectPoint(l.p2, 10, 20, 36);
    DXF identity;
    // Null pointers stand for no move, unturned axes and scale 1.
    identity.InsertDxf(&src, nullptr, nullptr, nullptr);
    ExpectPoint(Only<ACAD_LINE>(identity).p2, 0, 2);
}

TEST(DrawingInsert, MirrorReversesArcsAndKeepsTextReadable) {
    CBase_SGT src;
    src.Draw_Arc(0, 0, 5, 0, 90);
    src.Draw_Text(0, 0, 2, 0, "AB");
    DXF dst;
    dst.InsertDxf(&src, 0, 0, 0, -1, 1);
    const auto& arc = Only<ACAD_ARC>(dst, 0);
    // The mirror sends 0 degrees to 180 and leaves 90 in place. Arcs run counter-clockwise, so the
    // ends trade places and the arc goes from 90 to 180. The remainder makes angles that differ by
    // full turns equal.
    EXPECT_NEAR(std::remainder(arc.startAngle - 90.0, 360.0), 0, 1e-3);
    EXPECT_NEAR(std::remainder(arc.endAngle - 180.0, 360.0), 0, 1e-3);
    const auto& text = Only<ACAD_TEXT>(dst, 1);
    const float w = src.GetTextWidth("AB", 2, text.widthFactor, nullptr);
    EXPECT_NEAR(std::remainder(text.angle, 360.0), 0, 1e-3);  // still reads left to right
    // The box from 0 to w is mirrored to -w to 0, and unturned text starts at its left end.
    ExpectPoint(text.pt, -w, 0);  // over the mirrored box
    EXPECT_NEAR(text.height, 2, 1e-5);
}

TEST(DrawingInsert, UnequalScalesTurnArcsIntoPolylinesWithinTolerance) {
    CBase_SGT src;
    src.Draw_Circle(0, 0, 10);
    DXF dst;
    dst.InsertDxf(&src, 0, 0, 0, 2, 1);
    const auto& pl = Only<ACAD_POLYLINE>(dst);
    ASSERT_GT(pl.vertices.size(), 8u);
    EXPECT_TRUE(pl.IsClosed());
    // Every vertex and every chord midpoint lies within 1e-3 r of the ellipse.
    const std::size_t n = pl.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const DxfVertex& a = pl.vertices[i];
        const DxfVertex& b = pl.vertices[(i + 1) % n];
        for (double t : {0.0, 0.5}) {
            const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            const double rho = std::hypot(x / 20, y / 10);  // 1 on the ellipse
            // Dividing by the half axes 20 and 10 makes rho 1 on the ellipse, and |1 - rho| times
            // the radius measures the miss. The 1e-4 leaves room for float rounding.
            EXPECT_LT(std::fabs(1 - rho) * 10, 1e-3 * 10 + 1e-4);
        }
    }
}

TEST(DrawingInsert, IntoItselfCopiesOnce) {
    CBase_SGT c;
    c.Draw_Line(0, 0, 1, 0);
    c.Draw_Circle(0, 0, 1);
    ASSERT_EQ(c.InsertDxf(&c, 10, 0), 1);
    // Two entities become four: the copies being added must not be copied in turn. Entity 2 is the
    // copy of the line.
    EXPECT_EQ(c.GetEntityCount(), 4);
    ExpectPoint(Only<ACAD_LINE>(c, 2).p1, 10, 0);
}

TEST(DrawingInsert, InsertsResolveAndDimensionsKeepTheirBlocks) {
    auto src = drawing_test::AllEntitiesDrawing();
    DXF dst;
    dst.InsertDxf(src.get(), 1000, 0, 90, 1, 1);
    int inserts = 0, dims = 0;
    for (int i = 0; i < dst.GetEntityCount(); ++i) {
        inserts += dst.GetEntity(i)->GetType() == DXF_INSERT;
        if (dst.GetEntity(i)->GetType() == DXF_DIMENSION) {
            ++dims;
            // The dimension refers to its block by name, so the block has to come along into the
            // target drawing.
            EXPECT_NE(dst.GetBlock(static_cast<const ACAD_DIMENSION*>(dst.GetEntity(i))->block), nullptr);
        }
    }
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(dims, 1);
    // The extents turned by 90° about the origin and moved.
    const CFRect s = src->GetFRect(), d = dst.GetFRect();
    // A quarter turn sends (x, y) to (-y, x), so the source's top edge becomes the left side and
    // its left edge the bottom.
    EXPECT_NEAR(d.x1, 1000 - s.y2, 1e-2);
    EXPECT_NEAR(d.y1, s.x1, 1e-2);
}

}  // namespace
