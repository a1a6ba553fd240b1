// Window zoom and fitting a box into the view.
#include <algorithm>
#include <cmath>

#include "spacekernel/camera.h"
#include "spacekernel/matrix44.h"
#include "camera_units.h"

using view3d::kFovToRadians;
using view3d::kSnap;

namespace {

// Sets the view from a viewport rectangle or from a box in space. ZoomWindow maps the rectangle
// back through the current m_ZoomRect and stores the result there as the new window. FitBounds
// centres the look-at point on the box, derives the eye distance from the eight corners, resets
// m_ZoomRect to the near window and restores the viewing angles. Both apply their result through
// ResetView.
constexpr double kFloatEpsilon = 1.1920929e-7;

// Gives the distance between a and b, but with a minus sign when both are negative: Span(-2, -5)
// is -3. FitBounds therefore takes fabs for the centre; for the corners the sign doesn't matter,
// as both signs of each half size are visited.
double Span(double a, double b) {
    if ((a > b && b >= 0) || (a >= 0 && 0 > b)) return a - b;
    if ((b >= a && a >= 0) || (b >= 0 && 0 > a)) return b - a;
    return -std::fabs(a - b);
}

// The square root of a ratio; a denominator at or below 0 takes the root as 1.
double RootOfRatio(double num, double den) { return den > 0 ? std::sqrt(num / den) : 1.0; }

}  // namespace

void C3dCamera::ZoomWindow(const ui::Rect& rect) {
    const double wx1 = std::min(m_ZoomRect[0], m_ZoomRect[2]), wx2 = std::max(m_ZoomRect[0], m_ZoomRect[2]);
    const double wy1 = std::min(m_ZoomRect[1], m_ZoomRect[3]), wy2 = std::max(m_ZoomRect[1], m_ZoomRect[3]);
    const double vx1 = std::min(0, m_nWidth), vx2 = std::max(0, m_nWidth);
    const double vy1 = std::min(0, m_nHeight), vy2 = std::max(0, m_nHeight);
    double sx = std::fabs(wx2 - wx1) > kFloatEpsilon ? (vx2 - vx1) / (wx2 - wx1) : 1.0;
    // The scale is negative because viewport y grows downwards while window y grows upwards.
    double sy = std::fabs(wy2 - wy1) > kFloatEpsilon ? (vy1 - vy2) / (wy2 - wy1) : 1.0;
    // One scale for both axes keeps proportions; the smaller one shows the whole window.
    const double smaller = std::min(std::fabs(sx), std::fabs(sy));
    sx = std::copysign(smaller, sx);
    sy = std::copysign(smaller, sy);
    // The offsets put the window's centre on the viewport's. A 10 by 10 window in a 200 by 100
    // viewport has scales 10 and -10 and offsets 50 and 100, so pixel (50, 0) maps to (0, 10).
    const double ox = ((vx1 + vx2) - (wx1 + wx2) * sx) / 2.0;
    const double oy = ((vy1 + vy2) - (wy1 + wy2) * sy) / 2.0;
    // A zero scale (an empty viewport) leaves the rectangle as it was.
    if (smaller > 0) {
        const double X1 = (rect.left - ox) / sx, X2 = (rect.right - ox) / sx;
        const double Y1 = (rect.top - oy) / sy, Y2 = (rect.bottom - oy) / sy;
        m_ZoomRect[0] = std::min(X1, X2);
        m_ZoomRect[1] = std::min(Y1, Y2);
        m_ZoomRect[2] = std::max(X1, X2);
        m_ZoomRect[3] = std::max(Y1, Y2);
    }
    ResetView(0, 0);
}

void C3dCamera::FitBounds(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax) {
    const double t = std::tan(m_fFieldOfView / 2.0 * kFovToRadians);
    double pitch, roll, yaw;
    // The angles are read before anything moves, so that the last line can put them back.
    GetRotationAboutEye(&pitch, &roll, &yaw);

    const double sx = Span(xmax, xmin), sy = Span(ymax, ymin), sz = Span(zmax, zmin);
    const double cx = xmax - std::fabs(sx) / 2, cy = ymax - std::fabs(sy) / 2, cz = zmax - std::fabs(sz) / 2;
    const double hx = sx / 2, hy = sy / 2, hz = sz / 2;

    CYqMatrix44 toCamera;
    GetRotationMatrix(toCamera);
    double R = 0, L = 0, T = 0, B = 0, E = 0, Ax = 0, Az = 0;
    for (int i = 0; i < 8; ++i) {
        CGeoVector p((i & 1) ? hx : -hx, (i & 2) ? hy : -hy, (i & 4) ? hz : -hz);
        toCamera.ApplyMatrixToPoint(p);
        // The eye distance at which the corner just touches the side of the view, with y as depth
        // beyond the look-at point. For t = 0.5, aspect 2 and p = (3, 1, 1) this is 3 / 1 - 1 = 2:
        // at depth 3 the half width is 3.
        const double D1 = std::fabs(p.x) / (t * m_fAspect) - p.y;
        const double D2 = std::fabs(p.z) / t - p.y;
        if (p.x > 0)
            R = std::max(R, D1);
        else
            L = std::max(L, D1);
        if (p.z > 0)
            T = std::max(T, D2);
        else
            B = std::max(B, D2);
        // Corners level with or beyond the look-at point set E, the depth later added for the far
        // plane; the nearer ones supply Ax and Az for the non-perspective branch.
        if (p.y >= 0) {
            E = std::max({E, D1, D2});
        } else {
            Ax = std::max(Ax, std::fabs(p.x));
            Az = std::max(Az, std::fabs(p.z));
        }
    }

    double dh, dv;
    CGeoVector offset(0, 0, 0);
    if (m_bPerspective) {
        if (std::fabs(R - L) < kSnap && std::fabs(T - B) < kSnap) {
            dh = R;
            dv = T;
        } else {
            // Shifting sideways evens out two unequal sides: R = 6 and L = 4 both become 5 when
            // the look-at point moves right by t * aspect * 1.
            dh = (R + L) / 2;
            dv = (T + B) / 2;
            if (dh > dv)
                offset = CGeoVector(t * m_fAspect * (R - dh), 0,
                                    (t * (dh - B) - t * (dh - T) * RootOfRatio(T, B)) / 2);
            else
                offset = CGeoVector(
                    (t * m_fAspect * (dv - L) - t * m_fAspect * (dv - R) * RootOfRatio(L, R)) / 2, 0,
                    t * (T - dv));
            // The shift was worked out along the camera's axes and must be turned to world axes
            // before it is added to the centre.
            CYqMatrix44 toWorld;
            GetInvRotationMatrix(toWorld);
            toWorld.ApplyMatrixToPoint(offset);
        }
    } else if (m_nWidth > m_nHeight) {
        dh = Ax / t / m_fAspect;
        dv = Az / t;
    } else {
        dh = Ax / t;
        dv = m_nWidth != 0 ? Az / t / (double(m_nHeight) / m_nWidth) : Az / t;
    }

    const double d = std::max(dh, dv);
    SetLookAtPos(cx + offset.x, cy + offset.y, cz + offset.z);
    if (d > m_fNearPlane) SetFocalLength(d, 1);
    // The far plane is only ever pushed out here, never pulled in.
    if (d + E > m_fFarPlane) m_fFarPlane = d + E;
    // Drops an earlier window zoom, which would otherwise crop the fitted view.
    std::copy_n(m_NearWindow, 4, m_ZoomRect);
    ResetView(0, 0);
    SetRotationAboutLookAt(pitch, roll, yaw);
}
