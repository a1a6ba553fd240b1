// Derived geometry, ids, defaults and copies of the 3D members.

#include <gtest/gtest.h>

#include <memory>

#include "spacekernel/gou_jian3d.h"

namespace {

// Checks the geometry that points, lines, triangles, polygons and meshes derive from their
// corners, then ids, default values, colours, copies and matrix moves. The pattern is to set the
// corner points, call OnCalcParameters, and read the stored normal, area, centroid or length; the
// box is read after CalExtent. Corners ties three points to a triangle that refers to them by
// address, so the points have to live as long as the triangle. Nothing is shared between the
// tests.
struct Corners {
    CGjPoint3D a, b, c;
    CGjTri3D tri;
    Corners(CDPoint pa, CDPoint pb, CDPoint pc) {
        a.m_Pt = pa;
        b.m_Pt = pb;
        c.m_Pt = pc;
        tri.m_pPt[0] = &a;
        tri.m_pPt[1] = &b;
        tri.m_pPt[2] = &c;
    }
};

struct TriangleCase {
    CDPoint a, b, c;
    double normal[3];
    double area;
    float centroid[3];
};

TEST(MembersGeometry, TriangleNormalSignedAreaAndCentroid) {
    const float t = 2.0f / 3.0f;
    // Worked for the first row: the edges from a are (2,0,0) and (0,2,0), their cross product is
    // (0,0,4), so the normal is (0,0,1) and the area half of 4. The third row swaps b and c of the
    // second, which turns the normal to (-1,0,0) and makes the area -2.
    const TriangleCase cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}, 2.0, {t, t, 0}},
        {{0, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 0, 0}, 2.0, {0, t, t}},
        {{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {-1, 0, 0}, -2.0, {0, t, t}},
    };
    for (const TriangleCase& c : cases) {
        Corners k(c.a, c.b, c.c);
        k.tri.OnCalcParameters();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(k.tri.m_dNormal[i], c.normal[i], 1e-12);
        EXPECT_NEAR(k.tri.GetArea(), c.area, 1e-12);
        EXPECT_FLOAT_EQ(k.tri.m_Centroid.x, c.centroid[0]);
        EXPECT_FLOAT_EQ(k.tri.m_Centroid.y, c.centroid[1]);
        EXPECT_FLOAT_EQ(k.tri.m_Centroid.z, c.centroid[2]);
    }
}

TEST(MembersGeometry, TriangleLinksItselfToItsCornersOnEveryRun) {
    Corners k({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    k.tri.OnCalcParameters();
    k.tri.OnCalcParameters();
    // A run appends the triangle to each corner's list without looking for an earlier entry, so
    // two runs leave two equal links.
    for (const CGjPoint3D* p : {&k.a, &k.b, &k.c})
        EXPECT_EQ(p->m_aLinkedGouJian, (std::vector<CGouJian3D*>{&k.tri, &k.tri}));
    k.tri.CalExtent();
    EXPECT_EQ(k.tri.m_Extent.xmax, 2.0);
    EXPECT_EQ(k.tri.m_Extent.zmin, 0.0);
}

TEST(MembersGeometry, TriangleWithoutCornersComputesNothingAndStaysUncalculated) {
    CGjTri3D tri;
    // The flag is set beforehand so that the 0 below can only come from OnCalcParameters clearing
    // it, not from the default.
    tri.m_bParamsCalculated = 1;
    tri.OnCalcParameters();
    EXPECT_EQ(tri.m_bParamsCalculated, 0);
    EXPECT_EQ(tri.GetArea(), 0.0);
}

TEST(MembersGeometry, GetPtClampsTheCornerIndex) {
    Corners k({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // An index below 0 gives the first corner and one above 2 the last, so -1 reads as 0 and 7 as
    // 2.
    EXPECT_EQ(k.tri.GetPt(-1), &k.a);
    EXPECT_EQ(k.tri.GetPt(1), &k.b);
    EXPECT_EQ(k.tri.GetPt(7), &k.c);
}

// Reaches the polygon's protected operations.
class OpenPolygon : public CGjPolygon3D {
public:
    using CGjPolygon3D::CalExtent;
    using CGjPolygon3D::GetArea;
    using CGjPolygon3D::GetPt;
    using CGjPolygon3D::OnCalcParameters;
};

TEST(MembersGeometry, PolygonAreaFromCorners01AndLastWithFloatCentroid) {
    CGjPoint3D p[4];
    const CDPoint at[4] = {{0, 0, 1}, {2, 0, 1}, {2, 3, 1}, {0, 3, 1}};
    OpenPolygon poly;
    for (int i = 0; i < 4; ++i) {
        p[i].m_Pt = at[i];
        poly.m_aPt.push_back(&p[i]);
    }
    poly.OnCalcParameters();
    // The edges from corner 0 to corners 1 and 3 are (2,0,0) and (0,3,0). Their cross product
    // (0,0,6) has length 6, which is also the area of this 2 by 3 rectangle.
    EXPECT_NEAR(poly.GetArea(), 6.0, 1e-12);
    EXPECT_NEAR(poly.m_dNormal[2], 1.0, 1e-12);
    // The plane is normal · p + d = 0. With the normal (0,0,1) and every corner at z = 1, d must
    // be -1.
    EXPECT_NEAR(poly.m_dPlaneD, -1.0, 1e-12);
    EXPECT_FLOAT_EQ(poly.m_Centroid.x, 1.0f);
    EXPECT_FLOAT_EQ(poly.m_Centroid.y, 1.5f);
    EXPECT_EQ(poly.GetPt(-3), &p[0]);
    EXPECT_EQ(poly.GetPt(9), &p[3]);
}

TEST(MembersGeometry, PolygonWithTwoCornersChangesNothingAndEmptyOneGetsTheInvertedBox) {
    CGjPoint3D a, b;
    b.m_Pt = CDPoint(1, 1, 0);
    OpenPolygon poly;
    poly.m_aPt = {&a, &b};
    // An arbitrary area that no calculation here would give, so finding it again shows that two
    // corners stop the run before it writes.
    poly.m_dArea = 9.0;
    poly.OnCalcParameters();
    EXPECT_EQ(poly.GetArea(), 9.0);
    EXPECT_EQ(poly.m_dNormal[2], 0.0);

    OpenPolygon empty;
    empty.CalExtent();
    // With no corners the minimum stays at the largest double and the maximum at its negative, so
    // taking in a real point or box later replaces both. GetPt has nothing to clamp to here and
    // returns null.
    EXPECT_EQ(empty.m_Extent.xmin, 1.7976931348623157e308);
    EXPECT_EQ(empty.m_Extent.zmax, -1.7976931348623157e308);
    EXPECT_EQ(empty.GetPt(0), nullptr);
}

TEST(MembersGeometry, LineMidpointAndLength) {
    CGjPoint3D a, b;
    a.m_Pt = CDPoint(0, 0, 0);
    b.m_Pt = CDPoint(1, 2, 2);
    CGjLine3D line;
    line.m_pStartPt = &a;
    line.m_pEndPt = &b;
    line.OnCalcParameters();
    line.CalExtent();
    // The length is sqrt(1 + 4 + 4) = 3, and GetCentroid gives the midpoint (0.5, 1, 1).
    EXPECT_EQ(line.m_dLength, 3.0);
    EXPECT_EQ(line.GetCentroid().y, 1.0);
    EXPECT_FLOAT_EQ(line.m_MidPt.x, 0.5f);
    EXPECT_EQ(line.m_Extent.ymax, 2.0);
}

TEST(MembersGeometry, MeshSumsItsTrianglesAndHasTheOriginWithoutThem) {
    Corners k1({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    Corners k2({0, 0, 3}, {2, 0, 3}, {0, 2, 3});
    // The triangles get their areas and boxes before the mesh sums them: 2 + 2 = 4. Their areas
    // are equal, so the centroid height is 1.5, halfway between z = 0 and z = 3.
    k1.tri.OnCalcParameters();
    k2.tri.OnCalcParameters();
    k1.tri.CalExtent();
    k2.tri.CalExtent();
    CGjTriMesh mesh;
    mesh.m_aTri = {&k1.tri, &k2.tri};
    mesh.OnCalcParameters();
    mesh.CalExtent();
    EXPECT_NEAR(mesh.GetArea(), 4.0, 1e-12);
    EXPECT_NEAR(mesh.GetCentroid().z, 1.5, 1e-6);
    EXPECT_EQ(mesh.m_Extent.zmax, 3.0);

    CGjTriMesh none;
    none.OnCalcParameters();
    EXPECT_EQ(none.GetCentroid().x, 0.0);
    EXPECT_EQ(none.GetCentroid().z, 0.0);
}

TEST(MembersGeometry, IdBytesAndDefaults) {
    CGjPoint3D p;
    // An id carries the type in its top byte and a serial in the lower 24 bits. Changing the type
    // from 5 to 18 must leave serial 291 alone.
    p.m_dwGouJianID = (5u << 24) | 291u;
    p.set_Gjlx(18);
    EXPECT_EQ(p.get_Gjlx(), 18);
    EXPECT_EQ(p.m_dwGouJianID & 0xFFFFFFu, 291u);
    p.m_dwGouJianID = 0xFF000001u;
    // The type byte reads as unsigned: 0xFF gives 255, not -1.
    EXPECT_EQ(p.get_Gjlx(), 255);

    CGouJian3D fresh;
    for (float c : fresh.m_fColor) EXPECT_FLOAT_EQ(c, 100.0f / 255.0f);
    EXPECT_EQ(fresh.m_byteStatus, 0);
    EXPECT_EQ(fresh.m_bRecordUndo, 1);
    EXPECT_EQ(fresh.m_dUserValue, 0.3);
    EXPECT_EQ(fresh.GetWorldMatrix()->m[0], 1.0);
    EXPECT_EQ(fresh.GetWorldMatrix()->m[1], 0.0);
    EXPECT_EQ(fresh.GetCentroid().x, 0.0);
    EXPECT_EQ(fresh.IsVisable(), 1);
    fresh.set_m_byteStatus(2);
    EXPECT_EQ(fresh.IsVisable(), 0);
}

TEST(MembersGeometry, RGBToGLColorTakesTheLowByteAsRedAndLeavesAlpha) {
    struct Case {
        std::uint32_t colour;
        float rgb[3];
    } cases[] = {{0x0000FFu, {1, 0, 0}}, {0x00FF00u, {0, 1, 0}}, {0xFF0000u, {0, 0, 1}}};
    for (const Case& c : cases) {
        // 7 lies outside the colour range 0 to 1, so an untouched fourth entry is easy to tell
        // from a written one.
        float out[4] = {7, 7, 7, 7};
        RGBToGLColor(c.colour, out);
        EXPECT_EQ(out[0], c.rgb[0]);
        EXPECT_EQ(out[1], c.rgb[1]);
        EXPECT_EQ(out[2], c.rgb[2]);
        EXPECT_EQ(out[3], 7.0f);
    }
}

TEST(MembersGeometry, CopyHasOwnMatricesAndAssignmentCopiesFourFields) {
    CGjPoint3D a;
    a.m_dwGouJianID = 42;
    a.m_nUserData1 = 1;
    a.m_nUserData3 = 3;
    a.SetExtent(1, 2, 3, 4, 5, 6);
    a.InitTempMatrix()->m[12] = 9.0;
    a.m_Pt = CDPoint(1, 1, 1);
    const CGjPoint3D copy(a);
    EXPECT_EQ(copy.m_dwGouJianID, 42u);
    EXPECT_EQ(copy.m_nUserData1, 1);
    // The copy holds equal values in a matrix of its own; with a shared one, a move set up on one
    // point would show in the other.
    ASSERT_NE(copy.GetTempMatrix(), a.GetTempMatrix());
    EXPECT_EQ(copy.GetTempMatrix()->m[12], 9.0);
    EXPECT_NE(copy.GetWorldMatrix(), a.GetWorldMatrix());

    CGouJian3D base;
    // This runs the base class assignment, which is narrower than the copy constructor: the box
    // and m_nUserData3 come across, while the id, m_nUserData1 and the temporary matrix keep the
    // target's values.
    static_cast<CGouJian3D&>(base) = a;
    EXPECT_EQ(base.m_dwGouJianID, 0u);
    EXPECT_EQ(base.m_nUserData1, 0);
    EXPECT_EQ(base.m_nUserData3, 3);
    EXPECT_EQ(base.m_Extent.zmax, 6.0);
    EXPECT_EQ(base.GetTempMatrix(), nullptr);
}

TEST(MembersGeometry, PointApplyTempMatrixMovesThePointAndComposesTheWorld) {
    CGjPoint3D p;
    // With no temporary matrix there is nothing to apply, and that counts as success.
    EXPECT_EQ(p.ApplyTempMatrix(), 1);
    p.m_Pt = CDPoint(1, 2, 3);
    CYqMatrix44* move = p.InitTempMatrix();
    move->m[12] = 10.0;  // translation x in row-vector storage
    EXPECT_EQ(p.ApplyTempMatrix(), 1);
    EXPECT_EQ(p.m_Pt.x, 11.0);
    EXPECT_EQ(p.GetWorldMatrix()->m[12], 10.0);
    // Applying does not use the matrix up; it stays until DestroyTempMatrix removes it.
    EXPECT_NE(p.GetTempMatrix(), nullptr);
    EXPECT_EQ(p.DestroyTempMatrix(), 1);
    EXPECT_EQ(p.GetTempMatrix(), nullptr);
}

}  // namespace
