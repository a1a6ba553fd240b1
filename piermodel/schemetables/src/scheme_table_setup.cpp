/*
 * Takes a table from its earlier content to an empty grid with columns, optional headers and a
 * data-changed reaction.
 */
#include "scheme_table_setup.h"

#include <ui/messages.h>

namespace pier {

void SetUpSchemeTable(CMTTable& table, const std::vector<int>& widths, const std::vector<std::string>& headers,
                      int headerHeight) {
    table.m_nCountFlag = 0;
    table.ClearEasyTable();
    std::vector<int> positions{0};
    // Widths 50 and 80 become 0, 50, 80, -1 before the in-place conversion to column positions.
    positions.insert(positions.end(), widths.begin(), widths.end());
    positions.push_back(-1);
    CMTTable::LieWid2LiePos(positions.data());
    if (headers.empty())
        table.IniEasyTable(3, 0, positions.data(), static_cast<const char* const*>(nullptr));
    else
        table.IniEasyTable(3, 0, positions.data(), headers);
    if (headerHeight > 0) table.m_nTitleHeight = headerHeight;
    table.AddReact(5, ui::kMsgDataChanged, 0, 0);
    table.m_nHangNum = 0;
}

}  // namespace pier
