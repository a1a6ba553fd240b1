#pragma once
// The stand-alone bearing-capacity tool's input page: the basic table of
// the calculation plane, the soil layers, the borehole-top elevation and
// the boreholes; which show follows the foundation type.

#include <dialogshell/dlg_base.h>
#include <gravitymodel/geology_tables.h>

#include "bearingcheck/czl_tables.h"
#include "bearingcheck/czl_tool_data.h"

namespace bearingcheck {

inline constexpr int kToolPageTemplate = 26001;
inline constexpr int kToolBasicFrame = 26009;
inline constexpr int kToolHoleFrame = 26011;
inline constexpr int kToolDeleteHole = 26012;
inline constexpr int kToolAddHole = 26013;
inline constexpr int kToolSoilFrame = 26014;
inline constexpr int kToolAddLayer = 26015;
inline constexpr int kToolDeleteLayer = 26016;
inline constexpr int kToolHoleTopFrame = 26018;
// The layer "+" stops at this many layers of the first borehole.
inline constexpr int kToolMaxLayers = 19;

class CDlgDiJiCZLTool : public CDlgBase {
public:
    CDlgDiJiCZLTool();

    // The entry's wiring; the calculation learns the page as the parent of
    // its progress window.
    void SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result);
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }
    int LoadPrompt(int) override { return 1; }

    bool OnInitDialog() override;
    // The basic table, the visibility, the borehole-top, soil-layer and
    // borehole tables.
    void RefreshAll() override;
    // Shows and hides the tables and buttons by the foundation type and
    // sets the soil-layer table's columns and rows.
    void ApplyVisibility();

    void AddHole();
    void DeleteHole();
    // Nothing once the first borehole has kToolMaxLayers layers.
    void AddLayer();
    void DeleteLayer();

    CTabDiJiCZLToolInfo m_basicTable;
    gravitymodel::CMTZKTable m_holeTable;
    CTabDiJiCZLSoil m_soilTable;
    CTabKongKouBG m_holeTopTable;

private:
    CDiJiCZLToolData* Data() const { return static_cast<CDiJiCZLToolData*>(m_pData); }

    CJsDataBase* m_pData = nullptr;
    CJiSuanBase* m_pCalc = nullptr;
    CJsResultBase* m_pResult = nullptr;
};

}  // namespace bearingcheck
