#pragma once
// The irregular slab's grids of single values bound to the slab data:
// material, rebar ranges, thickness and boundary corner count, openings,
// element length, load parameters and the counts of the local loads with
// the current uniform load.

#include <string>

#include <materials/guifan_easy_table.h>
#include <toolframe/tool_tables.h>

#include "irregularslab/yxb_data.h"

// Material type, concrete grade, mid-span direction, E and ν. An edit of the
// material type rebuilds the figure tabs; ν outside [−0.499, 0.5) is
// refused with the design parameters' message and the value stays.
class CTabYxbCaiLiao : public CGuiFanEasyTableWnd {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CYxbData* m_pData = nullptr;

private:
    float m_fPoissonBefore = 0.0f;  // the ν the grid last showed
};

// Diameter and spacing ranges of the longitudinal bars; all disabled for a
// material other than concrete.
class CTabYxbGangJin : public CGuiFanEasyTableWnd {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    CYxbData* m_pData = nullptr;
};

// Slab thickness and the boundary's corner count (a new count resizes the
// boundary).
class CTabYxbBanHou : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// Opening count, current opening and its corner count.
class CTabYxbKaiDong : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The element length of the mesh.
class CTabYxbDanYuan : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// Uniform loads, unit weight, load factors, quasi-permanent coefficient.
class CTabYxbHeZai : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// Count of the local uniform loads and the current one.
class CTabYxbJunBuShu : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The current local uniform load: property, value, corner count.
class CTabYxbJunBu : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// Count of the concentrated loads.
class CTabYxbJiZhongShu : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// Count of the line loads.
class CTabYxbXianShu : public CToolTable<CYxbData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};
