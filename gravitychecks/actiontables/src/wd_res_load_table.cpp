// The load items of a stability or base-pressure list.

#include "gravitychecks/action_tables.h"
#include "table_cells.h"

using namespace gcactiontables;

// Rebuilds the grid from the load list, one numbered row per load; the number cells receive
// addresses of the loads' own fields, so the list must not be reallocated while they are in use.
int CWDResLoadTable::ReSetCellData() {
    ClearEasyTable();
    const std::vector<int> positions = ColumnPositions({35, 210, 70, 60, 60});
    IniEasyTable(1, 0, positions.data(),
                 std::vector<std::string>{"编号", "作用项目", "标准值", "分项系数", "组合系数"});
    m_nHangNum = 1;
    int row = 0;
    if (loads) {
        for (CWenDingResLoad& load : *loads) {
            ++row;
            AddText(row, 1, "%d", row);
            AddText(row, 2, "%s", load.name);
            AddDouble(row, 3, &load.value, "%.3f");
            AddDouble(row, 4, &load.partialFactor, "%.3f");
            // The permanent type is tested first, so such a load shows the dash even when
            // unitCombFactor is set.
            if (load.actionType == mtaction::kPermanent) AddText(row, 5, "---");
            else if (unitCombFactor != 0) AddText(row, 5, "1.000");
            else AddDouble(row, 5, &load.combFactor, "%.3f");
        }
    }
    m_nHangNum = row;
    return 1;
}
