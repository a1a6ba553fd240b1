// Picking on a software OpenGL: a mesh in front of a line, seen along -z in
// parallel projection; hits are member ids the document resolves.

#include <gtest/gtest.h>

#include <glport/immediate.h>
#include <glport/recorder.h>

#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"
#include "view_fixture.h"

namespace {

// A triangle mesh at z = 1 over the centre and a line at z = 0 along y = 0
// from x = -5 to 5, reaching beyond the triangle.
struct PickScene {
    CYqCADDataBase doc;
    CGjTriMesh* mesh = nullptr;
    CGjLine3D* line = nullptr;

    // The id is set before the member is added, since hits are later resolved through the document
    // by id.
    CGjPoint3D* Point(double x, double y, double z) {
        auto* p = new CGjPoint3D(&doc);
        p->m_dwGouJianID = doc.GetNextID(1);
        p->m_Pt = CDPoint(x, y, z);
        p->m_byteStatus = 2;  // corners are not drawn
        doc.AddGouJian(p);
        return p;
    }

    // The corners are created while the triangle is being filled in, so they enter the document
    // before it, and the triangle enters before the mesh that uses it.
    PickScene() {
        doc.UndoInit();
        auto* tri = new CGjTri3D(&doc);
        tri->m_dwGouJianID = doc.GetNextID(16);
        tri->m_pPt[0] = Point(-4, -4, 1);
        tri->m_pPt[1] = Point(4, -4, 1);
        tri->m_pPt[2] = Point(0, 4, 1);
        doc.AddGouJian(tri);
        mesh = new CGjTriMesh(&doc);
        mesh->m_dwGouJianID = doc.GetNextID(48);
        mesh->m_aTri = {tri};
        doc.AddGouJian(mesh);
        line = new CGjLine3D(&doc);
        line->m_dwGouJianID = doc.GetNextID(2);
        line->m_pStartPt = Point(-5, 0, 0);
        line->m_pEndPt = Point(5, 0, 0);
        doc.AddGouJian(line);
    }
};

// The eye looks along -z, so up must point elsewhere, here along y. The focal length is calculated
// only after the eye and the target are in place.
void LookDownZInParallel(C3dCamera& camera) {
    camera.SetLookAtPos(0, 0, 0);
    camera.SetEyePos(0, 0, 20);
    camera.SetUpVector(0, 1, 0);
    camera.m_bPerspective = 0;
    camera.CalculateFocalLength();
    camera.ResetView(0, 0);
}

// Returns a small pick rectangle around the projected point, 4 pixels across by default. The view
// must have loaded its camera first, which the tests do with RedrawNow.
ui::Rect Around(CYqOpenGLView& view, const CGeoVertex& p, int half = 2) {
    double sx, sy, sz;
    view.ProjectWorldPoint(p, sx, sy, sz);
    const int x = int(std::lround(sx)), y = int(std::lround(sy));
    return {x - half, y - half, x + half, y + half};
}

TEST(ViewPick, NamesResolveToTheMemberDrawnThere) {
    ViewFixture f(160, 120, true);
    QB_VIEW_CONTEXT_OR_SKIP(f);
    EXPECT_GT(f.view.GetPixelFormat(), 0);
    PickScene scene;
    f.view.m_pDataBase = &scene.doc;
    LookDownZInParallel(*f.view.GetCamera());
    f.view.RedrawNow();  // builds the lists and loads the camera

    // Both members lie under the centre. The eye is at z = 20, so the mesh at z = 1 is nearer than
    // the line at z = 0, and the line is found only by asking for its type.
    const auto centre = f.view.GetHitsInRect(Around(f.view, {0, 0, 0}), 0);
    EXPECT_EQ(centre.hits, 2);
    EXPECT_EQ(f.view.GetTopObject(centre), scene.mesh);
    EXPECT_EQ(f.view.GetTopObjectByType(centre, scene.line->get_Gjlx()), scene.line);

    // At y = 0 the triangle reaches only from x = -2 to 2, so at x = 4 just the line is left.
    const auto lineAlone = f.view.GetHitsInRect(Around(f.view, {4, 0, 0}), 0);
    EXPECT_EQ(lineAlone.hits, 1);
    EXPECT_EQ(f.view.GetTopObject(lineAlone), scene.line);
    EXPECT_TRUE(f.view.IsOnAnyObject(lineAlone));

    const auto empty = f.view.GetHitsInRect({2, 2, 6, 6}, 0);
    EXPECT_EQ(empty.hits, 0);
    EXPECT_EQ(f.view.GetTopObject(empty), nullptr);
    EXPECT_FALSE(f.view.IsOnAnyObject(empty));
    // The scene is destroyed before the view, so the pointer to its document is cleared.
    f.view.m_pDataBase = nullptr;
}

// Unnamed geometry drawn in front of the document.
class VeiledView : public CYqOpenGLView {
public:
    // The triangle at z = 5 is drawn before the base class draws the document, so its hit carries
    // no member's name while being the nearest.
    void DrawScene(unsigned mode, int unused) override {
        glport::Begin(GL_TRIANGLES);
        glport::Vertex3d(-1, -1, 5);
        glport::Vertex3d(1, -1, 5);
        glport::Vertex3d(0, 1, 5);
        glport::End();
        CYqOpenGLView::DrawScene(mode, unused);
    }
};

TEST(ViewPick, UnnamedGeometryInFrontHidesTheTopObjectButNotTheTyped) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    // The factory has to be set before Create, so that the view gets an offscreen surface of its
    // own size.
    script.SetGLSurfaceFactory([](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{160, 120}); });
    VeiledView view;
    view.Create(nullptr, {0, 0, 160, 120});
    view.FitToScene(CYqBox3D(-5, -5, -5, 5, 5, 5));
    // A missing context fails the test on the build server but only skips it elsewhere.
    if (!view.HasContext()) {
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context for the view";
        GTEST_SKIP() << "no offscreen OpenGL context for the view";
    }
    PickScene scene;
    view.m_pDataBase = &scene.doc;
    LookDownZInParallel(*view.GetCamera());
    view.RedrawNow();
    const auto hits = view.GetHitsInRect(Around(view, {0, 0, 0}), 0);
    ASSERT_GE(hits.hits, 2);
    // The nearest hit decides alone: having no name it gives null, and the mesh behind is not
    // taken instead. The search by type passes over it.
    EXPECT_EQ(view.GetTopObject(hits), nullptr);
    EXPECT_EQ(view.GetTopObjectByType(hits, scene.mesh->get_Gjlx()), scene.mesh);
    view.m_pDataBase = nullptr;
}

// Works on hand-written hit records, so it needs no context. Each record holds the number of
// names, the nearest and farthest depth, then the names.
TEST(ViewPick, EqualDepthsGiveTheFirstRecordAndOverflowGivesNone) {
    glport::ScopedRecorder recorder;
    ViewFixture f(64, 64, false);
    PickScene scene;
    f.view.m_pDataBase = &scene.doc;
    const std::uint32_t a = scene.mesh->m_dwGouJianID, b = scene.line->m_dwGouJianID;
    std::uint32_t records[] = {2, 700, 900, 0xFFFFFFFFu, b, 1, 500, 600, a, 1, 500, 550, b};
    // The nearest depths are 700, 500 and 500. The second record comes first among the equal ones,
    // so its name a gives the mesh.
    EXPECT_EQ(f.view.GetTopObject({3, records}), scene.mesh);
    // OpenGL reports an overflowing selection buffer as a negative hit count, and the records are
    // then not used.
    EXPECT_EQ(f.view.GetTopObject({-1, records}), nullptr);
    EXPECT_FALSE(f.view.IsOnAnyObject({-1, records}));
    // Depths compare unsigned: 0x80000000 lies behind 500.
    std::uint32_t far[] = {1, 0x80000000u, 0x80000001u, a, 1, 500, 501, b};
    // Read as a signed number 0x80000000 would be negative and would wrongly put the mesh in
    // front.
    EXPECT_EQ(f.view.GetTopObject({2, far}), scene.line);
    f.view.m_pDataBase = nullptr;
}

}  // namespace
