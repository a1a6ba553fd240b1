#pragma once
// The calculation message window: calcframe's message view as a non-modal
// tool window with the message list and a progress bar. The sink calls it
// from any thread; every call is queued to the UI thread.

#include <memory>

#include <QListWidget>
#include <QProgressBar>
#include <QWidget>

#include "calcframe/messages.h"

namespace ui::qt {

class MessageListWindow : public calcframe::MessageView {
public:
    MessageListWindow();
    ~MessageListWindow() override;

    QWidget* Widget() const { return window_.get(); }

    void Append(const calcframe::Message& message) override;
    void Clear() override;
    void SetProgress(int percent) override;
    void SetWindowVisible(bool visible) override;

private:
    std::unique_ptr<QWidget> window_;
    QListWidget* list_;
    QProgressBar* progress_;
};

}  // namespace ui::qt
