#pragma once
// The viewing camera of the kernel's OpenGL windows: eye, look-at point and
// up vector, orientation angles, perspective or parallel projection, a zoom
// rectangle for window zooming, the view frustum and a timer-driven
// animation to a standard view or along a path. The projection and view
// matrices are computed here and loaded into the current context, so the
// matrices and viewport the camera keeps are exactly the values it loaded.

#include <vector>

#include <calcframe/geo_types.h>
#include <ui/types.h>

#include "spacekernel_export.h"

class CYqMatrix44;

namespace ui {
class Window;
}

// The six planes (a, b, c, d), (a, b, c) of unit length, in the order right,
// left, bottom, top, far, near; inside means a·x + b·y + c·z + d > 0.
class SPACEKERNEL_EXPORT CYqFrustum {
public:
    double m_Frustum[6][4] = {};

    int PointInFrustum(double x, double y, double z) const;
    int SphereInFrustum(double x, double y, double z, double r) const;
    int CubeInFrustum(double x, double y, double z, double size) const;
};

enum CAMERA_POSITION {
    CAMERA_NONE = 0,
    CAMERA_POS_X = 1,
    CAMERA_NEG_X = 2,
    CAMERA_POS_Z = 3,
    CAMERA_NEG_Z = 4,
    CAMERA_POS_Y = 5,
    CAMERA_NEG_Y = 6,
    CAMERA_ISO_PPP = 7,
    CAMERA_ISO_NNP = 8,
};

class SPACEKERNEL_EXPORT C3dCamera {
public:
    C3dCamera();
    // Copies every member, zoom rectangle, near window, timer, step and path included.
    C3dCamera(const C3dCamera& other);
    // Copies the view; keeps this camera's zoom rectangle, near window and
    // path, and stops its animation bookkeeping (timer 0, step -1).
    C3dCamera& operator=(const C3dCamera& other);
    virtual ~C3dCamera();

    void ReInit();
    void PositionCamera();
    void ResetView(int cx, int cy);

    void GetWorldCoord(int x, int y, double depth, CGeoVector& out) const;
    void GetScreenCoord(double x, double y, double z, double& sx, double& sy, double& sz) const;

    void GetEyePos(double* x, double* y, double* z) const;
    void SetEyePos(double x, double y, double z);
    void GetLookAtPos(double* x, double* y, double* z) const;
    void SetLookAtPos(double x, double y, double z);
    void GetUpVector(double* x, double* y, double* z) const;
    void SetUpVector(double x, double y, double z);

    void SetNearClipPlane(double value);
    void SetFarClipPlane(double value);

    double GetFocalLength() const { return m_fFocalLength; }
    void SetFocalLength(double f, int aboutLookAt);
    void CalculateFocalLength();
    void CalculateYawPitchRoll();
    void CalculateUpVector();

    void SetRotationAboutLookAt(double pitch, double roll, double yaw);
    void SetRotationAboutEye(double pitch, double roll, double yaw);
    void GetRotationAboutEye(double* pitch, double* roll, double* yaw);
    void GetRotationAboutLookAt(double* pitch, double* roll, double* yaw);
    // World directions into the camera frame (x right, y along the view, z
    // up), and back.
    void GetRotationMatrix(CYqMatrix44& m) const;
    void GetInvRotationMatrix(CYqMatrix44& m) const;
    void GetVectorsForRayTracingCamera(CGeoVector& eye, CGeoVector& lookAt, CGeoVector& up,
                                       CGeoVector& right) const;

    void ZoomWindow(const ui::Rect& rect);
    void FitBounds(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);

    // From the matrices of the current context, or from the two given
    // (column-major, OpenGL order).
    void ExtractFrustum();
    void ExtractFrustum(const float modelview[16], const float projection[16]);

    int ProjectCenterOfScreenOnPlane(double d, CGeoVector& normal, CGeoVertex& out) const;

    void StartAnimatePosition(ui::Window* wnd, CAMERA_POSITION pos);
    void StartAnimateCruise(ui::Window* wnd, std::vector<CGeoVector>& points, unsigned elapse);
    // One timer tick; the owning window calls it from its timer handler.
    void AnimatePosition(ui::Window* wnd);

    int m_bResetPending = 0;
    int m_nDisplayList = 0;
    int m_bPerspective = 1;
    int m_nAnimateKind = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_fFieldOfView = 45.0;
    double m_fAspect = 0.0;
    double m_fLeft = 0.0;
    double m_fRight = 0.0;
    double m_fBottom = 0.0;
    double m_fTop = 0.0;
    double m_fNearPlane = 1.0;
    double m_fFarPlane = 100000.0;
    int m_Viewport[4] = {};
    CGeoVector m_Eye;
    CGeoVector m_LookAt;
    CGeoVector m_Up;
    double m_fFocalLength = 0.0;
    double m_fPitch = 0.0;
    double m_fRoll = 0.0;
    double m_fYaw = 0.0;
    double m_Modelview[16] = {};
    double m_Projection[16] = {};
    CYqFrustum m_Frustum;
    double m_ZoomRect[4] = {};
    double m_NearWindow[4] = {};
    int m_nTimer = 0;
    int m_nStep = -1;
    std::vector<CGeoVector> m_Path;

private:
    void LoadProjection(bool withZoom);
};
