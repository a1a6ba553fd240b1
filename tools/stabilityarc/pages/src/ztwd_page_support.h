#pragma once
// What the stability tool's sub-pages share: the placeholder style, the
// tables' refill and read-only state, and the controls' look-ups.

#include <calcframe/easy_table.h>
#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/messages.h>

namespace stabilityarc {

inline constexpr unsigned kPlaceholderStyle = ui::style::Hidden | ui::style::Disabled;

inline void RefillIfMade(CEasyTableWnd& table) {
    if (table.IsCreated()) table.UpdateTable();
}

// Creates the grid over its placeholder, read-only (state 2) unless editable.
inline void CreateTableOn(ui::Dialog& page, CEasyTableWnd& table, int placeholderId, bool editable) {
    CreateEasyTable(&page, &table, placeholderId, 5);
    table.SetTableState(editable ? 1 : 2);
    table.UpdateTable();
}

inline void ShowControl(ui::Dialog& page, int id, bool show) {
    if (ui::Window* control = page.GetDlgItem(id)) control->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

inline void EnableControl(ui::Dialog& page, int id, bool enable) {
    if (ui::Window* control = page.GetDlgItem(id)) control->Enable(enable);
}

inline void SetCheckOf(ui::Dialog& page, int id, int check) {
    if (auto* box = dynamic_cast<ui::Button*>(page.GetDlgItem(id))) box->SetCheck(check);
}

}  // namespace stabilityarc
