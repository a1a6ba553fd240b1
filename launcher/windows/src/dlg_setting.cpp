// The settings dialog.

#include "launcher/dlg_setting.h"

#include <launcher/runner.h>
#include <launcher/settings.h>
#include <launcher/versions.h>
#include <ui/requests.h>
#include <winport/encoding.h>
#include <winport/ini.h>
#include <winport/text_file.h>

#include "launcher/dialg_dir.h"
#include "launcher/dlg_main.h"
#include "launcher/skin_pick_wnd.h"

namespace launcher {

using namespace skinui;

// Lets the user change the work path, the order of the tools and the skin colours. Edits gather in
// the dialog's data_, while colours also show on the main window at once. OnOK checks the path
// step by step and returns with the dialog still open at the first failure; after the last check
// it updates the main window, saves the settings and marks the work path with this program's
// versions. Cancelling loads the main window's colours again from the settings folder.
std::string NormaliseWorkPathEnding(std::string path) {
    if (path.empty()) return path;
    // A path without a final slash just gets one: "/a/b," becomes "/a/b,/", and its comma is left
    // for OnOK to refuse.
    if (path.back() != '/') return path + "/";
    // Removes commas, spaces and slashes in front of the final slash, one at a time: "/a/b, //"
    // becomes "/a/b, /", then "/a/b,/", then "/a/b/". The length test keeps a lone "/" whole.
    while (path.size() >= 2) {
        const char before = path[path.size() - 2];
        if (before != ',' && before != ' ' && before != '/') break;
        path.erase(path.size() - 2, 1);
    }
    return path;
}

CDlgSetting::CDlgSetting(CDlgMain* main) : main_(main) {}

LRESULT CDlgSetting::OnWindowCreated() {
    BuildSkin("Setting.xml");
    CDlgBase::OnWindowCreated();
    editDir_ = paintManager_.FindControl("SETTING_EDIT_DIR");
    optionSort_ = paintManager_.FindControl("SETTING_OPT_SORT");
    if (editDir_ != nullptr) editDir_->SetText(data_.workPath);
    // The option must start out matching orderByUse, because Notify flips the flag on each click
    // without asking the control for its state.
    if (auto* sort = dynamic_cast<COptionUI*>(optionSort_); sort && data_.orderByUse) sort->Selected(true);
    SetWindowText("设置");  // the caption of its skin
    return 0;
}

void CDlgSetting::ApplySkinColours(const SkinChangedParam& param) {
    if (param.part == 0) Recolour("SETTING_LAYOUT_TOP", param);
    else if (param.part == 1) Recolour("SETTING_LAYOUT", param);
    // Passes the colours on, so the main window shows them while the dialog is still open.
    if (main_ != nullptr) main_->ApplySkinColours(param);
}

CSkinPickWnd* CDlgSetting::SkinPicker() const {
    CSkinPickWnd* picker = picker_.Get();
    // A picker that is closed but not yet destroyed counts as none, so ShowSkinPicker makes a new
    // one instead of moving it.
    return picker != nullptr && !picker->IsClosed() ? picker : nullptr;
}

void CDlgSetting::Notify(TNotifyUI& msg) {
    if (msg.sType != "click" || msg.pSender == nullptr) return;
    const std::string sender = msg.pSender->GetName();
    if (sender == "SETTING_BTN_CLOSE" || sender == "SETTING_BTN_CANCEL") {
        Close(IDCANCEL);
        // Undoes the colours that ApplySkinColours has already passed to the main window.
        if (main_ != nullptr) LoadSkinColours(data_.settingsFolder, *main_);
    } else if (sender == "SETTING_BTN_OK") {
        OnOK();
    } else if (sender == "SETTING_BTN_DIR") {
        BrowseFolder();
    } else if (sender == "SETTING_BTN_SKIN") {
        ShowSkinPicker();
    } else if (msg.pSender == optionSort_) {
        data_.orderByUse = !data_.orderByUse;
    }
}

void CDlgSetting::BrowseFolder() {
    CDialgDir picker;
    picker.caption = "选择目录";
    picker.initialFolder = editDir_ != nullptr ? editDir_->GetText() : std::string();
    // Any result but 1 leaves both the edit and the work path as they were.
    if (picker.Browse(GetHWND()) != 1) return;
    if (editDir_ != nullptr) editDir_->SetText(picker.ChosenFolder());
    data_.workPath = picker.ChosenFolder();
}

void CDlgSetting::ShowSkinPicker() {
    const CControlUI* button = paintManager_.FindControl("SETTING_BTN_SKIN");
    if (button == nullptr) return;
    const RECT dialog = GetWindowRect();
    const RECT at{dialog.left + button->GetPos().right + 5, dialog.top + button->GetPos().top, 0, 0};
    if (CSkinPickWnd* open = SkinPicker()) {
        // One picker at a time: an open one moves beside the button and keeps its size. The dialog
        // may have been dragged since it was opened.
        open->SetPosition(at);
        const RECT rc = open->GetWindowRect();
        open->MoveWindow(at.left, at.top, rc.Width(), rc.Height());
        return;
    }
    auto* picker = NewWindow<CSkinPickWnd>(at, this);
    picker_ = LiveWindowRef<CSkinPickWnd>(picker);
    picker->Create(this, "skinpick", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0);
    picker->ShowWindow(true);
}

void CDlgSetting::OnOK() {
    // The text of the edit wins over a folder chosen earlier, since the user may have typed over
    // it.
    data_.workPath = editDir_ != nullptr ? editDir_->GetText() : std::string();
    if (data_.workPath.empty()) {
        ui::MessageBox(GetHWND(), "请选择工作路径 !", kNoticeCaption, ui::MB_OK);
        return;
    }
    // Comes before the comma test, so that a stray comma just before the final slash is repaired
    // rather than refused.
    data_.workPath = NormaliseWorkPathEnding(data_.workPath);
    // The host's command line is split at commas, and the files store GBK.
    if (data_.workPath.find(',') != std::string::npos) {
        ui::MessageBox(GetHWND(), kWorkPathCommaText, kNoticeCaption, ui::MB_OK);
        return;
    }
    // A path with characters that GBK cannot hold would be stored as a different path, so it is
    // refused here.
    if (!winport::Utf8ToGbk(data_.workPath).lossless || CheckWorkPath(data_.workPath) != 1) {
        ui::MessageBox(GetHWND(), kWorkPathRefusedText, kNoticeCaption, ui::MB_OK);
        return;
    }
    const std::string versionFile = VersionFilePath(data_.workPath);
    if (CanOpenForReading(versionFile)) {
        // The versions of the newly chosen folder replace those of the old one, so that the
        // comparison below judges the right data. Without a readable version file the earlier
        // values stay in use.
        data_.storedDataVersion = winport::GetPrivateProfileString("Version", "DataVersion", "", versionFile, 260);
        data_.storedSoftwareVersion = winport::GetPrivateProfileString("Version", "SoftwareVersion", "", versionFile, 260);
    }
    if (CompareDataVersion(data_) == -1) {
        ui::MessageBox(GetHWND(),
                       "此工作路径下的数据是使用" + data_.storedSoftwareVersion + "版本的程序创建的，当前程序(" +
                           data_.programSoftwareVersion + ")不能读取，请使用" + data_.storedSoftwareVersion +
                           "及以上版本的程序或重新选择工作路径。",
                       kNoticeCaption, ui::MB_OK);
        return;
    }
    if (main_ != nullptr) {
        // The order is fixed: the pages are built from the new data, and the dots from the page
        // count that this gives.
        main_->SetData(data_);
        main_->BuildToolPages();
        main_->BuildPageDots();
    }
    Close(IDOK);
    WriteLauncherSettings(data_);
    // The work path now holds data of this program.
    if (winport::WriteFileAtomic(versionFile, "")) {
        winport::WritePrivateProfileString("Version", "DataVersion", data_.programDataVersion.c_str(), versionFile);
        winport::WritePrivateProfileString("Version", "SoftwareVersion", data_.programSoftwareVersion.c_str(),
                                           versionFile);
    }
    data_.storedDataVersion = data_.programDataVersion;
    data_.storedSoftwareVersion = data_.programSoftwareVersion;
}

}  // namespace launcher
