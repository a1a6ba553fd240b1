// The calculation message window.

#include "message_window.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "text.h"

namespace ui::qt {
namespace {

// The window the information window belongs to: the active window, else the
// first shown top-level window or dialog (a tool's window is a dialog).
QWidget* OwnerOf(const QWidget* self) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != self) return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != self && top->isVisible() && (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog))
            return top;
    return nullptr;
}

// The window manager's frame around a shown top-level window's client area.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

QRect PlaceMessageWindow(const QRect& frame, const QRect& owner, const QRect& screen, bool shownBefore) {
    QRect placed = frame;
    // Where it was (the user may have moved it) while wholly on screen;
    // otherwise at the owner's top right corner (or the screen's), pulled in
    // so that all of it shows.
    if (!shownBefore || !screen.contains(frame)) {
        const QRect anchor = owner.isValid() ? owner : screen;
        placed.moveTopRight(anchor.topRight());
    }
    placed.setSize(frame.size().boundedTo(screen.size()));
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

MessageListWindow::MessageListWindow()
    : window_(std::make_unique<QWidget>(nullptr, Qt::Tool)),
      list_(new QListWidget(window_.get())),
      progress_(new QProgressBar(window_.get())) {
    window_->setObjectName(QStringLiteral("calculationMessages"));
    window_->setWindowTitle(QStringLiteral("计算信息"));
    window_->resize(480, 240);
    auto* layout = new QVBoxLayout(window_.get());  // owned by the window
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_);
    layout->addWidget(progress_);
    // One line a message: the list lays out long runs without measuring each.
    list_->setUniformItemSizes(true);
    progress_->setRange(0, 100);
    progress_->setTextVisible(true);
}

MessageListWindow::~MessageListWindow() = default;

void MessageListWindow::Append(const calcframe::Message& message) {
    const QString text = DisplayText(message.text);
    std::lock_guard lock(mutex_);
    pending_.append(text);
    // The first line of a burst schedules the one addition of them all.
    if (pending_.size() == 1) QMetaObject::invokeMethod(window_.get(), [this] { AddPending(); }, Qt::QueuedConnection);
}

void MessageListWindow::Clear() {
    std::lock_guard lock(mutex_);
    // Lines appended before the clear go with it; the clear keeps its place
    // among the calls.
    pending_.clear();
    clearPending_ = true;
    QMetaObject::invokeMethod(window_.get(), [this] { AddPending(); }, Qt::QueuedConnection);
}

void MessageListWindow::AddPending() {
    QStringList lines;
    bool clear = false;
    {
        std::lock_guard lock(mutex_);
        lines.swap(pending_);
        std::swap(clear, clearPending_);
    }
    if (clear) list_->clear();
    if (lines.isEmpty()) return;
    list_->addItems(lines);
    list_->scrollToBottom();
}

void MessageListWindow::SetProgress(int percent) {
    QMetaObject::invokeMethod(window_.get(), [this, percent] { progress_->setValue(percent); }, Qt::QueuedConnection);
}

void MessageListWindow::SetWindowVisible(bool visible) {
    QMetaObject::invokeMethod(window_.get(), [this, visible] { visible ? ShowAboveOwner() : window_->hide(); },
                              Qt::QueuedConnection);
}

void MessageListWindow::ShowAboveOwner() {
    QWidget* owner = OwnerOf(window_.get());
    window_->winId();  // the native window, for its transient parent
    if (owner && window_->windowHandle() && owner->windowHandle())
        window_->windowHandle()->setTransientParent(owner->windowHandle());
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Placed by its frame, so that the title bar is on screen too; before
        // the first show its frame is not known yet and the owner's stands in.
        const QMargins margins = shownBefore_ || !owner ? FrameMargins(*window_) : FrameMargins(*owner);
        const QRect frame(window_->pos(), window_->size().grownBy(margins));
        const QRect placed = PlaceMessageWindow(frame, owner ? owner->frameGeometry() : QRect(),
                                                screen->availableGeometry(), shownBefore_);
        if (placed != frame) window_->setGeometry(placed.marginsRemoved(margins));
    }
    shownBefore_ = true;
    window_->show();
    window_->raise();
}

}  // namespace ui::qt
