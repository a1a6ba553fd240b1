#pragma once
// The grid of an earth-pressure layer list: one row per layer, with the
// wall-friction column set or the cohesion column set, and the row menu
// (add, delete, insert, copy, paste).

#include <quaytables/mt_table.h>

#include "gravitychecks/earth_layers.h"

#include "gravitychecks_export.h"

class GRAVITYCHECKS_EXPORT CTYLTuCengTable : public CMTTable {
public:
    CTYLTuCengTable();
    ~CTYLTuCengTable() override = default;

    // 0 without a list.
    int ReSetCellData() override;
    // Edits go straight into the bound layer members.
    void AfterDataChange(int, int) override {}
    // Rows count from 1. Each command focuses the grid first; every change
    // notifies the containing window with 0x1610.
    int DealMenuCmdAdd() override;
    int DealMenuCmdDel(int row) override;
    int DealMenuCmdIns(int row) override;
    int DealMenuCmdCopy(int row) override;
    int DealMenuCmdPaste(int row) override;

    CStdTuCeng clipLayer;           // what Copy holds for Paste
    CTuYaLiTuCeng* list = nullptr;  // not owned
    int frictionColumns = 1;        // 1 wall-friction columns, 0 cohesion columns
    int lockSoilCells = 0;          // 1: unit weights and friction angles read-only

private:
    void NotifyChanged();
    // The layer shown in the row (from 1), or null.
    CStdTuCeng* LayerOfRow(int row) const;
};
