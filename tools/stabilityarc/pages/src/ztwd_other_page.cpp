// The sub-page "其他信息": the route's ground loads and the weak interlayer.

#include <cstddef>
#include <initializer_list>
#include <limits>

#include <calcframe/easy_input.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/requests.h>

#include "stabilityarc/ztwd_pages.h"
#include "ztwd_page_support.h"

using namespace stabilityarc;

namespace {

using ui::Kind;

// Edits the ground loads at the calculation time and the weak interlayer, both directly in the
// shared data. LoadCount decides which set of loads the add and delete buttons work on, and the
// grids are refilled after each change. The interlayer controls depend on the calculation method
// as well as on the switch, so ShowInterlayer and SetInterlayerState work them out together. In
// host mode the loads are read-only, while the interlayer stays editable.
const ui::DialogTemplate kQiTaTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kQiTaPageId, "其他信息", {460, 118}, {"宋体", 10}, ui::style::Child,
    {{kRoute1RadioId, Kind::Radio, "工艺1", {0, 0, 50, 15}, ui::style::Group},
     {kRoute2RadioId, Kind::Radio, "工艺2", {50, 0, 50, 15}},
     {kLoadNoteId, Kind::Static, "注:这里交互的是计算时刻的荷载。", {101, 3, 141, 10}},
     {-1, Kind::Static, "地面分布荷载", {10, 19, 50, 9}},
     {kDistributedAddId, Kind::PushButton, "+", {69, 16, 16, 13}},
     {kDistributedSubId, Kind::PushButton, "-", {109, 16, 16, 13}},
     {-1, Kind::Static, "集中荷载", {162, 18, 38, 9}},
     {kConcentratedAddId, Kind::PushButton, "+", {222, 16, 16, 13}},
     {kConcentratedSubId, Kind::PushButton, "-", {262, 16, 16, 13}},
     {kDistributedTableId, Kind::PushButton, "IDC_BTN_FBHZ", {0, 29, 155, 82}, kPlaceholderStyle},
     {kConcentratedTableId, Kind::PushButton, "IDC_BTN_JZHZ", {159, 29, 152, 82}, kPlaceholderStyle},
     {kInterlayerCheckId, Kind::CheckBox, "是否有软弱夹层或倾斜岩面", {312, 2, 107, 13}},
     {kInterlayerHeadId, Kind::PushButton, "IDC_BTN_JCN", {317, 16, 90, 39}, kPlaceholderStyle},
     {kInterlayerTableId, Kind::PushButton, "IDC_BTN_JC", {317, 57, 90, 53}, kPlaceholderStyle},
     {kInterlayerValuesId, Kind::PushButton, "编辑夹层指标", {416, 17, 15, 88}, ui::style::MultiLine}}});

constexpr int kInterlayerRowHeight = 25;

}  // namespace

CDlgZTWDQiTa::CDlgZTWDQiTa() : CToolSubPage(kQiTaTemplate) {
    // Kind 1 stands for concentrated loads, here as in AddLoad, DeleteLoad and LoadCount; 0 stands
    // for distributed ones.
    m_concentratedTable.m_nKind = 1;
    // Refills the interlayer's two grids, then lets the input page do its part, which includes a
    // full Refresh of this page.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        RefillIfMade(m_interlayerHead);
        RefillIfMade(m_interlayerTable);
        return ForwardToInputPage(this, ui::kMsgRefresh, w, l);
    });
    OnCommand(kDistributedAddId, [this] { AddLoad(0); });
    OnCommand(kConcentratedAddId, [this] { AddLoad(1); });
    OnCommand(kDistributedSubId, [this] { DeleteLoad(0); });
    OnCommand(kConcentratedSubId, [this] { DeleteLoad(1); });
    OnCommand(kInterlayerCheckId, [this] { ToggleInterlayer(); });
    OnCommand(kInterlayerValuesId, [this] { EditInterlayerValues(); });
    // The radios act as the "工艺条件" row of the calculation-time table.
    auto pickRoute = [this](int route) {
        // Choosing the route already in force does nothing, so no needless messages go out.
        if (!m_pData || m_pData->m_nGongYi == route) return;
        m_pData->m_nGongYi = route;
        // The 1 is the input page's kLoadsChanged, which refreshes this page. The new route must
        // already be stored, because Refresh reads it from the data.
        ForwardToInputPage(this, ui::kMsgTimeTableChanged, 1, 0);
        // The change is reported through the page that holds the calculation-time table when there
        // is one, otherwise from here.
        if (m_pTimePage)
            m_pTimePage->Send(ui::kMsgDataChanged, 0, 0);
        else
            Changed();
    };
    OnCommand(kRoute1RadioId, [pickRoute] { pickRoute(0); });
    OnCommand(kRoute2RadioId, [pickRoute] { pickRoute(1); });
}

// The grids get their data and row heights before they are created, since creation fills them at
// once.
bool CDlgZTWDQiTa::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    const bool host = m_pData && m_pData->IsHostMode();
    m_distributedTable.m_pData = m_pData;
    m_concentratedTable.m_pData = m_pData;
    if (m_pData) {
        m_interlayerHead.m_pTerrain = &m_pData->m_JiaCengXian;
        m_interlayerTable.m_pTerrain = &m_pData->m_JiaCengXian;
        m_bCheck = m_pData->m_bJiaCeng;
    }
    m_interlayerHead.m_strCountLabel = "夹层段数";
    m_interlayerTable.m_nHangHeight = kInterlayerRowHeight;
    // No grid exists yet at this point, so nothing is refilled; the call matters because it gives
    // both load grids their route before their first filling.
    Refresh();
    // The load grids are read-only in host mode; the interlayer grids below are editable in either
    // mode.
    CreateTableOn(*this, m_distributedTable, kDistributedTableId, !host);
    CreateTableOn(*this, m_concentratedTable, kConcentratedTableId, !host);
    CreateTableOn(*this, m_interlayerHead, kInterlayerHeadId, true);
    CreateTableOn(*this, m_interlayerTable, kInterlayerTableId, true);
    // Without these buttons loads cannot be added or deleted in host mode, and the note on
    // entering them goes too.
    if (host)
        for (int id : {kDistributedAddId, kDistributedSubId, kConcentratedAddId, kConcentratedSubId, kLoadNoteId})
            ShowControl(*this, id, false);
    // A choice of route is offered only in host mode with at least two routes; otherwise both
    // radios are hidden.
    const bool radios = host && m_pData && m_pData->HostRouteCount() >= 2;
    ShowControl(*this, kRoute1RadioId, radios);
    ShowControl(*this, kRoute2RadioId, radios);
    SetCheckOf(*this, kInterlayerCheckId, m_bCheck);
    ShowRoute();
    ShowInterlayer();
    return true;
}

// Passes the current route to the load grids before refilling them, so they do not show the former
// route's loads. It may run before the grids exist, as RefillIfMade skips those not created.
void CDlgZTWDQiTa::Refresh() {
    const int route = m_pData && m_pData->m_nGongYi == 1 ? 1 : 0;
    m_distributedTable.m_nGongYi = route;
    m_concentratedTable.m_nGongYi = route;
    for (CEasyTableWnd* table : std::initializer_list<CEasyTableWnd*>{&m_distributedTable, &m_concentratedTable,
                                                                      &m_interlayerHead, &m_interlayerTable})
        RefillIfMade(*table);
    ShowRoute();
}

void CDlgZTWDQiTa::ShowRoute() {
    const int route = m_pData && m_pData->m_nGongYi == 1 ? 1 : 0;
    // Both buttons are set explicitly, so exactly one is checked whatever the state before.
    SetCheckOf(*this, kRoute1RadioId, route == 0 ? 1 : 0);
    SetCheckOf(*this, kRoute2RadioId, route == 1 ? 1 : 0);
}

void CDlgZTWDQiTa::ShowInterlayer() {
    // All three must hold: data, the composite method (m_nJiSuanFa 1) and the switch. It reads the
    // switch in the data, not m_bCheck, which is only what the box displays.
    const bool show = m_pData && m_pData->m_nJiSuanFa == 1 && m_pData->m_bJiaCeng;
    ShowControl(*this, kInterlayerValuesId, show);
    for (CEasyTableWnd* table : std::initializer_list<CEasyTableWnd*>{&m_interlayerHead, &m_interlayerTable})
        if (table->IsCreated()) table->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

void CDlgZTWDQiTa::SetInterlayerState() {
    if (!m_pData) return;
    // The simple slices take no interlayer: the box shows it off and cannot
    // be changed, the switch itself stays as given.
    const bool composite = m_pData->m_nJiSuanFa == 1;
    // Only the displayed value drops to 0, so returning to the composite method brings the user's
    // choice back.
    m_bCheck = composite ? m_pData->m_bJiaCeng : 0;
    ShowInterlayer();
    EnableControl(*this, kInterlayerCheckId, composite);
    SetCheckOf(*this, kInterlayerCheckId, m_bCheck);
}

// Returns a pointer into the data, so a caller changes the count itself through it. m_pData must
// not be null; both callers check that first.
int* CDlgZTWDQiTa::LoadCount(int kind) {
    CZhengTiWenDingData& d = *m_pData;
    // From the load time onwards the lists at index 0 apply, before it the separate T lists: with
    // m_dHeZaiT at 30, a calculation time of 30 takes the former and 20 the latter.
    const bool route1 = d.m_dJiSuanT >= d.m_dHeZaiT;
    if (kind == 0) return route1 ? &d.m_nFenBuNum[0] : &d.m_nFenBuNumT;
    return route1 ? &d.m_nJiZhongNum[0] : &d.m_nJiZhongNumT;
}

void CDlgZTWDQiTa::Changed() { OnValueChanged(this); }

void CDlgZTWDQiTa::AddLoad(int kind) {
    if (!m_pData) return;
    int* count = LoadCount(kind);
    // At kMaxPageLoads the button has no effect, which keeps the count within the page's bound.
    if (*count >= kMaxPageLoads) return;
    ++*count;
    RefillIfMade(kind == 0 ? m_distributedTable : m_concentratedTable);
    Changed();
}

void CDlgZTWDQiTa::DeleteLoad(int kind) {
    if (!m_pData) return;
    CZTWDHeZaiTable& table = kind == 0 ? m_distributedTable : m_concentratedTable;
    int* count = LoadCount(kind);
    const int row = table.GetCurHang();
    // The row must lie within the count as well as the grid, since it becomes an index into the
    // list below.
    if (table.m_nHangNum <= 0 || row < 1 || row > *count) return;
    const char* question = kind == 0 ? "请确认是否要删除选中的分布荷载!" : "请确认是否要删除选中的集中荷载!";
    if (ui::MessageBox(this, question, "警告", ui::MB_YESNO) != ui::IDYES) return;
    CZhengTiWenDingData& d = *m_pData;
    // Compares addresses to learn which set LoadCount chose, so the list changed is sure to belong
    // to the count that is lowered.
    const bool route1 = count == &d.m_nFenBuNum[0] || count == &d.m_nJiZhongNum[0];
    // Generic because distributed and concentrated loads are held in different lists; the count is
    // reached through the pointer.
    auto remove = [row, count](auto& list) {
        // Moves the later loads down by one. Deleting row 2 of 4 copies element 2 to 1 and 3 to 2,
        // then the count becomes 3.
        for (int i = row - 1; i + 1 < *count; ++i)
            list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
        --*count;
    };
    if (kind == 0)
        remove(route1 ? d.m_FenBu[0] : d.m_FenBuT);
    else
        remove(route1 ? d.m_JiZhong[0] : d.m_JiZhongT);
    // The grid is updated only after the count has dropped, and the change is reported last.
    table.UpdateAfterDeleteHang();
    Changed();
}

void CDlgZTWDQiTa::ToggleInterlayer() {
    if (!m_pData) return;
    // Flips the stored state instead of asking the control, then sets the box from it, so data,
    // m_bCheck and display agree. With the simple slices the box is disabled.
    m_bCheck = m_bCheck ? 0 : 1;
    m_pData->m_bJiaCeng = m_bCheck;
    SetCheckOf(*this, kInterlayerCheckId, m_bCheck);
    ShowInterlayer();
    Changed();
}

void CDlgZTWDQiTa::EditInterlayerValues() {
    if (!m_pData) return;
    // The form's pointers refer to this copy, so cancelling leaves the interlayer as it was.
    gravitymodel::CMTBZDC values = m_pData->m_JiaCeng;
    CEasyInput form;
    form.AddDouble("水上粘聚力(kPa)", &values.CAbove, "%.3f");
    form.AddDouble("水下粘聚力(kPa)", &values.CBelow, "%.3f");
    form.AddDouble("水上内摩擦角(°)", &values.FaiAbove, "%.3f");
    form.AddDouble("水下内摩擦角(°)", &values.FaiBelow, "%.3f")->SetLimit(0.0, std::numeric_limits<double>::max());
    if (form.DoInput("编辑夹层指标") != 1) return;
    // Only the four strength values are copied back; other fields of the interlayer's record stay
    // as they are.
    m_pData->m_JiaCeng.CAbove = values.CAbove;
    m_pData->m_JiaCeng.CBelow = values.CBelow;
    m_pData->m_JiaCeng.FaiAbove = values.FaiAbove;
    m_pData->m_JiaCeng.FaiBelow = values.FaiBelow;
}
