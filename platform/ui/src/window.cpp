// ui::Window: tree, geometry, state, messages, notifications and commands.

#include "ui/window.h"

#include <algorithm>
#include <cstdlib>

#include "runtime.h"
#include "ui/backend.h"
#include "ui/painter.h"

namespace ui {
namespace {

using detail::RequireUiThread;

// The window that holds the focus, or null. It is a plain pointer and owns nothing: SetFocus
// writes it and Destroy clears it, so it can't outlive its window. While the hooks in SetFocus run
// it may differ from g_focusTold.
Window* g_focus = nullptr;
// The window last told OnSetFocus, until told OnKillFocus.
Window* g_focusTold = nullptr;

// Undoes Pack. The shift brings the slot down, and the second narrowing cast drops the slot and
// leaves the generation.
WindowHandle Unpack(std::uint64_t packed) {
    return {static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed)};
}

// Puts the slot in the upper 32 bits and the generation in the lower, so both are stored and
// loaded as one value. Slot 2 with generation 5 packs to 0x0000000200000005.
std::uint64_t Pack(WindowHandle h) { return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation; }

}  // namespace

// Computes value * numerator / denominator, rounded to nearest with halves away from zero. The
// product is formed in 64 bits, so two large ints don't overflow before the division. A zero
// denominator gives 0.
int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    long long product = static_cast<long long>(value) * numerator;
    // Adding half the divisor before a truncating division does the rounding. It works on
    // magnitudes, with the sign put back afterwards: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1 /
    // 2 gives -3.
    long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

Window::Window(Kind kind) : kind_(kind) {}

// The derived part is already gone here, so a virtual call made by Destroy resolves to Window's
// own version. A window destroyed earlier has created_ false and is not torn down twice.
Window::~Window() {
    if (created_) Destroy();
}

// Returns false and changes nothing if the window already exists. After Destroy the same object
// can be created again.
bool Window::Create(Window* parent, const Rect& rect, int id, unsigned styleFlags, std::string_view text) {
    RequireUiThread("Window::Create");
    if (created_) return false;
    created_ = true;
    id_ = id;
    rect_ = rect;
    style_ = styleFlags;
    text_ = std::string(text);
    // From here on enabled_ and show_ hold these two states, not the bits in style_. GetStyle
    // rebuilds the bits from them.
    enabled_ = !(styleFlags & style::Disabled);
    show_ = (styleFlags & style::Hidden) ? ShowCmd::Hide : ShowCmd::Show;
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Registered before OnCreated, so the hook already sees a valid handle, the parent link and
    // all the fields set above.
    handle_.store(Pack(detail::RegisterWindow(this)));
    OnCreated();
    if (Backend* backend = GetBackend()) backend->WindowCreated(*this);
    return true;
}

void Window::Destroy() {
    RequireUiThread("Window::Destroy");
    if (!created_) return;
    OnDestroying();
    // Takes the front child afresh on each pass, because the child's Destroy erases it from this
    // vector and would invalidate a running iterator. A child owned by this window is also freed
    // by that call, so the pointer must not be used afterwards.
    while (!children_.empty()) {
        Window* child = children_.front();
        child->Destroy();  // removes itself from children_
    }
    // The focus is dropped without calling OnKillFocus. Both pointers must be cleared, or a later
    // SetFocus would call into a destroyed window.
    if (g_focus == this) g_focus = nullptr;
    if (g_focusTold == this) g_focusTold = nullptr;
    // The backend is told while the handle is still registered and created_ is still true. Once
    // created_ is false, NotifyChanged sends nothing more for this window.
    if (Backend* backend = GetBackend()) backend->WindowDestroyed(*this);
    detail::UnregisterWindow(Unpack(handle_.load()));
    handle_.store(0);
    created_ = false;
    // When the parent owned this window, `self` frees it on return; nothing
    // touches a member after that.
    std::unique_ptr<Window> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_->ReleaseOwnership(this, self);
        parent_ = nullptr;
    }
    // Frees what is still owned but no longer a child, such as a control that SetParent(nullptr)
    // made top level. Their destructors destroy them if they are still created.
    owned_.clear();
}

// Moves the owning pointer out to the caller, who decides when the child dies. If this window
// doesn't own the child, as with a window that is a local variable, `out` is left as it was.
void Window::ReleaseOwnership(Window* child, std::unique_ptr<Window>& out) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == child) {
            out = std::move(*it);
            owned_.erase(it);
            return;
        }
    }
}

void Window::AdoptChild(std::unique_ptr<Window> child) { owned_.push_back(std::move(child)); }

// Unlike the getters below, this has no UI thread check. After Destroy the stored value is 0, so
// slot and generation both come back as 0.
WindowHandle Window::Handle() const { return Unpack(handle_.load()); }

int Window::GetDlgCtrlID() const {
    RequireUiThread("Window::GetDlgCtrlID");
    return id_;
}

void Window::SetDlgCtrlID(int id) {
    RequireUiThread("Window::SetDlgCtrlID");
    id_ = id;
}

Window* Window::GetParent() const {
    RequireUiThread("Window::GetParent");
    return parent_;
}

// The rectangle is kept as it is, so the same numbers now count from the new parent's client area.
// The window goes to the end of the new parent's children.
void Window::SetParent(Window* parent) {
    RequireUiThread("Window::SetParent");
    if (parent == parent_ || parent == this) return;
    // Ownership of a template control moves with it to a new parent; a
    // control made top level stays owned by its old parent.
    std::unique_ptr<Window> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (parent) parent_->ReleaseOwnership(this, owned);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (owned) parent_->owned_.push_back(std::move(owned));
    }
    NotifyChanged(Change::Parent);
}

const std::vector<Window*>& Window::Children() const {
    RequireUiThread("Window::Children");
    return children_;
}

// Searches direct children only, not grandchildren. If two share an id, the one earlier in
// children_ wins.
Window* Window::GetDlgItem(int id) const {
    RequireUiThread("Window::GetDlgItem");
    for (Window* child : children_)
        if (child->id_ == id) return child;
    return nullptr;
}

Window* Window::GetOwner() const {
    RequireUiThread("Window::GetOwner");
    return owner_;
}

void Window::SetOwner(Window* owner) {
    RequireUiThread("Window::SetOwner");
    owner_ = owner;
}

unsigned Window::GetStyle() const {
    RequireUiThread("Window::GetStyle");
    // The stored Hidden and Disabled bits may be out of date after Show or Enable, so they are
    // masked off and set again from show_ and enabled_.
    unsigned flags = style_ & ~(style::Hidden | style::Disabled);
    if (show_ == ShowCmd::Hide) flags |= style::Hidden;
    if (!enabled_) flags |= style::Disabled;
    return flags;
}

void Window::ModifyStyle(unsigned remove, unsigned add) {
    RequireUiThread("Window::ModifyStyle");
    unsigned before = GetStyle();
    // A bit named in both `remove` and `add` ends up set, since the add comes last.
    unsigned after = (before & ~remove) | add;
    if (after == before) return;
    style_ = after;
    // Show and Enable run only when their bit flips, and each sends its own change. Clearing
    // Hidden and Disabled together therefore sends Visibility, Enabled and then Style.
    if ((before ^ after) & style::Hidden) Show((after & style::Hidden) ? ShowCmd::Hide : ShowCmd::Show);
    if ((before ^ after) & style::Disabled) Enable(!(after & style::Disabled));
    NotifyChanged(Change::Style);
}

std::string Window::GetText() const {
    RequireUiThread("Window::GetText");
    return text_;
}

void Window::SetText(std::string_view text) {
    RequireUiThread("Window::SetText");
    if (text_ == text) return;
    text_ = std::string(text);
    NotifyChanged(Change::Text);
}

Rect Window::GetRect() const {
    RequireUiThread("Window::GetRect");
    return rect_;
}

int Window::BorderWidth() const { return (style_ & style::Border) ? 1 : 0; }

Rect Window::ClientRect() const {
    RequireUiThread("Window::ClientRect");
    int border = BorderWidth();
    // The border is taken off both sides: a 100x50 window with a border has a 98x48 client area.
    // The clamp keeps a window smaller than its borders from getting a negative size.
    return {0, 0, std::max(0, rect_.Width() - 2 * border), std::max(0, rect_.Height() - 2 * border)};
}

Point Window::ClientToScreen(Point p) const {
    RequireUiThread("Window::ClientToScreen");
    // Each rect_ is relative to the parent's client area, so the walk adds position and border at
    // every level. For a borderless child at (10, 5) in a bordered top level window at (100, 50),
    // the client point (0, 0) becomes (111, 56).
    for (const Window* w = this; w; w = w->parent_) {
        p.x += w->rect_.left + w->BorderWidth();
        p.y += w->rect_.top + w->BorderWidth();
    }
    return p;
}

Point Window::ScreenToClient(Point p) const {
    Point origin = ClientToScreen(Point{0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

Rect Window::ClientToScreen(const Rect& r) const {
    Point origin = ClientToScreen(Point{0, 0});
    return r.Offset(origin.x, origin.y);
}

Rect Window::ScreenToClient(const Rect& r) const {
    Point origin = ClientToScreen(Point{0, 0});
    return r.Offset(-origin.x, -origin.y);
}

Rect Window::ScreenRect() const {
    RequireUiThread("Window::ScreenRect");
    // rect_ is in the parent's client coordinates, so the parent does the conversion; this
    // window's own would add its position twice.
    return parent_ ? parent_->ClientToScreen(rect_) : rect_;
}

void Window::Move(const Rect& rect, bool repaint) {
    RequireUiThread("Window::Move");
    if (rect_ == rect) return;
    // Must be read before rect_ changes. A move that keeps the size reports Geometry but doesn't
    // call OnSize.
    Rect clientBefore = ClientRect();
    rect_ = rect;
    NotifyChanged(Change::Geometry);
    Rect client = ClientRect();
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    if (client != clientBefore) OnSize({client.right, client.bottom});
    if (repaint) Invalidate();
}

// Centres on the first of these that is there: the alternate, the parent's client area, a created
// owner, the backend's desktop. With none of them the window stays put.
void Window::CenterWindow(const Window* alternate) {
    RequireUiThread("Window::CenterWindow");
    Rect area;  // in the coordinates of this window's rectangle
    if (alternate) {
        area = alternate->ScreenRect();
        if (parent_) area = parent_->ScreenToClient(area);
    } else if (parent_) {
        area = parent_->ClientRect();
    } else if (owner_ && owner_->created_) {
        area = owner_->ScreenRect();
    } else if (Backend* backend = GetBackend()) {
        area = backend->DesktopRect();
    } else {
        return;
    }
    int w = rect_.Width();
    int h = rect_.Height();
    // A 200 wide window in a 300 wide area gets an offset of 50. One wider than the area gets a
    // negative offset and sticks out on both sides.
    int left = area.left + (area.Width() - w) / 2;
    int top = area.top + (area.Height() - h) / 2;
    Move({left, top, left + w, top + h}, true);
}

void Window::Show(ShowCmd cmd) {
    RequireUiThread("Window::Show");
    if (show_ == cmd) return;
    show_ = cmd;
    NotifyChanged(Change::Visibility);
}

ShowCmd Window::GetShowState() const {
    RequireUiThread("Window::GetShowState");
    return show_;
}

bool Window::IsVisible() const {
    RequireUiThread("Window::IsVisible");
    return created_ && show_ != ShowCmd::Hide;
}

// True only if this window and all its ancestors are visible, whereas IsVisible looks at this
// window alone.
bool Window::IsWindowVisible() const {
    for (const Window* w = this; w; w = w->parent_)
        if (!w->IsVisible()) return false;
    return true;
}

void Window::Enable(bool enable) {
    RequireUiThread("Window::Enable");
    if (enabled_ == enable) return;
    enabled_ = enable;
    NotifyChanged(Change::Enabled);
}

bool Window::IsEnabled() const {
    RequireUiThread("Window::IsEnabled");
    return enabled_;
}

bool Window::IsWindowEnabled() const {
    for (const Window* w = this; w; w = w->parent_)
        if (!w->IsEnabled()) return false;
    return true;
}

void Window::SetFocus() {
    RequireUiThread("Window::SetFocus");
    if (!created_ || g_focus == this) return;
    Window* previous = g_focus;
    // Set before any notice or hook, so code called from here on already sees the new focus in
    // HasFocus and GetFocus.
    g_focus = this;
    if (previous) previous->NotifyChanged(Change::Focus);
    NotifyChanged(Change::Focus);
    // Only a window told of the focus hears of its loss, and a hook may move
    // the focus on: each window is told only while the change holds.
    if (g_focusTold && g_focusTold != this) {
        Window* loser = g_focusTold;
        // Cleared before the hook runs, so a SetFocus made inside OnKillFocus doesn't tell the
        // same window of its loss again.
        g_focusTold = nullptr;
        loser->OnKillFocus();
        // The hook moved the focus elsewhere and that nested call has told the new holder, so this
        // window hears nothing.
        if (g_focus != this) return;
    }
    g_focusTold = this;
    OnSetFocus();
}

bool Window::HasFocus() const {
    RequireUiThread("Window::HasFocus");
    return g_focus == this;
}

Window* Window::GetFocus() {
    RequireUiThread("Window::GetFocus");
    return g_focus;
}

void Window::SetTooltip(std::string_view text) {
    RequireUiThread("Window::SetTooltip");
    if (tooltip_ == text) return;
    tooltip_ = std::string(text);
    NotifyChanged(Change::Tooltip);
}

std::string Window::GetTooltip() const {
    RequireUiThread("Window::GetTooltip");
    return tooltip_;
}

void Window::Invalidate() {
    RequireUiThread("Window::Invalidate");
    NotifyChanged(Change::Invalidated);
}

void Window::RedrawNow() {
    RequireUiThread("Window::RedrawNow");
    if (!created_) return;
    if (Backend* backend = GetBackend()) backend->RepaintNow(*this);
    detail::RestoreDrawingContext();
}

// Returns false, with no timer set, if the window isn't created or no backend is installed.
bool Window::SetTimer(int id, unsigned ms) {
    RequireUiThread("Window::SetTimer");
    Backend* backend = GetBackend();
    if (!created_ || !backend) return false;
    backend->SetTimer(*this, id, ms);
    return true;
}

void Window::KillTimer(int id) {
    RequireUiThread("Window::KillTimer");
    if (Backend* backend = GetBackend(); backend && created_) backend->KillTimer(*this, id);
}

// Keeps one handler per message: a new one replaces the old, and an empty one removes it.
void Window::OnMessage(unsigned msg, MessageHandler handler) {
    RequireUiThread("Window::OnMessage");
    if (handler)
        messageHandlers_[msg] = std::move(handler);
    else
        messageHandlers_.erase(msg);
}

LRESULT Window::Send(unsigned msg, WPARAM wParam, LPARAM lParam) {
    RequireUiThread("Window::Send");
    auto it = messageHandlers_.find(msg);
    // A message without a handler gives 0, which the caller can't tell from a handler that
    // returned 0.
    if (it == messageHandlers_.end()) return 0;
    MessageHandler handler = it->second;  // the handler may replace itself
    return handler(wParam, lParam);
}

void Window::OnNotify(int controlId, Notify kind, NotifyHandler handler) {
    RequireUiThread("Window::OnNotify");
    if (handler)
        notifyHandlers_[{controlId, kind}] = std::move(handler);
    else
        notifyHandlers_.erase({controlId, kind});
}

void Window::OnCommand(int id, CommandHandler handler) {
    RequireUiThread("Window::OnCommand");
    if (handler)
        commandHandlers_[id] = std::move(handler);
    else
        commandHandlers_.erase(id);
}

void Window::SendCommand(int id) {
    RequireUiThread("Window::SendCommand");
    auto it = commandHandlers_.find(id);
    if (it == commandHandlers_.end()) {
        OnUnhandledCommand(id);
        return;
    }
    // Copied for the same reason as in Send: the handler may replace or erase its own entry while
    // it runs.
    CommandHandler handler = it->second;
    handler();
}

void Window::DeliverNotification(const Notification& n) {
    RequireUiThread("Window::DeliverNotification");
    auto it = notifyHandlers_.find({n.id, n.kind});
    if (it != notifyHandlers_.end()) {
        NotifyHandler handler = it->second;
        handler(n);
    } else if (n.kind == Notify::Clicked) {
        SendCommand(n.id);
    }
}

void Window::OnTimer(int) {}
void Window::OnMouse(const MouseEvent&) {}
void Window::OnKey(const KeyEvent&) {}
void Window::OnPaint(Painter&) {}
void Window::OnUnhandledCommand(int) {}

void Window::NotifyChanged(Change change) {
    // Setters called before Create or after Destroy still change the fields, but the backend isn't
    // told.
    if (!created_) return;
    if (Backend* backend = GetBackend()) backend->WindowChanged(*this, change);
}

}  // namespace ui
