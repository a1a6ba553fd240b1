// The launcher's main window.

#include "launcher/dlg_main.h"

#include <launcher/runner.h>
#include <launcher/settings.h>
#include <launcher/versions.h>
#include <ui/requests.h>

#include "launcher/dlg_about.h"
#include "launcher/dlg_example_manange.h"
#include "launcher/dlg_setting.h"
#include "launcher/help.h"

namespace launcher {

using namespace skinui;

namespace {

// Runs the launcher's main window: it loads the settings, lays the tools out on pages and starts
// them. Creation fills data_ first and then compares the version of the stored data with the
// program; the pages and their dots are built if the program can read that data, otherwise a
// message stays on the loading page. A click is told apart by the control or its name, and a tool
// button carries its tool code as its name. From there a tool runs directly or gets the example
// manager, while the menu leads to the settings, help and about dialogs. The settings dialog calls
// back into the page building after a change.
bool StartsDirectly(const std::string& code) { return code == "BHZ" || code == "FF" || code == "HMKT"; }

}  // namespace

CDlgMain::CDlgMain(std::string installFolder) : installFolder_(std::move(installFolder)) {}

LRESULT CDlgMain::OnWindowCreated() {
    BuildSkin("Main.xml");
    data_.installFolder = installFolder_;
    // The user's own settings, first copied from the installation's.
    data_.settingsFolder = UserSettingsFolder();
    // Both folders must be known by now, and the copy has to come before ReadLauncherSettings, or
    // a first start would not see the installation's settings.
    PrepareUserSettings(data_.installFolder, data_.settingsFolder);
    CDlgBase::OnWindowCreated();
    ReadLauncherSettings(data_);
    // An empty work path is filled in before the version file is looked at, since that file
    // belongs to the work path.
    if (data_.workPath.empty()) data_.workPath = DefaultWorkFolder();
    // Needed before InitControls, which puts the version into the title.
    data_.programSoftwareVersion = GetSoftwareVersion();
    SyncVersionFile(data_);
    InitControls();
    return 0;
}

void CDlgMain::InitControls() {
    btnMenu_ = paintManager_.FindControl("MAIN_BTN_MENU");
    btnClose_ = paintManager_.FindControl("MAIN_BTN_CLOSE");
    btnMin_ = paintManager_.FindControl("MAIN_BTN_MIN");
    tab_ = dynamic_cast<CTabLayoutUI*>(paintManager_.FindControl("MAIN_TAB"));
    textLoading_ = dynamic_cast<CLabelUI*>(paintManager_.FindControl("MAIN_TEXT_LOADING"));
    optionLoading_[0] = paintManager_.FindControl("MAIN_OPTION_LOADING1");
    optionLoading_[1] = paintManager_.FindControl("MAIN_OPTION_LOADING2");
    optionLoading_[2] = paintManager_.FindControl("MAIN_OPTION_LOADING3");
    const std::string title = std::string(kProductTitle) + " " + data_.programSoftwareVersion;
    if (CControlUI* text = paintManager_.FindControl("MAIN_TEXT_TITLE")) text->SetText(title);
    SetWindowText(title);
}

LRESULT CDlgMain::HandleMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        OnWindowCreated();
        // A result of -1 means that the data was written by a newer program than this one.
        // allLoaded_ is then not set here, so the main menu does not open either.
        if (CompareDataVersion(data_) == -1) {
            if (textLoading_ != nullptr) {
                textLoading_->SetTextColor(0x00FF0000);
                textLoading_->SetText("当前工作路径下的数据是使用" + data_.storedSoftwareVersion +
                                      "版本的程序创建的，当前程序(" + data_.programSoftwareVersion +
                                      ")不能读取，请使用" + data_.storedSoftwareVersion + "及以上版本的程序。");
            }
            // The indicators are hidden because nothing more is going to load.
            for (CControlUI* indicator : optionLoading_)
                if (indicator != nullptr) indicator->SetVisible(false);
        } else {
            allLoaded_ = true;
            BuildToolPages();
            // The dots come second, because their number is the pageCount_ worked out by
            // BuildToolPages.
            BuildPageDots();
        }
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        // Goes straight to the window class, past the skin's handler.
        return CWindowWnd::HandleMessage(msg, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = HandleBaseMessage(msg, wParam, lParam, handled);
    if (handled) return result;
    // A menu command is not counted as handled: it goes on below.
    if (msg == WM_MENUCLICK) OnMenuCommand();
    LRESULT managerResult = 0;
    // The skin sees a message after the shared dialog code and before the default handling, and
    // the first one to handle it ends the chain.
    if (paintManager_.MessageHandler(msg, wParam, lParam, managerResult)) return managerResult;
    return CWindowWnd::HandleMessage(msg, wParam, lParam);
}

void CDlgMain::ApplySkinColours(const SkinChangedParam& param) {
    if (param.part == 0) {
        CControlUI* top = paintManager_.FindControl("MAIN_LAYOUT_TOP");
        CControlUI* bottom = paintManager_.FindControl("MAIN_LAYOUT_BOTTOM");
        // The two bands change together or not at all, so they cannot end up in different colours.
        if (top == nullptr || bottom == nullptr) return;
        for (CControlUI* band : {top, bottom}) {
            band->SetBkColor(param.colour);
            band->SetBkColor2(param.colour2);
            band->NeedUpdate();
        }
    } else if (param.part == 1) {
        Recolour("MAIN_LAYOUT", param);
    }
}

// The order of the tests matters. The window's own buttons and the page dots are taken out first,
// because what is left over is treated as a tool code in the last branch.
void CDlgMain::Notify(TNotifyUI& msg) {
    if (msg.sType != "click" || msg.pSender == nullptr) return;
    CControlUI* sender = msg.pSender;
    const std::string name = sender->GetName();
    if (sender == btnClose_) {
        PostQuitMessage(0);
    } else if (sender == btnMin_) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (sender == btnMenu_) {
        ShowMainMenu();
    } else if (name == "btnList1" || name == "btnList2" || name == "btnList3") {
        // The last character gives the page: btnList2 selects item 1.
        if (tab_ != nullptr) tab_->SelectItem(name.back() - '1');
    } else if (data_.ToolIndex(name) >= 0 && !ToolIsProvided(data_.installFolder, name)) {
        // Nothing of a tool this installation lacks: no example folder, no use.
        ui::MessageBox(GetHWND(), ToolNotProvidedText(name), kNoticeCaption, ui::MB_OK);
    } else if (StartsDirectly(name)) {
        // A direct start counts as a use from a result of 0 upwards, while the example manager
        // asks for exactly 1.
        if (RunTool(data_.workPath, data_.installFolder, GetHWND(), name) >= 0) CountToolUse(data_, name);
    } else {
        OpenExampleManager(name);
    }
}

// Returns positions in the tool table in the order of display. Without ordering by use that is 0,
// 1, 2 and so on; otherwise the most used tool comes first.
std::vector<int> CDlgMain::GetDisplayOrder() const {
    const int count = static_cast<int>(data_.toolCodes.size());
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    if (!data_.orderByUse) return order;
    // Sorted as a copy, because useCounts itself must stay in the order of the tool table.
    std::vector<int> counts = data_.useCounts;
    // Tools without a stored count get 0, and surplus counts are dropped, so that the loops below
    // can index by tool.
    counts.resize(static_cast<size_t>(count), 0);
    // The exchange sort of the tool table; equal counts never swap.
    for (int j = 0; j + 1 < count; ++j) {
        for (int k = j + 1; k < count; ++k) {
            if (counts[static_cast<size_t>(j)] < counts[static_cast<size_t>(k)]) {
                // The counts 1, 3, 2 become 3, 1, 2 and then 3, 2, 1, which gives the order 1, 2,
                // 0. Tools with equal counts can still change places through a third one: 1, 1, 2
                // gives the order 2, 1, 0, where a stable sort would give 2, 0, 1.
                std::swap(counts[static_cast<size_t>(j)], counts[static_cast<size_t>(k)]);
                std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(k)]);
            }
        }
    }
    return order;
}

// Replaces the pages of the tab, so it can be called again after the settings change. Rows,
// columns, margin and order are read from data_, which must be up to date.
void CDlgMain::BuildToolPages() {
    if (tab_ == nullptr) return;
    tab_->RemoveAll();
    // The loading page of the skin may have gone with the items.
    textLoading_ = dynamic_cast<CLabelUI*>(paintManager_.FindControl("MAIN_TEXT_LOADING"));
    // The pointers are looked up again, since RemoveAll may have removed the controls they pointed
    // to.
    for (int i = 0; i < 3; ++i)
        optionLoading_[i] = paintManager_.FindControl("MAIN_OPTION_LOADING" + std::to_string(i + 1));
    const int rows = data_.rowsPerPage;
    const int columns = data_.columnsPerRow;
    const int perPage = rows * columns;
    const int tools = static_cast<int>(data_.toolCodes.size());
    // Keeps the division below from dividing by zero.
    if (perPage <= 0) return;
    // Rounded up: 25 tools at 12 a page need 2 full pages and a third for the last one.
    pageCount_ = tools / perPage + (tools % perPage != 0 ? 1 : 0);
    // The space left in a width of 750 is shared between the buttons, each 120 wide. With 5
    // columns and a margin of 15, 120 remain for 4 gaps of 30, so the buttons start at 15, 165,
    // 315, 465 and 615. A single column has no gap, which also avoids a division by zero.
    const int gap = columns > 1 ? (750 - 120 * columns - 2 * data_.leftMargin) / (columns - 1) : 0;
    const std::vector<int> order = GetDisplayOrder();
    size_t next = 0;
    for (int page = 0; page < pageCount_; ++page) {
        auto pageLayout = std::make_unique<CVerticalLayoutUI>();
        for (int row = 0; row < rows; ++row) {
            auto rowLayout = std::make_unique<CHorizontalLayoutUI>();
            // next runs on across rows and pages. Once the tools are used up, the remaining rows
            // of the last page are added empty.
            for (int column = 0; column < columns && next < order.size(); ++column, ++next) {
                const size_t tool = static_cast<size_t>(order[next]);
                auto button = std::make_unique<CSButtonUI>();
                button->SetHotBorderColor(0xFFCAE5E8);
                button->SetHotBkColor(0xFFFFFFFF);
                button->SetHotBkColor2(0xFF99D1D3);
                button->SetForeImage("file='" + data_.iconStems[tool] +
                                     ".png' source='0,0,32,32' dest = '44,20,76,52'");
                button->SetAttribute("align", "bottom");
                button->SetTextPadding({0, 62, 0, 0});
                button->SetShowHtml(true);
                button->SetText("{x 0}{c #363636}" + data_.displayNames[tool] + "{/c}{/x}");
                button->SetBorderRound({10, 10});
                // The code as the name is what Notify uses to find the tool.
                button->SetName(data_.toolCodes[tool]);
                button->SetFloat(true);
                button->SetFixedXY({data_.leftMargin + column * (120 + gap), 20});
                button->SetFixedWidth(120);
                button->SetFixedHeight(80);
                rowLayout->Add(std::move(button));
            }
            pageLayout->Add(std::move(rowLayout));
        }
        tab_->Add(std::move(pageLayout));
    }
    tab_->SelectItem(0);
}

void CDlgMain::BuildPageDots() {
    auto* dots = dynamic_cast<CContainerUI*>(paintManager_.FindControl("MAIN_LAYOUT_OPT"));
    if (dots == nullptr || pageCount_ <= 0) return;
    dots->RemoveAll();
    for (int i = 0; i < pageCount_; ++i) {
        auto dot = std::make_unique<COptionUI>();
        dot->SetGroup("contenttab");
        dot->SetNormalImage("file='CircleList.png' source='32,0,48,16'");
        dot->SetHotImage("file='CircleList.png' source='16,0,32,16'");
        dot->SetSelectedImage("file='CircleList.png' source='0,0,16,16'");
        // Notify looks for these names, so the two places must agree.
        dot->SetName("btnList" + std::to_string(i + 1));
        dot->Selected(i == 0);
        dot->SetFloat(true);
        // Centres the row of dots, 24 apart, in a width of 758. Three dots give (758 - 72) / 2 =
        // 343, so they stand at 343, 367 and 391.
        dot->SetFixedXY({(758 - 24 * pageCount_) / 2 + 24 * i, 7});
        dot->SetFixedWidth(16);
        dot->SetFixedHeight(16);
        dots->Add(std::move(dot));
    }
}

CMenuWnd* CDlgMain::MenuWindow() const { return menuWnd_.Get(); }

void CDlgMain::ShowMainMenu() {
    if (!allLoaded_) return;
    const RECT window = GetWindowRect();
    const POINT mouse = paintManager_.GetMousePos();
    // The mouse position is relative to the window, so the window's corner is added; 3 more pixels
    // put the menu just beside the pointer.
    const POINT at{window.left + mouse.x + 3, window.top + mouse.y + 3};
    auto* menu = NewWindow<CMenuWnd>();
    menuWnd_ = LiveWindowRef<CMenuWnd>(menu);
    menu->Init(nullptr, "Menu_Main.xml", at, &paintManager_, &menuChecks_);
}

void CDlgMain::OnMenuCommand() {
    const std::string* text = PostedText();
    // Without a posted text the item is empty and matches no branch.
    const std::string item = text != nullptr ? *text : std::string();
    if (item == "Menu_Main_Settings") {
        if (allLoaded_) OpenSettings();
        else ui::MessageBox(GetHWND(), "请等全部模块加载后再操作 !", kNoticeCaption, ui::MB_OK);
    } else if (item == "Menu_Main_Help") {
        OpenHelp();
    } else if (item == "Menu_Main_About") {
        OpenAbout();
    } else if (item == "Menu_Main_Exit") {
        PostQuitMessage(0);
    }
}

void CDlgMain::OpenExampleManager(const std::string& code) {
    auto* manager = NewWindow<CDlgExampleManange>();
    // Code and data must be set before Create, because the manager reads them while its window is
    // being created.
    manager->SetToolCode(code);
    manager->SetData(data_);
    manager->Create(this, "", kLauncherDialogStyle, 0);
    manager->PlaceBelowCaptionOf(this);
    manager->ShowModal();
}

void CDlgMain::OpenSettings() {
    // The dialog gets this window so that it can show skin colours on it and rebuild its pages.
    auto* settings = NewWindow<CDlgSetting>(this);
    settings->SetData(data_);
    settings->Create(this, "", kLauncherDialogStyle, 0);
    settings->CenterWindow();
    settings->ShowModal();
}

void CDlgMain::OpenAbout() {
    auto* about = NewWindow<CDlgAbout>();
    about->SetData(data_);
    about->Create(this, "", kLauncherDialogStyle, 0);
    about->CenterWindow();
    about->ShowModal();
}

void CDlgMain::OpenHelp() { OpenHelpFile(installFolder_, GetHWND()); }

}  // namespace launcher
