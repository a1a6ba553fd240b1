// Static, button, edit, combo box, list view, tab control and scroll bar.

#include "ui/controls.h"

#include "runtime.h"

namespace ui {

using detail::RequireUiThread;

namespace {

// The selected index after the item at `erased` is removed from a list:
// the selection goes with its item, later items move up one place.
int SelectionAfterErase(int selection, int erased) {
    // -1 means no selection in the lists of this file. It passes through unchanged, because
    // callers have already checked that the erased index is valid. With selection 4, erasing 2
    // gives 3, erasing 4 gives -1 and erasing 6 leaves 4.
    if (selection == erased) return -1;
    return selection > erased ? selection - 1 : selection;
}

}  // namespace

void Static::SetImage(std::string_view imageName) {
    RequireUiThread("Static::SetImage");
    // Setting the same name again returns early, so the backend gets no needless content report.
    if (image_ == imageName) return;
    image_ = std::string(imageName);
    NotifyChanged(Change::Content);
}

Button::Button(Kind kind) : Window(kind) {}

int Button::GetCheck() const {
    RequireUiThread("Button::GetCheck");
    return check_;
}

void Button::SetCheck(int check) {
    RequireUiThread("Button::SetCheck");
    // Nonzero values are folded to 1 before the comparison, so SetCheck(2) on a checked button
    // changes nothing. Only this button is touched: checking a radio here does not clear the rest
    // of its group.
    check = check ? 1 : 0;
    if (check_ == check) return;
    check_ = check;
    NotifyChanged(Change::Content);
}

void Button::SetImage(std::string_view imageName) {
    RequireUiThread("Button::SetImage");
    if (image_ == imageName) return;
    image_ = std::string(imageName);
    NotifyChanged(Change::Content);
}

// A group starts at the nearest sibling, this one included, that has style::Group, or at the first
// child if none has it, and ends before the next sibling with the flag. The flag counts on a
// sibling of any kind, but only radios are collected. For radio+Group, radio, static, radio,
// button+Group, a call on the fourth returns the first, second and fourth. The result is empty for
// a button that is not a radio or has no parent.
std::vector<Button*> Button::RadioGroup() const {
    RequireUiThread("Button::RadioGroup");
    std::vector<Button*> group;
    Window* parent = GetParent();
    if (GetKind() != Kind::Radio || !parent) return group;
    const auto& siblings = parent->Children();
    // The search has no end test; it relies on a window being listed among its parent's children.
    size_t self = 0;
    while (siblings[self] != this) ++self;
    size_t first = self;
    while (first > 0 && !siblings[first]->HasStyle(style::Group)) --first;
    for (size_t i = first; i < siblings.size(); ++i) {
        // The first sibling normally carries the flag itself, so only later ones may end the
        // group.
        if (i > first && siblings[i]->HasStyle(style::Group)) break;
        if (siblings[i]->GetKind() == Kind::Radio) group.push_back(static_cast<Button*>(siblings[i]));
    }
    return group;
}

void Edit::SetReadOnly(bool readOnly) {
    // One mask is always 0, so the call sets or clears the ReadOnly bit and leaves the other style
    // bits alone.
    ModifyStyle(readOnly ? 0 : style::ReadOnly, readOnly ? style::ReadOnly : 0);
}

int ComboBox::AddString(std::string_view text) { return InsertString(-1, text); }

int ComboBox::InsertString(int index, std::string_view text) {
    RequireUiThread("ComboBox::InsertString");
    // An index out of range, such as the -1 from AddString, appends; the return value is the
    // position actually used.
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, Item{std::string(text), 0});
    // The selection stays with its item: with item 2 selected, an insert at 2 moves it to 3. An
    // empty selection (-1) is below every valid index and stays -1.
    if (selection_ >= index) ++selection_;
    NotifyChanged(Change::Content);
    return index;
}

int ComboBox::DeleteString(int index) {
    RequireUiThread("ComboBox::DeleteString");
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    selection_ = SelectionAfterErase(selection_, index);
    NotifyChanged(Change::Content);
    // Success returns the number of items left, so 0 means the list is now empty and only -1 is a
    // refusal.
    return GetCount();
}

void ComboBox::ResetContent() {
    RequireUiThread("ComboBox::ResetContent");
    items_.clear();
    selection_ = -1;
    // A drop list shows its selected item's text, which goes with the items; an editable combo
    // keeps its text.
    if (!IsEditable()) SetText("");
    NotifyChanged(Change::Content);
}

std::string ComboBox::GetLBText(int index) const {
    RequireUiThread("ComboBox::GetLBText");
    return index >= 0 && index < GetCount() ? items_[index].text : std::string();
}

bool ComboBox::SetItemData(int index, std::intptr_t data) {
    RequireUiThread("ComboBox::SetItemData");
    if (index < 0 || index >= GetCount()) return false;
    // Item data is for the caller and not displayed, so the backend gets no report.
    items_[index].data = data;
    return true;
}

std::intptr_t ComboBox::GetItemData(int index) const {
    RequireUiThread("ComboBox::GetItemData");
    return index >= 0 && index < GetCount() ? items_[index].data : 0;
}

int ComboBox::SetCurSel(int index) {
    RequireUiThread("ComboBox::SetCurSel");
    // A bad index clears the selection and the text, in an editable combo too. The parent is not
    // notified, as this is not a user action.
    if (index < 0 || index >= GetCount()) index = -1;
    selection_ = index;
    SetText(index >= 0 ? items_[index].text : std::string());
    NotifyChanged(Change::Content);
    return index;
}

// Compares byte for byte, so case matters; among duplicates the lowest index wins.
int ComboBox::FindStringExact(std::string_view text) const {
    RequireUiThread("ComboBox::FindStringExact");
    for (int i = 0; i < GetCount(); ++i)
        if (items_[i].text == text) return i;
    return -1;
}

void ListView::OnCreated() {
    // Gives a list box its single column, as wide as the window, unless columns were inserted
    // before creation. This hook runs before the backend hears of the window, so no shape report
    // is needed.
    if (HasStyle(style::NoHeader) && columns_.empty()) columns_.push_back({"", GetRect().Width()});
}

int ListView::InsertColumn(int index, std::string_view title, int width) {
    RequireUiThread("ListView::InsertColumn");
    if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
    columns_.insert(columns_.begin() + index, Column{std::string(title), width});
    // Rows may hold fewer cells than there are columns. Inserting column 1 turns cells A, B into
    // A, blank, B, but leaves a row with only A alone, since GetItemText reads a missing cell as
    // empty.
    for (Row& row : rows_)
        if (static_cast<int>(row.cells.size()) > index) row.cells.insert(row.cells.begin() + index, "");
    NotifyChanged(Change::Shape);
    return index;
}

bool ListView::SetColumnWidth(int index, int width) {
    RequireUiThread("ListView::SetColumnWidth");
    if (index < 0 || index >= GetColumnCount()) return false;
    columns_[index].width = width;
    NotifyChanged(Change::Shape);
    return true;
}

int ListView::InsertItem(int row, std::string_view text) {
    RequireUiThread("ListView::InsertItem");
    if (row < 0 || row > GetItemCount()) row = GetItemCount();
    rows_.insert(rows_.begin() + row, Row{{std::string(text)}, 0});
    if (selection_ >= row) ++selection_;
    NotifyChanged(Change::Content);
    return row;
}

bool ListView::SetItemText(int row, int column, std::string_view text) {
    RequireUiThread("ListView::SetItemText");
    if (row < 0 || row >= GetItemCount() || column < 0) return false;
    auto& cells = rows_[row].cells;
    // The row grows on demand: writing column 3 of a one-cell row makes four cells, with 1 and 2
    // empty. The column is not checked against the column count.
    if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
    cells[column] = std::string(text);
    NotifyChanged(Change::Content);
    return true;
}

std::string ListView::GetItemText(int row, int column) const {
    RequireUiThread("ListView::GetItemText");
    if (row < 0 || row >= GetItemCount() || column < 0) return {};
    const auto& cells = rows_[row].cells;
    return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

bool ListView::DeleteItem(int row) {
    RequireUiThread("ListView::DeleteItem");
    if (row < 0 || row >= GetItemCount()) return false;
    rows_.erase(rows_.begin() + row);
    selection_ = SelectionAfterErase(selection_, row);
    NotifyChanged(Change::Content);
    return true;
}

void ListView::DeleteAllItems() {
    RequireUiThread("ListView::DeleteAllItems");
    rows_.clear();
    selection_ = -1;
    NotifyChanged(Change::Content);
}

bool ListView::SetItemData(int row, std::intptr_t data) {
    RequireUiThread("ListView::SetItemData");
    if (row < 0 || row >= GetItemCount()) return false;
    rows_[row].data = data;
    return true;
}

std::intptr_t ListView::GetItemData(int row) const {
    RequireUiThread("ListView::GetItemData");
    return row >= 0 && row < GetItemCount() ? rows_[row].data : 0;
}

bool ListView::SetSelectedRow(int row) {
    RequireUiThread("ListView::SetSelectedRow");
    // -1 is accepted and clears the selection. Other bad rows are refused and the selection kept,
    // whereas SetCurSel of the combo and tab controls turns them into no selection.
    if (row < -1 || row >= GetItemCount()) return false;
    if (selection_ != row) {
        selection_ = row;
        NotifyChanged(Change::Content);
    }
    return true;
}

int TabControl::InsertItem(int index, std::string_view text) {
    RequireUiThread("TabControl::InsertItem");
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    items_.insert(items_.begin() + index, std::string(text));
    if (selection_ >= index)
        ++selection_;
    else if (selection_ < 0)
        selection_ = 0;  // the first tab is selected as it appears
    NotifyChanged(Change::Content);
    return index;
}

bool TabControl::DeleteItem(int index) {
    RequireUiThread("TabControl::DeleteItem");
    if (index < 0 || index >= GetItemCount()) return false;
    items_.erase(items_.begin() + index);
    // Deleting the selected tab leaves none selected; no neighbour takes over, so the caller must
    // pick one with SetCurSel.
    selection_ = SelectionAfterErase(selection_, index);
    NotifyChanged(Change::Content);
    return true;
}

void TabControl::DeleteAllItems() {
    RequireUiThread("TabControl::DeleteAllItems");
    items_.clear();
    selection_ = -1;
    NotifyChanged(Change::Content);
}

std::string TabControl::GetItemText(int index) const {
    RequireUiThread("TabControl::GetItemText");
    return index >= 0 && index < GetItemCount() ? items_[index] : std::string();
}

// Returns the selection before the call, not the new one as ComboBox::SetCurSel does.
int TabControl::SetCurSel(int index) {
    RequireUiThread("TabControl::SetCurSel");
    int previous = selection_;
    selection_ = (index >= 0 && index < GetItemCount()) ? index : -1;
    if (selection_ != previous) NotifyChanged(Change::Content);
    return previous;
}

int TabControl::SetMinTabWidth(int width) {
    RequireUiThread("TabControl::SetMinTabWidth");
    int previous = minTabWidth_;
    minTabWidth_ = width;
    NotifyChanged(Change::Shape);
    return previous;
}

}  // namespace ui
