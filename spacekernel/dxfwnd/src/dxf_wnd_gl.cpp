// CDxfWndGL: creation, the GL set-up, the scene lists, painting and the
// placeholder functions.

#include "spacekernel/dxf_wnd_gl.h"

#include <algorithm>

#include <calcframe/chang.h>
#include <calcframe/dxf.h>
#include <glport/depth.h>
#include <glport/frame.h>
#include <glport/immediate.h>
#include <glport/lighting.h>
#include <glport/lists.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/hint.h>
#include <glport/selection.h>
#include <glport/state.h>
#include <ui/painter.h>
#include <ui/requests.h>
#include <winport/text_file.h>

#include "gl_axis.h"
#include "gl_frame.h"
#include "spacekernel/dxf_painter_gl.h"
#include "spacekernel/opengl_view.h"
#include "spacekernel/progress_wnd.h"
#include "spacekernel/gl_font.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/pixel_format.h"
#include "spacekernel/view_font.h"

// Runs a child window that shows a drawing and a result field in OpenGL. Create makes the window,
// OnGLInit its context and state, and BuildListDxf compiles the content into two consecutive
// display lists, the first for rendering and the second for picking. The same build yields the
// scene box that FitToScene frames and the name table that turns hits back into entities, so a fit
// has to follow the build. OnGLPaint places the camera and replays the lists through DrawScene;
// OnOverlay then adds picture, labels and zoom band with the 2D painter.
int CDxfWndGL::m_nCount = 0;

namespace {

// Height given to the tool bar, and also the top offset passed to the legend, so the two have to
// change together.
constexpr int kToolBarHeight = 24;

// The format this window asks for: the view's double-buffered RGBA request,
// drawable to a bitmap as well.
PIXELFORMATDESCRIPTOR DxfWndPixelFormat() {
    PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
    // The assignment replaces the flags of the view's request instead of adding to them; the other
    // fields keep their values.
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_EXCHANGE;
    return pfd;
}

}  // namespace

CDxfWndGL::CDxfWndGL() {
    // Counts objects, not created windows; OnSetFocus reads it to learn whether other DXF windows
    // exist.
    ++m_nCount;
    RegisterCommands();
}

CDxfWndGL::~CDxfWndGL() {
    // Destroyed here because virtual calls still reach this class's OnDestroying; once the base
    // destructor runs they no longer would, and the lists would not be deleted.
    if (IsCreated()) Destroy();
    --m_nCount;
}

void CDxfWndGL::OnDestroying() {
    // Lists belong to a context, so they can be deleted only while it is current, and before the
    // base class does its own teardown. The flag is cleared in either case.
    if (m_bListsBuilt && MakeCurrent()) glport::DeleteLists(GLuint(m_nListBase), 2);
    m_bListsBuilt = 0;
    ui::GLView::OnDestroying();
}

// Returns 1 on success, 0 when the window or its context could not be made, and -1 when only the
// tool bar failed. With -1 the window already exists, so compare the result with 1 instead of
// testing for nonzero.
int CDxfWndGL::Create(const ui::Rect& r, ui::Window* parent, int id) {
    m_pParent = parent;
    if (!ui::Window::Create(parent, r, id)) return 0;
    // A surface that is ready has had its context made (or refused) by now.
    if (Surface() && Surface()->IsReady() && !HasContext()) return 0;
    if (m_bShowToolBar) {
        m_pToolBar = std::make_unique<CViewToolBar>();
        const int bar = m_nToolBarType == 0 ? view3d_res::kDxfBar : view3d_res::kShortBar;
        if (!m_pToolBar->CreateBar(this, bar, {0, 0}, this)) {
            m_pToolBar.reset();
            return -1;
        }
        // The handler is asked for each button's state; only the select button can appear checked,
        // and it follows m_bSelectEnabled.
        m_pToolBar->SetUpdateHandler([this](int command) {
            CViewToolBar::ButtonState state;
            state.checked = command == view3d_res::kEnableSelect && m_bSelectEnabled;
            return state;
        });
        m_pToolBar->UpdateButtons();
    }
    const ui::Rect client = ClientRect();
    // A size event handled before this point found no tool bar to place, so the resize is run once
    // by hand with the current client size.
    OnGLResize(client.Width(), client.Height());
    m_TuLi.m_GLFont = ViewFont{"宋体", 12, 400};
    m_pBackGround = std::make_unique<CGLBackGround>();
    return 1;
}

void CDxfWndGL::OnGLInit() {
    if (ui::GLSurface* surface = Surface()) {
        std::vector<PIXELFORMATDESCRIPTOR> candidates;
        for (const ui::GLConfig& config : surface->Configurations()) candidates.push_back(DescriptorOf(config));
        // The result counts from 1 and 0 means no match, while configurations count from 0: a
        // result of 3 takes configuration 2. That holds because the candidates keep the surface's
        // order.
        const int chosen = ChoosePixelFormat(DxfWndPixelFormat(), candidates);
        // No pixel format, no context: the window then shows nothing.
        if (chosen <= 0 || !surface->CreateContext(chosen - 1)) return;
    }
    if (!MakeCurrent()) return;
    G_cGLFont.FormTxtList(ViewFont{"Arial", 18, 600}, 0);
    // Both calls are virtual and need the context current. CYqGLWnd compiles nothing in
    // BuildListDxf, and C3DObjectWnd compiles its object's draw call there.
    InitScene();
    BuildListDxf();
}

void CDxfWndGL::InitScene() {
    const GLfloat ambient[4] = {0.1f, 0.1f, 0.1f, 1}, white[4] = {1, 1, 1, 1};
    glport::Lightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glport::Lightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glport::Lightfv(GL_LIGHT0, GL_SPECULAR, white);
    glport::LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    float clear[4] = {0, 0, 0, 0};
    // The clear colour is GL state copied from m_nBackColor now; changing the field later does not
    // alter it until it is set again.
    RGBToGLColor(std::uint32_t(m_nBackColor), clear);
    glport::ClearColor(clear[0], clear[1], clear[2], 0);
    glport::Hint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glport::Hint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
    glport::Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glport::Enable(GL_POINT_SMOOTH);
    glport::Enable(GL_LINE_SMOOTH);
    // Light 0 is configured and enabled but lighting stays off, so items show their plain colours
    // until some drawing code enables it. The blend function below is likewise prepared while
    // blending is off.
    glport::Disable(GL_LIGHTING);
    glport::Enable(GL_LIGHT0);
    glport::Disable(GL_BLEND);
    glport::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so of two items at the same depth the one drawn later shows.
    glport::DepthFunc(GL_LEQUAL);
    if (!IsDoubleBuffered()) {
        ui::MessageBox(this,
                       "* 显卡不支持双缓存，会造成视图闪烁,\n  建议升级显卡或显卡驱动,或者更改硬\n  件加速为完全!\n",
                       nullptr, ui::MB_OK);
    }
}

// Returns 0 without a current context, leaving the old lists and box as they were. The render list
// is compiled even when there is no drawing, so its number stays valid to call.
int CDxfWndGL::BuildListDxf() {
    CYqProgressWnd progress;
    if (!MakeCurrent()) return 0;
    {
        // The painter steps the progress window inside the list; its
        // repaints may run other contexts, and this one carries on after each.
        ui::GLView::DrawingScope drawing(*this);
        if (m_bListsBuilt) glport::DeleteLists(GLuint(m_nListBase), 2);
        // Reserves two consecutive numbers: base for rendering, base + 1 for picking.
        m_nListBase = int(glport::GenLists(2));
        CDxfPainterGL painter;
        painter.m_nBatch = m_nBatch;
        painter.m_nBackground = m_nBackColor;
        glport::NewList(GLuint(m_nListBase), GL_COMPILE);
        if (m_pDxf) {
            progress.Begin(m_pDxf->GetEntityCount() + (m_pPickDxf ? m_pPickDxf->GetEntityCount() : 0) + 1, this);
            painter.m_pProgress = &progress;
            painter.DrawDxf(GL_RENDER, m_pDxf);
        }
        if (m_pChang) painter.DrawChang(GL_RENDER, m_pChang);
        // The box is taken over only when there was something to draw; otherwise the previous box
        // stays. The pick drawing does not contribute to it.
        if (m_pDxf || m_pChang) {
            m_fMaxX = painter.m_fMaxX;
            m_fMaxY = painter.m_fMaxY;
            m_fMaxZ = painter.m_fMaxZ;
            m_fMinX = painter.m_fMinX;
            m_fMinY = painter.m_fMinY;
            m_fMinZ = painter.m_fMinZ;
        }
        glport::EndList();
        // Cleared even when no pick drawing follows, so names from an earlier one cannot resolve
        // to its entities.
        m_PickNames.Clear();
        // Without a pick drawing the second list is never compiled; DrawScene tests the same
        // pointer before calling it.
        if (m_pPickDxf) {
            CDxfPainterGL picker;
            picker.m_nBatch = m_nBatch;
            glport::NewList(GLuint(m_nListBase + 1), GL_COMPILE);
            // Compiled into the list, so each replay starts with an empty name stack.
            glport::InitNames();
            picker.DrawDxf(GL_SELECT, m_pPickDxf);
            glport::EndList();
            // The table must come from the painter that issued the names in this list, or hits
            // would map to the wrong entities.
            m_PickNames = picker.PickNames();
        }
    }
    progress.End();
    m_bListsBuilt = 1;
    return 1;
}

void CDxfWndGL::DrawBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    // Restores lighting, stipple and line width afterwards. The current colour is in neither
    // group, so the grey remains set.
    glport::PushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glport::Disable(GL_LIGHTING);
    glport::Enable(GL_LINE_STIPPLE);
    glport::LineStipple(3, 0xAAAA);
    glport::LineWidth(2);
    glport::Color3f(0.5f, 0.5f, 0.5f);
    const float x[2] = {minX, maxX}, y[2] = {minY, maxY}, z[2] = {minZ, maxZ};
    glport::Begin(GL_LINES);
    // Four passes of three edges give the twelve. With a = 1, b = 0 they run along x at max y and
    // min z, along y at max x and min z, and along z at max x and min y.
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            glport::Vertex3d(x[0], y[a], z[b]);
            glport::Vertex3d(x[1], y[a], z[b]);
            glport::Vertex3d(x[a], y[0], z[b]);
            glport::Vertex3d(x[a], y[1], z[b]);
            glport::Vertex3d(x[a], y[b], z[0]);
            glport::Vertex3d(x[a], y[b], z[1]);
        }
    }
    glport::End();
    glport::PopAttrib();
}

void CDxfWndGL::DrawScene(unsigned mode) {
    if (mode == GL_SELECT) {
        // Only the pick drawing carries names; the render list names nothing
        // and its vertex batches are not replayed in selection mode.
        if (m_pPickDxf) glport::CallList(GLuint(m_nListBase + 1));
        return;
    }
    // Zoom-window modes do not count as moving, since the user needs the real picture to choose an
    // area. Releasing the button returns to idle and repaints, which brings the full list back.
    const bool moving = m_nMouseMode != DXFWND_IDLE && m_nMouseMode != DXFWND_ZOOM_WINDOW_DRAG &&
                        m_nMouseMode != DXFWND_ZOOM_WINDOW_ARMED;
    if (G_cPainterGLOption.m_nSimplifyWhileMoving && moving) {
        if (m_pDxf || m_pChang) DrawBox(m_fMinX, m_fMinY, m_fMinZ, m_fMaxX, m_fMaxY, m_fMaxZ);
        return;
    }
    if (m_pDxf || m_pChang) glport::CallList(GLuint(m_nListBase));
}

void CDxfWndGL::FitToScene() { m_Camera.FitBounds(m_fMinX, m_fMinY, m_fMinZ, m_fMaxX, m_fMaxY, m_fMaxZ); }

void CDxfWndGL::OnGLResize(int width, int height) {
    // An empty client area, as when minimised, is ignored and the camera keeps its last size. Any
    // other resize also refits the scene.
    if (width <= 0 || height <= 0 || !IsCreated()) return;
    if (m_pToolBar) m_pToolBar->Move({0, 0, width, kToolBarHeight});
    MakeCurrent();
    m_Camera.ResetView(width, height);
    FitToScene();
}

// A null main drawing returns 0 and changes nothing; a null pick drawing only leaves nothing to
// hit. The window keeps both pointers and reads them at later builds, so they must stay valid.
// Before the context exists no list is built here, and OnGLInit does it from the stored pointers.
int CDxfWndGL::ImportDXF(DXF* main, DXF* pick) {
    if (!main) return 0;
    m_pDxf = main;
    m_pPickDxf = pick;
    BuildListDxf();
    FitToScene();
    Invalidate();
    return 1;
}

void CDxfWndGL::DrawPicture(ui::Painter& painter) const {
    if (!m_pPicture) return;
    painter.Image({0, 0, double(m_pPicture->size.cx), double(m_pPicture->size.cy)}, m_pPicture->imageName);
}

void CDxfWndGL::OnPaint(ui::Painter& painter) {
    // In this mode the host gets no DXFWND_PAINTED either. A left press ends it.
    if (m_nMouseMode == DXFWND_NO_PAINT) {
        DrawPicture(painter);  // and nothing more
        return;
    }
    ui::GLView::OnPaint(painter);
    Notify(DXFWND_PAINTED, {0, 0});
}

void CDxfWndGL::OnGLPaint() {
    if (m_nMouseMode == DXFWND_ZOOM_WINDOW_DRAG && !m_Capture.empty()) {
        // The frame the press found; the band goes over it.
        gl_frame::DrawOverViewport(m_Capture, m_nCaptureWidth, m_nCaptureHeight);
        glport::Flush();
        return;
    }
    glport::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glport::MatrixMode(GL_MODELVIEW);
    glport::LoadIdentity();
    m_Camera.PositionCamera();
    if (m_bShowBackGround && m_pBackGround) {
        // The backdrop's depth follows the far plane: a far plane of 50 gives 50000.
        m_pBackGround->SetDepth(float(m_Camera.m_fFarPlane * 1000));
        m_pBackGround->Display();
    }
    DrawScene(GL_RENDER);
    if (m_bShowTuLi) m_TuLi.DrawMe(0, kToolBarHeight, m_Camera.m_nWidth, m_Camera.m_nHeight);
    DrawAxis();
    glport::Flush();
}

void CDxfWndGL::OnOverlay(ui::Painter& painter) {
    DrawPicture(painter);
    DrawLabel(painter);
    if (m_nMouseMode != DXFWND_ZOOM_WINDOW_DRAG) return;
    // The band in the background's inverse (a painter has no inverting pen).
    ui::Pen pen;
    // The mask keeps the three colour bytes: 0xFF8000 becomes 0x007FFF.
    pen.colour = ui::Colour(~m_nBackColor & 0xFFFFFFu);
    painter.SetPen(pen);
    painter.SetBrush(ui::Brush{});
    // Sorted corners allow dragging in any direction: from (300, 200) to (100, 250) gives (100,
    // 200) to (300, 250).
    painter.Rectangle({double(std::min(m_BandStart.x, m_BandEnd.x)), double(std::min(m_BandStart.y, m_BandEnd.y)),
                       double(std::max(m_BandStart.x, m_BandEnd.x)), double(std::max(m_BandStart.y, m_BandEnd.y))});
}

void CDxfWndGL::DrawAxis() {
    double pitch = 0, roll = 0, yaw = 0;
    m_Camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    const ui::Rect client = ClientRect();
    glport::PushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_DEPTH_TEST);
    const float yellow[3] = {1, 1, 0};
    // The tripod takes yaw negated and before roll, unlike the order in which the camera returns
    // them.
    gl_axis::DrawTripod(client.Width(), client.Height(), pitch, -yaw, roll, yellow);
    glport::PopAttrib();
}

void CDxfWndGL::AddLabel(float x, float y, float z, const char* text) {
    auto label = std::make_unique<CYqScreenLabel>();
    label->m_x = x;
    label->m_y = y;
    label->m_z = z;
    label->m_strText = text ? text : "";
    m_aLabels.push_back(std::move(label));
}

void CDxfWndGL::ClearLabel() { m_aLabels.clear(); }

void CDxfWndGL::DrawLabel(ui::Painter& painter) {
    if (m_aLabels.empty()) return;
    ui::Font font;
    font.face = "Verdana";
    font.pixelHeight = 16;
    font.weight = 800;
    for (const auto& label : m_aLabels) {
        double sx = 0, sy = 0, sz = 0;
        // Projected again on each paint, so labels follow the camera. The depth is not used: a
        // label shows even when geometry lies in front of its point.
        m_Camera.GetScreenCoord(label->m_x, label->m_y, label->m_z, sx, sy, sz);
        label->m_Font = font;
        label->Draw(painter, int(sx), int(sy));
    }
}

int CDxfWndGL::SaveToBmp(const std::string& path) {
    if (!MakeCurrent()) return 0;
    // Draws a fresh frame to read back. Picture, labels and zoom band come from OnOverlay and are
    // therefore not in the file.
    OnGLPaint();
    std::vector<std::uint8_t> rows;
    int width = 0, height = 0, stride = 0;
    gl_frame::ReadViewport(rows, width, height, stride);
    return winport::WriteFileAtomic(path, BmpFileBytes(rows, width, height, stride)) ? 1 : 0;
}

void CDxfWndGL::OnSetFocus() {
    ui::GLView::OnSetFocus();
    // With a single window nothing is reset. Otherwise the view is set up again from this window's
    // size, without a refit, so the user's zoom is not replaced.
    if (m_nCount < 2 || !MakeCurrent()) return;
    const ui::Rect client = ClientRect();
    m_Camera.ResetView(client.Width(), client.Height());
}

void CDxfWndGL::Notify(int event, ui::Point point) {
    if (!m_pParent) return;
    // Packed like a Win32 mouse LPARAM, x low and y high: (300, 200) gives 13107500. A negative -5
    // travels as 65531, so the receiver must read each half as a signed 16-bit value.
    const auto x = static_cast<std::uint16_t>(point.x), y = static_cast<std::uint16_t>(point.y);
    const ui::LPARAM packed = event == DXFWND_PAINTED ? 0 : ui::LPARAM(x | std::uint32_t(y) << 16);
    m_pParent->Send(kDxfWndNotify, ui::WPARAM(event), packed);
}

void CDxfWndGL::OnTimer(int id) {
    m_Camera.AnimatePosition(this);
    ui::GLView::OnTimer(id);
}

// The placeholder supplies the rectangle and the id is reused for the new child. 0 means that the
// parent has no such control.
int CreateDxfWndGL(ui::Window* parent, CDxfWndGL* wnd, int id, int show) {
    ui::Window* placeholder = parent->GetDlgItem(id);
    if (!placeholder) return 0;
    wnd->Create(placeholder->GetRect(), parent, id);
    wnd->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    return 1;
}

int MoveDxfWndGL(ui::Window* parent, CDxfWndGL* wnd, int id) {
    ui::Window* placeholder = parent->GetDlgItem(id);
    if (!placeholder) return 0;
    wnd->Move(placeholder->GetRect(), true);
    wnd->Invalidate();
    return 1;
}
