#pragma once
// The input tables of the wharf's design data: base information, winds,
// water levels with their waves, current, ice, design ships, seismic data
// and materials. Each edits the data its owner points it at, in place (the
// material table owns its materials), and leaves the grid empty without it.

#include <memory>
#include <vector>

#include <quaytables/mt_table.h>

#include "gravitymodel/gongcheng.h"
#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Name, number, port and wharf type, safety grade with its importance
// factor, levels and crane rails; sends 0x1601 after a change.
class GRAVITYMODEL_EXPORT CMTBaseInfoTable : public CMTTable {
public:
    int ReSetCellData() override;
    // The safety grade sets the importance factor (1.1, 1.0, 0.9).
    void AfterDataChange(int row, int column) override;

    CMTBaseInfo* m_pBaseInfo = nullptr;
};

// The three wind conditions: scale and design speed.
class GRAVITYMODEL_EXPORT CMTWindInfoTable : public CMTTable {
public:
    int ReSetCellData() override;
    // A scale sets the speed to the top of its range.
    void AfterDataChange(int row, int column) override;

    CMTGongCheng* m_pGongCheng = nullptr;
};

// The water levels with one wave each: mode 0 the service wave of a
// non-working period with the residual heads, 1 the service wave of a
// working period, 2 the construction wave (design high, design low and
// user-defined levels only).
class GRAVITYMODEL_EXPORT CMTSWInfoTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTGongCheng* m_pGongCheng = nullptr;
    int m_nMode = 0;
};

// Water temperature, viscosity, flood and ebb currents and density; sends
// 0x1601 after a change.
class GRAVITYMODEL_EXPORT CMTShuiLiuInfoTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTShuiLiuInfo* m_pShuiLiu = nullptr;
};

// The ice records in use.
class GRAVITYMODEL_EXPORT CMTBingHZTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTGongCheng* m_pGongCheng = nullptr;
};

// The design ships of its list (not owned); sends 0x1601 after a change.
class GRAVITYMODEL_EXPORT CMTShipInfoTable : public CMTTable {
public:
    int ReSetCellData() override;
    // 1 when two ships of the list bear the same name.
    int CheckSame() const;

    std::vector<CMTShipInfo*> m_aShips;
};

// Intensity, acceleration, combined factor and the seismic angles (the
// short form: intensity and angles); intensity and acceleration set the
// angles.
class GRAVITYMODEL_EXPORT CMTDiZhenTable : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CMTDiZhenInfo* m_pDiZhen = nullptr;
    int m_bShort = 0;
};

// The materials of its list (owned): mode 0 member materials (unit weights
// above and below water), 1 fill materials (with the saturated unit weight
// and the friction angles); other modes show every title with mode 0's
// cells.
class GRAVITYMODEL_EXPORT CMTMatTable : public CMTTable {
public:
    int ReSetCellData() override;
    CMTMaterial* GetMatData(int index) const;
    void DeleteMat(int index);
    void ClearMatData();
    // 1 when two materials bear the same name.
    int CheckSame() const;

    std::vector<std::unique_ptr<CMTMaterial>> m_aMats;
    int m_nMode = 0;
};

}  // namespace gravitymodel
