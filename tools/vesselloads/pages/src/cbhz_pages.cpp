// The ship-load input page, its basic page and its ship pages.

#include <algorithm>
#include <span>
#include <string>

#include <calcframe/easy_input.h>
#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <winport/format.h>

#include "vesselloads/cbhz_pages.h"

using namespace vesselloads;

namespace {

using ui::Kind;

// Lays out the tool's input page: a tab control with the basic page first and one parameter page
// for each ship in use. The pages and their tables hold pointers into the one data object, so
// edits land there without a copy step. Changing the ship count on the basic page sends a refresh
// message, on which the input page rebuilds its ship pages and tabs. The data pointers must be set
// before a page is created, because its OnInitDialog passes them on to the tables.
constexpr unsigned kHiddenDisabled = ui::style::Hidden | ui::style::Disabled;

const ui::DialogTemplate kInputTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kInputPageId, "", {377, 270}, {"宋体", 10}, ui::style::Child,
    {{kTabId, Kind::Static, "", {7, 7, 363, 256}},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

// The hidden, disabled buttons are placeholders: OnInitDialog creates each table on the id of one
// of them. The ship count button is hidden but not disabled, so showing it is enough to make it
// usable.
const ui::DialogTemplate kBasicTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kBasicPageId, "基本信息", {368, 234}, {"宋体", 10}, ui::style::Child,
    {{kBerthTableId, Kind::PushButton, "IDC_BTN_QYNMBG", {4, 5, 357, 27}, kHiddenDisabled},
     {-1, Kind::Static, "设计水位", {4, 39, 52, 10}},
     {kLevelTableId, Kind::PushButton, "IDC_BTN_SW", {4, 49, 133, 83}, kHiddenDisabled},
     {-1, Kind::Static, "设计风速", {145, 39, 52, 10}},
     {kWindTableId, Kind::PushButton, "IDC_BTN_FENG", {143, 49, 101, 83}, kHiddenDisabled},
     {-1, Kind::Static, "水流信息", {250, 39, 52, 10}},
     {kCurrentTableId, Kind::PushButton, "IDC_BTN_SL", {249, 49, 112, 88}, kHiddenDisabled},
     {-1, Kind::Static, "设计船型", {4, 144, 52, 10}},
     {kShipCountButtonId, Kind::PushButton, "修改船型数", {229, 140, 55, 12}, ui::style::Hidden},
     {kShipListTableId, Kind::PushButton, "IDC_BTN_CX", {4, 155, 357, 72}, kHiddenDisabled},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

const ui::DialogTemplate kShipTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kShipPageId, "", {374, 251}, {"宋体", 10}, ui::style::Child,
    {{kShipTableId, Kind::PushButton, "IDC_BTN_SHIPINFO", {7, 3, 350, 225}, kHiddenDisabled},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

// The index counts from 0 and the title from 1, so index 0 reads 船型1参数.
std::string ShipTabTitle(int index) { return winport::Format("船型%d参数", index + 1); }

}  // namespace

// --- Basic page --------------------------------------------------------

CDlgJiBenXinXi::CDlgJiBenXinXi() : CToolSubPage(kBasicTemplate) {
    // 0x1601 goes on to the input page (the sub-page forwarders).
    OnCommand(kShipCountButtonId, [this] { ChangeShipCount(); });
}

bool CDlgJiBenXinXi::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_berthTable.m_pData = m_pData;
    m_levelTable.m_pData = m_pData;
    m_windTable.m_pData = m_pData;
    m_currentTable.m_pShuiLiu = m_pData ? &m_pData->ShuiLiu : nullptr;
    CreateEasyTable(this, &m_berthTable, kBerthTableId, 5);
    CreateEasyTable(this, &m_levelTable, kLevelTableId, 5);
    CreateEasyTable(this, &m_windTable, kWindTableId, 5);
    CreateEasyTable(this, &m_currentTable, kCurrentTableId, 5);
    if (ui::Window* button = GetDlgItem(kShipCountButtonId))
        button->Show(m_berthTable.m_bStandAlone ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    FillShipList();
    CreateEasyTable(this, &m_shipTable, kShipListTableId, 5);
    RefreshTables();
    return true;
}

// The list holds raw pointers into the data's ship blocks, so it has to be rebuilt when the data
// or the ship count changes. Without data it is left empty.
void CDlgJiBenXinXi::FillShipList() {
    m_shipTable.m_aShips.clear();
    if (!m_pData) return;
    for (int s = 0; s < m_pData->UsedShips(); ++s)
        m_shipTable.m_aShips.push_back(&m_pData->Ships[static_cast<std::size_t>(s)].ShipA.Info);
}

void CDlgJiBenXinXi::RefreshTables() {
    FillShipList();
    // Tables whose window does not exist yet are passed over, so a refresh may come before the
    // page is complete.
    for (CEasyTableWnd* table : std::initializer_list<CEasyTableWnd*>{&m_berthTable, &m_levelTable, &m_windTable,
                                                                      &m_currentTable, &m_shipTable})
        if (table->IsCreated()) table->UpdateTable();
}

void CDlgJiBenXinXi::ChangeShipCount() {
    if (!m_pData) return;
    // The form edits a copy, and the data changes only when the form returns 1; abandoning it
    // leaves the count as it was.
    int count = m_pData->ShipCount;
    CEasyInput form(120, 100);
    form.AddInt("船型数", &count)->SetLimit(1, CChuanBoHeZaiData::kMaxShips);
    if (form.DoInput("修改船型数") == 1) m_pData->ShipCount = count;
    RefreshTables();
    // Sent after the count is stored, because the input page compares that count with its pages
    // when the message arrives.
    Send(ui::kMsgRefresh, 0, 0);
}

// --- Ship page ----------------------------------------------------------

CDlgChuanXingCanShu::CDlgChuanXingCanShu() : CToolSubPage(kShipTemplate) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (m_table.IsCreated()) m_table.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        // The cell's row is in the high 16 bits and its column in the low 16: 0x00050002 is row 5,
        // column 2.
        const auto cell = static_cast<unsigned long>(w);
        OnShipButton(static_cast<int>((cell >> 16) & 0xFFFF), static_cast<int>(cell & 0xFFFF), static_cast<int>(l));
        return 0;
    });
}

bool CDlgChuanXingCanShu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // The table works from its own copies of the pointer and wharf type, so they are handed over
    // before its first fill.
    m_table.m_pShip = m_pShip;
    m_table.m_nWharfType = m_nWharfType;
    CreateEasyTable(this, &m_table, kShipTableId, 5);
    m_table.UpdateTable();
    return true;
}

bool CDlgChuanXingCanShu::OnShipButton(int row, int column, int code) {
    if (!m_pShip) return false;
    CPDQWShip& ship = m_pShip->ShipA;
    auto& states = ship.States;
    // The states are indexed 0 full, 1 half, 2 ballast and 3 light, which is not the order of the
    // button codes.
    const double full = states[0].Displacement;
    const double light = states[3].Displacement;
    switch (code) {
        case kFullDisplacementCode: CPDQWShip::DoCalM(0, ship.DW, states[0].Displacement); break;
        case kLightDisplacementCode: CPDQWShip::DoCalM(3, ship.DW, states[3].Displacement); break;
        // Ballast lies a third and half load a half of the way from light to full: light 15000 and
        // full 60000 give 30000 and 37500.
        case kBallastDisplacementCode: states[2].Displacement = light + (full - light) / 3.0; break;
        case kHalfDisplacementCode: states[1].Displacement = light + (full - light) / 2.0; break;
        default: {
            // Wind areas: full, ballast, half in the order of the codes.
            constexpr int states3[] = {0, 2, 1};
            // Doubles as the found mark: -1 means no code matched, 1 asks for the Axw area and 0
            // for the Ayw area.
            int lateral = -1;
            int state = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                if (code == kAxwCodes[k]) lateral = 1;
                if (code == kAywCodes[k]) lateral = 0;
                if (code == kAxwCodes[k] || code == kAywCodes[k]) state = states3[k];
            }
            // An unknown code returns before anything is calculated or the table is refilled.
            if (lateral < 0) return false;
            CPDQWShip::DoCalAw(&ship, state, lateral);
        }
    }
    m_table.UpdateTable();
    // The refill comes first, then the edit goes back to the cell whose button was pressed.
    m_table.MoveEdit(row, column);
    return true;
}

// --- Input page ---------------------------------------------------------

CDlgChuanBoHeZai::CDlgChuanBoHeZai() : CToolInputPage(kInputTemplate, kTabId, -1) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        FollowShipCount();
        return 0;
    });
}

// Gives null when there is no data or it is of another type. AddShipPage does not check, so its
// callers must.
CChuanBoHeZaiData* CDlgChuanBoHeZai::Data() const { return dynamic_cast<CChuanBoHeZaiData*>(m_pData); }

bool CDlgChuanBoHeZai::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_basic.m_levelTable.m_bStandAlone = m_bStandAlone;
    m_basic.m_windTable.m_bStandAlone = m_bStandAlone;
    m_basic.m_berthTable.m_bStandAlone = m_bStandAlone;
    if (!m_bStandAlone) {
        m_basic.m_currentTable.SetTableState(2);
        m_basic.m_shipTable.SetTableState(2);
    }
    return true;
}

// Ship pages are members that are reused when the count falls and rises again, so only the first
// use creates a window. The table's pointers are set here as well because OnInitDialog will not
// run again for an existing page.
int CDlgChuanBoHeZai::AddShipPage(int index) {
    CChuanBoHeZaiData* data = Data();
    CDlgChuanXingCanShu& page = ShipPage(index);
    page.m_pShip = &data->Ships[static_cast<std::size_t>(index)];
    page.m_nWharfType = data->WharfType;
    page.m_table.m_pShip = page.m_pShip;
    page.m_table.m_nWharfType = page.m_nWharfType;
    if (!page.IsCreated() && !page.Create(this)) return 0;
    return RegisterPage(ShipTabTitle(index), &page);
}

int CDlgChuanBoHeZai::CreateSubPages() {
    CChuanBoHeZaiData* data = Data();
    if (!data) return 0;
    m_basic.m_pData = data;
    if (!m_basic.Create(this)) return 0;
    // Registered first, so the basic page has index 0 and ship s has index s + 1; FollowShipCount
    // relies on this.
    RegisterPage("基本信息", &m_basic);
    for (int s = 0; s < data->UsedShips(); ++s)
        if (!AddShipPage(s)) return 0;
    return 1;
}

void CDlgChuanBoHeZai::FollowShipCount() {
    CChuanBoHeZaiData* data = Data();
    if (!data) return;
    // One page more than there are ships, for the basic page: 3 ships need 4 pages. With a
    // matching count the tabs and the selection are left alone.
    if (GetPageCount() != data->UsedShips() + 1) {
        // Keeps the basic page and drops all ship pages from the list; their windows remain and
        // are taken up again by AddShipPage.
        TruncatePages(1);
        for (int s = 0; s < data->UsedShips(); ++s) AddShipPage(s);
        m_tab.DeleteAllItems();
        for (int i = 0; i < GetPageCount(); ++i) AddTabPage(&m_tab, GetPageTitle(i), GetPage(i));
        // Hides every ship window, including those no longer in the list, which no tab could hide
        // any more.
        for (CDlgChuanXingCanShu& page : m_ships)
            if (page.IsCreated()) page.Show(ui::ShowCmd::Hide);
        m_tab.SetCurSel(0);
        // Called directly so that the page shown agrees with the tab just selected.
        OnSelChangeTab();
    }
    // Runs even when the count is unchanged, so other edits on the basic page also reach the ship
    // tables.
    for (int s = 0; s < data->UsedShips(); ++s)
        if (ShipPage(s).m_table.IsCreated()) ShipPage(s).m_table.UpdateTable();
}

void CDlgChuanBoHeZai::RefreshAll() {
    m_basic.RefreshTables();
    CChuanBoHeZaiData* data = Data();
    for (int s = 0; data && s < data->UsedShips(); ++s)
        if (ShipPage(s).m_table.IsCreated()) ShipPage(s).m_table.UpdateTable();
    // Reaches this page's own refresh handler, which adjusts the ship pages if the data now has a
    // different ship count.
    Send(ui::kMsgRefresh, 0, 0);
}
