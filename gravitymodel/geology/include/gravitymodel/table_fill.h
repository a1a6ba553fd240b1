#pragma once
// The start every GravityModel input table's fill shares: the grid
// cleared (no rows), and its columns laid out from their widths with their
// titles (or none).

#include <initializer_list>
#include <string>
#include <vector>

#include <quaytables/mt_table.h>
#include <ui/messages.h>

namespace gravitymodel {

// The state of a cell the user may not edit, and the height of a row with
// a title above its cells.
inline constexpr int kReadOnly = 2;
inline constexpr int kTitledRowHeight = 32;

inline void BeginTableFill(CMTTable& table, const std::vector<int>& widths, const std::vector<std::string>& titles) {
    table.ClearEasyTable();
    table.m_nHangNum = 0;
    std::vector<int> positions{0};
    positions.insert(positions.end(), widths.begin(), widths.end());
    positions.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(positions.data());
    if (titles.empty())
        table.IniEasyTable(1, 0, positions.data(), nullptr);
    else
        table.IniEasyTable(1, 0, positions.data(), titles);
}

// After a change the owner redraws its sketch (0x1610) and re-reads the
// page (0x1601).
inline void SendChangeMessages(CMTTable& table) {
    table.AddReact(5, ui::kMsgDataChanged, 0, 0);
    table.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// A label and a "%.3f" value cell right of it.
inline CETCell* AddLabelledValue(CMTTable& table, int row, int labelColumn, const std::string& label, double* value) {
    table.AddText(row, labelColumn, "%s", label);
    return table.AddDouble(row, labelColumn + 1, value, "%.3f");
}

// A choice cell of the names, storing the index, or with value texts the
// number of the chosen text.
inline CETCell* AddChoice(CMTTable& table, int row, int column, int* value, const std::vector<std::string>& names,
                          const std::vector<std::string>& values = {}) {
    std::vector<const char*> n, v;
    for (const std::string& s : names) n.push_back(s.c_str());
    for (const std::string& s : values) v.push_back(s.c_str());
    return table.AddInt(row, column, value, static_cast<int>(n.size()), n.data(), nullptr,
                        v.empty() ? nullptr : v.data(), 0);
}

}  // namespace gravitymodel
