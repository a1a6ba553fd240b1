/*
 * Lays a draggable splitter over a bar control of the parent and resizes the panes on both sides
 * as it moves. The bar is hidden but remains the record of the position: the splitter copies its
 * rectangle on a layout pass, and a drag moves bar, splitter and panes together. Panes are looked
 * up by id in the parent each time, so a missing one is simply passed over. Binding has to come
 * first, since it stores the bar's id and creates the window.
 */
#include "dialogshell/splitter_wnd.h"

#include <algorithm>
#include <limits>

#include <ui/messages.h>

bool CSplitterWnd::BindWithControl(ui::Window* parent, int barId) {
    ui::Window* bar = parent ? parent->GetDlgItem(barId) : nullptr;
    if (!bar || IsCreated()) return false;
    barId_ = barId;
    if (!Create(parent, bar->GetRect())) return false;
    // Hidden only once the splitter exists, so a failed creation leaves the bar visible.
    bar->Show(ui::ShowCmd::Hide);
    return true;
}

ui::Window* CSplitterWnd::Bar() const {
    ui::Window* parent = GetParent();
    return parent ? parent->GetDlgItem(barId_) : nullptr;
}

void CSplitterWnd::RecalcLayout() {
    if (ui::Window* bar = Bar()) Move(bar->GetRect());
}

void CSplitterWnd::OnMouse(const ui::MouseEvent& event) {
    if (event.button == ui::MouseButton::Left && event.action == ui::MouseAction::Down) {
        dragging_ = true;
        // Where in the splitter the button went down; subtracting it later keeps the bar from
        // jumping to the pointer. With the bar at 200 and a press at 3, a move to 13 gives 200 +
        // 13 - 3 = 210.
        grabOffset_ = alongX_ ? event.point.x : event.point.y;
        return;
    }
    if (!dragging_) return;
    if (event.action == ui::MouseAction::Move || event.action == ui::MouseAction::Up) {
        // The event is in this window's pixels; the bar lives in the parent's.
        const ui::Rect here = GetRect();
        const int pointer = alongX_ ? here.left + event.point.x : here.top + event.point.y;
        MoveBarTo(pointer - grabOffset_);
    }
    // The release has already moved the bar to its last position above; only then does the drag
    // end.
    if (event.action == ui::MouseAction::Up) dragging_ = false;
}

void CSplitterWnd::MoveBarTo(int position) {
    ui::Window* parent = GetParent();
    ui::Window* bar = Bar();
    if (!parent || !bar) return;
    const ui::Rect barRect = bar->GetRect();
    const int thickness = alongX_ ? barRect.Width() : barRect.Height();

    // The panes' outer edges bound the bar's travel.
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min();
    for (int id : before_)
        if (ui::Window* pane = parent->GetDlgItem(id)) low = std::min(low, alongX_ ? pane->GetRect().left : pane->GetRect().top);
    for (int id : after_)
        if (ui::Window* pane = parent->GetDlgItem(id)) high = std::max(high, alongX_ ? pane->GetRect().right : pane->GetRect().bottom);
    const int current = alongX_ ? barRect.left : barRect.top;
    // With no pane found on one side, the bar's own edge serves as the bound there.
    if (low == std::numeric_limits<int>::max()) low = current;
    if (high == std::numeric_limits<int>::min()) high = current + thickness;
    // With panes from 0 to 500, a minimum of 40 and a bar 6 thick, the position may run from 40 to
    // 454. The thickness counts only at the far end, because the position is the bar's near edge.
    const int first = low + minimum_;
    const int last = high - minimum_ - thickness;
    // std::clamp needs its lower bound to be no greater than its upper one.
    if (first > last) return;  // no room for both minimums
    position = std::clamp(position, first, last);
    if (position == current) return;

    const ui::Rect moved = alongX_ ? ui::Rect{position, barRect.top, position + thickness, barRect.bottom}
                                   : ui::Rect{barRect.left, position, barRect.right, position + thickness};
    bar->Move(moved);
    Move(moved);
    for (int id : before_) {
        if (ui::Window* pane = parent->GetDlgItem(id)) {
            ui::Rect r = pane->GetRect();
            (alongX_ ? r.right : r.bottom) = position;
            pane->Move(r);
        }
    }
    for (int id : after_) {
        if (ui::Window* pane = parent->GetDlgItem(id)) {
            ui::Rect r = pane->GetRect();
            (alongX_ ? r.left : r.top) = position + thickness;
            pane->Move(r);
        }
    }
    // Sent after the bar and panes have moved, so the parent finds the new layout in place.
    parent->Send(ui::kMsgSplitterMoved, 0, barId_);
}

void CSplitterWnd::OnPaint(ui::Painter& painter) {
    const ui::Rect client = ClientRect();
    painter.FillRect({0.0, 0.0, double(client.Width()), double(client.Height())}, ui::RGB(192, 192, 192));
}
