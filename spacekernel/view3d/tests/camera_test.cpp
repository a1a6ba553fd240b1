/*
 * Tests the camera without a real OpenGL context: its defaults, angles, fitting, coordinate
 * mapping, frustum and copying, then its timed movements. Where the GL calls themselves matter, a
 * scoped recorder captures them for comparison. The animation tests use a scripted window backend
 * whose clock is advanced by hand: each tick reaches AnimatedWindow, which steps its camera and
 * notes the eye. Many expected numbers follow from the default field of view of 45 degrees and the
 * default eye distance of 9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <glport/recorder.h>
#include <ui/backend.h>
#include <ui/script_backend.h>
#include <ui/window.h>

#include "spacekernel/camera.h"
#include "spacekernel/matrix44.h"

namespace {

// Tangent of half the default 45 degree field: the half height of the view at distance 1.
constexpr double kTan22_5 = 0.41421356237309503;

void ExpectVector(const CGeoVector& v, double x, double y, double z, double tol = 1e-4) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(CameraTest, DefaultsPlaceTheEyeThirtyDegreesAboveTheLookAt) {
    C3dCamera camera;
    // At distance 9 and 30 degrees up, z is 9 * 0.5 = 4.5 and the ground distance is 7.794. Turned
    // by 30 degrees, that gives x = -3.897 and y = -6.75.
    ExpectVector(camera.m_Eye, -3.8971, -6.7500, 4.5000);
    ExpectVector(camera.m_LookAt, 0, 0, 0);
    ExpectVector(camera.m_Up, 0, 0, 1);
    EXPECT_NEAR(camera.GetFocalLength(), 9.0, 1e-9);
    EXPECT_EQ(camera.m_fFieldOfView, 45.0);
    EXPECT_EQ(camera.m_fNearPlane, 1.0);
    EXPECT_EQ(camera.m_fFarPlane, 100000.0);
    EXPECT_EQ(camera.m_bPerspective, 1);
    EXPECT_EQ(camera.m_nStep, -1);
}

TEST(CameraTest, PitchAndYawFromEyeAndUp) {
    C3dCamera camera;
    // Straight above: the yaw comes from the up vector.
    camera.SetUpVector(1, 0, 0);
    camera.SetEyePos(0, 0, 9);
    EXPECT_NEAR(camera.m_fPitch, -90.0, 1e-9);
    EXPECT_NEAR(camera.m_fYaw, 90.0, 1e-9);
    // An up vector pointing down reports 180 - asin.
    C3dCamera down;
    down.SetUpVector(0, 0, -1);
    down.SetEyePos(-3.8971143170299736, -6.75, 4.5);
    // The view direction has z = -4.5 / 9 = -0.5, whose arcsine is -30 degrees, and 180 - (-30) =
    // 210.
    EXPECT_NEAR(down.m_fPitch, 210.0, 1e-6);
}

TEST(CameraTest, ResetViewKeepsTheSizeAndTakesTheWidthForAZeroHeight) {
    C3dCamera camera;
    camera.ResetView(400, 200);
    // A call with both sizes zero must leave the earlier 400 × 200 in place.
    camera.ResetView(0, 0);
    EXPECT_EQ(camera.m_nWidth, 400);
    EXPECT_EQ(camera.m_nHeight, 200);
    EXPECT_DOUBLE_EQ(camera.m_fAspect, 2.0);
    // Half the view height at the focal length of 9, about 3.728. The shorter side of the window
    // gets t and the longer one is scaled up: 2t wide for 400 × 200, 4t high for 100 × 400.
    const double t = std::tan(22.5 * 0.0174532925199433) * 9.0;
    EXPECT_NEAR(camera.m_fRight, 2 * t, 1e-12);
    EXPECT_NEAR(camera.m_fTop, t, 1e-12);
    camera.ResetView(100, 400);
    EXPECT_NEAR(camera.m_fRight, t, 1e-12);
    EXPECT_NEAR(camera.m_fTop, 4 * t, 1e-12);
    // Only the height is zero here, so the new width counts and the aspect becomes 300 instead of
    // a division by zero.
    camera.ResetView(300, 0);
    EXPECT_DOUBLE_EQ(camera.m_fAspect, 300.0);
    EXPECT_TRUE(std::isfinite(camera.m_fLeft));
}

TEST(CameraTest, ResetViewLoadsTheZoomAndPerspectiveMatricesItKeeps) {
    C3dCamera camera;
    // Created after the camera, so only the calls made by ResetView are recorded.
    glport::ScopedRecorder recorder;
    camera.ResetView(400, 300);
    std::vector<std::string> names;
    for (const auto& call : recorder.Calls()) names.push_back(call.name);
    // The order matters: glMultMatrixd multiplies onto the matrix just loaded, so a point meets
    // the second matrix first.
    EXPECT_EQ(names, (std::vector<std::string>{"glViewport", "glMatrixMode", "glLoadMatrixd", "glMultMatrixd",
                                               "glMatrixMode", "glLoadIdentity"}));
    EXPECT_EQ(recorder.Calls()[0].args, (std::vector<double>{0, 0, 400, 300}));
    EXPECT_EQ(recorder.Calls()[1].args[0], double(GL_PROJECTION));
    // The near window is (-h, -h, h, h).
    EXPECT_NEAR(camera.m_NearWindow[2], kTan22_5, 1e-12);
    EXPECT_NEAR(camera.m_NearWindow[0], -kTan22_5, 1e-12);
}

TEST(CameraTest, RotationMatrixCarriesTheViewIntoTheCameraFrameAndBack) {
    C3dCamera camera;
    double pitch, roll, yaw;
    camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    EXPECT_NEAR(pitch, -30.0, 1e-6);
    EXPECT_NEAR(yaw, 30.0, 1e-6);
    CYqMatrix44 toCamera, toWorld;
    camera.GetRotationMatrix(toCamera);
    camera.GetInvRotationMatrix(toWorld);
    // The look-at is the origin and the eye is 9 away, so this is the unit view direction.
    CGeoVector view(-camera.m_Eye.x / 9, -camera.m_Eye.y / 9, -camera.m_Eye.z / 9);
    // The view slopes down by 30 degrees, so +Z is not perpendicular to it and would not map onto
    // the camera's z axis.
    camera.CalculateUpVector();  // the defaults leave the up vector at +Z
    CGeoVector up = camera.m_Up;
    // Must be computed before the lines below transform view and up in place.
    CGeoVector right = view ^ up;
    toCamera.ApplyMatrixToPoint(view);
    toCamera.ApplyMatrixToPoint(up);
    toCamera.ApplyMatrixToPoint(right);
    ExpectVector(view, 0, 1, 0, 1e-6);
    ExpectVector(up, 0, 0, 1, 1e-6);
    ExpectVector(right, 1, 0, 0, 1e-6);
    // view now holds camera coordinates; the inverse has to restore the original direction.
    toWorld.ApplyMatrixToPoint(view);
    ExpectVector(view, -camera.m_Eye.x / 9, -camera.m_Eye.y / 9, -camera.m_Eye.z / 9, 1e-6);
}

TEST(CameraTest, FitBoundsOnASymmetricBoxCentresAndReachesTheNearWindow) {
    C3dCamera camera;
    camera.SetEyePos(0, -9, 0);
    camera.ResetView(400, 300);
    // Deliberately too close, so that FitBounds has to move the far plane out.
    camera.SetFarClipPlane(3.0);
    camera.FitBounds(-1, -1, -1, 1, 1, 1);
    ExpectVector(camera.m_LookAt, 0, 0, 0, 1e-9);
    // R = 1/(t·4/3) + 1 and T = 1/t + 1: the vertical fit decides.
    const double d = 1 / kTan22_5 + 1;
    EXPECT_NEAR(camera.GetFocalLength(), d, 1e-9);
    ExpectVector(camera.m_Eye, 0, -d, 0, 1e-9);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(camera.m_ZoomRect[i], camera.m_NearWindow[i]);
    // E = 1/t - 1 from the far corners; the far plane moves out to d + E.
    EXPECT_NEAR(camera.m_fFarPlane, 2 / kTan22_5, 1e-9);
}

TEST(CameraTest, ZeroWidthZoomWindowStaysFinite) {
    C3dCamera camera;
    camera.ResetView(400, 300);
    camera.FitBounds(0, 0, 0, 10, 5, 2);
    // The first and third values are equal, so the window has no width to divide by.
    camera.ZoomWindow({100, 100, 100, 150});
    for (double v : camera.m_Projection) EXPECT_TRUE(std::isfinite(v));
    for (double v : camera.m_ZoomRect) EXPECT_TRUE(std::isfinite(v));
}

TEST(CameraTest, WorldToScreenToWorld) {
    C3dCamera camera;
    camera.ResetView(400, 300);
    camera.FitBounds(0, 0, 0, 10, 5, 2);
    camera.PositionCamera();
    CGeoVector centre;
    // Pixel (200, 150) is the middle of the 400 × 300 view; at depth 0 it must give the look-at
    // point.
    camera.GetWorldCoord(200, 150, 0, centre);
    ExpectVector(centre, camera.m_LookAt.x, camera.m_LookAt.y, camera.m_LookAt.z, 1e-6);
    // Besides the middle, two points near opposite edges are tried, where an error in scale or a
    // flipped axis would show.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{200, 150}, {37, 280}, {390, 12}}) {
        CGeoVector world;
        camera.GetWorldCoord(x, y, 0, world);
        double sx, sy, sz;
        camera.GetScreenCoord(world.x, world.y, world.z, sx, sy, sz);
        EXPECT_NEAR(sx, x, 1e-3);
        EXPECT_NEAR(sy, y, 1e-3);
    }
}

TEST(CameraTest, IdentityMatricesGiveTheUnitCube) {
    C3dCamera camera;
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // With two identity matrices clip space equals world space, so the visible volume runs from -1
    // to 1 on each axis.
    camera.ExtractFrustum(identity, identity);
    const CYqFrustum& f = camera.m_Frustum;
    EXPECT_EQ(f.PointInFrustum(0.99, -0.99, 0.5), 1);
    EXPECT_EQ(f.PointInFrustum(1.0, 0, 0), 0);  // on the right face
    EXPECT_EQ(f.PointInFrustum(0, 0, -1.01), 0);
    // The sphere reaches in to 1.4 - 0.5 = 0.9, inside the face at 1; from 1.6 it reaches only
    // 1.1. The cube test treats its 0.5 as half the edge in the same way.
    EXPECT_EQ(f.SphereInFrustum(1.4, 0, 0, 0.5), 1);
    EXPECT_EQ(f.SphereInFrustum(1.6, 0, 0, 0.5), 0);
    EXPECT_EQ(f.CubeInFrustum(1.4, 0, 0, 0.5), 1);
    EXPECT_EQ(f.CubeInFrustum(0, 2.0, 0, 0.5), 0);
    // Plane order right, left, bottom, top, far, near.
    EXPECT_DOUBLE_EQ(f.m_Frustum[0][0], -1.0);
    EXPECT_DOUBLE_EQ(f.m_Frustum[1][0], 1.0);
    EXPECT_DOUBLE_EQ(f.m_Frustum[3][1], -1.0);
    EXPECT_DOUBLE_EQ(f.m_Frustum[5][2], 1.0);
}

TEST(CameraTest, AssignmentKeepsZoomRectangleAndPathAndStopsTheTimer) {
    C3dCamera source;
    source.SetEyePos(1, 2, 3);
    C3dCamera target;
    // These values differ from the source's, so it shows which fields the assignment leaves alone
    // and which it resets.
    target.m_ZoomRect[2] = 7;
    target.m_Path.emplace_back(4, 5, 6);
    target.m_nTimer = 1;
    target.m_nStep = 3;
    target = source;
    ExpectVector(target.m_Eye, 1, 2, 3);
    EXPECT_EQ(target.m_ZoomRect[2], 7);
    ASSERT_EQ(target.m_Path.size(), 1u);
    EXPECT_EQ(target.m_nTimer, 0);
    EXPECT_EQ(target.m_nStep, -1);
    // Copy construction, unlike assignment, does take over the zoom rectangle and the path.
    C3dCamera copy(target);
    EXPECT_EQ(copy.m_ZoomRect[2], 7);
    EXPECT_EQ(copy.m_Path.size(), 1u);
}

TEST(CameraTest, DestructorDeletesTheDisplayList) {
    glport::ScopedRecorder recorder;
    {
        // The inner block ends the camera's life while the recorder still listens. The single
        // expected call also shows that construction issues none.
        C3dCamera camera;
        camera.m_nDisplayList = 5;
    }
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0], (glport::RecordedCall{"glDeleteLists", {5, 1}}));
}

// Steps its camera on each timer tick and stores the eye after the step, so tests can check both
// the frame count and the route.
class AnimatedWindow : public ui::Window {
public:
    C3dCamera camera;
    int frames = 0;
    std::vector<CGeoVector> eyes;
    void OnTimer(int) override {
        camera.AnimatePosition(this);
        ++frames;
        eyes.push_back(camera.m_Eye);
    }
};

class CameraAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { window.Create(nullptr, {0, 0, 400, 300}); }
    int RunToEnd() {
        // m_nTimer falls to 0 when the movement ends. The limit of 50 rounds keeps a timer that
        // never stops from hanging the test.
        for (int i = 0; i < 50 && window.camera.m_nTimer != 0; ++i) script.AdvanceTime(std::chrono::milliseconds(50));
        return window.frames;
    }
    // The order of these members matters: the backend exists before it is installed, and the
    // window is destroyed first, while the backend is still in place.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend scoped{script};
    AnimatedWindow window;
};

TEST_F(CameraAnimationTest, WideTurnTakesTenFramesAndEndsAtTheView) {
    // From the default eye to +X is a turn of about 116 degrees, since the cosine is -3.897 / 9.
    window.camera.StartAnimatePosition(&window, CAMERA_POS_X);
    EXPECT_EQ(window.camera.m_nTimer, 1);
    EXPECT_EQ(RunToEnd(), 10);
    ExpectVector(window.camera.m_Eye, 9, 0, 0, 1e-3);
    EXPECT_TRUE(window.camera.m_Path.empty());
    EXPECT_EQ(window.camera.m_nStep, 0);
}

TEST_F(CameraAnimationTest, NarrowTurnTakesSixFrames) {
    // The eye is only about 18 degrees away from +X, which takes the shorter run of frames.
    window.camera.SetEyePos(9, 3, 0);
    window.camera.StartAnimatePosition(&window, CAMERA_POS_X);
    EXPECT_EQ(RunToEnd(), 6);
}

TEST_F(CameraAnimationTest, OppositeDirectionTurnsAboutYOrZ) {
    window.camera.SetEyePos(-9, 0, 0);
    window.camera.StartAnimatePosition(&window, CAMERA_POS_X);
    EXPECT_EQ(RunToEnd(), 10);
    // Opposite directions have no unique turning axis. A constant y of 0 shows the turn went about
    // Y; for the second window a constant z of 0 shows a turn about Z.
    for (const auto& eye : window.eyes) EXPECT_NEAR(eye.y, 0, 1e-9);
    ExpectVector(window.camera.m_Eye, 9, 0, 0, 1e-3);

    AnimatedWindow other;
    other.Create(nullptr, {0, 0, 400, 300});
    other.camera.SetEyePos(0, 9, 0);
    other.camera.StartAnimatePosition(&other, CAMERA_NEG_Y);
    // RunToEnd follows only the fixture's own window, so the loop is repeated for this one.
    for (int i = 0; i < 50 && other.camera.m_nTimer != 0; ++i) script.AdvanceTime(std::chrono::milliseconds(50));
    EXPECT_EQ(other.frames, 10);
    for (const auto& eye : other.eyes) EXPECT_NEAR(eye.z, 0, 1e-9);
}

TEST_F(CameraAnimationTest, TwoPointCruiseShowsOneFrame) {
    std::vector<CGeoVector> points{{1, 2, 3}, {4, 6, 3}};
    window.camera.StartAnimateCruise(&window, points, 20);
    EXPECT_EQ(window.camera.m_nAnimateKind, 9);
    // Two points make one segment, shown from its first point with the second as look-at.
    EXPECT_EQ(RunToEnd(), 1);
    ExpectVector(window.camera.m_Eye, 1, 2, 3);
    ExpectVector(window.camera.m_LookAt, 4, 6, 3);
    EXPECT_EQ(window.camera.m_nTimer, 0);
    // A second start while running is ignored; fewer than two points do nothing.
    std::vector<CGeoVector> one{{0, 0, 0}};
    window.camera.StartAnimateCruise(&window, one, 20);
    EXPECT_EQ(window.camera.m_nTimer, 0);
}

}  // namespace
