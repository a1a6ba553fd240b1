// The paint manager: tree, layout, hit testing, mouse and key handling,
// notifications.

#include "skinui/paint_manager.h"

#include <algorithm>
#include <utility>

#include "skinui/window.h"

namespace skinui {
namespace {

// Holds the control tree of a window and turns window messages into hit tests, control states and
// notifications. MessageHandler offers a message to the filters first and then to the mouse, wheel
// and key methods, which look up their target with HitTest or use focus_. The pointers focus_,
// hot_ and captured_ refer into the tree and must be cleared before their control goes. Layout and
// repainting are deferred: flags are set now, and UpdateLayout and TakeInvalidated consume them
// later.
POINT PointOf(LPARAM l) { return {GET_X_LPARAM(l), GET_Y_LPARAM(l)}; }

// Finds the deepest visible control at the point. Children are tried from last to first, so where
// two overlap the later one wins, and a child is not reached outside its parent's rectangle.
// Disabled controls are returned too; callers test for that.
CControlUI* HitTest(CControlUI& control, POINT point) {
    if (!control.IsVisible() || !control.GetPos().Contains(point)) return nullptr;
    if (CContainerUI* container = control.AsContainer()) {
        for (int i = container->GetCount() - 1; i >= 0; --i) {
            if (!container->ShowsItem(i)) continue;
            if (CControlUI* hit = HitTest(*container->GetItemAt(i), point)) return hit;
        }
    }
    return &control;
}

// Removes the last UTF-8 character.
void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the loop backs up to the lead byte. For
    // "a" followed by the bytes E2 82 AC it stops at index 1 and leaves "a".
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

}  // namespace

CPaintManagerUI::CPaintManagerUI() = default;

CPaintManagerUI::~CPaintManagerUI() {
    // The tree is destroyed while the manager's fields still exist, so a control that calls
    // ReapObjects as it goes still finds them.
    root_.reset();
    if (window_ != nullptr) window_->AttachManager(nullptr);
}

void CPaintManagerUI::Init(CWindowWnd* window) {
    window_ = window;
    if (window_ != nullptr) window_->AttachManager(this);
}

bool CPaintManagerUI::AttachDialog(std::unique_ptr<CControlUI> root) {
    if (!root) return false;
    // These may point into the old tree, which the next assignment destroys.
    focus_ = hot_ = captured_ = nullptr;
    root_ = std::move(root);
    root_->SetManager(this, nullptr);
    NeedLayout();
    Invalidate();
    return true;
}

void CPaintManagerUI::AddNotifier(INotifyUI* notifier) {
    // Null and repeated notifiers are ignored, so a notifier is called once per notification.
    if (notifier != nullptr && std::find(notifiers_.begin(), notifiers_.end(), notifier) == notifiers_.end())
        notifiers_.push_back(notifier);
}

void CPaintManagerUI::RemoveNotifier(INotifyUI* notifier) { std::erase(notifiers_, notifier); }

void CPaintManagerUI::AddMessageFilter(IMessageFilterUI* filter) {
    if (filter != nullptr && std::find(filters_.begin(), filters_.end(), filter) == filters_.end())
        filters_.push_back(filter);
}

void CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* filter) { std::erase(filters_, filter); }

void CPaintManagerUI::SendNotify(CControlUI* control, std::string_view type, WPARAM wParam, LPARAM lParam) {
    TNotifyUI msg;
    msg.sType = std::string(type);
    msg.pSender = control;
    msg.ptMouse = mouse_;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // A notifier may remove itself or others while it runs.
    const std::vector<INotifyUI*> notifiers = notifiers_;
    // The copy is walked but checked against the current list: one removed during the round is
    // skipped, one added during it waits for the next notification.
    for (INotifyUI* notifier : notifiers)
        if (std::find(notifiers_.begin(), notifiers_.end(), notifier) != notifiers_.end()) notifier->Notify(msg);
}

// Returns true when the message is dealt with, and result then holds the answer. The first filter
// that sets handled ends the matter, and the manager's own handling does not run.
bool CPaintManagerUI::MessageHandler(unsigned msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const std::vector<IMessageFilterUI*> filters = filters_;
    for (IMessageFilterUI* filter : filters) {
        bool handled = false;
        const LRESULT r = filter->MessageHandler(msg, wParam, lParam, handled);
        if (handled) {
            result = r;
            return true;
        }
    }
    result = 0;
    switch (msg) {
        // A resize is reported as not handled although it marks layout and painting, which leaves
        // the caller free to process it further.
        case WM_SIZE:
            NeedLayout();
            Invalidate();
            return false;
        case WM_MOUSEMOVE: MouseMove(PointOf(lParam)); return true;
        case WM_MOUSELEAVE:
            if (auto* button = dynamic_cast<CButtonUI*>(hot_)) button->SetHot(false);
            hot_ = nullptr;
            return true;
        case WM_LBUTTONDOWN: MouseDown(PointOf(lParam)); return true;
        case WM_LBUTTONUP: MouseUp(PointOf(lParam)); return true;
        case WM_LBUTTONDBLCLK: DoubleClick(PointOf(lParam)); return true;
        case WM_MOUSEWHEEL: Wheel(PointOf(lParam), static_cast<int>(static_cast<std::intptr_t>(wParam))); return true;
        case WM_KEYDOWN: return KeyDown(static_cast<int>(wParam));
        default: return false;
    }
}

CControlUI* CPaintManagerUI::FindControl(std::string_view name) const {
    if (!root_ || name.empty()) return nullptr;
    return root_->FindControl([name](CControlUI& c) { return c.GetName() == name; });
}

CControlUI* CPaintManagerUI::FindControl(POINT point) const {
    return root_ ? HitTest(*root_, point) : nullptr;
}

FontInfo CPaintManagerUI::GetFont(int index) const {
    // An index out of range, such as -1, falls back to the first font, and with no fonts at all to
    // a default FontInfo.
    if (index >= 0 && index < GetFontCount()) return fonts_[static_cast<size_t>(index)];
    if (!fonts_.empty()) return fonts_.front();
    return {};
}

void CPaintManagerUI::SetFocus(CControlUI* control) {
    if (focus_ == control) return;
    focus_ = control;
    Invalidate();
}

bool CPaintManagerUI::EnterEditText(CControlUI& edit, std::string text) {
    auto* field = dynamic_cast<CEditUI*>(&edit);
    // Text is taken only by an edit that is enabled, writable and shown; otherwise nothing
    // changes, focus included.
    if (field == nullptr || !field->IsEnabled() || field->IsReadOnly() || !field->IsShown()) return false;
    SetFocus(field);
    field->SetText(std::move(text));
    SendNotify(field, "textchanged");
    return true;
}

void CPaintManagerUI::UpdateLayout() {
    // laying_ stops a nested call while SetPos runs. layoutDirty_ is cleared before SetPos, not
    // after, so that a request raised during layout survives for the next call.
    if (!layoutDirty_ || laying_ || !root_) return;
    laying_ = true;
    layoutDirty_ = false;
    RECT client = window_ != nullptr ? window_->GetClientRect() : RECT{};
    // Without a window, or while its client area is empty, the initial size is used instead.
    if (client.IsEmpty()) client = {0, 0, initSize_.cx, initSize_.cy};
    root_->SetPos(client);
    laying_ = false;
}

void CPaintManagerUI::Invalidate() { invalidated_ = true; }

bool CPaintManagerUI::TakeInvalidated() { return std::exchange(invalidated_, false); }

void CPaintManagerUI::ReapObjects(CControlUI* control) {
    if (focus_ == control) focus_ = nullptr;
    if (hot_ == control) hot_ = nullptr;
    if (captured_ == control) captured_ = nullptr;
}

void CPaintManagerUI::MouseMove(POINT point) {
    mouse_ = point;
    CControlUI* target = FindControl(point);
    if (target != nullptr && (!target->IsClickable() || !target->IsEnabled())) target = nullptr;
    // While a button is held, only that button can be hot: it loses the state when the pointer
    // leaves it and regains it on return, and other controls stay cold.
    if (captured_ != nullptr) target = captured_->GetPos().Contains(point) ? captured_ : nullptr;
    if (target == hot_) return;
    if (auto* old = dynamic_cast<CButtonUI*>(hot_)) old->SetHot(false);
    hot_ = target;
    if (auto* now = dynamic_cast<CButtonUI*>(hot_)) now->SetHot(true);
}

void CPaintManagerUI::MouseDown(POINT point) {
    mouse_ = point;
    CControlUI* target = FindControl(point);
    if (target == nullptr || !target->IsEnabled()) return;
    if (dynamic_cast<CEditUI*>(target) != nullptr) SetFocus(target);
    // Capturing lets MouseUp reach this button wherever the pointer is released. Focus stays where
    // it was, as only edits take it.
    if (auto* button = dynamic_cast<CButtonUI*>(target)) {
        captured_ = target;
        button->SetPushed(true);
    }
}

void CPaintManagerUI::MouseUp(POINT point) {
    mouse_ = point;
    // The capture ends before Activate is called, so code reached from there no longer sees a held
    // button.
    CControlUI* control = std::exchange(captured_, nullptr);
    auto* button = dynamic_cast<CButtonUI*>(control);
    if (button == nullptr) return;
    button->SetPushed(false);
    // Releasing outside the button cancels the click, as does a button disabled or hidden while it
    // was pressed.
    if (button->GetPos().Contains(point) && button->IsEnabled() && button->IsShown()) button->Activate();
}

void CPaintManagerUI::DoubleClick(POINT point) {
    mouse_ = point;
    CControlUI* target = FindControl(point);
    if (target != nullptr && target->IsEnabled()) SendNotify(target, "dblclick");
}

void CPaintManagerUI::Wheel(POINT point, int delta) {
    // Climbs from the control under the pointer to the nearest enclosing tile layout. A delta of
    // -120 gives a scroll position 40 higher.
    for (CControlUI* c = FindControl(point); c != nullptr; c = c->GetParent()) {
        if (auto* tiles = dynamic_cast<CTileLayoutUI*>(c)) {
            // 40 pixels a notch.
            tiles->SetScrollPos(tiles->GetScrollPos() - delta / 3);
            // The tiles have moved under a resting pointer, so the hot control is worked out
            // again.
            MouseMove(point);
            return;
        }
    }
}

bool CPaintManagerUI::KeyDown(int key) {
    auto* edit = dynamic_cast<CEditUI*>(focus_);
    if (edit == nullptr || !edit->IsEnabled() || edit->IsReadOnly()) return false;
    // Backspace is the only key handled here; false tells the caller that the key was not used.
    if (key != VK_BACK) return false;
    std::string text = edit->GetText();
    DropLastCharacter(text);
    edit->SetText(std::move(text));
    SendNotify(edit, "textchanged");
    return true;
}

}  // namespace skinui
