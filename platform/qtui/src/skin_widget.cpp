// The widget of a skin window.

#include "skin_widget.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <skinui/host.h>
#include <skinui/skin_painting.h>
#include <skinui/paint_manager.h>
#include <skinui/window.h>

#include "backend.h"
#include "input.h"
#include "qtui/qpainter_painter.h"
#include "text.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

using skinui::CWindowWnd;
using skinui::SkinHost;

// How often the tree is looked at for changes made outside user input
// (one window recolouring another, a page rebuilt).
constexpr int kRefreshMs = 30;

// Runs a skin window inside a frameless Qt widget. Mouse and key events go through
// QtBackend::UserAction to the model window; after them, and also on a timer, Refresh repaints if
// the skin asks for it and brings the edit overlays into line. The model window is held as a
// handle and looked up at each use, so it may go before the widget does; painting then leaves a
// plain background. Moves and closes by the user are reported to the skin the same way.
Qt::WindowFlags FlagsOf(const SkinHost& host) {
    switch (host.GetHostKind()) {
        case skinui::HostKind::Menu: return Qt::Popup | Qt::FramelessWindowHint;
        case skinui::HostKind::Tool: return Qt::Tool | Qt::FramelessWindowHint;
        case skinui::HostKind::Normal: break;
    }
    // An owned window is a dialog: only then does the X window carry
    // WM_TRANSIENT_FOR, which keeps it above its owner.
    return (host.GetOwner() != nullptr ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
}

SkinHost* HostOf(WindowHandle handle) { return dynamic_cast<SkinHost*>(handle.Resolve()); }

}  // namespace

bool IsSkinHost(const Window& window) { return dynamic_cast<const SkinHost*>(&window) != nullptr; }

// The host must be a skin host (see IsSkinHost): the constructor and the callbacks cast it without
// a check.
QWidget* MakeSkinWidget(QtBackend& backend, Window& host) {
    return new SkinWidget(backend, host, backend.OwnerWidget(host.GetOwner()));
}

SkinWidget::SkinWidget(QtBackend& backend, Window& host, QWidget* parent)
    : QWidget(parent, FlagsOf(static_cast<SkinHost&>(host))),
      backend_(backend),
      host_(host.Handle()),
      refresh_(new QTimer(this)) {
    // Without tracking Qt sends moves only while a button is down, and hovering would reach no
    // control.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // This tells Qt not to clear the widget beforehand, so paintEvent has to cover the whole area
    // itself, which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(refresh_, &QTimer::timeout, this, [this] { Refresh(); });
    refresh_->start(kRefreshMs);
}

CWindowWnd* SkinWidget::Skin() const {
    SkinHost* host = HostOf(host_);
    return host != nullptr ? host->SkinWindow() : nullptr;
}

void SkinWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    CWindowWnd* skin = Skin();
    if (!skin || !skin->GetManager()) return;
    QPainterPainter adapter(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    skinui::PaintSkin(adapter, *skin->GetManager());
}

void SkinWidget::Refresh() {
    CWindowWnd* skin = Skin();
    if (skin == nullptr || skin->GetManager() == nullptr) return;
    if (skin->GetManager()->TakeInvalidated()) update();
    SyncEdits();
}

void SkinWidget::SyncEdits() {
    CWindowWnd* skin = Skin();
    skinui::CPaintManagerUI* manager = skin != nullptr ? skin->GetManager() : nullptr;
    if (manager == nullptr || manager->GetRoot() == nullptr) return;
    std::map<std::string, QPointer<QLineEdit>> seen;
    manager->GetRoot()->FindControl([&](skinui::CControlUI& control) {
        auto* edit = dynamic_cast<skinui::CEditUI*>(&control);
        // Overlays are matched to edits by name, so a rebuilt tree with the same names keeps its
        // line edits with their cursor and focus; an unnamed edit gets none. Returning false makes
        // the search go on through the tree.
        if (edit == nullptr || edit->GetName().empty()) return false;
        QPointer<QLineEdit> line = edits_.count(edit->GetName()) ? edits_[edit->GetName()] : nullptr;
        if (!line) {
            line = new QLineEdit(this);
            line->setFrame(false);
            const std::string name = edit->GetName();
            // textEdited fires for the user's typing and not for setText, so the sync below does
            // not send the model's own text back to it. The name is captured and not the control,
            // which may be gone by then.
            connect(line, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                const std::string typed = FromQt(text);
                backend_.UserAction(host_, [&](Window& w) { static_cast<SkinHost&>(w).EnterEditText(name, typed); });
            });
        }
        const skinui::RECT pos = edit->GetPos();
        const int border = edit->GetBorderSize();
        // The overlay leaves the painted border free: an edit starting at 10 and 100 wide, with a
        // border of 1, gets a line at 11 that is 98 wide.
        const QRect target(pos.left + border, pos.top + border, pos.Width() - 2 * border, pos.Height() - 2 * border);
        if (line->geometry() != target) line->setGeometry(target);
        // The two being equal means that they disagree: one says hidden while the other says
        // shown, or the reverse.
        if (line->isHidden() == edit->IsShown()) line->setVisible(edit->IsShown());
        line->setReadOnly(edit->IsReadOnly());
        line->setMaxLength(edit->GetMaxChar() > 0 ? edit->GetMaxChar() : 32767);
        const QString text = ToQt(edit->GetText());
        // setText moves the cursor to the end, so it is called only for a real difference;
        // otherwise each timer tick would disturb the user's typing.
        if (line->text() != text) line->setText(text);
        seen[edit->GetName()] = line;
        return false;
    });
    // These lines have lost their edit. deleteLater waits for the event loop, so a line is not
    // destroyed inside one of its own signals.
    for (auto& [name, line] : edits_)
        if (!seen.count(name) && line) line->deleteLater();
    edits_ = std::move(seen);
}

void SkinWidget::Mouse(MouseAction action, const QPointF& point, int wheelDelta) {
    MouseEvent event;
    event.action = action;
    event.button = action == MouseAction::Move || action == MouseAction::Wheel ? MouseButton::None : MouseButton::Left;
    event.point = {static_cast<int>(point.x()), static_cast<int>(point.y())};
    event.wheelDelta = wheelDelta;
    backend_.UserAction(host_, [&event](Window& w) { UserInput::Mouse(w, event); });
    Refresh();
}

void SkinWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (CWindowWnd* skin = Skin()) {
        const QPoint global = event->globalPosition().toPoint();
        const skinui::LRESULT hit = skin->SendMessage(skinui::WM_NCHITTEST, 0, skinui::MAKELPARAM(global.x(), global.y()));
        // On the caption the window system does the dragging and the skin gets no Down. If the
        // system declines, the press goes on as an ordinary one.
        if (hit == skinui::HTCAPTION && windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
    }
    Mouse(MouseAction::Down, event->position());
}

void SkinWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Mouse(MouseAction::Up, event->position());
}

void SkinWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Mouse(MouseAction::DoubleClick, event->position());
}

void SkinWidget::mouseMoveEvent(QMouseEvent* event) { Mouse(MouseAction::Move, event->position()); }

void SkinWidget::wheelEvent(QWheelEvent* event) {
    Mouse(MouseAction::Wheel, event->position(), event->angleDelta().y());
}

// A point outside the widget takes the pointer off the controls, so that none stays hot.
void SkinWidget::leaveEvent(QEvent*) { Mouse(MouseAction::Move, QPointF(-1, -1)); }

void SkinWidget::keyPressEvent(QKeyEvent* event) {
    const int code = ToKeyCode(*event);
    if (code == 0) return;
    backend_.UserAction(host_, [code](Window& w) { UserInput::Key(w, KeyEvent{code, 0}); });
    Refresh();
}

void SkinWidget::UpdateMask() {
    CWindowWnd* skin = Skin();
    // Nothing is cut while the window is minimized; changeEvent calls this again when the window
    // state changes.
    if (skin == nullptr || skin->GetManager() == nullptr || isMinimized()) return;
    const skinui::SIZE round = skin->GetManager()->GetRoundCorner();
    if (round.cx <= 0 && round.cy <= 0) {
        clearMask();
        return;
    }
    // The rounded outline from (0, 0) to (width + 1, height + 1).
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), round.cx / 2.0, round.cy / 2.0);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void SkinWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateMask();
}

void SkinWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) UpdateMask();
}

void SkinWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves that come from the window system are spontaneous; the program's own stop here. The
    // position is compared as well, so one the model already has is not reported.
    if (!event->spontaneous()) return;
    const QPoint at = pos();
    backend_.UserAction(host_, [at](Window& w) {
        if (w.GetRect().left != at.x() || w.GetRect().top != at.y()) static_cast<SkinHost&>(w).UserMoved(at.x(), at.y());
    });
}

// Qt hides a widget whose close event is accepted. Ignored, it stays up until the skin has dealt
// with WM_CLOSE.
void SkinWidget::closeEvent(QCloseEvent* event) {
    event->ignore();  // the window decides, as for its own close button
    backend_.UserAction(host_, [](Window& w) {
        if (CWindowWnd* skin = static_cast<SkinHost&>(w).SkinWindow()) skin->SendMessage(skinui::WM_CLOSE);
    });
}

void SkinWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A popup menu hides itself when the user clicks elsewhere: that closes
    // the menu.
    SkinHost* host = HostOf(host_);
    if (!event->spontaneous() || host == nullptr || host->GetHostKind() != skinui::HostKind::Menu) return;
    backend_.UserAction(host_, [](Window& w) {
        if (CWindowWnd* skin = static_cast<SkinHost&>(w).SkinWindow(); skin && skin->IsWindow()) skin->Close(skinui::IDCANCEL);
    });
}

}  // namespace ui::qt
