// Top-level windows, plain child windows, the model's border, the tab
// container and painted views.

#include "controls.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "backend.h"
#include "input.h"
#include "qtui/qpainter_painter.h"
#include "text.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

// A window's client area in its widget's pixels.
QRect ClientArea(const Window& window, const QWidget& widget) {
    const int border = BorderWidth(window);
    return widget.rect().adjusted(border, border, -border, -border);
}

}  // namespace

// A handle that no longer resolves counts as borderless, so the point is merely rounded. With a
// border, widget point (1, 1) becomes client (0, 0), and a point on the top left border pixel
// becomes (-1, -1).
QPoint ToClient(WindowHandle handle, QPointF point) {
    const Window* window = handle.Resolve();
    const int border = window ? BorderWidth(*window) : 0;
    return point.toPoint() - QPoint(border, border);
}

int BorderWidth(const Window& window) { return window.HasStyle(style::Border) ? 1 : 0; }

void PaintBorder(WindowHandle handle, QWidget& widget) {
    const Window* window = handle.Resolve();
    if (!window || BorderWidth(*window) == 0) return;
    QPainter painter(&widget);
    // Width 0 makes a cosmetic pen: one device pixel wide under every transform.
    painter.setPen(QPen(ToQColor(GetSysColor(SysColour::WindowText)), 0));
    painter.setBrush(Qt::NoBrush);
    // An outline reaches one pixel past the rectangle's width and height. A 100 × 50 widget
    // therefore draws a 99 × 49 rectangle, which puts the line on columns 0 and 99 and rows 0 and
    // 49; without the -1 the right and bottom edges would be cut off.
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

TopLevelWidget::TopLevelWidget(QtBackend& backend, WindowHandle window, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), backend_(backend), window_(window) {
    setSizeGripEnabled(false);
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event) {
    const int code = ToKeyCode(*event);
    if (code != key::Enter && code != key::Escape) {
        QWidget::keyPressEvent(event);  // not QDialog's: it would end or click by itself
        return;
    }
    event->accept();
    Window* self = backend_.WindowOf(this);
    if (!self) return;
    // The key belongs to the focus window when the model can take it there
    // (Enter and Esc then reach its innermost dialog, a page first).
    Window* target = backend_.WindowOf(focusWidget());
    // Without a visible, enabled focus window the key goes to the top-level window itself, so
    // Enter and Esc still reach the model after the focus control was hidden or disabled.
    if (!target || !target->IsWindowVisible() || !target->IsWindowEnabled()) target = self;
    const KeyEvent keyEvent{code, ToModifiers(event->modifiers())};
    backend_.UserAction(target->Handle(), [keyEvent](Window& w) { UserInput::Key(w, keyEvent); });
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
    event->ignore();  // the model decides; a destroyed window deletes the widget
    // The kind check guards the cast; for a top-level window that is not a dialog the close box
    // does nothing.
    backend_.UserAction(window_, [](Window& w) {
        if (w.GetKind() == Kind::Dialog) UserInput::Close(static_cast<Dialog&>(w));
    });
}

void TopLevelWidget::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Spontaneous events come from the window system. Those caused by setGeometry in the program
    // are not, so a move the model asked for is not sent back to it from here.
    if (event->spontaneous()) GeometryFromUser();
}

void TopLevelWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (event->spontaneous()) GeometryFromUser();
}

void TopLevelWidget::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    Window* window = window_.Resolve();
    // Show would make the window visible, so a state change on a window the model keeps hidden is
    // not passed on.
    if (!window || window->GetShowState() == ShowCmd::Hide) return;
    ShowCmd shown = ShowCmd::Show;
    // Minimised is tested first because Qt keeps the maximised flag on a window that is minimised
    // from that state; both tests would then be true.
    if (isMinimized())
        shown = ShowCmd::Minimized;
    else if (isMaximized())
        shown = ShowCmd::Maximized;
    // When the model's own Show caused the change, the states already agree and the call ends here
    // instead of going round again.
    if (window->GetShowState() != shown) window->Show(shown);
}

void TopLevelWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    PaintBorder(window_, *this);
}

void TopLevelWidget::GeometryFromUser() {
    Window* window = window_.Resolve();
    if (!window) return;
    const QRect g = geometry();
    // Right and bottom are exclusive in the model's rectangle, while QRect::right() is left +
    // width - 1. Left 10 and width 200 give 210 here, not 209, so the size survives the round
    // trip.
    const Rect rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    if (rect != window->GetRect()) window->Move(rect);
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    PaintBorder(window_, *this);
}

void ModelProgressBar::SetShownText(const QString& text) {
    // The base class knows nothing of text_, so a change has to ask for the repaint itself; an
    // equal text costs none.
    if (text_ == text) return;
    text_ = text;
    update();
}

TabContainer::TabContainer(QWidget* parent) : QWidget(parent) {
    bar_ = new QTabBar(this);  // owned by the container
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    bar_->setGeometry(0, 0, width(), kBarHeight);
}

void TabContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the bar, so its width has to follow the container here; its height stays
    // fixed.
    bar_->setGeometry(0, 0, width(), kBarHeight);
}

// The event for the bar itself is sent from within its constructor, before bar_ is assigned, hence
// the null test.
void TabContainer::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // Pages are created after the bar; the bar stays on top of them.
    if (event->added() && bar_ && event->child() != bar_) bar_->raise();
}

PaintedWidget::PaintedWidget(QtBackend& backend, WindowHandle window, QWidget* parent)
    : QWidget(parent), backend_(backend), window_(window) {
    // Without tracking, Qt reports moves only while a button is held, and the view would miss
    // plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    Window* window = window_.Resolve();
    if (!window) return;
    {
        // This scope ends the painter before PaintBorder opens its own: a widget takes one active
        // painter at a time.
        QPainter painter(this);
        const QRect client = ClientArea(*window, *this);
        // The clip is set before the translation, so it is in widget pixels; afterwards (0, 0) is
        // the client's top left corner for OnPaint.
        painter.setClipRect(client);
        painter.translate(client.topLeft());
        QPainterPainter adapter(painter);
        window->OnPaint(adapter);
    }
    // Last: the view's own clip changes may have let it paint over the border.
    PaintBorder(window_, *this);
}

void PaintedWidget::SendMouse(MouseAction action, const QMouseEvent& event) {
    const MouseEvent mouse = ToMouseEvent(window_, action, event);
    backend_.UserAction(window_, [mouse](Window& w) { UserInput::Mouse(w, mouse); });
}

void PaintedWidget::mousePressEvent(QMouseEvent* event) { SendMouse(MouseAction::Down, *event); }
void PaintedWidget::mouseReleaseEvent(QMouseEvent* event) { SendMouse(MouseAction::Up, *event); }
void PaintedWidget::mouseMoveEvent(QMouseEvent* event) { SendMouse(MouseAction::Move, *event); }
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* event) { SendMouse(MouseAction::DoubleClick, *event); }

void PaintedWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    const MouseEvent mouse = ToWheelEvent(window_, *event);
    backend_.UserAction(window_, [mouse](Window& w) { UserInput::Mouse(w, mouse); });
}

void PaintedWidget::keyPressEvent(QKeyEvent* event) {
    const int code = ToKeyCode(*event);
    // Code 0 means the key has no model code; the base class ignores such a key, so Qt offers it
    // to the parent.
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // An Enter or Esc left unaccepted would climb to TopLevelWidget and reach the model a second
    // time.
    event->accept();
    const KeyEvent keyEvent{code, ToModifiers(event->modifiers())};
    backend_.UserAction(window_, [keyEvent](Window& w) { UserInput::Key(w, keyEvent); });
}

}  // namespace ui::qt
