#pragma once
// The start every beam input table's fill shares.

#include <initializer_list>
#include <vector>

#include <quaytables/mt_table.h>

class CLiangJMData;

namespace sectiondesign {

// Clears the grid (no rows), zeroes its first integer member, lays out the
// columns at the positions and registers the messages (kind 5) in order.
// False when there is no data to fill from.
bool BeginBeamTableFill(CMTTable& table, const CLiangJMData* data, int style, std::vector<int> positions,
                        std::initializer_list<unsigned> messages);

}  // namespace sectiondesign
