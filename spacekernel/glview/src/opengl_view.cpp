// CYqOpenGLView: construction, GL set-up, painting, the scene lists and the
// axis symbol.

#include "spacekernel/opengl_view.h"

#include <algorithm>

#include <glport/frame.h>
#include <glport/lighting.h>
#include <glport/lists.h>
#include <glport/matrix.h>
#include <glport/hint.h>
#include <glport/raster.h>
#include <glport/raster_size.h>
#include <glport/state.h>
#include <glport/immediate.h>
#include <ui/painter.h>

#include "gl_axis.h"
#include "gl_frame.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/cursorer.h"
#include "spacekernel/gl_font.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/matrix44.h"

namespace {

// Everything a nested drawing may change and the caller expects back.
constexpr GLbitfield kOverlayAttributes =
    GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT;

}  // namespace

CYqOpenGLView::CYqOpenGLView()
    : m_pWorkPlanes(std::make_unique<CPlanes>()), m_pCursorer(std::make_unique<CYqCursorer>()) {
    RGBToGLColor(0x0000FF, m_fSpareColour1);
    RGBToGLColor(0x00FF00, m_fSpareColour2);
    // The handlers capture this, so the view must stay at the same address for as long as they are
    // registered.
    RegisterCommands();
}

// Destroying here, and not in the base destructor, matters because virtual calls still reach this
// class's OnDestroying while this body runs.
CYqOpenGLView::~CYqOpenGLView() {
    // The lists belong to this view's context, which Destroy releases.
    if (IsCreated()) Destroy();
}

// The lists can be deleted only with their context current, so this comes before the base class's
// own handling. The flag is cleared even if the context cannot be made current, which makes a
// later DrawScene build new lists.
void CYqOpenGLView::OnDestroying() {
    if (m_bListsBuilt && MakeCurrent()) glport::DeleteLists(GLuint(m_nListBase), 2);
    m_bListsBuilt = 0;
    ui::GLView::OnDestroying();
}

// The point colour serves as the highlight colour and the line colour as the selection colour.
CYqViewColours CYqOpenGLView::GetViewColours() const {
    CYqViewColours colours;
    colours.highlighted = m_pHotObject;
    for (int i = 0; i < 3; ++i) {
        colours.highlight[i] = m_fUserColorPoints[i];
        colours.selection[i] = m_fUserColorLines[i];
    }
    return colours;
}

void CYqOpenGLView::InvalidateViewPort() { Invalidate(); }

void CYqOpenGLView::OnGLInit() {
    m_nPixelFormat = 0;
    if (ui::GLSurface* surface = Surface()) {
        std::vector<PIXELFORMATDESCRIPTOR> candidates;
        for (const ui::GLConfig& config : surface->Configurations()) candidates.push_back(DescriptorOf(config));
        // The chosen format is one-based and 0 or less means none, hence chosen - 1 for the
        // surface's configuration index: format 1 is configuration 0.
        const int chosen = ChoosePixelFormat(RequestedPixelFormat(), candidates);
        // Without a format the view goes on without a context.
        if (chosen > 0 && surface->CreateContext(chosen - 1)) m_nPixelFormat = chosen;
    }
    // The calls below set state in the current context, so without one there is nothing to set up.
    if (!MakeCurrent()) return;
    const GLfloat white[4] = {1, 1, 1, 1};
    glport::Lightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glport::Lightfv(GL_LIGHT0, GL_SPECULAR, white);
    glport::LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    SetClearColor();
    glport::Hint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glport::Enable(GL_TEXTURE_2D);
    // Rows of uploaded pixels are taken as tightly packed; code that needs another alignment has
    // to put 1 back, as DrawOverViewport does.
    glport::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glport::Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glport::Enable(GL_LIGHTING);
    glport::Enable(GL_LIGHT0);
    glport::Enable(GL_BLEND);
    glport::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glport::Enable(GL_DEPTH_TEST);
    G_cGLFont.FormTxtList(ViewFont{"Arial", 18, 600}, 0);
}

void CYqOpenGLView::OnGLResize(int width, int height) {
    MakeCurrent();
    m_Camera.ResetView(width, height);
}

// The camera animation advances on a tick of whichever timer fires, since the id is not tested.
void CYqOpenGLView::OnTimer(int id) {
    m_Camera.AnimatePosition(this);
    ui::GLView::OnTimer(id);
}

// Paints in one of two ways. While a zoom band is dragged, the captured frame is put back without
// clearing or drawing the scene; otherwise the camera is positioned and the scene, the command
// drawing and the axis symbol follow in that order.
void CYqOpenGLView::OnGLPaint() {
    if (m_nHandAction == HAND_ZOOM_WINDOW_DRAG) {
        // The frame read at the press goes back; the band is drawn over it.
        gl_frame::DrawOverViewport(m_Capture, m_nCaptureWidth, m_nCaptureHeight);
        glport::Flush();
        return;
    }
    glport::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glport::MatrixMode(GL_MODELVIEW);
    // Starts the modelview matrix afresh, so nothing left from the previous frame adds to the
    // camera's placement.
    glport::LoadIdentity();
    m_Camera.PositionCamera();
    DrawScene(GL_RENDER, 0);
    // Lighting, texturing, line width and point size are changed for the command drawing; the
    // matching PopAttrib keeps those changes out of the next frame.
    glport::PushAttrib(kOverlayAttributes);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_TEXTURE_2D);
    glport::Enable(GL_POINT_SMOOTH);
    glport::LineWidth(m_fLineWidth);
    glport::PointSize(m_fPointSize);
    DrawFromCommander();
    glport::PopAttrib();
    DrawAxis();
    glport::Flush();
    glport::Finish();
}

void CYqOpenGLView::OnOverlay(ui::Painter& painter) {
    if (m_nHandAction == HAND_ZOOM_WINDOW_DRAG) {
        // The band: the painter has no inverting pen, so the rectangle is
        // drawn in the inverse of the background colour.
        const auto inverse = [](float c) { return 255u - unsigned(c * 255.0f + 0.5f); };
        ui::Pen pen;
        pen.colour = ui::RGB(inverse(m_fClearColor[0]), inverse(m_fClearColor[1]), inverse(m_fClearColor[2]));
        painter.SetPen(pen);
        painter.SetBrush(ui::Brush{});
        // The drag may run in either direction, so the corners are sorted into left, top, right
        // and bottom.
        const double l = std::min(m_PressPoint.x, m_LastPoint.x), r = std::max(m_PressPoint.x, m_LastPoint.x);
        const double t = std::min(m_PressPoint.y, m_LastPoint.y), b = std::max(m_PressPoint.y, m_LastPoint.y);
        painter.Rectangle({l, t, r, b});
        return;
    }
    DrawDC(painter);
}

// Replays the list that matches the mode and does nothing without a database. The first call
// builds the lists instead and returns, because they are compiled with GL_COMPILE_AND_EXECUTE and
// have therefore been drawn already.
void CYqOpenGLView::DrawScene(unsigned mode, int) {
    if (!m_pDataBase) return;
    if (!m_bListsBuilt) {
        BuildListDxf();
        return;
    }
    if (mode == GL_RENDER) {
        glport::CallList(GLuint(m_nListBase));
        // The selection is drawn directly and not from a list, so a change of selection needs no
        // rebuilding.
        m_pDataBase->DrawSelect();
    } else if (mode == GL_SELECT) {
        glport::CallList(GLuint(m_nListBase + 1));
    }
}

// Makes two consecutive lists, the render list at m_nListBase and the selection list right after
// it, replacing an earlier pair. The context must be current. The flag is set even without a
// database, when the two names are reserved but hold no drawing.
int CYqOpenGLView::BuildListDxf() {
    if (m_bListsBuilt) glport::DeleteLists(GLuint(m_nListBase), 2);
    m_nListBase = int(glport::GenLists(2));
    constexpr GLbitfield groups = GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;
    if (m_pDataBase) {
        for (const unsigned mode : {unsigned(GL_RENDER), unsigned(GL_SELECT)}) {
            glport::NewList(GLuint(m_nListBase) + (mode == GL_RENDER ? 0 : 1), GL_COMPILE_AND_EXECUTE);
            // The push and pop are compiled into the list, so a replay also gives back the
            // attributes that the database's drawing changes.
            glport::PushAttrib(groups);
            m_pDataBase->DrawGL(mode);
            glport::PopAttrib();
            glport::EndList();
        }
    }
    m_bListsBuilt = 1;
    return 1;
}

void CYqOpenGLView::DrawAxis() {
    const ui::Rect client = ClientRect();
    double pitch = 0, roll = 0, yaw = 0;
    m_Camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    glport::PushAttrib(kOverlayAttributes);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_TEXTURE_2D);
    glport::Enable(GL_POINT_SMOOTH);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    // The tripod takes its angles about x, y and z, so yaw goes before roll here, unlike the order
    // in which the camera returns them.
    gl_axis::DrawTripod(client.Width(), client.Height(), pitch, yaw, roll, grey);
    glport::PopAttrib();
}

void CYqOpenGLView::SetClearColor() { glport::ClearColor(m_fClearColor[0], m_fClearColor[1], m_fClearColor[2], 1.0f); }

void CYqOpenGLView::SetCurColor(float r, float g, float b) { glport::Color3f(r, g, b); }

// Sets the context's width and leaves m_fLineWidth alone; OnGLPaint sets the width from that
// member again before the command drawing.
void CYqOpenGLView::SetLineWidth(float w) { glport::LineWidth(w); }

void CYqOpenGLView::SetPointWidth(float w) { glport::PointSize(w); }

// Keeps at most one matrix pushed: a non-null m_pTransform means that one is on the stack, and it
// is popped before another is applied. Passing null ends the transform. Both calls must run in the
// same matrix mode, or the pop would hit a different stack.
void CYqOpenGLView::SetTransformMatrix(const CYqMatrix44* m) {
    if (m_pTransform) glport::PopMatrix();
    m_pTransform = m;
    if (m_pTransform) {
        glport::PushMatrix();
        glport::MultMatrixd(m_pTransform->m);
    }
}

void CYqOpenGLView::GetUserColorLines(float& r, float& g, float& b) const {
    r = m_fUserColorLines[0];
    g = m_fUserColorLines[1];
    b = m_fUserColorLines[2];
}

void CYqOpenGLView::GetUserColorPoints(float& r, float& g, float& b) const {
    r = m_fUserColorPoints[0];
    g = m_fUserColorPoints[1];
    b = m_fUserColorPoints[2];
}
