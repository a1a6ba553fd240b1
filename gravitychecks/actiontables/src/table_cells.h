#pragma once
// Cells the combination tables share.

#include <string>
#include <vector>

class CEasyTableWnd;
class CETCell;

namespace gcactiontables {

// Positions from the widths (the first 0 and the closing -1 added).
std::vector<int> ColumnPositions(std::vector<int> widths);

// A drop list of the first `count` names storing the index.
CETCell* AddNameList(CEasyTableWnd& table, int row, int column, int* value, const std::vector<std::string>& names,
                     int count);

// The first three combination types (accidental is not offered).
CETCell* AddCombTypeCell(CEasyTableWnd& table, int row, int column, int* combType);

// The water level: for a transient combination the design high, design low
// and user-defined levels (stored as 1, 2, 4), otherwise all five.
CETCell* AddWaterLevelCell(CEasyTableWnd& table, int row, int column, int* waterLevel, bool transient);

}  // namespace gcactiontables
