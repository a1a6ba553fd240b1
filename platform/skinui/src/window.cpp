// Skin windows: creation, showing, modal and main runs, messages and the
// self-release of windows.

#include "skinui/window.h"

#include <algorithm>
#include <utility>

#include <ui/backend.h>

#include "registry.h"
#include "skinui/host.h"
#include "skinui/paint_manager.h"

namespace skinui {
namespace {

// A modal run ended outside user input (a timer, a socket): an empty
// posted message makes the front end's loop look at its runs again.
void WakeLoops(SkinHost& host) {
    if (host.IsCreated()) ui::Post(host.Handle(), 0);
}

template <class T>
void Forget(std::vector<T*>& list, T* item) {
    // An item that is not listed is no error, so callers need not check first.
    std::erase(list, item);
}

}  // namespace

WindowRegistry::~WindowRegistry() {
    // A window freed here may release others: free until none is left.
    while (!released.empty() || !owned.empty()) {
        // Each list is emptied into a local one before its windows are freed, because their
        // destructors may change the registry's lists meanwhile.
        std::vector<std::unique_ptr<CWindowWnd>> windows = std::move(released);
        windows.clear();
        windows = std::move(owned);
        windows.clear();
    }
}

WindowRegistry& Registry() {
    static WindowRegistry registry;
    return registry;
}

// Serials count up from 1 and tell a new window from an earlier one that had the same address; see
// IsLiveWindow.
CWindowWnd::CWindowWnd() : serial_(++Registry().lastSerial) {}

CWindowWnd::~CWindowWnd() {
    // The registry holds raw pointers here, so the window must leave both lists before its memory
    // goes.
    Forget(Registry().live, this);
    Forget(Registry().waitingMain, this);
    if (host_) {
        host_->Detach();
        host_.reset();
    }
}

bool CWindowWnd::Create(CWindowWnd* owner, std::string_view name, std::uint32_t style, std::uint32_t exStyle,
                        int x, int y, int cx, int cy) {
    // An object can be created once: created_ stays set even after the window is destroyed.
    if (created_) return false;
    owner_ = owner;
    text_ = std::string(name);
    style_ = style;
    exStyle_ = exStyle;
    rect_ = {x, y, x + cx, y + cy};
    // This makes the host object, not yet the window behind it; that comes with ShowWindow,
    // ShowModal or MessageLoop.
    host_ = std::make_unique<SkinHost>(*this, SkinTemplateId(GetWindowClassName()));
    if (exStyle & WS_EX_TOOLWINDOW) host_->SetHostKind(HostKind::Tool);
    host_->SetOwner(owner != nullptr && owner->host_ ? owner->host_.get() : nullptr);
    // Set before WM_CREATE is sent, because NoteDestroyed ignores a window that is not created,
    // and a handler may already close this one.
    created_ = true;
    Registry().live.push_back(this);
    SendMessage(WM_CREATE);
    // Closed by its own WM_CREATE handler: creation still counts as done, but no size is sent.
    if (destroyed_) return true;
    // A window created without a size takes its skin's.
    if ((rect_.Width() <= 0 || rect_.Height() <= 0) && manager_ != nullptr) {
        // Created at 100,50 without a size, a skin of 300 by 200 gives {100, 50, 400, 250}.
        const SIZE init = manager_->GetInitSize();
        rect_.right = rect_.left + init.cx;
        rect_.bottom = rect_.top + init.cy;
    }
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect_.Width(), rect_.Height()));
    return true;
}

ui::Window* CWindowWnd::GetHWND() const { return host_.get(); }

void CWindowWnd::RealiseModeless() {
    // Created hidden and shown in a second step, so that a window minimised beforehand opens
    // minimised.
    host_->ui::Window::Create(nullptr, rect_, 0, ui::style::Popup | ui::style::Hidden,
                              text_.empty() ? GetWindowClassName() : text_);
    host_->Show(minimised_ ? ui::ShowCmd::Minimized : ui::ShowCmd::Show);
}

void CWindowWnd::ShowWindow(bool show, bool takeFocus) {
    if (!IsWindow()) return;
    if (!show) {
        // Hiding a main window that has not opened yet also takes it off the list MessageLoop
        // starts from.
        Forget(Registry().waitingMain, this);
        if (host_->IsCreated()) host_->Show(ui::ShowCmd::Hide);
        return;
    }
    if (host_->IsCreated()) {
        host_->Show(ui::ShowCmd::Show);
    } else if (owner_ == nullptr) {
        // A main window: shown by MessageLoop.
        if (std::find(Registry().waitingMain.begin(), Registry().waitingMain.end(), this) == Registry().waitingMain.end())
            Registry().waitingMain.push_back(this);
        // No focus is set on this path, as the host is not created yet.
        return;
    } else {
        RealiseModeless();
    }
    if (takeFocus && host_->IsCreated()) host_->SetFocus();
}

int CWindowWnd::ShowModal() {
    // -1 means no run took place: the window is gone, or it is already open and cannot be made
    // modal.
    if (!IsWindow() || host_->IsCreated()) return -1;
    // Otherwise MessageLoop could pick the same window for a second run.
    Forget(Registry().waitingMain, this);
    // The run ends with the window destroyed; this object is alive until
    // the layer collects it, after this call has returned.
    return host_->DoModal();
}

void CWindowWnd::Close(int result) {
    if (!IsWindow()) return;
    if (host_->IsRunningModal()) {
        host_->EndDialog(result);
        WakeLoops(*host_);
    } else if (host_->IsCreated()) {
        host_->Destroy();
    } else {
        // With neither a modal run nor a created host to end, the closing steps are run directly.
        NoteDestroyed();
    }
}

void CWindowWnd::CenterWindow() {
    // The fallback when there is neither a living owner nor a backend to ask.
    RECT area{0, 0, 1920, 1080};
    if (owner_ != nullptr && owner_->IsWindow()) {
        area = owner_->GetWindowRect();
    } else if (const ui::Backend* backend = ui::GetBackend()) {
        area = backend->DesktopRect();
    }
    // A window 300 wide in an area from 0 to 1920 starts at (1920 - 300) / 2 = 810.
    const int x = area.left + (area.Width() - rect_.Width()) / 2;
    const int y = area.top + (area.Height() - rect_.Height()) / 2;
    MoveWindow(x, y, rect_.Width(), rect_.Height());
}

LRESULT CWindowWnd::SendMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(msg, wParam, lParam);
}

bool CWindowWnd::PostMessage(unsigned msg, WPARAM wParam, LPARAM lParam, std::optional<std::string> text) {
    // Posting needs a created host, unlike SendMessage, which calls the handler directly and works
    // before that.
    if (!IsWindow() || !host_->IsCreated()) return false;
    host_->ListenFor(msg);
    return ui::Post(host_->Handle(), msg, wParam, lParam, std::move(text));
}

void CWindowWnd::MoveWindow(int x, int y, int cx, int cy) {
    const bool resized = cx != rect_.Width() || cy != rect_.Height();
    // Stored before WM_SIZE goes out, so a handler reads the new rectangle. A move that keeps the
    // size sends no WM_SIZE.
    rect_ = {x, y, x + cx, y + cy};
    if (host_ && host_->IsCreated()) host_->Move(rect_);
    if (resized && IsWindow()) SendMessage(WM_SIZE, minimised_ ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(cx, cy));
}

void CWindowWnd::NoteMoved(int x, int y) {
    // The right side is worked out from the old rectangle first, so the size is kept: {100, 50,
    // 400, 250} moved to 10,20 becomes {10, 20, 310, 220}.
    rect_ = {x, y, x + rect_.Width(), y + rect_.Height()};
    if (host_ && host_->IsCreated()) host_->Move(rect_);
}

void CWindowWnd::SetWindowText(std::string text) {
    text_ = std::move(text);
    if (host_ && host_->IsCreated()) host_->SetText(text_);
}

void CWindowWnd::NoteDestroyed() {
    if (!created_ || destroyed_) return;
    // Owned windows (pickers, menus) go first.
    std::vector<CWindowWnd*> ownedWindows;
    // Gathered into a separate list, since closing a window removes it from live and would upset a
    // loop over that.
    for (CWindowWnd* w : Registry().live)
        if (w->owner_ == this) ownedWindows.push_back(w);
    // Closing one owned window may take another with it, so each pointer is looked up in live
    // again before it is used.
    for (CWindowWnd* w : ownedWindows)
        if (std::find(Registry().live.begin(), Registry().live.end(), w) != Registry().live.end()) w->Close(IDCANCEL);
    // Handlers of WM_DESTROY still find the window listed and not yet marked destroyed.
    // OnFinalMessage comes last because it gives the object up for release.
    HandleMessage(WM_DESTROY, 0, 0);
    destroyed_ = true;
    Forget(Registry().live, this);
    Forget(Registry().waitingMain, this);
    OnFinalMessage();
}

LRESULT CWindowWnd::HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT CWindowWnd::DefWindowProc(unsigned msg, WPARAM wParam, LPARAM) {
    if (msg == WM_CLOSE) {
        Close(IDOK);
    } else if (msg == WM_SYSCOMMAND && wParam == SC_MINIMIZE && !minimised_) {
        minimised_ = true;
        if (host_->IsCreated()) host_->Show(ui::ShowCmd::Minimized);
        SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    } else if (msg == WM_SYSCOMMAND && wParam == SC_RESTORE) {
        // The flag is cleared before the handlers run, while the old value decides whether a
        // WM_SIZE is due: restoring a window that was not minimised sends none.
        const bool wasMinimised = std::exchange(minimised_, false);
        if (host_->IsCreated()) host_->Show(ui::ShowCmd::Show);
        if (wasMinimised) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect_.Width(), rect_.Height()));
    }
    return 0;
}

// This only hands the object to the released list; it stays in memory until
// CollectReleasedWindows, so the calls still running on it can finish.
void CWindowWnd::OnFinalMessage() { ReleaseWindow(this); }

// ---- ownership ----

void AdoptWindow(std::unique_ptr<CWindowWnd> window) {
    if (window) Registry().owned.push_back(std::move(window));
}

bool ReleaseWindow(CWindowWnd* window) {
    auto& owned = Registry().owned;
    auto it = std::find_if(owned.begin(), owned.end(), [window](const auto& w) { return w.get() == window; });
    // A window that was not adopted belongs to someone else and is left alone.
    if (it == owned.end()) return false;
    // Moved out before the erase, which would otherwise delete a window whose own methods are
    // still on the call stack.
    Registry().released.push_back(std::move(*it));
    owned.erase(it);
    return true;
}

void CollectReleasedWindows() {
    // The windows are freed when this local list goes out of scope. Any they release in turn join
    // the registry's list and wait for the next collection.
    std::vector<std::unique_ptr<CWindowWnd>> gone = std::move(Registry().released);
    Registry().released.clear();
}

bool IsLiveWindow(const CWindowWnd* window, std::uint64_t serial) {
    const auto& live = Registry().live;
    // Only a listed pointer is read: the window it names is alive.
    return window != nullptr && std::find(live.begin(), live.end(), window) != live.end() &&
           window->Serial() == serial;
}

// ---- the main run ----

int CPaintManagerUI::MessageLoop() {
    WindowRegistry& registry = Registry();
    if (!registry.quitPosted && !registry.waitingMain.empty()) {
        CWindowWnd* main = registry.waitingMain.front();
        // Off the waiting list before the run starts, so that a nested MessageLoop takes the next
        // window instead of this one.
        registry.waitingMain.erase(registry.waitingMain.begin());
        SkinHost& host = main->Host();
        // Listed for as long as it runs, which is how PostQuitMessage finds the run to end.
        registry.mainLoops.push_back(&host);
        host.DoModal();
        Forget(registry.mainLoops, &host);
    }
    // A quit serves one MessageLoop call, even one that started no run; the next call can run
    // again.
    registry.quitPosted = false;
    // Only now that DoModal has returned may the main window and its host be freed.
    CollectReleasedWindows();
    return 0;
}

void PostQuitMessage(int) {
    // The flag also covers a quit posted before any loop runs: the next MessageLoop then opens
    // nothing.
    Registry().quitPosted = true;
    for (SkinHost* host : Registry().mainLoops)
        if (host->IsRunningModal()) {
            host->EndDialog(IDOK);
            WakeLoops(*host);
        }
}

const std::string* PostedText() { return ui::CurrentPayload(); }

}  // namespace skinui
