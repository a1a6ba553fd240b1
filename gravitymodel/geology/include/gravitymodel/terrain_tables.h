#pragma once
// The input tables of a terrain line: the head (start point and segment
// count), the segments (steps) and the slope rows (heights, ratios and
// platforms). Each edits the line its owner points it at, in place, and
// leaves the grid empty without one.

#include <string>

#include <quaytables/mt_table.h>

#include "gravitymodel/geo_terrain.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Start x and y (each only when its flag is set) and the segment count;
// sends 0x1610 and 0x1601 after an edit.
class GRAVITYMODEL_EXPORT CMTGeoTerrainNumTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTGeoTerrain* m_pTerrain = nullptr;  // not owned
    int m_bShowX = 0;
    std::string m_strXLabel = "起点X(m)";
    std::string m_strXTip;
    int m_bShowY = 0;
    std::string m_strYLabel = "起点Y(m)";
    std::string m_strYTip;
    std::string m_strCountLabel = "坡线段数";
};

// One row per segment in use: its number, Δx and Δy; sends 0x1610 after
// an edit.
class GRAVITYMODEL_EXPORT CMTGeoTerrainTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTGeoTerrain* m_pTerrain = nullptr;  // not owned
};

// One row per slope row: height, ratio and (from the second row on) the
// platform before it. After an edit the rows rebuild the target line. With
// the fixed total (the heights' sum at the fill) the last height is not
// editable, an edit that takes the other heights past the total rebuilds
// nothing, and a falling last slope gets a row after it.
class GRAVITYMODEL_EXPORT CMTGeoTerrainTable2 : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CMTGeoTerrainInPut m_Input;
    CMTGeoTerrain* m_pTerrain = nullptr;  // not owned
    int m_bFixedTotal = 0;
    double m_dTotalH = 0.0;
};

}  // namespace gravitymodel
