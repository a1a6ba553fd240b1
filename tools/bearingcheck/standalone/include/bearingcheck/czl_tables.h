#pragma once
// The grids of the bearing-capacity tool: the stand-alone basic information
// and borehole-top tables, and the soil-layer table that the stand-alone
// page, its document and the host page share.

#include <gravitychecks/dijichengzaili.h>
#include <gravitymodel/borehole.h>
#include <toolframe/tool_tables.h>

namespace bearingcheck {

// Seven rows of two label/value pairs of the calculation plane; a change
// posts 0x1617.
class CTabDiJiCZLToolInfo : public CToolTable<CDiJiChengZaiLiJiSuan> {
public:
    int ReSetCellData() override;
};

// One row "孔口标高(m)" with the borehole-top elevation.
class CTabKongKouBG : public CToolTable<double> {
public:
    int ReSetCellData() override;
};

// The soil layers of a borehole: every layer, or the one at m_nLayerIndex.
class CTabDiJiCZLSoil : public CMTTable {
public:
    int ReSetCellData() override;

    gravitymodel::CMTBZZK* m_pZuanKong = nullptr;
    int m_nDataSwitch = 0;    // layer code and name editable
    int m_nBottomLevel = 0;   // the "层底标高(m)" column
    int m_nAllLayers = 1;     // every layer, else the one at the index
    int m_nLayerIndex = 0;
};

// The smallest importance and resistance factor the basic table and the
// check take: at zero or below the first turns the verdict and the second
// divides by zero.
inline constexpr double kSmallestFactor = 0.001;

// The tips the tables share.
extern const char* const kImportanceFactorTip;
extern const char* const kResistanceFactorTable;

}  // namespace bearingcheck
