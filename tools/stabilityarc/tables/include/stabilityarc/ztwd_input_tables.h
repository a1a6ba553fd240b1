#pragma once
// Input tables of the stability tool: the design factors with methods and
// seismic data, and the slip-surface target of the current route. Each
// rebuilds its whole grid from the data object (none: it fills nothing).

#include <quaytables/mt_table.h>
#include <toolframe/tool_tables.h>

#include "stabilityarc/zhengti_data.h"

class CZTWDCanShuTable : public CToolTablePane<CZhengTiWenDingData> {
public:
    // The rows; 0 without data, else 1.
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

class CZTWDHuaDongMianTable : public CToolTablePane<CZhengTiWenDingData> {
public:
    // The button codes that start the picks of a centre and radius, or of
    // the range.
    static constexpr int kPickCircle = 20150113;
    static constexpr int kPickRange = 20150831;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// The ground loads in force for a route: m_nKind 0 distributed, 1
// concentrated; one row per load.
class CZTWDHeZaiTable : public CToolTablePane<CZhengTiWenDingData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    int m_nGongYi = 0;  // the route
};

// The calculation-time options: stand-alone the calculation time and the
// other-cause sliding moment; in host mode the route, wave force, water
// level and crane case. A changed cell of the first five rows tells the
// input page (the grandparent of the table's page) which row it was.
class CZTWDShiJianTable : public CToolTablePane<CZhengTiWenDingData> {
public:
    // The rows; 0 without data, else 1.
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    int m_nShuiWeiRow = -1;  // the water-level row, -1 while not shown
    int m_nMenJiRow = -1;    // the crane-case row, -1 while not shown
};

// The layers of the original soil (the first borehole's), one row per
// layer, in one of four column sets.
class CZTWDTuCengTable : public CMTTable {
public:
    // The rows; 0 without layers, else 1.
    int ReSetCellData() override;

    gravitymodel::CMTBZDC* m_pLayers = nullptr;  // the first layer; not owned
    int m_nCount = 0;
    int m_bEditable = 0;  // layer number and name editable
    int m_nColumnSet = 4;  // 1 … 4
};
