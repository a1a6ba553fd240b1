// The geometry tab of the irregular slab's input page.

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "irregularslab/yxb_coordinate_dialog.h"
#include "irregularslab/yxb_geometry_page.h"
#include "irregularslab/yxb_mesh_dialog.h"

namespace {

using ui::Kind;

// Runs the geometry tab, where four grids edit thickness, boundary and openings and three buttons
// open modal dialogs for the mesh and the coordinates. The grids share one data object, so a
// refresh message from one makes the dependent ones read it again. A chosen row marks its edge in
// the data's selection fields and sends a change up. After a dialog ends with IDOK all four grids
// are refreshed, since the data changed behind them. Polygon 0 is the boundary and opening k is
// polygon k + 1.
constexpr int kYxbOpeningLabelId = 1107;
constexpr int kYxbSeparatorId = 1108;
constexpr const char* kYxbButtonIcon = "141";

const ui::DialogTemplate kYxbGeometryLayout = toolframe::AtTenPointBase({
    kYxbGeometryTemplate, "基本信息", {206, 265}, {"宋体", 10}, ui::style::Child,
    {{kYxbThicknessGridId, Kind::Static, "TABLE0", {7, 5, 92, 27}, ui::style::Hidden},
     {kYxbMeshButtonId, Kind::PushButton, "划分单元...", {125, 5, 65, 12}, ui::style::TabStop},
     {kYxbBoundaryCoordsId, Kind::PushButton, "坐标输入...", {125, 19, 65, 12}, ui::style::TabStop},
     {kYxbBoundaryGridId, Kind::Static, "TABLE1", {7, 32, 183, 119}, ui::style::Hidden},
     {kYxbSeparatorId, Kind::GroupBox, "", {7, 152, 183, 1}},
     {kYxbOpeningLabelId, Kind::Static, "内部开洞:", {7, 158, 60, 10}},
     {kYxbOpeningCoordsId, Kind::PushButton, "坐标输入...", {125, 155, 65, 12}, ui::style::TabStop},
     {kYxbOpeningsGridId, Kind::Static, "TABLE2", {7, 168, 183, 14}, ui::style::Hidden},
     {kYxbOpeningCornersGridId, Kind::Static, "TABLE3", {7, 182, 183, 76}, ui::style::Hidden}}});

}  // namespace

CDlgYxbJiHe::CDlgYxbJiHe() : CToolSubPage(kYxbGeometryLayout) {
    // Refreshes and row choices are this tab's own; changes go up.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridChanged(reinterpret_cast<ui::Window*>(lParam));
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM wParam, ui::LPARAM lParam) -> ui::LRESULT {
        OnGridRow(static_cast<int>(wParam), reinterpret_cast<ui::Window*>(lParam));
        return 0;
    });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) { return OnDataChangedUp(this); });
    OnMessage(0x1617, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnCommand(kYxbMeshButtonId, [this] { OnMeshButton(); });
    OnCommand(kYxbBoundaryCoordsId, [this] { OnBoundaryCoords(); });
    OnCommand(kYxbOpeningCoordsId, [this] { OnOpeningCoords(); });
}

bool CDlgYxbJiHe::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    const int ids[4] = {kYxbThicknessGridId, kYxbBoundaryGridId, kYxbOpeningsGridId, kYxbOpeningCornersGridId};
    CEasyTableWnd* grids[4] = {&m_thickness, &m_boundary, &m_openings, &m_openingCorners};
    // The grids need the data before the refresh at the end of this method, which fills their rows
    // for the first time.
    m_thickness.m_pData = m_boundary.m_pData = m_openings.m_pData = m_openingCorners.m_pData = m_pData;
    for (int i = 0; i < 4; ++i) CreateEasyTable(this, grids[i], ids[i], 5);
    // The buttons show the tool's icon beside their text.
    for (int id : {kYxbMeshButtonId, kYxbBoundaryCoordsId, kYxbOpeningCoordsId})
        if (auto* button = dynamic_cast<ui::Button*>(GetDlgItem(id))) button->SetImage(kYxbButtonIcon);
    if (ui::Window* mesh = GetDlgItem(kYxbMeshButtonId)) mesh->SetTooltip("按某一尺寸将板划分有限单元!");
    RefreshGrids();
    return true;
}

void CDlgYxbJiHe::RefreshGrids() {
    for (CEasyTableWnd* grid : {static_cast<CEasyTableWnd*>(&m_thickness), static_cast<CEasyTableWnd*>(&m_boundary),
                                static_cast<CEasyTableWnd*>(&m_openings),
                                static_cast<CEasyTableWnd*>(&m_openingCorners)})
        grid->UpdateTable();
}

void CDlgYxbJiHe::OnGridChanged(ui::Window* grid) {
    if (grid == &m_thickness) {
        // The thickness grid also holds the boundary's corner count, and a new count resizes the
        // boundary, so its rows must be built again.
        m_boundary.UpdateTable();
    } else if (grid == &m_boundary) {
        m_thickness.UpdateTable();
        m_boundary.UpdateTable();
    } else if (grid == &m_openings || grid == &m_openingCorners) {
        // The opening count and current opening decide which corners are listed, so a refresh from
        // either opening grid rebuilds both.
        m_openings.UpdateTable();
        m_openingCorners.UpdateTable();
    }
}

void CDlgYxbJiHe::OnGridRow(int row, ui::Window* grid) {
    if (!m_pData) return;
    CYxbData& d = *m_pData;
    // The sketch redraws when the marked edge changes, not for the same row
    // chosen again.
    auto select = [&](int kind, int first, int second) {
        if (d.m_nSelKind == kind && d.m_nSel1 == first && d.m_nSel2 == second) return;
        d.m_nSelKind = kind;
        d.m_nSel1 = first;
        d.m_nSel2 = second;
        OnDataChangedUp(this);
    };
    if (grid == &m_boundary) {
        const int corners = static_cast<int>(d.m_QuYu[0].m_aBian.size());
        // Rows count from 1 and edges from 0: with 4 corners, rows 1 to 4 mark edges 0 to 3 and
        // row 5 is ignored. The check uses the present edge count, because a grid can have rows
        // without an edge.
        if (d.m_nPolygons < 1 || corners < 1 || row - 1 < 0 || row - 1 > corners - 1) return;
        select(kYxbSelBoundaryEdge, 0, row - 1);
    } else if (grid == &m_openingCorners) {
        const int opening = d.m_nCurOpening;
        // m_nPolygons includes the boundary, so the last opening is m_nPolygons - 2. With 3
        // polygons the openings are 0 and 1, and opening 1 has its edges in m_QuYu[2]. The
        // selection stores the opening index, not the polygon index.
        if (d.m_nPolygons < 2 || opening < 0 || opening > d.m_nPolygons - 2) return;
        const int corners = static_cast<int>(d.m_QuYu[static_cast<std::size_t>(opening + 1)].m_aBian.size());
        if (row - 1 < 0 || row - 1 > corners - 1) return;
        select(kYxbSelOpeningEdge, opening, row - 1);
    }
}

void CDlgYxbJiHe::OnMeshButton() {
    // No test of m_pData is needed, as the call returns 0 without data. Any end other than OK puts
    // the old element length back, so the grids still match.
    if (RunYxbMeshDivision(m_pData, this) == ui::IDOK) RefreshGrids();
}

void CDlgYxbJiHe::OnBoundaryCoords() {
    // The tests run from left to right, so the dialog opens only when a boundary exists, and the
    // grids refresh only after OK.
    if (m_pData && m_pData->m_nPolygons >= 1 && RunYxbCoordinateInput(m_pData, 0, this) == ui::IDOK) RefreshGrids();
}

void CDlgYxbJiHe::OnOpeningCoords() {
    if (!m_pData || m_pData->m_nPolygons < 2) return;
    // The added 1 skips the boundary: current opening 0 edits polygon 1. An index outside the
    // polygons returns 0, so no dialog opens and nothing is refreshed.
    if (RunYxbCoordinateInput(m_pData, m_pData->m_nCurOpening + 1, this) == ui::IDOK) RefreshGrids();
}
