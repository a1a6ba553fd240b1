#pragma once
// The calculation message window: calcframe's message view as a non-modal
// tool window with the message list and a progress bar. The sink calls it
// from any thread; every call is queued to the UI thread, and messages that
// come in a burst (a calculation's thousands of lines) are added to the
// list together, in one layout of it.

#include <memory>
#include <mutex>

#include <QListWidget>
#include <QProgressBar>
#include <QRect>
#include <QWidget>

#include "calcframe/messages.h"

namespace ui::qt {

// Where the information window goes when shown: where it was, when shown
// before and wholly on the screen's free area; else at the owner's top
// right corner (the screen's without owner). Always moved and cut to lie on
// the screen.
QRect PlaceMessageWindow(const QRect& frame, const QRect& owner, const QRect& screen, bool shownBefore);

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
    // Shows the window on screen, kept above the window it belongs to.
    void ShowAboveOwner();
    // The pending lines into the list (UI thread).
    void AddPending();

    std::mutex mutex_;
    QStringList pending_;  // guarded by mutex_
    bool clearPending_ = false;  // guarded by mutex_
    bool shownBefore_ = false;  // UI thread
    std::unique_ptr<QWidget> window_;
    QListWidget* list_;
    QProgressBar* progress_;
};

}  // namespace ui::qt
