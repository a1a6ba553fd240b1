// The calculation message window.

#include "message_window.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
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

// The window manager's frame around a shown top-level window's client area
// (none before the window manager framed it).
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// How often in a row the window is moved again while it stays over its
// owner or off the screen: a window manager that keeps moving it back is
// not fought for ever.
constexpr int kMaxPlacementsInARow = 20;

}  // namespace

QRect PlaceMessageWindow(const QRect& frame, const QSize& wanted, const QRect& owner, const QRect& screen,
                         bool shownBefore) {
    const QSize size = wanted.boundedTo(screen.size());
    // Where the user put it, while wholly on screen and clear of the owner.
    if (shownBefore && screen.contains(frame) && !frame.intersects(owner)) return frame;
    if (!owner.isValid()) return {QPoint(screen.right() - size.width() + 1, screen.top()), size};
    const auto clampedTop = [&](int top, int height) {
        return std::clamp(top, screen.top(), screen.bottom() - height + 1);
    };
    const auto clampedLeft = [&](int left) { return std::clamp(left, screen.left(), screen.right() - size.width() + 1); };
    // Beside the owner, its top level with the owner's: right, else left.
    const int top = clampedTop(owner.top(), size.height());
    if (screen.right() - owner.right() >= size.width()) return {QPoint(owner.right() + 1, top), size};
    if (owner.left() - screen.left() >= size.width()) return {QPoint(owner.left() - size.width(), top), size};
    // Along its lower edge, as low as the room below allows.
    const int below = std::min(size.height(), screen.bottom() - owner.bottom());
    if (below >= kMinMessageWindowHeight)
        return {QPoint(clampedLeft(owner.left()), owner.bottom() + 1), QSize(size.width(), below)};
    // Else along its upper edge (an owner low on the screen).
    const int above = std::min(size.height(), owner.top() - screen.top());
    if (above >= kMinMessageWindowHeight)
        return {QPoint(clampedLeft(owner.left()), owner.top() - above), QSize(size.width(), above)};
    // An owner that fills the screen: its lower left corner, away from its
    // title bar and the buttons at its lower right.
    const int height = std::min(size.height(), kMinMessageWindowHeight);
    return {QPoint(screen.left(), screen.bottom() - height + 1), QSize(size.width(), height)};
}

MessageListWindow::MessageListWindow()
    : window_(std::make_unique<QWidget>(nullptr, Qt::Tool)),
      list_(new QListWidget(window_.get())),
      progress_(new QProgressBar(window_.get())) {
    window_->setObjectName(QStringLiteral("calculationMessages"));
    window_->setWindowTitle(QStringLiteral("计算信息"));
    window_->resize(kMessageWindowSize);
    // Shown without taking the focus from the tool's window.
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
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
    Place(owner);
    shownBefore_ = true;
    placementsLeft_ = kMaxPlacementsInARow;
    FollowOwner(owner);
    window_->show();
    window_->raise();
}

bool MessageListWindow::Place(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    // Placed by its frame, so that the title bar is on screen too. Until the
    // window manager framed it (a moment after each show) its frame is not
    // known, and the owner's stands in: taken as none, the title bar would
    // go above the planned top, off the screen or over the owner.
    const QMargins own = FrameMargins(*window_);
    const QMargins margins = own.isNull() && owner ? FrameMargins(*owner) : own;
    const QRect frame(window_->pos(), window_->size().grownBy(margins));
    const QRect placed = PlaceMessageWindow(frame, kMessageWindowSize.grownBy(margins),
                                            owner ? owner->frameGeometry() : QRect(), screen->availableGeometry(),
                                            shownBefore_);
    if (placed == frame) return false;
    window_->setGeometry(placed.marginsRemoved(margins));
    return true;
}

void MessageListWindow::FollowOwner(QWidget* owner) {
    for (const QMetaObject::Connection& connection : placementWatches_) QObject::disconnect(connection);
    placementWatches_.clear();
    QWindow* handle = owner ? owner->windowHandle() : nullptr;
    if (!handle) return;
    // A tool's window grows when its panels come (a run's end): the window
    // steps out of its way again. So it does when the window manager, as it
    // frames the window, puts it over the owner or partly off the screen.
    const auto stepAside = [this, followed = QPointer<QWidget>(owner)] {
        if (!followed || !window_->isVisible()) return;
        const QRect frame = window_->frameGeometry();
        const QScreen* screen = followed->screen();
        if (!frame.intersects(followed->frameGeometry()) && (!screen || screen->availableGeometry().contains(frame))) {
            placementsLeft_ = kMaxPlacementsInARow;
            return;
        }
        if (placementsLeft_ > 0 && Place(followed)) --placementsLeft_;
    };
    QWindow* self = window_->windowHandle();
    for (QWindow* window : {handle, self}) {
        if (!window) continue;
        for (auto change : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            placementWatches_.push_back(QObject::connect(window, change, window_.get(), stepAside, Qt::QueuedConnection));
    }
}

}  // namespace ui::qt
