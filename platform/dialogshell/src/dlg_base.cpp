// CDlgBase: the page base of the dialog shell.

#include "dialogshell/dlg_base.h"

#include <calcframe/globals.h>
#include <calcframe/js_data_base.h>
#include <calcframe/rich_edit.h>

// Supplies the neutral behaviour of a shell page, which a tool's page overrides where it has
// something to add. The shell asks the page for its data, calculation and result objects, creates
// it, refreshes it and reads its lacking size to grow the window.
CDlgBase::CDlgBase(const ui::DialogTemplate& tmpl, ui::Window* parent) : ui::Dialog(tmpl, parent) {}

CDlgBase::~CDlgBase() = default;

int CDlgBase::CreatePage(ui::Window* parent) { return Create(parent) ? 1 : 0; }
int CDlgBase::PostCreate() { return 1; }
void CDlgBase::RefreshAll() {}
// A page that leaves the data or calculation object null makes the shell's DoModal refuse to open;
// a null result object only means no result file is kept.
CJsDataBase* CDlgBase::GetDataObject() { return nullptr; }
CJsResultBase* CDlgBase::GetResultObject() { return nullptr; }
CJiSuanBase* CDlgBase::GetJiSuanObject() { return nullptr; }

int CDlgBase::LoadPrompt(int clear) {
    if (!m_pPromptView) return 0;
    if (clear != 0) {
        m_pPromptView->SetPlainText({});
        m_pPromptView->SetReadOnly(false);
        return 1;
    }
    // A missing file (or no work folder to find it in) leaves the view empty.
    if (G_strWorkPath.empty())
        LoadTextToRichEdit(m_pPromptView, {});
    else
        LoadFileToRichEdit(m_pPromptView, CJsDataBase::kPromptFileName);
    m_pPromptView->SetReadOnly(true);
    return 1;
}

void CDlgBase::OnSize(ui::Size client) { m_growLayout.Apply(*this, client); }

int CDlgBase::HeightLacking() const { return dialogshell::TablesLacking(*this).cy; }

int CDlgBase::WidthLacking() const { return dialogshell::TablesLacking(*this).cx; }

int CDlgBase::GetDataFromModel() { return 0; }
int CDlgBase::Alive() { return IsCreated() ? 1 : 0; }
// An override that returns 0 ends a calculation before CheckData, with the earlier outputs
// untouched.
int CDlgBase::Check() { return 1; }
int CDlgBase::ShowSelfDialog() { return 0; }
