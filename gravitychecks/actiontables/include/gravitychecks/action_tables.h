#pragma once
// The grids that show and edit combinations: one combination's parameters,
// its actions with their factors, the list of combinations, and the load
// items of a base-pressure case. Cells are bound to the members and edited
// in place.

#include <vector>

#include <quaytables/mt_table.h>

#include "gravitychecks/mt_action.h"
#include "gravitychecks/wending_result.h"

#include "gravitychecks_export.h"

namespace gravitymodel {
class CMTMenJiLoad;
}

// Name, type and water level; the crane condition or the backfill; the
// wave parameter of a persistent combination.
class GRAVITYCHECKS_EXPORT CCombParaTable : public CMTTable {
public:
    // 0 without a combination. A transient combination at an extreme water
    // level is moved to the design level of the same side before the fill.
    int ReSetCellData() override;

    // Its number of working conditions (s1, 1 to 10) names the crane
    // cases; without one the default crane's.
    const gravitymodel::CMTMenJiLoad* crane = nullptr;
    CGRQWActionCombination* combination = nullptr;
};

// One row per action: number, name, type, and the switched columns.
class GRAVITYCHECKS_EXPORT CMTActionTable : public CMTTable {
public:
    // 0 without a combination. An uplift listed after a wave force takes the
    // wave force's participation (written into the action).
    int ReSetCellData() override;

    CMTActionCombination* combination = nullptr;
    int showDominant = 1;     // "主导"
    int showPartial = 1;      // "分项系数"
    int showCombFactor = 1;   // "组合系数"
    bool showQuasiPerm = false;  // "准永久值系数"
    int factorsEditable = 1;  // 0: only user loads (29) have editable factors
};

// The list of combinations (display only) with copy and paste of the
// combination members through a clipboard.
class GRAVITYCHECKS_EXPORT CMTActionCombinationTable : public CMTTable {
public:
    CMTActionCombinationTable();

    // 1 when a row was filled, 0 for an empty list.
    int ReSetCellData() override;
    // 1-based rows; 0 outside the list. Only the members of
    // CMTActionCombination travel: a gravity-wharf target keeps its crane
    // case, spares and backfill.
    int DealMenuCmdCopy(int row) override;
    int DealMenuCmdPaste(int row) override;

    std::vector<CMTActionCombination*> combinations;  // not owned
    CMTActionCombination clipboard;
};

// The load items of a stability or base-pressure list.
class GRAVITYCHECKS_EXPORT CWDResLoadTable : public CMTTable {
public:
    // 1; the owner sets `loads` first.
    int ReSetCellData() override;

    std::vector<CWenDingResLoad>* loads = nullptr;
    int unitCombFactor = 0;  // nonzero: "1.000" in place of ψ
};
