// ui::UserInput: user actions of the real and the scripted front end.

#include "ui/user_input.h"

#include <algorithm>
#include <vector>

#include "runtime.h"
#include "ui/backend.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/table.h"

namespace ui {
namespace {

using detail::RequireUiThread;

// An action the target does not take: hidden, disabled, read-only, out of
// range or of the wrong kind. The backend is told what was tried.
bool Refuse(Window& target, std::string_view action) {
    // Always returns false, so callers can report and leave in one statement. Without a backend
    // the refusal goes unreported.
    if (Backend* backend = GetBackend()) backend->InputRefused(target, action);
    return false;
}

// Hidden or disabled targets (or ancestors) refuse input.
bool Accepts(Window& target, std::string_view action) {
    // The thread check comes first, before any window state is read.
    RequireUiThread("UserInput");
    if (target.IsCreated() && target.IsWindowVisible() && target.IsWindowEnabled()) return true;
    return Refuse(target, action);
}

// A window without a parent notifies nobody. The scroll value only carries meaning for
// Notify::Scroll, and the other callers leave it at its default.
void NotifyParent(Window& control, Notify kind, ScrollCode scroll = ScrollCode::LineUp) {
    if (Window* parent = control.GetParent())
        parent->DeliverNotification({control.GetDlgCtrlID(), kind, &control, scroll});
}

// The search starts at the target itself, so a dialog is its own innermost dialog.
Dialog* InnermostDialog(Window& target) {
    for (Window* w = &target; w; w = w->GetParent())
        if (w->GetKind() == Kind::Dialog) return static_cast<Dialog*>(w);
    return nullptr;
}

// Rows and columns count from 1 up to and including the source's counts. The order of the tests
// matters: the source is known to exist and the cell to be in range before its state is asked for.
bool CellAccepts(TableView& view, int row, int column, std::string_view action) {
    if (!Accepts(view, action)) return false;
    TableSource* source = view.GetSource();
    if (!source || row < 1 || row > source->RowCount() || column < 1 || column > source->ColumnCount() ||
        source->GetCellState(row, column) != CellState::Editable)
        return Refuse(view, action);
    return true;
}

// Windows Tab stops at: tab stops, and GL views, whose widgets take the
// focus by Tab as well as by click.
bool TakesTabFocus(const Window& w) {
    return w.IsCreated() && w.IsWindowVisible() && w.IsWindowEnabled() &&
           (w.HasStyle(style::TabStop) || w.GetKind() == Kind::GLView);
}

// Parents come before their children and siblings keep their child order, so this order is the Tab
// order.
void CollectTabStops(Window& w, std::vector<Window*>& out) {
    if (TakesTabFocus(w)) out.push_back(&w);
    for (Window* child : w.Children()) CollectTabStops(*child, out);
}

// The window Tab moves to from `from`, or null when there is no other.
Window* NextTabStop(Window& from, bool backward) {
    // Starts from the topmost ancestor, so Tab can leave a nested page and reach controls
    // elsewhere in the same window tree.
    Window* root = &from;
    while (root->GetParent()) root = root->GetParent();
    std::vector<Window*> stops;
    CollectTabStops(*root, stops);
    if (stops.empty()) return nullptr;
    const auto at = std::find(stops.begin(), stops.end(), &from);
    const std::ptrdiff_t n = std::ptrdiff_t(stops.size());
    std::ptrdiff_t next;
    // When the starting window is no stop itself, forward goes to the first stop and backward to
    // the last.
    if (at == stops.end()) next = backward ? n - 1 : 0;
    else next = ((at - stops.begin()) + (backward ? n - 1 : 1)) % n;
    // A lone stop leads back to itself. Null then lets UserInput::Key pass the Tab on to the
    // target.
    return stops[std::size_t(next)] == &from ? nullptr : stops[std::size_t(next)];
}

}  // namespace

// The check state changes before the parent is told, so a handler for Clicked reads the new state.
// Controls of other kinds just send the notification.
bool UserInput::Click(Window& control) {
    if (!Accepts(control, "click")) return false;
    if (control.GetKind() == Kind::CheckBox) {
        auto& box = static_cast<Button&>(control);
        box.SetCheck(!box.GetCheck());
    } else if (control.GetKind() == Kind::Radio) {
        auto& radio = static_cast<Button&>(control);
        // Sets the clicked button and clears the rest of its group in the same pass.
        for (Button* other : radio.RadioGroup()) other->SetCheck(other == &radio);
    }
    NotifyParent(control, Notify::Clicked);
    return true;
}

// Replaces the whole text instead of adding to it. Refusals return before the notification, so the
// parent hears EditChanged only after the text has been set.
bool UserInput::EnterText(Window& control, std::string_view text) {
    if (!Accepts(control, "type")) return false;
    switch (control.GetKind()) {
        case Kind::Edit:
            if (control.HasStyle(style::ReadOnly)) return Refuse(control, "type");
            control.SetText(text);
            break;
        case Kind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(control);
            // A combo box that is not editable takes its value through Select instead.
            if (!combo.IsEditable()) return Refuse(control, "type");
            combo.SetText(text);
            break;
        }
        case Kind::RichText: {
            auto& rich = static_cast<RichText&>(control);
            if (rich.IsReadOnly()) return Refuse(control, "type");
            rich.SetPlainText(text);
            break;
        }
        default: return Refuse(control, "type");
    }
    NotifyParent(control, Notify::EditChanged);
    return true;
}

// Indexes count from 0, and one out of range is refused before the control is touched. The parent
// is notified even if the index was already selected.
bool UserInput::Select(Window& control, int index) {
    if (!Accepts(control, "select")) return false;
    switch (control.GetKind()) {
        case Kind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(control);
            if (index < 0 || index >= combo.GetCount()) return Refuse(control, "select");
            combo.SetCurSel(index);
            NotifyParent(control, Notify::SelectionChanged);
            return true;
        }
        case Kind::ListView: {
            auto& list = static_cast<ListView&>(control);
            if (index < 0 || index >= list.GetItemCount()) return Refuse(control, "select");
            list.SetSelectedRow(index);
            NotifyParent(control, Notify::SelectionChanged);
            return true;
        }
        case Kind::TabControl: {
            auto& tabs = static_cast<TabControl&>(control);
            if (index < 0 || index >= tabs.GetItemCount()) return Refuse(control, "select");
            tabs.SetCurSel(index);
            NotifyParent(control, Notify::TabSelChanged);
            return true;
        }
        default: return Refuse(control, "select");
    }
}

// Sends only the code to the parent and moves nothing here, so the new position is up to the
// parent's handler.
bool UserInput::Scroll(Window& control, ScrollCode code) {
    if (!Accepts(control, "scroll")) return false;
    if (control.GetKind() != Kind::ScrollBar) return Refuse(control, "scroll");
    NotifyParent(control, Notify::Scroll, code);
    return true;
}

// Offers the key in a fixed order: dialogs from the inside out, then Enter and Escape handling,
// then Tab movement, and last the target's own OnKey. The first taker ends the walk, so moving a
// step changes who sees the key.
bool UserInput::Key(Window& target, const KeyEvent& event) {
    if (!Accepts(target, "key")) return false;
    for (Window* w = &target; w; w = w->GetParent())
        if (w->GetKind() == Kind::Dialog && static_cast<Dialog*>(w)->PreTranslateKey(event)) return true;
    // Only the innermost dialog acts on Enter or Escape, so a page handles them before the dialog
    // around it. Outside any dialog the key falls through to OnKey.
    if (event.key == key::Enter || event.key == key::Escape) {
        if (Dialog* dialog = InnermostDialog(target)) {
            if (event.key == key::Enter)
                dialog->HandleEnter();
            else
                dialog->HandleEscape();
            return true;
        }
    }
    // Tab with Control or Alt does not move the focus and goes to the target as an ordinary key.
    if (event.key == key::Tab && (event.modifiers & (modifier::Control | modifier::Alt)) == 0) {
        if (Window* next = NextTabStop(target, (event.modifiers & modifier::Shift) != 0)) {
            next->SetFocus();
            return true;
        }
    }
    target.OnKey(event);
    return true;
}

bool UserInput::Focus(Window& target) {
    if (!Accepts(target, "focus")) return false;
    target.SetFocus();
    return true;
}

// Closing takes the same path as Escape, so a dialog needs one place to handle both. A disabled or
// hidden dialog refuses.
bool UserInput::Close(Dialog& dialog) {
    if (!Accepts(dialog, "close")) return false;
    dialog.HandleEscape();
    return true;
}

bool UserInput::Mouse(Window& target, const MouseEvent& event) {
    if (!Accepts(target, "mouse")) return false;
    target.OnMouse(event);
    return true;
}

// Two kinds of false come back: a refusal, which the backend is told about, and the source's own
// rejection of the text, which is passed on without a report.
bool UserInput::TableCommit(TableView& view, int row, int column, const std::string& text) {
    if (!CellAccepts(view, row, column, "commit")) return false;
    CellKind kind = view.GetSource()->GetCellKind(row, column);
    // Choice cells accept typed text as well as a pick from the list.
    if (kind != CellKind::Edit && kind != CellKind::Choice) return Refuse(view, "commit");
    return view.GetSource()->Commit(row, column, text);
}

bool UserInput::TableChoose(TableView& view, int row, int column, int index) {
    if (!CellAccepts(view, row, column, "choose")) return false;
    TableSource& source = *view.GetSource();
    if (source.GetCellKind(row, column) != CellKind::Choice) return Refuse(view, "choose");
    // The choice index counts from 0, unlike the row and column, and is checked against the list
    // the source gives for this very cell.
    if (index < 0 || index >= static_cast<int>(source.ChoiceTexts(row, column).size())) return Refuse(view, "choose");
    return source.Choose(row, column, index);
}

bool UserInput::TableToggle(TableView& view, int row, int column) {
    if (!CellAccepts(view, row, column, "toggle")) return false;
    if (view.GetSource()->GetCellKind(row, column) != CellKind::Check) return Refuse(view, "toggle");
    return view.GetSource()->Toggle(row, column);
}

bool UserInput::TablePress(TableView& view, int row, int column) {
    if (!CellAccepts(view, row, column, "press")) return false;
    if (view.GetSource()->GetCellKind(row, column) != CellKind::Button) return Refuse(view, "press");
    return view.GetSource()->Press(row, column);
}

// Does not use CellAccepts, because selecting needs no editable cell. Column 0 is allowed here as
// well, while rows still start at 1.
bool UserInput::TableSelect(TableView& view, int row, int column) {
    if (!Accepts(view, "select cell")) return false;
    TableSource* source = view.GetSource();
    if (!source || row < 1 || row > source->RowCount() || column < 0 || column > source->ColumnCount())
        return Refuse(view, "select cell");
    source->Select(row, column);
    return true;
}

// The row is not range-checked here but handed to the source as it is. The menu is asked for
// afresh, so the command must be on offer at this moment.
bool UserInput::TableRowMenu(TableView& view, int row, int commandId) {
    if (!Accepts(view, "row menu")) return false;
    TableSource* source = view.GetSource();
    if (!source) return Refuse(view, "row menu");
    for (const MenuItem& item : source->RowMenu(row)) {
        if (item.id != commandId) continue;
        // A greyed item ends the search and leads to the refusal below, the same result as an
        // unknown command.
        if (item.greyed) break;
        source->RunRowMenu(row, commandId);
        return true;
    }
    return Refuse(view, "row menu");
}

}  // namespace ui
