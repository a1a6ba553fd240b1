#pragma once
// Tool pages laid out for "宋体" 10 points. Such a layout was measured in
// that font's dialog base units, 7 × 14 pixels, while the platform maps
// every template at 6 × 12 whatever its font; the tables the tools create
// over their placeholders have column widths and row heights in pixels, so
// at 6 × 12 they no longer fit. The template with every edge and its size
// scaled by 7/6 keeps the pixel layout those widths were chosen for.

#include <ui/dialog.h>

namespace toolframe {

ui::DialogTemplate AtTenPointBase(ui::DialogTemplate layout);
// The same for a layout measured in the "System" font's base units, 8 × 16
// pixels: every edge and the size scaled by 4/3.
ui::DialogTemplate AtSystemFontBase(ui::DialogTemplate layout);

}  // namespace toolframe
