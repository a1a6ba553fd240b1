#pragma once
// The input grids of the moving-load beam. Each grid edits the beam data in
// place: a fill (ReSetCellData) rebuilds its cells from the data, the
// after-change (AfterDataChange) keeps the derived data current, and the
// grid's reactions tell its page to redraw the sketch (0x1610) or re-read
// the data (0x1601). The figure-settings grid of the table page is in
// ldjx_tu_xing_grid.h.

#include <string>
#include <vector>

#include <ldjxkit/ldjx_cell_maker.h>
#include <toolframe/tool_tables.h>

#include "movingloadbeam/ldjx_data.h"

// One row: mode 0 the span count, −1 the left end, 1 the right end, 2 the
// drawing switch.
class CTabLdjxZongKua : public CToolTablePane<CLdjxData> {
public:
    int ReSetCellData() override;
    // Support positions, input-sketch settings, derived data.
    void AfterDataChange(int row, int column) override;
};

// One row per span, with the row commands of the framework's row menu.
class CTabLdjxKua : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // Each command refuses (0) a row outside the spans (1 … n + 1 for
    // insert and paste) or a span count it would break, and ends with the
    // after-change and 0x1601 to the parent.
    int DealMenuCmdAdd() override;
    int DealMenuCmdDel(int row) override;
    int DealMenuCmdIns(int row) override;
    int DealMenuCmdCopy(int row) override;
    int DealMenuCmdPaste(int row) override;

    CLdjxKua m_rowBuffer;  // the copied span

private:
    // The after-change (1, 1) and 0x1601 to the parent; returns result.
    int FinishCommand(int result);
};

// Beam type and design settings (on no page).
class CTabLdjxLiang : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
    // A beam-type change asks the parent to re-read (0x1601, 0x20001).
    void AfterDataChange(int row, int column) override;
};

// Bar diameter and stirrup spacing ranges (on no page).
class CTabLdjxPeiJin : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
};

// Load factors, all-span loads, self-weight, live arrangement.
class CTabLdjxXiShu : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The current span and its load count.
class CTabLdjxDangQianKua : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The loads of the current span, one row each.
class CTabLdjxHeZai : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// Beam modulus and element division length.
class CTabLdjxFem : public CToolTable<CLdjxData> {
public:
    int ReSetCellData() override;
};

// Machinery by mode: 1 span count, 2 a span header, 3 the machines, 4 the
// movement limits and step, 5 one empty row.
class CTabLdjxJiXie : public CToolTablePane<CLdjxData> {
public:
    int ReSetCellData() override;
    // Modes 3 and 4 rebuild the machines and pass the limits on.
    void AfterDataChange(int row, int column) override;
};

namespace ldjxgrid {

// A maker of the kit's cells bound to the grid.
inline CLdjxCellMaker MakerFor(CEasyTableWnd& grid) {
    CLdjxCellMaker maker;
    maker.m_pGrid = &grid;
    return maker;
}

// Columns at the positions (first 0), without or with header texts.
void SetColumns(CEasyTableWnd& grid, std::vector<int> positions);
void SetColumns(CEasyTableWnd& grid, std::vector<int> positions, const std::vector<std::string>& titles,
                int titleHeight);
// A drop list storing the index of the chosen text.
CETCell* AddChoice(CEasyTableWnd& grid, int row, int column, int* value, const std::vector<std::string>& names);
// The table's reactions: 0x1610 and, with `refresh`, 0x1601.
void AddPageReactions(CEasyTableWnd& grid, bool refresh);

}  // namespace ldjxgrid
