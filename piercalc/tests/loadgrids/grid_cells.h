#pragma once
// A grid's cells as text lines, one per cell in row and column order:
// "row,column: text" with the state, limits, note and button code where
// the cell has them.

#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>

namespace loadgrids_test {

inline std::string CellLines(CEasyTableWnd& grid, int maxRow = 120, int maxColumn = 10) {
    std::string lines = calcframe::FormatTyped("rows %d\n", grid.m_nHangNum);
    for (int r = 1; r <= maxRow; ++r)
        for (int c = 1; c <= maxColumn; ++c) {
            const CETCell* cell = grid.GetCell(r, c);
            if (!cell) continue;
            lines += calcframe::FormatTyped("%d,%d: %s", r, c, grid.GetHangLieString(r, c));
            if (cell->GetState() != 1) lines += calcframe::FormatTyped(" [state %d]", cell->GetState());
            if (cell->Limits()) lines += calcframe::FormatTyped(" [%g..%g]", cell->Limits()->first, cell->Limits()->second);
            if (!cell->TipText().empty()) lines += " [note " + cell->TipText() + "]";
            if (cell->HasButton()) lines += calcframe::FormatTyped(" [button %d]", cell->ButtonCode());
            if (cell->GetType() == CETCell::Type::Choice) {
                lines += " [choices";
                for (const auto& t : cell->ChoiceTexts()) lines += " " + t;
                lines += "]";
            }
            lines += "\n";
        }
    return lines;
}

}  // namespace loadgrids_test
