/*
 * Declares a dialog on top of CDlgBase that fills in its version text when the window is created
 * and closes on either of its two buttons.
 */
#pragma once
// The About box: the program's software version.

#include <string>

#include "launcher/dlg_base.h"

namespace launcher {

class CDlgAbout : public CDlgBase {
public:
    std::string GetWindowClassName() const override { return "DlgAbout"; }
    LRESULT OnWindowCreated() override;
    void ApplySkinColours(const SkinChangedParam& param) override;
    void Notify(skinui::TNotifyUI& msg) override;

private:
    // Null until OnWindowCreated looks it up in the skin.
    skinui::CControlUI* btnClose_ = nullptr;
    skinui::CControlUI* btnOk_ = nullptr;
};

}  // namespace launcher
