#pragma once
// What the window tests of the tools read off a shown calculation shell:
// the shell itself, the ink in a part of its screenshot, tables that
// scroll sideways and the tab titles.

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

#include <dialogshell/dlg_ji_suan.h>
#include <ui/window.h>

namespace qtprobe {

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

// Tables of the widget whose columns do not fit: a horizontal scroll bar shows.
inline int TablesScrolling(const QWidget& widget) {
    int scrolling = 0;
    for (const QTableView* table : widget.findChildren<QTableView*>())
        if (table->isVisible() && table->horizontalScrollBar()->isVisible()) ++scrolling;
    return scrolling;
}

inline QStringList TabTexts(const QWidget& widget) {
    QStringList texts;
    for (const QTabBar* bar : widget.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
    return texts;
}

}  // namespace qtprobe
