/*
 * Sends each message box to a replaceable backend and returns the button it answers with.
 * MessageBox uses the installed backend, or one that prints to stderr when none is set. The
 * recording backend keeps the requests and replies from a queue. Both backends here take their
 * default from DefaultAnswer, which, like IsValidAnswer, reads the button list for the box's type.
 */
#include "winport/message_box.h"

#include <cstdio>
#include <span>

#include "winport/encoding.h"

namespace winport {

namespace {

// The buttons a box shows, in order; a type we do not know shows OK.
std::span<const int> Buttons(unsigned flags) {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr int ok[] = {IDOK};
    static constexpr int okCancel[] = {IDOK, IDCANCEL};
    static constexpr int yesNoCancel[] = {IDYES, IDNO, IDCANCEL};
    static constexpr int yesNo[] = {IDYES, IDNO};
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return okCancel;
    case MB_YESNOCANCEL: return yesNoCancel;
    case MB_YESNO: return yesNo;
    default: return ok;
    }
}

class StderrMessageBoxBackend : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override {
        // The caption may be a title from a command line: never raw bytes.
        const std::string line = EscapeControlCharacters(request.caption) + ": " + request.text + "\n";
        std::fputs(line.c_str(), stderr);
        // Doesn't wait for input: the caller gets the box's default button at once.
        return DefaultAnswer(request.flags);
    }
};

StderrMessageBoxBackend& DefaultBackend() {
    static StderrMessageBoxBackend backend;
    return backend;
}

std::mutex& BackendMutex() {
    static std::mutex mutex;
    return mutex;
}

// Not owned: whoever installs a backend must keep it alive until it is replaced and any Show call
// running on it has returned, since the lock is released before Show starts.
MessageBoxBackend* installedBackend = nullptr;  // guarded by BackendMutex()

MessageBoxBackend& CurrentBackend() {
    std::lock_guard lock(BackendMutex());
    return installedBackend != nullptr ? *installedBackend : DefaultBackend();
}

}  // namespace

// The bits under MB_DEFMASK hold the button's position counted from 0. MB_YESNO with MB_DEFBUTTON2
// gives index 1, IDNO; with MB_DEFBUTTON3 the index 2 is past the end and the first button, IDYES,
// is used.
int DefaultAnswer(unsigned flags) {
    const auto buttons = Buttons(flags);
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

bool IsValidAnswer(unsigned flags, int answer) {
    for (int button : Buttons(flags)) {
        if (button == answer) return true;
    }
    return false;
}

int MessageBox(const void* owner, const std::string& text, const std::string& caption,
               unsigned flags) {
    // Shown outside the lock: a backend may block for the user's answer, and
    // other threads' boxes must not wait on the lock meanwhile.
    return CurrentBackend().Show(MessageBoxRequest{owner, text, caption, flags});
}

// Null brings back the stderr backend. The previous pointer is returned so that the caller can
// restore it.
MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend) {
    std::lock_guard lock(BackendMutex());
    MessageBoxBackend* previous = installedBackend;
    installedBackend = backend;
    return previous;
}

ScopedMessageBoxBackend::ScopedMessageBoxBackend(MessageBoxBackend* backend)
    : previous_(SetMessageBoxBackend(backend)) {}

// Puts back whatever was installed at construction, so overlapping scopes must end in reverse
// order or an earlier backend returns too soon.
ScopedMessageBoxBackend::~ScopedMessageBoxBackend() { SetMessageBoxBackend(previous_); }

// The request is recorded before an answer is chosen. A queued answer is used up even when the box
// has no such button; it is then noted as a mismatch and the default returned, so later answers
// stay in step with later boxes.
int RecordingMessageBoxBackend::Show(const MessageBoxRequest& request) {
    std::lock_guard lock(mutex_);
    shown_.push_back(request);
    if (answers_.empty()) return DefaultAnswer(request.flags);
    const int answer = answers_.front();
    answers_.pop_front();
    if (!IsValidAnswer(request.flags, answer)) {
        mismatches_.push_back("answer " + std::to_string(answer) + " is not a button of the box \"" +
                              request.caption + ": " + request.text + "\"");
        return DefaultAnswer(request.flags);
    }
    return answer;
}

void RecordingMessageBoxBackend::QueueAnswer(int answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

// Returns a copy made under the lock, so the caller can read it while other threads show more
// boxes.
std::vector<MessageBoxRequest> RecordingMessageBoxBackend::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<std::string> RecordingMessageBoxBackend::Mismatches() const {
    std::lock_guard lock(mutex_);
    return mismatches_;
}

// Drops unused queued answers too, so queue answers after this call, not before.
void RecordingMessageBoxBackend::Clear() {
    std::lock_guard lock(mutex_);
    shown_.clear();
    answers_.clear();
    mismatches_.clear();
}

}  // namespace winport
