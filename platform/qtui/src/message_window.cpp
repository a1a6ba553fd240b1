// The calculation message window.

#include "message_window.h"

#include <QVBoxLayout>

#include "text.h"

namespace ui::qt {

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
    QMetaObject::invokeMethod(window_.get(), [this, visible] { window_->setVisible(visible); }, Qt::QueuedConnection);
}

}  // namespace ui::qt
