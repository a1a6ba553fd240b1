// Picking members in a real (software) OpenGL context: the selection names
// are member ids that the document resolves.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <vector>

#include <glport/offscreen.h>

#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"

namespace {

// A mesh of one triangle (0,0,0), (4,0,0), (0,4,0) and a line x = 6 from y 0 to 4.
struct PickScene {
    // The members are created with new and handed to the document; mesh and line only point at
    // them, and the scene deletes nothing itself.
    CYqCADDataBase doc;
    CGjTriMesh* mesh = nullptr;
    CGjLine3D* line = nullptr;

    CGjPoint3D* Point(double x, double y) {
        auto* p = new CGjPoint3D(&doc);
        // The id has to be set before AddGouJian, because the document later finds the member by
        // it.
        p->m_dwGouJianID = doc.GetNextID(1);
        p->m_Pt = CDPoint(x, y, 0);
        p->m_byteStatus = 2;  // the corners themselves are not drawn
        doc.AddGouJian(p);
        return p;
    }

    PickScene() {
        doc.UndoInit();
        auto* tri = new CGjTri3D(&doc);
        tri->m_dwGouJianID = doc.GetNextID(16);
        // Point adds each corner to the document at once, so the corners are in before the
        // triangle, and the triangle before the mesh that uses it.
        tri->m_pPt[0] = Point(0, 0);
        tri->m_pPt[1] = Point(4, 0);
        tri->m_pPt[2] = Point(0, 4);
        doc.AddGouJian(tri);
        mesh = new CGjTriMesh(&doc);
        mesh->m_dwGouJianID = doc.GetNextID(48);
        mesh->m_aTri = {tri};
        doc.AddGouJian(mesh);
        line = new CGjLine3D(&doc);
        line->m_dwGouJianID = doc.GetNextID(2);
        line->m_pStartPt = Point(6, 0);
        line->m_pEndPt = Point(6, 4);
        doc.AddGouJian(line);
    }

    // The names of the hits in a small orthographic window around (x, y).
    std::vector<GLuint> Pick(double x, double y) {
        const double half = 0.05;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The view volume is a square 0.1 wide around the point, so only what crosses it makes a
        // hit. The scene lies at z = 0, well inside the depth range.
        glOrtho(x - half, x + half, y - half, y + half, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        std::vector<GLuint> buffer(256);
        // OpenGL wants the buffer set before it enters selection mode.
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        // glLoadName is an error on an empty name stack, so one placeholder entry is pushed first.
        glPushName(0);
        doc.DrawGL(GL_SELECT);
        // Leaving selection mode returns the number of hit records. If the buffer overflowed it is
        // -1, and the loop below does not run.
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h) {
            const GLuint count = buffer[at];
            // A hit record is the name count, two depth values and then the names. With one name
            // it takes 4 entries, so the next record starts at 4.
            for (GLuint k = 0; k < count; ++k) names.push_back(buffer[at + 3 + k]);
            at += 3 + count;
        }
        return names;
    }
};

TEST(MembersOffscreenPick, SelectHitsNameTheMemberIds) {
    std::string error;
    auto context = glport::OffscreenContext::Create(64, 64, error);
    if (!context) {
        // A machine without a context skips the test, but where QUAY_CI is set the same lack is a
        // failure, so the test cannot drop out there unnoticed.
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context: " << error;
        GTEST_SKIP() << "no offscreen OpenGL context: " << error;
    }
    RecordProperty("context", context->Describe());
    PickScene scene;
    const CDPoint centroid = scene.mesh->GetCentroid();
    EXPECT_NEAR(centroid.x, 4.0 / 3.0, 1e-6);

    const std::vector<GLuint> onMesh = scene.Pick(centroid.x, centroid.y);
    // The centroid is more than 0.9 from the nearest edge, so the hit comes from the face. One
    // name means the triangle is not reported beside its mesh.
    ASSERT_EQ(onMesh.size(), 1u);
    EXPECT_EQ(onMesh[0], scene.mesh->m_dwGouJianID);
    EXPECT_EQ(scene.doc.FindGouJian(onMesh[0]), scene.mesh);

    const std::vector<GLuint> onLine = scene.Pick(6.0, 2.0);
    ASSERT_EQ(onLine.size(), 1u);
    EXPECT_EQ(scene.doc.FindGouJian(onLine[0]), scene.line);

    EXPECT_TRUE(scene.Pick(20.0, 20.0).empty());
}

}  // namespace
