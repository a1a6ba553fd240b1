// CYqOpenGLView: camera steps, the view commands and the mouse.

#include <algorithm>


#include "gl_camera_moves.h"
#include "spacekernel/box3d.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/matrix44.h"
#include "spacekernel/opengl_view.h"
#include "spacekernel/view_resources.h"

using namespace view3d_res;

namespace {

CGeoVector Difference(const CGeoVector& a, const CGeoVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace

void CYqOpenGLView::FitToScene(const CYqBox3D& box) {
    m_Camera.FitBounds(box.xmin, box.ymin, box.zmin, box.xmax, box.ymax, box.zmax);
}

// Half a degree per pixel. OnMouseMove passes the last position minus the new one, so moving 10
// pixels right gives cx = -10 and a yawBy of -5, which Turn subtracts: yaw grows by 5.
void CYqOpenGLView::RotateCamera(ui::Size d) { gl_camera::Turn(m_Camera, 0.5 * d.cy, 0.5 * d.cx); }

// The result of MakeCurrent tells Shift whether it may reset the modelview matrix.
void CYqOpenGLView::TranslateCamera(CGeoVector v) { gl_camera::Shift(m_Camera, v, MakeCurrent()); }

// One unit of cy is a step of 0.01: cy = -20 gives -0.2, which shortens a focal length of 100 to
// 90.
void CYqOpenGLView::ZoomCamera(ui::Size d) { gl_camera::Zoom(m_Camera, d.cy * 0.01); }

void CYqOpenGLView::MouseWheel(short delta, ui::Point) {
    // Turning the wheel forward zooms in: a delta of 120 becomes -24, a step of -0.24. Integer
    // division drops deltas smaller than 5.
    ZoomCamera({0, delta / -5});
    RedrawNow();
}

// Converts a step in pixels into a world vector by unprojecting two screen points at depth 0.
// Shift subtracts the vector it is given, so passing centre minus neighbour moves the camera
// towards the neighbour and the picture the opposite way: dx = 10 shifts the scene left.
void CYqOpenGLView::StepMove(int dx, int dy) {
    CGeoVector centre, neighbour;
    m_Camera.GetWorldCoord(100, 100, 0, centre);
    m_Camera.GetWorldCoord(100 + dx, 100 + dy, 0, neighbour);
    TranslateCamera(Difference(centre, neighbour));
    Invalidate();
}

// Turns the eye about an axis through the world origin, not through the look-at point, and writes
// back just the eye position.
void CYqOpenGLView::StepRotate(const CGeoVector& axis) {
    CYqMatrix44 turn;
    turn.Rotate(CGeoVector(0, 0, 0), axis, 0.1);
    CGeoVector eye;
    m_Camera.GetEyePos(&eye.x, &eye.y, &eye.z);
    turn.ApplyMatrixToPoint(eye);
    m_Camera.SetEyePos(eye.x, eye.y, eye.z);
    Invalidate();
}

// Runs from the constructor, before a database need be present, so the handlers read m_pDataBase
// and the camera when the command arrives.
void CYqOpenGLView::RegisterCommands() {
    OnCommand(kZoomAll, [this] {
        if (m_pDataBase) {
            CYqBox3D box;
            m_pDataBase->GetExtent(box.xmin, box.ymin, box.zmin, box.xmax, box.ymax, box.zmax);
            FitToScene(box);
        }
        RedrawNow();
    });
    // The two handlers below copy this lambda, because the local one is gone by the time a command
    // runs.
    const auto project = [this](int perspective) {
        m_Camera.m_bPerspective = perspective;
        m_Camera.ResetView(0, 0);
        Invalidate();
    };
    OnCommand(kParallel, [project] { project(0); });
    OnCommand(kPerspective, [project] { project(1); });
    const std::pair<int, CAMERA_POSITION> views[] = {
        {kFrontView, CAMERA_POS_X},   {kBackView, CAMERA_NEG_X},     {kTopView, CAMERA_POS_Z},
        {kBottomView, CAMERA_NEG_Z},  {kLeftView, CAMERA_POS_Y},     {kRightView, CAMERA_NEG_Y},
        {kIsoFrontView, CAMERA_ISO_PPP}, {kIsoBackView, CAMERA_ISO_NNP}};
    for (const auto& [id, position] : views)
        OnCommand(id, [this, position = position] { m_Camera.StartAnimatePosition(this, position); });
    // The hand commands just set the mode; the mouse handlers act on it. Zoom window takes effect
    // at the next left press.
    OnCommand(kZoomWindow, [this] { m_nHandAction = HAND_ZOOM_WINDOW; });
    OnCommand(kNoneHand, [this] { m_nHandAction = HAND_NONE; });
    OnCommand(kMoveEyeHand, [this] { m_nHandAction = HAND_MOVE; });
    OnCommand(kRotateEyeHand, [this] { m_nHandAction = HAND_ROTATE; });
    OnCommand(kMoveLeft, [this] { StepMove(10, 0); });
    OnCommand(kMoveRight, [this] { StepMove(-10, 0); });
    OnCommand(kMoveUp, [this] { StepMove(0, 10); });
    OnCommand(kMoveDown, [this] { StepMove(0, -10); });
    OnCommand(kRotateX, [this] { StepRotate({1, 0, 0}); });
    OnCommand(kRotateY, [this] { StepRotate({0, 1, 0}); });
    OnCommand(kRotateZ, [this] { StepRotate({0, 0, 1}); });
    OnCommand(kZoomIn, [this] {
        ZoomCamera({0, -20});
        Invalidate();
    });
    OnCommand(kZoomOut, [this] {
        ZoomCamera({0, 20});
        Invalidate();
    });
}

// Gives the enabled and checked state of a command; ids not listed keep the defaults of
// CommandUpdate. The standard views compare m_nAnimateKind, which Turn resets, so orbiting with
// the mouse removes the check mark.
CYqOpenGLView::CommandUpdate CYqOpenGLView::QueryCommand(int id) const {
    CommandUpdate update;
    const auto viewType = [this](int type) { return m_Camera.m_nAnimateKind == type; };
    switch (id) {
        case kZoomAll:
        case kZoomWindow: update.enabled = m_pDataBase != nullptr; break;
        case kParallel: update.checked = !m_Camera.m_bPerspective; break;
        case kPerspective: update.checked = m_Camera.m_bPerspective != 0; break;
        case kFrontView: update.checked = viewType(CAMERA_POS_X); break;
        case kBackView: update.checked = viewType(CAMERA_NEG_X); break;
        case kTopView: update.checked = viewType(CAMERA_POS_Z); break;
        case kBottomView: update.checked = viewType(CAMERA_NEG_Z); break;
        case kLeftView: update.checked = viewType(CAMERA_POS_Y); break;
        case kRightView: update.checked = viewType(CAMERA_NEG_Y); break;
        case kIsoFrontView: update.checked = viewType(CAMERA_ISO_PPP); break;
        case kIsoBackView: update.checked = viewType(CAMERA_ISO_NNP); break;
        case kNoneHand: update.checked = m_nHandAction == HAND_NONE; break;
        case kMoveEyeHand: update.checked = m_nHandAction == HAND_MOVE; break;
        case kRotateEyeHand: update.checked = m_nHandAction == HAND_ROTATE; break;
        default: break;
    }
    return update;
}

void CYqOpenGLView::OnGLMouse(const ui::MouseEvent& event) {
    switch (event.action) {
        case ui::MouseAction::Move: OnMouseMove(event.point); break;
        case ui::MouseAction::Down:
            if (event.button == ui::MouseButton::Left) OnLeftDown(event.point);
            else m_LastPoint = event.point;
            break;
        case ui::MouseAction::Up:
            if (event.button == ui::MouseButton::Left) OnLeftUp(event.point);
            else m_LastPoint = event.point;
            break;
        case ui::MouseAction::Wheel: MouseWheel(short(event.wheelDelta), event.point); break;
        case ui::MouseAction::DoubleClick: m_LastPoint = event.point; break;
    }
}

// Applies the movement since m_LastPoint. The left button follows the hand mode, while the middle
// button pans and the right one rotates whatever the mode is.
void CYqOpenGLView::OnMouseMove(ui::Point point) {
    const auto pan = [&] {
        CGeoVector now, last;
        m_Camera.GetWorldCoord(point.x, point.y, 0, now);
        m_Camera.GetWorldCoord(m_LastPoint.x, m_LastPoint.y, 0, last);
        // Shift subtracts this vector from eye and look-at, so the scene follows the pointer.
        TranslateCamera(Difference(now, last));
        Invalidate();
    };
    const auto rotate = [&] {
        RotateCamera({m_LastPoint.x - point.x, m_LastPoint.y - point.y});
        Invalidate();
    };
    ui::ViewCursor cursor;
    const bool left = IsButtonDown(ui::MouseButton::Left);
    switch (m_nHandAction) {
        case HAND_MOVE:
            cursor.shape = ui::CursorShape::Pan;
            if (left) pan();
            break;
        case HAND_ROTATE:
            cursor.shape = ui::CursorShape::Rotate;
            if (left) rotate();
            break;
        case HAND_ZOOM:
            cursor.shape = ui::CursorShape::Zoom;
            if (left) {
                ZoomCamera({m_LastPoint.x - point.x, m_LastPoint.y - point.y});
                Invalidate();
            }
            break;
        case HAND_ZOOM_WINDOW:
        case HAND_ZOOM_WINDOW_DRAG:
            cursor.shape = ui::CursorShape::ZoomWindow;
            break;
        default: break;
    }
    if (IsButtonDown(ui::MouseButton::Middle)) {
        cursor.shape = ui::CursorShape::Pan;
        pan();
    }
    // Tested last, so with both buttons held the view pans and rotates and the cursor shows
    // rotation.
    if (IsButtonDown(ui::MouseButton::Right)) {
        cursor.shape = ui::CursorShape::Rotate;
        rotate();
    }
    SetCursor(cursor);
    // Has to follow the drags above, which measure from the previous position.
    m_LastPoint = point;
    // The band follows the pointer at once.
    if (m_nHandAction == HAND_ZOOM_WINDOW_DRAG) RedrawNow();
}

void CYqOpenGLView::OnLeftDown(ui::Point point) {
    m_PressPoint = point;
    if (m_nHandAction == HAND_ZOOM_WINDOW) {
        // From here OnGLPaint shows the captured frame and OnOverlay draws the band, until the
        // button is released.
        m_nHandAction = HAND_ZOOM_WINDOW_DRAG;
        int stride = 0;
        // If the frame cannot be read, the empty capture makes DrawOverViewport draw nothing. The
        // stride is not kept, since it follows from the width.
        if (!ReadPixels(m_Capture, m_nCaptureWidth, m_nCaptureHeight, stride)) m_Capture.clear();
        ui::ViewCursor cursor;
        cursor.shape = ui::CursorShape::ZoomWindow;
        SetCursor(cursor);
    }
    // While the view is busy, a click also records the current point plus its offset. Once
    // kMaxPoints are stored, further clicks add nothing.
    if (IsBusy() && m_nPointCount < COperStackItem_3D::kMaxPoints) {
        m_Points[m_nPointCount] = CFPoint(m_CurPoint[0] + m_PointOffset[0], m_CurPoint[1] + m_PointOffset[1],
                                          m_CurPoint[2] + m_PointOffset[2]);
        ++m_nPointCount;
    }
    m_LastPoint = point;
}

void CYqOpenGLView::OnLeftUp(ui::Point point) {
    if (m_nHandAction == HAND_ZOOM_WINDOW_DRAG) {
        // Sorted corners let the band be dragged in either direction.
        const ui::Rect band{std::min(m_PressPoint.x, point.x), std::min(m_PressPoint.y, point.y),
                            std::max(m_PressPoint.x, point.x), std::max(m_PressPoint.y, point.y)};
        m_Camera.ZoomWindow(band);
        m_Camera.m_bResetPending = 1;
        SetCursor(ui::ViewCursor{});
        // Must come before RedrawNow, or OnGLPaint would still take the branch for the frozen
        // frame. It also makes the zoom window a one-time action that has to be chosen again.
        m_nHandAction = HAND_NONE;
        m_Capture.clear();
        m_LastPoint = point;
        RedrawNow();
        return;
    }
    m_LastPoint = point;
}
