#pragma once
// Painting a skin control tree through the window layer's painter, so that
// every backend draws skins the way it draws painted views.

#include "skinui_export.h"

namespace ui {
class Painter;
}

namespace skinui {

class CPaintManagerUI;

// Backgrounds and gradients, state images by source and dest, fonts,
// alignment, padding and markup runs, children clipped to their container,
// then borders and rounded borders. The painter should antialias.
SKINUI_EXPORT void PaintSkin(ui::Painter& painter, const CPaintManagerUI& manager);

}  // namespace skinui
