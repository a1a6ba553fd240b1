#pragma once
// Helpers shared by the calculation dialog's sources: the pixel layout of
// its own windows and the run record's steps.

#include <string>

#include <ui/types.h>

#include "dialogshell/run_record.h"

namespace dialogshell::detail {

// What the column of panels on the right holds: the figure panel (its
// size, {} for none) and whether the prompt and the info panel have
// something to show. A panel with nothing to show takes no room.
struct ShellColumn {
    ui::Size figure;
    bool prompt = false;
    bool info = false;

    bool Empty() const { return figure.cy <= 0 && !prompt && !info; }
    bool operator==(const ShellColumn&) const = default;
};

// The shell's windows for a client area. The tab control on the left takes
// every pixel the window gains; the column of panels on the right keeps its
// width, that of the figure panel (at least 245 pixels). The figure panel
// is `figure.cy` pixels high, the prompt and info panels share the rest of
// the column (one of them alone takes it all). An empty column takes no
// room: the tab control then reaches the right margin. A panel left out
// gets an empty rectangle at the column's top right.
struct ShellRects {
    ui::Rect tab;
    ui::Rect page;  // where the input page and the result views sit
    ui::Rect figure;
    ui::Rect prompt;
    ui::Rect info;
};
ShellRects ShellLayout(ui::Size client, const ShellColumn& column);
// The figure panel's size for the page it shows whole (its template size in
// pixels): at least the panel's own 245 x 195 pixels.
ui::Size FigurePanelSize(ui::Size page);
// The smallest client area at least `templateClient` whose page rectangle
// holds `page` and whose prompt and info panels, those shown, keep some
// room below the figure panel.
ui::Size ShellMinClient(ui::Size templateClient, ui::Size page, const ShellColumn& column);

inline constexpr const char* kNotice = "提示";

inline std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

inline void Step(const std::string& step) { MutableRunRecord().steps.push_back(step); }

}  // namespace dialogshell::detail
