#pragma once
// The calculation message window: calcframe's message view as a non-modal
// tool window with the message list and a progress bar. The sink calls it
// from any thread; every call is queued to the UI thread, and messages that
// come in a burst (a calculation's thousands of lines) are added to the
// list together, in one layout of it.

#include <memory>
#include <mutex>
#include <vector>

#include <QListWidget>
#include <QProgressBar>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "calcframe/messages.h"

namespace ui::qt {

// The information window's size when it is placed, and its least height
// when it is cut to the room left.
inline constexpr QSize kMessageWindowSize(480, 240);
inline constexpr int kMinMessageWindowHeight = 120;

// Where the information window goes when shown, so that it covers nothing
// of the window it belongs to: `frame` where the user put it, when shown
// before, wholly on the screen and clear of the owner; else a frame of the
// `wanted` size beside the owner (right, else left), else along its lower
// edge (else its upper edge), cut to the room there; an owner that leaves
// no such room gets it at the screen's lower left corner. Without owner: the
// screen's top right corner. Always on the screen.
QRect PlaceMessageWindow(const QRect& frame, const QSize& wanted, const QRect& owner, const QRect& screen,
                         bool shownBefore);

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
    // Shows the window on screen beside the window it belongs to, kept
    // above it.
    void ShowAboveOwner();
    // Moves the window clear of `owner` (PlaceMessageWindow); true when it
    // moved.
    bool Place(QWidget* owner);
    // While shown, the window moves clear of `owner` again whenever the
    // owner's move or growth, or the window manager's placing of the window
    // itself, brings it over the owner or off the screen.
    void FollowOwner(QWidget* owner);
    // The pending lines into the list (UI thread).
    void AddPending();

    std::mutex mutex_;
    QStringList pending_;  // guarded by mutex_
    bool clearPending_ = false;  // guarded by mutex_
    bool shownBefore_ = false;  // UI thread
    int placementsLeft_ = 0;    // UI thread: placements again before one that holds
    std::vector<QMetaObject::Connection> placementWatches_;  // UI thread
    std::unique_ptr<QWidget> window_;
    QListWidget* list_;
    QProgressBar* progress_;
};

}  // namespace ui::qt
