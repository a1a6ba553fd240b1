#pragma once
// The editing table of one hollow-core piece: the width difference and
// the joints on the left, the holes on the right. In batch mode each group
// follows a "是否修改…" check row that hides it while unchecked.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_airslab.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWAirSlabTable : public CMTTable {
public:
    CPDQWAirSlabTable() = default;
    int ReSetCellData() override;
    // Equal spacings follow the count, the hole width and the edge
    // distance; the top width follows the width difference.
    void AfterDataChange(int row, int column) override;

    CPDQWAirSlab* pSlab = nullptr;  // edited in place
    int bBatch = 0;
    int bEditSize = 0;     // batch: apply the width difference
    int bEditMortice = 0;  // batch: apply the joints
    int bEditHole = 0;     // batch: apply the holes
};
