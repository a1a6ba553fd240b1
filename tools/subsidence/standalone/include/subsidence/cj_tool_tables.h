#pragma once
// The grids of the settlement tool: the basic information and the side
// loads of the stand-alone load page, and the soil-layer table that both
// the stand-alone soil page and the host design page show (and the
// stand-alone document copies in its report form).

#include <gravitymodel/borehole.h>
#include <toolframe/tool_tables.h>

#include "subsidence/cj_tool_data.h"

namespace subsidence {

// The e-p button codes of the soil-layer table.
inline constexpr int kEpButtonStandAlone = 26008;
inline constexpr int kEpButtonHost = 26017;

// Six rows of two label/value pairs.
class CTabChenJiangBasic : public CToolTable<CChenJiangToolData> {
public:
    int ReSetCellData() override;
};

// One row per side load: number, start, width, P0, P1.
class CTabChenJiangSideLoad : public CToolTable<CChenJiangToolData> {
public:
    int ReSetCellData() override;
};

// One row per layer of the borehole.
class CTabChenJiangSoil : public CMTTable {
public:
    int ReSetCellData() override;

    gravitymodel::CMTBZZK* m_pZuanKong = nullptr;
    int m_nConsolidation = 1;   // drainage and consolidation columns
    int m_nStandAlone = 0;      // bottom column, editable number and name, e-p code 26008
    int m_nEpButton = 1;        // the e-p button column
    int m_nPreConsolidationState = 1;  // state of the pre-consolidation cells
};

}  // namespace subsidence
