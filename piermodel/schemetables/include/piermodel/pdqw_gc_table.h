#pragma once
// The editing grid of the project record: a caption and a value column in
// seven collapsible groups (basic data, water levels with waves, current,
// seismic data, water, wind, shore cranes), with tips quoting the design
// tables. Choosing a safety class, intensity, site class, design group,
// wind scale or water temperature fills the values that depend on it.
// Button codes: 20110428 + i for water level i, 20101202 and 20101203 for
// shore crane 1 and 2.

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_gongcheng.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWGCTable : public CMTTable {
public:
    static constexpr int kWaterLevelButton = 20110428;
    static constexpr int kCrane1Button = 20101202;
    static constexpr int kCrane2Button = 20101203;

    CPDQWGCTable() = default;
    // Clears and fills the table; the number of the last row (0 without a
    // project).
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CPDQWGongCheng* m_pGC = nullptr;  // edited in place
    // Expanded state of each group (0 collapsed), kept by the table.
    int m_bBasic = 0;
    int m_bWaterLevels = 0;
    int m_bCurrent = 0;
    int m_bSeismic = 0;
    int m_bWater = 0;
    int m_bWind = 0;
    int m_bCranes = 0;
};
