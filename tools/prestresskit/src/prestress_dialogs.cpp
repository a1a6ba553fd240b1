// The prestress and other-parameter tabs and the indirect reinforcement.

#include "prestresskit/prestress_dialogs.h"

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

namespace prestresskit {

namespace {
using ui::Kind;
namespace st = ui::style;
// Implements two tabs and a modal dialog, each editing one CWanQuData in place through a grid. The
// data pointer must be set before the window is created, because OnInitDialog hands it to the grid
// and then creates the grid over a hidden, disabled placeholder button. Later refreshes go through
// UpdateTable, which the tabs call only once their grid exists. In the dialog the chosen form
// travels from the radios to m_nForm and on to the member's nIndirectForm, which also decides
// whether the grid is visible.
constexpr unsigned kGridPlaceholder = st::Hidden | st::Disabled;
const ui::DialogFont kFont{"宋体", 10};
}  // namespace

const ui::DialogTemplate& PrestressTabTemplate() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kPrestressTabId, "", {230, 220}, kFont, st::Child,
        {{kGridPlaceholderId, Kind::PushButton, "TAB", {5, 10, 220, 205}, kGridPlaceholder}}});
    return tmpl;
}

const ui::DialogTemplate& OtherTabTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kOtherTabId, "", {217, 225}, kFont, st::Child,
        {{kGridPlaceholderId, Kind::PushButton, "TAB", {5, 5, 200, 215}, kGridPlaceholder},
         {kIndirectButtonId, Kind::PushButton, ">", {204, 139, 8, 10}, st::TabStop}}});
    return tmpl;
}

// The three radios must stay together and in this order, with Group on the first only: DDX_Radio
// numbers them from there, giving 0 for none, 1 for mesh and 2 for spiral, the values stored in
// nIndirectForm.
const ui::DialogTemplate& IndirectDialogTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kIndirectDialogId, "间接钢筋的配置", {180, 118}, kFont,
        st::Popup | st::Caption | st::SysMenu | st::ModalFrame,
        {{-1, Kind::GroupBox, "间接钢筋形式", {13, 7, 160, 27}},
         {kFormNoneId, Kind::Radio, "不配置", {20, 18, 40, 10}, st::Group | st::TabStop},
         {kFormMeshId, Kind::Radio, "方格网钢筋", {64, 18, 52, 10}},
         {kFormSpiralId, Kind::Radio, "螺旋式钢筋", {118, 18, 52, 10}},
         {kIndirectGridId, Kind::PushButton, "TAB", {13, 43, 160, 44}, kGridPlaceholder},
         {ui::IDOK, Kind::PushButton, "确定", {68, 95, 45, 15}, st::Default | st::TabStop}}});
    return tmpl;
}

bool OffersIndirectReinforcement(const CWanQuData& data) {
    return data.nTensionMethod == 1 && data.bLocalCompression != 0;
}

}  // namespace prestresskit

CDlgYYLCanShu::CDlgYYLCanShu() : CToolSubPage(prestresskit::PrestressTabTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // A change here can affect other tabs, such as whether the indirect button is offered, so
        // the input page hears of it first. CPrestressInputPage answers by calling Refresh
        // directly, not by sending this message back, so the two do not loop.
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        Refresh();
        return 0;
    });
    for (unsigned msg : {ui::kMsgRowSelected, 0x1616u})
        OnMessage(msg, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgYYLCanShu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, prestresskit::kGridPlaceholderId, 5);
    return true;
}

void CDlgYYLCanShu::Refresh() {
    if (m_table.IsCreated()) m_table.UpdateTable();
}

CDlgQiTaCanShu::CDlgQiTaCanShu() : CToolSubPage(prestresskit::OtherTabTemplate()) {
    // Unlike the prestress tab, this one refreshes only itself and does not pass the message on.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Refresh();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnCommand(prestresskit::kIndirectButtonId, [this] { OnIndirectButton(); });
}

bool CDlgQiTaCanShu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, prestresskit::kGridPlaceholderId, 5);
    return true;
}

void CDlgQiTaCanShu::Refresh() {
    // The button depends on values edited elsewhere, so its visibility is worked out again on each
    // refresh. Without data it is hidden.
    if (ui::Window* button = GetDlgItem(prestresskit::kIndirectButtonId))
        button->Show(m_pData && prestresskit::OffersIndirectReinforcement(*m_pData) ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    if (m_table.IsCreated()) m_table.UpdateTable();
}

void CDlgQiTaCanShu::OnIndirectButton() {
    // A negative form means the dialog is not opened at all.
    if (!m_pData || m_pData->nIndirectForm < 0) return;
    // Refresh hides the button for this method, but the handler still checks for itself and
    // explains why there is nothing to set.
    if (m_pData->nTensionMethod == 0) {
        ui::MessageBox(this, "对于先张法, 可以不考虑局部受压验算.", nullptr, ui::MB_OK);
        return;
    }
    CDlgJianJieGangJin dialog(m_pData);
    // OnFormClicked has already stored each clicked form, so this repeats the final one. Leaving
    // the dialog without OK does not bring back the earlier form.
    if (dialog.DoModal() == ui::IDOK) m_pData->nIndirectForm = dialog.m_nForm;
}

CDlgJianJieGangJin::CDlgJianJieGangJin(CWanQuData* data)
    : ui::Dialog(prestresskit::IndirectDialogTemplate()), m_pData(data) {
    // One handler serves all three radios, because it reads the selection back through the data
    // exchange.
    for (int id : {prestresskit::kFormNoneId, prestresskit::kFormMeshId, prestresskit::kFormSpiralId})
        OnCommand(id, [this] { OnFormClicked(); });
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (m_table.IsCreated()) m_table.UpdateTable();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgJianJieGangJin::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Has to be set before UpdateData(false) below, which carries it to the radios. Without data
    // the form counts as none.
    m_nForm = m_pData ? m_pData->nIndirectForm : 0;
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, prestresskit::kIndirectGridId, 5);
    // The grid is always created but filled and shown only for a real form, so a later click can
    // bring it up without creating it.
    if (m_nForm > 0) m_table.UpdateTable();
    m_table.Show(m_nForm > 0 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
    UpdateData(false);
    return true;
}

void CDlgJianJieGangJin::DoDataExchange(ui::DataExchange& dx) {
    ui::Dialog::DoDataExchange(dx);
    ui::DDX_Radio(dx, prestresskit::kFormNoneId, m_nForm);
}

// The order matters: the radio is read first, then stored in the member, and only then is the grid
// refilled from that member. Clicking the mesh radio sets m_nForm and nIndirectForm to 1 and shows
// the grid; clicking none stores 0 and hides it without a refill.
void CDlgJianJieGangJin::OnFormClicked() {
    UpdateData(true);
    if (m_pData) m_pData->nIndirectForm = m_nForm;
    if (m_nForm == 0) {
        m_table.Show(ui::ShowCmd::Hide);
        return;
    }
    m_table.UpdateTable();
    m_table.Show(ui::ShowCmd::Show);
}
