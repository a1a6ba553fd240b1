#pragma once
// The irregular slab's grids of drawing settings and results: the quick
// coordinate input of a region, the settings of the shown figure tab, the
// input sketch's switches, a reinforcement figure's switches and the
// reinforcement result table.

#include <toolframe/tool_tables.h>

#include "irregularslab/yxb_data.h"

class CYxbResult;

// Start point, input mode and the two number lists of a region's
// coordinate input (bound to the coordinate input itself). A new mode
// converts the lists.
class CTabYxbZuoBiao : public CToolTable<CYxbZuoBiao> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The settings of figure kind m_nKind in the data's figure record:
// dimensions, title and label factors; for the contour kinds 5 to 8 mesh,
// node values, filled contour, contour lines and their interval (disabled
// while the lines are off).
class CTabYxbTuXing : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    int m_nKind = 0;
};

// The input sketch's switches: local loads, restraints, boundary
// dimensions and (vertical layout) corner numbers; the one-row layout shows
// the first three side by side.
class CTabYxbJianTuXianShi : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    int m_nOneRow = 0;
};

// A reinforcement figure's switches in the record m_pSet for kind m_nKind:
// dimensions, label factor, left, middle and right results.
class CTabYxbJieGuoXianShi : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CYxbDrawSet* m_pSet = nullptr;  // not owned
    int m_nKind = 2;
};

// The reinforcement result table: mode 0 the edges (left, middle, right),
// mode 1 the same with the restrained edges' cells disabled, mode 2 the
// mid-span records. No reinforcement is computed, so the cells are empty.
class CTabYxbPeiJin : public CToolTable<CYxbData> {
public:
    static constexpr int kLeastRows = 11;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CYxbResult* m_pResult = nullptr;     // not owned
    int m_nMode = 0;
    const int* m_pSelEdge = nullptr;     // the page's edge index (0-based), or null
};
