#pragma once
// User input: the one path by which the Qt front end and the script backend
// act on the model. Each action refuses a hidden or disabled target (the
// window or any ancestor; the backend is told), updates the model like the
// real control, then notifies the parent. False when refused.

#include <string>
#include <string_view>

#include "ui/window.h"

#include "ui_export.h"

namespace ui {

class Dialog;
class TableView;

class UI_EXPORT UserInput {
public:
    // Push button, check box (toggles) or radio (checks it, clears the rest
    // of its group): Notify::Clicked.
    static bool Click(Window& control);
    // Typing into an edit, an editable combo or an editable rich text view:
    // Notify::EditChanged. Refused for read-only controls.
    static bool EnterText(Window& control, std::string_view text);
    // Combo (SelectionChanged), list view (SelectionChanged) or tab control
    // (TabSelChanged).
    static bool Select(Window& control, int index);
    // Scroll bar line up/down: Notify::Scroll.
    static bool Scroll(Window& control, ScrollCode code);
    // A key in `target` (normally the focus window): Enter and Esc go to the
    // innermost dialog; Tab (Shift+Tab backwards) moves the focus to the next
    // window of target's top-level window that takes it by Tab (a tab stop
    // or a GL view, in creation order, wrapping), when there is another;
    // other keys go to target.OnKey.
    static bool Key(Window& target, const KeyEvent& event);
    // The window takes the focus (a click or Tab in the front end).
    static bool Focus(Window& target);
    // The close box of a dialog.
    static bool Close(Dialog& dialog);
    static bool Mouse(Window& target, const MouseEvent& event);

    // Table cells (rows and columns from 1). Refused when the view is hidden
    // or disabled or the cell is not editable; otherwise the source's answer.
    static bool TableCommit(TableView& view, int row, int column, const std::string& text);
    static bool TableChoose(TableView& view, int row, int column, int index);
    static bool TableToggle(TableView& view, int row, int column);
    static bool TablePress(TableView& view, int row, int column);
    static bool TableSelect(TableView& view, int row, int column);
    // Runs a row-menu command; refused when the item is absent or greyed.
    static bool TableRowMenu(TableView& view, int row, int commandId);
};

}  // namespace ui
