// Navigation and commands of a view without a context: the camera moves,
// nothing is painted. GL calls go to a recorder.

#include <gtest/gtest.h>

#include <cmath>

#include <glport/recorder.h>

#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/view_resources.h"
#include "view_fixture.h"

using namespace view3d_res;

namespace {

// The fields follow the argument order of GetRotationAboutEye.
struct Angles {
    double pitch, roll, yaw;
};

Angles AnglesOf(C3dCamera& camera) {
    Angles a{};
    camera.GetRotationAboutEye(&a.pitch, &a.roll, &a.yaw);
    return a;
}

// The order of the members matters. The recorder is in place before the fixture builds its view
// and outlives it, and camera refers into that view, so it has to follow f.
class ContextlessView : public ::testing::Test {
protected:
    glport::ScopedRecorder recorder;
    ViewFixture f{200, 100, false};
    C3dCamera& camera = *f.view.GetCamera();
};

TEST_F(ContextlessView, PaintsNothingButTheCameraStillMoves) {
    EXPECT_FALSE(f.view.HasContext());
    EXPECT_EQ(f.view.GetPixelFormat(), 0);
    // Clearing here leaves only what RedrawNow itself would record.
    recorder.Clear();
    f.view.RedrawNow();
    EXPECT_TRUE(recorder.Calls().empty());
    const double before = camera.GetFocalLength();
    f.view.SendCommand(kZoomIn);
    EXPECT_LT(camera.GetFocalLength(), before);
}

// One wheel notch of 120 takes 10 to 8.8, a factor of 0.88. The same factor would take 1.05 to
// 0.924, so the second check shows the lower limit of 1. The third shows the far plane, here 50,
// as the upper limit.
TEST_F(ContextlessView, WheelZoomsPerspectiveFocalLengthWithinItsLimits) {
    camera.SetFocalLength(10, 1);
    ASSERT_TRUE(f.Mouse(ui::MouseAction::Wheel, ui::MouseButton::None, 50, 50, 120));
    EXPECT_NEAR(camera.GetFocalLength(), 8.8, 1e-9);
    camera.SetFocalLength(1.05, 1);
    f.view.ZoomCamera({0, -24});
    EXPECT_DOUBLE_EQ(camera.GetFocalLength(), 1.0);
    camera.m_fFarPlane = 50;
    camera.SetFocalLength(45, 1);
    f.view.ZoomCamera({0, 100});
    EXPECT_DOUBLE_EQ(camera.GetFocalLength(), 50.0);
}

// The last case fits a factor of 1 + dy / 200: 40 * 0.9 = 36. By the same factor 150 would grow to
// 225 and stops at 180, and a step of -300 would turn the angle negative and stops at 0.
TEST_F(ContextlessView, ParallelFieldOfViewStaysWithinZeroTo180) {
    f.view.SendCommand(kParallel);
    ASSERT_FALSE(camera.m_bPerspective);
    camera.m_fFieldOfView = 150;
    f.view.ZoomCamera({0, 100});
    EXPECT_DOUBLE_EQ(camera.m_fFieldOfView, 180.0);
    f.view.ZoomCamera({0, -300});
    EXPECT_DOUBLE_EQ(camera.m_fFieldOfView, 0.0);
    camera.m_fFieldOfView = 40;
    f.view.ZoomCamera({0, -20});
    EXPECT_DOUBLE_EQ(camera.m_fFieldOfView, 36.0);
}

// Ten pixels to the right give 5 degrees of yaw, and ten down give -5 of pitch. Both are compared
// with the angles from before the button went down.
TEST_F(ContextlessView, RotateDragTurnsHalfADegreePerPixelAndLeavesTheStandardView) {
    f.view.SendCommand(kFrontView);
    ASSERT_EQ(camera.m_nAnimateKind, CAMERA_POS_X);
    camera.m_nTimer = 0;  // no animation running under the test
    f.view.SendCommand(kRotateEyeHand);
    const Angles start = AnglesOf(camera);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 50, 50);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::Left, 60, 50);
    Angles a = AnglesOf(camera);
    EXPECT_NEAR(a.yaw - start.yaw, 5.0, 1e-6);
    EXPECT_NEAR(a.pitch, start.pitch, 1e-6);
    // Dragging gives up the standard view: the kind set by kFrontView is cleared and the viewport
    // counts as free.
    EXPECT_EQ(camera.m_nAnimateKind, 0);
    EXPECT_EQ(f.view.GetViewPortViewType(), IViewPort::VIEW_PORT_FREE);
    // Only y changes here, so this move tests pitch by itself, counted from the pointer's last
    // position.
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::Left, 60, 60);
    a = AnglesOf(camera);
    EXPECT_NEAR(a.pitch - start.pitch, -5.0, 1e-6);
    EXPECT_EQ(f.view.GetCursor().shape, ui::CursorShape::Rotate);
}

// Screen y grows downwards, which is why moving up expects -10.
TEST_F(ContextlessView, StepMoveShiftsTheSceneTenPixels) {
    struct Case {
        int command;
        double dx, dy;
    } cases[] = {{kMoveLeft, -10, 0}, {kMoveRight, 10, 0}, {kMoveUp, 0, -10}, {kMoveDown, 0, 10}};
    camera.PositionCamera();
    for (const Case& c : cases) {
        // A point on the focal plane, where the steps are measured.
        CGeoVertex p;
        // The point is found anew for each command because the camera has moved since the last
        // one.
        f.view.UnProjectScreenPoint(70, 40, 0, p);
        double x0, y0, z0, x1, y1, z1;
        f.view.ProjectWorldPoint(p, x0, y0, z0);
        f.view.SendCommand(c.command);
        f.view.ProjectWorldPoint(p, x1, y1, z1);
        EXPECT_NEAR(x1 - x0, c.dx, 1e-6) << c.command;
        EXPECT_NEAR(y1 - y0, c.dy, 1e-6) << c.command;
    }
}

// The step is 0.1 radian about an axis through the world origin, not through the look-at point.
// The eye goes from (9, 4) to about (8.556, 4.879) and keeps its z.
TEST_F(ContextlessView, StepRotationTurnsTheEyeAboutTheWorldAxis) {
    camera.SetLookAtPos(1, 2, 3);
    camera.SetEyePos(9, 4, 6);
    f.view.SendCommand(kRotateZ);
    double x, y, z;
    camera.GetEyePos(&x, &y, &z);
    EXPECT_NEAR(x, 9 * std::cos(0.1) - 4 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(y, 9 * std::sin(0.1) + 4 * std::cos(0.1), 1e-9);
    EXPECT_NEAR(z, 6, 1e-9);
    f.view.SendCommand(kRotateX);
    double x2, y2, z2;
    camera.GetEyePos(&x2, &y2, &z2);
    // A turn about x keeps both x and the distance from the origin, so these checks hold whichever
    // way the step turns.
    EXPECT_NEAR(std::hypot(x2, y2, z2), std::hypot(x, y, z), 1e-9);
    EXPECT_NEAR(x2, x, 1e-9);
    // x, y and z are reused here, so the comparisons with the earlier eye position have to stand
    // above.
    camera.GetLookAtPos(&x, &y, &z);
    EXPECT_EQ(CGeoVertex(x, y, z).Distance(CGeoVertex(1, 2, 3)), 0.0);
}

// The drag runs from the lower right to the upper left, yet must give the same zoom as the ordered
// rectangle.
TEST_F(ContextlessView, CrossedZoomWindowZoomsToTheNormalisedRectangle) {
    // The copy is taken before any command, so both cameras start from the same state.
    C3dCamera expected = camera;
    expected.ZoomWindow({50, 20, 150, 80});
    f.view.SendCommand(kZoomWindow);
    EXPECT_EQ(f.view.GetHandAction(), HAND_ZOOM_WINDOW);
    f.Mouse(ui::MouseAction::Down, ui::MouseButton::Left, 150, 80);
    EXPECT_EQ(f.view.GetHandAction(), HAND_ZOOM_WINDOW_DRAG);
    f.Mouse(ui::MouseAction::Move, ui::MouseButton::Left, 50, 20);
    EXPECT_EQ(f.view.GetCursor().shape, ui::CursorShape::ZoomWindow);
    f.Mouse(ui::MouseAction::Up, ui::MouseButton::Left, 50, 20);
    EXPECT_EQ(f.view.GetHandAction(), HAND_NONE);
    EXPECT_EQ(f.view.GetCursor().shape, ui::CursorShape::Arrow);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(camera.m_ZoomRect[i], expected.m_ZoomRect[i]);
    EXPECT_TRUE(camera.m_bResetPending);
}

// Runs each command and then asks for its own check mark. Afterwards it looks at the commands that
// depend on a document, first without one and then with one.
TEST_F(ContextlessView, CommandsAndTheirUpdateStatesWithAndWithoutADocument) {
    struct Case {
        int command;
        int checkedAfter;  // a command whose check mark the command sets
    } cases[] = {
        {kParallel, kParallel},         {kPerspective, kPerspective}, {kFrontView, kFrontView},
        {kBackView, kBackView},         {kTopView, kTopView},         {kBottomView, kBottomView},
        {kLeftView, kLeftView},         {kRightView, kRightView},     {kIsoFrontView, kIsoFrontView},
        {kIsoBackView, kIsoBackView},   {kMoveEyeHand, kMoveEyeHand}, {kRotateEyeHand, kRotateEyeHand},
        {kNoneHand, kNoneHand},
    };
    // Switching to parallel first makes sure that perspective starts unchecked, so the check in
    // the loop shows a real change.
    f.view.SendCommand(kParallel);
    EXPECT_FALSE(f.view.QueryCommand(kPerspective).checked);
    for (const Case& c : cases) {
        // A standard view starts a timer, and no time passes in this test, so the timer is reset
        // by hand before each command.
        camera.m_nTimer = 0;
        f.view.SendCommand(c.command);
        EXPECT_TRUE(f.view.QueryCommand(c.checkedAfter).checked) << c.command;
    }
    EXPECT_FALSE(f.view.QueryCommand(kFrontView).checked);  // the last view was the back axonometric one
    EXPECT_FALSE(f.view.QueryCommand(kZoomAll).enabled);
    EXPECT_FALSE(f.view.QueryCommand(kZoomWindow).enabled);
    EXPECT_EQ(ViewCommandName(kZoomAll), "满屏显示");
    EXPECT_EQ(ViewCommandName(kZoomOut), "缩小");

    CYqCADDataBase doc;
    doc.SetExtent(-1, -1, -1, 1, 1, 1);
    f.view.m_pDataBase = &doc;
    EXPECT_TRUE(f.view.QueryCommand(kZoomAll).enabled);
    EXPECT_TRUE(f.view.QueryCommand(kZoomWindow).enabled);
    // The expected fit is computed on a copy made before kZoomAll changes the camera.
    C3dCamera fitted = camera;
    fitted.FitBounds(-1, -1, -1, 1, 1, 1);
    f.view.SendCommand(kZoomAll);
    EXPECT_NEAR(camera.GetFocalLength(), fitted.GetFocalLength(), 1e-9);
    // doc is destroyed before the fixture's view, so the view must not keep its address.
    f.view.m_pDataBase = nullptr;
}

// The shorter side spans 50 units on each side of the centre and the longer one more in
// proportion. At 200 x 100 the origin is x = 7 - 100 = -93 and y = 7 - 50 = -43; at 100 x 300 it
// is y = 7 - 150 = -143.
TEST_F(ContextlessView, AxisSymbolSitsSevenUnitsInFromTheLowerLeftCorner) {
    const auto origin = [&](int w, int h) {
        f.view.Move({0, 0, w, h});
        // Clearing after Move keeps calls caused by the resize out of the search for the first
        // translation.
        recorder.Clear();
        f.view.DrawAxis();
        for (const auto& call : recorder.Calls())
            if (call.name == "glTranslated") return std::pair{call.args[0], call.args[1]};
        // Reached when no translation was recorded; the zeros then fail the comparisons below.
        return std::pair{0.0, 0.0};
    };
    const auto wide = origin(200, 100);
    EXPECT_DOUBLE_EQ(wide.first, 7 - 50.0 * 200 / 100);
    EXPECT_DOUBLE_EQ(wide.second, -43);
    const auto tall = origin(100, 300);
    EXPECT_DOUBLE_EQ(tall.first, -43);
    EXPECT_DOUBLE_EQ(tall.second, 7 - 50.0 * 300 / 100);
}

}  // namespace

namespace {

TEST_F(ContextlessView, StandardViewAnimatesOnTheViewsTimer) {
    camera.SetLookAtPos(0, 0, 0);
    f.view.SendCommand(kFrontView);
    ASSERT_NE(camera.m_nTimer, 0);
    // Simulated time drives the animation, so ten seconds pass without waiting; the timer falls
    // back to 0 once the move is complete.
    f.script.AdvanceTime(std::chrono::seconds(10));
    EXPECT_EQ(camera.m_nTimer, 0);
    double x, y, z;
    camera.GetEyePos(&x, &y, &z);
    // On the +x axis, up to the camera's small offset off the exact axis.
    EXPECT_GT(x, 0);
    EXPECT_LT(std::fabs(y), 1e-3 * x);
    EXPECT_LT(std::fabs(z), 1e-3 * x);
    EXPECT_EQ(f.view.GetViewPortViewType(), IViewPort::VIEW_PORT_POS_X);
    EXPECT_TRUE(f.view.QueryCommand(kFrontView).checked);
}

// The setters of the base view leave both members null, so the test writes m_pHotObject directly
// to see it arrive in the colours.
TEST_F(ContextlessView, ColoursComeFromTheHotMemberAndTheUserColoursWhichTheBaseViewNeverChanges) {
    CGjPoint3D member;
    f.view.SetHotObject(&member);
    f.view.SetEditableObject(&member);
    EXPECT_EQ(f.view.GetHotObject(), nullptr);
    EXPECT_EQ(f.view.m_pHotObject, nullptr);
    EXPECT_EQ(f.view.m_pEditableObject, nullptr);
    f.view.m_pHotObject = &member;  // a derived view's choice
    // Index 1 is green: the change shows in the highlight colour, while the selection colour keeps
    // its own values.
    f.view.m_fUserColorPoints[1] = 0.5f;
    const CYqViewColours colours = f.view.GetViewColours();
    EXPECT_EQ(colours.highlighted, &member);
    EXPECT_EQ(colours.highlight[0], 1.0f);
    EXPECT_EQ(colours.highlight[1], 0.5f);
    EXPECT_EQ(colours.selection[1], 1.0f);
    EXPECT_EQ(colours.selection[0], 0.0f);
    // member is a local and goes away before the view does, so its address is taken back.
    f.view.m_pHotObject = nullptr;
}

}  // namespace
