#pragma once
// The common start of every scheme table's fill: columns, headers, the
// redraw notification, no rows yet.

#include <string>
#include <vector>

#include <quaytables/mt_table.h>

namespace pier {

inline constexpr int kHeaderHeight30 = 30;
inline constexpr int kHeaderHeight32 = 32;

// Clears the table and lays out its columns (widths in order) with the
// headers (none when empty) at `headerHeight`.
void SetUpSchemeTable(CMTTable& table, const std::vector<int>& widths, const std::vector<std::string>& headers,
                      int headerHeight);

}  // namespace pier
