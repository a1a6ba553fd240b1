#include "toolframe/ten_point_template.h"

namespace toolframe {

namespace {

// Rounded to the nearest unit, edges apart, so adjacent controls stay adjacent.
int Scaled(int dlu) { return (dlu * 7 + 3) / 6; }

}  // namespace

ui::DialogTemplate AtTenPointBase(ui::DialogTemplate layout) {
    layout.size = {Scaled(layout.size.cx), Scaled(layout.size.cy)};
    for (ui::ControlTemplate& control : layout.controls) {
        ui::DluRect& r = control.rect;
        const int right = Scaled(r.x + r.cx), bottom = Scaled(r.y + r.cy);
        r.x = Scaled(r.x);
        r.y = Scaled(r.y);
        r.cx = right - r.x;
        r.cy = bottom - r.y;
    }
    return layout;
}

}  // namespace toolframe
