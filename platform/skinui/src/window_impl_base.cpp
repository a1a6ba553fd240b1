// Skin windows that build themselves from their skin file.

#include "skinui/window_impl_base.h"

namespace skinui {

// Builds a window's controls from its skin file on WM_CREATE and afterwards offers messages to the
// paint manager before the base class. The window registers itself with that manager as notifier
// and message filter; as a filter it closes on Escape and swallows Return. Both registrations are
// withdrawn when the window ends.
WindowImplBase::WindowImplBase() = default;

WindowImplBase::~WindowImplBase() {
    // Repeated from OnFinalMessage for a window that is freed without having been destroyed first.
    paintManager_.RemoveNotifier(this);
    paintManager_.RemoveMessageFilter(this);
}

LRESULT WindowImplBase::HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        SetStyle(GetStyle() & ~WS_CAPTION);
        paintManager_.Init(this);
        CDialogBuilder builder;
        paintManager_.AttachDialog(builder.Create(GetSkinFile(), {}, this, &paintManager_));
        paintManager_.AddNotifier(this);
        paintManager_.AddMessageFilter(this);
        // Comes last, so that derived windows find their controls attached.
        InitWindow();
        return 0;
    }
    if (msg == WM_NCCALCSIZE) return 0;
    // The whole surface counts as client area, leaving no system frame or caption to hit.
    if (msg == WM_NCHITTEST) return HTCLIENT;
    LRESULT result = 0;
    if (paintManager_.MessageHandler(msg, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(msg, wParam, lParam);
}

LRESULT WindowImplBase::MessageHandler(unsigned msg, WPARAM wParam, LPARAM, bool& handled) {
    if (msg != WM_KEYDOWN) return 0;
    if (wParam == VK_ESCAPE) {
        handled = true;
        Close(IDCANCEL);
    } else if (wParam == VK_RETURN) {
        handled = true;
    }
    return 0;
}

void WindowImplBase::OnFinalMessage() {
    paintManager_.RemoveNotifier(this);
    paintManager_.RemoveMessageFilter(this);
    CWindowWnd::OnFinalMessage();
}

}  // namespace skinui
