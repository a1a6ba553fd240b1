// The figure page of the irregular slab.

#include <span>

#include <calcframe/easy_table.h>
#include <dialogshell/grow_layout.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "irregularslab/yxb_edge_pick.h"
#include "irregularslab/yxb_figure_page.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

using ui::Kind;

// Shows the reinforcement sketch beside two tabs of grids and keeps the same edge highlighted in
// both. They share one draw set, the data's m_PageSet: a chosen grid row writes the edge index and
// sends a change up, while a pick in the sketch writes it and refreshes the grids. SetObjects must
// come before the page is created, because OnInitDialog takes the draw set from the data and
// PostCreate hands it to the tabs.
const ui::DialogTemplate kYxbFigureLayout = toolframe::AtTenPointBase({
    kYxbFigurePageTemplate, "配筋图", {453, 241}, {"宋体", 10}, ui::style::Child,
    {{kYxbFigureViewId, Kind::Static, "DXF0", {0, 5, 199, 231}, ui::style::Hidden},
     {kYxbFigureTabId, Kind::Static, "Tab2", {203, 5, 247, 190}, ui::style::Hidden},
     {1201, Kind::Static, "图形显示控制:", {204, 198, 70, 10}},
     {kYxbFigureSwitchesId, Kind::Static, "TAB0", {203, 209, 247, 27}, ui::style::Hidden},
     {1104, Kind::Static, "TAB1", {0, 0, 1, 1}, ui::style::Hidden},
     {1105, Kind::Static, "TAB2", {0, 0, 1, 1}, ui::style::Hidden}}});

const ui::DialogTemplate kYxbReinforcementLayout = toolframe::AtTenPointBase({
    kYxbReinforcementTemplate, "", {243, 165}, {"宋体", 10}, ui::style::Child,
    {{1103, Kind::Static, "TAB0", {5, 5, 130, 155}, ui::style::Hidden},
     {1104, Kind::Static, "TAB1", {144, 5, 94, 155}, ui::style::Hidden},
     {1015, Kind::Static, "PeiJin", {0, 0, 1, 1}, ui::style::Hidden},
     {1016, Kind::PushButton, "设置钢筋", {0, 0, 1, 1}, ui::style::Hidden}}});

constexpr const char* kYxbReinforcementTitles[2] = {"重直板边、跨中", "平行板边"};
// The figure kind of each tab, in the order of the titles above. It selects the entries of the
// per-figure arrays that the switch grid edits.
constexpr int kYxbReinforcementKinds[2] = {2, 4};

}  // namespace

// ---- reinforcement tab ------------------------------------------------------

CDlgYxbPeiJin::CDlgYxbPeiJin() : ui::Dialog(kYxbReinforcementLayout) {
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) { return OnDataChangedUp(this); });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrids();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridSelect(reinterpret_cast<ui::Window*>(lParam));
        return 0;
    });
}

// The owner must set the data, calculation, draw set and kind before Create, because the grids are
// bound here. Only tab 0 has the second grid, which lists the mid-span records. Without a
// calculation the result is null and the grids show blank rows.
bool CDlgYxbPeiJin::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CYxbResult* result = m_pCalc ? m_pCalc->m_pYxbResult : nullptr;
    m_grid1.m_pData = m_pData;
    m_grid1.m_pResult = result;
    m_grid1.m_nMode = m_nKind;
    // The grid gets the address of the shared index, not its value, so a later pick in the sketch
    // reaches it at the next update.
    m_grid1.m_pSelEdge = m_pSet ? &m_pSet->m_nHighlightEdge : nullptr;
    CreateEasyTable(this, &m_grid1, 1103, 5);
    if (m_nKind == 0) {
        m_grid2.m_pData = m_pData;
        m_grid2.m_pResult = result;
        m_grid2.m_nMode = 2;
        CreateEasyTable(this, &m_grid2, 1104, 5);
    }
    RefreshGrids();
    return true;
}

void CDlgYxbPeiJin::RefreshGrids() {
    m_grid1.UpdateTable();
    // The second grid was never created on tab 1, so it is left out there.
    if (m_nKind != 1) m_grid2.UpdateTable();
    dialogshell::GiveTablesTheirRows(*this);
}

void CDlgYxbPeiJin::OnSize(ui::Size) { dialogshell::GiveTablesTheirRows(*this); }

// Only the edge grid marks an edge; choices in the mid-span grid are ignored. Rows count from 1
// and edges from 0, so with 4 edges row 4 marks edge 3, while row 5 is padding and changes
// nothing.
void CDlgYxbPeiJin::OnGridSelect(ui::Window* grid) {
    if (grid != &m_grid1 || !m_pSet || !m_pCalc || !m_pCalc->m_pYxbResult) return;
    const int row = m_grid1.GetCurHang();
    if (row < 1 || row > static_cast<int>(m_pCalc->m_pYxbResult->m_aEdge.size())) return;
    m_pSet->m_nHighlightEdge = row - 1;
    Send(ui::kMsgDataChanged, 0, 0);
}

// ---- figure page --------------------------------------------------------------

CDlgYxbTuXing::CDlgYxbTuXing() : CDlgBase(kYxbFigureLayout) {
    OnNotify(kYxbFigureTabId, ui::Notify::TabSelChanged, [this](const ui::Notification&) { OnSelChangeTab(); });
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
        OnMessage(msg, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            RedrawSketch();
            return 0;
        });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
        if (wParam != 1) return 0;
        float world[3] = {};
        m_view.PickObject(world);
        return PickAt(CFPoint(world[0], world[1], world[2]));
    });
}

CDlgYxbTuXing::~CDlgYxbTuXing() { m_view.SetDxf(nullptr); }

void CDlgYxbTuXing::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = dynamic_cast<CYxbData*>(data);
    m_pCalc = dynamic_cast<CYxbJiSuan*>(calc);
}

CJsDataBase* CDlgYxbTuXing::GetDataObject() { return m_pData; }

CJiSuanBase* CDlgYxbTuXing::GetJiSuanObject() { return m_pCalc; }

bool CDlgYxbTuXing::OnInitDialog() {
    CDlgBase::OnInitDialog();
    m_bFail = false;
    if (m_pData) {
        // m_pSet points into the data, so the data must outlive the page's use of it. Without data
        // it is not set here, which is why later steps test it.
        m_pSet = &m_pData->m_PageSet;
        if (m_pCalc) m_pCalc->CopyResultDrawSet(m_pSet);
    }
    return true;
}

int CDlgYxbTuXing::PostCreate() {
    CreateDxfWnd(this, &m_view, kYxbFigureViewId, 5);
    // The template's static only reserves the place for the tab control. Its id is cleared before
    // the real control takes it, so a lookup by that id does not find the hidden static. The
    // comparison with m_tab keeps the control from replacing itself.
    if (ui::Window* placeholder = GetDlgItem(kYxbFigureTabId); placeholder && placeholder != &m_tab) {
        const ui::Rect rect = placeholder->GetRect();
        placeholder->Show(ui::ShowCmd::Hide);
        placeholder->SetDlgCtrlID(0);
        m_tab.Create(this, rect, kYxbFigureTabId, ui::style::TabStop);
    }
    for (int k = 0; k < 2; ++k) {
        CDlgYxbPeiJin& tab = m_peiJin[static_cast<std::size_t>(k)];
        tab.m_pData = m_pData;
        tab.m_pCalc = m_pCalc;
        tab.m_pSet = m_pSet;
        tab.m_nKind = k;
        // A tab that cannot be created ends the set-up with 0, before the switch grid and the
        // first sketch.
        if (!tab.Create(this)) return 0;
        toolframe::InsertTabPageIn(&m_tab, kYxbReinforcementTitles[k], &tab, toolframe::kTabPageInset);
    }
    m_tab.SetCurSel(0);
    ui::Window* pages[2] = {&m_peiJin[0], &m_peiJin[1]};
    ShowSelectedTabPage(m_tab, std::span<ui::Window* const>(pages, 2));
    m_switches.m_pData = m_pData;
    m_switches.m_pSet = m_pSet;
    m_switches.m_nKind = kYxbReinforcementKinds[0];
    CreateEasyTable(this, &m_switches, kYxbFigureSwitchesId, 5);
    m_switches.UpdateTable();
    RedrawSketch();
    return 1;
}

void CDlgYxbTuXing::OnSelChangeTab() {
    ui::Window* pages[2] = {&m_peiJin[0], &m_peiJin[1]};
    ShowSelectedTabPage(m_tab, std::span<ui::Window* const>(pages, 2));
    // Any selection other than 1, such as -1 for none, counts as the first tab, which keeps the
    // index inside the two-element arrays.
    const int shown = m_tab.GetCurSel() == 1 ? 1 : 0;
    m_peiJin[static_cast<std::size_t>(shown)].RefreshGrids();
    m_switches.m_nKind = kYxbReinforcementKinds[shown];
    m_switches.UpdateTable();
    RedrawSketch();
}

void CDlgYxbTuXing::RefreshAll() {
    if (m_pCalc && m_pSet) {
        // The copy writes into the set that also holds the highlighted edge, so the index is saved
        // and put back around it. This must happen before the grids refresh, since they select
        // their row from it.
        const int highlighted = m_pSet->m_nHighlightEdge;
        m_pCalc->CopyResultDrawSet(m_pSet);
        m_pSet->m_nHighlightEdge = highlighted;
    }
    for (CDlgYxbPeiJin& tab : m_peiJin) tab.RefreshGrids();
    m_switches.UpdateTable();
    RedrawSketch();
}

void CDlgYxbTuXing::RedrawSketch() {
    CBase_SGT* canvas = CreatePageCanvas(m_pCanvas, nullptr);
    if (m_pCalc && m_pSet) {
        // Sized for the slab as it is: a record copied before a first
        // calculation holds the sizes of no slab.
        if (m_pData) m_pData->ResetDrawSizes(m_pSet);
        // The highlight is on for this drawing only and is switched off again at once, so the
        // shared set does not keep it for another drawing.
        m_pSet->m_nHighlight = 1;
        m_pCalc->DrawReinforcementSketch(canvas, m_pSet, m_tab.GetCurSel() == 1 ? 1 : 0);
        m_pSet->m_nHighlight = 0;
    }
    // The view gets the canvas even without a calculation or draw set, so it does not go on
    // showing the canvas of an earlier drawing.
    m_view.SetDxf(canvas);
    m_view.All();
}

// Returns 1 only when the boundary has no edges, otherwise 0 whether or not an edge was hit. A
// miss keeps the earlier highlight. After a hit the index is written first, because both the grids
// and the sketch read it.
int CDlgYxbTuXing::PickAt(const CFPoint& picked) {
    if (!m_pData || !m_pSet) return 0;
    if (m_pData->m_QuYu[0].m_aBian.empty()) return 1;
    const int edge = PickBoundaryEdge(*m_pData, picked);
    if (edge >= 0) {
        m_pSet->m_nHighlightEdge = edge;
        for (CDlgYxbPeiJin& tab : m_peiJin) tab.RefreshGrids();
        RedrawSketch();
    }
    return 0;
}
