/*
 * Keeps a view as eye, look-at point, up vector, focal length and angles, and derives the GL
 * projection and modelview matrices from them. ResetView sets the viewport, the parallel-view box
 * and the projection and leaves an identity modelview, onto which PositionCamera multiplies the
 * look-at matrix. Copies of both matrices and the viewport stay in the object, and the conversions
 * between screen and world work from these, so they answer for the last positioned view. Moving
 * the eye recalculates the angles and the up vector, while setting a rotation moves the eye or the
 * look-at point instead.
 */
#include "spacekernel/camera.h"

#include <algorithm>
#include <cmath>

#include <glport/get.h>
#include <glport/lists.h>
#include <glport/matrix.h>

#include "placement_matrix.h"
#include "spacekernel/matrix44.h"
#include "spacekernel/space_math.h"
#include "camera_units.h"
#include "view_math.h"

using view3d::kAngleToRadians;
using view3d::kFovToRadians;
using view3d::kRadiansToDegrees;
using view3d::kSnap;

namespace {

// Values nearer to zero than kSnap become exactly 0, so rounding left by the rotations does not
// build up in the stored vectors.
double Snap(double v) { return std::fabs(v) < kSnap ? 0.0 : v; }

CGeoVector Snapped(const CGeoVector& v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }

CGeoVector Minus(const CGeoVector& a, const CGeoVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// p · Rx(pitch) · Ry(roll) · Rz(-yaw), angles in degrees.
CGeoVector Orient(CGeoVector p, double pitch, double roll, double yaw) {
    CYqMatrix44 m;
    const CGeoVector origin(0, 0, 0);
    m.Rotate(origin, CGeoVector(1, 0, 0), pitch * kAngleToRadians);
    if (roll != 0.0) m.Rotate(origin, CGeoVector(0, 1, 0), roll * kAngleToRadians);
    m.Rotate(origin, CGeoVector(0, 0, 1), -yaw * kAngleToRadians);
    m.ApplyMatrixToPoint(p);
    return p;
}

}  // namespace

C3dCamera::C3dCamera() { ReInit(); }

C3dCamera::C3dCamera(const C3dCamera& other) = default;

C3dCamera& C3dCamera::operator=(const C3dCamera& other) {
    if (this == &other) return *this;
    m_bResetPending = other.m_bResetPending;
    m_nDisplayList = other.m_nDisplayList;
    m_bPerspective = other.m_bPerspective;
    m_nAnimateKind = other.m_nAnimateKind;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_fFieldOfView = other.m_fFieldOfView;
    m_fAspect = other.m_fAspect;
    m_fLeft = other.m_fLeft;
    m_fRight = other.m_fRight;
    m_fBottom = other.m_fBottom;
    m_fTop = other.m_fTop;
    m_fNearPlane = other.m_fNearPlane;
    m_fFarPlane = other.m_fFarPlane;
    std::copy_n(other.m_Viewport, 4, m_Viewport);
    m_Eye = other.m_Eye;
    m_LookAt = other.m_LookAt;
    m_Up = other.m_Up;
    m_fFocalLength = other.m_fFocalLength;
    m_fPitch = other.m_fPitch;
    m_fRoll = other.m_fRoll;
    m_fYaw = other.m_fYaw;
    std::copy_n(other.m_Modelview, 16, m_Modelview);
    std::copy_n(other.m_Projection, 16, m_Projection);
    m_Frustum = other.m_Frustum;
    // An animation under way in the source is not taken over: timer and step get the same idle
    // values as in ReInit.
    m_nTimer = 0;
    m_nStep = -1;
    return *this;
}

C3dCamera::~C3dCamera() {
    if (m_nDisplayList != 0) glport::DeleteLists(GLuint(m_nDisplayList), 1);
}

void C3dCamera::ReInit() {
    // The look-at point is set before the eye because SetEyePos measures from it. The rotation
    // then replaces the eye (9, 9, 9): at distance 9 with pitch −30 and yaw 30 it ends near
    // (−3.90, −6.75, 4.50), above the look-at point and facing it.
    SetLookAtPos(0, 0, 0);
    SetEyePos(9, 9, 9);
    SetFocalLength(9, 1);
    SetRotationAboutLookAt(-30, 0, 30);
    SetUpVector(0, 0, 1);
    m_fPitch = m_fRoll = m_fYaw = 0.0;
    m_fFieldOfView = 45.0;
    m_fNearPlane = 1.0;
    m_fFarPlane = 100000.0;
    m_nDisplayList = 0;
    m_nAnimateKind = 0;
    m_nTimer = 0;
    m_bPerspective = 1;
    // Makes the next PositionCamera run ResetView first, so the projection gets rebuilt from these
    // values.
    m_bResetPending = 1;
    m_nStep = -1;
    std::fill_n(m_Modelview, 16, 0.0);
    std::fill_n(m_Projection, 16, 0.0);
}

void C3dCamera::PositionCamera() {
    if (m_bResetPending) {
        // Zero sizes keep the stored width and height. This has to precede the multiplication
        // below, because ResetView ends by loading the identity.
        ResetView(0, 0);
        m_bResetPending = 0;
    }
    // m_Up is stored without roll, so a rolled view works out its up direction from all three
    // angles here.
    const CGeoVector up = m_fRoll != 0.0 ? Orient(CGeoVector(0, 0, 1), m_fPitch, m_fRoll, m_fYaw) : m_Up;
    const double eye[3] = {m_Eye.x, m_Eye.y, m_Eye.z};
    const double center[3] = {m_LookAt.x, m_LookAt.y, m_LookAt.z};
    const double upv[3] = {up.x, up.y, up.z};
    // Multiplies the current matrix as gluLookAt does; the windows call this
    // on the identity that ResetView leaves, so the kept matrix is the one
    // in effect.
    view3d::LookAtMatrix(eye, center, upv, m_Modelview);
    glport::MultMatrixd(m_Modelview);
}

void C3dCamera::LoadProjection(bool withZoom) {
    glport::MatrixMode(GL_PROJECTION);
    if (m_bPerspective) {
        double perspective[16];
        view3d::PerspectiveMatrix(m_fFieldOfView, m_fAspect, m_fNearPlane, m_fFarPlane, perspective);
        if (withZoom) {
            // h is half the height of the near plane's window. The zoom rectangle is measured in
            // the same units, with ±h as the full range on both axes.
            const double h = std::tan(m_fFieldOfView / 2.0 * kFovToRadians) * m_fNearPlane;
            m_NearWindow[0] = m_NearWindow[1] = -h;
            m_NearWindow[2] = m_NearWindow[3] = h;
            const double W = 2.0 * h;
            const double dx = std::max(m_ZoomRect[2] - m_ZoomRect[0], kSnap);
            const double dy = std::max(m_ZoomRect[3] - m_ZoomRect[1], kSnap);
            // The smaller ratio keeps the whole rectangle visible, and the kSnap floor above
            // avoids dividing by zero for an empty one. With h = 1 and a rectangle from 0 to 1 on
            // both axes, W is 2 and s is 2.
            const double s = std::min(W / dx, W / dy);
            const double x0 = m_Viewport[0], y0 = m_Viewport[1];
            const double w = m_Viewport[2], vh = m_Viewport[3];
            const double px = x0 + ((m_ZoomRect[0] + m_ZoomRect[2]) / 2.0 + W / 2.0) * w / W;
            const double py = y0 + ((m_ZoomRect[1] + m_ZoomRect[3]) / 2.0 + W / 2.0) * vh / W;
            double zoom[16] = {s, 0, 0, 0, 0, s, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            // Moves the rectangle's centre to the middle of the view. In the example above the
            // centre 0.5 lies at three quarters of the width, giving 2 · (1 − 1.5) = −1, so x = 0
            // lands on −1 and x = 1 on 1.
            zoom[12] = w != 0.0 ? s * (1.0 - 2.0 * (px - x0) / w) : 0.0;
            zoom[13] = vh != 0.0 ? s * (1.0 - 2.0 * (py - y0) / vh) : 0.0;
            // The zoom is loaded first so that it acts on points already projected; m_Projection
            // keeps the same product for the coordinate conversions.
            glport::LoadMatrixd(zoom);
            glport::MultMatrixd(perspective);
            view3d::MultiplyMatrices(zoom, perspective, m_Projection);
        } else {
            glport::LoadMatrixd(perspective);
            std::copy_n(perspective, 16, m_Projection);
        }
    } else {
        view3d::OrthoMatrix(m_fLeft, m_fRight, m_fBottom, m_fTop, m_fNearPlane, m_fFarPlane, m_Projection);
        glport::LoadMatrixd(m_Projection);
    }
    // Callers depend on the modelview matrix being current again: ResetView loads the identity
    // right after this.
    glport::MatrixMode(GL_MODELVIEW);
}

void C3dCamera::ResetView(int cx, int cy) {
    if (cx != 0 || cy != 0) {
        m_nWidth = cx;
        m_nHeight = cy;
    }
    m_fAspect = m_nHeight != 0 ? double(m_nWidth) / m_nHeight : double(m_nWidth);
    // t is half the height the perspective view covers at the focal distance. The shorter window
    // side gets ±t: 800 × 400 gives ±2t across and ±t up, 400 × 800 gives ±t across and ±2t up.
    const double t = std::tan(m_fFieldOfView / 2.0 * kFovToRadians) * m_fFocalLength;
    if (m_nWidth > m_nHeight) {
        m_fLeft = -t * m_fAspect;  // width / height, or width alone for a 0 height
        m_fRight = -m_fLeft;
        m_fBottom = -t;
        m_fTop = t;
    } else {
        m_fLeft = -t;
        m_fRight = t;
        m_fBottom = m_nWidth != 0 ? -t * m_nHeight / m_nWidth : -t;
        m_fTop = -m_fBottom;
    }
    m_Viewport[0] = 0;
    m_Viewport[1] = 0;
    m_Viewport[2] = m_nWidth;
    m_Viewport[3] = m_nHeight;
    glport::Viewport(0, 0, m_nWidth, m_nHeight);
    LoadProjection(true);
    glport::LoadIdentity();
}

void C3dCamera::SetNearClipPlane(double value) {
    m_fNearPlane = value;
    // Loads the projection without the zoom rectangle, which takes effect again at the next
    // ResetView.
    LoadProjection(false);
}

void C3dCamera::SetFarClipPlane(double value) {
    m_fFarPlane = value;
    LoadProjection(false);
}

void C3dCamera::GetWorldCoord(int x, int y, double depth, CGeoVector& out) const {
    const double n = m_fNearPlane, f = m_fFarPlane;
    // depth counts from the look-at distance, so 0 means the plane through the look-at point. In
    // perspective d is a divisor, so depth must not equal minus the focal length.
    const double d = m_fFocalLength + depth;
    // Converts the distance d to window depth, 0 at the near plane and 1 at the far one. With
    // planes at 1 and 3, the value 0.5 belongs to d = 2 in parallel view but to d = 1.5 in
    // perspective.
    const double z = m_bPerspective ? (n + f - 2.0 * n * f / d) / (2.0 * (f - n)) + 0.5 : (d - n) / (f - n);
    const double win[3] = {double(x), double(m_Viewport[3] - y), z};
    double obj[3] = {0, 0, 0};
    view3d::UnprojectPoint(win, m_Modelview, m_Projection, m_Viewport, obj);
    out = CGeoVector(Snap(obj[0]), Snap(obj[1]), Snap(obj[2]));
}

void C3dCamera::GetScreenCoord(double x, double y, double z, double& sx, double& sy, double& sz) const {
    const double obj[3] = {x, y, z};
    double win[3] = {0, 0, 0};
    view3d::ProjectPoint(obj, m_Modelview, m_Projection, m_Viewport, win);
    sx = win[0];
    // Window y grows upward in GL and downward here, matching the flip in GetWorldCoord.
    sy = m_Viewport[3] - win[1];
    sz = win[2] + m_fFocalLength;
}

void C3dCamera::GetEyePos(double* x, double* y, double* z) const {
    *x = m_Eye.x;
    *y = m_Eye.y;
    *z = m_Eye.z;
}

void C3dCamera::SetEyePos(double x, double y, double z) {
    m_Eye = CGeoVector(x, y, z);
    // The angles come first, since they read the old up vector to tell whether the camera is
    // upside down; the new up vector is then built from them.
    CalculateYawPitchRoll();
    CalculateUpVector();
}

void C3dCamera::GetLookAtPos(double* x, double* y, double* z) const {
    *x = m_LookAt.x;
    *y = m_LookAt.y;
    *z = m_LookAt.z;
}

void C3dCamera::SetLookAtPos(double x, double y, double z) { m_LookAt = CGeoVector(x, y, z); }

void C3dCamera::GetUpVector(double* x, double* y, double* z) const {
    *x = m_Up.x;
    *y = m_Up.y;
    *z = m_Up.z;
}

void C3dCamera::SetUpVector(double x, double y, double z) { m_Up = CGeoVector(x, y, z); }

void C3dCamera::CalculateFocalLength() {
    const double len = Minus(m_Eye, m_LookAt).Length();
    // Falls back to 1 when eye and look-at point coincide, because the pitch calculation divides
    // by this length.
    m_fFocalLength = len >= kSnap ? len : 1.0;
}

void C3dCamera::CalculateYawPitchRoll() {
    CalculateFocalLength();
    const CGeoVector d = Snapped(Minus(m_Eye, m_LookAt));
    // The clamp keeps a ratio pushed just past ±1 by rounding from making asin return NaN.
    m_fPitch = std::asin(std::clamp(-d.z / m_fFocalLength, -1.0, 1.0)) * kRadiansToDegrees;
    // A downward up vector means the camera has tipped over the vertical, so 30 becomes 150.
    if (m_Up.z < 0) m_fPitch = 180.0 - m_fPitch;
    double f, g;
    // Looking straight up or down, the eye offset has no horizontal part to give a heading, so the
    // up vector supplies it. Past 90 degrees the view direction points backwards, hence the
    // reversed signs in the last branch.
    if (std::fabs(m_fPitch - 90.0) < kSnap) {
        f = -m_Up.x;
        g = -m_Up.y;
    } else if (std::fabs(m_fPitch + 90.0) < kSnap) {
        f = m_Up.x;
        g = m_Up.y;
    } else if (m_fPitch < 90.0) {
        f = -d.x;
        g = -d.y;
    } else {
        f = d.x;
        g = d.y;
    }
    // x is the first argument, so yaw is 0 when looking along +y and 90 along +x. Roll is not
    // derived here and keeps its value.
    m_fYaw = std::atan2(f, g) * kRadiansToDegrees;
}

void C3dCamera::CalculateUpVector() { m_Up = Snapped(Orient(CGeoVector(0, 0, 1), m_fPitch, 0.0, m_fYaw)); }

void C3dCamera::SetFocalLength(double f, int aboutLookAt) {
    double pitch, roll, yaw;
    // Must run before the assignment below, as it recalculates m_fFocalLength from the eye and
    // look-at point and would overwrite the new value.
    GetRotationAboutEye(&pitch, &roll, &yaw);
    m_fFocalLength = f;
    if (aboutLookAt)
        SetRotationAboutLookAt(pitch, roll, yaw);
    else
        SetRotationAboutEye(pitch, roll, yaw);
}

void C3dCamera::SetRotationAboutLookAt(double pitch, double roll, double yaw) {
    // Unrotated, the eye sits behind the look-at point on −y and faces +y. Only roll is stored as
    // an angle; pitch and yaw live on in the eye and up vector, from which CalculateYawPitchRoll
    // recovers them.
    const CGeoVector offset = Orient(CGeoVector(0, -m_fFocalLength, 0), pitch, 0.0, yaw);
    m_Eye = Snapped(CGeoVector(m_LookAt.x + offset.x, m_LookAt.y + offset.y, m_LookAt.z + offset.z));
    m_Up = Snapped(Orient(CGeoVector(0, 0, 1), pitch, 0.0, yaw));
    m_fRoll = roll;
}

void C3dCamera::SetRotationAboutEye(double pitch, double roll, double yaw) {
    // The counterpart with the eye fixed: the look-at point starts ahead on +y and swings around
    // it.
    const CGeoVector offset = Orient(CGeoVector(0, m_fFocalLength, 0), pitch, 0.0, yaw);
    m_LookAt = Snapped(CGeoVector(m_Eye.x + offset.x, m_Eye.y + offset.y, m_Eye.z + offset.z));
    m_Up = Snapped(Orient(CGeoVector(0, 0, 1), pitch, 0.0, yaw));
    m_fRoll = roll;
}

void C3dCamera::GetRotationAboutEye(double* pitch, double* roll, double* yaw) {
    // Not a plain getter: it refreshes the stored angles and the focal length from the current
    // vectors.
    CalculateYawPitchRoll();
    *pitch = m_fPitch;
    *roll = m_fRoll;
    *yaw = m_fYaw;
}

void C3dCamera::GetRotationAboutLookAt(double* pitch, double* roll, double* yaw) {
    // The view direction is the same whichever end is the pivot, so both queries share one answer.
    GetRotationAboutEye(pitch, roll, yaw);
}

// The camera frame's axes in world directions are the rows of
// Rx(pitch)·Ry(roll)·Rz(-yaw); world → camera is its inverse, the reverse
// turns with the angles negated.
void C3dCamera::GetRotationMatrix(CYqMatrix44& m) const {
    // Works from the stored angles, so pitch and yaw are those of the last CalculateYawPitchRoll.
    BuildInversePlacementMatrix(0, 0, 0, -m_fPitch * kAngleToRadians, -m_fRoll * kAngleToRadians,
                                m_fYaw * kAngleToRadians, 0, 0, 0, m);
}

void C3dCamera::GetInvRotationMatrix(CYqMatrix44& m) const {
    BuildPlacementMatrix(0, 0, 0, m_fPitch * kAngleToRadians, m_fRoll * kAngleToRadians,
                         -m_fYaw * kAngleToRadians, 0, 0, 0, m);
}

void C3dCamera::GetVectorsForRayTracingCamera(CGeoVector& eye, CGeoVector& lookAt, CGeoVector& up,
                                              CGeoVector& right) const {
    eye = m_Eye;
    lookAt = m_LookAt;
    CGeoVector c, t, r;
    // Unprojects the centre, top middle and right middle of the view at the look-at distance. The
    // differences give the axes as seen on screen, including any roll, which m_Up leaves out.
    GetWorldCoord(m_nWidth / 2, m_nHeight / 2, 0, c);
    GetWorldCoord(m_nWidth / 2, 0, 0, t);
    GetWorldCoord(m_nWidth, m_nHeight / 2, 0, r);
    up = Minus(t, c);
    up.Normalize();
    right = Minus(r, c);
    right.Normalize();
}

int C3dCamera::ProjectCenterOfScreenOnPlane(double d, CGeoVector& normal, CGeoVertex& out) const {
    CGeoVector c;
    GetWorldCoord(m_nWidth / 2, m_nHeight / 2, 0, c);
    CGeoVector dir = Minus(m_LookAt, m_Eye);
    dir.Normalize();
    // Follows the view direction through the world point under the screen centre; only a result of
    // 2 from the intersection counts as success.
    return CYqSpaceMath::IntersectPlaneAndLine(normal, d, c, dir, out) == 2 ? 1 : 0;
}
