#pragma once
// Helpers shared by the calculation dialog's sources: the pixel layout of
// its own windows and the run record's steps.

#include <string>

#include <ui/types.h>

#include "dialogshell/run_record.h"

namespace dialogshell::detail {

// The shell's windows for a client area. The tab control on the left takes
// every pixel the window gains; the column of figure, prompt and info panels
// on the right keeps its width, that of the figure panel (`figure`, at least
// 245 pixels); the figure panel is `figure.cy` pixels high, and left out at
// 0 (no figure or table page), the prompt and info panels sharing the rest
// of the column.
struct ShellRects {
    ui::Rect tab;
    ui::Rect page;  // where the input page and the result views sit
    ui::Rect figure;
    ui::Rect prompt;
    ui::Rect info;
};
ShellRects ShellLayout(ui::Size client, ui::Size figure);
// The figure panel's size for the page it shows whole (its template size in
// pixels): at least the panel's own 245 x 195 pixels.
ui::Size FigurePanelSize(ui::Size page);
// The smallest client area at least `templateClient` whose page rectangle
// holds `page` and whose prompt and info panels keep some room below a
// figure panel of size `figure`.
ui::Size ShellMinClient(ui::Size templateClient, ui::Size page, ui::Size figure);

inline constexpr const char* kNotice = "提示";

inline std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

inline void Step(const std::string& step) { MutableRunRecord().steps.push_back(step); }

}  // namespace dialogshell::detail
