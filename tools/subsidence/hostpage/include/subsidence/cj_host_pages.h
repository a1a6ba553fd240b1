#pragma once
// The settlement tool's pages in host mode: the design page (settlement
// parameters, the soil layers of the first borehole with their e-p curves,
// the side-load switches) and the load page (the actions of the chosen
// operating condition and its crane working case) in a tab control.

#include <gravitychecks/action_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>

#include "subsidence/cj_host_data.h"
#include "subsidence/cj_tool_tables.h"

namespace subsidence {

inline constexpr int kHostPageTemplate = 26000;
inline constexpr int kDesignPageTemplate = 26010;
inline constexpr int kLoadsPageTemplate = 26011;
inline constexpr int kHostTabId = 26009;
// Design page controls.
inline constexpr int kParamTableId = 26011;
inline constexpr int kHostSoilTableId = 26012;
inline constexpr int kSwitchTableId = 26013;
// Load page controls.
inline constexpr int kActionTableId = 26011;
inline constexpr int kCondition1Id = 26019;
inline constexpr int kCondition2Id = 26020;
inline constexpr int kConditionLabelId = 26021;
inline constexpr int kCraneCaseTableId = 26022;

// ms, the stress ratio, the soil state and the wave state (copied to the
// second combination).
class CTabChenJiangParam : public CToolTable<CChenJiangHostData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The four side-load switches.
class CTabSideLoadSwitch : public CToolTable<CChenJiangHostData> {
public:
    int ReSetCellData() override;
};

// The crane working case of a combination, one choice per case.
class CTabCraneCase : public CMTTable {
public:
    int ReSetCellData() override;

    int m_nCases = 3;
    int* m_pCase = nullptr;
};

class CDlgChenJiangDesign : public CToolSubPage {
public:
    CDlgChenJiangDesign();
    bool OnInitDialog() override;
    // The tables re-read, the soil table with the current switches.
    void Refresh();
    // The e-p curve dialog of the layer in the row (from 1).
    void EditCurve(int row);

    CChenJiangHostData* m_pData = nullptr;
    CTabChenJiangParam m_paramTable;
    CTabChenJiangSoil m_soilTable;
    CTabSideLoadSwitch m_switchTable;
};

class CDlgChenJiangLoads : public CToolSubPage {
public:
    CDlgChenJiangLoads();
    bool OnInitDialog() override;
    // Binds both tables to condition k and refills them.
    void ShowCondition(int k);
    int Condition() const { return m_nCondition; }

    CChenJiangHostData* m_pData = nullptr;
    CMTActionTable m_actionTable;
    CTabCraneCase m_craneTable;

private:
    int m_nCondition = 0;
};

class CDlgChenJiangHost : public CToolInputPage {
public:
    CDlgChenJiangHost();
    CChenJiangHostData& Data() const { return *static_cast<CChenJiangHostData*>(m_pData); }

    int LoadPrompt(int) override { return 1; }
    // The pages read the data when they are made and on their own 0x1601;
    // the shell's refresh passes nothing on.
    void RefreshAll() override {}

    CDlgChenJiangDesign m_designPage;
    CDlgChenJiangLoads m_loadsPage;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    void OnDataChanged() override {}
    // The selected page shown, then the tabs built again.
    void OnSelChangeTab() override;
};

}  // namespace subsidence
