// The skin picker.

#include "launcher/skin_pick_wnd.h"

#include <strings.h>

#include "launcher/dlg_base.h"

namespace launcher {

using namespace skinui;

namespace {

// Lets the user pick a colour pair from the swatches of the skin window. A click is matched to a
// swatch by class and name, its two background colours go into the owner's data as the side or the
// main pair, and the owner then applies them. Without an owner, just the close button has an
// effect.
bool SameText(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

}  // namespace

CSkinPickWnd::CSkinPickWnd(RECT position, CDlgBase* owner) : position_(position), owner_(owner) {}

void CSkinPickWnd::InitWindow() {
    const SIZE size = paintManager_.GetInitSize();
    MoveWindow(position_.left, position_.top, size.cx, size.cy);
}

void CSkinPickWnd::Notify(TNotifyUI& msg) {
    if (!SameText(msg.sType, "click") || msg.pSender == nullptr) return;
    if (msg.pSender->GetName() == "SKIN_BTN_CLOSE") {
        closed_ = true;
        Close(IDCANCEL);
        return;
    }
    // The swatch is searched for under the mouse position rather than taken from pSender; a click
    // on anything but an SButtonUI ends here.
    const CControlUI* swatch = paintManager_.FindControl(msg.ptMouse);
    if (swatch == nullptr || !SameText(swatch->GetClass(), "SButtonUI") || owner_ == nullptr) return;
    SkinChangedParam param{0, swatch->GetBkColor(), swatch->GetBkColor2()};
    if (SameText(swatch->GetName(), "SKIN_BTN_SIDECOLOR")) {
        param.part = 0;
        owner_->Data().sideColour = param.colour;
        owner_->Data().sideColour2 = param.colour2;
    } else if (SameText(swatch->GetName(), "SKIN_BTN_MAINCOLOR")) {
        param.part = 1;
        owner_->Data().mainColour = param.colour;
        owner_->Data().mainColour2 = param.colour2;
    } else {
        return;
    }
    owner_->ApplySkinColours(param);
}

}  // namespace launcher
