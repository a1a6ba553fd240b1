#pragma once
// The widget of a ui::GLView: a QOpenGLWidget with a compatibility-profile
// context (RGBA8, depth 16) whose set-up, size and frame run the view's
// hooks, with the overlay painted by a QPainter over the GL frame. The
// view's surface (QtGLSurface) is the widget's context.

#include <QOpenGLWidget>
#include <QPointer>

#include "ui/gl_view.h"

namespace ui::qt {

class QtBackend;

class QtGLSurface : public GLSurface {
public:
    std::vector<GLConfig> Configurations() const override;
    bool CreateContext(int index) override { return index == 0 && HasContext(); }
    bool HasContext() const override;
    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsDoubleBuffered() const override;
    Size FramebufferSize() const override;
    void Resize(Size) override {}    // the widget follows the window's geometry
    void SwapBuffers() override {}   // the widget swaps after its frame
    bool IsReady() const override { return false; }

    void Bind(QOpenGLWidget* widget) { widget_ = widget; }

private:
    QPointer<QOpenGLWidget> widget_;
};

class GLViewWidget : public QOpenGLWidget {
public:
    GLViewWidget(QtBackend& backend, WindowHandle window, QWidget* parent);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GLView* View() const;
    void Deliver(const MouseEvent& mouse);
    void SendMouse(MouseAction action, const QMouseEvent& event);

    QtBackend& backend_;
    WindowHandle window_;
};

}  // namespace ui::qt
