#pragma once
// The backend renders the window model and feeds user input back: the Qt
// front end in the programs, ui::ScriptBackend in tests and the headless
// runner. Installing a backend makes the calling thread the UI thread and
// makes the backend WinPort's message-box backend too, so every box of every
// library reaches it (boxes asked on other threads are answered on the UI
// thread while the caller waits).
//
// Posted messages: ui::Post queues a message for a window from any thread;
// whatever loop runs on the UI thread dispatches the queue in FIFO order
// with ProcessPostedMessages(). Messages whose window is gone by then are
// dropped, and a text payload always belongs to its queue entry.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/requests.h"
#include "ui/window.h"

#include "ui_export.h"

namespace ui {

class Dialog;
class GLSurface;
class GLView;

class UI_EXPORT Backend {
public:
    virtual ~Backend() = default;

    // Notices of the model: every creation, destruction and change.
    virtual void WindowCreated(Window& window);
    virtual void WindowDestroyed(Window& window);
    virtual void WindowChanged(Window& window, Change change);

    // Runs a modal loop for `dialog` (already created, initialised and
    // shown) until dialog.IsModalEnded(), dispatching posted messages and
    // user input meanwhile. Loops nest.
    virtual void RunModal(Dialog& dialog) = 0;

    // Requests (UI thread). Answers as in requests.h.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // 1 with `chosen` set (the picker's OnFolderChanged must have enabled
    // OK for it), or 0.
    virtual int BrowseFolder(Window* owner, FolderPicker& picker, std::string& chosen) = 0;
    virtual bool ChooseFile(Window* owner, const FileDialogRequest& request, std::string& path) = 0;
    // The chosen command id, or 0.
    virtual int TrackPopupMenu(Window* owner, const std::vector<MenuItem>& items) = 0;

    // Thread-safe: posted messages are waiting.
    virtual void Wake() = 0;
    // Timers of `window`; the backend calls ui::FireTimer when one is due.
    virtual void SetTimer(Window& window, int id, unsigned ms) = 0;
    virtual void KillTimer(Window& window, int id) = 0;
    // Paints the window now (Window::RedrawNow).
    virtual void RepaintNow(Window& window) = 0;
    // The desktop's rectangle in screen pixels.
    virtual Rect DesktopRect() const = 0;
    // A user action was refused (hidden or disabled target); `action` says
    // what was tried.
    virtual void InputRefused(Window& window, std::string_view action);
    // The OpenGL surface of a GL view being created; none (the default)
    // leaves the view without a context.
    virtual std::unique_ptr<GLSurface> CreateGLSurface(GLView& view);
};

// Installs `backend` (null uninstalls) and returns the previous one. The
// caller keeps ownership and uninstalls it before destroying it. The calling
// thread becomes the UI thread.
UI_EXPORT Backend* SetBackend(Backend* backend);
UI_EXPORT Backend* GetBackend();

// Installs a backend for the lifetime of the guard.
class ScopedBackend {
public:
    explicit ScopedBackend(Backend& backend) : previous_(SetBackend(&backend)) {}
    ~ScopedBackend() { SetBackend(previous_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    Backend* previous_;
};

// True on the UI thread (or on any thread while no backend is installed).
UI_EXPORT bool IsUiThread();

// Queues a message for the window from any thread. The optional text payload
// is owned by the queue entry and readable through CurrentPayload() while
// the message is dispatched. False when `target` is null.
UI_EXPORT bool Post(WindowHandle target, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0,
          std::optional<std::string> payload = std::nullopt);
// The payload of the posted message being dispatched, or null.
UI_EXPORT const std::string* CurrentPayload();
// Queues a task for the UI thread from any thread; it runs in FIFO order
// with the posted messages. A task that never runs is destroyed with the
// queue, so it must own (or share) whatever it touches.
UI_EXPORT void PostTask(std::function<void()> task);

// Dispatches the entries queued when called (UI thread); returns how many
// reached a live window.
UI_EXPORT int ProcessPostedMessages();
// Waits until something is queued or the timeout passes; true when
// something is queued.
UI_EXPORT bool WaitForPostedMessages(std::chrono::milliseconds timeout);

// Called by backends: fires a timer of a live window.
UI_EXPORT void FireTimer(WindowHandle target, int id);

}  // namespace ui
