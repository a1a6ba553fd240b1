// CDlgBase: the page base of the dialog shell.

#include "dialogshell/dlg_base.h"

#include <calcframe/globals.h>
#include <winport/encoding.h>
#include <winport/text_file.h>

CDlgBase::CDlgBase(const ui::DialogTemplate& tmpl, ui::Window* parent) : ui::Dialog(tmpl, parent) {}

CDlgBase::~CDlgBase() = default;

int CDlgBase::CreatePage(ui::Window* parent) { return Create(parent) ? 1 : 0; }
int CDlgBase::PostCreate() { return 1; }
void CDlgBase::RefreshAll() {}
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
    // The prompt file is plain GBK text; a missing file leaves the view empty.
    std::string bytes;
    std::string text;
    if (!G_strWorkPath.empty() && winport::ReadFileBytes(G_strWorkPath + "Prompt.txt", bytes))
        text = winport::GbkToUtf8(bytes).text;
    m_pPromptView->SetPlainText(text);
    m_pPromptView->SetReadOnly(true);
    return 1;
}

int CDlgBase::GetDataFromModel() { return 0; }
int CDlgBase::Alive() { return IsCreated() ? 1 : 0; }
int CDlgBase::Check() { return 1; }
int CDlgBase::ShowSelfDialog() { return 0; }
