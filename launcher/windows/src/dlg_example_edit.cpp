// The example-name dialog.

#include "launcher/dlg_example_edit.h"

#include <launcher/runner.h>
#include <ui/requests.h>

namespace launcher {

using namespace skinui;

// Asks for the name of an example, a new one or one to be renamed, as a modal dialog of the
// example manager. isNew_ picks the caption and decides whether the edit starts with the old name.
// OK and Enter lead to Accept, which takes the typed text and refuses an empty one; Close, Cancel
// and Escape lead to Cancel. Both settle accepted_ before closing, because the caller reads it and
// the name afterwards.
CDlgExampleEdit::CDlgExampleEdit(std::string folderPath, bool isNew)
    : folderPath_(std::move(folderPath)), isNew_(isNew) {}

LRESULT CDlgExampleEdit::OnWindowCreated() {
    BuildSkin("ExampleEdit.xml");
    CDlgBase::OnWindowCreated();
    editName_ = paintManager_.FindControl("EXAMPLEEDIT_EDIT_NAME");
    // The old name must be set before the window is created, because it is read here once.
    if (editName_ != nullptr && !isNew_) editName_->SetText(name_);
    const std::string caption = isNew_ ? "新建例题" : "重新命名";
    if (CControlUI* title = paintManager_.FindControl("EXAMPLEEDIT_TEXT_TITLE")) title->SetText(caption);
    SetWindowText(caption);
    return 0;
}

void CDlgExampleEdit::ApplySkinColours(const SkinChangedParam& param) {
    if (param.part == 0) Recolour("EXAMPLEEDIT_LAYOUT_TOP", param);
    else if (param.part == 1) Recolour("EXAMPLEEDIT_LAYOUT", param);
}

void CDlgExampleEdit::Notify(TNotifyUI& msg) {
    if (msg.sType != "click" || msg.pSender == nullptr) return;
    const std::string& sender = msg.pSender->GetName();
    if (sender == "EXAMPLEEDIT_BTN_OK")
        Accept();
    else if (sender == "EXAMPLEEDIT_BTN_CLOSE" || sender == "EXAMPLEEDIT_BTN_CANCEL")
        Cancel();
}

LRESULT CDlgExampleEdit::HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    // Enter is OK and Escape Cancel, as in every dialog.
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        Accept();
        return 0;
    }
    if (msg == WM_KEYDOWN && wParam == VK_ESCAPE) {
        Cancel();
        return 0;
    }
    return CDlgBase::HandleMessage(msg, wParam, lParam);
}

void CDlgExampleEdit::Accept() {
    name_ = editName_ != nullptr ? editName_->GetText() : std::string();
    if (name_.empty()) {
        // The dialog stays open for another try. An edit control the skin lacks also reads as an
        // empty name and ends here.
        ui::MessageBox(GetHWND(), "例题名称不能为空 !", kNoticeCaption, ui::MB_OK);
        return;
    }
    accepted_ = true;
    Close(IDOK);
}

void CDlgExampleEdit::Cancel() {
    accepted_ = false;
    Close(IDCANCEL);
}

}  // namespace launcher
