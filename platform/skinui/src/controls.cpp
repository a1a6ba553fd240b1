// The base control and the containers with their layouts.

#include "skinui/controls.h"

#include <algorithm>
#include <cstdlib>

#include "attributes.h"
#include "skinui/paint_manager.h"

namespace skinui {

// Keeps the tree of controls and works out where each one stands. Setters that change only the
// look ask the manager for a repaint through NeedUpdate, and those that change geometry or
// visibility go through NeedLayout; on a detached control both do nothing. Layout runs from the
// top down: a container's SetPos stores its own rectangle and then calls SetPos on its items, and
// GetPos has the manager update the layout before it answers. Containers own their items and pass
// the manager and parent pointers down to them.
CControlUI::CControlUI() = default;

// Tells the manager that this control is going. The derived parts are already destroyed at this
// point, so virtual calls on the control reach only the base versions.
CControlUI::~CControlUI() {
    if (manager_ != nullptr) manager_->ReapObjects(this);
}

void CControlUI::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    NeedUpdate();
}

void CControlUI::SetManager(CPaintManagerUI* manager, CControlUI* parent) {
    manager_ = manager;
    parent_ = parent;
}

// Brings the layout up to date first, so the answer reflects earlier setter calls. The SetPos
// overrides work from their rc argument instead and do not come back here in the middle of a
// layout.
const RECT& CControlUI::GetPos() const {
    if (manager_ != nullptr) manager_->UpdateLayout();
    return pos_;
}

// Asks for no layout, because the layout itself calls it.
void CControlUI::SetPos(const RECT& rc) { pos_ = rc; }

void CControlUI::SetFixedXY(SIZE xy) {
    fixedXY_ = xy;
    NeedLayout();
}

void CControlUI::SetFixedWidth(int cx) {
    // Negative widths become 0, which the layouts read as "not fixed": the item stretches or fills
    // the room there is.
    fixedWidth_ = std::max(0, cx);
    NeedLayout();
}

void CControlUI::SetFixedHeight(int cy) {
    fixedHeight_ = std::max(0, cy);
    NeedLayout();
}

void CControlUI::SetPadding(RECT rc) {
    padding_ = rc;
    NeedLayout();
}

void CControlUI::SetFloat(bool value) {
    float_ = value;
    NeedLayout();
}

void CControlUI::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    NeedLayout();
}

// Climbs to the root with child one step behind p, so that each container can be asked whether it
// shows the branch we came from. A visible button on page 1 of a tab layout whose current page is
// 0 is not shown.
bool CControlUI::IsShown() const {
    if (!visible_) return false;
    const CControlUI* child = this;
    for (CControlUI* p = parent_; p != nullptr; child = p, p = p->parent_) {
        if (!p->visible_) return false;
        if (CContainerUI* container = p->AsContainer()) {
            if (!container->ShowsItem(container->GetItemIndex(child))) return false;
        }
    }
    return true;
}

void CControlUI::SetEnabled(bool enabled) {
    enabled_ = enabled;
    NeedUpdate();
}

void CControlUI::SetBkColor(ARGB colour) {
    bkColor_ = colour;
    NeedUpdate();
}

void CControlUI::SetBkColor2(ARGB colour) {
    bkColor2_ = colour;
    NeedUpdate();
}

void CControlUI::SetBorderColor(ARGB colour) {
    borderColor_ = colour;
    NeedUpdate();
}

void CControlUI::SetBorderSize(int size) {
    borderSize_ = std::max(0, size);
    NeedUpdate();
}

void CControlUI::SetBorderRound(SIZE round) {
    borderRound_ = round;
    NeedUpdate();
}

void CControlUI::SetBkImage(std::string description) {
    bkImage_ = std::move(description);
    NeedUpdate();
}

void CControlUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "name") SetName(v);
    else if (name == "text") SetText(v);
    else if (name == "tooltip") SetToolTip(v);
    else if (name == "pos") {
        // "10,20,110,50" gives the position 10,20, the width 100 and the height 30. The position
        // counts only for floating items, but the sizes work in the other layouts too.
        const RECT rc = ParseRect(v);
        SetFixedXY({rc.left, rc.top});
        SetFixedWidth(rc.right - rc.left);
        SetFixedHeight(rc.bottom - rc.top);
    } else if (name == "float") SetFloat(ParseBool(v));
    else if (name == "width") SetFixedWidth(std::atoi(v.c_str()));
    else if (name == "height") SetFixedHeight(std::atoi(v.c_str()));
    else if (name == "padding") SetPadding(ParseRect(v));
    else if (name == "visible") SetVisible(ParseBool(v));
    else if (name == "enabled") SetEnabled(ParseBool(v));
    else if (name == "bkcolor") SetBkColor(ParseColour(v));
    else if (name == "bkcolor2") SetBkColor2(ParseColour(v));
    else if (name == "bordercolor") SetBorderColor(ParseColour(v));
    else if (name == "bordersize") SetBorderSize(std::atoi(v.c_str()));
    else if (name == "borderround") SetBorderRound(ParseSize(v));
    else if (name == "bkimage") SetBkImage(v);
    else {
        // Names that no class knows are kept as text for GetAttribute, one entry for each name,
        // with a later value replacing the earlier one.
        for (auto& [key, stored] : extra_) {
            if (key == name) {
                stored = v;
                return;
            }
        }
        extra_.emplace_back(std::string(name), v);
    }
}

// Finds only what SetAttribute put aside as unknown. For "text" or "width" the result is empty,
// just as for a name that was never set.
std::string CControlUI::GetAttribute(std::string_view name) const {
    for (const auto& [key, value] : extra_)
        if (key == name) return value;
    return {};
}

void CControlUI::NeedUpdate() {
    if (manager_ != nullptr) manager_->Invalidate();
}

// Also invalidates, since controls that move have to be drawn again.
void CControlUI::NeedLayout() {
    if (manager_ == nullptr) return;
    manager_->NeedLayout();
    manager_->Invalidate();
}

CControlUI* CControlUI::FindControl(const std::function<bool(CControlUI&)>& match) {
    return match(*this) ? this : nullptr;
}

// ---- containers ----

bool CContainerUI::Add(std::unique_ptr<CControlUI> control) { return AddAt(std::move(control), GetCount()); }

// Takes ownership in any case: a control refused for a bad index is destroyed on return. An index
// equal to the count appends.
bool CContainerUI::AddAt(std::unique_ptr<CControlUI> control, int index) {
    if (!control || index < 0 || index > GetCount()) return false;
    CControlUI* raw = control.get();
    items_.insert(items_.begin() + index, std::move(control));
    // Called after the insertion, so that the control can already be found from the root when an
    // override searches the tree, as COptionUI's does. In a detached container manager_ is null,
    // and the items get theirs when the container is attached.
    raw->SetManager(manager_, this);
    NeedLayout();
    return true;
}

// Looks at direct items only. The control is destroyed here, so the caller's pointer is dead after
// a true result.
bool CContainerUI::Remove(CControlUI* control) {
    auto it = std::find_if(items_.begin(), items_.end(), [control](const auto& item) { return item.get() == control; });
    if (it == items_.end()) return false;
    items_.erase(it);
    NeedLayout();
    return true;
}

void CContainerUI::RemoveAll() {
    // Moved out first: controls that go may look at the container.
    std::vector<std::unique_ptr<CControlUI>> gone = std::move(items_);
    // A moved-from vector has no guaranteed content; clearing makes the container certainly empty
    // before the old items are destroyed on the next line.
    items_.clear();
    gone.clear();
    NeedLayout();
}

CControlUI* CContainerUI::GetItemAt(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

// Returns -1 for a control that is not a direct item, which the ShowsItem of a plain container
// answers with false.
int CContainerUI::GetItemIndex(const CControlUI* control) const {
    for (int i = 0; i < GetCount(); ++i)
        if (items_[static_cast<size_t>(i)].get() == control) return i;
    return -1;
}

void CContainerUI::SetInset(RECT rc) {
    inset_ = rc;
    NeedLayout();
}

void CContainerUI::SetChildPadding(int padding) {
    childPadding_ = padding;
    NeedLayout();
}

// Passes the manager down the whole subtree; the items get this container as their parent, not the
// parent given here.
void CContainerUI::SetManager(CPaintManagerUI* manager, CControlUI* parent) {
    CControlUI::SetManager(manager, parent);
    for (auto& item : items_) item->SetManager(manager, this);
}

RECT CContainerUI::InnerRect(const RECT& rc) const {
    return {rc.left + inset_.left, rc.top + inset_.top, rc.right - inset_.right, rc.bottom - inset_.bottom};
}

// Floating items are placed from the container's outer rectangle, ignoring the inset. With rc
// starting at 100,50, a position of 10,20 and a size of 30 by 40, the item gets 110,70,140,110.
void CContainerUI::PlaceFloats(const RECT& rc) {
    for (auto& item : items_) {
        if (!item->IsFloat()) continue;
        const SIZE xy = item->GetFixedXY();
        const int left = rc.left + xy.cx;
        const int top = rc.top + xy.cy;
        item->SetPos({left, top, left + item->GetFixedWidth(), top + item->GetFixedHeight()});
    }
}

// Plain containers lay their items over one another: each gets the whole inner rectangle less its
// own padding, and a fixed size cuts it down from the top left corner.
void CContainerUI::SetPos(const RECT& rc) {
    CControlUI::SetPos(rc);
    const RECT inner = InnerRect(rc);
    for (auto& item : items_) {
        if (item->IsFloat()) continue;
        const RECT pad = item->GetPadding();
        RECT child{inner.left + pad.left, inner.top + pad.top, inner.right - pad.right, inner.bottom - pad.bottom};
        if (item->GetFixedWidth() > 0) child.right = child.left + item->GetFixedWidth();
        if (item->GetFixedHeight() > 0) child.bottom = child.top + item->GetFixedHeight();
        item->SetPos(child);
    }
    PlaceFloats(rc);
}

void CContainerUI::SetAttribute(std::string_view name, std::string_view value) {
    const std::string v(value);
    if (name == "inset") SetInset(ParseRect(v));
    else if (name == "childpadding") SetChildPadding(std::atoi(v.c_str()));
    else CControlUI::SetAttribute(name, value);
}

CControlUI* CContainerUI::FindControl(const std::function<bool(CControlUI&)>& match) {
    if (match(*this)) return this;
    for (auto& item : items_)
        if (CControlUI* found = item->FindControl(match)) return found;
    return nullptr;
}

bool CContainerUI::ShowsItem(int index) const { return index >= 0 && index < GetCount(); }

namespace {

// Stacks the laid-out items along one axis: fixed sizes first, the rest of
// the room shared by the stretching items.
template <bool Vertical>
void Stack(std::vector<std::unique_ptr<CControlUI>>& items, const RECT& inner, int childPadding) {
    // "Along" is the stacking direction and "across" the other one. A length of 0 along the stack
    // marks an item as stretching.
    auto along = [](const CControlUI& c) { return Vertical ? c.GetFixedHeight() : c.GetFixedWidth(); };
    auto across = [](const CControlUI& c) { return Vertical ? c.GetFixedWidth() : c.GetFixedHeight(); };
    auto padBefore = [](const RECT& p) { return Vertical ? p.top : p.left; };
    auto padAfter = [](const RECT& p) { return Vertical ? p.bottom : p.right; };

    std::vector<CControlUI*> laid;
    for (auto& item : items)
        if (!item->IsFloat() && item->IsVisible()) laid.push_back(item.get());
    // Without this, size() - 1 below would wrap around for an empty list.
    if (laid.empty()) return;
    const int room = Vertical ? inner.Height() : inner.Width();
    int fixedTotal = childPadding * static_cast<int>(laid.size() - 1);
    int stretching = 0;
    for (CControlUI* c : laid) {
        const RECT pad = c->GetPadding();
        fixedTotal += padBefore(pad) + padAfter(pad) + along(*c);
        if (along(*c) == 0) ++stretching;
    }
    // With a room of 201, a child padding of 5 and heights of 30, 0 and 0 without padding,
    // fixedTotal is 40 and free is 161. share is 80, the last item gets 81, and the items take
    // 0-30, 35-115 and 120-201. When the fixed sizes exceed the room, free is 0: stretching items
    // get no length and the others run past the inner edge.
    const int free = std::max(0, room - fixedTotal);
    const int share = stretching > 0 ? free / stretching : 0;
    // The remainder of the division goes to the last stretching item.
    CControlUI* lastStretching = nullptr;
    for (CControlUI* c : laid)
        if (along(*c) == 0) lastStretching = c;
    int cursor = Vertical ? inner.top : inner.left;
    for (CControlUI* c : laid) {
        const RECT pad = c->GetPadding();
        int length = along(*c);
        if (length == 0) length = c == lastStretching ? free - share * (stretching - 1) : share;
        cursor += padBefore(pad);
        RECT rc;
        if (Vertical) {
            rc.left = inner.left + pad.left;
            rc.right = across(*c) > 0 ? rc.left + across(*c) : inner.right - pad.right;
            rc.top = cursor;
            rc.bottom = cursor + length;
        } else {
            rc.top = inner.top + pad.top;
            rc.bottom = across(*c) > 0 ? rc.top + across(*c) : inner.bottom - pad.bottom;
            rc.left = cursor;
            rc.right = cursor + length;
        }
        c->SetPos(rc);
        cursor += length + padAfter(pad) + childPadding;
    }
}

}  // namespace

void CVerticalLayoutUI::SetPos(const RECT& rc) {
    // Calls the base control's SetPos, not the container's, which would first lay all the items
    // over one another.
    CControlUI::SetPos(rc);
    Stack<true>(items_, InnerRect(rc), GetChildPadding());
    PlaceFloats(rc);
}

void CHorizontalLayoutUI::SetPos(const RECT& rc) {
    CControlUI::SetPos(rc);
    Stack<false>(items_, InnerRect(rc), GetChildPadding());
    PlaceFloats(rc);
}

void CTileLayoutUI::SetColumns(int columns) {
    // At least one column, since SetPos starts a new row only when its column counter equals this
    // number.
    columns_ = std::max(1, columns);
    NeedLayout();
}

int CTileLayoutUI::GetScrollRange() const {
    GetPos();  // lays out first
    const RECT inner = InnerRect(pos_);
    // The part of the content that does not fit: content of 90 in an inner height of 60 can scroll
    // by 30, and content that fits gives 0.
    return std::max(0, contentHeight_ - inner.Height());
}

void CTileLayoutUI::SetScrollPos(int pos) {
    // GetScrollRange updates the layout first, so the limit matches the current items.
    const int clamped = std::clamp(pos, 0, GetScrollRange());
    if (clamped == scroll_) return;
    scroll_ = clamped;
    NeedLayout();
}

// Fills rows from the left, each row as high as its tallest item including padding. With two
// columns, a child padding of 10 and three items of 50 by 40, the items start at 0,0, 60,0 and
// 0,50, and contentHeight_ ends at 90.
void CTileLayoutUI::SetPos(const RECT& rc) {
    CControlUI::SetPos(rc);
    const RECT inner = InnerRect(rc);
    int column = 0;
    int x = inner.left;
    int y = inner.top;
    int rowHeight = 0;
    contentHeight_ = 0;
    for (auto& item : items_) {
        if (item->IsFloat() || !item->IsVisible()) continue;
        const RECT pad = item->GetPadding();
        const int width = item->GetFixedWidth() + pad.left + pad.right;
        const int height = item->GetFixedHeight() + pad.top + pad.bottom;
        // The row breaks only when another item follows, so a full last row adds no gap to the
        // content height.
        if (column == columns_) {
            column = 0;
            x = inner.left;
            y += rowHeight + GetChildPadding();
            rowHeight = 0;
        }
        const int left = x + pad.left;
        // The scroll offset goes into the item's position but not into y, so contentHeight_ does
        // not depend on how far the view is scrolled.
        const int top = y + pad.top - scroll_;
        item->SetPos({left, top, left + item->GetFixedWidth(), top + item->GetFixedHeight()});
        x += width + GetChildPadding();
        rowHeight = std::max(rowHeight, height);
        contentHeight_ = y + rowHeight - inner.top;
        ++column;
    }
    // The limit is known only after the loop has measured the content; this pulls the offset back
    // when the content has become shorter or the view taller.
    scroll_ = std::clamp(scroll_, 0, std::max(0, contentHeight_ - inner.Height()));
    PlaceFloats(rc);
}

void CTileLayoutUI::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "columns") SetColumns(std::atoi(std::string(value).c_str()));
    else CContainerUI::SetAttribute(name, value);
}

// True means that the page exists, also when it was already the current one.
bool CTabLayoutUI::SelectItem(int index) {
    if (index < 0 || index >= GetCount()) return false;
    if (current_ != index) {
        current_ = index;
        NeedLayout();
    }
    return true;
}

bool CTabLayoutUI::ShowsItem(int index) const { return index == current_; }

void CTabLayoutUI::SetAttribute(std::string_view name, std::string_view value) {
    // Set without SelectItem's range check: the builder sets attributes at the start tag, before
    // the pages are added, and SelectItem would refuse any index while the count is 0.
    if (name == "selectedid") current_ = std::atoi(std::string(value).c_str());
    else CContainerUI::SetAttribute(name, value);
}

}  // namespace skinui
