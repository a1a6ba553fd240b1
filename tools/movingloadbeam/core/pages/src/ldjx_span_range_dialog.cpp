// The range choice of the two copy dialogs.

#include <string>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <ui/controls.h>

#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

namespace {

// Null both when the dialog has no such control and when the control is not a combo box, so
// callers test the result.
ui::ComboBox* Combo(ui::Dialog& dialog, int id) { return dynamic_cast<ui::ComboBox*>(dialog.GetDlgItem(id)); }

}  // namespace

bool CLdjxSpanRangeDialog::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    for (int id : {ldjxpage::kFromComboId, ldjxpage::kToComboId}) {
        ui::ComboBox* combo = Combo(*this, id);
        if (!combo) continue;
        combo->ResetContent();
        // Entries go in span order, so the index is the zero-based span number: "第3跨" has index 2,
        // and OnOK stores that index unchanged.
        for (int k = 1; k <= m_nKuaCount; ++k) combo->AddString(calcframe::FormatTyped("第%d跨", k));
        // The range starts as the whole beam: 0 and 2 for three spans.
        combo->SetCurSel(id == ldjxpage::kFromComboId ? 0 : m_nKuaCount - 1);
    }
    return true;
}

void CLdjxSpanRangeDialog::OnOK() {
    if (!UpdateData(true)) return;
    ui::ComboBox* from = Combo(*this, ldjxpage::kFromComboId);
    ui::ComboBox* to = Combo(*this, ldjxpage::kToComboId);
    const int first = from ? from->GetCurSel() : 0;
    const int last = to ? to->GetCurSel() : m_nKuaCount - 1;
    // Equal ends pass and mean a single span. A reversed range returns before m_nFrom and m_nTo
    // change, and the dialog stays open.
    if (last < first) {
        tell_error(301, "起始跨号不能大于终止跨号!");
        return;
    }
    m_nFrom = first;
    m_nTo = last;
    EndDialog(ui::IDOK);
}

CDlgLdjxCopyKua::CDlgLdjxCopyKua() : CLdjxSpanRangeDialog(ldjxpage::CopySpanTemplate()) {}

bool CDlgLdjxCopyKua::OnInitDialog() {
    CLdjxSpanRangeDialog::OnInitDialog();
    // m_nCurKua is printed without adding 1, so it has to hold the number as the user counts
    // spans.
    SetText(calcframe::FormatTyped("将第 %d 跨数据复制到其它跨", m_nCurKua));
    return true;
}

void CDlgLdjxCopyKua::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, ldjxpage::kCopyLengthCheckId, m_bLengthSection);
    ui::DDX_Check(dx, ldjxpage::kCopyLoadsCheckId, m_bLoads);
    ui::DDX_Check(dx, ldjxpage::kCopyLateralCheckId, m_bLateral);
    ui::DDX_Check(dx, ldjxpage::kCopySupportCheckId, m_bSupport);
}

CDlgLdjxCopyHeZai::CDlgLdjxCopyHeZai() : CLdjxSpanRangeDialog(ldjxpage::CopyLoadTemplate()) {}

bool CDlgLdjxCopyHeZai::OnInitDialog() {
    CLdjxSpanRangeDialog::OnInitDialog();
    if (ui::Window* text = GetDlgItem(ldjxpage::kCopyTextId)) text->SetText(m_strCaption);
    return true;
}
