#pragma once
// ui::GLView: a window drawn with OpenGL. The backend gives it a surface
// (Backend::CreateGLSurface); without one the view has no context, which is
// valid: it then paints only its overlay. Painting runs OnGLPaint with the
// context current, swaps, then OnOverlay into the window's painter, so the
// overlay lies over the GL frame. Held mouse buttons are tracked here from
// the downs and ups the view receives.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/window.h"

#include "ui_export.h"

namespace ui {

// One configuration a surface can give its context.
struct GLConfig {
    bool drawToWindow = true;
    bool drawToBitmap = false;
    bool doubleBuffered = false;
    bool software = false;  // a generic (unaccelerated) implementation
    int colourBits = 0;
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int accumBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

// What a backend offers a GL view to draw into.
class UI_EXPORT GLSurface {
public:
    virtual ~GLSurface();
    // The configurations a context may be made with, in the surface's order.
    virtual std::vector<GLConfig> Configurations() const = 0;
    // Makes the context with configuration `index`; false leaves none.
    virtual bool CreateContext(int index) = 0;
    virtual bool HasContext() const = 0;
    virtual bool MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    virtual bool IsDoubleBuffered() const = 0;
    virtual Size FramebufferSize() const = 0;
    virtual void Resize(Size size) = 0;
    virtual void SwapBuffers() = 0;
    // False while the backend's context comes later (a widget not yet
    // shown); the backend then calls GLView::InitializeGL itself.
    virtual bool IsReady() const { return true; }
};

// The pointer shapes of a GL view: the two standard arrows, the view's own
// shapes (numbered as their cursor resources) and an image of its own.
enum class CursorShape {
    Arrow,
    UpArrow,
    Pan = 32738,
    ZoomWindow = 32739,
    Zoom = 32740,
    Rotate = 32756,
    Image,
};

struct ViewCursor {
    CursorShape shape = CursorShape::Arrow;
    // Image only: size × size pixels 0x00RRGGBB, row by row, a mask byte per
    // pixel (non-zero: transparent) and the hot spot.
    int size = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> mask;
    int hotX = 0;
    int hotY = 0;
};

class UI_EXPORT GLView : public Window {
public:
    GLView() : Window(Kind::GLView) {}
    ~GLView() override;

    bool MakeCurrent();
    void DoneCurrent();
    bool HasContext() const;
    bool IsDoubleBuffered() const;
    // The surface's pixels (the client size without a surface).
    Size FramebufferSize() const;
    // The backend shows it after the event being handled.
    void SetCursor(ViewCursor cursor) { cursor_ = std::move(cursor); }
    const ViewCursor& GetCursor() const { return cursor_; }
    GLSurface* Surface() const { return surface_.get(); }

    // Mouse buttons held now (as tracked from downs and ups).
    bool IsButtonDown(MouseButton button) const;

    // Drawing outside a paint (compiling display lists, say) while windows
    // repaint at once (a progress window's steps): a synchronous repaint may
    // run other contexts (another view's frame, the front end's compositor),
    // so the view is made current again after each, and its own frames are
    // put off (asked again) until the scope ends. Scopes nest.
    class UI_EXPORT DrawingScope {
    public:
        explicit DrawingScope(GLView& view);
        ~DrawingScope();
        DrawingScope(const DrawingScope&) = delete;
        DrawingScope& operator=(const DrawingScope&) = delete;

    private:
        WindowHandle previous_;
    };
    // Inside a DrawingScope of this view.
    bool IsDrawingOutsidePaint() const;

    void OnPaint(Painter& painter) override;
    void OnMouse(const MouseEvent& event) override;

    // For backends that drive the surface: the set-up once the context
    // exists (OnGLInit, then OnGLResize with the client size), the GL frame
    // with the context current, and the overlay over it. OnPaint runs the
    // last two.
    void InitializeGL();
    void PaintGL();
    void ResizeGL(int width, int height) { OnGLResize(width, height); }
    void PaintOverlay(Painter& painter) { OnOverlay(painter); }

protected:
    // After creation, with the surface (if any) known; OnGLResize follows
    // with the first size.
    virtual void OnGLInit() {}
    // With the context current.
    virtual void OnGLPaint() {}
    virtual void OnGLResize(int /*width*/, int /*height*/) {}
    // Drawn over the GL frame.
    virtual void OnOverlay(Painter& /*painter*/) {}
    // Mouse input after the held buttons are updated.
    virtual void OnGLMouse(const MouseEvent& /*event*/) {}

    void OnCreated() override;
    void OnDestroying() override;
    void OnSize(Size client) override;

private:
    std::unique_ptr<GLSurface> surface_;
    ViewCursor cursor_;
    unsigned heldButtons_ = 0;
};

}  // namespace ui
