#include "beam_table_fill.h"

namespace sectiondesign {

void BeginBeamTableFill(CMTTable& table, int style, std::vector<int> positions, std::initializer_list<unsigned> messages) {
    table.ClearEasyTable();
    table.m_nCountFlag = 0;
    positions.push_back(-1);
    table.IniEasyTable(style, 0, positions.data(), nullptr);
    for (const unsigned msg : messages) table.AddReact(5, msg, 0, 0);
}

}  // namespace sectiondesign
