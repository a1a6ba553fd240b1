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
    progress_->setRange(0, 100);
    progress_->setTextVisible(true);
}

MessageListWindow::~MessageListWindow() = default;

void MessageListWindow::Append(const calcframe::Message& message) {
    const QString text = DisplayText(message.text);
    QMetaObject::invokeMethod(window_.get(), [this, text] {
        list_->addItem(text);
        list_->scrollToBottom();
    }, Qt::QueuedConnection);
}

void MessageListWindow::Clear() {
    QMetaObject::invokeMethod(window_.get(), [this] { list_->clear(); }, Qt::QueuedConnection);
}

void MessageListWindow::SetProgress(int percent) {
    QMetaObject::invokeMethod(window_.get(), [this, percent] { progress_->setValue(percent); }, Qt::QueuedConnection);
}

void MessageListWindow::SetWindowVisible(bool visible) {
    QMetaObject::invokeMethod(window_.get(), [this, visible] { window_->setVisible(visible); }, Qt::QueuedConnection);
}

}  // namespace ui::qt
