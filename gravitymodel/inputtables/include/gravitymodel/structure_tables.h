#pragma once
// The input tables of the gravity-wharf structure: breast wall, cover
// slab, caisson sizes, cell-row widths, cell fill, rubble bed, corbel
// choice, wall openings and individual partition thicknesses. Each edits
// the model object its owner points it at, in place.

#include <quaytables/mt_table.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/gaiban.h"
#include "gravitymodel/jichuang.h"
#include "gravitymodel/wall_opens.h"
#include "gravitymodel/xiongqiang.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Request codes the structure tables send with 0x1617.
inline constexpr int kOpensFrontWall = 20140623;
inline constexpr int kOpensTransverse = 20140624;
inline constexpr int kOpensLongitudinal = 20140625;
inline constexpr int kCorbelChoiceChanged = 20140630;
inline constexpr int kPartitionThicknessChanged = 20140703;

// Shape, sizes, chamfer, embedding, trench and hole of the breast wall.
class GRAVITYMODEL_EXPORT CGRQWXiongQiangTable : public CMTTable {
public:
    int ReSetCellData() override;
    // Places the trench and the hole from their edge and top distances.
    void AfterDataChange(int row, int column) override;
    // The size picture of a shape.
    static int GetBMP(int shape);

    CGRQWXiongQiang* m_pXiongQiang = nullptr;
    double m_dGrooveEdge = 0.0;  // trench edge from the wharf front line
    double m_dHoleEdge = 0.0;    // hole edge from the wharf front line
    double m_dHoleTop = 0.0;     // hole top below the wall top
    int m_bAllowInsert = 0;      // 1: the embedding cells are editable
};

class GRAVITYMODEL_EXPORT CGRQWGaiBanTable : public CMTTable {
public:
    int ReSetCellData() override;

    CGRQWGaiBan* m_pGaiBan = nullptr;
};

// The rectangular caisson's main sizes and cell counts.
class GRAVITYMODEL_EXPORT CGRQWChenXiangTable : public CMTTable {
public:
    int ReSetCellData() override;
    // A size or count edit resizes the opening sets to the cell counts and
    // recomputes the cell length and the equal row widths.
    void AfterDataChange(int row, int column) override;
    // The sizes; the number of the last row.
    int ReSetCellData_JX();
    // Other caisson shapes have no table here. 1.
    int ReSetCellData_YX();

    CGRQWChenXiang_JuXing* m_pChenXiang = nullptr;
    int m_nUnused = 0;
    int m_bNoPosition = 0;  // 1 hides the distance to the wharf front line
};

// The widths of the cell rows; the last is what the others leave.
class GRAVITYMODEL_EXPORT CGRQWChenXiangHQTable : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CGRQWChenXiang_JuXing* m_pChenXiang = nullptr;
};

// The fill of each cell row (the first row's for all with the same-fill
// flag).
class GRAVITYMODEL_EXPORT CGRQWChenXiangTLTable : public CMTTable {
public:
    int ReSetCellData() override;

    CGRQWChenXiang_JuXing* m_pChenXiang = nullptr;
};

class GRAVITYMODEL_EXPORT CGRQWJiChuangTable : public CMTTable {
public:
    int ReSetCellData() override;

    CGRQWJiChuang* m_pJiChuang = nullptr;
};

// Which walls carry corbels; sends 0x1617 with 20140630 after a change.
class GRAVITYMODEL_EXPORT CGRQWChenXiangSetNTTable : public CMTTable {
public:
    int ReSetCellData() override;

    int* m_pFrontWall = nullptr;
    int* m_pRearWall = nullptr;
    int* m_pTransverse = nullptr;
    int* m_pLongitudinal = nullptr;
};

// The openings of the front wall and of each partition; a wall's button
// sends its code to open its arrangement.
class GRAVITYMODEL_EXPORT CGRQWChenXiangOpensTable : public CMTTable {
public:
    int ReSetCellData() override;
    // Columns 2 to 4 of one wall's row.
    void SetCellData(int row, int column, CGRQWWallOpens* set, int code);

    int* m_pHasOpens = nullptr;
    int* m_pRows = nullptr;     // n_W, cell rows
    int* m_pColumns = nullptr;  // n_L, cells along the length
    CGRQWWallOpens* m_pFrontWall = nullptr;
    CGRQWWallOpens* m_pTransverse = nullptr;    // the first of n_L − 1
    CGRQWWallOpens* m_pLongitudinal = nullptr;  // the first of n_W − 1
};

// The longitudinal partitions' own thicknesses; sends 0x1617 with 20140703.
class GRAVITYMODEL_EXPORT CGRQWChenXiangZGBHTable : public CMTTable {
public:
    int ReSetCellData() override;

    int m_bVary = 0;
    double* m_pThickness = nullptr;
    int m_nRows = 0;  // n_W
};

}  // namespace gravitymodel
