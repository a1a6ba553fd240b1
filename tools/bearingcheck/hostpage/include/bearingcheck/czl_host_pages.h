#pragma once
// The bearing tool's host-mode pages: the tabbed input page with the basic
// information (factors, foundation type, soil layer) and the combinations
// of each process route, and the dialog that edits one combination's
// parameters and actions.

#include <vector>

#include <gravitychecks/action_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>
#include <ui/dialog.h>

#include "bearingcheck/czl_host_data.h"
#include "bearingcheck/czl_tables.h"

namespace bearingcheck {

inline constexpr int kHostPageTemplate = 26000;
inline constexpr int kHostTabId = 26000;
inline constexpr int kHostInfoTemplate = 26002;
inline constexpr int kHostInfoTableId = 26001;
inline constexpr int kHostSoilTableId = 26005;
inline constexpr int kHostCombTemplate = 26003;
inline constexpr int kHostCombTableId = 26002;
inline constexpr int kAddCombinationId = 26004;
inline constexpr int kDeleteCombinationId = 26005;
inline constexpr int kImportCombinationsId = 26006;
inline constexpr int kEditCombinationId = 26007;
inline constexpr int kRoute1Id = 26020;
inline constexpr int kRoute2Id = 26021;
inline constexpr int kRouteGroupId = 26022;
inline constexpr int kActParaTemplate = 26007;
inline constexpr int kActionTableId = 26003;
inline constexpr int kCombParaTableId = 26004;

// The factors and settings; rows by `bedOnly`; a change posts 0x1601.
class CTabDiJiCZLHostInfo : public CToolTable<CDiJiCZLHostData> {
public:
    int ReSetCellData() override;
};

class CDlgDiJiCZLHostInfo : public CToolSubPage {
public:
    CDlgDiJiCZLHostInfo();
    bool OnInitDialog() override;
    // Hides the soil table for a bed-only check; otherwise shows it with
    // every layer or, for homogeneous soil, the layer at the bed bottom.
    void Reread();

    CDiJiCZLHostData* m_pData = nullptr;
    CTabDiJiCZLHostInfo m_infoTable;
    CTabDiJiCZLSoil m_soilTable;
};

// Runs the action-parameter dialog on a combination of the route: 1 on OK.
int EditDiJiCZLCombination(CDiJiCZLHostData& data, int route, CGRQWWDJSActionCombination& combination);

class CDlgDiJiCZLComb : public CToolSubPage {
public:
    CDlgDiJiCZLComb();
    bool OnInitDialog() override;
    // The route from the radio buttons; the table shows its combinations.
    void SelectRoute(int route);
    void ShowRoute();
    void AddCombination();
    // Edits a whole copy; OK puts it in the place of the old one.
    void EditCombination();
    void DeleteCombination();
    void ImportCombinations();

    CDiJiCZLHostData* m_pData = nullptr;
    int m_nRoute = 0;
    CMTActionCombinationTable m_combTable;
    // The dialog that edits a combination; replaced by the tests.
    int (*m_editor)(CDiJiCZLHostData&, int, CGRQWWDJSActionCombination&) = EditDiJiCZLCombination;
};

class CDlgDiJiCZLActPara : public ui::Dialog {
public:
    CDlgDiJiCZLActPara(CDiJiCZLHostData& data, int route, CGRQWWDJSActionCombination& combination);
    bool OnInitDialog() override;
    // A parameter changed: the actions assembled again from the scheme.
    void Reassemble();

    CDiJiCZLHostData& m_data;
    int m_nRoute;
    CGRQWWDJSActionCombination& m_combination;
    CCombParaTable m_paraTable;
    CMTActionTable m_actionTable;
};

class CDlgDiJiCZLHost : public CToolInputPage {
public:
    CDlgDiJiCZLHost();
    CDiJiCZLHostData& Data() const { return *static_cast<CDiJiCZLHostData*>(m_pData); }
    int LoadPrompt(int) override { return 1; }
    // The sub-pages read the data when they are made and on their own
    // messages; the shell's refresh passes nothing on.
    void RefreshAll() override {}

    CDlgDiJiCZLHostInfo m_infoPage;
    CDlgDiJiCZLComb m_combPage;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    void OnDataChanged() override {}
};

}  // namespace bearingcheck
