#pragma once
// The editing table of a design ship: number, type, main dimensions,
// block coefficient, then for each loading state shown its displacement,
// container stack (container ships), draught, wind areas and height
// correction. Button cells send their codes to the owner, which answers
// with CPDQWShip::DoCalM, DoCalAw or DoCalCS; every change is followed by
// 0x1610.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_ship.h"
#include "piermodel_export.h"

namespace pier {

class PIERMODEL_EXPORT CPDQWShipTable : public CMTTable {
public:
    static constexpr int kFullDisplacementButton = 20110711;
    static constexpr int kHalfDisplacementButton = 20110712;
    static constexpr int kWindAreaButton = 20110700;     // + state (lateral), + count + state
    static constexpr int kDraughtButton = 20120601;      // + state
    static constexpr int kHeightCorrectionButton = 20160415;  // + state

    CPDQWShipTable() = default;
    ~CPDQWShipTable() override = default;
    // Rebuilds the rows; returns their number.
    int ReSetCellData() override;

    CPDQWShip* m_pShip = nullptr;  // edited in place, not owned
    int m_nZKNum = 2;              // loading states shown, 0 … 4
    int m_bShowBH = 1;             // number row shown
    int m_nLieWid1 = 125;          // caption column width
    int m_nLieWid2 = 133;          // value column width
    int m_bAwButton = 0;           // wind-area buttons shown
    int m_bMButton = 0;            // displacement buttons shown
    int m_bShowM = 1;              // displacement rows shown
    int m_nKeptFlag = 0;           // kept for the owner
    int m_bShowFYXS = 0;           // height-correction rows shown
};

}  // namespace pier
