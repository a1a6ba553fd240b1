#pragma once
// CMTTable: the base of every input and result table of the tools. It adds
// a row menu to the grid: with the switch on and an item word ("层",
// "个组合") the menu offers "增加一"+word, "插入一"+word, "删除", "复制" and
// "粘贴", each running the matching DealMenuCmd* with the 1-based row after
// the table took the focus. A non-zero result of add, delete, insert or
// paste refills the table and sends the table's kind-5 messages.

#include <string>
#include <vector>

#include <calcframe/easy_table.h>

#include "quaytables_export.h"

class QUAYTABLES_EXPORT CMTTable : public CEasyTableWnd {
public:
    // Row-menu command ids.
    static constexpr int kCmdAdd = 0x8101;
    static constexpr int kCmdIns = 0x8102;
    static constexpr int kCmdDel = 0x8103;
    static constexpr int kCmdCopy = 0x8104;
    static constexpr int kCmdPaste = 0x8105;

    CMTTable() = default;

    // Turns the row menu on with its item word.
    void EnableRowMenu(std::string_view word);

    std::vector<ui::MenuItem> RowMenuItems(int row) const override;
    bool RowMenu(int row, int commandId) override;

    bool m_bHangMenu = false;    // row-menu switch
    std::string m_strHangUnit;   // item word of the menu texts
    // Kept for the tables that set them. "The grid's first integer member",
    // which every fill of the section input tables zeroes, is m_nCountFlag;
    // "the grid's second integer member" (25 in the bar-range table) is
    // m_nInt[0]. Nothing here reads them.
    int m_nCountFlag = 0;
    int m_nInt[3] = {};
    int m_bFirst = 0;
};

// Bases of the outside design programs' project and scheme; their integers
// and texts belong to the callers.
class CMTProjectInfo {
public:
    virtual ~CMTProjectInfo() = default;
    int m_nInt1 = 0;
    int m_nInt2 = 0;
    int m_nInt3 = 0;
};

class CMTScheme {
public:
    virtual ~CMTScheme() = default;
    int m_nInt1 = 0;
    int m_nInt2 = 0;
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
};

// Visual style switches of the dialogs that take the table library's look.
extern bool G_bDialogStyle;
extern bool G_bDialogNCStyle;
