// The launcher's window base.

#include "launcher/dlg_base.h"

#include <algorithm>

#include <launcher/settings.h>

namespace launcher {

using namespace skinui;

CDlgBase::CDlgBase() = default;

// Repeats the removal in OnFinalMessage for an object destroyed without that call having run.
CDlgBase::~CDlgBase() { paintManager_.RemoveNotifier(this); }

void CDlgBase::BuildSkin(const std::string& skinFile) {
    paintManager_.Init(this);
    paintManager_.AddNotifier(this);
    CDialogBuilder builder;
    // Passing this as the callback lets a derived class supply its own controls by overriding
    // CreateControl; the base version returns null.
    paintManager_.AttachDialog(builder.Create(skinFile, {}, this, &paintManager_));
}

LRESULT CDlgBase::OnWindowCreated() {
    // Dropping WS_CAPTION removes the system title bar; CaptionHitTest provides the strip to drag
    // by instead.
    SetStyle((GetStyle() & ~WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // The result can be ignored: when the settings file cannot be read, the colours from the skin
    // stay in place.
    LoadSkinColours(data_.settingsFolder, *this);
    shadow_.Create(this);
    shadow_.SetSize(3);
    shadow_.SetDarkness(90);
    shadow_.SetPosition(0, 3);
    return 0;
}

// A case that returns has taken the message. One that breaks falls through to handled = false, so
// HandleMessage offers it to the paint manager and then to the default window handling.
LRESULT CDlgBase::HandleBaseMessage(unsigned msg, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (msg) {
        case WM_CREATE: return OnWindowCreated();
        case WM_SIZE:
            // The round outline follows the size (the renderer masks the
            // window with the skin's round corner); a minimised window is
            // left to the default handling.
            if (wParam == SIZE_MINIMIZED) break;
            paintManager_.NeedLayout();
            paintManager_.Invalidate();
            return 0;
        // Returning 0 without the default handling lets the client area fill the whole window, so
        // no system frame surrounds the skin.
        case WM_NCCALCSIZE: return 0;
        case WM_NCHITTEST: return CaptionHitTest(lParam);
        case WM_NCACTIVATE:
            if (IsIconic()) break;
            // Answering 1 on deactivation lets the change go ahead without the default handler
            // drawing a title bar.
            return wParam == 0 ? 1 : 0;
        default: break;
    }
    handled = false;
    return 0;
}

LRESULT CDlgBase::HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    const LRESULT result = HandleBaseMessage(msg, wParam, lParam, handled);
    if (handled) return result;
    LRESULT managerResult = 0;
    if (paintManager_.MessageHandler(msg, wParam, lParam, managerResult)) return managerResult;
    return CWindowWnd::HandleMessage(msg, wParam, lParam);
}

// The caption's left and right are margins from the client edges, while top and bottom are
// coordinates. With a client width of 400 and a caption of left 10, right 60, top 0, bottom 30,
// the strip covers x 10 to 339 and y 0 to 29. Buttons and options inside it stay client area so
// that they still get their clicks.
LRESULT CDlgBase::CaptionHitTest(LPARAM screenPoint) {
    const RECT window = GetWindowRect();
    const POINT point{GET_X_LPARAM(screenPoint) - window.left, GET_Y_LPARAM(screenPoint) - window.top};
    const RECT client = GetClientRect();
    const RECT caption = paintManager_.GetCaptionRect();
    if (point.x >= client.left + caption.left && point.x < client.right - caption.right && point.y >= caption.top &&
        point.y < caption.bottom) {
        const CControlUI* control = paintManager_.FindControl(point);
        if (control != nullptr && control->GetClass() != "ButtonUI" && control->GetClass() != "OptionUI")
            return HTCAPTION;
    }
    return HTCLIENT;
}

void CDlgBase::Recolour(const char* layoutName, const SkinChangedParam& param) {
    if (CControlUI* layout = paintManager_.FindControl(layoutName)) {
        layout->SetBkColor(param.colour);
        layout->SetBkColor2(param.colour2);
        layout->NeedUpdate();
    }
}

void CDlgBase::OnFinalMessage() {
    paintManager_.RemoveNotifier(this);
    CWindowWnd::OnFinalMessage();
}

bool LoadSkinColours(const std::string& settingsFolder, CDlgBase& window) {
    // Reading into a copy leaves the window and its record untouched on failure, and keeps the
    // folder passed in out of the window's own record.
    CQuayBenchData colours = window.Data();
    colours.settingsFolder = settingsFolder;
    if (!ReadSkinColours(colours)) return false;
    window.ApplySkinColours({0, colours.sideColour, colours.sideColour2});
    window.Data().sideColour = colours.sideColour;
    window.Data().sideColour2 = colours.sideColour2;
    window.ApplySkinColours({1, colours.mainColour, colours.mainColour2});
    window.Data().mainColour = colours.mainColour;
    window.Data().mainColour2 = colours.mainColour2;
    return true;
}

void CDlgBase::PlaceBelowCaptionOf(CDlgBase* owner) {
    if (owner == nullptr || !owner->IsWindow()) {
        CenterWindow();
        return;
    }
    const skinui::RECT area = owner->GetWindowRect();
    // The clamp keeps the caption height within the owner's own height, so the space left below it
    // is never negative.
    const int caption = std::clamp(owner->paintManager_.GetCaptionRect().bottom, 0, area.Height());
    const skinui::RECT own = GetWindowRect();
    const int x = area.left + (area.Width() - own.Width()) / 2;
    // With the owner at top 100, 600 high, a caption of 40 and a dialog 300 high, y is 100 + 40 +
    // 130 = 270. A dialog taller than the space starts right below the caption, because max stops
    // the offset from going negative.
    const int y = area.top + caption + std::max(0, (area.Height() - caption - own.Height()) / 2);
    MoveWindow(x, y, own.Width(), own.Height());
}

}  // namespace launcher
