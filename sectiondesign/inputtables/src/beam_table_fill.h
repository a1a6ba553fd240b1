#pragma once
// The start every beam input table's fill shares.

#include <initializer_list>
#include <vector>

#include <quaytables/mt_table.h>

namespace sectiondesign {

// Clears the grid, zeroes its first integer member, lays out the columns at
// the positions and registers the messages (kind 5) in order.
void BeginBeamTableFill(CMTTable& table, int style, std::vector<int> positions, std::initializer_list<unsigned> messages);

}  // namespace sectiondesign
