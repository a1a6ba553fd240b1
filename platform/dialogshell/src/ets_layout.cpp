/*
 * Arranges a dialog's controls by a tree of panes, each laying its entries in a row or a column.
 * Item, Space and Pane return the pane they were called on, so calls can be chained. Sizes are
 * gathered from the bottom up through FixedExtent and MinExtent, while Place hands out rectangles
 * from the top down. ETSLayoutDialog owns the root and places the tree again from OnSize.
 */
#include "dialogshell/ets_layout.h"

#include <algorithm>

namespace {

int Along(LayOrientation orientation, const ui::Size& size) {
    return orientation == LayOrientation::Horizontal ? size.cx : size.cy;
}

}  // namespace

// border is kept on all four sides and extraBorder between neighbours; secondarySize is the least
// extent reported across the orientation.
LayoutPane::LayoutPane(LayOrientation orientation, LayMode mode, int border, int extraBorder,
                       int secondarySize)
    : orientation_(orientation), mode_(mode), border_(border), extraBorder_(extraBorder),
      secondarySize_(secondarySize) {}

LayoutPane& LayoutPane::Item(int controlId, LayMode mode, ui::Size size, ui::Size minimum) {
    entries_.push_back({controlId, mode, size, minimum, nullptr});
    return *this;
}

LayoutPane& LayoutPane::Space(LayOrientation orientation, int pixels) {
    const bool horizontal = orientation == LayOrientation::Horizontal;
    // Id 0 marks a gap for which Place moves no control. The pixels count only along the given
    // orientation; in a pane of the other one the gap takes a share of the rest.
    entries_.push_back({0, horizontal ? LayMode::AbsoluteHorz : LayMode::AbsoluteVert,
                        horizontal ? ui::Size{pixels, 0} : ui::Size{0, pixels}, {-1, -1}, nullptr});
    return *this;
}

LayoutPane& LayoutPane::Pane(LayoutPane pane) {
    Entry entry;
    entry.pane = std::make_shared<LayoutPane>(std::move(pane));
    entries_.push_back(std::move(entry));
    return *this;
}

std::optional<int> LayoutPane::Entry::FixedExtent(LayOrientation orientation) const {
    if (pane) return pane->FixedExtent(orientation);
    if (mode == LayMode::AbsoluteHorz && orientation == LayOrientation::Horizontal) return size.cx;
    if (mode == LayMode::AbsoluteVert && orientation == LayOrientation::Vertical) return size.cy;
    return std::nullopt;
}

int LayoutPane::Entry::MinExtent(LayOrientation orientation) const {
    if (pane) return pane->MinExtent(orientation);
    if (const auto fixed = FixedExtent(orientation)) return *fixed;
    return std::max(0, Along(orientation, minimum));
}

// Along the orientation, one entry without a fixed extent leaves the whole pane without one:
// entries of 50, 50 and 75 with border 7 and extraBorder 4 give 14 + 8 + 175 = 197. Across it,
// such entries are passed over and the widest fixed one decides.
std::optional<int> LayoutPane::FixedExtent(LayOrientation orientation) const {
    if (mode_ == LayMode::Greedy || entries_.empty()) return std::nullopt;
    if (orientation == orientation_) {
        int total = 2 * border_ + extraBorder_ * static_cast<int>(entries_.size() - 1);
        for (const Entry& entry : entries_) {
            const auto fixed = entry.FixedExtent(orientation);
            if (!fixed) return std::nullopt;
            total += *fixed;
        }
        return total;
    }
    std::optional<int> widest;
    for (const Entry& entry : entries_)
        if (const auto fixed = entry.FixedExtent(orientation)) widest = std::max(widest.value_or(0), *fixed);
    if (!widest) return std::nullopt;
    return std::max(secondarySize_, *widest + 2 * border_);
}

// Borders and gaps count as in FixedExtent, but open entries add their minimum, so there is always
// a number to give.
int LayoutPane::MinExtent(LayOrientation orientation) const {
    if (const auto fixed = FixedExtent(orientation)) return *fixed;
    if (orientation == orientation_) {
        int total = 2 * border_ + extraBorder_ * std::max(0, static_cast<int>(entries_.size()) - 1);
        for (const Entry& entry : entries_) total += entry.MinExtent(orientation);
        return total;
    }
    int widest = 0;
    for (const Entry& entry : entries_) widest = std::max(widest, entry.MinExtent(orientation));
    return std::max(secondarySize_, widest + 2 * border_);
}

void LayoutPane::Place(ui::Dialog& dialog, const ui::Rect& rect) const {
    if (entries_.empty()) return;
    const bool horizontal = orientation_ == LayOrientation::Horizontal;
    const ui::Rect inner{rect.left + border_, rect.top + border_, rect.right - border_, rect.bottom - border_};
    const int count = static_cast<int>(entries_.size());
    const int length = std::max(0, (horizontal ? inner.Width() : inner.Height()) - extraBorder_ * (count - 1));

    // Absolute entries first; the greedy ones share the rest, raising any
    // below its minimum and sharing again among the others.
    std::vector<int> extents(count, 0);
    std::vector<bool> settled(count, false);
    int left = length;
    for (int i = 0; i < count; ++i) {
        if (const auto fixed = entries_[i].FixedExtent(orientation_)) {
            extents[i] = *fixed;
            settled[i] = true;
            left -= *fixed;
        }
    }
    // Each repeat settles at least one entry, so the loop ends. With 300 to share and minimums of
    // 150, 50 and 50, the first share is 100; the first entry is raised to 150 and the other two
    // then get 75 each. Once left is negative the share is 0 and minimums still hold, so entries
    // may run past the rectangle.
    for (bool raised = true; raised;) {
        raised = false;
        const int open = static_cast<int>(std::count(settled.begin(), settled.end(), false));
        if (open == 0) break;
        const int share = std::max(0, left) / open;
        for (int i = 0; i < count; ++i) {
            if (settled[i]) continue;
            const int minimum = entries_[i].MinExtent(orientation_);
            if (share < minimum) {
                extents[i] = minimum;
                settled[i] = true;
                left -= minimum;
                raised = true;
            }
        }
        if (raised) continue;
        int last = -1;
        for (int i = 0; i < count; ++i) {
            if (settled[i]) continue;
            extents[i] = share;
            last = i;
        }
        // 100 among three gives 33, 33 and 34. last is a valid index here, since open is above 0
        // and no entry was raised.
        extents[last] += std::max(0, left) - share * open;  // the rounding rest
    }

    int at = horizontal ? inner.left : inner.top;
    for (int i = 0; i < count; ++i) {
        const ui::Rect place = horizontal ? ui::Rect{at, inner.top, at + extents[i], inner.bottom}
                                          : ui::Rect{inner.left, at, inner.right, at + extents[i]};
        at += extents[i] + extraBorder_;
        const Entry& entry = entries_[i];
        if (entry.pane) {
            entry.pane->Place(dialog, place);
        } else if (entry.controlId != 0) {
            // An id the dialog does not have still keeps its space.
            if (ui::Window* control = dialog.FindControl(entry.controlId)) control->Move(place);
        }
    }
}

// Replaces any earlier tree, which ends the life of the pane a previous call returned.
LayoutPane& ETSLayoutDialog::CreateRoot(LayOrientation orientation, int border, int extraBorder) {
    root_ = std::make_unique<LayoutPane>(orientation, LayMode::Greedy, border, extraBorder);
    return *root_;
}

void ETSLayoutDialog::UpdateLayout() {
    if (IsCreated()) Layout(ClientRect());
}

void ETSLayoutDialog::Layout(const ui::Rect& rect) {
    // An empty rectangle leaves the controls where they are.
    if (!root_ || rect.IsEmpty()) return;
    root_->Place(*this, rect);
}

void ETSLayoutDialog::OnSize(ui::Size client) {
    ui::Dialog::OnSize(client);
    UpdateLayout();
}
