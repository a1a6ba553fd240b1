// The About box.

#include "launcher/dlg_about.h"

namespace launcher {

using namespace skinui;

LRESULT CDlgAbout::OnWindowCreated() {
    BuildSkin("About.xml");
    // The base step applies the stored colours to layouts found by name, so the skin has to be
    // built before it runs.
    CDlgBase::OnWindowCreated();
    btnClose_ = paintManager_.FindControl("ABOUT_BTN_CLOSE");
    btnOk_ = paintManager_.FindControl("ABOUT_BTN_OK");
    if (CControlUI* version = paintManager_.FindControl("ABOUT_TEXT_VERSION"))
        version->SetText("版本：" + data_.programSoftwareVersion);
    SetWindowText("关于");  // the caption of its skin
    return 0;
}

void CDlgAbout::ApplySkinColours(const SkinChangedParam& param) {
    if (param.part == 0) Recolour("ABOUT_LAYOUT_TOP", param);
    else if (param.part == 1) Recolour("ABOUT_LAYOUT", param);
}

void CDlgAbout::Notify(TNotifyUI& msg) {
    // The null check matters because a button that the skin lacks leaves its pointer null, which a
    // message without a sender would otherwise match.
    if (msg.sType == "click" && msg.pSender != nullptr && (msg.pSender == btnClose_ || msg.pSender == btnOk_))
        Close(IDOK);
}

}  // namespace launcher
