/*
 * Adapts an easy table to the interface through which the table view draws and passes on input.
 * Queries translate the view's column into the grid's own and read the cell there; edits take the
 * same way into the grid, which checks and stores them. Nothing is cached, so a refilled table
 * shows at the next query. Rows and columns count from 1.
 */
#pragma once
// The ui::TableSource over an easy table: what the table view shows and the
// user input it passes on, in the view's column order (CEasyTableWnd::
// ReSetLieXu).

#include <ui/table.h>

class CEasyTableWnd;

namespace calcframe {

class GridSource : public ui::TableSource {
public:
    // Only the reference is kept, so the grid must outlive this object.
    explicit GridSource(CEasyTableWnd& grid) : grid_(grid) {}

    int RowCount() const override;
    int ColumnCount() const override;
    int ColumnWidth(int column) const override;
    int TitleHeight() const override;
    int FrozenColumns() const override;
    std::string ColumnTitle(int column) const override;
    int RowHeight(int row) const override;

    std::string CellText(int row, int column) const override;
    ui::CellKind GetCellKind(int row, int column) const override;
    ui::CellState GetCellState(int row, int column) const override;
    std::optional<ui::Colour> TextColour(int row, int column) const override;
    std::optional<ui::Colour> BackColour(int row, int column) const override;
    std::string TipText(int row, int column) const override;
    std::string TipImage(int row, int column) const override;
    ui::TipTable TipTableAt(int row, int column) const override;
    std::vector<std::string> ChoiceTexts(int row, int column) const override;
    std::vector<std::string> ChoiceImages(int row, int column) const override;
    int ChoiceIndex(int row, int column) const override;
    bool IsChecked(int row, int column) const override;

    // False means that the grid refused the input; the same holds for Choose, Toggle and Press.
    bool Commit(int row, int column, const std::string& text) override;
    bool Choose(int row, int column, int index) override;
    bool Toggle(int row, int column) override;
    bool Press(int row, int column) override;
    void Select(int row, int column) override;
    std::vector<ui::MenuItem> RowMenu(int row) const override;
    void RunRowMenu(int row, int commandId) override;
    bool EditPosition(int& row, int& column) const override;

private:
    // The grid's column shown at view column `column`, or 0.
    int ModelColumn(int column) const;
    // The way back from ModelColumn, with 0 for a column that the shown order leaves out.
    int ViewColumn(int modelColumn) const;

    CEasyTableWnd& grid_;
};

}  // namespace calcframe
