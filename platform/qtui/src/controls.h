#pragma once
// The widget classes that differ from plain Qt widgets: top-level windows
// whose keys and close box belong to the model, plain child windows,
// buttons whose check the model sets, the tab control's container, painted
// views and the scroll bar.

#include <QCheckBox>
#include <QDialog>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include "ui/window.h"

namespace ui::qt {

class QtBackend;

// The width of the model's border (style::Border): 1 or 0. The window's
// client area, and the children placed in it, start that far inside its
// rectangle on every side.
int BorderWidth(const Window& window);
// Draws the border of the window behind `handle` (when it has one) along
// the widget's edge, on top of what the widget painted.
void PaintBorder(WindowHandle handle, QWidget& widget);
// A widget point in the window's client pixels (inside its border).
QPoint ToClient(WindowHandle handle, QPointF point);

// A top-level model window. Qt never ends or clicks anything itself: Enter
// and Esc that the focus widget left go to the model, which applies the
// dialog's rule; the close box asks the model; user moves and resizes
// become the model's rectangle.
class TopLevelWidget : public QDialog {
public:
    TopLevelWidget(QtBackend& backend, WindowHandle window, QWidget* parent, Qt::WindowFlags flags);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A window maximised, minimised or restored by the user or the window
    // manager tells the model, so that the model's next show keeps it so.
    void changeEvent(QEvent* event) override;

private:
    void GeometryFromUser();

    QtBackend& backend_;
    WindowHandle window_;
};

// A plain child window (a page, a frame): its border is painted here; Qt
// widgets of other kinds draw frames of their own.
class ContainerWidget : public QWidget {
public:
    ContainerWidget(WindowHandle window, QWidget* parent) : QWidget(parent), window_(window) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowHandle window_;
};

// A check box or radio button that only reports clicks; its check is the
// model's.
template <class Base>
class ReportingButton : public Base {
public:
    using Base::Base;

protected:
    void nextCheckState() override {}
};
using ModelCheckBox = ReportingButton<QCheckBox>;
using ModelRadioButton = ReportingButton<QRadioButton>;

// A progress bar whose text is shown as it is (Qt's own format would
// expand "%p" and its kin in a caller's text).
class ModelProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    void SetShownText(const QString& text);
    QString text() const override { return text_; }

private:
    QString text_;
};

// The tab control: a bar of fixed height at the top, the model's children
// (the pages) placed absolutely below it.
class TabContainer : public QWidget {
public:
    static constexpr int kBarHeight = 22;
    explicit TabContainer(QWidget* parent);
    QTabBar* Bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QTabBar* bar_ = nullptr;
};

// A painted view: OnPaint through a QPainterPainter in client pixels (inside
// the border), mouse and keys to the model in client pixels.
class PaintedWidget : public QWidget {
public:
    PaintedWidget(QtBackend& backend, WindowHandle window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SendMouse(MouseAction action, const QMouseEvent& event);

    QtBackend& backend_;
    WindowHandle window_;
};

}  // namespace ui::qt
