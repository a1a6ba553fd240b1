#pragma once
// CDlgMain: the launcher's main window. It reads the launcher settings,
// refuses to show the tools when the work path holds data of a newer
// program, and otherwise shows the tools as pages of buttons with page
// dots. A tool button starts the tool (BHZ, FF, HMKT) or opens the example
// manager; the popup menu gives the settings, the help file, the About box
// and exit.

#include <map>
#include <string>
#include <vector>

#include <skinui/controls.h>
#include <skinui/menu.h>

#include "launcher/dlg_base.h"

namespace launcher {

// The product title in front of the software version.
inline constexpr const char* kProductTitle = "QuayBench";

class CDlgMain : public CDlgBase {
public:
    // `installFolder`: the program's folder, ending with '/'.
    explicit CDlgMain(std::string installFolder);

    std::string GetWindowClassName() const override { return "DlgMain"; }
    LRESULT HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnWindowCreated() override;
    void ApplySkinColours(const SkinChangedParam& param) override;
    void Notify(skinui::TNotifyUI& msg) override;

    // Rebuild the pages and the dots from the record.
    void BuildToolPages();
    void BuildPageDots();
    // Tool indexes in page order.
    std::vector<int> GetDisplayOrder() const;

    bool AllLoaded() const { return allLoaded_; }
    int PageCount() const { return pageCount_; }
    // The popup menu while it is open, else null.
    skinui::CMenuWnd* MenuWindow() const;
    std::map<std::string, bool>& MenuChecks() { return menuChecks_; }

private:
    void InitControls();
    void ShowMainMenu();
    void OnMenuCommand();
    void OpenExampleManager(const std::string& code);
    void OpenSettings();
    void OpenAbout();
    void OpenHelp();

    std::string installFolder_;
    std::map<std::string, bool> menuChecks_;
    bool allLoaded_ = false;
    skinui::CControlUI* btnMenu_ = nullptr;
    skinui::CControlUI* btnClose_ = nullptr;
    skinui::CControlUI* btnMin_ = nullptr;
    skinui::CTabLayoutUI* tab_ = nullptr;
    skinui::CLabelUI* textLoading_ = nullptr;
    skinui::CControlUI* optionLoading_[3] = {nullptr, nullptr, nullptr};
    int pageCount_ = 1;
    skinui::LiveWindowRef<skinui::CMenuWnd> menuWnd_;
};

}  // namespace launcher
