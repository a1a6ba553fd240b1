// The model's roots: copies, the 3D object list, drawing through the GL
// seam and the export as 3D faces.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <GL/gl.h>

#include <calcframe/cad_color.h>
#include <calcframe/dxf_3d.h>
#include <calcframe/dxf_entities.h>
#include <glport/recorder.h>

#include "piermodel/pdqw_base.h"

namespace pdqw_base_test {

// Checks the root member class from both output sides: what it sends to GL and what it adds to a
// DXF drawing. Triangle builds the one solid the tests share, a single red face with three
// different heights. A test puts it into a member's objects3D, calls DrawMe_3D_OpenGL or
// Export_3D_DXF, then compares the recorded GL calls or the faces that Faces picks out. The
// recorder has to be alive before the drawing call, since the member draws through plain GL names
// and is never handed the recorder.
std::unique_ptr<CPole3D> Triangle() {
    auto t = std::make_unique<CPole3D>();
    t->m_aVertex = {0, 0, 1, 2, 0, 1.5f, 0, 3, -2};
    t->m_aIndex1 = {0};
    t->m_aIndex2 = {1};
    t->m_aIndex3 = {2};
    t->m_fColor[0] = 1.0f;
    t->m_fColor[1] = 0.0f;
    t->m_fColor[2] = 0.0f;
    return t;
}

// Entities of other types fail the dynamic_cast and are left out. The pointers are borrowed from
// the drawing, so the result must not outlive dxf.
std::vector<const ACAD_3DFACE*> Faces(const CDXF_3D& dxf) {
    std::vector<const ACAD_3DFACE*> faces;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        if (auto* f = dynamic_cast<const ACAD_3DFACE*>(dxf.GetEntity(i))) faces.push_back(f);
    return faces;
}

TEST(PmBase, EmptyListDrawsAndExportsNothing) {
    CPDQWGouJian member;
    EXPECT_EQ(member.tag, 0);
    // This is a global, so a test in the same program that changes it has to put it back to 0.
    EXPECT_EQ(G_nFileVersion, 0);
    glport::ScopedRecorder recorder;
    EXPECT_EQ(member.DrawMe_3D_OpenGL(0), 1);
    EXPECT_TRUE(recorder.Calls().empty());
    CDXF_3D dxf;
    dxf.SetCurColor(5);
    EXPECT_EQ(member.Export_3D_DXF(&dxf, 0), 1);
    EXPECT_EQ(dxf.GetEntityCount(), 0);
    EXPECT_EQ(dxf.GetCurColor(), 5);  // pushed and popped
    member.objects3D.push_back(nullptr);  // null entries are skipped
    EXPECT_EQ(member.DrawMe_3D_OpenGL(0), 1);
    EXPECT_EQ(member.Export_3D_DXF(&dxf, 0), 1);
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(dxf.GetEntityCount(), 0);
}

TEST(PmBase, TriangleExportsAsAFourCornerFace) {
    CPDQWGouJian member;
    member.objects3D.push_back(nullptr);
    member.objects3D.push_back(Triangle());
    CDXF_3D dxf;
    ASSERT_EQ(member.Export_3D_DXF(&dxf, 0), 1);
    const auto faces = Faces(dxf);
    ASSERT_EQ(faces.size(), 1u);
    const CFPoint* p = faces[0]->pts;
    // Export turns the sign of z: heights 1, 1.5 and -2 come out as -1, -1.5 and 2, while x and y
    // stay. The values are exact in float, so plain equality holds.
    EXPECT_EQ(p[0].z, -1.0f);
    EXPECT_EQ(p[1].x, 2.0f);
    EXPECT_EQ(p[1].z, -1.5f);
    EXPECT_EQ(p[2].z, 2.0f);
    // A 3D face has four corners, so the third is repeated to close a triangle.
    EXPECT_EQ(p[3].x, p[2].x);
    EXPECT_EQ(p[3].y, p[2].y);
    EXPECT_EQ(p[3].z, p[2].z);
    EXPECT_EQ(faces[0]->GetColor(), RGB2AcadIndex(255, 0, 0));
}

TEST(PmBase, DrawingCopiesTheFlagsAndTheEdgeColour) {
    CPDQWGouJian member;
    member.objects3D.push_back(Triangle());
    member.show1 = 1;
    member.show2 = 1;
    member.show3 = 0;
    glport::ScopedRecorder recorder;
    ASSERT_EQ(member.DrawMe_3D_OpenGL(0), 1);
    const CPole3D& t = *member.objects3D[0];
    EXPECT_EQ(t.m_bShow3, 0);
    const auto& calls = recorder.Calls();
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(calls[0], (glport::RecordedCall{"glColor3f", {1, 0, 0}}));
    EXPECT_EQ(calls[1], (glport::RecordedCall{"glBegin", {GL_TRIANGLES}}));
    EXPECT_EQ(calls[2], (glport::RecordedCall{"glVertex3d", {0, 0, 1}}));
    EXPECT_EQ(calls[5].name, "glEnd");
    EXPECT_EQ(calls[6].name, "glColor3f");
    // The shade passes through float, where 0.3 is not exact, hence the tolerance.
    for (double c : calls[6].args) EXPECT_NEAR(c, 0.3, 1e-6);
    EXPECT_EQ(calls[7], (glport::RecordedCall{"glBegin", {GL_LINES}}));
    // Calls 0 to 7 run up to the second glBegin. Three edges with two ends each then give six
    // vertices, and one glEnd makes 15.
    EXPECT_EQ(calls.size(), 8u + 6u + 1u);  // six edge vertices and the end

    // Faces off: only the edges.
    member.show1 = 0;
    // Without clearing, index 1 would still hold the GL_TRIANGLES call of the first drawing.
    recorder.Clear();
    member.DrawMe_3D_OpenGL(0);
    EXPECT_EQ(recorder.Calls()[1], (glport::RecordedCall{"glBegin", {GL_LINES}}));
}

TEST(PmBase, CopiesKeepTagAndFlagsButNotTheObjects) {
    CPDQWGouJian member;
    member.tag = 4;
    member.show3 = 1;
    member.objects3D.push_back(Triangle());
    CPDQWGouJian copy(member);
    EXPECT_EQ(copy.tag, 4);
    EXPECT_EQ(copy.show3, 1);
    EXPECT_TRUE(copy.objects3D.empty());
    CPDQWGouJian other;
    other.objects3D.push_back(Triangle());
    other = member;
    // Assignment drops the target's own triangle as well as ignoring the source's, so no solid is
    // shared or left stale.
    EXPECT_TRUE(other.objects3D.empty());
    EXPECT_EQ(other.tag, 4);
    member.Clear3DObject();
    EXPECT_TRUE(member.objects3D.empty());

    CPDQWCheckMsg message;
    message.tag = 2;
    message.text = "桩长不足";
    const CPDQWCheckMsg kept = message;
    EXPECT_EQ(kept.tag, 2);
    EXPECT_EQ(kept.text, "桩长不足");
}

}  // namespace pdqw_base_test
