/*
 * Changes a C3dCamera in three ways: orbiting, sliding and zooming. Turn clears the standard-view
 * kind, while Shift and Zoom keep it.
 */
#include "gl_camera_moves.h"

#include <algorithm>

#include <glport/matrix.h>

namespace gl_camera {

void Turn(C3dCamera& camera, double pitchBy, double yawBy) {
    double pitch = 0, roll = 0, yaw = 0;
    camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    camera.SetRotationAboutLookAt(pitch + pitchBy, roll, yaw - yawBy);
    camera.m_nAnimateKind = CAMERA_NONE;
}

// Subtracting the same vector from look-at and eye keeps the viewing direction and distance.
void Shift(C3dCamera& camera, CGeoVector d, bool contextCurrent) {
    double x, y, z;
    camera.GetLookAtPos(&x, &y, &z);
    camera.SetLookAtPos(x - d.x, y - d.y, z - d.z);
    camera.GetEyePos(&x, &y, &z);
    camera.SetEyePos(x - d.x, y - d.y, z - d.z);
    if (contextCurrent) {
        glport::MatrixMode(GL_MODELVIEW);
        glport::LoadIdentity();
    }
    camera.PositionCamera();
}

// A positive step widens the view: with step 0.2, a focal length of 100 becomes 110. Parallel
// views scale the field of view instead.
void Zoom(C3dCamera& camera, double step) {
    if (camera.m_bPerspective) {
        const double f = camera.GetFocalLength();
        camera.SetFocalLength(std::clamp(f + step * (f * 0.5), 1.0, camera.m_fFarPlane), 1);
    } else {
        const double a = camera.m_fFieldOfView;
        camera.m_fFieldOfView = std::clamp(a + step * (a * 0.5), 0.0, 180.0);
        camera.ResetView(0, 0);
    }
}

}  // namespace gl_camera
