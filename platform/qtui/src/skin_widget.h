#pragma once
// The Qt rendering of skin windows (platform/skinui): one frameless widget
// per skin window paints its control tree, feeds mouse and key events to
// the model window as user input, overlays a QLineEdit on each edit, drags
// the window where the skin's caption hit test says so, and keeps the
// window outline rounded. The popup menu is a Qt::Popup.

#include <map>
#include <string>

#include <QPointer>
#include <QWidget>

#include "ui/window.h"

class QLineEdit;
class QTimer;

namespace skinui {
class CWindowWnd;
}

namespace ui::qt {

class QtBackend;

class SkinWidget : public QWidget {
public:
    SkinWidget(QtBackend& backend, Window& host, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    skinui::CWindowWnd* Skin() const;
    void Mouse(MouseAction action, const QPointF& point, int wheelDelta = 0);
    // Repaints when the tree asked for it and keeps the edit overlays in
    // step with the edits.
    void Refresh();
    void SyncEdits();
    void UpdateMask();

    QtBackend& backend_;
    WindowHandle host_;
    QTimer* refresh_;
    std::map<std::string, QPointer<QLineEdit>> edits_;
};

// The widget of a skin window's model window.
QWidget* MakeSkinWidget(QtBackend& backend, Window& host);
// Whether the model window is a skin window's.
bool IsSkinHost(const Window& window);

}  // namespace ui::qt
