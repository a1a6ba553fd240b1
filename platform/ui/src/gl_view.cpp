/*
 * Ties a window to a GL surface obtained from the installed backend and turns window events into
 * GL callbacks. Creation makes the surface, then runs the init callback followed by a first size.
 * Painting makes the context current, calls the paint callback, swaps buffers and lets the overlay
 * draw through the Painter. A DrawingScope records in g_drawingView which view is drawing outside
 * paint; until it ends, that view's paints only call Invalidate.
 */
#include "ui/gl_view.h"

#include "ui/backend.h"
#include "ui/painter.h"

#include "runtime.h"

namespace ui {
namespace {

// None maps to no bit, so pressing or releasing it changes nothing and IsButtonDown(None) is
// false.
unsigned ButtonBit(MouseButton button) { return button == MouseButton::None ? 0u : 1u << unsigned(button); }

// The view of the innermost DrawingScope (UI thread).
WindowHandle g_drawingView;

}  // namespace

namespace detail {

void RestoreDrawingContext() {
    Window* window = g_drawingView.Resolve();
    if (window && window->GetKind() == Kind::GLView) static_cast<GLView*>(window)->MakeCurrent();
}

}  // namespace detail

GLView::DrawingScope::DrawingScope(GLView& view) : previous_(g_drawingView) {
    detail::RequireUiThread("GLView::DrawingScope");
    g_drawingView = view.Handle();
}

GLView::DrawingScope::~DrawingScope() {
    // Scopes nest: the outer view is put back first, because RestoreDrawingContext reads
    // g_drawingView to choose whose context to make current. After the outermost scope it finds no
    // view and does nothing.
    g_drawingView = previous_;
    detail::RestoreDrawingContext();
}

bool GLView::IsDrawingOutsidePaint() const { return IsCreated() && g_drawingView == Handle(); }

GLSurface::~GLSurface() = default;

GLView::~GLView() = default;

void GLView::OnCreated() {
    if (Backend* backend = GetBackend()) surface_ = backend->CreateGLSurface(*this);
    if (!surface_ || surface_->IsReady()) InitializeGL();
}

void GLView::InitializeGL() {
    OnGLInit();
    // The first size, as a window learns it after creation.
    const Rect client = ClientRect();
    OnSize({client.Width(), client.Height()});
}

void GLView::PaintGL() {
    if (IsDrawingOutsidePaint()) {
        Invalidate();
        return;
    }
    // This also covers a missing surface, so surface_ can be used without a check below.
    if (!MakeCurrent()) return;
    OnGLPaint();
    surface_->SwapBuffers();
}

void GLView::OnDestroying() {
    // The context is released while its surface still exists.
    if (surface_) surface_->DoneCurrent();
    surface_.reset();
}

void GLView::OnSize(Size client) {
    if (surface_) surface_->Resize(client);
    OnGLResize(client.cx, client.cy);
}

bool GLView::MakeCurrent() { return surface_ && surface_->HasContext() && surface_->MakeCurrent(); }

void GLView::DoneCurrent() {
    if (surface_) surface_->DoneCurrent();
}

bool GLView::HasContext() const { return surface_ && surface_->HasContext(); }

bool GLView::IsDoubleBuffered() const { return HasContext() && surface_->IsDoubleBuffered(); }

Size GLView::FramebufferSize() const {
    if (surface_) return surface_->FramebufferSize();
    Rect client = ClientRect();
    return {client.Width(), client.Height()};
}

bool GLView::IsButtonDown(MouseButton button) const { return (heldButtons_ & ButtonBit(button)) != 0; }

void GLView::OnPaint(Painter& painter) {
    // PaintGL makes the same check, but returning here also keeps OnOverlay from drawing over a
    // frame that was not painted.
    if (IsDrawingOutsidePaint()) {
        Invalidate();
        return;
    }
    PaintGL();
    OnOverlay(painter);
}

void GLView::OnMouse(const MouseEvent& event) {
    // The second press of a double-click arrives as DoubleClick instead of Down, and it must set
    // the bit too.
    if (event.action == MouseAction::Down || event.action == MouseAction::DoubleClick)
        heldButtons_ |= ButtonBit(event.button);
    else if (event.action == MouseAction::Up)
        heldButtons_ &= ~ButtonBit(event.button);
    OnGLMouse(event);
}

}  // namespace ui
