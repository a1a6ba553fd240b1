// Controls that cannot be seen whole.

#include "dialogshell/page_fit.h"

#include <algorithm>

#include <ui/controls.h>
#include <ui/table.h>

namespace dialogshell {
namespace {

std::string Describe(const ui::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The parent path already carries the ids and texts of the outer windows, so a name tells the
// whole way down: a control with id 5 and text "OK" below "/12" becomes /12/5 "OK".
std::string Name(const ui::Window& window, const std::string& parentPath) {
    std::string name = parentPath + "/" + std::to_string(window.GetDlgCtrlID());
    const std::string text = window.GetText();
    if (!text.empty()) name += " \"" + text + "\"";
    return name;
}

// Edges may coincide: a control that fills its window to the last pixel still counts as inside.
bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 and one starting at x = 100 are clear of each other.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the table, grown from its top left corner to show all it holds,
// would still lie within its window and clear of every control shown there.
bool RoomForWhole(const ui::TableView& table, const ui::Rect& whole) {
    // The table's rectangle and those of its siblings are compared directly with the parent's
    // client area, so only the direct parent and its children matter here.
    const ui::Window* parent = table.GetParent();
    if (!parent || !Inside(whole, parent->ClientRect())) return false;
    for (const ui::Window* other : parent->Children())
        if (other != &table && other->IsVisible() && Overlap(whole, other->GetRect())) return false;
    return true;
}

// A cut table scrolls; it must still show one whole row (column) beside the
// scroll bar across it, or the scroll bar reaches nothing. It scrolls only
// when the room around it lacks: a table that could show all it holds
// without covering anything must.
void CheckTable(const ui::TableView& table, const std::string& name, std::vector<std::string>& faults) {
    const ui::TableSource* source = table.GetSource();
    // The sizes of row 1 and column 1 are asked for below, so a table without rows or columns has
    // to leave here.
    if (!source || source->RowCount() <= 0 || source->ColumnCount() <= 0) return;
    const ui::Size content = TableContentSize(table);
    const ui::Rect rect = table.GetRect();
    const bool rowsCut = rect.Height() < content.cy;
    const bool columnsCut = rect.Width() < content.cx;
    const int oneRow = source->TitleHeight() + source->RowHeight(1) + kTableFramePixels;
    const int oneColumn = source->RowHeaderWidth() + source->ColumnWidth(1) + kTableFramePixels;
    // A scroll bar for one direction takes its room from the other: cut columns cost height, cut
    // rows cost width. A one-row table exactly as high as its content but too narrow therefore
    // fails the row check, because the sideways bar covers part of that row.
    const int rowRoom = rect.Height() - (columnsCut ? kScrollBarPixels : 0);
    const int columnRoom = rect.Width() - (rowsCut ? kScrollBarPixels : 0);
    const std::string shape = " (" + std::to_string(rect.Width()) + " x " + std::to_string(rect.Height()) +
                              " for " + std::to_string(content.cx) + " x " + std::to_string(content.cy) + ")";
    if (rowRoom < std::min(oneRow, content.cy)) faults.push_back(name + ": no whole row shows" + shape);
    if (columnRoom < std::min(oneColumn, content.cx)) faults.push_back(name + ": no whole column shows" + shape);
    // Each direction takes the larger of the present and the needed size, so the trial rectangle
    // never shrinks the table. A 100 x 200 table whose content is 150 x 120 is tried at 150 x 200.
    const ui::Rect whole{rect.left, rect.top, rect.left + std::max(rect.Width(), content.cx),
                         rect.top + std::max(rect.Height(), content.cy)};
    if ((rowsCut || columnsCut) && RoomForWhole(table, whole))
        faults.push_back(name + ": scrolls though there is room to show it whole" + shape);
}

// Calls `seen` with each control below `window` that can be seen, and its
// name.
template <typename Seen>
void ForEachSeen(const ui::Window& window, const std::string& path, const Seen& seen) {
    // The walk is depth first, and a control is passed to the callback before its children. A
    // child skipped here takes everything below it out of the walk too.
    for (const ui::Window* child : window.Children()) {
        // A hidden page still shows when its tab is chosen, unless it is
        // disabled as well: then it is held and never shown.
        const bool page = child->GetKind() == ui::Kind::Dialog;
        if (!child->IsVisible() && (!page || !child->IsEnabled())) continue;
        const std::string name = Name(*child, path);
        seen(window, *child, name);
        ForEachSeen(*child, name, seen);
    }
}

}  // namespace

// Rows and columns count from 1; the title and the row header are added apart from them, and the
// frame once in each direction. A row header of 20 with columns of 80 and 60 gives a width of 160
// plus the frame. Without a source the size is zero, so such a table never seems cut.
ui::Size TableContentSize(const ui::TableView& table) {
    const ui::TableSource* source = table.GetSource();
    if (!source) return {0, 0};
    int width = source->RowHeaderWidth() + kTableFramePixels;
    for (int column = 1; column <= source->ColumnCount(); ++column) width += source->ColumnWidth(column);
    int height = source->TitleHeight() + kTableFramePixels;
    for (int row = 1; row <= source->RowCount(); ++row) height += source->RowHeight(row);
    return {width, height};
}

// Each control is measured against its direct parent, not against the top window, so a page lying
// outside its window does not by itself put its controls at fault. One table can add several
// entries; an empty list means no fault was found.
std::vector<std::string> PageFitFaults(const ui::Window& top) {
    std::vector<std::string> faults;
    ForEachSeen(top, "", [&](const ui::Window& window, const ui::Window& child, const std::string& name) {
        const ui::Rect room = window.ClientRect();
        const ui::Rect rect = child.GetRect();
        if (!Inside(rect, room))
            faults.push_back(name + ": placed at " + Describe(rect) + " outside " + Describe(room));
        if (const auto* table = dynamic_cast<const ui::TableView*>(&child)) CheckTable(*table, name, faults);
    });
    return faults;
}

// Looks at direct children only. An owner-drawn push button counts only when it has an image,
// since without one it may be there and yet show nothing; other visible controls count as they
// are.
bool ShowsAControl(const ui::Window& page) {
    const auto controls = page.Children();
    return std::any_of(controls.begin(), controls.end(), [](const ui::Window* control) {
        if (!control->IsVisible()) return false;
        if (control->GetKind() != ui::Kind::PushButton || !control->HasStyle(ui::style::OwnerDraw)) return true;
        const auto* button = dynamic_cast<const ui::Button*>(control);
        return button && !button->GetImage().empty();
    });
}

// Blanks, tabs and line ends alone count as no text, so a view holding just an empty paragraph is
// still empty.
bool ShowsText(const ui::RichText& view) { return view.GetPlainText().find_first_not_of(" \t\r\n") != std::string::npos; }

// Pages are judged at every depth the walk reaches, but text panels only when they are direct
// children of the top window and read-only: an empty field the user can type in is no empty panel.
std::vector<std::string> EmptyPanels(const ui::Window& top) {
    std::vector<std::string> panels;
    ForEachSeen(top, "", [&](const ui::Window& window, const ui::Window& child, const std::string& name) {
        if (child.GetKind() == ui::Kind::Dialog) {
            if (!ShowsAControl(child)) panels.push_back(name + ": a page that shows no control");
        } else if (const auto* text = dynamic_cast<const ui::RichText*>(&child);
                   text && &window == &top && text->IsReadOnly() && !ShowsText(*text)) {
            panels.push_back(name + ": a panel with no text");
        }
    });
    return panels;
}

// Unlike the fit check, this lists a cut table whether or not there is room to enlarge it. A table
// exactly as large as its content is not listed.
std::vector<std::string> ScrollingTables(const ui::Window& top) {
    std::vector<std::string> names;
    ForEachSeen(top, "", [&](const ui::Window&, const ui::Window& child, const std::string& name) {
        const auto* table = dynamic_cast<const ui::TableView*>(&child);
        if (!table || !table->GetSource()) return;
        const ui::Size content = TableContentSize(*table);
        const ui::Rect rect = table->GetRect();
        if (rect.Width() < content.cx || rect.Height() < content.cy) names.push_back(name);
    });
    return names;
}

}  // namespace dialogshell
