// The main window: pages, dots, order by use, the refusal, tool buttons,
// menu routing and help.

#include <gtest/gtest.h>

#include <launcher/versions.h>
#include <skinui/host.h>
#include <skinui/menu.h>
#include <ui/messages.h>
#include <winport/ini.h>

#include "script_fixture.h"

namespace launcher_test {
namespace {

using skinui::CControlUI;
using skinui::RECT;

// Tests put settings, counts or version files in place before RunMain, because the window is
// created and loaded inside it. The body then drives the window from within the main loop. Answers
// for boxes and dialogs are queued beforehand too, and TearDown fails the test if the script does
// not end as expected.
class MainWindowTest : public ScriptedLauncher {};

// Lists the names in child order, which is what the page tests compare. The row must be a
// container, since AsContainer is used without a check.
std::vector<std::string> RowNames(CControlUI* row) {
    std::vector<std::string> names;
    auto* container = row->AsContainer();
    for (int i = 0; i < container->GetCount(); ++i) names.push_back(container->GetItemAt(i)->GetName());
    return names;
}

TEST_F(MainWindowTest, ShowsTwoPagesOfButtonsAndTheirDots) {
    RunMain([](SkinDriver& driver, launcher::CDlgMain& main) {
        EXPECT_TRUE(main.AllLoaded());
        EXPECT_EQ(main.PageCount(), 2);
        auto* tab = static_cast<skinui::CTabLayoutUI*>(driver.Find("MAIN_TAB"));
        ASSERT_EQ(tab->GetCount(), 2);
        CControlUI* page1 = tab->GetItemAt(0);
        CControlUI* page2 = tab->GetItemAt(1);
        // A page holds rows and a row holds buttons, so item 0 of a page is its top row with five
        // tools.
        EXPECT_EQ(RowNames(page1->AsContainer()->GetItemAt(0)), (std::vector<std::string>{"LJM", "ZJM", "TXL", "KXB", "PHC"}));
        EXPECT_EQ(RowNames(page2->AsContainer()->GetItemAt(0)), (std::vector<std::string>{"ZTWD", "CJ", "LDD", "LDDM", "DY"}));
        EXPECT_EQ(RowNames(page2->AsContainer()->GetItemAt(1)), (std::vector<std::string>{"FF", "HMKT", "QDLS"}));
        // The unused third row still exists as an empty container, so a page keeps three rows
        // however few tools it has.
        EXPECT_EQ(page2->AsContainer()->GetItemAt(2)->AsContainer()->GetCount(), 0);

        const char* row1[] = {"LJM", "ZJM", "TXL", "KXB", "PHC"};
        for (int i = 0; i < 5; ++i) {
            const CControlUI* button = driver.Find(row1[i]);
            const RECT pos = button->GetPos();
            const RECT row = button->GetParent()->GetPos();
            // Buttons are 120 wide with a gap of 20, which gives the step of 140. For i = 4 the
            // left edge is 35 + 560 = 595 and the right edge 715, leaving the same margin of 35 in
            // the window of width 750.
            EXPECT_EQ(pos.left, 35 + 140 * i) << row1[i];
            EXPECT_EQ(pos.left - row.left, 35 + 140 * i);
            EXPECT_EQ(pos.top - row.top, 20);
            EXPECT_EQ(pos.Width(), 120);
            EXPECT_EQ(pos.Height(), 80);
            EXPECT_EQ(button->GetClass(), "SButtonUI");
        }
        const auto* ljm = static_cast<const skinui::CSButtonUI*>(driver.Find("LJM"));
        // The icon is 32 wide and centred in the 120 wide button: (120 - 32) / 2 = 44, so it spans
        // 44 to 76.
        EXPECT_EQ(ljm->GetForeImage(), "file='MTLJM.png' source='0,0,32,32' dest = '44,20,76,52'");
        EXPECT_EQ(ljm->GetText(), "{x 0}{c #363636}纯弯构件配筋{/c}{/x}");

        const RECT dots = driver.Pos("MAIN_LAYOUT_OPT");
        EXPECT_EQ(driver.Pos("btnList1").left - dots.left, 355);
        EXPECT_EQ(driver.Pos("btnList2").left - dots.left, 379);
        EXPECT_EQ(driver.Pos("btnList1").top - dots.top, 7);
        EXPECT_TRUE(driver.Selected("btnList1"));
        EXPECT_FALSE(driver.Selected("btnList2"));

        // Find also returns controls of the page that is not selected, so only IsShown tells which
        // page is in front.
        EXPECT_FALSE(driver.Find("ZTWD")->IsShown());
        EXPECT_TRUE(driver.Click("btnList2"));
        EXPECT_TRUE(driver.Find("ZTWD")->IsShown());
        EXPECT_TRUE(driver.Selected("btnList2"));
        EXPECT_TRUE(driver.Click("btnList1"));
        EXPECT_TRUE(driver.Find("LJM")->IsShown());
    });
}

TEST_F(MainWindowTest, OrdersByUseWithTheExchangeSort) {
    winport::WritePrivateProfileString("Settings", "Sort", "1", install_.SettingsFile());
    winport::WritePrivateProfileString("Count", "LJM", "1", install_.SettingsFile());
    winport::WritePrivateProfileString("Count", "ZJM", "1", install_.SettingsFile());
    winport::WritePrivateProfileString("Count", "TXL", "2", install_.SettingsFile());
    RunMain([](SkinDriver& driver, launcher::CDlgMain& main) {
        const std::vector<int> order = main.GetDisplayOrder();
        // The counts are 1, 1, 2 for indexes 0, 1, 2. Exchanging index 2 directly with index 0
        // gives 2, 1, 0, whereas a stable sort would give 2, 0, 1. The order of equal counts is
        // therefore part of what is checked.
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{2, 1, 0, 3}));
        EXPECT_EQ(driver.Find("TXL")->GetPos().left, 35);
        main.Data().orderByUse = false;
        // The order follows the flag at the time of the call, so clearing it brings index 0 back
        // to the front without reloading the window.
        EXPECT_EQ(main.GetDisplayOrder()[0], 0);
    });
}

TEST_F(MainWindowTest, WorkDataOfANewerProgramIsRefused) {
    winport::CreateFolders(install_.Work());
    // The version file must be in the work folder before the window loads, as the refusal is
    // decided during loading.
    winport::WritePrivateProfileString("Version", "DataVersion", "1.0.20170101.0", install_.Work() + "QuayBench.ini");
    winport::WritePrivateProfileString("Version", "SoftwareVersion", "1.0PB9_70101", install_.Work() + "QuayBench.ini");
    bool closed = false;
    RunMain([&](SkinDriver& driver, launcher::CDlgMain& main) {
        EXPECT_FALSE(main.AllLoaded());
        const auto* text = static_cast<const skinui::CLabelUI*>(driver.Find("MAIN_TEXT_LOADING"));
        EXPECT_EQ(text->GetTextColor(), 0x00FF0000u);
        // The message quotes the stored SoftwareVersion, not the DataVersion, and then the running
        // program's own version.
        EXPECT_EQ(text->GetText(), "当前工作路径下的数据是使用1.0PB9_70101版本的程序创建的，当前程序(" +
                                       GetSoftwareVersion() + ")不能读取，请使用1.0PB9_70101及以上版本的程序。");
        for (const char* indicator : {"MAIN_OPTION_LOADING1", "MAIN_OPTION_LOADING2", "MAIN_OPTION_LOADING3"})
            EXPECT_FALSE(driver.Find(indicator)->IsVisible());
        // After a refusal neither tool buttons nor page dots are created, so Find returns null
        // instead of a hidden control.
        EXPECT_EQ(driver.Find("LJM"), nullptr);
        EXPECT_EQ(driver.Find("btnList1"), nullptr);
        // The click itself succeeds, yet no menu opens while the data is refused. Closing must
        // still work, or the user could not leave.
        EXPECT_TRUE(driver.Click("MAIN_BTN_MENU"));
        EXPECT_EQ(main.MenuWindow(), nullptr);
        EXPECT_TRUE(driver.Click("MAIN_BTN_CLOSE"));
        closed = main.Host().IsModalEnded();
    });
    EXPECT_TRUE(closed);
}

TEST_F(MainWindowTest, DirectToolsStartAtOnceAndOthersOpenTheirManager) {
    bool managerOpened = false;
    // Registered before the main window runs, so that it is waiting when the TYL click opens the
    // manager. It has to close the manager to end that modal run.
    On("CDlgExampleManange", [&](SkinDriver& manager) {
        managerOpened = true;
        EXPECT_EQ(manager.Text("EXAMPLEMANANGE_TEXT_TITLE"), "土压力例题");
        EXPECT_TRUE(manager.Click("EXAMPLEMANANGE_BTN_CLOSE"));
    });
    RunMain([&](SkinDriver& driver, launcher::CDlgMain& main) {
        EXPECT_TRUE(driver.Click("btnList2"));
        EXPECT_TRUE(driver.Click("btnList1"));
        EXPECT_TRUE(driver.Click("BHZ"));
        // Index 9 is BHZ's place in the tool list, and the count rises as soon as the tool is
        // started.
        EXPECT_EQ(main.Data().useCounts[9], 1);
        EXPECT_TRUE(driver.Click("TYL"));
    });
    EXPECT_TRUE(managerOpened);
    const auto runs = install_.Runs(1);
    // Two tools were clicked but only BHZ was started. Opening TYL's manager alone starts nothing.
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 2u);
    const std::string& line = runs[0][1];
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The next check compares the ending by its length in bytes.
    EXPECT_EQ(line.rfind(install_.Work() + ",BHZ,", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - std::string(",冰荷载").size()), ",冰荷载");
    EXPECT_EQ(winport::GetPrivateProfileInt("Count", "BHZ", 0, install_.SettingsFile()), 1);
}

class ManagerPlacement : public ScriptedLauncher {};

// The example manager opens inside the main window, below its caption band.
TEST_F(ManagerPlacement, OpensInsideTheMainWindowBelowItsCaption) {
    RECT mainRect{}, managerRect{};
    int caption = 0;
    On("CDlgExampleManange", [&](SkinDriver& manager) {
        // Measured before the close click, while the manager is still open.
        managerRect = manager.Window().GetWindowRect();
        EXPECT_TRUE(manager.Click("EXAMPLEMANANGE_BTN_CLOSE"));
    });
    RunMain([&](SkinDriver& driver, launcher::CDlgMain& main) {
        mainRect = main.GetWindowRect();
        caption = main.PaintManager().GetCaptionRect().bottom;
        EXPECT_TRUE(driver.Click("TYL"));
    });
    EXPECT_EQ(caption, 40);
    // Both rectangles come from GetWindowRect and share one coordinate system, so the caption
    // height is added to the main window's top.
    EXPECT_GE(managerRect.top, mainRect.top + caption);
    EXPECT_LE(managerRect.bottom, mainRect.bottom);
    EXPECT_GE(managerRect.left, mainRect.left);
    EXPECT_LE(managerRect.right, mainRect.right);
    // Equal margins left and right mean the manager is centred horizontally.
    EXPECT_EQ(managerRect.left - mainRect.left, mainRect.right - managerRect.right);
}

TEST_F(MainWindowTest, TheMenuRoutesItsItems) {
    std::string version;
    On("DlgAbout", [&](SkinDriver& about) {
        version = about.Text("ABOUT_TEXT_VERSION");
        EXPECT_TRUE(about.Click("ABOUT_BTN_OK"));
    });
    On("DlgSetting", [](SkinDriver& settings) { EXPECT_TRUE(settings.Click("SETTING_BTN_CANCEL")); });
    script_.AnswerBox(ui::IDOK, "提示", "Help.chm");
    bool exited = false;
    RunMain([&](SkinDriver& driver, launcher::CDlgMain& main) {
        // Each choice closes the menu, so every item needs a fresh click on the menu button. A
        // failed ASSERT leaves only this lambda, not the test.
        auto choose = [&](const char* item) {
            EXPECT_TRUE(driver.Click("MAIN_BTN_MENU"));
            skinui::CMenuWnd* menu = main.MenuWindow();
            ASSERT_NE(menu, nullptr);
            SkinDriver items(*menu);
            EXPECT_TRUE(items.Click(item));
            EXPECT_EQ(main.MenuWindow(), nullptr);
        };
        choose("Menu_Main_About");
        choose("Menu_Main_Help");
        choose("Menu_Main_Settings");
        // Exit comes last because it ends the main window's run.
        choose("Menu_Main_Exit");
        exited = main.Host().IsModalEnded();
    });
    EXPECT_EQ(version, "版本：" + GetSoftwareVersion());
    EXPECT_TRUE(BoxShown(install_.Install() + "Help.chm"));
    EXPECT_TRUE(exited);
}

TEST_F(MainWindowTest, ColoursComeFromTheSettingsFileAndTheShadowIsSet) {
    winport::WritePrivateProfileString("Settings", "SideBkColor", "ff2d6ab4", install_.SettingsFile());
    winport::WritePrivateProfileString("Settings", "MainBkColor", "ff112233", install_.SettingsFile());
    RunMain([](SkinDriver& driver, launcher::CDlgMain& main) {
        // The file holds eight hex digits with alpha first and no prefix, so ff2d6ab4 is read as
        // 0xFF2D6AB4.
        EXPECT_EQ(driver.Find("MAIN_LAYOUT_TOP")->GetBkColor(), 0xFF2D6AB4u);
        EXPECT_EQ(driver.Find("MAIN_LAYOUT_BOTTOM")->GetBkColor(), 0xFF2D6AB4u);
        EXPECT_EQ(driver.Find("MAIN_LAYOUT")->GetBkColor(), 0xFF112233u);
        EXPECT_EQ(main.Data().sideColour, 0xFF2D6AB4u);
        EXPECT_EQ(main.Shadow().GetSize(), 3);
        EXPECT_EQ(main.Shadow().GetDarkness(), 90u);
        EXPECT_EQ(main.Shadow().GetOffsetX(), 0);
        EXPECT_EQ(main.Shadow().GetOffsetY(), 3);
        EXPECT_EQ(main.GetStyle() & skinui::WS_CAPTION, 0u);
        // The caption strip drags on its label, not on its buttons.
        const RECT window = main.GetWindowRect();
        auto hit = [&](const char* name) {
            const RECT pos = driver.Pos(name);
            // The hit test takes window coordinates on the screen, so the control's position is
            // added to the window's corner. The extra 5 pixels put the point inside the control.
            return main.SendMessage(skinui::WM_NCHITTEST, 0,
                                    skinui::MAKELPARAM(window.left + pos.left + 5, window.top + pos.top + 5));
        };
        EXPECT_EQ(hit("MAIN_TEXT_TITLE"), skinui::HTCAPTION);
        EXPECT_EQ(hit("MAIN_BTN_CLOSE"), skinui::HTCLIENT);
        EXPECT_EQ(hit("LJM"), skinui::HTCLIENT);
    });
}

}  // namespace
}  // namespace launcher_test
