#pragma once
// The editing grids of a scheme: its pile platforms, a platform's
// longitudinal axes and segments, a segment's transverse axes, the crane
// states, the profiles, the borehole of the standard strata, the strata of
// the soil profile and their parameters, and the imaginary surface ratio.
// Each edits the object it points at in place (null: ReSetCellData gives
// 0), asks its page to redraw after any change (0x1610) and, where a change
// alters what the page shows, to re-read the model (0x1601, with the table
// as parameter where the page must know which table sent it).

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_fangan.h"
#include "piermodel/pdqw_gongcheng.h"
#include "piermodel_export.h"

// The platforms: joint before each, longitudinal axis and segment counts.
class PIERMODEL_EXPORT CPDQWFATable : public CMTTable {
public:
    static constexpr int kAxisButton = 20110765;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    CPDQWFAData* m_pFAData = nullptr;
};

// A platform's longitudinal axis spacings.
class PIERMODEL_EXPORT CPDQWZTTable : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    CPDQWZhuangTai* m_pZT = nullptr;
};

// A platform's segments with their joints and transverse axis counts.
class PIERMODEL_EXPORT CPDQWJGDTable : public CMTTable {
public:
    static constexpr int kAxisButton = 20110766;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    CPDQWZhuangTai* m_pZT = nullptr;
};

// A segment's bays.
class PIERMODEL_EXPORT CPDQWHZXTable : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWJieGouDuan* m_pJGD = nullptr;
};

// The two crane states on the inner axes of the first platform; a rail
// beyond them is brought back to the last inner axis.
class PIERMODEL_EXPORT CPDQWMJStateTable : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWFAData* m_pFAData = nullptr;
};

// A profile's start point and segment count (1 … 20; 1 … 19 for the soil
// profile, whose control points hold one more).
class PIERMODEL_EXPORT CPDQWDMXTable_Num : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWDMX* m_pDMX = nullptr;
    int m_bEditX = 1;  // the start x may be edited
    int m_bEditY = 1;  // the start y may be edited
};

// A profile's segments.
class PIERMODEL_EXPORT CPDQWDMXTable : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWDMX* m_pDMX = nullptr;
};

// The borehole whose layers give the standard strata.
class PIERMODEL_EXPORT CPDQWTable_DCSEL : public CMTTable {
public:
    int ReSetCellData() override;
    const CPDQWGongCheng* m_pGC = nullptr;
    int* m_pSel = nullptr;  // the index chosen
};

// The number of strata of the soil profile.
class PIERMODEL_EXPORT CPDQWDMXTable_DCNUM : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    CPDQWDMX_KZD* m_pKZD = nullptr;

private:
    int m_nCount = 0;
};

// The strata thicknesses at each control point.
class PIERMODEL_EXPORT CPDQWDMXTable_KZD : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    CPDQWDMX_KZD* m_pKZD = nullptr;
};

// The soil parameters of the backfill and of each stratum.
class PIERMODEL_EXPORT CPDQWDiCengTable : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWDMX_KZD* m_pKZD = nullptr;
};

// The imaginary ground-surface ratio.
class PIERMODEL_EXPORT CPDQWTable_JXM : public CMTTable {
public:
    int ReSetCellData() override;
    CPDQWFAData* m_pFAData = nullptr;
};
