// Column layouts, drop lists and reactions the grids share.

#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"

namespace ldjxgrid {

// Gives the grids one way to set up columns, drop lists and page messages; the column helpers take
// the position list by value and append the closing -1 themselves, so callers pass positions only.
void SetColumns(CEasyTableWnd& grid, std::vector<int> positions) {
    positions.push_back(-1);
    grid.IniEasyTable(1, 0, positions.data(), static_cast<const char* const*>(nullptr));
}

void SetColumns(CEasyTableWnd& grid, std::vector<int> positions, const std::vector<std::string>& titles,
                int titleHeight) {
    positions.push_back(-1);
    grid.IniEasyTable(1, 0, positions.data(), titles);
    grid.m_nTitleHeight = titleHeight;
}

CETCell* AddChoice(CEasyTableWnd& grid, int row, int column, int* value, const std::vector<std::string>& names) {
    // The array points into the strings of `names` and copies nothing, so that list has to outlive
    // the AddInt call.
    std::vector<const char*> pointers;
    for (const std::string& name : names) pointers.push_back(name.c_str());
    return grid.AddInt(row, column, value, static_cast<int>(pointers.size()), pointers.data());
}

void AddPageReactions(CEasyTableWnd& grid, bool refresh) {
    grid.AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (refresh) grid.AddReact(5, ui::kMsgRefresh, 0, 0);
}

}  // namespace ldjxgrid
