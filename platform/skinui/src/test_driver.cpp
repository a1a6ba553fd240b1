// Driving skin windows in tests.

#include "skinui/test_driver.h"

#include <ui/backend.h>
#include <ui/user_input.h>

#include "skinui/host.h"
#include "skinui/paint_manager.h"

namespace skinui {
namespace {

// Drives skin windows from tests by control name. A click looks the control up, aims at the centre
// of its rectangle and goes through Mouse, which uses ui::UserInput once the host is created and
// sends the message straight to the window before that. Clicks, typing and keys end with Pump, so
// what their handlers posted is handled before the test looks at the result. OnSkinWindow supplies
// the driver, wrapping the window of a scripted dialog for one handler call.
ui::MouseAction ActionOf(unsigned msg) {
    switch (msg) {
        case WM_LBUTTONDOWN: return ui::MouseAction::Down;
        case WM_LBUTTONUP: return ui::MouseAction::Up;
        case WM_LBUTTONDBLCLK: return ui::MouseAction::DoubleClick;
        default: return ui::MouseAction::Move;
    }
}

}  // namespace

CControlUI* SkinDriver::Find(const std::string& name) const {
    CPaintManagerUI* manager = window_.GetManager();
    return manager != nullptr ? manager->FindControl(name) : nullptr;
}

bool SkinDriver::Mouse(unsigned msg, POINT point) {
    SkinHost& host = window_.Host();
    if (!host.IsCreated()) {
        // Without a created host there is no input route to ask, so the handler is called directly
        // and the result is true whatever it did.
        window_.SendMessage(msg, 0, MAKELPARAM(point.x, point.y));
        return true;
    }
    ui::MouseEvent event;
    event.action = ActionOf(msg);
    event.button = msg == WM_MOUSEMOVE ? ui::MouseButton::None : ui::MouseButton::Left;
    event.point = {point.x, point.y};
    return ui::UserInput::Mouse(host, event);
}

bool SkinDriver::ClickAt(POINT point) {
    // The && chain stops at the first refused event; Pump still runs for those that got through.
    const bool ok = Mouse(WM_MOUSEMOVE, point) && Mouse(WM_LBUTTONDOWN, point) && Mouse(WM_LBUTTONUP, point);
    Pump();
    return ok;
}

namespace {

// On false the point stays unset, so callers must test the result before using it. Left 10 and
// right 110 give x = 60.
bool CentreOf(const CControlUI* control, POINT& point) {
    if (control == nullptr || !control->IsShown()) return false;
    const RECT rc = control->GetPos();
    point = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    return true;
}

}  // namespace

bool SkinDriver::Click(const std::string& name) {
    POINT point;
    return CentreOf(Find(name), point) && ClickAt(point);
}

bool SkinDriver::DoubleClick(const std::string& name) {
    POINT point;
    if (!CentreOf(Find(name), point)) return false;
    // The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN, and has its
    // own button-up.
    const bool ok = Mouse(WM_MOUSEMOVE, point) && Mouse(WM_LBUTTONDOWN, point) && Mouse(WM_LBUTTONUP, point) &&
                    Mouse(WM_LBUTTONDBLCLK, point) && Mouse(WM_LBUTTONUP, point);
    Pump();
    return ok;
}

bool SkinDriver::Hover(const std::string& name) {
    POINT point;
    // No Pump here: what a hover posts waits until a later call pumps.
    return CentreOf(Find(name), point) && Mouse(WM_MOUSEMOVE, point);
}

bool SkinDriver::Type(const std::string& name, const std::string& text) {
    if (!Click(name)) return false;
    // Looked up afresh, since handlers run by the click may have changed the tree.
    const CControlUI* edit = Find(name);
    // The host gets the whole new content: typing "c" into "ab" passes "abc".
    const bool ok = edit != nullptr && window_.Host().EnterEditText(name, edit->GetText() + text);
    Pump();
    return ok;
}

bool SkinDriver::Key(int virtualKey) {
    SkinHost& host = window_.Host();
    bool ok = true;
    if (host.IsCreated()) ok = ui::UserInput::Key(host, ui::KeyEvent{virtualKey, 0});
    else window_.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    Pump();
    return ok;
}

void SkinDriver::Pump() {
    if (ui::GetBackend() == nullptr) return;
    // What the handlers post meanwhile is delivered too (a bounded number
    // of rounds, as a loop would).
    for (int round = 0; round < 100 && ui::ProcessPostedMessages() > 0; ++round) {
    }
}

std::string SkinDriver::Text(const std::string& name) const {
    const CControlUI* control = Find(name);
    // A missing control reads the same as one with empty text.
    return control != nullptr ? control->GetText() : std::string();
}

RECT SkinDriver::Pos(const std::string& name) const {
    const CControlUI* control = Find(name);
    return control != nullptr ? control->GetPos() : RECT{};
}

bool SkinDriver::Selected(const std::string& name) const {
    // The cast yields null both for a missing name and for a control that is not an option.
    const auto* option = dynamic_cast<const COptionUI*>(Find(name));
    return option != nullptr && option->IsSelected();
}

void OnSkinWindow(ui::ScriptBackend& script, const std::string& windowClassName,
                  std::function<void(SkinDriver&)> handler, bool everyOpening) {
    script.OnDialog(
        SkinTemplateId(windowClassName),
        [handler = std::move(handler)](ui::ScriptDialog& dialog) {
            CWindowWnd* window = SkinWindowOf(dialog.GetDialog());
            if (window == nullptr) {
                dialog.Backend().Error("not a skin window");
                return;
            }
            // The driver lives on the stack for this call, so a handler must not keep a reference
            // to it.
            SkinDriver driver(*window);
            handler(driver);
        },
        everyOpening);
}

}  // namespace skinui
