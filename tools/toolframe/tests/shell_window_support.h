#pragma once
// Helpers of the tools' window tests: the shown calculation shell and the
// ink in a part of a screenshot.

#include <algorithm>

#include <QApplication>
#include <QImage>

#include <dialogshell/dlg_ji_suan.h>
#include <ui/controls.h>

namespace shell_window_test {

// The top-level window holding the focus: the shell once it is shown.
inline CDlgJiSuan* ShownShell() {
    ui::Window* window = ui::Window::GetFocus();
    while (window && window->GetParent()) window = window->GetParent();
    auto* shell = dynamic_cast<CDlgJiSuan*>(window);
    return shell && shell->IsVisible() && QApplication::activeModalWidget() ? shell : nullptr;
}

// Pixels of the rectangle (in the image) that differ from white.
inline int InkIn(const QImage& image, const ui::Rect& r) {
    int ink = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, image.width()); ++x)
            if (image.pixelColor(x, y) != Qt::white) ++ink;
    return ink;
}

// The window's rectangle in the shell's image.
inline ui::Rect InShell(const ui::Window& shell, const ui::Window& window) {
    const ui::Rect outer = shell.ScreenRect();
    return window.ScreenRect().Offset(-outer.left, -outer.top);
}

}  // namespace shell_window_test
