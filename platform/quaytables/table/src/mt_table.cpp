// CMTTable: the row menu of the tools' tables.

#include "quaytables/mt_table.h"

// Offers a row's menu commands and runs the chosen one through the DealMenuCmd handlers. RowMenu
// looks the command up in the list RowMenuItems builds, so an item greyed in the menu is also
// refused when called directly.
bool G_bDialogStyle = true;
bool G_bDialogNCStyle = true;

void CMTTable::EnableRowMenu(std::string_view word) {
    m_bHangMenu = true;
    m_strHangUnit = std::string(word);
}

std::vector<ui::MenuItem> CMTTable::RowMenuItems(int row) const {
    if (!m_bHangMenu || m_strHangUnit.empty()) return {};
    // Rows count from 1: with 2 rows, row 3 is off the rows and leaves only add enabled.
    const bool onRow = row >= 1 && row <= m_nHangNum;
    return {{kCmdAdd, "增加一" + m_strHangUnit, false},
            {kCmdIns, "插入一" + m_strHangUnit, !onRow},
            {kCmdDel, "删除", !onRow},
            {kCmdCopy, "复制", !onRow},
            {kCmdPaste, "粘贴", !onRow}};
}

bool CMTTable::RowMenu(int row, int commandId) {
    bool offered = false;
    for (const ui::MenuItem& item : RowMenuItems(row))
        offered = offered || (item.id == commandId && !item.greyed);
    if (!offered) return Refuse("没有这个行菜单命令");
    if (IsCreated()) SetFocus();
    int result = 0;
    switch (commandId) {
        case kCmdAdd: result = DealMenuCmdAdd(); break;
        case kCmdIns: result = DealMenuCmdIns(row); break;
        case kCmdDel: result = DealMenuCmdDel(row); break;
        // Copy leaves the rows unchanged, so its result is dropped and no reactions run.
        case kCmdCopy: DealMenuCmdCopy(row); return true;
        case kCmdPaste: result = DealMenuCmdPaste(row); break;
    }
    if (result != 0) RunTableReactions(true, {});
    return true;
}
