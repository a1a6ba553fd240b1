// calcframe::GridSource: the easy table seen by the table view.

#include "grid_source.h"

#include <algorithm>
#include <string>

#include "calcframe/easy_table.h"

namespace calcframe {

// View columns count from 1. With the shown order {3, 1}, view column 1 is grid column 3, and view
// column 3 gives 0. The callers pass that 0 on: the grid answers it with width 0 and an empty
// title, and finds no cell unless one was added there.
int GridSource::ModelColumn(int column) const {
    const std::vector<int> shown = grid_.GetLieXu();
    if (shown.empty()) return column >= 1 && column <= grid_.ColumnCount() ? column : 0;
    return column >= 1 && column <= static_cast<int>(shown.size()) ? shown[column - 1] : 0;
}

// With the shown order {3, 1}, grid column 1 is view column 2, and the hidden column 2 gives 0. A
// column listed twice is found at its first place. Without an order the number is returned
// unchecked.
int GridSource::ViewColumn(int modelColumn) const {
    const std::vector<int> shown = grid_.GetLieXu();
    if (shown.empty()) return modelColumn;
    auto it = std::find(shown.begin(), shown.end(), modelColumn);
    return it == shown.end() ? 0 : static_cast<int>(it - shown.begin()) + 1;
}

int GridSource::RowCount() const { return grid_.m_nHangNum; }

int GridSource::ColumnCount() const {
    const std::vector<int> shown = grid_.GetLieXu();
    return shown.empty() ? grid_.ColumnCount() : static_cast<int>(shown.size());
}

int GridSource::ColumnWidth(int column) const { return grid_.ColumnWidth(ModelColumn(column)); }

int GridSource::TitleHeight() const { return grid_.ShownTitleHeight(); }

int GridSource::FrozenColumns() const {
    // A first column of fixed texts (the labels of a property grid, the
    // numbers of a row table) stays in view.
    if (ColumnCount() < 2 || RowCount() < 1) return 0;
    // The column shown first is tested, whichever grid column that is. A single value cell in any
    // row keeps it from being frozen, while a missing cell does not count against it.
    const int first = ModelColumn(1);
    for (int row = 1; row <= RowCount(); ++row) {
        const CETCell* cell = grid_.GetCell(row, first);
        if (cell && cell->GetType() != CETCell::Type::Text) return 0;
    }
    return 1;
}

std::string GridSource::ColumnTitle(int column) const { return grid_.ColumnTitle(ModelColumn(column)); }

int GridSource::RowHeight(int) const { return grid_.m_nHangHeight; }

std::string GridSource::CellText(int row, int column) const {
    // A check box shows its state itself; its mark as text would repeat it.
    if (GetCellKind(row, column) == ui::CellKind::Check) return {};
    return grid_.GetHangLieString(row, ModelColumn(column));
}

ui::CellKind GridSource::GetCellKind(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    if (!cell) return ui::CellKind::Text;
    // The button is tested before the type, so a value cell with a button is shown as a button
    // whatever it holds.
    if (cell->HasButton()) return ui::CellKind::Button;
    switch (cell->GetType()) {
        case CETCell::Type::Text:
            return ui::CellKind::Text;
        case CETCell::Type::Check:
            // With its two captions a check is picked from a list; without them it is ticked
            // directly.
            return cell->ChoiceTexts().empty() ? ui::CellKind::Check : ui::CellKind::Choice;
        case CETCell::Type::Choice:
            return ui::CellKind::Choice;
        default:
            // A number or a string turns from an edit field into a choice as soon as it has
            // proposals.
            return cell->ChoiceTexts().empty() ? ui::CellKind::Edit : ui::CellKind::Choice;
    }
}

bool GridSource::IsChecked(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell && cell->IsChecked();
}

// State 0 of the table or the cell is singled out first, since IsCellEditable would only answer
// no. Whatever else cannot be edited is read-only, such as a missing cell or a row in state 2.
ui::CellState GridSource::GetCellState(int row, int column) const {
    const int model = ModelColumn(column);
    if (grid_.GetTableState() == 0) return ui::CellState::Inactive;
    const CETCell* cell = grid_.GetCell(row, model);
    if (cell && cell->GetState() == 0) return ui::CellState::Inactive;
    return grid_.IsCellEditable(row, model) ? ui::CellState::Editable : ui::CellState::ReadOnly;
}

std::optional<ui::Colour> GridSource::TextColour(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->TextColour() : std::nullopt;
}

std::optional<ui::Colour> GridSource::BackColour(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->BackColour() : std::nullopt;
}

std::string GridSource::TipText(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->TipText() : std::string();
}

std::string GridSource::TipImage(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    // An id of 0 stands for no picture and gives an empty name; 12 gives "bmp12".
    return cell && cell->TipBitmap() ? "bmp" + std::to_string(cell->TipBitmap()) : std::string();
}

ui::TipTable GridSource::TipTableAt(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->TipTableData() : ui::TipTable();
}

std::vector<std::string> GridSource::ChoiceImages(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    std::vector<std::string> names;
    // An id of 0 still adds an empty name instead of being skipped, so each picture keeps the
    // index of its choice.
    if (cell)
        for (int id : cell->ChoiceBitmaps()) names.push_back(id ? "bmp" + std::to_string(id) : std::string());
    return names;
}

std::vector<std::string> GridSource::ChoiceTexts(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->ChoiceTexts() : std::vector<std::string>();
}

// A missing cell gives -1, the same answer as a value that matches no choice.
int GridSource::ChoiceIndex(int row, int column) const {
    const CETCell* cell = grid_.GetCell(row, ModelColumn(column));
    return cell ? cell->ChoiceIndex() : -1;
}

// The grid may refill within this call and replace its cells, so whatever was read through this
// source before may be out of date afterwards. A view column that does not exist arrives as 0.
bool GridSource::Commit(int row, int column, const std::string& text) {
    return grid_.CommitText(row, ModelColumn(column), text);
}

bool GridSource::Choose(int row, int column, int index) { return grid_.Choose(row, ModelColumn(column), index); }

bool GridSource::Toggle(int row, int column) { return grid_.Toggle(row, ModelColumn(column)); }

bool GridSource::Press(int row, int column) { return grid_.PressButton(row, ModelColumn(column)); }

// Only whole rows are selected, so the column is dropped and needs no translation.
void GridSource::Select(int row, int) { grid_.SelectRow(row); }

std::vector<ui::MenuItem> GridSource::RowMenu(int row) const { return grid_.RowMenuItems(row); }

void GridSource::RunRowMenu(int row, int commandId) { grid_.RowMenu(row, commandId); }

// The grid keeps the position in its own columns, so it is translated for the view. A position of
// 0 or one in a hidden column gives false and leaves row and column untouched.
bool GridSource::EditPosition(int& row, int& column) const {
    auto [r, c] = grid_.GetEditPos();
    const int view = ViewColumn(c);
    if (r <= 0 || view <= 0) return false;
    row = r;
    column = view;
    return true;
}

}  // namespace calcframe
