#pragma once
// A page laid out for more room than its template gives: the controls a
// page placed for its template size follow the page when it grows. Along
// each axis a control that spans at least a quarter of the page scales
// with it (both edges); a smaller one (a label, a button) keeps its size
// and moves with the scaled position of its leading edge, so neighbours
// never overlap. Below its template size a page keeps the template's
// layout and is clipped.

#include <vector>

#include <ui/types.h>
#include <ui/window.h>

#include "dialogshell_export.h"

namespace ui {
class Dialog;
}

namespace dialogshell {

// Where a control placed at `placed` for a client of `base` goes in a client
// of `client` (each axis at least the base).
DIALOGSHELL_EXPORT ui::Rect GrownRect(const ui::Rect& placed, ui::Size base, ui::Size client);

// Widens each shown table of the page that is narrower than its columns
// into the free room to its right, then lengthens each that is shorter
// than its rows (and the sideways scroll bar its columns still need) into
// the free room below it: up to the next control beside or under it, or
// the page's edge.
DIALOGSHELL_EXPORT void GiveTablesTheirRows(ui::Dialog& page);

// The pixels by which the page's shown tables fall short of showing all
// their columns and rows (with the sideways scroll bar the columns still
// need): in each direction, the most any table lacks. What the page asks
// of its window, which grows for it within the screen.
DIALOGSHELL_EXPORT ui::Size TablesLacking(const ui::Window& page);

class DIALOGSHELL_EXPORT GrowLayout {
public:
    // Places the page's controls for its new client size, then gives the
    // tables their rows. The first call records the controls the page has
    // then and where they sit, for the template's client size.
    void Apply(ui::Dialog& page, ui::Size client);

private:
    struct Placed {
        ui::WindowHandle control;
        ui::Rect rect;
    };
    bool recorded_ = false;
    ui::Size base_;
    std::vector<Placed> placed_;
};

}  // namespace dialogshell
