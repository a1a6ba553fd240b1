#pragma once
// The irregular slab's figure page: the slab with its reinforcement
// sections drawn by the calculation object, two reinforcement tabs
// ("重直板边、跨中", "平行板边") with their result tables, the display switches of
// the shown reinforcement figure and a pick that highlights the nearest
// boundary edge.

#include <array>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>
#include <ui/dialog.h>

#include "irregularslab/yxb_display_grids.h"

class CYxbJiSuan;

inline constexpr int kYxbFigurePageTemplate = 174;
inline constexpr int kYxbFigureViewId = 1110;
inline constexpr int kYxbFigureTabId = 1016;
inline constexpr int kYxbFigureSwitchesId = 1103;
inline constexpr int kYxbReinforcementTemplate = 231;

// One reinforcement tab: grid 1 the edges of its kind (0 perpendicular with
// grid 2 the mid-span records, 1 parallel); a chosen edge row highlights
// that edge.
class CDlgYxbPeiJin : public ui::Dialog {
public:
    CDlgYxbPeiJin();
    bool OnInitDialog() override;
    // The tables refilled, then given the rows the tab page has room for.
    void RefreshGrids();
    void OnSize(ui::Size client) override;
    // Grid 1's row r (1 ≤ r ≤ the edge records) becomes the highlighted edge
    // and the figure page redraws.
    void OnGridSelect(ui::Window* grid);

    CYxbData* m_pData = nullptr;
    CYxbJiSuan* m_pCalc = nullptr;
    CYxbDrawSet* m_pSet = nullptr;  // the figure page's record
    int m_nKind = 0;
    CTabYxbPeiJin m_grid1;
    CTabYxbPeiJin m_grid2;
};

class CDlgYxbTuXing : public CDlgBase {
public:
    CDlgYxbTuXing();
    ~CDlgYxbTuXing() override;

    void SetObjects(CJsDataBase* data, CJiSuanBase* calc);
    bool OnInitDialog() override;
    void OnOK() override {}
    int PostCreate() override;
    // After a calculation: the record copied again from the figure settings
    // the calculation made (the highlighted edge kept), the tables of both
    // reinforcement tabs and the switches refilled, the sketch redrawn.
    void RefreshAll() override;
    CJsDataBase* GetDataObject() override;
    CJiSuanBase* GetJiSuanObject() override;
    int LoadPrompt(int) override { return 1; }

    // The slab and the reinforcement marks of the shown tab, highlight on,
    // with symbols and labels sized for the slab as it is.
    void RedrawSketch();
    // Tab 0: the first tab's grids and figure kind 2; tab 1: the second's
    // and kind 4; then the sketch.
    void OnSelChangeTab();
    // A pick at the drawing point (mm): the nearest boundary edge within a
    // fifth of the mean edge length becomes the highlighted edge.
    int PickAt(const CFPoint& picked);

    CEnTabCtrl m_tab;
    CDxfWnd m_view;
    std::array<CDlgYxbPeiJin, 2> m_peiJin;
    CTabYxbJieGuoXianShi m_switches;
    std::unique_ptr<CBase_SGT> m_pCanvas;
    CYxbData* m_pData = nullptr;
    CYxbJiSuan* m_pCalc = nullptr;
    CYxbDrawSet* m_pSet = nullptr;
};
