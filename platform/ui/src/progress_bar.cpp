// ui::ProgressBar: state behind a lock, refreshed by one coalesced notice
// posted to the UI thread, so worker threads can drive it.

#include "runtime.h"
#include "ui/backend.h"
#include "ui/controls.h"

namespace ui {

void ProgressBar::SetRange(int lower, int upper) {
    {
        // The lock covers only the fields. RequestRefresh takes the queue's lock and calls the
        // backend, so mutex_ is let go first.
        std::lock_guard lock(mutex_);
        lower_ = lower;
        upper_ = upper;
    }
    RequestRefresh();
}

void ProgressBar::GetRange(int& lower, int& upper) const {
    std::lock_guard lock(mutex_);
    lower = lower_;
    upper = upper_;
}

// Puts in the new position and returns the old one. It takes no lock itself: the caller holds
// mutex_, which makes reading pos_ and storing pos_ + delta one step for other threads.
int ProgressBar::Store(int pos) {
    int previous = pos_;
    pos_ = pos;
    return previous;
}

int ProgressBar::SetPos(int pos) {
    int previous;
    {
        std::lock_guard lock(mutex_);
        previous = Store(pos);
    }
    RequestRefresh();
    return previous;
}

int ProgressBar::OffsetPos(int delta) {
    int previous;
    {
        std::lock_guard lock(mutex_);
        previous = Store(pos_ + delta);
    }
    RequestRefresh();
    return previous;
}

int ProgressBar::StepIt() {
    int previous;
    {
        std::lock_guard lock(mutex_);
        previous = Store(pos_ + step_);
    }
    RequestRefresh();
    return previous;
}

int ProgressBar::GetPos() const {
    std::lock_guard lock(mutex_);
    return pos_;
}

int ProgressBar::SetStep(int step) {
    std::lock_guard lock(mutex_);
    int previous = step_;
    step_ = step;
    return previous;
}

int ProgressBar::GetStep() const {
    std::lock_guard lock(mutex_);
    return step_;
}

void ProgressBar::SetBarText(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        // Setting the same text again posts no notice.
        if (barText_ == text) return;
        barText_ = std::string(text);
    }
    RequestRefresh();
}

std::string ProgressBar::GetBarText() const {
    std::lock_guard lock(mutex_);
    return barText_;
}

void ProgressBar::RequestRefresh() {
    if (refreshPending_.exchange(true)) return;  // one notice is on its way
    WindowHandle handle = Handle();
    if (handle.IsNull()) {
        // With no window there is nothing to notify. Leaving the flag set would make each later
        // call return early, and the bar would not refresh even once it has a window.
        refreshPending_ = false;
        return;
    }
    // The task keeps the handle instead of this, so a bar destroyed before the task runs resolves
    // to null and is left alone.
    PostTask([handle] {
        if (Window* window = handle.Resolve()) {
            auto* bar = static_cast<ProgressBar*>(window);
            // Cleared before notifying, so a change made by a worker during NotifyChanged posts a
            // new notice instead of being lost.
            bar->refreshPending_ = false;
            bar->NotifyChanged(Change::Content);
        }
    });
}

}  // namespace ui
