// The desktop theme's standard colours (the classic light theme).

#include "ui/types.h"

namespace ui {

Colour GetSysColor(SysColour which) {
    switch (which) {
        case SysColour::Window: return RGB(255, 255, 255);
        case SysColour::WindowText: return RGB(0, 0, 0);
        case SysColour::Highlight: return RGB(0, 120, 215);
        case SysColour::HighlightText: return RGB(255, 255, 255);
    }
    return RGB(0, 0, 0);
}

}  // namespace ui
