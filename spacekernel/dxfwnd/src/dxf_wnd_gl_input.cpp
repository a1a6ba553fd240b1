// CDxfWndGL: camera moves, the mouse, picking, the commands and the DXF
// export.

#include <algorithm>

#include <calcframe/dxf.h>
#include <calcframe/file_utils.h>
#include <glport/matrix.h>
#include <ui/requests.h>

#include "gl_camera_moves.h"
#include "gl_frame.h"
#include "gl_pick.h"
#include "spacekernel/dxf_painter_gl.h"
#include "spacekernel/dxf_wnd_gl.h"
#include "spacekernel/view_resources.h"

using namespace view3d_res;

// Turns mouse input and commands into camera moves, picks and exports. OnGLMouse works as a state
// machine on m_nMouseMode: a press chooses the mode, each move applies the step since m_BandEnd,
// and a release returns to idle. A pick passes from GetHitsInRect through GetTopObjectID into
// m_nPickedID, which GetPickedEntity resolves. Rotate, pan and zoom helpers do not repaint, so
// their callers invalidate the window.
void CDxfWndGL::SetProjectMode(GLWND_PROJECT_TYPE type) {
    if (type == GLWND_PERSPECTIVE || type == GLWND_PARALLEL) {
        m_Camera.m_bPerspective = type == GLWND_PERSPECTIVE ? 1 : 0;
        MakeCurrent();  // the projection goes into this window's context
        m_Camera.ResetView(0, 0);
    }
    Invalidate();
}

void CDxfWndGL::SetCameraPos(CAMERA_POSITION position) { m_Camera.StartAnimatePosition(this, position); }

// The axes cross over: vertical movement drives the first angle and horizontal movement the
// second.
void CDxfWndGL::RotateCamera(ui::Size s) { gl_camera::Turn(m_Camera, m_fRotateFactor * s.cy, m_fRotateFactor * s.cx); }

void CDxfWndGL::TranslateCamera(CGeoVector d) { gl_camera::Shift(m_Camera, d, MakeCurrent()); }

void CDxfWndGL::ZoomCamera(ui::Size s) {
    if (!m_Camera.m_bPerspective) MakeCurrent();  // the parallel view is reset
    gl_camera::Zoom(m_Camera, s.cy * m_fZoomFactor);
}

void CDxfWndGL::MouseWheel(unsigned, short delta, ui::Point) {
    // One notch of 120 becomes -12 and one of -120 becomes 12. Integer division drops deltas
    // smaller than 10, and the pointer position plays no part.
    ZoomCamera({0, delta / -10});
    Invalidate();
}

SELECT_BUFFER_DXFWND CDxfWndGL::GetHitsInRect(const ui::Rect& r, int) {
    if (!MakeCurrent()) return {0, nullptr};
    // Hits come from replaying DrawScene in selection mode, so an override of DrawScene decides
    // what can be picked in its window. The second parameter is unused.
    return gl_pick::PickInRect(r, [this] { DrawScene(GL_SELECT); });
}

int CDxfWndGL::GetTopObjectID(SELECT_BUFFER_DXFWND buffer) const {
    const std::uint32_t name = gl_pick::NearestName(buffer, [](std::uint32_t) { return true; });
    // Names are the pick-name table's 1, 2, ...; anything else is no entity.
    return name == gl_pick::kNoName || name == 0 || name > m_PickNames.Size() ? -1 : int(name);
}

const ACAD_ENTITY* CDxfWndGL::GetPickedEntity() const {
    // Covers the -1 of a missed pick. Other ids are looked up in the current table, so an id must
    // be resolved before the lists are rebuilt from another pick drawing.
    if (m_nPickedID < 1) return nullptr;
    return static_cast<const ACAD_ENTITY*>(m_PickNames.ObjectOf(GLuint(m_nPickedID)));
}

void CDxfWndGL::OnGLMouse(const ui::MouseEvent& e) {
    const ui::Point p = e.point;
    const bool down = e.action == ui::MouseAction::Down, up = e.action == ui::MouseAction::Up;
    if (e.action == ui::MouseAction::Wheel) {
        MouseWheel(e.modifiers, short(e.wheelDelta), p);
        return;
    }
    if (e.action == ui::MouseAction::Move) {
        const ui::Point prev = m_BandEnd;
        // A negative m_BandEnd offers no point to measure a step from. The move is dropped without
        // notifying the host, until a button event stores a new point.
        if (prev.x < 0 || prev.y < 0) return;
        switch (m_nMouseMode) {
        case DXFWND_ROTATE:
            RotateCamera({prev.x - p.x, prev.y - p.y});
            Invalidate();
            break;
        case DXFWND_PAN: {
            CGeoVector from, to;
            // Both points are unprojected at the same depth, so their difference is the world
            // shift that matches the pointer's step.
            m_Camera.GetWorldCoord(prev.x, prev.y, 0, from);
            m_Camera.GetWorldCoord(p.x, p.y, 0, to);
            TranslateCamera({to.x - from.x, to.y - from.y, to.z - from.z});
            Invalidate();
            break;
        }
        case DXFWND_ZOOM:
            // Only the vertical part reaches the zoom. The cast truncates: with a factor of 0.5, a
            // one-pixel step gives 0.
            ZoomCamera({int((prev.x - p.x) * m_fDragZoomFactor), int((prev.y - p.y) * m_fDragZoomFactor)});
            Invalidate();
            break;
        // The camera stays still here; the repaint only lays the new band over the captured frame.
        case DXFWND_ZOOM_WINDOW_DRAG:
            SetCursor({ui::CursorShape::ZoomWindow});
            Invalidate();
            break;
        default:
            break;
        }
        // Stored after the switch, which needs the old point, and in idle mode too, so a later
        // step starts from the latest position.
        m_BandEnd = p;
        Notify(DXFWND_MOUSE_MOVE, p);
        return;
    }
    if (e.button == ui::MouseButton::Left && down) {
        if (m_nMouseMode == DXFWND_NO_PAINT) m_nMouseMode = DXFWND_IDLE;
        // Tests a square reaching 5 pixels to each side of the pointer, and a miss stores -1. It
        // runs before the notification below, so the host's handler can already ask for the picked
        // entity.
        if (m_bSelectEnabled) m_nPickedID = GetTopObjectID(GetHitsInRect({p.x - 5, p.y - 5, p.x + 5, p.y + 5}, 0));
        if (m_nMouseMode == DXFWND_ZOOM_WINDOW_ARMED) {
            m_nMouseMode = DXFWND_ZOOM_WINDOW_DRAG;
            int stride = 0;
            // Reads the frame before any band is drawn; OnGLPaint puts it back during the drag
            // instead of redrawing the scene.
            if (MakeCurrent()) gl_frame::ReadViewport(m_Capture, m_nCaptureWidth, m_nCaptureHeight, stride);
            SetCursor({ui::CursorShape::ZoomWindow});
        } else {
            // While selecting is enabled, a left drag does not rotate.
            m_nMouseMode = m_bSelectEnabled ? DXFWND_IDLE : DXFWND_ROTATE;
        }
        m_BandStart = m_BandEnd = p;
        SetFocus();
        Notify(DXFWND_LBUTTON_DOWN, p);
    } else if (e.button == ui::MouseButton::Left && up) {
        if (m_nMouseMode == DXFWND_ZOOM_WINDOW_DRAG) {
            m_Camera.ZoomWindow({std::min(m_BandStart.x, p.x), std::min(m_BandStart.y, p.y),
                                 std::max(m_BandStart.x, p.x), std::max(m_BandStart.y, p.y)});
            m_Camera.m_bResetPending = 1;
            SetCursor({ui::CursorShape::Arrow});
            // With the capture gone, OnGLPaint draws the scene again.
            m_Capture.clear();
        }
        m_BandEnd = p;
        m_nMouseMode = DXFWND_IDLE;
        Invalidate();
        Notify(DXFWND_LBUTTON_UP, p);
    } else if ((e.button == ui::MouseButton::Right || e.button == ui::MouseButton::Middle) && down) {
        // A right or middle press abandons a zoom window, armed or already dragging, without
        // zooming.
        if (m_nMouseMode == DXFWND_ZOOM_WINDOW_DRAG || m_nMouseMode == DXFWND_ZOOM_WINDOW_ARMED) {
            SetCursor({ui::CursorShape::Arrow});
            m_Capture.clear();
        }
        m_BandEnd = p;
        const bool right = e.button == ui::MouseButton::Right;
        m_nMouseMode = right ? DXFWND_ZOOM : DXFWND_PAN;
        // Only the right button is reported to the host, on press and on release; the middle
        // button pans silently.
        if (right) Notify(DXFWND_RBUTTON_DOWN, p);
    } else if ((e.button == ui::MouseButton::Right || e.button == ui::MouseButton::Middle) && up) {
        m_BandEnd = p;
        // Releasing either button ends the current mode, even if another button is still held.
        m_nMouseMode = DXFWND_IDLE;
        Invalidate();
        if (e.button == ui::MouseButton::Right) Notify(DXFWND_RBUTTON_UP, p);
    }
}

void CDxfWndGL::ToggleSelect() {
    if (m_bSelectEnabled) DisableSelect();
    else EnableSelect();
    SetCursor({m_bSelectEnabled ? ui::CursorShape::UpArrow : ui::CursorShape::Arrow});
    // The select button's checked state is read from m_bSelectEnabled, so the refresh has to
    // follow the toggle.
    if (m_pToolBar) m_pToolBar->UpdateButtons();
}

void CDxfWndGL::ExportDxf() {
    // Only the main drawing is written; the pick drawing and result field are not. Cancelling the
    // dialog writes nothing.
    if (!m_pDxf) return;
    ui::FileDialogRequest request;
    request.save = true;
    request.filters = {{"AutoCAD交换文件(*.DXF)", "*.DXF"}};
    request.overwritePrompt = true;
    std::string path;
    if (!ui::GetFileName(this, request, path)) return;
    m_pDxf->Write_MemDxf_To_File(ConfirmFileExt(path, "dxf"), 1);
}

void CDxfWndGL::RegisterCommands() {
    // Wraps an action so that a repaint follows it, for commands whose action does not invalidate
    // the window itself.
    const auto repaintAfter = [this](auto action) {
        return [this, action] {
            action();
            Invalidate();
        };
    };
    OnCommand(kZoomAll, repaintAfter([this] { FitToScene(); }));
    OnCommand(kParallel, [this] { SetProjectMode(GLWND_PARALLEL); });
    OnCommand(kPerspective, [this] { SetProjectMode(GLWND_PERSPECTIVE); });
    const std::pair<int, CAMERA_POSITION> views[] = {
        {kTopView, CAMERA_POSITION(3)},     {kBottomView, CAMERA_POSITION(4)}, {kLeftView, CAMERA_POSITION(5)},
        {kRightView, CAMERA_POSITION(6)},   {kFrontView, CAMERA_POSITION(1)},  {kBackView, CAMERA_POSITION(2)},
        {kIsoFrontView, CAMERA_POSITION(7)}, {kIsoBackView, CAMERA_POSITION(8)}};
    // The init-capture copies the position, because C++17 does not allow a structured binding to
    // be captured directly. SetCameraPos only starts the move, and OnTimer advances it.
    for (const auto& [id, position] : views) OnCommand(id, [this, p = position] { SetCameraPos(p); });
    OnCommand(kExportDxf, [this] { ExportDxf(); });
    OnCommand(kShowLegend, repaintAfter([this] { m_bShowTuLi = !m_bShowTuLi; }));
    OnCommand(kZoomWindow, [this] {
        // Only arms the mode; the next left press captures the frame and starts the band.
        m_nMouseMode = DXFWND_ZOOM_WINDOW_ARMED;
        SetProjectMode(GLWND_PERSPECTIVE);
        SetCursor({ui::CursorShape::ZoomWindow});
    });
    OnCommand(kOptions, [this] {
        // Any result other than 1 leaves the lists alone. After a 1 they are recompiled, since a
        // compiled list does not pick up changed options; the camera is not refitted.
        if (G_cPainterGLOption.SetUpOptionParam() == 1) {
            BuildListDxf();
            Invalidate();
        }
    });
    OnCommand(kEnableSelect, [this] { ToggleSelect(); });
}
