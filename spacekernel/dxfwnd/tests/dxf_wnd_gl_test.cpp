// The DXF window over a placeholder on a software OpenGL: navigation,
// picking by the pick-name table and the parent's notifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include <calcframe/dxf.h>
#include <glport/raster.h>
#include <glport/recorder.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>
#include <winport/text_file.h>

#include "spacekernel/dxf_wnd_gl.h"
#include "spacekernel/dxf_painter_gl.h"
#include "spacekernel/view_resources.h"
#include "view_fixture.h"
#include "view_fixtures.h"

namespace {

constexpr int kPlaceholder = 1001;

// Sets up a page with a GL window over a 300 by 200 placeholder, a drawing imported and one frame
// painted. Member order matters: the backend must be installed before the windows are built and
// outlive them, which reverse destruction ensures.
struct DxfWndFixture {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    ui::Window page;
    ui::Window placeholder;
    CDxfWndGL wnd;
    std::unique_ptr<CBase_SGT> section = view_fixtures::SectionDrawing();
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> notes;

    explicit DxfWndFixture(bool withPick = true) {
        // The option is global and is read when the drawing is compiled, so it is set before the
        // import, and the destructor sets it back for later tests.
        G_cPainterGLOption.m_n3DFaceStyle = 1;  // faces filled, so their insides pick
        // The last argument of 0 keeps a value already set in the environment.
        setenv("LP_NUM_THREADS", "2", 0);
        script.SetGLSurfaceFactory(
            [](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{300, 200}); });
        page.Create(nullptr, {0, 0, 400, 300});
        // The answer to the warning box has to be queued before the window is created, since
        // creation brings the box up.
        script.AnswerBox(ui::IDOK, "", "显卡不支持双缓存");
        placeholder.Create(&page, {10, 20, 310, 220}, kPlaceholder);
        page.OnMessage(kDxfWndNotify, [this](ui::WPARAM w, ui::LPARAM l) {
            notes.emplace_back(w, l);
            return ui::LRESULT(0);
        });
        // Without the tool bar the client area is the full 300 by 200, so client pixels and
        // surface pixels agree.
        wnd.m_bShowToolBar = 0;
        EXPECT_EQ(CreateDxfWndGL(&page, &wnd, kPlaceholder, 1), 1);
        EXPECT_EQ(wnd.ImportDXF(section.get(), withPick ? section.get() : nullptr), 1);
        wnd.RedrawNow();  // a click always follows a paint, which set the camera
    }

    ~DxfWndFixture() { G_cPainterGLOption.m_n3DFaceStyle = 0; }

    // Hands the event straight to the window, with no hit testing or focus handling by the backend
    // in between.
    void Mouse(ui::MouseAction action, ui::MouseButton button, int x, int y) {
        ui::MouseEvent e;
        e.action = action;
        e.button = button;
        e.point = {x, y};
        wnd.OnMouse(e);
    }
    // Client pixel of a world point (y down).
    ui::Point ScreenOf(double x, double y, double z) {
        double sx = 0, sy = 0, sz = 0;
        wnd.Camera().GetScreenCoord(x, y, z, sx, sy, sz);
        // Rounds to the nearest pixel for the positive coordinates used here: 149.6 becomes 150.
        return {int(sx + 0.5), int(sy + 0.5)};
    }
};

// One wheel step scales the focal length by 0.7 in perspective and the field of view by 0.7 in
// parallel projection. A drag turns the view half a degree per pixel: 10 pixels to the right add 5
// to yaw, and 10 pixels down take 5 from pitch.
TEST(DxfWndGL, WheelAndDragMoveTheCameraByTheirFactors) {
    DxfWndFixture f;
    ASSERT_TRUE(f.wnd.HasContext());
    C3dCamera& camera = f.wnd.Camera();
    const double focal = camera.GetFocalLength();
    f.wnd.MouseWheel(0, 120, {50, 50});
    EXPECT_NEAR(camera.GetFocalLength(), focal * 0.7, focal * 1e-6);  // float factors

    f.wnd.SetProjectMode(GLWND_PARALLEL);
    const double fov = camera.m_fFieldOfView;
    f.wnd.MouseWheel(0, 120, {50, 50});
    EXPECT_NEAR(camera.m_fFieldOfView, fov * 0.7, fov * 1e-6);
    // Zooming out repeatedly must stop at a field of 180 degrees and stay there.
    for (int i = 0; i < 40; ++i) f.wnd.MouseWheel(0, -1200, {50, 50});
    EXPECT_EQ(camera.m_fFieldOfView, 180.0);

    double pitch0, roll0, yaw0, pitch, roll, yaw;
    // The angles are read just before the press, so the differences below come from the drag
    // alone.
    camera.GetRotationAboutEye(&pitch0, &roll0, &yaw0);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 100, 100);
    EXPECT_EQ(f.wnd.m_nMouseMode, DXFWND_ROTATE);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::None, 110, 100);
    camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    EXPECT_NEAR(yaw, yaw0 + 5, 1e-6);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::None, 110, 110);
    double pitch2, yaw2;
    camera.GetRotationAboutEye(&pitch2, &roll, &yaw2);
    EXPECT_NEAR(pitch2, pitch - 5, 1e-6);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 110, 110);
    EXPECT_EQ(f.wnd.m_nMouseMode, DXFWND_IDLE);
}

// Checks that one large wheel turn cannot push the zoom past its limits. If 120 takes away 0.3 of
// the value, a single 1200 would take away 3.0 and leave a factor of -2, so the result has to be
// clamped.
TEST(DxfWndGL, WheelZoomStopsAtItsLimits) {
    struct Case {
        GLWND_PROJECT_TYPE projection;
        short delta;  // one fast turn: 1200 would take the value below 0
        int turns;
        const char* what;
    };
    // The two perspective cases reach the near and the far limit of the focal length. The far one
    // needs many turns, since each multiplies the value by a finite factor.
    for (const Case& k : {Case{GLWND_PERSPECTIVE, 1200, 1, "focal 1"}, Case{GLWND_PERSPECTIVE, -1200, 30, "focal far"},
                          Case{GLWND_PARALLEL, 1200, 1, "field 0"}}) {
        SCOPED_TRACE(k.what);
        // A new fixture per case keeps the zoom of one case out of the next.
        DxfWndFixture f;
        C3dCamera& camera = f.wnd.Camera();
        f.wnd.SetProjectMode(k.projection);
        for (int i = 0; i < k.turns; ++i) f.wnd.MouseWheel(0, k.delta, {50, 50});
        // Parallel projection ends at a field of exactly 0. Perspective ends at a focal length of
        // 1 when zooming in and at the far plane when zooming out.
        if (k.projection == GLWND_PARALLEL) EXPECT_EQ(camera.m_fFieldOfView, 0.0);
        else EXPECT_DOUBLE_EQ(camera.GetFocalLength(), k.delta > 0 ? 1.0 : camera.m_fFarPlane);
    }
}

// The parent is told 1 for left down, 3 for a move, 4 for left up, 2 for right down, 6 for right
// up and 0 for a paint. The middle button sends nothing.
TEST(DxfWndGL, ParentHearsButtonsMovesAndPaints) {
    DxfWndFixture f;
    // The offscreen surface is single-buffered: the warning came once (a
    // second box would go unanswered).
    EXPECT_TRUE(f.script.CheckDone()) << f.script.ErrorText();
    // Creating the window and painting it have already sent notes, which would spoil the
    // comparison.
    f.notes.clear();
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 7, 9);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::None, 8, 9);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 8, 9);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Right, 300, 2);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Right, 300, 2);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Middle, 5, 5);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Middle, 5, 5);
    // The second value packs the point with x in the low 16 bits and y above: (7, 9) gives 7 + 9 *
    // 65536 = 589831.
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> expected = {
        {1, 7 | 9 << 16}, {3, 8 | 9 << 16}, {4, 8 | 9 << 16}, {2, 300 | 2 << 16}, {6, 300 | 2 << 16}};
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> events;
    for (const auto& n : f.notes) {
        // Paint notes may fall between the mouse notes, so they are set apart here; they must
        // carry 0.
        if (n.first != 0) events.push_back(n);
        else EXPECT_EQ(n.second, 0);
    }
    EXPECT_EQ(events, expected);
    f.notes.clear();
    f.wnd.RedrawNow();
    ASSERT_FALSE(f.notes.empty());
    // The paint note has to be the last one sent by a redraw.
    EXPECT_EQ(f.notes.back(), (std::pair<ui::WPARAM, ui::LPARAM>{0, 0}));
}

// Pixels of the frame in the colour found at `at` (client pixel, y down).
int PixelsColouredAs(CDxfWndGL& wnd, ui::Point at) {
    wnd.RedrawNow();
    // ReadPixels reads from whichever context is current, so this window's context is made current
    // after the redraw.
    EXPECT_TRUE(wnd.MakeCurrent());
    const ui::Size size = wnd.FramebufferSize();
    // The checks come before the indexing below, which a point outside the frame would take beyond
    // the buffer.
    if (size.cx <= 0 || size.cy <= 0 || at.x < 0 || at.y < 0 || at.x >= size.cx || at.y >= size.cy) {
        ADD_FAILURE() << "frame " << size.cx << " x " << size.cy << ", point " << at.x << ", " << at.y;
        return 0;
    }
    std::vector<std::uint32_t> rgba(std::size_t(size.cx) * std::size_t(size.cy));
    glport::PixelStorei(GL_PACK_ALIGNMENT, 4);
    glport::ReadPixels(0, 0, size.cx, size.cy, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL stores the bottom row first while client y runs down. In a frame 200 high, client row 0
    // is buffer row 199.
    const std::uint32_t colour = rgba[std::size_t(size.cy - 1 - at.y) * std::size_t(size.cx) + std::size_t(at.x)];
    int count = 0;
    for (const std::uint32_t p : rgba) count += p == colour;
    return count;
}

// Counts the pixels of one cube side and compares them with the area worked out from the camera,
// in both projections. Gaps in the face, a wrong scale or another face in front would change the
// count.
TEST(DxfWndGL, FacedCubeSideCoversItsProjectedArea) {
    const float* c = view_fixtures::kCubeMin;
    for (const bool parallel : {true, false}) {
        SCOPED_TRACE(parallel ? "parallel" : "perspective");
        DxfWndFixture f;
        C3dCamera& camera = f.wnd.Camera();
        if (parallel) f.wnd.SetProjectMode(GLWND_PARALLEL);
        f.wnd.SetCameraPos(CAMERA_POSITION(1));  // eye on +x: face 1 (x = 5.5) faces it
        // Setting a camera position starts an animation, and the loop steps it until the camera
        // has arrived.
        for (int i = 0; i < 100; ++i) camera.AnimatePosition(&f.wnd);
        const double faceX = c[0] + 1.0;
        if (!parallel) {
            // Close before the face's centre, so that the face is large.
            camera.SetLookAtPos(faceX, c[1] + 0.5, c[2] + 0.5);
            camera.SetEyePos(faceX + 2, c[1] + 0.5, c[2] + 0.5);
            // The look-at point and the eye were set by hand, so the focal length has to be
            // brought into line with their distance.
            camera.CalculateFocalLength();
        }
        f.wnd.RedrawNow();
        const ui::Point centre = f.ScreenOf(faceX, c[1] + 0.5, c[2] + 0.5);
        const int covered = PixelsColouredAs(f.wnd, centre);
        if (parallel) {
            // Whole pixels along each side: within one boundary row.
            const double pixelsPerUnit = camera.m_nHeight / (camera.m_fTop - camera.m_fBottom);
            EXPECT_NEAR(covered, pixelsPerUnit * pixelsPerUnit, 2 * pixelsPerUnit);
        } else {
            double ex, ey, ez;
            camera.GetEyePos(&ex, &ey, &ez);
            const double distance = ex - faceX;
            // Perspective size of a unit side: half the height divided by the tangent of half the
            // field times the distance. For a height of 200, a field of 45 degrees and a distance
            // of 2, this is 100 / (0.414 * 2), or about 121 pixels.
            const double side = (camera.m_nHeight / 2.0) /
                                (std::tan(camera.m_fFieldOfView / 2 * 3.14159265358979323846 / 180) * distance);
            // The tolerance below is 2 percent of the area. At a side of 60 this is 72 pixels,
            // just over one row, so a smaller face could fail through edge rounding alone.
            ASSERT_GT(side, 60);
            EXPECT_NEAR(covered, side * side, 0.02 * side * side);
        }
    }
}

// Clicks the middle of a face and expects the entity of that very face, then clicks beside the
// cube and expects the pick to be gone.
TEST(DxfWndGL, PickOnACubeFaceGivesThatFacesEntity) {
    DxfWndFixture f;
    f.wnd.EnableSelect();
    const float* c = view_fixtures::kCubeMin;
    // The first view looks along +y: the face y = 3 (face 6) faces the eye.
    const ui::Point front = f.ScreenOf(c[0] + 0.5, c[1], c[2] + 0.5);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, front.x, front.y);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, front.x, front.y);
    ASSERT_GE(f.wnd.m_nPickedID, 1);
    const ACAD_ENTITY* picked = f.wnd.GetPickedEntity();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetType(), DXF_3DFACE);
    EXPECT_EQ(picked->GetGJIndex(), 6);

    // The press alone already clears the earlier pick; no release is needed.
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 2, 190);  // empty space
    EXPECT_EQ(f.wnd.m_nPickedID, -1);
    EXPECT_EQ(f.wnd.GetPickedEntity(), nullptr);
}

// Repeats the click that hits face 6 in the test above, now with no pick drawing imported, so a
// pick here could not come from a different aim.
TEST(DxfWndGL, WithoutAPickDrawingNothingIsPicked) {
    DxfWndFixture f(false);
    f.wnd.EnableSelect();
    const float* c = view_fixtures::kCubeMin;
    const ui::Point front = f.ScreenOf(c[0] + 0.5, c[1], c[2] + 0.5);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, front.x, front.y);
    EXPECT_EQ(f.wnd.m_nPickedID, -1);
    EXPECT_EQ(f.wnd.GetPickedEntity(), nullptr);
}

}  // namespace

namespace {

// The command leaves parallel projection for perspective and arms the mode; the press starts the
// band and the release zooms.
TEST(DxfWndGL, ZoomWindowCommandArmsPerspectiveBandZoom) {
    DxfWndFixture f;
    f.wnd.SetProjectMode(GLWND_PARALLEL);
    f.wnd.SendCommand(view3d_res::kZoomWindow);
    EXPECT_EQ(f.wnd.Camera().m_bPerspective, 1);
    EXPECT_EQ(f.wnd.m_nMouseMode, DXFWND_ZOOM_WINDOW_ARMED);
    // Cleared so that the value of 1 checked after the release must come from the zoom itself.
    f.wnd.Camera().m_bResetPending = 0;
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 200, 150);
    EXPECT_EQ(f.wnd.m_nMouseMode, DXFWND_ZOOM_WINDOW_DRAG);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::None, 120, 60);
    // The camera is copied before the release. Zooming the copy gives the expected result, and the
    // drag from (200, 150) up to (120, 60) also shows that the corners are put in order.
    C3dCamera expected = f.wnd.Camera();
    expected.ZoomWindow({120, 60, 200, 150});  // the band, normalised
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 120, 60);
    EXPECT_EQ(f.wnd.m_nMouseMode, DXFWND_IDLE);
    EXPECT_EQ(f.wnd.Camera().m_bResetPending, 1);
    EXPECT_DOUBLE_EQ(f.wnd.Camera().GetFocalLength(), expected.GetFocalLength());
    double ex, ey, ez, gx, gy, gz;
    expected.GetLookAtPos(&ex, &ey, &ez);
    f.wnd.Camera().GetLookAtPos(&gx, &gy, &gz);
    EXPECT_DOUBLE_EQ(gx, ex);
    EXPECT_DOUBLE_EQ(gz, ez);
}

// Covers three cases: a cancelled file dialog, an answered one, and a window without a drawing.
TEST(DxfWndGL, ExportWritesTheDrawingOnlyWhenAnswered) {
    const std::string dir = ::testing::TempDir() + "dxfwnd_export";
    // Removes what an earlier run may have left, since the test relies on the directory being
    // empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        DxfWndFixture f;
        f.script.CancelFile();
        f.wnd.SendCommand(view3d_res::kExportDxf);
        EXPECT_TRUE(std::filesystem::is_empty(dir));
        // The answer has no extension, and the file is expected as out.dxf, so the export must add
        // it.
        f.script.AnswerFile(dir + "/out");
        f.wnd.SendCommand(view3d_res::kExportDxf);
        DXF read;
        ASSERT_EQ(read.Read_FileDxf_To_Mem(dir + "/out.dxf"), 1);
        // Reading the file back and comparing the entity counts shows that the drawing was written
        // in full.
        EXPECT_EQ(read.GetEntityCount(), f.section->GetEntityCount());
        EXPECT_TRUE(f.script.CheckDone()) << f.script.ErrorText();
        // For the ezdxf audit that runs after this test (DxfwndExportEzdxfAudit).
        std::filesystem::create_directories(DXFWND_REVIEW_DIR);
        std::filesystem::copy_file(dir + "/out.dxf", DXFWND_REVIEW_DIR "/dxfwnd_export.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    {
        DxfWndFixture f;
        f.wnd.m_pDxf = nullptr;  // no drawing: no dialog, nothing written
        f.wnd.SendCommand(view3d_res::kExportDxf);
        // No answer was queued in this block, so a dialog opened here would be reported.
        EXPECT_TRUE(f.script.CheckDone()) << f.script.ErrorText();
    }
    std::filesystem::remove(dir + "/out.dxf");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace

namespace {

// Bar type 0 has the select button and type 1 does not, so the toggle is tried on type 0 alone.
TEST(DxfWndGL, ToolBarRowAndSelectToggle) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    ui::Window page;
    page.Create(nullptr, {0, 0, 400, 300});
    for (const int variant : {0, 1}) {
        CDxfWndGL wnd;  // no surface: no context, which Create allows for a surface-less window
        wnd.m_nToolBarType = variant;
        ASSERT_EQ(wnd.Create({0, 0, 300, 200}, &page, 7), 1);
        ASSERT_NE(wnd.ToolBar(), nullptr);
        EXPECT_EQ(wnd.ToolBar()->BarId(), variant == 0 ? view3d_res::kDxfBar : view3d_res::kShortBar);
        EXPECT_EQ(wnd.ToolBar()->GetRect().Height(), 24);
        EXPECT_EQ(wnd.ToolBar()->GetButton(view3d_res::kEnableSelect) != nullptr, variant == 0);
        if (variant == 0) {
            wnd.SendCommand(view3d_res::kEnableSelect);
            EXPECT_EQ(wnd.m_bSelectEnabled, 1);
            EXPECT_EQ(wnd.GetCursor().shape, ui::CursorShape::UpArrow);
            // A pick is set by hand so that switching selection off can be seen to drop it.
            wnd.m_nPickedID = 3;
            wnd.SendCommand(view3d_res::kEnableSelect);
            EXPECT_EQ(wnd.m_bSelectEnabled, 0);
            EXPECT_EQ(wnd.m_nPickedID, -1);
        }
    }
}

}  // namespace

namespace {

// During a rotation the window must draw the extents box in place of the display list, and go back
// to the list for modes that do not move the camera.
TEST(DxfWndGL, WhileMovingTheSimplifiedDrawingIsTheDashedExtentsBox) {
    DxfWndFixture f;
    G_cPainterGLOption.m_nSimplifyWhileMoving = 1;
    // The mode is set directly, so no drag or camera change is involved.
    f.wnd.m_nMouseMode = DXFWND_ROTATE;
    const auto record = [&] {
        glport::ScopedRecorder recorder;
        f.wnd.DrawScene(GL_RENDER);
        return recorder.Calls();
    };
    const auto calls = record();
    int stipples = 0, vertices = 0, lists = 0;
    for (const auto& c : calls) {
        // Bits alternate in 0xAAAA and the factor is 3, giving dashes and gaps of 3 pixels each.
        stipples += c.name == "glLineStipple" && c.args == std::vector<double>{3, 0xAAAA};
        vertices += c.name == "glVertex3d";
        lists += c.name == "glCallList";
    }
    EXPECT_EQ(stipples, 1);
    // Twelve edges with two end points each make 24 vertices, so no edge is missing or drawn
    // twice.
    EXPECT_EQ(vertices, 24);  // twelve edges
    EXPECT_EQ(lists, 0);
    f.wnd.m_nMouseMode = DXFWND_ZOOM_WINDOW_ARMED;  // not a move: the full list
    const auto still = record();
    // The full drawing is replayed as a single list call.
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].name, "glCallList");
    f.wnd.m_nMouseMode = DXFWND_PAN;
    f.wnd.m_pDxf = nullptr;  // nothing to show: not even the box
    EXPECT_TRUE(record().empty());
    // The option is global and would otherwise change the tests that follow.
    G_cPainterGLOption.m_nSimplifyWhileMoving = 0;
}

}  // namespace

namespace {

// The recorder lives for one repaint, so the calls returned belong to that frame.
std::vector<glport::RecordedCall> RecordedPaint(CDxfWndGL& wnd) {
    glport::ScopedRecorder recorder;
    wnd.RedrawNow();
    return recorder.Calls();
}

int CountOf(const std::vector<glport::RecordedCall>& calls, const char* name) {
    int n = 0;
    for (const auto& c : calls) n += c.name == name;
    return n;
}

// While the band is dragged the window puts back the picture taken at the press, which shows as
// one pixel copy and no list call. After the release the scene is drawn normally again.
TEST(DxfWndGL, WindowZoomDrawsItsBandOverTheFrameOfThePress) {
    DxfWndFixture f;
    f.wnd.SendCommand(view3d_res::kZoomWindow);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 200, 150);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::None, 120, 60);
    const auto frozen = RecordedPaint(f.wnd);
    EXPECT_EQ(CountOf(frozen, "glDrawPixels"), 1);
    EXPECT_EQ(CountOf(frozen, "glCallList"), 0);  // the scene is not drawn again
    ui::RecordingPainter overlay;
    f.wnd.PaintOverlay(overlay);
    std::vector<ui::RectF> rects;
    ui::Colour pen = 0;
    for (const auto& c : overlay.Calls()) {
        // Keeps the latest pen, so that with a single rectangle its colour can be checked below.
        if (c.op == ui::RecordingPainter::Op::SetPen) pen = c.pen.colour;
        if (c.op == ui::RecordingPainter::Op::Rectangle) rects.push_back(c.rect);
    }
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].left, 120);
    EXPECT_EQ(rects[0].top, 60);
    EXPECT_EQ(rects[0].right, 200);
    EXPECT_EQ(rects[0].bottom, 150);
    EXPECT_EQ(pen, ui::Colour(0xFFFFFF));  // the inverse of the black background
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 120, 60);
    const auto after = RecordedPaint(f.wnd);
    EXPECT_EQ(CountOf(after, "glDrawPixels"), 0);
    EXPECT_GT(CountOf(after, "glCallList"), 0);
}

// The label must appear once, at the projected place of its point, and a host's picture must come
// before the other overlay calls. With both removed the overlay stays empty.
TEST(DxfWndGL, PictureAndLabelsAreDrawnOverTheFrame) {
    DxfWndFixture f;
    const float* c = view_fixtures::kCubeMin;
    f.wnd.AddLabel(c[0], c[1], c[2], "箱角");
    const ui::Point at = f.ScreenOf(c[0], c[1], c[2]);
    ui::RecordingPainter overlay;
    f.wnd.PaintOverlay(overlay);
    int texts = 0;
    for (const auto& call : overlay.Calls()) {
        if (call.op == ui::RecordingPainter::Op::SetFont) {
            EXPECT_EQ(call.font.face, "Verdana");
            EXPECT_EQ(call.font.pixelHeight, 16);
            EXPECT_EQ(call.font.weight, 800);
        }
        // Other painter calls, such as setting a font or pen, are not counted as text.
        if (call.op != ui::RecordingPainter::Op::TextAt) continue;
        ++texts;
        EXPECT_EQ(call.text, "箱角");
        ASSERT_FALSE(call.points.empty());
        // One pixel of difference is allowed, as ScreenOf rounds.
        EXPECT_NEAR(call.points[0].x, at.x, 1);
        EXPECT_GT(call.points[0].y, at.y - 1);  // the baseline, under the top at the point
    }
    EXPECT_EQ(texts, 1);
    // A host's picture comes first, at its own size.
    const CYqPic picture{"dxfwnd-test-picture", {64, 32}};
    f.wnd.m_pPicture = &picture;
    ui::RecordingPainter withPicture;
    f.wnd.PaintOverlay(withPicture);
    ASSERT_FALSE(withPicture.Calls().empty());
    const auto& first = withPicture.Calls().front();
    EXPECT_EQ(first.op, ui::RecordingPainter::Op::Image);
    EXPECT_EQ(first.text, "dxfwnd-test-picture");
    EXPECT_EQ(first.rect.right, 64);
    EXPECT_EQ(first.rect.bottom, 32);
    f.wnd.m_pPicture = nullptr;
    f.wnd.ClearLabel();
    ui::RecordingPainter empty;
    f.wnd.PaintOverlay(empty);
    EXPECT_TRUE(empty.Calls().empty());
}

// Checks the order and the signs of the axis turns: pitch about x, then yaw negated about y, then
// roll about z.
TEST(DxfWndGL, AxisTurnsWithPitchAgainstYawAndWithRoll) {
    DxfWndFixture f;
    f.wnd.Camera().SetRotationAboutLookAt(20, 0, 30);
    double pitch, roll, yaw;
    // The rotation is set about the look-at point but read back about the eye, and the expected
    // turns are built from these eye angles.
    f.wnd.Camera().GetRotationAboutEye(&pitch, &roll, &yaw);
    glport::ScopedRecorder recorder;
    f.wnd.DrawAxis();
    std::vector<std::vector<double>> turns;
    for (const auto& c : recorder.Calls()) {
        if (c.name == "glRotated") turns.push_back(c.args);
        if (c.name == "glColor3f") EXPECT_EQ(c.args, (std::vector<double>{1, 1, 0}));
    }
    const std::vector<std::vector<double>> expected = {{pitch, 1, 0, 0}, {-yaw, 0, 1, 0}, {roll, 0, 0, 1}};
    EXPECT_EQ(turns, expected);
}

// Compares the number of GL calls per frame, so it shows that something was added without fixing
// what it looks like.
TEST(DxfWndGL, LegendAndBackgroundAddToTheFrameWhenShown) {
    DxfWndFixture f;
    ASSERT_TRUE(f.wnd.m_TuLi.m_GLFont.has_value());
    EXPECT_EQ(f.wnd.m_TuLi.m_GLFont->face, "宋体");
    EXPECT_EQ(f.wnd.m_TuLi.m_GLFont->pixelHeight, 12);
    ASSERT_NE(f.wnd.m_pBackGround, nullptr);
    const std::size_t plain = RecordedPaint(f.wnd).size();
    f.wnd.SendCommand(view3d_res::kShowLegend);
    EXPECT_EQ(f.wnd.m_bShowTuLi, 1);
    const std::size_t withLegend = RecordedPaint(f.wnd).size();
    EXPECT_GT(withLegend, plain);
    f.wnd.m_bShowBackGround = 1;
    // The legend is still on, so the comparison is with the frame that already includes it.
    EXPECT_GT(RecordedPaint(f.wnd).size(), withLegend);
}

// Checks the bitmap's signature, size fields and total length, and that the image is not blank.
TEST(DxfWndGL, SaveToBmpWritesTheFrame) {
    DxfWndFixture f;
    const std::string path = ::testing::TempDir() + "dxfwnd_frame.bmp";
    ASSERT_EQ(f.wnd.SaveToBmp(path), 1);
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(path, bytes));
    ASSERT_GT(bytes.size(), 54u);
    const auto le32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // In a BMP header the width is stored at byte 18 and the height at byte 22.
    EXPECT_EQ(le32(18), 300u);
    EXPECT_EQ(le32(22), 200u);
    // The headers take 14 + 40 = 54 bytes. A row of 300 pixels at 3 bytes is 900, already a
    // multiple of 4, so there is no padding and the file has 180054 bytes.
    EXPECT_EQ(bytes.size(), 54u + 200u * 900u);
    // Not all background: the frame was painted.
    EXPECT_NE(bytes.find_first_not_of('\0', 54), std::string::npos);
    // Removed first, so that the last check proves the window without a context wrote nothing.
    std::filesystem::remove(path);

    CDxfWndGL contextless;  // no surface, no frame
    EXPECT_EQ(contextless.SaveToBmp(path), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

namespace {

// Taking the focus refits the view to the window's own size if another window exists, and leaves
// it alone otherwise.
TEST(DxfWndGL, TakingTheFocusResetsTheViewOnlyBesideOtherWindows) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "two windows" : "one window");
        DxfWndFixture f;
        std::optional<CDxfWndGL> other;
        // Constructing the second window is enough: m_nCount rises even though Create is not
        // called on it.
        if (another) other.emplace();
        ASSERT_EQ(CDxfWndGL::m_nCount, another ? 2 : 1);
        f.wnd.Camera().ResetView(40, 30);  // as another size left it
        f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 100, 100);
        EXPECT_TRUE(f.wnd.HasFocus());
        // The view was set to 40 by 30 above. It goes back to 300 by 200 beside a second window
        // and stays as it was without one.
        EXPECT_EQ(f.wnd.Camera().m_nWidth, another ? 300 : 40);
        EXPECT_EQ(f.wnd.Camera().m_nHeight, another ? 200 : 30);
        f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 100, 100);
    }
}

}  // namespace

namespace {

// The view must also be reset when the focus comes from the host or the Tab key, not just from a
// click.
TEST(DxfWndGL, AHostsSetFocusAndTabBetweenTwoWindowsResetTheView) {
    DxfWndFixture f;
    CDxfWndGL second;
    second.m_bShowToolBar = 0;
    ASSERT_EQ(second.Create({320, 20, 390, 120}, &f.page, kPlaceholder + 1), 1);
    struct Step {
        const char* what;
        CDxfWndGL* taking;
        std::function<void()> act;
    };
    const ui::KeyEvent tab{ui::key::Tab, 0}, backTab{ui::key::Tab, ui::modifier::Shift};
    // The steps depend on their order: each moves the focus to the window that does not have it,
    // and Tab starts from the window that got it one step earlier.
    for (const Step& s : {Step{"host", &f.wnd, [&] { f.wnd.SetFocus(); }},
                          Step{"tab", &second, [&] { ui::UserInput::Key(f.wnd, tab); }},
                          Step{"shift tab", &f.wnd, [&] { ui::UserInput::Key(second, backTab); }},
                          Step{"host again", &second, [&] { second.SetFocus(); }}}) {
        SCOPED_TRACE(s.what);
        s.taking->Camera().ResetView(40, 30);  // as another size left it
        s.act();
        EXPECT_TRUE(s.taking->HasFocus());
        const ui::Rect client = s.taking->ClientRect();
        EXPECT_EQ(s.taking->Camera().m_nWidth, client.Width());
        EXPECT_EQ(s.taking->Camera().m_nHeight, client.Height());
    }
    // The two client widths differ, so a view reset to the other window's size would have failed
    // above.
    EXPECT_EQ(f.wnd.ClientRect().Width(), 300);
    EXPECT_EQ(second.ClientRect().Width(), 70);
}

// A front end whose synchronous repaints compose the screen with a context
// of their own, which they leave current; a window lying over a GL view
// brings that view's frame along.
class CompositingBackend : public ui::ScriptBackend {
public:
    CompositingBackend() : ui::ScriptBackend(Mode::Lenient) {}
    void RepaintNow(ui::Window& window) override {
        ui::ScriptBackend::RepaintNow(window);
        // Without a compositor the loop does not run, and the backend differs from its base by the
        // counter alone.
        for (ui::Window* under = window.GetParent(); compositor && under; under = under->GetParent())
            if (under->GetKind() == ui::Kind::GLView) ui::ScriptBackend::RepaintNow(*under);
        ++repaints;
        // Leaves another context current on purpose, so GL calls made afterwards go astray unless
        // the window makes its own current again.
        if (compositor) compositor->MakeCurrent();
    }
    std::unique_ptr<glport::OffscreenContext> compositor;
    int repaints = 0;
};

// The front view of the section after its import, as RGBA pixels; the
// repaints the import ran in `repaints`.
std::vector<std::uint32_t> FrameAfterImport(bool composing, int& repaints) {
    CompositingBackend script;
    ui::ScopedBackend installed{script};
    setenv("LP_NUM_THREADS", "2", 0);
    script.SetGLSurfaceFactory([](ui::GLView&) { return std::make_unique<OffscreenSurface>(ui::Size{300, 200}); });
    script.AnswerBox(ui::IDOK, "", "显卡不支持双缓存");
    ui::Window page, placeholder;
    page.Create(nullptr, {0, 0, 400, 300});
    placeholder.Create(&page, {10, 20, 310, 220}, kPlaceholder);
    CDxfWndGL wnd;
    wnd.m_bShowToolBar = 0;
    EXPECT_EQ(CreateDxfWndGL(&page, &wnd, kPlaceholder, 1), 1);
    std::string error;
    // The compositor is created after the window and before the import, so the foreign context
    // comes into play while the list is compiled.
    if (composing) script.compositor = glport::OffscreenContext::Create(16, 16, error);
    EXPECT_TRUE(!composing || script.compositor) << error;
    const std::unique_ptr<CBase_SGT> section = view_fixtures::SectionDrawing();
    // The difference leaves out the repaints made while the window was being created.
    const int before = script.repaints;
    EXPECT_EQ(wnd.ImportDXF(section.get(), section.get()), 1);
    repaints = script.repaints - before;
    wnd.RedrawNow();
    EXPECT_TRUE(wnd.MakeCurrent());
    std::vector<std::uint32_t> rgba(300 * 200);
    glport::PixelStorei(GL_PACK_ALIGNMENT, 4);
    glport::ReadPixels(0, 0, 300, 200, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Imports the same drawing with and without a backend that switches contexts during repaints, and
// expects identical frames.
TEST(DxfWndGL, ProgressRepaintsRunningOtherContextsLeaveTheSceneWhole) {
    G_cPainterGLOption.m_n3DFaceStyle = 1;
    int quietRepaints = 0, composedRepaints = 0;
    const std::vector<std::uint32_t> quiet = FrameAfterImport(false, quietRepaints);
    const std::vector<std::uint32_t> composed = FrameAfterImport(true, composedRepaints);
    G_cPainterGLOption.m_n3DFaceStyle = 0;
    // The progress window repainted while the list was compiled.
    const std::unique_ptr<CBase_SGT> section = view_fixtures::SectionDrawing();
    // Requires more than one repaint per two entities, which shows that the import really was
    // interrupted many times.
    EXPECT_GT(composedRepaints, section->GetEntityCount() / 2);
    // Equal counts mean both imports were interrupted equally often, so the frames are comparable.
    EXPECT_EQ(composedRepaints, quietRepaints);
    // A scene, not the background alone, and the same one.
    EXPECT_GT(std::count_if(quiet.begin(), quiet.end(), [&](std::uint32_t p) { return p != quiet[0]; }), 500);
    // A plain comparison, so that a failure does not print 60000 pixels twice.
    EXPECT_TRUE(quiet == composed);
}

}  // namespace
