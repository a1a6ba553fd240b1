#pragma once
// The start every GravityModel input table's fill shares: the grid
// cleared (no rows), and its columns laid out from their widths with their
// titles (or none).

#include <initializer_list>
#include <string>
#include <vector>

#include <quaytables/mt_table.h>

namespace gravitymodel {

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

}  // namespace gravitymodel
