// The pixel layout of the calculation dialog's own windows.

#include "shell_layout.h"

#include <algorithm>

namespace dialogshell::detail {
namespace {

constexpr int kMargin = 5;
constexpr int kTabHeader = 30;
constexpr int kPageInset = 2;
constexpr ui::Size kLeastFigure{245, 195};  // the column's width and the figure panel's height
constexpr int kColumnGap = 10;
constexpr int kButtonBand = 48;  // below the tab control: the buttons' row
constexpr int kPanelGap = 5;
constexpr int kLeastPanelHeight = 110;  // the prompt's and the info's, as beside a 195-pixel figure panel

}  // namespace

ShellRects ShellLayout(ui::Size client, ui::Size figure) {
    ShellRects r;
    const int bottom = client.cy - kButtonBand;
    const int columnLeft = client.cx - kMargin - std::max(kLeastFigure.cx, figure.cx);
    r.tab = {kMargin, kMargin, columnLeft - kColumnGap, bottom};
    r.page = {r.tab.left + kPageInset, r.tab.top + kTabHeader, r.tab.right - kPageInset, r.tab.bottom - kPageInset};
    const int columnRight = client.cx - kMargin;
    int top = kMargin;
    if (figure.cy > 0) {
        r.figure = {columnLeft, top, columnRight, top + figure.cy};
        top = r.figure.bottom + kPanelGap;
    }
    const int promptBottom = top + std::max(0, bottom - top - kPanelGap) / 2;
    r.prompt = {columnLeft, top, columnRight, promptBottom};
    r.info = {columnLeft, promptBottom + kPanelGap, columnRight, bottom};
    return r;
}

ui::Size FigurePanelSize(ui::Size page) {
    return {std::max(kLeastFigure.cx, page.cx), std::max(kLeastFigure.cy, page.cy)};
}

ui::Size ShellMinClient(ui::Size templateClient, ui::Size page, ui::Size figure) {
    const ShellRects shown = ShellLayout(templateClient, figure);
    const int panels = shown.info.bottom - shown.prompt.top;
    return {templateClient.cx + std::max(0, page.cx - shown.page.Width()),
            templateClient.cy + std::max({0, page.cy - shown.page.Height(),
                                          2 * kLeastPanelHeight + kPanelGap - panels})};
}

}  // namespace dialogshell::detail
