/*
 * Shows the note in a rich text control built from a static template and works directly on the
 * caller's data object. RefillText copies the note in at initialisation, and the confirm handler
 * is the one place here that copies it back, so closing otherwise leaves it alone.
 */
#include "piercalc/dlg_gj_note.h"

#include <ui/controls.h>
#include <ui/messages.h>

#include "piercalc/gz_js_base_gj.h"

namespace {

namespace st = ui::style;

const ui::DialogTemplate& NoteDialogTemplate() {
    static const ui::DialogTemplate tmpl{
        CDlgGJ_Note::kTemplateId,
        "补充说明",
        {241, 193},
        {"宋体", 10},
        st::Caption | st::SysMenu | st::ModalFrame,
        {{CDlgGJ_Note::kIdText, ui::Kind::RichText, "", {3, 3, 235, 162}, st::MultiLine | st::Border | st::TabStop},
         {CDlgGJ_Note::kIdConfirm, ui::Kind::PushButton, "确认", {193, 174, 45, 14}, st::TabStop}}};
    return tmpl;
}

}  // namespace

CDlgGJ_Note::CDlgGJ_Note(CGzJsBase_GJ* data, ui::Window* host, ui::Window* owner)
    : ui::Dialog(NoteDialogTemplate(), owner), m_pData(data), m_pHost(host) {
    // The note is stored before the command goes out, so that the host's save finds the new text.
    OnCommand(kIdConfirm, [this] {
        if (auto* text = dynamic_cast<ui::RichText*>(FindControl(kIdText)); text && m_pData)
            m_pData->m_strNote = text->GetPlainText();
        if (m_pHost) m_pHost->SendCommand(kSaveCommand);
        EndDialog(ui::IDOK);
    });
}

bool CDlgGJ_Note::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    RefillText();
    return true;
}

void CDlgGJ_Note::RefillText() {
    auto* text = dynamic_cast<ui::RichText*>(FindControl(kIdText));
    if (text && m_pData) text->SetPlainText(m_pData->m_strNote);
}
