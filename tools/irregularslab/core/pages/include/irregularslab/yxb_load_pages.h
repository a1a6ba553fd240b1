#pragma once
// Tabs 2 to 4 of the slab's input page: "荷载信息1" (load parameters and the
// local uniform loads), "荷载信息2" (concentrated and line loads) and "计算参数"
// (material and calculation parameters).

#include <toolframe/tool_sub_page.h>

#include "irregularslab/yxb_list_grids.h"
#include "irregularslab/yxb_object_grids.h"

inline constexpr int kYxbLoadPage1Template = 920;
inline constexpr int kYxbLoadPage2Template = 919;
inline constexpr int kYxbParameterTemplate = 914;
inline constexpr int kYxbLoadCoordsId = 1013;

class CDlgYxbHeZai1 : public CToolSubPage {
public:
    CDlgYxbHeZai1();
    bool OnInitDialog() override;
    void RefreshGrids();
    // lParam of 0x1601: the count grid refreshes count, current load and
    // corners; the current load the corners; the corners the current load
    // and corners; null all four.
    void OnGridChanged(ui::Window* grid);
    // The current load's area (count or current-load grid) or one of its
    // edges (corner grid, only when another row) becomes the selection.
    void OnGridRow(int row, ui::Window* grid);
    // Quick coordinate input of the current load's area (none: nothing).
    void OnLoadCoords();

    CYxbData* m_pData = nullptr;  // set by the input page before creation
    CTabYxbHeZai m_parameters;
    CTabYxbJunBuShu m_count;
    CTabYxbJunBu m_current;
    CTabYxbJunBuJiao m_corners;
};

class CDlgYxbHeZai2 : public CToolSubPage {
public:
    CDlgYxbHeZai2();
    bool OnInitDialog() override;
    void RefreshGrids();
    // A load grid refreshes itself and its count grid; null all four.
    void OnGridChanged(ui::Window* grid);

    CYxbData* m_pData = nullptr;
    CTabYxbJiZhongShu m_pointCount;
    CTabYxbJiZhong m_points;
    CTabYxbXianShu m_lineCount;
    CTabYxbXian m_lines;
};

// The material grid; the rebar-range grid is held but its window never
// made, so the ranges are not shown (they keep the defaults or the file's).
class CDlgYxbCanShu : public CToolSubPage {
public:
    CDlgYxbCanShu();
    bool OnInitDialog() override;
    void RefreshGrids();

    CYxbData* m_pData = nullptr;
    CTabYxbCaiLiao m_material;
    CTabYxbGangJin m_rebar;
};
