// The stand-alone settlement tool's input page and its two sub-pages.

#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "subsidence/cj_tool_pages.h"
#include "subsidence/ep_curve_dialog.h"

namespace subsidence {

namespace {

using ui::Kind;

// The shell's input area is 510 × 402 pixels (340 × 268 units); the
// tables' pixel columns fit below one another.
const ui::DialogTemplate kToolTemplate{
    kToolPageTemplate, "", {340, 268}, {"宋体", 9}, ui::style::Child,
    {{kToolPreviewId, Kind::Static, "", {2, 2, 336, 60}},
     {kToolTabId, Kind::Static, "", {2, 64, 336, 202}}}};

// Both sub-pages use kAddRowId and kDeleteRowId for their buttons. Each page registers its own
// handlers, so a button only ever changes the rows of the page it stands on.
const ui::DialogTemplate kLoadTemplate{
    kLoadPageTemplate, "荷载信息", {336, 180}, {"宋体", 9}, ui::style::Child,
    {{1, Kind::Static, "基本信息", {2, 3, 60, 10}},
     {kBasicTableId, Kind::Static, "", {2, 14, 216, 104}},
     {2, Kind::Static, "边载信息", {2, 122, 50, 10}},
     {kAddRowId, Kind::PushButton, "+", {56, 120, 16, 12}},
     {kDeleteRowId, Kind::PushButton, "-", {76, 120, 16, 12}},
     {kSideLoadTableId, Kind::Static, "", {2, 134, 200, 44}}}};

const ui::DialogTemplate kSoilTemplate{
    kSoilPageTemplate, "土层信息", {336, 180}, {"宋体", 9}, ui::style::Child,
    {{kAddRowId, Kind::PushButton, "+", {2, 2, 16, 12}},
     {kDeleteRowId, Kind::PushButton, "-", {22, 2, 16, 12}},
     {kSoilTableId, Kind::Static, "", {2, 16, 332, 162}}}};

// True only for an explicit Yes; every other answer counts as a refusal, so callers delete nothing
// unless this returns true.
bool AskDeleteRow() {
    return ui::MessageBox(nullptr, "确定要删除选中行?", "警告", ui::MB_YESNO | ui::MB_ICONWARNING) == ui::IDYES;
}

}  // namespace

CDlgChenJiangLoad::CDlgChenJiangLoad() : CToolSubPage(kLoadTemplate) {
    OnCommand(kAddRowId, [this] { AddSideLoad(); });
    OnCommand(kDeleteRowId, [this] { DeleteSideLoad(); });
    // The basic-information grid registers this message through AddReact, and the handler answers
    // it by rebuilding both grids from the data.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
}

// The data pointers go to the grids before these are created and refreshed, because their
// ReSetCellData returns 0 and fills nothing while m_pData is null.
bool CDlgChenJiangLoad::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_basicTable.m_pData = m_pData;
    m_sideTable.m_pData = m_pData;
    CreateEasyTable(this, &m_basicTable, kBasicTableId, 5);
    CreateEasyTable(this, &m_sideTable, kSideLoadTableId, 5);
    Refresh();
    return true;
}

void CDlgChenJiangLoad::Refresh() {
    m_basicTable.UpdateTable();
    m_sideTable.UpdateTable();
}

// The grid's cells hold the addresses of the loads' fields, and growing the vector may move the
// loads. The grid is therefore rebuilt at once, before OnValueChanged tells the outside of the
// change.
void CDlgChenJiangLoad::AddSideLoad() {
    if (!m_pData) return;
    m_pData->sideLoads.emplace_back();
    m_sideTable.UpdateTable();
    OnValueChanged(this);
}

// Erasing shifts the loads behind the row, so the cells' addresses no longer match their rows
// until UpdateTable binds them again. With three loads and row 2 selected, index 1 goes and the
// former third load becomes row 2.
void CDlgChenJiangLoad::DeleteSideLoad() {
    if (!m_pData || m_pData->sideLoads.empty()) return;
    const int row = m_sideTable.GetCurHang();
    // Grid rows count from 1 and the vector from 0. A row outside the loads is dropped before the
    // question, so the user is never asked about nothing.
    if (row < 1 || row > static_cast<int>(m_pData->sideLoads.size())) return;
    if (!AskDeleteRow()) return;
    m_pData->sideLoads.erase(m_pData->sideLoads.begin() + (row - 1));
    m_sideTable.UpdateTable();
    OnValueChanged(this);
}

CDlgChenJiangSoil::CDlgChenJiangSoil() : CToolSubPage(kSoilTemplate) {
    OnCommand(kAddRowId, [this] { AddLayer(); });
    OnCommand(kDeleteRowId, [this] { DeleteLayer(); });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
    // The high word of w is the grid row and l the code given to SetButton in CTabChenJiangSoil.
    // Other codes are ignored, among them the one the grid uses when m_nStandAlone is 0.
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        if (static_cast<int>(l) == kEpButtonStandAlone) EditCurve(static_cast<int>(ui::HIWORD(w)));
        return 0;
    });
}

bool CDlgChenJiangSoil::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (m_pData) {
        m_soilTable.m_pZuanKong = &m_pData->borehole;
        m_soilTable.m_nConsolidation = m_pData->atTime;
        // Stand-alone mode gives the grid editable layer numbers, names and bottom elevations and
        // the button code this page listens for.
        m_soilTable.m_nStandAlone = 1;
        // State 0 is the first entry of the soil state list, normal consolidation; it sets the
        // pre-consolidation cells to state 0. For the other states the grid keeps its initial
        // value until CDlgChenJiangTool::OnSelChangeTab sets it.
        if (m_pData->soilState == 0) m_soilTable.m_nPreConsolidationState = 0;
    }
    CreateEasyTable(this, &m_soilTable, kSoilTableId, 5);
    Refresh();
    return true;
}

// The layers live in a fixed array, of which the first LayerCount are in use. A new layer takes
// the slot behind them: with 2 layers it is index 2, numbered 3 and named 地层3. At kMaxLayers the
// call returns without a message.
void CDlgChenJiangSoil::AddLayer() {
    if (!m_pData) return;
    gravitymodel::CMTBZZK& hole = m_pData->borehole;
    const int count = hole.UsedLayers();
    if (count >= gravitymodel::CMTBZZK::kMaxLayers) return;
    gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(count)];
    layer.SetLayerNo(calcframe::FormatTyped("%d", count + 1));
    layer.SetName(calcframe::FormatTyped("地层%d", count + 1));
    hole.LayerCount = count + 1;
    Refresh();
    OnValueChanged(this);
}

void CDlgChenJiangSoil::DeleteLayer() {
    if (!m_pData) return;
    gravitymodel::CMTBZZK& hole = m_pData->borehole;
    const int count = hole.UsedLayers();
    // At least one layer has to remain. This is tested before the selection, so the message
    // appears whichever row is current.
    if (count <= 1) {
        ui::MessageBox(nullptr, "剩余一个地层，不可删除！", nullptr, ui::MB_OK);
        return;
    }
    const int row = m_soilTable.GetCurHang();
    if (row < 1 || row > count || !AskDeleteRow()) return;
    // Whole layers move up by one, numbers and names included, so nothing is renumbered. With 4
    // layers and row 2, index 2 is copied to 1 and 3 to 2, and the count becomes 3.
    for (int i = row - 1; i + 1 < count; ++i)
        hole.Layers[static_cast<std::size_t>(i)] = hole.Layers[static_cast<std::size_t>(i + 1)];
    hole.LayerCount = count - 1;
    Refresh();
    OnValueChanged(this);
}

// The dialog works on the layer's own curve through the pointer, so nothing is copied back after
// DoModal. The row is passed on for the chart's title.
void CDlgChenJiangSoil::EditCurve(int row) {
    if (!m_pData || row < 1 || row > m_pData->borehole.UsedLayers()) return;
    CDlgEPCurve dialog(&m_pData->borehole.Layers[static_cast<std::size_t>(row - 1)].EpCurve, row);
    dialog.DoModal();
}

CDlgChenJiangTool::CDlgChenJiangTool() : CToolInputPage(kToolTemplate, kToolTabId, kToolPreviewId) {
    m_pageFrame = toolframe::kTabPageFlush;
}

bool CDlgChenJiangTool::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(20);
    return true;
}

// Both pages get their data before Create, since their OnInitDialog hands it on to the grids. Tabs
// are registered only when both pages exist; 0 reports missing data or a failed page.
int CDlgChenJiangTool::CreateSubPages() {
    if (!m_pData) return 0;
    m_loadPage.m_pData = &Data();
    m_soilPage.m_pData = &Data();
    if (!m_loadPage.Create(this) || !m_soilPage.Create(this)) return 0;
    RegisterPage("荷载信息", &m_loadPage);
    RegisterPage("土层信息", &m_soilPage);
    return 1;
}

void CDlgChenJiangTool::DrawInputSketch(CBase_SGT& canvas, int, float x0, float y0, float scale) {
    Data().DrawInputSketch(&canvas, x0, y0, scale);
}

// The soil grid keeps its own copies of the time option and the soil state, which decide its
// columns and the state of the pre-consolidation cells. They are copied afresh before the rebuild,
// so an edit on the load page shows on the soil page. The base handler runs in every case.
void CDlgChenJiangTool::OnSelChangeTab() {
    if (m_pData && m_loadPage.IsCreated() && m_soilPage.IsCreated()) {
        m_loadPage.m_sideTable.UpdateTable();
        CTabChenJiangSoil& soil = m_soilPage.m_soilTable;
        soil.m_nConsolidation = Data().atTime;
        soil.m_nPreConsolidationState = Data().soilState != 0 ? 1 : 0;
        soil.UpdateTable();
    }
    CToolInputPage::OnSelChangeTab();
}

void CDlgChenJiangTool::RefreshAll() {
    if (m_loadPage.IsCreated()) m_loadPage.Refresh();
    if (m_soilPage.IsCreated()) m_soilPage.Refresh();
    DrawSketch();
}

}  // namespace subsidence
