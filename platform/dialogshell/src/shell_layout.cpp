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
constexpr int kFigureHeight = 195;
constexpr int kPanelGap = 5;
constexpr int kLeastPanelHeight = 110;  // the prompt's and the info's, as beside a 195-pixel figure panel

}  // namespace

ShellRects ShellLayout(ui::Size client, int figureHeight) {
    ShellRects r;
    const int bottom = client.cy - kButtonBand;
    const int columnLeft = client.cx - kMargin - kColumnWidth;
    r.tab = {kMargin, kMargin, columnLeft - kColumnGap, bottom};
    r.page = {r.tab.left + kPageInset, r.tab.top + kTabHeader, r.tab.right - kPageInset, r.tab.bottom - kPageInset};
    const int columnRight = columnLeft + kColumnWidth;
    int top = kMargin;
    if (figureHeight > 0) {
        r.figure = {columnLeft, top, columnRight, top + figureHeight};
        top = r.figure.bottom + kPanelGap;
    }
    const int promptBottom = top + std::max(0, bottom - top - kPanelGap) / 2;
    r.prompt = {columnLeft, top, columnRight, promptBottom};
    r.info = {columnLeft, promptBottom + kPanelGap, columnRight, bottom};
    return r;
}

int FigurePanelHeight(ui::Size page) { return std::max(kFigureHeight, page.cy); }

ui::Size ShellMinClient(ui::Size templateClient, ui::Size page, int figureHeight) {
    const ShellRects shown = ShellLayout(templateClient, figureHeight);
    const int panels = shown.info.bottom - shown.prompt.top;
    return {templateClient.cx + std::max(0, page.cx - shown.page.Width()),
            templateClient.cy + std::max({0, page.cy - shown.page.Height(),
                                          2 * kLeastPanelHeight + kPanelGap - panels})};
}

}  // namespace dialogshell::detail
