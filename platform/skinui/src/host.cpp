// The model window behind each skin window.

#include "skinui/host.h"

#include "registry.h"
#include "skinui/paint_manager.h"
#include "skinui/window.h"

namespace skinui {
namespace {

// Ties a ui::Dialog to a CWindowWnd, so that events of the dialog reach the skin window as
// Win32-style messages. On init the dialog takes over the skin window's rectangle and text; later,
// mouse and key input goes through SendMessage, while moves and destruction are passed on by
// NoteMoved and NoteDestroyed. The handlers share window_ and test it before use, since the
// destructor clears it before the dialog is destroyed.
ui::DialogTemplate HostTemplate(int id) {
    ui::DialogTemplate tmpl;
    tmpl.id = id;
    return tmpl;
}

}  // namespace

SkinHost::SkinHost(CWindowWnd& window, int templateId) : ui::Dialog(HostTemplate(templateId)), window_(&window) {}

SkinHost::~SkinHost() {
    // The skin window is going (or gone): the model window ends silently.
    window_ = nullptr;
    // With window_ already null, an OnDestroying set off by this call no longer reaches the skin
    // window.
    Destroy();
}

bool SkinHost::OnInitDialog() {
    if (window_ == nullptr) return true;
    const RECT rc = window_->GetWindowRect();
    Move({rc.left, rc.top, rc.right, rc.bottom});
    const std::string text = window_->GetWindowText();
    SetText(text.empty() ? window_->GetWindowClassName() : text);
    if (window_->IsIconic()) Show(ui::ShowCmd::Minimized);
    return true;
}

void SkinHost::ListenFor(unsigned msg) {
    // The handler is given only the two parameters, so the message number is captured with it.
    // Once the skin window is gone or no longer a window, the answer is 0.
    OnMessage(msg, [this, msg](ui::WPARAM wParam, ui::LPARAM lParam) -> ui::LRESULT {
        if (window_ == nullptr || !window_->IsWindow()) return 0;
        return window_->HandleMessage(msg, wParam, lParam);
    });
}

void SkinHost::OnMouse(const ui::MouseEvent& event) {
    CollectReleasedWindows();
    // Right and middle buttons stop here, which lets the cases below send left-button messages
    // without looking at the button again.
    if (window_ == nullptr || event.button == ui::MouseButton::Right || event.button == ui::MouseButton::Middle) return;
    const LPARAM point = MAKELPARAM(event.point.x, event.point.y);
    switch (event.action) {
        case ui::MouseAction::Move: window_->SendMessage(WM_MOUSEMOVE, 0, point); break;
        case ui::MouseAction::Down: window_->SendMessage(WM_LBUTTONDOWN, 0, point); break;
        case ui::MouseAction::Up: window_->SendMessage(WM_LBUTTONUP, 0, point); break;
        case ui::MouseAction::DoubleClick: window_->SendMessage(WM_LBUTTONDBLCLK, 0, point); break;
        case ui::MouseAction::Wheel:
            // Going through intptr_t keeps the sign of a negative delta. The whole wParam carries
            // the delta, and CPaintManagerUI::MessageHandler undoes it with the same casts.
            window_->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::intptr_t>(event.wheelDelta)), point);
            break;
    }
}

void SkinHost::OnKey(const ui::KeyEvent& event) { PreTranslateKey(event); }

bool SkinHost::PreTranslateKey(const ui::KeyEvent& event) {
    CollectReleasedWindows();
    if (window_ != nullptr) window_->SendMessage(WM_KEYDOWN, static_cast<WPARAM>(event.key), 0);
    return true;
}

bool SkinHost::EnterEditText(const std::string& name, const std::string& text) {
    CollectReleasedWindows();
    // A disabled window refuses the text, but a dialog not yet created skips that test.
    if (window_ == nullptr || (IsCreated() && !IsWindowEnabled())) return false;
    CPaintManagerUI* manager = window_->GetManager();
    CControlUI* control = manager != nullptr ? manager->FindControl(name) : nullptr;
    // A control is found only through a manager, so a non-null control also proves manager
    // non-null.
    return control != nullptr && manager->EnterEditText(*control, text);
}

void SkinHost::UserMoved(int x, int y) {
    if (window_ != nullptr) window_->NoteMoved(x, y);
}

void SkinHost::OnDestroying() {
    if (window_ != nullptr) window_->NoteDestroyed();
}

CWindowWnd* SkinWindowOf(const ui::Window& window) {
    const auto* host = dynamic_cast<const SkinHost*>(&window);
    return host != nullptr ? host->SkinWindow() : nullptr;
}

int SkinTemplateId(const std::string& windowClassName) {
    // FNV-1a over the bytes of the name: the same class name gives the same id in each run. The
    // masks below keep it within 0x40000000 to 0x7FFFFFFF, so it stays positive as an int;
    // 0xFFFFFFFF, for instance, becomes 0x7FFFFFFF.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : windowClassName) hash = (hash ^ c) * 16777619u;
    // Far above the ids of dialog templates.
    return static_cast<int>((hash & 0x3FFFFFFFu) | 0x40000000u);
}

}  // namespace skinui
