// The 3D viewer dialog and the object window.

#include <gtest/gtest.h>

#include <cstdlib>

#include <glport/immediate.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>

#include "spacekernel/object_wnd.h"
#include "spacekernel/viewer_dialog.h"
#include "view_fixture.h"
#include "view_fixtures.h"

namespace {

// Centred within the pixel the halving of an odd size rounds away.
void ExpectCentred(const ui::Rect& r, const ui::Rect& on) {
    // The sum of two opposite edges is twice the centre, so nothing is halved in integers. A width
    // of 701 on a desktop of 1600 placed at 449...1150 gives 1599 against 1600, a difference of 1.
    EXPECT_LE(std::abs((r.left + r.right) - (on.left + on.right)), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - (on.top + on.bottom)), 1);
}

// Two shows in one test, because the second handler checks the size that the first one left
// behind. Each handler is registered before the show it answers.
TEST(ViewerDialog, FirstShowAtTemplateSizeLaterShowsRestoreTheSizeAndTheViewFillsTheClient) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    const ui::Rect desktop{0, 0, 1600, 1000};
    script.SetDesktopRect(desktop);
    auto section = view_fixtures::SectionDrawing();
    const ui::Size templatePixels = ui::DluToPixels(ui::Size{265, 191});
    ui::Size firstClient;
    script.OnDialog(kViewerDialogId, [&](ui::ScriptDialog& d) {
        ui::Dialog& dialog = d.GetDialog();
        EXPECT_EQ(dialog.GetText(), "澈衡3D显示窗口");
        EXPECT_EQ(dialog.ClientRect().Width(), templatePixels.cx);
        EXPECT_EQ(dialog.ClientRect().Height(), templatePixels.cy);
        ExpectCentred(dialog.ScreenRect(), desktop);
        ui::Window* placeholder = d.Item(kViewerPlaceholderId);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(placeholder->IsWindowVisible());
        EXPECT_FALSE(placeholder->IsEnabled());
        const ui::Rect r = dialog.GetRect();
        // Sets the outer size to 700 x 500 away from the template's; the second show compares the
        // same outer rectangle, not the client area.
        dialog.Move({r.left, r.top, r.left + 700, r.top + 500});
        firstClient = {dialog.ClientRect().Width(), dialog.ClientRect().Height()};
        d.Close();
    });
    EXPECT_EQ(Show_Dxf3D_OGL(section.get(), nullptr), 1);
    script.OnDialog(kViewerDialogId, [&](ui::ScriptDialog& d) {
        ui::Dialog& dialog = d.GetDialog();
        EXPECT_EQ(dialog.GetRect().Width(), 700);
        EXPECT_EQ(dialog.GetRect().Height(), 500);
        ExpectCentred(dialog.ScreenRect(), desktop);
        // The GL window is the dialog's other child with the placeholder's id.
        int filled = 0;
        for (ui::Window* child : dialog.Children()) {
            if (child->GetKind() == ui::Kind::GLView) {
                EXPECT_EQ(child->GetRect(), dialog.ClientRect());
                ++filled;
            }
        }
        // Without this count a dialog that has no GL view would pass, since the check inside the
        // loop would not run at all.
        EXPECT_EQ(filled, 1);
        d.Close();
    });
    EXPECT_EQ(Show_Dxf3D_OGL(nullptr, nullptr), 1);  // an empty scene
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Counts the calls of Draw, which is how the test tells a replayed display list from a fresh
// drawing. The triangle covers half of the object's x and y extent at z = 0.
class CountingObject : public CYq3DObjectBase {
public:
    void Draw() override {
        ++draws;
        glport::Begin(GL_TRIANGLES);
        glport::Vertex3d(m_fMinX, m_fMinY, 0);
        glport::Vertex3d(m_fMaxX, m_fMinY, 0);
        glport::Vertex3d(m_fMaxX, m_fMaxY, 0);
        glport::End();
    }
    int draws = 0;
};

TEST(ObjectWnd, DrawsTheObjectsListAndNothingWithoutAnObject) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    // The text says that the graphics card does not support double buffering; the scripted OK
    // answers that box.
    script.AnswerBox(ui::IDOK, "", "显卡不支持双缓存");
    // The last argument 0 keeps a value the environment already has. Mesa's llvmpipe takes its
    // number of rasteriser threads from this variable, so it is set before a surface exists.
    setenv("LP_NUM_THREADS", "2", 0);
    // Installed before Create, so that the window can draw without a screen; the surface has the
    // same 120 x 90 size as the window below.
    script.SetGLSurfaceFactory([](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{120, 90}); });
    ui::Window page;
    page.Create(nullptr, {0, 0, 200, 200});
    C3DObjectWnd wnd;
    wnd.m_bShowToolBar = 0;
    ASSERT_EQ(wnd.Create({0, 0, 120, 90}, &page, 5), 1);
    ASSERT_TRUE(wnd.HasContext());
    EXPECT_EQ(wnd.BuildListDxf(), 0);
    EXPECT_EQ(wnd.m_bListsBuilt, 0);
    wnd.RedrawNow();  // nothing to draw, nothing called

    CountingObject object;
    object.m_fMinX = -2, object.m_fMinY = -1, object.m_fMaxX = 2, object.m_fMaxY = 1;
    wnd.m_pObject = &object;
    EXPECT_EQ(wnd.BuildListDxf(), 1);
    EXPECT_EQ(object.draws, 1);  // compiled once, replayed from the list
    wnd.RedrawNow();
    wnd.RedrawNow();
    EXPECT_EQ(object.draws, 1);
    // A copy of the window's camera is fitted to the object's known bounds by hand, so both fits
    // start from the same state. The z range is 0 to 0 because the triangle is flat.
    C3dCamera fitted = wnd.Camera();
    fitted.FitBounds(-2, -1, 0, 2, 1, 0);
    wnd.FitToScene();
    EXPECT_DOUBLE_EQ(wnd.Camera().GetFocalLength(), fitted.GetFocalLength());
}

}  // namespace
