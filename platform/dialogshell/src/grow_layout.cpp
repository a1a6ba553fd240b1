// Pages that grow with their window.

#include "dialogshell/grow_layout.h"

#include <algorithm>
#include <cmath>

#include <ui/dialog.h>
#include <ui/table.h>

#include "dialogshell/page_fit.h"

namespace dialogshell {
namespace {

struct Span {
    int low;
    int high;
};

Span GrownSpan(Span placed, int base, int now) {
    if (base <= 0 || now <= base) return placed;
    const double ratio = static_cast<double>(now) / base;
    const int low = static_cast<int>(std::lround(placed.low * ratio));
    const int extent = placed.high - placed.low;
    if (extent * 4 >= base) return {low, static_cast<int>(std::lround(placed.high * ratio))};
    return {low, low + extent};
}

// Room kept between a table and the control below it.
constexpr int kGapPixels = 2;

// Where a table grown to `wanted` ends before `limit`, the edge of the
// room it may take: the whole of it, to the pixel, rather than a scroll
// bar; else up to a gap before the limit.
int GrownEdge(int wanted, int limit, bool limitIsControl) {
    if (wanted <= limit) return wanted;
    return limitIsControl ? limit - kGapPixels : limit;
}

// The lowest bottom a table may reach: the page's foot or, above it, the
// top of the first shown control below the table that shares its columns.
int RoomBelow(const ui::Dialog& page, const ui::Window& table, const ui::Rect& rect, int pageBottom, int wanted) {
    int limit = pageBottom;
    bool control = false;
    for (const ui::Window* other : page.Children()) {
        if (other == &table || !other->IsVisible()) continue;
        const ui::Rect r = other->GetRect();
        const bool besideAcross = r.right <= rect.left || r.left >= rect.right;
        if (besideAcross || r.top < rect.bottom || r.top >= limit) continue;
        limit = r.top;
        control = true;
    }
    return GrownEdge(wanted, limit, control);
}

// The rightmost edge a table may reach: the page's edge or, before it, the
// left of the first shown control to its right that shares its rows.
int RoomRight(const ui::Dialog& page, const ui::Window& table, const ui::Rect& rect, int pageRight, int wanted) {
    int limit = pageRight;
    bool control = false;
    for (const ui::Window* other : page.Children()) {
        if (other == &table || !other->IsVisible()) continue;
        const ui::Rect r = other->GetRect();
        const bool besideAlong = r.bottom <= rect.top || r.top >= rect.bottom;
        if (besideAlong || r.left < rect.right || r.left >= limit) continue;
        limit = r.left;
        control = true;
    }
    return GrownEdge(wanted, limit, control);
}

}  // namespace

void GiveTablesTheirRows(ui::Dialog& page) {
    const int pageBottom = page.ClientRect().bottom;
    for (ui::Window* child : page.Children()) {
        auto* table = dynamic_cast<ui::TableView*>(child);
        if (!table || !table->IsVisible() || !table->GetSource()) continue;
        ui::Rect rect = table->GetRect();
        const ui::Size content = TableContentSize(*table);
        // A table a little narrower than its columns widens into free room:
        // a sideways scroll bar would hide its only row.
        if (rect.Width() < content.cx) {
            const int right = RoomRight(page, *table, rect, page.ClientRect().right, rect.left + content.cx);
            if (right > rect.right) {
                rect.right = right;
                table->Move(rect);
            }
        }
        const int wanted = content.cy + (rect.Width() < content.cx ? kScrollBarPixels : 0);
        if (rect.Height() >= wanted) continue;
        const int bottom = RoomBelow(page, *table, rect, pageBottom, rect.top + wanted);
        if (bottom > rect.bottom) table->Move({rect.left, rect.top, rect.right, bottom});
    }
}

ui::Size TablesLacking(const ui::Window& page) {
    ui::Size lacking{0, 0};
    for (const ui::Window* child : page.Children()) {
        const auto* table = dynamic_cast<const ui::TableView*>(child);
        if (!table || !table->IsVisible() || !table->GetSource()) continue;
        const ui::Rect rect = table->GetRect();
        const ui::Size content = TableContentSize(*table);
        const int wanted = content.cy + (rect.Width() < content.cx ? kScrollBarPixels : 0);
        lacking.cx = std::max(lacking.cx, content.cx - rect.Width());
        lacking.cy = std::max(lacking.cy, wanted - rect.Height());
    }
    return lacking;
}

ui::Rect GrownRect(const ui::Rect& placed, ui::Size base, ui::Size client) {
    const Span x = GrownSpan({placed.left, placed.right}, base.cx, client.cx);
    const Span y = GrownSpan({placed.top, placed.bottom}, base.cy, client.cy);
    return {x.low, y.low, x.high, y.high};
}

void GrowLayout::Apply(ui::Dialog& page, ui::Size client) {
    if (!recorded_) {
        recorded_ = true;
        const ui::Size outer = ui::DluToPixels(page.Template().size);
        const int border = page.HasStyle(ui::style::Border) ? 1 : 0;
        base_ = {std::max(0, outer.cx - 2 * border), std::max(0, outer.cy - 2 * border)};
        for (ui::Window* child : page.Children()) placed_.push_back({child->Handle(), child->GetRect()});
    }
    for (const Placed& placed : placed_) {
        ui::Window* control = placed.control.Resolve();
        if (!control) continue;
        const ui::Rect grown = GrownRect(placed.rect, base_, client);
        if (control->GetRect() != grown) control->Move(grown);
    }
    GiveTablesTheirRows(page);
}

}  // namespace dialogshell
