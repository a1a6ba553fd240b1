#pragma once
// The hollow-core slab's own input tables, bound to its data: the slab and
// its loads (basic information), and the tension tendons and compression
// bars of its one row (reinforcement). Filled without a window they are the
// document's tables too.

#include <quaytables/mt_table.h>

#include "hollowslab/kxb_data.h"

class CTabKXBJBCS : public CMTTable {
public:
    int ReSetCellData() override;
    // Keeps the holes inside the slab after an edit of the row (rows as
    // filled: 2 b, 3 h, 4 n, and with holes 5 D, 6 h1, 7 b1).
    void AfterDataChange(int row, int column) override;

    CKXBData* m_pData = nullptr;
};

class CTabKXBPJCS : public CMTTable {
public:
    // The rows; the compression tendon diameter and the tension bar
    // diameter, which the slab has not, are kept as they are.
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CKXBData* m_pData = nullptr;
};

namespace kxbtable {
// The hole rows' corrections of an edit (the row's role as in the fill),
// on their own for the tests.
void KeepHolesInside(CKXBData& d, int row);
}  // namespace kxbtable
