/*
 * Builds a modal message box from a fixed template and ties its OK button to the state of the
 * warnings. The text is cut and stored before the dialog opens, then loaded into the rich text
 * view during initialisation. A click on the check box goes through the data exchange into
 * m_bIgnoreWarn, from which EnableOk works out the button again.
 */
#include "piermodel/dlg_check.h"

#include <calcframe/rich_edit.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <winport/encoding.h>

namespace {

using ui::Kind;
namespace st = ui::style;

const ui::DialogTemplate& CheckDialogTemplate() {
    static const ui::DialogTemplate tmpl{
        CDlgCheck::kTemplateId,
        "数检结果",
        {279, 238},
        {"宋体", 10},
        st::Caption | st::SysMenu | st::ModalFrame,
        {{ui::IDOK, Kind::PushButton, "确定", {37, 217, 50, 14}, st::Default | st::TabStop},
         {ui::IDCANCEL, Kind::PushButton, "取消", {120, 217, 50, 14}, st::TabStop},
         {CDlgCheck::kIdMessages, Kind::RichText, "", {8, 7, 261, 170},
          st::MultiLine | st::ReadOnly | st::Border | st::TabStop},
         {CDlgCheck::kIdIgnoreWarnings, Kind::CheckBox, "忽略警告(注：若不勾选，则认为警告即错误)", {9, 190, 165, 10},
          st::TabStop},
         {CDlgCheck::kIdReturn, Kind::PushButton, "返回", {196, 217, 50, 14}, st::TabStop}}};
    return tmpl;
}

}  // namespace

CDlgCheck::CDlgCheck(ui::Window* owner) : ui::Dialog(CheckDialogTemplate(), owner) {
    // UpdateData has to come first: it fills m_bIgnoreWarn through DoDataExchange, and EnableOk
    // reads that member, not the check box.
    OnNotify(kIdIgnoreWarnings, ui::Notify::Clicked, [this](const ui::Notification&) {
        UpdateData(true);
        EnableOk();
    });
    // The dialog ends with the same code as cancel, so m_bReturn is what tells the two apart.
    OnCommand(kIdReturn, [this] {
        m_bReturn = 1;
        EndDialog(ui::IDCANCEL);
    });
}

void CDlgCheck::SetInfo(const std::string& text) { m_szInfo = winport::CutToGbkBytes(text, kMaxInfoBytes); }

bool CDlgCheck::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (auto* view = dynamic_cast<ui::RichText*>(FindControl(kIdMessages))) {
        view->SelectAll();
        view->Clear();
        // Read-only is lifted just for loading the text and set again straight after.
        view->SetReadOnly(false);
        LoadTextToRichEdit(view, m_szInfo);
        view->SetReadOnly(true);
    }
    if (m_nBtnMode == 1)
        if (ui::Window* cancel = FindControl(ui::IDCANCEL)) cancel->Show(ui::ShowCmd::Hide);
    if (m_nBtnMode == 2)
        if (ui::Window* back = FindControl(kIdReturn)) back->Show(ui::ShowCmd::Hide);
    EnableOk();
    return true;
}

void CDlgCheck::DoDataExchange(ui::DataExchange& dx) { ui::DDX_Check(dx, kIdIgnoreWarnings, m_bIgnoreWarn); }

void CDlgCheck::EnableOk() {
    if (ui::Window* ok = FindControl(ui::IDOK)) ok->Enable(m_bOnlyWarn != 0 && m_bIgnoreWarn != 0);
}
