#pragma once
// Table view over a ui::TableSource. The source owns the data and the
// rules (the grid classes of the calculation framework implement it); the
// view is the window that renderers draw and that user input reaches.
// Rows and columns count from 1; row 0 is the title line and column 0 the
// row header.

#include <optional>
#include <string>
#include <vector>

#include "ui/requests.h"
#include "ui/types.h"
#include "ui/window.h"

#include "ui_export.h"

namespace ui {

enum class CellKind { Text, Edit, Choice, Check, Button };

// A small table shown in a cell's tip, below its tip text: a title line,
// column heads and rows of texts.
struct TipTable {
    std::string title;
    std::vector<std::string> heads;
    std::vector<std::vector<std::string>> rows;
    bool empty() const { return heads.empty() && rows.empty(); }
};
enum class CellState { Editable, ReadOnly, Inactive };

class UI_EXPORT TableSource {
public:
    virtual ~TableSource() = default;

    // Shape.
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual int RowHeaderWidth() const { return 0; }
    virtual int ColumnWidth(int column) const = 0;
    // 0: no title line.
    virtual int TitleHeight() const { return 0; }
    // The columns on the left that stay in view when the table scrolls
    // sideways (its labels).
    virtual int FrozenColumns() const { return 0; }
    virtual std::string ColumnTitle(int column) const { (void)column; return {}; }
    virtual int RowHeight(int row) const = 0;

    // Cells.
    virtual std::string CellText(int row, int column) const = 0;
    virtual CellKind GetCellKind(int row, int column) const = 0;
    virtual CellState GetCellState(int row, int column) const = 0;
    virtual std::optional<Colour> TextColour(int row, int column) const;
    virtual std::optional<Colour> BackColour(int row, int column) const;
    // Tip text, or the name of a tip image (ui::RegisterImage).
    virtual std::string TipText(int row, int column) const;
    virtual std::string TipImage(int row, int column) const;
    virtual TipTable TipTableAt(int row, int column) const;
    virtual std::vector<std::string> ChoiceTexts(int row, int column) const;
    // Names of the choice items' pictures (ui::RegisterImage), parallel to
    // ChoiceTexts; empty when the items have none.
    virtual std::vector<std::string> ChoiceImages(int row, int column) const;
    virtual int ChoiceIndex(int row, int column) const;
    // The state of a check cell.
    virtual bool IsChecked(int row, int column) const;

    // Actions; false when refused (the cell keeps its value).
    virtual bool Commit(int row, int column, const std::string& text) = 0;
    virtual bool Choose(int row, int column, int index);
    virtual bool Toggle(int row, int column);
    virtual bool Press(int row, int column);
    // The current cell changed.
    virtual void Select(int row, int column);
    // The row menu of `row` and the run of one of its commands.
    virtual std::vector<MenuItem> RowMenu(int row) const;
    virtual void RunRowMenu(int row, int commandId);
    // Where the edit box should go after an edit (false: stay).
    virtual bool EditPosition(int& row, int& column) const;
};

class UI_EXPORT TableView : public Window {
public:
    TableView() : Window(Kind::TableView) {}
    // The source is not owned; null detaches it.
    void SetSource(TableSource* source);
    TableSource* GetSource() const { return source_; }

    // Change notices from the source's owner.
    void ContentChanged();
    void ShapeChanged();

private:
    TableSource* source_ = nullptr;
};

}  // namespace ui
