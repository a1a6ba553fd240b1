#pragma once
// The start every section input table's fill shares (beam, column and
// prestress tables).

#include <initializer_list>
#include <vector>

#include <quaytables/mt_table.h>

namespace sectiondesign {

// Clears the grid (no rows), zeroes its first integer member, lays out the
// columns at the positions and registers the messages (kind 5) in order.
// False when there is no data to fill from (a null data pointer of any kind).
bool BeginBeamTableFill(CMTTable& table, const void* data, int style, std::vector<int> positions,
                        std::initializer_list<unsigned> messages);

}  // namespace sectiondesign
