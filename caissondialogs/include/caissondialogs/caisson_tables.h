#pragma once
// The grids of the irregular-caisson dialog that are this library's own:
// the corbels, the inverted-filter chambers and the openings switch. The
// first two also feed the report tables of the exports (filled without a
// window). None owns its data: each holds pointers into the caisson or
// into the caller's arrays, one per item.

#include <array>

#include <quaytables/mt_table.h>

namespace gravitymodel {
class CGRQWNiuTui;
}

// Corbels of the front wall, the rear wall and the partitions: a row each,
// editable while its switch is on (the partition row when either partition
// switch is).
class CNiuTuiTable : public CMTTable {
public:
    int ReSetCellData() override;

    int* m_pFrontWall = nullptr;
    int* m_pRearWall = nullptr;
    int* m_pTransverse = nullptr;
    int* m_pLongitudinal = nullptr;
    gravitymodel::CGRQWNiuTui* m_pFrontCorbel = nullptr;
    gravitymodel::CGRQWNiuTui* m_pRearCorbel = nullptr;
    gravitymodel::CGRQWNiuTui* m_pInnerCorbel = nullptr;
};

// The butt joints of the two ends, the symmetric switch and the four
// chamber sizes (shown only with a butt joint); rebuilt after every change.
// Symmetric sizes write size 4 := size 1 into the bound array.
class CDaoLvQiangTable : public CMTTable {
public:
    int ReSetCellData() override;

    std::array<int*, 2> m_pButtJoints{};  // left, right (separate items)
    int* m_pSymmetric = nullptr;
    double* m_pSizes = nullptr;    // sizes 1 to 4
};

// "开孔": the caisson's has-openings switch; a change posts 0x1601.
class CKaiKongTable : public CMTTable {
public:
    int ReSetCellData() override;

    int* m_pHasOpens = nullptr;
};
