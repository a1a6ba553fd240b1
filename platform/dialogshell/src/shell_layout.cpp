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

ShellRects ShellLayout(ui::Size client, const ShellColumn& column) {
    ShellRects r;
    const int bottom = client.cy - kButtonBand;
    const int columnRight = client.cx - kMargin;
    const int columnLeft = column.Empty() ? columnRight + kColumnGap
                                          : columnRight - std::max(kLeastFigure.cx, column.figure.cx);
    r.tab = {kMargin, kMargin, columnLeft - kColumnGap, bottom};
    r.page = {r.tab.left + kPageInset, r.tab.top + kTabHeader, r.tab.right - kPageInset, r.tab.bottom - kPageInset};
    const ui::Rect none{columnRight, kMargin, columnRight, kMargin};
    r.figure = r.prompt = r.info = none;
    int top = kMargin;
    if (column.figure.cy > 0) {
        r.figure = {columnLeft, top, columnRight, top + column.figure.cy};
        top = r.figure.bottom + kPanelGap;
    }
    if (column.prompt && column.info) {
        const int promptBottom = top + std::max(0, bottom - top - kPanelGap) / 2;
        r.prompt = {columnLeft, top, columnRight, promptBottom};
        r.info = {columnLeft, promptBottom + kPanelGap, columnRight, bottom};
    } else if (column.prompt) {
        r.prompt = {columnLeft, top, columnRight, bottom};
    } else if (column.info) {
        r.info = {columnLeft, top, columnRight, bottom};
    }
    return r;
}

ui::Size FigurePanelSize(ui::Size page) {
    return {std::max(kLeastFigure.cx, page.cx), std::max(kLeastFigure.cy, page.cy)};
}

ui::Size ShellMinClient(ui::Size templateClient, ui::Size page, const ShellColumn& column) {
    const ShellRects shown = ShellLayout(templateClient, column);
    const int panels = (column.prompt ? 1 : 0) + (column.info ? 1 : 0);
    // The panels' room below the figure panel, down to the button band.
    const int below = templateClient.cy - kButtonBand - (column.figure.cy > 0 ? shown.figure.bottom + kPanelGap : kMargin);
    const int wanted = panels == 0 ? 0 : panels * kLeastPanelHeight + (panels - 1) * kPanelGap;
    return {templateClient.cx + std::max(0, page.cx - shown.page.Width()),
            templateClient.cy + std::max({0, page.cy - shown.page.Height(), wanted - below})};
}

}  // namespace dialogshell::detail
