/*
 * Hosts a model GLView in a QOpenGLWidget and gives the view access to that widget's GL context.
 * The widget binds itself to the view's QtGLSurface when it is constructed, but the surface
 * reports no configuration and refuses MakeCurrent until Qt has created a valid context. Qt's
 * initialise, resize and paint calls go on to the view, and a frame is built in order: the view's
 * GL drawing, its overlay through QPainter, then a pass that makes the result opaque. Input goes
 * to the model through QtBackend::UserAction, and mouse input also refreshes the cursor. The view
 * is looked up from its handle on each use, so a vanished window is skipped.
 */
#include "gl_view_widget.h"

#include <GL/gl.h>

#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPixmap>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include "backend.h"
#include "controls.h"
#include "input.h"
#include "qtui/qpainter_painter.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

QSurfaceFormat ViewFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // paintGL uses glPushAttrib and glPopAttrib, which a core profile does not have.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

QCursor CursorOf(const ViewCursor& cursor) {
    switch (cursor.shape) {
        case CursorShape::Arrow: return Qt::ArrowCursor;
        case CursorShape::UpArrow: return Qt::UpArrowCursor;
        case CursorShape::Pan: return Qt::OpenHandCursor;
        case CursorShape::ZoomWindow: return Qt::CrossCursor;
        case CursorShape::Zoom: return Qt::SizeVerCursor;
        case CursorShape::Rotate: return Qt::PointingHandCursor;
        case CursorShape::Image: break;
    }
    const int n = cursor.size;
    // Both arrays are read at every index below n * n, so size 32 needs 1024 entries in each; a
    // smaller array or a size of 0 or less falls back to the arrow.
    if (n <= 0 || cursor.pixels.size() < std::size_t(n * n) || cursor.mask.size() < std::size_t(n * n))
        return Qt::ArrowCursor;
    QImage image(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::size_t at = std::size_t(y * n + x);
            // A nonzero mask entry makes the pixel fully transparent. Otherwise the top byte is
            // forced to opaque: 0x00FF8000 becomes 0xFFFF8000.
            image.setPixel(x, y, cursor.mask[at] ? 0u : (0xFF000000u | (cursor.pixels[at] & 0xFFFFFFu)));
        }
    return QCursor(QPixmap::fromImage(image), cursor.hotX, cursor.hotY);
}

}  // namespace

std::vector<GLConfig> QtGLSurface::Configurations() const {
    if (!HasContext()) return {};
    // The one format Qt gave the widget.
    const QSurfaceFormat f = widget_->format();
    GLConfig config;
    // Anything but an explicit single buffer counts as double buffered, Qt's default behaviour
    // included.
    config.doubleBuffered = f.swapBehavior() != QSurfaceFormat::SingleBuffer;
    config.redBits = f.redBufferSize();
    config.greenBits = f.greenBufferSize();
    config.blueBits = f.blueBufferSize();
    config.alphaBits = f.alphaBufferSize();
    // Alpha is part of the sum: four channels of 8 bits give 32, not 24.
    config.colourBits = config.redBits + config.greenBits + config.blueBits + config.alphaBits;
    config.depthBits = f.depthBufferSize();
    config.stencilBits = f.stencilBufferSize();
    return {config};
}

// Qt creates the context only when the widget is initialised, so a bound widget can still be
// without one.
bool QtGLSurface::HasContext() const { return widget_ && widget_->context() && widget_->context()->isValid(); }

bool QtGLSurface::MakeCurrent() {
    if (!HasContext()) return false;
    // Also binds the widget's framebuffer object, which is where drawing outside paintGL has to
    // go.
    widget_->makeCurrent();
    return true;
}

void QtGLSurface::DoneCurrent() {
    if (HasContext()) widget_->doneCurrent();
}

bool QtGLSurface::IsDoubleBuffered() const {
    return HasContext() && widget_->format().swapBehavior() != QSurfaceFormat::SingleBuffer;
}

Size QtGLSurface::FramebufferSize() const {
    if (!widget_) return {};
    // Widget sizes are in logical pixels, the framebuffer in device pixels: 400 × 300 at a ratio
    // of 1.5 gives 600 × 450. Fractions are cut off.
    const qreal ratio = widget_->devicePixelRatioF();
    return {int(widget_->width() * ratio), int(widget_->height() * ratio)};
}

GLViewWidget::GLViewWidget(QtBackend& backend, WindowHandle window, QWidget* parent)
    : QOpenGLWidget(parent), backend_(backend), window_(window) {
    // The format has to be set before Qt creates the context; later changes would not reach it. It
    // is a request, and Configurations reports what was granted.
    setFormat(ViewFormat());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (GLView* view = View())
        if (auto* surface = dynamic_cast<QtGLSurface*>(view->Surface())) surface->Bind(this);
}

// Null when the window is gone or is of another kind; the kind check is what makes the static_cast
// valid, so callers go through here and test the result.
GLView* GLViewWidget::View() const {
    Window* window = window_.Resolve();
    return window && window->GetKind() == Kind::GLView ? static_cast<GLView*>(window) : nullptr;
}

void GLViewWidget::initializeGL() {
    if (GLView* view = View()) view->InitializeGL();
}

void GLViewWidget::resizeGL(int w, int h) {
    // Again with the widget's framebuffer bound.
    if (GLView* view = View()) view->ResizeGL(w, h);
}

void GLViewWidget::paintGL() {
    GLView* view = View();
    if (!view) return;
    if (view->IsDrawingOutsidePaint()) {
        view->Invalidate();  // the frame comes once the view's drawing is whole
        return;
    }
    view->PaintGL();
    // QPainter leaves its own GL state behind (depth test off, blending);
    // the view set its state once and expects it on the next frame.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    {
        // The scope ends the painter before glPopAttrib, so state it changes while finishing is
        // restored too.
        QPainter painter(this);
        QPainterPainter adapter(painter);
        view->PaintOverlay(adapter);
    }
    glPopAttrib();
    // Qt composes the widget's frame by its alpha, but a GL window shows
    // its colours whatever alpha a view clears or draws with: the frame is
    // made opaque, or the parent would show through.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_SCISSOR_BIT);
    // glClear obeys the scissor box, so a scissor left on by the view would leave the rest of the
    // frame unchanged.
    glDisable(GL_SCISSOR_TEST);
    // Only alpha is writable, so the clear keeps the colours: a pixel (200, 100, 50) with alpha 0
    // keeps its colour and gets full alpha. The attributes pushed above bring back the view's
    // mask, clear colour and scissor state.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
}

void GLViewWidget::Deliver(const MouseEvent& mouse) {
    backend_.UserAction(window_, [mouse](Window& w) { UserInput::Mouse(w, mouse); });
    // Read after the action, because the input may have changed the cursor the view wants. With
    // mouse tracking on, plain moves come through here as well and keep it current while hovering.
    if (GLView* view = View()) setCursor(CursorOf(view->GetCursor()));
}

void GLViewWidget::SendMouse(MouseAction action, const QMouseEvent& event) {
    Deliver(ToMouseEvent(window_, action, event));
}

void GLViewWidget::mousePressEvent(QMouseEvent* event) { SendMouse(MouseAction::Down, *event); }
void GLViewWidget::mouseReleaseEvent(QMouseEvent* event) { SendMouse(MouseAction::Up, *event); }
void GLViewWidget::mouseMoveEvent(QMouseEvent* event) { SendMouse(MouseAction::Move, *event); }
void GLViewWidget::mouseDoubleClickEvent(QMouseEvent* event) { SendMouse(MouseAction::DoubleClick, *event); }

void GLViewWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    Deliver(ToWheelEvent(window_, *event));
}

void GLViewWidget::keyPressEvent(QKeyEvent* event) {
    const int code = ToKeyCode(*event);
    // A key without a model code goes to the base class, which leaves it for the parent widget;
    // the others are accepted below, so that the top-level window does not deliver Enter or Esc
    // again.
    if (code == 0) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const KeyEvent keyEvent{code, ToModifiers(event->modifiers())};
    backend_.UserAction(window_, [keyEvent](Window& w) { UserInput::Key(w, keyEvent); });
}

}  // namespace ui::qt
