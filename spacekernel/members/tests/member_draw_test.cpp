// The OpenGL calls of the members and the document, recorded at the seam.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <calcframe/cad_color.h>
#include <glport/recorder.h>

#include <algorithm>

#include "member_fakes.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"

namespace {

using glport::RecordedCall;
using Calls = std::vector<RecordedCall>;

// Builds an expected call in one short expression; a call without arguments gets an empty list.
RecordedCall C(const char* name, std::initializer_list<double> args = {}) { return {name, args}; }

// The masks are doubles because the recorder keeps arguments as doubles. Each draw is expected to
// push its mask first and pop it last, so state set in between does not leak to the next member.
constexpr double kPointBits = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POINT_BIT | GL_CURRENT_BIT;
constexpr double kLineBits = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;
constexpr double kMeshBits = GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT;
const float kGrey = 100.0f / 255.0f;

// The recorder lives for this one DrawGL call, so calls from the test's set-up or from another
// draw do not get in. The list is returned by value and outlives it.
Calls Record(CGouJian3D& m, unsigned mode, int highlighted = 0) {
    glport::ScopedRecorder rec;
    m.DrawGL(mode, 0, highlighted);
    return rec.Calls();
}

// Joins pieces in order, so a test can write the vertices once and wrap them in the state calls of
// either mode.
Calls Concat(std::initializer_list<Calls> parts) {
    Calls out;
    for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A line from (0, 0, 0) to (1, 2, 3). It points at the fixture's own end points, so a copy of the
// fixture would still refer to the original's points.
struct LineFixture {
    CGjPoint3D a, b;
    CGjLine3D line;
    LineFixture() {
        a.m_Pt = CDPoint(0, 0, 0);
        b.m_Pt = CDPoint(1, 2, 3);
        line.m_pStartPt = &a;
        line.m_pEndPt = &b;
        // Type 2 in the top byte, serial 9 below it.
        line.m_dwGouJianID = 0x02000009u;
    }
};

TEST(MembersDraw, PointInBothModes) {
    CGjPoint3D p;
    p.m_dwGouJianID = 7;
    p.m_Pt = CDPoint(1, 2, 3);
    // Picking loads the member's id as the GL name before anything is drawn. It sets no colour,
    // switches off lighting, texture and smoothing, and uses a larger point than rendering does, 5
    // against 3.
    EXPECT_EQ(Record(p, GL_SELECT),
              (Calls{C("glLoadName", {7}), C("glPushAttrib", {kPointBits}), C("glDisable", {GL_LIGHTING}),
                     C("glDisable", {GL_TEXTURE_2D}), C("glPointSize", {5}), C("glDisable", {GL_POINT_SMOOTH}),
                     C("glBegin", {GL_POINTS}), C("glVertex3d", {1, 2, 3}), C("glEnd"), C("glPopAttrib")}));
    // Rendering loads no name: the list starts directly with the attribute push.
    EXPECT_EQ(Record(p, GL_RENDER),
              (Calls{C("glPushAttrib", {kPointBits}), C("glPointSize", {3}), C("glColor3fv", {1, 0, 0}),
                     C("glEnable", {GL_POINT_SMOOTH}), C("glBegin", {GL_POINTS}), C("glVertex3d", {1, 2, 3}),
                     C("glEnd"), C("glPopAttrib")}));
    // Highlighted through the argument: size 6 in the default highlight colour.
    const Calls lit = Record(p, GL_RENDER, 1);
    // Index 0 is the attribute push, so size and colour sit at 1 and 2.
    EXPECT_EQ(lit[1], C("glPointSize", {6}));
    EXPECT_EQ(lit[2], C("glColor3fv", {1, 0, 0}));
    EXPECT_TRUE(Record(p, 0x1C01).empty());  // GL_FEEDBACK draws nothing
}

TEST(MembersDraw, LineInBothModesSelectedHighlightedAndMoved) {
    LineFixture f;
    // Both modes must emit the same geometry, so it is written once.
    const Calls body{C("glBegin", {GL_LINES}), C("glVertex3d", {0, 0, 0}), C("glVertex3d", {1, 2, 3}), C("glEnd")};
    EXPECT_EQ(Record(f.line, GL_SELECT),
              Concat({{C("glLoadName", {double(0x02000009u)}), C("glPushAttrib", {kLineBits}),
                       C("glDisable", {GL_LIGHTING}), C("glDisable", {GL_TEXTURE_2D}), C("glLineWidth", {3}),
                       C("glDisable", {GL_LINE_SMOOTH})},
                      body,
                      {C("glPopAttrib")}}));
    EXPECT_EQ(Record(f.line, GL_RENDER),
              Concat({{C("glPushAttrib", {kLineBits}), C("glLineWidth", {2}), C("glColor3fv", {0, 0, 1}),
                       C("glEnable", {GL_LINE_SMOOTH})},
                      body,
                      {C("glPopAttrib")}}));

    FakeViewPort view;
    // Changing just the red part of the selection colour proves that the line asks its view port:
    // the expected (0.5, 1, 0) takes the other two parts from the view's defaults.
    view.colours.selection[0] = 0.5f;
    f.line.m_pViewPort = &view;
    // Status 1 marks the line as selected, which widens it from 2 to 3.
    f.line.m_byteStatus = 1;
    const Calls selected = Record(f.line, GL_RENDER);
    EXPECT_EQ(selected[1], C("glLineWidth", {3}));
    EXPECT_EQ(selected[2], C("glColor3fv", {0.5, 1, 0}));
    view.colours.highlighted = &f.line;  // the view's highlighted member wins over the status
    const Calls lit = Record(f.line, GL_RENDER);
    EXPECT_EQ(lit[1], C("glLineWidth", {5}));
    EXPECT_EQ(lit[2], C("glColor3fv", {1, 0, 0}));

    // Status and highlight are cleared so that the line is drawn plainly again and the temp matrix
    // is the one difference.
    f.line.m_byteStatus = 0;
    view.colours.highlighted = nullptr;
    // Element 12 is the x translation in the column-major layout OpenGL uses; the rest of the new
    // matrix is expected to be identity.
    f.line.InitTempMatrix()->m[12] = 4.0;
    double moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1};
    const Calls withMove = Record(f.line, GL_RENDER);
    // Push, width, colour and smoothing take indices 0 to 3, so the matrix starts at 4. Without a
    // temp matrix the line pushed none.
    EXPECT_EQ(withMove[4], C("glPushMatrix"));
    EXPECT_EQ(withMove[5].name, "glMultMatrixd");
    EXPECT_EQ(withMove[5].args, std::vector<double>(moved, moved + 16));
    // The matrix is popped just before the attributes, in the reverse order of the pushes.
    EXPECT_EQ(withMove[withMove.size() - 2], C("glPopMatrix"));
}

TEST(MembersDraw, HiddenMembersAndShortPolygonsDrawNothing) {
    LineFixture f;
    // Status 2 hides a member in both modes, so it can be neither seen nor picked.
    f.line.m_byteStatus = 2;
    CGjPoint3D p;
    p.m_byteStatus = 2;
    CGjTriMesh mesh;
    mesh.m_byteStatus = 2;
    CGjPoint3D a, b;
    // This polygon is not hidden; it draws nothing because two corners make no area.
    CGjPolygon3D two;
    two.m_aPt = {&a, &b};
    // The list holds base pointers, so each draw goes through the virtual DrawGL.
    for (CGouJian3D* m : std::initializer_list<CGouJian3D*>{&f.line, &p, &mesh, &two})
        for (unsigned mode : {GL_SELECT, GL_RENDER}) EXPECT_TRUE(Record(*m, mode).empty());
}

TEST(MembersDraw, PolygonEdgesClosingOnTheFirstCorner) {
    CGjPoint3D p[3];
    p[1].m_Pt = CDPoint(1, 0, 0);
    p[2].m_Pt = CDPoint(0, 1, 0);
    CGjPolygon3D poly;
    poly.m_aPt = {&p[0], &p[1], &p[2]};
    poly.m_dwGouJianID = 3;
    // GL_LINES takes vertices in pairs, so three corners give three edges and six vertices. The
    // last pair runs from the third corner back to the first.
    const Calls edges{C("glBegin", {GL_LINES}),     C("glVertex3d", {0, 0, 0}), C("glVertex3d", {1, 0, 0}),
                      C("glVertex3d", {1, 0, 0}), C("glVertex3d", {0, 1, 0}), C("glVertex3d", {0, 1, 0}),
                      C("glVertex3d", {0, 0, 0}), C("glEnd")};
    EXPECT_EQ(Record(poly, GL_SELECT),
              Concat({{C("glLoadName", {3}), C("glPushAttrib", {kLineBits}), C("glDisable", {GL_LIGHTING}),
                       C("glDisable", {GL_TEXTURE_2D}), C("glLineWidth", {3}), C("glDisable", {GL_LINE_SMOOTH})},
                      edges,
                      {C("glPopAttrib")}}));
    // A rendered polygon edge is 1 wide, thinner than a line member; highlighting raises it to 3.
    EXPECT_EQ(Record(poly, GL_RENDER),
              Concat({{C("glPushAttrib", {kLineBits}), C("glLineWidth", {1}), C("glColor3fv", {0, 0, 1}),
                       C("glEnable", {GL_LINE_SMOOTH})},
                      edges,
                      {C("glPopAttrib")}}));
    EXPECT_EQ(Record(poly, GL_RENDER, 1)[1], C("glLineWidth", {3}));
}

// A mesh that counts CreateTexture calls and can hand out a texture.
class TextureMesh : public CGjTriMesh {
public:
    // Counts attempts, whether or not they are reported as successful.
    int created = 0;
    // The value handed back as success or failure. CreateTexture here never sets m_nTexture, so
    // the mesh has no texture to bind even when this is 1.
    int result = 1;
    int CreateTexture() override {
        ++created;
        return result;
    }
};

// One triangle that also forms the whole border of a mesh. The mesh points at the fixture's own
// triangle and corners, so a fixture must not be copied. The heights 0, 1 and 2 put one corner at
// the bottom, one in the middle and one at the top, which the colour-by-height test relies on.
struct MeshFixture {
    CGjPoint3D a, b, c;
    CGjTri3D tri;
    TextureMesh mesh;
    MeshFixture() {
        a.m_Pt = CDPoint(0, 0, 0);
        b.m_Pt = CDPoint(2, 0, 1);
        c.m_Pt = CDPoint(0, 2, 2);
        // The corner normals differ from that of the face: the edges (2, 0, 1) and (0, 2, 2) have
        // the cross product (-2, -4, 4). Mixing up the two kinds of normal therefore shows in the
        // recorded calls.
        a.m_dNormal[2] = 1.0;
        b.m_dNormal[2] = 1.0;
        c.m_dNormal[2] = 1.0;
        tri.m_pPt[0] = &a;
        tri.m_pPt[1] = &b;
        tri.m_pPt[2] = &c;
        tri.OnCalcParameters();
        // The triangle's extent has to be ready before the mesh works out its own below.
        tri.CalExtent();
        mesh.m_aTri = {&tri};
        mesh.m_aBorderPt = {&a, &b, &c};
        mesh.CalExtent();
        // Three different values, so that swapped channels would be noticed.
        mesh.m_fColor[0] = 0.25f;
        mesh.m_fColor[1] = 0.5f;
        mesh.m_fColor[2] = 0.75f;
        mesh.m_dwGouJianID = 0x30000001u;
    }
};

TEST(MembersDraw, MeshForPickingIsItsTrianglesUnderTheWorldTransform) {
    MeshFixture f;
    const Calls calls = Record(f.mesh, GL_SELECT);
    // The world matrix of a new mesh is identity, and it is multiplied in even so.
    const double id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Picking needs the shape alone: the triangles carry no normals, colours or texture
    // coordinates.
    EXPECT_EQ(calls, (Calls{C("glLoadName", {double(0x30000001u)}), C("glPushAttrib", {kLineBits}),
                            C("glDisable", {GL_LIGHTING}), C("glDisable", {GL_TEXTURE_2D}), C("glLineWidth", {2}),
                            C("glDisable", {GL_LINE_SMOOTH}), C("glPushMatrix"),
                            RecordedCall{"glMultMatrixd", std::vector<double>(id, id + 16)},
                            C("glBegin", {GL_TRIANGLES}), C("glVertex3d", {0, 0, 0}), C("glVertex3d", {2, 0, 1}),
                            C("glVertex3d", {0, 2, 2}), C("glEnd"), C("glPopMatrix"), C("glPopAttrib")}));
    // Picking must not set off a texture load.
    EXPECT_EQ(f.mesh.created, 0);
}

TEST(MembersDraw, MeshWithoutTextureLitByMaterialWithDiffuseBlueOne) {
    MeshFixture f;
    const double id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The fixture's colour, expected unchanged as ambient. In the diffuse entry below, blue is 1
    // instead of 0.75.
    const double r = 0.25, g = 0.5, b = 0.75;
    // Read from the triangle after its OnCalcParameters ran. The face normal is sent once after
    // glBegin, and the corner's own normal then replaces it before each vertex.
    const double n = f.tri.m_dNormal[0], ny = f.tri.m_dNormal[1], nz = f.tri.m_dNormal[2];
    const Calls expected{
        C("glPushAttrib", {kMeshBits}), C("glPushMatrix"), RecordedCall{"glMultMatrixd", std::vector<double>(id, id + 16)},
        C("glDisable", {GL_CULL_FACE}), C("glLightModelf", {GL_LIGHT_MODEL_TWO_SIDE, 1}),
        C("glMaterialfv", {GL_FRONT_AND_BACK, GL_AMBIENT, r, g, b, 1}),
        C("glMaterialfv", {GL_FRONT_AND_BACK, GL_DIFFUSE, r, g, 1, 1}),
        C("glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, 0.2f, 0.2f, 0.2f, 1}),
        C("glMaterialfv", {GL_FRONT_AND_BACK, GL_SHININESS, 128}),
        C("glMaterialfv", {GL_FRONT_AND_BACK, GL_EMISSION, 0, 0, 0, 1}),
        C("glHint", {GL_LINE_SMOOTH_HINT, GL_NICEST}), C("glEnable", {GL_LIGHTING}), C("glShadeModel", {GL_SMOOTH}),
        C("glBegin", {GL_TRIANGLES}), C("glNormal3dv", {n, ny, nz}),
        C("glNormal3dv", {0, 0, 1}), C("glVertex3d", {0, 0, 0}),
        C("glNormal3dv", {0, 0, 1}), C("glVertex3d", {2, 0, 1}),
        C("glNormal3dv", {0, 0, 1}), C("glVertex3d", {0, 2, 2}),
        C("glEnd"), C("glPopMatrix"), C("glPopAttrib")};
    EXPECT_EQ(Record(f.mesh, GL_RENDER), expected);
    // Rendering without a texture tries to create one, once per draw.
    EXPECT_EQ(f.mesh.created, 1);

    // A failed texture load deletes nothing that was never made.
    f.mesh.result = 0;
    // The identical list shows that neither a reported success nor a failure adds a bind or a
    // delete while m_nTexture is 0.
    EXPECT_EQ(Record(f.mesh, GL_RENDER), expected);
}

TEST(MembersDraw, MeshWithTextureAndSelectedOutline) {
    MeshFixture f;
    // Set directly, so the mesh takes the textured path without any real texture behind it.
    f.mesh.m_nTexture = 5;
    f.mesh.m_byteStatus = 1;
    const Calls calls = Record(f.mesh, GL_RENDER);
    EXPECT_EQ(f.mesh.created, 0);  // a texture already there is never created again
    // Skips the first five calls and takes the next twelve: the texture set-up, then the lighting
    // and shading calls that the untextured mesh makes too.
    const Calls head(calls.begin() + 5, calls.begin() + 17);
    EXPECT_EQ(head, (Calls{C("glBindTexture", {GL_TEXTURE_2D, 5}),
                           C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR}),
                           C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR}),
                           C("glEnable", {GL_TEXTURE_2D}), C("glShadeModel", {GL_SMOOTH}),
                           C("glEnable", {GL_DEPTH_TEST}), C("glDepthFunc", {GL_LEQUAL}),
                           C("glHint", {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST}), C("glEnable", {GL_LIGHTING}),
                           C("glHint", {GL_LINE_SMOOTH_HINT, GL_NICEST}), C("glEnable", {GL_LIGHTING}),
                           C("glShadeModel", {GL_SMOOTH})}));
    // Corner b = (2, 0, 1) of the extent 0..2 x 0..2: texture coordinates (1, 0).
    const Calls corner(calls.begin() + 22, calls.begin() + 25);
    EXPECT_EQ(corner, (Calls{C("glNormal3dv", {0, 0, 1}), C("glTexCoord2d", {1, 0}), C("glVertex3d", {2, 0, 1})}));
    // The last twelve calls are the outline of the selected mesh. It is drawn as a closed loop
    // over the border points in the selection colour, with lighting and texture off so that the
    // colour shows as given. The matrix is popped after it, so the outline gets the same world
    // transform as the triangles.
    const Calls tail(calls.end() - 12, calls.end());
    EXPECT_EQ(tail, (Calls{C("glLineWidth", {2}), C("glColor3fv", {0, 1, 0}), C("glDisable", {GL_LIGHTING}),
                           C("glDisable", {GL_TEXTURE_2D}), C("glEnable", {GL_LINE_SMOOTH}),
                           C("glBegin", {GL_LINE_LOOP}), C("glVertex3d", {0, 0, 0}), C("glVertex3d", {2, 0, 1}),
                           C("glVertex3d", {0, 2, 2}), C("glEnd"), C("glPopMatrix"), C("glPopAttrib")}));

    // Deleting the texture goes through the seam once.
    glport::ScopedRecorder rec;
    f.mesh.DeleteTexture();
    // The first call set m_nTexture to 0, so this one has nothing to delete. The single recorded
    // call has a count of 1 and the texture name 5.
    f.mesh.DeleteTexture();
    EXPECT_EQ(rec.Calls(), (Calls{C("glDeleteTextures", {1, 5})}));
    EXPECT_EQ(f.mesh.m_nTexture, 0u);
}

TEST(MembersDraw, MeshColouredByHeightFromBottomIndex200ToTopIndex10) {
    MeshFixture f;
    f.mesh.m_bColorByHeight = 1;
    const Calls calls = Record(f.mesh, GL_RENDER);
    std::vector<std::vector<double>> colours;
    for (const RecordedCall& c : calls)
        if (c.name == "glColor4fv") colours.push_back(c.args);
    // Stops the test here if a corner has no colour, since the checks below index the three
    // entries.
    ASSERT_EQ(colours.size(), 3u);
    // Builds the expected colour the long way: the index gives three integers, these are packed
    // with red in the low byte, and RGBToGLColor turns them into floats. The result is then exact,
    // with no tolerance needed.
    auto expectIndex = [](const std::vector<double>& got, int index) {
        int r = 0, g = 0, b = 0;
        Get_AcadRGB(index, r, g, b);
        // RGBToGLColor leaves the fourth element alone, so alpha is preset to 1.
        float rgb[4] = {0, 0, 0, 1};
        RGBToGLColor(std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16), rgb);
        EXPECT_EQ(got, (std::vector<double>{rgb[0], rgb[1], rgb[2], 1.0})) << index;
    };
    expectIndex(colours[0], 200);  // z 0, the bottom
    // Height 1 is halfway between 0 and 2. The index falls by ten per level, so level 9 gives 200
    // - 9 * 10 = 110, and index 10 at the top is level 19.
    expectIndex(colours[1], 110);  // z 1: level 9
    expectIndex(colours[2], 10);   // z 2, the top
    EXPECT_NE(std::find(calls.begin(), calls.end(), C("glEnable", {GL_COLOR_MATERIAL})), calls.end());

    // A mesh without height takes the bottom colour everywhere.
    f.mesh.m_Extent.zmax = f.mesh.m_Extent.zmin;
    std::vector<std::vector<double>> flat;
    for (const RecordedCall& c : Record(f.mesh, GL_RENDER))
        if (c.name == "glColor4fv") flat.push_back(c.args);
    for (const auto& c : flat) expectIndex(c, 200);
}

// Records which highlighted argument the document passes, and round boxes.
class ProbeMember : public CGjPoint3D {
public:
    // Borrowed from the test and shared by its members, so the log shows the order of calls across
    // them. It has to outlive the members.
    std::vector<std::pair<unsigned, int>>* log;
    explicit ProbeMember(std::vector<std::pair<unsigned, int>>* l) : log(l) {}
    void DrawGL(unsigned mode, int, int highlighted) override { log->push_back({mode, highlighted}); }
    // Mode 0 together with the id marks a round box, so one log can hold both kinds of call.
    void DrawGL_RoundBox() override { log->push_back({0, int(m_dwGouJianID)}); }
};

TEST(MembersDraw, DocumentDrawsStatus5HighlightedAndBoxesTheSelected) {
    std::vector<std::pair<unsigned, int>> log;
    CYqCADDataBase doc;
    doc.UndoInit();
    // The members get serials 1, 2 and 3 in this order, so the selected one with status 1 is
    // serial 3.
    for (std::uint8_t status : {std::uint8_t{0}, std::uint8_t{5}, std::uint8_t{1}}) {
        auto* m = new ProbeMember(&log);
        m->m_dwGouJianID = doc.GetNextID(1);
        m->m_byteStatus = status;
        doc.AddGouJian(m);
    }
    {
        // Catches the GL calls the document makes around its members; the test looks only at the
        // log.
        glport::ScopedRecorder rec;
        doc.DrawGL(GL_SELECT);
        doc.DrawGL(GL_RENDER);
    }
    doc.DrawSelect();
    // Status 5 reaches DrawGL as the highlighted argument in both modes, while the selected member
    // is drawn with 0. DrawSelect then boxes the selected member and skips the other two.
    const std::vector<std::pair<unsigned, int>> expected{
        {GL_SELECT, 0}, {GL_SELECT, 1}, {GL_SELECT, 0}, {GL_RENDER, 0}, {GL_RENDER, 1}, {GL_RENDER, 0},
        {0, int((1u << 24) | 3u)}};
    EXPECT_EQ(log, expected);
}

TEST(MembersDraw, EmptyDocumentRendersOnePushPopPairPerBucket) {
    CYqCADDataBase doc;
    glport::ScopedRecorder rec;
    doc.DrawGL(GL_RENDER);
    Calls expected;
    // An empty bucket still costs one push and one pop, which gives 512 calls for 256 buckets.
    for (int i = 0; i < 256; ++i) {
        expected.push_back(C("glPushAttrib", {kPointBits}));
        expected.push_back(C("glPopAttrib"));
    }
    EXPECT_EQ(rec.Calls(), expected);
}

// Fills packed arrays of bucket 3 the way a host member does.
class PackedMember : public CGouJian3D {
public:
    void FormDingDianAry() override {
        auto& a = m_pCADDataBase->m_aVertexArray;
        // A vertex in this layout is six floats, three for colour and three for position, so 2 * 6
        // floats are two points.
        a[0][3].assign(2 * 6, 0.0f);   // two points
        // 42 vertices make two runs of 21, which must be drawn as separate strips or a line would
        // join them.
        a[2][3].assign(42 * 6, 0.0f);  // two strips of 21
        a[4][3].assign(6, 0.0f);       // never drawn
        // A vertex here is ten floats: four for colour, three for the normal and three for
        // position. Six vertices make two triangles.
        a[6][3].assign(6 * 10, 0.0f);  // two triangles
    }
};

TEST(MembersDraw, PackedArraysDrawnByGroupInRuns) {
    CYqCADDataBase doc;
    auto* m = new PackedMember;
    // FormDingDianAry writes through this pointer, so it has to be set before the document draws.
    m->m_pCADDataBase = &doc;
    m->m_bUseVertexArray = 1;
    doc.AddGouJian(m);
    glport::ScopedRecorder rec;
    doc.DrawGL(GL_RENDER);
    // Buckets 0 to 2 are empty and take two calls each, so bucket 3 starts at index 6. Its own
    // calls number ten; the eleventh is the push of bucket 4, which shows that nothing follows the
    // pop. The triangles come out as strips of three vertices, starting at 0 and at 3.
    const Calls bucket3(rec.Calls().begin() + 6, rec.Calls().begin() + 6 + 11);
    EXPECT_EQ(bucket3, (Calls{C("glPushAttrib", {kPointBits}), C("glInterleavedArrays", {GL_C3F_V3F, 0}),
                              C("glDrawArrays", {GL_POINTS, 0, 2}), C("glInterleavedArrays", {GL_C3F_V3F, 0}),
                              C("glDrawArrays", {GL_LINE_STRIP, 0, 21}), C("glDrawArrays", {GL_LINE_STRIP, 21, 21}),
                              C("glInterleavedArrays", {GL_C4F_N3F_V3F, 0}),
                              C("glDrawArrays", {GL_TRIANGLE_STRIP, 0, 3}),
                              C("glDrawArrays", {GL_TRIANGLE_STRIP, 3, 3}), C("glPopAttrib"),
                              C("glPushAttrib", {kPointBits})}));
}

}  // namespace
