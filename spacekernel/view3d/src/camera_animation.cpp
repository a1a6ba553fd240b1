// The timer-driven moves of the eye to a standard view or along a path.
#include <cmath>

#include <ui/window.h>

#include "spacekernel/camera.h"
#include "spacekernel/matrix44.h"
#include "spacekernel/space_math.h"

namespace {

// Moves the eye on timer ticks through a prepared list of positions. A start call fills m_Path,
// resets m_nStep and sets the timer; each AnimatePosition call then uses one entry, and the call
// that reaches the end kills the timer and empties the path. A nonzero m_nTimer refuses a second
// start while a move is running. m_nAnimateKind tells the tick whether path entries are eye
// positions only or eye and look-at pairs.
constexpr int kTimerId = 1;
constexpr unsigned kFrameMs = 50;
constexpr double kInvSqrt3 = 0.5773502588272095;
constexpr double kShortOfTarget = 9.999999747378752e-06;

CGeoVector Unit(CGeoVector v) {
    v.Normalize();
    return v;
}

}  // namespace

void C3dCamera::StartAnimatePosition(ui::Window* wnd, CAMERA_POSITION pos) {
    if (m_nTimer != 0 || pos == CAMERA_NONE) return;
    const CGeoVector toEye(m_Eye.x - m_LookAt.x, m_Eye.y - m_LookAt.y, m_Eye.z - m_LookAt.z);
    const double s = toEye.Length();
    // An offset of l on all three axes has length s, so corner views keep the eye's distance: s =
    // 3 gives l = 1.732, and 3 * 1.732² = 9 = s².
    const double l = s * kInvSqrt3;
    CGeoVector target = m_LookAt;
    switch (pos) {
        case CAMERA_POS_X: target.x += s; break;
        case CAMERA_NEG_X: target.x -= s; break;
        case CAMERA_POS_Z: target.z += s; break;
        case CAMERA_NEG_Z: target.z -= s; break;
        case CAMERA_POS_Y: target.y += s; break;
        case CAMERA_NEG_Y: target.y -= s; break;
        case CAMERA_ISO_PPP: target = CGeoVector(target.x + l, target.y + l, target.z + l); break;
        case CAMERA_ISO_NNP: target = CGeoVector(target.x - l, target.y - l, target.z + l); break;
        default: return;
    }
    CGeoVector u = Unit(toEye);
    const CGeoVector v = Unit(CGeoVector(target.x - m_LookAt.x, target.y - m_LookAt.y, target.z - m_LookAt.z));
    // The clamp keeps rounding from pushing the product of two unit vectors past ±1, where acos
    // gives NaN.
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, u * v)));
    // A quarter turn is 1.5708 and so already takes 10 frames, half a second at 50 ms each.
    const int steps = angle > 1.57 ? 10 : 6;
    const double stepAngle = (angle - kShortOfTarget) / steps;

    CGeoVector axis;
    double d = 0;
    // Without a plane through the three points, as when the eye lies on the target's line, an axis
    // is chosen at right angles to the X, Y or Z view direction.
    if (!CYqSpaceMath::PlaneFromPoints(m_LookAt, m_Eye, target, axis, d))
        axis = (pos == CAMERA_POS_Y || pos == CAMERA_NEG_Y) ? CGeoVector(0, 0, 1) : CGeoVector(0, 1, 0);

    m_Path.clear();
    CYqMatrix44 turn;
    turn.Rotate(CGeoVector(0, 0, 0), axis, stepAngle);
    for (int i = 0; i < steps; ++i) {
        CGeoVector origin(0, 0, 0);
        // u is turned in place, so the steps add up and each stored point stays at distance s from
        // the look-at point.
        turn.ApplyMatrixToVector(origin, u);
        m_Path.emplace_back(m_LookAt.x + s * u.x, m_LookAt.y + s * u.y, m_LookAt.z + s * u.z);
    }
    m_nStep = 0;
    m_nTimer = wnd->SetTimer(kTimerId, kFrameMs) ? kTimerId : 0;
    m_nAnimateKind = pos;
}

void C3dCamera::StartAnimateCruise(ui::Window* wnd, std::vector<CGeoVector>& points, unsigned elapse) {
    if (m_nTimer != 0 || points.size() < 2) return;
    m_Path.insert(m_Path.end(), points.begin(), points.end());
    m_nStep = 0;
    m_nTimer = wnd->SetTimer(kTimerId, elapse) ? kTimerId : 0;
    m_nAnimateKind = 9;
}

void C3dCamera::AnimatePosition(ui::Window* wnd) {
    // Once the path has been emptied, a further tick ends here.
    if (m_nStep < 0 || std::size_t(m_nStep) >= m_Path.size()) return;
    bool last;
    const CGeoVector& eye = m_Path[std::size_t(m_nStep)];
    if (m_nAnimateKind == 9) {
        // A cruise looks from each point to the next, so three points give two ticks: 0 to 1, then
        // 1 to 2.
        if (std::size_t(m_nStep) + 1 >= m_Path.size()) return;
        SetEyePos(eye.x, eye.y, eye.z);
        const CGeoVector& at = m_Path[std::size_t(m_nStep) + 1];
        SetLookAtPos(at.x, at.y, at.z);
        ++m_nStep;
        last = std::size_t(m_nStep) + 1 >= m_Path.size();
    } else {
        SetEyePos(eye.x, eye.y, eye.z);
        ++m_nStep;
        last = std::size_t(m_nStep) >= m_Path.size();
    }
    wnd->Invalidate();
    if (last) {
        wnd->KillTimer(kTimerId);
        m_nTimer = 0;
        m_nStep = 0;
        m_Path.clear();
    }
}
