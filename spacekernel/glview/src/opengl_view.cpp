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

#include "spacekernel/cad_database.h"
#include "spacekernel/cursorer.h"
#include "spacekernel/gl_font.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/matrix44.h"
#include "spacekernel/shx_text_gl.h"

namespace {

// Everything a nested drawing may change and the caller expects back.
constexpr GLbitfield kOverlayAttributes =
    GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT;

}  // namespace

CYqOpenGLView::CYqOpenGLView()
    : m_pWorkPlanes(std::make_unique<CPlanes>()), m_pCursorer(std::make_unique<CYqCursorer>()) {
    RGBToGLColor(0x0000FF, m_fSpareColour1);
    RGBToGLColor(0x00FF00, m_fSpareColour2);
    RegisterCommands();
}

CYqOpenGLView::~CYqOpenGLView() {
    // The lists belong to this view's context, which Destroy releases.
    if (IsCreated()) Destroy();
}

void CYqOpenGLView::OnDestroying() {
    if (m_bListsBuilt && MakeCurrent()) glport::DeleteLists(GLuint(m_nListBase), 2);
    m_bListsBuilt = 0;
    ui::GLView::OnDestroying();
}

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
        const int chosen = ChoosePixelFormat(RequestedPixelFormat(), candidates);
        // Without a format the view goes on without a context.
        if (chosen > 0 && surface->CreateContext(chosen - 1)) m_nPixelFormat = chosen;
    }
    if (!MakeCurrent()) return;
    const GLfloat white[4] = {1, 1, 1, 1};
    glport::Lightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glport::Lightfv(GL_LIGHT0, GL_SPECULAR, white);
    glport::LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    SetClearColor();
    glport::Hint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glport::Enable(GL_TEXTURE_2D);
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

void CYqOpenGLView::OnTimer(int id) {
    m_Camera.AnimatePosition(this);
    ui::GLView::OnTimer(id);
}

void CYqOpenGLView::OnGLPaint() {
    if (m_nHandAction == HAND_ZOOM_WINDOW_DRAG) {
        // The frame read at the press goes back; the band is drawn over it.
        if (!m_Capture.empty()) {
            glport::MatrixMode(GL_PROJECTION);
            glport::PushMatrix();
            glport::LoadIdentity();
            glport::MatrixMode(GL_MODELVIEW);
            glport::PushMatrix();
            glport::LoadIdentity();
            glport::PushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
            glport::Disable(GL_DEPTH_TEST);
            glport::Disable(GL_TEXTURE_2D);
            glport::Disable(GL_LIGHTING);
            glport::Disable(GL_BLEND);
            glport::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glport::RasterPos2i(-1, -1);
            glport::DrawPixels(m_nCaptureWidth, m_nCaptureHeight, GL_BGR, GL_UNSIGNED_BYTE, m_Capture.data());
            glport::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glport::PopAttrib();
            glport::PopMatrix();
            glport::MatrixMode(GL_PROJECTION);
            glport::PopMatrix();
            glport::MatrixMode(GL_MODELVIEW);
        }
        glport::Flush();
        return;
    }
    glport::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glport::MatrixMode(GL_MODELVIEW);
    glport::LoadIdentity();
    m_Camera.PositionCamera();
    DrawScene(GL_RENDER, 0);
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
        const double l = std::min(m_PressPoint.x, m_LastPoint.x), r = std::max(m_PressPoint.x, m_LastPoint.x);
        const double t = std::min(m_PressPoint.y, m_LastPoint.y), b = std::max(m_PressPoint.y, m_LastPoint.y);
        painter.Rectangle({l, t, r, b});
        return;
    }
    DrawDC(painter);
}

void CYqOpenGLView::DrawScene(unsigned mode, int) {
    if (!m_pDataBase) return;
    if (!m_bListsBuilt) {
        BuildListDxf();
        return;
    }
    if (mode == GL_RENDER) {
        glport::CallList(GLuint(m_nListBase));
        m_pDataBase->DrawSelect();
    } else if (mode == GL_SELECT) {
        glport::CallList(GLuint(m_nListBase + 1));
    }
}

int CYqOpenGLView::BuildListDxf() {
    if (m_bListsBuilt) glport::DeleteLists(GLuint(m_nListBase), 2);
    m_nListBase = int(glport::GenLists(2));
    constexpr GLbitfield groups = GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;
    if (m_pDataBase) {
        for (const unsigned mode : {unsigned(GL_RENDER), unsigned(GL_SELECT)}) {
            glport::NewList(GLuint(m_nListBase) + (mode == GL_RENDER ? 0 : 1), GL_COMPILE_AND_EXECUTE);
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
    const double w = client.Width(), h = client.Height() > 0 ? client.Height() : 1;
    const bool wide = h < w;
    glport::MatrixMode(GL_PROJECTION);
    glport::PushMatrix();
    glport::LoadIdentity();
    if (wide) glport::Ortho(-50 * w / h, 50 * w / h, -50, 50, -14, 14);
    else glport::Ortho(-50, 50, -50 * h / w, 50 * h / w, -14, 14);
    glport::MatrixMode(GL_MODELVIEW);
    glport::PushMatrix();
    glport::LoadIdentity();
    glport::PushAttrib(kOverlayAttributes);
    glport::Disable(GL_LIGHTING);
    glport::Disable(GL_TEXTURE_2D);
    glport::Enable(GL_POINT_SMOOTH);
    if (wide) glport::Translated(7 - 50 * w / h, -43, 0);
    else glport::Translated(-43, 7 - 50 * h / w, 0);
    double pitch = 0, roll = 0, yaw = 0;
    m_Camera.GetRotationAboutEye(&pitch, &roll, &yaw);
    glport::Rotated(pitch, 1, 0, 0);
    glport::Rotated(yaw, 0, 1, 0);
    glport::Rotated(roll, 0, 0, 1);
    glport::Color3f(0.5f, 0.5f, 0.5f);
    glport::Begin(GL_LINES);
    for (const auto& tip : {CGeoVertex(7, 0, 0), CGeoVertex(0, 7, 0), CGeoVertex(0, 0, 7)}) {
        glport::Vertex3d(0, 0, 0);
        glport::Vertex3d(tip.x, tip.y, tip.z);
    }
    glport::End();
    // The Y tip carries "z" and the Z tip "y", as the host programs show them.
    const ViewFont labels{"Times New Roman", 24, 500};
    const std::pair<CGeoVertex, const char*> tips[] = {
        {{7, 0, 0}, "x"}, {{0, 7, 0}, "z"}, {{0, 0, 7}, "y"}};
    for (const auto& [at, text] : tips) {
        glport::PushMatrix();
        glport::Translated(at.x, at.y, at.z);
        DrawTextDCToBMP(0, 0, text, &labels, 1);
        glport::PopMatrix();
    }
    glport::PopAttrib();
    glport::PopMatrix();
    glport::MatrixMode(GL_PROJECTION);
    glport::PopMatrix();
    glport::MatrixMode(GL_MODELVIEW);
}

void CYqOpenGLView::SetClearColor() { glport::ClearColor(m_fClearColor[0], m_fClearColor[1], m_fClearColor[2], 1.0f); }

void CYqOpenGLView::SetCurColor(float r, float g, float b) { glport::Color3f(r, g, b); }

void CYqOpenGLView::SetLineWidth(float w) { glport::LineWidth(w); }

void CYqOpenGLView::SetPointWidth(float w) { glport::PointSize(w); }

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
