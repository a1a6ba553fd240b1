#pragma once
// The stand-alone settlement tool's input page: the input sketch above a
// tab control with the load page (basic information and side loads) and
// the soil page (the borehole's layers, each with its e-p curve).

#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>

#include "subsidence/cj_tool_tables.h"

namespace subsidence {

inline constexpr int kToolPageTemplate = 26001;
inline constexpr int kLoadPageTemplate = 26002;
inline constexpr int kSoilPageTemplate = 26003;
// Main page controls.
inline constexpr int kToolPreviewId = 26000;
inline constexpr int kToolTabId = 26002;
// Load and soil page controls.
inline constexpr int kBasicTableId = 26003;
inline constexpr int kSideLoadTableId = 26004;
inline constexpr int kAddRowId = 26005;
inline constexpr int kDeleteRowId = 26006;
inline constexpr int kSoilTableId = 26007;

class CDlgChenJiangLoad : public CToolSubPage {
public:
    CDlgChenJiangLoad();
    bool OnInitDialog() override;
    void Refresh();
    // "+": a default side load appended.
    void AddSideLoad();
    // "-": the selected row's side load removed after the question; nothing
    // without a selected row.
    void DeleteSideLoad();

    CChenJiangToolData* m_pData = nullptr;
    CTabChenJiangBasic m_basicTable;
    CTabChenJiangSideLoad m_sideTable;
};

class CDlgChenJiangSoil : public CToolSubPage {
public:
    CDlgChenJiangSoil();
    bool OnInitDialog() override;
    void Refresh() { m_soilTable.UpdateTable(); }
    // "+": a layer "n"/"地层n" appended; nothing at the borehole's capacity.
    void AddLayer();
    // "-": refused for the only layer; else the selected row's layer
    // removed after the question (nothing without a selected row).
    void DeleteLayer();
    // The e-p curve dialog of the layer in the row (from 1).
    void EditCurve(int row);

    CChenJiangToolData* m_pData = nullptr;
    CTabChenJiangSoil m_soilTable;
};

class CDlgChenJiangTool : public CToolInputPage {
public:
    CDlgChenJiangTool();
    CChenJiangToolData& Data() const { return *static_cast<CChenJiangToolData*>(m_pData); }

    bool OnInitDialog() override;
    void RefreshAll() override;

    CDlgChenJiangLoad m_loadPage;
    CDlgChenJiangSoil m_soilPage;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    // The soil table takes the time switch and the soil state, the side
    // loads are refilled, then the selected page is shown.
    void OnSelChangeTab() override;
};

}  // namespace subsidence
