#pragma once
// The editing table of one beam: bearing lengths, section shape and
// dimensions, cast-in-place layer and pads (metres shown as millimetres).
// In batch mode each group follows a "是否修改…" check row and the owner
// applies the checked groups to several beams.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_liang.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWLiangTable : public CMTTable {
public:
    CPDQWLiangTable() = default;
    // Rebuilds the rows. A beam drawn upright (direction 0) is offered
    // neither inverted L shape, and one of those shapes becomes a T. 1.
    int ReSetCellData() override;
    // "截面类型": applies the working shape to the beam.
    void AfterDataChange(int row, int column) override;

    CPDQWLiang* m_pLiang = nullptr;  // edited in place
    int m_nFangXiang = 0;            // 0 upright in plan (ends upper, lower); 1 … 3 across with the inverted L shapes; other: across without them
    int m_nJieMianType = 0;          // working shape
    int m_bPiLiang = 0;              // batch mode
    int m_bXiuGaiGZCD = 0;           // batch: apply the bearing lengths
    int m_bXiuGaiJM = 0;             // batch: apply the section
    int m_bXiuGaiDK = 0;             // batch: apply the pads
    int m_bEnable = 1;               // 0 greys the bearing lengths
};
