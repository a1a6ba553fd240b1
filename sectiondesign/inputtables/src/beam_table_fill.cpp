/*
 * Resets the grid, ends the column positions with -1 and registers the messages before testing the
 * data, so a table without data still gets its columns.
 */
#include "sectiondesign/beam_table_fill.h"

namespace sectiondesign {

bool BeginBeamTableFill(CMTTable& table, const void* data, int style, std::vector<int> positions,
                        std::initializer_list<unsigned> messages) {
    table.ClearEasyTable();
    table.m_nHangNum = 0;
    table.m_nCountFlag = 0;
    positions.push_back(-1);
    table.IniEasyTable(style, 0, positions.data(), nullptr);
    for (const unsigned msg : messages) table.AddReact(5, msg, 0, 0);
    return data != nullptr;
}

}  // namespace sectiondesign
