// The settlement tool's host-mode pages and tables.

#include "subsidence/cj_host_pages.h"

#include <limits>

#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/grqw_fangan.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "subsidence/bed_host_reads.h"
#include "subsidence/ep_curve_dialog.h"

namespace subsidence {

namespace {

using ui::Kind;

// The largest finite double serves as the upper limit, so in practice the limits only keep values
// from going below 0.
constexpr double kLargestHostReal = std::numeric_limits<double>::max();

// The shell's input area: 510 × 402 pixels.
const ui::DialogTemplate kHostTemplate{
    kHostPageTemplate, "", {340, 268}, {"宋体", 9}, ui::style::Child,
    {{kHostTabId, Kind::Static, "", {2, 2, 336, 264}}}};

const ui::DialogTemplate kDesignTemplate{
    kDesignPageTemplate, "设计信息", {332, 230}, {"宋体", 9}, ui::style::Child,
    {{kParamTableId, Kind::Static, "", {2, 2, 184, 72}},
     {kSwitchTableId, Kind::Static, "", {196, 2, 86, 96}},
     {kHostSoilTableId, Kind::Static, "", {2, 102, 328, 126}}}};

// Control numbers are unique only within a page: 26011 is the action table here and the parameter
// table on the design page. Look controls up through the page that owns them.
const ui::DialogTemplate kLoadsTemplate{
    kLoadsPageTemplate, "荷载信息", {332, 230}, {"宋体", 9}, ui::style::Child,
    {{kConditionLabelId, Kind::Static, "工艺", {2, 4, 20, 10}},
     {kCondition1Id, Kind::Radio, "工艺1", {24, 3, 40, 12}, ui::style::Group},
     {kCondition2Id, Kind::Radio, "工艺2", {68, 3, 40, 12}},
     {kCraneCaseTableId, Kind::Static, "", {120, 2, 104, 18}},
     {kActionTableId, Kind::Static, "", {2, 22, 328, 206}}}};

// The count given to AddInt in CTabChenJiangParam must equal the length of this list.
const char* const kHostSoilStates[] = {"正常固结", "欠固结"};
const char* const kWaveStates[] = {"非工作状态", "工作状态"};
// Same order as the pointer array in CTabSideLoadSwitch::ReSetCellData; reordering one alone would
// put a label beside another load's switch.
const char* const kSwitchNames[] = {"墙后填料", "墙后堆货", "墙后起重机", "墙后自定义"};

}  // namespace

// The cells are given the addresses of the data's own fields, so the data object must outlive the
// table. Without data nothing is built and 0 is returned.
int CTabChenJiangParam::ReSetCellData() {
    if (!m_pData) return 0;
    CChenJiangHostData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 190, 80, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    AddText(1, 1, "沉降修正系数ms");
    CETCell* ms = AddDouble(1, 2, &d.ms, "%.3f");
    ms->SetLimit(0.0, kLargestHostReal);
    if (d.consolidation == 1) ms->SetState(0);
    AddText(2, 1, "压缩层深度控制应力比");
    AddDouble(2, 2, &d.stressRatio, "%.3f")->SetLimit(0.0, kLargestHostReal);
    AddText(3, 1, "地基土状态");
    AddInt(3, 2, &d.soilState, 2, kHostSoilStates);
    AddText(4, 1, "波浪力参数");
    // One check box serves both conditions. It is bound to the first combination only, and
    // AfterDataChange copies the value to the second.
    AddCheck(4, 2, &d.combinations[0].waveState, kWaveStates);
    // The design page answers this message with Refresh(), which is how a changed soil state
    // reaches the soil table.
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 4;
    SetIfInvalidate(1);
    return 1;
}

void CTabChenJiangParam::AfterDataChange(int row, int column) {
    if (!m_pData || column != 2) return;
    // The row is recognised by its label, not its number, so rows can be moved freely. The text
    // must stay part of the label set in ReSetCellData, or the second combination stops following
    // the first.
    if (GetHangLieString(row, 1).find("波浪力参数") != std::string::npos)
        m_pData->combinations[1].waveState = m_pData->combinations[0].waveState;
}

int CTabSideLoadSwitch::ReSetCellData() {
    if (!m_pData) return 0;
    CChenJiangHostData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 80, 45, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    m_nHangHeight = 35;
    // Row r uses index r - 1 here and in kSwitchNames: row 3 pairs "墙后起重机" with sideCrane.
    int* switches[] = {&d.sideFill, &d.sideYard, &d.sideCrane, &d.sideCustom};
    for (int row = 1; row <= 4; ++row) {
        AddText(row, 1, kSwitchNames[row - 1]);
        AddCheck(row, 2, switches[row - 1]);
    }
    m_nHangNum = 4;
    SetIfInvalidate(1);
    return 1;
}

int CTabCraneCase::ReSetCellData() {
    // The case pointer is null until ShowCondition binds the table to a combination, so an earlier
    // call builds nothing.
    if (!m_pCase) return 0;
    ClearEasyTable();
    int positions[] = {0, 75, 75, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, nullptr);
    std::vector<std::string> names;
    for (int i = 1; i <= m_nCases; ++i) names.push_back(calcframe::FormatTyped("工况%d", i));
    // The pointers are collected only after `names` is complete. Taking them while it still grows
    // could leave them dangling, since a reallocation moves the strings. `names` must also stay
    // alive through the AddInt call.
    std::vector<const char*> items;
    for (const std::string& name : names) items.push_back(name.c_str());
    AddText(1, 1, "起重机工况");
    AddInt(1, 2, m_pCase, static_cast<int>(items.size()), items.data());
    m_nHangNum = 1;
    SetIfInvalidate(1);
    return 1;
}

CDlgChenJiangDesign::CDlgChenJiangDesign() : CToolSubPage(kDesignTemplate) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
    // The low parameter identifies the button and the high word of the other carries the table
    // row, counted from 1. Other buttons are ignored.
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        if (static_cast<int>(l) == kEpButtonHost) EditCurve(static_cast<int>(ui::HIWORD(w)));
        return 0;
    });
    // The tables change nothing the page draws.
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgChenJiangDesign::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (m_pData) {
        // The file stores a wave state for each combination while the page shows one, so the first
        // is imposed on the second before anything is displayed.
        m_pData->combinations[1].waveState = m_pData->combinations[0].waveState;
        // The soil table points into the stored borehole rather than a copy; with no borehole it
        // gets null.
        m_soilTable.m_pZuanKong = m_pData->geology.HoleCount > 0 ? &m_pData->geology.Holes[0] : nullptr;
    }
    m_paramTable.m_pData = m_pData;
    m_switchTable.m_pData = m_pData;
    m_soilTable.m_nStandAlone = 0;
    CreateEasyTable(this, &m_paramTable, kParamTableId, 5);
    CreateEasyTable(this, &m_soilTable, kHostSoilTableId, 5);
    CreateEasyTable(this, &m_switchTable, kSwitchTableId, 5);
    Refresh();
    return true;
}

// The soil table keeps its own copies of two settings, so they must be set before its UpdateTable.
// Soil states 1 and 2 both become 1, state 0 stays 0.
void CDlgChenJiangDesign::Refresh() {
    m_paramTable.UpdateTable();
    if (m_pData) {
        m_soilTable.m_nConsolidation = m_pData->consolidation;
        m_soilTable.m_nPreConsolidationState = m_pData->soilState != 0 ? 1 : 0;
    }
    m_soilTable.UpdateTable();
    m_switchTable.UpdateTable();
}

void CDlgChenJiangDesign::EditCurve(int row) {
    if (!m_pData || m_pData->geology.HoleCount < 1) return;
    gravitymodel::CMTBZZK& hole = m_pData->geology.Holes[0];
    // Rows count from 1 and layers from 0, so row 3 opens Layers[2]. A row outside the used layers
    // is ignored.
    if (row < 1 || row > hole.UsedLayers()) return;
    // The dialog receives the address of the stored curve itself, not of a copy.
    CDlgEPCurve dialog(&hole.Layers[static_cast<std::size_t>(row - 1)].EpCurve, row);
    dialog.DoModal();
}

CDlgChenJiangLoads::CDlgChenJiangLoads() : CToolSubPage(kLoadsTemplate) {
    OnCommand(kCondition1Id, [this] { ShowCondition(0); });
    OnCommand(kCondition2Id, [this] { ShowCondition(1); });
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgChenJiangLoads::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // Missing data or a missing project counts as a single condition, and the choice is then
    // hidden. The data still holds two combinations in that case.
    const bool two = m_pData && m_pData->project && HostConditionCount(*m_pData->project) == 2;
    if (!two)
        for (int id : {kConditionLabelId, kCondition1Id, kCondition2Id})
            if (ui::Window* control = GetDlgItem(id)) control->Show(ui::ShowCmd::Hide);
    CreateEasyTable(this, &m_actionTable, kActionTableId, 5);
    CreateEasyTable(this, &m_craneTable, kCraneCaseTableId, 5);
    // Comes after both tables are created, because it refills them.
    ShowCondition(m_nCondition);
    return true;
}

// An invalid index returns before m_nCondition changes, so the page stays on its present
// condition. Otherwise both tables are pointed at the chosen combination first and refilled last;
// the reverse order would show the previous condition's values.
void CDlgChenJiangLoads::ShowCondition(int k) {
    if (!m_pData || k < 0 || k >= kHostConditions) return;
    m_nCondition = k;
    // Set here because the method also runs when the page opens, without a click. The cast gives
    // null for an absent control, which is then skipped.
    if (auto* first = dynamic_cast<ui::Button*>(GetDlgItem(kCondition1Id))) first->SetCheck(k == 0 ? 1 : 0);
    if (auto* second = dynamic_cast<ui::Button*>(GetDlgItem(kCondition2Id))) second->SetCheck(k == 1 ? 1 : 0);
    CGRQWWDJSActionCombination& combination = m_pData->combinations[static_cast<std::size_t>(k)];
    m_actionTable.combination = &combination;
    m_actionTable.factorsEditable = 1;
    m_craneTable.m_pCase = &combination.craneCase;
    const gravitymodel::CGRQWFangAn* scheme = m_pData->scheme;
    // The count depends on the condition, so it is read again on each switch. Without a scheme or
    // section the previous count stays, which is 3 at first.
    m_craneTable.m_nCases =
        scheme && scheme->DuanMian ? HostCraneOf(*scheme->DuanMian, k, 0.0).cases : m_craneTable.m_nCases;
    m_actionTable.UpdateTable();
    m_craneTable.UpdateTable();
}

CDlgChenJiangHost::CDlgChenJiangHost() : CToolInputPage(kHostTemplate, kHostTabId, -1) {}

int CDlgChenJiangHost::CreateSubPages() {
    if (!m_pData) return 0;
    // The pointers must be set before Create, since each page reads its data in OnInitDialog.
    // Data() dereferences m_pData, hence the null test above.
    m_designPage.m_pData = &Data();
    m_loadsPage.m_pData = &Data();
    // Both pages must exist before either is registered, so a failure returns 0 with no tab added.
    if (!m_designPage.Create(this) || !m_loadsPage.Create(this)) return 0;
    RegisterPage("设计信息", &m_designPage);
    RegisterPage("荷载信息", &m_loadsPage);
    return 1;
}

void CDlgChenJiangHost::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    // Read before the tabs are deleted and set again after they are rebuilt, so the user stays on
    // the tab just chosen. The base class call comes first because it shows the selected page.
    const int selected = m_tab.GetCurSel();
    m_tab.DeleteAllItems();
    for (int i = 0; i < GetPageCount(); ++i) toolframe::InsertTabPageIn(&m_tab, GetPageTitle(i), GetPage(i), m_pageFrame);
    m_tab.SetCurSel(selected);
}

}  // namespace subsidence
