#include "toolframe/ten_point_template.h"

#include <utility>

namespace toolframe {

namespace {

// Rounded to the nearest unit, edges apart, so adjacent controls stay adjacent.
int Scaled(int dlu, int base) { return (dlu * base + 3) / 6; }

// Scales a layout measured at a font of `base` pixels wide to the
// platform's 6-pixel base.
ui::DialogTemplate AtBase(ui::DialogTemplate layout, int base) {
    layout.size = {Scaled(layout.size.cx, base), Scaled(layout.size.cy, base)};
    for (ui::ControlTemplate& control : layout.controls) {
        ui::DluRect& r = control.rect;
        const int right = Scaled(r.x + r.cx, base), bottom = Scaled(r.y + r.cy, base);
        r.x = Scaled(r.x, base);
        r.y = Scaled(r.y, base);
        r.cx = right - r.x;
        r.cy = bottom - r.y;
    }
    return layout;
}

}  // namespace

ui::DialogTemplate AtTenPointBase(ui::DialogTemplate layout) { return AtBase(std::move(layout), 7); }

ui::DialogTemplate AtSystemFontBase(ui::DialogTemplate layout) { return AtBase(std::move(layout), 8); }

}  // namespace toolframe
