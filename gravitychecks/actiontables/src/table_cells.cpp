// Cells the combination tables share.

#include "table_cells.h"

#include <array>

#include <calcframe/easy_table.h>
#include <gravitymodel/option_lists.h>

#include "gravitychecks/action_types.h"

namespace gcactiontables {

// Provides the column layout and the choice cells that the combination tables share.
// ColumnPositions puts a 0 before the widths and a closing -1 after them, then has them converted
// to positions in place. The cell helpers bind an integer member to a list of names.
std::vector<int> ColumnPositions(std::vector<int> widths) {
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    return widths;
}

CETCell* AddNameList(CEasyTableWnd& table, int row, int column, int* value, const std::vector<std::string>& names,
                     int count) {
    std::vector<const char*> texts;
    // Stops at the shorter of count and the list, so a count that is too large does no harm.
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i)
        texts.push_back(names[static_cast<std::size_t>(i)].c_str());
    return table.AddInt(row, column, value, static_cast<int>(texts.size()), texts.data());
}

CETCell* AddCombTypeCell(CEasyTableWnd& table, int row, int column, int* combType) {
    const std::vector<std::string> names(G_strActCombType.begin(), G_strActCombType.end());
    return AddNameList(table, row, column, combType, names, 3);
}

CETCell* AddWaterLevelCell(CEasyTableWnd& table, int row, int column, int* waterLevel, bool transient) {
    using gravitymodel::G_strShuiWei;
    if (!transient) return AddNameList(table, row, column, waterLevel, G_strShuiWei, 5);
    const std::array<const char*, 3> names{G_strShuiWei[1].c_str(), G_strShuiWei[2].c_str(),
                                           G_strShuiWei[4].c_str()};
    // Entry positions 0, 1 and 2 differ from the water levels they stand for, so the values are
    // given explicitly: the third entry stores 4, not 2.
    const std::array<const char*, 3> values{"1", "2", "4"};
    return table.AddInt(row, column, waterLevel, 3, names.data(), nullptr, values.data());
}

}  // namespace gcactiontables
