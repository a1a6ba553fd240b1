#pragma once
// The settings dialog: the work path, ordering the tools by use, and the
// two colour pairs (through the skin picker). OK checks the work path and
// its data version, hands the record to the main window and stores it.

#include <string>

#include <skinui/window.h>

#include "launcher/dlg_base.h"

namespace launcher {

class CDlgMain;
class CSkinPickWnd;

// Texts of the work-path refusals that are ours.
inline constexpr const char* kWorkPathCommaText = "工作路径中不能包含逗号，请重新选择 !";

// The OK dialog's ending rule in '/' form: a path without a final '/'
// gets one; otherwise trailing ",/", " /" and "//" become "/".
std::string NormaliseWorkPathEnding(std::string path);

class CDlgSetting : public CDlgBase {
public:
    explicit CDlgSetting(CDlgMain* main);

    std::string GetWindowClassName() const override { return "DlgSetting"; }
    LRESULT OnWindowCreated() override;
    void ApplySkinColours(const SkinChangedParam& param) override;
    void Notify(skinui::TNotifyUI& msg) override;

    // The open picker, or null.
    CSkinPickWnd* SkinPicker() const;

private:
    void OnOK();
    void BrowseFolder();
    void ShowSkinPicker();

    CDlgMain* main_;
    skinui::CControlUI* editDir_ = nullptr;
    skinui::CControlUI* optionSort_ = nullptr;
    skinui::LiveWindowRef<CSkinPickWnd> picker_;
};

}  // namespace launcher
