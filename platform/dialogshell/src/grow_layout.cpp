// Pages that grow with their window.

#include "dialogshell/grow_layout.h"

#include <algorithm>
#include <cmath>

#include <ui/dialog.h>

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

}  // namespace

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
}

}  // namespace dialogshell
