// The sub-pages "基本信息", "原始土层" and "开挖线、水位".

#include <initializer_list>

#include <dialogshell/shell_controls.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>

#include "stabilityarc/ztwd_pages.h"
#include "ztwd_page_support.h"

using namespace stabilityarc;

namespace {

using ui::Kind;

// Host mode moves the original-soil tables up into the hidden button row.
constexpr int kHostTableLift = 15;

// The push buttons with kPlaceholderStyle mark places for tables: OnInitDialog passes their ids to
// CreateTableOn. Changing an id or a rectangle here therefore affects the table put on it.
const ui::DialogTemplate kJiBenTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kJiBenPageId, "基本信息", {435, 116}, {"宋体", 10}, ui::style::Child,
    {{kCanShuTableId, Kind::PushButton, "IDC_BTN_JSCS", {7, 0, 132, 112}, kPlaceholderStyle},
     {kSeismicPlaceholderId, Kind::PushButton, "IDC_BTN_DZCS", {145, 15, 129, 87}, kPlaceholderStyle},
     {kHuaDongMianTableId, Kind::PushButton, "IDC_BTN_HMCS", {149, 0, 139, 112}, kPlaceholderStyle},
     {kShiJianTableId, Kind::PushButton, "IDC_BTN_OTHER", {300, 0, 120, 112}, kPlaceholderStyle}}});

// The check box and the +/- buttons form the top row, which host mode hides; the tables below it
// are then moved up.
const ui::DialogTemplate kYuanTuTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kYuanTuPageId, "原始土层", {440, 129}, {"宋体", 10}, ui::style::Child,
    {{kDrainedCheckId, Kind::CheckBox, "底层是否排水", {3, 1, 61, 10}},
     {kLayerAddId, Kind::PushButton, "+", {146, 1, 16, 11}},
     {kLayerSubId, Kind::PushButton, "-", {175, 1, 16, 11}},
     {kLayerTableId, Kind::PushButton, "IDC_BTN_TUCENG", {2, 14, 237, 85}, kPlaceholderStyle},
     {kHoleAddId, Kind::PushButton, "+", {364, 1, 16, 11}},
     {kHoleSubId, Kind::PushButton, "-", {393, 1, 16, 11}},
     {kHoleTableId, Kind::PushButton, "IDC_BTN_ZK", {254, 14, 169, 86}, kPlaceholderStyle}}});

// Ids 26022 and 26023 also occur on the \"基本信息\" page. They need to be unique only within one
// page, since controls are looked up on the page passed in.
const ui::DialogTemplate kKaiWaTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kKaiWaPageId, "开挖线、水位", {478, 118}, {"宋体", 10}, ui::style::Child,
    {{kExcavationHeadId, Kind::PushButton, "IDC_BTN_KWXN", {7, 2, 90, 40}, kPlaceholderStyle},
     {kExcavationTableId, Kind::PushButton, "IDC_BTN_KWX", {7, 43, 90, 68}, kPlaceholderStyle},
     {kWaterHeadId, Kind::PushButton, "IDC_BTN_SWXN", {109, 2, 90, 40}, kPlaceholderStyle},
     {kWaterTableId, Kind::PushButton, "IDC_BTN_SWX", {109, 43, 90, 68}, kPlaceholderStyle}}});

// Shifts top and bottom by the same amount, so the table keeps its height.
void MoveUp(CEasyTableWnd& table, int by) {
    ui::Rect r = table.GetRect();
    r.top -= by;
    r.bottom -= by;
    table.Move(r, true);
}

}  // namespace

// --- "基本信息" ---------------------------------------------------------------

CDlgZTWDJiBen::CDlgZTWDJiBen() : CToolSubPage(kJiBenTemplate) {
    // An edit in one table refills all three before the change is passed on, so the page already
    // shows the new data when the notification goes out.
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return OnValueChanged(this);
    });
}

// m_pData must be set before the dialog is initialised, because the tables copy the pointer here
// and do not fetch it again in Refresh.
bool CDlgZTWDJiBen::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_canShuTable.m_pData = m_pData;
    m_huaDongMianTable.m_pData = m_pData;
    m_shiJianTable.m_pData = m_pData;
    CreateTableOn(*this, m_canShuTable, kCanShuTableId, true);
    CreateTableOn(*this, m_huaDongMianTable, kHuaDongMianTableId, true);
    CreateTableOn(*this, m_shiJianTable, kShiJianTableId, true);
    return true;
}

void CDlgZTWDJiBen::Refresh() {
    // Tables not yet created are passed over, so Refresh may be called before the page has its
    // windows.
    for (CEasyTableWnd* table : std::initializer_list<CEasyTableWnd*>{&m_canShuTable, &m_huaDongMianTable, &m_shiJianTable})
        RefillIfMade(*table);
}

// --- "原始土层" ---------------------------------------------------------------

CDlgZTWDYuanTu::CDlgZTWDYuanTu() : CToolSubPage(kYuanTuTemplate) {
    // The page's own tables are refilled first, then the same message goes on to the input page
    // with its parameters unchanged.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        Refresh();
        return ForwardToInputPage(this, ui::kMsgRefresh, w, l);
    });
    OnCommand(kLayerAddId, [this] {
        if (!m_pData) return;
        // The first borehole's count decides. At 19 layers the click adds nothing, yet the page
        // still refreshes and reports a change.
        if (m_pData->m_DiZhi.Holes[0].LayerCount < kMaxPageLayers) m_pData->m_DiZhi.AddDiCeng();
        AfterGeologyEdit();
    });
    OnCommand(kLayerSubId, [this] {
        if (!m_pData) return;
        // Table rows run one ahead of the layer index: row 3 deletes layer 2.
        m_pData->m_DiZhi.DelteDiCeng(m_layerTable.GetCurHang() - 1, this);
        AfterGeologyEdit();
    });
    OnCommand(kHoleAddId, [this] {
        if (!m_pData) return;
        m_pData->m_DiZhi.AddZK();
        AfterGeologyEdit();
    });
    OnCommand(kHoleSubId, [this] {
        if (!m_pData) return;
        // The boreholes are the table's columns from the second on.
        m_pData->m_DiZhi.DeleteZK(m_holeTable.GetEditPos().second - 2, this);
        AfterGeologyEdit();
    });
    OnCommand(kDrainedCheckId, [this] {
        if (!m_pData) return;
        // The flag in the data leads and the check box is set from it, so the two cannot drift
        // apart.
        m_pData->m_bDiCengPaiShui = m_pData->m_bDiCengPaiShui ? 0 : 1;
        SetCheckOf(*this, kDrainedCheckId, m_pData->m_bDiCengPaiShui);
    });
}

bool CDlgZTWDYuanTu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // Without data the page counts as stand-alone here, and the borehole table gets a null
    // pointer.
    const bool host = m_pData && m_pData->IsHostMode();
    m_layerTable.m_nColumnSet = host ? 1 : 4;
    m_layerTable.m_bEditable = host ? 0 : 1;
    m_holeTable.m_pDiZhi = m_pData ? &m_pData->m_DiZhi : nullptr;
    // Called before the tables exist: it gives the layer table its rows and count, so these are in
    // place when the window is created.
    Refresh();
    CreateTableOn(*this, m_layerTable, kLayerTableId, true);
    CreateTableOn(*this, m_holeTable, kHoleTableId, !host);
    // Must come before the host-mode lift, which starts from the position the table has at that
    // point.
    MoveTabToBtn(kHoleTableId, this, &m_holeTable);
    if (host) {
        MoveUp(m_layerTable, kHostTableLift);
        MoveUp(m_holeTable, kHostTableLift);
        for (int id : {kDrainedCheckId, kLayerAddId, kLayerSubId, kHoleAddId, kHoleSubId}) ShowControl(*this, id, false);
    } else if (m_pData) {
        SetCheckOf(*this, kDrainedCheckId, m_pData->m_bDiCengPaiShui);
    }
    return true;
}

// The row pointer and count are read anew on each call, so the layer table does not go on using
// values from before a layer or borehole was added or deleted. The first borehole must exist, as
// its layers are the ones shown.
void CDlgZTWDYuanTu::Refresh() {
    if (m_pData) {
        gravitymodel::CMTBZZK& first = m_pData->m_DiZhi.Holes[0];
        m_layerTable.m_pLayers = first.Layers.data();
        m_layerTable.m_nCount = first.UsedLayers();
        SetCheckOf(*this, kDrainedCheckId, m_pData->m_bDiCengPaiShui);
    }
    RefillIfMade(m_layerTable);
    RefillIfMade(m_holeTable);
}

// Shared end of the add and delete commands: the tables take up the changed geology before the
// input page hears of it.
void CDlgZTWDYuanTu::AfterGeologyEdit() {
    Refresh();
    OnValueChanged(this);
}

// --- "开挖线、水位" -----------------------------------------------------------

CDlgZTWDKaiWa::CDlgZTWDKaiWa() : CToolSubPage(kKaiWaTemplate) {
    // Only the two segment tables are refilled on this message; the head tables with the start
    // points are left as they are. Refresh covers all four.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        RefillIfMade(m_excavationTable);
        RefillIfMade(m_waterTable);
        return ForwardToInputPage(this, ui::kMsgRefresh, w, l);
    });
}

bool CDlgZTWDKaiWa::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // Without data the tables are created read-only, as in host mode.
    const bool editable = m_pData && !m_pData->IsHostMode();
    if (m_pData) {
        // Head and segment table point to the same line in the data, so they show two views of one
        // object and hold no copy that would need writing back.
        m_excavationHead.m_pTerrain = &m_pData->m_KaiWaXian;
        m_excavationTable.m_pTerrain = &m_pData->m_KaiWaXian;
        m_waterHead.m_pTerrain = &m_pData->m_ShuiWeiXian;
        m_waterTable.m_pTerrain = &m_pData->m_ShuiWeiXian;
    }
    m_excavationHead.m_bShowX = m_excavationHead.m_bShowY = 1;
    m_excavationHead.m_strXLabel = "开挖面起点X(m)";
    m_excavationHead.m_strYLabel = "开挖面起点Y(m)";
    m_waterHead.m_bShowX = m_waterHead.m_bShowY = 1;
    m_waterHead.m_strXLabel = "水位线起点X(m)";
    m_waterHead.m_strYLabel = "水位线起点Y(m)";
    m_waterHead.m_strCountLabel = "水位线段数";
    CreateTableOn(*this, m_excavationHead, kExcavationHeadId, editable);
    CreateTableOn(*this, m_excavationTable, kExcavationTableId, editable);
    CreateTableOn(*this, m_waterHead, kWaterHeadId, editable);
    CreateTableOn(*this, m_waterTable, kWaterTableId, editable);
    return true;
}

void CDlgZTWDKaiWa::Refresh() {
    for (CEasyTableWnd* table :
         std::initializer_list<CEasyTableWnd*>{&m_excavationHead, &m_excavationTable, &m_waterHead, &m_waterTable})
        RefillIfMade(*table);
}

void CDlgZTWDKaiWa::RefreshWater() {
    // Both are refilled together because the start point is in one and the segments in the other;
    // refilling one alone could show a mixed line.
    RefillIfMade(m_waterHead);
    RefillIfMade(m_waterTable);
}
