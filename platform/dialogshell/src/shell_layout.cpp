// The pixel layout of the calculation dialog's own windows.

#include "shell_layout.h"

#include <algorithm>

namespace dialogshell::detail {
namespace {

constexpr int kMargin = 5;
constexpr int kTabHeader = 30;
constexpr int kPageInset = 2;
constexpr int kColumnWidth = 245;
constexpr int kColumnGap = 10;
constexpr int kButtonBand = 48;  // below the tab control: the buttons' row
constexpr int kFigureBottom = 200;
constexpr int kPanelGap = 5;

}  // namespace

ShellRects ShellLayout(ui::Size client, bool figurePanel) {
    ShellRects r;
    const int bottom = client.cy - kButtonBand;
    const int columnLeft = client.cx - kMargin - kColumnWidth;
    r.tab = {kMargin, kMargin, columnLeft - kColumnGap, bottom};
    r.page = {r.tab.left + kPageInset, r.tab.top + kTabHeader, r.tab.right - kPageInset, r.tab.bottom - kPageInset};
    const int columnRight = columnLeft + kColumnWidth;
    int top = kMargin;
    if (figurePanel) {
        r.figure = {columnLeft, top, columnRight, kFigureBottom};
        top = kFigureBottom + kPanelGap;
    }
    const int promptBottom = top + std::max(0, bottom - top - kPanelGap) / 2;
    r.prompt = {columnLeft, top, columnRight, promptBottom};
    r.info = {columnLeft, promptBottom + kPanelGap, columnRight, bottom};
    return r;
}

ui::Size ShellMinClient(ui::Size templateClient, ui::Size page) {
    const ui::Rect shown = ShellLayout(templateClient, true).page;
    return {templateClient.cx + std::max(0, page.cx - shown.Width()),
            templateClient.cy + std::max(0, page.cy - shown.Height())};
}

}  // namespace dialogshell::detail
