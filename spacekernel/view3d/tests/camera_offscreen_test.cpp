/*
 * Compares the camera's own matrices with those of a real OpenGL context and of GLU. The camera is
 * sized, fitted to a box and positioned, then its fields are read against the context state. GLU
 * rebuilds the look-at and perspective matrices from the same fields, and the frustum is finally
 * extracted from the context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <GL/gl.h>
#include <GL/glu.h>
#include <glport/offscreen.h>

#include "spacekernel/camera.h"

namespace {

void ExpectSameMatrix(const double* ours, const double* mesa) {
    // The tolerance is relative above 1 and absolute below it: 2000 allows 2e-3, while 0.5 allows
    // 1e-6.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(ours[i], mesa[i], 1e-6 * std::fmax(1.0, std::fabs(mesa[i]))) << "element " << i;
}

TEST(CameraOffscreenTest, MatricesMatchGluAndAreTheOnesInEffect) {
    // The final 0 keeps a value already set in the environment.
    setenv("LP_NUM_THREADS", "2", 0);
    std::string error;
    auto context = glport::OffscreenContext::Create(400, 300, error);
    if (!context) {
        // With this variable set, a missing context fails the test instead of skipping it.
        if (std::getenv("QUAY_CI")) FAIL() << "no offscreen OpenGL context: " << error;
        GTEST_SKIP() << "no offscreen OpenGL context: " << error;
    }
    C3dCamera camera;
    camera.ResetView(400, 300);
    camera.FitBounds(-2, -1, 0, 3, 4, 2);
    camera.PositionCamera();

    double inEffect[16];
    glGetDoublev(GL_PROJECTION_MATRIX, inEffect);
    ExpectSameMatrix(camera.m_Projection, inEffect);
    glGetDoublev(GL_MODELVIEW_MATRIX, inEffect);
    ExpectSameMatrix(camera.m_Modelview, inEffect);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(camera.m_Viewport[i], viewport[i]);

    // GLU's look-at from the same eye, look-at and up.
    double glu[16];
    glMatrixMode(GL_MODELVIEW);
    // gluLookAt multiplies the current matrix, so it must start from the identity.
    glLoadIdentity();
    gluLookAt(camera.m_Eye.x, camera.m_Eye.y, camera.m_Eye.z, camera.m_LookAt.x, camera.m_LookAt.y,
              camera.m_LookAt.z, camera.m_Up.x, camera.m_Up.y, camera.m_Up.z);
    glGetDoublev(GL_MODELVIEW_MATRIX, glu);
    ExpectSameMatrix(camera.m_Modelview, glu);

    // GLU's perspective: the near plane alone reloads it without the zoom.
    camera.SetNearClipPlane(0.5);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(camera.m_fFieldOfView, camera.m_fAspect, camera.m_fNearPlane, camera.m_fFarPlane);
    glGetDoublev(GL_PROJECTION_MATRIX, glu);
    ExpectSameMatrix(camera.m_Projection, glu);

    // The frustum read from the context keeps the look-at point and drops the eye.
    glLoadMatrixd(camera.m_Projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(camera.m_Modelview);
    camera.ExtractFrustum();
    EXPECT_EQ(camera.m_Frustum.PointInFrustum(camera.m_LookAt.x, camera.m_LookAt.y, camera.m_LookAt.z), 1);
    EXPECT_EQ(camera.m_Frustum.PointInFrustum(camera.m_Eye.x, camera.m_Eye.y, camera.m_Eye.z), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
