#pragma once
// CRTFTable: rows of a table in a calculation document, written through a
// CRTF. Each finished row goes into the writer's document at once, so a
// copy of a table (a heading returned by value) goes on where the original
// stopped. Rows take the writer's current text state (height, bold).
//
// Units: StartRow's left in mm from the text margin (GetRowParam), row
// height in pixels at 96 dpi (15 twips), cell widths in twips.

#include <string_view>

#include <calcframe/rtf.h>

#include "quaytables_export.h"

class CEasyTableWnd;

class QUAYTABLES_EXPORT CRTFTable {
public:
    explicit CRTFTable(CRTF* writer) : writer_(writer) {}

    // Opens a row (ending one left open). a and b change nothing.
    void StartRow(int left, int height, int a = 0, int b = 0);
    // Adds a cell (markup allowed; "\n" starts a paragraph in the cell);
    // its index from 0. A cell without an open row opens one at the
    // writer's row start.
    template <class... Args>
    int AddCell(int width, std::string_view format, const Args&... args) {
        return AddMarkedCell(width, calcframe::FormatTyped(format, args...));
    }
    int AddMarkedCell(int width, std::string_view text);
    // 1 starts a vertical merge, 2 continues it (0 none).
    void SetCellVmerge(int index, int mode);
    // Border widths in twips (0 none); new cells have 10 on every side.
    void SetCellBorder(int index, int left, int top, int right, int bottom);
    // Writes the row; last ≠ 0 also ends the table.
    void EndRow(int last = 0);
    // Ends the table (no paragraph of its own).
    void EndTable();

    // The writer's InsertTable.
    static int InsertTable(CRTF* writer, CEasyTableWnd* grid, int left, int right, int withTitle, int a, int b);

private:
    calcframe::doc::Cell* CellAt(int index);

    CRTF* writer_;
    calcframe::doc::Row row_;
    bool rowOpen_ = false;
};
