#pragma once
// What keeps a dialog's controls from being seen whole: a control placed
// past the edge of the window it lies in (clipped there, its scroll bars
// with it), a table too small to show one row and one column beside the
// scroll bars it needs, and a table that scrolls though its window has
// free room for all its rows and columns. Pages (child dialogs) are looked at shown or
// not, but for a hidden page that is also disabled (held, never shown);
// other hidden controls (placeholders) are not.

#include <string>
#include <vector>

#include <ui/types.h>
#include <ui/window.h>

#include "dialogshell_export.h"

namespace ui {
class RichText;
class TableView;
}

namespace dialogshell {

// The room a table's frame and each of its scroll bars take.
inline constexpr int kTableFramePixels = 4;
inline constexpr int kScrollBarPixels = 18;

// The pixel area a table needs to show all its rows and columns unscrolled.
DIALOGSHELL_EXPORT ui::Size TableContentSize(const ui::TableView& table);

// One line per fault found below `top`, naming the control by its path of
// ids and its text ("" when it all fits).
DIALOGSHELL_EXPORT std::vector<std::string> PageFitFaults(const ui::Window& top);

// Whether any control of `page` shows something: one not hidden, and not
// an owner-drawn button without an image (nothing paints its face).
DIALOGSHELL_EXPORT bool ShowsAControl(const ui::Window& page);

// Whether a text view holds more than white space.
DIALOGSHELL_EXPORT bool ShowsText(const ui::RichText& view);

// One line per panel below `top`, seen as PageFitFaults sees its controls,
// that would show as an empty area: a page that shows no control, and a
// read-only text panel of `top` itself (the calculation dialog's prompt and
// information panels) with no text.
DIALOGSHELL_EXPORT std::vector<std::string> EmptyPanels(const ui::Window& top);

// The tables below `top`, seen as PageFitFaults sees them, that are cut
// (scroll), by the names the faults use.
DIALOGSHELL_EXPORT std::vector<std::string> ScrollingTables(const ui::Window& top);

}  // namespace dialogshell
