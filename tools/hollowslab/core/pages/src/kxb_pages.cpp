// The hollow-core slab's tabs and input page.

#include "hollowslab/kxb_pages.h"

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

namespace kxbpage {

namespace {
using ui::Kind;
namespace st = ui::style;
// The grid buttons are hidden and disabled: they serve as placeholders whose ids are passed to
// CreateEasyTable.
constexpr unsigned kGridPlaceholder = st::Hidden | st::Disabled;
const ui::DialogFont kFont{"宋体", 10};
}  // namespace

const ui::DialogTemplate& BasicTabTemplate() {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid for the pages.
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kBasicTabId, "", {209, 235}, kFont, st::Child,
        {{kBasicGridId, Kind::PushButton, "IDC_BTN_KXB_JBCS", {5, 5, 200, 225}, kGridPlaceholder}}});
    return tmpl;
}

const ui::DialogTemplate& SteelTabTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kSteelTabId, "", {209, 220}, kFont, st::Child,
        {{kSteelGridId, Kind::PushButton, "IDC_BTN_KXB_PJCS", {5, 10, 200, 119}, kGridPlaceholder},
         {-1, Kind::GroupBox, "估算钢筋面积", {5, 137, 200, 78}},
         {prestresskit::kEstimateTextId, Kind::Static, "", {8, 155, 194, 53}}}});
    return tmpl;
}

}  // namespace kxbpage

CDlgKXBJBCS::CDlgKXBJBCS() : CToolSubPage(kxbpage::BasicTabTemplate()) {
    // The table is refilled before the input page is told, since one edit can alter other values
    // and the rows themselves: setting the hole count from 4 to 0 drops three rows.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        return 0;
    });
}

bool CDlgKXBJBCS::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // The table needs its data before it is created, because a fill without data leaves it with no
    // rows.
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kxbpage::kBasicGridId, 5);
    return true;
}

void CDlgKXBJBCS::Refresh() {
    // A refresh may arrive before the grid exists; it is then skipped, and the fill waits for the
    // grid's creation.
    if (m_table.IsCreated()) m_table.UpdateTable();
}

CDlgKXBPJCS::CDlgKXBPJCS() : CToolSubPage(kxbpage::SteelTabTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (m_table.IsCreated()) m_table.UpdateTable();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        UpdateEstimate();
        return 0;
    });
}

bool CDlgKXBPJCS::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kxbpage::kSteelGridId, 5);
    UpdateEstimate();
    return true;
}

void CDlgKXBPJCS::DoDataExchange(ui::DataExchange& dx) {
    CToolSubPage::DoDataExchange(dx);
    ui::DDX_Text(dx, prestresskit::kEstimateTextId, m_strEstimate);
}

void CDlgKXBPJCS::Refresh() {
    if (m_table.IsCreated()) m_table.UpdateTable();
    UpdateEstimate();
}

// A new calculation object is used each time, so no state carries over from an earlier estimate.
// The text goes into m_strEstimate first, and UpdateData(false) then passes it to the control
// through DoDataExchange.
void CDlgKXBPJCS::UpdateEstimate() {
    if (!m_pData) return;
    CKXBJiSuan calc;
    m_strEstimate = prestresskit::SteelAreaEstimate(calc, *m_pData, "不考虑受压区的预应力钢筋，只考虑非预应力钢筋时估算\r\n");
    UpdateData(false);
}

CDlgKXBInput::CDlgKXBInput() : CPrestressInputPage("IDR_KXB") {}

bool CDlgKXBInput::CreateToolTabs(ui::Window& page) {
    // Both tabs get the data before Create, as their OnInitDialog hands the pointer to the table
    // and the estimate. SlabData() is null when the page's data is not a slab; the tables then
    // stay empty and the estimate is skipped. If the first tab fails, the second is not created.
    m_basic.m_pData = SlabData();
    m_steel.m_pData = SlabData();
    return m_basic.Create(&page) && m_steel.Create(&page);
}

void CDlgKXBInput::DrawSection(CBase_SGT& canvas) {
    if (CKXBData* d = SlabData()) d->DrawSection(&canvas);
}
