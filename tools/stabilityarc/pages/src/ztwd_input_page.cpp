// The stability tool's input page: sub-pages, tabs, the sketch and the
// picking of a slip circle or a search range in it.

#include <algorithm>
#include <cstddef>

#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_pages.h"

using namespace stabilityarc;

namespace {

using ui::Kind;

// Owns the five sub-pages and keeps them, the calculation data and the sketch in step. The
// sub-pages work directly on the data and report by message; OnDataChanged then renews what is
// derived from it, refreshes the fill page and redraws the sketch. Picking runs the other way: a
// cell button arms m_catch, mouse events on the preview feed it, and the result goes into the
// sliding-surface target of the current route. Sub-pages must have their pointers before they are
// created, as they read them while initialising.
constexpr unsigned kPlaceholder = ui::style::Hidden | ui::style::Disabled;

// The preview button is a hidden, disabled placeholder that marks the sketch's position; OK and
// Cancel are 1 by 1 and hidden as well, so the page shows no buttons of its own.
const ui::DialogTemplate kInputTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kInputPageId, "", {447, 371}, {"宋体", 10}, ui::style::Child,
    {{kPreviewId, Kind::PushButton, "IDC_BTN_TU", {7, 7, 437, 211}, kPlaceholder},
     {kTabId, Kind::Static, "", {7, 229, 437, 135}},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kPlaceholder},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kPlaceholder}}});

// What a change of the calculation-time table touches (its wParam).
constexpr ui::WPARAM kLoadsChanged = 1;
constexpr ui::WPARAM kWaterLevelChanged = 2;
constexpr ui::WPARAM kCraneCaseChanged = 3;
// lParam of the 0x1601 that follows a finished pick.
constexpr ui::LPARAM kPickRefresh = 1001;

}  // namespace

CDlgZTWDInput::CDlgZTWDInput() : CToolInputPage(kInputTemplate, kTabId, kPreviewId) {
    // Of the sub-pages only m_qiTa is refreshed here. The interlayer state comes last, so that it
    // has the final say on what that page shows.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RebuildTabs();
        if (m_qiTa.IsCreated()) m_qiTa.Refresh();
        SetInterlayerState();
        return 0;
    });
    OnMessage(ui::kMsgTimeTableChanged, [this](ui::WPARAM w, ui::LPARAM) -> ui::LRESULT {
        OnTimeTableChanged(w);
        return 0;
    });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        OnPickButton(w, l);
        return 0;
    });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnPreviewMouse(w); });
}

// Index into the per-route arrays of the data, kept to 0 or 1: m_nGongYi of 1 gives 1, any other
// value or missing data gives 0.
int CDlgZTWDInput::Route() const { return m_pData && Data().m_nGongYi == 1 ? 1 : 0; }

bool CDlgZTWDInput::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    if (!m_pData) return true;
    // The picker writes to the same selected-node index as the fill page's node grid, so a
    // selection made in either place is shared.
    CZhengTiWenDingData& d = Data();
    m_catch.m_pDomain = d.m_pDomain;
    m_catch.m_pView = &m_preview;
    m_catch.m_pSelIndex = &d.m_nSelNode;
    m_catch.m_dScale = 1000.0;
    // The calculation gets a way back to this page only if it is the expected class; for another
    // type or null the cast yields null and the step is skipped.
    if (auto* calc = dynamic_cast<CZhengTiWenDingJiSuan*>(m_pCalc)) calc->m_pInputPage = this;
    if (!d.IsHostMode()) d.RebuildFixedNodes();
    FormGivenCircle();
    return true;
}

// Only a target with nMuBiao 1 states centre and radius outright, so its surface can be formed
// without a search. For other targets the stored surface is left alone.
void CDlgZTWDInput::FormGivenCircle() {
    CZhengTiWenDingData& d = Data();
    const auto r = static_cast<std::size_t>(Route());
    const CZTWDHuaDongMian& target = d.m_HuaDongMian[r];
    if (target.nMuBiao == 1) d.FormHuaMian(target.dXc, target.dYc, target.dR, d.m_HuaMian[r]);
}

// Hands each page its data first and creates it afterwards. The first page that fails to be
// created ends the work with 0, and then no tab is registered.
int CDlgZTWDInput::CreateSubPages() {
    if (!m_pData) return 0;
    CZhengTiWenDingData* d = &Data();
    m_jiBen.m_pData = d;
    m_yuanTu.m_pData = d;
    m_kaiWa.m_pData = d;
    m_tianTu.m_pData = d;
    m_tianTu.m_pDomain = d->m_pDomain;
    m_tianTu.m_pGround = &d->m_DiMianXian;
    m_tianTu.m_pSelNode = &d->m_nSelNode;
    // In host mode the fill is shown read-only.
    m_tianTu.m_bEditable = d->IsHostMode() ? 0 : 1;
    m_qiTa.m_pData = d;
    m_qiTa.m_pTimePage = &m_jiBen;
    for (ui::Dialog* page : std::initializer_list<ui::Dialog*>{&m_jiBen, &m_yuanTu, &m_kaiWa, &m_tianTu, &m_qiTa})
        if (!page->Create(this)) return 0;
    RegisterPages();
    return 1;
}

void CDlgZTWDInput::RegisterPages() {
    RegisterPage("基本信息", &m_jiBen);
    RegisterPage("原始土层", &m_yuanTu);
    RegisterPage("开挖线、水位", &m_kaiWa);
    RegisterPage("填土信息", &m_tianTu);
    RegisterPage("其他信息", &m_qiTa);
}

// Empties the tab control and the page list and builds both again from RegisterPages, keeping the
// selected position.
void CDlgZTWDInput::RebuildTabs() {
    if (GetPageCount() == 0) return;
    const int selected = m_tab.GetCurSel();
    // The pages must be hidden while the list still holds them; after TruncatePages(0) GetPage
    // could no longer find them.
    for (int i = 0; i < GetPageCount(); ++i)
        if (ui::Window* page = GetPage(i)) page->Show(ui::ShowCmd::Hide);
    m_tab.DeleteAllItems();
    TruncatePages(0);
    RegisterPages();
    for (int i = 0; i < GetPageCount(); ++i)
        toolframe::InsertTabPageIn(&m_tab, GetPageTitle(i), GetPage(i), m_pageFrame);
    // With nothing selected the control reports a negative index, and the first tab is taken
    // instead.
    m_tab.SetCurSel(selected < 0 ? 0 : selected);
    // Calls the base version by name: this class's own OnSelChangeTab calls RebuildTabs, so the
    // plain call would recurse without end.
    CToolInputPage::OnSelChangeTab();
}

void CDlgZTWDInput::SetInterlayerState() {
    if (m_qiTa.IsCreated()) m_qiTa.SetInterlayerState();
}

void CDlgZTWDInput::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    if (GetPageCount() == 0) return;
    RebuildTabs();
    // A pick still in progress ends when the tab changes, before the sketch is redrawn.
    m_catch.EndCatch();
    if (m_pData) DrawSketch();
}

// The order matters: the fixed nodes are rebuilt before the fill page lists them, and the given
// circle is formed before the sketch draws it. In host mode the fixed nodes are left as they are.
void CDlgZTWDInput::OnDataChanged() {
    if (!m_pData) return;
    CZhengTiWenDingData& d = Data();
    if (!d.IsHostMode()) d.RebuildFixedNodes();
    if (m_tianTu.IsCreated()) m_tianTu.Refresh();
    FormGivenCircle();
    DrawSketch();
}

void CDlgZTWDInput::OnSize(ui::Size client) {
    if (!m_tab.IsCreated() || !m_preview.IsCreated()) return;
    // At its layout's size or more the page grows as every input page does.
    CToolInputPage::OnSize(client);
    const ui::Rect tab = m_tab.GetRect();
    const ui::Rect preview = m_preview.GetRect();
    const int margin = preview.left;
    const int gap = tab.top - preview.bottom;
    // If the tab control with its margin already fits the client area, the base layout stands.
    // What follows is for a window smaller than that.
    if (tab.right + margin <= client.cx && tab.bottom + margin <= client.cy) return;
    // The tabs keep their height but take at most three fifths of the window. For a client height
    // of 200, a tab height of 135, margin 7 and gap 11, the tabs get 120 and start at 73, and the
    // preview ends at 62.
    const int tabHeight = std::min(tab.bottom - tab.top, client.cy * 3 / 5);
    const int right = client.cx - margin;
    const int tabTop = client.cy - margin - tabHeight;
    // The bottom edge never rises above the top, so in a very low window the preview shrinks to no
    // height instead of a negative one.
    m_preview.Move({margin, preview.top, right, std::max(preview.top, tabTop - gap)}, true);
    m_tab.Move({margin, tabTop, right, tabTop + tabHeight}, true);
    RebuildTabs();
    m_preview.All();
}

void CDlgZTWDInput::DrawInputSketch(CBase_SGT& canvas, int, float x0, float y0, float scale) {
    Data().DrawInput(&canvas, Route(), x0, y0, scale);
}

// The pages are refreshed before OnDataChanged redraws the sketch; the interlayer controls follow
// at the end, taken anew from the data.
void CDlgZTWDInput::RefreshAll() {
    if (!m_pData) return;
    if (m_jiBen.IsCreated()) m_jiBen.Refresh();
    if (m_yuanTu.IsCreated()) m_yuanTu.Refresh();
    if (m_kaiWa.IsCreated()) m_kaiWa.Refresh();
    if (m_tianTu.IsCreated()) m_tianTu.Refresh();
    if (m_qiTa.IsCreated()) m_qiTa.Refresh();
    OnDataChanged();
    if (m_qiTa.IsCreated()) {
        m_qiTa.m_bCheck = Data().m_bJiaCeng;
        m_qiTa.ShowInterlayer();
        m_qiTa.SetInterlayerState();
    }
}

void CDlgZTWDInput::OnTimeTableChanged(ui::WPARAM which) {
    if (!m_pData) return;
    CZhengTiWenDingData& d = Data();
    if (which == kLoadsChanged) {
        if (m_qiTa.IsCreated()) m_qiTa.Refresh();
    } else if (which == kWaterLevelChanged) {
        // The data's water line is reset first, so that the page reads the new line when it
        // refreshes its water part.
        d.ResetShuiWeiXian();
        if (m_kaiWa.IsCreated()) m_kaiWa.RefreshWater();
    } else if (which == kCraneCaseChanged) {
        const auto r = static_cast<std::size_t>(Route());
        // The two counts less one are the last indices of the concentrated and distributed lists:
        // 4 loads give 3.
        d.AddMenJiHeZai(Route(), d.m_nJiZhongNum[r] - 1, d.m_nFenBuNum[r] - 1, 0);
        if (m_qiTa.IsCreated()) m_qiTa.Refresh();
    }
}

void CDlgZTWDInput::OnPickButton(ui::WPARAM cell, ui::LPARAM code) {
    if (!m_pData) return;
    const CZTWDHuaDongMian& target = Data().m_HuaDongMian[static_cast<std::size_t>(Route())];
    // Both flags are set anew for every button, which clears those of an earlier pick. They cannot
    // both be 1, as one needs nMuBiao 1 and the other 0.
    m_bPickCircle = target.nMuBiao == 1 && code == gravitymodel::kPickCircle ? 1 : 0;
    m_bPickRange = target.nMuBiao == 0 && target.bFanWei && code == gravitymodel::kPickRect ? 1 : 0;
    if (m_catch.ShowPick(cell, static_cast<long>(code)) == 1) Send(ui::kMsgDataChanged, 0, 0);
}

// MonitorMouse decides: 0 returns 1 with nothing changed, a negative result returns 0, and a
// positive one has its geometry stored in the target.
ui::LRESULT CDlgZTWDInput::OnPreviewMouse(ui::WPARAM event) {
    const int r = m_catch.MonitorMouse(static_cast<unsigned>(event));
    if (r == 0) return 1;
    if (r < 0 || !m_pData) return 0;
    CZTWDHuaDongMian& target = Data().m_HuaDongMian[static_cast<std::size_t>(Route())];
    if (m_bPickCircle) {
        double x = 0.0, y = 0.0, radius = 0.0;
        // If no circle is available yet, centre and radius keep their former values.
        if (m_catch.GetCatchCircle(x, y, radius)) {
            target.dXc = x;
            target.dYc = y;
            target.dR = radius;
        }
    } else if (m_bPickRange) {
        m_catch.GetCatchRect(target.dX1, target.dY1, target.dX2, target.dY2);
    }
    Send(ui::kMsgDataChanged, 0, 0);
    if (r == 2) {
        // The table's edit position is packed into one value, row in the upper half and column in
        // the lower 16 bits: row 3, column 2 gives 0x30002. The mask keeps a negative column from
        // spilling into the row.
        const auto [row, column] = m_jiBen.m_huaDongMianTable.GetEditPos();
        Send(ui::kMsgRefresh, (static_cast<ui::WPARAM>(row) << 16) | static_cast<ui::WPARAM>(column & 0xFFFF),
             kPickRefresh);
    }
    return 0;
}
