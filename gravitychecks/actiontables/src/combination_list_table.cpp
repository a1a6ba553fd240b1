// The list of combinations, with copy and paste.

#include "gravitychecks/action_tables.h"
#include "table_cells.h"

using namespace gcactiontables;

// Shows the combinations one per row and copies or pastes a single one through the clipboard
// member. A null entry keeps its numbered row with the other cells unfilled, so row n always
// stands for entry n − 1; copy and paste return 0 for it. Paste writes into the combination itself
// and does not refill the table.
CMTActionCombinationTable::CMTActionCombinationTable() {
    EnableRowMenu("个组合");
    m_nCountFlag = 1;
}

int CMTActionCombinationTable::ReSetCellData() {
    ClearEasyTable();
    const std::vector<int> positions = ColumnPositions({88, 180, 150, 150});
    IniEasyTable(1, 0, positions.data(), std::vector<std::string>{"编号", "名称", "组合类型", "设计水位"});
    int row = 0;
    for (CMTActionCombination* c : combinations) {
        ++row;
        AddText(row, 1, "%d", row);
        if (!c) continue;
        AddText(row, 2, "%s", c->name);
        // The cell is bound to the live member, so state 2 is needed to keep the list display
        // only.
        AddCombTypeCell(*this, row, 3, &c->combType)->SetState(2);
        AddWaterLevelCell(*this, row, 4, &c->waterLevel, c->combType == mtcomb::kTransient)->SetState(2);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return row > 0 ? 1 : 0;
}

int CMTActionCombinationTable::DealMenuCmdCopy(int row) {
    if (row < 1 || row > static_cast<int>(combinations.size())) return 0;
    const CMTActionCombination* source = combinations[static_cast<std::size_t>(row - 1)];
    if (!source) return 0;
    // Focus is set only on a created window, so copying also works on a table that has none.
    if (IsCreated()) SetFocus();
    clipboard = *source;
    return 1;
}

int CMTActionCombinationTable::DealMenuCmdPaste(int row) {
    if (row < 1 || row > static_cast<int>(combinations.size())) return 0;
    CMTActionCombination* target = combinations[static_cast<std::size_t>(row - 1)];
    if (!target) return 0;
    if (IsCreated()) SetFocus();
    // The base assignment: a gravity-wharf target keeps its own members.
    target->CMTActionCombination::operator=(clipboard);
    return 1;
}
