#pragma once
// Helpers shared by the calculation dialog's sources: the pixel layout of
// its own windows and the run record's steps.

#include <string>

#include <ui/types.h>

#include "dialogshell/run_record.h"

namespace dialogshell::detail {

// The shell's windows for a client area. The tab control on the left takes
// every pixel the window gains; the column of figure, prompt and info panels
// on the right keeps its width; without a figure or table page the figure
// panel is left out and the prompt and info panels share the column.
struct ShellRects {
    ui::Rect tab;
    ui::Rect page;  // where the input page and the result views sit
    ui::Rect figure;
    ui::Rect prompt;
    ui::Rect info;
};
ShellRects ShellLayout(ui::Size client, bool figurePanel);
// The smallest client area at least `templateClient` whose page rectangle
// holds `page`.
ui::Size ShellMinClient(ui::Size templateClient, ui::Size page);

inline constexpr const char* kNotice = "提示";

inline std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

inline void Step(const std::string& step) { MutableRunRecord().steps.push_back(step); }

}  // namespace dialogshell::detail
