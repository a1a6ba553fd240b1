#pragma once
// Skin windows. A CWindowWnd is a frameless window of the window model
// (platform/ui) whose look and input belong to its paint manager.
//
// - Create delivers WM_CREATE to HandleMessage before it returns. The
//   model window appears when the window is first shown: ShowModal runs it
//   as the window model's modal run (owner disabled, ended by Close);
//   ShowWindow shows an owned window (pickers, menus) modelessly; a shown
//   window without owner (the main window) is run by MessageLoop until
//   PostQuitMessage.
// - SendMessage calls HandleMessage at once; PostMessage queues the message
//   for after the current handler (the window must be shown).
// - Destroying the window (Close, or the end of its modal run) delivers
//   WM_DESTROY, closes the windows it owns, then OnFinalMessage. Windows
//   made with NewWindow are then released by the layer at the next safe
//   point (no handler of theirs on the stack).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "skinui/types.h"

#include "skinui_export.h"

namespace ui {
class Window;
}

namespace skinui {

class CPaintManagerUI;
class SkinHost;

class SKINUI_EXPORT CWindowWnd {
public:
    CWindowWnd();
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    virtual std::string GetWindowClassName() const = 0;
    virtual std::string GetSuperClassName() const { return {}; }
    virtual unsigned GetClassStyle() const { return 0; }

    // False when already created.
    bool Create(CWindowWnd* owner, std::string_view name, std::uint32_t style, std::uint32_t exStyle,
                int x = 0, int y = 0, int cx = 0, int cy = 0);
    // Created and not yet destroyed.
    bool IsWindow() const { return created_ && !destroyed_; }
    // Numbers the windows in the order they were made: no two share one,
    // also when a later window comes to a freed window's address.
    std::uint64_t Serial() const { return serial_; }
    // The model window ("the window handle"); it exists from Create on and
    // is shown from the first ShowWindow or ShowModal.
    ui::Window* GetHWND() const;
    SkinHost& Host() const { return *host_; }
    CWindowWnd* GetOwner() const { return owner_; }
    CPaintManagerUI* GetManager() const { return manager_; }

    void ShowWindow(bool show = true, bool takeFocus = true);
    // The modal result given to Close, or -1 when the window is not
    // created or already shown.
    int ShowModal();
    // Ends the modal run with `result`, or destroys a modeless window.
    void Close(int result = IDOK);
    // Centres over the owner, else over the desktop.
    void CenterWindow();
    LRESULT SendMessage(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // False when the window is not shown (no queue to take it).
    bool PostMessage(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0,
                     std::optional<std::string> text = std::nullopt);

    // Screen rectangle (right and bottom exclusive); client rect from 0.
    RECT GetWindowRect() const { return rect_; }
    RECT GetClientRect() const { return {0, 0, rect_.Width(), rect_.Height()}; }
    void MoveWindow(int x, int y, int cx, int cy);
    std::uint32_t GetStyle() const { return style_; }
    void SetStyle(std::uint32_t style) { style_ = style; }
    std::uint32_t GetExStyle() const { return exStyle_; }
    bool IsIconic() const { return minimised_; }
    std::string GetWindowText() const { return text_; }
    void SetWindowText(std::string text);

    // Called by the layer.
    void AttachManager(CPaintManagerUI* manager) { manager_ = manager; }
    void NoteMoved(int x, int y);
    void NoteDestroyed();

    virtual LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam);

protected:
    // The default handling of what the window leaves: WM_CLOSE destroys,
    // WM_SYSCOMMAND minimises and restores.
    LRESULT DefWindowProc(unsigned msg, WPARAM wParam, LPARAM lParam);
    // After WM_DESTROY; the base releases a window made with NewWindow.
    virtual void OnFinalMessage();

private:
    // Shows the model window of an owned window, without a modal run.
    void RealiseModeless();

    std::uint64_t serial_;
    std::unique_ptr<SkinHost> host_;
    CWindowWnd* owner_ = nullptr;
    CPaintManagerUI* manager_ = nullptr;
    RECT rect_;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
    std::string text_;
    bool created_ = false;
    bool destroyed_ = false;
    bool minimised_ = false;
};

// Ownership of windows that release themselves.
template <class W, class... Args>
W* NewWindow(Args&&... args);
SKINUI_EXPORT void AdoptWindow(std::unique_ptr<CWindowWnd> window);
// Moves a window made with NewWindow to the released ones; false for
// others.
bool ReleaseWindow(CWindowWnd* window);
// Frees the released windows (called at safe points).
SKINUI_EXPORT void CollectReleasedWindows();
// Whether `window` is a skin window created and not yet destroyed, and the
// one numbered `serial` (the pointer need not be valid).
SKINUI_EXPORT bool IsLiveWindow(const CWindowWnd* window, std::uint64_t serial);

// A skin window held by one that does not own it: Get() gives the window
// while it is created and not yet destroyed, and null after, also when a
// later window has come to its address (which a pointer alone cannot tell).
template <class W>
class LiveWindowRef {
public:
    LiveWindowRef() = default;
    explicit LiveWindowRef(W* window) : window_(window), serial_(window ? window->Serial() : 0) {}
    W* Get() const { return IsLiveWindow(window_, serial_) ? window_ : nullptr; }

private:
    W* window_ = nullptr;
    std::uint64_t serial_ = 0;
};

// Ends MessageLoop (the main window's run) with `code`.
SKINUI_EXPORT void PostQuitMessage(int code);
// The text payload of the posted message being handled, or null.
SKINUI_EXPORT const std::string* PostedText();

template <class W, class... Args>
W* NewWindow(Args&&... args) {
    auto window = std::make_unique<W>(std::forward<Args>(args)...);
    W* raw = window.get();
    AdoptWindow(std::move(window));
    return raw;
}

}  // namespace skinui
