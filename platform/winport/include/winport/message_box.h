#pragma once
// Message boxes. Every box of every library goes through MessageBox(), which
// hands it to the installed backend: the GUI's dialogs in the programs, a
// recording backend in tests, or by default a line "caption: text" on stderr
// answered with the default button. Safe to call from any thread.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "winport_export.h"

namespace winport {

// Buttons.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_TYPEMASK = 0xF;
// Icons.
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// Default button.
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFMASK = 0xF00;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    const void* owner = nullptr;  // the owner window of the window layer, or null
    std::string text;             // UTF-8
    std::string caption;
    unsigned flags = MB_OK;
};

// The answer the default button gives (MB_DEFBUTTONn of the flag's buttons;
// out of range falls back to the first button). A button type other than
// the four above shows OK alone.
WINPORT_EXPORT int DefaultAnswer(unsigned flags);
// Whether `answer` is one of the buttons the flags show.
WINPORT_EXPORT bool IsValidAnswer(unsigned flags, int answer);

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Shows a box through the installed backend and returns its answer.
WINPORT_EXPORT int MessageBox(const void* owner, const std::string& text, const std::string& caption,
               unsigned flags = MB_OK);

// Installs a backend (null restores the default) and returns the previous
// one. The caller keeps ownership, and keeps a backend alive until no box
// shown through it is still open on any thread.
WINPORT_EXPORT MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend);

// Installs a backend for the lifetime of the guard.
class WINPORT_EXPORT ScopedMessageBoxBackend {
public:
    explicit ScopedMessageBoxBackend(MessageBoxBackend* backend);
    ~ScopedMessageBoxBackend();
    ScopedMessageBoxBackend(const ScopedMessageBoxBackend&) = delete;
    ScopedMessageBoxBackend& operator=(const ScopedMessageBoxBackend&) = delete;

private:
    MessageBoxBackend* previous_;
};

// Test backend: records every box and answers from a queue, then with the
// default button once the queue is empty. A queued answer that is not one
// of the box's buttons is a fault of the test: it is used up, the box gets
// its default answer, and the mismatch is recorded in Mismatches().
class WINPORT_EXPORT RecordingMessageBoxBackend : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override;
    void QueueAnswer(int answer);
    std::vector<MessageBoxRequest> Shown() const;
    std::vector<std::string> Mismatches() const;
    // Forgets the boxes shown, the queued answers and the mismatches.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<MessageBoxRequest> shown_;
    std::deque<int> answers_;
    std::vector<std::string> mismatches_;
};

}  // namespace winport
