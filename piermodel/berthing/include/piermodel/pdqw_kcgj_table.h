#pragma once
// The editing table of one berthing member: its sizes (metres shown as
// millimetres), then, unless hidden for a slab-type member, the brace with
// its corbel and the front edge beam's corbel. The right corbels are never
// edited: every change copies the left ones over them.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_kcgj.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWKCGJTable : public CMTTable {
public:
    CPDQWKCGJTable() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CPDQWKCGJ* m_pKCGJ = nullptr;  // edited in place
    int m_bHide = 0;               // slab type: sizes only, no "t(mm)"
    int m_nHintBitmap = 0;         // corbel prompt picture, 0 none
};
