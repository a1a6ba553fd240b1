// ui::ScriptDialog and ui::ScriptTable: a script's hands on one dialog.

#include <chrono>

#include "ui/controls.h"
#include "ui/script_backend.h"
#include "ui/user_input.h"

namespace ui {
namespace {

// Searches depth first and tests a child before its descendants, so pages nested inside other
// windows are found too. The root itself is not tested.
Dialog* FindPage(const Window& root, int templateId) {
    for (Window* child : root.Children()) {
        if (child->GetKind() == Kind::Dialog && static_cast<Dialog*>(child)->Template().id == templateId)
            return static_cast<Dialog*>(child);
        if (Dialog* found = FindPage(*child, templateId)) return found;
    }
    return nullptr;
}

}  // namespace

ScriptDialog::ScriptDialog(ScriptBackend& backend, Dialog& dialog) : backend_(backend), dialog_(dialog) {}

// The result works on the page with the same backend, so later ids are looked up from the page and
// errors go to the same transcript.
std::optional<ScriptDialog> ScriptDialog::Page(int templateId) const {
    if (Dialog* page = FindPage(dialog_, templateId)) return ScriptDialog(backend_, *page);
    backend_.Error("no page " + std::to_string(templateId) + " in dialog " + std::to_string(dialog_.Template().id));
    return std::nullopt;
}

// The silent lookup, used by the reading methods. Actions go through Require, which turns a
// missing control into a script error.
Window* ScriptDialog::Item(int id) const { return dialog_.FindControl(id); }

// Still returns null after reporting, so callers must test the result before they pass it on.
Window* ScriptDialog::Require(int id, std::string_view action) const {
    Window* control = Item(id);
    if (!control)
        backend_.Error(std::string(action) + ": no control " + std::to_string(id) + " in dialog " +
                       std::to_string(dialog_.Template().id));
    return control;
}

bool ScriptDialog::SetText(int id, std::string_view text) {
    Window* control = Require(id, "type");
    return control && UserInput::EnterText(*control, text);
}

bool ScriptDialog::Click(int id) {
    Window* control = Require(id, "click");
    return control && UserInput::Click(*control);
}

// Clicks only if the state differs, since a click on a check box flips it. When the state already
// fits, it returns true without a click, so the parent gets no notification. Any non-zero check
// value counts as checked.
bool ScriptDialog::Check(int id, bool checked) {
    auto* button = dynamic_cast<Button*>(Require(id, "check"));
    if (!button) return false;
    if ((button->GetCheck() != 0) == checked) return true;
    return UserInput::Click(*button);
}

bool ScriptDialog::Select(int id, int index) {
    Window* control = Require(id, "select");
    return control && UserInput::Select(*control, index);
}

bool ScriptDialog::Scroll(int id, ScrollCode code) {
    Window* control = Require(id, "scroll");
    return control && UserInput::Scroll(*control, code);
}

// Id 0 addresses the dialog itself, which has no control id to look up. Focus follows the same
// rule.
bool ScriptDialog::Mouse(int id, const MouseEvent& event) {
    Window* control = id ? Require(id, "mouse") : &dialog_;
    return control && UserInput::Mouse(*control, event);
}

// Walks up from the focused window to see whether it lies inside this dialog. If not, or if
// nothing has the focus, the dialog receives the key, so a script's keys do not stray into another
// window.
Window& ScriptDialog::KeyTarget() const {
    for (Window* w = Window::GetFocus(); w; w = w->GetParent())
        if (w == &dialog_) return *Window::GetFocus();
    return dialog_;
}

bool ScriptDialog::PressEnter() { return UserInput::Key(KeyTarget(), {key::Enter, 0}); }

bool ScriptDialog::PressEscape() { return UserInput::Key(KeyTarget(), {key::Escape, 0}); }

bool ScriptDialog::PressTab(bool backward) {
    return UserInput::Key(KeyTarget(), {key::Tab, backward ? modifier::Shift : 0u});
}

bool ScriptDialog::Focus(int id) {
    Window* control = id ? Require(id, "focus") : &dialog_;
    return control && UserInput::Focus(*control);
}

// Ends in the dialog's HandleEscape like PressEscape, but skips the PreTranslateKey step that a
// key press passes through.
bool ScriptDialog::Close() { return UserInput::Close(dialog_); }

// A table object is returned even when there is no view. Its actions then fail with an error of
// their own in Ready, and Text gives an empty string.
ScriptTable ScriptDialog::Table(int id) {
    Window* control = Require(id, "table");
    // The kind is tested before the cast, because static_cast makes no check itself.
    TableView* view = control && control->GetKind() == Kind::TableView ? static_cast<TableView*>(control) : nullptr;
    if (control && !view) backend_.Error("control " + std::to_string(id) + " is not a table");
    return ScriptTable(backend_, view, id);
}

// Pumps posted messages until the dialog's modal run has ended, or returns nullopt at the timeout.
// It measures real time on the steady clock, so the backend's AdvanceTime does not shorten the
// wait.
std::optional<int> ScriptDialog::WaitForEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        ProcessPostedMessages();
        // Checked before the deadline, so even a zero timeout handles one round of posted messages
        // and can still return a result.
        if (dialog_.IsRunningModal() && dialog_.IsModalEnded()) return dialog_.GetModalResult();
        // The cast cuts off fractions, so less than one millisecond left counts as no time left.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero()) return std::nullopt;
        WaitForPostedMessages(left);
    }
}

std::string ScriptDialog::Caption() const { return dialog_.GetText(); }

// A missing control reads as an empty string and records no error, so the result does not tell it
// apart from an empty control.
std::string ScriptDialog::Text(int id) const {
    Window* control = Item(id);
    return control ? control->GetText() : std::string();
}

// Returns -1 when the id is missing or is not a button.
int ScriptDialog::Checked(int id) const {
    auto* button = dynamic_cast<Button*>(Item(id));
    return button ? button->GetCheck() : -1;
}

// Tries each control type that has a selection. Other kinds and missing controls give -1, and the
// casts accept a null control.
int ScriptDialog::CurSel(int id) const {
    Window* control = Item(id);
    if (auto* combo = dynamic_cast<ComboBox*>(control)) return combo->GetCurSel();
    if (auto* list = dynamic_cast<ListView*>(control)) return list->GetSelectedRow();
    if (auto* tabs = dynamic_cast<TabControl*>(control)) return tabs->GetCurSel();
    return -1;
}

bool ScriptDialog::IsEnabled(int id) const {
    Window* control = Item(id);
    return control && control->IsWindowEnabled();
}

bool ScriptDialog::IsVisible(int id) const {
    Window* control = Item(id);
    return control && control->IsWindowVisible();
}

ScriptTable::ScriptTable(ScriptBackend& backend, TableView* view, int id) : backend_(backend), view_(view), id_(id) {}

// Guards the actions: each one calls this first and relies on && so that a null view is not
// dereferenced.
bool ScriptTable::Ready(std::string_view action) const {
    if (view_) return true;
    backend_.Error(std::string(action) + ": no table " + std::to_string(id_));
    return false;
}

bool ScriptTable::Commit(int row, int column, const std::string& text) {
    return Ready("commit") && UserInput::TableCommit(*view_, row, column, text);
}

bool ScriptTable::Choose(int row, int column, int index) {
    return Ready("choose") && UserInput::TableChoose(*view_, row, column, index);
}

bool ScriptTable::Toggle(int row, int column) { return Ready("toggle") && UserInput::TableToggle(*view_, row, column); }

bool ScriptTable::Press(int row, int column) { return Ready("press") && UserInput::TablePress(*view_, row, column); }

bool ScriptTable::Select(int row, int column) {
    return Ready("select cell") && UserInput::TableSelect(*view_, row, column);
}

bool ScriptTable::RowMenu(int row, int commandId) {
    return Ready("row menu") && UserInput::TableRowMenu(*view_, row, commandId);
}

// Reads straight from the source. A missing view or source gives an empty string and no error.
std::string ScriptTable::Text(int row, int column) const {
    if (!view_ || !view_->GetSource()) return {};
    return view_->GetSource()->CellText(row, column);
}

}  // namespace ui
