#pragma once
// The editing table of one crane: its code and dimensions, then a "+"/"-"
// row per leg in use that opens the leg's loads, wheel count and wheel
// spacings. The short form hides lifting capacity and reach. A leg's load
// buttons (code 20110408 + leg) ask the owner to copy another leg.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_menji.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWMenJiTable : public CMTTable {
public:
    static constexpr int kCopyLegButton = 20110408;

    CPDQWMenJiTable() = default;
    // Rebuilds the rows; returns their number.
    int ReSetCellData() override;

    CPDQWMenJi* m_pMenJi = nullptr;    // edited in place
    int m_bJianHua = 1;                // short form
    int m_bZhiTuiOpen[CPDQWMenJi::kMaxLegs] = {};  // legs shown open
    int m_nLunTiShiBmp = 0;            // picture of the wheel tip, 0 none
};
