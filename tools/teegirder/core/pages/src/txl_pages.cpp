// The T-beam's tabs and input page.

#include "teegirder/txl_pages.h"

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

namespace txlpage {

namespace {
using ui::Kind;
namespace st = ui::style;
// Buttons with this style are neither visible nor usable; they hold the id that CreateEasyTable is
// given for the grid.
constexpr unsigned kGridPlaceholder = st::Hidden | st::Disabled;
const ui::DialogFont kFont{"宋体", 10};
}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid
// for the page constructed from it.
const ui::DialogTemplate& BasicTabTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kBasicTabId, "", {209, 235}, kFont, st::Child,
        {{kBasicGridId, Kind::PushButton, "IDC_BTN_TXL_JBCS", {5, 5, 200, 225}, kGridPlaceholder}}});
    return tmpl;
}

// The parts are stacked with gaps of 4 units: the kinds grid ends at 10 + 65 = 75 and the rows
// grid starts at 79, which ends at 145 with the group box at 149. The estimate's text, 160 to 212,
// stays inside the box, which ends at 215. Changing one height means moving what lies below it.
const ui::DialogTemplate& SteelTabTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kSteelTabId, "", {210, 220}, kFont, st::Child,
        {{kKindsGridId, Kind::PushButton, "TAB", {5, 10, 200, 65}, kGridPlaceholder},
         {kRowsGridId, Kind::PushButton, "TAB", {5, 79, 200, 66}, kGridPlaceholder},
         {-1, Kind::GroupBox, "估算预应力钢筋面积", {5, 149, 200, 66}},
         {prestresskit::kEstimateTextId, Kind::Static, "", {8, 160, 194, 52}}}});
    return tmpl;
}

}  // namespace txlpage

CDlgTXLJBCS::CDlgTXLJBCS() : CToolSubPage(txlpage::BasicTabTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // The tab's own table is brought up to date first, then the input page hears of the change
        // and is asked to refresh. The page's RefreshBasicTab calls Refresh directly and not
        // through this message, so it does not set off the forwarding again.
        Refresh();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        return 0;
    });
}

bool CDlgTXLJBCS::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // The table needs its data before it is created, because it fills no rows while the pointer is
    // null.
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, txlpage::kBasicGridId, 5);
    return true;
}

void CDlgTXLJBCS::Refresh() {
    // A refresh may come before the tab has been initialised; it is then ignored.
    if (m_table.IsCreated()) m_table.UpdateTable();
}

CDlgTXLPeiJin::CDlgTXLPeiJin() : CToolSubPage(txlpage::SteelTabTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
    // The kinds grid names the kind whose rows the second grid shows.
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM kind, ui::LPARAM from) -> ui::LRESULT {
        // The message carries its sender's address. The grid is cast to ui::Window* first so that
        // the address of the same base object is compared, and selections from any other sender,
        // such as the rows grid, are ignored.
        if (from == reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&m_kinds))) {
            // Stored even if the rows grid does not exist yet, so that it starts with the chosen
            // kind when it is created.
            m_rows.m_nKind = static_cast<int>(kind);
            if (m_rows.IsCreated()) m_rows.UpdateTable();
        }
        return 0;
    });
}

bool CDlgTXLPeiJin::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_kinds.m_pData = m_pData;
    m_rows.m_pData = m_pData;
    CreateEasyTable(this, &m_kinds, txlpage::kKindsGridId, 5);
    CreateEasyTable(this, &m_rows, txlpage::kRowsGridId, 5);
    // Comes after the base initialisation because the estimate is written straight into a control
    // of the dialog.
    UpdateEstimate();
    return true;
}

void CDlgTXLPeiJin::DoDataExchange(ui::DataExchange& dx) {
    CToolSubPage::DoDataExchange(dx);
    ui::DDX_Text(dx, prestresskit::kEstimateTextId, m_strEstimate);
}

void CDlgTXLPeiJin::Refresh() {
    if (m_kinds.IsCreated()) m_kinds.UpdateTable();
    if (m_rows.IsCreated()) m_rows.UpdateTable();
    UpdateEstimate();
}

void CDlgTXLPeiJin::UpdateEstimate() {
    if (!m_pData) return;
    CTXLJiSuan calc;
    // A calculator made for this call alone does the estimate, so no result of it is kept between
    // refreshes except the text.
    m_strEstimate = prestresskit::SteelAreaEstimate(calc, *m_pData, "不考虑受压区的预应力钢筋, 只考虑普通钢筋时估算\r\n");
    // False moves the data towards the controls: DoDataExchange puts m_strEstimate into the static
    // text.
    UpdateData(false);
}

CDlgTXLInput::CDlgTXLInput() : CPrestressInputPage("IDR_TXL") {}

bool CDlgTXLInput::CreateToolTabs(ui::Window& page) {
    // Both tabs get the data before Create, as their initialisation hands the pointer on to the
    // tables. BeamData gives null if the page's data is of another type.
    m_basic.m_pData = BeamData();
    m_steel.m_pData = BeamData();
    // The steel tab is not created if the basic tab fails, and either failure is reported as
    // false.
    return m_basic.Create(&page) && m_steel.Create(&page);
}

void CDlgTXLInput::DrawSection(CBase_SGT& canvas) {
    if (CTXLData* d = BeamData()) d->DrawSection(&canvas);
}
