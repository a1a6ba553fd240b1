// The load and parameter tabs of the irregular slab's input page.

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "irregularslab/yxb_coordinate_dialog.h"
#include "irregularslab/yxb_load_pages.h"

namespace {

using ui::Kind;

// The three tabs reuse these ids for different grids. That works because each tab is a window of
// its own and looks up its own children, but within one template an id must stay unique.
constexpr int kYxbGrid0 = 1103, kYxbGrid1 = 1104, kYxbGrid2 = 1105, kYxbGrid3 = 1106;

const ui::DialogTemplate kYxbLoads1Layout = toolframe::AtTenPointBase({
    kYxbLoadPage1Template, "荷载信息1", {205, 265}, {"宋体", 10}, ui::style::Child,
    {{1201, Kind::Static, "荷载参数:", {7, 11, 60, 10}},
     {kYxbGrid0, Kind::Static, "TABLE0", {7, 23, 183, 76}, ui::style::Hidden},
     {1202, Kind::Static, "局部均布荷载：", {7, 119, 70, 10}},
     {1203, Kind::GroupBox, "", {7, 115, 183, 1}},
     {1204, Kind::GroupBox, "", {7, 167, 183, 1}},
     {kYxbGrid1, Kind::Static, "TABLE1", {7, 128, 63, 26}, ui::style::Hidden},
     {kYxbLoadCoordsId, Kind::PushButton, "坐标输入...", {125, 142, 65, 12}, ui::style::TabStop},
     {kYxbGrid2, Kind::Static, "TABLE2", {7, 155, 183, 14}, ui::style::Hidden},
     {kYxbGrid3, Kind::Static, "TABLE3", {7, 170, 183, 76}, ui::style::Hidden}}});

const ui::DialogTemplate kYxbLoads2Layout = toolframe::AtTenPointBase({
    kYxbLoadPage2Template, "荷载信息2", {205, 265}, {"宋体", 10}, ui::style::Child,
    {{1201, Kind::Static, "局部集中荷载:", {7, 15, 50, 10}},
     {kYxbGrid0, Kind::Static, "TABLE0", {58, 12, 69, 14}, ui::style::Hidden},
     {kYxbGrid1, Kind::Static, "TABLE1", {7, 34, 183, 75}, ui::style::Hidden},
     {1203, Kind::GroupBox, "", {7, 119, 183, 1}},
     {1202, Kind::Static, "局部线荷载:", {7, 132, 50, 10}},
     {kYxbGrid2, Kind::Static, "TABLE2", {61, 129, 69, 14}, ui::style::Hidden},
     {kYxbGrid3, Kind::Static, "TABLE3", {7, 152, 183, 94}, ui::style::Hidden}}});

const ui::DialogTemplate kYxbParameterLayout = toolframe::AtTenPointBase({
    kYxbParameterTemplate, "计算参数", {205, 265}, {"宋体", 10}, ui::style::Child,
    {{kYxbGrid0, Kind::Static, "TABLE0", {7, 5, 183, 113}, ui::style::Hidden},
     {kYxbGrid1, Kind::Static, "TABLE1", {7, 122, 183, 60}, ui::style::Hidden}}});

// Changes go up to the input page; row choices are the tab's own.
void ChangesGoUp(ui::Window& tab) {
    tab.OnMessage(ui::kMsgDataChanged, [&tab](ui::WPARAM, ui::LPARAM) { return OnDataChangedUp(&tab); });
    // Default for tabs that do nothing with a chosen row. CDlgYxbHeZai1 registers its own handler
    // for the same message, and does so after calling this function.
    tab.OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

// Reverses the cast made where the grids set up their reactions. A reaction set up with 0 arrives
// as null, which OnGridChanged reads as a change that concerns the whole tab.
ui::Window* SenderOf(ui::LPARAM lParam) { return reinterpret_cast<ui::Window*>(lParam); }

}  // namespace

// ---- 荷载信息1 -------------------------------------------------------------

CDlgYxbHeZai1::CDlgYxbHeZai1() : CToolSubPage(kYxbLoads1Layout) {
    ChangesGoUp(*this);
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridChanged(SenderOf(lParam));
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM wParam, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridRow(static_cast<int>(wParam), SenderOf(lParam));
        return 0;
    });
    OnCommand(kYxbLoadCoordsId, [this] { OnLoadCoords(); });
}

bool CDlgYxbHeZai1::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // The grids get their data here and not in the constructor, because the input page sets
    // m_pData after the tab has been constructed. It has to happen before the tables are created
    // and filled.
    m_parameters.m_pData = m_count.m_pData = m_current.m_pData = m_corners.m_pData = m_pData;
    CreateEasyTable(this, &m_parameters, kYxbGrid0, 5);
    CreateEasyTable(this, &m_count, kYxbGrid1, 5);
    CreateEasyTable(this, &m_current, kYxbGrid2, 5);
    CreateEasyTable(this, &m_corners, kYxbGrid3, 5);
    if (auto* button = dynamic_cast<ui::Button*>(GetDlgItem(kYxbLoadCoordsId))) button->SetImage("141");
    RefreshGrids();
    return true;
}

void CDlgYxbHeZai1::RefreshGrids() {
    m_parameters.UpdateTable();
    m_count.UpdateTable();
    m_current.UpdateTable();
    m_corners.UpdateTable();
}

// The grids depend on one another in a chain: the load count decides which current load exists,
// and the current load decides which corners are listed. A change therefore rebuilds the grids
// after it. A corner change also goes back one step, because the current-load grid shows the
// number of corners. The parameter grid depends on none of them and is rebuilt only with the whole
// tab.
void CDlgYxbHeZai1::OnGridChanged(ui::Window* grid) {
    if (!grid) {
        RefreshGrids();
    } else if (grid == &m_count) {
        m_count.UpdateTable();
        m_current.UpdateTable();
        m_corners.UpdateTable();
    } else if (grid == &m_current) {
        m_corners.UpdateTable();
    } else if (grid == &m_corners) {
        m_current.UpdateTable();
        m_corners.UpdateTable();
    }
}

// Records what the sketch should highlight, then passes the change up so that it is redrawn. The
// count and current-load grids mark the first edge of the current load, while the corner grid
// marks the edge of the chosen row.
void CDlgYxbHeZai1::OnGridRow(int row, ui::Window* grid) {
    if (!m_pData) return;
    CYxbData& d = *m_pData;
    const int current = d.m_HeZai.m_nCurJunZai;
    if (grid == &m_count || grid == &m_current) {
        d.m_nSelKind = kYxbSelUniformEdge;
        d.m_nSel1 = current;
        d.m_nSel2 = 0;
        // The selection fields must be written before this call, because the drawing reads them
        // from the slab data.
        OnDataChangedUp(this);
    } else if (grid == &m_corners && row - 1 != d.m_nSel2) {
        d.m_nSelKind = kYxbSelUniformEdge;
        d.m_nSel1 = current;
        // Rows count from 1 and edges from 0, so a click on row 3 selects edge 2. A click on the
        // edge number already recorded skips the whole branch.
        d.m_nSel2 = row - 1;
        OnDataChangedUp(this);
    }
}

// Without uniform loads there is no region to edit, so the button does nothing.
void CDlgYxbHeZai1::OnLoadCoords() {
    if (!m_pData || m_pData->m_HeZai.m_aJunZai.empty()) return;
    const int result = RunYxbRegionInput(
        m_pData,
        [](CYxbData& d) -> CYxbQuYu* {
            // The region is looked up in the CYxbData that is passed in, not captured from the
            // tab, so the function is right for whichever data object the dialog hands it. The
            // index is checked again because it belongs to that object.
            const int k = d.m_HeZai.m_nCurJunZai;
            if (k < 0 || k >= static_cast<int>(d.m_HeZai.m_aJunZai.size())) return nullptr;
            return &d.m_HeZai.m_aJunZai[static_cast<std::size_t>(k)].m_QuYu;
        },
        this);
    // The grids are rebuilt after OK because the number of corners and their storage may have
    // changed. Any other result leaves them as they are.
    if (result == ui::IDOK) RefreshGrids();
}

// ---- 荷载信息2 -------------------------------------------------------------

CDlgYxbHeZai2::CDlgYxbHeZai2() : CToolSubPage(kYxbLoads2Layout) {
    ChangesGoUp(*this);
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridChanged(SenderOf(lParam));
        return 0;
    });
}

bool CDlgYxbHeZai2::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // As in the first load tab, the data pointer is passed on before the tables are created. Each
    // count grid has a list grid below it that shows the same kind of load.
    m_pointCount.m_pData = m_points.m_pData = m_lineCount.m_pData = m_lines.m_pData = m_pData;
    CreateEasyTable(this, &m_pointCount, kYxbGrid0, 5);
    CreateEasyTable(this, &m_points, kYxbGrid1, 5);
    CreateEasyTable(this, &m_lineCount, kYxbGrid2, 5);
    CreateEasyTable(this, &m_lines, kYxbGrid3, 5);
    RefreshGrids();
    return true;
}

void CDlgYxbHeZai2::RefreshGrids() {
    m_pointCount.UpdateTable();
    m_points.UpdateTable();
    m_lineCount.UpdateTable();
    m_lines.UpdateTable();
}

// Point loads and line loads are independent, so a change in one list rebuilds that list and its
// count. The two count grids set up their refresh with no target, so a new count arrives as null
// and rebuilds all four grids.
void CDlgYxbHeZai2::OnGridChanged(ui::Window* grid) {
    if (!grid) {
        RefreshGrids();
    } else if (grid == &m_points) {
        m_pointCount.UpdateTable();
        m_points.UpdateTable();
    } else if (grid == &m_lines) {
        m_lineCount.UpdateTable();
        m_lines.UpdateTable();
    }
}

// ---- 计算参数 --------------------------------------------------------------

CDlgYxbCanShu::CDlgYxbCanShu() : CToolSubPage(kYxbParameterLayout) {
    ChangesGoUp(*this);
    // The sender is ignored because the tab refreshes a single grid. The rebuild is what makes the
    // enabled cells follow the chosen material.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_material.UpdateTable();
        return 0;
    });
}

bool CDlgYxbCanShu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_material.m_pData = m_rebar.m_pData = m_pData;
    CreateEasyTable(this, &m_material, kYxbGrid0, 5);
    RefreshGrids();
    return true;
}

void CDlgYxbCanShu::RefreshGrids() { m_material.UpdateTable(); }
