#pragma once
// The input tables of an operating-condition block (one load list at a
// time, or the front rail and crane count) and of one portal crane.

#include <quaytables/mt_table.h>

#include "gravitymodel/crane.h"
#include "gravitymodel/gongyi_tiaojian.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Mode 0/1 the yard loads, 2/4 the line loads, 3/5 the distributed loads
// (of the service period, then of the construction period); any other mode
// the front-rail distance and the crane count.
class GRAVITYMODEL_EXPORT CMTGongYiTiaoJianTable : public CMTTable {
public:
    int ReSetCellData() override;
    // A yard load stays uniform: q2 follows q1.
    void AfterDataChange(int row, int column) override;

    int ReSetCellData_DH();
    int ResetCellData_JZ();
    int ResetCellData_FB();
    int ResetCellData_QZ();

    CMTGongYiTiaoJian* m_pGongYi = nullptr;
    int m_nMode = 0;
    int m_bEditFrontRail = 1;
};

// One crane: code, (unless short) capacity, outreach and self-weight,
// gauge, base, outrigger A's wheels and states and every outrigger's state
// loads; sends 0x1610 after a change.
class GRAVITYMODEL_EXPORT CMTMenJiTable : public CMTTable {
public:
    int ReSetCellData() override;
    // The other outriggers follow outrigger A's wheels and states.
    void AfterDataChange(int row, int column) override;
    int ResetCellDataGRQW();
    // Every other outrigger takes A's wheel count, spacings, state count
    // and state names.
    void SetOtherZhiTuiData();

    CMTMenJi* m_pMenJi = nullptr;
    int m_bShort = 1;
    int m_nTipBitmap = 0;
};

}  // namespace gravitymodel
