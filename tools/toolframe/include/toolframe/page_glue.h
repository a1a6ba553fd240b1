#pragma once
// The glue every tool page shares: placing sub-pages in a tab control,
// switching them, passing change messages up to the input page, the pick
// handler of the sketch preview, the page canvas and the prompt view.

#include <memory>
#include <span>
#include <string_view>

#include <ui/types.h>

namespace ui {
class RichText;
class TabControl;
class Window;
}  // namespace ui

class CBase_SGT;
class CDxfWnd;

namespace toolframe {

// Where a sub-page sits below the tab strip: x 2, y `top`, the tab
// control's client size less 4 in width and 34 in height.
inline constexpr int kTabPageTop = 30;
inline constexpr int kTabPageTopCompact = 23;

// Where a sub-page sits in the tab control's client area: its left and top
// edge, and how much narrower and lower than the client area it is.
struct TabPageFrame {
    int left;
    int top;
    int widthLess;
    int heightLess;
};
// Inset below the tab strip (x 2, the client size less 4 and 34).
inline constexpr TabPageFrame kTabPageInset{2, kTabPageTop, 4, 34};
// Flush with the client area's left and right edges, below a 23-pixel tab
// strip to the bottom.
inline constexpr TabPageFrame kTabPageFlush{0, kTabPageTopCompact, 0, kTabPageTopCompact};

// Appends a text-only tab with the title, makes the page a child of the tab
// control and places it in the frame without repainting; the new tab's
// index, or -1 when the tab control or the page is missing.
int InsertTabPageIn(ui::TabControl* tab, std::string_view title, ui::Window* page, const TabPageFrame& frame);
// The inset frame with its top at `top`.
int InsertTabPageAt(ui::TabControl* tab, std::string_view title, ui::Window* page, int top);

}  // namespace toolframe

int AddTabPage(ui::TabControl* tab, std::string_view title, ui::Window* page);
int AddTabPageCompact(ui::TabControl* tab, std::string_view title, ui::Window* page);
int InsertTabPage(ui::TabControl* tab, std::string_view title, ui::Window* page);

// Hides every page and shows and focuses the one at the tab control's
// selection (none when the selection is outside the pages).
void ShowSelectedTabPage(const ui::TabControl& tab, std::span<ui::Window* const> pages);

// A sub-page (child of a tab control) passes 0x1610 to its grandparent,
// the input page, as (0, 0); a table page to its parent. Both return 0.
ui::LRESULT OnValueChanged(ui::Window* subPage);
ui::LRESULT OnDataChangedUp(ui::Window* subPage);
ui::LRESULT OnTablePageValueChanged(ui::Window* tablePage);
// A sub-page passes a message on to the input page unchanged; 0.
ui::LRESULT ForwardToInputPage(ui::Window* subPage, unsigned msg, ui::WPARAM wParam, ui::LPARAM lParam);
// Installs on a sub-page the forwarders of 0x1610, 0x1601 and 0x1617.
void InstallSubPageForwarders(ui::Window& subPage);
// Installs on a table page the forwarder of 0x1610 to its parent.
void InstallTablePageForwarder(ui::Window& tablePage);

// 0x1680 of a page with a preview: with wParam 1 the preview picks the
// world point under the mouse (into a scratch buffer; the point is not
// used further). 0 for every wParam.
ui::LRESULT OnDxfPick(CDxfWnd* preview, ui::WPARAM wParam);
ui::LRESULT OnPickPoint(CDxfWnd* preview, ui::WPARAM wParam);

// Replaces the page's canvas by a new one on an empty drawing with the
// text style "HZ" ("txt", "hztxt", height 0, width factor 0.75) and its
// tables written, shows it in the preview and zooms to its extents. The
// previous canvas is freed once the preview no longer shows it.
CBase_SGT* CreatePageCanvas(std::unique_ptr<CBase_SGT>& canvas, CDxfWnd* preview);

// The prompt view of an input page: writable while it changes; emptied
// when `clear` ≠ 0, else "Prompt.txt" of the work folder is loaded; then
// read-only again. 1 (also without a view, which has nothing to show).
int LoadPrompt(ui::RichText* view, int clear);
