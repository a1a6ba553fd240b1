/*
 * Keeps the message list, the progress value and the message window's state in one shared
 * SinkState and mirrors changes to a MessageView when one is set. Each public function takes the
 * mutex and then uses the helpers, which expect it to be held already. tell_error offers its code
 * to HandleSwitch first and records only what is no switch, while Show_JsInfo records directly.
 */
#include "calcframe/messages.h"

#include <algorithm>
#include <mutex>

#include "calcframe/globals.h"

namespace calcframe {
namespace {

struct SinkState {
    std::mutex mutex;
    std::vector<Message> messages;
    // Called with the mutex held, so a view must not call back into the public functions here from
    // the same thread.
    MessageView* view = nullptr;
    int quietDepth = 0;
    bool hidden = false;   // -9999 "TRUE" is in force
    bool visible = false;  // the view's window is shown
    int progress = 0;
};

SinkState& Sink() {
    static SinkState state;
    return state;
}

void ShowWindow(SinkState& s, bool show) {
    // Without a view this stays false, so a message arriving after a view is set can still open
    // the window.
    s.visible = show && s.view;
    if (s.view) s.view->SetWindowVisible(show);
}

// Handles a switch code; false when the code is an ordinary message.
bool HandleSwitch(SinkState& s, int code, std::string_view text) {
    const bool on = text == "TRUE";
    const bool off = text == "FALSE";
    switch (code) {
    case -1111:
        s.messages.clear();
        if (s.view) s.view->Clear();
        JS_ERROR_CODE = 0;
        return true;
    case -8888:
    case -8889:
        // Quiet sections nest: FALSE, FALSE, TRUE leaves the depth at 1. A surplus TRUE stops at
        // 0, and other texts change nothing.
        if (off) ++s.quietDepth;
        if (on && s.quietDepth > 0) --s.quietDepth;
        return true;
    case -9999:
        if (on) {
            s.hidden = true;
            ShowWindow(s, false);
        } else if (off) {
            s.hidden = false;
            ShowWindow(s, true);
        }
        return true;
    default:
        return false;
    }
}

void Record(SinkState& s, int code, std::string text) {
    s.messages.push_back({code, std::move(text)});
    if (s.view) s.view->Append(s.messages.back());
    // A quiet or hidden state holds back only the opening of the window; the message is stored and
    // appended regardless.
    if (code >= kEngineerMessageCode && s.quietDepth == 0 && !s.hidden && !s.visible) ShowWindow(s, true);
}

}  // namespace

void SetMessageView(MessageView* view) {
    SinkState& s = Sink();
    std::lock_guard lock(s.mutex);
    // The pointer is not owned: set null before the view is destroyed. Earlier messages are not
    // replayed to a new view.
    s.view = view;
    s.visible = false;
}

std::vector<Message> Messages() {
    SinkState& s = Sink();
    std::lock_guard lock(s.mutex);
    return s.messages;
}

int QuietDepth() {
    SinkState& s = Sink();
    std::lock_guard lock(s.mutex);
    return s.quietDepth;
}

int LastProgress() {
    SinkState& s = Sink();
    std::lock_guard lock(s.mutex);
    return s.progress;
}

void ResetMessageState() {
    SinkState& s = Sink();
    std::lock_guard lock(s.mutex);
    s.messages.clear();
    s.quietDepth = 0;
    s.hidden = false;
    s.progress = 0;
    if (s.view) {
        s.view->Clear();
        s.view->SetProgress(0);
    }
    // A new calculation starts with the window closed: an empty window
    // tells nothing, and the first message that asks for it opens it again.
    if (s.visible) ShowWindow(s, false);
}

}  // namespace calcframe

void tell_error(int code, std::string_view text) {
    calcframe::SinkState& s = calcframe::Sink();
    std::lock_guard lock(s.mutex);
    if (!calcframe::HandleSwitch(s, code, text)) calcframe::Record(s, code, std::string(text));
}

void Show_JsInfo(const std::string& text) {
    calcframe::SinkState& s = calcframe::Sink();
    std::lock_guard lock(s.mutex);
    calcframe::Record(s, calcframe::kInfoCode, text);
}

void Show_JsProgress(int percent) {
    calcframe::SinkState& s = calcframe::Sink();
    std::lock_guard lock(s.mutex);
    s.progress = std::clamp(percent, 0, 100);
    if (s.view) s.view->SetProgress(s.progress);
}

bool IsJsxxVisible() {
    calcframe::SinkState& s = calcframe::Sink();
    std::lock_guard lock(s.mutex);
    return s.visible;
}
